#!/usr/bin/env bash
# Runs the asset generator twice into fresh folders and checks that every file is identical.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

for run in a b; do
  (cd "$here" && PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m assetgen --out "$tmp/$run" \
    --sheet "$tmp/$run/sheet.png" --manifest "$repo/assets/manifest.txt" \
    --icons "$tmp/$run/icons") >/dev/null
done

(cd "$tmp/a" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$tmp/a.sums"
(cd "$tmp/b" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$tmp/b.sums"
if ! diff -u "$tmp/a.sums" "$tmp/b.sums"; then
  echo "the generator is not deterministic: the files above differ between two runs" >&2
  exit 1
fi
echo "deterministic: $(wc -l <"$tmp/a.sums") files identical over two runs"
