#!/usr/bin/env python3
"""Draws the lane runner's pictures in the house style of docs/art.md: the
scrolling scenery (assets/art/games/subwaysurfer/), the hearts, the dust, and
the charging dinosaur, a round plated "stomper" cut into rig parts
(assets/art/rigs/stomper/) with its rigs (assets/rigs/stomper_<colour>.json).

The scenery layers tile: each is 2000 px wide and its left and right edges
match, so the game lays two side by side and scrolls them. The ground's three
lanes are where the runners' feet stand, at world heights -1.2, 0 and 1.2 (the
ground picture's top is at world 2.3). Run it from the repository's root:

    python3 tools/art/subwaysurfer_art.py
"""

import json
import os

from artkit import *  # noqa: F401,F403 (palette and helpers)

GAME = os.path.join("assets", "art", "games", "subwaysurfer")
PARTS = os.path.join("assets", "art", "rigs", "stomper")
RIGS = os.path.join("assets", "rigs")

GREEN = ("#6CC644", "#A8E07E", "#4DA33A")
DEEP_GREEN = ("#4DA33A", "#6CC644", "#3D8A2E")
BLUE = ("#3FA4F0", "#9ED3FA", "#2A84D4")
DEEP_BLUE = ("#2A84D4", "#3FA4F0", "#1F6BB5")
SUN = ("#FFD83D", "#FFF0A0", "#F7B928")
RED = ("#F2606A", "#FFA3A8", "#D8424F")
MEADOW = ("#A9E05A", "#D3F09A", "#86C440")
BLUSH = "#FF9AA8"
TONGUE = "#FF8FA0"
SAND = ("#F3DDB8", "#FFFBF1", "#E3C89C")  # Cream shade as the track, Cream light pebbles

LANES = (1.2, 0.0, -1.2)  # feet heights, world units
GROUND_TOP = 2.3


def svg(size, body):
    w, h = size
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="0 0 {f(w)} {f(h)}">\n'
        + "\n".join(body)
        + "\n</svg>\n"
    )


def write(folder, name, size, body, margin=0):
    """Writes the picture; a margin grows it on every side (the drawing moves in by as much)."""
    if margin:
        size = (size[0] + 2 * margin, size[1] + 2 * margin)
        body = [f'<g transform="translate({margin} {margin})">'] + body + ["</g>"]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as fh:
        fh.write(svg(size, body))


MARGIN = {"head": 8, "body": 8}  # rig parts whose outlines reach their edge


def ellipse(cx, cy, rx, ry, rot=0, **paint):
    attrs = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in paint.items())
    t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{t} {attrs}/>'


def shaded_ellipse(cx, cy, rx, ry, colours, width=OUTLINE, rot=0):
    base, light, shade = colours
    ax, ay = cx - rx * 0.35, cy - ry * 0.4
    t = f"translate({f(ax)} {f(ay)}) scale(0.9) translate({f(-ax)} {f(-ay)})"
    rt = f" rotate({f(rot)} {f(cx)} {f(cy)})" if rot else ""
    return [
        f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{shade}"'
        + (f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else "")
        + "/>",
        f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{base}" transform="{t}{rt}"/>',
        ellipse(cx - rx * 0.45, cy - ry * 0.5, rx * 0.22, ry * 0.12, rot - 25, fill=light),
        f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="none" stroke="{PLUM}" '
        f'stroke-width="{width}" stroke-linejoin="round"'
        + (f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else "")
        + "/>",
    ]


def eye(cx, cy, rx=8, ry=11.5):
    return [
        ellipse(cx, cy, rx, ry, fill=PLUM),
        circle(cx + rx * 0.35, cy - ry * 0.3, rx * 0.42, fill=WHITE),
        circle(cx - rx * 0.3, cy + ry * 0.32, rx * 0.2, fill=WHITE),
    ]


# ---------------------------------------------------------------- the stomper


