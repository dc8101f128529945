"""The browser build's copy of the asset pack, its PNGs recompressed by Debian's zopflipng.

Every recompressed picture is decoded beside its original and kept only when each pixel (RGBA)
is the same and the file is smaller; otherwise the original is copied. Sounds and the other
files are copied as they are (MP3s cannot be recompressed without decoding them again).
A picture already recompressed from the same original is reused, and a file already copied is
left alone (its time too), so a later build with no change redoes nothing that depends on it.

The pack comes in two parts, each a folder of PACK_DIR: "title", the files FIRST_LIST names (the
title screen's, downloaded first), and "rooms", every other file (downloaded behind the title).

    python3 web/recompress_pack.py SOURCE_DIR PACK_DIR FIRST_LIST
"""

import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys

from PIL import Image


def pixels(path):
    with Image.open(path) as img:
        rgba = img.convert("RGBA")
        return rgba.size, rgba.tobytes()


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def recompress(source, target, stamps):
    """Returns (original size, written size, how)."""
    stamp = os.path.join(stamps, os.path.basename(target) + ".source")
    want = digest(source)
    if os.path.exists(target) and os.path.exists(stamp):
        with open(stamp, encoding="utf-8") as f:
            if f.read().strip() == want:
                return os.path.getsize(source), os.path.getsize(target), "reused"
    trial = os.path.join(stamps, os.path.basename(target) + ".trial.png")
    subprocess.run(["zopflipng", "-y", "--iterations=5", source, trial], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    how = "recompressed"
    if os.path.getsize(trial) >= os.path.getsize(source):
        how = "kept (no smaller)"
    elif pixels(trial) != pixels(source):
        how = "kept (pixels differ)"
    if how == "recompressed":
        os.replace(trial, target)
    else:
        os.remove(trial)
        shutil.copyfile(source, target)
    with open(stamp, "w", encoding="utf-8") as f:
        f.write(want + "\n")
    return os.path.getsize(source), os.path.getsize(target), how


def copy_if_changed(source, target):
    if os.path.exists(target) and os.path.getsize(target) == os.path.getsize(source) \
            and digest(target) == digest(source):
        return
    shutil.copyfile(source, target)


PARTS = ("title", "rooms")  # the first download, then the rest


def read_list(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def main(source_dir, pack_dir, first_list):
    stamps = os.path.normpath(pack_dir) + "-stamps"  # beside the pack, never in it
    names = sorted(n for n in os.listdir(source_dir)
                   if os.path.isfile(os.path.join(source_dir, n)))
    first = read_list(first_list)
    unknown = sorted(set(first) - set(names))
    if unknown:
        print(f"recompress_pack: {first_list} names files the assets do not have: "
              + ", ".join(unknown), file=sys.stderr)
        return 1
    part = {n: PARTS[0] if n in first else PARTS[1] for n in names}
    os.makedirs(stamps, exist_ok=True)
    for folder in PARTS:
        os.makedirs(os.path.join(pack_dir, folder), exist_ok=True)
    for n in os.listdir(pack_dir):  # an older pack's files, or folders this one does not have
        path = os.path.join(pack_dir, n)
        if n not in PARTS:
            if os.path.isdir(path):
                shutil.rmtree(path)
            else:
                os.remove(path)
            continue
        for m in os.listdir(path):
            if part.get(m) != n:
                os.remove(os.path.join(path, m))

    def target(n):
        return os.path.join(pack_dir, part[n], n)

    pictures = [n for n in names if n.endswith(".png")]
    for n in names:
        if n not in pictures:
            copy_if_changed(os.path.join(source_dir, n), target(n))
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        results = list(pool.map(lambda n: recompress(os.path.join(source_dir, n), target(n),
                                                     stamps),
                                 pictures))
    before = sum(r[0] for r in results)
    after = sum(r[1] for r in results)
    counts = {}
    for r in results:
        counts[r[2]] = counts.get(r[2], 0) + 1
    print(f"recompress_pack: {len(pictures)} PNGs {before} -> {after} bytes "
          f"({100 * (before - after) / max(before, 1):.1f}% smaller), pixels identical; "
          + ", ".join(f"{v} {k}" for k, v in sorted(counts.items()))
          + f"; {len(first)} files for the title first")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
