#!/usr/bin/env bash
# Configures and builds everything into build-asan/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets on libFuzzer; every warning is an error.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUILLOX_SANITIZE=ON -DQUILLOX_FUZZ=ON -DQUILLOX_WERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build build-asan -j "$(nproc)"
