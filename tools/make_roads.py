#!/usr/bin/env python3
"""Writes every road script of tests/scripts/ from one table: each road is its header and its steps.

A step presses a UI element by its name (the game finds it in the layout, whatever the window's size), uses
the back key, draws a level's hint (world points, 100 pixels a unit on the 1080 x 1920 screen), drags the
level list, or waits. No button's position is written here: moving a button moves nothing in this file.
Usage: tools/make_roads.py [OUTDIR]   (default tests/scripts; make test writes a scratch copy to compare)
Run it after changing a hint of the levels a road wins, or the waits a road needs; the expected end of each
road is in tests/game/test_roads.cpp."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Waits in frames (1/60 s).
SCENE_UP = 90  # from a button press until the next scene answers (the cover and its lift)
TO_VICTORY = 700  # from the last stroke until the victory screen's buttons answer (win, 3.6 s, fade)
BOARD_UP = 30  # the hint board coming in (0.28 s)
CARDS_UP = 260  # from opening the gift box until its cards can be picked (3.6 s, then their last move)
CARDS_DONE = 200  # the picked card, the others and the panel going (2.5 s)
POPUP = 20  # a popup's 0.2 s slide
ALERT_IN = 40  # an alert sliding in (0.5 s) until a press reaches its buttons
ALERT_OUT = 30  # a closed alert sliding out (0.3 s) until its action has run
ALERT_UP = 60  # the rate alert sliding in after the victory screen's button (0.5 s)


def hint_lines(level):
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


def to_screen(x, y):
    """A world point on the 1080 x 1920 screen: 100 pixels per world unit, origin top-left."""
    return round(540 + 100 * x), round(960 - 100 * y)


# Steps: (what, its argument, frames to wait after it, a note for the script). The writer keeps the frame.
def press(name, wait, note=None):
    """Presses the named element (released the next frame), then waits."""
    return ("press", name, wait, note)


def back(wait, note=None):
    return ("back", None, wait, note)


def draw(level, wait, note=None):
    """Draws the level's hint one point per frame, two frames between lines, then waits."""
    return ("draw", level, wait, note)


def at(frame, note=None):
    """Goes on at an absolute frame."""
    return ("at", frame, 0, note)


def drag(x, y_from, y_to, step, hold, note=None):
    """Presses at (x, y_from), moves step pixels a frame to y_to, rests hold frames and lets go."""
    return ("drag", (x, y_from, y_to, step, hold), 0, note)


def quit_(note=None):
    return ("quit", None, 0, note)


def key(name, wait, note=None):
    """A key by its name, modifiers first ("Ctrl+Z")."""
    return ("key", name, wait, note)


def type_text(text, wait, note=None):
    return ("text", text, wait, note)


def slide(points, wait, note=None):
    """Presses at the first world point, moves a frame to each next one, lets go at the last, then waits."""
    return ("slide", points, wait, note)


def moves(a, b, frames):
    """World points from a to b, one for each of the frames (b the last): a drag at an even pace."""
    return [a] + [(a[0] + (b[0] - a[0]) * i / frames, a[1] + (b[1] - a[1]) * i / frames) for i in range(1, frames + 1)]


def write_steps(steps):
    out, frame = [], 0
    for kind, arg, then, note in steps:
        if note is not None:
            out.append(f"# {note}")
        if kind == "press":
            out.append(f"{frame} press {arg}")
        elif kind == "back":
            out.append(f"{frame} back")
        elif kind == "draw":
            for line in hint_lines(arg):
                for i, (x, y) in enumerate(line):
                    px, py = to_screen(x, y)
                    out.append(f"{frame} {'down' if i == 0 else 'move'} {px} {py}")
                    frame += 1
                out.append(f"{frame} up {px} {py}")
                frame += 2
        elif kind == "at":
            frame = arg
        elif kind == "drag":
            x, y, y_to, step, hold = arg
            out.append(f"{frame} down {x} {y}")
            while y < y_to:
                frame += 1
                y = min(y_to, y + step)
                out.append(f"{frame} move {x} {y}")
            frame += hold
            out.append(f"{frame} up {x} {y}")
            frame += 2
        elif kind == "quit":
            out.append(f"{frame} quit")
        elif kind == "key":
            out.append(f"{frame} key {arg}")
        elif kind == "text":
            out.append(f"{frame} text {arg}")
        elif kind == "slide":
            for i, (x, y) in enumerate(arg):
                px, py = to_screen(x, y)
                out.append(f"{frame} {'down' if i == 0 else 'move'} {px} {py}")
                frame += 1
            out.append(f"{frame} up {px} {py}")
            frame += 2
        else:
            raise ValueError(f"unknown step {kind}")
        frame += then
    return out


