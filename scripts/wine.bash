# Sourced by the scripts that run Windows programs under wine.
#   wine_start    a throw-away wine prefix and home, and an Xvfb display of
#                 their own; wine_stop (run on exit) removes them. No Mono or
#                 Gecko installers, no menu entries or file types for the
#                 desktop (winemenubuilder), no debug output.
#   $wine PROGRAM.exe ARGS...   runs a program there.
# The window runs on Qt's windows platform (its offscreen one has no fonts on
# Windows) inside wine's own desktop of 1280 x 1024 on the Xvfb display,
# with the faces the window names mapped onto installed ones (Zen Hei draws
# broken at small sizes under wine; Micro Hei does not).
# shellcheck source=scripts/own-home.bash
source "$(dirname "${BASH_SOURCE[0]}")/own-home.bash"
wine=/usr/lib/wine/wine64

wine_start() {
  wine_prefix=$(mktemp -d)
  wine_home=$(mktemp -d)
  export WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEARCH=win64
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  # Wine makes folders in HOME and reads the user's font settings.
  own_home "$wine_home"
  local display_file=$wine_home/display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  wine_xvfb=$!
  local waited=0
  while [ ! -s "$display_file" ] && ((waited < 100)); do
    sleep 0.1
    waited=$((waited + 1))
  done
  export DISPLAY=:$(cat "$display_file")
  "$wine" wineboot --init >/dev/null 2>&1
  cat >"$wine_home/setup.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Microsoft Sans Serif"="Liberation Sans"
"Calibri"="Carlito"
"Microsoft YaHei"="WenQuanYi Micro Hei"

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x1024"
REG
  "$wine" regedit "$wine_home/setup.reg" >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
}

wine_stop() {
  if [ -n "${wine_prefix:-}" ]; then
    WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
    # wineserver -k returns before the processes are gone.
    WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -w 2>/dev/null || true
  fi
  if [ -n "${wine_xvfb:-}" ]; then
    kill "$wine_xvfb" 2>/dev/null || true
    wait "$wine_xvfb" 2>/dev/null || true
  fi
  rm -rf "${wine_prefix:-}" "${wine_home:-}"
}

# The folder Qt's test mode uses in the prefix: emptied before each test
# program, so that none reads what another left.
wine_test_folder() {
  echo "$wine_prefix/drive_c/users/$(id -un)/AppData/Local/qttest"
}

# Driving kestrova.exe in wine's desktop with mouse and keyboard. The window
# is centred on the 1280 x 1024 desktop and laid out in fixed pixels, so its
# controls stand at fixed places: the tabs in one row, each page's Print.
kestrova_tab_x=(311 429 540 615 703 829 948)
kestrova_tab_y=233
kestrova_print_at=("345 693" "337 700" "609 758" "337 694" "337 694" "337 694" "337 694")

# The colour of one pixel of the screen, e.g. "#FCFCFC".
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}'
}

# kestrova_start EXE: starts the window, returns once its pages are drawn
# (the pipe page's inputs group, light grey, where the desktop was).
kestrova_start() {
  "$wine" "$1" >/dev/null 2>&1 &
  kestrova_pid=$!
  local waited=0
  while [ "$(screen_pixel 400 400)" != "#FCFCFC" ]; do
    ((waited < 300)) || return 1
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep 1
}

# kestrova_print PAGE: chooses the page (1-7) and presses its Print.
kestrova_print() {
  xdotool mousemove "${kestrova_tab_x[$1 - 1]}" "$kestrova_tab_y" click 1
  sleep 0.5
  # shellcheck disable=SC2086
  xdotool mousemove ${kestrova_print_at[$1 - 1]} click 1
  sleep 1
}

# kestrova_stop: File > Exit (Ctrl+Q), then waits for the program to end.
kestrova_stop() {
  xdotool key ctrl+q
  local waited=0
  while kill -0 "$kestrova_pid" 2>/dev/null && ((waited < 100)); do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill "$kestrova_pid" 2>/dev/null || true
  wait "$kestrova_pid" 2>/dev/null || true
}

# kestrova_save_listing PATH: File > Save Listing (Ctrl+S), PATH typed into
# Windows' save box in place of the name offered; returns once the file is
# there. Wine shows the Linux root as drive Z:.
kestrova_save_listing() {
  xdotool key ctrl+s
  sleep 2
  xdotool key End shift+Home
  xdotool type --delay 20 "Z:${1//\//\\}"
  xdotool key Return
  local waited=0
  while [ ! -f "$1" ]; do
    ((waited < 100)) || return 1
    sleep 0.1
    waited=$((waited + 1))
  done
}
