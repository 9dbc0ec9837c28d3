"""Dinosaur stickers: six kinds, each in its own colours, with a little
accessory, facing either way."""

import math

from svgkit import PAL, PLUM, WHITE, circle, ellipse, heart, path, poly, rrect, star


def toes(s, x, y, w):
    for i in range(3):
        s.flat(circle(x + w * (0.25 + 0.25 * i), y, 2.2), WHITE)


def legs(s, row, spots):
    for x, y, w, h, r in spots:
        s.part(rrect(x, y, w, h, 7), row, hl=False)
        toes(s, x, y + h - 5, w)


def accessory(s, kind, hx, hy, hr, second):
    """Something the dinosaur wears; (hx, hy) is the top of the head."""
    if kind == "hat":
        s.part(poly([(hx - 13, hy + 4), (hx + 13, hy + 4), (hx + 2, hy - 26)]), second, hl=False)
        s.part(circle(hx + 2, hy - 27, 6), "sun", hl=False)
    elif kind == "bow":
        s.part(ellipse(hx - 10, hy - 2, 10, 7, -20), second, hl=False)
        s.part(ellipse(hx + 10, hy - 2, 10, 7, 20), second, hl=False)
        s.part(circle(hx, hy - 1, 5), second, hl=False)
    elif kind == "crown":
        s.part(poly([(hx - 16, hy + 3), (hx - 18, hy - 16), (hx - 8, hy - 7), (hx, hy - 20), (hx + 8, hy - 7),
                     (hx + 18, hy - 16), (hx + 16, hy + 3)]), "gold", hl=False)
        s.flat(circle(hx, hy - 4, 3.5), PAL["red"][0])
    elif kind == "flower":
        for i in range(5):
            a = math.radians(i * 72 - 90)
            s.part(circle(hx + 8 * math.cos(a), hy - 6 + 8 * math.sin(a), 6), second, hl=False)
        s.flat(circle(hx, hy - 6, 5), PAL["sun"][0], outline=4)
    elif kind == "star":
        s.part(star(hx, hy - 8, 15, 8), "gold", hl=False)
    elif kind == "heart":
        s.part(heart(hx, hy - 8, 24), second, hl=False)
    elif kind == "cap":
        s.part(path(f"M{hx - 18} {hy + 4} Q{hx - 18} {hy - 18} {hx} {hy - 18} Q{hx + 18} {hy - 18} {hx + 18} {hy + 4} Z",
                    (hx - 18, hy - 18, hx + 18, hy + 4)), second, hl=False)
        s.part(rrect(hx + 8, hy - 2, 22, 8, 4), second, hl=False)


def balloon(s, row, x, y):
    s.stroke([(x, y + 22), (x + 6, y + 42), (x + 2, y + 58)], 4, PLUM, curve=True)
    s.part(ellipse(x, y, 14, 17), row)
    s.part(poly([(x - 4, y + 19), (x + 4, y + 19), (x, y + 24)]), row, hl=False)


def rex(s, row, belly):
    s.part(path("M52 96 Q26 100 14 86 Q12 100 24 110 Q40 120 60 114 Z", (14, 86, 60, 118)), row, hl=False)
    legs(s, row, [(50, 102, 20, 30, 7), (76, 104, 20, 28, 7)])
    s.part(ellipse(68, 94, 30, 26), row)
    s.part(ellipse(72, 100, 16, 16), belly, hl=False)
    s.part(circle(94, 58, 30), row)
    s.part(ellipse(110, 72, 20, 14), row, hl=False)
    s.line([(84, 90), (94, 96)], 6, PAL[row][0], outline=4.5, sil=False)
    s.face(90, 56, gap=10, eye=16, mouth=16)
    s.flat(circle(122, 68, 2.5), PLUM)
    return (92, 30, 30)


def longneck(s, row, belly):
    s.part(path("M46 100 Q20 100 12 82 Q8 104 22 114 Q36 122 56 116 Z", (10, 82, 56, 120)), row, hl=False)
    legs(s, row, [(40, 100, 18, 30, 7), (84, 100, 18, 30, 7)])
    s.part(ellipse(66, 96, 36, 24), row)
    s.line([(86, 88), (98, 58), (100, 42)], 20, PAL[row][0], curve=True)
    s.part(ellipse(108, 38, 20, 16), row)
    for x, y in ((56, 84), (72, 80), (66, 96)):
        s.flat(circle(x, y, 4.5), PAL[belly][0])
    s.face(108, 36, gap=8, eye=13, mouth=11)
    return (106, 22, 20)


def trike(s, row, frill):
    s.part(path("M40 98 Q18 96 12 84 Q10 104 24 112 Q36 118 50 112 Z", (10, 84, 50, 118)), row, hl=False)
    legs(s, row, [(34, 104, 18, 26, 7), (70, 104, 18, 26, 7)])
    s.part(ellipse(60, 96, 34, 24), row)
    s.union([circle(100 + 26 * math.cos(math.radians(-150 + i * 40)),
                    70 + 26 * math.sin(math.radians(-150 + i * 40)), 10) for i in range(5)] +
            [circle(100, 72, 26)], frill)
    s.part(ellipse(104, 82, 22, 20), row)
    s.part(poly([(90, 62), (96, 61), (88, 40)]), "cream", hl=False)
    s.part(poly([(110, 62), (116, 62), (118, 40)]), "cream", hl=False)
    s.part(poly([(118, 86), (124, 82), (132, 74)]), "cream", hl=False)
    s.face(104, 80, gap=9, eye=13, mouth=12)
    return (100, 46, 26)


