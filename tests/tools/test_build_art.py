#!/usr/bin/env python3
"""The art rasteriser on a scratch manifest: every listed picture is written, and a picture left in the output by an
earlier build whose manifest no longer lists it is removed, so an incremental build cannot pack it."""
import os
import subprocess
import sys
import tempfile

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#28BEF3"/></svg>\n'


def main():
    with tempfile.TemporaryDirectory() as scratch:
        src, out = os.path.join(scratch, "art"), os.path.join(scratch, "out")
        os.makedirs(src)
        os.makedirs(out)
        for name in ("kept", "gone"):
            with open(os.path.join(src, name + ".svg"), "w") as f:
                f.write(SVG)
        with open(os.path.join(src, "manifest.txt"), "w") as f:
            f.write("# name width height\nkept 16 16\n")
        # What an earlier build left: a picture since dropped, and a file that is no picture.
        for left in ("gone.png", "notes.txt"):
            with open(os.path.join(out, left), "w") as f:
                f.write("old\n")
        r = subprocess.run(["sh", os.path.join(REPO, "tools/build/build_art.sh"), src, out], capture_output=True,
                           text=True)
        failures = []
        if r.returncode != 0:
            failures.append("build_art failed: " + r.stdout + r.stderr)
        present = sorted(os.listdir(out))
        if present != ["kept.png", "notes.txt"]:
            failures.append("output holds %s, expected kept.png and notes.txt" % present)
        if "removed gone.png" not in r.stdout:
            failures.append("the removal is not said: " + r.stdout)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
