#!/usr/bin/env bash
# One program on an order category, worked by keys and by the mouse:
# - F9 and the article typed at once, without waiting for the input box (the keys typed
#   before the box has the focus reach it), Return; the focus is in the quantity with its
#   "1" selected, so "5" stores "5";
# - the supplier chosen from the drop-down list with the mouse ("Marrowquist", its second
#   line), then with Alt+Down, Down, Return (the list opens at the supplier shown, so Down
#   gives the next one, "Zander Holz"): each choice is stored when the box is left.
#
#   order_entry_test.sh PROGRAM
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/order_lib.sh"
program="$1"
article="Hammer und Zange"

order_program_start "$program"

# The drop-down list: a window of the program as wide as the box (228 pixels), a few lines
# high.
drop_down_shown() {
  local w WIDTH HEIGHT X Y SCREEN WINDOW
  for w in $(xdotool search --onlyvisible --pid "$pid" '' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
    [ "$WIDTH" -eq 228 ] && [ "$HEIGHT" -lt 100 ] && return 0
  done
  return 1
}
drop_down_hidden() { ! drop_down_shown; }

order_add "$article"
wait_for "$DESKTOP_TIMEOUT" "the new entry holds the article" field_is "$data" 0 artikel "$article"
keys "$main" 5 Return
wait_for "$DESKTOP_TIMEOUT" "the quantity is 5" field_is "$data" 0 menge 5

# The supplier box lies in the editor strip at the window's lower edge (design position: 15
# pixels from the left, 8 above the edge, 228 x 22); its drop-down list opens below it.
# The list shows its lines (Bauer Metall, Marrowquist, Zander Holz, sorted) of about 14
# pixels each right below the box.
eval "$(xdotool getwindowgeometry --shell "$main")"
arrow_x=$((15 + 228 - 8))
arrow_y=$((HEIGHT - 23))
xdotool mousemove --window "$main" "$arrow_x" "$arrow_y" click 1
wait_for "$DESKTOP_TIMEOUT" "the supplier list is open" drop_down_shown
sleep 1  # the list takes no click in the moment after it opened
xdotool mousemove --window "$main" 60 $((arrow_y + 11 + 21)) click 1
wait_for "$DESKTOP_TIMEOUT" "the supplier list is closed" drop_down_hidden
keys "$main" Escape
wait_for "$DESKTOP_TIMEOUT" "the supplier chosen by the mouse is stored" \
  field_is "$data" 0 lieferant "Marrowquist"

keys "$main" ctrl+shift+F8
keys "$main" alt+Down Down Return
keys "$main" Escape
wait_for "$DESKTOP_TIMEOUT" "the supplier chosen by keys is stored" \
  field_is "$data" 0 lieferant "Zander Holz"
program_alive "$pid" || fail "the program ended"
echo "desktop order entry: passed"
