"""Buttons, the play button with its rays, and the spinning hint ring."""

import math

from . import palette as P
from . import svg

BUTTON = 90


def _round_button(fill, icon, size=BUTTON):
    c = size / 2
    r = c - 5
    return size, size, [
        svg.circle(c, c + 3, r, "#3b2a30", stroke=None, opacity=0.25),
        svg.circle(c, c, r, fill, sw=5),
        svg.path(f"M{c - r * 0.7},{c - r * 0.35} Q{c},{c - r * 1.05} {c + r * 0.7},{c - r * 0.35} "
                 f"Q{c},{c - r * 0.6} {c - r * 0.7},{c - r * 0.35} Z", "#ffffff", stroke=None,
                 opacity=0.35),
        *icon,
    ]


def _icon(d, sw=4):
    return svg.path(d, P.WHITE, sw=sw)


def play_button():
    s = 200
    w, h, b = _round_button(P.GREEN, [
        svg.path("M80,58 L148,100 L80,142 Q70,100 80,58 Z", P.WHITE, sw=6),
    ], s)
    return w, h, b


def rays():
    s = 400
    c = s / 2
    defs = svg.radial_gradient("fade", ((0, "#fff6b0", 0.95), (0.55, "#ffe066", 0.6),
                                        (1, "#ffd23f", 0)))
    b = []
    for i in range(16):
        a0 = math.radians(i * 22.5 - 6)
        a1 = math.radians(i * 22.5 + 6)
        b.append(svg.poly([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)),
                           (c + c * math.cos(a1), c + c * math.sin(a1))], "url(#fade)",
                          stroke=None))
    b.append(svg.circle(c, c, 120, "url(#fade)", stroke=None, opacity=0.6))
    return s, s, b, defs


def more_apps():
    icon = []
    for x, y, col in ((28, 28, P.YELLOW), (48, 28, P.PINK), (28, 48, P.SKY), (48, 48, P.WHITE)):
        icon.append(svg.rect(x - 1, y - 1, 17, 17, col, rx=4, sw=3))
    return _round_button(P.PURPLE, icon)


def share():
    icon = [
        svg.line(32, 46, 58, 30, P.BLACK, 9), svg.line(32, 46, 58, 62, P.BLACK, 9),
        svg.line(32, 46, 58, 30, P.WHITE, 4), svg.line(32, 46, 58, 62, P.WHITE, 4),
        svg.circle(30, 46, 9, P.WHITE, sw=3.5), svg.circle(60, 29, 9, P.WHITE, sw=3.5),
        svg.circle(60, 63, 9, P.WHITE, sw=3.5),
    ]
    return _round_button(P.BLUE, icon)


def _speaker():
    return _icon("M22,38 L34,38 L50,24 L50,68 L34,54 L22,54 Z")


def sound_on():
    icon = [_speaker(),
            svg.path("M58,36 Q66,46 58,56", "none", P.WHITE, 5),
            svg.path("M64,28 Q78,46 64,64", "none", P.WHITE, 5)]
    return _round_button(P.ORANGE, icon)


def sound_off():
    icon = [_speaker(),
            svg.line(58, 34, 74, 58, P.BLACK, 10), svg.line(74, 34, 58, 58, P.BLACK, 10),
            svg.line(58, 34, 74, 58, P.WHITE, 5), svg.line(74, 34, 58, 58, P.WHITE, 5)]
    return _round_button(P.DARK_GREY, icon)


def menu():
    icon = []
    for y in (30, 45, 60):
        icon += [svg.rect(24, y - 5, 42, 10, P.WHITE, rx=5, sw=3)]
    return _round_button(P.TEAL, icon)


def video_ads():
    icon = [
        svg.rect(20, 28, 50, 36, P.WHITE, rx=7, sw=3.5),
        svg.path("M39,36 L54,46 L39,56 Z", P.RED, sw=3),
        svg.poly(svg.star_points(68, 26, 11, 5), P.YELLOW, sw=3),
    ]
    return _round_button(P.RED, icon)


def next_button():
    return _round_button(P.GREEN, [_icon("M24,38 L48,38 L48,24 L70,45 L48,66 L48,52 L24,52 Z")])


def home():
    icon = [_icon("M20,46 L45,22 L70,46 L63,46 L63,68 L27,68 L27,46 Z"),
            svg.rect(39, 52, 12, 16, P.ORANGE, rx=2, sw=3)]
    return _round_button(P.PINK, icon)


def indication():
    s = 120
    c = s / 2
    defs = svg.radial_gradient("glow", ((0, "#ffffff", 0), (0.6, "#fff3a0", 0.0),
                                        (0.75, "#ffe45c", 0.75), (0.9, "#ffd23f", 0.35),
                                        (1, "#ffd23f", 0)))
    b = [svg.circle(c, c, c - 1, "url(#glow)", stroke=None),
         svg.circle(c, c, 40, "none", stroke="#f7a932", sw=7),
         svg.circle(c, c, 40, "none", stroke="#fff6b0", sw=3)]
    for i in range(4):
        a = math.radians(i * 90 + 45)
        x, y = c + 44 * math.cos(a), c + 44 * math.sin(a)
        b.append(svg.poly(svg.star_points(x, y, 13, 4.5, n=4, start=0), P.WHITE, stroke="#f7a932",
                          sw=2.5))
    return s, s, b, defs
