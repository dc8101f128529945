"""Trash pictures shared by the rooms: each function returns (width, height, svg body)."""

import random

from . import palette as P
from . import svg
from .item import shine, spot


def banana_peel():
    w, h = 100, 90
    inner = "#fff3b5"
    b = [
        svg.path("M42,44 Q18,52 6,84 Q28,80 46,60 Z", P.YELLOW),
        svg.path("M58,44 Q82,52 94,82 Q72,80 54,60 Z", P.YELLOW),
        svg.path("M38,30 Q50,22 62,30 L62,58 Q50,68 38,58 Z", P.YELLOW),
        svg.path("M42,52 Q36,76 48,88 Q62,78 58,52 Z", inner),
        svg.rect(46, 8, 8, 18, P.DARK_BROWN, rx=3),
        svg.circle(8, 83, 3, P.DARK_BROWN, stroke=None),
        svg.circle(92, 81, 3, P.DARK_BROWN, stroke=None),
        svg.circle(58, 40, 2.5, P.DARK_BROWN, stroke=None),
        shine("M43,32 Q48,30 50,33 L49,55 Q45,55 44,52 Z"),
    ]
    return w, h, b


def apple_core():
    w, h = 70, 100
    b = [
        svg.path("M22,28 Q32,50 22,74 L48,74 Q38,50 48,28 Z", P.CREAM),
        svg.path("M10,24 Q35,4 60,24 Q52,34 35,34 Q18,34 10,24 Z", P.RED),
        svg.path("M10,80 Q35,98 60,80 Q52,70 35,70 Q18,70 10,80 Z", P.RED),
        svg.line(35, 18, 38, 4, P.DARK_BROWN, 5),
        svg.path("M38,10 Q50,2 58,8 Q50,16 38,10 Z", P.GREEN, sw=3),
        svg.ellipse(31, 50, 2.5, 4, P.DARK_BROWN, stroke=None),
        svg.ellipse(39, 53, 2.5, 4, P.DARK_BROWN, stroke=None),
        spot(22, 22, 6, 3),
    ]
    return w, h, b


def crumpled_paper(fill=P.WHITE, lines=None, seed=3, w=88, h=82):
    rng = random.Random(seed)
    b = [svg.path(svg.blob(rng, w / 2, h / 2, w / 2 - 5, h / 2 - 5, 11, 0.16), fill)]
    if lines:
        for y in range(int(h * 0.3), int(h * 0.8), 11):
            b.append(svg.line(w * 0.22, y, w * 0.78, y + rng.uniform(-3, 3), lines, 2))
    for _ in range(5):
        x, y = rng.uniform(w * 0.25, w * 0.75), rng.uniform(h * 0.25, h * 0.75)
        pts = [(x, y), (x + rng.uniform(-16, 16), y + rng.uniform(-14, 14)),
               (x + rng.uniform(-20, 20), y + rng.uniform(-18, 18))]
        b.append(svg.polyline(pts, P.DARK_GREY, 2.5))
    return w, h, b


def soda_can(fill=P.RED, dent=True):
    w, h = 62, 100
    body = "M8,16 L54,16 L54,84 Q31,94 8,84 Z"
    if dent:
        body = "M8,16 L54,16 L52,46 L44,52 L54,58 L54,84 Q31,94 8,84 L10,56 L18,50 L8,44 Z"
    b = [
        svg.path(body, fill),
        svg.rect(8, 36, 46, 22, P.WHITE, stroke=None, opacity=0.7),
        svg.ellipse(31, 16, 23, 8, P.SILVER),
        svg.ellipse(34, 15, 8, 3.5, P.DARK_GREY, sw=2),
        spot(16, 70, 3, 10),
    ]
    return w, h, b


