#!/usr/bin/env python3
"""Writes tests/scripts/rate-road.script: from a fresh store, levels 1 to 21 won by drawing their hints, each
victory screen left by its next-level button, every gift box on the way opened and a card picked. The 21st finished level brings the rate alert; the back key
answers it ("Later") and level 22 opens. Run it after changing levels 1-21, their hints or the screens' layout."""
import os

from make_mainroad import ROOT, hint_lines, to_screen

LEVELS = 21
PLAY = (540, 740)  # the menu's play button
NEXT = (790, 1042)  # the victory screen's next-level button
SCENE_UP = 90  # frames from a button press until the next play scene takes strokes (the cover and its lift)
TO_VICTORY = 700  # frames from the last stroke until the victory screen's buttons answer (win, 3.6 s, fade)
ALERT_UP = 60  # frames for the rate alert to slide in (0.5 s)
QUIT_AFTER = 150  # frames for level 22 to open after the alert has gone
# The gift box that waits at the start of a level after two improving wins (every win here improves)
GIFT_BOX = (540, 1520)  # low in the middle while the gift is offered
MIDDLE_CARD = (540, 840)  # the middle one of the three card places
CARDS_UP = 260  # frames from opening the box until the cards can be picked
CARDS_DONE = 200  # frames for the picked card, the others and the panel to go


def tap(out, frame, at):
    out.append(f"{frame} down {at[0]} {at[1]}")
    out.append(f"{frame + 1} up {at[0]} {at[1]}")


def draw(out, frame, level):
    """Draws the level's hint one point per frame; returns the frame after the last stroke."""
    for line in hint_lines(level):
        for i, (x, y) in enumerate(line):
            px, py = to_screen(x, y)
            out.append(f"{frame} {'down' if i == 0 else 'move'} {px} {py}")
            frame += 1
        out.append(f"{frame} up {px} {py}")
        frame += 2
    return frame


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
    with open(os.path.join(ROOT, "tests/scripts/rate-road.script"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
