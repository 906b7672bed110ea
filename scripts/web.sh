#!/usr/bin/env bash
# The game in a web browser.
#   scripts/web.sh          builds it into build/web/ (index.html, veltrane.js, .wasm, .data: assets and fonts)
#   scripts/web.sh serve    builds it, then serves build/web/ on a local port and prints the addresses to open
#                           (this machine's, and the one for a phone on the same network)
# The WebAssembly libraries are built once from Debian's sources and cached (scripts/web-deps.sh); the binding
# generator runs on this machine, so it comes from the optimised desktop build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
deps="$(scripts/web-deps.sh | tail -n 1)"
export NODE_PATH=/usr/share/nodejs

cmake --preset release >/dev/null
cmake --build --preset release --target veltrane-uigen
export VELTRANE_WEB_DEPS="$deps" VELTRANE_HOST_UIGEN="$PWD/build/release/tools/uigen/veltrane-uigen"
cmake --preset web
cmake --build --preset web

if [ "${1:-}" = "serve" ]; then
    port="${PORT:-8097}"
    echo "Open http://localhost:$port/"
    lan="$(hostname -I 2>/dev/null | awk '{print $1}' || true)"
    [ -n "$lan" ] && echo "On a phone on the same network: http://$lan:$port/"
    exec /usr/bin/python3 app/web/serve.py build/web "$port" 0.0.0.0
fi
