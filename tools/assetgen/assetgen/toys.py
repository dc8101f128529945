"""The Kids room's toys: each function returns (width, height, svg body)."""

from . import palette as P
from . import svg
from .item import spot


def teddy_bear():
    w, h = 96, 112
    fur, muzzle = "#c98f5a", "#f2d2a9"
    b = [
        svg.circle(22, 22, 13, fur), svg.circle(74, 22, 13, fur),
        svg.circle(22, 22, 6, muzzle, stroke=None), svg.circle(74, 22, 6, muzzle, stroke=None),
        svg.ellipse(48, 80, 30, 28, fur),
        svg.ellipse(48, 84, 16, 16, muzzle, stroke=None),
        svg.ellipse(18, 74, 10, 16, fur, extra='transform="rotate(30 18 74)"'),
        svg.ellipse(78, 74, 10, 16, fur, extra='transform="rotate(-30 78 74)"'),
        svg.ellipse(28, 102, 13, 9, fur), svg.ellipse(68, 102, 13, 9, fur),
        svg.circle(48, 40, 28, fur),
        svg.ellipse(48, 50, 13, 10, muzzle, sw=3),
        svg.ellipse(48, 46, 5, 3.5, P.BLACK, stroke=None),
        svg.path("M42,54 Q48,59 54,54", "none", P.BLACK, 2.5),
        svg.circle(37, 34, 3.5, P.BLACK, stroke=None),
        svg.circle(59, 34, 3.5, P.BLACK, stroke=None),
        svg.path("M36,66 L48,72 L60,66 L60,78 L48,72 L36,78 Z", P.RED, sw=3),
    ]
    return w, h, b


def beach_ball():
    w, h = 96, 96
    c = 48
    b = [
        svg.circle(c, c, 42, P.WHITE),
        svg.path("M48,6 Q22,30 14,70 Q28,88 48,90 Q30,50 48,6 Z", P.RED, stroke=None),
        svg.path("M48,6 Q74,30 82,70 Q68,88 48,90 Q66,50 48,6 Z", P.BLUE, stroke=None),
        svg.path("M10,40 Q48,60 86,40 Q86,28 80,22 Q48,40 16,22 Q10,30 10,40 Z", P.YELLOW,
                 stroke=None),
        svg.circle(c, c, 42, "none"),
        svg.circle(48, 28, 6, P.WHITE, sw=3),
        spot(30, 26, 8, 5),
    ]
    return w, h, b


def _block(x, y, s, fill, letter_path):
    return [svg.rect(x, y, s, s, fill, rx=6),
            svg.rect(x + 6, y + 6, s - 12, s - 12, "none", rx=4, stroke=P.WHITE, sw=2.5),
            svg.path(letter_path, "none", P.WHITE, 5)]


def toy_blocks():
    w, h = 104, 100
    b = []
    b += _block(6, 52, 44, P.BLUE, "M18,86 L28,62 L38,86 M22,78 L34,78")
    b += _block(54, 52, 44, P.GREEN, "M68,62 L68,86 L80,86 Q88,80 80,74 L68,74 M68,62 L78,62 "
                                     "Q86,68 78,74")
    b += _block(30, 6, 44, P.RED, "M62,20 Q52,12 44,20 Q38,30 44,38 Q52,46 62,38")
    return w, h, b


def crayon_box():
    w, h = 96, 104
    b = []
    for i, col in enumerate((P.RED, P.BLUE, P.GREEN, P.YELLOW, P.PURPLE)):
        x = 16 + i * 14
        y = 14 + (i % 2) * 6
        b += [svg.rect(x, y + 10, 12, 50, col, sw=3),
              svg.poly([(x, y + 12), (x + 6, y), (x + 12, y + 12)], col, sw=3)]
    b += [
        svg.path("M8,46 L88,46 L82,98 L14,98 Z", P.YELLOW),
        svg.path("M22,58 L74,58 L70,86 L26,86 Z", P.GREEN, sw=3),
        svg.path("M34,72 Q48,60 62,72", "none", P.WHITE, 4),
    ]
    return w, h, b


def toy_car():
    w, h = 112, 76
    b = [
        svg.path("M8,52 L8,36 Q10,30 22,28 L34,10 L74,10 L90,28 Q104,30 104,40 L104,52 Z", P.RED),
        svg.path("M40,16 L54,16 L54,28 L32,28 Z", P.SKY, sw=3),
        svg.path("M60,16 L72,16 L82,28 L60,28 Z", P.SKY, sw=3),
        svg.circle(30, 56, 13, P.BLACK), svg.circle(30, 56, 5, P.SILVER, stroke=None),
        svg.circle(84, 56, 13, P.BLACK), svg.circle(84, 56, 5, P.SILVER, stroke=None),
        svg.rect(96, 34, 8, 6, P.LEMON, rx=2, sw=2),
        spot(22, 36, 6, 3),
    ]
    return w, h, b


