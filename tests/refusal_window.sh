#!/usr/bin/env bash
# The refusal a second window gets on a private X display (Xvfb), zenity or not: while one game has the
# saved game open, a second one on the same data folder shows the reason in a small window of its own, in
# readable Chinese (WORK/refusal_window.png is the screen it leaves, when ImageMagick is there), and ends with status 1
# once the player presses Enter; the first game plays on and quits cleanly with status 0.
#
#   tests/refusal_window.sh GAME CLI WORK
set -uo pipefail
game=$1
cli=$2
work=$3

rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/xvfb_display.sh"
cleanup() {
  [ -n "${first:-}" ] && kill -KILL "$first" 2>/dev/null
  [ -n "${second:-}" ] && kill -KILL "$second" 2>/dev/null
  stop_xvfb
}
trap cleanup EXIT
start_xvfb "$work" 720 1280
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/window_smoke.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

"$cli" --data-dir "$work/data" advance --days 0 --area East > /dev/null || { echo "no run to open"; exit 1; }
window_of() {
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --pid "$1" 2>/dev/null | head -n1)
    [ -n "$w" ] && break
    kill -0 "$1" 2>/dev/null || break
    sleep 0.2
  done
  echo "$w"
}

"$game" --data-dir "$work/data" --lang zh > "$work/first.log" 2>&1 &
first=$!
[ -n "$(window_of "$first")" ] || { echo "the first game opened no window:"; cat "$work/first.log"; exit 1; }

"$game" --data-dir "$work/data" --lang zh > "$work/second.log" 2>&1 &
second=$!
box=$(window_of "$second")
[ -n "$box" ] || { echo "the second game showed no message:"; cat "$work/second.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(WIDTH|HEIGHT)=')"
if [ "$WIDTH" -gt 600 ] || [ "$HEIGHT" -gt 400 ]; then
  echo "the second game opened a window of ${WIDTH}x${HEIGHT}, not its message"; exit 1
fi
sleep 1
import -window root "$work/refusal_window.png" 2>/dev/null
xdotool key --window "$box" Return
for _ in $(seq 50); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$second" 2>/dev/null; then echo "Enter did not close the message"; exit 1; fi
wait "$second"
status=$?
second=""
[ "$status" -eq 1 ] || { echo "the refused game ended with status $status:"; cat "$work/second.log"; exit 1; }
grep -q "in use by another game" "$work/second.log" || { echo "the refusal gave no reason:"; cat "$work/second.log"; exit 1; }

kill -0 "$first" 2>/dev/null || { echo "the first game ended:"; cat "$work/first.log"; exit 1; }
kill -TERM "$first"
for _ in $(seq 150); do
  kill -0 "$first" 2>/dev/null || break
  sleep 0.2
done
wait "$first"
status=$?
first=""
[ "$status" -eq 0 ] || { echo "the first game ended with status $status:"; cat "$work/first.log"; exit 1; }
echo "the refusal was shown in its own window and closed with Enter"
