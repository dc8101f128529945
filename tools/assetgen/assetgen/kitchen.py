"""The kitchen's objects: each function returns (width, height, svg body)."""

from . import palette as P
from . import svg
from .item import spot


def frying_pan():
    w, h = 120, 84
    b = [
        svg.rect(74, 36, 44, 12, P.DARK_BROWN, rx=6),
        svg.ellipse(42, 42, 38, 36, P.DARK_GREY),
        svg.ellipse(42, 42, 30, 28, "#5d6270", sw=3),
        svg.ellipse(44, 46, 10, 8, P.WHITE, sw=2.5),
        svg.circle(44, 46, 4.5, P.YELLOW, stroke=None),
        spot(30, 30, 8, 4, opacity=0.3),
    ]
    return w, h, b


def cooking_pot():
    w, h = 116, 90
    b = [
        svg.rect(4, 38, 16, 10, P.DARK_GREY, rx=5), svg.rect(96, 38, 16, 10, P.DARK_GREY, rx=5),
        svg.path("M16,30 L100,30 L96,78 Q58,88 20,78 Z", P.RED),
        svg.ellipse(58, 30, 44, 10, "#e05a5a"),
        svg.path("M22,26 Q58,6 94,26 Z", P.SILVER),
        svg.rect(50, 8, 16, 8, P.DARK_GREY, rx=4, sw=3),
        spot(30, 52, 5, 14),
    ]
    return w, h, b


def ladle():
    w, h = 54, 116
    b = [
        svg.path("M27,6 L27,74", "none", P.BLACK, 12),
        svg.path("M27,6 L27,74", "none", P.SILVER, 6),
        svg.circle(27, 8, 5, "none", sw=3),
        svg.path("M6,76 Q6,110 27,110 Q48,110 48,76 Z", P.SILVER),
        svg.ellipse(27, 76, 21, 6, "#b9c0cc", sw=3),
    ]
    return w, h, b


def mug():
    w, h = 92, 84
    b = [
        svg.path("M64,28 Q88,28 86,46 Q84,64 62,62", "none", P.BLACK, 12),
        svg.path("M64,28 Q88,28 86,46 Q84,64 62,62", "none", P.YELLOW, 6),
        svg.path("M8,16 L68,16 L64,76 Q38,82 12,76 Z", P.YELLOW),
        svg.ellipse(38, 16, 30, 7, "#9a6232"),
        svg.path("M24,44 Q30,36 38,44 Q46,36 52,44 Q50,56 38,62 Q26,56 24,44 Z", P.RED, sw=2.5),
    ]
    return w, h, b


def plate():
    w, h = 100, 100
    return w, h, [
        svg.circle(50, 50, 44, P.WHITE),
        svg.circle(50, 50, 30, "#eef3fb", sw=3),
        svg.circle(50, 50, 37, "none", stroke=P.BLUE, sw=3),
        spot(32, 28, 9, 4, fill=P.WHITE, opacity=0.9),
    ]


def teapot():
    w, h = 116, 92
    b = [
        svg.path("M22,50 Q4,40 6,24", "none", P.BLACK, 11),
        svg.path("M22,50 Q4,40 6,24", "none", P.TEAL, 5),
        svg.path("M88,40 Q112,40 106,60 Q100,76 86,72", "none", P.BLACK, 11),
        svg.path("M88,40 Q112,40 106,60 Q100,76 86,72", "none", P.TEAL, 5),
        svg.ellipse(56, 58, 38, 30, P.TEAL),
        svg.path("M30,32 Q56,18 82,32 Z", "#7fd6cf"),
        svg.circle(56, 20, 7, P.PINK, sw=3),
        svg.path("M30,62 Q56,72 82,62", "none", P.WHITE, 4),
        spot(40, 46, 7, 4),
    ]
    return w, h, b


def fruit_bowl():
    w, h = 116, 92
    b = [
        svg.circle(40, 38, 18, P.RED), svg.line(40, 20, 42, 12, P.DARK_BROWN, 3),
        svg.path("M60,14 Q90,8 104,34 Q84,26 62,30 Z", P.YELLOW),
        svg.circle(76, 42, 16, P.ORANGE),
        svg.circle(56, 46, 12, P.PURPLE), svg.circle(48, 50, 8, P.PURPLE, sw=3),
        svg.path("M8,50 L108,50 Q104,86 58,88 Q12,86 8,50 Z", P.TEAL),
        svg.path("M20,60 Q58,72 96,60", "none", P.WHITE, 4),
    ]
    return w, h, b


def ketchup_bottle():
    w, h = 56, 116
    b = [
        svg.rect(20, 4, 16, 10, P.WHITE, rx=3, sw=3),
        svg.rect(14, 12, 28, 14, P.WHITE, rx=4),
        svg.path("M12,26 L44,26 Q52,40 50,60 L50,104 Q28,114 6,104 L6,60 Q4,40 12,26 Z", P.RED),
        svg.rect(8, 58, 40, 28, P.CREAM, rx=4, sw=3),
        svg.circle(28, 72, 8, P.RED, sw=2.5), svg.path("M28,64 L30,60", "none", P.GREEN, 3),
    ]
    return w, h, b


def honey_jar():
    w, h = 84, 96
    b = [
        svg.rect(12, 26, 60, 64, "#f5b942", rx=14),
        svg.path("M14,40 Q24,48 30,40 Q40,50 50,40 Q60,48 70,40", "none", "#d98f1e", 4),
        svg.rect(18, 52, 48, 22, P.CREAM, rx=4, sw=3),
        svg.path("M30,63 L54,63", "none", P.DARK_BROWN, 3),
        svg.rect(8, 12, 68, 16, P.RED, rx=5),
        svg.path("M8,20 L76,20", "none", P.WHITE, 2.5),
        spot(22, 80, 4, 6),
    ]
    return w, h, b


def milk_bottle():
    w, h = 54, 112
    b = [
        svg.rect(16, 4, 22, 12, P.BLUE, rx=3),
        svg.path("M18,16 L36,16 L36,30 Q50,40 48,58 L48,100 Q27,110 6,100 L6,58 Q4,40 18,30 Z",
                 P.WHITE),
        svg.rect(6, 60, 42, 24, P.SKY, stroke=None),
        svg.path("M18,16 L36,16 L36,30 Q50,40 48,58 L48,100 Q27,110 6,100 L6,58 Q4,40 18,30 Z",
                 "none"),
        svg.path("M20,72 Q27,66 34,72", "none", P.BLUE, 3),
    ]
    return w, h, b

