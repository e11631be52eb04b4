"""Levels 91-100, designed by hand: the finale. Each joins three or more of the game's mechanics and asks for two
or three strokes or a shaped one.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter10.py [ASSETS_DIR] [LEVEL...]
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import Level, CUP_BOTTOM  # noqa: E402
from chapter2 import FLOOR, cup_at, write_chapter  # noqa: E402


def level91():
    # The tap in the left wall pours onto a hot floor, and the cup across the room stands half off its shelf:
    # a prop on the pegs holds the cup, then a ramp on the other two carries the water over the heat to it.
    lv = Level("Stand and deliver", "a prop under a tipping cup and a ramp from a sideways tap over a hot floor")
    lv.pump(-5.1, 3.8, 80, rot=90)
    lv.heat(-2.6, -1.2, 4.8, 0.3)
    lv.slab(1.3, -2.0, 2.6)
    lv.add({"type": "cup", "pos": [2.8, round(-2.0 + CUP_BOTTOM + 0.01, 3)]})
    lv.peg(2.9, -2.37, 0.2)
    lv.peg(4.0, -2.37, 0.2)
    lv.line((2.7, -2.1), (4.4, -2.1))
    lv.ramp((-4.8, 1.8), (2.1, 0.65), pegs=(0.2, 0.75))
    lv.no_straight = True
    return lv


def level92():
    # Two taps and three cups: a roof on the peg shares the falling stream between the two cups beneath it, and
    # the tap in the right wall pours onto a hot plate that a lid has to turn into a slide to the third cup.
    lv = Level("Three for two", "a roof shares one tap between two cups and a lid takes the other to the third")
    lv.pump(-2.2, 5.0, 100)
    lv.peg(-2.2, 1.4, 0.2)
    cup_at(lv, -3.75, -1.8)
    cup_at(lv, -0.65, -1.8)
    lv.pump(5.1, 3.5, 60, rot=-90)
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
    lv.pump(2.6, 5.0, 100)
    lv.add({"type": "cup", "pos": [-2.6, 2.0]})
    lv.heat(1.8, -3.5, 5.4, 0.3)
    lv.peg(-3.6, -1.4, 0.2)
    lv.peg(-1.6, -1.4, 0.2)
    lv.line((-4.0, -1.08), (-1.2, -1.08))
    lv.ramp((3.8, 2.3), (-1.6, 1.4), pegs=(0.3, 0.8))
    lv.no_straight = True
    return lv


def level95():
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


CHAPTER = {n: globals()[f"level{n}"] for n in range(91, 101) if f"level{n}" in globals()}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
