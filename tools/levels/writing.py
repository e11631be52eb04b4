"""Writing level and hint files, and a chapter's own command line."""
import json
import os
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def write_level(path, lvl):
    with open(path, "w") as f:
        json.dump(lvl, f, indent=2)
        f.write("\n")


def write_hint(path, lines):
    """A hint file: one stroke a line, its points as "x y " pairs, lines ended by CR LF."""
    with open(path, "w", newline="") as f:
        for line in lines:
            f.write("".join(f"{x:g} {y:g} " for x, y in line) + "\r\n")


def write_levels(root, designed):
    """Writes the level and hint files of {number: builder} under root (its levels/ and hints/)."""
    for n, build in sorted(designed.items()):
        lv = build()
        write_level(os.path.join(root, "levels", f"level{n}.json"), lv.data(n))
        write_hint(os.path.join(root, "hints", f"hint{n}.txt"), lv.strokes)


def write_chapters(root, modules):
    """The chapters file the game reads (root/chapters.json): each chapter's levels, name and mechanic, and every
    level's tip, from the NAME, MECHANIC, TIPS and CHAPTER of each chapter module in order."""
    out = {"chapters": [], "tips": []}
    for c, m in enumerate(modules, start=1):
        out["chapters"].append({"number": c, "first": min(m.CHAPTER), "last": max(m.CHAPTER), "name": m.NAME,
                                "mechanic": m.MECHANIC})
        out["tips"] += [{"level": n, "text": t} for n, t in sorted(m.TIPS.items())]
    write_level(os.path.join(root, "chapters.json"), out)


def write_chapter(chapter):
    """A chapter run on its own: writes into argv[1] (default the source assets); argv[2:] narrows it."""
    root = sys.argv[1] if len(sys.argv) > 1 else ASSETS
    only = [int(a) for a in sys.argv[2:]] or list(chapter)
    write_levels(root, {n: chapter[n] for n in only})
    print(f"wrote levels {only}")
