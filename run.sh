#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the files of build/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
scripts/build.sh
exec build/quillox "$@"
