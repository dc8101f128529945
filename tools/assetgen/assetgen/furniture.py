"""Room furniture for the 1024x768 backgrounds.

Positions are design points with the origin at the bottom left, as the game places
sprites; Y() turns them into picture rows.
"""

from . import palette as P
from . import svg

HEIGHT = 768
SW = 5


def Y(y):
    return HEIGHT - y


def shelf(x0, x1, top, colour=P.WOOD):
    """A wall shelf whose upper face is at design height `top`."""
    t = Y(top)
    b = []
    for bx in (x0 + 18, x1 - 30):
        b.append(svg.poly([(bx, t + 12), (bx + 12, t + 12), (bx + 12, t + 34)], P.DARK_BROWN, sw=4))
    b.append(svg.rect(x0, t, x1 - x0, 14, colour, rx=4, sw=SW))
    b.append(svg.rect(x0 + 6, t + 3, x1 - x0 - 12, 3, P.WHITE, stroke=None, opacity=0.35))
    return b


def table(x0, x1, top, floor, colour=P.WOOD):
    """A small table standing on the floor at `floor`, its top at `top`."""
    t, f = Y(top), Y(floor)
    return [
        svg.rect(x0 + 10, t + 10, 14, f - t - 10, P.DARK_BROWN, rx=4, sw=4),
        svg.rect(x1 - 24, t + 10, 14, f - t - 10, P.DARK_BROWN, rx=4, sw=4),
        svg.rect(x0, t, x1 - x0, 18, colour, rx=6, sw=SW),
        svg.rect(x0 + 8, t + 4, x1 - x0 - 16, 4, P.WHITE, stroke=None, opacity=0.35),
    ]


def cabinet(x0, x1, top, floor, colour=P.LIGHT_WOOD, knob=P.GOLD):
    """A cupboard with doors standing on the floor; its worktop at `top`."""
    t, f = Y(top), Y(floor)
    w = x1 - x0
    b = [svg.rect(x0 + 4, t + 14, w - 8, f - t - 14, colour, rx=4, sw=SW)]
    doors = max(1, round(w / 90))
    dw = (w - 16) / doors
    for i in range(doors):
        dx = x0 + 8 + i * dw
        b.append(svg.rect(dx + 3, t + 22, dw - 6, f - t - 30, "none", rx=4, stroke=P.DARK_BROWN,
                          sw=3))
        b.append(svg.circle(dx + dw / 2 + (8 if i % 2 == 0 else -8), t + 22 + (f - t - 30) / 2, 4,
                            knob, sw=2.5))
    b.append(svg.rect(x0 - 4, t, w + 8, 16, P.WOOD, rx=5, sw=SW))
    return b


def mat(cx, cy, rx, ry=14, colour=P.PINK):
    """A round mat on the floor under an object that belongs on the floor."""
    return [svg.ellipse(cx, Y(cy), rx, ry, colour, sw=4),
            svg.ellipse(cx, Y(cy), rx - 8, ry - 5, "none", stroke=P.WHITE, sw=2.5, opacity=0.8)]


def window(x0, y0, x1, y1, sky=P.SKY, curtain=P.PINK):
    """A window between design points (x0, y0) bottom left and (x1, y1) top right."""
    t, bt = Y(y1), Y(y0)
    w, h = x1 - x0, bt - t
    b = [
        svg.rect(x0, t, w, h, P.WHITE, rx=6, sw=SW),
        svg.rect(x0 + 10, t + 10, w - 20, h - 20, sky, rx=3, sw=3),
        svg.ellipse(x0 + w * 0.35, t + h * 0.35, w * 0.16, h * 0.07, P.WHITE, stroke=None),
        svg.ellipse(x0 + w * 0.5, t + h * 0.32, w * 0.14, h * 0.08, P.WHITE, stroke=None),
        svg.line(x0 + w / 2, t + 10, x0 + w / 2, bt - 10, P.WHITE, 8),
        svg.line(x0 + 10, t + h / 2, x1 - 10, t + h / 2, P.WHITE, 8),
        svg.rect(x0 - 10, bt - 4, w + 20, 12, P.WHITE, rx=4, sw=4),
    ]
    if curtain:
        for edge, side in ((x0, 1), (x1, -1)):
            b.append(svg.path(f"M{edge - 16 * side},{t - 14} L{edge + w * 0.22 * side},{t - 14} "
                              f"Q{edge + w * 0.1 * side},{t + h * 0.5} {edge + w * 0.2 * side},"
                              f"{bt + 6} L{edge - 16 * side},{bt + 6} Z", curtain, sw=4))
        b.append(svg.rect(x0 - 26, t - 22, w + 52, 10, P.DARK_BROWN, rx=5, sw=3))
    return b


