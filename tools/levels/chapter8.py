"""Levels 71-80, designed by hand: heat plates on the obvious path and the count-down that punishes waste.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter8.py [ASSETS_DIR] [LEVEL...]
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import Level, CUP_BOTTOM  # noqa: E402
from chapter2 import FLOOR, cup_at, write_chapter  # noqa: E402


def level71():
    # The cup stands at the foot of a chimney of hot walls; the stream lands well to its left. A ramp has to
    # drop the water down the chimney without a splash on either wall.
    lv = Level("Chimney", "a ramp that pours down a chimney of hot walls")
    lv.pump(-3.2, 5.0, 45)
    cup_at(lv, 1.8)
    lv.heat(0.88, -3.0, 0.25, 3.2)
    lv.heat(2.72, -3.0, 0.25, 3.2)
    lv.ramp((-4.5, 1.9), (-0.25, 0.25), pegs=(0.2, 0.8))
    return lv


def level72():
    # The stream runs down a shelf into a hot fence; the cup waits beyond it. A line laid from the shelf over
    # the top of the fence carries the water across.
    lv = Level("Hot fence", "a line over the top of a hot fence")
    lv.pump(-3.6, 5.0, 45)
    lv.wall((-5.0, 1.6), (-0.9, 0.2), 0.25)
    lv.heat(-0.2, -2.2, 0.25, 4.4)
    cup_at(lv, 2.0)
    lv.wall((2.85, -2.3), (2.5, 0.0), 0.2)
    lv.line((-4.7, 1.98), (1.2, -0.3))
    return lv


def level73():
    # Two taps, neither with a cupful, pour onto the hot sides of a funnel over the cup. A lid on each side
    # carries its stream down to the neck.
    lv = Level("Hot funnel", "two lids on the hot sides of a funnel")
    lv.pump(-2.4, 5.0, 22)
    lv.pump(2.4, 5.0, 22)
    for s in (-1, 1):
        lv.heat(s * 1.9, -0.5, 3.0, 0.25, rot=s * 22)
    cup_at(lv, 0.0, -3.6)
    lv.line((-3.3, 0.35), (-0.6, -0.74))
    lv.line((3.3, 0.35), (0.6, -0.74))
    lv.no_straight = True
    return lv


def level74():
    # The stream breaks up on a bed of pegs and rains over a hot floor. Two boards under the pegs gather the
    # rain into a funnel over the cup.
    lv = Level("Hot rain", "two boards that gather a scattered stream over a hot floor")
    lv.pump(0.0, 5.0, 46)
    for i, row in enumerate([[0.0], [-0.6, 0.6], [-1.2, 0.0, 1.2], [-1.8, -0.6, 0.6, 1.8]]):
        for x in row:
            lv.peg(x, 3.6 - i * 0.7, 0.2)
    lv.heat(0.0, -4.75, 10.6, 0.3)
    lv.add({"type": "cup", "pos": [0.0, round(-4.6 + CUP_BOTTOM + 0.01, 3)]})
    lv.ramp((-3.4, 0.2), (-0.45, -1.3), pegs=(0.2, 0.8))
    lv.ramp((3.4, 0.2), (0.45, -1.3), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def level75():
    # Two taps, neither with a cupful: one pours straight into the funnel over the cup, the other onto a hot
    # plate that leans toward it. A lid on the plate saves the second stream before the count-down runs out.
    lv = Level("Half and half", "a lid that saves one of two small taps from a heat plate")
    lv.pump(-2.6, 5.0, 18)
    lv.pump(2.8, 5.0, 18)
    lv.cup(-2.6, -4.4, funnel=True, fw=0.9)
    lv.heat(1.6, -0.2, 3.6, 0.25, rot=18)
    lv.line((3.3, 0.69), (-1.3, -0.8))
    return lv


CHAPTER = {n: globals()[f"level{n}"] for n in range(71, 81) if f"level{n}" in globals()}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
