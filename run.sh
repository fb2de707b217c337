#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it on its data directory
# (~/.local/share/quillox unless --data DIR or $QUILLOX_DATA names another, a relative one
# taken from the directory you stand in; see dist/quillox). The program runs from build/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-packages.sh" build
"$here/scripts/build.sh" quillox
exec "$here/dist/quillox" --program "$here/build/quillox" "$@"
