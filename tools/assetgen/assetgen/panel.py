"""The panel column: the dustbin (whole and front half) and the three cleaning tools.

The dustbin stands centred at (46, y) with y 105, 125 or 145 depending on the room, and
the drop rectangle for trash is x 36..86, y 205..255 (the garden's: x 32..82, y 215..265).
With a height of 216 its rim lies at y + 108, inside that band for every room.
"""

from . import palette as P
from . import svg
from .item import spot

BIN_W, BIN_H = 92, 216
BIN_GREEN, BIN_DARK = "#6cc48a", "#3f9a63"


def _bin_body():
    return "M4,16 L88,16 L82,198 Q46,206 10,198 Z"


def _bin_front_details():
    return [
        svg.path("M14,40 L78,40", "none", BIN_DARK, 4),
        svg.path("M16,180 L76,180", "none", BIN_DARK, 4),
        svg.circle(34, 92, 8, P.WHITE, sw=3), svg.circle(58, 92, 8, P.WHITE, sw=3),
        svg.circle(35, 94, 3.5, P.BLACK, stroke=None),
        svg.circle(59, 94, 3.5, P.BLACK, stroke=None),
        svg.path("M32,114 Q46,128 60,114", "none", P.BLACK, 4),
        svg.circle(24, 110, 5, P.PINK, stroke=None, opacity=0.7),
        svg.circle(68, 110, 5, P.PINK, stroke=None, opacity=0.7),
        svg.path("M38,146 Q46,136 54,146 Q46,160 38,146 Z", P.WHITE, sw=2.5),
        spot(16, 120, 4, 50, opacity=0.35),
        svg.rect(30, 200, 32, 10, P.DARK_GREY, rx=4, sw=3),
    ]


def dustbin():
    w, h = BIN_W, BIN_H
    b = [
        svg.path(_bin_body(), BIN_GREEN),
        *_bin_front_details(),
        svg.ellipse(46, 15, 43, 11, BIN_DARK),
        svg.ellipse(46, 15, 35, 7, "#2e4a3a", sw=2.5),
    ]
    return w, h, b


def dustbin_front():
    """Only the front wall and the near half of the rim, so falling trash shows inside."""
    w, h = BIN_W, BIN_H
    body = "M4,15 Q46,30 88,15 L82,198 Q46,206 10,198 Z"
    b = [
        svg.path(body, BIN_GREEN),
        *_bin_front_details(),
        svg.path("M3,15 Q46,34 89,15 Q46,22 3,15 Z", BIN_DARK, sw=3),
    ]
    return w, h, b


def feather_duster():
    """White dust tool: held at its bottom middle, feathers about 150 points up."""
    w, h = 74, 172
    b = [
        svg.rect(31, 80, 12, 86, P.WOOD, rx=6),
        svg.circle(37, 164, 5, "none", sw=3),
        svg.line(33, 120, 41, 116, P.DARK_BROWN, 2.5),
        svg.line(33, 130, 41, 126, P.DARK_BROWN, 2.5),
    ]
    # A fan of feathers turned about the top of the handle.
    feathers = ((-26, P.YELLOW), (26, P.YELLOW), (-16, P.PURPLE), (16, P.PURPLE),
                (-6, P.SKY), (6, P.SKY), (0, P.PINK))
    for rot, col in feathers:
        b.append(svg.group([svg.ellipse(37, 44, 10, 34, col, sw=3),
                            svg.line(37, 20, 37, 70, P.WHITE, 2, opacity=0.6)],
                           transform=svg.rotate(rot, 37, 84)))
    b.append(svg.rect(27, 74, 20, 14, P.RED, rx=4, sw=3))
    return w, h, b


def sponge():
    w, h = 92, 70
    b = [
        svg.rect(6, 10, 80, 52, P.YELLOW, rx=12),
        svg.rect(6, 44, 80, 18, P.GREEN, rx=8),
        svg.rect(6, 10, 80, 52, "none", rx=12),
        svg.line(8, 44, 84, 44, sw=3),
    ]
    for x, y, r in ((22, 24, 4), (40, 32, 3), (60, 22, 5), (74, 34, 3), (30, 36, 2.5)):
        b.append(svg.circle(x, y, r, "#e8b93e", sw=2))
    b.append(spot(20, 16, 8, 3))
    return w, h, b


def mop():
    """Floor tool: held by its top-left corner; the mop head wipes about 200 points below.

    Narrow, so that at rest its head stays clear of the bed room's slippers beside it."""
    w, h = 66, 222
    b = [
        svg.path("M9,7 L32,172", "none", P.BLACK, 13),
        svg.path("M9,7 L32,172", "none", P.BLUE, 7),
        svg.circle(9, 7, 6, P.RED, sw=3),
    ]
    for i, x in enumerate(range(9, 60, 10)):
        sway = (-4, 3, -2, 5, -3, 2)[i]
        b.append(svg.path(f"M{x},186 Q{x + sway},{200} {x + sway * 0.5},{216}", "none",
                          P.BLACK, 11))
        b.append(svg.path(f"M{x},186 Q{x + sway},{200} {x + sway * 0.5},{216}", "none",
                          P.WHITE, 6))
    b.append(svg.rect(3, 168, 60, 22, P.TEAL, rx=8))
    b.append(svg.rect(9, 173, 48, 6, P.WHITE, stroke=None, opacity=0.4, rx=3))
    return w, h, b
