#!/usr/bin/env bash
# The harness itself, in a script that runs without LANG and LC_ALL: it has a UTF-8 locale,
# types an umlaut, and a command that fails (not fail itself) ends it with a screenshot of the
# display and the program's output; a program's log is there however soon it is read.
#
#   harness_test.sh PROGRAM
set -euo pipefail
harness="$(cd "$(dirname "$0")" && pwd)/harness.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/quillox-harness.XXXXXX")
trap 'rm -rf "$work"' EXIT

cat >"$work/child.sh" <<CHILD
source "$harness"
[ "\$(locale charmap)" = UTF-8 ] || { echo "locale: \$(locale charmap)"; exit 3; }
desktop_start 640x480
dir=\$(desktop_dir)
program_copy "$1" "\$dir"
program_start "\$dir"
ls "\$_desktop_tmp/program-1.log" >/dev/null
main=\$(window_wait "\$PROGRAM_PID" '^MQ-Quillox  Notizen')
type_text "\$main" "ä"
false
echo "not reached"
CHILD

status=0
(cd "$work" && env -u LANG -u LC_ALL -u LC_CTYPE bash child.sh >out.txt 2>&1) || status=$?
[ "$status" -ne 77 ] || { cat "$work/out.txt"; exit 77; }
fail_here() { echo "FAIL: $*" >&2; cat "$work/out.txt" >&2; exit 1; }
[ "$status" -eq 1 ] || fail_here "the failing script ended with $status, not 1"
[ -s "$work/fail-child.png" ] || fail_here "no screenshot fail-child.png"
grep -q -- '--- program-1.log' "$work/out.txt" || fail_here "the program's output is missing"
! grep -q 'not reached' "$work/out.txt" || fail_here "the script went on after the failure"
echo "desktop harness: passed"
