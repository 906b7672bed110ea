#!/usr/bin/env bash
# The browser build's tests, after scripts/test.sh's desktop ones (they compare with its build/asan):
#   - every headless script played by the WebAssembly build under node, its screenshots held to the
#     desktop build's (tests/web/node_scripts.py);
#   - the page in headless Chromium at a phone's size, tapped through a first launch, a reload and a second
#     tab, and at a desktop size (tests/web/browser_test.py); its screenshots and timings stay in
#     build/web-tests/browser/.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh || exit 1

export NODE_PATH=/usr/share/nodejs
# the desktop game of the comparison runs as the test preset runs it
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
       UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
rm -rf build/web-tests
status=0
echo "== the headless scripts on the WebAssembly build"
/usr/bin/python3 tests/web/node_scripts.py "$PWD" build/web-obj/app/veltrane-node.js "$PWD/build/asan" build/web-tests/scripts || status=1
echo "== the page in Chromium"
/usr/bin/python3 tests/web/browser_test.py build/web build/web-tests/browser || status=1
exit $status
