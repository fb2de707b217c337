#!/usr/bin/env bash
# The layers of the source tree, kept by the #include lines: a file includes only from its own
# folder and from the layers below it, never from a layer above it or from a folder beside it
# on the same layer (docs/architecture.md):
#
#   main/                 3
#   settings/  reports/   2
#   shared/               1
#   platform/             0
#
# Code generated at build time belongs to the folder it is generated for: an include of
# "generated/<folder>/..." counts as one of <folder>. Every quoted include names its file from
# the project root, so its first folder is its layer.
#
# Usage: include_layers_test.sh <source directory> [<directory of generated code>...]
set -euo pipefail

source_dir=$1
shift

declare -A rank=([platform]=0 [shared]=1 [settings]=2 [reports]=2 [main]=3)

# The layer an include's path belongs to: its first folder, after "generated/".
layer_of_include() {
  local path=$1
  path=${path#generated/}
  echo "${path%%/*}"
}

failures=0
check_file() {
  local file=$1 shown=$2 own=$3
  local number=0 line target layer
  while IFS= read -r line; do
    number=$((number + 1))
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    target=${BASH_REMATCH[1]}
    layer=$(layer_of_include "$target")
    if [[ -z ${rank[$layer]+set} ]]; then
      echo "$shown:$number: includes \"$target\", which names no layer (a path from the project root)"
      failures=$((failures + 1))
    elif [[ $layer != "$own" ]] && ((rank[$layer] >= rank[$own])); then
      echo "$shown:$number: includes \"$target\": $layer/ is not below $own/"
      failures=$((failures + 1))
    fi
  done <"$file"
}

for folder in platform shared settings reports main; do
  while IFS= read -r -d '' file; do
    check_file "$file" "${file#"$source_dir"/}" "$folder"
  done < <(find "$source_dir/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
done
for generated in "$@"; do
  [[ -d $generated ]] || continue
  while IFS= read -r -d '' file; do
    relative=${file#"$generated"/}
    check_file "$file" "generated/$relative" "${relative%%/*}"
  done < <(find "$generated" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

if ((failures > 0)); then
  echo "$failures include(s) against the layers"
  exit 1
fi
echo "every include points to the file's own folder or a layer below it"
