"""Levels 41-50, designed by hand: things that fall once play starts (cups and blocks), to be caught, held,
steadied or put to use.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter5.py [ASSETS_DIR] [LEVEL...]
"""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level, CUP_BOTTOM  # noqa: E402
from level import FLOOR, cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Falling Things"
MECHANIC = "cups and blocks that fall once play starts"
TIPS = {41: "Cups can fall too: catch them", 48: "A strong pump throws its water far"}


def hanging_cup(lv, cx, bottom):
    """A cup with nothing under it: it hangs where it is drawn until play starts, then falls."""
    return lv.add({"type": "cup", "pos": [cx, round(bottom + CUP_BOTTOM, 3)]})


def leaning_cup(lv, c, lean=40):
    """A cup hanging at c, leaning right by lean degrees, with the two pegs a board under it threads between.
    Returns on(t, h): the point t along its base (from the base's centre, to the right) and h above it."""
    a = math.radians(lean)
    axis = (math.sin(a), math.cos(a))      # the cup's upright, leaning right
    d = (math.cos(a), -math.sin(a))        # along its base, falling to the right
    lv.add({"type": "cup", "pos": [c[0], c[1]], "rotation": -lean})
    base = (c[0] - axis[0] * CUP_BOTTOM, c[1] - axis[1] * CUP_BOTTOM)
    on = lambda t, h: (round(base[0] + d[0] * t + axis[0] * h, 3), round(base[1] + d[1] * t + axis[1] * h, 3))
    # The board rests on the lower peg and is held down at its upper end by the other, like a lever.
    p = on(0.3, -0.15 - 0.05 - 0.12 - 0.2)
    lv.peg(p[0], p[1], 0.2)
    p = on(-1.1, -0.15 + 0.05 + 0.02 + 0.2)
    lv.peg(p[0], p[1], 0.2)
    return on


def board_under(lv, on):
    """The hint's board under a leaning cup: along its base, and turned up beside it."""
    return lv.line(on(-1.4, -0.15), on(0.84, -0.15), on(0.84, 1.3))


def level41():
    # The cup hangs high under the tap, over a pit between two stubs of shelf and a steep hot plate far below;
    # once play starts it drops through, lands on its side and its water goes to steam. A plank laid across the
    # stubs first catches it.
    lv = Level("Free fall", "a plank that catches a falling cup")
    lv.pump(-2.6, 5.0, 42)
    hanging_cup(lv, -2.6, 1.0)
    lv.slab(-4.65, 0.6, 0.7)
    lv.slab(-0.55, 0.6, 0.7)
    lv.heat(-2.4, -3.4, 3.8, 0.3, rot=-32)
    lv.line((-4.8, 0.72), (-0.4, 0.72))
    return lv


def level42():
    # The water runs down the slope into the cup. The block over the slope drops once play starts, slides
    # down the same way and knocks the cup off its ledge, unless a plank on the two pegs catches it first.
    lv = Level("Rockslide", "a plank that stops a falling block from knocking the cup over")
    lv.pump(-4.0, 5.0, 40)
    lv.wall((-4.9, 3.05), (0.9, -0.1), 0.25)
    lv.peg(-2.6, 2.45, 0.15)
    lv.peg(-0.4, 2.45, 0.15)
    lv.obstacle(-1.5, 3.29, 1.5, 0.7)
    cup_at(lv, 2.2, -2.5, w=1.2)
    lv.line((-2.75, 2.77), (-0.25, 2.77))
    return lv


def level43():
    # The cup hangs just past the end of a short ledge and the block just over the ledge. A plank laid on
    # the ledge and out under the cup holds the cup only if the block lands on its other end as a weight.
    lv = Level("Cantilever", "a plank pinned by a falling block holds a falling cup past a ledge's end")
    lv.pump(1.6, 5.0, 40)
    lv.slab(-0.6, -1.0, 3.2)
    lv.wall((-2.3, -1.15), (-2.3, 0.9), 0.2)
    hanging_cup(lv, 1.6, -0.6)
    lv.obstacle(-1.1, 0.03, 1.5, 1.5)
    lv.line((-2.0, -0.83), (2.6, -0.83))
    return lv


def level44():
    # The cup hangs between two pegs that stand at its waist, at the foot of a fixed slide that brings the
    # tap's water across: a plank cannot pass under it from peg to peg. A sling hooked over both pegs and
    # dipping under the cup catches it.
    lv = Level("Cradle", "a sling hooked over two pegs under a falling cup")
    lv.pump(-3.8, 5.0, 40)
    lv.wall((-4.8, 3.2), (1.0, 1.9), 0.25)
    dx = 2.4
    hanging_cup(lv, 0.5 + dx, -1.0)
    lv.peg(-0.85 + dx, 0.0, 0.2)
    lv.peg(1.85 + dx, 0.0, 0.2)
    lv.line(*[(x + dx, y) for x, y in ((-1.25, 0.37), (-0.5, 0.37), (-0.4, -1.25), (1.4, -1.25), (1.5, 0.37),
                                        (2.25, 0.37))])
    lv.no_straight = True
    return lv


