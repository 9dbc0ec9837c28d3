"""Dinosaur stickers: six kinds, each sticker its own little scene. A
dinosaur gets a pose (standing, running, lying down, a baby, flying), a mood,
a coat (plain, spots, stripes), something it is doing and a backdrop, so that
no two of a kind share an outline, colours and story."""

import math

from svgkit import PAL, PLUM, WHITE, about, circle, egg, ellipse, heart, path, poly, rrect, star


def P(row):
    return PAL[row][0]


class Pose:
    def __init__(self, legs="stand", eyes="open", say="open", coat=None, arm=None, eye=1.0):
        self.legs, self.eyes, self.say, self.coat, self.arm, self.eye = legs, eyes, say, coat, arm, eye


def toes(s, x, y, w):
    for i in range(3):
        s.flat(circle(x + w * (0.25 + 0.25 * i), y, 2.2), WHITE)


def legs(s, row, spots, style):
    for i, (x, y, w, h, r) in enumerate(spots):
        if style == "tuck":
            s.part(rrect(x - 2, y + 2, w + 4, h * 0.5, 7), row, hl=False)
            continue
        leg = rrect(x, y, w, h, 7)
        if style == "run":
            leg.rot = 24 if i % 2 else -24
            leg.rc = (x + w / 2, y)
        s.part(leg, row, hl=False)
        if style != "run":
            toes(s, x, y + h - 5, w)


def coat(s, row, kind, spots):
    """Spots or stripes inside the body, in the body's own tints."""
    if kind == "spots":
        for x, y, r in spots:
            s.flat(circle(x, y, r), PAL[row][1], outline=4)
    elif kind == "stripes":
        for x, y, r in spots:
            s.stroke([(x - 3, y - r), (x + 2, y), (x - 3, y + r)], 6, PAL[row][2], curve=True)


def rex(s, row, belly, o):
    s.part(path("M52 96 Q26 100 14 86 Q12 100 24 110 Q40 120 60 114 Z", (14, 86, 60, 118)), row, hl=False)
    legs(s, row, [(50, 102, 20, 30, 7), (76, 104, 20, 28, 7)], o.legs)
    s.part(ellipse(68, 94, 30, 26), row)
    coat(s, row, o.coat, [(50, 86, 5), (58, 106, 4), (86, 82, 4)])
    s.part(ellipse(72, 100, 16, 16), belly, hl=False)
    s.part(circle(94, 58, 30), row)
    s.part(ellipse(110, 72, 20, 14), row, hl=False)
    if o.arm == "wave":
        s.line([(84, 88), (98, 78), (104, 62)], 7, P(row), outline=4.5, sil=True)
        hand = (104, 60)
    elif o.arm == "hold":
        s.line([(84, 90), (100, 92)], 7, P(row), outline=4.5, sil=False)
        hand = (102, 92)
    else:
        s.line([(84, 90), (94, 96)], 6, P(row), outline=4.5, sil=False)
        hand = (96, 96)
    s.face(90, 56, gap=10, eye=16 * o.eye, mouth=16, eyes=o.eyes, say=o.say)
    s.flat(circle(122, 68, 2.5), PLUM)
    return {"top": (92, 30), "mouth": (118, 76), "hand": hand, "feet": 132}


def longneck(s, row, belly, o):
    s.part(path("M46 100 Q20 100 12 82 Q8 104 22 114 Q36 122 56 116 Z", (10, 82, 56, 120)), row, hl=False)
    legs(s, row, [(40, 100, 18, 30, 7), (84, 100, 18, 30, 7)], o.legs)
    s.part(ellipse(66, 96, 36, 24), row)
    s.line([(86, 88), (98, 58), (100, 42)], 20, P(row), curve=True)
    s.part(ellipse(108, 38, 20, 16), row)
    if o.coat:
        coat(s, row, o.coat, [(50, 90, 5), (66, 84, 5), (82, 94, 4), (62, 104, 4)])
    else:
        for x, y in ((56, 84), (72, 80), (66, 96)):
            s.flat(circle(x, y, 4.5), P(belly))
    s.face(108, 36, gap=8, eye=13 * o.eye, mouth=11, eyes=o.eyes, say=o.say)
    return {"top": (106, 22), "mouth": (124, 46), "hand": (118, 120), "feet": 130}


