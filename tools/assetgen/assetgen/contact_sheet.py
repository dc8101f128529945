"""One PNG showing every picture of the pack on a checkerboard, with its name and size."""

from PIL import Image, ImageDraw

from . import lettering

CELL = 168
LABEL = 30
COLUMNS = 10


def _checker(w, h, step=12):
    img = Image.new("RGBA", (w, h), (236, 236, 236, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, step):
        for x in range((y // step % 2) * step, w, 2 * step):
            d.rectangle((x, y, x + step - 1, y + step - 1), fill=(204, 204, 204, 255))
    return img


def sheet(pictures):
    """pictures: name -> image, drawn at full size when it fits a cell, else scaled down."""
    names = sorted(pictures, key=str.lower)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    out = Image.new("RGBA", (COLUMNS * CELL, rows * (CELL + LABEL)), (255, 255, 255, 255))
    d = ImageDraw.Draw(out)
    font = lettering.label(11)
    for i, name in enumerate(names):
        x, y = (i % COLUMNS) * CELL, (i // COLUMNS) * (CELL + LABEL)
        img = pictures[name].convert("RGBA")
        box = CELL - 8
        cell = _checker(box, box)
        k = min(1.0, box / img.width, box / img.height)
        shown = img if k == 1.0 else img.resize((max(1, int(img.width * k)),
                                                 max(1, int(img.height * k))), Image.LANCZOS)
        cell.alpha_composite(shown, ((box - shown.width) // 2, (box - shown.height) // 2))
        out.alpha_composite(cell, (x + 4, y + 4))
        scale = "" if k == 1.0 else f"  1:{1 / k:.1f}"
        d.text((x + 4, y + CELL - 2), name, fill=(40, 30, 35, 255), font=font)
        d.text((x + 4, y + CELL + 12), f"{img.width}x{img.height}{scale}",
               fill=(110, 110, 110, 255),
               font=font)
    return out