def level45():
    # The cup hangs leaning over, under a hopper that gathers the tap's stream into its mouth; caught on
    # anything level it lands on a corner and falls on its side. A board threaded between the two pegs meets
    # its base at the same lean, and a turned-up end stops it sliding off.
    lv = Level("Steady", "a tilted board with a turned-up end under a leaning, falling cup")
    on = leaning_cup(lv, (2.3, -0.6))
    mouth = on(0.0, 2.2)
    hx, hy = mouth[0], mouth[1] + 1.7
    lv.wall((hx - 1.6, hy + 1.0), (hx - 0.45, hy), 0.2)
    lv.wall((hx + 1.6, hy + 1.0), (hx + 0.45, hy), 0.2)
    lv.pump(hx, 5.0, 42)
    board_under(lv, on)
    lv.no_straight = True
    return lv


def level46():
    # The cup hangs over a pit away from the tap, whose water falls on a hot plate. A plank catches the cup
    # and a ramp brings the water over; the plank has to go first, since play starts with the first line.
    lv = Level("First things first", "a plank under a falling cup, then a ramp over a heat plate")
    # Water enough for a cupful even when the ramp comes a second or two after the plank.
    lv.pump(-3.2, 5.0, 130)
    lv.heat(-3.0, -1.0, 3.0, 0.3)
    hanging_cup(lv, 2.6, -2.0)
    lv.slab(1.0, -2.4, 0.8)
    lv.slab(4.4, -2.4, 0.8)
    lv.line((0.9, -2.28), (4.5, -2.28))
    lv.ramp((-3.9, 1.6), (1.7, 0.5), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def level47():
    # Two cups hang one above and beside the other, each under its own tap, over two stubs far apart. Play
    # starts with the first line, so both must be caught by it: one stroke stepped like a stair.
    lv = Level("Stepped catch", "one stepped stroke that catches two falling cups at two heights")
    # Little water to spare, a narrow stub and a peg: the step has to land on both.
    # The cups hang close to where the step turns down, so a step drawn off lays one of them on its slope.
    lv.pump(-1.5, 5.0, 38)
    lv.pump(1.1, 5.0, 38)
    hanging_cup(lv, -1.5, 0.0)
    hanging_cup(lv, 1.1, -2.6)
    lv.slab(-3.1, -0.4, 0.4)
    lv.peg(2.75, -3.2, 0.2)
    lv.line((-3.5, -0.28), (-1.0, -0.28), (0.4, -2.88), (3.1, -2.88))
    lv.no_straight = True
    return lv


def level48():
    # Two cups hang side by side at the height of three pegs, each fed by a jet from the wall beside it. Play
    # starts with the first line, so one stroke must catch both: a double sling hooked over all three pegs.
    lv = Level("Double cradle", "one sling hooked over three pegs under two falling cups")
    lv.pump(-4.4, 3.0, 40, rot=90, strength=2.6)
    lv.pump(4.4, 3.0, 40, rot=-90, strength=2.6)
    hanging_cup(lv, -1.3, -1.0)
    hanging_cup(lv, 1.3, -1.0)
    lv.peg(-2.5, 0.0, 0.2)
    lv.peg(0.0, 0.0, 0.15)
    lv.peg(2.5, 0.0, 0.2)
    lv.line((-2.9, 0.37), (-2.2, 0.37), (-2.05, -1.25), (-0.6, -1.25), (-0.4, 0.32), (0.4, 0.32), (0.6, -1.25),
            (2.05, -1.25), (2.2, 0.37), (2.9, 0.37))
    lv.no_straight = True
    return lv


def level49():
    # Two cups hang over one long pit; one plank across it catches both, and a roof on the peg shares the
    # stream between them.
    lv = Level("Two in the air", "one plank under two falling cups and a roof that shares the stream")
    # Water enough for both even when the roof comes a second or two after the plank.
    lv.pump(0.0, 5.0, 150)
    lv.peg(0.0, 0.8, 0.2)
    hanging_cup(lv, -2.3, -2.5)
    hanging_cup(lv, 2.3, -2.5)
    lv.slab(-4.6, -2.9, 0.8)
    lv.slab(4.6, -2.9, 0.8)
    lv.line((-4.8, -2.78), (4.8, -2.78))
    lv.line((-1.5, 0.4), (0.0, 1.08), (1.5, 0.4))
    lv.no_straight = True
    return lv


def level50():
    # The leaning cup again, and its water comes from a tap in the right wall whose jet lands on a hot
    # floor. The board goes first, since the cup falls as play starts; then a ramp from under the jet
    # into the cup's tilted mouth.
    lv = Level("Tilted mouth", "a board under a leaning, falling cup and a ramp from a side tap over a hot floor")
    on = leaning_cup(lv, (-2.0, -1.0))
    # Water enough for a cupful even when the ramp comes a second or two after the board.
    lv.pump(4.4, 2.5, 130, rot=-90)
    lv.heat(2.4, -2.0, 4.0, 0.3)
    board_under(lv, on)
    lv.ramp((4.75, 1.7), (-0.5, 0.15), pegs=(0.15, 0.75))
    lv.no_straight = True
    return lv


CHAPTER = {
    41: level41, 42: level42, 43: level43, 44: level44, 45: level45,
    46: level46, 47: level47, 48: level48, 49: level49, 50: level50,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
