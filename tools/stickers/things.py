"""Eggs, plants, fruit, vehicles and the sky: one small drawing each."""

import math

from svgkit import PAL, PLUM, WHITE, circle, egg, ellipse, heart, path, poly, rrect, star


def P(row):
    return PAL[row][0]


# Eggs ---------------------------------------------------------------------------------------------


def egg_base(s, row, cx=75, cy=80, w=84, h=108):
    s.part(egg(cx, cy, w, h), row)


def egg_spots(row, spot):
    def draw(s):
        egg_base(s, row)
        for x, y, r in ((60, 60, 8), (90, 70, 10), (70, 96, 11), (96, 104, 7), (52, 88, 6), (80, 44, 5)):
            s.flat(circle(x, y, r), P(spot), outline=4)
    return draw


def egg_in_grass(row, spot):
    def draw(s):
        s.part(path("M10 128 Q20 96 75 100 Q130 96 140 128 Q75 140 10 128 Z", (10, 96, 140, 136)), "green", hl=False)
        e = egg(75, 84, 76, 100)
        e.rot, e.rc = 62, (75, 84)
        s.part(e, row)
        for x, y, r in ((52, 76, 7), (80, 70, 9), (102, 86, 7), (70, 96, 6)):
            s.flat(circle(x, y, r), P(spot), outline=4)
        for x in (26, 48, 104, 124):
            s.stroke([(x - 5, 128), (x - 2, 116)], 4, PAL["green"][2])
            s.stroke([(x + 4, 128), (x + 4, 114)], 4, PAL["green"][2])
    return draw


def egg_in_cup(row, stripe):
    def draw(s):
        s.part(egg(75, 62, 70, 90), row)
        for y, half in ((44, 26), (66, 32)):
            s.flat(rrect(75 - half, y - 5, 2 * half, 10, 5), P(stripe), outline=4)
        s.part(rrect(58, 118, 34, 12, 5), "tangerine", hl=False)
        s.part(path("M36 84 Q36 126 75 126 Q114 126 114 84 Z", (36, 84, 114, 126)), "tangerine")
        s.flat(circle(75, 104, 7), P("sun"), outline=4)
        s.face(75, 38, gap=11, eye=13, mouth=11, open_=False)
    return draw


def egg_stripes(row, stripe):
    def draw(s):
        egg_base(s, row)
        for y, half in ((58, 30), (82, 36), (106, 33)):
            s.flat(rrect(75 - half, y - 5, 2 * half, 10, 5), P(stripe), outline=4)
    return draw


def egg_zigzag(row, band):
    def draw(s):
        egg_base(s, row)
        pts = [(40 + i * 10, 80 + (-8 if i % 2 else 6)) for i in range(8)]
        s.stroke(pts, 9, PLUM)
        s.stroke(pts, 4.5, P(band))
    return draw


def egg_hearts(row, h):
    def draw(s):
        egg_base(s, row)
        for x, y, w in ((62, 66, 20), (90, 84, 24), (64, 104, 18)):
            s.flat(heart(x, y, w), P(h), outline=4)
    return draw


def egg_stars(row, st):
    def draw(s):
        egg_base(s, row)
        for x, y, r in ((64, 62, 11), (92, 86, 13), (66, 106, 9)):
            s.flat(star(x, y, r, r * 0.55), P(st), outline=4)
    return draw


def egg_face(row):
    """A little egg out for a walk, waving."""
    def draw(s):
        for x in (58, 92):
            s.part(ellipse(x, 132, 13, 7), "red", hl=False)
        s.line([(36, 86), (20, 62)], 7, P(row), outline=4.5)
        s.line([(114, 86), (128, 98)], 7, P(row), outline=4.5)
        egg_base(s, row, cy=76, w=80, h=104)
        s.face(75, 80, gap=12, eye=16, mouth=16)
    return draw


def egg_hatching(row, baby):
    def draw(s):
        s.part(ellipse(75, 46, 22, 22), baby)
        s.face(75, 46, gap=8, eye=12, mouth=10)
        s.part(path("M33 84 L45 74 L56 86 L67 72 L78 86 L90 72 L102 86 L117 76 Q122 132 75 134 Q28 132 33 84 Z",
                    (33, 72, 120, 134)), row)
    return draw


def egg_shell_hat(row, baby):
    def draw(s):
        s.part(ellipse(75, 74, 26, 24), baby)
        s.face(75, 76, gap=9, eye=13, mouth=11)
        s.part(path("M42 58 L52 64 L62 56 L75 64 L88 56 L98 64 L108 58 Q104 24 75 22 Q46 24 42 58 Z",
                    (42, 22, 108, 64), rot=14, rc=(75, 44)), row, hl=False)
        s.part(path("M30 100 L44 92 L54 104 L66 92 L78 104 L90 92 L102 104 L118 94 Q124 140 75 140 Q26 140 30 100 Z",
                    (26, 92, 124, 140)), row)
        for x, y in ((20, 40), (128, 60), (118, 20)):
            s.part(star(x, y, 8, 3.6, 4), "gold", hl=False, outline=4)
    return draw


