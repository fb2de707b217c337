#!/usr/bin/env bash
# The stress run over two GlusterFS clients once for each of a table of volume and mount
# settings, from every cache on to every cache off, printed as a table: which settings the
# shared directory needs. Run by hand (each row takes the run's seconds and a few more):
#
#   tests/netfs/settings_table.sh STRESS_PROGRAM [SECONDS] [ROW...]
#
# ROW picks rows by their number (1 to 13); all of them when none is given. The stress run's
# switches come from STRESS_SWITCHES (none when unset: the plain operations). Each row's whole
# output goes to netfs-row<N>.log in the current directory, the run's journals and data files
# to netfs-row<N>/.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
stress="$1"
seconds="${2:-30}"
shift 2 2>/dev/null || shift $#

translators=(write-behind read-ahead io-cache quick-read stat-prefetch open-behind readdir-ahead
  nl-cache)
all_off=()
for t in "${translators[@]}"; do all_off+=(--volume-option "performance.$t=off"); done
timeouts="attribute-timeout=0,entry-timeout=0,negative-timeout=0"
strict="$timeouts,direct-io-mode=enable"

row_name=(
  ""
  "one mount only (all 4 through one client)"
  "two mounts, volume and mount at their defaults"
  "two mounts, performance translators off, mount defaults"
  "two mounts, volume defaults, strict mount (timeouts 0, direct I/O)"
  "two mounts, only write-behind off, strict mount"
  "two mounts, performance translators off, timeouts 0 but no direct I/O"
  "two mounts, performance translators off and the strict mount"
  "two mounts, stat-prefetch and quick-read off, mount defaults"
  "two mounts, stat-prefetch, quick-read and io-cache off, mount defaults"
  "two mounts, stat-prefetch, quick-read, io-cache and open-behind off, mount defaults"
  "two mounts, only write-behind on, mount defaults"
  "two mounts, stat-prefetch and quick-read off, timeouts 0"
  "two mounts, stat-prefetch and quick-read off, entry-timeout 0"
)

off() {
  local t
  for t in "$@"; do printf '%s\n' --volume-option "performance.$t=off"; done
}

row_settings() {
  case "$1" in
    1 | 2) ;;
    3) printf '%s\n' "${all_off[@]}" ;;
    4) printf '%s\n' --mount-options "$strict" ;;
    5) printf '%s\n' --volume-option performance.write-behind=off --mount-options "$strict" ;;
    6) printf '%s\n' "${all_off[@]}" --mount-options "$timeouts" ;;
    7) printf '%s\n' "${all_off[@]}" --mount-options "$strict" ;;
    8) off stat-prefetch quick-read ;;
    9) off stat-prefetch quick-read io-cache ;;
    10) off stat-prefetch quick-read io-cache open-behind ;;
    11) off read-ahead io-cache quick-read stat-prefetch open-behind readdir-ahead nl-cache ;;
    12) off stat-prefetch quick-read; printf '%s\n' --mount-options "$timeouts" ;;
    13) off stat-prefetch quick-read; printf '%s\n' --mount-options entry-timeout=0 ;;
  esac
}

read -r -a switches <<<"${STRESS_SWITCHES:-}"
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=(1 2 3 4 5 6 7 8 9 10 11 12 13)
echo "| volume and mount | operations | confirmed | lost | torn | duplicated | wrong | other |"
echo "|---|---|---|---|---|---|---|---|"
for row in "${rows[@]}"; do
  mapfile -t settings < <(row_settings "$row")
  dirs=(--dir @MOUNT1@/data --dir @MOUNT2@/data)
  [ "$row" = 1 ] && dirs=(--dir @MOUNT1@/data)
  log="netfs-row$row.log"
  kept="$PWD/netfs-row$row"
  rm -rf "$kept"
  mkdir -p "$kept"
  # The journals stay on the local disk; the data files are copied there at the end.
  bash "$here/gluster.sh" "${settings[@]}" --time-limit $((seconds * 10 + 120)) -- \
    bash -c '"$0" "$@"; status=$?; cp -r @MOUNT1@/data '"'$kept'"'; exit $status' \
    "$stress" run "$kept/run" 4 "$seconds" "${dirs[@]}" "${switches[@]}" >"$log" 2>&1
  status=$?
  figures=$(grep -m1 '^operations' "$log")
  faults=$(grep -m1 '^lost' "$log")
  ops=$(sed -n 's/^operations \([0-9]*\):.*/\1/p' <<<"$figures")
  confirmed=$(sed -n 's/.*: ok \([0-9]*\),.*/\1/p' <<<"$figures")
  num() { sed -n "s/.*$1 \([0-9]*\).*/\1/p" <<<"$faults"; }
  other=""
  for what in stale resurrected unconfirmed; do
    n=$(num "$what")
    [ -n "$n" ] && [ "$n" != 0 ] && other="$other $what $n,"
  done
  grep -q 'did not finish in time' "$log" && other="$other a workstation did not finish,"
  grep -q 'ended abnormally' "$log" && other="$other $(grep -m1 'ended abnormally' "$log"),"
  [ "$status" = 77 ] && other=" skipped: $(grep -m1 '^SKIP' "$log")"
  [ -z "$figures" ] && [ "$status" != 77 ] && other=" no figures, exit $status: $(grep -m1 -iE 'error|fail|stale' "$log")"
  other="${other%,}"
  echo "| ${row_name[$row]} | ${ops:--} | ${confirmed:--} | $(num lost) | $(num torn) | $(num duplicated) | $(num 'wrong content') | ${other:- -} |"
done
