#!/usr/bin/env bash
# Installs the Debian packages that a use of the project needs, when any is missing:
#   runtime  what a workstation needs to start the program (no build tools)
#   build    runtime, and what building the program needs (./run.sh)
#   test     build, and what the tests need (./test.sh); the default
#   netfs    the network file system the tests mount the shared directory from (in test too)
set -euo pipefail

runtime=(
  libqt6widgets6 libqt6printsupport6 libyaml-cpp0.7 libasound2 fonts-dejavu-core
)
build=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libyaml-cpp-dev libasound2-dev libgtest-dev libgmock-dev
)
test=(
  libbenchmark-dev poppler-utils
  clang libclang-rt-14-dev clang-tidy
  xvfb xdotool x11-xkb-utils x11-utils icewm imagemagick
)
netfs=(
  glusterfs-server glusterfs-client
)

packages=("${runtime[@]}")
case "${1:-test}" in
  runtime) ;;
  build) packages+=("${build[@]}") ;;
  test) packages+=("${build[@]}" "${test[@]}" "${netfs[@]}") ;;
  netfs) packages=("${netfs[@]}") ;;
  *) echo "usage: $0 [runtime|build|test|netfs]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root, and there is no sudo here. Run as root (su -):" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    echo "then run this again." >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
