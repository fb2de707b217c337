#!/usr/bin/env bash
# One program process deletes in a category of 30,000 entries while another confirms a new
# entry at the same moment, round after round. The add either lands in the compacted file or
# is refused with an error box; it is never shown as done and then gone. The deleted entries
# are gone, every other entry stays, every record is whole.
#
#   delete_race_test.sh PROGRAM
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/workstations_lib.sh"
program="$1"
rounds=3
entries=30000
DESKTOP_TIMEOUT=60

desktop_start 1024x768
dir=$(desktop_dir)
program_copy "$program" "$dir"
workstations_settings "$dir"
data="$dir/MQQ0.MQT"
entries_file "$data" "$entries"
start_two_workstations "$dir" '^MQ-Quillox  Notizen 1 / '

refused=0
for round in $(seq "$rounds"); do
  # B is up to date (its timer ticks every second) and shows the first entry.
  sleep 2
  wait_for "$DESKTOP_TIMEOUT" "B shows its first entry" \
    bash -c "xdotool getwindowname $main_b | grep -q '  Notizen 1 / '"
  keys "$main_a" F9
  box_a=$(window_wait "$a" '^MQ - Quillox Neuer Eintrag$')
  type_text "$box_a" "Neu$round"
  keys "$main_b" F4
  question=$(window_wait "$b" '^Warnung$')
  # B's Yes starts the compaction; A confirms its new entry right after it.
  xdotool windowactivate --sync "$question" key Return windowactivate --sync "$box_a" key Return
  window_gone "$question"
  window_gone "$box_a"
  sleep 1
  error=$(_window_of "$a" '^Fehler$' || true)
  if [ -n "$error" ]; then
    refused=$((refused + 1))
    keys "$error" Return
    window_gone "$error"
  fi
  keys "$main_a" Escape
  [ -z "$(_window_of "$b" '^Fehler$')" ] || fail "B's delete was refused in round $round"
done

sleep 2
list=$(articles "$data") || fail "$list"
for round in $(seq "$rounds"); do
  deleted=$(printf 'E%05d' $((round - 1)))
  [ "$(grep -cx "$deleted" <<<"$list")" -eq 0 ] || fail "$deleted was deleted and is still there"
done
added=$(grep -c '^Neu' <<<"$list" || true)
[ "$added" -eq $((rounds - refused)) ] ||
  fail "$((rounds - refused)) adds were shown as done, $added are in the file"
[ "$(wc -l <<<"$list")" -eq $((entries - rounds + added)) ] || fail "entries are missing"
echo "desktop delete race: passed ($refused of $rounds adds refused with an error box)"
