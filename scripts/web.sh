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

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# --- tools -----------------------------------------------------------------------------------
apt_updated=0
apt_update() {
  [ "$apt_updated" -eq 1 ] && return
  as_root apt-get update -qq
  apt_updated=1
}
need_packages() {
  local missing=()
  for p in "$@"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return
  apt_update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}
# gzip, zopfli and brotli make the compressed copies the server sends; zopflipng (in zopfli)
# and python3-pil recompress the pack's PNGs and check their pixels.
need_packages emscripten cmake ninja-build chromium dpkg-dev python3 python3-pil gzip zopfli brotli
# The publishing tests serve the site with Debian's nginx (run as this user, from a temporary
# folder), with its module that sends the brotli copies.
need_packages nginx libnginx-mod-http-brotli-static
command -v node >/dev/null || need_packages nodejs
command -v npm >/dev/null || need_packages npm

# Source packages come from the same archive as the binary ones.
src_list=/etc/apt/sources.list.d/tidy-rooms-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  as_root tee "$src_list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt_updated=0
  apt_update
fi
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
# Each library's build options. The browser build links only what the game uses: PNG pictures
# (loaded and saved) and MP3 sounds (as chunks and as streamed music); every other
# format's decoder and the external music player are left out of the libraries. SDL converts
# text (the MP3 tags' UTF-16 and Latin-1) with its own small converter instead of the C
# library's iconv, whose tables of every other character set are larger than the game's code.
# SDL2_image's stb backend compiles stb_image's JPEG decoder beside its PNG one; STBI_NO_JPEG
# leaves it out (the game loads no JPEG).
# SDL2 is built at -O3 (its drawing and mixing run every frame); the libraries only the game
# links, whose work is reading files (PNG and MP3 decoding, XML parsing), are built at -Os, the
# smaller code, with no measurable change in the time to the first frame. pugixml is compiled
# for link-time optimisation with the game, so its parser is linked only for the one set of
# options the game reads with, not for every set.
small_c=("-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG")
sdl2_options=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  -DSDL_SYSTEM_ICONV=OFF)
sdl2_image_options=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DCMAKE_C_FLAGS=-DSTBI_NO_JPEG "${small_c[@]}")
sdl2_mixer_options=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=OFF -DSDL2MIXER_CMD=OFF "${small_c[@]}")
pugixml_options=(-DPUGIXML_BUILD_TESTS=OFF "-DCMAKE_CXX_FLAGS_RELEASE=-Os -flto -DNDEBUG")
# One prefix per set of versions and options, so a new emscripten or library release, or a
# changed option, builds afresh.
key="emcc-$emcc_version ${sdl2_options[*]} ${sdl2_image_options[*]} ${sdl2_mixer_options[*]}"
key="$key ${pugixml_options[*]}"
declare -A source_version
for src in libsdl2 libsdl2-image libsdl2-mixer pugixml; do
  # The version apt-get source fetches, from the name of its .dsc file (URL-encoded: %2b is +;
  # a % in a path upsets emcc's messages).
  v=$(apt-get source --print-uris -qq "$src" 2>/dev/null | grep -o "[^/' ]*\.dsc'" | head -n1 |
    sed -e 's/%2[bB]/+/g' -e "s/\.dsc'\$//" -e 's/[^A-Za-z0-9.+_-]/_/g')
  [ -n "$v" ] || { echo "web.sh: no source package $src" >&2; exit 1; }
  key="$key-$src-$v"
  source_version[$src]=$v
done
key=$(printf '%s' "$key" | md5sum | cut -c1-12)
prefix="$cache/prefix-$key"
mkdir -p "$cache/src" "$cache/build"
jobs=$(nproc)

fetch_source() {  # $1 source package; prints the unpacked folder (one per version)
  local pkg=$1 dir
  local here="$cache/src/$pkg/${source_version[$pkg]}"
  dir=$(find "$here" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n1)
  if [ -z "$dir" ]; then
    rm -rf "$here"
    mkdir -p "$here"
    (cd "$here" && apt-get source -qq "$pkg" >/dev/null 2>&1) ||
      { echo "web.sh: apt-get source $pkg failed" >&2; exit 1; }
    dir=$(find "$here" -mindepth 1 -maxdepth 1 -type d | head -n1)
  fi
  echo "$dir"
}

build_library() {  # $1 name, $2 source package, then cmake options
  local name=$1 pkg=$2
  shift 2
  [ -f "$prefix/.built-$name" ] && return
  local src
  src=$(fetch_source "$pkg")
  echo "web.sh: building $name for WebAssembly (once; cached in $prefix)"
  rm -rf "$cache/build/$name-$key"
  emcmake cmake -S "$src" -B "$cache/build/$name-$key" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name-$key.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name-$key.log" >&2; exit 1; }
  cmake --build "$cache/build/$name-$key" -j "$jobs" >>"$cache/build/$name-$key.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name-$key.log" >&2; exit 1; }
  cmake --install "$cache/build/$name-$key" >>"$cache/build/$name-$key.log" 2>&1
  touch "$prefix/.built-$name"
}

# Without threads: the browser build runs on the main thread only.
build_library sdl2 libsdl2 "${sdl2_options[@]}"
sdl2_dir="$prefix/lib/cmake/SDL2"
build_library sdl2_image libsdl2-image -DSDL2_DIR="$sdl2_dir" "${sdl2_image_options[@]}"
build_library sdl2_mixer libsdl2-mixer -DSDL2_DIR="$sdl2_dir" "${sdl2_mixer_options[@]}"
build_library pugixml pugixml "${pugixml_options[@]}"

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
