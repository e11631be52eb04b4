#!/usr/bin/env python3
"""Writes the two hint roads into tests/scripts/ from the hint files and the play screen's layout:

hint-road.script: menu -> level 1 -> the hint board -> use a hint -> the level restarts with its solution
drawn -> the solution drawn over it -> won.
gift-road.script (run with --seed 1): levels 1 and 2 won by their hints, each an improvement; the gift box
waits at the start of level 3; it is opened and the card at the middle place is picked.

Run it after changing levels 1-3, their hints or the layout of the play screen, the hint board or the gift panel."""
from roadscript import BOARD_UP, CARDS_DONE, CARDS_UP, GIFT_BOX, HINT_BUTTON, MIDDLE_CARD, NEXT, PLAY, SCENE_UP
from roadscript import TO_VICTORY, draw, tap, write

# The play screen (screen pixels at 1080 x 1920, origin top-left)
USE_HINT = (540, 1030)  # the board's green button


def hint_road():
    out = ["# The hint road from a fresh store: level 1, its hint board, a hint used (150 -> 100), the level",
           "# restarted with its solution drawn, the solution drawn over it, won.",
           "# Made by tools/make_hintroads.py from assets/hints/hint1.txt; screen pixels at 1080 x 1920.",
           "", "# the menu's play button"]
    tap(out, 10, PLAY)
    frame = 10 + SCENE_UP
    out.append("# level 1: the hint button opens the board")
    tap(out, frame, HINT_BUTTON)
    frame += BOARD_UP
    out.append("# use a hint: the level restarts behind the logo cover")
    tap(out, frame, USE_HINT)
    frame += SCENE_UP
    out.append("# the hint lines are up: draw them")
    frame = draw(out, frame, 1) + TO_VICTORY
    out += ["# the victory screen is up", f"{frame} quit"]
    write("hint-road.script", out)


def gift_road():
    out = ["# The gift road from a fresh store, run with --seed 1: levels 1 and 2 won by their hints (two",
           "# improvements), the gift box at the start of level 3 opened, and the card at the middle place picked.",
           "# Made by tools/make_hintroads.py from assets/hints/; screen pixels at 1080 x 1920.",
           "", "# the menu's play button"]
    tap(out, 10, PLAY)
    frame = 10
    for level in (1, 2):
        frame += SCENE_UP
        out.append(f"# level {level}")
        frame = draw(out, frame, level) + TO_VICTORY
        out.append(f"# level {level} won: the victory screen's next-level button")
        tap(out, frame, NEXT)
    frame += SCENE_UP
    out.append("# level 3 starts with the gift box: open it")
    tap(out, frame, GIFT_BOX)
    frame += CARDS_UP
    out.append("# the cards are dealt, turned, gathered and spread: pick the middle one")
    tap(out, frame, MIDDLE_CARD)
    frame += CARDS_DONE
    out += ["# the panel has gone and level 3 waits for its first line", f"{frame} quit"]
    write("gift-road.script", out)


if __name__ == "__main__":
    hint_road()
    gift_road()
