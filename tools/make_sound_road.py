#!/usr/bin/env python3
"""Writes tests/scripts/sound-road.script: from a fresh store, the menu's music switch and effects switch are
pressed (both off), the play button opens level 1, its home button leads back to the menu and the run ends.
Run it after moving the menu's switches or the play scene's home button."""
from roadscript import PLAY, SCENE_UP, tap, write

# Screen pixels at 1080 x 1920, origin top-left, from the menu's layout: the switches sit in the top-right
# corner (anchored 215 and 85 left of the right edge, 90 below the top), the play button 220 above the centre.
MUSIC = (1080 - 215, 90)
EFFECTS = (1080 - 85, 90)
HOME = (100, 100)  # the play scene's home button in the top-left corner


def main():
    out = [
        "# The sound road from a fresh store: the menu's music and effects switches off, level 1, home, end.",
        "# Made by tools/make_sound_road.py; screen pixels at 1080 x 1920.",
        "",
    ]
    frame = 10
    for label, at in (("music switch", MUSIC), ("effects switch", EFFECTS), ("play button", PLAY)):
        tap(out, frame, at, f"the menu's {label}")
        frame += 20
    frame += SCENE_UP
    tap(out, frame, HOME, "the play scene's home button")
    frame += SCENE_UP
    out.append(f"{frame} quit")
    write("sound-road.script", out)


if __name__ == "__main__":
    main()
