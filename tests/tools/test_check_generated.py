#!/usr/bin/env python3
"""The generated-files check on a copy of the generators and their files: current as it is, and each stale or
missing file named once it is planted."""
import os
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
COPIED = ["tools", "assets/levels", "assets/hints", "assets/chapters.json", "assets/art", "assets/shop", "tests/scripts"]

# (what to do to the copy, what the report must say)
PLANTS = [
    (lambda r: open(os.path.join(r, "assets/hints/hint7.txt"), "a").write("0 0 1 1 \r\n"),
     "assets/hints/hint7.txt is stale: python3 tools/levels/make_levels.py"),
    (lambda r: os.remove(os.path.join(r, "tests/scripts/pause-road.script")),
     "tests/scripts/pause-road.script is missing: python3 tools/make_roads.py"),
    (lambda r: open(os.path.join(r, "assets/shop/items.json"), "w").write("{}\n"),
     "assets/shop/items.json is stale: python3 tools/make_shop_art.py"),
]


def run(repo):
    r = subprocess.run([sys.executable, os.path.join(repo, "tools/check_generated.py"), repo], capture_output=True,
                       text=True)
    return r.returncode, r.stdout + r.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "repo")
        for d in COPIED:
            if os.path.isfile(os.path.join(REPO, d)):
                os.makedirs(os.path.dirname(os.path.join(copy, d)), exist_ok=True)
                shutil.copy(os.path.join(REPO, d), os.path.join(copy, d))
                continue
            shutil.copytree(os.path.join(REPO, d), os.path.join(copy, d), ignore=shutil.ignore_patterns("__pycache__"))
        status, out = run(copy)
        if status != 0:
            failures.append(f"the copy as it is fails:\n{out}")
        for plant, _ in PLANTS:
            plant(copy)
        status, out = run(copy)
        for _, expected in PLANTS:
            if status != 1 or expected not in out:
                failures.append(f"status {status}, want 1 and '{expected}' in:\n{out}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
