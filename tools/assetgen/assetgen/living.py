"""The living room's objects: each function returns (width, height, svg body)."""

import math

from . import palette as P
from . import svg
from .item import spot


def square_cushion():
    w, h = 92, 88
    b = [
        svg.path("M8,10 Q46,2 84,10 Q90,44 84,78 Q46,86 8,78 Q2,44 8,10 Z", P.RED),
        svg.path("M20,20 Q46,14 72,20 Q76,44 72,68 Q46,74 20,68 Q16,44 20,20 Z", "none",
                 "#ffb3b3", 4),
        svg.circle(46, 44, 6, P.LEMON, sw=3),
    ]
    for x, y in ((8, 10), (84, 10), (84, 78), (8, 78)):
        b.append(svg.circle(x, y, 5, P.LEMON, sw=2.5))
    return w, h, b


def round_cushion():
    w, h = 92, 92
    b = [svg.circle(46, 46, 40, P.BLUE)]
    for i in range(8):
        a = math.radians(i * 45)
        b.append(svg.line(46 + 10 * math.cos(a), 46 + 10 * math.sin(a),
                          46 + 38 * math.cos(a), 46 + 38 * math.sin(a), P.NAVY, 2.5))
    b += [svg.circle(46, 46, 9, P.YELLOW, sw=3), spot(30, 28, 9, 5)]
    return w, h, b


def tv_remote():
    w, h = 52, 110
    b = [
        svg.rect(8, 4, 36, 102, P.DARK_GREY, rx=14),
        svg.circle(26, 22, 7, P.RED, sw=3),
    ]
    for row in range(4):
        for col in range(2):
            b.append(svg.rect(15 + col * 13, 40 + row * 14, 9, 8, P.SILVER, rx=2, sw=2))
    b.append(svg.rect(17, 94, 18, 6, P.BLUE, rx=3, sw=2))
    return w, h, b


def vase_flowers():
    w, h = 84, 116
    b = [
        svg.path("M42,64 Q36,40 22,24 M42,64 Q44,36 44,16 M42,64 Q52,40 64,28", "none",
                 P.DARK_GREEN, 4),
    ]
    for (x, y, col) in ((22, 24, P.PINK), (44, 14, P.YELLOW), (64, 28, P.PURPLE)):
        for i in range(5):
            a = math.radians(i * 72)
            b.append(svg.circle(x + 8 * math.cos(a), y + 8 * math.sin(a), 6, col, sw=2.5))
        b.append(svg.circle(x, y, 5, P.ORANGE, sw=2.5))
    b += [
        svg.path("M28,60 L56,60 Q62,72 66,88 Q64,110 42,112 Q20,110 18,88 Q22,72 28,60 Z",
                 P.TEAL),
        svg.path("M24,84 Q42,92 60,84", "none", P.WHITE, 4),
        spot(30, 92, 4, 10),
    ]
    return w, h, b


def picture_frame():
    w, h = 104, 88
    b = [
        svg.rect(6, 6, 92, 76, P.WOOD, rx=5),
        svg.rect(18, 18, 68, 52, P.SKY, sw=3),
        svg.path("M18,70 L40,42 L56,60 L68,48 L86,70 Z", P.GREEN, sw=3),
        svg.circle(70, 32, 7, P.YELLOW, sw=2.5),
    ]
    return w, h, b


def table_lamp():
    w, h = 88, 116
    b = [
        svg.ellipse(44, 106, 28, 7, P.DARK_BROWN),
        svg.path("M30,104 Q24,80 44,66 Q64,80 58,104 Z", P.ORANGE),
        svg.rect(40, 44, 8, 24, P.GOLD, sw=3),
        svg.path("M10,48 Q44,58 78,48 L64,8 Q44,2 24,8 Z", P.CREAM),
        svg.path("M14,40 Q44,48 74,40", "none", P.PINK, 4),
    ]
    return w, h, b


def wall_clock():
    w, h = 96, 96
    b = [svg.circle(48, 48, 42, P.GREEN), svg.circle(48, 48, 33, P.WHITE, sw=3)]
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 25 if i % 3 else 22
        b.append(svg.line(48 + r0 * math.cos(a), 48 + r0 * math.sin(a),
                          48 + 29 * math.cos(a), 48 + 29 * math.sin(a), P.BLACK, 3))
    b += [svg.line(48, 48, 48, 26, P.BLACK, 4), svg.line(48, 48, 64, 48, P.RED, 4),
          svg.circle(48, 48, 4, P.BLACK, stroke=None)]
    return w, h, b


