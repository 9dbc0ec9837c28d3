"""The dentist's two rigs, parts and bones together:

- sprocket_chair: the patient's close-up, Sprocket's head lying back in the
  dentist's chair with the mouth wide open. A close-up is drawn again at its
  size rather than scaled up from his model sheet (whose 6 px outlines would
  be 27 px here); colours, crest, spots and face follow the sheet.
- bacteria: a little germ with a cheeky grin, dizzy when the water hits it. Its
  body's slot is "Bacteria", which tooth brushing fades.

Parts are drawn on one sheet per rig (design pixels, y down); each part is
cut out with its margin, and its place on the sheet gives its attachment's
offset from its bone in the rig (y up)."""

import json
import math

from paint import (BLUSH, PAL, PLUM, TONGUE, WHITE, circle, detail, document, el, ellipse, eye, line_twice, n, part,
                   path, rect, shape_of)

# ---- the patient: sheet 1400 x 860, the mouth's centre at (700, 400)

MOUTH = (700, 400)
FACE = (700, 138)  # the eyes' centre line: the face bone


def cut(body, box):
    x0, y0, x1, y1 = box
    return document(x1 - x0, y1 - y0, f'<g transform="translate({n(-x0)} {n(-y0)})">\n  {body}\n  </g>')


def chair():
    body = [
        part(shape_of("rect", x=60, y=90, width=1280, height=800, rx=220), "teal", (300, 160), outline=8, k=0.95),
        part(shape_of("rect", x=150, y=150, width=1100, height=760, rx=180), "teal", (360, 200), outline=6, k=0.96,
             highlight=lambda light: rect(240, 190, 260, 22, 11, fill=light)),
        detail("M700 180 L700 260", 5, "#1E9E95"),
    ]
    return "\n  ".join(body)


HEAD = ("M200 430 C180 210 400 80 700 80 C1000 80 1220 210 1200 430 C1192 610 1130 770 1010 870 "
        "L390 870 C270 770 208 610 200 430 Z")
CAVITY = dict(x=400, y=215, width=600, height=375, rx=150)


def head():
    spikes = []
    for i, x in enumerate((520, 610, 700, 790, 880)):
        tip = 22 if i == 2 else 34 if i in (1, 3) else 48
        d = f"M{x - 36} 100 Q{x - 10} {tip + 14} {x} {tip} Q{x + 10} {tip + 14} {x + 36} 100 Z"
        spikes.append(part(shape_of("path", d=d), "red", (x - 14, tip + 30), outline=8, k=0.85))
    body = spikes + [
        part(shape_of("path", d=HEAD), "tangerine", (520, 200), outline=0, k=0.95,
             highlight=lambda light: ellipse(262, 300, 60, 26, rot=-62, fill=light)),
        circle(310, 392, 16, fill="#E8672A"), circle(336, 352, 10, fill="#E8672A"),
        circle(1098, 380, 13, fill="#E8672A"), circle(590, 92, 10, fill="#E8672A"), circle(826, 100, 12, fill="#E8672A"),
        ellipse(400, 200, 44, 27, fill=BLUSH, opacity="0.7"),
        ellipse(1000, 200, 44, 27, fill=BLUSH, opacity="0.7"),
        path(HEAD, fill="none", stroke=PLUM, stroke_width=8, stroke_linejoin="round"),
        # the open mouth: the dark inside, the gums, the tongue, the lips
        el("rect", fill=PLUM, **CAVITY),
        part(shape_of("path", d="M560 584 Q560 452 700 452 Q840 452 840 584 Z"),
             (TONGUE, "#FFA3A8", "#F2606A"), (640, 470), outline=6, k=0.9,
             highlight=lambda light: ellipse(640, 484, 34, 12, rot=-10, fill=light)),
        detail("M700 470 L700 540", 5, "#F2606A"),
        part(shape_of("path", d=gum_band(222, 292)), "pink", (560, 232), outline=5, k=0.94),
        part(shape_of("path", d=gum_band(536, 583)), "pink", (560, 540), outline=5, k=0.94),
        el("rect", fill="none", stroke=PLUM, stroke_width=10, stroke_linejoin="round", **CAVITY),
    ]
    return "\n  ".join(body)


