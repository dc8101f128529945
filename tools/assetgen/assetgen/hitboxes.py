"""Picture sizes chosen for the finger rather than for the drawing.

The game hit-tests whole picture boxes: a carried object is put in place when its box, 100
points above the finger, holds the place point; trash, objects and tools are picked through
their boxes, the first in table order winning where boxes overlap. These pictures get a canvas
of their own size (width, height). A smaller canvas shrinks the drawing to fit (so a piece stops
covering its neighbours' boxes at any tilt); a larger one leaves a clear margin around the
drawing, which stays the size and in the place it was (so a place near the bottom edge still
leaves the finger 40 points of screen, and the drawing covers nothing more).
tests/e2e/tools/drop_windows_test.cpp checks the windows these sizes give.
"""

from . import svg

CANVAS = {
    # Places near the bottom edge: the box reaches 40 points above the screen's edge.
    "Kids_FixItem5.png": (112, 140),      # the car, placed at y 70
    "Bathroom_FixItem4.png": (64, 132),   # the shampoo, placed at y 74 in the toilet
    # The Kids room's spinning top lies across the rests of the first two tools: at its
    # smallest it leaves the soap tool a strip along its top.
    "Kids_FixItem7.png": (50, 50),
    # Trash lying close together: some grow into the gaps, their neighbours shrink.
    "Kids_DustbinItems5.png": (56, 112),
    "Bed_DustbinItem1.png": (70, 60),
    "Bed_DustbinItem5.png": (60, 100),
    "Bed_DustbinItem6.png": (72, 72),
    "Bed_DustbinItem9.png": (92, 104),
    "Garden_DustbinDust3.png": (70, 72),
    "K_DustbinItem3.png": (70, 50),
    "K_DustbinItem7.png": (90, 92),
    "Bath_DustbinItems5.png": (60, 70),
    "Bath_DustbinItems9.png": (92, 84),
    # The bed room's slippers lie beside the mop's rest: smaller, they show beside its head.
    "Bed_BoxItem2.png": (80, 72),
    # Objects lying close together, likewise.
    "Kids_FixItem1.png": (80, 94),
    "Bed_BoxItem5.png": (50, 67),
    "Bed_BoxItem6.png": (100, 90),
    "Bed_BoxItem7.png": (108, 100),
    "Kitchen_FixItem1.png": (90, 63),
    "Kitchen_FixItem2.png": (93, 72),
    "Kitchen_FixItem3.png": (50, 80),
    "Kitchen_FixItem9.png": (120, 120),
    "Bathroom_FixItem3.png": (60, 90),
    "Bathroom_FixItem7.png": (90, 116),
}


def fit(name, w, h, body):
    """The drawing (w, h, body) on the picture's own canvas: (width, height, body, drawn size)."""
    if name not in CANVAS:
        return w, h, body, (w, h)
    cw, ch = CANVAS[name]
    s = min(1.0, cw / w, ch / h)
    dx, dy = (cw - w * s) / 2, (ch - h * s) / 2
    moved = svg.group(body, transform=f"translate({dx:g} {dy:g}) scale({s:g})")
    return cw, ch, [moved], (w * s, h * s)