def stomper_head(c):
    """160 x 140: a round head facing left with its snout, both eyes showing."""
    base, light, shade = c
    parts = [("circle", 92, 66, 56, 56), ("ellipse", 46, 88, 40, 30)]
    out = []

    def shape(kind, cx, cy, rx, ry, **paint):
        return circle(cx, cy, rx, **paint) if kind == "circle" else ellipse(cx, cy, rx, ry, **paint)

    for p in parts:  # one outline round the union
        out.append(shape(*p, fill=PLUM, stroke=PLUM, stroke_width=2 * OUTLINE, stroke_linejoin="round"))
    for p in parts:
        out.append(shape(*p, fill=shade))
    for kind, cx, cy, rx, ry in parts:
        ax, ay = cx - rx * 0.3, cy - ry * 0.35
        out.append(shape(kind, cx, cy, rx, ry, fill=base, transform=f"translate({f(ax)} {f(ay)}) scale(0.9) translate({f(-ax)} {f(-ay)})"))
    out.append(ellipse(70, 30, 16, 8, -25, fill=light))
    # a spot or two on the crown
    out.append(ellipse(116, 40, 10, 7, 20, fill=light, stroke=PLUM, stroke_width=DETAIL))
    out += eye(68, 62)
    out += eye(106, 60)
    out.append(ellipse(52, 80, 9, 5.5, fill=BLUSH))  # full opacity: a see-through pink turns muddy on green and blue
    out.append(ellipse(124, 78, 9, 5.5, fill=BLUSH))  # full opacity: a see-through pink turns muddy on green and blue
    out.append(circle(14, 84, 3.2, fill=PLUM))
    out.append(circle(25, 79, 3.2, fill=PLUM))
    # the open smile with two small fangs
    out.append(f'<path d="M20 97 Q42 124 70 101 Z" fill="{PLUM}" stroke="{PLUM}" stroke-width="{DETAIL}" stroke-linejoin="round"/>')
    out.append(f'<path d="M30 106 Q44 101 60 106 Q44 116 30 106 Z" fill="{TONGUE}"/>')
    out.append(f'<path d="M28 99 L32 106 L36 100 Z" fill="{WHITE}"/>')
    out.append(f'<path d="M56 101 L60 107 L63 100 Z" fill="{WHITE}"/>')
    return (160, 140), out


def stomper_body(c):
    """220 x 170: the round body with Sun Yellow plates along its back and a Cream belly."""
    base, light, shade = c
    out = []
    for cx, cy, rot in ((66, 40, -30), (100, 26, -10), (138, 26, 12), (172, 44, 32)):
        out += shaded_ellipse(cx, cy, 17, 25, SUN, width=OUTLINE - 1, rot=rot)
    out += shaded_ellipse(112, 104, 96, 60, c)
    out.append(ellipse(96, 126, 58, 30, fill=CREAM[0], stroke=PLUM, stroke_width=DETAIL))
    for x in (70, 96, 122):  # belly seams
        out.append(f'<path d="M{x - 10} {126 - 4} Q{x} {126 + 2} {x + 10} {126 - 4}" fill="none" stroke="{CREAM[2]}" stroke-width="{DETAIL}" stroke-linecap="round"/>')
    out.append(ellipse(150, 82, 13, 9, 15, fill=light, stroke=PLUM, stroke_width=DETAIL))
    out.append(ellipse(178, 104, 9, 6, 30, fill=light, stroke=PLUM, stroke_width=DETAIL))
    return (220, 170), out


def stomper_tail(c):
    """150 x 80: a tapered tail, its root on the left."""
    base, light, shade = c
    d = "M14 12 Q80 16 136 30 Q150 36 136 44 Q80 64 14 68 Z"
    return (150, 80), [
        f'<path d="{d}" fill="{shade}"/>',
        f'<path d="{d}" fill="{base}" transform="translate(20 20) scale(0.9) translate(-20 -20)"/>',
        ellipse(60, 26, 22, 5, 3, fill=light),
        f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>',
    ]


def stomper_leg(c):
    """48 x 76: a stubby column with three white toe dots."""
    out = shaded((8, 6, 40, 70), 14, c)
    for x in (16, 24, 32):
        out.append(circle(x, 62, 3.5, fill=WHITE))
    return (48, 76), out