def plastic_bottle(fill=P.SKY, cap=P.BLUE):
    w, h = 50, 112
    b = [
        svg.path("M18,18 L32,18 L32,28 Q44,36 44,50 L44,100 Q25,108 6,100 L6,50 "
                 "Q6,36 18,28 Z", fill, opacity=1),
        svg.rect(6, 58, 38, 22, cap, stroke=None, opacity=0.8),
        svg.rect(15, 6, 20, 13, cap, rx=3),
        shine("M12,46 Q12,38 18,34 L20,36 Q16,42 16,50 L16,95 L12,94 Z"),
    ]
    return w, h, b


def candy_wrapper(fill=P.PINK, stripe=P.WHITE):
    w, h = 104, 60
    b = [
        svg.path("M30,30 L6,10 Q2,30 6,50 Z", fill),
        svg.path("M74,30 L98,10 Q102,30 98,50 Z", fill),
        svg.ellipse(52, 30, 26, 20, fill),
        svg.path("M38,14 Q44,30 38,46", "none", stripe, 5),
        svg.path("M52,10 Q58,30 52,50", "none", stripe, 5),
        svg.path("M66,14 Q72,30 66,46", "none", stripe, 5),
        spot(44, 20, 8, 3),
    ]
    return w, h, b


def juice_box(fill=P.ORANGE):
    w, h = 74, 104
    b = [
        svg.path("M50,26 L50,6 L62,2", "none", P.PINK, 5),
        svg.poly([(8, 26), (48, 26), (62, 18), (62, 88), (48, 98), (8, 98)], fill),
        svg.line(48, 26, 48, 98, sw=3),
        svg.poly([(8, 26), (22, 18), (62, 18), (48, 26)], P.LEMON, sw=3),
        svg.circle(28, 62, 14, P.YELLOW, sw=3),
        svg.path("M28,48 Q34,42 38,46", "none", P.GREEN, 4),
    ]
    return w, h, b


def chips_bag(fill=P.YELLOW):
    w, h = 82, 104
    b = [
        svg.path("M10,10 L18,16 L26,8 L34,16 L42,8 L50,16 L58,8 L66,16 L72,10 "
                 "Q80,52 72,94 L64,88 L56,96 L48,88 L40,96 L32,88 L24,96 L16,88 L10,94 "
                 "Q2,52 10,10 Z", fill),
        svg.circle(41, 50, 18, P.RED, sw=3),
        svg.path("M32,50 Q41,38 50,50 Q41,62 32,50 Z", P.LEMON, sw=2.5),
        spot(18, 36, 4, 14),
    ]
    return w, h, b


def popsicle_stick():
    w, h = 56, 108
    b = [
        svg.rect(21, 50, 14, 54, P.LIGHT_WOOD, rx=7),
        svg.path("M10,18 Q10,6 28,6 Q46,6 46,18 L46,40 Q40,36 36,42 Q30,50 24,42 "
                 "Q18,36 10,42 Z", P.PINK),
        svg.path("M36,6 Q46,6 46,18 L46,24 Q40,18 36,22 Q32,14 36,6 Z", "#ffffff", stroke=None,
                 opacity=0.6),
        svg.circle(40, 10, 7, "#ffffff", stroke=P.BLACK, sw=3),
        svg.line(26, 70, 30, 66, P.BROWN, 2.5),
    ]
    return w, h, b


def paper_cup(fill=P.TEAL):
    w, h = 74, 108
    b = [
        svg.line(46, 22, 60, 4, P.RED, 6),
        svg.poly([(12, 28), (62, 28), (54, 102), (20, 102)], P.WHITE),
        svg.poly([(14, 50), (60, 50), (57, 74), (17, 74)], fill, stroke=None),
        svg.poly([(12, 28), (62, 28), (54, 102), (20, 102)], "none"),
        svg.rect(6, 20, 62, 10, fill, rx=4),
    ]
    return w, h, b


def tissue(fill=P.WHITE):
    rng = random.Random(11)
    w, h = 92, 80
    b = [svg.path(svg.blob(rng, 46, 42, 40, 32, 12, 0.22), fill)]
    for pts in (((24, 36), (40, 46), (36, 60)), ((56, 22), (52, 40), (68, 52)),
                ((30, 20), (44, 28))):
        b.append(svg.polyline(pts, "#b7c5d8", 3))
    return w, h, b


