#!/usr/bin/env python3
"""Writes tests/scripts/rate-road.script: from a fresh store, levels 1 to 21 won by drawing their hints, each
victory screen left by its next-level button, every gift box on the way opened and a card picked. The 21st finished level brings the rate alert; the back key
answers it ("Later") and level 22 opens. Run it after changing levels 1-21, their hints or the screens' layout."""
from roadscript import CARDS_DONE, CARDS_UP, GIFT_BOX, MIDDLE_CARD, NEXT, PLAY, SCENE_UP, TO_VICTORY
from roadscript import draw, tap, write

LEVELS = 21
ALERT_UP = 60  # frames for the rate alert to slide in (0.5 s)
QUIT_AFTER = 150  # frames for level 22 to open after the alert has gone


def main():
    out = [f"# The rating road from a fresh store: levels 1 to {LEVELS} won by their hints, each victory screen left",
           "# by its next-level button and each gift box on the way opened; the last victory screen asks for a",
           "# rating, the back key answers later, and the next level opens.",
           "# Made by tools/make_rateroad.py from assets/hints/; screen pixels at 1080 x 1920.",
           "", "# the menu's play button"]
    tap(out, 10, PLAY)
    frame = 10
    gift = 0  # the gift counter: +1 for an improving win up to 2; the box shows at 2 and opening it gives 0
    for level in range(1, LEVELS + 1):
        frame += SCENE_UP
        if gift == 2:
            out.append(f"# level {level} starts with the gift box: open it, then pick the middle card")
            tap(out, frame, GIFT_BOX)
            frame += CARDS_UP
            tap(out, frame, MIDDLE_CARD)
            frame += CARDS_DONE
            gift = 0
        out.append(f"# level {level}")
        frame = draw(out, frame, level) + TO_VICTORY
        out.append(f"# level {level} won: the victory screen's next-level button")
        tap(out, frame, NEXT)
        gift = min(gift + 1, 2)
    frame += ALERT_UP
    out += ["# the rate alert is up: the back key presses its later button", f"{frame} back"]
    frame += QUIT_AFTER
    out += [f"# level {LEVELS + 1} is open", f"{frame} quit"]
    write("rate-road.script", out)


if __name__ == "__main__":
    main()