def egg_peek(row, baby):
    def draw(s):
        egg_base(s, row, cy=86, h=96)
        s.part(path("M42 64 L52 56 L62 66 L75 54 L88 66 L98 56 L108 64 Q104 34 75 32 Q46 34 42 64 Z",
                    (42, 32, 108, 66), rot=-12, rc=(75, 50)), row, hl=False)
        s.eyes(75, 82, 10, 14)
        s.flat(circle(120, 36, 4), P("gold"))
        s.flat(circle(30, 40, 3), P("gold"))
        s.part(ellipse(60, 128, 0.1, 0.1), baby, hl=False, sil=False)
    return draw


def egg_nest(rows):
    def draw(s):
        for i, (x, row) in enumerate(zip((52, 98, 75), rows)):
            s.part(egg(x, 72 + (8 if i < 2 else -2), 42, 54), row)
        s.part(path("M18 96 Q20 136 75 136 Q130 136 132 96 Z", (18, 96, 132, 136)), "wood")
        for y in (106, 120):
            s.stroke([(30, y), (75, y + 6), (120, y)], 4, PAL["brown"][0], curve=True)
    return draw


EGGS = [
    ("egg_spotty_cream", egg_spots("cream", "green")), ("egg_spotty_blue", egg_in_grass("sky", "blue")),
    ("egg_stripes_pink", egg_stripes("pink", "cloud")), ("egg_stripes_meadow", egg_in_cup("meadow", "sun")),
    ("egg_zigzag_sun", egg_zigzag("sun", "tangerine")), ("egg_hearts_lavender", egg_hearts("lavender", "pink")),
    ("egg_stars_teal", egg_stars("teal", "sun")), ("egg_smiling_tangerine", egg_face("tangerine")),
    ("egg_hatching_green", egg_hatching("cream", "green")), ("egg_hatching_pink", egg_shell_hat("sky", "pink")),
    ("egg_peeking_red", egg_peek("red", "red")), ("egg_nest", egg_nest(["blue", "pink", "sun"])),
]

# Plants -------------------------------------------------------------------------------------------


def stem(s, x0, y0, x1, y1, leaf=True):
    s.line([(x0, y0), (x1, y1)], 7, P("green"))
    if leaf:
        my = (y0 + y1) / 2
        s.part(ellipse(x0 + 14, my, 14, 7, -30), "green", hl=False)


def flower(petal, centre, n=6, r=34, pr=15):
    def draw(s):
        stem(s, 75, 132, 75, 80)
        cy = 62
        for i in range(n):
            a = math.radians(i * 360 / n - 90)
            s.part(circle(75 + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a), pr), petal, hl=False)
        s.part(circle(75, cy, r * 0.5), centre)
        s.face(75, cy - 2, gap=7, eye=10, mouth=9)
    return draw


def bluebell(s):
    s.line([(40, 138), (44, 70), (84, 30), (120, 44)], 7, P("green"), curve=False)
    s.part(ellipse(30, 110, 18, 8, -60), "green", hl=False)
    for x, y, r in ((60, 50, 15), (92, 38, 14), (120, 58, 13)):
        s.line([(x, y - r - 6), (x, y - r + 2)], 5, P("green"), outline=4)
        s.part(path(f"M{x - r} {y + r} Q{x - r} {y - r} {x} {y - r} Q{x + r} {y - r} {x + r} {y + r} "
                    f"L{x + r * 0.6} {y + r * 0.7} L{x + r * 0.2} {y + r} L{x - r * 0.2} {y + r * 0.7} "
                    f"L{x - r * 0.6} {y + r} Z", (x - r, y - r, x + r, y + r)), "blue")
    s.eyes(60, 50, 5, 8)


def tulip(row):
    def draw(s):
        stem(s, 75, 134, 75, 78)
        s.part(ellipse(52, 104, 16, 8, -35), "green", hl=False)
        s.part(path("M45 40 L60 56 L75 34 L90 56 L105 40 Q112 86 75 90 Q38 86 45 40 Z", (45, 34, 108, 90)), row)
    return draw


def sunflower(s):
    stem(s, 75, 136, 75, 90)
    for i in range(12):
        a = math.radians(i * 30)
        s.part(ellipse(75 + 38 * math.cos(a), 64 + 38 * math.sin(a), 14, 8, i * 30), "sun", hl=False)
    s.part(circle(75, 64, 28), "wood")
    for x, y in ((66, 56), (84, 56), (75, 72), (64, 72), (86, 72)):
        s.flat(circle(x, y, 3), PAL["brown"][2])


def cactus(s):
    s.part(rrect(60, 28, 30, 84, 15), "green")
    s.part(rrect(30, 56, 18, 36, 9), "green", hl=False)
    s.part(rrect(102, 44, 18, 36, 9), "green", hl=False)
    s.line([(44, 88), (60, 88)], 10, P("green"), outline=0, sil=False)
    s.line([(90, 76), (106, 76)], 10, P("green"), outline=0, sil=False)
    s.part(rrect(48, 104, 54, 34, 8), "tangerine", lip=True)
    s.part(circle(75, 26, 9), "pink", hl=False)
    s.face(75, 60, gap=7, eye=10, mouth=9)


