#!/usr/bin/env python3
"""Writes the pictures of the Hollis and Pumble puzzle games: the
block-fitting game's background, blocks and boards (assets/art/games/tetris/)
and the memory game's background, card faces and back
(assets/art/games/memory/). Card faces reuse the album's drawings
(tools/stickers) and the heroes' model sheets, set on a Cream card.

    python3 tools/puzzles/make_art.py
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SUN = os.path.join(ROOT, "assets", "art", "demo", "sun.svg")
sys.path.insert(0, os.path.join(ROOT, "tools", "stickers"))

import things  # noqa: E402
from heroes import inner, viewbox  # noqa: E402
from svgkit import PAL, PLUM, Sticker, circle, ellipse, f, path, star  # noqa: E402


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  ' +
            "\n  ".join(body) + "\n</svg>\n")


def write(folder, name, text):
    out = os.path.join(ROOT, "assets", "art", folder)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


def rect(x, y, w, h, r, **paint):
    attrs = " ".join(f'{k.replace("_", "-")}="{f(v) if isinstance(v, (int, float)) else v}"' for k, v in paint.items())
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" {attrs}/>'


def lipped(x, y, w, h, r, row, outline, lip):
    """A panel in the house recipe: the shade as a lip along the bottom, the base,
    a pill of light at the top left, the outline last."""
    base, light, shade = PAL[row]
    return [
        rect(x, y, w, h, r, fill=shade),
        rect(x, y, w, h - lip, r, fill=base),
        rect(x + r * 0.9, y + h * 0.1, w * 0.28, max(8, h * 0.1), max(4, h * 0.05), fill=light),
        rect(x, y, w, h, r, fill="none", stroke=PLUM, stroke_width=outline, stroke_linejoin="round"),
    ]


# Block-fitting game ---------------------------------------------------------------------------------

BLOCKS = ["red", "tangerine", ("yellow", "sun"), "green", "teal", "blue", "sky", "lavender", "pink"]


def block(row):
    # 120 px, drawn 96 to 160 px on the boards and about 56 px in the tray.
    return svg(120, 120, lipped(8, 8, 104, 104, 22, row, 5, 10))


def board(side):
    """A Cream panel in an Ocean Blue frame with one sunken Sky Mist well a cell;
    the cells' square is 480 px in the middle."""
    body = lipped(6, 6, 548, 548, 48, "blue", 6, 14)
    body += [rect(34, 34, 492, 492, 28, fill=PAL["cream"][2]),
             rect(34, 34, 492, 486, 28, fill=PAL["cream"][0]),
             rect(34, 34, 492, 492, 28, fill="none", stroke=PLUM, stroke_width=5, stroke_linejoin="round")]
    pitch = 480 / side
    inset = pitch * 0.06
    r = pitch * 0.2
    for j in range(side):
        for i in range(side):
            x, y, w = 40 + i * pitch + inset, 40 + j * pitch + inset, pitch - 2 * inset
            body += [rect(x, y, w, w, r, fill="#B5E3F5"),
                     rect(x + 4, y + 5, w - 4, w - 5, r * 0.9, fill="#D4F1FC"),
                     rect(x, y, w, w, r, fill="none", stroke=PLUM, stroke_width=4, stroke_linejoin="round")]
    return svg(560, 560, body)


# Memory cards ---------------------------------------------------------------------------------------

CARD_W, CARD_H = 180, 220


def card_face(drawing, disc):
    """A Cream card with a soft disc of `disc`'s light tint behind the drawing."""
    body = lipped(6, 6, CARD_W - 12, CARD_H - 12, 22, "cream", 6, 10)[:-1]
    body.append(circle(90, 108, 70).svg(fill=PAL[disc][1]))
    body += drawing
    body.append(rect(6, 6, CARD_W - 12, CARD_H - 12, 22, fill="none", stroke=PLUM, stroke_width=6,
                     stroke_linejoin="round"))
    return svg(CARD_W, CARD_H, body)


def sticker_art(draw):
    """An album drawing (150 px box) without its die-cut border, centred on the card."""
    s = Sticker("card")
    draw(s)
    if s.xf:
        s.transform(None)
    art = s.art
    if s.group:
        art = [f'<g transform="{s.group}">'] + art + ["</g>"]
    return ['<g transform="translate(15 35)">'] + art + ["</g>"]


