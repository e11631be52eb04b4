#!/usr/bin/env python3
"""Writes every level file and hint file: levels 1-10 by hand here, each later chapter of ten by hand in its own
file, chapterN.py.

  make_levels.py [ASSETS_DIR]     (default: the repository's assets/)

"""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from funnel import wall, hint, stroke  # noqa: E402

LINE_HALF = 0.05     # half the width of a drawn line
GAP = 0.12           # how far above its supports a hint line is drawn; it drops onto them
CUP_BOTTOM = 1.13    # cup centre above its bottom
CUP_RIM = 1.0        # cup rim above its centre


def rnd(v, d=3):
    return round(v + 0.0, d)


def seg_dist(p, a, b):
    """Distance from point p to the segment a-b."""
    (px, py), (ax, ay), (bx, by) = p, a, b
    L2 = (bx - ax) ** 2 + (by - ay) ** 2
    f = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / L2))
    return math.hypot(px - ax - f * (bx - ax), py - ay - f * (by - ay))


# ---------------------------------------------------------------- shapes, for fitting pieces together
HAIR = 0.004         # how far apart two pieces that rest on each other are set


def star_length_for(ink):
    """ThreeStarLength for a solution of this ink: 1.2 x ink rounded up to a tenth, an exact tenth staying.
    The same arithmetic as LevelAuthor::StarLengthFor (src/authoring/LevelAuthor.cpp), which --author-level
    writes with, so the generator and the tool never disagree."""
    return math.ceil(1.2 * ink * 10 - 1e-3) / 10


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


class Level:
    def __init__(self, name, mechanic):
        self.name, self.mechanic = name, mechanic
        self.objects, self.strokes = [], []

    def add(self, *objs):
        for o in objs:
            if isinstance(o, list):
                self.objects.extend(o)
            else:
                self.objects.append(o)
        return self

    # --- objects ---
    def pump(self, x, y, water=60, rot=0):
        o = {"type": "pump", "pos": [rnd(x), rnd(y)], "AmountOfWater": int(water)}
        if rot:
            o["rotation"] = rnd(rot, 2)
        return self.add(o)

    def peg(self, x, y, r=0.2):
        return self.add({"type": "peg", "pos": [rnd(x), rnd(y)], "radius": r})

    def wall(self, a, b, t=0.25):
        return self.add(wall(a, b, t))

    def post(self, x, top, on, t=0.25):
        """A vertical wall at x from height top (its top face) down onto the object on."""
        foot = extent([corners(on)], 0, x - t / 2, x + t / 2)[1] + HAIR
        return self.wall((x, top - t / 2), (x, foot + t / 2), t)

    def lip(self, ledge, h=0.65, t=0.25):
        """A lip standing square on a sloped ledge at its higher end, flush with the ledge's end; h tall."""
        (cx, cy), (w, th) = ledge["pos"], ledge["size"]
        a = math.radians(ledge.get("rotation", 0))
        d = (math.cos(a), math.sin(a))
        n = (-d[1], d[0]) if d[0] >= 0 else (d[1], -d[0])   # the ledge's upward normal
        sg = 1 if d[1] > 0 else -1                          # which end is the higher one
        foot = (cx + sg * d[0] * (w - t) / 2 + n[0] * (th / 2 + HAIR), cy + sg * d[1] * (w - t) / 2 + n[1] * (th / 2 + HAIR))
        return self.wall((foot[0] + n[0] * t / 2, foot[1] + n[1] * t / 2),
                         (foot[0] + n[0] * (h - t / 2), foot[1] + n[1] * (h - t / 2)), t)

    def clear_pegs(self, block):
        """Lowers a block until it is clear of every peg (by a hair)."""
        def gap():
            poly = corners(block)
            best = 9.0
            for o in self.objects:
                if o["type"] != "peg":
                    continue
                px, py = o["pos"]
                inside = all((q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0]) >= 0
                             for p, q in zip(poly, poly[1:] + poly[:1]))
                d = min(seg_dist((px, py), p, q) for p, q in zip(poly, poly[1:] + poly[:1]))
                best = min(best, (-d if inside else d) - o["radius"])
            return best
        while gap() < HAIR:
            block["pos"][1] = rnd(block["pos"][1] - 0.002)
        return self

    def slab(self, cx, top, w, t=0.3):
        """A level slab whose top surface is at height top."""
        return self.add({"type": "wall", "pos": [rnd(cx), rnd(top - t / 2)], "size": [rnd(w), t]})

    def heat(self, cx, cy, w, h=0.4, rot=0):
        o = {"type": "heat", "pos": [rnd(cx), rnd(cy)], "size": [rnd(w), rnd(h)]}
        if rot:
            o["rotation"] = rnd(rot, 2)
        return self.add(o)

    def obstacle(self, cx, cy, w, h, rot=0):
        o = {"type": "obstacle", "pos": [rnd(cx), rnd(cy)], "size": [rnd(w), rnd(h)]}
        if rot:
            o["rotation"] = rnd(rot, 2)
        return self.add(o)

    def cup(self, cx, floor_y, funnel=False, floor_w=2.0, fw=1.0):
        """A cup on a floor slab whose top is floor_y; a funnel of half-width 0.55 + fw above its rim."""
        self.slab(cx, floor_y, floor_w)
        self.add({"type": "cup", "pos": [rnd(cx), rnd(floor_y + CUP_BOTTOM + 0.01)]})
        if funnel:
            fw = min(fw, 5.1 - abs(cx) - 0.6)
            top = floor_y + CUP_BOTTOM + 0.01 + CUP_RIM
            for s in (-1, 1):
                self.wall((cx + s * (0.5 + fw), top + 0.3 + fw * 0.9), (cx + s * 0.5, top + 0.3), 0.2)
        return self

    def rim(self, cx, floor_y):
        """Height of the rim of a cup made by cup()."""
        return floor_y + CUP_BOTTOM + 0.01 + CUP_RIM

    # --- lines ---
    def line(self, *pts, step=0.4):
        """A hint stroke through the given points (straight pieces resampled about step apart)."""
        out = []
        for a, b in zip(pts, pts[1:]):
            s = stroke(a, b, step)
            out.extend(s if not out else s[1:])
        self.strokes.append(out)
        return self

    def ramp(self, a, b, pegs=(0.22, 0.8), r=0.2, gap=GAP):
        """A hint stroke from a to b and pegs under it at the given fractions of its length."""
        (x1, y1), (x2, y2) = a, b
        L = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / L, (y2 - y1) / L
        nx, ny = -uy, ux
        if ny < 0:
            nx, ny = -nx, -ny
        d = LINE_HALF + gap + r
        for f in pegs:
            self.peg(x1 + (x2 - x1) * f - nx * d, y1 + (y2 - y1) * f - ny * d, r)
        return self.line(a, b)

    def ink(self):
        return sum(math.dist(s[i], s[i + 1]) for s in self.strokes for i in range(len(s) - 1))

    def data(self, n):
        tsl = star_length_for(self.ink())
        out = {"level": n, "name": self.name, "mechanic": self.mechanic, "ThreeStarLength": tsl}
        if getattr(self, "no_straight", False):
            out["noStraightSolution"] = True  # --check-shortcuts fails if one straight stroke wins it
        out["objects"] = self.objects
        return out