def potted(s):
    for a in (-50, -20, 15, 45):
        s.part(ellipse(75 + a * 0.7, 58 + abs(a) * 0.3, 13, 28, a), "deepgreen" if a % 2 else "green", hl=False)
    s.part(path("M40 86 L110 86 L100 136 L50 136 Z", (40, 86, 110, 136)), "blue")
    s.part(rrect(36, 80, 78, 16, 8), "blue", hl=False)


def tree_round(s):
    s.part(rrect(64, 88, 22, 48, 8), "wood", hl=False)
    s.union([circle(x, y, r) for x, y, r in ((52, 62, 26), (98, 62, 26), (75, 44, 30), (75, 74, 26))], "green")
    for x, y in ((56, 56), (92, 50), (80, 76), (62, 80)):
        s.flat(circle(x, y, 6), P("red"), outline=4)


def pine(s):
    s.part(rrect(66, 108, 18, 28, 6), "wood", hl=False)
    for y, w in ((100, 54), (74, 44), (48, 32)):
        s.part(poly([(75 - w, y + 14), (75, y - 30), (75 + w, y + 14)]), "deepgreen", hl=False)
    s.part(star(75, 18, 12, 6), "gold", hl=False)


def mushroom(cap, spots):
    def draw(s):
        s.part(rrect(58, 72, 34, 58, 14), "cream")
        s.part(path("M20 82 Q20 26 75 26 Q130 26 130 82 Z", (20, 26, 130, 82)), cap)
        for x, y, r in ((50, 56, 8), (80, 42, 7), (104, 62, 9), (74, 66, 5)):
            s.flat(circle(x, y, r), P(spots), outline=4)
        s.face(75, 100, gap=8, eye=11, mouth=9)
    return draw


def clover(s):
    stem(s, 75, 136, 75, 80, leaf=False)
    for a in (-90, 30, 150, -30):
        if a == -30:
            continue
        r = math.radians(a)
        s.part(heart(75 + 24 * math.cos(r), 66 + 24 * math.sin(r), 40), "green", hl=False)
    s.flat(circle(75, 66, 6), P("deepgreen"))


def leaf(s):
    s.part(path("M30 120 Q24 40 118 28 Q128 110 30 120 Z", (24, 28, 128, 120)), "meadow")
    s.stroke([(30, 120), (72, 78), (112, 36)], 5, PAL["meadow"][2])
    s.part(circle(40, 42, 12), "sky", hl=False)


def palm(s):
    s.line([(70, 136), (78, 90), (74, 56)], 14, PAL["wood"][0], curve=True)
    for tip, mid in (((18, 66), (36, 30)), ((132, 66), (114, 30)), ((36, 92), (40, 50)), ((112, 92), (108, 50)),
                     ((82, 26), (66, 32))):
        s.line([(74, 50), mid, tip], 12, P("green"), curve=True)
    s.part(circle(66, 60, 8), "wood", hl=False)
    s.part(circle(82, 62, 8), "wood", hl=False)


def bush(s):
    s.union([circle(x, y, r) for x, y, r in ((44, 94, 28), (106, 94, 28), (75, 72, 32), (75, 104, 28))], "green")
    for x, y in ((48, 86), (72, 64), (98, 80), (86, 106), (58, 108)):
        s.flat(circle(x, y, 7), P("blue"), outline=4)


def sprout(s):
    s.part(path("M44 92 L106 92 L98 136 L52 136 Z", (44, 92, 106, 136)), "wood")
    s.line([(75, 92), (75, 56)], 7, P("green"))
    s.part(ellipse(56, 48, 20, 11, -25), "meadow")
    s.part(ellipse(94, 48, 20, 11, 25), "meadow")
    s.face(75, 108, gap=9, eye=11, mouth=10)


def daisies(s):
    for cx, cy, k in ((48, 64, 0), (102, 58, 1), (76, 92, 2)):
        stem(s, cx, 136, cx, cy + 10, leaf=False)
    for cx, cy, k in ((48, 64, 0), (102, 58, 1), (76, 92, 2)):
        for i in range(8):
            a = math.radians(i * 45)
            s.part(ellipse(cx + 13 * math.cos(a), cy + 13 * math.sin(a), 8, 5, i * 45), "cloud", hl=False)
        s.flat(circle(cx, cy, 7), P(["sun", "gold", "pink"][k]), outline=4)


def rose(s):
    stem(s, 75, 136, 75, 84)
    s.part(circle(75, 60, 30), "red")
    s.stroke([(60, 58), (75, 44), (90, 58), (75, 74), (66, 62)], 4.5, PAL["red"][2])
    s.part(ellipse(52, 92, 14, 7, 30), "green", hl=False)


def water_lily(s):
    s.part(ellipse(75, 108, 58, 22), "green")
    for a in (-60, -30, 0, 30, 60):
        s.part(ellipse(75 + a * 0.5, 72 + abs(a) * 0.2, 10, 24, a), "pink", hl=False)
    s.flat(circle(75, 86, 8), P("sun"), outline=4)


