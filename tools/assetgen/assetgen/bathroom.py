"""The bathroom's objects (also used in the toilet): each returns (width, height, svg body)."""

from . import palette as P
from . import svg
from .item import spot


def towel():
    w, h = 96, 104
    b = [
        svg.rect(10, 8, 76, 90, P.TEAL, rx=6),
        svg.rect(10, 8, 76, 30, "#7fd6cf", rx=6),
        svg.line(10, 38, 86, 38, sw=3),
        svg.rect(10, 74, 76, 10, P.WHITE, stroke=None, opacity=0.7),
        svg.path("M16,98 L16,102 M26,98 L26,102 M36,98 L36,102 M46,98 L46,102 M56,98 L56,102 "
                 "M66,98 L66,102 M76,98 L76,102", "none", P.BLACK, 2.5),
    ]
    return w, h, b


def soap_bar():
    w, h = 92, 66
    b = [
        svg.rect(8, 14, 76, 44, P.PINK, rx=18),
        svg.rect(20, 22, 52, 26, "#f7b6d2", rx=12, sw=3),
        svg.circle(70, 12, 8, P.WHITE, sw=2.5), svg.circle(82, 22, 5, P.WHITE, sw=2.5),
        spot(30, 30, 8, 3),
    ]
    return w, h, b


def toothbrush_cup():
    w, h = 76, 112
    b = [
        svg.line(28, 60, 18, 10, P.BLACK, 10), svg.line(28, 60, 18, 10, P.BLUE, 5),
        svg.rect(10, 4, 14, 20, P.WHITE, rx=3, sw=3, extra='transform="rotate(-11 17 14)"'),
        svg.line(46, 60, 58, 14, P.BLACK, 10), svg.line(46, 60, 58, 14, P.PINK, 5),
        svg.rect(52, 6, 14, 20, P.WHITE, rx=3, sw=3, extra='transform="rotate(14 59 16)"'),
        svg.path("M12,52 L64,52 L58,106 L18,106 Z", P.YELLOW),
        svg.circle(38, 78, 8, P.WHITE, sw=2.5),
    ]
    return w, h, b


def shampoo_bottle():
    w, h = 64, 116
    b = [
        svg.rect(22, 4, 20, 18, P.PURPLE, rx=4),
        svg.path("M14,22 L50,22 Q58,30 58,44 L58,102 Q58,110 50,110 L14,110 Q6,110 6,102 "
                 "L6,44 Q6,30 14,22 Z", P.GREEN),
        svg.rect(12, 48, 40, 40, P.WHITE, rx=6, sw=3),
        svg.circle(26, 62, 6, P.SKY, sw=2.5), svg.circle(38, 72, 5, P.SKY, sw=2.5),
        spot(14, 96, 3, 8),
    ]
    return w, h, b


def rubber_duck():
    w, h = 100, 88
    b = [
        svg.path("M8,50 Q10,84 50,82 Q90,82 92,50 Q86,42 74,46 Q60,52 40,48 Q20,40 8,50 Z",
                 P.YELLOW),
        svg.circle(62, 30, 22, P.YELLOW),
        svg.path("M80,30 Q98,28 96,38 Q88,42 78,38 Z", P.ORANGE),
        svg.circle(66, 24, 4, P.BLACK, stroke=None), svg.circle(67, 23, 1.4, P.WHITE, stroke=None),
        svg.path("M24,58 Q40,70 56,58", "none", P.BLACK, 3),
        spot(52, 18, 6, 3),
    ]
    return w, h, b


def toilet_roll():
    w, h = 96, 96
    b = [
        svg.path("M66,30 L90,30 L88,92 L80,86 L72,92 L66,86 Z", P.WHITE, sw=3),
        svg.rect(10, 22, 56, 62, P.WHITE),
        svg.ellipse(38, 84, 28, 8, P.WHITE),
        svg.rect(12, 24, 52, 60, P.WHITE, stroke=None),
        svg.ellipse(38, 22, 28, 9, "#f1f4f8"),
        svg.ellipse(38, 22, 11, 4, "#d1a36e", sw=3),
        svg.path("M10,50 Q38,58 66,50", "none", P.GREY, 2.5),
    ]
    return w, h, b


def hand_mirror():
    w, h = 76, 116
    b = [
        svg.rect(30, 66, 16, 46, P.PINK, rx=8),
        svg.ellipse(38, 38, 32, 34, P.PINK),
        svg.ellipse(38, 38, 23, 25, P.SKY, sw=3),
        svg.path("M26,28 L40,18 M28,40 L46,26", "none", P.WHITE, 4),
    ]
    return w, h, b


def toy_boat():
    w, h = 108, 96
    b = [
        svg.line(54, 10, 54, 62, P.DARK_BROWN, 4),
        svg.poly([(58, 12), (94, 52), (58, 52)], P.WHITE),
        svg.poly([(50, 20), (50, 52), (22, 52)], P.PINK),
        svg.path("M6,60 L102,60 L88,86 L20,86 Z", P.RED),
        svg.circle(38, 72, 4.5, P.WHITE, sw=2.5), svg.circle(54, 72, 4.5, P.WHITE, sw=2.5),
        svg.circle(70, 72, 4.5, P.WHITE, sw=2.5),
    ]
    return w, h, b


def lotion_pump():
    w, h = 60, 116
    b = [
        svg.path("M30,24 L30,8 L50,8", "none", P.BLACK, 9),
        svg.path("M30,24 L30,8 L50,8", "none", P.SILVER, 4),
        svg.rect(20, 22, 20, 12, P.SILVER, rx=3, sw=3),
        svg.rect(8, 34, 44, 78, P.CREAM, rx=10),
        svg.rect(14, 56, 32, 30, P.ORANGE, rx=5, sw=3),
        svg.path("M30,62 Q36,70 30,78 Q24,70 30,62 Z", P.WHITE, sw=2),
    ]
    return w, h, b


def hair_dryer():
    w, h = 116, 100
    b = [
        svg.path("M40,60 Q28,84 36,96", "none", P.BLACK, 3),
        svg.rect(34, 50, 22, 40, P.PURPLE, rx=8, extra='transform="rotate(12 45 70)"'),
        svg.path("M20,12 L88,20 L88,52 L20,60 Q4,36 20,12 Z", P.PURPLE),
        svg.rect(86, 18, 24, 36, P.SILVER, rx=5),
        svg.path("M92,26 L104,26 M92,36 L104,36 M92,46 L104,46", "none", P.DARK_GREY, 3),
        svg.circle(34, 36, 9, P.PINK, sw=3),
    ]
    return w, h, b
