"""Levels 31-40, designed by hand: several cups from one stream or two, filled side by side or one after another.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter4.py [ASSETS_DIR] [LEVEL...]
"""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level, CUP_BOTTOM, GAP, LINE_HALF  # noqa: E402
from level import FLOOR, cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Many Cups"
MECHANIC = "several cups from one stream or two"
TIPS = {31: "Every cup needs its 30 drops"}


def small_cup(lv, cx, floor_y, scale, w=1.2):
    """A cup made smaller by scale on a slab whose top is floor_y: it holds fewer droplets and spills sooner."""
    lv.slab(cx, floor_y, w)
    lv.add({"type": "cup", "pos": [cx, round(floor_y + CUP_BOTTOM * scale + 0.01, 3)], "scale": scale})
    return lv


def polygon(lv, *pts):
    """A static shape with the given outline (world units)."""
    return lv.add({"type": "polygon", "pos": [0, 0], "points": [[round(x, 3), round(y, 3)] for x, y in pts]})


def roof(lv, ax, ay, half, drop, at=0.55):
    """A roof stroke with its apex at (ax, ay) and its eaves half away and drop lower, and two pegs that hold it up
    under its arms at the fraction at of the way out."""
    k = math.hypot(half, drop)
    d = (LINE_HALF + GAP + 0.2) * k / half
    for s in (-1, 1):
        lv.peg(ax + s * half * at, ay - drop * at - d, 0.2)
    return lv.line((ax - half, ay - drop), (ax, ay), (ax + half, ay - drop))


def overflow():
    # The little cup under the tap fills first and then spills over its rim; a line from its rim carries the
    # spill on to the big cup below.
    lv = Level("Overflow", "a full cup spills into the next")
    lv.pump(-2.6, 3.4, 150)
    small_cup(lv, -2.6, 0.0, 0.7)
    lv.wall((-3.35, 0.0), (-3.35, 2.2), 0.2)
    cup_at(lv, 1.4, FLOOR)
    lv.peg(-0.3, -0.42, 0.2)
    lv.line((-2.0, 0.98), (0.2, -0.1))
    return lv


def parting_stone():
    # A stone wedge splits the stream before anything is drawn; the two halves fall to nothing, so each half
    # needs a ramp of its own, one to the low cup on the left, one to the high cup on the right.
    lv = Level("Parting stone", "a fixed wedge splits the stream; a ramp for each half")
    lv.pump(0.0, 4.0, 84)
    polygon(lv, (-0.7, 2.0), (0.7, 2.0), (0.0, 2.7))
    cup_at(lv, -3.9, FLOOR + 2.6, 1.4)
    cup_at(lv, 4.2, FLOOR + 1.0, 1.4)
    lv.ramp((-0.5, 1.0), (-3.2, 0.2), pegs=(0.25, 0.8))
    lv.ramp((0.5, 1.0), (3.0, -0.2), pegs=(0.25, 0.8))
    lv.no_straight = True
    return lv


def three_ways():
    # The stream falls between two pegs to nothing. A roof on them gives half of it to the left cup; the other
    # half runs through a funnel onto a third peg, where a second roof shares it between the two cups below.
    lv = Level("Three ways", "a roof on two pegs and one on a single peg share one stream among three cups")
    lv.pump(-1.4, 3.3, 300)
    cup_at(lv, -3.3, FLOOR + 1.6, 1.4)
    lv.wall((-4.15, FLOOR + 1.6), (-4.15, FLOOR + 5.4), 0.2)
    lv.wall((-0.2, 0.9), (0.55, 0.1), 0.2)
    lv.wall((2.2, 0.9), (1.45, 0.1), 0.2)
    lv.peg(1.45, -1.3, 0.2)
    cup_at(lv, -0.2, FLOOR)
    cup_at(lv, 3.1, FLOOR)
    lv.wall((4.12, FLOOR), (4.12, FLOOR + 3.0), 0.2)
    roof(lv, -1.4, 2.48, 1.2, 0.53)
    lv.line((0.35, -1.7), (1.45, -1.02), (2.55, -1.7))
    lv.no_straight = True
    return lv


def upstairs():
    # Two taps pour into the same cup, one high and one low. The low one fills it alone; the high one's water
    # has to be carried over the low tap and the cup to the cup on the far shelf.
    lv = Level("Upstairs, downstairs", "a ramp carries the upper tap's water over a cup to the next")
    lv.pump(-1.6, 5.0, 49)
    lv.pump(-1.6, -0.9, 32)
    cup_at(lv, -1.6, FLOOR)
    cup_at(lv, 3.6, FLOOR + 1.8)
    lv.ramp((-2.4, 1.6), (2.6, 0.2), pegs=(0.3, 0.8))
    return lv


def fountain():
    # The little cup on the pillar fills and then spills over both rims onto its wide shelf; a line from each
    # end of the shelf takes the spill on to the cups on either side.
    lv = Level("Fountain of cups", "a little cup spills both ways into two more")
    lv.pump(0.0, 2.0, 240)
    small_cup(lv, 0.0, -0.6, 0.7, w=2.6)
    for side in (-1, 1):
        cup_at(lv, side * 3.6, FLOOR)
        lv.wall((side * 4.42, FLOOR + 0.11), (side * 4.42, FLOOR + 4.0), 0.2)
        lv.ramp((side * 1.35, -0.7), (side * 3.1, -1.5), pegs=(0.15, 0.85))
    lv.no_straight = True
    return lv


