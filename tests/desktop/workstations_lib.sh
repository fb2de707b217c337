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

# Starts workstations A and B on DIR and waits for their main windows (titles matching TITLE);
# sets a and b (the processes) and main_a and main_b (their windows), B's moved aside.
start_two_workstations() {
  program_start "$1"
  a=$PROGRAM_PID
  program_start "$1"
  b=$PROGRAM_PID
  main_a=$(window_wait "$a" "$2")
  main_b=$(window_wait "$b" "$2")
  window_move "$main_b" 400 300
}
