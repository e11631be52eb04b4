"""Levels 21-30, designed by hand: pumps that point every way, more than one of them, and the count-down.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter3.py [ASSETS_DIR] [LEVEL...]
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import Level, CUP_BOTTOM  # noqa: E402
from chapter2 import FLOOR, cup_at, write_chapter  # noqa: E402


def level21():
    # The cup waits under a narrow slot in a hot floor; the stream lands beside it. A ramp has to put the
    # water through the slot and nowhere else.
    lv = Level("Letterbox", "a ramp aimed through a narrow slot in a hot floor")
    lv.pump(-3.0, 5.0, 120)
    lv.heat(-2.5, -1.0, 4.8, 0.3)
    lv.heat(3.05, -1.0, 4.7, 0.3)
    cup_at(lv, 0.7)
    lv.ramp((-3.6, 1.2), (-0.8, -0.1), pegs=(0.25, 0.8))
    return lv


def level22():
    # Two shelves slope back toward the hot wall; a line laid on each, raised on its peg, turns the water
    # the other way, down the stairs to the cup.
    lv = Level("Wrong way stairs", "wedges that reverse two sloping shelves")
    lv.pump(-2.9, 5.0, 130)
    lv.wall((-5.0, 1.2), (-1.0, 1.45), 0.25)
    lv.heat(-5.1, 1.9, 0.3, 1.0)
    lv.wall((-1.0, -1.4), (3.2, -0.95), 0.25)
    lv.heat(-1.2, -0.7, 0.3, 1.0)
    cup_at(lv, 4.0)
    # The backstop leans in over the cup, so what runs down it drops into the mouth, not past the rim.
    lv.wall((5.0, -0.8), (4.5, -2.25), 0.2)
    lv.peg(-4.5, 1.9, 0.2)
    lv.peg(-0.5, -0.55, 0.2)
    lv.line((-4.8, 2.2), (-0.8, 1.68))
    lv.line((-0.8, -0.26), (3.3, -0.7))
    return lv


def level23():
    # Two taps, neither with a cupful, over a hot floor with one slot: two ramps have to meet over the slot.
    lv = Level("Two taps, one slot", "two ramps aimed through one slot")
    lv.pump(-3.6, 5.0, 50)
    lv.pump(3.6, 5.0, 50)
    lv.heat(-2.75, -1.0, 5.3, 0.3)
    lv.heat(2.95, -1.0, 4.9, 0.3)
    cup_at(lv, 0.2)
    lv.ramp((-4.3, 1.4), (-0.7, 0.0), pegs=(0.25, 0.8))
    lv.ramp((4.3, 1.4), (1.1, 0.0), pegs=(0.25, 0.8))
    lv.no_straight = True
    return lv


def level25():
    # Two cups stand back to back on a pillar, each half over its edge; the stream splits on a peg above.
    # A roof shares the water and two props hold the cups up.
    lv = Level("Back to back", "a roof that shares a stream and two props under tipping cups")
    lv.pump(0.0, 5.0, 90)
    lv.peg(0.0, 1.4, 0.2)
    lv.slab(0.0, -1.8, 2.6)
    for s in (-1, 1):
        lv.add({"type": "cup", "pos": [s * 1.55, round(-1.8 + CUP_BOTTOM + 0.01, 3)]})
        lv.peg(s * 1.9, -2.17, 0.2)
        lv.peg(s * 3.1, -2.17, 0.2)
    lv.line((1.38, -1.9), (3.5, -1.9))
    lv.line((-1.38, -1.9), (-3.5, -1.9))
    lv.line((-1.0, 1.15), (0.0, 1.68), (1.0, 1.15))
    lv.no_straight = True
    return lv


def level26():
    # The stream zigzags down two hot plates that lean opposite ways; a lid on each carries it to the cup.
    lv = Level("Two hot steps", "lids on two heat plates that lean opposite ways")
    lv.pump(-2.6, 5.0, 80)
    lv.heat(-1.9, 1.4, 3.0, 0.3, rot=-22)
    lv.heat(0.9, -0.9, 3.0, 0.3, rot=22)
    cup_at(lv, -1.2)
    lv.wall((-2.1, -3.3), (-2.1, -1.4), 0.2)
    lv.line((-3.2, 2.2), (-0.6, 1.15))
    lv.line((2.2, -0.15), (-0.4, -1.2))
    lv.no_straight = True
    return lv


def level27():
    # A tap in the left wall pours sideways and its water runs down the wall onto a hot floor; a ramp under
    # it carries the water across to the cup.
    lv = Level("Side tap", "a ramp under a tap that pours sideways")
    lv.pump(-5.0, 2.2, 80, rot=90)
    lv.heat(-1.5, -2.0, 7.5, 0.3)
    cup_at(lv, 3.8, -2.6)
    lv.ramp((-4.95, 1.5), (3.35, -0.15), pegs=(0.3, 0.75))
    return lv


CHAPTER = {n: globals()[f"level{n}"] for n in range(21, 31) if f"level{n}" in globals()}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
