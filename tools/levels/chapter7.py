"""Levels 61-70, designed by hand: lines hooked over pegs, lines held in slots and tunnels, and streams
threaded through keyholes, shafts and the narrow mouths of closed rooms and wells.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter7.py [ASSETS_DIR] [LEVEL...]
"""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level import Level, CUP_BOTTOM  # noqa: E402
from level import FLOOR, cup_at  # noqa: E402
from writing import write_chapter  # noqa: E402

# What the level list and the victory screen call this chapter, and the one-line tips its levels show once.
NAME = "Hooks and Slots"
MECHANIC = "hooks over pegs, slots and narrow passages"
TIPS = {61: "Hook a line over a peg to hang it"}


def bent_wall(lv, pts, t=0.22):
    """A static wall of thickness t along the polyline pts, its corners mitred: one polygon, so that the
    pieces of a bent wall neither overlap nor leave a seam for water to catch on."""
    def offset(a, b, d):
        ux, uy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(ux, uy)
        nx, ny = -uy / L * d, ux / L * d
        return (a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny)

    def meet(p1, p2, q1, q2):
        (x1, y1), (x2, y2), (x3, y3), (x4, y4) = p1, p2, q1, q2
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-9:
            return p2
        f = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + f * (x2 - x1), y1 + f * (y2 - y1))

    sides = []
    for d in (t / 2, -t / 2):
        segs = [offset(a, b, d) for a, b in zip(pts, pts[1:])]
        side = [segs[0][0]]
        for s1, s2 in zip(segs, segs[1:]):
            side.append(meet(s1[0], s1[1], s2[0], s2[1]))
        side.append(segs[-1][1])
        sides.append(side)
    outline = sides[0] + sides[1][::-1]
    return lv.add({"type": "polygon", "points": [[round(x, 3), round(y, 3)] for x, y in outline]})


def hooked_chute(lv, top, low, ext, r=0.2, leg=0.45):
    """Pegs at top and low, and a hint stroke hooked over the top peg that lies on both and runs on ext past
    the low one. Laid across the pegs alone the chute would be too steep to stay; the hook holds it. leg is how
    far from the peg the hook comes down on its uphill side."""
    lv.peg(top[0], top[1], r)
    lv.peg(low[0], low[1], r)
    sx = 1 if low[0] > top[0] else -1
    L = math.dist(top, low)
    ux, uy = (low[0] - top[0]) / L, (low[1] - top[1]) / L
    nx, ny = (-uy, ux) if ux > 0 else (uy, -ux)   # the normal on the chute's upper side
    d = r + 0.15
    hook = [(top[0] - sx * leg, top[1] - 0.25), (top[0] - sx * (leg - 0.03), top[1] + 0.4), (top[0], top[1] + 0.6)]
    end = (low[0] + nx * d + ux * ext, low[1] + ny * d + uy * ext)
    lv.line(*hook, (top[0] + nx * d, top[1] + ny * d), end)
    return lv


def steep_chute():
    # Two pegs, one above the other: a line laid across them is too steep to stay and slides off. Hooked
    # over the upper peg it hangs there as a steep chute, whose stream drops down the narrow shaft to the cup.
    lv = Level("Steep chute", "a line hooked over a peg so that a steep chute stays up")
    lv.pump(-1.75, 5.0, 36)
    cx = 0.95
    cup_at(lv, cx, w=1.15)
    r = FLOOR + CUP_BOTTOM + 0.01 + 1.0
    for x in (cx - 0.72, cx + 0.72):
        lv.wall((x, r + 0.1), (x, r + 1.4), 0.2)
    hooked_chute(lv, (-2.0, 2.2), (-0.7, 0.3), 1.15)
    return lv


def mail_slot():
    # The cup stands in a closed room; the only way in is a narrow slot in its side wall, far below the tap.
    # A long ramp on a peg has to pass the stream through the slot, resting on the slot's sill.
    lv = Level("Mail slot", "a ramp threaded through a slot into a closed room")
    lv.pump(-3.6, 5.0, 44)
    lv.wall((0.6, -4.6), (0.6, -0.45), 0.22)
    bent_wall(lv, [(0.6, 0.15), (0.6, 1.8), (4.9, 1.8), (4.9, -4.45)])
    lv.slab(2.75, FLOOR, 3.9)
    lv.add({"type": "cup", "pos": [3.7, round(FLOOR + CUP_BOTTOM + 0.01, 3)]})
    lv.ramp((-4.2, 1.8), (1.6, -0.48), pegs=(0.25,))
    return lv


