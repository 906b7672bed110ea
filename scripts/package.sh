#!/usr/bin/env bash
# Builds the Debian package of the game from the optimised build: the game, veltrane-cli, the assets,
# the desktop entry, icon, AppStream metainfo and man pages. Prints where the .deb is; install it with
# `sudo apt install ./build/release/veltrane_<version>_<arch>.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release > /dev/null
cmake --build --preset release --target player
cd build/release
rm -f veltrane_*.deb
cpack -G DEB > cpack.log || { cat cpack.log; exit 1; }
deb=$(ls veltrane_*.deb)
echo "build/release/$deb"
dpkg-deb --field "$deb" Package Version Depends