def trike(s, row, frill, o):
    s.part(path("M40 98 Q18 96 12 84 Q10 104 24 112 Q36 118 50 112 Z", (10, 84, 50, 118)), row, hl=False)
    legs(s, row, [(34, 104, 18, 26, 7), (70, 104, 18, 26, 7)], o.legs)
    s.part(ellipse(60, 96, 34, 24), row)
    coat(s, row, o.coat, [(40, 92, 5), (56, 84, 4), (54, 104, 4)])
    s.union([circle(100 + 26 * math.cos(math.radians(-150 + i * 40)),
                    70 + 26 * math.sin(math.radians(-150 + i * 40)), 10) for i in range(5)] +
            [circle(100, 72, 26)], frill)
    s.part(ellipse(104, 82, 22, 20), row)
    s.part(poly([(90, 62), (96, 61), (88, 40)]), "cream", hl=False)
    s.part(poly([(110, 62), (116, 62), (118, 40)]), "cream", hl=False)
    s.part(poly([(118, 86), (124, 82), (132, 74)]), "cream", hl=False)
    s.face(104, 80, gap=9, eye=13 * o.eye, mouth=12, eyes=o.eyes, say=o.say)
    return {"top": (102, 44), "mouth": (122, 96), "hand": (128, 118), "feet": 130}


def stego(s, row, plates, o):
    for x, y, r in ((44, 66, 10), (62, 58, 12), (80, 60, 11), (96, 70, 9)):
        s.part(poly([(x - r, y + 10), (x, y - r - 4), (x + r, y + 10)]), plates, hl=False)
    s.part(path("M36 100 Q16 104 10 88 Q6 108 20 116 Q32 120 44 114 Z", (6, 88, 44, 120)), row, hl=False)
    s.line([(14, 92), (8, 84)], 5, P("cream"), outline=4.5)
    legs(s, row, [(40, 104, 18, 26, 7), (76, 104, 18, 26, 7)], o.legs)
    s.part(ellipse(68, 96, 36, 24), row)
    coat(s, row, o.coat, [(50, 92, 5), (66, 86, 5), (84, 92, 4), (62, 106, 4)])
    s.part(ellipse(112, 96, 20, 16), row)
    s.face(114, 94, gap=8, eye=12 * o.eye, mouth=10, eyes=o.eyes, say=o.say)
    return {"top": (112, 80), "mouth": (128, 104), "hand": (132, 122), "feet": 130}


def ankylo(s, row, shell, o):
    s.part(circle(16, 98, 11), shell, hl=False)
    s.line([(26, 100), (40, 102)], 9, P(row))
    legs(s, row, [(42, 106, 18, 22, 7), (80, 106, 18, 22, 7)], o.legs)
    s.part(path("M30 108 Q32 66 72 66 Q112 66 112 108 Z", (30, 66, 112, 108)), shell)
    if o.coat == "stripes":
        for x in (50, 70, 90):
            s.stroke([(x - 4, 72), (x, 88), (x - 2, 104)], 6, PAL[shell][2], curve=True)
    else:
        spots = ((48, 90), (64, 80), (82, 80), (96, 92), (70, 96))
        for x, y in spots if o.coat == "spots" else spots[1:3]:
            s.flat(circle(x, y, 5), PAL[row][1], outline=4)
    s.part(ellipse(118, 98, 18, 15), row)
    s.face(120, 96, gap=7, eye=11 * o.eye, mouth=10, eyes=o.eyes, say=o.say)
    return {"top": (118, 84), "mouth": (134, 104), "hand": (138, 124), "feet": 128}


