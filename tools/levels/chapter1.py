"""Levels 1-10, designed by hand: one idea each.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter1.py [ASSETS_DIR] [LEVEL...]
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once
# (level 1 teaches itself with the drawing hand).
NAME = "First Pours"
MECHANIC = "one idea a level"
TIPS = {
    3: "Two cups: each needs its 30 drops",
    4: "Hot plates turn water to steam",
    5: "Blocks fall once your first line is down",
    6: "Pumps can point any way",
}


def level1():
    lv = Level("First pour", "a ramp into a cup")
    lv.pump(-2.8, 4.6, 60)
    lv.ramp((-3.3, 1.7), (0.9, 0.1))
    lv.cup(2.6, -4.4, funnel=True)
    return lv


def level2():
    lv = Level("Backstop", "a wall that stops a stream")
    lv.pump(-3.6, 5.0, 60)
    lv.wall((-4.4, 3.4), (-1.2, 1.6))
    cx, fl = 1.0, -4.2
    lv.cup(cx, fl)
    # The stream leaves the ramp too fast and flies over the cup; a board laid on the two pegs beyond it
    # takes the stream on its upper face and sends it back down into the cup. The pegs hold the board
    # however fast or slowly it is drawn, and they stand above the stream's path, so alone they catch nothing.
    r = lv.rim(cx, fl)
    lv.ramp((cx - 0.3, r + 0.34), (cx + 3.6, r + 2.06), pegs=(0.45, 0.85), gap=0.15)
    return lv


def level3():
    lv = Level("Share the rain", "two cups")
    lv.pump(-1.3, 5.0, 60)
    lv.pump(1.3, 5.0, 60)
    lv.ramp((-2.7, 1.2), (0, 2.2), pegs=(0.25,))
    lv.peg(0, 2.2 - 0.37, 0.2)
    lv.ramp((0, 2.2), (2.7, 1.2), pegs=(0.75,))
    lv.strokes = [lv.strokes[0] + lv.strokes[1][1:]]
    lv.cup(-3.7, -3.5, funnel=True, fw=1.0)
    lv.cup(3.7, -3.5, funnel=True, fw=1.0)
    return lv


def level4():
    lv = Level("Hot plate", "a heat plate to avoid")
    lv.pump(-1.0, 5.0, 60)
    lv.slab(-1.0, -5.0, 2.6)
    lv.heat(-1.0, -4.8, 2.4, 0.4)
    lv.ramp((-1.6, 1.4), (2.0, 0.0))
    lv.cup(3.4, -4.2, funnel=True, fw=0.8)
    return lv


def level5():
    # The tap is on the right and the cup on the left, the other way round from the first level, so that the
    # block, which falls onto the slab once play starts, is what the picture shows first.
    lv = Level("Look out below", "a falling block")
    lv.pump(-3.2, 5.0, 60)
    lv.obstacle(-0.4, 0.5, 1.2, 1.2)
    lv.slab(-0.4, -2.6, 1.8)
    lv.ramp((-3.7, 2.6), (0.9, 1.5))
    lv.cup(2.6, -4.4, funnel=True)
    return lv.mirror()


def level6():
    lv = Level("Sideways tap", "a rotated pump")
    lv.wall((0, 4.3), (0, -0.6), 0.3)
    lv.pump(0.3, 4.75, 60, rot=90)
    lv.ramp((2.9, -1.0), (-2.0, -2.4), pegs=(0.2, 0.85))
    lv.cup(-3.5, -6.3, funnel=True, fw=0.9)
    return lv


def level7():
    lv = Level("Keyhole", "a narrow gap")
    lv.pump(-3.2, 5.0, 60)
    lv.wall((0, 5.3), (0, 1.35), 0.25)
    lv.wall((0, 0.3), (0, -3.2), 0.25)
    lv.line((-3.7, 1.95), (1.7, 0.05))
    lv.peg(-2.55, 1.55 - 0.37, 0.2)
    lv.cup(3.2, -4.6, funnel=True, fw=0.9)
    return lv


def level8():
    lv = Level("Pinball", "pegs that scatter the stream")
    lv.pump(-2.0, 5.2, 60)
    for i, row in enumerate([[-2.0], [-2.6, -1.4], [-3.2, -2.0, -0.8]]):
        for x in row:
            lv.peg(x + (0.1 if i == 1 else 0), 3.9 - i * 0.75, 0.2)
    lv.ramp((-4.6, 1.0), (0.9, -1.0), pegs=(0.2, 0.8))
    lv.cup(2.7, -5.0, funnel=True)
    return lv


def level9():
    lv = Level("Mind the gap", "a bridge between two ledges")
    lv.pump(-2.6, 5.0, 60)
    lv.wall((-4.9, 2.9), (-1.6, 1.8), 0.3)
    lv.lip(lv.objects[-1])
    lv.wall((1.2, 0.867), (3.4, 0.133), 0.3)
    lv.line((-3.2, 2.663), (2.6, 0.73))
    lv.cup(4.1, -3.6)
    lv.wall((5.0, 0.6), (5.0, -2.6), 0.25)
    return lv


def level10():
    lv = Level("Grand tour", "heat, a narrow gap and two cups")
    lv.pump(-4.3, 5.1, 70)
    lv.slab(-4.3, -5.2, 1.6)
    lv.heat(-4.3, -5.0, 1.4, 0.4)
    lv.wall((-2.6, 5.3), (-2.6, 2.3), 0.25)
    lv.wall((-2.6, 1.3), (-2.6, -2.5), 0.25)
    lv.line((-4.8, 2.6), (-1.4, 1.2))
    lv.peg(-4.1, 2.31 - 0.37, 0.2)
    lv.cup(-0.6, -4.0, funnel=True, fw=0.8)
    lv.pump(2.4, 5.1, 60)
    lv.slab(2.4, -1.8, 1.4)
    lv.heat(2.4, -1.6, 1.2, 0.4)
    lv.ramp((1.4, 1.62), (3.3, 0.9), pegs=(0.3, 0.8))
    lv.cup(4.1, -5.2, funnel=True, fw=0.5)
    lv.post(5.1, 1.325, on=lv.objects[-1])
    return lv


CHAPTER = {
    1: level1, 2: level2, 3: level3, 4: level4, 5: level5,
    6: level6, 7: level7, 8: level8, 9: level9, 10: level10,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
