"""Levels 71-80, designed by hand: heat plates on the obvious path and the count-down that punishes waste.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter8.py [ASSETS_DIR] [LEVEL...]
"""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level, CUP_BOTTOM  # noqa: E402
from level import cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Hot Plates"
MECHANIC = "heat on the obvious path and just enough water"
TIPS = {71: "Just enough water: lose none to steam"}


def half_and_half():
    # Two taps, neither with a cupful: one pours straight into the funnel over the cup, the other onto a hot
    # plate that leans toward it. A lid on the plate saves the second stream before the count-down runs out.
    lv = Level("Half and half", "a lid that saves one of two small taps from a heat plate")
    lv.pump(-2.6, 5.0, 19)
    lv.pump(2.8, 5.0, 18)
    lv.cup(-2.6, -4.4, funnel=True, fw=0.9)
    lv.heat(1.6, -0.2, 3.6, 0.25, rot=18)
    lv.line((3.3, 0.69), (-1.3, -0.8))
    return lv


def chimney():
    # The cup stands at the foot of a chimney of hot walls; the stream lands well to its left. A ramp has to
    # drop the water down the chimney without a splash on either wall.
    lv = Level("Chimney", "a ramp that pours down a chimney of hot walls")
    lv.pump(-3.2, 5.0, 50)
    cup_at(lv, 1.8)
    lv.heat(0.95, -3.0, 0.25, 3.2)
    lv.heat(2.65, -3.0, 0.25, 3.2)
    lv.ramp((-4.5, 1.9), (-0.25, 0.25), pegs=(0.2, 0.8))
    return lv


def hot_fence():
    # The stream runs down a shelf into a hot fence; the cup waits beyond it. A line laid from the shelf over
    # the top of the fence carries the water across.
    lv = Level("Hot fence", "a line over the top of a hot fence")
    lv.pump(-3.6, 5.0, 38)
    lv.wall((-5.0, 1.6), (-0.9, 0.2), 0.25)
    lv.heat(-0.2, -2.2, 0.25, 4.4)
    cup_at(lv, 2.0)
    # The backstop beyond the cup is low: a stream thrown too far flies over it.
    lv.wall((2.85, -2.3), (2.7, -1.3), 0.2)
    lv.line((-4.7, 1.98), (0.6, -0.07))
    return lv


def hot_funnel():
    # Two taps, neither with a cupful, pour onto the hot sides of a funnel over the cup. A lid on each side
    # carries its stream down to the neck; with a quarter over what the cup needs, neither lid may spill.
    lv = Level("Hot funnel", "two lids on the hot sides of a funnel")
    lv.pump(-2.4, 5.0, 19)
    lv.pump(2.4, 5.0, 19)
    for s in (-1, 1):
        lv.heat(s * 1.9, -0.5, 3.0, 0.25, rot=s * 22)
    cup_at(lv, 0.0, -3.6)
    lv.line((-3.3, 0.35), (-0.6, -0.74))
    lv.line((3.3, 0.35), (0.6, -0.74))
    lv.no_straight = True
    return lv


