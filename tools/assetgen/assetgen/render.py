"""Turns SVG text into pictures and writes PNGs without metadata, so runs are repeatable."""

import io
import subprocess

from PIL import Image


def svg_to_image(svg_text):
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=svg_text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout
    img = Image.open(io.BytesIO(png))
    img.load()
    return img.convert("RGBA")


def save_png(img, path, opaque=False, colours=0):
    """Writes a PNG with no text, time or gamma chunks.

    Opaque pictures (backgrounds) drop alpha; with colours > 0 they are quantised to a
    palette, which keeps the large backgrounds small.
    """
    if opaque:
        img = img.convert("RGB")
        if colours:
            img = img.quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                               dither=Image.Dither.NONE)
    else:
        img = img.convert("RGBA")
        # Fully transparent pixels carry no colour: zero them so the files compress well.
        alpha = img.getchannel("A")
        clear = Image.new("RGBA", img.size, (0, 0, 0, 0))
        img = Image.composite(img, clear, alpha.point(lambda a: 255 if a else 0))
    img.save(path, format="PNG", optimize=True)
