"""The game's icon for the desktop: the smiling dustbin on a sky tile, with two sparkles."""

from . import palette as P
from . import panel, render, svg

SIZE = 256


def icon():
    w, h, dustbin = panel.dustbin()
    scale = 0.95
    x, y = (SIZE - w * scale) / 2, (SIZE - h * scale) / 2 + 4
    body = [
        svg.rect(8, 8, SIZE - 16, SIZE - 16, P.SKY, rx=52, sw=6),
        svg.ellipse(SIZE / 2, SIZE - 34, 70, 12, P.BLACK, stroke=None, opacity=0.15),
        svg.group(dustbin, f"translate({x:.2f} {y:.2f}) scale({scale})"),
        svg.poly(svg.star_points(196, 64, 28, 12), P.YELLOW),
        svg.poly(svg.star_points(58, 192, 17, 7), P.YELLOW, sw=3),
    ]
    return render.svg_to_image(svg.document(SIZE, SIZE, body))
