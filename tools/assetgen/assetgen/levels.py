"""The level screen's room tiles, name plates and the frame drawn over them."""

from PIL import Image

from . import lettering, render, svg
from . import palette as P

TILE_W, TILE_H = 232, 184
PLATE_W, PLATE_H = 212, 58
FRAME_COLOURS = [P.PINK, P.PURPLE, P.ORANGE, P.GREEN, P.YELLOW, P.BLUE, P.TEAL]
PLATE_COLOURS = [(242, 107, 107), (180, 138, 230), (249, 166, 90), (79, 158, 74),
                 (230, 160, 40), (63, 111, 181), (40, 150, 140)]


def tile(level, room_background):
    """A framed thumbnail of the room; the top part is left for the name plate."""
    i = level - 1
    border = 12
    thumb_w, thumb_h = TILE_W - 2 * border, TILE_H - 2 * border - 16
    frame = svg.document(TILE_W, TILE_H, [
        svg.rect(4, 6, TILE_W - 8, TILE_H - 8, "#3b2a30", rx=22, stroke=None, opacity=0.25),
        svg.rect(3, 3, TILE_W - 6, TILE_H - 9, FRAME_COLOURS[i], rx=22, sw=5),
    ])
    img = render.svg_to_image(frame)
    thumb = room_background.convert("RGBA").resize((thumb_w, thumb_h), Image.LANCZOS)
    mask = render.svg_to_image(svg.document(thumb_w, thumb_h, [
        svg.rect(0, 0, thumb_w, thumb_h, "#ffffff", rx=14, stroke=None)])).getchannel("A")
    img.paste(thumb, (border, border + 10), mask)
    edge = svg.document(TILE_W, TILE_H, [
        svg.rect(border, border + 10, thumb_w, thumb_h, "none", rx=14, sw=4)])
    img.alpha_composite(render.svg_to_image(edge))
    return img


def plate(level, name, inset=0):
    """A ribbon banner with the room's name; inset leaves its left part clear (the level
    screen's home button stands over the left of the first plate)."""
    r, g, b = PLATE_COLOURS[level - 1]
    fill = f"#{r:02x}{g:02x}{b:02x}"
    w, h = PLATE_W - inset, PLATE_H
    ribbon = svg.document(w, h, [
        svg.path(f"M4,14 L26,14 L26,50 L4,50 L14,32 Z", fill, sw=4, opacity=1),
        svg.path(f"M{w - 4},14 L{w - 26},14 L{w - 26},50 L{w - 4},50 L{w - 14},32 Z", fill, sw=4),
        svg.rect(16, 4, w - 32, h - 14, fill, rx=12, sw=4),
        svg.rect(24, 9, w - 48, 6, "#ffffff", rx=3, stroke=None, opacity=0.35),
    ])
    img = render.svg_to_image(ribbon)
    text = lettering.letters(name, 30, [(255, 255, 255, 255)], outline=4)
    text = lettering.fit(text, w - 44, h - 18)
    img.alpha_composite(text, ((w - text.width) // 2, 2 + (h - 14 - text.height) // 2))
    out = Image.new("RGBA", (PLATE_W, PLATE_H), (0, 0, 0, 0))
    out.alpha_composite(img, (inset, 0))
    return out


def overlay():
    """A frame round the level screen with bunting along the top; clear in the middle."""
    w, h = 1024, 768
    b = [svg.rect(6, 6, w - 12, h - 12, "none", rx=30, stroke="#3b2a30", sw=18),
         svg.rect(6, 6, w - 12, h - 12, "none", rx=30, stroke=P.LIGHT_WOOD, sw=10)]
    colours = [P.RED, P.YELLOW, P.GREEN, P.BLUE, P.PURPLE, P.PINK, P.ORANGE]
    b.append(svg.path("M30,10 Q512,46 994,10", "none", "#3b2a30", 3))
    for i, x in enumerate(range(250, 790, 36)):
        y = 10 + 18 * (1 - ((x - 512) / 482) ** 2) - 2
        b.append(svg.poly([(x - 13, y), (x + 13, y), (x, y + 22)], colours[i % 7], sw=3))
    for cx, cy in ((30, 30), (994, 30), (30, 738), (994, 738)):
        b.append(svg.poly(svg.star_points(cx, cy, 22, 9), P.YELLOW, sw=3))
    return render.svg_to_image(svg.document(w, h, b))
