# Desktop-test harness: real program processes on a virtual X display, driven like a user.
#
# Source it from a bash test script; it starts nothing by itself. Every process and display it
# starts, and every directory it makes, is removed when the script exits, also on a failure.
#
#   source "$(dirname "$0")/harness.sh"
#   desktop_start 1024x768            Xvfb of that size on a free display, German keyboard
#   dir=$(desktop_dir)                a fresh empty directory
#   program_copy PROGRAM "$dir"       puts the program file into it (it works on its own
#                                     directory's files)
#   program_start "$dir" [WORD...]    starts one program process there (command line words
#                                     such as /R name); its pid is in $PROGRAM_PID
#   win=$(window_wait PID TITLE)      waits until the process shows a window whose title
#                                     matches the regular expression TITLE; prints its id
#   keys WIN KEY...                   gives the window the focus, presses the keys (xdotool
#                                     names: F9, Return, Escape, ctrl+alt+F10, ...)
#   type_text WIN TEXT                gives the window the focus, types TEXT (umlauts too)
#   input_box_answer PID TITLE TEXT   waits for the process's input box titled TITLE, types
#                                     TEXT over its default and confirms with Return
#   input_box_cancel PID TITLE        the same box, cancelled with Escape
#   box_answer PID TITLE yes|no|ok    waits for a message box titled TITLE ("Warnung",
#                                     "Fehler") and answers it: Return for Ja and OK (the
#                                     default button), Escape for Nein
#   window_gone WIN                   waits until the window is no longer shown
#   window_move WIN X Y               moves the window (every program's window opens centred,
#                                     so several processes lie on top of each other)
#   wait_for SECONDS WHAT CMD [ARG...]  runs CMD every 0.1 s until it succeeds; fails with
#                                     WHAT when SECONDS have passed
#   screenshot FILE.png               the whole screen
#   program_alive PID, program_stop PID
#   fail MESSAGE                      ends the test: a screenshot fail-<test>.png in the
#                                     current directory, the programs' output, exit 1
#
# There is no window manager: before every key or text the harness gives the window the
# input focus itself (xdotool windowfocus), and keys and text go through the X test extension
# to the focused window. The keyboard is the German layout, so umlauts and "ß" are real keys,
# and Ctrl+Alt with a function key reaches the program as that key.
# Waits have generous limits (DESKTOP_TIMEOUT seconds, 30 unless set), since the machine may
# be busy. A script whose tools are missing (Xvfb, xdotool, setxkbmap) ends with 77, which
# CTest counts as skipped.

set -euo pipefail

DESKTOP_TIMEOUT=${DESKTOP_TIMEOUT:-30}
PROGRAM_PID=""
_desktop_tmp=$(mktemp -d "${TMPDIR:-/tmp}/quillox-desktop.XXXXXX")
_desktop_pids=()
_desktop_xvfb=""

for _tool in Xvfb xdotool setxkbmap; do
  command -v "$_tool" >/dev/null || { echo "SKIP: $_tool is not installed"; exit 77; }
done

_desktop_cleanup() {
  local pid
  for pid in "${_desktop_pids[@]}" $_desktop_xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in "${_desktop_pids[@]}" $_desktop_xvfb; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$_desktop_tmp"
}
trap _desktop_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$_desktop_xvfb" ]; then
    screenshot "fail-$(basename "$0" .sh).png" 2>/dev/null &&
      echo "screenshot: $PWD/fail-$(basename "$0" .sh).png" >&2
  fi
  local log
  for log in "$_desktop_tmp"/program-*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
  done
  exit 1
}

wait_for() {
  local seconds="$1" what="$2"
  shift 2
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "after ${seconds} s still not: $what"
    sleep 0.1
  done
}

desktop_start() {
  local size="$1"
  # Xvfb picks a free display itself and writes its number when it takes connections.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
    3>"$_desktop_tmp/display" >"$_desktop_tmp/xvfb.log" 2>&1 &
  _desktop_xvfb=$!
  wait_for "$DESKTOP_TIMEOUT" "the display is ready" _desktop_display_ready
  # German layout; Ctrl+Alt+F1 to F12 stay function keys (not the server's console switch),
  # since they are commands of the program.
  setxkbmap -display "$DISPLAY" -layout de -option srvrkeys:none
}

_desktop_display_ready() {
  kill -0 "$_desktop_xvfb" 2>/dev/null || { cat "$_desktop_tmp/xvfb.log" >&2; fail "Xvfb ended"; }
  [ -s "$_desktop_tmp/display" ] || return 1
  export DISPLAY=":$(head -n1 "$_desktop_tmp/display")"
  xdotool getdisplaygeometry >/dev/null 2>&1
}

desktop_dir() {
  mktemp -d "$_desktop_tmp/dir.XXXXXX"
}

program_copy() {
  cp "$1" "$2/quillox"
}

program_start() {
  local dir="$1"
  shift
  # The process opens its log itself, under its own pid: a rename after the start could come
  # before the background process has opened the file.
  (exec >"$_desktop_tmp/program-$BASHPID.log" 2>&1
   cd "$_desktop_tmp" && QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= exec "$dir/quillox" "$@") &
  PROGRAM_PID=$!
  _desktop_pids+=("$PROGRAM_PID")
}

program_alive() { kill -0 "$1" 2>/dev/null; }

program_stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# The first shown window of the process whose title matches; nothing when there is none.
_window_of() {
  xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | sed -n 1p
}

_window_shown() {
  program_alive "$1" || fail "the program $1 ended"
  [ -n "$(_window_of "$1" "$2")" ]
}

window_wait() {
  wait_for "$DESKTOP_TIMEOUT" "a window '$2' of process $1" _window_shown "$1" "$2"
  _window_of "$1" "$2"
}

_window_hidden() {
  local shown
  shown=$(xdotool search --onlyvisible --name . 2>/dev/null || true)
  ! grep -qx "$1" <<<"$shown"
}

window_gone() {
  wait_for "$DESKTOP_TIMEOUT" "window $1 is gone" _window_hidden "$1"
}

window_move() {
  xdotool windowmove --sync "$1" "$2" "$3"
}

_focus() {
  timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || fail "window $1 did not take the focus"
}

keys() {
  local win="$1"
  shift
  _focus "$win"
  xdotool key --delay 30 "$@"
}

type_text() {
  _focus "$1"
  xdotool type --delay 30 -- "$2"
}

input_box_answer() {
  local box
  box=$(window_wait "$1" "$2")
  keys "$box" ctrl+a BackSpace
  type_text "$box" "$3"
  keys "$box" Return
  window_gone "$box"
}

input_box_cancel() {
  local box
  box=$(window_wait "$1" "$2")
  keys "$box" Escape
  window_gone "$box"
}

box_answer() {
  local box key
  case "$3" in
    yes | ok) key=Return ;;
    no) key=Escape ;;
    *) fail "box_answer: answer yes, no or ok, not '$3'" ;;
  esac
  box=$(window_wait "$1" "^$2\$")
  keys "$box" "$key"
  window_gone "$box"
}

screenshot() {
  import -display "$DISPLAY" -window root "$1"
}
