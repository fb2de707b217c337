#!/usr/bin/env bash
# One program process moves an entry to another category while a second process edits an
# entry of the source category, so that it has the source file open. The move is refused
# whole: an error box, and the entry stays where it was, with no copy in the target. Once the
# second process has left its editor, the same move goes through: the entry is in the target
# once and no longer in the source.
#
#   move_race_test.sh PROGRAM
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/workstations_lib.sh"
program="$1"
DESKTOP_TIMEOUT=60

desktop_start 1024x768
dir=$(desktop_dir)
program_copy "$program" "$dir"
printf '[TabsSection]\r\nTabAnzahl=2\r\nTabNr0=Notizen\r\nBestell0=False\r\nTabNr1=Archiv\r\nBestell1=False\r\n[ProgrammSection]\r\nAutoUPDZeit=1000\r\n' \
  >"$dir/MQQLOX.INI"
entries_file "$dir/MQQ0.MQT" 3
start_two_workstations "$dir" '^MQ-Quillox  Notizen 1 / '

# Moves the second entry of A's list with F3 and the chooser's second line, the target.
move_second_entry() {
  keys "$main_a" Escape Home Down F3
  chooser=$(window_wait "$a" '^Eintrag verschieben')
  keys "$chooser" Down Return
  window_gone "$chooser"
  sleep 1
}

# B edits its first entry's note: the record edit keeps the source file open.
keys "$main_b" ctrl+shift+F9
sleep 1
move_second_entry
error=$(window_wait "$a" '^Fehler$')
keys "$error" Return
window_gone "$error"
[ "$(count_article "$dir/MQQ0.MQT" E00001)" -eq 1 ] || fail "the refused move took the entry"
[ ! -s "$dir/MQQ1.MQT" ] || [ "$(count_article "$dir/MQQ1.MQT" E00001)" -eq 0 ] ||
  fail "the refused move left a copy in the target"

# B leaves its editor; A tries again as the message says.
keys "$main_b" Escape
sleep 2
move_second_entry
[ -z "$(_window_of "$a" '^Fehler$')" ] || fail "the second move was refused"
[ "$(count_article "$dir/MQQ0.MQT" E00001)" -eq 0 ] || fail "the moved entry is still in the source"
[ "$(count_article "$dir/MQQ1.MQT" E00001)" -eq 1 ] || fail "the moved entry is not once in the target"
[ "$(articles "$dir/MQQ0.MQT" | wc -l)" -eq 2 ] || fail "the source lost another entry"
echo "desktop move race: passed"