def stomper_rig(colour):
    pic = lambda part: f"art/rigs/stomper/stomper_{colour}_{part}.svg"  # noqa: E731
    key = lambda t, **v: dict({"time": t}, **v, curve="smooth")  # noqa: E731
    rot = lambda *pts: {"rotate": [key(t, angle=a) for t, a in pts]}  # noqa: E731
    return {
        "pixelsPerUnit": 100,
        "defaultMix": 0.1,
        "bones": [
            {"name": "root"},
            {"name": "hip", "parent": "root", "x": 0, "y": 84, "length": 40},
            {"name": "body", "parent": "hip", "x": 0, "y": 0, "length": 90},
            {"name": "tail", "parent": "hip", "x": 84, "y": 6, "length": 120},
            {"name": "leg_far_l", "parent": "hip", "x": -26, "y": -26, "length": 54},
            {"name": "leg_far_r", "parent": "hip", "x": 74, "y": -26, "length": 54},
            {"name": "leg_l", "parent": "hip", "x": -52, "y": -30, "length": 54},
            {"name": "leg_r", "parent": "hip", "x": 50, "y": -30, "length": 54},
            {"name": "head", "parent": "hip", "x": -62, "y": 30, "length": 100},
        ],
        "slots": [
            {"name": "leg_far_l", "bone": "leg_far_l", "attachment": "leg_far"},
            {"name": "leg_far_r", "bone": "leg_far_r", "attachment": "leg_far"},
            {"name": "tail", "bone": "tail", "attachment": "tail"},
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "leg_l", "bone": "leg_l", "attachment": "leg"},
            {"name": "leg_r", "bone": "leg_r", "attachment": "leg"},
            {"name": "head", "bone": "head", "attachment": "head"},
        ],
        "attachments": {
            "leg_far_l": {"leg_far": {"picture": pic("leg_far"), "pivot": [24, 16]}},
            "leg_far_r": {"leg_far": {"picture": pic("leg_far"), "pivot": [24, 16]}},
            "tail": {"tail": {"picture": pic("tail"), "pivot": [20, 40]}},
            "body": {"body": {"picture": pic("body"), "pivot": [112 + MARGIN["body"], 104 + MARGIN["body"]]}},
            "leg_l": {"leg": {"picture": pic("leg"), "pivot": [24, 16]}},
            "leg_r": {"leg": {"picture": pic("leg"), "pivot": [24, 16]}},
            "head": {"head": {"picture": pic("head"), "pivot": [120 + MARGIN["head"], 110 + MARGIN["head"]]}},
        },
        "events": {},
        "animations": {
            "idle": {
                "bones": {
                    "body": {"scale": [key(0, x=1, y=1), key(1.2, x=1.02, y=1.04), key(2.4, x=1, y=1)]},
                    "head": rot((0, 0), (1.2, 3), (2.4, 0)),
                    "tail": rot((0, 0), (1.2, -6), (2.4, 0)),
                },
                "duration": 2.4,
            },
            # a gallop on the spot: front and back pairs swing against each other
            "run": {
                "bones": {
                    "hip": {"translate": [key(t, x=0, y=y) for t, y in ((0, 0), (0.1, 10), (0.2, 0), (0.3, 10), (0.4, 0))]},
                    "body": rot((0, -3), (0.2, 3), (0.4, -3)),
                    "head": rot((0, 4), (0.2, -3), (0.4, 4)),
                    "tail": rot((0, -12), (0.2, 12), (0.4, -12)),
                    "leg_l": rot((0, 26), (0.2, -26), (0.4, 26)),
                    "leg_far_r": rot((0, 26), (0.2, -26), (0.4, 26)),
                    "leg_r": rot((0, -26), (0.2, 26), (0.4, -26)),
                    "leg_far_l": rot((0, -26), (0.2, 26), (0.4, -26)),
                },
                "duration": 0.4,
            },
        },
        "mixes": [],
    }


def rig_text(doc):
    """The rig in the layout of the cast's files: one key frame a line."""

    def fmt(v, ind):
        sp = "  " * ind
        if isinstance(v, dict):
            if not v:
                return "{}"
            if all(not isinstance(x, (dict, list)) or (isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x)) for x in v.values()) and ind >= 3:
                return json.dumps(v, separators=(", ", ": "))
            return "{\n" + ",\n".join(f"{sp}  {json.dumps(k)}: {fmt(x, ind + 1)}" for k, x in v.items()) + "\n" + sp + "}"
        if isinstance(v, list):
            if not v:
                return "[]"
            if all(not isinstance(x, (dict, list)) for x in v):
                return json.dumps(v, separators=(", ", ": "))
            return "[\n" + ",\n".join(f"{sp}  {json.dumps(x, separators=(', ', ': ')) if isinstance(x, dict) and all(not isinstance(y, dict) for y in x.values()) else fmt(x, ind + 1)}" for x in v) + "\n" + sp + "]"
        return json.dumps(v)

    return fmt(doc, 0) + "\n"


# ---------------------------------------------------------------- the scenery


