#!/usr/bin/env python3
"""Writes every level file and hint file: levels 1-10 by hand, 11-100 from parametric families.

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
        tsl = math.ceil(round(1.2 * self.ink(), 6) * 10) / 10
        return {"level": n, "name": self.name, "mechanic": self.mechanic, "ThreeStarLength": tsl,
                "objects": self.objects}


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


HAND = {1: level1}


# ---------------------------------------------------------------- families for 11-100

FAMILIES = []


def build_all():
    levels, hints = {}, {}
    for n, f in HAND.items():
        lv = f()
        levels[n], hints[n] = lv.data(n), lv.strokes
    for n in range(11, 101):
        if not FAMILIES:
            break
        fam = FAMILIES[(n - 11) % len(FAMILIES)]
        lv = fam(n, (n - 11) / 89, random.Random(n))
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
