#!/usr/bin/env bash
# Builds the Debian package of the game from the optimised build: the game, veltrane-cli, the assets,
# the desktop entry, icon, AppStream metainfo, man pages and shell completion. Prints where the .deb is;
# install it with `sudo apt install ./build/release/veltrane_<version>_<arch>.deb`. The package must pass
# lintian without an error or a warning: the script fails otherwise.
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
# every instance of a tag; only errors and warnings fail (info tags are not shown)
lintian --tag-display-limit 0 --fail-on error,warning "$deb"
