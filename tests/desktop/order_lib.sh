# Helpers of the tests on an order category (sourced after harness.sh): the program started on
# one, an entry added, the settings and the fields of its records.

# MQQLOX.INI of one order category "Bestellung" and the suppliers "Bauer Metall",
# "Marrowquist" and "Zander Holz".
order_settings() {
  printf '%s\r\n' '[TabsSection]' 'TabAnzahl=1' 'TabNr0=Bestellung' 'Bestell0=True' \
    '[LieferSection]' 'LieferAnzahl=3' 'Lieferant0=Zander Holz' 'Lieferant1=Bauer Metall' \
    'Lieferant2=Marrowquist' >"$1/MQQLOX.INI"
}

# A field of record R of the data file (0-based), without its trailing blanks: artikel,
# menge, kunde or lieferant.
record_field() {
  python3 - "$1" "$2" "$3" <<'PY'
import sys
path, record, field = sys.argv[1], int(sys.argv[2]), sys.argv[3]
columns = {"artikel": (4, 34), "menge": (34, 38), "kunde": (38, 63), "lieferant": (63, 88)}
data = open(path, "rb").read()
head = data[record * 1724:record * 1724 + 128]
start, end = columns[field]
print(head[start:end].decode("cp850").rstrip())
PY
}

# Waits until FIELD of record R of the data file reads VALUE.
field_is() {
  [ -f "$1" ] && [ "$(record_field "$1" "$2" "$3")" = "$4" ]
}

# The program PROGRAM started on a directory of its own with one order category, on a new
# virtual display: sets dir, pid, main (its main window) and data (the category's data file).
order_program_start() {
  program_on_new_display "$1" '^MQ-Quillox  Bestellung' order_settings
  data="$dir/MQQ0.MQT"
}

# F9 with ARTICLE typed at once, without waiting for the input box (the keys typed before the
# box has the focus reach it), and Return in the box.
order_add() {
  local box
  keys "$main" F9
  type_text "$main" "$1"
  box=$(window_wait "$pid" '^MQ - Quillox Neuer Eintrag$')
  keys "$box" Return
  window_gone "$box"
}