# ---------------------------------------------------------------- levels 1-10, by hand

def level1():
    lv = Level("First pour", "a ramp into a cup")
    lv.pump(-2.8, 4.6, 60)
    lv.ramp((-3.3, 1.7), (0.9, 0.1))
    lv.cup(2.6, -4.4, funnel=True)
    return lv


def level2():
    lv = Level("Backstop", "a wall that stops a stream")
    lv.pump(-3.6, 5.0, 60)
    lv.wall((-4.4, 3.4), (-1.2, 1.6))
    cx, fl = 1.0, -4.2
    lv.cup(cx, fl)
    # The stream leaves the ramp too fast and flies over the cup; a board laid on the two pegs beyond it
    # takes the stream on its upper face and sends it back down into the cup. The pegs hold the board
    # however fast or slowly it is drawn, and they stand above the stream's path, so alone they catch nothing.
    r = lv.rim(cx, fl)
    lv.ramp((cx - 0.3, r + 0.34), (cx + 3.6, r + 2.06), pegs=(0.45, 0.85), gap=0.15)
    return lv


def level3():
    lv = Level("Share the rain", "two cups")
    lv.pump(-1.3, 5.0, 60)
    lv.pump(1.3, 5.0, 60)
    lv.ramp((-2.7, 1.2), (0, 2.2), pegs=(0.25,))
    lv.peg(0, 2.2 - 0.37, 0.2)
    lv.ramp((0, 2.2), (2.7, 1.2), pegs=(0.75,))
    lv.strokes = [lv.strokes[0] + lv.strokes[1][1:]]
    lv.cup(-3.7, -3.5, funnel=True, fw=1.0)
    lv.cup(3.7, -3.5, funnel=True, fw=1.0)
    return lv


def level4():
    lv = Level("Hot plate", "a heat plate to avoid")
    lv.pump(-1.0, 5.0, 60)
    lv.slab(-1.0, -5.0, 2.6)
    lv.heat(-1.0, -4.8, 2.4, 0.4)
    lv.ramp((-1.6, 1.4), (2.0, 0.0))
    lv.cup(3.4, -4.2, funnel=True, fw=0.8)
    return lv


def level5():
    lv = Level("Look out below", "a falling block")
    lv.pump(-3.2, 5.0, 60)
    lv.obstacle(-0.4, 0.6, 1.0, 1.0)
    lv.slab(-0.4, -2.6, 1.8)
    lv.ramp((-3.7, 2.6), (0.9, 1.5))
    lv.cup(2.6, -4.4, funnel=True)
    return lv


