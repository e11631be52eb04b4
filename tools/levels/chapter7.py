"""Levels 61-70, designed by hand: hooks over pegs and posts, lines laid across pegs, and streams threaded
through narrow gaps, funnels and slots.

Imported by make_levels.py, which writes them with the rest; run on its own to write only these:
  chapter7.py [ASSETS_DIR] [LEVEL...]
"""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import Level, CUP_BOTTOM  # noqa: E402
from chapter2 import FLOOR, cup_at, write_chapter  # noqa: E402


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


def level61():
    # Two pegs, one above the other: a line laid across them is too steep to stay and slides off. Hooked
    # over the upper peg it hangs there as a steep chute down to the cup.
    lv = Level("Steep chute", "a line hooked over a peg so that a steep chute stays up")
    lv.pump(-1.75, 5.0, 60)
    lv.peg(-2.0, 2.2, 0.2)
    lv.peg(-0.7, 0.3, 0.2)
    cup_at(lv, 1.35, w=1.15)
    lv.line((-2.45, 1.95), (-2.42, 2.6), (-2.0, 2.8), (-1.71, 2.4), (0.2, -0.39))
    return lv


def level62():
    # The cup stands in a closed room; the only way in is a narrow slot in its side wall, far below the tap.
    # A long ramp on a peg has to pass the stream through the slot, resting on the slot's sill.
    lv = Level("Mail slot", "a ramp threaded through a slot into a closed room")
    lv.pump(-3.6, 5.0, 60)
    lv.wall((0.6, -4.6), (0.6, -0.45), 0.22)
    bent_wall(lv, [(0.6, 0.3), (0.6, 1.8), (4.9, 1.8), (4.9, -4.45)])
    lv.slab(2.75, FLOOR, 3.9)
    lv.add({"type": "cup", "pos": [3.5, round(FLOOR + CUP_BOTTOM + 0.01, 3)]})
    lv.ramp((-4.2, 1.8), (1.6, -0.48), pegs=(0.25,))
    return lv


def level63():
    # The room again, but its slot faces away from the tap: one ramp carries the stream over the roof and
    # past the room, a second catches it on the far side and brings it back in through the slot.
    lv = Level("Round the back", "two ramps: over a closed room, then back in through its far slot")
    lv.pump(-3.6, 5.0, 70)
    bent_wall(lv, [(1.6, -1.75), (1.6, 0.3), (-1.6, 0.3), (-1.6, -4.45)])
    lv.wall((1.6, -4.45), (1.6, -2.45), 0.22)
    lv.slab(0.0, FLOOR, 2.9)
    lv.add({"type": "cup", "pos": [0.45, round(FLOOR + CUP_BOTTOM + 0.01, 3)]})
    lv.ramp((-4.3, 3.4), (2.3, 0.9), pegs=(0.25, 0.6))
    lv.ramp((5.0, -0.3), (0.9, -2.35), pegs=(0.3,))
    lv.no_straight = True
    return lv


def level65():
    # The stream falls on a hot shelf high above a low tunnel into the cup's room. A line has to come down
    # steeply from above the shelf and then turn flat to pass through the tunnel; a J held in the tunnel
    # like a lever in a slot does both.
    lv = Level("Tunnel", "a J-shaped stroke: steep from the stream, flat through a tunnel")
    lv.pump(-3.6, 5.0, 70)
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


CHAPTER = {n: globals()[f"level{n}"] for n in range(61, 71) if f"level{n}" in globals()}


def main():
    write_chapter(CHAPTER)


if __name__ == "__main__":
    main()
