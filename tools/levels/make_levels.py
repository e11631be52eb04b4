#!/usr/bin/env python3
"""Writes every level file and hint file: levels 1-10 by hand here, the later chapters by hand in chapterN.py (one file
per chapter of ten), any level no chapter file designs from parametric families.

  make_levels.py [ASSETS_DIR]     (default: the repository's assets/)

Generation is deterministic: each family draws from random.Random(level number).
"""
import math, os, random, sys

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


def cup_shapes(cx, cy):
    """The solid parts of a cup centred at (cx, cy): its two leaning walls and its floor (as Prefabs builds them)."""
    k = 1.2
    shapes = []
    for side in (-1, 1):
        a = math.radians(-side * 4.9)
        c, s = math.cos(a), math.sin(a)
        shapes.append([(cx + k * (side * 0.45 + c * dx - s * dy), cy + k * (0.02 + s * dx + c * dy))
                       for dx, dy in ((-0.07, -0.83), (0.07, -0.83), (0.07, 0.83), (-0.07, 0.83))])
    shapes.append([(cx + k * dx, cy + k * (-0.81 + dy)) for dx, dy in ((-0.48, -0.07), (0.48, -0.07), (0.48, 0.07),
                                                                        (-0.48, 0.07))])
    return shapes


def cup_clear_of(cx, cy, box, side):
    """How far to move a cup at (cx, cy) toward side (+1 right, -1 left) so that it clears box by a hair."""
    ys = [y for _, y in corners(box)]
    e = extent(cup_shapes(cx, cy), 1, min(ys), max(ys))
    xs = [x for x, _ in corners(box)]
    if e is None:
        return 0.0
    need = (max(xs) + HAIR - e[0]) if side > 0 else (e[1] - (min(xs) - HAIR))
    return max(0.0, need)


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


def mirror(lv):
    """The level flipped left to right."""
    for o in lv.objects:
        o["pos"][0] = rnd(-o["pos"][0])
        if "rotation" in o:
            o["rotation"] = rnd(-o["rotation"], 2)
            if o["type"] == "wall" or o["type"] == "heat" or o["type"] == "obstacle":
                pass
        if "points" in o:
            o["points"] = [[rnd(-x), y] for x, y in o["points"]]
    lv.strokes = [[(rnd(-x), y) for x, y in s] for s in lv.strokes]
    return lv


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


# ---------------------------------------------------------------- families for 11-100

def U(rng, a, b):
    return rng.uniform(a, b)


def maybe_mirror(lv, rng):
    return mirror(lv) if rng.random() < 0.5 else lv


NAMES = {
    "ramp": ["Down the slide", "Gentle slope", "Long way down", "Water chute", "Steady pour", "Slip and slide",
             "Easy does it", "Over the hill", "Downhill run", "Rolling river"],
    "stop": ["Catch it", "Backboard", "Splash guard", "Bank shot", "Straw", "Stop right there", "Leaning post",
             "Safety net", "Rebound", "Full stop"],
    "two": ["Fair share", "Twin cups", "Half and half", "Split decision", "Both sides", "Rooftop", "Even pour",
            "Side by side", "Two thirsty cups", "Double up"],
    "heat": ["Too hot", "Steam bath", "Hot floor", "Kettle", "Sizzle", "Mind the stove", "Warm feet", "Boiling point",
             "Fire walk", "Dodge the heat"],
    "block": ["Heads up", "Falling rock", "Drop zone", "Timber", "Crate drop", "Mind your head", "Clear the way",
              "Under pressure", "Block party", "Rockfall"],
    "turn": ["Side spout", "Crooked tap", "Turned around", "Sidestep", "Wrong way tap", "Over the wall",
             "Tipped tap", "Round the bend", "Angle of attack", "Bent spout"],
    "gap": ["Mail slot", "Needle eye", "Tight squeeze", "Letterbox", "Through the crack", "Small window",
            "Slot machine", "Pinhole", "Narrow pass", "Thread it"],
    "pegs": ["Bouncy pegs", "Peg maze", "Scatter", "Rain drops", "Peg forest", "Peg drop", "Ricochet", "Bumper cars",
             "Spray", "Peg storm"],
    "bridge": ["Span it", "Over the gap", "Plank", "Footbridge", "Crossing", "Missing piece", "Gap jump",
               "Bridge builder", "Stepping over", "Connect the dots"],
}


