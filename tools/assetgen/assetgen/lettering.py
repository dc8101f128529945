"""Rounded, outlined lettering for the title and the room name plates."""

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
OUTLINE = (59, 42, 48, 255)
SUPERSAMPLE = 3


def font(size):
    return ImageFont.truetype(FONT, size)


def letters(text, size, colours, outline=10, bounce=0, tilt=0):
    """Draws text letter by letter (each its own colour, bounce and tilt) on a clear canvas.

    Drawn at three times the size and scaled down, so the edges come out smooth.
    """
    s = SUPERSAMPLE
    f = font(size * s)
    pad = outline * s * 2 + bounce * s + size * s // 4
    glyphs = []
    x = pad
    for i, ch in enumerate(text):
        adv = f.getlength(ch)
        if ch != " ":
            glyphs.append((ch, x, colours[len(glyphs) % len(colours)], i))
        x += adv
    width = int(x + pad)
    ascent, descent = f.getmetrics()
    height = int(ascent + descent + 2 * pad)
    canvas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for ch, gx, colour, i in glyphs:
        box = int(size * s * 1.6 + 4 * outline * s)
        layer = Image.new("RGBA", (box, box), (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        ox = box // 2 - int(f.getlength(ch) / 2)
        oy = box // 2 - (ascent + descent) // 2
        d.text((ox, oy + outline * s // 2), ch, font=f, fill=(59, 42, 48, 90),
               stroke_width=outline * s, stroke_fill=(59, 42, 48, 90))
        d.text((ox, oy), ch, font=f, fill=colour, stroke_width=outline * s, stroke_fill=OUTLINE)
        d.text((ox, oy), ch, font=f, fill=colour)
        if tilt:
            layer = layer.rotate(tilt if i % 2 else -tilt, resample=Image.BICUBIC)
        dy = (-bounce if i % 2 else bounce) * s
        cx = int(gx + f.getlength(ch) / 2)
        cy = pad + dy + (ascent + descent) // 2
        canvas.alpha_composite(layer, (cx - box // 2, cy - box // 2))
    bbox = canvas.getbbox()
    canvas = canvas.crop(bbox)
    return canvas.resize((max(1, canvas.width // s), max(1, canvas.height // s)), Image.LANCZOS)


def fit(img, w, h):
    """Scales a lettering image into a w x h box, centred, keeping its proportions."""
    k = min(w / img.width, h / img.height, 1.0)
    img = img.resize((max(1, round(img.width * k)), max(1, round(img.height * k))), Image.LANCZOS)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.alpha_composite(img, ((w - img.width) // 2, (h - img.height) // 2))
    return out


def label(text, size=14):
    """Plain small text for the contact sheet."""
    return ImageFont.truetype(LABEL_FONT, size)