def round_the_back():
    # The room again, but its slot faces away from the tap: one ramp carries the stream over the roof and
    # past the room, a second catches it on the far side and brings it back in through the slot.
    lv = Level("Round the back", "two ramps: over a closed room, then back in through its far slot")
    lv.pump(-3.6, 5.0, 85)
    bent_wall(lv, [(1.6, -1.75), (1.6, 0.3), (-1.6, 0.3), (-1.6, -4.45)])
    lv.wall((1.6, -4.45), (1.6, -2.45), 0.22)
    lv.slab(0.0, FLOOR, 2.9)
    lv.add({"type": "cup", "pos": [0.45, round(FLOOR + CUP_BOTTOM + 0.01, 3)]})
    lv.ramp((-4.3, 3.4), (2.3, 0.9), pegs=(0.25, 0.6))
    lv.ramp((5.0, -0.3), (0.9, -2.35), pegs=(0.3,))
    lv.no_straight = True
    return lv


def two_keyholes():
    # Two walls, each with a keyhole, and a hot block on the straight line between the keyholes: a stroke
    # bent once threads both, running over the block and then down through the second keyhole.
    lv = Level("Two keyholes", "a stroke bent once to thread two keyholes past a hot block")
    lv.pump(-3.9, 5.0, 36)
    lv.wall((-2.4, -4.45), (-2.4, 1.0), 0.22)
    lv.wall((-2.4, 1.9), (-2.4, 4.5), 0.22)
    lv.wall((2.4, -4.45), (2.4, -1.9), 0.22)
    lv.wall((2.4, -0.9), (2.4, 4.5), 0.22)
    lv.heat(-0.65, 0.25, 0.7, 0.4)
    cup_at(lv, 3.75, w=2.0)
    lv.line((-4.6, 2.3), (-0.1, 0.6), (2.9, -1.9))
    lv.no_straight = True
    return lv


def tunnel():
    # The stream falls on a hot shelf high above a low tunnel into the cup's room. A line has to come down
    # steeply from above the shelf and then turn flat to pass through the tunnel; a J held in the tunnel
    # like a lever in a slot does both.
    lv = Level("Tunnel", "a J-shaped stroke: steep from the stream, flat through a tunnel")
    lv.pump(-3.6, 5.0, 36)
    lv.heat(-4.05, 1.0, 1.9, 0.3)
    # The room's wall above the tunnel is a wedge, so that water splashing onto it runs back to the mouth.
    lv.add({"type": "polygon", "points": [[-2.1, -1.25], [-0.49, -1.76], [-0.49, 0.69], [1.39, 0.69], [1.39, -4.45],
                                          [1.61, -4.45], [1.61, 0.91], [-0.71, 0.91], [-0.71, 0.0]]})
    bent_wall(lv, [(-2.0, -1.97), (-0.6, -2.42), (-0.6, -4.45)])
    lv.slab(0.45, FLOOR, 1.7)
    lv.add({"type": "cup", "pos": [0.35, round(FLOOR + CUP_BOTTOM + 0.01, 3)]})
    lv.line((-4.3, 1.95), (-3.25, 1.52), (-2.75, 0.9), (-2.65, -1.2), (-2.2, -1.62), (-0.3, -2.2))
    lv.no_straight = True
    return lv


def switchback():
    # A narrow shaft with hot shelves that jut from either wall in turn, a hot floor, and a slot low in its
    # side to the cup outside: three short ramps zigzag the water down past the shelves and out of the slot.
    lv = Level("Stairwell", "three ramps that zigzag a stream down a shaft and out through a slot")
    lv.pump(-0.5, 5.0, 40)
    lv.wall((1.2, 3.2), (1.2, -4.45), 0.22)
    lv.wall((-1.2, 3.2), (-1.2, -1.85), 0.22)
    lv.wall((-1.2, -2.75), (-1.2, -4.45), 0.22)
    lv.heat(-0.34, 1.0, 1.5, 0.25)
    lv.heat(0.34, -0.9, 1.5, 0.25)
    cup_at(lv, -2.12, w=1.2)
    lv.ramp((-1.0, 2.05), (0.55, 1.4), pegs=(0.15, 0.7), r=0.14)
    lv.ramp((1.02, 0.15), (-0.75, -0.55), pegs=(0.15, 0.7), r=0.14)
    lv.ramp((1.0, -1.35), (-1.7, -2.52), pegs=(0.17,), r=0.15)
    lv.no_straight = True
    return lv


