# Helpers of the tests with several program processes on one directory (sourced after
# harness.sh): the settings of one notes category with a short auto-update interval, data files
# of many entries, and the records of a data file.

# MQQLOX.INI of one notes category "Notizen" whose auto-update timer ticks every second, so
# that each workstation sees the others' changes a moment later.
workstations_settings() {
  printf '[TabsSection]\r\nTabAnzahl=1\r\nTabNr0=Notizen\r\nBestell0=False\r\n[ProgrammSection]\r\nAutoUPDZeit=1000\r\n' \
    >"$1/MQQLOX.INI"
}

# A data file of N entries "E00000", "E00001", ... of the notes category.
entries_file() {
  python3 - "$1" "$2" <<'PY'
import sys
path, n = sys.argv[1], int(sys.argv[2])
with open(path, "wb") as f:
    for i in range(n):
        head = ("4Res" + ("E%05d" % i).ljust(30) + " " * 54 + "24.12.2026" + " " * 30).encode()
        f.write(head + b"\0" * 1595 + b"@")
PY
}

# The articles of the data file, one per line, without their trailing blanks; fails when a
# record is not whole (1724 bytes, "@" last).
articles() {
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
if len(data) % 1724:
    sys.exit("a torn record: %d bytes" % len(data))
for start in range(0, len(data), 1724):
    record = data[start:start + 1724]
    if record[-1:] != b"@":
        sys.exit("record %d does not end in @" % (start // 1724))
    head = record[:128].split(b"\0")[0]
    print(head[4:34].decode("cp850").rstrip())
PY
}

# How often ARTICLE stands in the data file.
count_article() {
  articles "$1" | grep -cx -- "$2" || true
}

# Starts workstations A and B on DIR (B on DIR_B when given: the same directory through another
# path, such as a second mount of a network share) and waits for their main windows (titles
# matching TITLE); sets a and b (the processes) and main_a and main_b (their windows), B's
# moved aside.
#   start_two_workstations DIR TITLE [DIR_B]
start_two_workstations() {
  program_start "$1"
  a=$PROGRAM_PID
  program_start "${3:-$1}"
  b=$PROGRAM_PID
  main_a=$(window_wait "$a" "$2")
  main_b=$(window_wait "$b" "$2")
  window_move "$main_b" 400 300
}

# One round of a delete on B while A adds (after start_two_workstations): A types TEXT into its
# input box for a new entry, B asks to delete its selected entry, B's Yes starts the compaction
# and A confirms its entry right after it. Returns 0 when A's entry was taken, 1 when A was
# refused with an error box (which it closes); a refused delete on B fails the test.
delete_while_adding() {
  local box_a question error
  keys "$main_a" F9
  box_a=$(window_wait "$a" '^MQ - Quillox Neuer Eintrag$')
  type_text "$box_a" "$1"
  keys "$main_b" F4
  question=$(window_wait "$b" '^Warnung$')
  xdotool windowactivate --sync "$question" key Return windowactivate --sync "$box_a" key Return
  window_gone "$question"
  window_gone "$box_a"
  sleep 1
  error=$(_window_of "$a" '^Fehler$' || true)
  if [ -n "$error" ]; then
    keys "$error" Return
    window_gone "$error"
  fi
  keys "$main_a" Escape
  [ -z "$(_window_of "$b" '^Fehler$')" ] || fail "B's delete was refused while A added $1"
  [ -z "$error" ]
}

# After ROUNDS rounds of delete_while_adding on a file of entries_file's entries, REFUSED of
# whose adds were refused: the articles LIST (one a line) lack the first ROUNDS entries, which
# B deleted, and hold every "Neu<round>" that A was not refused, once.
#   check_deletes_and_adds LIST ROUNDS REFUSED
check_deletes_and_adds() {
  local list="$1" rounds="$2" refused="$3" round deleted added
  for round in $(seq "$rounds"); do
    deleted=$(printf 'E%05d' $((round - 1)))
    [ "$(grep -cx "$deleted" <<<"$list")" -eq 0 ] || fail "$deleted was deleted and is still there"
    [ "$(grep -cx "Neu$round" <<<"$list")" -le 1 ] || fail "Neu$round is there twice"
  done
  added=$(grep -c '^Neu' <<<"$list" || true)
  [ "$added" -eq $((rounds - refused)) ] ||
    fail "$((rounds - refused)) adds were shown as done, $added are in the file"
}