def chocolate_wrapper():
    w, h = 104, 62
    b = [
        svg.poly([(6, 10), (70, 10), (64, 20), (74, 30), (64, 40), (72, 52), (6, 52)],
                 P.DARK_BROWN),
        svg.poly([(70, 10), (98, 12), (96, 50), (72, 52), (64, 40), (74, 30), (64, 20)], P.GOLD),
        svg.rect(16, 20, 38, 22, P.CREAM, rx=4, sw=3),
        svg.path("M24,31 Q35,22 46,31 Q35,40 24,31 Z", P.RED, sw=2),
        spot(84, 22, 6, 3),
    ]
    return w, h, b


def milk_carton(fill=P.BLUE):
    w, h = 72, 108
    b = [
        svg.poly([(10, 34), (36, 34), (36, 104), (10, 104)], P.WHITE),
        svg.poly([(36, 34), (62, 26), (62, 96), (36, 104)], "#e8eef7"),
        svg.poly([(10, 34), (23, 12), (49, 4), (62, 26), (36, 34)], P.WHITE),
        svg.poly([(23, 12), (49, 4), (49, 0), (23, 8)], P.WHITE, sw=3),
        svg.poly([(10, 62), (36, 62), (36, 84), (10, 84)], fill, stroke=None),
        svg.poly([(36, 62), (62, 54), (62, 76), (36, 84)], fill, stroke=None, opacity=0.8),
        svg.path("M23,48 Q18,56 23,58 Q28,56 23,48 Z", fill, sw=2),
    ]
    return w, h, b


def cookie():
    w, h = 88, 82
    b = [
        svg.path("M44,6 A36,36 0 1 0 80,46 Q70,48 66,40 Q72,32 64,26 Q70,18 60,12 "
                 "Q54,4 44,6 Z", "#e0a96d"),
        svg.circle(30, 34, 5, P.DARK_BROWN, stroke=None),
        svg.circle(46, 54, 5, P.DARK_BROWN, stroke=None),
        svg.circle(24, 58, 4, P.DARK_BROWN, stroke=None),
        svg.circle(60, 60, 4, P.DARK_BROWN, stroke=None),
        svg.circle(48, 28, 3.5, P.DARK_BROWN, stroke=None),
        svg.circle(76, 62, 3, "#e0a96d", sw=2),
    ]
    return w, h, b


def yogurt_cup(fill=P.PINK):
    w, h = 86, 84
    b = [
        svg.poly([(12, 30), (66, 30), (58, 78), (20, 78)], P.WHITE),
        svg.rect(14, 44, 50, 16, fill, stroke=None),
        svg.poly([(12, 30), (66, 30), (58, 78), (20, 78)], "none"),
        svg.ellipse(39, 30, 28, 7, P.CREAM),
        svg.path("M40,28 Q60,6 82,12 Q78,26 64,30 Z", P.SILVER),
        svg.circle(39, 52, 6, P.WHITE, sw=2),
    ]
    return w, h, b


def paper_plane(fill=P.WHITE):
    w, h = 104, 70
    b = [
        svg.poly([(4, 36), (100, 6), (44, 62)], fill),
        svg.poly([(44, 62), (100, 6), (54, 44)], "#dde6f2"),
        svg.poly([(54, 44), (100, 6), (60, 66)], fill),
        svg.line(20, 40, 70, 24, P.DARK_GREY, 2),
    ]
    return w, h, b


def battery():
    w, h = 52, 104
    b = [
        svg.rect(20, 4, 12, 10, P.SILVER, rx=2, sw=3),
        svg.rect(8, 12, 36, 86, P.GREEN, rx=8),
        svg.rect(8, 12, 36, 28, P.BLACK, rx=8, stroke=None),
        svg.rect(8, 12, 36, 86, "none", rx=8),
        svg.path("M22,60 L30,60 M26,56 L26,64", "none", P.WHITE, 3),
        shine("M14,46 L18,46 L18,90 L14,90 Z"),
    ]
    return w, h, b