def acorn(s):
    s.part(egg(75, 92, 60, 72), "honey")
    s.part(path("M40 78 Q40 40 75 40 Q110 40 110 78 Z", (40, 40, 110, 78)), "wood")
    s.line([(75, 40), (82, 22)], 6, PAL["brown"][0])
    s.face(75, 98, gap=9, eye=12, mouth=10)


PLANTS = [
    ("flower_pink", flower("pink", "sun")), ("flower_blue", bluebell),
    ("tulip_red", tulip("red")), ("sunflower", sunflower), ("cactus", cactus), ("potted_plant", potted),
    ("tree_apple", tree_round), ("pine_tree", pine), ("mushroom_red", mushroom("red", "cloud")),
    ("clover", clover), ("leaf", leaf), ("palm_tree", palm),
    ("berry_bush", bush), ("sprout", sprout), ("daisies", daisies), ("rose", rose),
    ("water_lily", water_lily), ("acorn", acorn),
]

# Fruit --------------------------------------------------------------------------------------------


def leaf_on(s, x, y, a=30, row="green"):
    s.part(ellipse(x, y, 13, 7, -a), row, hl=False)


def apple(row):
    def draw(s):
        s.line([(75, 46), (80, 26)], 6, PAL["wood"][0])
        leaf_on(s, 94, 30)
        s.part(path("M75 48 Q100 30 118 58 Q132 100 100 128 Q86 138 75 130 Q64 138 50 128 Q18 100 32 58 Q50 30 75 48 Z",
                    (22, 38, 128, 134)), row)
        s.face(75, 84, gap=12, eye=15, mouth=15)
    return draw


def apple_half(s):
    s.line([(75, 46), (72, 26)], 6, PAL["wood"][0])
    leaf_on(s, 56, 28, -30)
    outline = ("M75 48 Q100 30 118 58 Q132 100 100 128 Q86 138 75 130 Q64 138 50 128 Q18 100 32 58 Q50 30 75 48 Z")
    s.part(path(outline, (22, 38, 128, 134)), "green", hl=False)
    s.raw(f'<path d="{outline}" fill="{PAL["cream"][0]}" '
          f'transform="translate(75 86) scale(0.84) translate(-75 -86)"/>')
    s.raw(f'<path d="{outline}" fill="none" stroke="{PAL["cream"][2]}" stroke-width="4" '
          f'transform="translate(75 88) scale(0.5 0.6) translate(-75 -88)"/>')
    for dx, dy, a in ((-7, 82, 20), (7, 82, -20), (0, 96, 0)):
        s.flat(ellipse(75 + dx, dy, 4, 7, a), PAL["brown"][0])
    s.eyes(75, 60, 14, 11)
    s.smile(75, 112, 14, open_=False)


def grapes_vine(row):
    def draw(s):
        s.line([(20, 30), (70, 24), (128, 30)], 7, PAL["wood"][0])
        s.union([circle(x, y, r) for x, y, r in ((34, 46, 16), (52, 40, 14), (42, 62, 13))], "green")
        s.stroke([(118, 30), (126, 46), (116, 50), (114, 42)], 4, PAL["green"][2], curve=False)
        s.line([(84, 26), (84, 44)], 5, PAL["wood"][0], outline=4)
        for x, y in ((66, 58), (102, 58), (84, 62), (74, 88), (96, 88), (85, 114)):
            s.part(circle(x, y, 17), row, hl=False)
            s.flat(circle(x - 6, y - 6, 4.5), PAL[row][1])
        s.eyes(85, 112, 6, 9)
    return draw


def pear(s):
    s.line([(75, 34), (78, 18)], 6, PAL["wood"][0])
    leaf_on(s, 92, 24)
    s.part(path("M75 32 Q94 32 94 62 Q122 86 112 116 Q100 138 75 138 Q50 138 38 116 Q28 86 56 62 Q56 32 75 32 Z",
                (30, 32, 120, 138)), "meadow")
    s.face(75, 96, gap=11, eye=14, mouth=13)


def cherries(s):
    s.stroke([(52, 100), (70, 40), (96, 30)], 5, PAL["wood"][2], curve=True)
    s.stroke([(98, 96), (88, 50), (96, 30)], 5, PAL["wood"][2], curve=True)
    leaf_on(s, 108, 28, 20)
    for x, y in ((50, 104), (100, 100)):
        s.part(circle(x, y, 24), "red")
        s.eyes(x, y, 7, 10)
    s.sil.append(circle(90, 44, 16))


def banana(s):
    s.part(path("M22 56 Q40 120 118 108 Q130 104 128 96 Q70 104 46 48 Q38 40 22 56 Z", (22, 44, 130, 120)), "sun")
    s.line([(24, 50), (30, 44)], 6, PAL["wood"][0])
    s.face(84, 94, gap=9, eye=12, mouth=10, cheeks=False)


