#!/usr/bin/env bash
# The category chooser (F5) under a window manager: a dialog that belongs to the main window
# (transient for it), without a minimise or maximise action; Tab to its OK button and Return
# close it.
#
#   chooser_test.sh PROGRAM
source "$(dirname "$0")/harness.sh"
program="$1"

program_on_new_display "$program" '^MQ-Quillox  Notizen'

keys "$main" F5
chooser=$(window_wait "$pid" '^MQ-Quillox Tab Liste$')
window_property "$chooser" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_DIALOG' ||
  fail "the chooser is no dialog: $(window_property "$chooser" _NET_WM_WINDOW_TYPE)"
window_property "$chooser" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
  fail "the chooser is not transient for the main window: $(window_property "$chooser" WM_TRANSIENT_FOR)"
actions=$(window_property "$chooser" _NET_WM_ALLOWED_ACTIONS)
grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions" || fail "the chooser cannot be closed: $actions"
! grep -Eq '_NET_WM_ACTION_MINIMIZE|_NET_WM_ACTION_MAXIMIZE' <<<"$actions" ||
  fail "the chooser offers to minimise or maximise: $actions"

keys "$chooser" Tab Return
window_gone "$chooser"
program_alive "$pid" || fail "the program ended"
echo "desktop chooser: passed"
