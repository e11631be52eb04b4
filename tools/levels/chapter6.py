"""Levels 51-60, designed by hand: lines that work as bodies, tipping, propping, plugging and swinging.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter6.py [ASSETS_DIR] [LEVEL...]
"""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level  # noqa: E402
from level import cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Levers and Flaps"
MECHANIC = "lines that work as bodies"
TIPS = {51: "Lines tip, swing and roll"}
from geometry import wall  # noqa: E402


def floor_slope(lv, a, b, hot_from, t=0.25):
    """A sloping floor from a to b that is a heat plate from x = hot_from on."""
    L = math.dist(a, b)
    u = ((b[0] - a[0]) / L, (b[1] - a[1]) / L)
    f = (hot_from - a[0]) / (b[0] - a[0])
    p = (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
    lv.wall(a, p, t)
    # The plate starts a hair past the wall's rounded end.
    q = (p[0] + u[0] * (t / 2 + 0.01), p[1] + u[1] * (t / 2 + 0.01))
    lv.heat((q[0] + b[0]) / 2, (q[1] + b[1]) / 2, math.dist(q, b), t, rot=math.degrees(math.atan2(u[1], u[0])))
    return lv


def level51():
    # The stream falls just left of the only peg, so a line laid evenly across it tips the wrong way. Drawn
    # with most of its length to the right, it tips right onto the ledge and carries the water to the cup.
    lv = Level("Seesaw", "a line balanced on one peg tips under the stream")
    lv.pump(-0.7, 5.0, 70)
    lv.peg(0.0, 0.8, 0.2)
    lv.wall((2.2, -0.6), (2.8, -0.6), 0.2)
    cup_at(lv, 3.6, -3.6)
    lv.wall((4.45, -2.4), (4.45, 0.0), 0.2)
    lv.line((-1.5, 1.2), (3.0, 1.2))
    return lv


def level52():
    # Nothing but a hot floor stands under the stream: a long line tucked under the upper peg and laid over the
    # lower one is held up as a lever, and reaches out under the stream to the cup.
    lv = Level("Overreach", "a line held under one peg and over another reaches out under the stream")
    lv.pump(0.8, 5.0, 45)
    lv.peg(-3.5, 2.6, 0.2)
    lv.peg(-2.5, 1.9, 0.2)
    # What the lever does not reach out for falls on a hot floor.
    lv.heat(0.3, -4.75, 4.6, 0.3)
    cup_at(lv, 3.8, -2.6, w=1.4)
    lv.wall((4.65, -1.4), (4.65, 0.6), 0.2)
    lv.line((-4.0, 2.3), (3.2, 1.9))
    return lv


def level53():
    # The chute throws the stream over the cup. A flap hooked over the peg hangs in its way, swings a little
    # and drops the water in.
    lv = Level("Swing door", "a flap hung on a peg stops a fast stream over the cup")
    lv.pump(-3.6, 5.0, 90)
    lv.wall((-4.6, 3.6), (-1.6, 1.2), 0.25)
    lv.peg(-0.5, 1.7, 0.2)
    cup_at(lv, -0.5, -4.4, w=1.4)
    lv.line((-0.8, 1.6), (-0.7, 2.05), (-0.3, 2.05), (-0.2, 0.9), (-0.2, -1.9))
    return lv


def level54():
    # The floor slopes down onto a hot plate and no peg stands anywhere, so a line laid on it only lies
    # along its slope. Stood up as an L, its foot held down by the pool, it dams the water until the pool
    # spills over the high end into the cup.
    lv = Level("Dam", "a line stood up as a dam holds the water back until it spills the other way")
    lv.pump(-1.6, 2.4, 180)
    floor_slope(lv, (-3.2, 0.6), (2.3, -0.77), -0.1)
    cup_at(lv, -3.6, -2.35, w=1.4)
    lv.line((-0.5, 1.1), (-0.5, 0.1), (-2.0, 0.47))
    lv.no_straight = True
    return lv


def level55():
    # The chute throws the stream past a peg and onto the hot end of a sloping floor. A flap hooked over the
    # peg drops it short, an L stood on the floor dams it, and the pool spills back over the high end into
    # the cup. The shelf over the floor keeps a long line leaning on the peg from doing both jobs at once.
    lv = Level("Waterfall", "a flap hung on a peg and a dam on the hot floor under it")
    lv.pump(-3.5, 5.6, 180)
    lv.wall((-4.3, 4.5), (-1.6, 2.0), 0.25)
    lv.peg(-0.1, 1.5, 0.2)
    floor_slope(lv, (-1.3, -1.0), (3.9, -2.3), 0.65)
    lv.wall((-1.4, 0.15), (-0.35, -0.15), 0.2)
    cup_at(lv, -1.45, -3.7, w=1.4)
    lv.line((-0.4, 1.4), (-0.3, 1.85), (0.1, 1.85), (0.2, 0.7), (0.2, -0.9))
    lv.line((0.45, -0.4), (0.45, -1.24), (-0.8, -0.92))
    lv.no_straight = True
    return lv


def level56():
    # The line laid on the ledge would tip off under its own long arm; the block that drops at the start
    # pins its short end, so it reaches out under the stream. Through the window its water falls on a hot
    # plate that leans over the cup, and a second line laid on the plate lets it slide in.
    lv = Level("Counterweight", "a falling block pins a line on a ledge, a lid on the hot plate over the cup")
    lv.pump(-1.3, 5.0, 75)
    lv.slab(-3.4, 1.5, 2.4)
    lv.wall((-4.7, 1.5), (-4.7, 3.4), 0.2)
    lv.obstacle(-3.7, 3.4, 1.2, 1.2)
    lv.wall((0.3, -2.0), (0.3, 1.15), 0.2)
    lv.wall((0.3, 2.05), (0.3, 3.6), 0.2)
    lv.heat(1.5, -0.2, 2.2, 0.25, rot=-25)
    cup_at(lv, 3.1, -3.6, w=1.4)
    lv.wall((3.95, -2.4), (3.95, -0.2), 0.2)
    lv.line((-4.45, 1.65), (1.0, 1.65))
    lv.line((0.6, 0.45), (2.4, -0.39))
    lv.no_straight = True
    return lv


def level57():
    # Each tap asks for its own body: the left one a seesaw that must be heavier on the cup's side, the
    # right one a flap hung on the peg in the way of the thrown stream.
    lv = Level("Two taps", "a seesaw for one tap and a flap for the other")
    lv.pump(-4.0, 5.0, 80)
    lv.peg(-3.4, 2.0, 0.2)
    lv.wall((-2.1, 1.2), (-1.6, 1.2), 0.2)
    cup_at(lv, -0.9, -2.0, w=1.4)
    lv.wall((-0.05, -0.8), (-0.05, 1.4), 0.2)
    lv.pump(4.4, 5.0, 90)
    lv.wall((4.9, 3.6), (2.6, 1.8), 0.25)
    lv.peg(1.5, 2.2, 0.2)
    cup_at(lv, 1.5, -3.6, w=1.4)
    lv.line((-4.5, 2.4), (-1.3, 2.4))
    lv.line((1.8, 2.1), (1.7, 2.55), (1.3, 2.55), (1.2, 1.4), (1.2, -1.1))
    lv.no_straight = True
    return lv


def level58():
    # The stream lands on a hot plate that leans out over the cup. A lid on the plate throws the water onto
    # the floor beyond, which slopes down onto heat; an L stood on it holds a pool that spills back over the
    # high end into the cup below.
    lv = Level("Hot spring", "a lid on a hot plate and a dam on the hot floor below it")
    lv.pump(-2.6, 5.0, 230)
    lv.heat(-1.8, 1.6, 3.8, 0.25, rot=-21)
    floor_slope(lv, (-0.8, -0.6), (4.0, -1.8), 2.1)
    cup_at(lv, -1.4, -3.0, w=1.4)
    lv.line((-3.4, 2.45), (0.0, 1.15))
    lv.line((1.8, 0.3), (1.8, -0.9), (0.4, -0.6))
    lv.no_straight = True
    return lv


def level59():
    # Two pegs hold a long lever out under the stream; its water drops near the pivot of a seesaw, which
    # has to be drawn long on the cup's side so that it tips back toward the cup against that water.
    lv = Level("Relay", "a lever on two pegs hands the stream to a seesaw that sends it back")
    lv.pump(-2.4, 5.0, 90)
    lv.peg(-4.6, 3.1, 0.2)
    lv.peg(-3.8, 2.4, 0.2)
    lv.peg(2.5, -0.3, 0.2)
    lv.wall((0.0, -1.1), (0.5, -1.1), 0.2)
    cup_at(lv, 0.1, -4.9, w=1.4)
    lv.wall((-0.72, -2.6), (-0.72, -0.4), 0.2)
    # What the seesaw lets fall on its far side lands on a hot floor.
    lv.heat(3.1, -4.75, 3.6, 0.3)
    lv.line((-5.0, 2.8), (0.5, 2.5))
    lv.line((0.0, 0.0), (3.4, 0.0))
    lv.no_straight = True
    return lv


def level60():
    # Three bodies in a row: a line pinned on the ledge by the falling block carries the stream out to a
    # seesaw that must be heavier on its far side, and the seesaw throws it at a flap hung over the cup.
    lv = Level("Clockwork", "a pinned lever, a seesaw and a hung flap pass the stream along")
    lv.pump(-1.7, 5.8, 120)
    lv.slab(-3.9, 3.0, 2.2)
    lv.wall((-5.1, 3.0), (-5.1, 4.8), 0.2)
    lv.obstacle(-4.3, 4.9, 1.2, 1.2)
    lv.peg(0.4, 1.0, 0.2)
    lv.wall((2.2, -0.5), (2.7, -0.5), 0.2)
    lv.peg(3.6, 0.0, 0.2)
    cup_at(lv, 3.6, -4.0, w=1.4)
    lv.line((-4.85, 3.15), (-0.5, 3.15))
    lv.line((-0.8, 1.4), (3.0, 1.4))
    lv.line((3.3, -0.1), (3.4, 0.35), (3.8, 0.35), (3.9, -0.8), (3.9, -1.7))
    lv.no_straight = True
    return lv


CHAPTER = {
    51: level51, 52: level52, 53: level53, 54: level54, 55: level55,
    56: level56, 57: level57, 58: level58, 59: level59, 60: level60,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
