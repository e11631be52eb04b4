#!/usr/bin/env python3
"""Writes tests/scripts/shop-road.script from the shop's catalogue (assets/shop/items.json) and level 1's hint:
menu -> shop -> buy and choose the second cup skin and the second water colour -> home -> level selection ->
level 1 won by drawing its hint -> quit. The run starts with "curLevel" and "LevelOpen" at 10, the progress that
unlocks the second item of every list, and 5000 stars. Run it after changing the shop's layout, the menu or level 1's hint."""
import json
import os

from roadscript import ROOT, TO_VICTORY, draw, tap, write


def item_centres():
    """Screen centre of every item view, by kind, at 1080 x 1920 (canvas units are pixels there)."""
    with open(os.path.join(ROOT, "assets/shop/items.json")) as f:
        cat = json.load(f)
    lay = cat["layout"]
    top = lay["top"]
    centres = {}
    for k in cat["kinds"]:
        w, h = k["picture"]
        y = top + lay["label"] + lay["rowPad"] + h / 2
        centres[k["kind"]] = [(round(lay["padLeft"] + i * (w + lay["spacing"]) + w / 2), round(y))
                              for i in range(len(k["items"]))]
        top += lay["label"] + k["row"] + lay["gap"]
    return centres


def main():
    items = item_centres()
    out = ["# The shop road: the menu, the shop, the second cup skin and the second water colour bought and chosen,",
           "# home, the level selection, level 1 won by drawing its hint, and the end of the run.",
           "# Run with --set-pref totalStar=5000 --set-pref curLevel=10 --set-pref LevelOpen=10 (the second items unlock",
           "# at level 10).",
           "# Made by tools/make_shop_road.py from assets/shop/items.json and assets/hints/hint1.txt; 1080 x 1920.",
           ""]
    tap(out, 10, (620, 1690), "the menu's shop button")
    # The shop is up once the logo cover has lifted (about 1 s).
    for frame, kind, what in ((90, "glass", "the second cup skin"), (110, "color", "the second water colour")):
        at = items[kind][1]
        tap(out, frame, at, what + ": bought")
        tap(out, frame + 8, at, what + ": chosen")
    tap(out, 140, (110, 125), "the shop's home button")
    tap(out, 230, (730, 1260), "the menu's level selection")
    tap(out, 320, (165, 396), "level 1 in the level selection")
    out.append("# the play scene of level 1; draw its hint, one point per frame")
    frame = draw(out, 410)
    out += ["# the cups fill; the victory screen adds its bonus behind the black fade", f"{frame + TO_VICTORY} quit"]
    write("shop-road.script", out)


if __name__ == "__main__":
    main()
