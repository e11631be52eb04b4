"""Levels 21-30, designed by hand: pumps that point every way, more than one of them, and the count-down.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter3.py [ASSETS_DIR] [LEVEL...]
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level, CUP_BOTTOM  # noqa: E402
from level import FLOOR, cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Every Which Way"
MECHANIC = "pumps that point every way, several pumps, the count-down"
TIPS = {21: "A dry pump starts the count-down"}


def level21():
    # The cup waits under a narrow slot in a hot floor; the stream lands beside it. A ramp has to put the
    # water through the slot and nowhere else.
    lv = Level("Letterbox", "a ramp aimed through a narrow slot in a hot floor")
    lv.pump(-3.0, 5.0, 120)
    lv.heat(-2.5, -1.0, 4.8, 0.3)
    lv.heat(3.05, -1.0, 4.7, 0.3)
    cup_at(lv, 1.0)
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
    # Two taps, neither with a cupful, over a hot floor in two steps with one slot between them: two ramps have
    # to meet over the slot, the high one reaching past the step's edge.
    lv = Level("Two taps, one slot", "two ramps aimed through one slot")
    lv.pump(-3.6, 5.0, 29)
    lv.pump(3.6, 5.0, 29)
    lv.heat(-2.75, -1.0, 5.3, 0.3)
    lv.heat(2.95, 0.6, 4.9, 0.3)
    lv.wall((0.62, 0.3), (0.62, -1.6), 0.2)
    cup_at(lv, 0.2)
    lv.ramp((-4.6, 1.5), (-0.5, -0.05), pegs=(0.25, 0.8))
    lv.ramp((4.9, 3.0), (0.6, 1.5), pegs=(0.25, 0.8))
    lv.no_straight = True
    return lv


def level24():
    # The tap lies on its side in a hot oven and points at the oven's window. A ramp inside carries the water out
    # of the window; the only slot in the hot floor below lies back under the oven, so a second ramp turns it
    # round and takes it there.
    lv = Level("Oven", "a ramp out of an oven's window and one back under it to a slot")
    lv.pump(-2.6, 4.1, 90, rot=90)
    lv.wall((-3.1, 4.7), (0.9, 4.7), 0.2)
    lv.wall((-3.1, 4.48), (-3.1, 2.27), 0.2)
    lv.wall((0.9, 4.48), (0.9, 3.1), 0.2)
    lv.heat(-1.1, 2.0, 4.2, 0.3)
    # What flies out of the window meets this board and drops.
    lv.wall((2.3, 3.7), (2.3, 1.7), 0.2)
    lv.heat(-4.35, -1.5, 2.1, 0.3)
    # The slot is wide and the tap generous: the level is in finding the turn, not in the aim.
    lv.heat(1.75, -1.5, 7.3, 0.3)
    lv.wall((-3.2, -0.2), (-3.2, -1.63), 0.2)
    cup_at(lv, -2.7, -5.6)
    lv.ramp((-2.95, 3.8), (0.75, 2.6), pegs=(0.2, 0.75))
    lv.ramp((3.3, 1.45), (-2.6, -1.1), pegs=(0.15, 0.8))
    lv.no_straight = True
    return lv


def level25():
    # Two cups stand back to back on a pillar, each half over its edge and each under a tap of its own. Two
    # props hold the cups up.
    lv = Level("Back to back", "two props under tipping cups, each under its own tap")
    for s in (-1, 1):
        lv.pump(s * 1.55, 5.0, 60)
    lv.slab(0.0, -1.8, 2.6)
    for s in (-1, 1):
        lv.add({"type": "cup", "pos": [s * 1.55, round(-1.8 + CUP_BOTTOM + 0.01, 3)]})
        lv.peg(s * 1.9, -2.17, 0.2)
        lv.peg(s * 3.1, -2.17, 0.2)
    lv.line((1.38, -1.9), (3.5, -1.9))
    lv.line((-1.38, -1.9), (-3.5, -1.9))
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
    lv.pump(-4.4, 2.2, 42, rot=90)
    lv.heat(-1.5, -2.0, 7.5, 0.3)
    cup_at(lv, 3.8, -2.6)
    lv.ramp((-4.95, 1.5), (3.35, -0.15), pegs=(0.3, 0.75))
    return lv


def level28():
    # Each tap stands over the wrong cup. The top tap pours straight into the low cup under it, but the tap in the
    # right wall sits below the high cup and can never reach it: the top tap's water has to go across to the high
    # cup, and a second ramp brings the wall tap's water back to the low one.
    lv = Level("Swap", "two ramps that send each of two taps to the other's cup")
    lv.pump(-2.0, 5.0, 50)
    cup_at(lv, -2.0, -5.0)
    cup_at(lv, 3.0, 0.0)
    lv.pump(4.4, 0.8, 50, rot=-90)
    # Backstops leaning in over both cups: water that comes off a ramp fast drops into the mouth.
    lv.wall((3.95, 4.0), (3.42, 2.2), 0.2)
    lv.wall((-3.15, -1.05), (-2.38, -2.75), 0.2)
    lv.ramp((-2.7, 4.3), (2.95, 2.6), pegs=(0.2, 0.8))
    lv.ramp((5.2, -0.35), (-1.6, -2.45), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def level29():
    # Two hot floors, one above the other, each with a slot at the opposite end. A ramp takes the stream to the
    # upper slot, where a post stops it; a second ramp under that slot carries it back across to the lower one.
    lv = Level("Two floors down", "two ramps that zigzag through slots at opposite ends of two hot floors")
    # Wide slots and water to spare: the level is in finding the zigzag, not in the aim.
    lv.pump(-1.5, 5.0, 100)
    lv.heat(-1.35, 1.2, 8.1, 0.3)
    lv.heat(4.77, 1.2, 1.26, 0.3)
    lv.wall((4.0, 2.9), (4.0, 0.75), 0.2)
    lv.heat(-4.3, -2.4, 2.2, 0.3)
    lv.heat(1.8, -2.4, 7.2, 0.3)
    lv.wall((-3.1, -0.8), (-3.1, -2.2), 0.2)
    cup_at(lv, -2.6, -6.2)
    lv.ramp((-2.2, 3.6), (3.6, 1.95), pegs=(0.2, 0.8))
    lv.ramp((4.4, 0.35), (-2.7, -1.75), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def level30():
    # Two small taps, neither with a cupful, and a slot in each of two hot floors. One tap lies in a hot oven whose
    # only way out is a slot in its floor by the far wall; the other pours straight down, far from the slot below.
    # A ramp in the oven takes its water to the slot, a long ramp under it gathers both taps for the lower slot,
    # and the count-down leaves no time to waste.
    lv = Level("Last call", "a ramp to an oven's floor slot and a long ramp that gathers two taps for one slot")
    lv.pump(-3.5, 5.0, 25)
    lv.pump(4.4, 4.2, 25, rot=-90)
    lv.wall((0.6, 4.8), (5.2, 4.8), 0.2)
    lv.wall((5.2, 4.58), (5.2, 2.37), 0.2)
    lv.wall((0.6, 4.58), (0.6, 1.7), 0.2)
    lv.heat(3.65, 2.1, 3.3, 0.3)
    lv.heat(-1.4, -1.8, 8.0, 0.3)
    lv.heat(4.7, -1.8, 1.4, 0.3)
    lv.wall((3.88, -0.3), (3.88, -1.93), 0.2)
    cup_at(lv, 3.4, -5.8)
    lv.ramp((5.0, 3.9), (1.2, 2.75), pegs=(0.2, 0.8))
    lv.ramp((-4.2, 3.6), (3.3, -0.75), pegs=(0.15, 0.85))
    lv.no_straight = True
    return lv


CHAPTER = {
    21: level21, 22: level22, 23: level23, 24: level24, 25: level25,
    26: level26, 27: level27, 28: level28, 29: level29, 30: level30,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
