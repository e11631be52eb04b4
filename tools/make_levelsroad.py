#!/usr/bin/env python3
"""Writes tests/scripts/levels-road.script: with every level open (run it with --set-pref LevelOpen=101), the
menu's Levels button, then slow drags down the level list (some start on a button, some between buttons;
none may press one) until level 30 comes into reach, and a press on it. The list opens on the last row.
Run it after changing the level selection's or the menu's layout."""
from roadscript import SCENE_UP, tap, write

LEVELS_BUTTON = (540 + 190, 960 + 300)  # the menu's Levels button, 190 right of and 300 below the centre

# The level list (1080 x 1920): a 250-high bar above a grid of 4 columns of 190-square buttons, 300 apart
# in a row (190 + 110) and 250 apart in a column (190 + 60), centred; 95 below the last row, and the list ends at
# the 150-high band of the ad banner.
TOP_BAR, COLUMNS, PITCH_X, PITCH_Y, BUTTON, BOTTOM_PAD, BANNER = 250, 4, 250, 300, 190, 95, 150
ROWS = 25
LAST_ROW_Y = 1920 - BANNER - BOTTOM_PAD - BUTTON // 2  # the last row's centre when the list shows its end
TARGET = 30

DRAG_START_Y, DRAG = 400, 850  # each drag moves the list down 850 pixels, slowly enough to leave no glide
STEP = 50  # pixels per frame while dragging
HOLD = 40  # frames the pointer rests before it lets go, so the list does not glide on


def button_centre(level, rows_down):
    """Where a level's button is once the list, first at its end, has been dragged down by rows_down rows."""
    row, col = (level - 1) // COLUMNS, (level - 1) % COLUMNS
    x = 540 + (col - (COLUMNS - 1) / 2) * PITCH_X
    y = LAST_ROW_Y - (ROWS - 1 - row - rows_down) * PITCH_Y
    return round(x), round(y)


def main():
    rows_needed = (ROWS - 1) - (TARGET - 1) // COLUMNS  # brings the target's row to where the last one was
    drags = rows_needed * PITCH_Y // DRAG
    assert drags * DRAG == rows_needed * PITCH_Y, "the drags must add up to whole rows"
    out = ["# The level list's road: every level open (--set-pref LevelOpen=101), the menu's Levels button, slow",
           f"# drags down the list ({drags} of {DRAG} pixels, from x 415 on a button column or x 540 between",
           f"# columns), then level {TARGET}. Made by tools/make_levelsroad.py; screen pixels at 1080 x 1920.",
           "", "# the menu's Levels button"]
    frame = 10
    tap(out, frame, LEVELS_BUTTON)
    frame += SCENE_UP
    for k in range(drags):
        x = 415 if k % 2 == 0 else 540
        out += ["", f"# drag {k + 1}, from {'a button column' if x == 415 else 'between two columns'}"]
        y = DRAG_START_Y
        out.append(f"{frame} down {x} {y}")
        while y < DRAG_START_Y + DRAG:
            frame += 1
            y = min(DRAG_START_Y + DRAG, y + STEP)
            out.append(f"{frame} move {x} {y}")
        frame += HOLD
        out.append(f"{frame} up {x} {y}")
        frame += 2
    tx, ty = button_centre(TARGET, rows_needed)
    out += ["", f"# level {TARGET}"]
    tap(out, frame, (tx, ty))
    out += ["", "# the play scene of the level", f"{frame + SCENE_UP} quit"]
    write("levels-road.script", out)


if __name__ == "__main__":
    main()
