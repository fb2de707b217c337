#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it on its data directory
# (~/.local/share/quillox unless --data DIR or $QUILLOX_DATA names another; see dist/quillox).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh build
scripts/build.sh quillox
exec dist/quillox --program build/quillox "$@"
