#!/usr/bin/env bash
# Two users of one group on the group's shared directory, set up as the README says, each with
# the umask 022 and the program started through the installed launcher: each adds an entry
# and edits the other's, neither sees an error, both programs run from the installation, and
# the data file, created by the first, can be written by the group. The users are made by the
# test (numbers only, no entry in the system's list of users), so it runs only as root.
#
#   group_users_test.sh PROGRAM BUILD_DIR CMAKE
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/workstations_lib.sh"
build="$2"
cmake="$3"
group=61000
anna=61001
ben=61002

[ "$(id -u)" -eq 0 ] || { echo "SKIP: the test makes users of its own: only as root"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }

desktop_start 1024x768
prefix="$(desktop_dir)/prefix"
chmod 755 "$(dirname "$prefix")"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
launcher="$prefix/bin/quillox"

# The shared directory for the group, as the README sets it up, and the settings of one notes
# category whose auto-update timer ticks every second.
shared=$(desktop_dir)
chgrp -R "$group" "$shared"
chmod g+rwxs,o-rwx "$shared"
workstations_settings "$shared"
chmod -R g+rw "$shared"

# Starts the launcher as the user of that number, a member of the group, in a home of its own.
start_as() {
  local home
  home=$(desktop_dir)
  chown "$1:$1" "$home"
  umask 022
  program_run setpriv --reuid="$1" --regid="$1" --groups="$group" \
    env HOME="$home" XDG_RUNTIME_DIR= "$launcher" --data "$shared"
}

data="$shared/MQQ0.MQT"
has_articles() { [ "$(articles "$data" 2>/dev/null | tr '\n' '|')" = "$1" ]; }
add_entry() {
  keys "$2" F9
  input_box_answer "$1" '^MQ - Quillox Neuer Eintrag$' "$3"
  keys "$2" Escape
}
# Selects the list's line by KEY (Up, Down), appends TEXT to its entry text and leaves the
# field, which saves it.
edit_entry() {
  keys "$1" Escape "$2"
  keys "$1" ctrl+alt+F3 End
  type_text "$1" "$3"
  keys "$1" Escape
}

start_as "$anna"
a=$PROGRAM_PID
main_a=$(window_wait "$a" '^MQ-Quillox  Notizen')
add_entry "$a" "$main_a" "Hammer"
wait_for "$DESKTOP_TIMEOUT" "Anna's entry is in the file" has_articles "Hammer|"

start_as "$ben"
b=$PROGRAM_PID
main_b=$(window_wait "$b" '^MQ-Quillox  Notizen')
window_move "$main_b" 400 300
add_entry "$b" "$main_b" "Zange"
wait_for "$DESKTOP_TIMEOUT" "Ben's entry is in the file" has_articles "Hammer|Zange|"
edit_entry "$main_b" Up " geschliffen"
wait_for "$DESKTOP_TIMEOUT" "Ben's edit of Anna's entry" has_articles "Hammer geschliffen|Zange|"

# Anna's list takes Ben's changes at its next tick.
sleep 2
edit_entry "$main_a" Down " gerichtet"
wait_for "$DESKTOP_TIMEOUT" "Anna's edit of Ben's entry" \
  has_articles "Hammer geschliffen|Zange gerichtet|"

for pid in "$a" "$b"; do
  program_alive "$pid" || fail "a program ended"
  [ -z "$(_window_of "$pid" '^Fehler$')" ] || fail "an error box is shown"
  [ "$(readlink "/proc/$pid/exe")" = "$prefix/libexec/quillox/quillox" ] ||
    fail "a program does not run from the installation"
done
[ "$(stat -c %u "$data")" -eq "$anna" ] || fail "the data file is not Anna's"
[ "$(stat -c %g "$data")" -eq "$group" ] || fail "the data file is not the group's"
[ $(( 0$(stat -c %a "$data") & 060 )) -eq 48 ] || fail "the group may not write the data file"
[ ! -e "$shared/quillox" ] || fail "a program file in the shared directory"
echo "desktop group users: passed"
