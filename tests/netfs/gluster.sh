#!/usr/bin/env bash
# A real network file system for tests: a GlusterFS volume on one brick in a temporary
# directory, served by a glusterd of its own on a loopback address, mounted twice through FUSE,
# so that the two mount points are two clients of one server, as two workstations are.
#
#   gluster.sh [--volume-option KEY=VALUE]... [--mount-options OPT,OPT...] [--keep-logs DIR]
#              [--time-limit SECONDS] -- COMMAND [WORD...]
#
# The volume options are set before the volume starts; the mount options are given to both
# mounts (mount.glusterfs's names: attribute-timeout=0, direct-io-mode=enable, ...). In the
# command's words, @MOUNT1@ and @MOUNT2@ stand for the two mount points; the command runs with
# its exit code passed on. Everything the script starts (glusterd, the brick process, the two
# client processes) and every directory it makes is taken down again when it ends, whatever
# happens. --keep-logs copies the server's and the clients' logs into DIR first. The command is
# ended after --time-limit seconds (600 unless given), so that the script always gets to take
# everything down before a test runner's own limit would kill it.
#
# Where it cannot run (not root, no /dev/fuse, the packages cannot be installed, every loopback
# address it may use taken by another glusterd), it says why and exits with 77, which CTest
# counts as skipped.
set -euo pipefail

skip() {
  echo "SKIP: $*"
  exit 77
}

volume_options=()
mount_options=""
keep_logs=""
time_limit=600
while [ $# -gt 0 ]; do
  case "$1" in
    --volume-option) volume_options+=("$2"); shift 2 ;;
    --mount-options) mount_options="$2"; shift 2 ;;
    --keep-logs) keep_logs="$2"; shift 2 ;;
    --time-limit) time_limit="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--volume-option K=V]... [--mount-options OPTS] -- COMMAND..." >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "$0: no command given" >&2; exit 2; }

[ "$(id -u)" -eq 0 ] || skip "a GlusterFS server and FUSE mounts need root"
[ -c /dev/fuse ] || skip "there is no /dev/fuse"
"$(dirname "$0")/../../scripts/install-packages.sh" netfs >/dev/null 2>&1 ||
  skip "the packages glusterfs-server and glusterfs-client cannot be installed"
command -v glusterd >/dev/null && command -v gluster >/dev/null && [ -x /sbin/mount.glusterfs ] ||
  skip "glusterd, gluster or mount.glusterfs is missing after the install"

# Gluster refuses 127.0.0.1 and "localhost" as a brick's host; any other address of the
# loopback range is this machine as well, and nothing leaves it. The first address on which no
# glusterd answers yet is this volume's, so that several of these scripts can run at once.
port=24007
host=""
for n in 2 3 4 5 6 7 8 9; do
  if ! (exec 3<>"/dev/tcp/127.0.0.$n/$port") 2>/dev/null; then
    host=127.0.0.$n
    break
  fi
done
[ -n "$host" ] || skip "a glusterd answers on every address from 127.0.0.2 to 127.0.0.9"

volume=quillox
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quillox-gluster.XXXXXX")
mkdir -p "$tmp/state" "$tmp/run" "$tmp/log" "$tmp/brick" "$tmp/mount1" "$tmp/mount2"
glusterd_pid=""
cli=(gluster --mode=script "--glusterd-sock=$tmp/run/glusterd.socket" "--log-file=$tmp/log/cli.log")
# The brick's log goes where glusterd puts every brick's log; its name is the brick's path.
brick_log="/var/log/glusterfs/bricks/$(echo "${tmp#/}/brick" | tr / -).log"

cleanup() {
  local status=$?
  set +e
  if [ -n "$keep_logs" ]; then
    mkdir -p "$keep_logs"
    cp "$tmp"/log/*.log "$brick_log" "$keep_logs"/ 2>/dev/null
  fi
  local m
  for m in "$tmp/mount1" "$tmp/mount2"; do
    mountpoint -q "$m" && { umount "$m" 2>/dev/null || umount -l "$m"; }
  done
  if [ -n "$glusterd_pid" ]; then
    "${cli[@]}" volume stop "$volume" force >/dev/null 2>&1
    "${cli[@]}" volume delete "$volume" >/dev/null 2>&1
    # A brick that did not stop with its volume.
    local pidfile pid
    for pidfile in "$tmp"/run/vols/"$volume"/*.pid; do
      [ -s "$pidfile" ] || continue
      pid=$(cat "$pidfile")
      kill "$pid" 2>/dev/null
    done
    kill "$glusterd_pid" 2>/dev/null
    wait "$glusterd_pid" 2>/dev/null
  fi
  rm -rf "$tmp" "$brick_log"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$tmp"/log/*.log "$brick_log"; do
    [ -s "$log" ] && { echo "--- $log" >&2; grep -E '\] (E|C) \[' "$log" | tail -n 20 >&2; }
  done
  exit 1
}

# glusterd of its own: its state, its run directory and its command socket in the temporary
# directory, listening on the loopback address only.
cat >"$tmp/glusterd.vol" <<EOF
volume management
    type mgmt/glusterd
    option working-directory $tmp/state
    option run-directory $tmp/run
    option glusterd-sockfile $tmp/run/glusterd.socket
    option transport-type socket
    option transport.socket.bind-address $host
    option transport.socket.listen-port $port
    option transport.address-family inet
    option ping-timeout 0
    option event-threads 1
end-volume
EOF
glusterd -N -f "$tmp/glusterd.vol" -p "$tmp/run/glusterd.pid" -l "$tmp/log/glusterd.log" \
  --log-level=WARNING &
glusterd_pid=$!
for _ in $(seq 100); do
  "${cli[@]}" volume list >/dev/null 2>&1 && break
  kill -0 "$glusterd_pid" 2>/dev/null || fail "glusterd ended at its start"
  sleep 0.1
done
"${cli[@]}" volume list >/dev/null 2>&1 || fail "glusterd does not answer"

# A brick in a directory of the root file system needs "force".
"${cli[@]}" volume create "$volume" "$host:$tmp/brick" force >/dev/null ||
  fail "the volume could not be created"
for option in "${volume_options[@]}"; do
  "${cli[@]}" volume set "$volume" "${option%%=*}" "${option#*=}" >/dev/null ||
    fail "the volume option $option could not be set"
done
"${cli[@]}" volume start "$volume" >/dev/null || fail "the volume did not start"

for n in 1 2; do
  options="log-file=$tmp/log/mount$n.log,log-level=WARNING"
  [ -n "$mount_options" ] && options="$options,$mount_options"
  mount -t glusterfs -o "$options" "$host:/$volume" "$tmp/mount$n" ||
    fail "mount $n of the volume failed"
done

echo "GlusterFS volume on $tmp/brick, mounted at $tmp/mount1 and $tmp/mount2"
echo "  volume options: ${volume_options[*]:-(defaults)}"
echo "  mount options: ${mount_options:-(defaults)}"
command=("$@")
command=("${command[@]//@MOUNT1@/$tmp/mount1}")
command=("${command[@]//@MOUNT2@/$tmp/mount2}")
set +e
timeout -k 10 "$time_limit" "${command[@]}"
status=$?
[ "$status" -eq 124 ] && echo "FAIL: the command did not end within $time_limit s" >&2
set -e
exit "$status"
