"""Tiny SVG builder: shapes with the game's bold dark outline by default."""

import math

OUTLINE = "#3b2a30"
WIDTH = 4.0


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def _style(fill, stroke, sw, opacity, extra):
    parts = [f'fill="{fill}"']
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{_fmt(sw)}" '
                     'stroke-linejoin="round" stroke-linecap="round"')
    if opacity != 1:
        parts.append(f'opacity="{_fmt(opacity)}"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=WIDTH, opacity=1, extra=""):
    return (f'<circle cx="{_fmt(cx)}" cy="{_fmt(cy)}" r="{_fmt(r)}" '
            f'{_style(fill, stroke, sw, opacity, extra)}/>')


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=WIDTH, opacity=1, extra=""):
    return (f'<ellipse cx="{_fmt(cx)}" cy="{_fmt(cy)}" rx="{_fmt(rx)}" ry="{_fmt(ry)}" '
            f'{_style(fill, stroke, sw, opacity, extra)}/>')


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, sw=WIDTH, opacity=1, extra=""):
    return (f'<rect x="{_fmt(x)}" y="{_fmt(y)}" width="{_fmt(w)}" height="{_fmt(h)}" '
            f'rx="{_fmt(rx)}" {_style(fill, stroke, sw, opacity, extra)}/>')


def path(d, fill, stroke=OUTLINE, sw=WIDTH, opacity=1, extra=""):
    return f'<path d="{d}" {_style(fill, stroke, sw, opacity, extra)}/>'


def poly(points, fill, stroke=OUTLINE, sw=WIDTH, opacity=1, extra=""):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return f'<polygon points="{pts}" {_style(fill, stroke, sw, opacity, extra)}/>'


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=WIDTH, opacity=1):
    return (f'<line x1="{_fmt(x1)}" y1="{_fmt(y1)}" x2="{_fmt(x2)}" y2="{_fmt(y2)}" '
            f'{_style("none", stroke, sw, opacity, "")}/>')


def polyline(points, stroke=OUTLINE, sw=WIDTH, opacity=1):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return f'<polyline points="{pts}" {_style("none", stroke, sw, opacity, "")}/>'


def group(children, transform="", opacity=1):
    attrs = f' transform="{transform}"' if transform else ""
    if opacity != 1:
        attrs += f' opacity="{_fmt(opacity)}"'
    return f"<g{attrs}>" + "".join(children) + "</g>"


def rotate(deg, cx, cy):
    return f"rotate({_fmt(float(deg))} {_fmt(float(cx))} {_fmt(float(cy))})"


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{_fmt(float(o))}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f"{s}</linearGradient>")


def radial_gradient(gid, stops):
    s = "".join(f'<stop offset="{_fmt(float(o))}" stop-color="{c}" '
                f'stop-opacity="{_fmt(float(a))}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}">{s}</radialGradient>'


def document(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{"".join(body)}</svg>')


def smooth_closed(points):
    """Closed Catmull-Rom curve through the points, as an SVG path."""
    n = len(points)
    d = [f"M{_fmt(float(points[0][0]))},{_fmt(float(points[0][1]))}"]
    for i in range(n):
        p0, p1 = points[(i - 1) % n], points[i]
        p2, p3 = points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C" + " ".join(f"{_fmt(float(a))},{_fmt(float(b))}" for a, b in (c1, c2, p2)))
    return "".join(d) + "Z"


def blob(rng, cx, cy, rx, ry, points=9, wobble=0.25):
    """Random rounded blob path around an ellipse (for stains, bushes and clouds)."""
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth_closed(pts)


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
