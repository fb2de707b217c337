#!/usr/bin/env bash
# Installs the program into a temporary prefix and checks what desktop users get: the
# launcher, the program, the desktop entry and the icon; then starts the installed launcher on
# a data directory and checks that the program runs there and works on the files there.
#
#   install_test.sh BUILD_DIR CMAKE
set -euo pipefail
build="$1"
cmake="$2"

tmp=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$tmp/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/quillox" ] || fail "no launcher bin/quillox"
[ -x "$prefix/libexec/quillox/quillox" ] || fail "no program libexec/quillox/quillox"
cmp -s "$build/quillox" "$prefix/libexec/quillox/quillox" || fail "installed program differs"

entry="$prefix/share/applications/quillox.desktop"
[ -f "$entry" ] || fail "no desktop entry"
for line in "[Desktop Entry]" "Type=Application" "Name=Quillox" "Exec=$prefix/bin/quillox" \
            "Icon=quillox" "Terminal=false"; do
  grep -qxF "$line" "$entry" || fail "desktop entry lacks '$line'"
done

# The icon: a PNG of 32 x 32 pixels (its signature, then width and height in the header).
icon="$prefix/share/icons/hicolor/32x32/apps/quillox.png"
[ -f "$icon" ] || fail "no icon"
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "icon is no PNG"
[ "${header:32:16}" = "0000002000000020" ] || fail "icon is not 32 x 32"

# A staged install (DESTDIR) names the launcher by its final place.
DESTDIR="$tmp/stage" "$cmake" --install "$build" --prefix /usr >/dev/null
grep -qxF "Exec=/usr/bin/quillox" "$tmp/stage/usr/share/applications/quillox.desktop" ||
  fail "staged desktop entry does not name /usr/bin/quillox"

# The installed launcher started from another directory: the program file is put into the
# data directory and runs from there, and the first category's data file appears there.
data="$tmp/data dir"
mkdir "$tmp/elsewhere"
(cd "$tmp/elsewhere" && QT_QPA_PLATFORM=offscreen exec "$prefix/bin/quillox" --data "$data") \
  >"$tmp/program.log" 2>&1 &
pid=$!
for _ in $(seq 300); do
  [ -f "$data/MQQ0.MQT" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$tmp/program.log" >&2; fail "the program ended"; }
  sleep 0.1
done
[ -f "$data/MQQ0.MQT" ] || fail "no MQQ0.MQT in the data directory after 30 s"
[ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$data/quillox")" ] ||
  fail "the program does not run from the data directory"
cmp -s "$prefix/libexec/quillox/quillox" "$data/quillox" || fail "the copy differs"
[ -z "$(ls "$tmp/elsewhere")" ] || fail "files in the current directory"
echo "install: all checks passed"
