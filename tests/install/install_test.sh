#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR and checks the installed
# tree: programs, desktop entry, icons, AppStream metadata, manual pages and
# the help document; the installed kestrova-cli writes the golden listings.
#   install_test.sh BUILD_DIR TEST_DATA_DIR WITH_WINDOW(0|1)
set -euo pipefail
build_dir=$1
data_dir=$2
with_window=$3

destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR=$destdir cmake --install "$build_dir" >/dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build_dir/CMakeCache.txt")
root=$destdir$prefix

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
need_file() { [ -f "$root/$1" ] || fail "missing $1"; }

need_file bin/kestrova-cli
[ -x "$root/bin/kestrova-cli" ] || fail "bin/kestrova-cli is not executable"
need_file share/applications/org.example.kestrova.desktop
need_file share/metainfo/org.example.kestrova.metainfo.xml
need_file share/icons/hicolor/scalable/apps/kestrova.svg
need_file share/man/man1/kestrova-cli.1.gz
need_file share/man/man1/kestrova.1.gz
need_file share/doc/kestrova/copyright
need_file share/doc/kestrova/changelog.gz
need_file share/doc-base/kestrova

desktop-file-validate "$root/share/applications/org.example.kestrova.desktop" ||
  fail "desktop-file-validate refuses the desktop entry"
grep -qx 'Exec=kestrova' "$root/share/applications/org.example.kestrova.desktop" ||
  fail "the desktop entry does not start kestrova"
appstreamcli validate --no-net "$root/share/metainfo/org.example.kestrova.metainfo.xml" >/dev/null ||
  fail "appstreamcli refuses the metainfo file"
for page in kestrova-cli kestrova; do
  gzip -t "$root/share/man/man1/$page.1.gz" || fail "$page.1.gz is not gzip"
  zcat "$root/share/man/man1/$page.1.gz" | grep -q '^\.TH' || fail "$page.1 has no .TH"
done

if [ "$with_window" = 1 ]; then
  need_file bin/kestrova
  need_file share/icons/hicolor/48x48/apps/kestrova.png
  png=$root/share/icons/hicolor/48x48/apps/kestrova.png
  if [ -f "$png" ]; then
    # PNG header: the width and height are the big-endian words at 16 and 20.
    size=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    [ "$size" = 0000003000000030 ] || fail "the PNG icon is not 48x48 ($size)"
  fi
  pdf="$root/share/doc/kestrova/凯斯特罗瓦帮助文档 Kestrova Help Document.pdf"
  if [ -f "$pdf" ]; then
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    [ "${pages:-0}" -ge 5 ] || fail "the help document has ${pages:-no} pages"
    pdffonts "$pdf" | grep -q WenQuanYi || fail "the help document embeds no Chinese font"
  else
    fail "missing the help document"
  fi
fi

# The installed command line, from the installed tree.
"$root/bin/kestrova-cli" --version | grep -q '^kestrova-cli ' || fail "kestrova-cli --version"
for page in pipe box i-section plate circle row point; do
  LC_ALL=C "$root/bin/kestrova-cli" "$page" | cmp -s - "$data_dir/${page//-/_}_default.txt" ||
    fail "installed kestrova-cli $page differs from its golden listing"
done

if ((failures)); then
  echo "$failures check(s) failed in $root" >&2
  exit 1
fi
echo "installed tree under $root: all checks passed"
