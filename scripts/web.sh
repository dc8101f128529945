#!/usr/bin/env bash
# The game in a web browser. Builds the WebAssembly build into build/web/: installs what it needs
# from Debian's packages, builds SDL2, SDL2_image, SDL2_mixer and pugixml for WebAssembly from
# Debian's source packages into a cache folder (reused by later runs), then the game itself
# with the asset pack preloaded.
#
#   bash scripts/web.sh                 build (or bring up to date) build/web/
#   bash scripts/web.sh --serve PORT    build if needed, then serve it at http://127.0.0.1:PORT/
#                                       (loopback only; compressed copies and cache headers)
#   bash scripts/web.sh --serve PORT --lan   the same on every address of this machine, to try
#                                       it on a phone or tablet on the same network
#   bash scripts/web.sh --zip           build if needed, then pack the site for a game portal
#                                       into build/web/tidy-rooms-web.zip (index.html at its
#                                       root; no .gz/.br copies, which a portal cannot send)
#   bash scripts/web.sh --measure       build if needed (and the plain SDL2 page beside it), then
#                                       print sizes, load time and frame time in headless
#                                       Chromium, each also as a ratio to the plain page
#   bash scripts/web.sh --tools         only install the tools (chromium, node and the tests' npm
#                                       packages included)
#
# TIDY_WEB_CACHE moves the library cache (default ~/.cache/tidy-rooms/web). TIDY_WEB_OPT picks
# the link's optimisation, over the whole program and the libraries (built at -O3; default -O3),
# TIDY_WEB_CODE_OPT the game's own code's, which is compiled for link-time optimisation
# (default -Oz: as fast a frame as -O3, a smaller download). Other values build into
# build/web<opt><code opt>/, to compare.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

serve_port=""
serve_lan=0
tools_only=0
measure=0
zip=0
usage="usage: bash scripts/web.sh [--serve PORT [--lan] | --zip | --measure | --tools]"
case "${1:-}" in
--serve)
  serve_port="${2:-}"
  if ! [[ "$serve_port" =~ ^[0-9]+$ ]] || [ "$serve_port" -lt 1 ] || [ "$serve_port" -gt 65535 ]; then
    echo "web.sh: --serve needs a port number (1-65535)" >&2
    exit 2
  fi
  case "${3:-}" in
  --lan) serve_lan=1 ;;
  "") ;;
  *) echo "$usage" >&2; exit 2 ;;
  esac
  ;;
--zip) zip=1 ;;
--tools) tools_only=1 ;;
--measure) measure=1 ;;
"") ;;
*)
  echo "$usage" >&2
  exit 2
  ;;
