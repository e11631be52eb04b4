#!/usr/bin/env python3
"""Writes the roads through the game's questions and popups:
tests/scripts/erase-road.script: the menu's erase button, "No", the erase button again, "Yes", and the run ends;
tests/scripts/pause-road.script: level 1, the pause button, the music switch off, "Resume", the back key (the
pause popup again), the back key (play goes on), the play scene's home button, the menu's effects switch off, and
the run ends.
Run it after moving the erase button, the alert's buttons, the pause button or the pause popup's controls."""
from roadscript import PLAY, SCENE_UP, YES, tap, write

# Screen pixels at 1080 x 1920, origin top-left, from the layouts.
ERASE = (70, 1920 - 240)  # the menu's erase button, 70 in from the left edge and 240 above the bottom one
NO = (1080 - YES[0], YES[1])  # the alert's right button mirrors its left one
PAUSE = (100, 250)  # the play scene's pause button below its home button
HOME = (100, 100)  # the play scene's home button
MENU_EFFECTS = (1080 - 85, 90)  # the menu's effects switch in its top-right corner
# The pause popup's card is centred: "Resume" 130 above the centre, the four round buttons 170 below it,
# 176 apart, the music switch last.
RESUME = (540, 960 - 130)
MUSIC = (540 + round(1.5 * 176), 960 + 170)
ALERT_IN = 40  # frames until an alert has slid in (0.5 s) and a press reaches its buttons
ALERT_OUT = 30  # frames until a closed alert has slid out (0.3 s) and its action has run
POPUP = 20  # frames for a popup's 0.2 s slide


def erase_road():
    out = ["# The erase road: the menu's erase button asks; \"No\" keeps everything, \"Yes\" erases it all.",
           "# Made by tools/make_ui_roads.py; screen pixels at 1080 x 1920.", ""]
    frame = 20
    for answer, at in (("No", NO), ("Yes", YES)):
        tap(out, frame, ERASE, "the menu's erase button")
        frame += ALERT_IN
        tap(out, frame, at, f"the question's \"{answer}\"")
        frame += ALERT_OUT
    out.append(f"{frame + 10} quit")
    return out


def pause_road():
    out = ["# The pause road: level 1, paused by its button and by the back key, the music off, home, effects off.",
           "# Made by tools/make_ui_roads.py; screen pixels at 1080 x 1920.", ""]
    frame = 10
    tap(out, frame, PLAY, "the menu's play button")
    frame += SCENE_UP
    tap(out, frame, PAUSE, "the pause button")
    frame += POPUP
    tap(out, frame, MUSIC, "the pause popup's music switch")
    frame += 10
    tap(out, frame, RESUME, "\"Resume\"")
    frame += POPUP
    out += ["# the back key pauses, and closes the pause popup again", f"{frame} back", f"{frame + POPUP} back"]
    frame += 2 * POPUP
    tap(out, frame, HOME, "the play scene's home button")
    frame += SCENE_UP
    tap(out, frame, MENU_EFFECTS, "the menu's effects switch")
    out.append(f"{frame + 10} quit")
    return out


def main():
    for name, lines in (("erase-road.script", erase_road()), ("pause-road.script", pause_road())):
        write(name, lines)


if __name__ == "__main__":
    main()
