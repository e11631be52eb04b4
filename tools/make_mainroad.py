#!/usr/bin/env python3
"""Writes tests/scripts/main-road.script from level 1's hint: menu -> win level 1 -> next level ->
level selection from the play scene of level 2 -> home -> back key -> "Yes". Run it after changing level 1 or its hint."""
from roadscript import NEXT, PLAY, YES, draw, tap, write


def main():
    out = ["# The main road from a fresh store: the menu, level 1 won by drawing its hint, next level,",
           "# the level selection from the play scene of level 2, home to the menu, and the back key's quit question.",
           "# Made by tools/make_mainroad.py from assets/hints/hint1.txt; screen pixels at 1080 x 1920.",
           ""]
    tap(out, 10, PLAY, "the menu's play button")
    out.append("# the play scene is up after the logo cover (1 s); draw level 1's hint, one point per frame")
    draw(out, 90)
    out.append("# the cups fill; the victory screen comes 3.6 s after the win, behind the black fade")
    tap(out, 800, NEXT, "the victory screen's next-level button")
    tap(out, 860, (260, 100), "level 2 in the play scene: its level selection button")
    tap(out, 960, (110, 125), "the level selection's home button")
    out += ["# the menu: the back key asks whether to quit; its \"Yes\" ends the app once the alert has slid in",
            "1040 back"]
    tap(out, 1080, YES)
    write("main-road.script", out)


if __name__ == "__main__":
    main()
