"""Levels 81-90, designed by hand: pairs, each joining two earlier ideas in a way not met before.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter9.py [ASSETS_DIR] [LEVEL...]
"""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import Level, CUP_BOTTOM  # noqa: E402
from chapter2 import FLOOR, cup_at, write_chapter  # noqa: E402


def level81():
    # The stream falls on a hot plate between two cups; a lid laid on the plate spreads the water off both
    # of its ends, one half into each cup.
    lv = Level("Shared lid", "a lid on a heat plate that shares the stream between two cups")
    lv.pump(0.3, 5.0, 120)
    lv.heat(0.0, 0.3, 2.6, 0.3)
    cup_at(lv, -2.9)
    cup_at(lv, 2.9, FLOOR + 0.8)
    lv.line((-1.6, 0.6), (1.6, 0.6))
    return lv


def level82():
    # The stream lands between two pegs over a hot floor; the cup waits below the left one. A shelf laid on
    # the pegs shares the water both ways, but the crate above drops onto the shelf and dams its right half.
    lv = Level("Crate dam", "a falling crate that dams one half of a shelf")
    lv.pump(0.0, 5.0, 65)
    lv.obstacle(0.9, 3.0, 0.8, 0.8)
    lv.peg(-0.9, 0.5, 0.2)
    lv.peg(0.9, 0.5, 0.2)
    cup_at(lv, -3.1)
    lv.slab(2.0, -3.0, 4.0)
    lv.heat(2.0, -2.85, 3.8, 0.3)
    lv.line((-1.7, 0.85), (1.7, 0.85))
    return lv


def level83():
    # A tap on a short post pours sideways into the open. The only holds are two pegs near the post: a board
    # laid under the upper and over the lower one is a lever whose long arm carries the stream to the cup.
    lv = Level("Cantilever", "a board held as a lever by two pegs under a sideways tap")
    lv.wall((-5.1, 3.6), (-5.1, 2.2), 0.2)
    lv.pump(-4.95, 2.6, 70, rot=90)
    a, b = (-5.1, 1.2), (2.0, -0.55)
    k = (b[1] - a[1]) / (b[0] - a[0])
    y = lambda x: a[1] + k * (x - a[0])
    lv.peg(-4.85, y(-4.85) + 0.27, 0.2)
    lv.peg(-3.2, y(-3.2) - 0.27, 0.2)
    cup_at(lv, 3.8, FLOOR + 0.6)
    lv.line(a, b)
    return lv


def level84():
    # A tap in the right wall pours onto a hot floor, and the cup across the room stands half over the end of
    # its shelf: a ramp brings the water over, a board on the two pegs under the cup keeps it from tipping.
    lv = Level("Long way round", "a ramp from a sideways tap to a cup that a second line holds up")
    lv.wall((5.1, 4.0), (5.1, 1.6), 0.2)
    lv.pump(4.95, 2.4, 80, rot=-90)
    lv.heat(3.4, -3.0, 3.4, 0.3)
    lv.slab(-2.3, -1.5, 3.8)
    lv.add({"type": "cup", "pos": [-0.2, round(-1.5 + CUP_BOTTOM + 0.01, 3)]})
    lv.peg(0.0, -1.87, 0.2)
    lv.peg(1.2, -1.87, 0.2)
    # The cup tips as soon as play starts, so the prop goes first.
    lv.line((-0.32, -1.6), (1.6, -1.6))
    lv.ramp((4.9, 1.9), (0.5, 1.0), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def level85():
    # A shelf on the two pegs shares the stream between the cups, but a plank hangs over the right cup:
    # falling, it would close the cup like a lid. A second line on the pegs above catches it first.
    lv = Level("Not in my cup", "a shared stream and a falling plank caught before it closes a cup")
    lv.pump(0.0, 5.0, 130)
    lv.peg(-0.9, 0.5, 0.2)
    lv.peg(0.9, 0.5, 0.2)
    cup_at(lv, -3.0)
    cup_at(lv, 3.0)
    lv.obstacle(3.0, 3.6, 2.2, 0.35)
    lv.line((-1.7, 0.85), (1.7, 0.85))
    # The pegs stand wider apart than the plank, so that alone they let it fall.
    lv.peg(1.55, 1.9, 0.2)
    lv.peg(4.45, 1.9, 0.2)
    lv.line((1.25, 2.25), (4.75, 2.25))
    return lv


CHAPTER = {n: globals()[f"level{n}"] for n in range(81, 91) if f"level{n}" in globals()}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