def hero_art(hero):
    text = open(os.path.join(ROOT, "assets", "art", "heroes", hero + ".svg"), encoding="utf-8").read()
    w, h = viewbox(text)
    k = min(156 / w, 176 / h)
    grow = 5.0 / (6 * k)  # outlines of 6 come out at 5 px on the card
    body = re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{float(m.group(1)) * grow:.1f}"',
                  inner(text))
    x, y = 90 - w * k / 2, 112 - h * k / 2
    return [f'<g transform="translate({x:.1f} {y:.1f}) scale({k:.4f})">', body, "</g>"]


def radish(s):
    """The games' radish: a Soft Red root with a white tip and Leaf Green leaves."""
    for a, dx in ((-28, -14), (0, 0), (28, 14)):
        s.part(ellipse(75 + dx, 34, 11, 22, a), "green", hl=False)
    s.line([(75, 52), (75, 40)], 6, PAL["green"][2], outline=4)
    body = "M75 50 Q118 50 120 88 Q120 118 88 134 Q80 140 75 144 Q70 140 62 134 Q30 118 30 88 Q32 50 75 50 Z"
    s.part(path(body, (30, 50, 120, 144)), "red")
    s.raw('<path d="M66 128 Q75 134 84 128 Q80 140 75 146 Q70 140 66 128 Z" fill="#FFFFFF" stroke="#4B2B4F" '
          'stroke-width="4" stroke-linejoin="round"/>')
    s.face(75, 88, gap=13, eye=15, mouth=14)


CARDS = [
    ("orrin", lambda: hero_art("orrin"), "tangerine"),
    ("hollis", lambda: hero_art("hollis"), "blue"),
    ("lila", lambda: hero_art("lila"), "pink"),
    ("sprocket", lambda: hero_art("sprocket"), "sun"),
    ("pumble", lambda: hero_art("pumble"), "sky"),
    ("nutmeg", lambda: hero_art("nutmeg"), "lavender"),
    ("radish", lambda: sticker_art(radish), "green"),
    ("star", lambda: sticker_art(things.big_star), "sky"),
    ("car", lambda: sticker_art(things.car("red")), "sun"),
    ("train", lambda: sticker_art(things.train), "meadow"),
    ("boat", lambda: sticker_art(things.sailboat), "sun"),
    ("apple", lambda: sticker_art(things.apple("red")), "meadow"),
    ("strawberry", lambda: sticker_art(things.strawberry), "sky"),
    ("banana", lambda: sticker_art(things.banana), "lavender"),
]


def card_back():
    """Pumble's colours: Ocean Blue with a light frame, his spots and a star."""
    body = lipped(6, 6, CARD_W - 12, CARD_H - 12, 22, "blue", 6, 10)[:-1]
    body.append(rect(22, 22, CARD_W - 44, CARD_H - 54, 14, fill="none", stroke=PAL["blue"][1], stroke_width=5,
                     stroke_linejoin="round"))
    for x, y, r in ((44, 46, 8), (136, 46, 8), (44, 160, 8), (136, 160, 8)):
        body.append(circle(x, y, r).svg(fill=PAL["blue"][1], stroke=PLUM, stroke_width=4))
    st = star(90, 104, 44, 22)
    body.append(st.svg(fill=PLUM, stroke=PLUM, stroke_width=10, stroke_linejoin="round"))
    body.append(st.svg(fill=PAL["blue"][1], stroke=PAL["blue"][1], stroke_width=4, stroke_linejoin="round"))
    body.append(ellipse(78, 92, 7, 4, -35).svg(fill="#FFFFFF", transform="rotate(-35 78 92)"))
    body.append(rect(6, 6, CARD_W - 12, CARD_H - 12, 22, fill="none", stroke=PLUM, stroke_width=6,
                     stroke_linejoin="round"))
    return svg(CARD_W, CARD_H, body)


# Backgrounds ----------------------------------------------------------------------------------------
# 1800 x 1020, bleeding past the 1334 x 750 frame (at x 233, y 135) to wide and
# tall screens; busy things only along the bottom and out at the sides, the
# middle band calm for the play.

BG_W, BG_H = 1800, 1020