def win(level, then=SCENE_UP):
    """A level won by its hint, left by the victory screen's next-level button; then frames pass."""
    return [draw(level, TO_VICTORY, f"level {level}"),
            press("NextButton", then, f"level {level} won: the victory screen's next-level button")]


def open_gift(note):
    return [press("GiftBox", CARDS_UP, note),
            press("Card2", CARDS_DONE, "the cards are dealt, turned, gathered and spread: pick the hint card")]


def rate_steps(levels):
    steps = [at(10), press("StartButton", SCENE_UP, "the menu's play button")]
    gift = 0  # +1 for an improving win up to 2; the box shows at 2 and opening it gives 0
    for level in range(1, levels + 1):
        if gift == 2:
            steps += open_gift(f"level {level} starts with the gift box: open it, then pick a card")
            gift = 0
        steps += win(level, SCENE_UP if level < levels else ALERT_UP)
        gift = min(gift + 1, 2)
    return steps + [back(150, "the rate alert is up: the back key presses its later button"),
                    quit_(f"level {levels + 1} is open")]


def levels_steps():
    # Slow drags down the list, each 850 pixels at 50 a frame, resting 40 frames so the list does not glide,
    # from x 415 (over the second column of buttons) and x 540 (between the middle two) in turn; six of them
    # bring level 56's row to where the last row was (each chapter's header takes a row of its own).
    steps = [at(10), press("LevelsButton", SCENE_UP, "the menu's Levels button")]
    for k in range(6):
        x = 415 if k % 2 == 0 else 540
        steps.append(drag(x, 400, 1250, 50, 40, f"drag {k + 1}, from {'a button' if x == 415 else 'between buttons'}"))
    return steps + [press("LevelButton56", SCENE_UP, "level 56"), quit_("the play scene of the level")]


def editor_steps():
    # A tap on a palette cell puts its kind in the middle of the play area, selected; each is then dragged by its
    # box to its place (the grid snap puts it on the grid). The pump's box stands above its outlet.
    place = [("PalettePump", (0, 0.3), (2.5, 4.8), "a pump over where the cup will stand"),
             ("PaletteWall", (0, 0), (2.5, -4.5), "a wall for the cup to stand on"),
             ("PaletteCup", (0.3, 0), (2.8, -3.25), "the cup on the wall, under the pump")]
    steps = [at(10), press("CreateButton", SCENE_UP, "the menu's Create button: the editor with a new level")]
    for cell, grab, to, note in place:
        steps += [press(cell, 5, note), slide(moves(grab, to, 12), 5)]
    steps += [press("TitleField", 5, "the title field: the new level's title erased and another typed")]
    steps += [key("Backspace", 1) for _ in range(len("My level"))]
    steps += [type_text("Straight down", 2), key("Return", 5),
              press("TestButton", SCENE_UP, "Test: the level in the play scene, the strokes recorded"),
              slide(moves((-4.5, -6), (-3.3, -6), 6), TO_VICTORY,
                    "its solution: a first line anywhere starts the pump, whose water falls into the cup"),
              press("SaveButton", 20, "won and back in the editor, proven: save it"),
              press("ShareButton", 20, "and share it"), quit_("the shared file is written")]
    return steps