esac
if { [ -z "$serve_port" ] && [ $# -gt 1 ]; } || [ $# -gt 3 ]; then echo "$usage" >&2; exit 2; fi

source "$root/scripts/debian_packages.sh"

# --- tools -----------------------------------------------------------------------------------
# gzip, zopfli and brotli make the compressed copies the server sends; zopflipng (in zopfli)
# and python3-pil recompress the pack's PNGs and check their pixels.
need_packages emscripten cmake ninja-build chromium dpkg-dev python3 python3-pil gzip zopfli brotli
# The publishing tests serve the site with Debian's nginx (run as this user, from a temporary
# folder), with its module that sends the brotli copies.
need_packages nginx libnginx-mod-http-brotli-static
command -v node >/dev/null || need_packages nodejs
command -v npm >/dev/null || need_packages npm

# Debian's sources of the libraries (scripts/library_sources.sh).
source "$root/scripts/library_sources.sh"
# The browser tests' driver, from npm, into the project's own folder (never a global install).
tests_dir="$root/web/tests"
if ! cmp -s "$tests_dir/package-lock.json" "$tests_dir/node_modules/.package-lock.json" 2>/dev/null; then
  (cd "$tests_dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
[ "$tools_only" -eq 1 ] && exit 0

# emscripten's optimizer needs Debian's acorn; node 20 must not fetch on its own.
export NODE_PATH=/usr/share/nodejs
export EM_NODE_JS_FLAGS="--no-experimental-fetch"

# --- libraries for WebAssembly, from Debian's sources -----------------------------------------
cache="${TIDY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tidy-rooms/web}"
emcc_version=$(emcc -dumpversion)
library_sources_init "$cache"
# How they are built, and with which options, is cmake/source_libraries.cmake (the Android
# build's description too): all static, without threads, installed into a prefix. One prefix
# per set of versions and options, so a new emscripten or library release, or a changed
# option, builds afresh.
description=("$root/cmake/source_libraries.cmake" "$root/cmake/source_libraries/CMakeLists.txt")
key="emcc-$emcc_version $(cat "${description[@]}" | md5sum | cut -c1-32)$source_versions_key"
key=$(printf '%s' "$key" | md5sum | cut -c1-12)
prefix="$cache/prefix-$key"
mkdir -p "$cache/src" "$cache/build"
jobs=$(nproc)

if [ ! -f "$prefix/.built" ]; then
  library_sources_layout "$cache/build/sources-$key"
  echo "web.sh: building SDL2, SDL2_image, SDL2_mixer and pugixml for WebAssembly (once; cached in $prefix)"
  lib_build="$cache/build/libraries-$key"
  rm -rf "$lib_build" "$prefix"
  emcmake cmake -S "$root/cmake/source_libraries" -B "$lib_build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DTIDY_LIBRARY_SOURCES="$cache/build/sources-$key" >"$lib_build.log" 2>&1 ||
    { tail -n 30 "$lib_build.log" >&2; exit 1; }
  cmake --build "$lib_build" -j "$jobs" >>"$lib_build.log" 2>&1 ||
    { tail -n 30 "$lib_build.log" >&2; exit 1; }
  cmake --install "$lib_build" >>"$lib_build.log" 2>&1 ||
    { tail -n 30 "$lib_build.log" >&2; exit 1; }
  touch "$prefix/.built"
fi
sdl2_dir="$prefix/lib/cmake/SDL2"

# pkg-config files for the static libraries, as the game's build looks them up.
pc="$prefix/lib/pkgconfig"
mkdir -p "$pc"
for lib in SDL2_image SDL2_mixer; do
  cat >"$pc/$lib.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $lib
Description: $lib built for WebAssembly
Version: 2
Requires: sdl2
Libs: -L\${libdir} -l$lib
Cflags: -I\${includedir}/SDL2
EOF
done

# --- the game -------------------------------------------------------------------------------
opt="${TIDY_WEB_OPT:--O3}"
code_opt="${TIDY_WEB_CODE_OPT:--Oz}"
for o in "$opt" "$code_opt"; do
  case "$o" in -O1 | -O2 | -O3 | -Os | -Oz) ;; *) echo "web.sh: TIDY_WEB_OPT and TIDY_WEB_CODE_OPT are one of -O1 -O2 -O3 -Os -Oz" >&2; exit 2 ;; esac
done
build="$root/build/web"
[ "$opt$code_opt" = "-O3-Oz" ] || build="$root/build/web$opt$code_opt"
# The game's own C++ is compiled without run-time type information and without exceptions: it
# uses neither typeid nor dynamic_cast and catches nothing, and the type names and tables of
# every class with virtual functions go, with the unwinding code.
cxx_flags="$code_opt -flto -fno-rtti -fno-exceptions -DNDEBUG"
# The pack the page loads: the game's assets with smaller PNGs, pixel for pixel the same, in two
# parts: the title's files first, the rest behind the title.
pack="$build-pack"
/usr/bin/python3 "$root/web/recompress_pack.py" "$root/assets" "$pack" "$root/web/title_pack.txt"
if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q "^TIDY_WEB_PREFIX:INTERNAL=$prefix\$" "$build/CMakeCache.txt" ||
  ! grep -q "^TIDY_WEB_PACK:PATH=$pack\$" "$build/CMakeCache.txt" ||
  ! grep -q "^TIDY_WEB_CODE_OPT:INTERNAL=$code_opt\$" "$build/CMakeCache.txt" ||
  ! grep -qxF "CMAKE_CXX_FLAGS_RELEASE:STRING=$cxx_flags" "$build/CMakeCache.txt"; then
  rm -rf "$build"
  mkdir -p "$root/build"
  # node runs the compiler's checks without its own fetch and without wasm threads.
  PKG_CONFIG_LIBDIR="$pc" emcmake cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DSDL2_DIR="$sdl2_dir" -DTIDY_WEB_PREFIX:INTERNAL="$prefix" -DTIDY_WEB_OPT="$opt" \
    -DTIDY_WEB_CODE_OPT:INTERNAL="$code_opt" \
    -DTIDY_WEB_PACK="$pack" \
    -DCMAKE_CXX_FLAGS_RELEASE="$cxx_flags" \
    -DCMAKE_C_FLAGS_RELEASE="$code_opt -flto -DNDEBUG" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    -DTIDY_BUILD_TESTS=OFF -DTIDY_BUILD_BENCHMARKS=OFF >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; exit 1; }
fi
targets=(tidy-web-site)
[ "$measure" -eq 1 ] && targets+=(tidy-minimal-web)
PKG_CONFIG_LIBDIR="$pc" cmake --build "$build" -j "$jobs" --target "${targets[@]}"
site="$build/web/site"
echo "web.sh: the game is in $site/index.html"

if [ "$measure" -eq 1 ]; then
  cd "$tests_dir"
  TIDY_WEB_SITE="$site" TIDY_WEB_MINIMAL="$build/web/minimal" exec node measure.mjs
fi
if [ "$zip" -eq 1 ]; then
  archive="$build/tidy-rooms-web.zip"
  /usr/bin/python3 "$root/web/portal_zip.py" "$site" "$archive"
  echo "web.sh: the portal's zip is $archive ($(stat -c %s "$archive") bytes)"
fi
if [ -n "$serve_port" ]; then
  [ "$serve_lan" -eq 1 ] && exec node "$root/web/serve.mjs" "$site" "$serve_port" --lan
  exec node "$root/web/serve.mjs" "$site" "$serve_port"
fi
