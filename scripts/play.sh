#!/usr/bin/env bash
# Builds the game and plays it in a window. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tidy-rooms
exec ./build/default/desktop/tidy-rooms "$@"
