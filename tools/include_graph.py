#!/usr/bin/env python3
"""Prints the include graph between the folders of one source folder (default src/platform).

Each line is "from -> to (N includes)"; the folders that reach each other in a cycle are listed
after, and the exit status is 1 when there is one.
Usage: tools/include_graph.py [ROOT] [PREFIX]   e.g. tools/include_graph.py src/platform platform/
"""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "src/platform"
prefix = sys.argv[2] if len(sys.argv) > 2 else os.path.relpath(root, "src") + "/"
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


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
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = include.match(line)
                if not m or not m.group(1).startswith(prefix):
                    continue
                dst = folder_of(m.group(1)[len(prefix):])
                if dst != src:
                    edges[(src, dst)] = edges.get((src, dst), 0) + 1

for (src, dst), n in sorted(edges.items()):
    print(f"{src} -> {dst} ({n})")

# Strongly connected components (Tarjan) name the folders tied in a cycle.
graph = {}
for src, dst in edges:
    graph.setdefault(src, set()).add(dst)
    graph.setdefault(dst, set())
index, low, stack, on_stack, cycles = {}, {}, [], set(), []


def visit(v):
    index[v] = low[v] = len(index)
    stack.append(v)
    on_stack.add(v)
    for w in sorted(graph[v]):
        if w not in index:
            visit(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        group = []
        while True:
            w = stack.pop()
            on_stack.discard(w)
            group.append(w)
            if w == v:
                break
        if len(group) > 1:
            cycles.append(sorted(group))


for v in sorted(graph):
    if v not in index:
        visit(v)
for group in cycles:
    print("cycle: " + " <-> ".join(group))
sys.exit(1 if cycles else 0)