def ptero(s, row, wing, o):
    if o.arm == "down":  # wings folded along the body
        s.part(path("M58 74 Q30 82 26 116 Q44 106 62 104 Z", (26, 74, 62, 116)), wing, hl=False)
        s.part(path("M92 74 Q120 82 124 116 Q106 106 88 104 Z", (88, 74, 124, 116)), wing, hl=False)
    else:
        s.part(path("M62 70 Q30 40 12 56 Q26 66 24 84 Q44 74 64 86 Z", (12, 40, 64, 86)), wing, hl=False)
        s.part(path("M88 70 Q120 40 138 56 Q124 66 126 84 Q106 74 86 86 Z", (86, 40, 138, 86)), wing, hl=False)
    s.part(ellipse(75, 90, 20, 26), row)
    s.part(ellipse(75, 98, 11, 14), "cream", hl=False)
    coat(s, row, o.coat, [(62, 80, 3.5), (88, 80, 3.5)])
    legs(s, row, [(62, 110, 10, 18, 5), (80, 110, 10, 18, 5)], o.legs)
    s.part(path("M62 50 Q60 24 84 24 Q96 30 90 44 Z", (60, 24, 96, 50)), row, hl=False)
    s.part(circle(75, 56, 20), row)
    s.part(poly([(88, 58), (112, 62), (88, 68)]), "sun", hl=False)
    s.face(72, 54, gap=8, eye=12 * o.eye, mouth=0.1 if o.say == "open" else 9, eyes=o.eyes, say=o.say)
    return {"top": (72, 34), "mouth": (110, 62), "hand": (75, 116), "feet": 128}


KINDS = {"rex": rex, "longneck": longneck, "trike": trike, "stego": stego, "ankylo": ankylo, "ptero": ptero}

# Backdrops, behind the dinosaur ------------------------------------------------------------------


def cloud_puff(s, x, y, k=1.0):
    s.union([circle(x + dx * k, y + dy * k, r * k) for dx, dy, r in ((-14, 4, 12), (14, 4, 12), (0, -4, 15))],
            "cloud", outline=5)


def disc(s, row):
    s.part(circle(75, 78, 64), row, hl=False)


