#!/usr/bin/env bash
# Two program processes on one directory confirm their new entries at the same moment, round
# after round: every entry lands in the file exactly once, whole, and neither workstation shows
# an error.
#
#   add_race_test.sh PROGRAM
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/workstations_lib.sh"
program="$1"
rounds=6

desktop_start 1024x768
dir=$(desktop_dir)
program_copy "$program" "$dir"
workstations_settings "$dir"
start_two_workstations "$dir" '^MQ-Quillox  Notizen'

open_input() {
  keys "$1" F9
  local box
  box=$(window_wait "$2" '^MQ - Quillox Neuer Eintrag$')
  type_text "$box" "$3"
  echo "$box"
}

for round in $(seq "$rounds"); do
  box_a=$(open_input "$main_a" "$a" "A$round")
  box_b=$(open_input "$main_b" "$b" "B$round")
  # Both confirm at once: one xdotool run, the second Return right after the first.
  xdotool windowactivate --sync "$box_a" key Return windowactivate --sync "$box_b" key Return
  window_gone "$box_a"
  window_gone "$box_b"
  keys "$main_a" Escape
  keys "$main_b" Escape
done

data="$dir/MQQ0.MQT"
all_there() { [ -f "$data" ] && [ "$(stat -c %s "$data")" -ge $((2 * rounds * 1724)) ]; }
wait_for "$DESKTOP_TIMEOUT" "MQQ0.MQT holds every entry" all_there
list=$(articles "$data") || fail "$list"
[ "$(wc -l <<<"$list")" -eq $((2 * rounds)) ] || fail "the file holds: $(tr '\n' ' ' <<<"$list")"
for round in $(seq "$rounds"); do
  for who in A B; do
    [ "$(grep -cx "$who$round" <<<"$list")" -eq 1 ] || fail "$who$round is not there exactly once"
  done
done
for pid in "$a" "$b"; do
  program_alive "$pid" || fail "a program ended"
  [ -z "$(_window_of "$pid" '^Fehler$')" ] || fail "an error box is shown"
done
echo "desktop add race: passed"
