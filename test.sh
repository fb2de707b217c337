#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the whole suite in build/,
# then, in build-asan/, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer
# together with a short run of each fuzz target. Both builds take every warning as an error,
# and clang-tidy checks the sources changed on this branch. Arguments go to both ctest runs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh test
cmake -S . -B build -G Ninja -DQUILLOX_WERROR=ON >/dev/null
scripts/build.sh
scripts/clang-tidy.sh
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
scripts/build-asan.sh
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" "$@"
