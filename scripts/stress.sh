#!/usr/bin/env bash
# The long stress run (docs/stress.md): four workstation processes on one directory, 10,000
# operations each, workstation 0 killed after half of its operations; then the check of the
# files against what each workstation was shown. Prints the figures; exits 0 when no fault
# was found. The switches (--faults, --moves, --removals, --crash, --dropped) add their fault
# classes to the mix.
#
#   scripts/stress.sh [workstations] [operations each] [switches...]
set -euo pipefail
cd "$(dirname "$0")/.."
workstations=${1:-4}
operations=${2:-10000}
shift $(( $# < 2 ? $# : 2 ))
scripts/install-packages.sh test
scripts/build.sh quillox_stress
dir=$(mktemp -d "${TMPDIR:-/tmp}/quillox-stress.XXXXXX")
trap 'rm -rf "$dir"' EXIT
build/tests/stress/quillox_stress run "$dir/run" "$workstations" 60 "$operations" "$@"
