#!/usr/bin/env python3
"""Draws the traffic-jam game's vehicles and board (assets/art/games/rushhour/)
in the house style of docs/art.md: flat palette fills, a shade crescent to the
bottom right, one highlight to the top left, Plum Ink outlines painted last.

Vehicles are seen from above. Each is described in its own frame (u from the
back to the front, v across) and drawn twice, front to the right and front up;
the shading is laid out in the picture's frame, so the light comes from the top
left in both. Run it from the repository's root:

    python3 tools/art/rushhour_art.py
"""

import os

from artkit import *  # noqa: F401,F403 (palette and helpers)

OUT = os.path.join("assets", "art", "games", "rushhour")
GLASS = ("#C2EBFB", "#86D4F5")  # Sky light, with Sky as its shade
TYRE_HUB = "#D3E6F5"  # Cloud shade
HEADLIGHT = ("#FFF0A0", "#F7B928")  # Sun Yellow light, shade
TAIL = ("#F2606A", "#D8424F")  # Soft Red
CELL = 92  # design pixels of one board cell
GAP = 10  # between neighbouring vehicles


class Frame:
    """Maps a vehicle's own frame (u along, v across) to picture pixels."""

    def __init__(self, length, width, upright):
        self.length, self.width, self.upright = length, width, upright
        self.size = (width, length) if upright else (length, width)

    def rect(self, u0, v0, u1, v1):
        if not self.upright:
            return (u0, v0, u1, v1)
        # front (u = length) at the top
        return (v0, self.length - u1, v1, self.length - u0)

    def point(self, u, v):
        return (v, self.length - u) if self.upright else (u, v)


def star_path(cx, cy, outer, inner):
    import math

    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"


def wheels(fr, positions, out):
    """Tyres peeking out on both sides, under the body."""
    W = fr.width
    for u in positions:
        for v0, v1 in ((5, 21), (W - 21, W - 5)):
            box = fr.rect(u - 17, v0, u + 17, v1)
            out.append(rrect(box, 7, fill=PLUM))
            hub = fr.rect(u - 8, v0 + 5, u + 8, v1 - 5)
            out.append(rrect(hub, 3, fill=TYRE_HUB))


def lights(fr, front, out):
    W = fr.width
    for v in (22, W - 22):
        x, y = fr.point(front - 9, v)
        out.append(circle(x, y, 7, fill=HEADLIGHT[0], stroke=PLUM, stroke_width=DETAIL))
    for v in (21, W - 21):
        box = fr.rect(10, v - 7, 18, v + 7)
        out.append(rrect(box, 3, fill=TAIL[0], stroke=PLUM, stroke_width=DETAIL))


def car(colours, upright, hero=False):
    L, W = 2 * CELL - GAP, CELL - GAP  # 174 x 82
    fr = Frame(L, W, upright)
    out = []
    wheels(fr, (42, L - 42), out)
    out += shaded(fr.rect(7, 12, L - 7, W - 12), 24, colours)
    lights(fr, L - 7, out)
    # cabin: rear window, roof, windshield
    out += flat(fr.rect(34, 22, 52, W - 22), 7, GLASS[0])
    out += shaded(fr.rect(56, 19, 108, W - 19), 13, (colours[1], CREAM[1], colours[0]), width=DETAIL, scale=0.9)
    out += flat(fr.rect(112, 21, 136, W - 21), 9, GLASS[0])
    # a glint on the windshield
    gx0, gy0, gx1, gy1 = fr.rect(118, 28, 124, 44)
    out.append(rrect((gx0, gy0, gx1, gy1), 3, fill=WHITE))
    if hero:
        cx, cy = fr.point(82, W / 2)
        d = star_path(cx, cy, 17, 8)
        out.append(f'<path d="{d}" fill="{STAR[0]}" stroke="{PLUM}" stroke-width="{DETAIL}" stroke-linejoin="round"/>')
    else:
        # a racing number disc on the bonnet (no digits: art holds no text)
        cx, cy = fr.point(152, W / 2)
        out.append(circle(cx, cy, 10, fill=CREAM[0], stroke=PLUM, stroke_width=DETAIL))
    return fr.size, out


