"""Nutmeg's close-up for tooth brushing, face on: the round Berry Pink head in
its scalloped Lavender frill, Cream horns, and a mouth that grins with its
teeth together, opens wide, closes, drinks and puffs its cheeks. A close-up is
drawn at its size rather than scaled up from the model sheet; colours follow
the sheet. The dirt on the teeth is a slot of its own ("Mouth_Dirty"), one
drawing for the grin and one for the open mouth, so that it can fade.

Sheet 1100 x 1150 design pixels, y down; the mouth's centre (550, 600) is the
rig's root. Also the paste ribbon's little rig (teeth_paste)."""

import math

from paint import BLUSH, PAL, PLUM, TONGUE, WHITE, circle, detail, document, ellipse, eye, part, path, rect, shape_of

MOUTH = (550, 600)
FACE = (550, 440)
HEAD = (550, 500, 300, 262)  # cx, cy, rx, ry
DIRT = ("#C9A36A", "#B98E52")


def cut(body, box):
    x0, y0, x1, y1 = box
    return document(x1 - x0, y1 - y0, f'<g transform="translate({-x0} {-y0})">\n  {body}\n  </g>')


def neck():
    d = "M250 1150 C250 900 340 760 550 760 C760 760 850 900 850 1150 Z"
    out = [part(shape_of("path", d=d), "pink", (420, 800), outline=8, k=0.96)]
    for cx, cy, r in ((360, 1000, 26), (720, 960, 20), (660, 1080, 16)):
        out.append(circle(cx, cy, r, fill="#A98BF2", stroke="#8A69DB", stroke_width=4))
    out.append(ellipse(550, 1020, 150, 110, fill="#FFB5D8", opacity="0.6"))
    return "\n  ".join(out)


def frill():
    """The scalloped frill as one ring: its outline traced round the disc and its
    bumps, its middle (behind the head) left out so that it costs nothing to draw."""
    cx, cy, r = 550, 430, 300
    bumps = [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)))
             for a in range(-20, 201, 22)]
    circles = [(cx, cy, r)] + [(x, y, 62) for x, y in bumps]

    def reach(theta, grow):
        # How far a ray from the centre runs before it leaves every circle.
        dx, dy = math.cos(theta), math.sin(theta)
        best = 0
        for x, y, rr in circles:
            ox, oy = x - cx, y - cy
            b = ox * dx + oy * dy
            disc = b * b - (ox * ox + oy * oy - (rr + grow) ** 2)
            if disc >= 0:
                best = max(best, b + math.sqrt(disc))
        return best

    hx, hy, hrx, hry = HEAD
    hole_rx, hole_ry = hrx - 40, hry - 40

    def ring(grow, k=1.0, anchor=(520, 300)):
        pts = []
        for i in range(360):
            t = math.radians(i)
            d = reach(t, grow)
            x, y = cx + d * math.cos(t), cy + d * math.sin(t)
            pts.append((anchor[0] + (x - anchor[0]) * k, anchor[1] + (y - anchor[1]) * k))
        outer = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
        hole = (f"M{hx - hole_rx} {hy} A{hole_rx} {hole_ry} 0 1 1 {hx + hole_rx} {hy} "
                f"A{hole_rx} {hole_ry} 0 1 1 {hx - hole_rx} {hy} Z")
        return outer + " " + hole

    out = [path(ring(4), fill=PLUM, fill_rule="evenodd"),
           path(ring(-4), fill="#8A69DB", fill_rule="evenodd"),
           path(ring(-4, 0.95), fill="#A98BF2", fill_rule="evenodd")]
    for x, y in bumps:
        out.append(circle(cx + (x - cx) * 0.97, cy + (y - cy) * 0.97, 16, fill="#D4C4FA"))
    return "\n  ".join(out)


