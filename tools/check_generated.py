#!/usr/bin/env python3
"""Checks that the generated files kept in the repository are what their generators write now.

Each generator writes into a scratch folder; a checked-in copy that differs, or one the generator writes
and the repository lacks, is named with the command that rewrites it. Exit status 1 when one is stale.
Usage: tools/check_generated.py [REPO]   (default: the repository this script lies in)
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile


def generators(repo, scratch):
    """(the command that rewrites the repository's copies, the command run here, {scratch folder: repo folder})."""
    py = sys.executable
    tools = os.path.join(repo, "tools")
    return [
        ("python3 tools/levels/make_levels.py",
         [py, os.path.join(tools, "levels/make_levels.py"), os.path.join(scratch, "assets")],
         {"assets": "assets"}),  # the levels, the hints and the chapters file
        ("python3 tools/make_shop_art.py",
         [py, os.path.join(tools, "make_shop_art.py"), scratch],
         {"assets/art": "assets/art", "assets/shop": "assets/shop"}),
        ("python3 tools/make_roads.py",
         [py, os.path.join(tools, "make_roads.py"), os.path.join(scratch, "tests/scripts")],
         {"tests/scripts": "tests/scripts"}),
    ]


def prepare(repo, scratch):
    """What a generator reads from the folder it writes: the art manifest's lines outside the shop's block."""
    for d in ("assets/levels", "assets/hints", "assets/art", "assets/shop", "tests/scripts"):
        os.makedirs(os.path.join(scratch, d), exist_ok=True)
    shutil.copy(os.path.join(repo, "assets/art/manifest.txt"), os.path.join(scratch, "assets/art/manifest.txt"))


def check(repo):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        prepare(repo, scratch)
        for rewrite, command, folders in generators(repo, scratch):
            # Nothing is written into the tree, not even Python's byte-code caches.
            env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
            run = subprocess.run(command, capture_output=True, text=True, cwd=repo, env=env)
            if run.returncode != 0:
                problems.append(f"{rewrite} failed:\n{run.stdout}{run.stderr}")
                continue
            for made, kept in folders.items():
                for dirpath, _, files in os.walk(os.path.join(scratch, made)):
                    for name in sorted(files):
                        fresh = os.path.join(dirpath, name)
                        rel = os.path.join(kept, os.path.relpath(fresh, os.path.join(scratch, made)))
                        copy = os.path.join(repo, rel)
                        if not os.path.exists(copy):
                            problems.append(f"{rel} is missing: {rewrite} writes it")
                        elif not filecmp.cmp(fresh, copy, shallow=False):
                            problems.append(f"{rel} is stale: {rewrite} writes it otherwise")
    return problems


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(repo)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} generated file(s) are not current; run the commands named above and commit the result")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