def level6():
    lv = Level("Sideways tap", "a rotated pump")
    lv.wall((0, 4.3), (0, -0.6), 0.3)
    lv.pump(0.3, 4.75, 60, rot=90)
    lv.ramp((2.9, -1.0), (-2.0, -2.4), pegs=(0.2, 0.85))
    lv.cup(-3.5, -6.3, funnel=True, fw=0.9)
    return lv


def level7():
    lv = Level("Keyhole", "a narrow gap")
    lv.pump(-3.2, 5.0, 60)
    lv.wall((0, 5.3), (0, 1.35), 0.25)
    lv.wall((0, 0.3), (0, -3.2), 0.25)
    lv.line((-3.7, 1.95), (1.7, 0.05))
    lv.peg(-2.55, 1.55 - 0.37, 0.2)
    lv.cup(3.2, -4.6, funnel=True, fw=0.9)
    return lv


def level8():
    lv = Level("Pinball", "pegs that scatter the stream")
    lv.pump(-2.0, 5.2, 60)
    for i, row in enumerate([[-2.0], [-2.6, -1.4], [-3.2, -2.0, -0.8]]):
        for x in row:
            lv.peg(x + (0.1 if i == 1 else 0), 3.9 - i * 0.75, 0.2)
    lv.ramp((-4.6, 1.0), (0.9, -1.0), pegs=(0.2, 0.8))
    lv.cup(2.7, -5.0, funnel=True)
    return lv


def level9():
    lv = Level("Mind the gap", "a bridge between two ledges")
    lv.pump(-2.6, 5.0, 60)
    lv.wall((-4.9, 2.9), (-1.6, 1.8), 0.3)
    lv.lip(lv.objects[-1])
    lv.wall((1.2, 0.867), (3.4, 0.133), 0.3)
    lv.line((-3.2, 2.663), (2.6, 0.73))
    lv.cup(4.1, -3.6)
    lv.wall((5.0, 0.6), (5.0, -2.6), 0.25)
    return lv


def level10():
    lv = Level("Grand tour", "heat, a narrow gap and two cups")
    lv.pump(-4.3, 5.1, 70)
    lv.slab(-4.3, -5.2, 1.6)
    lv.heat(-4.3, -5.0, 1.4, 0.4)
    lv.wall((-2.6, 5.3), (-2.6, 2.3), 0.25)
    lv.wall((-2.6, 1.3), (-2.6, -2.5), 0.25)
    lv.line((-4.8, 2.6), (-1.4, 1.2))
    lv.peg(-4.1, 2.31 - 0.37, 0.2)
    lv.cup(-0.6, -4.0, funnel=True, fw=0.8)
    lv.pump(2.4, 5.1, 60)
    lv.slab(2.4, -1.8, 1.4)
    lv.heat(2.4, -1.6, 1.2, 0.4)
    lv.ramp((1.4, 1.62), (3.3, 0.9), pegs=(0.3, 0.8))
    lv.cup(4.1, -5.2, funnel=True, fw=0.5)
    lv.post(5.1, 1.325, on=lv.objects[-1])
    return lv


HAND = {n: globals()[f"level{n}"] for n in range(1, 11)}


def build_all():
    """Every level: 1-10 from this module, each later chapter of ten from its own file, chapterN.py, with a
    CHAPTER table of its level builders. A level no file builds is an error: nothing is made up."""
    import importlib
    designed = dict(HAND)
    for c in range(2, 11):
        designed.update(importlib.import_module(f"chapter{c}").CHAPTER)
    missing = [n for n in range(1, 101) if n not in designed]
    if missing:
        sys.exit(f"make_levels: no builder for levels {missing}")
    levels, hints = {}, {}
    for n, f in sorted(designed.items()):
        lv = f()
        levels[n], hints[n] = lv.data(n), lv.strokes
    return levels, hints


def random_short_stroke(level, strokes, rng):
    """A straight stroke of less than half the hint's ink, somewhere in the level's space."""
    total = sum(math.dist(s[i], s[i + 1]) for s in strokes for i in range(len(s) - 1))
    L = rng.uniform(0.25, 0.49) * total
    for _ in range(100):
        x, y = rng.uniform(-5.0, 5.0), rng.uniform(-8.0, 5.0)
        a = rng.uniform(0, math.pi)
        x2, y2 = x + L * math.cos(a), y + L * math.sin(a)
        if -5.2 < x2 < 5.2 and -9 < y2 < 5.6:
            return stroke((x, y), (x2, y2), 0.4)
    return stroke((0, 0), (L, 0), 0.4)


def write_level(path, lvl):
    import json
    with open(path, "w") as f:
        json.dump(lvl, f, indent=2)
        f.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    levels, hints = build_all()
    for n in levels:
        write_level(os.path.join(root, "levels", f"level{n}.json"), levels[n])
        hint(os.path.join(root, "hints", f"hint{n}.txt"), hints[n])
    print(f"wrote {len(levels)} levels")


if __name__ == "__main__":
    main()