def frame_on_wall(cx, cy, w, h, art):
    t = Y(cy) - h / 2
    x0 = cx - w / 2
    return [svg.rect(x0, t, w, h, P.WOOD, rx=4, sw=4),
            svg.rect(x0 + 8, t + 8, w - 16, h - 16, art, sw=3)]


def door(x0, x1, top, floor, colour=P.LIGHT_WOOD):
    t, f = Y(top), Y(floor)
    w = x1 - x0
    return [svg.rect(x0 - 8, t - 8, w + 16, f - t + 8, P.WHITE, rx=6, sw=4),
            svg.rect(x0, t, w, f - t, colour, rx=4, sw=SW),
            svg.rect(x0 + 14, t + 16, w - 28, (f - t) * 0.35, "none", rx=4, stroke=P.DARK_BROWN,
                     sw=3),
            svg.rect(x0 + 14, t + 30 + (f - t) * 0.35, w - 28, (f - t) * 0.45, "none", rx=4,
                     stroke=P.DARK_BROWN, sw=3),
            svg.circle(x1 - 16, t + (f - t) * 0.55, 6, P.GOLD, sw=3)]


def bed(x0, x1, top, floor, blanket=P.PURPLE):
    t, f = Y(top), Y(floor)
    w = x1 - x0
    return [
        svg.rect(x0, t - 70, 26, f - t + 70, P.WOOD, rx=8, sw=SW),
        svg.rect(x1 - 22, t - 20, 22, f - t + 20, P.WOOD, rx=8, sw=SW),
        svg.rect(x0 + 20, t, w - 36, (f - t) * 0.55, P.WHITE, rx=10, sw=SW),
        svg.rect(x0 + 90, t - 6, w - 106, (f - t) * 0.6, blanket, rx=12, sw=SW),
        svg.path(f"M{x0 + 100},{t + 20} L{x1 - 30},{t + 20}", "none", P.WHITE, 4, opacity=0.6),
        svg.rect(x0 + 24, t + (f - t) * 0.55, w - 44, (f - t) * 0.3, P.DARK_BROWN, rx=4, sw=SW),
    ]


def sofa(x0, x1, top, floor, colour=P.TEAL):
    t, f = Y(top), Y(floor)
    w = x1 - x0
    seat = t + (f - t) * 0.45
    return [
        svg.rect(x0 + 20, t, w - 40, seat - t + 20, colour, rx=18, sw=SW),
        svg.rect(x0 + 30, seat, w - 60, (f - t) * 0.32, "#7fd6cf", rx=12, sw=SW),
        svg.rect(x0, seat - 30, 44, f - seat + 10, colour, rx=16, sw=SW),
        svg.rect(x1 - 44, seat - 30, 44, f - seat + 10, colour, rx=16, sw=SW),
        svg.rect(x0 + 20, f - 8, 14, 14, P.DARK_BROWN, sw=3),
        svg.rect(x1 - 34, f - 8, 14, 14, P.DARK_BROWN, sw=3),
    ]


def rug(cx, cy, rx, ry, colour, edge=P.WHITE):
    return [svg.ellipse(cx, Y(cy), rx, ry, colour, sw=SW),
            svg.ellipse(cx, Y(cy), rx - 16, ry - 10, "none", stroke=edge, sw=4, opacity=0.8)]
