#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 20) from its seed
# corpus. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(cd build/fuzz/fuzz && ls *_fuzz))
for t in "${targets[@]}"; do
  corpus=fuzz/corpus/${t%_fuzz}
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "== $t for ${seconds}s"
  ./build/fuzz/fuzz/"$t" -max_total_time="$seconds" -max_len=65536 -timeout=5 "$work" 2>&1 | tail -n 3
  rm -rf "$work"
done