def fam_ramp(n, d, rng):
    lv = Level(NAMES["ramp"][(n - 11) // 10], "ramp")
    span = 3.0 + 2.6 * d + U(rng, -0.3, 0.3)
    slope = U(rng, 0.26, 0.42)
    ex = U(rng, 0.8, 1.8)
    px = ex - span
    ya = U(rng, 1.2, 2.6)
    yb = ya - span * slope
    r = U(rng, 0.17, 0.24)
    lv.pump(px, U(rng, 4.6, 5.2), 60)
    lv.ramp((px - 0.5, ya), (ex, yb), r=r)
    fw = U(rng, 0.8, 1.0)
    top = yb - U(rng, 1.1, 1.8)
    cx = ex + 1.75
    lv.cup(cx, top - 0.3 - fw * 0.9 - 2.14, funnel=True, fw=fw)
    return maybe_mirror(lv, rng)


def fam_stop(n, d, rng):
    lv = Level(NAMES["stop"][(n - 11) // 10], "wall")
    span = 2.8 + 1.6 * d + U(rng, -0.2, 0.2)
    ex = U(rng, 1.8, 2.3)
    px = ex - span
    ya = U(rng, 1.4, 2.6)
    yb = ya - span * U(rng, 0.3, 0.4)
    lv.pump(px, U(rng, 4.7, 5.2), 60)
    lv.ramp((px - 0.8, ya), (ex, yb), r=U(rng, 0.18, 0.23))
    cx = 4.1
    fl = yb - U(rng, 1.5, 2.2) - 2.14
    lv.cup(cx, fl)
    lv.wall((5.0, yb + 0.6), (5.0, fl + 1.6), 0.25)
    return maybe_mirror(lv, rng)


def fam_two(n, d, rng):
    lv = Level(NAMES["two"][(n - 11) // 10], "two cups")
    sh = U(rng, -0.4, 0.4)
    ap = U(rng, 1.8, 2.6)
    ex = U(rng, 2.5, 2.8)
    drop = U(rng, 0.8, 1.2)
    pw = U(rng, 1.1, 1.5)
    lv.pump(sh - pw, 5.0, 60)
    lv.pump(sh + pw, 5.0, 60)
    lv.ramp((sh - ex, ap - drop), (sh, ap), pegs=(0.25,))
    lv.peg(sh, ap - 0.37, 0.2)
    lv.ramp((sh, ap), (sh + ex, ap - drop), pegs=(0.75,))
    lv.strokes = [lv.strokes[0] + lv.strokes[1][1:]]
    fl = ap - drop - U(rng, 1.4, 1.9) - 3.45
    lv.cup(sh - 3.7 + 0.2 * abs(sh), fl, funnel=True, fw=1.0 - 0.3 * abs(sh))
    lv.cup(sh + 3.7 - 0.2 * abs(sh), fl, funnel=True, fw=1.0 - 0.3 * abs(sh))
    if d > 0.3:
        lv.slab(sh, fl - 0.2, 1.8)
        lv.heat(sh, fl, 1.6, 0.4)
    return lv


def fam_heat(n, d, rng):
    lv = Level(NAMES["heat"][(n - 11) // 10], "heat plate")
    px = U(rng, -1.6, -0.4) - 1.2 * d
    span = U(rng, 3.2, 3.8) + 0.8 * d
    ya = U(rng, 0.8, 2.0)
    yb = ya - span * U(rng, 0.3, 0.4)
    lv.pump(px, 5.0, 60)
    lv.slab(px, -5.0, 2.6)
    lv.heat(px, -4.8, 2.4, 0.4)
    lv.ramp((px - 0.6, ya), (px + span - 0.6, yb))
    ex = px + span - 0.6
    fw = 0.8 - 0.2 * d
    cx, fl = ex + 1.45, yb - 1.3 - 0.3 - fw * 0.9 - 2.14
    if d > 0.45:
        plate = Level("", "").heat(ex + 0.4, yb - 2.4 + 0.1, 0.8, 0.3).objects[0]
        cx += cup_clear_of(cx, fl + CUP_BOTTOM + 0.01, plate, +1)
    lv.cup(cx, fl, funnel=True, fw=fw)
    if d > 0.45:
        lv.add(plate)
    return maybe_mirror(lv, rng)


def fam_block(n, d, rng):
    lv = Level(NAMES["block"][(n - 11) // 10], "moving obstacle")
    px = U(rng, -3.6, -2.8)
    ya = U(rng, 2.3, 3.0)
    ex = U(rng, 0.7, 1.2)
    yb = ya - U(rng, 0.9, 1.3)
    lv.pump(px, 5.0, 60)
    bs = U(rng, 0.8, 1.1)
    bx = U(rng, -1.0, -0.2)
    yl = ya + (yb - ya) * (bx - px + 0.5) / (ex - px + 0.5)
    lv.obstacle(bx, yl - 0.6 - bs / 2, bs, bs, U(rng, -15, 15))
    lv.slab(bx, U(rng, -3.2, -2.2), 1.8)
    lv.ramp((px - 0.5, ya), (ex, yb))
    lv.clear_pegs(lv.objects[1])
    lv.cup(ex + 1.7, yb - 1.4 - 1.2 - 2.14, funnel=True)
    return maybe_mirror(lv, rng)


def fam_turn(n, d, rng):
    lv = Level(NAMES["turn"][(n - 11) // 10], "rotated pump")
    wx = U(rng, -0.6, 0.6)
    wb = U(rng, -1.0, 0.2)
    lv.wall((wx, 4.3), (wx, wb), 0.3)
    lv.pump(wx + 0.3, 4.75, 60, rot=U(rng, 80, 100))
    y1 = wb - 0.45
    y2 = y1 - U(rng, 1.2, 1.6)
    x2 = wx - U(rng, 2.0, 2.4)
    lv.ramp((wx + 2.9, y1), (x2, y2), pegs=(0.2, 0.85))
    fw = 0.9
    lv.cup(x2 - 1.5, y2 - 1.3 - 0.3 - fw * 0.9 - 2.14, funnel=True, fw=fw)
    return maybe_mirror(lv, rng)


def fam_gap(n, d, rng):
    lv = Level(NAMES["gap"][(n - 11) // 10], "narrow gap")
    px = U(rng, -3.6, -3.0)
    wx = U(rng, -0.4, 0.4)
    ya = U(rng, 1.6, 2.4)
    x2 = wx + 1.7
    yb = ya - (x2 - px + 0.5) * U(rng, 0.3, 0.38)
    yw = ya + (yb - ya) * (wx - px + 0.5) / (x2 - px + 0.5)
    hi = 0.65 - 0.2 * d
    lv.pump(px, 5.0, 60)
    lv.wall((wx, 5.3), (wx, yw + hi), 0.25)
    lv.wall((wx, yw - 0.4), (wx, yw - 3.6), 0.25)
    lv.line((px - 0.5, ya), (x2, yb))
    lv.peg(px + 0.65, ya - 0.37 - 0.35 * 1.15, 0.2)
    lv.cup(x2 + 1.5, yb - 1.2 - 1.1 - 2.14, funnel=True, fw=0.9)
    return maybe_mirror(lv, rng)


# Touches for single pegs levels, found with tools/levels/check.py: the cup moved right by an amount, and pegs of
# the pyramid (numbered row by row from the top) moved, so that a short stroke across the top pegs no longer wins.
PEG_TOUCH = {28: (0.65, {2: (-0.25, -0.25)})}


def fam_pegs(n, d, rng):
    lv = Level(NAMES["pegs"][(n - 11) // 10], "pegs")
    px = U(rng, -2.4, -1.6)
    lv.pump(px, 5.2, 60)
    rows = 3 + (d > 0.5)
    cup_dx, moved = PEG_TOUCH.get(n, (0.0, {}))
    k = 0
    for i in range(rows):
        for j in range(i + 1):
            dx, dy = moved.get(k, (0.0, 0.0))
            lv.peg(px + (j - i / 2) * 1.2 + (0.1 if i % 2 else 0) + dx, 3.9 - i * 0.75 + dy, U(rng, 0.17, 0.22))
            k += 1
    top = 3.9 - (rows - 1) * 0.75 - 1.2
    x1 = px - 0.6 * rows - 0.5
    ex = px + U(rng, 2.8, 3.2)
    yb = top - (ex - x1) * U(rng, 0.3, 0.38)
    lv.ramp((x1, top), (ex, yb), pegs=(0.2, 0.8))
    lv.cup(ex + 1.8 + cup_dx, yb - 1.3 - 1.2 - 2.14, funnel=True)
    return maybe_mirror(lv, rng)


def fam_bridge(n, d, rng):
    lv = Level(NAMES["bridge"][(n - 11) // 10], "bridge")
    y0 = U(rng, 2.4, 3.2)
    k = U(rng, 0.3, 0.36)
    g1 = U(rng, -1.9, -1.4)
    g2 = g1 + 2.6 + 0.6 * d
    ledge = lambda x: y0 - (x + 4.9) * k
    lv.pump(-2.6 + U(rng, -0.3, 0.3), 5.0, 60)
    lv.wall((-4.9, ledge(-4.9)), (g1, ledge(g1)), 0.3)
    lv.lip(lv.objects[-1])
    lv.wall((g2, ledge(g2)), (3.4, ledge(3.4)), 0.3)
    off = 0.05 + 0.12 + 0.15 / math.cos(math.atan(k))
    lv.line((g1 - 1.5, ledge(g1 - 1.5) + off), (g2 + 1.4, ledge(g2 + 1.4) + off))
    lv.cup(4.1, ledge(3.4) - 4.5)
    lv.wall((5.0, ledge(3.4) + 0.5), (5.0, ledge(3.4) - 3.7), 0.25)
    return lv


def ledge_pair(lv, xa, g1, g2, xb, y0, k, lip=True):
    """Two sloped ledges on one line y = y0 - (x - xa) * k (falling to the right), with a gap from g1 to g2;
    a lip stands at the higher end. Returns the line's height function."""
    y = lambda x: y0 - (x - xa) * k
    lv.wall((xa, y(xa)), (g1, y(g1)), 0.3)
    high = lv.objects[-1]
    lv.wall((g2, y(g2)), (xb, y(xb)), 0.3)
    if lip:
        lv.lip(high)
    return y


def bridge_line(lv, y, a, b, k):
    """A hint stroke lying on the ledges of ledge_pair from x = a to x = b."""
    off = LINE_HALF + GAP + 0.15 / math.cos(math.atan(k))
    return lv.line((a, y(a) + off), (b, y(b) + off))


def combo_hot_drain(lv):
    # heat + a narrow gap: a hot shelf with one drain hole over the cup
    lv.pump(-3.4, 5.0, 60)
    lv.slab(-1.825, -1.0, 6.75)
    lv.slab(3.825, -1.0, 2.75)
    shelf = lv.objects[-1]
    lv.heat(-1.6, -0.8, 5.9, 0.4)
    lv.post(2.575, 1.325, on=shelf)
    lv.ramp((-4.0, 2.6), (1.9, 0.7))
    lv.cup(2.0, -4.95, funnel=True, fw=0.6)


def combo_twin_falls(lv):
    # two cups + falling blocks: two pumps, two tiers, a block hanging under each ramp
    lv.pump(-3.8, 5.0, 60)
    lv.ramp((-4.3, 3.2), (-0.2, 2.0))
    lv.obstacle(-1.6, 1.3, 0.9, 0.9, 10)
    lv.clear_pegs(lv.objects[-1])
    lv.slab(-1.6, -0.9, 1.6)
    lv.cup(1.55, -2.55, funnel=True, fw=0.9)
    lv.pump(3.9, 5.0, 60)
    lv.ramp((4.7, -3.0), (0.2, -4.4))
    lv.obstacle(2.6, -4.9, 0.8, 0.8, -12)
    lv.clear_pegs(lv.objects[-1])
    lv.slab(2.6, -6.6, 1.6)
    lv.cup(-1.55, -8.9, funnel=True, fw=0.9)


def combo_spray_bridge(lv):
    # a rotated pump + a bridge: a tap on a post sprays back onto a broken ledge
    lv.wall((-1.0, 4.3), (-1.0, 2.9), 0.3)
    lv.pump(-1.3, 4.75, 60, rot=-90)
    k = 0.32
    y = ledge_pair(lv, -4.9, -1.4, 1.3, 3.4, 3.0, k)
    bridge_line(lv, y, -3.0, 2.8, k)
    lv.slab(0.0, -3.6, 1.8)
    lv.heat(0.0, -3.4, 1.6, 0.4)
    lv.cup(4.1, y(3.4) - 4.5)
    lv.wall((5.0, y(3.4) + 0.5), (5.0, y(3.4) - 3.7), 0.25)


def combo_hot_pinball(lv):
    # pegs + heat: a diamond of pegs over a hot floor
    px = 0.9
    lv.pump(px, 5.2, 60)
    for i, cnt in enumerate([1, 2, 3, 2]):
        for j in range(cnt):
            lv.peg(px + (j - (cnt - 1) / 2) * 1.1, 3.9 - i * 0.7, 0.19)
    top = 0.7
    cx, fl = px - 3.4 - 1.75 + 0.3, top - 6.3 * 0.33 - 1.3 - 0.3 - 0.9 * 0.9 - 2.14
    # the hot floor runs from just clear of the cup to x = 4.2
    x0 = extent(cup_shapes(cx, fl + CUP_BOTTOM + 0.01), 1, -5.9, -5.2)[1] + HAIR
    lv.slab((x0 + 4.2) / 2, -5.6, 4.2 - x0)
    lv.heat((x0 + 4.2) / 2, -5.4, 4.2 - x0 - 0.2, 0.4)
    lv.ramp((px + 2.9, top), (px - 3.4, top - 6.3 * 0.33), pegs=(0.2, 0.8))
    lv.cup(cx, fl, funnel=True, fw=0.8)


def combo_two_step(lv):
    # a bridge, then a ramp: two strokes
    lv.pump(-3.0, 4.2, 60)
    y = ledge_pair(lv, -4.9, -2.0, 0.7, 2.8, 2.9, 0.35)
    bridge_line(lv, y, -3.5, 2.1, 0.35)
    lv.wall((3.55, y(2.8) + 0.8), (3.55, y(2.8) - 1.4), 0.25)
    lv.slab(-0.65, -0.6, 2.9)
    lv.heat(-0.65, -0.4, 2.7, 0.4)
    lv.slab(3.2, -6.6, 1.6)
    lv.heat(3.2, -6.4, 1.4, 0.4)
    lv.ramp((4.1, -1.2), (0.0, -2.7))
    lv.cup(-1.7, -2.7 - 1.3 - 0.3 - 0.81 - 2.14, funnel=True, fw=0.9)


def combo_crate_alley(lv):
    # heat + a narrow gap + a falling block
    lv.pump(3.4, 5.0, 60)
    lv.slab(3.4, -5.0, 2.4)
    lv.heat(3.4, -4.8, 2.2, 0.4)
    a, b = (3.9, 2.3), (-1.7, 0.45)
    yl = lambda x: a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
    wx = 0.3
    lv.wall((wx, 5.3), (wx, yl(wx) + 0.55), 0.25)
    lv.wall((wx, yl(wx) - 0.4), (wx, yl(wx) - 3.6), 0.25)
    lv.obstacle(1.9, yl(1.9) - 0.6 - 0.45, 0.9, 0.9, 8)
    lv.slab(1.9, -2.6, 1.6)
    lv.line(a, b)
    lv.peg(a[0] - 0.65, yl(a[0] - 0.65) - 0.42, 0.2)
    lv.cup(-3.2, b[1] - 1.2 - 1.1 - 2.14, funnel=True, fw=0.9)


def combo_fountain(lv):
    # rotated pumps + two cups: a fountain that sprays both ways
    lv.wall((0, 4.3), (0, 0.6), 0.3)
    lv.pump(0.3, 4.75, 60, rot=90)
    lv.pump(-0.3, 4.75, 60, rot=-90)
    lv.slab(0, -5.6, 2.0)
    lv.heat(0, -5.4, 1.8, 0.4)
    for s in (-1, 1):
        lv.ramp((s * 0.5, 0.2), (s * 3.3, -0.8), pegs=(0.2, 0.8))
        lv.cup(s * 4.35, -4.6, funnel=True, fw=0.3)


def combo_hot_crossing(lv):
    # heat + a bridge + a falling block: a wide hot pit, and a block hanging in it that is no support
    lv.pump(4.35, 5.0, 60)
    k = 0.31
    y = lambda x: 1.6 + (x - 4.9) * k   # rises to the right
    lv.wall((4.9, y(4.9)), (2.4, y(2.4)), 0.3)
    lv.lip(lv.objects[-1])
    lv.wall((-1.3, y(-1.3)), (-3.4, y(-3.4)), 0.3)
    pit = Level("", "").slab(0.55, -3.6, 3.6).objects[0]
    for x in (2.4, -1.3):
        lv.post(x, y(x) - 0.175, on=pit)
    lv.slab(0.55, -3.6, 3.6)
    lv.heat(0.55, -3.4, 3.4, 0.4)
    lv.obstacle(0.55, y(0.55) - 0.8, 1.0, 1.0, 0)
    off = LINE_HALF + GAP + 0.15 / math.cos(math.atan(k))
    lv.line((3.9, y(3.9) + off), (-2.8, y(-2.8) + off))
    lv.cup(-4.1, y(-3.4) - 4.5)
    lv.wall((-5.0, y(-3.4) + 0.5), (-5.0, y(-3.4) - 3.7), 0.25)


def combo_finale(lv):
    # three cups in three lanes: a falling block over heat, a rotated pump, and a hot shelf with a drain
    floor = -4.6
    lv.slab(0, floor, 10.4)
    base = lv.objects[-1]
    for x in (-1.75, 1.75):
        lv.post(x, 5.425, on=base)
    cy = floor + CUP_BOTTOM + 0.01

    def cup_left_of(cx, wall):
        lv.add({"type": "cup", "pos": [rnd(cx - cup_clear_of(cx, cy, wall, -1)), rnd(cy)]})
    # left lane
    lv.pump(-4.3, 5.0, 60)
    lv.heat(-4.3, floor + 0.2, 1.6, 0.4)
    lv.obstacle(-3.7, 1.0, 0.8, 0.8, 12)
    lv.ramp((-4.9, 2.4), (-2.6, 1.6))
    cup_left_of(-2.45, lv.objects[1])
    # middle lane
    lv.pump(1.3, 4.75, 60, rot=-90)
    lv.heat(-0.8, floor + 0.2, 1.4, 0.4)
    lv.ramp((-1.5, 0.4), (0.0, -0.15), pegs=(0.2, 0.75))
    cup_left_of(1.1, lv.objects[2])
    # right lane
    lv.pump(3.1, 5.0, 60)
    lv.slab(3.06, -0.6, 2.37)
    lv.heat(3.03, -0.4, 2.2, 0.4)
    lv.post(5.1, 2.025, on=base)
    backstop = lv.objects[-1]
    lv.ramp((2.4, 2.1), (4.3, 1.4))
    cup_left_of(4.5, backstop)


COMBOS = [
    ("Hot drain", "heat and a narrow gap", combo_hot_drain),
    ("Twin falls", "two cups and falling blocks", combo_twin_falls),
    ("Spray bridge", "a rotated pump and a bridge", combo_spray_bridge),
    ("Hot pinball", "pegs and heat", combo_hot_pinball),
    ("Two step", "a bridge and a ramp", combo_two_step),
    ("Crate alley", "heat, a narrow gap and a falling block", combo_crate_alley),
    ("Fountain", "rotated pumps and two cups", combo_fountain),
    ("Hot crossing", "heat, a bridge and a falling block", combo_hot_crossing),
    ("Grand finale", "three cups, heat, a falling block, a rotated pump and a drain", combo_finale),
]


def fam_combo(n, d, rng):
    name, mechanic, build = COMBOS[(n - 20) // 10]
    lv = Level(name, "combination: " + mechanic)
    build(lv)
    return lv


FAMILIES = [fam_ramp, fam_stop, fam_two, fam_heat, fam_block, fam_turn, fam_gap, fam_pegs, fam_bridge, fam_combo]
# Seed bumps for levels whose first draw did not play well (found by tools/levels/check.py).
BUMP = {}


def build_all():
    # Designed by hand; they build on this module's helpers.
    # Each chapter of ten lives in its own file, chapterN.py, with a CHAPTER table of its level builders.
    import importlib
    designed = dict(HAND)
    for c in range(2, 11):
        if os.path.exists(os.path.join(HERE, f"chapter{c}.py")):
            designed.update(importlib.import_module(f"chapter{c}").CHAPTER)
    levels, hints = {}, {}
    for n, f in designed.items():
        lv = f()
        levels[n], hints[n] = lv.data(n), lv.strokes
    for n in range(11, 101):
        if n in designed:
            continue
        if not FAMILIES:
            break
        fam = FAMILIES[(n - 11) % len(FAMILIES)]
        lv = fam(n, (n - 11) / 89, random.Random(n * 1000 + BUMP.get(n, 0)))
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
