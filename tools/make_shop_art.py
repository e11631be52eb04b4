#!/usr/bin/env python3
"""Writes the shop's items: nine cup skins with their three faces, nine pencils and nine backgrounds as SVG in
assets/art (rasterised by tools/build/build_art.sh; the first item of each list is the game's own look), their block of
assets/art/manifest.txt, and assets/shop/items.json with prices, water colours and the shop's layout.
Run it after changing an item."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "assets/art")
INK = "#24324a"
# Stars per position of every list: the first item is owned from the start.
PRICES = [0, 50, 80, 120, 170, 230, 300, 380, 470, 570]
WATER = ["#28BEF3", "#2FD5B0", "#5BC236", "#8C5CFF", "#FF5FA8", "#FF8C26", "#F0413A", "#E0A800", "#3F5BFF", "#A0522D"]
LAYOUT = {"top": 250, "label": 60, "gap": 26, "padLeft": 40, "spacing": 30, "rowPad": 12}
MANIFEST_MARK = "# shop items (written by tools/make_shop_art.py)"
MANIFEST_END = "# end of shop items"

# The glass outline is the default cup's: the cups' colliders follow it, so every skin keeps it.
WALL = ("M14 16 L26 166 Q28 188 50 188 L110 188 Q132 188 134 166 L146 16 L132 16 L120 158 Q118 174 102 174 "
        "L58 174 Q42 174 40 158 L28 16 Z")
BACK = "M28 16 L40 158 Q42 174 58 174 L102 174 Q118 174 120 158 L132 16 Z"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body.strip("\n") + "\n</svg>\n")


def star(cx, cy, r, fill, opacity=1.0):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" opacity="{opacity}"/>'


def heart(cx, cy, s, fill):
    return (f'<path d="M{cx} {cy + s} C{cx - 2.2 * s} {cy - 0.2 * s} {cx - s} {cy - 1.6 * s} {cx} {cy - 0.5 * s} '
            f'C{cx + s} {cy - 1.6 * s} {cx + 2.2 * s} {cy - 0.2 * s} {cx} {cy + s} Z" fill="{fill}"/>')


# Cup skins: (name, three glass tints, back tint, decoration, decoration colour)
CUPS = [
    ("rose", ("#FFD3E0", "#FFA8C2", "#FF7FA6"), "#FFE6EE", "hearts", "#FFFFFF"),
    ("mint", ("#D2FBEA", "#9BEFCF", "#5FDDB1"), "#E6FDF3", "stripes", "#FFFFFF"),
    ("honey", ("#FFE9B8", "#FFCF6B", "#F5AE2E"), "#FFF4DA", "dots", "#FFF6D8"),
    ("lilac", ("#EADFFF", "#CDB6FF", "#A98AF2"), "#F3EDFF", "stars", "#FFFFFF"),
    ("frost", ("#FFFFFF", "#E3F1FB", "#C3DDF0"), "#F4FAFE", "rim", "#4C8FD6"),
    ("sun", ("#FFF5A8", "#FFE15C", "#FFC629"), "#FFFBD9", "rim", "#FF8A2A"),
    ("lime", ("#E9FFC4", "#C6F27B", "#9BDB3B"), "#F3FFE0", "dots", "#FFFFFF"),
    ("coral", ("#FFD9CC", "#FFAE94", "#FF8060"), "#FFEDE6", "waves", "#FFFFFF"),
    ("night", ("#B9C3FF", "#7F8CF0", "#5361D8"), "#E2E6FF", "stars", "#FFD84D"),
]


def cup_svg(tints, back, deco, dc):
    a, b, c = tints
    parts = [f'''  <defs>
    <linearGradient id="glass" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="{a}" stop-opacity="0.92"/>
      <stop offset="0.5" stop-color="{b}" stop-opacity="0.85"/>
      <stop offset="1" stop-color="{c}" stop-opacity="0.92"/>
    </linearGradient>
    <clipPath id="wall"><path d="{WALL}"/></clipPath>
  </defs>
  <path d="{BACK}" fill="{back}" opacity="0.4"/>
  <path d="{WALL}" fill="url(#glass)"/>''']
    d = []
    if deco == "hearts":
        d = [heart(x, 181, 4, dc) for x in (60, 80, 100)]
    elif deco == "stripes":
        d = [f'<path d="M{x} 0 L{x - 60} 200" stroke="{dc}" stroke-width="6" opacity="0.8"/>' for x in range(20, 240, 22)]
    elif deco == "dots":
        d = [f'<circle cx="{x}" cy="{y}" r="3.2" fill="{dc}"/>' for (x, y) in
             ((21, 40), (24, 80), (27, 120), (139, 40), (136, 80), (133, 120), (60, 181), (80, 181), (100, 181))]
    elif deco == "stars":
        d = [star(x, y, 5.5, dc) for (x, y) in ((22, 50), (26, 110), (138, 50), (134, 110), (64, 181), (96, 181))]
    elif deco == "rim":
        d = [f'<rect x="0" y="14" width="160" height="16" fill="{dc}"/>',
             f'<rect x="0" y="174" width="160" height="16" fill="{dc}" opacity="0.8"/>']
    elif deco == "waves":
        d = [f'<path d="M0 {y} Q10 {y - 6} 20 {y} T40 {y} T60 {y} T80 {y} T100 {y} T120 {y} T140 {y} T160 {y}" '
             f'fill="none" stroke="{dc}" stroke-width="4" opacity="0.85"/>' for y in (60, 110, 182)]
    parts.append('  <g clip-path="url(#wall)">\n    ' + "\n    ".join(d) + "\n  </g>")
    parts.append(f'''  <path d="{WALL}" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>
  <path d="M21 28 L31 150" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.9"/>
  <path d="M139 40 L134 100" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.5"/>''')
    return svg(160, 200, "\n".join(parts))


# Faces: (eyes, cheek colour, mouth colour, extra) for each skin; every set reads as happy, sad and surprised.
FACES = [
    ("dots", "#FF8FB1", "#FF5E8A", "lashes"),
    ("dots", "#7FE0B8", "#FF7A7A", "freckles"),
    ("ovals", "#FFB36B", "#FF7F50", "none"),
    ("ovals", "#C8A6FF", "#FF6F9E", "lashes"),
    ("dots", "#A8D4FF", "#FF7F7F", "glasses"),
    ("ovals", "#FF9E6B", "#FF6B4A", "freckles"),
    ("dots", "#B6E86B", "#FF7A7A", "tooth"),
    ("ovals", "#FF9A8A", "#FF5E5E", "none"),
    ("dots", "#9FA8FF", "#FF7FB0", "glasses"),
]


def face_extra(extra, mood):
    if extra == "lashes" and mood != "happy":
        return (f'<path d="M13 18 L9 14 M31 18 L35 14 M49 18 L45 14 M67 18 L71 14" stroke="{INK}" '
                f'stroke-width="3" stroke-linecap="round"/>')
    if extra == "freckles":
        return "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#B86A3C"/>'
                       for (x, y) in ((8, 37), (13, 39), (10, 42), (67, 39), (72, 37), (70, 42)))
    if extra == "glasses":
        return (f'<g fill="none" stroke="{INK}" stroke-width="3"><circle cx="22" cy="24" r="12"/>'
                f'<circle cx="58" cy="24" r="12"/><path d="M34 22 Q40 18 46 22"/></g>')
    if extra == "tooth" and mood == "happy":
        return '<rect x="36" y="31" width="8" height="7" rx="1.5" fill="#FFFFFF"/>'
    return ""


def face_svg(style, mood):
    eyes, cheek, mouth, extra = style
    g = []
    cheeks = (f'<ellipse cx="11" cy="35" rx="6" ry="4" fill="{cheek}" opacity="0.8"/>'
              f'<ellipse cx="69" cy="35" rx="6" ry="4" fill="{cheek}" opacity="0.8"/>')
    if mood == "happy":
        g.append(f'<g fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round">'
                 '<path d="M13 24 Q21 13 29 24"/><path d="M51 24 Q59 13 67 24"/></g>')
        g.append(cheeks)
        g.append(f'<path d="M22 31 H58 Q58 54 40 54 Q22 54 22 31 Z" fill="{INK}" stroke="{INK}" stroke-width="3" '
                 'stroke-linejoin="round"/>')
        g.append(f'<path d="M30 47 Q40 41 50 47 Q46 52 40 52 Q34 52 30 47 Z" fill="{mouth}"/>')
    elif mood == "sad":
        g.append(f'<g fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round">'
                 '<path d="M14 14 L27 10"/><path d="M66 14 L53 10"/><path d="M28 48 Q40 38 52 48"/></g>')
        if eyes == "dots":
            g.append(f'<circle cx="23" cy="26" r="6" fill="{INK}"/><circle cx="57" cy="26" r="6" fill="{INK}"/>')
        else:
            g.append(f'<ellipse cx="23" cy="26" rx="5" ry="7.5" fill="{INK}"/>'
                     f'<ellipse cx="57" cy="26" rx="5" ry="7.5" fill="{INK}"/>')
        g.append('<circle cx="25" cy="23.5" r="2" fill="#FFFFFF"/><circle cx="59" cy="23.5" r="2" fill="#FFFFFF"/>')
        g.append(f'<path d="M64 33 Q60 40 64 43 Q68 40 64 33 Z" fill="#8FD9F7" stroke="{INK}" stroke-width="1.5"/>')
    else:
        g.append(f'<g fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round">'
                 '<path d="M14 8 Q20 4 27 7"/><path d="M66 8 Q60 4 53 7"/></g>')
        ry = 8 if eyes == "dots" else 10
        g.append(f'<ellipse cx="22" cy="24" rx="8" ry="{ry}" fill="#FFFFFF" stroke="{INK}" stroke-width="3.5"/>'
                 f'<ellipse cx="58" cy="24" rx="8" ry="{ry}" fill="#FFFFFF" stroke="{INK}" stroke-width="3.5"/>')
        g.append(f'<circle cx="22" cy="25" r="4" fill="{INK}"/><circle cx="58" cy="25" r="4" fill="{INK}"/>')
        g.append(f'<ellipse cx="40" cy="46" rx="7" ry="9" fill="{INK}"/>'
                 f'<ellipse cx="40" cy="49" rx="4" ry="4" fill="{mouth}"/>')
        g.append(cheeks)
    g.append(face_extra(extra, mood))
    return svg(80, 60, "  " + "\n  ".join(x for x in g if x))


# Pencils: (body light, body, body dark, eraser, band, pattern, pattern colour). The tip stays at the bottom centre.
PENS = [
    ("#FF8A80", "#F0463C", "#C62E26", "#FFD0D8", "#C9D3DF", "none", ""),
    ("#9BE58F", "#4CBF45", "#33962F", "#FF8FA3", "#C9D3DF", "none", ""),
    ("#8FC8FF", "#3F8CF0", "#2B67C4", "#FFFFFF", "#FFD166", "stripes", "#FFFFFF"),
    ("#D6B8FF", "#9B6BFF", "#7444D6", "#FFD6F1", "#C9D3DF", "stars", "#FFE066"),
    ("#FFC4E0", "#FF7EB9", "#E0558F", "#FFFFFF", "#FFD166", "dots", "#FFFFFF"),
    ("#FFCF8F", "#FF9A2E", "#E07410", "#8FD9F7", "#C9D3DF", "zigzag", "#FFF1C9"),
    ("#B5F5EC", "#2FD5B0", "#1BA98A", "#FF8FA3", "#FFFFFF", "spiral", "#FFFFFF"),
    ("#5A6478", "#3A4254", "#262C3A", "#FFD166", "#FFD166", "bands", "#FFD166"),
    ("#FF8A80", "#FFD166", "#4CBF45", "#8FC8FF", "#C9D3DF", "rainbow", ""),
]

# The ink each pencil draws with: its body's deep shade, dark enough to read over every background.
PENCIL_INK = "#243349"
PEN_INKS = ["#C62E26", "#33962F", "#2B67C4", "#7444D6", "#D0407E", "#D86A0A", "#14937A", "#262C3A", "#E0558F"]


def pen_svg(light, body, dark, eraser, band, pattern, pc):
    p = ['<defs><clipPath id="cone"><path d="M14 246 L32 320 L50 246 Z"/></clipPath>'
         '<clipPath id="body"><rect x="14" y="80" width="36" height="168"/></clipPath></defs>',
         f'<path d="M14 54 V22 Q14 6 32 6 Q50 6 50 22 V54 Z" fill="{eraser}" stroke="{INK}" stroke-width="6" '
         'stroke-linejoin="round"/>',
         f'<rect x="12" y="50" width="40" height="30" rx="4" fill="{band}" stroke="{INK}" stroke-width="6"/>',
         '<path d="M14 60 H50 M14 70 H50" stroke="#8E9DB2" stroke-width="3"/>']
    if pattern == "rainbow":
        cols = ["#FF6B6B", "#FF9A2E", "#FFD166", "#4CBF45", "#3F8CF0", "#9B6BFF"]
        p += [f'<rect x="14" y="{80 + i * 28}" width="36" height="28" fill="{c}"/>' for i, c in enumerate(cols)]
    else:
        p += [f'<rect x="14" y="80" width="36" height="168" fill="{body}"/>',
              f'<rect x="14" y="80" width="11" height="168" fill="{light}"/>',
              f'<rect x="39" y="80" width="11" height="168" fill="{dark}"/>']
    deco = []
    if pattern == "stripes":
        deco = [f'<rect x="14" y="{y}" width="36" height="8" fill="{pc}" opacity="0.85"/>' for y in range(96, 240, 28)]
    elif pattern == "stars":
        deco = [star(32, y, 8, pc) for y in range(104, 240, 36)]
    elif pattern == "dots":
        deco = [f'<circle cx="{24 if i % 2 else 40}" cy="{96 + i * 18}" r="4" fill="{pc}"/>' for i in range(8)]
    elif pattern == "zigzag":
        zig = " ".join(f"L{14 if i % 2 else 50} {92 + i * 12}" for i in range(1, 14))
        deco = [f'<path d="M14 92 {zig}" fill="none" stroke="{pc}" stroke-width="5" stroke-linejoin="round"/>']
    elif pattern == "spiral":
        deco = [f'<path d="M{x} 80 L{x + 60} 248" stroke="{pc}" stroke-width="7" opacity="0.9"/>' for x in range(-60, 60, 24)]
    elif pattern == "bands":
        deco = [f'<rect x="14" y="{y}" width="36" height="6" fill="{pc}"/>' for y in (92, 160, 232)]
    if deco:
        p.append('<g clip-path="url(#body)">' + "".join(deco) + "</g>")
    p += [f'<path d="M14 80 V248 M50 80 V248" stroke="{INK}" stroke-width="6"/>',
          '<path d="M14 246 L32 320 L50 246 Q45 252 41 246 Q36 252 32 246 Q28 252 23 246 Q18 252 14 246 Z" '
          'fill="#F5D3A3"/>',
          '<rect x="14" y="294" width="36" height="30" fill="#3A4254" clip-path="url(#cone)"/>',
          f'<path d="M14 246 L27.5 301.5 M50 246 L36.5 301.5" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
          f'<path d="M14 246 Q18 252 23 246 Q28 252 32 246 Q36 252 41 246 Q45 252 50 246" fill="none" '
          f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>']
    return svg(64, 320, "  " + "\n  ".join(p))


# Backgrounds, 540 x 960 (stretched over the view): pale, so the water, the lines and the walls stay clear.
def bg_svg(kind):
    W, H = 540, 960
    if kind == "sky":
        body = ['<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#CFEAFF"/>'
                '<stop offset="1" stop-color="#F4FAFF"/></linearGradient></defs>',
                f'<rect width="{W}" height="{H}" fill="url(#g)"/>']
        for (x, y, s) in ((110, 150, 1.0), (400, 300, 0.8), (170, 560, 0.7), (430, 760, 1.1)):
            body.append(f'<g fill="#FFFFFF" opacity="0.85" transform="translate({x} {y}) scale({s})">'
                        '<ellipse cx="0" cy="0" rx="70" ry="32"/><ellipse cx="-40" cy="10" rx="45" ry="26"/>'
                        '<ellipse cx="45" cy="12" rx="50" ry="24"/><ellipse cx="10" cy="-22" rx="40" ry="30"/></g>')
    elif kind == "meadow":
        body = ['<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#F1FFF6"/>'
                '<stop offset="1" stop-color="#DDF7E6"/></linearGradient></defs>',
                f'<rect width="{W}" height="{H}" fill="url(#g)"/>',
                '<path d="M0 820 Q140 760 280 810 T540 790 V960 H0 Z" fill="#C6EFD2"/>',
                '<path d="M0 880 Q180 830 340 880 T540 870 V960 H0 Z" fill="#B4E8C3"/>']
        for (x, y) in ((60, 200), (200, 120), (330, 260), (470, 160), (120, 420), (420, 480), (260, 620)):
            body.append(f'<g opacity="0.35"><circle cx="{x}" cy="{y}" r="9" fill="#FFFFFF"/>'
                        f'<circle cx="{x}" cy="{y}" r="4" fill="#FFD166"/></g>')
    elif kind == "peach":
        body = ['<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE1CC"/>'
                '<stop offset="1" stop-color="#FFF7EE"/></linearGradient></defs>',
                f'<rect width="{W}" height="{H}" fill="url(#g)"/>',
                '<circle cx="400" cy="220" r="120" fill="#FFF3C4" opacity="0.8"/>',
                '<circle cx="400" cy="220" r="170" fill="#FFF3C4" opacity="0.3"/>']
    elif kind == "lavender":
        body = [f'<rect width="{W}" height="{H}" fill="#F1EBFF"/>']
        body += [f'<path d="M{x} 0 L{x - 500} {H}" stroke="#FFFFFF" stroke-width="34" opacity="0.55"/>'
                 for x in range(0, W + 520, 110)]
    elif kind == "dunes":
        body = [f'<rect width="{W}" height="{H}" fill="#FFF6E2"/>',
                '<path d="M0 760 Q160 690 300 750 T540 720 V960 H0 Z" fill="#FBE6BD"/>',
                '<path d="M0 850 Q200 790 360 850 T540 840 V960 H0 Z" fill="#F6DAA6"/>',
                '<circle cx="120" cy="180" r="60" fill="#FFFFFF" opacity="0.6"/>']
    elif kind == "blueprint":
        body = [f'<rect width="{W}" height="{H}" fill="#EEF5FF"/>']
        body += [f'<path d="M0 {y} H{W}" stroke="#B9D3F2" stroke-width="2" opacity="0.7"/>' for y in range(0, H, 48)]
        body += [f'<path d="M{x} 0 V{H}" stroke="#B9D3F2" stroke-width="2" opacity="0.7"/>' for x in range(0, W, 48)]
    elif kind == "candy":
        body = [f'<rect width="{W}" height="{H}" fill="#FFEEF5"/>']
        body += [heart(x + (45 if (y // 120) % 2 else 0), y, 12, "#FFD3E4") for y in range(60, H, 120)
                 for x in range(40, W, 90)]
    elif kind == "lemon":
        body = [f'<rect width="{W}" height="{H}" fill="#FFFCE6"/>']
        body += [star(x + (50 if (y // 110) % 2 else 0), y, 14, "#FFEFA6") for y in range(60, H, 110)
                 for x in range(40, W, 100)]
    else:  # ice
        import math
        body = [f'<rect width="{W}" height="{H}" fill="#EAFBFB"/>']
        r = 46
        for row in range(0, 14):
            for col in range(0, 7):
                cx = col * r * 1.73 + (r * 0.87 if row % 2 else 0)
                cy = row * r * 1.5
                pts = " ".join(f"{cx + r * math.cos(math.radians(30 + 60 * i)):.1f},"
                               f"{cy + r * math.sin(math.radians(30 + 60 * i)):.1f}" for i in range(6))
                body.append(f'<polygon points="{pts}" fill="none" stroke="#C4EDEE" stroke-width="3"/>')
    return svg(W, H, "  " + "\n  ".join(body))


BACKGROUNDS = ["sky", "meadow", "peach", "lavender", "dunes", "blueprint", "candy", "lemon", "ice"]


def write(name, text):
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write(text)


def main():
    global ART
    # Another repository root (make test's scratch copy) gets the files instead of this one.
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    ART = os.path.join(root, "assets/art")
    manifest = []
    glass = [{"art": "cup", "faces": ["face_happy", "face_sad", "face_surprise"], "price": 0}]
    for i, (name, tints, back, deco, dc) in enumerate(CUPS, start=1):
        write(f"shop_cup_{name}", cup_svg(tints, back, deco, dc))
        manifest.append(f"shop_cup_{name} 160 200")
        faces = []
        for mood in ("happy", "sad", "surprise"):
            write(f"shop_face_{name}_{mood}", face_svg(FACES[i - 1], mood))
            manifest.append(f"shop_face_{name}_{mood} 80 60")
            faces.append(f"shop_face_{name}_{mood}")
        glass.append({"art": f"shop_cup_{name}", "faces": faces, "price": PRICES[i]})
    # A pencil's "color" is the ink of the lines it draws: the game's own pencil writes in graphite.
    pens = [{"art": "pencil", "color": PENCIL_INK, "price": 0}]
    for i, pen in enumerate(PENS, start=1):
        write(f"shop_pen_{i}", pen_svg(*pen))
        manifest.append(f"shop_pen_{i} 64 320")
        pens.append({"art": f"shop_pen_{i}", "color": PEN_INKS[i - 1], "price": PRICES[i]})
    backgrounds = [{"art": "bg_play", "price": 0}]
    for i, kind in enumerate(BACKGROUNDS, start=1):
        write(f"shop_bg_{kind}", bg_svg(kind))
        manifest.append(f"shop_bg_{kind} 540 960")
        backgrounds.append({"art": f"shop_bg_{kind}", "price": PRICES[i]})
    colors = [{"color": c, "price": PRICES[i]} for i, c in enumerate(WATER)]
    manifest += ["pill 200 72", "sale_tag 96 96", "swatch 160 160"]

    path = os.path.join(ART, "manifest.txt")
    with open(path) as f:
        text = f.read()
    # Only the shop's block is rewritten; lines around it stay as they are.
    head, _, rest = text.partition(MANIFEST_MARK)
    tail = rest.partition(MANIFEST_END)[2].lstrip("\n") if rest else ""
    block = MANIFEST_MARK + "\n" + "\n".join(manifest) + "\n" + MANIFEST_END + "\n"
    with open(path, "w") as f:
        f.write(head.rstrip("\n") + "\n\n" + block + ("\n" + tail if tail else ""))

    catalogue = {"layout": LAYOUT, "kinds": [
        {"kind": "glass", "title": "Cups", "picture": [170, 210], "row": 300, "items": glass},
        {"kind": "pen", "title": "Pencils", "picture": [170, 270], "row": 310, "items": pens},
        {"kind": "color", "title": "Water", "picture": [170, 170], "row": 210, "items": colors},
        {"kind": "background", "title": "Backgrounds", "picture": [170, 284], "row": 325, "items": backgrounds}]}
    os.makedirs(os.path.join(root, "assets/shop"), exist_ok=True)
    with open(os.path.join(root, "assets/shop/items.json"), "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
