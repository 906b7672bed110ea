#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test:
# the unit tests, the headless scripts and the content checker (all registered with ctest), then the
# browser build's tests (scripts/web-test.sh: the scripts on the WebAssembly build, the page in Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
scripts/web-test.sh
