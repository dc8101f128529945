"""The 1024x768 backgrounds: a wall, a floor and furniture where each room's objects belong."""

import random

from . import furniture as F
from . import layout, render, supports, svg
from . import palette as P
from .furniture import Y

W, H = 1024, 768


def wall(colour, pattern, horizon, accent="#ffffff"):
    top = Y(horizon)
    b = [svg.rect(0, 0, W, top, colour, stroke=None)]
    if pattern == "stripes":
        for x in range(0, W, 64):
            b.append(svg.rect(x, 0, 28, top, accent, stroke=None, opacity=0.3))
    elif pattern == "dots":
        for row, y in enumerate(range(30, int(top), 56)):
            for x in range(30 + (row % 2) * 28, W, 56):
                b.append(svg.circle(x, y, 6, accent, stroke=None, opacity=0.45))
    elif pattern == "tiles":
        for y in range(int(top) % 56, int(top), 56):
            b.append(svg.line(0, y, W, y, accent, 3, opacity=0.7))
        for x in range(0, W, 56):
            b.append(svg.line(x, 0, x, top, accent, 3, opacity=0.7))
    return b


def floor(colour, pattern, horizon, accent="#3b2a30"):
    top = Y(horizon)
    b = [svg.rect(0, top, W, H - top, colour, stroke=None)]
    if pattern == "wood":
        for i, y in enumerate(range(int(top) + 34, H, 34)):
            b.append(svg.line(0, y, W, y, accent, 2.5, opacity=0.35))
            for x in range(80 + (i % 3) * 90, W, 270):
                b.append(svg.line(x, y - 34, x, y, accent, 2.5, opacity=0.35))
    elif pattern == "checker":
        size = 64
        for r, y in enumerate(range(int(top), H, size)):
            for c, x in enumerate(range(0, W, size)):
                if (r + c) % 2:
                    b.append(svg.rect(x, y, size, size, accent, stroke=None, opacity=0.5))
    return b


def skirting(horizon, colour=P.WHITE):
    return [svg.rect(-10, Y(horizon) - 16, W + 20, 20, colour, sw=4)]


def room(parts):
    return render.svg_to_image(svg.document(W, H, parts))


def _supports(places, sizes, horizon, **kw):
    return supports.draw(places, sizes, horizon, **kw)


def kids(sizes):
    h = 290
    return room(wall("#cfe8ff", "dots", h) + floor("#e9b98a", "wood", h) + skirting(h)
                + F.window(575, 560, 715, 710, curtain=P.YELLOW)
                + F.rug(520, 150, 300, 80, "#b7e3a8", P.WHITE)
                + F.frame_on_wall(880, 620, 90, 70, P.LEMON)
                + _supports(layout.KIDS_PLACES, sizes, h, mat_colour=P.PINK))


def bed(sizes):
    h = 330
    return room(wall("#e6dcff", "stripes", h) + floor("#deae7e", "wood", h) + skirting(h)
                + F.window(650, 600, 790, 730, curtain=P.PINK)
                + F.bed(640, 1016, 290, 110)
                + F.rug(330, 130, 220, 60, "#ffd1e3")
                + _supports(layout.BED_PLACES, sizes, h, mat_colour=P.SKY))


def living(sizes):
    h = 260
    return room(wall("#fff0d6", "stripes", h, accent="#ffe2b0") + floor("#c98f5a", "wood", h)
                + skirting(h)
                + F.door(840, 930, 640, 262)
                + F.sofa(640, 900, 400, 215, P.TEAL)
                + F.rug(430, 130, 280, 70, "#f6c6a0")
                + _supports(layout.LIVING_PLACES, sizes, h, mat_colour=P.YELLOW))


