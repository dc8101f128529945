"""Dirt to clean: cobwebs and dust bunnies, wall smudges, floor puddles and the spider."""

import math
import random

from . import palette as P
from . import svg
from .item import spot


def cobweb(seed, size=110, spokes=8):
    rng = random.Random(seed)
    c = size / 2
    r = c - 6
    b = []
    angles = [2 * math.pi * i / spokes + rng.uniform(-0.15, 0.15) for i in range(spokes)]
    for a in angles:
        b.append(svg.line(c, c, c + r * math.cos(a), c + r * math.sin(a), P.DARK_GREY, 5))
    for k in range(1, 5):
        ring = [(c + r * k / 4.4 * math.cos(a), c + r * k / 4.4 * math.sin(a)) for a in angles]
        b.append(svg.polyline(ring + ring[:1], P.DARK_GREY, 5))
    for a in angles:
        b.append(svg.line(c, c, c + r * math.cos(a), c + r * math.sin(a), P.WHITE, 2.5))
    for k in range(1, 5):
        ring = [(c + r * k / 4.4 * math.cos(a), c + r * k / 4.4 * math.sin(a)) for a in angles]
        b.append(svg.polyline(ring + ring[:1], P.WHITE, 2.5))
    b.append(svg.circle(c, c, 5, P.WHITE, sw=2))
    return size, size, b


def dust_bunny(seed, w=110, h=90, eyes=True):
    rng = random.Random(seed)
    pts = []
    n = 28
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1.0 if i % 2 == 0 else 0.78 + rng.uniform(-0.05, 0.05)
        pts.append((w / 2 + math.cos(a) * (w / 2 - 6) * k, h / 2 + math.sin(a) * (h / 2 - 6) * k))
    b = [svg.path(svg.smooth_closed(pts), "#e6e8ee", sw=3.5),
         svg.path(svg.blob(rng, w / 2, h / 2 + 4, w / 3, h / 3.2, 9, 0.2), "#cfd3dd", stroke=None)]
    for _ in range(6):
        x, y = rng.uniform(w * 0.25, w * 0.75), rng.uniform(h * 0.3, h * 0.75)
        b.append(svg.path(f"M{x:.1f},{y:.1f} q6,-6 12,0", "none", P.DARK_GREY, 2))
    if eyes:
        b += [svg.circle(w / 2 - 11, h / 2 - 4, 5, P.WHITE, sw=2.5),
              svg.circle(w / 2 + 11, h / 2 - 4, 5, P.WHITE, sw=2.5),
              svg.circle(w / 2 - 10, h / 2 - 3, 2.2, P.BLACK, stroke=None),
              svg.circle(w / 2 + 12, h / 2 - 3, 2.2, P.BLACK, stroke=None)]
    return w, h, b


def white_dust(k):
    """The four white dust patches: two cobwebs and two dust bunnies."""
    if k == 1:
        return cobweb(101, 110, 8)
    if k == 2:
        return dust_bunny(102, 104, 86, eyes=True)
    if k == 3:
        return cobweb(103, 96, 7)
    return dust_bunny(104, 120, 80, eyes=False)


def wall_smudge(seed, w, h, tone):
    rng = random.Random(seed)
    # The blob wobbles up to 22% outwards: shrink it so it stays inside the picture.
    rx, ry = (w / 2 - 6) / 1.22, (h / 2 - 6) / 1.22
    b = [svg.path(svg.blob(rng, w / 2, h / 2, rx, ry, 10, 0.22), tone,
                  stroke="#6b5a4a", sw=3, opacity=0.85)]
    for _ in range(3):
        rx, ry = rng.uniform(w * 0.1, w * 0.22), rng.uniform(h * 0.08, h * 0.2)
        cx, cy = rng.uniform(w * 0.3, w * 0.7), rng.uniform(h * 0.3, h * 0.7)
        b.append(svg.path(svg.blob(rng, cx, cy, rx, ry, 7, 0.3), "#5a4636", stroke=None,
                          opacity=0.35))
    for _ in range(6):
        b.append(svg.circle(rng.uniform(8, w - 8), rng.uniform(8, h - 8), rng.uniform(2, 4),
                            "#5a4636", stroke=None, opacity=0.6))
    return w, h, b


