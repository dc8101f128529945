"""The game's icon for the desktop: the smiling dustbin on a sky tile, with two sparkles.

One drawing, kept as SVG (the scalable icon) and rendered from it at each size the icon theme
asks for, so every size is sharp rather than scaled down from the largest.
"""

import os

from . import palette as P
from . import panel, render, svg

SIZE = 256
# The sizes menus, docks and software centres pick from (hicolor: 48 at least, 16 to 256).
THEME_SIZES = (16, 32, 48, 64, 128, 256)
NAME = "tidy-rooms"


def _body():
    w, h, dustbin = panel.dustbin()
    scale = 0.95
    x, y = (SIZE - w * scale) / 2, (SIZE - h * scale) / 2 + 4
    return [
        svg.rect(8, 8, SIZE - 16, SIZE - 16, P.SKY, rx=52, sw=6),
        svg.ellipse(SIZE / 2, SIZE - 34, 70, 12, P.BLACK, stroke=None, opacity=0.15),
        svg.group(dustbin, f"translate({x:.2f} {y:.2f}) scale({scale})"),
        svg.poly(svg.star_points(196, 64, 28, 12), P.YELLOW),
        svg.poly(svg.star_points(58, 192, 17, 7), P.YELLOW, sw=3),
    ]


def icon_svg(pixels=SIZE):
    """The icon as SVG text, drawn on a 256-unit canvas shown at pixels x pixels."""
    document = svg.document(SIZE, SIZE, _body())
    if pixels != SIZE:
        document = document.replace(f'width="{SIZE}" height="{SIZE}"',
                                    f'width="{pixels}" height="{pixels}"', 1)
    return document


def icon(pixels=SIZE):
    """The icon as a pixels x pixels RGBA image (256 unless asked otherwise)."""
    return render.svg_to_image(icon_svg(pixels))


def write_theme(folder):
    """Writes the icon into an icon-theme tree: folder/NxN/apps/tidy-rooms.png for each size
    and folder/scalable/apps/tidy-rooms.svg."""
    for pixels in THEME_SIZES:
        apps = os.path.join(folder, f"{pixels}x{pixels}", "apps")
        os.makedirs(apps, exist_ok=True)
        render.save_png(icon(pixels), os.path.join(apps, f"{NAME}.png"))
    apps = os.path.join(folder, "scalable", "apps")
    os.makedirs(apps, exist_ok=True)
    with open(os.path.join(apps, f"{NAME}.svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(icon_svg() + "\n")
