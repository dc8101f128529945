#!/usr/bin/env bash
# Builds and runs every test. With --sanitize, the AddressSanitizer+UBSan build instead; with
# --web, the browser build's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
bash scripts/setup.sh
if [ "${1:-}" = "--web" ]; then
  # The browser build in headless Chromium, against the desktop runner's headless pictures:
  # the game, its screens (pictures kept in build/web/screens/), the web app and its server.
  bash scripts/web.sh
  cmake --preset default >/dev/null
  cmake --build --preset default --target tidy-rooms
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  status=0
  (cd web/tests && node --test) || status=$?
  echo "test.sh: each screen's pictures are in $PWD/build/web/screens/"
  exit "$status"
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1
ctest --preset "$preset" -j "$(nproc)"
