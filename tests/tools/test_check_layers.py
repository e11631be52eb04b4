#!/usr/bin/env python3
"""The layer checker on a small tree: clean as it is, and failing with both files named for each planted fault."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "..", "..", "tools", "check_layers.py")

# (file to write, its text, what the report must say)
PLANTS = [
    ("src/low/Low.h", '#include "high/High.h"\n', "src/low/Low.h:1 includes src/high/High.h: low/ sits below high/"),
    ("src/platform/core/Core.h", '#include "low/Low.h"\n', "src/platform/core/Core.h:1 includes src/low/Low.h"),
    ("src/platform/core/Core.h", '#include "platform/render/Render.h"\n',
     "src/platform/core/Core.h:1 includes src/platform/render/Render.h: platform/core/ includes no other"),
    ("src/extra/Extra.h", '#include "low/Low.h"\n', "src/extra/ has no place in the layers block"),
    ("src/high/one/One.h", '#include "high/two/Two.h"\n', "folders of src/high/ in a cycle: one <-> two"),
]

# Files every tree gets before its plant: two subfolders of high/, two includes away from a cycle.
FILES = {"src/high/two/Two.h": '#include "high/one/One.h"\n', "src/high/one/One.h": "#pragma once\n"}


def run(repo):
    r = subprocess.run([sys.executable, CHECKER, repo], capture_output=True, text=True)
    return r.returncode, r.stdout


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        clean = os.path.join(scratch, "clean")
        shutil.copytree(os.path.join(HERE, "layers"), clean)
        for path, text in FILES.items():
            os.makedirs(os.path.dirname(os.path.join(clean, path)), exist_ok=True)
            with open(os.path.join(clean, path), "w") as f:
                f.write(text)
        status, out = run(clean)
        if status != 0:
            failures.append(f"the clean tree fails:\n{out}")
        for i, (path, text, expected) in enumerate(PLANTS):
            repo = os.path.join(scratch, f"plant{i}")
            shutil.copytree(clean, repo)
            os.makedirs(os.path.dirname(os.path.join(repo, path)), exist_ok=True)
            with open(os.path.join(repo, path), "w") as f:
                f.write(text)
            status, out = run(repo)
            if status != 1 or expected not in out:
                failures.append(f"{path} with {text.strip()}: status {status}, want 1 and '{expected}' in:\n{out}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