def candle():
    w, h = 70, 110
    b = [
        svg.path("M35,8 Q48,24 35,36 Q22,24 35,8 Z", P.ORANGE),
        svg.path("M35,18 Q41,26 35,32 Q29,26 35,18 Z", P.LEMON, stroke=None),
        svg.line(35, 36, 35, 44, P.BLACK, 3),
        svg.rect(22, 44, 26, 50, P.CREAM),
        svg.path("M22,52 Q26,60 30,52 Q34,62 38,52", "none", "#f5e4c0", 4),
        svg.ellipse(35, 98, 30, 8, P.GOLD),
        svg.path("M62,96 Q70,90 64,84", "none", P.BLACK, 4),
    ]
    return w, h, b


def potted_plant():
    w, h = 88, 116
    b = []
    for d in ("M44,66 Q10,54 8,24 Q34,30 44,66 Z", "M44,66 Q78,54 82,22 Q54,30 44,66 Z",
              "M44,66 Q30,30 44,4 Q58,30 44,66 Z", "M44,66 Q22,60 14,48 Q34,46 44,66 Z"):
        b.append(svg.path(d, P.GREEN))
    b += [
        svg.path("M44,62 L44,20", "none", P.DARK_GREEN, 3),
        svg.path("M18,66 L70,66 L62,112 L26,112 Z", "#e07a4f"),
        svg.rect(14, 62, 60, 12, "#e99a6c", rx=3),
    ]
    return w, h, b


def newspaper():
    w, h = 104, 84
    b = [
        svg.poly([(14, 10), (96, 6), (92, 76), (8, 78)], P.WHITE),
        svg.poly([(4, 14), (14, 10), (8, 78), (2, 72)], "#e3e6ee", sw=3),
        svg.rect(22, 16, 62, 12, P.DARK_GREY, stroke=None),
        svg.rect(22, 34, 26, 22, P.SKY, sw=2.5),
    ]
    for y in (36, 44, 52, 62, 70):
        b.append(svg.line(54, y, 84, y, P.GREY, 3))
    b.append(svg.line(22, 64, 48, 64, P.GREY, 3))
    return w, h, b


def game_controller():
    w, h = 116, 76
    b = [
        svg.path("M24,14 L92,14 Q112,16 112,44 Q112,72 94,70 Q82,68 74,52 L42,52 Q34,68 22,70 "
                 "Q4,72 4,44 Q4,16 24,14 Z", P.PURPLE),
        svg.path("M22,30 L32,30 L32,24 L40,24 L40,30 L46,30 L46,38 L40,38 L40,44 L32,44 "
                 "L32,38 L22,38 Z", P.BLACK, stroke=None),
        svg.circle(82, 28, 5, P.RED, sw=2.5), svg.circle(94, 38, 5, P.YELLOW, sw=2.5),
        svg.circle(70, 38, 5, P.BLUE, sw=2.5), svg.circle(82, 46, 5, P.GREEN, sw=2.5),
    ]
    return w, h, b


def globe():
    w, h = 88, 112
    b = [
        svg.ellipse(44, 104, 26, 6, P.DARK_BROWN),
        svg.rect(40, 84, 8, 18, P.GOLD, sw=3),
        svg.path("M15.7,19.7 A40,40 0 0 0 72.3,76.3", "none", P.BLACK, 9),
        svg.path("M15.7,19.7 A40,40 0 0 0 72.3,76.3", "none", P.GOLD, 4),
        svg.circle(44, 48, 34, P.BLUE),
        svg.path("M22,30 Q32,22 42,28 Q46,40 36,46 Q28,58 20,50 Q14,40 22,30 Z", P.GREEN, sw=3),
        svg.path("M52,50 Q64,44 70,56 Q66,70 56,74 Q50,64 52,50 Z", P.GREEN, sw=3),
        svg.path("M50,18 Q60,16 64,24 Q56,28 50,18 Z", P.GREEN, sw=2.5),
    ]
    return w, h, b


def trophy():
    w, h = 92, 112
    b = [
        svg.path("M22,22 Q2,22 6,40 Q10,54 28,54", "none", P.GOLD, 7),
        svg.path("M70,22 Q90,22 86,40 Q82,54 64,54", "none", P.GOLD, 7),
        svg.path("M22,22 Q2,22 6,40 Q10,54 28,54", "none", P.BLACK, 2),
        svg.path("M70,22 Q90,22 86,40 Q82,54 64,54", "none", P.BLACK, 2),
        svg.path("M20,8 L72,8 L70,40 Q64,66 46,68 Q28,66 22,40 Z", P.GOLD),
        svg.rect(40, 66, 12, 18, P.GOLD, sw=3),
        svg.rect(22, 84, 48, 22, P.DARK_BROWN, rx=3),
        svg.rect(32, 90, 28, 10, P.LEMON, rx=2, sw=2),
        svg.poly(svg.star_points(46, 34, 12, 5), P.WHITE, sw=2.5),
    ]
    return w, h, b
