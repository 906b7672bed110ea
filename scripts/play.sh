#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/app/veltrane ]; then
  exec build/release/app/veltrane "$@"
fi
# Until the window exists, the game is played through the command-line tool.
exec build/release/tools/veltrane-cli "$@"
