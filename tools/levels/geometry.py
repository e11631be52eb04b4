"""Geometry for placing level pieces by hand: rounding, distances, box corners, clipping, walls and strokes."""
import math

HAIR = 0.004  # how far apart two pieces that rest on each other are set


def rnd(v, d=3):
    return round(v + 0.0, d)


def seg_dist(p, a, b):
    """Distance from point p to the segment a-b."""
    (px, py), (ax, ay), (bx, by) = p, a, b
    L2 = (bx - ax) ** 2 + (by - ay) ** 2
    f = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / L2))
    return math.hypot(px - ax - f * (bx - ax), py - ay - f * (by - ay))


def corners(o):
    """The corners of a box object (wall, heat plate or block), counter-clockwise."""
    (cx, cy), (w, h) = o["pos"], o["size"]
    a = math.radians(o.get("rotation", 0))
    c, s = math.cos(a), math.sin(a)
    return [(cx + c * dx - s * dy, cy + s * dx + c * dy) for dx, dy in
            ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))]


def clip(poly, axis, lo, hi):
    """The part of a convex polygon with lo <= coordinate axis <= hi."""
    for bound, keep in ((lo, lambda v: v >= lo), (hi, lambda v: v <= hi)):
        out = []
        for p, q in zip(poly, poly[1:] + poly[:1]):
            if keep(p[axis]):
                out.append(p)
            if keep(p[axis]) != keep(q[axis]):
                f = (bound - p[axis]) / (q[axis] - p[axis])
                out.append((p[0] + (q[0] - p[0]) * f, p[1] + (q[1] - p[1]) * f))
        poly = out
        if not poly:
            return []
    return poly


def extent(polys, axis, lo, hi):
    """(min, max) of the other coordinate over the polygons' parts within lo..hi on axis, or None."""
    vals = [p[1 - axis] for poly in polys for p in clip(poly, axis, lo, hi)]
    return (min(vals), max(vals)) if vals else None


def wall(a, b, t=0.25):
    """A wall object of thickness t from point a to point b (its ends reach t/2 past them)."""
    (x1, y1), (x2, y2) = a, b
    length = math.hypot(x2 - x1, y2 - y1) + t
    rot = math.degrees(math.atan2(y2 - y1, x2 - x1))
    return {"type": "wall", "pos": [round((x1 + x2) / 2, 3), round((y1 + y2) / 2, 3)],
            "size": [round(length, 3), t], "rotation": round(rot, 2)}


def stroke(a, b, step=0.45):
    """The points of a straight stroke from a to b, about step apart, both ends included."""
    (x1, y1), (x2, y2) = a, b
    n = max(1, int(math.hypot(x2 - x1, y2 - y1) / step))
    return [(round(x1 + (x2 - x1) * i / n, 3), round(y1 + (y2 - y1) * i / n, 3)) for i in range(n + 1)]
