# Sourced by the window tests: a private X display (Xvfb) of WIDTH x HEIGHT for the game under test.
#   start_xvfb WORK WIDTH HEIGHT
# Starts it (its pid in $xvfb), waits for it and exports DISPLAY; exits the test when it does not start.
# stop_xvfb ends it (the tests call it from their exit trap).
start_xvfb() {
  # Xvfb picks a free display and writes its number to the descriptor given.
  exec 3> "$1/display"
  Xvfb -displayfd 3 -screen 0 "${2}x${3}x24" -nolisten tcp > "$1/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 50); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$1/display" ]; then
    echo "Xvfb did not start:"; cat "$1/xvfb.log"; exit 1
  fi
  export DISPLAY=":$(head -n1 "$1/display")"
}
stop_xvfb() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  [ -n "${xvfb:-}" ] && wait "$xvfb" 2>/dev/null
}