def stego(s, row, plates):
    for x, y, r in ((44, 66, 10), (62, 58, 12), (80, 60, 11), (96, 70, 9)):
        s.part(poly([(x - r, y + 10), (x, y - r - 4), (x + r, y + 10)]), plates, hl=False)
    s.part(path("M36 100 Q16 104 10 88 Q6 108 20 116 Q32 120 44 114 Z", (6, 88, 44, 120)), row, hl=False)
    s.line([(14, 92), (8, 84)], 5, PAL["cream"][0], outline=4.5)
    legs(s, row, [(40, 104, 18, 26, 7), (76, 104, 18, 26, 7)])
    s.part(ellipse(68, 96, 36, 24), row)
    s.part(ellipse(112, 96, 20, 16), row)
    s.face(114, 94, gap=8, eye=12, mouth=10)
    return (112, 80, 18)


def ankylo(s, row, shell):
    s.part(circle(16, 98, 11), shell, hl=False)
    s.line([(26, 100), (40, 102)], 9, PAL[row][0])
    legs(s, row, [(42, 106, 18, 22, 7), (80, 106, 18, 22, 7)])
    s.part(path("M30 108 Q32 66 72 66 Q112 66 112 108 Z", (30, 66, 112, 108)), shell)
    for x, y in ((48, 90), (64, 80), (82, 80), (96, 92), (70, 96)):
        s.flat(circle(x, y, 5), PAL[row][1], outline=4)
    s.part(ellipse(118, 98, 18, 15), row)
    s.face(120, 96, gap=7, eye=11, mouth=10)
    return (118, 84, 16)


def ptero(s, row, wing):
    s.part(path("M62 70 Q30 40 12 56 Q26 66 24 84 Q44 74 64 86 Z", (12, 40, 64, 86)), wing, hl=False)
    s.part(path("M88 70 Q120 40 138 56 Q124 66 126 84 Q106 74 86 86 Z", (86, 40, 138, 86)), wing, hl=False)
    s.part(ellipse(75, 90, 20, 26), row)
    s.part(ellipse(75, 98, 11, 14), "cream", hl=False)
    legs(s, row, [(62, 110, 10, 18, 5), (80, 110, 10, 18, 5)])
    s.part(path("M62 50 Q60 24 84 24 Q96 30 90 44 Z", (60, 24, 96, 50)), row, hl=False)
    s.part(circle(75, 56, 20), row)
    s.part(poly([(88, 58), (112, 62), (88, 68)]), "sun", hl=False)
    s.face(72, 54, gap=8, eye=12, mouth=0.1, cheeks=True)
    return (72, 34, 18)


KINDS = {"rex": rex, "longneck": longneck, "trike": trike, "stego": stego, "ankylo": ankylo, "ptero": ptero}
SECOND = {"rex": "cream", "longneck": "cream", "trike": "lavender", "stego": "gold", "ankylo": "gold", "ptero": "sun"}

# (kind, colour, second colour, accessory, mirrored)
DINOS = [
    ("rex", "green", "cream", None, False), ("rex", "tangerine", "sun", "crown", True),
    ("rex", "lavender", "cream", "bow", False), ("rex", "teal", "sun", "hat", False),
    ("rex", "red", "cream", "balloon", True), ("rex", "blue", "sky", "cap", False),
    ("longneck", "blue", "sky", None, False), ("longneck", "meadow", "green", "flower", True),
    ("longneck", "pink", "cream", "bow", False), ("longneck", "sun", "tangerine", "hat", True),
    ("longneck", "teal", "meadow", "star", False), ("longneck", "lavender", "pink", "balloon", False),
    ("trike", "pink", "lavender", None, False), ("trike", "green", "sun", "crown", True),
    ("trike", "tangerine", "red", "flower", False), ("trike", "blue", "teal", "heart", True),
    ("trike", "sun", "tangerine", "bow", False), ("trike", "lavender", "pink", "cap", True),
    ("stego", "green", "tangerine", None, True), ("stego", "blue", "sun", "hat", False),
    ("stego", "pink", "lavender", "heart", True), ("stego", "tangerine", "teal", "star", False),
    ("stego", "teal", "pink", "balloon", True), ("stego", "meadow", "red", "crown", False),
    ("ankylo", "tangerine", "gold", None, False), ("ankylo", "green", "meadow", "bow", True),
    ("ankylo", "blue", "lavender", "crown", False), ("ankylo", "lavender", "teal", "flower", True),
    ("ankylo", "red", "sun", "hat", False), ("ankylo", "teal", "blue", "heart", True),
    ("ptero", "teal", "sky", None, False), ("ptero", "pink", "lavender", "bow", True),
    ("ptero", "tangerine", "sun", "star", False), ("ptero", "lavender", "pink", "crown", True),
    ("ptero", "green", "meadow", "hat", False), ("ptero", "blue", "teal", "heart", True),
]

ACCESSORY_COLOUR = ["red", "pink", "sun", "blue", "lavender", "teal"]


def make(s, kind, row, second, acc, mirrored, n):
    hx, hy, hr = KINDS[kind](s, row, second)
    if acc == "balloon":
        balloon(s, ACCESSORY_COLOUR[n % len(ACCESSORY_COLOUR)], 28, 30)
    elif acc:
        other = ACCESSORY_COLOUR[(n + 1) % len(ACCESSORY_COLOUR)]
        if other == row:
            other = ACCESSORY_COLOUR[(n + 2) % len(ACCESSORY_COLOUR)]
        accessory(s, acc, hx, hy, hr, other)
    if mirrored:
        s.group = "translate(150 0) scale(-1 1)"


def names():
    out = []
    for i, (kind, row, second, acc, mirrored) in enumerate(DINOS):
        name = f"dino_{kind}_{row}" + (f"_{acc}" if acc else "")
        out.append((name, lambda s, a=(kind, row, second, acc, mirrored, i): make(s, *a)))
    return out
