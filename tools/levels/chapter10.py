"""Levels 91-100, designed by hand: the finale. Each joins three or more of the game's mechanics and asks for two
or three strokes or a shaped one.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter10.py [ASSETS_DIR] [LEVEL...]
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level, CUP_BOTTOM  # noqa: E402
from level import FLOOR, cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Grand Finale"
MECHANIC = "three or more mechanics at once"
TIPS = {}


def level91():
    # A spring wells up out of a table in the middle of the room and spills off both its ends onto a hot floor.
    # The table's leg parts the two spills for good: each needs its own ramp on its own pegs, one to the low cup
    # on the left, one to the high cup on the right.
    lv = Level("Wellspring", "a spring that spills both ways off a table, two ramps past its leg to two cups")
    lv.pump(0.0, 0.0, 80, rot=180)
    lv.slab(0.0, -0.6, 1.6)
    lv.wall((0.0, -1.05), (0.0, -5.2), 0.25)
    lv.heat(0.0, -5.5, 4.6, 0.3)
    cup_at(lv, -3.6, -5.0)
    cup_at(lv, 3.5, -4.4)
    lv.ramp((-0.3, -1.3), (-3.1, -2.6), pegs=(0.25, 0.8))
    lv.ramp((0.3, -1.2), (3.1, -2.0), pegs=(0.25, 0.8))
    lv.no_straight = True
    return lv


def level92():
    # The water runs off the end of a shelf; the cup waits underneath it, back where the water came from. A hook
    # hung on the one peg turns the water round.
    lv = Level("About turn", "a hook hung on a peg turns a stream back under its shelf")
    lv.pump(-3.0, 5.0, 70)
    lv.wall((-4.9, 2.2), (1.2, 0.6), 0.25)
    lv.heat(2.5, -4.0, 5.0, 0.3)
    cup_at(lv, -1.8, -3.8)
    lv.peg(2.3, 0.3, 0.2)
    lv.line((1.9, 0.2), (2.3, 0.7), (2.7, 0.3), (2.4, -0.2), (-1.5, -1.3))
    lv.no_straight = True
    return lv


def level93():
    # Two taps and three cups: a roof on the peg shares the falling stream between the two cups beneath it, and
    # the tap in the right wall pours onto a hot plate that a lid has to turn into a slide to the third cup.
    lv = Level("Three for two", "a roof shares one tap between two cups and a lid takes the other to the third")
    lv.pump(-2.2, 5.0, 105)
    lv.peg(-2.2, 1.4, 0.2)
    cup_at(lv, -3.75, -1.8)
    cup_at(lv, -0.65, -1.8)
    lv.pump(4.4, 3.3, 75, rot=-90)
    lv.heat(3.9, 0.4, 2.6, 0.3, rot=18)
    cup_at(lv, 1.45, -3.2)
    lv.wall((0.55, -1.4), (0.55, 0.9), 0.2)
    lv.line((-3.2, 1.15), (-2.2, 1.68), (-1.2, 1.15))
    lv.line((5.0, 1.12), (2.4, 0.27))
    lv.no_straight = True
    return lv


def level94():
    # The cup hangs in the air and drops out of sight as play starts; the tap pours well to its right, onto a hot
    # floor. A board on the pegs catches the cup, and a ramp brings the water across to it.
    lv = Level("Safe landing", "a board on pegs that catches a falling cup and a ramp to it over a hot floor")
    lv.pump(2.6, 5.0, 120)
    lv.add({"type": "cup", "pos": [-2.6, 1.2]})
    lv.heat(1.8, -3.5, 5.4, 0.3)
    lv.peg(-3.6, -1.4, 0.2)
    lv.peg(-1.6, -1.4, 0.2)
    lv.line((-4.0, -1.08), (-1.2, -1.08))
    lv.ramp((3.8, 2.7), (-1.7, 1.4), pegs=(0.3, 0.8))
    lv.no_straight = True
    return lv


def level95():
    # A crate drops as play starts, straight into the cup; the stream comes down the far wall onto a hot floor. A
    # board on the pegs catches the crate above the cup, and a ramp under it brings the water in.
    lv = Level("Umbrella", "a board that catches a falling crate over the cup and a ramp beneath it")
    lv.pump(-3.8, 5.0, 40)
    lv.heat(-3.2, -2.2, 3.2, 0.3)
    cup_at(lv, 1.8, -3.6)
    lv.obstacle(1.6, 4.6, 0.9, 0.9)
    lv.peg(0.8, 1.8, 0.2)
    lv.peg(2.4, 1.8, 0.2)
    lv.line((0.3, 2.12), (2.9, 2.12))
    lv.ramp((-4.6, 0.9), (0.9, -0.9), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def level96():
    # The tap in the left wall pours onto a hot floor, and the cup across the room stands half off its shelf:
    # a prop on the pegs holds the cup, then a ramp on the other two carries the water over the heat to it.
    lv = Level("Stand and deliver", "a prop under a tipping cup and a ramp from a sideways tap over a hot floor")
    lv.pump(-4.4, 3.8, 80, rot=90)
    lv.heat(-2.6, -1.2, 4.8, 0.3)
    lv.slab(1.3, -2.0, 2.6)
    lv.add({"type": "cup", "pos": [2.8, round(-2.0 + CUP_BOTTOM + 0.01, 3)]})
    lv.peg(2.9, -2.37, 0.2)
    lv.peg(4.0, -2.37, 0.2)
    lv.line((2.7, -2.1), (4.4, -2.1))
    lv.ramp((-4.8, 1.8), (2.1, 0.65), pegs=(0.2, 0.75))
    lv.no_straight = True
    return lv


def level97():
    # Two cups, the near one under the far one's path: the ramp from the tap above has to carry its water over the
    # near cup to the far one, and the tap low in the left wall, pouring onto a hot floor, fills the near cup by a
    # second ramp beneath the first.
    lv = Level("Leapfrog", "a ramp over one cup to another and a ramp under it from a sideways tap")
    lv.pump(-3.6, 5.0, 70)
    cup_at(lv, 0.2, -2.4)
    cup_at(lv, 3.6, -4.6)
    lv.wall((4.7, 1.6), (3.95, -1.6), 0.2)
    lv.pump(-4.4, 1.4, 60, rot=90)
    lv.heat(-3.7, -1.6, 2.6, 0.3)
    lv.ramp((-4.4, 2.9), (2.6, 1.0), pegs=(0.15, 0.55, 0.92))
    lv.ramp((-4.95, 0.9), (-0.6, 0.1), pegs=(0.25, 0.8))
    lv.no_straight = True
    return lv


def level98():
    # One stream, two cups: a roof on the peg shares it. The left cup stands half off its shelf and needs a prop;
    # the right half of the stream falls on a hot plate that a lid has to cover. The tap hangs high, so the roof
    # can go on after the prop before the water comes down.
    lv = Level("Balcony", "a prop under a tipping cup, a roof that shares the stream and a lid on a heat plate")
    lv.pump(-0.6, 5.9, 120)
    lv.peg(-0.6, 1.6, 0.2)
    lv.slab(-3.6, -0.8, 1.4)
    lv.add({"type": "cup", "pos": [-2.75, round(-0.8 + CUP_BOTTOM + 0.01, 3)]})
    lv.peg(-2.6, -1.17, 0.2)
    lv.peg(-1.5, -1.17, 0.2)
    lv.heat(1.5, -0.2, 2.6, 0.3, rot=-20)
    cup_at(lv, 3.4, -3.4)
    lv.line((-2.85, -0.9), (-1.1, -0.9))
    lv.line((-1.8, 1.35), (-0.6, 1.88), (0.6, 1.35))
    lv.line((0.3, 0.5), (2.7, -0.38))
    lv.no_straight = True
    return lv


def level99():
    # The cup waits right under the tap, but two hot plates hang in between, and the tap holds barely more than
    # a cupful: three ramps carry the water out and back, out and back, and in, with nothing to spare.
    lv = Level("Switchback", "three ramps around two heat plates with just enough water")
    lv.pump(3.2, 5.2, 62)
    lv.heat(3.4, 2.2, 2.4, 0.3, rot=6)
    lv.heat(1.0, -1.2, 3.4, 0.3, rot=-6)
    cup_at(lv, 3.2, -5.4)
    lv.wall((5.3, -1.0), (5.3, 0.8), 0.2)
    lv.ramp((4.9, 4.3), (2.0, 3.0), pegs=(0.15, 0.85))
    lv.ramp((-1.2, 1.9), (3.3, -0.1), pegs=(0.2, 0.8))
    lv.ramp((5.05, -0.82), (3.95, -1.3), pegs=(0.25, 0.8))
    lv.no_straight = True
    return lv


def level100():
    # The last test, three things at once: a crate drops into the right cup as play starts, the tap above pours
    # onto a hot plate, and the tap in the left wall sends its water down a shelf that ends past the left cup. A
    # board on the pegs catches the crate, a lid covers the plate, and a hook on the last peg brings the shelf's
    # water back to the left cup.
    lv = Level("Grand finale", "a board for a falling crate, a lid on a heat plate and a hook that turns a stream")
    lv.pump(-4.4, 3.8, 80, rot=90)
    lv.wall((-4.95, 2.6), (-1.7, 1.5), 0.25)
    lv.peg(-0.7, 1.2, 0.2)
    cup_at(lv, -3.4, -2.7)
    lv.pump(3.0, 5.0, 90)
    lv.heat(3.1, 1.4, 2.4, 0.3, rot=12)
    cup_at(lv, 0.7, -3.0)
    lv.obstacle(0.7, 4.8, 0.9, 0.9)
    lv.peg(-0.1, 3.2, 0.2)
    lv.peg(1.5, 3.2, 0.2)
    lv.line((-0.6, 3.52), (2.0, 3.52))
    lv.line((4.3, 1.93), (1.95, 1.43))
    lv.line((-1.1, 1.1), (-0.7, 1.6), (-0.3, 1.2), (-0.6, 0.7), (-3.2, -0.25))
    lv.no_straight = True
    return lv


CHAPTER = {
    91: level91, 92: level92, 93: level93, 94: level94, 95: level95,
    96: level96, 97: level97, 98: level98, 99: level99, 100: level100,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
