"""The site packed for a game portal: every file of SITE_DIR but the precompressed copies
(.gz, .br: a portal serves files as they are), index.html at the zip's root, in name order with
a fixed time and mode, so the same build gives the same zip byte for byte.

    python3 web/portal_zip.py SITE_DIR ZIP
"""

import os
import sys
import zipfile

SKIPPED = (".gz", ".br")


def main(site, target):
    names = sorted(n for n in os.listdir(site)
                   if os.path.isfile(os.path.join(site, n)) and not n.endswith(SKIPPED))
    if "index.html" not in names:
        print(f"portal_zip: no index.html in {site}", file=sys.stderr)
        return 1
    partial = target + ".part"
    with zipfile.ZipFile(partial, "w") as z:
        for n in names:
            info = zipfile.ZipInfo(n, date_time=(2000, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(site, n), "rb") as f:
                z.writestr(info, f.read(), compresslevel=9)
    os.replace(partial, target)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