def envelope():
    w, h = 104, 72
    b = [
        svg.rect(6, 14, 92, 52, P.CREAM, rx=3),
        svg.polyline([(6, 16), (52, 44), (98, 16)], sw=3),
        svg.poly([(60, 14), (70, 24), (78, 14), (86, 24), (98, 12)], P.CREAM, sw=3),
        svg.rect(72, 22, 16, 14, P.RED, sw=2),
    ]
    return w, h, b


def oak_leaf(fill="#b07a3c"):
    w, h = 92, 104
    b = [
        svg.path("M46,96 Q30,88 28,74 Q14,74 16,62 Q6,56 14,46 Q6,38 16,30 Q14,18 28,20 "
                 "Q32,6 46,8 Q60,6 64,20 Q78,18 76,30 Q86,38 78,46 Q86,56 76,62 "
                 "Q78,74 64,74 Q62,88 46,96 Z", fill),
        svg.line(46, 100, 46, 16, P.DARK_BROWN, 3),
        svg.polyline([(46, 40), (30, 32)], P.DARK_BROWN, 2.5),
        svg.polyline([(46, 40), (62, 32)], P.DARK_BROWN, 2.5),
        svg.polyline([(46, 60), (28, 54)], P.DARK_BROWN, 2.5),
        svg.polyline([(46, 60), (64, 54)], P.DARK_BROWN, 2.5),
    ]
    return w, h, b


def maple_leaf(fill=P.ORANGE):
    w, h = 100, 102
    pts = [(50, 4), (60, 26), (74, 18), (70, 40), (94, 36), (84, 54), (92, 62), (66, 68),
           (70, 80), (54, 74), (52, 98), (48, 98), (46, 74), (30, 80), (34, 68), (8, 62),
           (16, 54), (6, 36), (30, 40), (26, 18), (40, 26)]
    b = [
        svg.poly(pts, fill),
        svg.line(50, 96, 50, 24, "#b5542a", 3),
        svg.line(50, 64, 24, 48, "#b5542a", 2.5),
        svg.line(50, 64, 76, 48, "#b5542a", 2.5),
    ]
    return w, h, b


def twig():
    w, h = 116, 64
    b = [
        svg.path("M6,44 Q40,34 70,38 Q90,40 110,30", "none", P.BLACK, 12),
        svg.path("M6,44 Q40,34 70,38 Q90,40 110,30", "none", P.BROWN, 6),
        svg.path("M44,37 Q54,20 66,10", "none", P.BLACK, 9),
        svg.path("M44,37 Q54,20 66,10", "none", P.BROWN, 4),
        svg.path("M80,39 Q88,50 98,56", "none", P.BLACK, 9),
        svg.path("M80,39 Q88,50 98,56", "none", P.BROWN, 4),
        svg.path("M66,10 Q78,2 84,10 Q76,18 66,10 Z", P.GREEN, sw=3),
    ]
    return w, h, b


def stone(fill=P.GREY, seed=5):
    rng = random.Random(seed)
    w, h = 90, 70
    return w, h, [
        svg.path(svg.blob(rng, 45, 38, 38, 26, 8, 0.12), fill),
        spot(32, 26, 12, 5, opacity=0.5),
        svg.path("M50,44 Q58,50 66,46", "none", P.DARK_GREY, 3),
    ]


def pine_cone():
    w, h = 70, 100
    b = [svg.path("M35,96 Q8,70 10,40 Q14,12 35,6 Q56,12 60,40 Q62,70 35,96 Z", P.BROWN)]
    for row, y in enumerate(range(20, 90, 13)):
        for x in range(16 + (row % 2) * 7, 58, 14):
            b.append(svg.path(f"M{x - 7},{y} Q{x},{y + 10} {x + 7},{y}", "none", P.DARK_BROWN, 3))
    b.append(svg.rect(31, 0, 8, 10, P.DARK_BROWN, rx=3, sw=3))
    return w, h, b


