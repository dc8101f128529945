"""The bed room's objects: each function returns (width, height, svg body)."""

from . import palette as P
from . import svg
from .item import spot


def pillow():
    w, h = 116, 80
    b = [
        svg.path("M10,14 Q58,4 106,14 Q112,40 106,66 Q58,76 10,66 Q4,40 10,14 Z", P.SKY),
        svg.path("M22,24 Q58,16 94,24 Q98,40 94,56 Q58,62 22,56 Q18,40 22,24 Z", "none",
                 P.WHITE, 3),
    ]
    for x, y in ((36, 34), (58, 30), (80, 34), (46, 48), (70, 48)):
        b.append(svg.circle(x, y, 3.5, P.WHITE, stroke=None))
    return w, h, b


def slippers():
    w, h = 104, 92
    b = []
    for x, col in ((6, P.PINK), (54, P.PINK)):
        b += [svg.rect(x, 8, 42, 80, col, rx=20),
              svg.path(f"M{x},{44} Q{x + 21},{24} {x + 42},{44} L{x + 42},{66} Q{x + 21},{58} "
                       f"{x},{66} Z", P.PURPLE),
              svg.circle(x + 21, 50, 6, P.WHITE, sw=3)]
    return w, h, b


def alarm_clock():
    w, h = 92, 100
    b = [
        svg.line(22, 82, 14, 96, P.BLACK, 6), svg.line(70, 82, 78, 96, P.BLACK, 6),
        svg.circle(20, 20, 13, P.GOLD), svg.circle(72, 20, 13, P.GOLD),
        svg.circle(46, 56, 38, P.RED),
        svg.circle(46, 56, 29, P.WHITE, sw=3),
        svg.line(46, 56, 46, 36, P.BLACK, 4), svg.line(46, 56, 60, 62, P.BLACK, 4),
        svg.circle(46, 56, 3.5, P.BLACK, stroke=None),
        svg.rect(40, 10, 12, 8, P.GOLD, rx=2, sw=3),
    ]
    for x, y in ((46, 31), (71, 56), (46, 81), (21, 56)):
        b.append(svg.circle(x, y, 2.2, P.BLACK, stroke=None))
    return w, h, b


def book_stack():
    w, h = 108, 96
    b = [
        svg.rect(10, 62, 88, 26, P.BLUE, rx=4), svg.rect(90, 66, 6, 18, P.CREAM, stroke=None),
        svg.rect(18, 38, 76, 24, P.GREEN, rx=4), svg.rect(86, 42, 6, 16, P.CREAM, stroke=None),
        svg.rect(14, 14, 80, 24, P.RED, rx=4, extra='transform="rotate(-4 54 26)"'),
        svg.line(24, 68, 24, 84, P.LEMON, 4), svg.line(30, 44, 30, 58, P.LEMON, 4),
    ]
    return w, h, b


def bedside_lamp():
    w, h = 84, 112
    b = [
        svg.ellipse(42, 102, 26, 7, P.PURPLE),
        svg.rect(37, 50, 10, 52, P.CREAM, sw=3.5),
        svg.path("M16,54 L26,8 L58,8 L68,54 Z", P.LEMON),
        svg.path("M16,54 Q42,62 68,54", "none", P.ORANGE, 4),
        svg.path("M24,44 L30,16", "none", P.WHITE, 4, opacity=0.7),
    ]
    return w, h, b


def hairbrush():
    w, h = 110, 64
    b = [
        svg.rect(60, 24, 46, 16, P.PURPLE, rx=8),
        svg.ellipse(34, 32, 30, 24, P.PINK),
        svg.ellipse(34, 32, 21, 16, P.CREAM, sw=3),
    ]
    for x in range(20, 50, 7):
        for y in range(24, 42, 7):
            b.append(svg.circle(x, y, 1.8, P.BLACK, stroke=None))
    return w, h, b


def piggy_bank():
    w, h = 108, 84
    b = [
        svg.rect(24, 60, 12, 18, P.PINK, rx=4), svg.rect(66, 60, 12, 18, P.PINK, rx=4),
        svg.path("M30,22 L24,6 L42,16 Z", P.PINK),
        svg.ellipse(52, 44, 40, 28, P.PINK),
        svg.path("M92,40 Q104,34 98,46 Q94,52 102,54", "none", P.BLACK, 3),
        svg.ellipse(16, 46, 10, 12, "#f7b6d2"),
        svg.circle(13, 43, 2, P.BLACK, stroke=None), svg.circle(19, 49, 2, P.BLACK, stroke=None),
        svg.circle(32, 34, 3.5, P.BLACK, stroke=None),
        svg.rect(46, 17, 20, 5, P.BLACK, rx=2, stroke=None),
        svg.circle(72, 8, 7, P.GOLD, sw=3),
        spot(60, 30, 10, 4),
    ]
    return w, h, b


def folded_blanket():
    w, h = 112, 80
    b = []
    for i, (y, col) in enumerate(((50, P.TEAL), (30, P.YELLOW), (10, P.PURPLE))):
        b.append(svg.rect(8 + i * 4, y, 96 - i * 8, 22, col, rx=10))
        b.append(svg.line(24 + i * 4, y + 11, 88 - i * 4, y + 11, P.WHITE, 2.5))
    return w, h, b


def cap():
    w, h = 112, 72
    b = [
        svg.path("M58,52 Q92,46 108,58 Q92,68 58,64 Z", P.NAVY),
        svg.path("M8,56 Q6,10 50,8 Q92,10 88,56 Z", P.BLUE),
        svg.path("M48,8 Q44,30 46,56", "none", P.NAVY, 3),
        svg.rect(6, 50, 84, 10, P.NAVY, rx=5),
        svg.circle(48, 8, 5, P.NAVY, sw=3),
        svg.circle(68, 32, 9, P.YELLOW, sw=3),
    ]
    return w, h, b


def socks():
    w, h = 100, 100
    b = []
    for x, col in ((10, P.GREEN), (48, P.ORANGE)):
        d = (f"M{x},6 L{x + 26},6 L{x + 26},60 Q{x + 26},70 {x + 36},76 Q{x + 46},86 "
             f"{x + 36},94 Q{x + 26},100 {x + 10},88 Q{x},78 {x},60 Z")
        b += [svg.path(d, col),
              svg.rect(x, 6, 26, 12, P.WHITE, sw=3),
              svg.line(x + 2, 32, x + 24, 32, P.WHITE, 4),
              svg.line(x + 2, 44, x + 24, 44, P.WHITE, 4)]
    return w, h, b
