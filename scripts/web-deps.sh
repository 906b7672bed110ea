#!/usr/bin/env bash
# Builds the browser build's C/C++ libraries for WebAssembly from Debian's own source packages, with
# Debian's emscripten: SDL2, FreeType, HarfBuzz, SDL2_ttf, SDL2_image (its built-in PNG and SVG loaders),
# SDL2_mixer (WAV and the built-in stb_vorbis), SQLite, pugixml and fmt, plus the header-only nlohmann-json
# and CLI11 from the system. Nothing is downloaded from anywhere but Debian's archive: emscripten's "ports"
# would fetch their own sources, so none is used.
#
# The result is cached outside the clone, keyed by the Debian versions and by this script, so that every
# clone and every CI run on this machine reuses it:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/veltrane/web-deps/<key>
# Prints that folder (the prefix for the web preset) as its last line.
#
# As root it installs what is missing (emscripten, the source tools, the font tools, chromium for the
# browser test) and adds deb-src entries for the suites the machine already uses; otherwise it prints the
# commands to run and stops.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

packages=(emscripten dpkg-dev tcl fonttools chromium python3-websocket brotli nodejs)
sources=(libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3 pugixml fmtlib)
# a binary package of each source, to ask apt which version it would build
probes=(libsdl2-dev libfreetype-dev libharfbuzz-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
        libsqlite3-dev libpugixml-dev libfmt-dev)
src_list=/etc/apt/sources.list.d/veltrane-deb-src.sources

say() { echo "web-deps: $*" >&2; }

have_deb_src() { apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; }

# deb-src entries for the suites of the machine's own deb entries (its deb822 .sources files)
write_deb_src() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && [ "$f" != "$src_list" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[ \t]*deb[ \t]*(\n|$)/ { sub(/Types:[ \t]*deb/, "Types: deb-src"); print }' "$f"
    done > "$src_list"
    if [ -f /etc/apt/sources.list ]; then
        awk '$1 == "deb" { $1 = "deb-src"; print }' /etc/apt/sources.list > "${src_list%.sources}.list"
    fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || ! have_deb_src; then
    if [ "$(id -u)" -ne 0 ]; then
        say "this machine lacks: ${missing[*]:-}; apt-get source needs deb-src entries for its suites"
        say "as root: add them, then apt-get update && apt-get install -y --no-install-recommends ${missing[*]:-}"
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    have_deb_src || write_deb_src
    apt-get update >&2
    [ ${#missing[@]} -eq 0 ] || apt-get install -y --no-install-recommends "${missing[@]}" >&2
fi

# Debian's emscripten runs its JavaScript tools with Debian's node modules
export NODE_PATH=/usr/share/nodejs

versions="emscripten=$(dpkg-query -W -f='${Version}' emscripten)"
for p in "${probes[@]}"; do
    versions+=" $p=$(apt-cache policy "$p" | awk '/Candidate:/ {print $2}')"
done
key="$( (echo "$versions"; cat "$0") | sha256sum | cut -c1-16)"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/veltrane/web-deps"
prefix="$cache_root/$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

say "building the WebAssembly libraries into $prefix ($versions)"
work="$(mktemp -d "${TMPDIR:-/tmp}/veltrane-web-deps.XXXXXX")"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
jobs="$(nproc)"

cd "$work"
for s in "${sources[@]}"; do
    apt-get source -q "$s" >"$work/$s.log" 2>&1 || { cat "$work/$s.log" >&2; exit 1; }
done
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
        -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2 -fexceptions")
cmake_build() {  # name source-dir options...
    local name="$1" dir="$2"
    shift 2
    say "$name"
    emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" >"$work/$name.cmake.log" 2>&1 ||
        { tail -n 40 "$work/$name.cmake.log" >&2; exit 1; }
    cmake --build "$work/build-$name" -j "$jobs" >"$work/$name.build.log" 2>&1 ||
        { tail -n 40 "$work/$name.build.log" >&2; exit 1; }
    cmake --install "$work/build-$name" >"$work/$name.install.log" 2>&1 ||
        { tail -n 40 "$work/$name.install.log" >&2; exit 1; }
}

cmake_build SDL2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build harfbuzz "$(src harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
cmake_build SDL2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cmake_build SDL2_image "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build SDL2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
cmake_build pugixml "$(src pugixml)" -DPUGIXML_BUILD_TESTS=OFF
cmake_build fmt "$(src fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF

# SQLite: the amalgamation is generated by the source tree's own host tools, then compiled for WebAssembly
# single-threaded (the browser build has no threads)
say "SQLite"
sqlite="$(src sqlite3)"
(cd "$sqlite" && ./configure --disable-tcl >"$work/sqlite.configure.log" 2>&1 && make sqlite3.c >"$work/sqlite.make.log" 2>&1) ||
    { tail -n 40 "$work/sqlite.make.log" "$work/sqlite.configure.log" >&2 2>/dev/null; exit 1; }
emcc -O2 -c "$sqlite/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_FOREIGN_KEYS=0 -DSQLITE_ENABLE_JSON1
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$sqlite/sqlite3.h" "$sqlite/sqlite3ext.h" "$prefix/include/"

# the header-only libraries, as the system installs them (their CMake files find the headers beside them)
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
cp -r /usr/include/CLI "$prefix/include/"
[ -d /usr/share/cmake/CLI11 ] && cp -r /usr/share/cmake/CLI11 "$prefix/share/cmake/"
[ -d /usr/lib/cmake/CLI11 ] && { mkdir -p "$prefix/lib/cmake"; cp -r /usr/lib/cmake/CLI11 "$prefix/lib/cmake/"; }

echo "$versions" > "$prefix/.complete"
say "done"
echo "$prefix"