def head():
    cx, cy, rx, ry = HEAD
    shape = shape_of("ellipse", cx=cx, cy=cy, rx=rx, ry=ry)
    out = [part(shape, "pink", (400, 330), outline=8, k=0.95,
                highlight=lambda light: ellipse(360, 360, 60, 28, rot=-40, fill=light))]
    out.append(ellipse(360, 560, 52, 32, fill=BLUSH, opacity="0.75"))
    out.append(ellipse(740, 560, 52, 32, fill=BLUSH, opacity="0.75"))
    for x, y, r in ((330, 460, 14), (770, 450, 12), (790, 490, 8)):
        out.append(circle(x, y, r, fill="#A98BF2"))
    return "\n  ".join(out)


def horns():
    out = []
    for side in (-1, 1):
        bx, tip = 550 + side * 140, (550 + side * 230, 80)
        d = (f"M{bx - 40} 300 Q{bx - 30 + side * 20} 180 {tip[0]} {tip[1]} "
             f"Q{bx + 30 + side * 40} 200 {bx + 40} 300 Q{bx} 316 {bx - 40} 300 Z")
        out.append(part(shape_of("path", d=d), "cream", (bx - 20, 240), outline=7, k=0.9))
    d = "M510 468 Q530 400 556 380 Q572 420 590 468 Q550 484 510 468 Z"
    out.append(part(shape_of("path", d=d), "cream", (530, 430), outline=6, k=0.9))
    return "\n  ".join(out)


EYE_X = (450, 650)


def eyes_open():
    return "\n  ".join(eye(x, FACE[1], 62, 88) for x in EYE_X)


def eyes_closed():
    return "\n  ".join(detail(f"M{x - 32} {FACE[1] - 4} Q{x} {FACE[1] + 24} {x + 32} {FACE[1] - 4}", 9)
                       for x in EYE_X)


def eyes_happy():
    return "\n  ".join(detail(f"M{x - 32} {FACE[1] + 12} Q{x} {FACE[1] - 26} {x + 32} {FACE[1] + 12}", 9)
                       for x in EYE_X)


def brows():
    return "\n  ".join(detail(f"M{x - 30} {FACE[1] - 70} Q{x} {FACE[1] - 88} {x + 30} {FACE[1] - 70}", 7)
                       for x in EYE_X)


def nose():
    return "\n  ".join([ellipse(528, 500, 7, 9, fill=PLUM), ellipse(572, 500, 7, 9, fill=PLUM)])


# ---- mouths. Each opening is a closed curve given by its top and bottom
# edges over x in [x0, x1]; teeth are drawn inside it to fit (no clips).

def opening(x0, x1, top, bottom, steps=28):
    pts = [(x0 + (x1 - x0) * i / steps, top(x0 + (x1 - x0) * i / steps)) for i in range(steps + 1)]
    pts += [(x1 - (x1 - x0) * i / steps, bottom(x1 - (x1 - x0) * i / steps)) for i in range(steps + 1)]
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def tooth(x0, x1, y_root, y_tip, up):
    """One tooth from its root edge to a rounded tip; `up` teeth hang down."""
    r = min((x1 - x0) / 2 - 1, abs(y_tip - y_root) / 2)
    s = 1 if up else -1
    return (f"M{x0:.1f} {y_root:.1f} L{x0:.1f} {y_tip - s * r:.1f} Q{x0:.1f} {y_tip:.1f} {x0 + r:.1f} {y_tip:.1f} "
            f"L{x1 - r:.1f} {y_tip:.1f} Q{x1:.1f} {y_tip:.1f} {x1:.1f} {y_tip - s * r:.1f} L{x1:.1f} {y_root:.1f} Z")


def teeth_row(xs, root, tip, up):
    out = []
    for x0, x1 in xs:
        mid = (x0 + x1) / 2
        d = tooth(x0, x1, root(mid), tip(mid), up)
        out.append(path(d, fill="#F3F6FA"))
        out.append(path(d, fill=WHITE, transform=f"translate({x0 + 4} {root(mid)}) scale(0.9) "
                                                  f"translate({-x0 - 4} {-root(mid)})"))
        out.append(path(d, fill="none", stroke=PLUM, stroke_width=4, stroke_linejoin="round"))
    return out


