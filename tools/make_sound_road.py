#!/usr/bin/env python3
"""Writes tests/scripts/sound-road.script: from a fresh store, the menu's music switch and effects switch are
pressed (both off), the play button opens level 1, its home button leads back to the menu and the run ends.
Run it after moving the menu's switches or the play scene's home button."""
import os

from make_mainroad import ROOT

# Screen pixels at 1080 x 1920, origin top-left, from the menu's layout: the switches sit in the top-right
# corner (anchored 215 and 85 left of the right edge, 90 below the top), the play button 220 above the centre.
MUSIC = (1080 - 215, 90)
EFFECTS = (1080 - 85, 90)
PLAY = (540, 740)
HOME = (100, 100)  # the play scene's home button in the top-left corner
SCENE_UP = 90  # frames from a button press until the next scene answers (the cover and its lift)


def main():
    out = [
        "# The sound road from a fresh store: the menu's music and effects switches off, level 1, home, end.",
        "# Made by tools/make_sound_road.py; screen pixels at 1080 x 1920.",
        "",
    ]
    frame = 10
    for label, at in (("music switch", MUSIC), ("effects switch", EFFECTS), ("play button", PLAY)):
        out.append(f"# the menu's {label}")
        out.append(f"{frame} down {at[0]} {at[1]}")
        out.append(f"{frame + 1} up {at[0]} {at[1]}")
        frame += 20
    frame += SCENE_UP
    out.append("# the play scene's home button")
    out.append(f"{frame} down {HOME[0]} {HOME[1]}")
    out.append(f"{frame + 1} up {HOME[0]} {HOME[1]}")
    frame += SCENE_UP
    out.append(f"{frame} quit")
    with open(os.path.join(ROOT, "tests/scripts/sound-road.script"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
