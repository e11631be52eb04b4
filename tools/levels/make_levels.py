#!/usr/bin/env python3
"""Writes every level file and hint file, from the ten chapters of ten levels, chapter1.py to chapter10.py, and the
chapters file (their names and mechanics, and the levels' tips).

  make_levels.py [ASSETS_DIR]     (default: the repository's assets/; its levels/ and hints/ must exist)

A level no chapter builds is an error: nothing is made up. The pieces the chapters build with are in
level.py (a level, its objects and strokes), geometry.py and writing.py (the files).
"""
import importlib, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from writing import ASSETS, write_chapters, write_levels  # noqa: E402


def designed():
    """{level number: its builder} over every chapter file."""
    out = {}
    for c in range(1, 11):
        out.update(importlib.import_module(f"chapter{c}").CHAPTER)
    missing = [n for n in range(1, 101) if n not in out]
    if missing:
        sys.exit(f"make_levels: no builder for levels {missing}")
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ASSETS
    levels = designed()
    write_levels(root, levels)
    write_chapters(root, [importlib.import_module(f"chapter{c}") for c in range(1, 11)])
    print(f"wrote {len(levels)} levels and their chapters")


if __name__ == "__main__":
    main()