def columns(x0, x1, n, gap=4):
    w = (x1 - x0) / n
    return [(x0 + i * w + gap / 2, x0 + (i + 1) * w - gap / 2) for i in range(n)]


# The grin: teeth together, lips wide.
GX0, GX1 = 380, 720


def g_u(x):
    return (x - 550) / 170


def g_top(x):
    return 560 + 14 * (1 - g_u(x) ** 2)


def g_bottom(x):
    return 560 + 132 * math.sqrt(max(1 - g_u(x) ** 2, 0)) ** 0.8


G_UPPER = columns(400, 700, 6)
G_LOWER = columns(430, 670, 5)


def grin():
    d = opening(GX0, GX1, g_top, g_bottom)
    out = [path(d, fill=PLUM)]
    out += teeth_row(G_UPPER, lambda x: g_top(x) + 4, lambda x: 626, True)
    out += teeth_row(G_LOWER, lambda x: min(g_bottom(x) - 6, 690), lambda x: 630, False)
    out.append(path(d, fill="none", stroke=PLUM, stroke_width=10, stroke_linejoin="round"))
    return "\n  ".join(out)


# The open mouth: wide, the tongue low, a row of teeth above and below.
OX0, OX1 = 360, 740


def o_u(x):
    return (x - 550) / 190


def o_top(x):
    return 600 - 130 * math.sqrt(max(1 - o_u(x) ** 2, 0)) ** 0.7


def o_bottom(x):
    return 600 + 150 * math.sqrt(max(1 - o_u(x) ** 2, 0)) ** 0.7


O_UPPER = columns(400, 700, 6)
O_LOWER = columns(420, 680, 5)
O_UPPER_TIP = 540
O_LOWER_TIP = 680


def opened():
    d = opening(OX0, OX1, o_top, o_bottom)
    out = [path(d, fill=PLUM)]
    out.append(part(shape_of("path", d="M450 735 Q450 650 550 650 Q650 650 650 735 Z"), (TONGUE, "#FFA3A8", "#F2606A"),
                    (500, 668), outline=5, k=0.9))
    out.append(detail("M550 668 L550 712", 5, "#F2606A"))
    out += teeth_row(O_UPPER, lambda x: o_top(x) + 6, lambda x: O_UPPER_TIP, True)
    out += teeth_row(O_LOWER, lambda x: o_bottom(x) - 8, lambda x: O_LOWER_TIP, False)
    out.append(path(d, fill="none", stroke=PLUM, stroke_width=10, stroke_linejoin="round"))
    return "\n  ".join(out)


def dirt_on(cols, root, tip, seed):
    """Brownish smudges on the teeth, each well inside its tooth."""
    out = []
    for i, (x0, x1) in enumerate(cols):
        if (i + seed) % 3 == 2:
            continue
        mid = (x0 + x1) / 2
        y = root(mid) + (tip(mid) - root(mid)) * (0.55 if (i + seed) % 2 else 0.4)
        w = (x1 - x0) * 0.3
        h = abs(tip(mid) - root(mid)) * 0.2
        out.append(ellipse(mid + (i % 2 * 2 - 1) * 3, y, w, h, rot=(i * 23) % 40 - 20, fill=DIRT[i % 2]))
        out.append(circle(mid - w * 0.7, y + h * 1.4, h * 0.55, fill=DIRT[(i + 1) % 2]))
    return out


def dirt_grin():
    out = dirt_on(G_UPPER, lambda x: g_top(x) + 4, lambda x: 626, 0)
    out += dirt_on(G_LOWER, lambda x: 630, lambda x: min(g_bottom(x) - 6, 690), 1)
    return "\n  ".join(out)


def dirt_open():
    out = dirt_on(O_UPPER, lambda x: o_top(x) + 6, lambda x: O_UPPER_TIP, 0)
    out += dirt_on(O_LOWER, lambda x: O_LOWER_TIP, lambda x: o_bottom(x) - 8, 1)
    return "\n  ".join(out)