def gum_band(top, bottom):
    """A band of the mouth's opening between two heights, inside its rounded ends."""
    x, y, w, h, r = CAVITY["x"], CAVITY["y"], CAVITY["width"], CAVITY["height"], CAVITY["rx"]
    inset = 4

    def half_width(yy):
        # Distance from the centre line to the opening's side at a height.
        cy = y + r if yy < y + r else y + h - r if yy > y + h - r else yy
        dy = abs(yy - cy)
        return w / 2 - r + math.sqrt(max(r * r - dy * dy, 0)) - inset

    cx = x + w / 2
    pts = []
    steps = 8
    for i in range(steps + 1):
        yy = top + (bottom - top) * i / steps
        pts.append((cx + half_width(yy), yy))
    for i in range(steps, -1, -1):
        yy = top + (bottom - top) * i / steps
        pts.append((cx - half_width(yy), yy))
    return "M" + " L".join(f"{n(px)} {n(py)}" for px, py in pts) + " Z"


EYE_X = (550, 850)


def eyes_open():
    return "\n  ".join([eye(x, FACE[1], 66, 94) for x in EYE_X])


def eyes_closed():
    return "\n  ".join([detail(f"M{x - 36} {FACE[1] - 6} Q{x} {FACE[1] + 26} {x + 36} {FACE[1] - 6}", 8)
                        for x in EYE_X])


def nose():
    return "\n  ".join([circle(670, 198, 7, fill=PLUM), circle(730, 198, 7, fill=PLUM)])


PATIENT_PARTS = {
    # slot: (attachment, drawing, crop box on the sheet, bone)
    "chair": ("chair", chair, (50, 80, 1350, 900), "chair"),
    "head": ("head", head, (180, 12, 1220, 880), "head"),
    "eyes": ("eyes_open", eyes_open, (510, 86, 890, 190), "face"),
    "eyes_closed": ("eyes_closed", eyes_closed, (504, 120, 896, 164), "face"),
    "nose": ("nose", nose, (656, 184, 744, 212), "face"),
}


def attachment(folder, rig, name, box, bone_at):
    """An attachment whose picture is the crop `box` of the sheet: its centre,
    seen from its bone, in rig space (y up)."""
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    bx, by = bone_at
    return {"picture": f"art/rigs/{folder}/{rig}_{name}.svg", "x": round(cx - bx, 1), "y": round(by - cy, 1)}


def patient_rig():
    files = {}
    for slot, (name, draw, box, _) in PATIENT_PARTS.items():
        files[f"sprocket_chair_{name}.svg"] = cut(draw(), box)
    bones = {"root": MOUTH, "chair": MOUTH, "head": MOUTH, "face": FACE}
    attachments = {}
    for slot, (name, _, box, bone) in PATIENT_PARTS.items():
        if slot == "eyes_closed":
            continue
        attachments[slot] = {name: attachment("sprocket_chair", "sprocket_chair", name, box, bones[bone])}
    attachments["eyes"]["eyes_closed"] = attachment("sprocket_chair", "sprocket_chair", "eyes_closed",
                                                    PATIENT_PARTS["eyes_closed"][2], FACE)
    rig = {
        "pixelsPerUnit": 100,
        "defaultMix": 0.1,
        "bones": [
            {"name": "root"},
            {"name": "chair", "parent": "root"},
            {"name": "head", "parent": "root"},
            {"name": "face", "parent": "head", "x": 0, "y": MOUTH[1] - FACE[1]},
        ],
        "slots": [
            {"name": "chair", "bone": "chair", "attachment": "chair"},
            {"name": "head", "bone": "head", "attachment": "head"},
            {"name": "nose", "bone": "face", "attachment": "nose"},
            {"name": "eyes", "bone": "face", "attachment": "eyes_open"},
        ],
        "attachments": attachments,
        "animations": {
            # Breathing shows in the face alone (the teeth lie on the still
            # head), with one blink.
            "idle": {
                "bones": {
                    "face": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "smooth"},
                                           {"time": 1.5, "x": 0, "y": 5, "curve": "smooth"},
                                           {"time": 3.0, "x": 0, "y": 0}]},
                },
                "slots": {
                    "eyes": {"attachment": [{"time": 0, "name": "eyes_open"}, {"time": 2.6, "name": "eyes_closed"},
                                            {"time": 2.76, "name": "eyes_open"}]},
                },
                "duration": 3.0,
            },
        },
    }
    return files, rig


