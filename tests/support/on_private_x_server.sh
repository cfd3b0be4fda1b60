#!/bin/sh
# Runs a command on an Xvfb server of its own (WIDTHxHEIGHT), which it ends afterwards:
# on_private_x_server.sh 640x480 command [arguments...]; RASTLY_X_SERVER_OPTIONS adds options of
# the server's own (-extension MIT-SHM for one without shared memory).
set -eu
size=$1
shift
ready=$(mktemp)
trap 'rm -f "$ready"' EXIT
# shellcheck disable=SC2086 # the server's further options, as words
Xvfb -displayfd 4 -screen 0 "${size}x24" -nolisten tcp ${RASTLY_X_SERVER_OPTIONS:-} 4>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$ready"' EXIT
for _ in $(seq 100); do
    [ -s "$ready" ] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$ready" ] || { echo "Xvfb did not start in time" >&2; exit 1; }
DISPLAY=:$(head -n1 "$ready")
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
