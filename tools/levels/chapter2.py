"""Levels 11-20, designed by hand: each needs a stroke that is not one straight ramp, or more than one stroke.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter2.py [ASSETS_DIR] [LEVEL...]
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import CUP_BOTTOM, FLOOR, Level, cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Bends and Bridges"
MECHANIC = "shaped lines and several strokes"
TIPS = {11: "Use two lines where one cannot do it"}


def level11():
    # The stream lands on a hot plate: one ramp carries it past the plate's end, a second brings it back
    # underneath to the cup that sits right below the pump.
    lv = Level("Around the stove", "two ramps around a heat plate")
    lv.pump(-3.0, 5.0, 70)
    lv.heat(-3.3, 0.6, 3.4, 0.3, rot=-4)
    cup_at(lv, -3.0)
    lv.line((-4.6, 1.25), (-1.2, 1.0))
    lv.ramp((1.0, -0.5), (-2.5, -1.9), pegs=(0.15, 0.75))
    lv.no_straight = True
    return lv


def level12():
    # Two cups share one stream: a single peg under it, and only a roof-shaped stroke balanced on the peg
    # sends water both ways.
    lv = Level("Fair shares", "a roof on a peg splits one stream into two cups")
    # Just enough water for both cups when it is shared fairly.
    lv.pump(0.0, 5.0, 80)
    lv.peg(0.0, 0.6, 0.2)
    # The cups stand at different heights, so that a line laid across both rims tips the water one way.
    cup_at(lv, -2.3)
    cup_at(lv, 2.3, FLOOR + 1.3)
    lv.wall((-3.15, -3.2), (-3.15, 0.2), 0.2)
    lv.wall((3.15, -1.9), (3.15, 0.6), 0.2)
    lv.line((-1.5, 0.2), (0.0, 0.88), (1.5, 0.2))
    lv.no_straight = True
    return lv


def level13():
    # The cup stands half over the end of its shelf; once play starts it tips off. A stroke laid on the peg
    # under it holds it while the stream fills it.
    lv = Level("Overhang", "a line that holds up a tipping cup")
    lv.pump(0.9, 5.0, 70)
    lv.slab(-1.2, -1.5, 3.8)
    lv.add({"type": "cup", "pos": [0.9, round(-1.5 + CUP_BOTTOM + 0.01, 3)]})
    lv.peg(1.1, -1.87, 0.2)
    lv.peg(2.3, -1.87, 0.2)
    lv.line((0.78, -1.6), (2.7, -1.6))
    return lv


def level14():
    # Two pumps face each other from the walls; their jets meet in the middle and scatter. A V held on two
    # pegs gathers both into the one cup under it.
    lv = Level("Crossfire", "two ramps that gather two sideways jets")
    # Neither pump alone holds a cupful.
    lv.pump(-4.4, 2.0, 28, rot=90)
    lv.pump(4.4, 2.0, 28, rot=-90)
    cup_at(lv, 0.0)
    lv.ramp((-4.7, 0.3), (-0.3, -1.5), pegs=(0.3, 0.85))
    lv.ramp((4.7, 0.3), (0.3, -1.5), pegs=(0.3, 0.85))
    lv.no_straight = True
    return lv


def level15():
    # A crate hangs over the funnel above the cup; once play starts it drops and wedges in the funnel's neck.
    # A ramp under it carries it away without touching the stream.
    lv = Level("Out of the way", "a ramp that catches a falling crate above the funnel")
    lv.pump(-1.0, 5.0, 70)
    cup_at(lv, -0.6)
    lv.wall((-2.0, 0.0), (-0.9, -1.9), 0.2)
    lv.wall((0.9, 0.0), (-0.3, -1.9), 0.2)
    lv.obstacle(0.15, 2.6, 0.6, 0.6)
    lv.ramp((-0.45, 1.9), (3.6, 0.3), pegs=(0.3, 0.8))
    return lv


def level16():
    # The stream runs down a shelf that has a hot gap in it; a short line laid across the gap carries it over.
    lv = Level("Hot gap", "a short bridge over a hot gap on a slope")
    lv.pump(-3.8, 5.0, 90)
    lv.wall((-4.9, 2.0), (-1.2, 0.6), 0.25)
    lv.wall((0.2, 0.07), (2.4, -0.76), 0.25)
    lv.heat(-0.5, -2.0, 1.6, 0.3)
    cup_at(lv, 3.0)
    lv.wall((3.85, -3.3), (3.85, -0.6), 0.2)
    lv.line((-2.5, 1.33), (0.8, 0.09))
    return lv


def level17():
    # A hot plate leans over the cup and takes the stream; a line laid on it as a lid lets the water slide
    # across into the cup.
    lv = Level("Lid on the stove", "a line that covers a heat plate")
    lv.pump(-2.0, 5.0, 70)
    lv.heat(-1.3, 0.0, 3.0, 0.3, rot=-25)
    cup_at(lv, 1.0)
    lv.wall((1.85, -3.3), (1.85, -0.4), 0.2)
    lv.line((-2.6, 0.83), (0.0, -0.38))
    return lv


def level18():
    # The roof on the peg again, but the right half of the split falls on a hot plate: a second stroke
    # covers it and carries that water on to the far cup.
    lv = Level("Shares on the stove", "a split stream, one half over a heat plate")
    lv.pump(0.0, 5.0, 100)
    lv.peg(0.0, 0.6, 0.2)
    cup_at(lv, -2.3)
    lv.wall((-3.15, -3.2), (-3.15, 0.2), 0.2)
    lv.heat(2.2, -1.2, 1.8, 0.3)
    cup_at(lv, 4.2)
    lv.wall((5.05, -3.3), (5.05, -0.8), 0.2)
    lv.line((-1.5, 0.2), (0.0, 0.88), (1.5, 0.2))
    lv.ramp((1.2, -0.2), (3.9, -0.85), pegs=(0.15, 0.85))
    lv.no_straight = True
    return lv


def level19():
    # The stream crosses a hot gap in its shelf and ends at a cup that stands half over the edge of its own
    # shelf: one stroke bridges the gap, another holds the cup up.
    lv = Level("Bridge and brace", "a bridge over a hot gap and a lever that holds up a tipping cup")
    lv.pump(-3.8, 5.0, 90)
    lv.wall((-4.9, 2.0), (-1.2, 0.6), 0.25)
    lv.wall((0.2, 0.07), (1.9, -0.58), 0.25)
    lv.heat(-0.5, -2.0, 1.6, 0.3)
    lv.slab(1.0, -2.9, 2.4)
    lv.add({"type": "cup", "pos": [2.6, round(-2.9 + CUP_BOTTOM + 0.01, 3)]})
    # The prop is a lever: it rests on the lower peg and is held down at its far end by the upper one.
    lv.peg(3.35, -3.27, 0.2)
    lv.peg(4.45, -2.73, 0.2)
    lv.line((2.28, -3.0), (4.9, -3.0))
    lv.line((-2.5, 1.33), (0.8, 0.09))
    lv.no_straight = True
    return lv


def level20():
    # Around the stove once more, but the cup below stands half off its shelf and tips once play starts:
    # two ramps for the water and a third stroke to hold the cup.
    lv = Level("Crowded kitchen", "two ramps around a heat plate and a prop under a tipping cup")
    lv.pump(-3.0, 5.0, 80)
    lv.heat(-3.3, 0.6, 3.4, 0.3, rot=-4)
    lv.slab(-1.6, FLOOR, 2.2)
    lv.add({"type": "cup", "pos": [-3.0, round(FLOOR + CUP_BOTTOM + 0.01, 3)]})
    # The prop's pegs leave a hand some room below the cup.
    lv.peg(-3.2, FLOOR - 0.43, 0.2)
    lv.peg(-4.4, FLOOR - 0.43, 0.2)
    # The cup tips as soon as play starts, so the prop goes first.
    lv.line((-2.82, FLOOR - 0.1), (-4.8, FLOOR - 0.1))
    lv.line((-4.6, 1.25), (-1.2, 1.0))
    lv.ramp((1.0, -0.5), (-2.5, -1.9), pegs=(0.15, 0.75))
    lv.no_straight = True
    # Built on the right, so that it does not open like the first trip around the stove.
    return lv.mirror()


CHAPTER = {
    11: level11, 12: level12, 13: level13, 14: level14, 15: level15,
    16: level16, 17: level17, 18: level18, 19: level19, 20: level20,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
