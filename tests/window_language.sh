#!/usr/bin/env bash
# The interface language switched in the real game window on a private X display (Xvfb): on a run under
# way the options are opened on the home page and English, Chinese and English again are chosen with the
# pointer (xdotool); each choice builds the screens again (the game's log says so) and the game quits
# cleanly with status 0 (with the sanitizer build, a memory fault or leak on the way ends it otherwise).
# A second launch without --lang, on a system that asks for Chinese, comes up in the English kept.
#
#   tests/window_language.sh GAME CLI WORK
set -uo pipefail
game=$1
cli=$2
work=$3

rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/xvfb_display.sh"
cleanup() {
  [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
  stop_xvfb
}
trap cleanup EXIT
start_xvfb "$work" 720 1280
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/window_smoke.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# On its second day: the newspaper button under the language buttons does nothing before the first month
# ends, so a tap that comes before the options are open changes nothing.
"$cli" --data-dir "$work/data" advance --days 1 --area South > /dev/null || { echo "no run to open"; exit 1; }

launch() {  # launch LOG ARGS...: starts the game, waits for its window; $pid and $window
  local log=$1
  shift
  "$game" --data-dir "$work/data" --windowed 360x640 "$@" > "$log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the game opened no window:"; cat "$log"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
}
tap() {  # a tap at a point of the 720 x 1280 design
  xdotool mousemove --window "$window" $(($1 * WIDTH / 720)) $(($2 * HEIGHT / 1280)) click 1 2>/dev/null
}
quit() {  # quit LOG: an ordinary quit, which must end with status 0
  kill -TERM "$pid"
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && { echo "the game did not quit within 30 s:"; cat "$1"; exit 1; }
  wait "$pid"
  local status=$?
  pid=""
  [ "$status" -eq 0 ] || { echo "the game ended with status $status:"; cat "$1"; exit 1; }
}
# choose LANG X Y N: opens the options (the gear on the home page) and taps the language at X, Y until
# the log has N rebuilds into LANG; then back to the game.
choose() {
  for _ in $(seq 40); do
    tap 668 628
    sleep 0.5
    tap "$2" "$3"
    sleep 1
    [ "$(grep -c "the interface in $1: the screens on show built again" "$log")" -ge "$4" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the game ended:"; cat "$log"; exit 1; }
  done
  [ "$(grep -c "the interface in $1: the screens on show built again" "$log")" -ge "$4" ] ||
    { echo "choosing $1 in the options built nothing again:"; cat "$log"; exit 1; }
  tap 495 930  # 返回游戏
  sleep 0.5
}

log="$work/first.log"
launch "$log" --lang zh
choose en 542 544 1
choose zh 378 544 1
choose en 542 544 2
command -v import > /dev/null && import -window root "$work/window_language.png" 2>/dev/null
quit "$log"

log="$work/second.log"
# (bash warns when it cannot take a locale of the machine itself; the game only reads the names)
{ export LANG=zh_CN.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=; } 2> /dev/null
launch "$log"
sleep 2
grep -q 'the interface in en (chosen in the options: "en"' "$log" ||
  { echo "the second launch did not come up in the English kept:"; cat "$log"; exit 1; }
quit "$log"
echo "window language: English, Chinese and English again chosen in the options, kept for the next launch"
