#!/usr/bin/env bash
# The Android build's native side, proven on Linux: SDL2, SDL2_image, SDL2_mixer and pugixml
# from Debian's source packages, built as android/android_deps.cmake builds them for the APK
# (cmake/source_libraries.cmake), then the game library linked against them, the targets the
# Gradle build asks for. Checks what the APK needs of them: the game library loads the three
# SDL libraries and no pugixml one (pugixml is inside it), every shared library is laid out for
# 16 KB pages, and no install rule of any library is generated.
#   bash scripts/android_libraries.sh      (build/android-linux; sources cached in
#                                           TIDY_ANDROID_CACHE, default ~/.cache/tidy-rooms/android)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

source "$root/scripts/debian_packages.sh"
bash scripts/setup.sh
need_packages dpkg-dev

cache="${TIDY_ANDROID_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tidy-rooms/android}"
source "$root/scripts/library_sources.sh"
library_sources_init "$cache"
library_sources_layout "$cache/sources"

build="$root/build/android-linux"
# Install rules are checked below: none may be left from an earlier configure.
[ -d "$build" ] && find "$build" -name cmake_install.cmake -delete
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTIDY_LIBRARIES_FROM_SOURCE=ON -DTIDY_ANDROID_DEPS="$cache/sources" \
  -DTIDY_BUILD_TESTS=OFF -DTIDY_BUILD_BENCHMARKS=OFF -DTIDY_BUILD_DESKTOP=OFF >"$build.configure.log" 2>&1 ||
  { tail -n 40 "$build.configure.log" >&2; echo "android_libraries.sh: configuring failed" >&2; exit 1; }
cmake --build "$build" --target tidyrooms SDL2 SDL2_image SDL2_mixer

fail=0
problem() { echo "android_libraries.sh: $*" >&2; fail=1; }
game="$build/android/libtidyrooms.so"
needed=$(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in libSDL2 libSDL2_image libSDL2_mixer; do
  grep -q "^$lib[-.]" <<<"$needed" || problem "libtidyrooms.so does not load $lib"
done
grep -q pugixml <<<"$needed" && problem "libtidyrooms.so loads a shared pugixml (SDLActivity does not)"
shared=("$game")
while IFS= read -r so; do shared+=("$so"); done < <(find "$build/libraries" -name '*.so*' -type f)
[ ${#shared[@]} -ge 4 ] || problem "expected the game library and the three SDL libraries, found ${shared[*]}"
for so in "${shared[@]}"; do
  # Every loadable segment's alignment (the last column of readelf's LOAD lines).
  while read -r align; do
    [ $((align)) -ge 16384 ] || problem "$(basename "$so"): a LOAD segment aligned to $align, not 16 KB"
  done < <(readelf -lW "$so" | awk '$1 == "LOAD" { print $NF }')
done
if grep -rqs 'file(INSTALL' "$build/libraries" --include=cmake_install.cmake; then
  problem "a library still generates install rules"
fi
[ "$fail" -eq 0 ] || exit 1
echo "android_libraries.sh: the game library and ${#shared[@]} shared libraries link; 16 KB pages; pugixml inside; nothing installed"