def smile():
    return "\n  ".join([detail("M430 600 Q550 690 670 600", 11), detail("M420 590 L434 604", 9),
                        detail("M680 590 L666 604", 9)])


def mouth_o():
    return "\n  ".join([ellipse(550, 630, 40, 34, fill=PLUM), ellipse(550, 646, 24, 12, fill=TONGUE),
                        ellipse(550, 630, 40, 34, fill="none", stroke=PLUM, stroke_width=8)])


def mouth_full():
    return "\n  ".join([ellipse(550, 640, 26, 16, fill=PLUM), detail("M526 640 Q550 628 574 640", 5, "#E8559B")])


def cheek(side, big):
    cx = 550 + side * (236 if big else 226)
    r = 96 if big else 78
    shape = shape_of("circle", cx=cx, cy=612, r=r)
    return part(shape, "pink", (cx - r * 0.4, 560), outline=8, k=0.94,
                highlight=lambda light: ellipse(cx - r * 0.35, 570, r * 0.3, r * 0.14, rot=-30, fill=light)) + \
        "\n  " + ellipse(cx + side * 10, 640, r * 0.5, r * 0.3, fill=BLUSH, opacity="0.75")


# slot: {attachment: (drawing, crop box, bone)}
PARTS = {
    "frill": {"frill": (frill, (180, 60, 920, 800), "head")},
    "neck": {"neck": (neck, (240, 750, 860, 1150), "root")},
    "head": {"head": (head, (240, 230, 860, 770), "head")},
    "horns": {"horns": (horns, (300, 70, 800, 490), "head")},
    "eyes": {"eyes_open": (eyes_open, (410, 390, 690, 490), "face"),
             "eyes_closed": (eyes_closed, (410, 424, 690, 470), "face"),
             "eyes_happy": (eyes_happy, (410, 406, 690, 460), "face")},
    "brows": {"brows": (brows, (410, 344, 690, 380), "face")},
    "nose": {"nose": (nose, (514, 484, 586, 516), "head")},
    "mouth": {"grin": (grin, (368, 548, 732, 708), "mouth"), "open": (opened, (346, 460, 754, 760), "mouth"),
              "smile": (smile, (408, 576, 692, 656), "mouth"), "o": (mouth_o, (500, 586, 600, 674), "mouth"),
              "full": (mouth_full, (516, 616, 584, 664), "mouth")},
    "Mouth_Dirty": {"dirt_grin": (dirt_grin, (390, 560, 710, 700), "mouth"),
                    "dirt_open": (dirt_open, (390, 470, 710, 760), "mouth")},
    "cheek_l": {"cheek": (lambda: cheek(-1, False), (220, 526, 420, 700), "cheek_l"),
                "cheek_big": (lambda: cheek(-1, True), (204, 508, 420, 720), "cheek_l")},
    "cheek_r": {"cheek": (lambda: cheek(1, False), (680, 526, 880, 700), "cheek_r"),
                "cheek_big": (lambda: cheek(1, True), (680, 508, 896, 720), "cheek_r")},
}
BONES = {"root": MOUTH, "head": MOUTH, "face": FACE, "mouth": MOUTH, "cheek_l": (320, 612), "cheek_r": (780, 612)}
SETUP = {"frill": "frill", "neck": "neck", "head": "head", "horns": "horns", "eyes": "eyes_open", "brows": "brows",
         "nose": "nose", "mouth": "grin", "Mouth_Dirty": "dirt_grin"}
SLOT_ORDER = ["neck", "frill", "head", "cheek_l", "cheek_r", "horns", "eyes", "brows", "nose", "mouth",
              "Mouth_Dirty"]
SLOT_BONE = {"neck": "root", "frill": "head", "head": "head", "horns": "head", "eyes": "face", "brows": "face",
             "nose": "head", "mouth": "mouth", "Mouth_Dirty": "mouth", "cheek_l": "cheek_l", "cheek_r": "cheek_r"}