def weed():
    w, h = 84, 104
    b = [
        svg.path("M42,64 Q30,80 20,100 M42,64 Q44,84 40,102 M42,64 Q56,80 66,98",
                 "none", P.DARK_BROWN, 4),
        svg.ellipse(42, 66, 16, 7, "#a0724a", sw=3),
    ]
    for d in ("M42,64 Q14,50 8,20 Q30,30 42,64 Z", "M42,64 Q34,30 44,4 Q56,30 42,64 Z",
              "M42,64 Q70,50 78,18 Q54,32 42,64 Z"):
        b.append(svg.path(d, P.DARK_GREEN))
    return w, h, b


def crushed_can():
    w, h = 92, 70
    b = [
        svg.poly([(8, 22), (30, 14), (46, 26), (62, 12), (84, 20), (82, 52), (62, 58), (46, 46),
                  (30, 58), (10, 50)], "#c8885a"),
        svg.ellipse(84, 36, 6, 16, P.SILVER, sw=3),
        svg.poly([(30, 28), (46, 34), (62, 26), (62, 44), (46, 40), (30, 44)], P.CREAM, stroke=None,
                 opacity=0.7),
    ]
    return w, h, b


def wilted_flower():
    w, h = 74, 112
    b = [
        svg.path("M30,108 Q34,60 44,40 Q52,24 42,18", "none", "#7a9a48", 5),
        svg.path("M32,80 Q14,74 10,84 Q22,94 32,84 Z", "#a3b35a", sw=3),
        svg.ellipse(34, 24, 14, 10, "#9c6b8c", extra='transform="rotate(30 34 24)"'),
        svg.ellipse(46, 32, 8, 14, "#b584a6", extra='transform="rotate(-20 46 32)"'),
        svg.ellipse(28, 36, 7, 12, "#b584a6", extra='transform="rotate(40 28 36)"'),
        svg.circle(40, 26, 6, "#c79a3e", sw=3),
    ]
    return w, h, b


def pot_shard():
    w, h = 92, 72
    b = [
        svg.poly([(6, 20), (50, 8), (86, 18), (74, 40), (80, 62), (44, 52), (30, 64), (14, 44)],
                 "#d9774b"),
        svg.poly([(6, 20), (50, 8), (86, 18), (82, 28), (48, 20), (10, 30)], "#e99a6c", sw=3),
        svg.line(30, 40, 50, 36, "#a9512e", 3),
    ]
    return w, h, b


def acorn():
    w, h = 56, 72
    b = [
        svg.path("M10,30 Q10,64 28,68 Q46,64 46,30 Z", "#c8915a"),
        svg.path("M6,30 Q8,12 28,10 Q48,12 50,30 Q28,38 6,30 Z", P.DARK_BROWN),
        svg.path("M16,20 L40,20 M14,26 L42,26", "none", "#6b4228", 2),
        svg.rect(25, 2, 6, 10, P.DARK_BROWN, rx=2, sw=3),
        spot(18, 44, 4, 9),
    ]
    return w, h, b


def eggshell():
    w, h = 104, 72
    b = [
        svg.path("M6,40 Q8,66 30,68 Q52,66 52,40 L46,34 L40,42 L34,32 L28,42 L22,32 L16,42 "
                 "L10,34 Z", P.CREAM),
        svg.path("M56,44 Q58,68 78,68 Q98,66 98,44 Q96,16 78,10 Q62,14 58,30 L66,36 L60,42 Z",
                 P.CREAM),
        svg.ellipse(30, 52, 14, 6, P.YELLOW, stroke=None, opacity=0.6),
        spot(86, 26, 4, 8),
    ]
    return w, h, b