def sky():
    W, H = 2000, 1000
    sun = (1300, 230)
    out = [
        '<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="720">'
        '<stop offset="0" stop-color="#86D4F5"/><stop offset="1" stop-color="#D4F1FC"/></linearGradient>'
        f'<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="{sun[0]}" cy="{sun[1]}" r="160">'
        '<stop offset="0" stop-color="#FFF0A0" stop-opacity="0.9"/><stop offset="1" stop-color="#FFF0A0" stop-opacity="0"/>'
        "</radialGradient></defs>",
        f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>',
        f'<circle cx="{sun[0]}" cy="{sun[1]}" r="160" fill="url(#glow)"/>',
    ]
    out += house_sun(*sun, 0.9)
    return (W, H), out


def mountains():
    """2000 x 360, bottom at world 2.45: flat far mountains and slow clouds."""
    W, H = 2000, 360
    out = []
    for x0, peak, x1, top in ((40, 300, 560, 120), (420, 700, 980, 60), (900, 1160, 1420, 150), (1300, 1620, 1960, 90)):
        out.append(f'<path d="M{x0} {H} L{peak - 40} {top + 30} Q{peak} {top - 10} {peak + 40} {top + 30} L{x1} {H} Z" fill="#D4C4FA"/>')
    cloud(260, 90, 0.8, out)
    cloud(1050, 60, 0.7, out)
    cloud(1700, 120, 0.85, out)
    return (W, H), out


def hills():
    """2000 x 260, bottom at world 2.2: Meadow hills with trees, a continuous band along the bottom."""
    W, H = 2000, 260
    out = []
    bumps = ((200, 150, 300, 90), (700, 140, 360, 100), (1250, 160, 330, 80), (1750, 150, 300, 95))
    # bumps that cross an edge come in again at the other, so the tiles join
    bumps += tuple((cx + d, cy, rx, ry) for cx, cy, rx, ry in bumps for d in (-W, W) if cx + d - rx < W and cx + d + rx > 0)
    for cx, cy, rx, ry in bumps:
        out.append(ellipse(cx, cy + 40, rx + 4, ry + 4, fill=PLUM))
    out.append(f'<rect x="-10" y="176" width="{W + 20}" height="{H - 176 + 10}" fill="{PLUM}"/>')
    for cx, cy, rx, ry in bumps:
        out.append(ellipse(cx, cy + 40, rx - 4, ry - 4, fill=MEADOW[0]))
    out.append(f'<rect x="-10" y="184" width="{W + 20}" height="{H - 184 + 10}" fill="{MEADOW[0]}"/>')
    tree(330, 130, 0.6, out)
    tree(860, 120, 0.55, out)
    tree(1560, 140, 0.6, out)
    bush(1100, 176, 0.6, out)
    bush(1900, 180, 0.55, out)
    return (W, H), out


