"""Shared drawing helpers for the art generators in tools/art: the palette
rows the pictures use and parts painted the house way (docs/art.md): shade,
base pulled to the top left, one highlight, the Plum Ink outline last."""

import math
import os
import re

PLUM = "#4B2B4F"
WHITE = "#FFFFFF"

# name: (base, light, shade)
COLOURS = {
    "blue": ("#3FA4F0", "#9ED3FA", "#2A84D4"),
    "yellow": ("#FFD83D", "#FFF0A0", "#F7B928"),
    "teal": ("#2EC4B6", "#8FE6DC", "#1E9E95"),
    "pink": ("#FF77B7", "#FFB5D8", "#E8559B"),
    "lavender": ("#A98BF2", "#D4C4FA", "#8A69DB"),
    "tangerine": ("#FF8A3D", "#FFBA85", "#E8672A"),
}
CREAM = ("#FFF3DC", "#FFFBF1", "#F3DDB8")
STAR = ("#FFB31F", "#FFE07A", "#F08C16")
OUTLINE = 6  # figure class
DETAIL = 4


def f(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def rrect(box, r, **paint):
    x0, y0, x1, y1 = box
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    attrs = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in paint.items())
    return f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(x1 - x0)}" height="{f(y1 - y0)}" rx="{f(r)}" {attrs}/>'


def circle(cx, cy, r, **paint):
    attrs = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in paint.items())
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs}/>'


def shaded(box, r, colours, width=OUTLINE, scale=0.9, lip=False):
    """A part in three flat layers and its outline: shade, base pulled to the
    top left, a highlight pill, then the outline."""
    base, light, shade = colours
    x0, y0, x1, y1 = box
    out = [rrect(box, r, fill=shade)]
    if lip:  # panels show their shade as a lip along the bottom
        out.append(rrect((x0, y0, x1, y1 - max(6, (y1 - y0) * 0.12)), r, fill=base))
    else:
        ax, ay = x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2
        out.append(
            rrect(box, r, fill=base, transform=f"translate({f(ax)} {f(ay)}) scale({scale}) translate({f(-ax)} {f(-ay)})")
        )
    w, h = x1 - x0, y1 - y0
    if w >= h:
        hl = (x0 + w * 0.12, y0 + h * 0.14, x0 + w * 0.12 + min(w * 0.32, 70), y0 + h * 0.14 + max(5, h * 0.1))
    else:
        hl = (x0 + w * 0.14, y0 + h * 0.1, x0 + w * 0.14 + max(5, w * 0.1), y0 + h * 0.1 + min(h * 0.32, 70))
    out.append(rrect(hl, 6, fill=light))
    out.append(rrect(box, r, fill="none", stroke=PLUM, stroke_width=width, stroke_linejoin="round"))
    return out


def flat(box, r, fill, width=DETAIL):
    return [rrect(box, r, fill=fill, stroke=PLUM, stroke_width=width, stroke_linejoin="round")]


def cloud(cx, cy, k, out):
    parts = [(-50, 10, 36), (-10, -14, 48), (40, -2, 40), (72, 16, 28)]
    for dx, dy, r in parts:
        out.append(circle(cx + dx * k, cy + dy * k, r * k + 3, fill=PLUM))
    for dx, dy, r in parts:
        out.append(circle(cx + dx * k, cy + dy * k, r * k - 3, fill=WHITE))