def fish_bone():
    w, h = 112, 62
    b = [
        svg.path("M86,31 L108,10 L104,31 L108,52 Z", P.WHITE),
        svg.line(22, 31, 88, 31, P.BLACK, 9),
        svg.line(22, 31, 88, 31, P.WHITE, 4),
    ]
    for x in range(36, 84, 12):
        for dy in (-1, 1):
            b.append(svg.line(x, 31, x - 6, 31 + dy * 18, P.BLACK, 7))
            b.append(svg.line(x, 31, x - 6, 31 + dy * 18, P.WHITE, 3))
    b += [svg.path("M26,31 Q20,8 4,20 Q0,31 4,42 Q20,54 26,31 Z", P.WHITE),
          svg.circle(12, 27, 3.5, P.BLACK, stroke=None)]
    return w, h, b


def bread_crust():
    w, h = 104, 62
    b = [
        svg.path("M6,44 Q10,12 52,10 Q94,12 98,44 Q92,50 84,44 Q80,24 52,22 Q24,24 20,44 "
                 "Q12,50 6,44 Z", "#c98a4a"),
        svg.circle(40, 48, 6, "#f2d3a0", sw=3),
        svg.circle(62, 52, 4, "#f2d3a0", sw=3),
    ]
    return w, h, b


def tea_bag():
    w, h = 74, 106
    b = [
        svg.path("M37,4 Q58,20 54,40", "none", P.BLACK, 2.5),
        svg.rect(14, 40, 46, 52, "#e8d9b8", rx=6),
        svg.rect(16, 60, 42, 30, "#a06a42", rx=4, stroke=None, opacity=0.6),
        svg.rect(42, 24, 24, 18, P.GREEN, rx=3, sw=3),
        svg.path("M48,90 Q52,100 44,104 Q36,100 40,92", "#a06a42", stroke=None, opacity=0.6),
    ]
    return w, h, b


def tin_can():
    w, h = 78, 92
    b = [
        svg.rect(10, 24, 58, 60, P.SILVER, rx=4),
        svg.rect(10, 38, 58, 30, P.GREEN, stroke=None),
        svg.rect(10, 24, 58, 60, "none", rx=4),
        svg.ellipse(39, 24, 29, 9, "#b9c0cc"),
        svg.path("M22,22 Q30,4 52,8 Q50,18 40,24", P.SILVER, sw=3),
        svg.circle(39, 53, 8, P.RED, sw=2.5),
    ]
    return w, h, b


def orange_peel():
    w, h = 104, 78
    b = [
        svg.path("M6,50 Q20,16 50,20 Q80,12 98,44 Q84,40 76,52 Q66,36 52,48 Q40,34 30,52 "
                 "Q20,40 6,50 Z", P.ORANGE),
        svg.path("M14,46 Q26,26 50,28 Q76,22 90,42", "none", "#ffe2b0", 4),
        svg.path("M40,60 Q50,76 62,60 Q50,66 40,60 Z", P.ORANGE, sw=3),
        svg.circle(40, 30, 2, "#d7782c", stroke=None),
        svg.circle(70, 26, 2, "#d7782c", stroke=None),
    ]
    return w, h, b


def chicken_bone():
    w, h = 104, 58
    b = [
        svg.line(26, 29, 82, 29, P.BLACK, 18),
        svg.line(26, 29, 82, 29, P.CREAM, 11),
    ]
    for cx in (20, 86):
        b += [svg.circle(cx, 19, 10, P.CREAM), svg.circle(cx, 39, 10, P.CREAM)]
    b.append(svg.rect(22, 23, 62, 12, P.CREAM, stroke=None))
    b.append(svg.path("M34,22 Q52,8 70,22 Q52,30 34,22 Z", "#c98a4a", sw=3))
    return w, h, b


def toothpaste_tube():
    w, h = 112, 54
    b = [
        svg.path("M8,10 L70,16 Q82,20 86,24 L86,30 Q82,34 70,38 L8,44 Q14,27 8,10 Z", P.WHITE),
        svg.path("M24,12 L60,15 L60,39 L24,42 Z", P.TEAL, stroke=None),
        svg.path("M8,10 L70,16 Q82,20 86,24 L86,30 Q82,34 70,38 L8,44 Q14,27 8,10 Z", "none"),
        svg.rect(86, 20, 18, 14, P.BLUE, rx=3),
        svg.polyline([(34, 24), (42, 30), (50, 22)], P.WHITE, 3),
    ]
    return w, h, b


