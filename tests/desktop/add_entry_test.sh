#!/usr/bin/env bash
# One program in a fresh directory: F9, an entry text, Return, Esc. The first category's data
# file then holds one record of 1724 bytes that ends in "@" and carries the text, in code
# page 850 and padded with blanks, at bytes 4 to 33.
#
#   add_entry_test.sh PROGRAM
source "$(dirname "$0")/harness.sh"
program="$1"
text="Hämmer für Öfen, groß"

program_on_new_display "$program" '^MQ-Quillox  Notizen'

keys "$main" F9
input_box_answer "$pid" '^MQ - Quillox Neuer Eintrag$' "$text"
keys "$main" Escape

data="$dir/MQQ0.MQT"
one_record() { [ -f "$data" ] && [ "$(stat -c %s "$data")" -eq 1724 ]; }
wait_for "$DESKTOP_TIMEOUT" "MQQ0.MQT holds one record" one_record
program_alive "$pid" || fail "the program ended"

[ "$(tail -c 1 "$data")" = "@" ] || fail "the record does not end in @"
expected=$(printf '%-30s' "$(printf '%s' "$text" | iconv -f UTF-8 -t CP850)")
actual=$(head -c 34 "$data" | tail -c 30)
[ "$actual" = "$expected" ] || fail "bytes 4 to 33 are '$actual', not the entry text"
echo "desktop add entry: passed"