def strawberry(s):
    s.part(path("M75 134 Q30 110 30 66 Q30 42 75 44 Q120 42 120 66 Q120 110 75 134 Z", (30, 42, 120, 134)), "red")
    for x, y in ((52, 70), (98, 70), (62, 96), (88, 96), (75, 116), (75, 60)):
        s.flat(ellipse(x, y, 2.5, 4), PAL["sun"][1])
    for a in (-60, -25, 25, 60):
        s.part(ellipse(75 + a * 0.45, 42, 16, 7, a * 0.8), "green", hl=False)
    s.face(75, 80, gap=12, eye=14, mouth=12, cheeks=False)


def orange(s):
    s.part(circle(75, 80, 50), "tangerine")
    leaf_on(s, 90, 30, 20)
    for x, y in ((56, 108), (100, 100), (104, 62)):
        s.flat(circle(x, y, 2.5), PAL["tangerine"][2])
    s.face(75, 80, gap=14, eye=16, mouth=16)


def lemon(s):
    s.part(ellipse(75, 80, 56, 40, -15), "sun")
    s.part(circle(128, 66, 7), "sun", hl=False)
    leaf_on(s, 40, 46, 40, "meadow")
    s.face(75, 78, gap=12, eye=14, mouth=12)


def grapes(row):
    def draw(s):
        s.line([(75, 34), (80, 18)], 6, PAL["wood"][0])
        leaf_on(s, 98, 28, 20)
        for x, y in ((52, 50), (75, 48), (98, 50), (62, 74), (88, 74), (50, 96), (75, 98), (100, 96), (64, 120),
                     (86, 120)):
            s.part(circle(x, y, 14), row, hl=False)
            s.flat(circle(x - 5, y - 5, 3.5), PAL[row][1])
    return draw


def watermelon(s):
    s.part(path("M14 56 Q75 150 136 56 Z", (14, 56, 136, 130)), "green", hl=False)
    s.part(path("M24 60 Q75 134 126 60 Z", (24, 60, 126, 118)), "red", sil=False)
    for x, y in ((54, 72), (75, 80), (96, 72), (66, 94), (86, 94)):
        s.flat(ellipse(x, y, 3, 5), PLUM)
    s.stroke([(24, 60), (126, 60)], 6, PLUM)


def pineapple(s):
    for a in (-40, -15, 15, 40):
        s.part(ellipse(75 + a * 0.5, 32, 8, 22, a), "green", hl=False)
    s.part(ellipse(75, 94, 38, 44), "gold")
    for y in (74, 94, 114):
        for x in (58, 75, 92):
            s.stroke([(x - 6, y - 6), (x, y), (x + 6, y - 6)], 4, PAL["gold"][2])


def peach(s):
    s.part(circle(75, 84, 48), "peach")
    s.stroke([(75, 40), (66, 84), (75, 128)], 4.5, PAL["peach"][2], curve=True)
    s.part(ellipse(92, 34, 16, 8, -25), "green", hl=False)
    s.art.append(ellipse(104, 96, 18, 14).svg(fill=PAL["pink"][1], opacity="0.8"))


def plum(s):
    s.part(ellipse(75, 84, 46, 50), "lavender")
    s.stroke([(75, 36), (88, 84), (76, 132)], 4.5, PAL["lavender"][2], curve=True)
    s.line([(75, 36), (70, 20)], 6, PAL["wood"][0])
    s.face(62, 86, gap=9, eye=12, mouth=10)


def kiwi(s):
    s.part(circle(75, 78, 54), "wood", hl=False)
    s.part(circle(75, 78, 44), "meadow", sil=False)
    s.flat(circle(75, 78, 14), PAL["cream"][0])
    for i in range(10):
        a = math.radians(i * 36)
        s.flat(ellipse(75 + 24 * math.cos(a), 78 + 24 * math.sin(a), 2.5, 4.5, i * 36 + 90), PLUM)


def blueberries(s):
    for x, y, r in ((50, 92, 26), (100, 90, 26), (75, 58, 26)):
        s.part(circle(x, y, r), "deepblue")
        s.part(star(x, y - r + 6, 8, 4, 5), "deepblue", hl=False)
    s.face(75, 58, gap=8, eye=11, mouth=9)


def coconut(s):
    s.part(circle(75, 80, 50), "cocoa", hl=False)
    s.part(circle(75, 80, 40), "cloud", sil=False, hl=False)
    s.face(75, 80, gap=12, eye=14, mouth=14)


def cherry_tomato_chilli(s):
    s.part(path("M30 60 Q40 40 60 50 Q110 60 130 120 Q80 112 36 80 Z", (30, 44, 130, 120)), "red")
    s.part(ellipse(34, 52, 12, 8, -40), "green", hl=False)
    s.eyes(68, 70, 8, 11)


def fig_pumpkin(s):
    for x, r in ((50, 28), (100, 28), (75, 34)):
        s.part(ellipse(x, 88, r, 42), "tangerine", hl=False)
    s.line([(75, 46), (80, 28)], 9, P("green"))
    s.face(75, 88, gap=12, eye=15, mouth=15)


