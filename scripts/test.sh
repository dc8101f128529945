#!/usr/bin/env bash
# Builds and runs every test. With --sanitize, the AddressSanitizer+UBSan build instead; with
# --tsan, the ThreadSanitizer build's suite (the tests that run threads, see below) and a short
# monkey; with --web, the browser build's tests in headless Chromium; with --arm64 or --armhf,
# the cross-built tests under qemu (below).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
[ "${1:-}" = "--tsan" ] && preset=tsan
# --- The devices' processors: --arm64 / --armhf ---------------------------------------------
# Cross-builds the game library, the engine and the game with Debian's cross compilers and its
# libraries of that architecture (cmake/cross/), then runs the engine's, the game's and the host
# session's tests and the menus and Kids room scenarios under qemu-user (label "cross"), all but
# the test that plays the whole game through frame by frame (natively in every other build; some
# 20 minutes emulated on two cores).
if [ "${1:-}" = "--arm64" ] || [ "${1:-}" = "--armhf" ]; then
  arch="${1#--}"
  bash scripts/setup.sh --arch "$arch"
  cmake --preset "$arch" >/dev/null
  cmake --build --preset "$arch"
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  ctest --preset "$arch" -j "$(nproc)"
  exit 0
fi
# ----------------------------------------------------------------------------------------------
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
if [ "$preset" = tsan ]; then
  # Only reports inside Mesa and the JVM are suppressed (each with its reason in the file).
  # The lock-order detector is off: it fails its own CHECK inside Mesa's locking (whose mutexes
  # Mesa reuses out of ThreadSanitizer's sight) and ends the run, 2 of 10 whole-game runs here.
  # Races are still reported; the project's own locks are never held two at a time.
  export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan-suppressions.txt detect_deadlocks=0"
  # Every engine, game, host and JNI test, the JVM's lifecycle tests, the monkey's and the
  # runner's own scenarios, and the runs that keep the decoding threads busiest: the whole game,
  # the Kids room, back-after-next, the menus and the installed game (12-185 s each on this machine). Left
  # out: of the broken pictures and sounds two kinds of three (garbage stays), and the other
  # rooms' scenarios, which the whole game plays through too.
  ctest --preset tsan -j "$(nproc)" -E \
    '^e2e[.](bathroom|bed_room|garden|kitchen|living_room|toilet)$|BrokenAsset.*_(removed|truncated)'
  build/tsan/tests/reliability/tidy-monkey --seed 1 --seeds 2 --events 3000
  exit 0
fi
ctest --preset "$preset" -j "$(nproc)"
