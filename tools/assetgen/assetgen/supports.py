"""Puts a shelf, a table or a mat under each place where an object belongs.

An object's place is its centre; its underside is half its height lower. Places whose
undersides are at about the same height and close together share one shelf or table.
"""

from . import furniture as F

MERGE_HEIGHT = 18
MERGE_GAP = 24


def _kind(bottom, horizon):
    if bottom < horizon - 15:
        return "floor"
    if bottom < horizon + 170:
        return "table"
    return "shelf"


def plan(places, sizes, horizon):
    """Groups the places into supports: (kind, x0, x1, top)."""
    items = []
    for (x, y), (w, h) in zip(places, sizes):
        bottom = y - h / 2
        items.append([_kind(bottom, horizon), x - w / 2 - 14, x + w / 2 + 14, bottom])
    items.sort(key=lambda it: (it[0], it[1]))
    merged = []
    for it in items:
        for m in merged:
            if (m[0] == it[0] != "floor" and abs(m[3] - it[3]) <= MERGE_HEIGHT
                    and it[1] <= m[2] + MERGE_GAP and m[1] <= it[2] + MERGE_GAP):
                n = m[4] + 1
                m[1], m[2] = min(m[1], it[1]), max(m[2], it[2])
                m[3] = (m[3] * m[4] + it[3]) / n
                m[4] = n
                break
        else:
            merged.append(it + [1])
    return [tuple(m[:4]) for m in merged]


def draw(places, sizes, horizon, table_style="table", mat_colour="#f59ac2"):
    """table_style "none" leaves tables out, for rooms that draw their own worktop."""
    body = []
    for kind, x0, x1, top in plan(places, sizes, horizon):
        x0, x1 = max(x0, 2), min(x1, 1022)
        if kind == "shelf":
            body += F.shelf(x0, x1, top)
        elif kind == "table":
            floor = min(horizon - 28, top - 40)
            if table_style == "none":
                continue
            if table_style == "cabinet":
                body += F.cabinet(x0, x1, top, floor)
            else:
                body += F.table(x0, x1, top, floor)
        else:
            body += F.mat((x0 + x1) / 2, top + 6, (x1 - x0) / 2, 14, mat_colour)
    return body
