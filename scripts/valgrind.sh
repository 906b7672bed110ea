#!/usr/bin/env bash
# Builds the optimised command line and runs it under valgrind on a run that queues popups, exit included
# (the sanitizer build of scripts/test.sh cannot see faults that only the optimised code shows).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v valgrind > /dev/null || { echo "valgrind is not installed (apt-get install valgrind)"; exit 1; }
cmake --preset release
cmake --build --preset release -j 4 --target veltrane-cli
ctest --test-dir build/release -R '^valgrind\.' --output-on-failure
