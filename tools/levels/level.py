"""A level being designed: its objects, its hint strokes, and the level file they make."""
import math

from geometry import HAIR, corners, extent, rnd, seg_dist, stroke, wall

LINE_HALF = 0.05     # half the width of a drawn line
GAP = 0.12           # how far above its supports a hint line is drawn; it drops onto them
CUP_BOTTOM = 1.13    # cup centre above its bottom
CUP_RIM = 1.0        # cup rim above its centre
FLOOR = -4.6         # the floor most cups of the later chapters stand on


def star_length_for(ink):
    """ThreeStarLength for a solution of this ink: 1.2 x ink rounded up to a tenth, an exact tenth staying.
    The same arithmetic as LevelAuthor::StarLengthFor (src/authoring/LevelAuthor.cpp), which --author-level
    writes with, so the generator and the tool never disagree."""
    return math.ceil(1.2 * ink * 10 - 1e-3) / 10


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
    def pump(self, x, y, water=60, rot=0, strength=1):
        """A pump at (x, y) turned rot degrees (0 pours down, 90 toward +x); strength multiplies its push (0.25 to
        8: about 4 to 6 makes a jet that crosses the view). The usual strength 1 writes no field."""
        if not 0.25 <= strength <= 8:
            raise ValueError(f"a pump's strength is 0.25 to 8, not {strength}")
        o = {"type": "pump", "pos": [rnd(x), rnd(y)], "AmountOfWater": int(water)}
        if rot:
            o["rotation"] = rnd(rot, 2)
        if strength != 1:
            o["strength"] = rnd(strength, 2)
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

    def mirror(self):
        """Flips the whole level, objects and hint strokes, left for right: a level built like another whose start
        picture must not look like it."""
        for o in self.objects:
            if "pos" in o:
                o["pos"][0] = rnd(-o["pos"][0])
            if o.get("rotation"):
                o["rotation"] = rnd(-o["rotation"], 2)
            if "points" in o:
                # Flipped, an outline runs the other way round; reversed, it keeps its winding.
                o["points"] = [[rnd(-x), y] for x, y in reversed(o["points"])]
        self.strokes = [[(rnd(-x), y) for x, y in s] for s in self.strokes]
        return self

    def ink(self):
        return sum(math.dist(s[i], s[i + 1]) for s in self.strokes for i in range(len(s) - 1))

    def data(self, n):
        tsl = star_length_for(self.ink())
        out = {"level": n, "name": self.name, "mechanic": self.mechanic, "ThreeStarLength": tsl}
        if getattr(self, "no_straight", False):
            out["noStraightSolution"] = True  # --check-shortcuts fails if one straight stroke wins it
        out["objects"] = self.objects
        return out


def cup_at(lv, cx, floor_y=FLOOR, w=1.8):
    """A cup on a slab of width w whose top is floor_y."""
    lv.slab(cx, floor_y, w)
    lv.add({"type": "cup", "pos": [cx, round(floor_y + CUP_BOTTOM + 0.01, 3)]})
    return lv
