#!/usr/bin/env python3
"""Writes tests/scripts/ad-road.script from the play screen's layout and the sample ads' layout: from a fresh
store, level 1, the hint board, its get-hints panel, the hint shop, a rewarded video watched to its end and
closed; the hint balance grows by 150 (150 -> 300). Run with the simulated networks filling
(--ad-sim fill=1). Run it after changing the hint board, the hint shop popup or the sample ads' layout."""
from roadscript import BOARD_UP, HINT_BUTTON, PLAY, SCENE_UP, tap, write

W, H = 1080, 1920  # screen pixels; the play canvas matches this width 1:1

# The hint board (src/scenes/HintBoard.cpp): a 860 x 860 card 60 above the centre; the get-hints button at
# (270, -250) from its top edge.
BOARD_TOP = H / 2 - 60 - 860 / 2
GET_HINTS = (W / 2 + 270, BOARD_TOP + 250)
# The get-hints panel: an 800 x 680 card 60 above the centre; its place for further offers 230 below its centre.
FREE_HINTS = (W / 2, H / 2 - 60 + 230)
# The hint shop (src/scenes/HintShopPanel.cpp): a 660-high card 40 above the centre; its list starts 190 below
# the card's top; the first row is 180 high and 740 wide, its watch button 120 in from the row's right end.
SHOP_TOP = H / 2 - 40 - 660 / 2
WATCH = (W / 2 + 740 / 2 - 120, SHOP_TOP + 190 + 180 / 2)
# The sample rewarded video (src/platform/ads/sim/AdOverlay.h): its close button, shown once the video is over.
CLOSE = (0.9 * W, 0.07 * H)

POPUP_UP = 30  # frames for the shop to slide in (0.2 s)
VIDEO = 5 * 60 + 20  # frames of the sample video (5 s) and a little more
GRANTED = 30  # frames for the video's answers and the grant


def main():
    out = ["# The ad road from a fresh store, with the simulated networks filling (--ad-sim fill=1): level 1,",
           "# the hint board, its get-hints panel, the hint shop, a rewarded video watched and closed; the hint",
           "# balance grows by 150 (150 -> 300).",
           "# Made by tools/make_adroad.py from the layout; screen pixels at 1080 x 1920.",
           "", "# the menu's play button"]
    tap(out, 10, PLAY)
    frame = 10 + SCENE_UP
    steps = [("level 1: the hint button opens the board", HINT_BUTTON, BOARD_UP),
             ("the board's get-hints button", GET_HINTS, 10),
             ("the get-hints panel's free-hints button opens the hint shop", FREE_HINTS, POPUP_UP),
             ("the free hints' watch button starts the video", WATCH, VIDEO),
             ("the video is over: close it", CLOSE, GRANTED)]
    for note, at, wait in steps:
        out.append("# " + note)
        tap(out, frame, (round(at[0]), round(at[1])))
        frame += wait
    out += ["# the hints are granted", f"{frame} quit"]
    write("ad-road.script", out)


if __name__ == "__main__":
    main()