def truck(colours, upright):
    L, W = 3 * CELL - GAP, CELL - GAP  # 266 x 82
    fr = Frame(L, W, upright)
    out = []
    wheels(fr, (40, 110, L - 42), out)
    # cargo box at the back, cab at the front
    out += shaded(fr.rect(6, 9, 186, W - 9), 12, (colours[1], CREAM[1], colours[2]))
    for u in (66, 126):  # panel seams
        x0, y0 = fr.point(u, 20)
        x1, y1 = fr.point(u, W - 20)
        out.append(
            f'<line x1="{f(x0)}" y1="{f(y0)}" x2="{f(x1)}" y2="{f(y1)}" stroke="{colours[2]}" '
            f'stroke-width="{DETAIL}" stroke-linecap="round"/>'
        )
    out += shaded(fr.rect(192, 13, L - 7, W - 13), 20, colours)
    lights(fr, L - 7, out)
    out += flat(fr.rect(222, 21, 246, W - 21), 9, GLASS[0])
    gx0, gy0, gx1, gy1 = fr.rect(228, 28, 234, 44)
    out.append(rrect((gx0, gy0, gx1, gy1), 3, fill=WHITE))
    # the hitch between cab and box
    out += flat(fr.rect(182, W / 2 - 9, 196, W / 2 + 9), 4, PLUM)
    return fr.size, out


def write(name, size, body):
    w, h = size
    text = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="0 0 {f(w)} {f(h)}">\n'
        + "\n".join(body)
        + "\n</svg>\n"
    )
    with open(os.path.join(OUT, name + ".svg"), "w") as fh:
        fh.write(text)


def board():
    """The wooden tray: 6 x 5 cells on a Cream floor, the rim open on the right
    at the exit row (row 2)."""
    cols, rows, exit_row = 6, 5, 2
    rim = 16
    m = 6
    iw, ih = cols * CELL, rows * CELL
    W, H = iw + 2 * (rim + m), ih + 2 * (rim + m)
    x0, y0 = rim + m, rim + m
    wood = ("#8E5A3E", "#B87A55", "#6B3F2A")
    out = []
    out += shaded((m, m, W - m, H - m), 30, wood, width=8, scale=0.97)
    out.append(rrect((x0, y0, x0 + iw, y0 + ih), 10, fill=CREAM[0]))
    # a soft shade along the floor's top and left edges, under the rim
    out.append(rrect((x0, y0, x0 + iw, y0 + 10), 5, fill=CREAM[2]))
    out.append(rrect((x0, y0, x0 + 10, y0 + ih), 5, fill=CREAM[2]))
    for c in range(1, cols):
        x = x0 + c * CELL
        out.append(
            f'<line x1="{x}" y1="{y0 + 14}" x2="{x}" y2="{y0 + ih - 14}" stroke="{CREAM[2]}" stroke-width="4" stroke-linecap="round"/>'
        )
    for r in range(1, rows):
        y = y0 + r * CELL
        out.append(
            f'<line x1="{x0 + 14}" y1="{y}" x2="{x0 + iw - 14}" y2="{y}" stroke="{CREAM[2]}" stroke-width="4" stroke-linecap="round"/>'
        )
    out.append(rrect((x0, y0, x0 + iw, y0 + ih), 10, fill="none", stroke=PLUM, stroke_width=5, stroke_linejoin="round"))
    # the exit: the rim opens onto the road
    gy0, gy1 = y0 + exit_row * CELL, y0 + (exit_row + 1) * CELL
    out.append(f'<rect x="{x0 + iw - 6}" y="{gy0 + 3}" width="{W - (x0 + iw - 6)}" height="{gy1 - gy0 - 6}" fill="{CREAM[2]}"/>')
    out.append(f'<rect x="{x0 + iw - 6}" y="{gy0 + 3}" width="8" height="{gy1 - gy0 - 6}" fill="{CREAM[0]}"/>')
    for y in (gy0, gy1):
        out.append(
            f'<path d="M{x0 + iw - 2} {y} L{W} {y}" fill="none" stroke="{PLUM}" stroke-width="6" stroke-linecap="round"/>'
        )
    return (W, H), out


def glow(size):
    """The ring that lights up round the tray when a layout is solved."""
    W, H = size
    return [
        rrect((10, 10, W - 10, H - 10), 30, fill="none", stroke="#A8E07E", stroke_width=16, stroke_linejoin="round"),
        rrect((10, 10, W - 10, H - 10), 30, fill="none", stroke="#FFFFFF", stroke_width=5, stroke_linejoin="round"),
    ]


