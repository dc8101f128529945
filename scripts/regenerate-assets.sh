#!/usr/bin/env bash
# Installs the asset generator's Debian packages (only those missing) and regenerates the
# pack into assets/, the contact sheet into docs/ and the desktop icons (every theme size and
# SVG) into desktop/icons/. Safe to run again.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(python3 python3-pil librsvg2-bin lame fonts-comfortaa fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's interpreter, which is the one that sees python3-pil.
cd "$repo/tools/assetgen"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m assetgen --out "$repo/assets" \
  --sheet "$repo/docs/asset_contact_sheet.png" --manifest "$repo/assets/manifest.txt" \
  --icons "$repo/desktop/icons"
