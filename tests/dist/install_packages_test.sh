#!/usr/bin/env bash
# scripts/install-packages.sh for a user who is not root on a machine without sudo: it says
# which packages are missing and what to run as root, and ends with an error, instead of
# failing on a missing sudo. The package query says that every package is missing; sudo and
# apt-get are not to be found.
#
#   install_packages_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bin="$tmp/bin"
mkdir "$bin"
for tool in bash env id grep; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
chmod +x "$bin/dpkg-query"
# The ordinary user may not reach the source tree (a clone in a private directory): it runs a
# copy of the script.
cp "$source_dir/scripts/install-packages.sh" "$tmp/install-packages.sh"
chmod 755 "$tmp" "$tmp/install-packages.sh"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIP: no setpriv to run as an ordinary user"; exit 77; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
status=0
out=$("${as_user[@]}" env PATH="$bin" bash "$tmp/install-packages.sh" runtime 2>&1) ||
  status=$?
[ "$status" -ne 0 ] || fail "ended without an error: $out"
grep -q "no sudo" <<<"$out" || fail "does not say that there is no sudo: $out"
grep -qF "apt-get install -y libqt6widgets6" <<<"$out" || fail "does not say what to run: $out"
! grep -q "command not found" <<<"$out" || fail "$out"
echo "install-packages.sh: all checks passed"
