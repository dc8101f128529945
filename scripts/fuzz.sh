#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 20) from its seed
# corpus. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzzers
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(cd build/fuzz/fuzz && ls *_fuzz))
# Seeds: the pack's particle files, the end-to-end scripts, and the settings examples.
seeds() {
  case "$1" in
    plist_fuzz) ls assets/*.plist ;;
    script_fuzz) ls tests/e2e/scenarios/*.script ;;
    *) ls fuzz/corpus/"${1%_fuzz}"/* 2>/dev/null ;;
  esac
}
# The limit on one input is there to catch a hang: every input runs in milliseconds, but a machine
# loaded far beyond its cores stalls a process for seconds at a time. So the limit is 10 s for
# each core's worth of load when the target starts, and never under 10 s.
per_input_limit() {
  awk -v load="$(cut -d' ' -f1 /proc/loadavg)" -v cores="$(nproc)" \
    'BEGIN { f = load / cores; if (f < 1) f = 1; printf "%d", 10 * f + 0.5 }'
}
status=0
for t in "${targets[@]}"; do
  work=$(mktemp -d)
  mkdir -p "$work/corpus" "$work/found"
  for f in $(seeds "$t"); do cp "$f" "$work/corpus"/; done
  limit=$(per_input_limit)
  echo "== $t for ${seconds}s (at most ${limit}s an input; load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores)"
  if ./build/fuzz/fuzz/"$t" -max_total_time="$seconds" -max_len=8192 -timeout="$limit" \
      -artifact_prefix="$work/found/" "$work/corpus" > "$work/output.txt" 2>&1; then
    grep -E '^Done|^#[0-9]+.*DONE' "$work/output.txt" | tail -n 1
    rm -rf "$work"
  else
    tail -n 40 "$work/output.txt"
    echo "$t FAILED: the input that broke it is in $work/found/"
    status=1
  fi
done
exit $status