def backdrop(s, kind):
    if kind == "day":
        disc(s, "sky")
        for i in range(8):
            a = math.radians(i * 45)
            s.part(ellipse(30 + 22 * math.cos(a), 32 + 22 * math.sin(a), 6, 4, i * 45), "gold", hl=False,
                   outline=5)
        s.part(circle(30, 32, 15), "sun", outline=5)
    elif kind == "night":
        disc(s, "deepblue")
        s.part(path("M118 14 Q96 18 96 40 Q96 62 120 64 Q104 54 104 40 Q104 24 118 14 Z", (96, 14, 120, 64)), "sun",
               hl=False, outline=5)
        for x, y, r in ((40, 30, 7), (62, 22, 5), (26, 62, 5), (136, 84, 5)):
            s.flat(poly_star(x, y, r), P("sun"), outline=3.5)
    elif kind == "dawn":
        disc(s, ("#FFF0A0", "#FFFFFF", "#FFD83D"))
        s.part(path("M20 110 Q20 60 66 60 Q112 60 112 110 Z", (20, 60, 112, 110)), "tangerine", hl=False, outline=5)
        cloud_puff(s, 120, 40, 0.9)
    elif kind == "snow":
        disc(s, "mist")
        s.part(path("M12 112 Q75 92 138 112 Q130 142 75 142 Q20 142 12 112 Z", (12, 92, 138, 142)), "cloud", hl=False)
        for x, y in ((30, 40), (120, 30), (40, 80), (134, 70), (80, 20)):
            for a in (0, 60, 120):
                r = math.radians(a)
                s.stroke([(x - 6 * math.cos(r), y - 6 * math.sin(r)), (x + 6 * math.cos(r), y + 6 * math.sin(r))],
                         3.5, PAL["sky"][2])
    elif kind == "pond":
        s.part(ellipse(75, 122, 68, 22), "blue", hl=False)
        for x, y, w in ((32, 118, 14), (110, 126, 16), (72, 134, 12)):
            s.stroke([(x - w, y), (x, y - 4), (x + w, y)], 4, PAL["blue"][1], curve=True)
    elif kind == "hill":
        s.part(path("M6 138 Q20 96 75 98 Q130 96 144 138 Z", (6, 96, 144, 138)), "meadow", hl=False)
        for x in (20, 132):
            s.stroke([(x - 5, 130), (x - 2, 122)], 4, PAL["meadow"][2])
            s.stroke([(x + 4, 130), (x + 3, 120)], 4, PAL["meadow"][2])
    elif kind == "leaves":
        s.part(path("M14 138 Q2 80 40 40 Q50 96 36 138 Z", (2, 40, 50, 138)), "green", hl=False)
        s.part(path("M136 138 Q150 76 118 30 Q104 92 116 138 Z", (104, 30, 150, 138)), "deepgreen", hl=False)
        s.stroke([(24, 136), (34, 90), (40, 44)], 4, PAL["green"][2], curve=True)
        s.stroke([(126, 136), (122, 84), (118, 34)], 4, PAL["deepgreen"][2], curve=True)
    elif kind == "garden":
        for x, h, row in ((18, 64, "pink"), (40, 50, "sun"), (134, 60, "lavender"), (114, 44, "red")):
            s.line([(x, 140), (x, 140 - h)], 5, P("green"), outline=4)
            for i in range(5):
                a = math.radians(i * 72 - 90)
                s.part(circle(x + 8 * math.cos(a), 140 - h + 8 * math.sin(a), 6), row, hl=False, outline=4)
            s.flat(circle(x, 140 - h, 4.5), P("sun"), outline=3.5)
    elif kind == "beach":
        s.part(rrect(8, 76, 134, 40, 20), "sky", hl=False)
        s.part(path("M4 140 Q10 108 75 110 Q140 108 146 140 Z", (4, 108, 146, 140)), "cream", hl=False)
        s.part(star(30, 128, 8, 4), "red", hl=False, outline=4)
    elif kind == "rainbow":
        for r, row in ((64, "red"), (54, "sun"), (44, "green"), (34, "blue")):
            s.raw(f'<path d="M{75 - r} 104 A{r} {r} 0 0 1 {75 + r} 104" fill="none" stroke="{PLUM}" '
                  f'stroke-width="16"/>')
        for r, row in ((64, "red"), (54, "sun"), (44, "green"), (34, "blue")):
            s.raw(f'<path d="M{75 - r} 104 A{r} {r} 0 0 1 {75 + r} 104" fill="none" stroke="{P(row)}" '
                  f'stroke-width="9"/>')
        s.sil.append(path("M6 104 A69 69 0 0 1 144 104 Z", (6, 35, 144, 104)))
        cloud_puff(s, 16, 106, 0.9)
        cloud_puff(s, 134, 106, 0.9)
    elif kind == "nest":
        pass  # drawn in front of the feet, with the props
    elif kind == "clouds":
        cloud_puff(s, 26, 40, 1.1)
        cloud_puff(s, 124, 30, 0.9)
        cloud_puff(s, 130, 96, 0.8)


def poly_star(x, y, r):
    return star(x, y, r, r * 0.5)


# Things a dinosaur holds or does ----------------------------------------------------------------