def kitchen(sizes):
    h = 220
    top = 230  # the worktop under the fruit bowl and the bottle
    counter = F.cabinet(300, 860, top, 120)
    oven = [svg.rect(520, Y(top) + 26, 150, Y(130) - Y(top) - 30, P.SILVER, rx=6, sw=5),
            svg.rect(540, Y(top) + 50, 110, 60, P.DARK_GREY, rx=6, sw=4),
            svg.rect(550, Y(top) + 34, 90, 8, P.DARK_GREY, rx=4, stroke=None),
            svg.ellipse(560, Y(top) - 2, 24, 5, P.DARK_GREY, sw=3),
            svg.ellipse(630, Y(top) - 2, 24, 5, P.DARK_GREY, sw=3)]
    return room(wall("#e3f5ea", "tiles", h) + floor("#ffffff", "checker", h, accent="#f4b6b6")
                + skirting(h, P.LIGHT_WOOD)
                + F.window(380, 400, 500, 530, curtain=P.RED)
                + counter + oven
                + _supports(layout.KITCHEN_PLACES, sizes, h, table_style="none",
                            mat_colour=P.GREEN))


def _mirror(cx, cy, r):
    return [svg.circle(cx, Y(cy), r, P.WHITE, sw=5), svg.circle(cx, Y(cy), r - 10, P.SKY, sw=3),
            svg.line(cx - 20, Y(cy) + 10, cx + 10, Y(cy) - 20, P.WHITE, 5, opacity=0.8)]


def _bathtub(x0, x1, rim, floor_y):
    t, f = Y(rim), Y(floor_y)
    b = [svg.path(f"M{x0 + 40},{t} L{x0 + 40},{t - 44} L{x0 + 74},{t - 44} L{x0 + 74},{t - 30}",
                  "none", P.BLACK, 14),
         svg.path(f"M{x0 + 40},{t} L{x0 + 40},{t - 44} L{x0 + 74},{t - 44} L{x0 + 74},{t - 30}",
                  "none", P.SILVER, 7),
         svg.rect(x0, t, x1 - x0, f - t, P.WHITE, rx=26, sw=5),
         svg.rect(x0 - 8, t - 6, x1 - x0 + 16, 22, P.WHITE, rx=11, sw=5)]
    for x in range(x0 + 40, x1 - 20, 60):
        b.append(svg.line(x, t + 30, x, f - 20, "#cfe8ff", 4))
    b += [svg.rect(x0 + 20, f - 6, 24, 16, P.GOLD, rx=4, sw=3),
          svg.rect(x1 - 44, f - 6, 24, 16, P.GOLD, rx=4, sw=3)]
    return b


def bathroom(sizes):
    h = 470
    return room(wall("#dff3fb", "tiles", h) + floor("#ffffff", "checker", h, accent="#9fd3ef")
                + skirting(h, "#9fd3ef")
                + _mirror(380, 640, 55)
                + _bathtub(150, 450, 520, 380)
                + F.rug(620, 300, 130, 44, "#b7e3a8")
                + _supports(layout.BATHROOM_PLACES, sizes, h, table_style="cabinet",
                            mat_colour=P.PURPLE))


def _toilet_bowl(cx, floor_y):
    f = Y(floor_y)
    return [svg.rect(cx - 50, f - 210, 100, 80, P.WHITE, rx=10, sw=5),
            svg.rect(cx - 20, f - 190, 40, 10, P.SILVER, rx=4, sw=3),
            svg.path(f"M{cx - 40},{f - 60} L{cx + 40},{f - 60} L{cx + 30},{f} L{cx - 30},{f} Z",
                     P.WHITE, sw=5),
            svg.ellipse(cx, f - 100, 80, 28, P.WHITE, sw=5),
            svg.ellipse(cx, f - 104, 60, 16, "#cfe8ff", sw=3)]


def toilet(sizes):
    h = 470
    return room(wall("#fde3ec", "tiles", h) + floor("#ffffff", "checker", h, accent="#f7b6d2")
                + skirting(h, "#f7b6d2")
                + F.window(420, 560, 560, 720, curtain=None)
                + _toilet_bowl(500, 300)
                + _supports(layout.TOILET_PLACES, sizes, h, table_style="cabinet",
                            mat_colour=P.TEAL))


