#!/usr/bin/env bash
# Builds the player's programs (optimised: the game, build/release/tools/veltrane-cli and the man pages,
# all that `cmake --install build/release` installs) and opens the game's window. Extra arguments go to
# the game (see `scripts/play.sh --help`: --data-dir, --windowed WxH, --seed, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target player
exec build/release/app/veltrane "$@"
