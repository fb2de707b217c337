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
  # B's Yes starts the compaction; A confirms its new entry right after it.
  delete_while_adding "Neu$round" || refused=$((refused + 1))
done

sleep 2
list=$(articles "$data") || fail "$list"
check_deletes_and_adds "$list" "$rounds" "$refused"
# Each round took one entry away and added one unless the add was refused.
[ "$(wc -l <<<"$list")" -eq $((entries - refused)) ] || fail "entries are missing"
echo "desktop delete race: passed ($refused of $rounds adds refused with an error box)"