def garden(sizes):
    rng = random.Random(41)
    ground = 400
    defs = svg.linear_gradient("sky", ((0, "#8fd0ff"), (1, "#e4f6ff")))
    b = [svg.rect(0, 0, W, Y(ground), "url(#sky)", stroke=None),
         svg.circle(900, 90, 50, P.YELLOW, sw=5)]
    for cx, cy in ((620, 110), (780, 200)):
        b.append(svg.path(svg.blob(rng, cx, cy, 70, 26, 9, 0.2), P.WHITE, sw=4))
    # Fence across the back of the lawn.
    top, bottom = Y(545), Y(ground) + 10
    b.append(svg.rect(0, top + 40, W, 16, P.LIGHT_WOOD, sw=4))
    b.append(svg.rect(0, bottom - 50, W, 16, P.LIGHT_WOOD, sw=4))
    for x in range(8, W, 52):
        b.append(svg.path(f"M{x},{bottom} L{x},{top + 14} L{x + 20},{top} L{x + 40},{top + 14} "
                          f"L{x + 40},{bottom} Z", "#f6dcb4", sw=4))
    # A tree on the left whose crown reaches the top of the screen.
    b.append(svg.rect(170, Y(620), 50, Y(ground) - Y(620) + 10, P.BROWN, rx=8, sw=5))
    for cx, cy, r in ((120, 70, 90), (260, 60, 100), (400, 80, 90), (200, 150, 80),
                      (330, 150, 70)):
        b.append(svg.circle(cx, cy, r, P.GREEN, sw=5))
    for cx, cy in ((150, 60), (280, 40), (390, 110), (220, 160)):
        b.append(svg.circle(cx, cy, 9, P.RED, sw=3))
    b.append(svg.rect(0, Y(ground), W, H - Y(ground), "#9bd77a", stroke=None))
    b.append(svg.line(0, Y(ground), W, Y(ground), P.DARK_GREEN, 4))
    for _ in range(40):
        x, y = rng.uniform(10, W - 10), rng.uniform(Y(ground) + 20, H - 10)
        b.append(svg.path(f"M{x - 8:.0f},{y:.0f} L{x - 4:.0f},{y - 12:.0f} L{x:.0f},{y:.0f} "
                          f"L{x + 4:.0f},{y - 14:.0f} L{x + 8:.0f},{y:.0f}", "none",
                          P.DARK_GREEN, 3))
    # Stepping stones to the tools' places beside the beds.
    for x, y in ((691, 160), (721, 110), (660, 60)):
        b.append(svg.ellipse(x, Y(y), 34, 12, P.GREY, sw=4))
    for (cx, cy), _n in layout.GARDEN_BEDS:
        b.append(svg.ellipse(cx, Y(cy - 58), 140, 16, "#3b2a30", stroke=None, opacity=0.15))
    return render.svg_to_image(svg.document(W, H, b, defs))


def main_screen():
    h = 300
    rng = random.Random(7)
    b = (wall("#d7ecff", "dots", h) + floor("#e9b98a", "wood", h) + skirting(h)
         + F.window(70, 420, 250, 620, curtain=P.PINK)
         + F.window(774, 420, 954, 620, curtain=P.PINK)
         + F.rug(512, 120, 360, 80, "#ffd1e3"))
    for _ in range(12):
        b.append(svg.circle(rng.uniform(300, 720), rng.uniform(30, 260), rng.uniform(3, 6),
                            P.WHITE, stroke=None, opacity=0.6))
    return render.svg_to_image(svg.document(W, H, b))


def level_screen():
    rng = random.Random(17)
    defs = svg.linear_gradient("bg", ((0, "#bfe6ff"), (1, "#fff0f6")))
    b = [svg.rect(0, 0, W, H, "url(#bg)", stroke=None)]
    colours = [P.PINK, P.YELLOW, P.GREEN, P.PURPLE, P.ORANGE, P.TEAL]
    for i in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        if i % 3 == 0:
            b.append(svg.poly(svg.star_points(x, y, 12, 5), colours[i % 6], sw=2.5, opacity=0.7))
        else:
            b.append(svg.circle(x, y, rng.uniform(5, 10), colours[i % 6], stroke=None,
                                opacity=0.5))
    return render.svg_to_image(svg.document(W, H, b, defs))


ROOMS = {
    "Kids_bg.png": ("kids", kids),
    "B_bg.png": ("bed", bed),
    "L_Background.png": ("living", living),
    "Gardenbg.png": ("garden", garden),
    "Kitchen_bg.png": ("kitchen", kitchen),
    "Bathroombg.png": ("bathroom", bathroom),
    "BgToilet.png": ("toilet", toilet),
}
