#!/usr/bin/env bash
# Two program processes on one shared directory, each through its own client of a network file
# system (two mounts of one volume; tests/netfs/gluster.sh makes them): an entry added on A
# shows on B at B's next tick, and a delete on B while A adds keeps A's entry or refuses it
# with an error box, never shows it as done and then loses it. Prints how late B showed A's
# entry after A confirmed it (B's auto-update timer ticks every second).
#
#   share_two_clients_test.sh PROGRAM MOUNT1 MOUNT2
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/workstations_lib.sh"
program="$1"
mount1="$2"
mount2="$3"
rounds=3
entries=2000
DESKTOP_TIMEOUT=60

desktop_start 1024x768
dir1="$mount1/share"
dir2="$mount2/share"
mkdir -p "$dir1"
program_copy "$program" "$dir1"
workstations_settings "$dir1"
entries_file "$dir1/MQQ0.MQT" "$entries"
start_two_workstations "$dir1" "^MQ-Quillox  Notizen 1 / $entries\$" "$dir2"

# The add on A, and the moment B's list shows it.
title_count() { xdotool getwindowname "$1" | sed -n 's/.* \/ \([0-9]*\)$/\1/p'; }
b_shows() { [ "$(title_count "$main_b")" = "$1" ]; }
keys "$main_a" F9
box_a=$(window_wait "$a" '^MQ - Quillox Neuer Eintrag$')
type_text "$box_a" "Erst"
keys "$box_a" Return
window_gone "$box_a"
confirmed=$(date +%s%N)
wait_for "$DESKTOP_TIMEOUT" "B shows A's new entry" b_shows $((entries + 1))
seen=$(date +%s%N)
keys "$main_a" Escape
echo "B showed A's new entry $(((seen - confirmed) / 1000000)) ms after A confirmed it"

# B deletes its first entry while A confirms a new one at the same moment.
count=$((entries + 1))
refused=0
for round in $(seq "$rounds"); do
  sleep 2
  wait_for "$DESKTOP_TIMEOUT" "B shows its first entry of $count" \
    bash -c "xdotool getwindowname $main_b | grep -q '  Notizen 1 / $count\$'"
  if delete_while_adding "Neu$round"; then
    count=$((count + 1))
  else
    refused=$((refused + 1))
  fi
  count=$((count - 1))
done

sleep 2
list=$(articles "$dir2/MQQ0.MQT") || fail "$list"
check_deletes_and_adds "$list" "$rounds" "$refused"
[ "$(grep -cx Erst <<<"$list")" -eq 1 ] || fail "A's first new entry is not there once"
[ "$(wc -l <<<"$list")" -eq "$count" ] || fail "entries are missing: $(wc -l <<<"$list") of $count"
# B's list shows the file as it is after A's last add, at its next tick.
wait_for "$DESKTOP_TIMEOUT" "B shows the $count entries" b_shows "$count"
echo "desktop share over two clients: passed ($refused of $rounds adds refused with an error box)"
