"""The garden's objects (plants for the flower beds and two tools) and the flower beds."""

import math

from . import palette as P
from . import svg
from .item import spot

SOIL = "#8a5a3c"


def _root_ball(cx, y, rx=16):
    return svg.path(f"M{cx - rx},{y} Q{cx},{y - 8} {cx + rx},{y} Q{cx + rx - 2},{y + 14} "
                    f"{cx},{y + 16} Q{cx - rx + 2},{y + 14} {cx - rx},{y} Z", SOIL)


def _leaf(d):
    return svg.path(d, P.GREEN, sw=3)


def tulip():
    w, h = 70, 112
    b = [
        svg.line(35, 90, 35, 40, P.DARK_GREEN, 5),
        _leaf("M35,88 Q12,74 14,50 Q30,62 35,88 Z"),
        _leaf("M35,86 Q58,72 56,52 Q40,62 35,86 Z"),
        svg.path("M16,16 L26,28 L35,10 L44,28 L54,16 Q58,44 35,46 Q12,44 16,16 Z", P.RED),
        spot(26, 32, 4, 7),
        _root_ball(35, 92),
    ]
    return w, h, b


def sunflower():
    w, h = 84, 116
    b = [svg.line(42, 96, 42, 50, P.DARK_GREEN, 5),
         _leaf("M42,80 Q18,76 12,60 Q32,60 42,80 Z"),
         _leaf("M42,72 Q66,68 72,52 Q52,52 42,72 Z")]
    for i in range(12):
        a = math.radians(i * 30)
        cx, cy = 42 + 22 * math.cos(a), 32 + 22 * math.sin(a)
        b.append(svg.ellipse(cx, cy, 9, 5, P.YELLOW, sw=2.5,
                             extra=f'transform="rotate({i * 30} {cx:.1f} {cy:.1f})"'))
    b += [svg.circle(42, 32, 15, "#9a6232"), spot(37, 27, 5, 3, opacity=0.3),
          _root_ball(42, 98)]
    return w, h, b


def daisies():
    w, h = 88, 108
    b = []
    heads = ((26, 30), (60, 22), (46, 52))
    for x, y in heads:
        b.append(svg.path(f"M44,88 Q{(44 + x) / 2},{(88 + y) / 2 + 8} {x},{y}", "none",
                          P.DARK_GREEN, 4))
    for x, y in heads:
        for i in range(8):
            a = math.radians(i * 45)
            b.append(svg.ellipse(x + 10 * math.cos(a), y + 10 * math.sin(a), 6, 6, P.WHITE, sw=2.5))
        b.append(svg.circle(x, y, 6, P.YELLOW, sw=2.5))
    b.append(_root_ball(44, 90, 18))
    return w, h, b


def flower_bush():
    w, h = 96, 100
    b = [
        svg.path("M14,70 Q4,48 20,36 Q22,14 44,16 Q60,4 74,20 Q94,26 88,50 Q96,70 76,76 "
                 "Q48,86 14,70 Z", P.DARK_GREEN),
    ]
    for x, y in ((28, 40), (50, 28), (70, 38), (40, 58), (64, 60), (80, 52), (22, 58)):
        b.append(svg.circle(x, y, 6, P.PINK, sw=2.5))
        b.append(svg.circle(x, y, 2, P.LEMON, stroke=None))
    b.append(_root_ball(48, 80, 22))
    return w, h, b


def carrot():
    w, h = 70, 112
    b = [
        _leaf("M35,40 Q18,20 20,4 Q32,14 35,40 Z"),
        _leaf("M35,40 Q36,18 44,4 Q48,24 35,40 Z"),
        _leaf("M35,40 Q52,24 62,14 Q58,34 35,40 Z"),
        svg.path("M18,44 Q35,34 52,44 Q48,76 36,108 Q30,108 26,90 Q18,66 18,44 Z", P.ORANGE),
        svg.path("M24,58 L32,58 M30,72 L40,72 M30,86 L36,86", "none", "#d97a2e", 3),
    ]
    return w, h, b


def lettuce():
    w, h = 96, 88
    b = [
        svg.path("M8,50 Q4,20 30,18 Q40,4 60,12 Q88,10 88,42 Q94,70 70,78 Q48,88 26,78 "
                 "Q6,72 8,50 Z", P.GREEN),
        svg.path("M24,54 Q20,34 40,30 Q56,24 68,38 Q78,56 60,66 Q40,72 24,54 Z", "#b7e68f", sw=3),
        svg.path("M46,64 L46,36 M46,50 L34,40 M46,50 L58,40", "none", P.DARK_GREEN, 2.5),
        _root_ball(48, 78, 16),
    ]
    return w, h, b


