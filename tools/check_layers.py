#!/usr/bin/env python3
"""Checks the layer order of src/: a file includes only from its own folder and from folders below it.

The order is the `layers` block of CONVENTIONS.md, lowest first, one folder of src/ a line. Below the top
level no folder's subfolders include each other in a cycle (src/platform's, src/platform/ads' ...), and
platform/core/ includes no other platform folder.
Every wrong include is named with both files; a folder of src/ missing from the order fails too.
Usage: tools/check_layers.py [REPO]   (default: the repository this script lies in)
Exit status 0 when the tree keeps the order, 1 otherwise.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_order(conventions):
    """The folders of the ```layers block, lowest first."""
    order, inside = [], False
    with open(conventions, encoding="utf-8") as f:
        for line in f:
            if line.startswith("```"):
                if inside:
                    break
                inside = line.strip() == "```layers"
                continue
            if inside and line.strip():
                folder = line.split()[0]
                if folder.startswith("src/"):
                    order.append(folder[len("src/"):].strip("/"))
    return order


def sources(src):
    for dirpath, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(dirpath, name), src)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def cycles(edges):
    """Groups of folders that reach each other (Tarjan's strongly connected components)."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, found = {}, {}, [], set(), []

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
                found.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def check(repo):
    src = os.path.join(repo, "src")
    order = layer_order(os.path.join(repo, "CONVENTIONS.md"))
    rank = {folder: i for i, folder in enumerate(order)}
    problems = []
    if not order:
        return ["CONVENTIONS.md has no ```layers block"]
    for folder in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, folder)) and folder not in rank:
            problems.append(f"src/{folder}/ has no place in the layers block of CONVENTIONS.md: add it there")
    # Below the top level, the folders inside any one folder (platform's, ads' ...) must not include in a circle.
    nested = {}  # parent folder -> {(child, child): first include that makes the edge}
    for rel in sources(src):
        parts = rel.split(os.sep)
        folder = parts[0] if len(parts) > 1 else "."
        for number, inc in includes(os.path.join(src, rel)):
            target = inc.split("/")[0] if "/" in inc else folder
            if target not in rank or target == folder:
                pass
            elif folder in rank and rank[target] > rank[folder]:
                problems.append(f"src/{rel}:{number} includes src/{inc}: {folder}/ sits below {target}/")
            if "/" not in inc:
                continue
            here, there = parts[:-1], inc.split("/")[:-1]
            # The deepest folder both lie in, and the child of it that each lies in.
            depth = 0
            while depth < min(len(here), len(there)) and here[depth] == there[depth]:
                depth += 1
            if depth == 0 or depth >= len(here) and depth >= len(there):
                continue
            a = here[depth] if depth < len(here) else "."
            b = there[depth] if depth < len(there) else "."
            parent = "/".join(here[:depth])
            nested.setdefault(parent, {}).setdefault((a, b), f"src/{rel}:{number} includes src/{inc}")
            if parent == "platform" and a == "core":
                problems.append(f"src/{rel}:{number} includes src/{inc}: platform/core/ includes no other platform "
                                "folder")
    for parent, edges in sorted(nested.items()):
        for group in cycles(edges):
            witnesses = [w for (a, b), w in sorted(edges.items()) if a in group and b in group]
            problems.append(f"folders of src/{parent}/ in a cycle: " + " <-> ".join(group) + "; " +
                            "; ".join(witnesses))
    return problems


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(repo)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layer order (CONVENTIONS.md, Layers)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
