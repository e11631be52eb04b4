# Helpers for writing level files by hand: walls between two points, funnels over cups.
import json, math

def wall(a, b, t=0.25):
    (x1, y1), (x2, y2) = a, b
    length = math.hypot(x2 - x1, y2 - y1) + t
    rot = math.degrees(math.atan2(y2 - y1, x2 - x1))
    return {"type": "wall", "pos": [round((x1 + x2) / 2, 3), round((y1 + y2) / 2, 3)],
            "size": [round(length, 3), t], "rotation": round(rot, 2)}

def cup_on_floor(cx, floor_y, floor_w=2.4, funnel=True):
    """A cup standing on a floor slab whose top is floor_y, optionally with a funnel above it."""
    objs = [{"type": "wall", "pos": [cx, floor_y - 0.15], "size": [floor_w, 0.3]},
            {"type": "cup", "pos": [cx, round(floor_y + 1.14, 3)]}]
    if funnel:
        top = floor_y + 1.14 + 1.0
        objs.append(wall((cx - 1.55, top + 1.25), (cx - 0.5, top + 0.3), 0.2))
        objs.append(wall((cx + 1.55, top + 1.25), (cx + 0.5, top + 0.3), 0.2))
    return objs

def level(n, name, mechanic, tsl, objects):
    return {"level": n, "name": name, "mechanic": mechanic, "ThreeStarLength": tsl, "objects": objects}

def write(path, lvl):
    with open(path, "w") as f:
        json.dump(lvl, f, indent=2)
        f.write("\n")

def hint(path, lines):
    with open(path, "w", newline="") as f:
        for l in lines:
            f.write("".join(f"{x:g} {y:g} " for x, y in l) + "\r\n")

def stroke(a, b, step=0.45):
    (x1, y1), (x2, y2) = a, b
    n = max(1, int(math.hypot(x2 - x1, y2 - y1) / step))
    return [(round(x1 + (x2 - x1) * i / n, 3), round(y1 + (y2 - y1) * i / n, 3)) for i in range(n + 1)]
