"""The open mouth's pictures: small teeth and what sits on them, the food
leftovers, the tray, the x-ray film and the mask of the mouth's opening."""

from paint import (PAL, PLUM, WHITE, circle, detail, document, ellipse, n, part, path, rect, shape_of)

# The mouth as the scene lays it out, in design pixels from the mouth's
# centre (y down): the teeth's centres and the opening.
TOOTH_X = (-165, -55, 55, 165)
UPPER_Y, LOWER_Y = -72, 95
OPENING = (-300, -185, 600, 375)  # x, y, w, h around the centre
OPENING_R = 150

TOOTH_PATH = ("M16 8 Q16 4 22 4 L78 4 Q84 4 84 8 L87 66 Q90 104 70 112 Q60 116 55 109 Q50 104 45 109 "
              "Q40 116 30 112 Q10 104 13 66 Z")


def tooth():
    shape = shape_of("path", d=TOOTH_PATH)
    body = part(shape, "cloud", (34, 20), outline=5, k=0.9)
    body += "\n  " + detail("M30 24 Q28 44 32 62", 4, "#D3E6F5")
    return document(100, 120, body)


def tartar():
    # Crusty yellow lumps along the gum line (the picture's top).
    blobs = [
        (30, 22, 20, 15),
        (56, 18, 22, 14),
        (74, 30, 13, 16),
        (44, 40, 14, 11),
    ]
    body = []
    for cx, cy, rx, ry in blobs:
        shape = shape_of("ellipse", cx=cx, cy=cy, rx=rx, ry=ry)
        body.append(part(shape, "sun", (cx - rx * 0.4, cy - ry * 0.5), outline=4, k=0.86))
    body.append(circle(25, 17, 4, fill="#FFF0A0"))
    body.append(circle(52, 13, 4, fill="#FFF0A0"))
    return document(100, 120, "\n  ".join(body))


def dirt():
    spots = [(36, 72, 12, 9), (64, 58, 9, 8), (58, 90, 10, 7), (28, 46, 7, 6)]
    body = []
    for cx, cy, rx, ry in spots:
        shape = shape_of("ellipse", cx=cx, cy=cy, rx=rx, ry=ry)
        body.append(part(shape, "honey", (cx - rx * 0.3, cy - ry * 0.4), outline=4, k=0.85))
    return document(100, 120, "\n  ".join(body))


def caries():
    d = "M25 7 Q38 6 42 17 Q47 29 38 39 Q28 46 17 41 Q6 35 8 22 Q10 9 25 7 Z"
    shape = shape_of("path", d=d)
    body = part(shape, "brown", (20, 15), outline=4, k=0.86)
    body += "\n  " + circle(20, 18, 4, fill="#8E5A3E")
    return document(50, 50, body)


def mouth_mask():
    x, y, w, h = OPENING
    return document(w, h, rect(0, 0, w, h, OPENING_R, fill=WHITE))


def leftover_radish():
    body = [
        part(shape_of("path", d="M44 12 Q50 4 58 8 Q62 14 54 20 Z"), "green", (50, 9), outline=4),
        part(shape_of("circle", cx=44, cy=50, r=32), "red", (34, 38), outline=5,
             highlight=lambda light: ellipse(30, 34, 8, 5, rot=-35, fill=light)),
        part(shape_of("ellipse", cx=48, cy=56, rx=18, ry=14), "cloud", (42, 50), outline=4),
        circle(48, 56, 4, fill="#FFA3A8"),
    ]
    return document(90, 90, "\n  ".join(body))


def leftover_leaf():
    d = "M10 64 Q16 20 56 10 Q86 6 88 16 Q82 54 44 68 Q26 74 10 64 Z"
    body = [
        part(shape_of("path", d=d), "green", (40, 26), outline=5,
             highlight=lambda light: ellipse(46, 22, 12, 5, rot=-20, fill=light)),
        detail("M14 62 Q44 44 80 18", 4, "#4DA33A"),
        detail("M40 46 Q38 34 44 26", 4, "#4DA33A"),
        detail("M56 36 Q62 44 66 50", 4, "#4DA33A"),
    ]
    return document(96, 80, "\n  ".join(body))


def leftover_cracker():
    d = "M12 20 Q12 10 22 10 L66 10 Q76 10 78 22 L70 34 L80 46 L74 58 Q72 78 60 78 L22 78 Q12 78 12 68 Z"
    body = [part(shape_of("path", d=d), "sun", (26, 22), outline=5,
                 highlight=lambda light: ellipse(28, 22, 10, 5, rot=-20, fill=light))]
    for cx, cy in ((30, 38), (48, 30), (34, 60), (54, 56)):
        body.append(circle(cx, cy, 4, fill="#F7B928"))
    return document(90, 90, "\n  ".join(body))


def tray():
    body = [
        part(shape_of("ellipse", cx=120, cy=62, rx=110, ry=52), "metal", (80, 30), outline=6,
             highlight=lambda light: ellipse(70, 24, 26, 6, rot=-8, fill=light)),
        part(shape_of("ellipse", cx=120, cy=66, rx=82, ry=32), "mist", (100, 50), outline=4, k=0.94),
    ]
    return document(240, 124, "\n  ".join(body))


def xray_film():
    w, h = 640, 380
    cx, cy = w / 2, h / 2 - 10
    body = [
        part(shape_of("rect", x=6, y=6, width=w - 12, height=h - 12, rx=34), "cloud", (120, 60), outline=8),
        rect(30, 30, w - 60, h - 72, 24, fill="#1F6BB5"),
        rect(30, 30, w - 60, h - 72, 24, fill="none", stroke=PLUM, stroke_width=5),
        rect(44, 42, 90, 10, 5, fill="#2A84D4"),
    ]
    # The teeth as the x-ray shows them, where they sit in the mouth.
    for flip, ty in ((1, UPPER_Y), (-1, LOWER_Y)):
        for tx in TOOTH_X:
            x, y = cx + tx * 0.9, cy + ty * 0.9
            t = f"translate({n(x)} {n(y)}) scale(0.86 {n(0.86 * flip)}) translate(-50 -60)"
            body.append(path(TOOTH_PATH, fill="#C2EBFB", stroke="#9ED3FA", stroke_width=5, transform=t))
    # Bottom lip of the light box: a little tab.
    body.append(part(shape_of("rect", x=w / 2 - 60, y=h - 40, width=120, height=26, rx=13), "cloud",
                     (w / 2 - 40, h - 36), outline=5))
    return document(w, h, "\n  ".join(body))


def xray_caries():
    body = [
        circle(30, 30, 26, fill="#FFE07A", opacity="0.45"),
        part(shape_of("circle", cx=30, cy=30, r=16), "gold", (24, 24), outline=5,
             highlight=lambda light: circle(25, 24, 5, fill=light)),
    ]
    return document(60, 60, "\n  ".join(body))


PICTURES = {
    "tooth.svg": tooth,
    "tooth_tartar.svg": tartar,
    "tooth_dirt.svg": dirt,
    "tooth_caries.svg": caries,
    "mouth_mask.svg": mouth_mask,
    "leftover_radish.svg": leftover_radish,
    "leftover_leaf.svg": leftover_leaf,
    "leftover_cracker.svg": leftover_cracker,
    "tray.svg": tray,
    "xray_film.svg": xray_film,
    "xray_caries.svg": xray_caries,
}
