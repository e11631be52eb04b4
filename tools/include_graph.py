#!/usr/bin/env python3
"""Prints the include graph between the folders of one source folder (default src/platform).

Each line is "from -> to (N includes)"; the folders that reach each other in a cycle are listed
after, and the exit status is 1 when there is one. The include reading and the cycle search are
check_layers.py's.
Usage: tools/include_graph.py [ROOT] [PREFIX]   e.g. tools/include_graph.py src/platform platform/
"""
import os
import sys

from check_layers import cycles, includes

root = sys.argv[1] if len(sys.argv) > 1 else "src/platform"
prefix = sys.argv[2] if len(sys.argv) > 2 else os.path.relpath(root, "src") + "/"


def folder_of(path):
    parts = path.split("/")
    return parts[0] if len(parts) > 1 else "."


edges = {}
for dirpath, _, files in os.walk(root):
    for name in files:
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(dirpath, name)
        src = folder_of(os.path.relpath(path, root))
        for _, target in includes(path):
            if not target.startswith(prefix):
                continue
            dst = folder_of(target[len(prefix):])
            if dst != src:
                edges[(src, dst)] = edges.get((src, dst), 0) + 1

for (src, dst), n in sorted(edges.items()):
    print(f"{src} -> {dst} ({n})")
found = cycles(edges)
for group in found:
    print("cycle: " + " <-> ".join(group))
sys.exit(1 if found else 0)
