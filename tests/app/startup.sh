#!/usr/bin/env bash
# The launcher on a real X display: its window "Velmora" appears centred in
# the work area, the idle program uses no CPU, and Alt+F4 ends it with exit
# code 0. Runs on its own Xvfb (tests/app/CMakeLists.txt); $GATREL is the
# program. GATREL_WINDOW_SIZE (WIDTHxHEIGHT), when set, is the size the
# window must have.
set -euo pipefail

: "${GATREL:?GATREL must name the gatrel program}"
# Sanitizer builds start slowly: wait generously for each step, and stop
# waiting as soon as it has happened.
readonly PATIENCE_S=90
readonly IDLE_WINDOW_S=3
readonly IDLE_LIMIT_PERCENT=2

fail() { echo "startup: FAIL: $*" >&2; exit 1; }

"$GATREL" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

alive() { kill -0 "$pid" 2>/dev/null; }

# ---- The window appears -------------------------------------------------
wid=""
deadline=$((SECONDS + PATIENCE_S))
while [[ -z "$wid" ]]; do
  alive || fail "gatrel exited before showing its window"
  ((SECONDS < deadline)) || fail "no window named Velmora after ${PATIENCE_S}s"
  wid=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1 || true)
  [[ -n "$wid" ]] || sleep 0.2
done
echo "startup: window $wid appeared after ${SECONDS}s"

# ---- Centred in the work area, at its created size ------------------------
eval "$(xdotool getwindowgeometry --shell "$wid")"  # X Y WIDTH HEIGHT
read -r area_x area_y area_w area_h < <(
  if xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; then
    xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,//g' | awk '{print $1, $2, $3, $4}'
  else
    # No window manager: the work area is the whole screen.
    xdotool getdisplaygeometry | awk '{print 0, 0, $1, $2}'
  fi)
echo "startup: window ${WIDTH}x${HEIGHT} at ${X},${Y}; work area ${area_w}x${area_h} at ${area_x},${area_y}"
((WIDTH > 1 && HEIGHT > 1)) || fail "window has no real size: ${WIDTH}x${HEIGHT}"
if [[ -n "${GATREL_WINDOW_SIZE:-}" ]]; then
  [[ "${WIDTH}x${HEIGHT}" == "$GATREL_WINDOW_SIZE" ]] || fail "size ${WIDTH}x${HEIGHT}, expected $GATREL_WINDOW_SIZE"
fi
want_x=$((area_x + (area_w - WIDTH) / 2))
want_y=$((area_y + (area_h - HEIGHT) / 2))
# Halving an odd difference may round either way.
(( X - want_x <= 1 && want_x - X <= 1 )) || fail "left edge at $X, centred would be $want_x"
(( Y - want_y <= 1 && want_y - Y <= 1 )) || fail "top edge at $Y, centred would be $want_y"

# ---- Idle means no CPU ------------------------------------------------------
# utime + stime (fields 14 and 15; the name in field 2 may hold blanks).
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }
ticks_per_s=$(getconf CLK_TCK)
idle_ok=0
# Start-up work of a slow build may spill into the first window; a program
# that polls is busy in every one.
for attempt in 1 2 3; do
  alive || fail "gatrel exited while idle"
  before=$(cpu_ticks)
  start_ns=$(date +%s%N)
  sleep "$IDLE_WINDOW_S"
  after=$(cpu_ticks)
  elapsed_ns=$(( $(date +%s%N) - start_ns ))
  percent=$(awk -v t=$((after - before)) -v hz="$ticks_per_s" -v ns="$elapsed_ns" \
    'BEGIN { printf "%.2f", 100 * (t / hz) / (ns / 1e9) }')
  echo "startup: idle CPU over ${IDLE_WINDOW_S}s (window $attempt): ${percent}% of one core"
  if awk -v p="$percent" -v limit="$IDLE_LIMIT_PERCENT" 'BEGIN { exit !(p < limit) }'; then
    idle_ok=1
    break
  fi
done
((idle_ok)) || fail "the idle program keeps using CPU (limit ${IDLE_LIMIT_PERCENT}%)"

# ---- Alt+F4 closes it; the exit code is 0 ----------------------------------
# No window manager gives focus: take it, then type through XTEST.
xdotool windowfocus --sync "$wid"
xdotool key alt+F4
deadline=$((SECONDS + PATIENCE_S))
while alive; do
  ((SECONDS < deadline)) || fail "gatrel still running ${PATIENCE_S}s after Alt+F4"
  sleep 0.2
done
trap - EXIT
status=0
wait "$pid" || status=$?
((status == 0)) || fail "exit code $status"
echo "startup: closed by Alt+F4, exit code 0"
