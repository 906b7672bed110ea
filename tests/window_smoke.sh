#!/usr/bin/env bash
# The real game window on a private X display (Xvfb): full screen and back, then some seconds while the
# pointer wanders and clicks (xdotool), then an ordinary quit (SIGTERM, which SDL turns into a quit
# event). Passes when the window filled the screen and came back, and the game ran the whole time and
# ended with status 0: with the sanitizer build, any memory fault, leak or undefined behaviour on the way
# ends it otherwise.
#
#   tests/window_smoke.sh GAME WORK [SECONDS]
set -uo pipefail
game=$1
work=$2
seconds=${3:-8}

rm -rf "$work"
mkdir -p "$work"
log="$work/game.log"

. "$(dirname "$0")/xvfb_display.sh"
screen_w=720 screen_h=1280
cleanup() {
  [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
  stop_xvfb
}
trap cleanup EXIT
start_xvfb "$work" "$screen_w" "$screen_h"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The renderer a player gets (OpenGL; on Xvfb Mesa's software driver): the sanitizer build keeps the
# libraries loaded to the end, so what they leak is theirs to suppress and a clean quit is status 0.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/window_smoke.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

"$game" --data-dir "$work/data" --seed 7 --lang zh > "$log" 2>&1 &
pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --pid "$pid" 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.2
done
if [ -z "$window" ]; then
  echo "the game opened no window on $DISPLAY:"; cat "$log"; exit 1
fi

# Full screen and back (F11). This display has no window manager, so the game makes the window cover the
# screen itself, then gives it back its place and size.
geometry() { xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
screen="X=0 Y=0 WIDTH=$screen_w HEIGHT=$screen_h"
# Waits (up to 10 s, the sanitizer build under load is slow) until the window's geometry contains $1; a
# move and a resize may reach the server as two steps. Prints the geometry it ended with.
wait_for() {
  local now=""
  for _ in $(seq 50); do
    now=$(geometry)
    case "$now" in *"$1"*) break ;; esac
    sleep 0.2
  done
  echo "$now"
}
before=$(geometry)
xdotool mousemove --window "$window" 20 20 2>/dev/null
xdotool key F11 2>/dev/null
full=$(wait_for "$screen")
case "$full" in
  *"$screen"*) ;;
  *) echo "F11 did not make the window cover the screen ($screen): $before -> $full"; cat "$log"; exit 1 ;;
esac
xdotool key F11 2>/dev/null
after=$(wait_for "$before")
if [ "$after" != "$before" ]; then
  echo "F11 again did not give the window back its place and size: $before -> $full -> $after"; cat "$log"; exit 1
fi

WIDTH=540 HEIGHT=960
eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"

# Wander over the window: moves every few hundredths of a second, a click now and then.
RANDOM=7
end=$((SECONDS + seconds))
moves=0
while [ $SECONDS -lt $end ] && kill -0 "$pid" 2>/dev/null; do
  xdotool mousemove --window "$window" $((RANDOM % WIDTH)) $((RANDOM % HEIGHT)) 2>/dev/null
  moves=$((moves + 1))
  if [ $((moves % 15)) -eq 0 ]; then xdotool click 1 2>/dev/null; fi
  sleep 0.05
done

if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  status=$?
  pid=""
  echo "the game ended by itself after $moves pointer moves (status $status):"; cat "$log"; exit 1
fi
kill -TERM "$pid"
for _ in $(seq 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game did not quit within 30 s of the quit request:"; cat "$log"; exit 1
fi
wait "$pid"
status=$?
pid=""
if [ "$status" -ne 0 ]; then
  echo "the game ended with status $status after $moves pointer moves:"; cat "$log"; exit 1
fi
echo "window smoke: full screen and back, $moves pointer moves over $seconds s, clean quit"