def file_name(slot, name):
    return f"nutmeg_close_{slot.lower()}_{name}.svg" if slot in ("cheek_l", "cheek_r") else f"nutmeg_close_{name}.svg"


def attachment(slot, name, box, bone):
    x0, y0, x1, y1 = box
    bx, by = BONES[bone]
    return {"picture": f"art/rigs/nutmeg_close/{file_name(slot, name)}", "x": round((x0 + x1) / 2 - bx, 1),
            "y": round(by - (y0 + y1) / 2, 1)}


def keys_attach(*pairs):
    return {"attachment": [{"time": t, "name": n} for t, n in pairs]}


def rot(*pairs):
    return {"rotate": [{"time": t, "angle": a, "curve": "smooth"} for t, a in pairs]}


def move(*triples):
    return {"translate": [{"time": t, "x": x, "y": y, "curve": "smooth"} for t, x, y in triples]}


def scale(*triples):
    return {"scale": [{"time": t, "x": x, "y": y, "curve": "smooth"} for t, x, y in triples]}


def blink(duration):
    return keys_attach((0, "eyes_open"), (duration - 0.3, "eyes_closed"), (duration - 0.16, "eyes_open"))


def close_rig():
    files = {}
    attachments = {}
    for slot, items in PARTS.items():
        attachments[slot] = {}
        for name, (draw, box, bone) in items.items():
            files[file_name(slot, name)] = cut(draw(), box)
            attachments[slot][name] = attachment(slot, name, box, bone)
    breathe = move((0, 0, 0), (1.5, 0, 6), (3, 0, 0))
    animations = {
        # Teeth together in a wide grin (dirty until brushed).
        "idle_close": {"bones": {"head": breathe},
                       "slots": {"mouth": keys_attach((0, "grin")), "Mouth_Dirty": keys_attach((0, "dirt_grin")),
                                 "eyes": blink(3), "cheek_l": keys_attach((0, None)),
                                 "cheek_r": keys_attach((0, None))},
                       "duration": 3},
        # Mouth wide open for the water.
        "idle_open": {"bones": {"head": breathe, "mouth": scale((0, 1, 1), (1.5, 1.02, 1.04), (3, 1, 1))},
                      "slots": {"mouth": keys_attach((0, "open")), "Mouth_Dirty": keys_attach((0, "dirt_open")),
                                "eyes": blink(3), "cheek_l": keys_attach((0, None)),
                                "cheek_r": keys_attach((0, None))},
                      "duration": 3},
        # Lips closed, waiting for the glass.
        "idle_nomouth": {"bones": {"head": breathe},
                         "slots": {"mouth": keys_attach((0, "smile")), "Mouth_Dirty": keys_attach((0, None)),
                                   "eyes": blink(3), "cheek_l": keys_attach((0, None)),
                                   "cheek_r": keys_attach((0, None))},
                         "duration": 3},
        # A sip: the lips round, then shut with both cheeks full.
        "drink": {"bones": {"head": rot((0, 0), (0.4, 5), (1.0, 0))},
                  "slots": {"mouth": keys_attach((0, "o"), (0.6, "full")), "Mouth_Dirty": keys_attach((0, None)),
                            "eyes": keys_attach((0, "eyes_open"), (0.4, "eyes_closed"), (0.9, "eyes_open")),
                            "cheek_l": keys_attach((0, None), (0.6, "cheek")),
                            "cheek_r": keys_attach((0, None), (0.6, "cheek"))},
                  "duration": 1.0},
        # The water rolls into one cheek, then the other.
        "drink_right": {"bones": {"head": rot((0, 0), (0.25, -7), (0.5, -4)),
                                  "cheek_r": scale((0, 0.9, 0.9), (0.2, 1.08, 1.08), (0.5, 1, 1))},
                        "slots": {"mouth": keys_attach((0, "full")), "eyes": keys_attach((0, "eyes_closed")),
                                  "cheek_l": keys_attach((0, "cheek")), "cheek_r": keys_attach((0, "cheek_big"))},
                        "duration": 0.5},
        "drink_left": {"bones": {"head": rot((0, 0), (0.25, 7), (0.5, 4)),
                                 "cheek_l": scale((0, 0.9, 0.9), (0.2, 1.08, 1.08), (0.5, 1, 1))},
                       "slots": {"mouth": keys_attach((0, "full")), "eyes": keys_attach((0, "eyes_closed")),
                                 "cheek_l": keys_attach((0, "cheek_big")), "cheek_r": keys_attach((0, "cheek"))},
                       "duration": 0.5},
        # The water goes out into the glass.
        "spit": {"bones": {"head": rot((0, 0), (0.3, -4), (0.8, 0)),
                           "mouth": scale((0, 1, 1), (0.3, 1.25, 1.25), (0.8, 1, 1))},
                 "slots": {"mouth": keys_attach((0, "full"), (0.25, "o"), (0.8, "smile")),
                           "eyes": keys_attach((0, "eyes_closed"), (0.8, "eyes_open")),
                           "cheek_l": keys_attach((0, "cheek"), (0.3, None)),
                           "cheek_r": keys_attach((0, "cheek"), (0.3, None))},
                 "duration": 0.8},
        # Happy: a nod and a shining grin.
        "ok": {"bones": {"head": move((0, 0, 0), (0.3, 0, 18), (0.6, 0, 0), (0.9, 0, 12), (1.2, 0, 0))},
               "slots": {"mouth": keys_attach((0, "grin")), "eyes": keys_attach((0, "eyes_happy")),
                         "cheek_l": keys_attach((0, None)), "cheek_r": keys_attach((0, None))},
               "duration": 1.2},
    }
    rig = {
        "pixelsPerUnit": 100,
        "defaultMix": 0.1,
        "bones": [
            {"name": "root"},
            {"name": "head", "parent": "root"},
            {"name": "face", "parent": "head", "x": 0, "y": MOUTH[1] - FACE[1]},
            {"name": "mouth", "parent": "head"},
            {"name": "cheek_l", "parent": "head", "x": BONES["cheek_l"][0] - MOUTH[0],
             "y": MOUTH[1] - BONES["cheek_l"][1]},
            {"name": "cheek_r", "parent": "head", "x": BONES["cheek_r"][0] - MOUTH[0],
             "y": MOUTH[1] - BONES["cheek_r"][1]},
        ],
        "slots": [dict({"name": s, "bone": SLOT_BONE[s]}, **({"attachment": SETUP[s]} if s in SETUP else {}))
                  for s in SLOT_ORDER],
        "attachments": attachments,
        "animations": animations,
    }
    return files, rig


