#!/usr/bin/env bash
# ./run.sh started from another directory with a relative data directory, by --data and by
# QUILLOX_DATA: the directory is taken from where the user stands, not from the clone. The
# script runs in a copy of the clone's scripts whose package and build steps do nothing and
# whose "program" tells what it was given.
#
#   run_script_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

clone="$tmp/clone"
mkdir -p "$clone/scripts" "$clone/dist" "$clone/build"
cp "$source_dir/run.sh" "$clone/"
cp "$source_dir/dist/quillox" "$clone/dist/"
printf '#!/bin/sh\nexit 0\n' >"$clone/scripts/install-packages.sh"
printf '#!/bin/sh\nexit 0\n' >"$clone/scripts/build.sh"
cat >"$clone/build/quillox" <<'PROGRAM'
#!/bin/sh
echo "data=$QUILLOX_DATA"
echo "words=$*"
PROGRAM
chmod +x "$clone/run.sh" "$clone/dist/quillox" "$clone/scripts/"*.sh "$clone/build/quillox"

user_dir="$tmp/user"
mkdir "$user_dir"
for way in option environment; do
  if [ "$way" = option ]; then
    out=$(cd "$user_dir" && "$clone/run.sh" --data kasse /R platz2)
  else
    out=$(cd "$user_dir" && QUILLOX_DATA=kasse "$clone/run.sh" /R platz2)
  fi
  grep -qxF "data=$user_dir/kasse" <<<"$out" || fail "$way: $out"
  grep -qxF "words=/R platz2" <<<"$out" || fail "$way: $out"
  [ -d "$user_dir/kasse" ] || fail "$way: no data directory where the user stands"
  [ ! -e "$clone/kasse" ] || fail "$way: the data directory went into the clone"
  rm -rf "$user_dir/kasse"
done
echo "run.sh: all checks passed"