def two_taps():
    # Two taps, three cups, and both streams fall between the cups. The small tap has enough for one cup: a ramp
    # takes it left. The big one falls between two pegs: a roof on them shares it between the other two.
    lv = Level("Two taps, three cups", "a ramp for one tap and a roof that shares the other")
    lv.pump(-2.3, 3.8, 50)
    lv.pump(2.0, 3.8, 160)
    cup_at(lv, -4.1, FLOOR + 1.2, 1.4)
    lv.wall((-4.92, FLOOR + 1.31), (-4.92, FLOOR + 4.6), 0.2)
    cup_at(lv, -0.8, FLOOR)
    lv.wall((-1.62, FLOOR + 0.11), (-1.62, FLOOR + 3.4), 0.2)
    cup_at(lv, 3.9, FLOOR + 1.2, 1.4)
    lv.wall((4.72, FLOOR + 1.31), (4.72, FLOOR + 6.4), 0.2)
    lv.ramp((-1.9, 1.0), (-3.7, 0.1), pegs=(0.2, 0.8))
    roof(lv, 2.0, 2.4, 1.3, 0.5)
    lv.no_straight = True
    return lv


def staircase():
    # Three cups down a staircase, two of them little: the top one fills under the tap and spills onto its shelf,
    # and a line from the shelf's end takes the spill to the next; that one fills and spills in turn.
    lv = Level("Staircase", "three cups filled one after another by their spills")
    lv.pump(-3.6, 3.9, 300)
    small_cup(lv, -3.6, 2.0, 0.7, w=2.0)
    lv.wall((-4.45, 2.11), (-4.45, 3.8), 0.2)
    small_cup(lv, -0.2, -1.0, 0.7, w=2.0)
    lv.wall((-1.1, -0.89), (-1.1, 0.5), 0.2)
    cup_at(lv, 3.7, FLOOR)
    lv.ramp((-2.5, 1.9), (-0.7, 1.0), pegs=(0.15, 0.85))
    lv.ramp((0.9, -1.1), (2.6, -1.9), pegs=(0.15, 0.85))
    lv.no_straight = True
    return lv


def side_tap():
    # The tap in the right wall pours sideways into the little cup below it, which fills and spills across its
    # shelf; a line takes the spill to the middle cup. The top tap pours onto a hot plate beside the third cup:
    # a second line carries its water over the plate, and a wall keeps what splashes off the plate from the
    # middle cup.
    lv = Level("Side tap, hot plate", "a sideways tap fills a little cup that spills on; a ramp over a hot plate")
    lv.pump(4.4, 2.2, 210, rot=-90)
    small_cup(lv, 4.2, 0.4, 0.55, w=2.2)
    lv.wall((5.1, 0.51), (5.1, 3.2), 0.2)
    cup_at(lv, -0.5, FLOOR)
    lv.pump(-2.6, 5.0, 110)
    lv.heat(-2.6, -1.0, 1.6, 0.3)
    lv.wall((-1.62, -1.3), (-1.62, 0.2), 0.2)
    cup_at(lv, -4.0, FLOOR + 0.6, 1.4)
    lv.wall((-4.85, FLOOR + 0.71), (-4.85, FLOOR + 4.2), 0.2)
    lv.ramp((3.05, 0.3), (1.2, -0.5), pegs=(0.15, 0.85))
    lv.ramp((-2.0, 1.0), (-3.6, 0.1), pegs=(0.2, 0.85))
    lv.no_straight = True
    return lv


def three_for_one():
    # Everything at once: a roof on two pegs shares the stream; the left half fills the little cup, whose spill a
    # line takes down to the middle cup; the right half falls on a hot plate unless a ramp carries it past the
    # plate to the wall beside the far cup.
    lv = Level("Three for one", "a roof, a spilling cup and a ramp past a hot plate share one tap among three cups")
    lv.pump(0.4, 3.6, 400)
    small_cup(lv, -1.6, -0.4, 0.55, w=2.4)
    lv.wall((-2.16, -0.29), (-2.16, 1.6), 0.2)
    cup_at(lv, 2.25, FLOOR - 1.6)
    lv.wall((3.12, FLOOR - 1.49), (3.12, -1.6), 0.2)
    lv.heat(3.0, -0.7, 2.0, 0.3)
    cup_at(lv, 4.0, FLOOR - 0.6, 1.4)
    lv.wall((4.82, FLOOR - 0.49), (4.82, 1.2), 0.2)
    roof(lv, 0.55, 2.5, 1.3, 0.5)
    lv.ramp((-0.3, -0.5), (0.7, -0.95), pegs=(0.15, 0.85))
    lv.ramp((2.2, 1.3), (3.9, 0.75), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def basin():
    # The stream falls between the cups onto two pegs at different heights: a board on them tips all the water
    # one way. A basin drawn on them, level at its lips however its floor slopes, fills and spills both ways.
    lv = Level("Basin", "a basin on two pegs fills and spills into a cup on each side")
    lv.pump(0.0, 3.6, 330)
    lv.peg(-0.7, 0.35, 0.2)
    lv.peg(0.7, 0.75, 0.2)
    cup_at(lv, -1.5, FLOOR + 1.6, 1.4)
    cup_at(lv, 1.5, FLOOR, 1.4)
    lv.wall((2.32, FLOOR + 0.11), (2.32, FLOOR + 4.0), 0.2)
    lv.line((-0.92, 1.6), (-0.82, 0.68), (0.82, 1.15), (0.92, 1.6))
    lv.no_straight = True
    return lv


# In the order they are played: one stroke first, then two, then three; each brings a way of sharing water
# among cups and the later ones join them. The basin is one stroke but asks for a steady hand: its lips level.
CHAPTER = {31: overflow, 32: upstairs, 33: parting_stone, 34: fountain, 35: staircase, 36: two_taps, 37: basin,
           38: three_ways, 39: side_tap, 40: three_for_one}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