def tree(cx, ground, k, out):
    trunk = (cx - 12 * k, ground - 70 * k, cx + 12 * k, ground)
    out += shaded(trunk, 8 * k, ("#6B3F2A", "#8E5A3E", "#4F2C1E"), width=6)
    crowns = [(-34, -96, 40), (0, -128, 50), (36, -100, 38)]
    for dx, dy, r in crowns:
        out.append(circle(cx + dx * k, cy_(ground, dy, k), r * k + 3, fill=PLUM))
    for dx, dy, r in crowns:
        out.append(circle(cx + dx * k, cy_(ground, dy, k), r * k - 3, fill="#4DA33A"))
    for dx, dy, r in crowns:
        out.append(circle(cx + dx * k - 4 * k, cy_(ground, dy, k) - 4 * k, r * k - 9, fill="#6CC644"))
    out.append(f'<ellipse cx="{f(cx - 18 * k)}" cy="{f(ground - 150 * k)}" rx="{f(14 * k)}" ry="{f(7 * k)}" fill="#A8E07E" transform="rotate(-25 {f(cx - 18 * k)} {f(ground - 150 * k)})"/>')


def cy_(ground, dy, k):
    return ground + dy * k


def cone(cx, ground, out):
    out.append(f'<path d="M{cx - 22} {ground} L{cx - 7} {ground - 52} Q{cx} {ground - 60} {cx + 7} {ground - 52} L{cx + 22} {ground} Z" fill="#FF8A3D" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>')
    out.append(f'<path d="M{cx - 15} {ground - 22} L{cx + 15} {ground - 22}" stroke="{WHITE}" stroke-width="9" stroke-linecap="round"/>')
    out.append(rrect((cx - 32, ground - 6, cx + 32, ground + 8), 6, fill="#E8672A", stroke=PLUM, stroke_width=6, stroke_linejoin="round"))


def flag(x, ground, out):
    out.append(f'<path d="M{x} {ground} L{x} {ground - 190}" stroke="{PLUM}" stroke-width="16" stroke-linecap="round"/>')
    out.append(f'<path d="M{x} {ground} L{x} {ground - 190}" stroke="#D3E6F5" stroke-width="6" stroke-linecap="round"/>')
    x0, y0, cw = x + 6, ground - 186, 26
    out.append(rrect((x0, y0, x0 + 4 * cw, y0 + 3 * cw), 8, fill=WHITE))
    for r in range(3):
        for c in range(4):
            if (r + c) % 2 == 0:
                out.append(f'<rect x="{x0 + c * cw}" y="{y0 + r * cw}" width="{cw}" height="{cw}" fill="{PLUM}"/>')
    out.append(rrect((x0, y0, x0 + 4 * cw, y0 + 3 * cw), 8, fill="none", stroke=PLUM, stroke_width=6, stroke_linejoin="round"))


def bush(cx, ground, k, out, colour=("#6CC644", "#A8E07E", "#4DA33A")):
    parts = [(-40, -26, 34), (0, -44, 42), (40, -24, 32)]
    for dx, dy, r in parts:
        out.append(circle(cx + dx * k, ground + dy * k, r * k + 3, fill=PLUM))
    for dx, dy, r in parts:
        out.append(circle(cx + dx * k, ground + dy * k, r * k - 3, fill=colour[2]))
    for dx, dy, r in parts:
        out.append(circle(cx + dx * k - 3, ground + dy * k - 3, r * k - 8, fill=colour[0]))


def flower(cx, cy, colour, out):
    for dx, dy in ((0, -11), (11, 0), (0, 11), (-11, 0)):
        out.append(circle(cx + dx, cy + dy, 9, fill=colour, stroke=PLUM, stroke_width=4))
    out.append(circle(cx, cy, 7, fill="#FFD83D", stroke=PLUM, stroke_width=4))


SUN = os.path.join("assets", "art", "demo", "sun.svg")


def house_sun(cx, cy, scale=1.0):
    """The house sun (demo/sun.svg: rounded rays tucked under a smiling disc of radius 64 about (100, 100)),
    centred at (cx, cy)."""
    with open(SUN, encoding="utf-8") as fh:
        inner = re.search(r"<svg[^>]*>(.*)</svg>", fh.read(), re.S).group(1).strip()
    t = f"translate({f(cx)} {f(cy)}) scale({scale}) translate(-100 -100)"
    return [f'<g transform="{t}">', inner, "</g>"]