WALL_SMUDGES = ((201, 110, 90, "#9c8a74"), (202, 96, 110, "#8f8a7a"),
                (203, 124, 84, "#a38c6e"), (204, 100, 100, "#8b7d6d"))


def wall_dust(k):
    seed, w, h, tone = WALL_SMUDGES[k - 1]
    return wall_smudge(seed, w, h, tone)


def puddle(seed, w, h, tone, drops=3):
    rng = random.Random(seed)
    rx, ry = (w / 2 - 6) / 1.2, (h / 2 - 6) / 1.2
    b = [svg.path(svg.blob(rng, w / 2, h / 2, rx, ry, 10, 0.2), tone, sw=3.5),
         svg.path(svg.blob(rng, w / 2 - w * 0.08, h / 2 - h * 0.06, w / 4, h / 5, 7, 0.25),
                  "#ffffff", stroke=None, opacity=0.22)]
    for _ in range(drops):
        a = rng.uniform(0, 2 * math.pi)
        b.append(svg.circle(w / 2 + math.cos(a) * w * 0.3, h / 2 + math.sin(a) * h * 0.28,
                            rng.uniform(3, 5), tone, sw=2.5))
    b.append(spot(w * 0.35, h * 0.35, w * 0.08, h * 0.05, opacity=0.4))
    return w, h, b


MUD = "#8a6244"
# (seed, width, height, colour) of the floor stains: mud, juice and soapy grime.
BATH_FLOOR = ((301, 120, 76, MUD), (302, 96, 70, "#9b7455"), (303, 132, 84, "#7d5a40"),
              (304, 84, 64, "#a07a58"), (305, 110, 90, MUD), (306, 76, 62, "#8f6a4c"),
              (307, 126, 72, "#97704f"), (308, 90, 80, "#7d5a40"), (309, 104, 66, "#a07a58"),
              (310, 80, 72, MUD), (311, 116, 80, "#8f6a4c"), (312, 94, 64, "#9b7455"))
KIDS_FLOOR = ((401, 110, 74, "#8a6244"), (402, 92, 70, "#c0705a"), (403, 120, 80, "#9b7455"),
              (404, 86, 66, "#b27a3e"), (405, 104, 76, "#8f6a4c"), (406, 96, 72, "#c0705a"),
              (407, 112, 70, "#7d5a40"))


def bath_floor_dust(k):
    return puddle(*BATH_FLOOR[k - 1])


def kids_floor_dust(k):
    return puddle(*KIDS_FLOOR[k - 1], drops=4)


def spider():
    w, h = 96, 96
    b = [svg.line(48, 0, 48, 30, P.DARK_GREY, 2.5)]
    for side in (-1, 1):
        for i, (dx, dy) in enumerate(((30, -16), (36, 0), (34, 16), (26, 30))):
            kx, ky = 48 + side * 20, 52 + dy * 0.5
            b.append(svg.polyline([(48 + side * 8, 50 + i * 4), (kx, ky - 10),
                                   (48 + side * (dx + 8), 52 + dy)], P.BLACK, 4))
    b += [
        svg.ellipse(48, 62, 20, 18, "#5b4a6e"),
        svg.circle(48, 38, 15, "#6d5a82"),
        svg.circle(42, 35, 6, P.WHITE, sw=2.5), svg.circle(54, 35, 6, P.WHITE, sw=2.5),
        svg.circle(43, 36, 2.8, P.BLACK, stroke=None),
        svg.circle(55, 36, 2.8, P.BLACK, stroke=None),
        svg.path("M42,44 Q48,49 54,44", "none", P.WHITE, 2.5),
        svg.circle(40, 66, 3, P.PINK, stroke=None, opacity=0.8),
        spot(42, 56, 6, 3, opacity=0.3),
    ]
    return w, h, b