# name, header lines, steps
ROADS = [
    ("main-road.script",
     ["The main road from a fresh store: the menu, level 1 won by drawing its hint, next level,",
      "the level selection from the play scene of level 2, home to the menu, and the back key's quit question."],
     [at(10), press("StartButton", 80, "the menu's play button"),
      draw(1, 0, "the play scene is up after the logo cover (1 s); draw level 1's hint, one point per frame"),
      at(800, "the cups fill; the victory screen comes 3.6 s after the win, behind the black fade"),
      press("NextButton", 60, "the victory screen's next-level button"),
      press("LevelsButton", 100, "level 2 in the play scene: its level selection button"),
      press("HomeButton", 80, "the level selection's home button"),
      back(40, "the menu: the back key asks whether to quit; its \"Yes\" ends the app once the alert has slid in"),
      press("YesButton", 0)]),
    ("hint-road.script",
     ["The hint road from a fresh store: level 1, its hint board, a hint used (150 -> 100), the level",
      "restarted with its solution drawn, the solution drawn over it, won."],
     [at(10), press("StartButton", SCENE_UP, "the menu's play button"),
      press("HintButton", BOARD_UP, "level 1: the hint button opens the board"),
      press("UseHint", SCENE_UP, "use a hint: the level restarts behind the logo cover"),
      draw(1, TO_VICTORY, "the hint lines are up: draw them"), quit_("the victory screen is up")]),
    ("gift-road.script",
     ["The gift road from a fresh store, run with --seed 1: levels 1 and 2 won by their hints (two",
      "improvements), the gift box at the start of level 3 opened, and the hint card picked."],
     [at(10), press("StartButton", SCENE_UP, "the menu's play button")] + win(1) + win(2) +
     open_gift("level 3 starts with the gift box: open it") +
     [quit_("the panel has gone and level 3 waits for its first line")]),
    ("economy-road.script",
     ["The economy road from a fresh store, run with --seed 1: levels 1 and 2 won (3 + 30 stars each: 66), the",
      "gift at level 3 (its hint card: 150 -> 151 hints), one hint bought on the board for 50 stars (16 stars,",
      "152 hints), the hint used (102, paid for level 3), the restarted level 3 won by drawing it (16 + 3 + 30)."],
     [at(10), press("StartButton", SCENE_UP, "the menu's play button")] + win(1) + win(2) +
     open_gift("level 3 starts with the gift box: open it") +
     [press("HintButton", BOARD_UP, "the hint button opens the board"),
      press("BuyHint", 10, "buy one hint for 50 stars"),
      press("UseHint", SCENE_UP, "use the hint: the level restarts behind the logo cover"),
      draw(3, TO_VICTORY, "the hint lines are up: draw them"), quit_("the victory screen is up")]),
    ("ad-road.script",
     ["The ad road from a fresh store, with the simulated networks filling (--ad-sim fill=1): level 1,",
      "the hint board, its get-hints panel, the hint shop, a rewarded video watched and closed; the hint",
      "balance grows by 150 (150 -> 300)."],
     [at(10), press("StartButton", SCENE_UP, "the menu's play button"),
      press("HintButton", BOARD_UP, "level 1: the hint button opens the board"),
      press("GetHintsButton", 10, "the board's get-hints button"),
      press("GetHintsVideo", 30, "the get-hints panel's free-hints button opens the hint shop"),
      press("FreeHintRow/Watch", 5 * 60 + 20, "the free hints' watch button starts the video (5 s)"),
      press("AdCloseButton", 30, "the video is over: close it"), quit_("the hints are granted")]),
    ("ad-six-road.script",
     ["Six rewarded videos in a row from the hint board, run with the first network filling half its loads and",
      "the fallback all (--ad-sim first.fill=0.5 --ad-sim second.fill=1): the board stays open, and a second",
      "after each video the next one is ready; each adds 150 hints (150 -> 1050)."],
     [at(10), press("StartButton", SCENE_UP, "the menu's play button"),
      press("HintButton", BOARD_UP, "level 1: the hint button opens the board"),
      press("GetHintsButton", 10, "the board's get-hints button")] +
     [step for n in range(1, 7) for step in (
         press("GetHintsVideo", 60, f"video {n}: the free-hints button opens the hint shop; a second passes"),
         press("FreeHintRow/Watch", 5 * 60 + 20, "the watch button starts the video (5 s)"),
         press("AdCloseButton", 30, "the video is over: close it"))] +
     [quit_("six videos, six grants")]),
    ("erase-road.script",
     ["The erase road: the settings screen's erase button asks; \"No\" keeps everything, \"Yes\" erases it all."],
     [at(20), press("SettingsButton", SCENE_UP, "the menu's settings button"),
      press("EraseButton", ALERT_IN, "the settings screen's erase button"),
      press("NoButton", ALERT_OUT, "the question's \"No\""),
      press("EraseButton", ALERT_IN, "the settings screen's erase button"),
      press("YesButton", ALERT_OUT + 10, "the question's \"Yes\""), quit_()]),
    ("pause-road.script",
     ["The pause road: level 1, paused by its button and by the back key, the music off, home, effects off."],
     [at(10), press("StartButton", SCENE_UP, "the menu's play button"),
      press("PauseButton", POPUP, "the pause button"),
      press("PauseMusicButton", 10, "the pause popup's music switch"),
      press("PauseResumeButton", POPUP, "\"Resume\""),
      back(POPUP, "the back key pauses, and closes the pause popup again"), back(POPUP),
      press("HomeButton", SCENE_UP, "the play scene's home button"),
      press("EffectsButton", 10, "the menu's effects switch"), quit_()]),
    ("sound-road.script",
     ["The sound road from a fresh store: the menu's music and effects switches off, level 1, home, end."],
     [at(10), press("MusicButton", 20, "the menu's music switch"),
      press("EffectsButton", 20, "the menu's effects switch"),
      press("StartButton", 20 + SCENE_UP, "the menu's play button"),
      press("HomeButton", SCENE_UP, "the play scene's home button"), quit_()]),
    ("shop-road.script",
     ["The shop road: the menu, the shop, the second cup skin and the second water colour bought and chosen,",
      "home, the level selection, level 1 won by drawing its hint, and the end of the run.",
      "Run with --set-pref totalStar=5000 --set-pref curLevel=10 --set-pref LevelOpen=10 (the second items",
      "unlock at level 10)."],
     [at(10), press("ShopButton", 80, "the menu's shop button"),
      press("glass1", 8, "the second cup skin: bought"), press("glass1", 12, "the second cup skin: chosen"),
      press("color1", 8, "the second water colour: bought"), press("color1", 22, "the second water colour: chosen"),
      press("HomeButton", 90, "the shop's home button"),
      press("LevelsButton", 90, "the menu's level selection"),
      press("LevelButton1", 90, "level 1 in the level selection"),
      draw(1, TO_VICTORY, "the play scene of level 1; draw its hint, one point per frame"),
      quit_("the cups fill; the victory screen adds its bonus behind the black fade")]),
    ("rate-road.script",
     ["The rating road from a fresh store: levels 1 to 21 won by their hints, each victory screen left",
      "by its next-level button and each gift box on the way opened; the last victory screen asks for a",
      "rating, the back key answers later, and the next level opens."],
     rate_steps(21)),
    ("editor-road.script",
     ["The editor road from a fresh store: the menu's Create button, a pump, a wall and a cup placed from the",
      "palette, a title typed, the level tested by drawing its solution and won, saved proven and shared."],
     editor_steps()),
    ("levels-road.script",
     ["The level list's road: every level open (--set-pref LevelOpen=101), the menu's Levels button, slow",
      "drags down the list (none may press a button), then level 56."],
     levels_steps()),
]


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "tests/scripts")
    os.makedirs(outdir, exist_ok=True)
    for name, header, steps in ROADS:
        lines = [f"# {h}" for h in header]
        lines += ["# Made by tools/make_roads.py: presses name what they press; strokes are screen pixels at"
                  " 1080 x 1920.", ""]
        lines += write_steps(steps)
        with open(os.path.join(outdir, name), "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
