# Sourced by scripts that run Windows programs under wine.
#   wine_prefix PREFIX HOME   makes PREFIX a fresh 64-bit wine prefix and HOME
#                             the home of everything started from then on
#                             (two empty folders the caller made and removes);
#                             sets $wine and $wineserver.
# No Mono or Gecko installers, no menu entries or file types for the desktop
# (winemenubuilder), no debug output. Wine makes folders in HOME and reads the
# user's font settings, so it gets a home of its own too.
wine_prefix() {
  wine=/usr/lib/wine/wine64
  wineserver=/usr/lib/wine/wineserver
  export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  # shellcheck source=scripts/own-home.bash
  source "$(dirname "${BASH_SOURCE[0]}")/own-home.bash"
  own_home "$2"
  "$wine" wineboot --init >/dev/null 2>&1
  # wineboot returns before the prefix is written out.
  "$wineserver" -w
}