def background():
    """2000 x 1000: a sunny meadow with the road the freed cars drive out on.
    Its centre is the world's origin; the road lines up with the board's exit
    (picture y 572 to 664, from x 1398 to the right edge)."""
    W, H = 2000, 1000
    horizon = 470
    # the board's exit row is at world y -1.18; its tray's right edge at x 3.98
    road0, road1, road_x = 618 - CELL // 2, 618 + CELL // 2, 1390
    out = [
        '<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="480">'
        '<stop offset="0" stop-color="#86D4F5"/><stop offset="1" stop-color="#D4F1FC"/></linearGradient>'
        '<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="1520" cy="205" r="170">'
        '<stop offset="0" stop-color="#FFF0A0" stop-opacity="0.9"/><stop offset="1" stop-color="#FFF0A0" stop-opacity="0"/>'
        "</radialGradient></defs>",
        f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>',
        '<circle cx="1520" cy="205" r="170" fill="url(#glow)"/>',
    ]
    out += house_sun(1520, 205)
    cloud(250, 230, 0.9, out)  # left of the back button, seen on the widest screens
    cloud(840, 200, 0.9, out)
    cloud(1160, 120, 0.75, out)
    cloud(1850, 260, 0.9, out)
    # far mountains, flat
    out.append(f'<path d="M-10 {horizon} L160 300 Q200 260 240 300 L420 {horizon} Z" fill="#D4C4FA"/>')
    out.append(f'<path d="M300 {horizon} L560 250 Q610 210 660 250 L900 {horizon} Z" fill="#D4C4FA"/>')
    out.append(f'<path d="M1180 {horizon} L1400 320 Q1440 290 1480 320 L1700 {horizon} Z" fill="#D4C4FA"/>')
    out.append(f'<path d="M1650 {horizon} L1850 290 Q1890 260 1930 290 L2010 360 L2010 {horizon} Z" fill="#D4C4FA"/>')
    # hills
    for cx, rx, ry in ((250, 520, 120), (1050, 560, 110), (1850, 480, 120)):
        out.append(f'<ellipse cx="{cx}" cy="{horizon + 30}" rx="{rx + 4}" ry="{ry + 4}" fill="{PLUM}"/>')
        out.append(f'<ellipse cx="{cx}" cy="{horizon + 30}" rx="{rx - 4}" ry="{ry - 4}" fill="#A9E05A"/>')
    tree(180, horizon - 20, 0.8, out)
    tree(330, horizon - 40, 0.65, out)
    tree(1720, horizon - 30, 0.7, out)
    # the ground
    out.append(f'<rect x="-10" y="{horizon}" width="{W + 20}" height="{H - horizon + 10}" fill="{PLUM}"/>')
    out.append(f'<rect x="-10" y="{horizon + 8}" width="{W + 20}" height="{H - horizon}" fill="#6CC644"/>')
    out.append(f'<rect x="-10" y="{horizon + 8}" width="{W + 20}" height="40" fill="#A9E05A"/>')
    out.append(f'<rect x="-10" y="900" width="{W + 20}" height="110" fill="#4DA33A"/>')
    # the road out of the board
    out.append(f'<rect x="{road_x}" y="{road0 - 4}" width="{W - road_x + 10}" height="{road1 - road0 + 8}" fill="{PLUM}"/>')
    out.append(f'<rect x="{road_x}" y="{road0 + 3}" width="{W - road_x + 10}" height="{road1 - road0 - 6}" fill="#F3DDB8"/>')
    for x in range(1560, W, 110):
        out.append(rrect((x, (road0 + road1) / 2 - 5, x + 54, (road0 + road1) / 2 + 5), 5, fill=WHITE))
    # a "go" arrow on the road
    ay = (road0 + road1) / 2
    d = f"M1450 {ay} L1520 {ay} M1494 {ay - 24} L1522 {ay} L1494 {ay + 24}"
    out.append(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="24" stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(f'<path d="{d}" fill="none" stroke="#2EC4B6" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>')
    cone(1740, road0 - 14, out)
    cone(1600, road1 + 70, out)
    flag(1870, road0 - 12, out)
    # bushes and flowers along the bottom and the edges
    for cx, k in ((60, 1.1), (330, 0.9), (610, 0.8), (1500, 0.85), (1760, 1.0), (1960, 1.1)):
        bush(cx, 985, k, out)
    bush(120, 720, 0.8, out)
    for i, (cx, cy) in enumerate(((200, 930), (460, 950), (560, 800), (1590, 930), (1850, 940), (90, 820), (1950, 800))):
        flower(cx, cy, ("#FF77B7", "#A98BF2", "#F2606A")[i % 3], out)
    for x in range(40, W, 150):
        out.append(f'<path d="M{x} 960 q8 -26 16 0 q8 -30 16 0" fill="none" stroke="#3D8A2E" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    return (W, H), out


def main():
    os.makedirs(OUT, exist_ok=True)
    for upright in (False, True):
        turn = "_vertical" if upright else ""
        for name in ("blue", "yellow", "teal", "pink", "lavender"):
            size, body = car(COLOURS[name], upright)
            write(f"car_{name}{turn}", size, body)
            size, body = truck(COLOURS[name], upright)
            write(f"truck_{name}{turn}", size, body)
    size, body = car(COLOURS["tangerine"], False, hero=True)
    write("car_hero", size, body)
    size, body = board()
    write("board", size, body)
    write("board_glow", size, glow(size))
    size, body = background()
    write("background", size, body)


if __name__ == "__main__":
    main()
