#!/usr/bin/env python3
"""Writes tests/scripts/main-road.script from level 1's hint: menu -> win level 1 -> next level ->
level selection from the play scene of level 2 -> home -> back key -> "Yes". Run it after changing level 1 or its hint."""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# The quit question's "Yes": the left of the two 340-wide buttons 48 apart, centred in the 900 x 620 alert box
# at the screen's centre, their row 110 above the box's lower edge.
ALERT_BOX_H, ALERT_BUTTON_W, ALERT_BUTTON_GAP, ALERT_ROW_Y = 620, 340, 48, 110
YES = (540 - (2 * ALERT_BUTTON_W + ALERT_BUTTON_GAP) // 2 + ALERT_BUTTON_W // 2, 960 + ALERT_BOX_H // 2 - ALERT_ROW_Y)


def to_screen(x, y):
    # 1080 x 1920 screen, 100 pixels per world unit, origin top-left.
    return round(540 + 100 * x), round(960 - 100 * y)


def hint_lines(level=1):
    with open(os.path.join(ROOT, f"assets/hints/hint{level}.txt"), newline="") as f:
        text = f.read()
    lines = []
    for raw in text.split("\r\n"):
        tok = raw.strip().split(" ")
        pts = [(float(tok[i]), float(tok[i + 1])) for i in range(0, len(tok) - 1, 2)]
        if pts:
            lines.append(pts)
    return lines


def main():
    out = ["# The main road from a fresh store: the menu, level 1 won by drawing its hint, next level,",
           "# the level selection from the play scene of level 2, home to the menu, and the back key's quit question.",
           "# Made by tools/make_mainroad.py from assets/hints/hint1.txt; screen pixels at 1080 x 1920.",
           "", "# the menu's play button", "10 down 540 740", "11 up 540 740",
           "# the play scene is up after the logo cover (1 s); draw level 1's hint, one point per frame"]
    frame = 90
    for line in hint_lines():
        for i, (x, y) in enumerate(line):
            px, py = to_screen(x, y)
            out.append(f"{frame} {'down' if i == 0 else 'move'} {px} {py}")
            frame += 1
        out.append(f"{frame} up {px} {py}")
        frame += 2
    out += ["# the cups fill; the victory screen comes 3.6 s after the win, behind the black fade",
            "# the victory screen's next-level button", "800 down 790 1042", "801 up 790 1042",
            "# level 2 in the play scene: its level selection button", "860 down 260 100", "861 up 260 100",
            "# the level selection's home button", "960 down 110 125", "961 up 110 125",
            "# the menu: the back key asks whether to quit; its \"Yes\" ends the app once the alert has slid in",
            "1040 back", f"1080 down {YES[0]} {YES[1]}", f"1081 up {YES[0]} {YES[1]}"]
    with open(os.path.join(ROOT, "tests/scripts/main-road.script"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