def robot():
    w, h = 84, 110
    b = [
        svg.line(42, 4, 42, 18, P.BLACK, 3), svg.circle(42, 6, 5, P.RED, sw=3),
        svg.rect(18, 16, 48, 34, P.SILVER, rx=8),
        svg.circle(32, 32, 7, P.WHITE, sw=3), svg.circle(52, 32, 7, P.WHITE, sw=3),
        svg.circle(32, 32, 3, P.BLACK, stroke=None), svg.circle(52, 32, 3, P.BLACK, stroke=None),
        svg.rect(32, 42, 20, 4, P.BLACK, stroke=None),
        svg.rect(6, 56, 10, 30, P.BLUE, rx=5), svg.rect(68, 56, 10, 30, P.BLUE, rx=5),
        svg.rect(16, 52, 52, 38, P.BLUE, rx=6),
        svg.rect(30, 60, 24, 14, P.LEMON, rx=3, sw=3),
        svg.circle(36, 67, 2.5, P.RED, stroke=None), svg.circle(48, 67, 2.5, P.GREEN, stroke=None),
        svg.rect(22, 90, 14, 16, P.SILVER, rx=3), svg.rect(48, 90, 14, 16, P.SILVER, rx=3),
    ]
    return w, h, b


def spinning_top():
    w, h = 80, 84
    b = [
        svg.rect(36, 4, 8, 18, P.DARK_BROWN, rx=3, sw=3),
        svg.path("M6,36 Q40,12 74,36 Q60,60 40,80 Q20,60 6,36 Z", P.PURPLE),
        svg.path("M6,36 Q40,56 74,36", "none", P.YELLOW, 6),
        svg.path("M12,36 Q40,20 68,36", "none", P.PINK, 5),
        spot(26, 30, 7, 3),
    ]
    return w, h, b


def toy_rocket():
    w, h = 76, 112
    b = [
        svg.path("M38,86 Q30,100 38,110 Q46,100 38,86 Z", P.ORANGE, sw=3),
        svg.path("M20,62 L6,88 L22,84 Z", P.RED),
        svg.path("M56,62 L70,88 L54,84 Z", P.RED),
        svg.path("M38,4 Q60,24 58,60 L56,86 L20,86 L18,60 Q16,24 38,4 Z", P.WHITE),
        svg.circle(38, 44, 10, P.SKY, sw=3.5),
        svg.path("M26,18 Q38,8 50,18 Q38,22 26,18 Z", P.RED, sw=3),
        svg.rect(33, 66, 10, 20, P.RED, rx=2, sw=3),
    ]
    return w, h, b


def toy_drum():
    w, h = 96, 92
    b = [
        svg.line(60, 30, 88, 6, P.DARK_BROWN, 5), svg.circle(88, 6, 5, P.CREAM, sw=3),
        svg.rect(10, 32, 76, 48, P.RED, rx=4),
        svg.polyline([(10, 36), (24, 76), (38, 36), (52, 76), (66, 36), (80, 76)], P.LEMON, 3.5),
        svg.rect(10, 32, 76, 48, "none", rx=4),
        svg.ellipse(48, 80, 38, 8, P.YELLOW),
        svg.ellipse(48, 32, 38, 10, P.CREAM),
        svg.line(20, 28, 70, 12, P.DARK_BROWN, 5),
    ]
    return w, h, b


def kite():
    w, h = 84, 112
    b = [
        svg.path("M42,72 Q52,84 38,92 Q26,100 40,110", "none", P.BLACK, 2.5),
        svg.path("M36,86 L44,80 L44,92 Z M32,100 L40,96 L42,106 Z", P.YELLOW, sw=2),
        svg.poly([(42, 4), (78, 36), (42, 74), (6, 36)], P.TEAL),
        svg.poly([(42, 4), (78, 36), (42, 36)], P.PINK, stroke=None),
        svg.poly([(42, 36), (6, 36), (42, 74)], P.PINK, stroke=None),
        svg.poly([(42, 4), (78, 36), (42, 74), (6, 36)], "none"),
        svg.line(42, 4, 42, 74, sw=2.5), svg.line(6, 36, 78, 36, sw=2.5),
    ]
    return w, h, b
