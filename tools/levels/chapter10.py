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
    # A crate waits above a shelf; the stream has to cross a hot trough to reach the cup. Steered into the
    # trough, the crate lies on the plate and the water runs over it.
    lv = Level("Stepping stone", "a falling crate steered onto a hot plate to cover it")
    lv.pump(-3.6, 5.0, 70)
    lv.wall((-4.9, 1.6), (-2.4, 0.9), 0.25)
    # the trough: a hot floor between two walls, a hair wider than the crate
    lv.heat(-1.45, 0.35, 1.7, 0.3)
    lv.wall((-2.42, 0.8), (-2.42, 0.2), 0.25)
    lv.wall((-0.48, 0.8), (-0.48, 0.2), 0.25)
    lv.wall((-0.36, 0.67), (2.4, 0.1), 0.25)
    cup_at(lv, 3.2, -2.6)
    lv.obstacle(1.4, 4.0, 1.5, 0.45)
    lv.line((2.6, 3.3), (-1.0, 2.2))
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


def level93():
    # A shaft with hot walls: the water comes in hugging the left wall and has to leave through a slot in the
    # hot floor. A zigzag laid over the pegs carries it down without touching the walls.
    lv = Level("Chimney", "a zigzag on pegs down a shaft with hot walls")
    lv.pump(-3.4, 5.0, 70)
    lv.wall((-4.9, 3.6), (-1.5, 2.4), 0.25)
    lv.heat(-1.25, -0.3, 0.25, 5.2)
    lv.heat(1.25, -0.3, 0.25, 5.2)
    lv.heat(0.45, -3.05, 1.3, 0.25)
    lv.peg(0.6, 1.1, 0.2)
    lv.peg(-0.6, -0.9, 0.2)
    cup_at(lv, -0.65, -6.0)
    lv.line((-1.05, 2.2), (0.75, 1.45), (-0.75, -0.5), (0.3, -1.4))
    lv.no_straight = True
    return lv


def level94():
    # The cup stands on a shelf high above a hot floor; once play starts the shelf drops it. A cradle held by
    # the two pegs catches it under the stream.
    lv = Level("Safe landing", "a cradle on pegs that catches a falling cup under the stream")
    lv.pump(1.2, 5.0, 70)
    lv.add({"type": "cup", "pos": [-2.4, 2.2]})
    lv.wall((-2.4, 1.05), (-1.2, 0.6), 0.2)
    lv.heat(0.0, -3.5, 8.0, 0.3)
    lv.peg(-0.6, -1.2, 0.2)
    lv.peg(2.0, -1.2, 0.2)
    lv.line((-1.3, -0.8), (0.2, -1.6), (1.7, -1.6), (2.7, -0.8))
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
