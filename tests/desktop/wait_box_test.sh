#!/usr/bin/env bash
# The wait box inside a field's enter: the program shows an entry of an order category, another
# workstation changes the data file and its delete then holds the file for four seconds. The
# customer field entered meanwhile (Ctrl+Shift+F7) reloads the list, which waits for the delete
# with the wait box ("MQ-Quillox Info"). The box comes and goes without taking the keyboard:
# the field keeps the focus, and the customer typed after the wait is stored when the field is
# left.
#
#   wait_box_test.sh PROGRAM
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/order_lib.sh"
program="$1"

order_program_start "$program"

order_add "Hammer"
wait_for "$DESKTOP_TIMEOUT" "the new entry is stored" field_is "$data" 0 artikel "Hammer"
keys "$main" Escape

# The change elsewhere, then the delete's hold: the exclusive lock of the open that every
# workstation's open takes shared (the byte at 2^62).
touch -d '2001-01-01' "$data"
held="$dir/held"
python3 - "$data" "$held" <<'PY' &
import fcntl, os, struct, sys, time
F_OFD_SETLK = 37
fd = os.open(sys.argv[1], os.O_RDWR)
fcntl.fcntl(fd, F_OFD_SETLK, struct.pack("hhqqi4x", fcntl.F_WRLCK, 0, 1 << 62, 1, 0))
open(sys.argv[2], "w").close()
time.sleep(4)
PY
holder=$!
wait_for "$DESKTOP_TIMEOUT" "the delete elsewhere holds the file" test -f "$held"

keys "$main" ctrl+shift+F7
info=$(window_wait "$pid" '^MQ-Quillox Info$')
window_gone "$info"
wait "$holder"
type_text "$main" "Kunz"
keys "$main" Escape
wait_for "$DESKTOP_TIMEOUT" "the customer typed after the wait is stored" \
  field_is "$data" 0 kunde "Kunz"
program_alive "$pid" || fail "the program ended"
echo "desktop wait box: passed"