def prop(s, kind, a, row):
    hx, hy = a["top"]
    mx, my = a["mouth"]
    ax, ay = a["hand"]
    if kind == "leaf":
        s.part(ellipse(mx + 10, my - 2, 15, 7, -25), "green", hl=False)
        s.stroke([(mx - 2, my + 2), (mx + 22, my - 7)], 3.5, PAL["green"][2])
    elif kind == "book":
        s.part(path(f"M{ax - 22} {ay - 4} L{ax} {ay + 2} L{ax} {ay + 26} L{ax - 22} {ay + 20} Z",
                    (ax - 22, ay - 4, ax, ay + 26)), "red", hl=False, outline=5)
        s.part(path(f"M{ax} {ay + 2} L{ax + 22} {ay - 4} L{ax + 22} {ay + 20} L{ax} {ay + 26} Z",
                    (ax, ay - 4, ax + 22, ay + 26)), "cream", hl=False, outline=5)
        for k in (6, 12):
            s.stroke([(ax + 5, ay + k), (ax + 17, ay + k - 3)], 3, PAL["cream"][2])
    elif kind == "crown":
        s.part(poly([(hx - 16, hy + 3), (hx - 18, hy - 16), (hx - 8, hy - 7), (hx, hy - 20), (hx + 8, hy - 7),
                     (hx + 18, hy - 16), (hx + 16, hy + 3)]), "gold", hl=False)
        s.flat(circle(hx, hy - 4, 3.5), P("red"))
    elif kind == "bow":
        s.part(ellipse(hx - 10, hy - 2, 10, 7, -20), row, hl=False)
        s.part(ellipse(hx + 10, hy - 2, 10, 7, 20), row, hl=False)
        s.part(circle(hx, hy - 1, 5), row, hl=False)
    elif kind == "cap":
        s.part(path(f"M{hx - 18} {hy + 4} Q{hx - 18} {hy - 18} {hx} {hy - 18} Q{hx + 18} {hy - 18} {hx + 18} {hy + 4} Z",
                    (hx - 18, hy - 18, hx + 18, hy + 4)), row, hl=False)
        s.part(rrect(hx + 8, hy - 2, 22, 8, 4), row, hl=False)
    elif kind == "party":
        s.part(poly([(hx - 13, hy + 4), (hx + 13, hy + 4), (hx + 2, hy - 26)]), row, hl=False)
        s.flat(circle(hx - 2, hy - 6, 3), P("sun"))
        s.part(circle(hx + 2, hy - 27, 6), "sun", hl=False)
    elif kind == "woolly":
        s.part(path(f"M{hx - 18} {hy + 6} Q{hx - 18} {hy - 16} {hx} {hy - 16} Q{hx + 18} {hy - 16} {hx + 18} {hy + 6} Z",
                    (hx - 18, hy - 16, hx + 18, hy + 6)), row, hl=False)
        s.part(rrect(hx - 20, hy, 40, 9, 4.5), "cloud", hl=False)
        s.part(circle(hx, hy - 18, 7), "cloud", hl=False)
    elif kind == "flower":
        for i in range(5):
            a_ = math.radians(i * 72 - 90)
            s.part(circle(hx + 8 * math.cos(a_), hy - 6 + 8 * math.sin(a_), 6), row, hl=False)
        s.flat(circle(hx, hy - 6, 5), P("sun"), outline=4)
    elif kind == "icecream":
        s.part(poly([(ax - 9, ay - 4), (ax + 9, ay - 4), (ax, ay + 22)]), "honey", hl=False, outline=5)
        s.part(circle(ax, ay - 10, 11), row, outline=5)
    elif kind == "ball":
        s.part(circle(ax - 4, ay - 2, 15), "cloud", hl=False)
        s.raw(f'<path d="M{ax - 4} {ay - 17} Q{ax + 8} {ay - 2} {ax - 4} {ay + 13}" fill="none" stroke="{P(row)}" '
              f'stroke-width="7"/>')
        s.raw(f'<circle cx="{ax - 4}" cy="{ay - 2}" r="15" fill="none" stroke="{PLUM}" stroke-width="5"/>')
    elif kind == "shell":
        s.part(path("M30 112 L42 102 L52 114 L64 100 L76 114 L88 100 L100 114 L110 102 L120 112 "
                    "Q124 142 75 142 Q26 142 30 112 Z", (26, 100, 124, 142)), "cream")
        s.flat(circle(52, 128, 4), P("sky"))
        s.flat(circle(96, 126, 5), P("sky"))
    elif kind == "heart":
        s.part(heart(mx + 6, my + 4, 22), row, hl=False, outline=5)
    elif kind == "scarf":
        s.line([(hx - 16, hy + 34), (hx + 8, hy + 40)], 9, P(row), outline=4.5)
        s.line([(hx - 12, hy + 38), (hx - 16, hy + 56)], 8, P(row), outline=4.5)