def ground():
    """2000 x 540, top at world 2.3: grass with three sandy lanes."""
    W, H = 2000, 540
    px = lambda y: (GROUND_TOP - y) * 100  # noqa: E731
    out = [
        f'<rect x="-10" y="0" width="{W + 20}" height="{H + 10}" fill="{PLUM}"/>',
        f'<rect x="-10" y="6" width="{W + 20}" height="{H + 10}" fill="#6CC644"/>',
        f'<rect x="-10" y="6" width="{W + 20}" height="26" fill="{MEADOW[0]}"/>',
    ]
    for i, feet in enumerate(LANES):
        top, bottom = px(feet + 0.42), px(feet - 0.38)
        out.append(f'<rect x="-10" y="{f(top - 4)}" width="{W + 20}" height="{f(bottom - top + 8)}" fill="{PLUM}"/>')
        out.append(f'<rect x="-10" y="{f(top + 4)}" width="{W + 20}" height="{f(bottom - top - 8)}" fill="{SAND[0]}"/>')
        out.append(f'<rect x="-10" y="{f(bottom - 16)}" width="{W + 20}" height="12" fill="{SAND[2]}"/>')
        for k, x in enumerate(range(60 + 70 * i, W - 40, 230)):  # pebbles
            y = top + 18 + (k * 23 + i * 11) % max(1, int(bottom - top - 40))
            out.append(ellipse(x, y, 10, 6, fill=SAND[1], stroke=SAND[2], stroke_width=DETAIL))
    # tufts between the lanes and below them
    for i, feet in enumerate(LANES[:-1]):
        y = (px(feet - 0.38) + px(LANES[i + 1] + 0.42)) / 2 + 8
        for x in range(90 + 110 * i, W - 40, 260):
            out.append(f'<path d="M{x} {f(y)} q6 -16 12 0 q6 -18 12 0" fill="none" stroke="#4DA33A" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    y = px(LANES[-1] - 0.38)
    for x in range(40, W - 40, 150):
        out.append(f'<path d="M{x} {f(y + 40)} q8 -22 16 0 q8 -26 16 0" fill="none" stroke="#4DA33A" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    for i, x in enumerate(range(130, W - 100, 330)):
        flower(x, y + 80 + (i % 2) * 30, ("#FF77B7", "#A98BF2", "#F2606A")[i % 3], out)
    for x, k in ((260, 0.9), (980, 1.0), (1640, 0.9)):
        bush(x, H, k, out)
    return (W, H), out


# ---------------------------------------------------------------- small things


def heart_path(cx, cy, s):
    return (
        f"M{f(cx)} {f(cy + 30 * s)} C{f(cx - 46 * s)} {f(cy + 2 * s)} {f(cx - 40 * s)} {f(cy - 38 * s)} "
        f"{f(cx - 18 * s)} {f(cy - 36 * s)} C{f(cx - 6 * s)} {f(cy - 35 * s)} {f(cx)} {f(cy - 24 * s)} {f(cx)} {f(cy - 20 * s)} "
        f"C{f(cx)} {f(cy - 24 * s)} {f(cx + 6 * s)} {f(cy - 35 * s)} {f(cx + 18 * s)} {f(cy - 36 * s)} "
        f"C{f(cx + 40 * s)} {f(cy - 38 * s)} {f(cx + 46 * s)} {f(cy + 2 * s)} {f(cx)} {f(cy + 30 * s)} Z"
    )


def heart():
    """90 x 82: a full heart, Soft Red."""
    d = heart_path(45, 44, 0.95)
    return (90, 82), [
        f'<path d="{d}" fill="{RED[2]}"/>',
        f'<path d="{d}" fill="{RED[0]}" transform="translate(30 24) scale(0.88) translate(-30 -24)"/>',
        ellipse(28, 26, 9, 5, -35, fill=RED[1]),
        f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>',
    ]


def heart_broken():
    """90 x 82: the heart in two pale halves parted by a zigzag crack, each
    outlined on its own and turned a little away from the other."""
    halves = (
        ("M45 24 C39 11 28 9 22 9 C6 11 1 36 20 56 C30 66 40 72 44 76 L50 54 L40 42 L50 30 Z", -5, -4),
        ("M45 24 C51 11 62 9 68 9 C84 11 89 36 70 56 C60 66 52 72 46 77 L52 54 L42 42 L52 30 Z", 5, 4),
    )
    out = []
    for path, dx, rot in halves:
        t = f"translate(45 41) scale(0.88) translate(-45 -41) translate({dx} 0) rotate({rot} 45 44)"
        out.append(f'<path d="{path}" fill="{RED[1]}" transform="{t}"/>')
        out.append(f'<path d="{path}" fill="none" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round" transform="{t}"/>')
    return (90, 82), out


def dust():
    """48 x 48: a soft puff of dust."""
    return (48, 48), [
        circle(24, 24, 18, fill=CREAM[2]),
        circle(22, 22, 15, fill=CREAM[0]),
        circle(24, 24, 18, fill="none", stroke=PLUM, stroke_width=DETAIL),
    ]


def main():
    for name, make in (("sky", sky), ("mountains", mountains), ("hills", hills), ("ground", ground),
                       ("heart", heart), ("heart_broken", heart_broken), ("dust", dust)):
        size, body = make()
        write(GAME, name, size, body)
    for colour, c, far in (("green", GREEN, DEEP_GREEN), ("blue", BLUE, DEEP_BLUE)):
        for part, make, pal in (("head", stomper_head, c), ("body", stomper_body, c), ("tail", stomper_tail, c),
                                ("leg", stomper_leg, c), ("leg_far", stomper_leg, far)):
            size, body = make(pal)
            write(PARTS, f"stomper_{colour}_{part}", size, body, MARGIN.get(part, 0))
        with open(os.path.join(RIGS, f"stomper_{colour}.json"), "w") as fh:
            fh.write(rig_text(stomper_rig(colour)))


if __name__ == "__main__":
    main()
