#!/usr/bin/env bash
# Makes sure this Debian 12 machine has everything the build, the game and the tests need.
# As root it installs what is missing (apt-get update, then apt-get install); otherwise it prints the
# exact command to run and stops with exit status 1.
set -euo pipefail

packages=(
  # the build
  build-essential cmake ninja-build pkg-config ccache
  nlohmann-json3-dev libsqlite3-dev libfmt-dev libcli11-dev libpugixml-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev
  # the game's Chinese text (found through fontconfig at run time)
  fonts-noto-cjk
  # the Debian package (scripts/package.sh): cpack reads the programs' libraries with file and dpkg-shlibdeps;
  # lintian checks the package against Debian's policy
  file lintian
  # the tests and benchmarks: unit tests, the real window under Xvfb, the installed desktop files' checks,
  # the picture generators and the second SVG renderer
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool desktop-file-utils appstream python3 librsvg2-bin
  # the browser build's screenshot comparison and its compressed files (the rest: scripts/web-deps.sh)
  imagemagick brotli
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "This machine lacks: ${missing[*]}"
  echo "Install them with:"
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}"
  exit 1
fi