def scene_prop(s, kind, a, row):
    """Props around the dinosaur, drawn outside its pose."""
    mx, my = a["mouth"]
    ax, ay = a["hand"]
    if kind == "kite":
        s.stroke([(ax, ay), (60, 70), (34, 40)], 3, PLUM, curve=True)
        s.part(poly([(34, 14), (50, 34), (34, 56), (18, 34)]), row, hl=False, outline=5)
        s.stroke([(18, 34), (50, 34)], 3, PAL[row][2])
        s.stroke([(34, 56), (30, 70), (38, 82)], 3, PLUM, curve=True)
        s.part(ellipse(31, 70, 5, 3, 30), "sun", hl=False, outline=3.5, sil=False)
    elif kind == "balloon":
        s.stroke([(28, 52), (34, 72), (ax - 4, ay)], 4, PLUM, curve=True)
        s.part(ellipse(28, 30, 14, 17), row)
        s.part(poly([(24, 49), (32, 49), (28, 54)]), row, hl=False)
    elif kind == "zzz":
        for x, y, k in ((24, 44, 8), (38, 26, 6), (52, 14, 4.5)):
            pts = [(x - k, y - k), (x + k, y - k), (x - k, y + k), (x + k, y + k)]
            s.stroke(pts, 4 + 5, PLUM)
            s.stroke(pts, 4, WHITE)
    elif kind == "notes":
        for x, y in ((24, 50), (52, 26)):
            s.flat(ellipse(x, y + 18, 10, 7.5, -20), PLUM, sil=True)
            s.line([(x + 8, y + 15), (x + 8, y - 8), (x + 19, y - 2)], 5.5, PLUM, outline=0)
            s.sil.append(circle(x + 6, y + 4, 12))
    elif kind == "motion":
        for y, w in ((70, 16), (86, 22), (102, 14)):
            s.line([(10, y), (10 + w, y)], 5, PAL["sky"][1], outline=3.5)
    elif kind == "splash":
        for x, y, r in ((26, 100, 5), (40, 86, 4), (118, 92, 5), (132, 104, 4)):
            s.part(egg(x, y, r * 2, r * 2.6), "sky", hl=False, outline=3.5)
    elif kind == "bubbles":
        for x, y, r in ((28, 62, 8), (44, 40, 6), (124, 40, 7), (110, 20, 5)):
            s.flat(circle(x, y, r), PAL["sky"][1], outline=3.5, sil=True)
            s.flat(circle(x - r * 0.35, y - r * 0.35, r * 0.25), WHITE)
    elif kind == "sparkles":
        for x, y, r in ((22, 40, 9), (128, 24, 7), (34, 112, 6), (136, 112, 8)):
            s.part(star(x, y, r, r * 0.45, 4), "gold", hl=False, outline=4)
    elif kind == "butterfly":
        for dx in (-7, 7):
            s.part(ellipse(36 + dx, 32, 7, 9, dx * 3), row, hl=False, outline=4)
        s.line([(36, 26), (36, 40)], 3, PLUM, outline=0, sil=False)
    elif kind == "egg":
        s.part(egg(28, 118, 22, 28), "sky", outline=5)
    elif kind == "nest":
        s.part(path("M12 116 Q16 144 75 144 Q134 144 138 116 Q75 126 12 116 Z", (12, 112, 138, 144)), "wood")
        for y in (128, 136):
            s.stroke([(26, y - 4), (75, y + 2), (124, y - 4)], 3.5, PAL["brown"][0], curve=True)


