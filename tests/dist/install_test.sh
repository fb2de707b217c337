#!/usr/bin/env bash
# Installs the program into a temporary prefix with a blank in it and checks what desktop
# users get: the launcher, the program without its debug information, the desktop entry with
# its quoted path, and the icon. Then starts the installed launcher on data directories given
# absolute and relative (by --data and by QUILLOX_DATA) from another directory, and the
# desktop entry as the desktop starts it, and checks that the program runs from where it is
# installed and works on the files of the data directory, where no program file appears.
#
#   install_test.sh BUILD_DIR CMAKE
set -euo pipefail
build="$1"
cmake="$2"

tmp=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$tmp/my prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
program="$prefix/libexec/quillox/quillox"

[ -x "$prefix/bin/quillox" ] || fail "no launcher bin/quillox"
[ -x "$program" ] || fail "no program libexec/quillox/quillox"
if command -v readelf >/dev/null; then
  ! readelf -S "$program" | grep -q '\.debug_' || fail "the installed program has debug information"
fi
[ "$(stat -c %s "$program")" -lt "$(stat -c %s "$build/quillox")" ] ||
  fail "the installed program is not smaller than the built one"

entry="$prefix/share/applications/quillox.desktop"
[ -f "$entry" ] || fail "no desktop entry"
for line in "[Desktop Entry]" "Type=Application" "Name=Quillox" "Exec=\"$prefix/bin/quillox\"" \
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
grep -qxF 'Exec="/usr/bin/quillox"' "$tmp/stage/usr/share/applications/quillox.desktop" ||
  fail "staged desktop entry does not name /usr/bin/quillox"

# The pid of the installed program running on `data`, or nothing.
program_on() {
  local data="$1" proc
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/exe" 2>/dev/null)" = "$program" ] || continue
    tr '\0' '\n' <"$proc/environ" 2>/dev/null | grep -qxF "QUILLOX_DATA=$data" || continue
    basename "$proc"
    return
  done
}

# Waits until the program works on `data`: its first category's data file is there.
wait_for_data() {
  local data="$1"
  for _ in $(seq 300); do
    [ -f "$data/MQQ0.MQT" ] && return
    sleep 0.1
  done
  cat "$tmp"/*.log >&2 2>/dev/null || true
  fail "no MQQ0.MQT in $data after 30 s"
}

# Checks that the program running on `data` runs from its installed place, and that the data
# directory holds its files and no program file.
check_running_on() {
  local data="$1" pid
  wait_for_data "$data"
  pid=$(program_on "$data")
  [ -n "$pid" ] || fail "no installed program runs on $data"
  pids+=("$pid")
  [ ! -e "$data/quillox" ] || fail "a program file in the data directory $data"
  [ -z "$(find "$data" -name '.quillox*')" ] || fail "the launcher left files in $data"
}

elsewhere="$tmp/elsewhere"
mkdir "$elsewhere"
start_launcher() {
  local log="$tmp/launcher-$RANDOM.log"
  (cd "$elsewhere" && QT_QPA_PLATFORM=offscreen exec "$@") >"$log" 2>&1 &
  pids+=($!)
}

# An absolute data directory with a blank in it, named by --data.
start_launcher "$prefix/bin/quillox" --data "$tmp/data dir"
check_running_on "$tmp/data dir"
[ -z "$(ls "$elsewhere")" ] || fail "files in the current directory"

# Relative data directories, by --data and by QUILLOX_DATA: taken from the current directory.
start_launcher "$prefix/bin/quillox" --data kasse /R platz2
check_running_on "$elsewhere/kasse"
pid=$(program_on "$elsewhere/kasse")
tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF " /R platz2 " || fail "the program words did not arrive"
start_launcher env QUILLOX_DATA=lager "$prefix/bin/quillox"
check_running_on "$elsewhere/lager"

# The desktop entry as the desktop starts it, on the default data directory, and a copy of it
# in the user's applications folder that names a data directory and a workstation file.
if command -v gio >/dev/null; then
  export XDG_DATA_HOME="$tmp/xdg"
  (cd "$elsewhere" && QT_QPA_PLATFORM=offscreen gio launch "$entry") >"$tmp/gio.log" 2>&1 ||
    fail "gio could not start the desktop entry: $(cat "$tmp/gio.log")"
  check_running_on "$XDG_DATA_HOME/quillox"

  mkdir -p "$XDG_DATA_HOME/applications"
  own="$XDG_DATA_HOME/applications/quillox.desktop"
  sed "s|^Exec=\\(.*\\)\$|Exec=\\1 --data \"$tmp/shared dir\" /R platz3|" "$entry" >"$own"
  (cd "$elsewhere" && QT_QPA_PLATFORM=offscreen gio launch "$own") >"$tmp/gio.log" 2>&1 ||
    fail "gio could not start the copied desktop entry: $(cat "$tmp/gio.log")"
  check_running_on "$tmp/shared dir"
  pid=$(program_on "$tmp/shared dir")
  tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF " /R platz3 " || fail "the entry's words did not arrive"
else
  echo "gio is not installed: the desktop entry is not started"
fi
echo "install: all checks passed"