def background_svg(body):
    """A full-screen background: the design frame keeps its own coordinates
    (0 to 1334, 0 to 750) and the bleed lies at negative x and y and past
    the frame; the body is drawn from the bleed's top-left corner."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BG_W}" height="{BG_H}" viewBox="-233 -135 {BG_W} {BG_H}">\n'
            '  <g transform="translate(-233 -135)">\n  ' + "\n  ".join(body) + "\n  </g>\n</svg>\n")


def sky(horizon, warm=None):
    stops = [f'<stop offset="0" stop-color="{PAL["sky"][0]}"/>', f'<stop offset="1" stop-color="{PAL["mist"][0]}"/>']
    if warm:
        stops[1:] = [f'<stop offset="0.75" stop-color="{PAL["mist"][0]}"/>', f'<stop offset="1" stop-color="{warm}"/>']
    return [
        "<defs>",
        f'<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{horizon}">',
        *stops,
        "</linearGradient>",
        '<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="1480" cy="205" r="190">',
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.75"/>',
        '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>',
        "</radialGradient>",
        "</defs>",
        f'<rect x="0" y="0" width="{BG_W}" height="{BG_H}" fill="url(#sky)"/>',
        '<circle cx="1480" cy="205" r="190" fill="url(#glow)"/>',
        # The house sun (demo/sun.svg, its disc of radius 64 about (100, 100)) at (1480, 205).
        '<g transform="translate(1380 105)">', inner(open(SUN, encoding="utf-8").read()), "</g>",
    ]


def cloud(x, y, k):
    puffs = [(-46, 8, 30), (46, 8, 30), (0, -12, 40), (0, 14, 30)]
    out = [circle(x + dx * k, y + dy * k, (r + 4) * k).svg(fill=PLUM) for dx, dy, r in puffs]
    out += [circle(x + dx * k, y + dy * k, r * k).svg(fill="#FFFFFF") for dx, dy, r in puffs]
    out.append(ellipse(x - 20 * k, y - 18 * k, 14 * k, 7 * k).svg(fill=PAL["mist"][0]))
    return out


def hills(far, near, ground):
    return [
        f'<path d="{far}" fill="{PAL["lavender"][1]}"/>',
        f'<path d="{near}" fill="{PAL["meadow"][0]}" stroke="{PLUM}" stroke-width="8" stroke-linejoin="round"/>',
        f'<path d="{ground}" fill="{PAL["green"][0]}" stroke="{PLUM}" stroke-width="8" stroke-linejoin="round"/>',
    ]


def bunting(y, colours, sag=34):
    """A string of little flags from edge to edge, hanging in two swoops."""
    out = [f'<path d="M-10 {y} Q450 {y + sag * 2} 900 {y} Q1350 {y + sag * 2} 1810 {y}" fill="none" '
           f'stroke="{PLUM}" stroke-width="5" stroke-linecap="round"/>']
    for i in range(28):
        t = (i + 0.5) / 28
        half = t * 2 % 1
        x = -10 + t * 1820
        yy = y + sag * 2 * (2 * half * (1 - half))
        c = colours[i % len(colours)]
        out.append(f'<path d="M{f(x - 22)} {f(yy)} L{f(x + 22)} {f(yy)} L{f(x)} {f(yy + 44)} Z" fill="{c}" '
                   f'stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    return out


def tufts(points):
    d = " ".join(f"M{x} {y} q8 -22 16 0 M{x + 24} {y} q8 -26 16 0" for x, y in points)
    return [f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="5" stroke-linecap="round"/>']


def flower(x, y, petal):
    out = [circle(x + dx, y + dy, 13).svg(fill=PAL[petal][0], stroke=PLUM, stroke_width=5)
           for dx, dy in ((0, -14), (14, 0), (0, 14), (-14, 0))]
    out.append(circle(x, y, 9).svg(fill=PAL["sun"][0], stroke=PLUM, stroke_width=5))
    return out


def toy_block(x, y, w, row, mark):
    """A wooden toy block with a shape on its face."""
    body = lipped(x, y, w, w, 16, row, 6, 10)
    cx, cy, r = x + w / 2, y + w / 2 - 4, w * 0.26
    if mark == "star":
        shape = star(cx, cy, r * 1.2, r * 0.6)
    else:
        shape = circle(cx, cy, r)
    body.append(shape.svg(fill="#FFFFFF", stroke=PLUM, stroke_width=5, stroke_linejoin="round"))
    return body


def tree(x, ground, k):
    trunk = f'<path d="M{f(x - 18 * k)} {ground} L{f(x - 12 * k)} {f(ground - 150 * k)} L{f(x + 12 * k)} ' \
            f'{f(ground - 150 * k)} L{f(x + 18 * k)} {ground} Z" fill="{PAL["brown"][1]}" stroke="{PLUM}" ' \
            f'stroke-width="6" stroke-linejoin="round"/>'
    puffs = [(-60, -170, 58), (60, -170, 58), (0, -230, 70), (0, -150, 56)]
    out = [trunk]
    out += [circle(x + dx * k, ground + dy * k, (r + 4) * k).svg(fill=PLUM) for dx, dy, r in puffs]
    out += [circle(x + dx * k, ground + dy * k, r * k).svg(fill=PAL["green"][0]) for dx, dy, r in puffs]
    out.append(ellipse(x - 30 * k, ground - 250 * k, 26 * k, 13 * k, -30).svg(
        fill=PAL["green"][1], transform=f"rotate(-30 {f(x - 30 * k)} {f(ground - 250 * k)})"))
    for dx, dy in ((-40, -180), (34, -210), (60, -150)):
        out.append(circle(x + dx * k, ground + dy * k, 9 * k).svg(fill=PAL["red"][0], stroke=PLUM, stroke_width=4))
    return out


def tetris_background():
    body = sky(640)
    body += cloud(380, 250, 1.0) + cloud(1080, 200, 0.8) + cloud(120, 420, 0.7)
    body += hills("M-20 560 Q220 430 470 540 Q700 450 940 540 Q1180 440 1420 530 Q1620 470 1820 540 L1820 1030 "
                  "L-20 1030 Z",
                  "M-20 640 Q300 560 640 630 Q980 560 1300 625 Q1560 570 1820 620 L1820 1030 L-20 1030 Z",
                  "M-20 790 Q420 730 900 780 Q1380 730 1820 780 L1820 1030 L-20 1030 Z")
    body += bunting(30, [PAL["blue"][0], "#FFFFFF", PAL["teal"][0], PAL["sky"][1]])
    # Toy blocks piled in both corners, out past the 4:3 middle.
    for x, y, w, row, mark in ((90, 830, 110, "red", "circle"), (210, 830, 110, "blue", "star"),
                               (150, 716, 110, "sun", "circle"), (1500, 840, 100, "teal", "star"),
                               (1610, 840, 100, "pink", "circle"), (1555, 736, 100, "tangerine", "star")):
        body += toy_block(x, y, w, row, mark)
    body += tufts([(40, 960), (460, 930), (980, 975), (1340, 940), (1730, 980)])
    for x, y, petal in ((330, 968, "pink"), (1420, 985, "lavender"), (760, 995, "cloud")):
        body += flower(x, y, petal)
    return background_svg(body)


def memory_background():
    body = sky(620, warm=PAL["sun"][1])
    body += cloud(420, 240, 0.9) + cloud(1180, 180, 0.75)
    body += hills("M-20 540 Q260 440 540 520 Q800 450 1060 520 Q1320 440 1560 510 Q1700 480 1820 520 L1820 1030 "
                  "L-20 1030 Z",
                  "M-20 620 Q340 560 700 610 Q1060 550 1420 605 Q1620 575 1820 600 L1820 1030 L-20 1030 Z",
                  "M-20 800 Q460 740 900 790 Q1340 740 1820 790 L1820 1030 L-20 1030 Z")
    body += tree(290, 800, 1.0) + tree(1520, 800, 1.05)
    body += bunting(30, [PAL["blue"][0], PAL["sun"][0], "#FFFFFF", PAL["teal"][0]])
    body += tufts([(520, 950), (900, 985), (1250, 945), (1560, 975)])
    for x, y, petal in ((640, 975, "pink"), (1120, 990, "lavender"), (1460, 960, "cloud"), (1760, 970, "pink")):
        body += flower(x, y, petal)
    return background_svg(body)


def main():
    for entry in BLOCKS:
        name, row = entry if isinstance(entry, tuple) else (entry, entry)
        write("games/tetris", "block_" + name, block(row))
    for side in (3, 4, 5):
        write("games/tetris", f"board_{side}", board(side))
    for name, art, disc in CARDS:
        write("games/memory", "card_" + name, card_face(art(), disc))
    write("games/memory", "card_back", card_back())
    write("games/tetris", "background", tetris_background())
    write("games/memory", "background", memory_background())
    print(f"{len(BLOCKS)} blocks, 3 boards, {len(CARDS)} card faces, and a card back")


if __name__ == "__main__":
    main()