def pose_matrix(pose):
    if pose == "baby":
        return about(75, 134, 0.74)
    if pose == "run":
        return about(75, 120, 0.96, -8)
    if pose == "jump":
        return about(75, 120, 0.94, 6, 0, -10)
    if pose == "lie":
        return about(75, 130, 1, 0, 0, 12)
    if pose == "fly":
        return about(75, 80, 0.94, -12, 0, -6)
    return None


def apply(m, p):
    if not m:
        return p
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


# name, kind, colour, second, pose, legs/arm/coat, eyes, say, backdrop, props on the body, props around, prop colour,
# mirrored
DINOS = [
    ("dino_rex_waving", "rex", "green", "cream", "stand", ("stand", "wave", "spots"), "open", "open", "day", [], [],
     None, False),
    ("dino_rex_running", "rex", "tangerine", "sun", "run", ("run", None, "stripes"), "open", "grin", "hill", [],
     ["motion"], None, True),
    ("dino_rex_sleeping", "rex", "lavender", "cream", "lie", ("tuck", None, None), "sleep", "smile", "night",
     ["woolly"], ["zzz"], "pink", False),
    ("dino_rex_kite", "rex", "teal", "sun", "stand", ("stand", "hold", "spots"), "happy", "open", "clouds", [],
     ["kite"], "red", True),
    ("dino_rex_hatching", "rex", "red", "cream", "baby", ("stand", None, None), "open", "o", "nest", ["shell"], [],
     None, False),
    ("dino_rex_reading", "rex", "blue", "sky", "lie", ("tuck", "hold", "stripes"), "happy", "smile", "leaves",
     ["book"], [], None, True),
    ("dino_longneck_eating", "longneck", "blue", "sky", "stand", ("stand", None, None), "open", "munch", "leaves",
     ["leaf"], [], None, False),
    ("dino_longneck_splashing", "longneck", "meadow", "green", "stand", ("stand", None, "spots"), "happy", "grin",
     "pond", [], ["splash"], None, True),
    ("dino_longneck_baby", "longneck", "pink", "cream", "baby", ("stand", None, None), "open", "open", "garden",
     ["bow"], ["butterfly"], "lavender", False),
    ("dino_longneck_singing", "longneck", "sun", "tangerine", "stand", ("stand", None, "stripes"), "happy", "o",
     "rainbow", [], ["notes"], None, True),
    ("dino_longneck_snow", "longneck", "teal", "meadow", "stand", ("stand", None, "spots"), "open", "open", "snow",
     ["scarf", "woolly"], [], "red", False),
    ("dino_longneck_balloon", "longneck", "lavender", "pink", "jump", ("run", None, None), "wink", "grin", "dawn",
     [], ["balloon"], "red", False),
    ("dino_trike_charging", "trike", "pink", "lavender", "run", ("run", None, "spots"), "open", "grin", None, [],
     ["motion"], None, False),
    ("dino_trike_king", "trike", "green", "sun", "stand", ("stand", None, None), "wink", "open", "day", ["crown"],
     [], None, True),
    ("dino_trike_garden", "trike", "tangerine", "red", "stand", ("stand", None, "spots"), "open", "smile", "garden",
     ["flower"], ["butterfly"], "blue", False),
    ("dino_trike_bath", "trike", "teal", "blue", "lie", ("tuck", None, "stripes"), "happy", "open", "pond", [],
     ["bubbles"], None, True),
    ("dino_trike_hatching", "trike", "sun", "tangerine", "baby", ("stand", None, None), "open", "open", "nest",
     ["shell"], [], None, True),
    ("dino_trike_sleeping", "trike", "lavender", "pink", "lie", ("tuck", None, "stripes"), "sleep", "smile", "night",
     [], ["zzz"], None, False),
    ("dino_stego_eating", "stego", "green", "tangerine", "stand", ("stand", None, "spots"), "open", "munch", "hill",
     ["leaf"], [], None, True),
    ("dino_stego_beach", "stego", "blue", "sun", "stand", ("stand", None, "stripes"), "open", "open", "beach", [],
     [], None, False),
    ("dino_stego_icecream", "stego", "pink", "lavender", "lie", ("tuck", None, None), "happy", "grin", "clouds",
     ["icecream"], [], "sun", True),
    ("dino_stego_stars", "stego", "tangerine", "teal", "jump", ("run", None, "spots"), "open", "grin", "night",
     [], ["sparkles"], None, False),
    ("dino_stego_baby", "stego", "teal", "pink", "baby", ("stand", None, None), "open", "o", "leaves", ["bow"], [],
     "pink", True),
    ("dino_stego_snow", "stego", "meadow", "red", "stand", ("stand", None, "stripes"), "open", "o", "snow",
     ["woolly"], [], "blue", False),
    ("dino_ankylo_ball", "ankylo", "tangerine", "gold", "stand", ("stand", None, "spots"), "open", "open", "hill",
     ["ball"], [], "blue", False),
    ("dino_ankylo_waking", "ankylo", "green", "meadow", "lie", ("tuck", None, None), "sleep", "o", "dawn", [], [],
     None, True),
    ("dino_ankylo_reading", "ankylo", "blue", "lavender", "lie", ("tuck", None, "stripes"), "happy", "smile",
     "clouds", ["book"], [], None, False),
    ("dino_ankylo_garden", "ankylo", "lavender", "teal", "stand", ("stand", None, "spots"), "open", "open", "garden",
     ["flower"], ["butterfly"], "pink", True),
    ("dino_ankylo_splashing", "ankylo", "red", "sun", "run", ("run", None, None), "wink", "grin", "pond", [],
     ["splash"], None, False),
    ("dino_ankylo_party", "ankylo", "teal", "blue", "jump", ("run", None, "stripes"), "happy", "open", "rainbow",
     ["party"], ["sparkles"], "pink", True),
    ("dino_ptero_flying", "ptero", "teal", "sky", "fly", ("tuck", None, None), "open", "open", "clouds", [], [],
     None, False),
    ("dino_ptero_night", "ptero", "pink", "lavender", "fly", ("tuck", None, "spots"), "happy", "smile", "night", [],
     [], None, True),
    ("dino_ptero_nest", "ptero", "tangerine", "sun", "stand", ("tuck", "down", None), "open", "o", "nest", [],
     ["nest", "egg"], None, False),
    ("dino_ptero_beach", "ptero", "lavender", "pink", "stand", ("stand", "down", "stripes"), "wink", "grin", "beach",
     [], [], None, True),
    ("dino_ptero_rainbow", "ptero", "green", "meadow", "fly", ("tuck", None, "spots"), "open", "grin", "rainbow", [],
     [], None, False),
    ("dino_ptero_baby", "ptero", "blue", "teal", "baby", ("stand", "down", None), "open", "open", "day", ["heart"],
     ["balloon"], "pink", True),
]


def make(s, entry):
    (_, kind, row, second, pose, (legs_, arm, coat_), eyes, say, back, body_props, around, prop_row,
     mirrored) = entry
    prop_row = prop_row or "pink"
    backdrop(s, back)
    m = pose_matrix(pose)
    s.transform(m)
    o = Pose(legs_, eyes, say, coat_, arm, 1.25 if pose == "baby" else 1.0)
    anchors = KINDS[kind](s, row, second, o)
    for p in body_props:
        if p != "shell":
            prop(s, p, anchors, prop_row)
    s.transform(None)
    if back == "nest":
        scene_prop(s, "nest", anchors, prop_row)
    if "shell" in body_props:
        prop(s, "shell", anchors, prop_row)
    moved = {k: apply(m, v) if isinstance(v, tuple) else v for k, v in anchors.items()}
    for p in around:
        scene_prop(s, p, moved, prop_row)
    if mirrored:
        s.group = "translate(150 0) scale(-1 1)"


def names():
    return [(e[0], lambda s, e=e: make(s, e)) for e in DINOS]
