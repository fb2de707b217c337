# Desktop-test harness: real program processes on a virtual X display, driven like a user.
#
# Source it from a bash test script; it starts nothing by itself. Every process and display it
# starts, and every directory it makes, is removed when the script exits, also on a failure.
#
#   source "$(dirname "$0")/harness.sh"
#   desktop_start 1024x768            Xvfb of that size on a free display, German keyboard,
#                                     a window manager (IceWM)
#   dir=$(desktop_dir)                a fresh empty directory
#   program_copy PROGRAM "$dir"       puts the program file into it (it works on its own
#                                     directory's files)
#   program_start "$dir" [WORD...]    starts one program process there (command line words
#                                     such as /R name); its pid is in $PROGRAM_PID
#   program_run COMMAND [ARG...]      starts a program process by a command that ends in
#                                     the program's own (an installed launcher, or setpriv
#                                     with it to run it as another user); pid in $PROGRAM_PID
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
#   window_property WIN NAME          the window's X property NAME as xprop prints it
#   fail MESSAGE                      ends the test with the message, exit 1
#
# A test that ends with a failure, by fail or by any command that failed, leaves a screenshot
# of the display fail-<test>.png in the current directory and prints the programs' output.
#
# A window manager (IceWM, without its task bar) runs on the display, as on a desktop: it
# frames the windows with the title-bar buttons they ask for, keeps a dialog above the window
# it belongs to and says which actions a window offers (_NET_WM_ALLOWED_ACTIONS). Before every
# key or text the harness gives the window the input focus itself (xdotool windowfocus; a test
# that must keep the focus on a window while another one closes asks the window manager,
# xdotool windowactivate), and keys and text go through the X test extension to the focused
# window. The keyboard is the German layout, so umlauts and "ß" are real keys, and Ctrl+Alt
# with a function key reaches the program as that key. The harness sets a UTF-8 locale
# (C.UTF-8, which every system has) for the tools and the programs, whatever the caller's:
# xdotool types umlauts only in one.
# Waits have generous limits (DESKTOP_TIMEOUT seconds, 30 unless set), since the machine may
# be busy. A script whose tools are missing (Xvfb, xdotool, setxkbmap, icewm, xprop,
# import) ends with 77, which CTest counts as skipped.

set -Eeuo pipefail

export LC_ALL=C.UTF-8
unset LANGUAGE

DESKTOP_TIMEOUT=${DESKTOP_TIMEOUT:-30}
PROGRAM_PID=""
_desktop_tmp=$(mktemp -d "${TMPDIR:-/tmp}/quillox-desktop.XXXXXX")
chmod 711 "$_desktop_tmp"  # other users a test runs programs as may pass through
_desktop_pids=()
_desktop_xvfb=""
_desktop_wm=""
_desktop_programs=0

for _tool in Xvfb xdotool setxkbmap icewm xprop import; do
  command -v "$_tool" >/dev/null || { echo "SKIP: $_tool is not installed"; exit 77; }
done

# On a failure (whatever ended the script): the screenshot while the display still runs, and
# what the programs printed.
_desktop_report() {
  local shot log
  shot="fail-$(basename "$0" .sh).png"
  if [ -n "$_desktop_xvfb" ] && screenshot "$shot" 2>/dev/null; then
    echo "screenshot: $PWD/$shot" >&2
  fi
  for log in "$_desktop_tmp"/program-*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
  done
  return 0
}

_desktop_cleanup() {
  local status=$? pid
  [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && _desktop_report
  for pid in "${_desktop_pids[@]}" $_desktop_wm $_desktop_xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in "${_desktop_pids[@]}" $_desktop_wm $_desktop_xvfb; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$_desktop_tmp"
  exit "$status"
}
trap _desktop_cleanup EXIT
# A command that fails ends the test like fail does, naming itself.
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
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
  # The window manager, with its built-in settings (none of the user's) less the task bar.
  mkdir -p "$_desktop_tmp/icewm"
  printf 'ShowTaskBar=0\n' >"$_desktop_tmp/icewm/preferences"
  HOME="$_desktop_tmp" ICEWM_PRIVCFG="$_desktop_tmp/icewm" icewm \
    >"$_desktop_tmp/icewm.log" 2>&1 &
  _desktop_wm=$!
  wait_for "$DESKTOP_TIMEOUT" "the window manager runs" _desktop_wm_ready
}

# A window manager says that it runs through the root window's _NET_SUPPORTING_WM_CHECK.
_desktop_wm_ready() {
  kill -0 "$_desktop_wm" 2>/dev/null || { cat "$_desktop_tmp/icewm.log" >&2; fail "icewm ended"; }
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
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

# PROGRAM started on a new virtual display, on a directory of its own into which SETUP (a
# function given the directory; none: the program makes its settings) first writes its files:
# sets dir, pid and main, the main window, whose title matches TITLE.
program_on_new_display() {
  local program="$1" title="$2" setup="${3:-}"
  desktop_start 1024x768
  dir=$(desktop_dir)
  program_copy "$program" "$dir"
  if [ -n "$setup" ]; then "$setup" "$dir"; fi
  program_start "$dir"
  pid=$PROGRAM_PID
  main=$(window_wait "$pid" "$title")
}

# The program's output goes to a log of its own, numbered in start order, made before the
# program starts and never moved.
program_start() {
  local dir="$1"
  shift
  program_run "$dir/quillox" "$@"
}

program_run() {
  _desktop_programs=$((_desktop_programs + 1))
  local log="$_desktop_tmp/program-$_desktop_programs.log"
  : >"$log"  # there before the program starts
  (cd "$_desktop_tmp" && QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= exec "$@") >>"$log" 2>&1 &
  PROGRAM_PID=$!
  _desktop_pids+=("$PROGRAM_PID")
}

program_alive() { kill -0 "$1" 2>/dev/null; }

program_stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# The first shown window of the process whose title matches; nothing when there is none (also
# when the search failed because a window went away while it looked at it).
_window_of() {
  { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true; } | sed -n 1p
}

_window_shown() {
  program_alive "$1" || fail "the program $1 ended"
  _desktop_found=$(_window_of "$1" "$2")
  [ -n "$_desktop_found" ]
}

window_wait() {
  wait_for "$DESKTOP_TIMEOUT" "a window '$2' of process $1" _window_shown "$1" "$2"
  echo "$_desktop_found"
}

_window_hidden() {
  local shown
  shown=$(xdotool search --onlyvisible --name . 2>/dev/null || true)
  ! grep -qx "$1" <<<"$shown"
}

window_gone() {
  wait_for "$DESKTOP_TIMEOUT" "window $1 is gone" _window_hidden "$1"
}

# The window manager puts the frame there (or as near as the screen lets it); the window
# itself lies a border and a title bar further in.
window_move() {
  local before
  before=$(_window_position "$1")
  xdotool windowmove "$1" "$2" "$3" || fail "window $1 could not be moved"
  wait_for "$DESKTOP_TIMEOUT" "window $1 moved" _window_moved "$1" "$before"
}

_window_position() {
  xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/ *Position: *\([0-9,]*\).*/\1/p'
}

_window_moved() {
  [ "$(_window_position "$1")" != "$2" ]
}

# A busy machine may take its time; a window that is gone does not take it.
_focus() {
  wait_for "$DESKTOP_TIMEOUT" "window $1 takes the focus" _focus_once "$1"
}

_focus_once() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null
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

window_property() {
  xprop -id "$1" "$2"
}
