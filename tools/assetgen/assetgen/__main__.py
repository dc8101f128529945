"""Generates the whole asset pack: python3 -m assetgen --out DIR [--sheet FILE] [--icons DIR]."""

import argparse
import os
import sys

from . import contact_sheet, icon, particles, pictures, render, sounds

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def read_manifest(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(REPO, "assets"))
    ap.add_argument("--sheet", default=os.path.join(REPO, "docs", "asset_contact_sheet.png"))
    ap.add_argument("--manifest", default=os.path.join(REPO, "assets", "manifest.txt"))
    ap.add_argument("--icons", default=os.path.join(REPO, "desktop", "icons"),
                    help="the desktop icon at every theme size and as SVG, as an icon-theme "
                         "tree (not part of the pack); empty for none")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)

    pics = pictures.build()
    pictures.save(pics, args.out)
    for name in particles.SYSTEMS:
        with open(os.path.join(args.out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(particles.plist(name))
    sounds.build(args.out)
    if args.sheet:
        os.makedirs(os.path.dirname(os.path.abspath(args.sheet)), exist_ok=True)
        render.save_png(contact_sheet.sheet(pics), args.sheet, opaque=True, colours=256)
    if args.icons:
        icon.write_theme(args.icons)

    missing = [n for n in read_manifest(args.manifest)
               if not os.path.exists(os.path.join(args.out, n))]
    if missing:
        print("missing from the pack: " + ", ".join(missing), file=sys.stderr)
        return 1
    print(f"{len(pics)} pictures, {len(particles.SYSTEMS)} particle systems and the sounds "
          f"written to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