# ---- the paste ribbon: one bone at its left end that grows it along the bristles

def paste_rig():
    from props import PASTES, ribbon
    files, atts = {}, {}
    for name, colour in PASTES:
        files[f"teeth_paste_{name}.svg"] = ribbon(colour)
        atts[name] = {"picture": f"art/rigs/teeth_paste/teeth_paste_{name}.svg", "pivot": [8, 34]}
    animations = {}
    for name, _ in PASTES:
        animations[f"push_{name}"] = {
            "bones": {"ribbon": {"scale": [{"time": 0, "x": 0.05, "y": 0.6, "curve": "smooth"},
                                           {"time": 0.8, "x": 1.0, "y": 1.0, "curve": "smooth"},
                                           {"time": 0.95, "x": 1.0, "y": 1.12, "curve": "smooth"},
                                           {"time": 1.1, "x": 1.0, "y": 1.0}]}},
            "slots": {"ribbon": {"attachment": [{"time": 0, "name": name}]}},
            "duration": 1.1}
    rig = {"pixelsPerUnit": 100, "defaultMix": 0,
           "bones": [{"name": "root"}, {"name": "ribbon", "parent": "root"}],
           "slots": [{"name": "ribbon", "bone": "ribbon"}],
           "attachments": {"ribbon": atts},
           "animations": animations}
    return files, rig