FRUIT = [
    ("apple_red", apple("red")), ("apple_green", apple_half), ("pear", pear), ("cherries", cherries),
    ("banana", banana), ("strawberry", strawberry), ("orange", orange), ("lemon", lemon),
    ("grapes_purple", grapes("lavender")), ("grapes_green", grapes_vine("meadow")), ("watermelon", watermelon),
    ("pineapple", pineapple), ("peach", peach), ("plum", plum), ("kiwi", kiwi), ("blueberries", blueberries),
    ("coconut", coconut), ("pumpkin", fig_pumpkin),
]

# Vehicles -----------------------------------------------------------------------------------------


def wheel(s, x, y, r=14):
    s.flat(circle(x, y, r), PLUM, sil=True)
    s.flat(circle(x, y, r * 0.45), PAL["metal"][0])


def window(s, x, y, w, h, r=6):
    s.flat(rrect(x, y, w, h, r), PAL["sky"][1], outline=4.5)


def car(row, roof=True):
    def draw(s):
        s.part(rrect(16, 74, 118, 36, 16), row, lip=True)
        if roof:
            s.part(path("M40 76 L52 44 Q56 40 62 40 L96 40 Q102 40 106 46 L118 76 Z", (40, 40, 118, 76)), row, hl=False)
            window(s, 56, 48, 22, 24)
            window(s, 84, 48, 22, 24)
        else:
            s.line([(56, 74), (66, 50)], 6, PAL["sky"][1], outline=4.5)
            s.part(circle(86, 62, 12), "honey", hl=False)
            s.eyes(86, 62, 4, 7)
        s.flat(circle(128, 88, 5), P("sun"), outline=4)
        wheel(s, 44, 112)
        wheel(s, 106, 112)
    return draw


def beetle(row):
    def draw(s):
        s.part(rrect(50, 28, 44, 22, 6), "tangerine", hl=False)
        s.stroke([(72, 28), (72, 50)], 4, PAL["tangerine"][2])
        s.line([(46, 52), (100, 52)], 5, PAL["metal"][0], outline=4)
        s.part(path("M14 110 Q12 76 40 66 Q60 52 84 54 Q116 56 128 82 Q138 92 136 110 Z", (12, 52, 138, 110)), row)
        s.flat(path("M56 68 Q64 62 80 62 Q100 64 106 82 L56 82 Z", (56, 62, 106, 82)), PAL["sky"][1], outline=4.5)
        s.flat(circle(128, 94, 7), P("sun"), outline=4)
        s.flat(circle(20, 96, 5), P("red"), outline=4)
        wheel(s, 42, 112, 15)
        wheel(s, 108, 112, 15)
    return draw


def race_car(s):
    s.part(path("M14 104 L20 80 L60 72 L80 56 L100 56 L104 74 L136 86 L136 104 Z", (14, 56, 136, 104)), "tangerine")
    s.part(rrect(10, 64, 12, 30, 4), "tangerine", hl=False)
    s.flat(circle(78, 88, 10), WHITE, outline=4)
    s.part(circle(90, 56, 11), "red", hl=False)
    wheel(s, 40, 108, 16)
    wheel(s, 110, 108, 16)


def bus(s):
    s.part(rrect(14, 40, 122, 70, 16), "sun", lip=True)
    for x in (26, 56, 86):
        window(s, x, 52, 24, 24)
    window(s, 114, 52, 14, 40, 5)
    s.stroke([(20, 88), (108, 88)], 5, PAL["sun"][2])
    wheel(s, 42, 112)
    wheel(s, 108, 112)


def truck(row):
    def draw(s):
        s.part(rrect(14, 52, 76, 56, 10), row, lip=True)
        s.part(path("M92 108 L92 62 L118 62 L136 84 L136 108 Z", (92, 62, 136, 108)), "red")
        window(s, 100, 68, 18, 16, 5)
        wheel(s, 36, 112)
        wheel(s, 112, 112)
    return draw


def fire_truck(s):
    s.part(rrect(14, 62, 120, 46, 12), "red", lip=True)
    s.part(rrect(90, 40, 42, 30, 8), "red", hl=False)
    window(s, 98, 46, 26, 18, 5)
    s.line([(22, 50), (84, 50)], 6, PAL["metal"][0], outline=4.5)
    for x in (34, 50, 66):
        s.stroke([(x, 46), (x, 54)], 4, PLUM)
    s.part(rrect(104, 30, 16, 10, 5), "sky", hl=False)
    wheel(s, 40, 112)
    wheel(s, 108, 112)


def tractor(s):
    s.part(rrect(50, 66, 80, 38, 10), "green", lip=True)
    s.part(rrect(50, 30, 40, 42, 8), "green", hl=False)
    window(s, 58, 38, 24, 24)
    s.line([(110, 66), (110, 46)], 8, PAL["metal"][0], outline=4.5)
    s.flat(circle(52, 104, 32), PLUM, sil=True)
    s.flat(circle(52, 104, 15), PAL["sun"][0])
    wheel(s, 116, 114, 16)