# ---- the germ: sheet 170 x 170, its body's centre at (85, 85)

GERM = (85, 88)
GERM_FACE = (85, 84)
BUMPS = [(85 + 52 * c, 88 + 48 * s) for c, s in
         ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1), (0.71, -0.71))]


def germ_body():
    circles = [(GERM[0], GERM[1], 52)] + [(x, y, 17) for x, y in BUMPS]
    base, light, shade = PAL["green"]
    out = [circle(x, y, r + 2.5, fill=PLUM) for x, y, r in circles]
    out += [circle(x, y, r - 2.5, fill=shade) for x, y, r in circles]
    t = f"translate(70 70) scale(0.9) translate(-70 -70)"
    out.append(f'<g transform="{t}">' + "".join(circle(x, y, r - 2.5, fill=base) for x, y, r in circles) + "</g>")
    out.append(ellipse(62, 58, 14, 8, rot=-35, fill=light))
    for x, y, r in ((112, 104, 8), (58, 112, 6), (104, 66, 5)):
        out.append(circle(x, y, r, fill="#A9E05A", stroke="#4DA33A", stroke_width=4))
    return "\n  ".join(out)


def germ_arm():
    return line_twice("M20 20 L44 32", 14, "#6CC644", outline=5)


def germ_eyes_open():
    return "\n  ".join([eye(GERM_FACE[0] - 20, GERM_FACE[1] - 6, 18, 26), eye(GERM_FACE[0] + 20, GERM_FACE[1] - 6, 18, 26)])


def germ_eyes_closed():
    return "\n  ".join([detail(f"M{x - 10} {GERM_FACE[1] - 8} Q{x} {GERM_FACE[1] + 2} {x + 10} {GERM_FACE[1] - 8}", 5)
                        for x in (GERM_FACE[0] - 20, GERM_FACE[0] + 20)])


def germ_eyes_dizzy():
    out = []
    for x in (GERM_FACE[0] - 20, GERM_FACE[0] + 20):
        y = GERM_FACE[1] - 6
        out.append(detail(f"M{x} {y} m-2 0 a2 2 0 1 1 4 0 a5 5 0 1 1 -9 0 a8 8 0 1 1 16 0", 4))
    return "\n  ".join(out)


def germ_mouth_grin():
    x, y = GERM_FACE[0], GERM_FACE[1] + 16
    d = f"M{x - 18} {y - 4} Q{x} {y + 22} {x + 18} {y - 4} Q{x} {y + 4} {x - 18} {y - 4} Z"
    return "\n  ".join([path(d, fill=PLUM, stroke=PLUM, stroke_width=4, stroke_linejoin="round"),
                        ellipse(x, y + 8, 7, 4, fill=TONGUE)])


def germ_mouth_o():
    x, y = GERM_FACE[0], GERM_FACE[1] + 18
    return "\n  ".join([ellipse(x, y, 8, 10, fill=PLUM), ellipse(x, y + 4, 5, 4, fill=TONGUE)])


GERM_PARTS = {
    # name: (drawing, crop box, bone, its bone's place on the sheet)
    "arm": (germ_arm, (6, 6, 58, 46), "arm"),
    "body": (germ_body, (14, 18, 156, 158), "body"),
    "eyes_open": (germ_eyes_open, (52, 60, 118, 96), "face"),
    "eyes_closed": (germ_eyes_closed, (52, 68, 118, 86), "face"),
    "eyes_dizzy": (germ_eyes_dizzy, (52, 60, 118, 90), "face"),
    "mouth_grin": (germ_mouth_grin, (60, 90, 110, 124), "face"),
    "mouth_o": (germ_mouth_o, (70, 86, 100, 118), "face"),
}


