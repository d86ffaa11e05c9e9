#!/usr/bin/env bash
# Runs a command on a private Xvfb server: with-xvfb.sh SCREEN COMMAND...
# The server picks a free display number itself (-displayfd) and says so
# once it accepts clients; `xvfb-run -a` picks one before starting the
# server, so servers started at the same time (ctest -j) can collide.
set -euo pipefail

screen=$1
shift
dir=$(mktemp -d)
server=""
cleanup() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
server=$!
for _ in $(seq 1 600); do
  [[ -s "$dir/display" && "$(tail -c 1 "$dir/display")" == "" ]] && break
  kill -0 "$server" 2>/dev/null || { cat "$dir/server.log" >&2; echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[[ -s "$dir/display" ]] || { echo "with-xvfb: Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"
unset XAUTHORITY

status=0
"$@" || status=$?
exit "$status"