def cotton_swabs():
    w, h = 104, 66
    b = []
    for y0, y1 in ((18, 48), (40, 26)):
        b += [svg.line(18, y0, 86, y1, P.BLACK, 8), svg.line(18, y0, 86, y1, P.PINK, 3.5),
              svg.ellipse(14, y0, 10, 7, P.WHITE), svg.ellipse(90, y1, 10, 7, P.WHITE)]
    return w, h, b


def soap_wrapper():
    w, h = 92, 72
    b = [
        svg.poly([(6, 16), (86, 10), (80, 30), (88, 44), (78, 64), (10, 60), (16, 38)], P.PURPLE),
        svg.ellipse(46, 38, 20, 12, P.WHITE, sw=3),
        svg.circle(40, 36, 4, P.SKY, sw=2),
        svg.circle(52, 40, 3, P.SKY, sw=2),
    ]
    return w, h, b


def roll_tube():
    w, h = 76, 84
    b = [
        svg.rect(14, 18, 48, 56, "#d1a36e", rx=4),
        svg.ellipse(38, 74, 24, 8, "#d1a36e"),
        svg.rect(15, 20, 46, 54, "#d1a36e", stroke=None),
        svg.ellipse(38, 18, 24, 8, "#a87a4a"),
        svg.ellipse(38, 18, 16, 4.5, "#7d5535", stroke=None),
        svg.path("M16,34 Q38,44 60,30 M16,54 Q38,64 60,50", "none", "#a87a4a", 3),
    ]
    return w, h, b


def plaster():
    w, h = 106, 52
    b = [
        svg.rect(8, 12, 90, 28, "#f2c295", rx=14, extra='transform="rotate(-8 53 26)"'),
        svg.rect(38, 14, 30, 24, "#fbe0c6", rx=4, sw=3, extra='transform="rotate(-8 53 26)"'),
    ]
    for x in (18, 26, 80, 88):
        b.append(svg.circle(x, 26 + (53 - x) * 0.14, 2, "#c99a70", stroke=None))
    return w, h, b


def cotton_pad():
    rng = random.Random(21)
    w, h = 72, 72
    return w, h, [
        svg.path(svg.blob(rng, 36, 36, 30, 30, 14, 0.06), P.WHITE),
        svg.path(svg.blob(rng, 40, 40, 14, 10, 8, 0.3), "#d9c3a5", stroke=None, opacity=0.8),
        svg.circle(36, 36, 22, "none", stroke="#dfe6ee", sw=2),
    ]


def broken_comb():
    w, h = 104, 50
    b = [svg.path("M6,10 L70,10 L60,22 L6,22 Z", P.PINK)]
    for x in range(10, 60, 8):
        b.append(svg.rect(x, 20, 4, 22 - (x % 16), P.PINK, rx=2, sw=2.5))
    b.append(svg.path("M76,14 L98,12 L96,22 L78,24 Z", P.PINK, sw=3))
    b.append(svg.rect(84, 22, 4, 16, P.PINK, rx=2, sw=2.5))
    return w, h, b


def blister_pack():
    w, h = 92, 74
    b = [svg.rect(6, 8, 80, 58, P.SILVER, rx=6)]
    for i, (x, y) in enumerate(((24, 24), (46, 24), (68, 24), (24, 50), (46, 50), (68, 50))):
        if i in (1, 3, 5):
            b.append(svg.ellipse(x, y, 8, 7, "#b6bdc9", sw=2.5))
        else:
            b.append(svg.ellipse(x, y, 8, 7, "#ffffff", sw=2.5))
            b.append(svg.ellipse(x, y, 4.5, 3.5, P.PINK, stroke=None))
    return w, h, b
