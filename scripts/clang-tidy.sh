#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: the bugprone and performance checks) over the C++ sources that
# changed since a base, default the point where this branch left main, with the compile
# commands of build/ (scripts/build.sh first). A header is checked through the sources that
# include it. Fails on the first finding.
#
#   scripts/clang-tidy.sh [<base>]
set -euo pipefail
cd "$(dirname "$0")/.."
# A tree that is no git checkout (an exported copy) has no changes to name.
if ! command -v git >/dev/null || ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "clang-tidy: not a git checkout, no changed sources to check"
  exit 0
fi
base=${1:-}
if [[ -z $base ]]; then
  base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
fi
mapfile -t files < <({ git diff --name-only --diff-filter=d "$base" -- '*.cpp'
                       git ls-files --others --exclude-standard -- '*.cpp'; } | sort -u)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "clang-tidy: no C++ source changed since $base"
  exit 0
fi
echo "clang-tidy: ${#files[@]} source(s) changed since $base"
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 2 clang-tidy -p build --quiet
