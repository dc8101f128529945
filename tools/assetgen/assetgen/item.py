"""Helpers for drawing one object picture: canvas, soft highlight and shadow."""

from . import render, svg


def picture(w, h, body, defs=""):
    return render.svg_to_image(svg.document(w, h, body, defs))


def shine(d):
    """A white highlight shape without outline, drawn over a fill."""
    return svg.path(d, "#ffffff", stroke=None, opacity=0.45)


def shade(d):
    return svg.path(d, "#3b2a30", stroke=None, opacity=0.15)


def spot(cx, cy, rx, ry, fill="#ffffff", opacity=0.5):
    return svg.ellipse(cx, cy, rx, ry, fill, stroke=None, opacity=opacity)