def tomato_plant():
    w, h = 90, 112
    b = [
        svg.path("M45,96 L45,20 M45,60 Q30,50 20,54 M45,44 Q62,36 70,40", "none",
                 P.DARK_GREEN, 5),
        _leaf("M45,30 Q30,10 20,16 Q28,32 45,30 Z"),
        _leaf("M45,24 Q62,6 72,12 Q64,28 45,24 Z"),
        _leaf("M45,78 Q24,76 16,86 Q34,92 45,78 Z"),
        svg.circle(20, 64, 11, P.RED), svg.circle(70, 50, 11, P.RED), svg.circle(58, 70, 9, P.RED),
        spot(16, 60, 3, 2), spot(66, 46, 3, 2),
        _root_ball(45, 96, 18),
    ]
    return w, h, b


def potted_cactus():
    w, h = 70, 108
    b = [
        svg.path("M35,70 L35,14 Q35,4 43,4 Q51,4 51,14 L51,70 Z", P.GREEN),
        svg.path("M22,70 L22,36 Q22,30 27,30 Q32,30 32,36 L32,70 Z", P.GREEN, sw=3.5),
        svg.circle(43, 6, 5, P.PINK, sw=2.5),
        svg.path("M40,24 L38,22 M46,34 L48,32 M40,46 L38,44 M27,44 L25,42", "none", P.BLACK, 2),
        svg.path("M12,66 L58,66 L52,104 L18,104 Z", "#e07a4f"),
        svg.rect(8, 62, 54, 12, "#e99a6c", rx=3),
    ]
    return w, h, b


def watering_can():
    w, h = 120, 92
    b = [
        svg.path("M82,52 L112,22", "none", P.BLACK, 12),
        svg.path("M82,52 L112,22", "none", P.TEAL, 6),
        svg.ellipse(112, 20, 7, 5, P.TEAL, sw=3, extra='transform="rotate(-45 112 20)"'),
        svg.path("M24,30 Q50,2 76,30", "none", P.BLACK, 11),
        svg.path("M24,30 Q50,2 76,30", "none", P.TEAL, 5),
        svg.rect(14, 30, 72, 56, P.TEAL, rx=10),
        svg.rect(14, 48, 72, 10, P.WHITE, stroke=None, opacity=0.5),
        spot(26, 70, 4, 8),
    ]
    return w, h, b


def spade():
    w, h = 56, 120
    b = [
        svg.rect(14, 4, 28, 12, P.WOOD, rx=6),
        svg.rect(23, 10, 10, 58, P.WOOD),
        svg.path("M10,66 L46,66 L46,96 Q46,112 28,116 Q10,112 10,96 Z", P.SILVER),
        svg.path("M18,72 L18,98", "none", P.WHITE, 4, opacity=0.8),
    ]
    return w, h, b


def flower_bed_back(w=264, h=126):
    """Back rim and soil of a raised wooden bed; plants stand in front of it."""
    top = 26
    b = [
        svg.rect(8, top, w - 16, h - top - 10, "#a86f44", rx=10),
        svg.rect(8, top, w - 16, 16, P.WOOD, rx=6),
        svg.path(f"M18,{top + 22} Q{w / 2},{top + 8} {w - 18},{top + 22} L{w - 18},{h / 2 + 14} "
                 f"L18,{h / 2 + 14} Z", SOIL, sw=3),
    ]
    for x in range(40, w - 30, 46):
        b.append(svg.circle(x, top + 30, 3, "#6b4228", stroke=None))
    return svg.document(w, h, b)


def flower_bed_front(w=264, h=126, fill=P.WOOD):
    """Front wall of the raised bed, drawn over the plants' roots."""
    y0 = h / 2 + 4
    b = [svg.rect(4, y0, w - 8, h - y0 - 4, fill, rx=8)]
    for i, x in enumerate(range(4, w - 40, 52)):
        b.append(svg.line(x + 52, y0 + 4, x + 52, h - 8, "#a86f44", 3))
        b.append(svg.circle(x + 26, y0 + 12, 3, "#a86f44", stroke=None))
    b.append(svg.rect(4, y0, w - 8, 10, P.LIGHT_WOOD, rx=5, sw=3))
    b.append(svg.path(f"M14,{y0 - 2} Q24,{y0 - 14} 34,{y0 - 2} M{w - 40},{y0 - 2} "
                      f"Q{w - 30},{y0 - 16} {w - 20},{y0 - 2}", P.GREEN, sw=3))
    return svg.document(w, h, b)
