"""The browser build's own pictures, beside the page (not part of the game's pack).

- turn.svg: "turn your device", shown over the paused game while a phone is held upright: the
  upright phone, a curved arrow, the phone on its side with the smiling dustbin on its screen.
- icon-192.png, icon-512.png: the manifest's icons (the desktop icon, drawn at each size);
  icon-maskable-512.png: the same on a full sky square, inside the 80% circle a platform may
  cut it to; apple-touch-icon.png (180, opaque, as iOS wants); favicon.ico (16, 32, 48).

Run alone with python3 -m assetgen.webapp [DIR] (default web/app).
"""

import io
import os
import subprocess
import sys

from PIL import Image

from . import icon
from . import palette as P
from . import panel, render, svg

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
DEFAULT_OUT = os.path.join(REPO, "web", "app")

# The manifest's icons and their sizes; the page and the service worker name the same files.
ICONS = {"icon-192.png": 192, "icon-512.png": 512}
MASKABLE = ("icon-maskable-512.png", 512)
APPLE_TOUCH = ("apple-touch-icon.png", 180)
FAVICON_SIZES = (16, 32, 48)
TURN_W, TURN_H = 480, 300


def rasterise_at(svg_text, width, height):
    png = subprocess.run(["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height)],
                         input=svg_text.encode("utf-8"), stdout=subprocess.PIPE,
                         check=True).stdout
    img = Image.open(io.BytesIO(png))
    img.load()
    return img.convert("RGBA")


def on_sky(svg_text, share):
    """The icon on a full sky square, scaled to `share` of its side (a mask may cut the rest)."""
    size = icon.SIZE
    inner = size * share
    offset = (size - inner) / 2
    nested = svg_text.replace("<svg ", f'<svg x="{offset:.2f}" y="{offset:.2f}" '
                              f'width="{inner:.2f}" height="{inner:.2f}" ', 1)
    nested = nested.replace(f'width="{size}" height="{size}" ', "", 1)
    return svg.document(size, size, [svg.rect(0, 0, size, size, P.SKY, stroke=None), nested])


def _phone(cx, cy, w, h, screen_body):
    """A phone centred at (cx, cy), w by h, with `screen_body` drawn on its screen."""
    x, y = cx - w / 2, cy - h / 2
    pad = min(w, h) * 0.09
    return [
        svg.rect(x, y, w, h, P.NAVY, rx=min(w, h) * 0.16, sw=6),
        svg.rect(x + pad, y + pad, w - 2 * pad, h - 2 * pad, P.SKY, rx=6, sw=3),
        *screen_body,
    ]


def turn_picture():
    w, h, dustbin = panel.dustbin()
    upright = _phone(110, 150, 100, 176, [
        svg.line(90, 150, 130, 150, P.DARK_GREY, 5, opacity=0.6),
    ])
    bin_scale = 0.42
    bx, by = 350 - w * bin_scale / 2, 160 - h * bin_scale / 2
    sideways = _phone(350, 160, 196, 112, [
        svg.group(dustbin, f"translate({bx:.2f} {by:.2f}) scale({bin_scale})"),
        svg.poly(svg.star_points(300, 132, 13, 5), P.YELLOW, sw=2.5),
        svg.poly(svg.star_points(402, 186, 10, 4), P.YELLOW, sw=2.5),
    ])
    # A bold curved arrow from the upright phone over to the one on its side.
    arrow = [
        svg.path("M150,58 Q230,6 300,70", "none", P.BLACK, 22),
        svg.path("M150,58 Q230,6 300,70", "none", P.ORANGE, 12),
        svg.poly([(282, 88), (322, 50), (318, 96)], P.ORANGE, sw=5),
    ]
    body = [
        svg.ellipse(110, 262, 52, 9, P.BLACK, stroke=None, opacity=0.15),
        svg.ellipse(350, 240, 96, 9, P.BLACK, stroke=None, opacity=0.15),
        svg.group(upright, opacity=0.75),
        *sideways,
        *arrow,
    ]
    return svg.document(TURN_W, TURN_H, body)


def build(out_dir=DEFAULT_OUT):
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "turn.svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(turn_picture() + "\n")
    drawn = icon.icon_svg()
    for name, size in ICONS.items():
        render.save_png(rasterise_at(drawn, size, size), os.path.join(out_dir, name))
    name, size = MASKABLE
    render.save_png(rasterise_at(on_sky(drawn, 0.8), size, size), os.path.join(out_dir, name))
    name, size = APPLE_TOUCH
    render.save_png(rasterise_at(on_sky(drawn, 0.92), size, size), os.path.join(out_dir, name),
                    opaque=True)
    largest = rasterise_at(drawn, max(FAVICON_SIZES), max(FAVICON_SIZES))
    largest.save(os.path.join(out_dir, "favicon.ico"), format="ICO",
                 sizes=[(s, s) for s in FAVICON_SIZES])
    return out_dir


if __name__ == "__main__":
    print("the web app's pictures written to " + build(sys.argv[1] if len(sys.argv) > 1
                                                        else DEFAULT_OUT))
