"""What every road writer shares: where the layout's places land on the 1080 x 1920 screen, the places and
waits that several roads pass through, and the writing of taps, hint strokes and the script itself."""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PLAY = (540, 740)  # the menu's play button, 220 above the centre
NEXT = (790, 1042)  # the victory screen's next-level button
SCENE_UP = 90  # frames from a button press until the next scene answers (the cover and its lift)
TO_VICTORY = 700  # frames from the last stroke until the victory screen's buttons answer (win, 3.6 s, fade)

# The play scene's hint button, right of centre in the top row beside the replay button, and the board it opens.
HINT_BUTTON = (820, 100)
BOARD_UP = 30  # frames for the board to come in (0.28 s of real time)

# The gift box that waits at the start of a level after two improving wins, and its three cards.
GIFT_BOX = (540, 1520)  # low in the middle while the gift is offered
MIDDLE_CARD = (540, 840)  # the middle one of the three card places
CARDS_UP = 260  # frames from opening the box until the cards can be picked (3.6 s, then their last move)
CARDS_DONE = 200  # frames for the picked card, the others and the panel to go (2.5 s)

# An alert's "Yes": the left of the two 340-wide buttons 48 apart, centred in the 900 x 620 alert box at the
# screen's centre, their row 110 above the box's lower edge.
ALERT_BOX_H, ALERT_BUTTON_W, ALERT_BUTTON_GAP, ALERT_ROW_Y = 620, 340, 48, 110
YES = (540 - (2 * ALERT_BUTTON_W + ALERT_BUTTON_GAP) // 2 + ALERT_BUTTON_W // 2, 960 + ALERT_BOX_H // 2 - ALERT_ROW_Y)


def to_screen(x, y):
    """A world point on the 1080 x 1920 screen: 100 pixels per world unit, origin top-left."""
    return round(540 + 100 * x), round(960 - 100 * y)


def hint_lines(level=1):
    """The lines of a level's hint file, each a list of world points."""
    with open(os.path.join(ROOT, f"assets/hints/hint{level}.txt"), newline="") as f:
        text = f.read()
    lines = []
    for raw in text.split("\r\n"):
        tok = raw.strip().split(" ")
        pts = [(float(tok[i]), float(tok[i + 1])) for i in range(0, len(tok) - 1, 2)]
        if pts:
            lines.append(pts)
    return lines


def tap(out, frame, at, note=None):
    """A press and its release a frame later at a screen point, after a comment line when a note is given."""
    if note is not None:
        out.append(f"# {note}")
    out.append(f"{frame} down {at[0]} {at[1]}")
    out.append(f"{frame + 1} up {at[0]} {at[1]}")


def draw(out, frame, level=1):
    """Draws the level's hint one point per frame; returns the frame after the last stroke."""
    for line in hint_lines(level):
        for i, (x, y) in enumerate(line):
            px, py = to_screen(x, y)
            out.append(f"{frame} {'down' if i == 0 else 'move'} {px} {py}")
            frame += 1
        out.append(f"{frame} up {px} {py}")
        frame += 2
    return frame


def write(name, out):
    """Writes the lines as tests/scripts/<name>."""
    with open(os.path.join(ROOT, "tests/scripts", name), "w") as f:
        f.write("\n".join(out) + "\n")
