# Sourced by scripts/web.sh and scripts/android_libraries.sh: Debian's source packages of SDL2,
# SDL2_image, SDL2_mixer and pugixml (`apt-get source`), unpacked once per version into a cache,
# and laid out as cmake/source_libraries.cmake reads them.
#   library_sources_init CACHE   deb-src entries if the machine has none; each package's version
#                                (source_version[pkg]) and source_versions_key, all of them
#   library_sources_layout DIR   DIR/SDL2, DIR/SDL2_image, DIR/SDL2_mixer, DIR/pugixml: links to
#                                the unpacked sources (fetched if needed)
# The caller sources scripts/debian_packages.sh first (as_root, apt_update).

library_source_packages=(libsdl2 libsdl2-image libsdl2-mixer pugixml)
declare -A library_source_dir=([libsdl2]=SDL2 [libsdl2-image]=SDL2_image
  [libsdl2-mixer]=SDL2_mixer [pugixml]=pugixml)
declare -A source_version

library_sources_init() {
  library_sources_cache="$1"
  # Source packages come from the same archive as the binary ones.
  local src_list=/etc/apt/sources.list.d/tidy-rooms-src.sources
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    as_root tee "$src_list" >/dev/null <<'SOURCES'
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
SOURCES
    apt_updated=0
    apt_update
  fi
  source_versions_key=""
  local src v
  for src in "${library_source_packages[@]}"; do
    # The version apt-get source fetches, from the name of its .dsc file (URL-encoded: %2b is +;
    # a % in a path upsets emcc's messages).
    v=$(apt-get source --print-uris -qq "$src" 2>/dev/null | grep -o "[^/' ]*\.dsc'" | head -n1 |
      sed -e 's/%2[bB]/+/g' -e "s/\.dsc'\$//" -e 's/[^A-Za-z0-9.+_-]/_/g')
    [ -n "$v" ] || { echo "library_sources: no source package $src" >&2; exit 1; }
    source_versions_key="$source_versions_key-$src-$v"
    source_version[$src]=$v
  done
}

fetch_source() {  # $1 source package; prints the unpacked folder (one per version)
  local pkg=$1 dir
  local here="$library_sources_cache/src/$pkg/${source_version[$pkg]}"
  dir=$(find "$here" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n1)
  if [ -z "$dir" ]; then
    rm -rf "$here"
    mkdir -p "$here"
    (cd "$here" && apt-get source -qq "$pkg" >/dev/null 2>&1) ||
      { echo "library_sources: apt-get source $pkg failed" >&2; exit 1; }
    dir=$(find "$here" -mindepth 1 -maxdepth 1 -type d | head -n1)
  fi
  echo "$dir"
}

library_sources_layout() {
  local layout=$1 pkg src
  mkdir -p "$layout"
  for pkg in "${library_source_packages[@]}"; do
    src=$(fetch_source "$pkg")
    ln -sfn "$src" "$layout/${library_source_dir[$pkg]}"
  done
}