def two_hooks():
    # Two pairs of pegs, each too steep for a line to lie on: two hooked chutes, one down to the right and one
    # back down to the left, bring the water to a cup at the bottom of a narrow well, in through the gap its
    # lid leaves at the right.
    lv = Level("Two hooks", "two chutes hooked over pegs zigzag the stream down into a well")
    lv.pump(-3.05, 5.8, 41)
    bent_wall(lv, [(-0.9, -0.8), (-1.8, -0.8), (-1.8, -4.45)])
    lv.wall((-0.2, -4.45), (-0.2, -0.8), 0.22)
    cup_at(lv, -1.0, w=1.3)
    hooked_chute(lv, (-3.3, 4.4), (-1.9, 2.9), 0.9)
    hooked_chute(lv, (1.8, 1.4), (0.5, -0.1), 0.6)
    lv.no_straight = True
    return lv


def drop_and_carry():
    # The stream must be caught high above a hot plate and brought down steeply, but the cup's room takes
    # water only through a long flat tunnel: a chute hooked over a peg drops the water onto a second line
    # that lies in the tunnel and carries it through.
    lv = Level("Drop and carry", "a hooked chute hands the stream to a line lying in a flat tunnel")
    lv.pump(-3.3, 5.8, 41)
    lv.heat(-3.9, 2.0, 2.2, 0.3)
    hooked_chute(lv, (-3.6, 3.7), (-2.5, 2.2), 1.0)
    lv.add({"type": "polygon", "points": [[-0.6, -0.5], [0.8, -1.06], [0.8, 2.5], [4.9, 2.5], [4.9, -4.45],
                                          [5.12, -4.45], [5.12, 2.72], [0.58, 2.72], [0.58, -0.4]]})
    bent_wall(lv, [(-0.6, -1.33), (0.69, -1.85), (0.69, -4.45)])
    lv.slab(2.8, FLOOR, 3.9)
    lv.add({"type": "cup", "pos": [2.4, round(FLOOR + CUP_BOTTOM + 0.01, 3)]})
    lv.ramp((-2.3, -0.18), (1.6, -1.74), pegs=(0.15,))
    lv.no_straight = True
    return lv


def down_and_through():
    # The two keyholes again, lower down, and the tap now pours onto a hot plate high up: a chute hooked over a
    # peg brings the water down off the plate to a stroke bent once that threads both keyholes past the hot
    # block between them.
    lv = Level("Down and through", "a hooked chute, then a bent stroke through two keyholes")
    dy = -1.2
    lv.pump(-4.3, 5.8, 40)
    lv.heat(-4.55, 3.6, 1.1, 0.3)
    hooked_chute(lv, (-4.65, 5.0), (-3.7, 3.7), 0.3)
    lv.wall((-2.4, -4.45), (-2.4, 1.0 + dy), 0.22)
    lv.wall((-2.4, 1.9 + dy), (-2.4, 4.5), 0.22)
    lv.wall((2.4, -4.45), (2.4, -1.9 + dy), 0.22)
    lv.wall((2.4, -0.9 + dy), (2.4, 4.5), 0.22)
    lv.heat(-0.65, 0.25 + dy, 0.7, 0.4)
    cup_at(lv, 3.75, -5.4, w=2.0)
    lv.line((-4.6, 2.3 + dy), (-0.1, 0.6 + dy), (2.9, -1.9 + dy))
    lv.no_straight = True
    return lv


def ladder():
    # A tall shaft with a hot shelf under the tap, a hot strip down one wall, a hot floor and a slot low in its
    # right wall; inside it only pairs of pegs, every pair too steep to lie on. Three chutes hooked over the
    # upper pegs zigzag the stream down and out of the slot.
    lv = Level("Ladder", "three hooked chutes zigzag a stream down a shaft to a slot")
    lv.pump(-0.6, 5.8, 40)
    lv.wall((-1.9, 4.6), (-1.9, -4.45), 0.22)
    lv.wall((1.9, 4.6), (1.9, -1.8), 0.22)
    lv.wall((1.9, -3.1), (1.9, -4.45), 0.22)
    lv.heat(0.0, -4.2, 3.5, 0.25)
    lv.heat(-1.06, 2.95, 1.3, 0.25)
    lv.heat(1.72, 0.0, 0.12, 3.0)
    hooked_chute(lv, (-1.1, 3.9), (0.0, 2.5), 0.2)
    hooked_chute(lv, (1.2, 2.2), (0.1, 0.8), 0.3)
    # The last hook comes down close to the wall, so that water running down the wall lands on it.
    hooked_chute(lv, (-1.3, 0.5), (-0.1, -0.9), 2.2, leg=0.33)
    cup_at(lv, 2.75, -5.6, w=1.3)
    lv.no_straight = True
    return lv


# In the order of play: one stroke, shaped or threaded, first; then two strokes; then three.
CHAPTER = {
    61: steep_chute,
    62: mail_slot,
    63: tunnel,
    64: two_keyholes,
    65: drop_and_carry,
    66: two_hooks,
    67: round_the_back,
    68: down_and_through,
    69: switchback,
    70: ladder,
}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