def train(s):
    s.part(rrect(24, 62, 78, 48, 10), "blue", lip=True)
    s.part(rrect(74, 34, 40, 76, 10), "red")
    window(s, 82, 44, 24, 22)
    s.part(rrect(34, 38, 14, 26, 5), PAL["metal"], hl=False)
    s.part(circle(40, 26, 10), "cloud", hl=False)
    s.part(circle(24, 18, 8), "cloud", hl=False)
    s.part(poly([(114, 110), (136, 110), (114, 88)]), "sun", hl=False)
    for x in (40, 70, 100):
        wheel(s, x, 114, 12)


def sailboat(s):
    s.line([(75, 26), (75, 96)], 6, PAL["wood"][0])
    s.part(poly([(80, 28), (80, 88), (122, 88)]), "cloud", hl=False)
    s.part(poly([(70, 36), (70, 88), (34, 88)]), "pink", hl=False)
    s.part(path("M18 96 L132 96 Q120 130 75 130 Q30 130 18 96 Z", (18, 96, 132, 130)), "blue")
    s.flat(circle(58, 112, 6), WHITE, outline=4)
    s.flat(circle(92, 112, 6), WHITE, outline=4)


def plane(s):
    s.part(ellipse(75, 78, 58, 20), "cloud")
    s.part(poly([(78, 80), (56, 124), (74, 124), (100, 80)]), "red", hl=False)
    s.part(poly([(22, 74), (16, 44), (30, 44), (44, 72)]), "red", hl=False)
    s.flat(circle(100, 74, 7), PAL["sky"][1], outline=4)
    s.flat(circle(80, 74, 7), PAL["sky"][1], outline=4)
    s.flat(circle(60, 74, 7), PAL["sky"][1], outline=4)
    s.part(rrect(130, 60, 8, 36, 4), "sun", hl=False)


def helicopter(s):
    s.line([(20, 28), (130, 28)], 8, PAL["metal"][0])
    s.line([(75, 30), (75, 44)], 6, PAL["metal"][0], sil=False)
    s.line([(40, 74), (14, 62)], 12, P("teal"))
    s.part(ellipse(78, 76, 38, 32), "teal")
    window(s, 84, 56, 26, 26, 12)
    s.line([(52, 120), (110, 120)], 6, PAL["metal"][0])
    s.stroke([(64, 106), (62, 118)], 5, PLUM)
    s.stroke([(96, 106), (98, 118)], 5, PLUM)


def rocket(s):
    s.part(poly([(52, 96), (34, 124), (56, 120)]), "red", hl=False)
    s.part(poly([(98, 96), (116, 124), (94, 120)]), "red", hl=False)
    s.part(path("M75 14 Q104 40 100 110 L50 110 Q46 40 75 14 Z", (46, 14, 104, 110)), "cloud")
    s.flat(circle(75, 62, 13), PAL["sky"][1], outline=5)
    s.part(path("M60 112 L90 112 L82 138 L75 130 L68 138 Z", (60, 112, 90, 138)), "gold", hl=False)


def balloon_ride(s):
    s.part(path("M75 14 Q124 14 124 60 Q124 86 92 104 L58 104 Q26 86 26 60 Q26 14 75 14 Z", (26, 14, 124, 104)),
           "pink")
    s.stroke([(75, 16), (64, 60), (68, 102)], 4.5, PAL["pink"][2], curve=True)
    s.stroke([(75, 16), (86, 60), (82, 102)], 4.5, PAL["pink"][2], curve=True)
    s.stroke([(60, 104), (62, 116)], 4, PLUM)
    s.stroke([(90, 104), (88, 116)], 4, PLUM)
    s.part(rrect(56, 114, 38, 24, 6), "wood", lip=True)


def submarine(s):
    s.part(rrect(16, 64, 112, 52, 26), "sun")
    s.part(rrect(60, 42, 34, 28, 8), "sun", hl=False)
    s.line([(84, 42), (84, 24), (98, 24)], 6, PAL["metal"][0])
    for x in (40, 70, 100):
        s.flat(circle(x, 90, 9), PAL["sky"][1], outline=4.5)
    s.part(poly([(128, 90), (140, 72), (140, 108)]), "tangerine", hl=False)
    s.part(circle(24, 40, 7), "sky", hl=False)
    s.part(circle(36, 24, 5), "sky", hl=False)


def digger(s):
    s.part(rrect(20, 56, 64, 44, 10), "sun", lip=True)
    window(s, 30, 62, 24, 22)
    s.line([(80, 66), (110, 40), (126, 78)], 10, PAL["sun"][2])
    s.part(path("M112 76 L136 76 L130 100 L112 94 Z", (112, 76, 136, 100)), "metal", hl=False)
    s.part(rrect(14, 100, 82, 28, 14), PAL["metal"], hl=False)
    for x in (28, 55, 82):
        s.flat(circle(x, 114, 7), PLUM)


