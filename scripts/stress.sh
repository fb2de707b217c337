#!/usr/bin/env bash
# The long stress run: four workstation processes on one directory, 10,000 operations each,
# workstation 0 killed with SIGKILL after half of its operations; then the check of the files
# against what each workstation saw confirmed. Prints the figures; exits 0 when nothing was
# lost, torn, duplicated, changed or left locked.
#
#   scripts/stress.sh [workstations] [operations each]
set -euo pipefail
cd "$(dirname "$0")/.."
workstations=${1:-4}
operations=${2:-10000}
scripts/install-packages.sh test
scripts/build.sh quillox_stress
dir=$(mktemp -d "${TMPDIR:-/tmp}/quillox-stress.XXXXXX")
trap 'rm -rf "$dir"' EXIT
build/tests/stress/quillox_stress run "$dir/run" "$workstations" 60 "$operations"