def hot_rain():
    # The stream breaks up on a bed of pegs and rains over a hot floor. Two boards under the pegs gather the
    # rain into a funnel over the cup.
    lv = Level("Hot rain", "two boards that gather a scattered stream over a hot floor")
    lv.pump(0.0, 5.0, 50)
    # Five rows spread the rain wide enough that no single board gathers a cupful of it.
    for i in range(5):
        for k in range(i + 1):
            lv.peg(-0.6 * i + 1.2 * k, 3.6 - i * 0.7, 0.2)
    lv.heat(0.0, -4.75, 10.6, 0.3)
    lv.add({"type": "cup", "pos": [0.0, round(-4.6 + CUP_BOTTOM + 0.01, 3)]})
    lv.ramp((-3.4, 0.2), (-0.45, -1.3), pegs=(0.2, 0.8))
    lv.ramp((3.4, 0.2), (0.45, -1.3), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def three_taps():
    # Three small taps; only the middle one pours into the funnel over the cup. The outer two throw theirs onto
    # hot plates that lean away from it, so a lid would only carry their water off: two ramps above the plates
    # have to bring it in.
    lv = Level("Three taps", "two ramps over hot plates that lean away, for the outer two of three small taps")
    # The outer two are jets in the walls, throwing their water in over the plates.
    lv.pump(0.0, 5.0, 12)
    for sx in (-1, 1):
        lv.pump(sx * 4.4, 3.4, 12, rot=-sx * 90, strength=1.2)
    lv.cup(0.0, -4.4, funnel=True, fw=0.8)
    for sx in (-1, 1):
        lv.heat(sx * 3.5, 0.4, 2.4, 0.25, rot=-sx * 20)
    for sx in (-1, 1):
        lv.ramp((sx * 4.3, 2.2), (sx * 1.0, 1.0), pegs=(0.2, 0.8))
    lv.no_straight = True
    return lv


def kitchen():
    # The stream lands on a hot plate that leans toward the cup, which stands between a hot wall and a plain
    # one, and a crate hangs over it: once play starts the crate drops onto the cup's mouth and stops it up.
    # A board that catches the crate has to go first, then a lid on the plate.
    lv = Level("Kitchen", "a board that catches a crate over a cup, then a lid on a heat plate")
    lv.pump(-3.0, 5.0, 36)
    lean = -20
    lv.heat(-2.0, 1.0, 3.6, 0.25, rot=lean)
    cx = 1.8
    cup_at(lv, cx)
    lv.heat(cx - 0.92, -3.0, 0.25, 3.2)
    # The far wall is plain and tall: water that flies across the cup drops back into it.
    lv.wall((cx + 0.86, -4.45), (cx + 0.86, 0.8), 0.2)
    # Wider than the cup's mouth, narrower than the gap between the walls.
    lv.obstacle(cx, 4.2, 1.35, 1.08)
    # The board rests on two pegs above the cup, clear of the water's path.
    lv.ramp((cx - 1.3, 3.1), (cx + 2.6, 1.6), pegs=(0.08, 0.85))
    # The lid reaches past the plate's lower end, over the hot wall.
    t = math.tan(math.radians(lean))
    off = 0.125 / math.cos(math.radians(lean)) + 0.17
    x1, x2 = -3.7, 0.6
    lv.line((x1, 1.0 + (x1 + 2.0) * t + off), (x2, 1.0 + (x2 + 2.0) * t + off))
    lv.no_straight = True
    return lv


def make_way():
    # A tall crate hangs beside the tap, right where the ramp to the cup has to pass, and the tap pours into a
    # hot tray. The first line starts the water and drops the crate; the ramp goes where the crate hung. Drawn
    # late, it catches only the tail of the pour and the cup stays short; drawn later still, after the whole
    # pour has smoked, it gets the tap's second pour.
    lv = Level("Make way", "a ramp drawn where a falling crate hung, over a hot tray that smokes what it misses")
    lv.pump(-2.8, 5.0, 36)
    lv.heat(-2.55, 1.0, 5.7, 0.3)
    lv.heat(-5.25, 2.0, 0.25, 1.7)
    lv.heat(0.15, 1.78, 0.25, 1.25)
    lv.obstacle(0.92, 3.93, 1.1, 3.0)
    lv.peg(-2.2, 3.2, 0.2)
    lv.peg(1.85, 1.5, 0.2)
    # Below the crate's fall, a hot plate leans toward the cup.
    lv.heat(2.95, 0.35, 2.2, 0.25, rot=-25)
    cup_at(lv, 4.3, -2.8)
    lv.wall((5.2, -0.9), (4.9, 1.2), 0.16)
    # The lid goes first, away from the crate: it starts the water.
    lv.line((2.0, 1.1), (4.15, 0.1))
    # The ramp waits until the crate has fallen past it.
    wait = 80
    lv.line((-3.6, 4.1), (2.0, 1.8))
    lv.strokes[-1] = [lv.strokes[-1][0]] * wait + lv.strokes[-1]
    lv.no_straight = True
    return lv


def hot_corner():
    # The stream lands on a hot plate that leans toward a cup in a corner against a hot wall, and the tap has
    # little more than a cupful. A lid on the plate carries the water down, but it leaves the lid fast enough
    # to fly over the cup into the wall: a board stood in the cup against the wall catches it.
    lv = Level("Hot corner", "a lid on a heat plate and a board stood in the cup against the hot wall")
    lean = -28
    lv.pump(-1.8, 5.0, 36)
    pcx, pcy = -0.8, 1.6
    lv.heat(pcx, pcy, 4.4, 0.25, rot=lean)
    cx = 2.3
    cup_at(lv, cx)
    lv.heat(3.3, -1.5, 0.25, 6.0)
    t = math.tan(math.radians(lean))
    off = 0.125 / math.cos(math.radians(lean)) + 0.17
    x1, x2 = -2.9, 1.2
    # The lid goes first: the first line starts the tap, and the water is on the plate before a second line
    # is down. The board leans on the hot wall from the cup's floor and stands above the wall's top.
    lv.line((x1, pcy + (x1 - pcx) * t + off), (x2, pcy + (x2 - pcx) * t + off))
    lv.line((2.45, -3.2), (2.98, 1.6))
    lv.no_straight = True
    return lv


def hot_stair():
    # The stream falls down a stair of three hot plates that lean in turn, to a cup between hot walls at the
    # foot. Three lids turn the plates into a stair the water can run down.
    lv = Level("Hot stair", "three lids down a stair of heat plates to a cup between hot walls")
    # Steep enough that water does not stall on a lid, gentle enough that a lid does not slide off its plate.
    lean, drop = 28, 2.0
    lv.pump(-2.6, 5.0, 36)
    steps = ((-2.2, 2.6, -lean), (1.8, 2.6 - drop, lean), (-2.0, 2.6 - 2 * drop, -lean))
    for cx, cy, r in steps:
        lv.heat(cx, cy, 3.2, 0.25, rot=r)
    cup_x = 0.7
    cup_at(lv, cup_x, -5.2)
    lv.heat(cup_x - 0.9, -4.1, 0.25, 2.2)
    lv.heat(cup_x + 0.9, -4.1, 0.25, 2.2)
    # Each lid lies just above its plate's face and reaches past the plate's lower end.
    for i, (cx, cy, r) in enumerate(steps):
        t = math.tan(math.radians(r))
        off = 0.125 / math.cos(math.radians(r)) + 0.17
        out = 1.6 if i == 2 else 1.9  # the last lid stops short, so its water lands mid-chimney
        x1, x2 = (cx - 1.5, cx + out) if r < 0 else (cx + 1.5, cx - out)
        lv.line((x1, cy + (x1 - cx) * t + off), (x2, cy + (x2 - cx) * t + off))
    lv.no_straight = True
    return lv


CHAPTER = {
    71: half_and_half,
    72: chimney,
    73: hot_fence,
    74: hot_funnel,
    75: hot_rain,
    76: three_taps,
    77: kitchen,
    78: make_way,
    79: hot_corner,
    80: hot_stair,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