def ambulance(s):
    s.part(rrect(14, 46, 96, 64, 12), "cloud", lip=True)
    s.part(path("M108 110 L108 66 L124 66 L138 88 L138 110 Z", (108, 66, 138, 110)), "cloud")
    s.flat(rrect(46, 60, 30, 10, 3), P("red"))
    s.flat(rrect(56, 50, 10, 30, 3), P("red"))
    s.part(rrect(50, 34, 20, 14, 6), "sky", hl=False)
    window(s, 112, 72, 14, 14, 4)
    wheel(s, 38, 112)
    wheel(s, 116, 112)


def scooter(s):
    s.line([(40, 112), (110, 112)], 8, P("teal"))
    s.line([(108, 112), (100, 40)], 8, P("teal"))
    s.line([(88, 38), (114, 38)], 8, P("pink"))
    wheel(s, 36, 116, 14)
    wheel(s, 112, 116, 14)
    s.part(star(56, 58, 18, 9), "gold", hl=False)


def bicycle(s):
    for x in (38, 112):
        s.flat(circle(x, 100, 26), PLUM, sil=True)
        s.flat(circle(x, 100, 18), PAL["cream"][1])
        s.flat(circle(x, 100, 5), PLUM)
    s.line([(38, 100), (64, 64), (104, 64), (112, 100)], 7, P("red"), outline=4.5, sil=False)
    s.line([(64, 64), (76, 100), (104, 64)], 7, P("red"), outline=4.5, sil=False)
    s.line([(100, 48), (118, 44)], 7, P("red"), outline=4.5)
    s.part(rrect(52, 48, 24, 10, 5), "brown", hl=False)


VEHICLES = [
    ("car_red", car("red")), ("car_blue", beetle("blue")), ("convertible_teal", car("teal", roof=False)),
    ("race_car", race_car), ("bus", bus), ("truck_green", truck("green")), ("fire_truck", fire_truck),
    ("tractor", tractor), ("train", train), ("sailboat", sailboat), ("plane", plane), ("helicopter", helicopter),
    ("rocket", rocket), ("hot_air_balloon", balloon_ride), ("submarine", submarine), ("digger", digger),
    ("ambulance", ambulance), ("scooter", scooter), ("bicycle", bicycle),
]

# Sky ----------------------------------------------------------------------------------------------


def sun(s):
    for i in range(10):
        a = math.radians(i * 36)
        s.part(ellipse(75 + 50 * math.cos(a), 75 + 50 * math.sin(a), 11, 7, i * 36), "gold", hl=False)
    s.part(circle(75, 75, 40), "sun")
    s.face(75, 72, gap=12, eye=15, mouth=15)


def moon(s):
    s.part(path("M92 18 Q40 24 40 76 Q40 130 100 132 Q60 110 62 74 Q64 36 92 18 Z", (40, 18, 100, 132)), "sun")
    s.eye(56, 70, 12)
    s.smile(58, 86, 10, open_=False)
    s.part(star(110, 50, 14, 7), "gold", hl=False)
    s.part(star(116, 96, 9, 4.5), "gold", hl=False)


def big_star(s):
    s.part(star(75, 80, 62, 32), "gold")
    s.face(75, 84, gap=11, eye=14, mouth=13)


def cloud(s):
    s.union([circle(x, y, r) for x, y, r in ((46, 88, 26), (104, 88, 26), (75, 66, 32), (75, 96, 26))], "cloud")
    s.face(75, 82, gap=12, eye=14, mouth=12)


def rainbow(s):
    for r, row in ((60, "red"), (49, "sun"), (38, "green"), (27, "blue")):
        s.line([(75 - r, 110), (75 - r, 110 - r * 1.25), (75, 110 - r * 1.3)], 10, P(row), outline=0, curve=False,
               sil=False)
    d_out, d_in = 66, 22
    s.raw(f'<path d="M{75 - d_out} 110 A{d_out} {d_out} 0 0 1 {75 + d_out} 110 L{75 + d_in} 110 A{d_in} {d_in} 0 0 0 '
          f'{75 - d_in} 110 Z" fill="{PLUM}"/>')
    for r, row in ((60, "red"), (49, "sun"), (38, "green"), (27, "blue")):
        s.raw(f'<path d="M{75 - r} 110 A{r} {r} 0 0 1 {75 + r} 110" fill="none" stroke="{P(row)}" stroke-width="10"/>')
    s.art = s.art[-5:]
    s.sil = [path(f"M{75 - d_out} 110 A{d_out} {d_out} 0 0 1 {75 + d_out} 110 Z", (9, 44, 141, 110))]
    for x in (26, 124):
        for dx, dy, r in ((-14, 4, 14), (14, 4, 14), (0, -6, 16)):
            s.part(circle(x + dx, 110 + dy, r), "cloud", hl=False)


def heart_balloon(s):
    s.stroke([(75, 110), (68, 124), (76, 138)], 4, PLUM, curve=True)
    s.part(heart(75, 68, 100), "pink")
    s.face(75, 64, gap=12, eye=14, mouth=12, cheeks=False)


SKY = [("sun", sun), ("moon", moon), ("star", big_star), ("cloud", cloud), ("rainbow", rainbow),
       ("heart", heart_balloon)]
