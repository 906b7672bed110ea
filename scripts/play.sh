#!/usr/bin/env bash
# Builds the game (optimised) and opens its window. Extra arguments go to the game
# (see `scripts/play.sh --help`: --data-dir, --windowed WxH, --seed, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target veltrane
exec build/release/app/veltrane "$@"