def germ_rig():
    files = {f"bacteria_{name}.svg": cut(draw(), box) for name, (draw, box, _) in GERM_PARTS.items()}
    face = GERM_FACE

    def att(name, bone_at, **extra):
        a = attachment("bacteria", "bacteria", name, GERM_PARTS[name][1], bone_at)
        a.update(extra)
        return a

    shoulder = (20, 20)  # the arm picture's shoulder, on the arm's own sheet
    arm_box = GERM_PARTS["arm"][1]
    arm = {"picture": "art/rigs/bacteria/bacteria_arm.svg",
           "pivot": [shoulder[0] - arm_box[0], shoulder[1] - arm_box[1]]}
    rig = {
        "pixelsPerUnit": 100,
        "defaultMix": 0.08,
        "bones": [
            {"name": "root"},
            {"name": "body", "parent": "root"},
            {"name": "arm_l", "parent": "body", "x": -46, "y": -14},
            {"name": "arm_r", "parent": "body", "x": 46, "y": -14},
            {"name": "face", "parent": "body", "x": 0, "y": GERM[1] - face[1]},
        ],
        "slots": [
            {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
            {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
            {"name": "Bacteria", "bone": "body", "attachment": "body"},
            {"name": "eyes", "bone": "face", "attachment": "eyes_open"},
            {"name": "mouth", "bone": "face", "attachment": "mouth_grin"},
        ],
        "attachments": {
            "arm_l": {"arm": dict(arm, scaleX=-1)},
            "arm_r": {"arm": dict(arm)},
            "Bacteria": {"body": att("body", GERM)},
            "eyes": {"eyes_open": att("eyes_open", face), "eyes_closed": att("eyes_closed", face),
                     "eyes_dizzy": att("eyes_dizzy", face)},
            "mouth": {"mouth_grin": att("mouth_grin", face), "mouth_o": att("mouth_o", face)},
        },
        "animations": {
            "idle": {
                "bones": {
                    "body": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": "smooth"},
                                       {"time": 0.6, "x": 1.06, "y": 0.94, "curve": "smooth"},
                                       {"time": 1.2, "x": 1, "y": 1}],
                             "translate": [{"time": 0, "x": 0, "y": 0, "curve": "smooth"},
                                           {"time": 0.3, "x": 0, "y": 6, "curve": "smooth"},
                                           {"time": 0.6, "x": 0, "y": 0, "curve": "smooth"},
                                           {"time": 0.9, "x": 0, "y": 6, "curve": "smooth"},
                                           {"time": 1.2, "x": 0, "y": 0}]},
                    "arm_l": {"rotate": [{"time": 0, "angle": 0, "curve": "smooth"},
                                         {"time": 0.6, "angle": -25, "curve": "smooth"}, {"time": 1.2, "angle": 0}]},
                    "arm_r": {"rotate": [{"time": 0, "angle": 0, "curve": "smooth"},
                                         {"time": 0.6, "angle": 25, "curve": "smooth"}, {"time": 1.2, "angle": 0}]},
                },
                "slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_open"}, {"time": 1.0, "name": "eyes_closed"},
                                                  {"time": 1.1, "name": "eyes_open"}]}},
                "duration": 1.2,
            },
            # Hit by the water: dizzy eyes, an "o" mouth, a wobble, arms up.
            "idle_rip": {
                "bones": {
                    "body": {"rotate": [{"time": 0, "angle": -10, "curve": "smooth"},
                                        {"time": 0.4, "angle": 10, "curve": "smooth"}, {"time": 0.8, "angle": -10}]},
                    "arm_l": {"rotate": [{"time": 0, "angle": -40, "curve": "smooth"},
                                         {"time": 0.2, "angle": -70, "curve": "smooth"},
                                         {"time": 0.4, "angle": -40, "curve": "smooth"},
                                         {"time": 0.6, "angle": -70, "curve": "smooth"}, {"time": 0.8, "angle": -40}]},
                    "arm_r": {"rotate": [{"time": 0, "angle": 40, "curve": "smooth"},
                                         {"time": 0.2, "angle": 70, "curve": "smooth"},
                                         {"time": 0.4, "angle": 40, "curve": "smooth"},
                                         {"time": 0.6, "angle": 70, "curve": "smooth"}, {"time": 0.8, "angle": 40}]},
                },
                "slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_dizzy"}]},
                          "mouth": {"attachment": [{"time": 0, "name": "mouth_o"}]}},
                "duration": 0.8,
            },
        },
    }
    return files, rig


def write_json(path_, data):
    with open(path_, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
