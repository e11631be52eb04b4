"""Levels 81-90, designed by hand: pairs, each joining two earlier ideas in a way not met before.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter9.py [ASSETS_DIR] [LEVEL...]
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level, CUP_BOTTOM  # noqa: E402
from geometry import wall  # noqa: E402
from level import FLOOR, cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Pairs"
MECHANIC = "two earlier ideas joined"
TIPS = {}


# How far a lever's pegs stand from the middle of the board held between them: a peg's radius, half a line
# and room for a hand that wavers.
HOLD = 0.32


def hot(lv, a, b, t=0.3):
    """A heat plate from a to b, t thick."""
    o = wall(a, b, t)
    o["type"] = "heat"
    return lv.add(o)


def level81():
    # A tap on a short post pours sideways into the open. The only holds are two pegs near the post: a board
    # laid under the upper and over the lower one is a lever whose long arm carries the stream to the cup.
    # Water leaves a long board fast or slow, as it was drawn; the wall beyond the cup turns the fast back.
    lv = Level("Arm's length", "a board held as a lever by two pegs under a sideways tap")
    lv.wall((-5.1, 3.6), (-5.1, 2.2), 0.2)
    lv.pump(-4.4, 2.6, 38, rot=90)
    a, b = (-5.1, 1.2), (2.0, -0.55)
    k = (b[1] - a[1]) / (b[0] - a[0])
    y = lambda x: a[1] + k * (x - a[0])
    lv.peg(-4.85, y(-4.85) + HOLD, 0.2)
    lv.peg(-3.2, y(-3.2) - HOLD, 0.2)
    cup_at(lv, 2.6, FLOOR + 0.6)
    lv.wall((3.45, 0.4), (3.45, -2.3), 0.2)
    lv.line(a, b)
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
    # The stream falls on the peak of a hot roof between two cups. A straight lid would lean to one side
    # and feed one cup; a lid bent over the peak sends half the water down each slope.
    lv = Level("Hot roof", "a bent lid on a hot roof that shares the stream between two cups")
    lv.pump(0.0, 5.0, 75)
    k = 0.4
    y = lambda x: 0.6 - k * abs(x)
    hot(lv, (-1.7, y(-1.7)), (-0.45, y(-0.45)))
    hot(lv, (0.45, y(0.45)), (1.7, y(1.7)))
    # The peg at the peak stands above the plates' inner ends, so a straight lid rests on one point and tips.
    lv.peg(0.0, y(0.0), 0.2)
    cup_at(lv, -3.4, FLOOR + 0.6)
    cup_at(lv, 3.4, FLOOR + 1.2)
    lid = 0.15 + 0.05 + 0.12 * 1.5
    lv.line((-1.85, y(-1.85) + lid), (0.0, y(0.0) + 0.2 + 0.05 + 0.12), (1.85, y(1.85) + lid))
    lv.no_straight = True
    return lv


def level84():
    # A funnel, hot on its left side, has its neck over the cup. The stream lands on the hot side, so a ramp
    # has to drop it straight through the neck; the crate above would slide down the other side and stop the
    # neck, so a line on the two pegs over the funnel catches it first.
    lv = Level("Stopper", "a ramp through the neck of a half-hot funnel and a crate caught before it stops it")
    lv.pump(-2.3, 5.0, 44)
    hot(lv, (-3.0, 1.0), (0.0, -1.0))
    # A narrow neck: the ramp has to drop the stream just so.
    lv.wall((0.7, -1.0), (3.7, 1.0), 0.3)
    cup_at(lv, 0.4, -3.75)
    lv.obstacle(1.5, 4.8, 0.8, 0.8)
    lv.peg(0.8, 2.4, 0.2)
    lv.peg(2.2, 2.4, 0.2)
    # Nothing moves before the first line is down, so the catch goes first and the ramp after it.
    lv.line((0.5, 2.75), (2.5, 2.75))
    lv.ramp((-4.8, 2.2), (-0.9, 1.5), pegs=(0.35, 0.8))
    lv.no_straight = True
    return lv


def level85():
    # A shelf on the two pegs shares the stream between the cups, but a plank hangs over the right cup:
    # falling, it would close the cup like a lid. A second line on the pegs above catches it first.
    lv = Level("Not in my cup", "a shared stream and a falling plank caught before it closes a cup")
    lv.pump(0.0, 5.0, 140)
    lv.peg(-0.9, 0.5, 0.2)
    lv.peg(0.9, 0.5, 0.2)
    cup_at(lv, -3.0)
    cup_at(lv, 3.0)
    lv.obstacle(3.0, 4.8, 2.2, 0.35)
    # The pegs stand wider apart than the plank, so that alone they let it fall.
    lv.peg(1.55, 1.9, 0.2)
    lv.peg(4.45, 1.9, 0.2)
    # Nothing moves before the first line is down, so the catch goes first and the shelf after it.
    lv.line((1.25, 2.25), (4.75, 2.25))
    lv.line((-1.7, 0.85), (1.7, 0.85))
    return lv


def level86():
    # The stream falls on the peak of a hot roof. A bent lid shares it: the left half drops into the near cup,
    # the right half runs off into the open, where a board held as a lever by two pegs carries it to the far
    # cup.
    lv = Level("Share and carry", "a bent lid on a hot roof shares the stream, a lever carries one half away")
    lv.pump(-1.5, 5.0, 140)
    k = 0.4
    y = lambda x: 2.0 - k * abs(x + 1.5)
    hot(lv, (-3.2, y(-3.2)), (-1.95, y(-1.95)))
    hot(lv, (-1.05, y(-1.05)), (0.2, y(0.2)))
    lv.peg(-1.5, y(-1.5), 0.2)
    cup_at(lv, -4.0, -1.45)
    a, b = (0.0, 0.3), (3.6, -0.7)
    kk = (b[1] - a[1]) / (b[0] - a[0])
    yy = lambda x: a[1] + kk * (x - a[0])
    lv.peg(0.25, yy(0.25) + HOLD, 0.2)
    lv.peg(1.6, yy(1.6) - HOLD, 0.2)
    cup_at(lv, 4.3, -3.4)
    lid = 0.15 + 0.05 + 0.12 * 1.5
    lv.line((-3.35, y(-3.35) + lid), (-1.5, y(-1.5) + 0.37), (0.35, y(0.35) + lid))
    lv.line(a, b)
    lv.no_straight = True
    return lv


def level87():
    # The stream lands on a hot plate that slopes down into the open; below it there is nothing but two
    # pegs, and the cup stands back under the plate's high end. A lid on the plate lets the water run off
    # its end, and a board held as a lever by the pegs turns it back underneath to the cup.
    lv = Level("Hand back", "a lid on a heat plate that hands the stream to a lever running the other way")
    lv.pump(-2.6, 5.0, 70)
    hot(lv, (-4.0, 1.8), (-0.8, 0.4))
    a, b = (1.9, -0.6), (-3.5, -2.0)
    k = (b[1] - a[1]) / (b[0] - a[0])
    y = lambda x: a[1] + k * (x - a[0])
    lv.peg(1.65, y(1.65) + HOLD, 0.2)
    lv.peg(-0.2, y(-0.2) - HOLD, 0.2)
    cup_at(lv, -4.3, -4.7)
    lid = 0.15 + 0.05 + 0.12 * 1.2
    lv.line((-4.0, 1.8 + lid), (-0.7, 0.35 + lid))
    lv.line(a, b)
    lv.no_straight = True
    return lv


def level88():
    # The cup hangs in the air and drops as soon as play starts. The only holds are two pegs off to its left,
    # one above the other's height: a board laid under the upper and over the lower reaches out as a lever
    # and catches the cup on its long arm. A ramp from the tap in the wall then fills it where it landed.
    lv = Level("Long arm", "a lever that catches a falling cup and a ramp from a sideways tap")
    lv.wall((-5.1, 5.2), (-5.1, 3.6), 0.2)
    lv.pump(-4.4, 4.2, 38, rot=90)
    lv.add({"type": "cup", "pos": [3.3, 2.0]})
    # A wall at the cup's right keeps it from toppling off the lever if it lands askew.
    lv.wall((4.25, 1.6), (4.25, -0.4), 0.2)
    a, b = (0.5, -0.9), (4.7, -0.75)
    arm = lambda x: a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
    lv.peg(0.9, arm(0.9) + HOLD, 0.2)
    lv.peg(2.0, arm(2.0) - HOLD, 0.2)
    # The cup drops as soon as play starts, so the lever goes first.
    lv.line(a, b)
    lv.ramp((-4.9, 3.4), (2.2, 1.75), pegs=(0.3, 0.8))
    lv.no_straight = True
    return lv


def level89():
    # Two taps pour sideways from opposite walls, and each cup stands on the far side of the room. The left
    # tap's stream falls straight into the low cup on its own, but the high cup can only be reached from
    # the left tap: one ramp carries it across high up, a second brings the right tap's water back low down.
    lv = Level("Crossing over", "two sideways taps on opposite walls, each carried to the far cup")
    lv.wall((-5.1, 4.4), (-5.1, 2.6), 0.2)
    lv.pump(-4.4, 3.2, 32, rot=90)
    cup_at(lv, 3.9, -1.2)
    lv.wall((5.1, -1.7), (5.1, -3.0), 0.2)
    lv.pump(4.4, -2.3, 58, rot=-90)
    cup_at(lv, -4.0, -6.9)
    lv.ramp((-5.0, 2.35), (3.2, 1.35), pegs=(0.2, 0.75))
    lv.ramp((4.9, -3.2), (-3.3, -4.45), pegs=(0.2, 0.75))
    lv.no_straight = True
    return lv


def level90():
    # Two jets from the left wall, one over the other. The short one falls on a hot floor short of a cup that
    # stands half over the end of its shelf and tips at once; the long one flies the width of the room into a
    # hot wall above the far cup. A prop, a ramp under the short jet and a board under the long one.
    lv = Level("Two barrels", "two jets from one wall: a prop, a ramp for the short one, a board for the long one")
    lv.wall((-5.1, 4.9), (-5.1, 3.5), 0.2)
    lv.pump(-4.4, 4.2, 70, rot=90, strength=6.0)
    lv.wall((-5.1, 1.4), (-5.1, 0.0), 0.2)
    lv.pump(-4.4, 0.7, 50, rot=90, strength=1.6)
    # The far cup stands against the right wall, which is hot only where the long jet strikes it.
    cup_at(lv, 4.25)
    lv.heat(5.0, 1.35, 0.25, 3.3)
    lv.wall((5.0, -0.45), (5.0, -2.3), 0.25)
    hot(lv, (-4.9, FLOOR), (-1.6, FLOOR))
    top = FLOOR + 0.6
    lv.slab(-0.45, top, 1.7)
    lv.add({"type": "cup", "pos": [0.6, round(top + CUP_BOTTOM + 0.01, 3)]})
    lv.peg(0.8, top - 0.37, 0.2)
    lv.peg(2.0, top - 0.37, 0.2)
    # The cup tips as soon as play starts and the long jet strikes the wall a second later: the prop goes
    # first, then the board, then the ramp.
    lv.line((0.48, top - 0.1), (2.4, top - 0.1))
    # The small peg past the board's low end keeps it from sliding off its pegs, and leaves a gap to the wall
    # for the water to drop through into the cup.
    lv.peg(4.42, -0.62, 0.12)
    lv.ramp((2.6, 0.65), (4.25, -0.45), pegs=(0.25, 0.75))
    lv.ramp((-3.8, -0.6), (0.2, -1.5), pegs=(0.3, 0.8))
    lv.no_straight = True
    return lv


CHAPTER = {
    81: level81, 82: level82, 83: level83, 84: level84, 85: level85,
    86: level86, 87: level87, 88: level88, 89: level89, 90: level90,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
