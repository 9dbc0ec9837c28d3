"""Draws the pizza kitchen's art (docs/art.md): the shop, the kitchen and the
oven counter, the doughs and bases, six toppings with their bowl, wish and
piece pictures, the sauce bottles, the serving bowls, peel, oven and bin,
the speech bubbles, and three customers ("munchers", round little
dinosaurs) cut into rig parts with their rigs (assets/rigs/pizza_customer_<colour>.json).

Run from the repository's root: python3 tools/art/pizza_art.py"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artkit import *  # noqa: F401,F403,E402 (palette and helpers)
from subwaysurfer_art import ellipse, eye, rig_text, shaded_ellipse, write  # noqa: E402

GAME = os.path.join("assets", "art", "games", "pizza")
PARTS = os.path.join("assets", "art", "rigs", "pizza_customer")
RIGS = os.path.join("assets", "rigs")

RED = ("#F2606A", "#FFA3A8", "#D8424F")
GREEN = ("#6CC644", "#A8E07E", "#4DA33A")
SUN = ("#FFD83D", "#FFF0A0", "#F7B928")
BERRY = ("#FF77B7", "#FFB5D8", "#E8559B")
LAV = ("#A98BF2", "#D4C4FA", "#8A69DB")
TEAL = ("#2EC4B6", "#8FE6DC", "#1E9E95")
TANG = ("#FF8A3D", "#FFBA85", "#E8672A")
SKY = ("#86D4F5", "#C2EBFB", "#5FBDE8")
HONEY = ("#E3A36F", "#F3C596", "#C9824E")
WOOD = ("#8E5A3E", "#B87A55", "#6B3F2A")
HAIR = ("#6B3F2A", "#8E5A3E", "#4F2C1E")
CLOUD = ("#FFFFFF", "#FFFFFF", "#D3E6F5")
BLUSH = "#FF9AA8"
TONGUE = "#FF8FA0"


def path(d, **paint):
    attrs = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in paint.items())
    return f'<path d="{d}" {attrs}/>'


def shaded_path(d, colours, ax, ay, width=OUTLINE, light_at=None):
    """A path part: shade, base pulled toward (ax, ay), a highlight, the outline."""
    base, light, shade = colours
    out = [path(d, fill=shade),
           path(d, fill=base, transform=f"translate({f(ax)} {f(ay)}) scale(0.9) translate({f(-ax)} {f(-ay)})")]
    if light_at:
        x, y, rx, ry = light_at
        out.append(ellipse(x, y, rx, ry, -25, fill=light))
    out.append(path(d, fill="none", stroke=PLUM, stroke_width=width, stroke_linejoin="round"))
    return out


def union(circles, fill, width=OUTLINE):
    """Circles under one outline (docs/art.md, section 3)."""
    out = [circle(x, y, r + width / 2, fill=PLUM) for x, y, r in circles]
    out += [circle(x, y, r - width / 2, fill=fill) for x, y, r in circles]
    return out


def scaled(body, k, cx=0, cy=0):
    return [f'<g transform="translate({f(cx)} {f(cy)}) scale({k})">'] + body + ["</g>"]


# ---------------------------------------------------------------- toppings
# Each drawn about (0, 0) at the size of one piece on the pizza (about 56 px),
# with a given outline width, so the bowl and the wish draw them again in
# their own class rather than shrinking them.


def tomato(w):
    out = shaded_ellipse(0, 0, 26, 26, RED, width=w)
    for a in range(0, 360, 72):
        x, y = 13 * math.cos(math.radians(a)), 13 * math.sin(math.radians(a))
        out.append(ellipse(x, y, 5, 8, a + 90, fill="#FFA3A8"))
    out.append(circle(0, 0, 4, fill="#FFA3A8"))
    return out


def mushroom(w):
    cap = "M-26 2 Q-26 -24 0 -24 Q26 -24 26 2 Z"
    out = [rrect((-9, -2, 9, 24), 7, fill="#FFFBF1", stroke=PLUM, stroke_width=w)]
    out += shaded_path(cap, ("#B87A55", "#E3A36F", "#8E5A3E"), -10, -14, width=w, light_at=(-10, -14, 7, 4))
    return out


def olive(w):
    out = [circle(0, 0, 18 + w / 2, fill=PLUM), circle(0, 0, 18 - w / 2, fill="#5B8C3A")]
    out.append(circle(0, 0, 7, fill="#3D8A2E", stroke=PLUM, stroke_width=max(3, w - 2)))
    out.append(ellipse(-7, -9, 5, 3, -30, fill="#A8E07E"))
    return out


def pepper(w):
    out = [circle(0, 0, 24 + w / 2, fill=PLUM), circle(0, 0, 24 - w / 2, fill=GREEN[0]),
           circle(0, 0, 13 + w / 2, fill=PLUM), circle(0, 0, 13 - w / 2, fill="#FFFBF1")]
    out.append(ellipse(-12, -14, 6, 3, -40, fill=GREEN[1]))
    return out


def pineapple(w):
    d = "M-22 -14 L22 -14 L14 20 L-14 20 Z"
    out = shaded_path(d, SUN, -8, -6, width=w, light_at=(-10, -6, 6, 3))
    for x in (-8, 4):
        out.append(path(f"M{x} -6 L{x + 6} 10", stroke=SUN[2], stroke_width=4, stroke_linecap="round", fill="none"))
    return out


def corn(w):
    out = []
    for x, y in ((-13, 6), (13, 6), (0, -10)):
        out += shaded_ellipse(x, y, 12, 13, STAR, width=w)
    return out


TOPPINGS = {"tomato": tomato, "mushroom": mushroom, "olive": olive, "pepper": pepper,
            "pineapple": pineapple, "corn": corn}


def piece(t):
    return (64, 64), scaled(TOPPINGS[t](5), 1, 32, 32)


def wish_topping(t):
    """Two pieces, as many as the wish asks for."""
    return (96, 84), scaled(TOPPINGS[t](6), 0.8, 30, 44) + scaled(TOPPINGS[t](6), 0.8, 64, 40)


def bowl_topping(t):
    """A Cream bowl heaped with the topping."""
    out = []
    heap = [(-28, -6), (0, -12), (28, -6), (-14, -22), (14, -22)]
    for x, y in heap:
        out += scaled(TOPPINGS[t](6), 0.62, 60 + x, 56 + y)
    d = "M8 52 L112 52 Q108 92 60 92 Q12 92 8 52 Z"
    out += shaded_path(d, SKY, 30, 60, light_at=(30, 64, 10, 4))
    out.append(rrect((4, 46, 116, 58), 6, fill=SKY[2], stroke=PLUM, stroke_width=5))
    return (120, 100), out


# ---------------------------------------------------------------- doughs and bases

DOUGHS = {
    "plain": (("#FFF3DC", "#FFFBF1", "#F3DDB8"), ("#F3C596", "#FFE4CF", "#E3A36F")),
    "wholemeal": (("#E3A36F", "#F3C596", "#C9824E"), ("#B87A55", "#E3A36F", "#8E5A3E")),
    "beet": (("#FFB5D8", "#FFD6EA", "#FF77B7"), ("#FF77B7", "#FFB5D8", "#E8559B")),
}


def dough(d):
    inner, _ = DOUGHS[d]
    out = [ellipse(66, 86, 52, 10, fill="#6B3F2A", opacity="0.25")]
    out += shaded_ellipse(66, 58, 54, 38, inner)
    return (132, 104), out


def base_disc(d, r, w):
    inner, crust = DOUGHS[d]
    out = shaded_ellipse(0, 0, r, r, crust, width=w)
    out += [circle(0, 0, r * 0.8, fill=inner[0], stroke=crust[2], stroke_width=max(4, w - 2))]
    out.append(ellipse(-r * 0.4, -r * 0.45, r * 0.18, r * 0.07, -35, fill=inner[1]))
    return out


def base(d):
    return (260, 260), scaled(base_disc(d, 124, 6), 1, 130, 130)


def wish_base(d):
    return (90, 90), scaled(base_disc(d, 40, 5), 1, 45, 45)


def glow(size, rx, ry):
    w, h = size
    return size, [ellipse(w / 2, h / 2, rx, ry, fill="#FFF0A0", opacity="0.55"),
                  ellipse(w / 2, h / 2, rx - 10, ry - 10, fill="#FFD83D", opacity="0.45")]


# ---------------------------------------------------------------- sauces

def bottle(c, cap):
    base, light, shade = c
    d = "M18 58 Q18 40 34 36 L46 36 Q62 40 62 58 L62 150 Q62 160 52 160 L28 160 Q18 160 18 150 Z"
    out = shaded_path(d, c, 28, 60, light_at=(28, 80, 5, 16))
    out.append(rrect((30, 14, 50, 40), 6, fill=cap, stroke=PLUM, stroke_width=5))
    out.append(rrect((36, 4, 44, 18), 4, fill=cap, stroke=PLUM, stroke_width=4))
    out.append(circle(40, 104, 13, fill="#FFFBF1", stroke=PLUM, stroke_width=4))
    out.append(circle(40, 104, 6, fill=shade))
    return (80, 166), out


# ---------------------------------------------------------------- bowls

BOWLS = {"teal": TEAL, "pink": BERRY, "yellow": SUN}


def emblem(b, x, y, k):
    if b == "teal":  # a star
        pts = []
        for i in range(10):
            r = (16 if i % 2 == 0 else 7.5) * k
            a = math.radians(-90 + i * 36)
            pts.append(f"{f(x + r * math.cos(a))} {f(y + r * math.sin(a))}")
        return [path("M" + " L".join(pts) + " Z", fill="#FFFBF1", stroke=PLUM, stroke_width=4, stroke_linejoin="round")]
    if b == "pink":  # a heart
        d = (f"M{f(x)} {f(y + 12 * k)} C{f(x - 22 * k)} {f(y - 2 * k)} {f(x - 12 * k)} {f(y - 16 * k)} {f(x)} {f(y - 6 * k)} "
             f"C{f(x + 12 * k)} {f(y - 16 * k)} {f(x + 22 * k)} {f(y - 2 * k)} {f(x)} {f(y + 12 * k)} Z")
        return [path(d, fill="#FFFBF1", stroke=PLUM, stroke_width=4, stroke_linejoin="round")]
    out = []  # a flower
    for dx, dy in ((0, -8), (8, 0), (0, 8), (-8, 0)):
        out.append(circle(x + dx * k, y + dy * k, 7 * k, fill="#FFFBF1", stroke=PLUM, stroke_width=4))
    out.append(circle(x, y, 5 * k, fill=TANG[0], stroke=PLUM, stroke_width=4))
    return out


def bowl_front(b, w=200, h=120):
    c = BOWLS[b]
    k = w / 200
    d = (f"M{f(14 * k)} {f(22 * k)} L{f(w - 14 * k)} {f(22 * k)} L{f(w - 4 * k)} {f(h - 18 * k)} "
         f"Q{f(w - 4 * k)} {f(h - 6 * k)} {f(w - 18 * k)} {f(h - 6 * k)} L{f(18 * k)} {f(h - 6 * k)} "
         f"Q{f(4 * k)} {f(h - 6 * k)} {f(4 * k)} {f(h - 18 * k)} Z")
    out = shaded_path(d, c, 30 * k, 30 * k, width=6 if w >= 160 else 5, light_at=(34 * k, 44 * k, 14 * k, 5 * k))
    out.append(rrect((6 * k, 10 * k, w - 6 * k, 30 * k), 9 * k, fill=c[2], stroke=PLUM, stroke_width=6 if w >= 160 else 5))
    out += emblem(b, w / 2, h * 0.6, k * 1.4)
    return (w, h), out


def bowl_big(b):
    c = BOWLS[b]
    out = [ellipse(160, 112, 150, 78, fill=c[2])]
    out.append(ellipse(160, 106, 146, 72, fill=c[0]))
    out.append(ellipse(160, 102, 118, 54, fill=c[2], stroke=PLUM, stroke_width=5))
    out.append(ellipse(156, 98, 112, 48, fill="#FFF3DC"))
    out.append(ellipse(96, 62, 22, 7, -15, fill=c[1]))
    out.append(ellipse(160, 106, 150, 78, fill="none", stroke=PLUM, stroke_width=6))
    out += emblem(b, 160, 168, 1.2)
    return (320, 196), out


def pizza_in_bowl():
    """The top of a baked pizza peeking over a bowl's rim, slices and toppings."""
    out = [path("M10 82 Q20 14 85 10 Q150 14 160 82 Z", fill=HONEY[2])]
    out.append(path("M18 82 Q28 22 85 18 Q142 22 152 82 Z", fill="#F3C596"))
    out.append(path("M32 82 Q40 36 85 32 Q130 36 138 82 Z", fill="#F2606A"))
    out += scaled(tomato(5), 0.55, 60, 58) + scaled(olive(5), 0.6, 104, 52) + scaled(mushroom(5), 0.55, 84, 70)
    out.append(path("M10 82 Q20 14 85 10 Q150 14 160 82", fill="none", stroke=PLUM, stroke_width=6, stroke_linejoin="round"))
    return (170, 90), out


# ---------------------------------------------------------------- tools

def peel():
    out = []
    d = "M122 272 L178 272 L172 410 Q172 424 160 424 L140 424 Q128 424 128 410 Z"
    out += shaded_path(d, WOOD, 136, 290, light_at=(140, 320, 4, 22))
    out += shaded_ellipse(150, 144, 144, 140, ("#F3C596", "#FFE4CF", "#E3A36F"))
    out.append(circle(150, 144, 128, fill="none", stroke="#E3A36F", stroke_width=4))
    out.append(circle(150, 404, 6, fill=HAIR[2]))
    return (300, 432), out


def oven():
    out = []
    dome = "M12 392 L12 150 Q12 14 120 14 Q228 14 228 150 L228 392 Z"
    out += shaded_path(dome, RED, 60, 60, light_at=(50, 80, 18, 8))
    for y in range(70, 380, 40):  # bricks
        for x in range(30 + (y // 40 % 2) * 24, 214, 48):
            out.append(rrect((x, y, x + 34, y + 18), 6, fill=RED[2], opacity="0.6"))
    mouth = "M40 300 L40 200 Q40 140 120 140 Q200 140 200 200 L200 300 Z"
    out.append(path(mouth, fill="#4F2C1E", stroke=PLUM, stroke_width=6, stroke_linejoin="round"))
    for x, h in ((80, 40), (110, 60), (140, 48), (165, 34)):  # the fire at the back
        out.append(path(f"M{x - 16} 298 Q{x - 14} {298 - h} {x} {298 - h - 14} Q{x + 14} {298 - h} {x + 16} 298 Z",
                        fill=STAR[0], stroke=TANG[2], stroke_width=4, stroke_linejoin="round"))
    out.append(rrect((20, 296, 220, 320), 10, fill="#FFF3DC", stroke=PLUM, stroke_width=6))
    out.append(rrect((96, 2, 144, 30), 8, fill=HAIR[0], stroke=PLUM, stroke_width=5))
    return (240, 400), out


def bin_():
    out = shaded_path("M22 40 L118 40 L106 146 Q104 154 96 154 L44 154 Q36 154 34 146 Z", LAV, 40, 50,
                      light_at=(44, 70, 5, 18))
    for x in (56, 70, 84):
        out.append(path(f"M{x} 62 L{x} 134", stroke=LAV[2], stroke_width=5, stroke_linecap="round"))
    out.append(rrect((12, 22, 128, 44), 10, fill=LAV[2], stroke=PLUM, stroke_width=6))
    out.append(rrect((54, 8, 86, 26), 8, fill=LAV[0], stroke=PLUM, stroke_width=5))
    return (140, 160), out


def crumb():
    return (24, 24), [circle(12, 12, 7, fill="#F3C596", stroke=PLUM, stroke_width=4)]


def bubble(size, tail):
    w, h = size
    tx, ty = tail
    d = (f"M28 8 L{w - 28} 8 Q{w - 8} 8 {w - 8} 28 L{w - 8} {h - 60} Q{w - 8} {h - 40} {w - 28} {h - 40} "
         f"L{tx + 46} {h - 40} L{tx} {ty} L{tx + 20} {h - 40} L28 {h - 40} Q8 {h - 40} 8 {h - 60} L8 28 Q8 8 28 8 Z")
    out = [path(d, fill=CLOUD[2]), path(d, fill=WHITE, transform="translate(20 20) scale(0.98) translate(-20 -20)"),
           path(d, fill="none", stroke=PLUM, stroke_width=6, stroke_linejoin="round")]
    return size, out


def door():
    out = shaded_path("M14 346 L14 80 Q14 12 115 12 Q216 12 216 80 L216 346 Z", TANG, 50, 50, light_at=(44, 90, 8, 26))
    out.append(circle(115, 110, 58, fill=SKY[1], stroke=PLUM, stroke_width=6))
    out += scaled(base_disc("plain", 34, 5) + scaled(tomato(5), 0.5, -10, -6) + scaled(olive(5), 0.5, 12, 10), 1, 115, 110)
    out.append(circle(180, 230, 12, fill=STAR[0], stroke=PLUM, stroke_width=5))
    return (230, 350), out


# ---------------------------------------------------------------- scenery

BG_W, BG_H = 1800, 1020
VB = "-233 -135 1800 1020"


def bg_svg(body, width=BG_W, vb=VB):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{BG_H}" viewBox="{vb}">\n'
            + "\n".join(body) + "\n</svg>\n")


def tiles(x0, x1, y0, y1, colour=("#D4F1FC", "#B5E3F5")):
    out = [f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{colour[1]}"/>']
    for y in range(y0, y1, 80):
        for x in range(x0 - ((y // 80) % 2) * 40, x1, 80):
            out.append(rrect((x + 4, y + 4, x + 76, y + 76), 12, fill=colour[0]))
    return out


def counter(x0, x1, top):
    out = [f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{900 - top}" fill="{WOOD[0]}"/>']
    out.append(f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="34" fill="#FFF3DC"/>')
    out.append(f'<rect x="{x0}" y="{top + 34}" width="{x1 - x0}" height="10" fill="#F3DDB8"/>')
    out.append(path(f"M{x0} {top} L{x1} {top}", stroke=PLUM, stroke_width=8))
    out.append(path(f"M{x0} {top + 44} L{x1} {top + 44}", stroke=PLUM, stroke_width=6))
    for x in range(x0 + 120, x1, 240):  # drawer fronts
        out.append(rrect((x, top + 90, x + 200, top + 250), 18, fill=WOOD[1], stroke=PLUM, stroke_width=6))
        out.append(rrect((x + 80, top + 150, x + 120, top + 168), 8, fill="#FFD83D", stroke=PLUM, stroke_width=5))
    return out


def shelf(x0, x1, y):
    return [rrect((x0, y, x1, y + 26), 10, fill=WOOD[0], stroke=PLUM, stroke_width=6),
            rrect((x0 + 16, y + 4, x1 - 16, y + 10), 3, fill=WOOD[1])]


def kitchen_background():
    out = tiles(-233, 1567, -135, 885)
    out += shelf(300, 780, 170)  # the toppings' shelves
    out += shelf(300, 780, 290)
    out += counter(-233, 1567, 520)
    # a big wooden board under the pizza and a dough tray on the left
    out.append(rrect((420, 330, 770, 660), 40, fill=WOOD[2], stroke=PLUM, stroke_width=8))
    out.append(rrect((432, 338, 760, 640), 34, fill=WOOD[1]))
    out.append(rrect((170, 190, 400, 560), 30, fill="#FFF3DC", stroke=PLUM, stroke_width=6))
    out.append(rrect((180, 198, 390, 545), 24, fill="#FFFBF1"))
    # a window with a little sun at the left bleed, and hanging pans at the right
    out.append(rrect((-200, 60, 40, 300), 24, fill=SKY[0], stroke=PLUM, stroke_width=8))
    out += house_sun(-80, 150, 0.6)
    for x in (1240, 1380, 1500):
        out.append(path(f"M{x} 40 L{x} 120", stroke=PLUM, stroke_width=6, stroke_linecap="round"))
        out += shaded_ellipse(x, 170, 52, 52, ("#D3E6F5", "#FFFFFF", "#B5C8DA"))
    return bg_svg(out)


def passage():
    out = tiles(0, 400, -135, 885)
    out += counter(0, 400, 520)
    out.append(rrect((60, 120, 340, 360), 24, fill=SKY[0], stroke=PLUM, stroke_width=8))
    out.append(path("M200 120 L200 360 M60 240 L340 240", stroke=PLUM, stroke_width=8))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="400" height="{BG_H}" viewBox="0 -135 400 1020">\n'
            + "\n".join(out) + "\n</svg>\n")


def oven_room_background():
    out = tiles(-233, 1567, -135, 885, ("#FFF3DC", "#F3DDB8"))
    out += counter(-233, 1567, 500)
    # the oven's far side: its bricks and the opening the pizza slides out of
    out += shaded_path("M-233 700 L-233 120 Q-100 60 160 120 L160 700 Z", RED, -120, 160)
    out.append(path("M-60 520 L-60 330 Q-60 280 40 280 Q130 280 130 330 L130 520 Z", fill="#4F2C1E",
                    stroke=PLUM, stroke_width=6, stroke_linejoin="round"))
    # a board for the baked pizza, a striped mat for the bowls
    out.append(rrect((300, 300, 620, 620), 40, fill=WOOD[2], stroke=PLUM, stroke_width=8))
    out.append(rrect((312, 308, 608, 600), 34, fill=WOOD[1]))
    out.append(rrect((170, 575, 1170, 740), 30, fill=BERRY[1], stroke=PLUM, stroke_width=6))
    for x in range(230, 1130, 90):
        out.append(rrect((x, 585, x + 40, 730), 14, fill=BERRY[0]))
    for x in (760, 1000):  # hanging pans
        out.append(path(f"M{x} -135 L{x} 60", stroke=PLUM, stroke_width=6, stroke_linecap="round"))
        out += shaded_ellipse(x, 110, 52, 52, ("#D3E6F5", "#FFFFFF", "#B5C8DA"))
    out.append(rrect((1300, 80, 1540, 320), 24, fill=SKY[0], stroke=PLUM, stroke_width=8))
    return bg_svg(out)


def shop_background():
    out = [f'<rect x="-233" y="-135" width="1800" height="1020" fill="#FFF3DC"/>']
    for x in range(-233, 1567, 100):  # wallpaper stripes
        out.append(f'<rect x="{x}" y="-135" width="50" height="1020" fill="#FFE4EF"/>')
    # bunting
    out.append(path("M-233 -40 Q667 80 1567 -40", fill="none", stroke=PLUM, stroke_width=5))
    for i, x in enumerate(range(-200, 1567, 110)):
        t = (x + 233) / 1800
        y = -40 + 4 * 120 * t * (1 - t) * 0.5 + 10
        c = BERRY[0] if i % 2 == 0 else LAV[0]
        out.append(path(f"M{x - 30} {f(y)} L{x + 30} {f(y)} L{x} {f(y + 54)} Z", fill=c, stroke=PLUM, stroke_width=5,
                        stroke_linejoin="round"))
    # a window on the left bleed and one in the middle, a shelf with pizzas
    out.append(rrect((-190, 120, 60, 380), 26, fill=SKY[0], stroke=PLUM, stroke_width=8))
    out += house_sun(-65, 230, 0.55)
    out += shelf(1240, 1540, 300)
    for x in (1300, 1400, 1490):
        out += scaled(base_disc("plain", 38, 5) + scaled(tomato(5), 0.5, -8, -4), 1, x, 262)
    # a plant in the right bleed
    out.append(rrect((1420, 520, 1500, 600), 14, fill=TANG[0], stroke=PLUM, stroke_width=6))
    out += union([(1440, 500, 30), (1480, 490, 30), (1460, 460, 30)], GREEN[0])
    # the floor
    out.append(f'<rect x="-233" y="620" width="1800" height="265" fill="{WOOD[1]}"/>')
    out.append(path("M-233 620 L1567 620", stroke=PLUM, stroke_width=8))
    return bg_svg(out)


def shop_counter():
    out = [f'<rect x="0" y="30" width="1800" height="310" fill="{BERRY[0]}"/>']
    for x in range(0, 1800, 120):
        out.append(rrect((x + 12, 70, x + 108, 330), 20, fill=BERRY[1]))
    out.append(rrect((-10, 4, 1810, 44), 14, fill="#FFF3DC", stroke=PLUM, stroke_width=8))
    out.append(rrect((0, 34, 1800, 44), 0, fill="#F3DDB8"))
    out.append(path("M0 44 L1800 44", stroke=PLUM, stroke_width=6))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="1800" height="340" viewBox="0 0 1800 340">\n' + \
        "\n".join(out) + "\n</svg>\n"


# ---------------------------------------------------------------- the customers

CUSTOMERS = {"teal": TEAL, "yellow": SUN, "lavender": LAV}
FAR = {"teal": ("#1E9E95", "#2EC4B6", "#17827A"), "yellow": ("#F7B928", "#FFD83D", "#D99A1A"),
       "lavender": ("#8A69DB", "#A98BF2", "#7152C0")}
ACCENT = {"teal": SUN, "yellow": TANG, "lavender": BERRY}


def c_head(name):
    """200 x 176: a round head with cheeks and nostrils; each customer its own crown."""
    c = CUSTOMERS[name]
    a = ACCENT[name]
    out = []
    if name == "teal":  # three round crest bumps
        out += union([(70, 34, 20), (100, 24, 22), (130, 34, 20)], a[0])
    elif name == "yellow":  # two little horns
        for x, rot in ((60, -22), (140, 22)):  # short and round-tipped
            out += shaded_ellipse(x, 38, 13, 22, CREAM, rot=rot)
    else:  # two ear frills
        out += shaded_ellipse(26, 86, 24, 36, a, rot=-20)
        out += shaded_ellipse(174, 86, 24, 36, a, rot=20)
    out += shaded_ellipse(100, 100, 84, 70, c)
    if name == "yellow":
        for x, y, r in ((52, 58, 10), (146, 62, 8), (160, 90, 6)):
            out.append(circle(x, y, r, fill=a[0], stroke=PLUM, stroke_width=4))
    out.append(ellipse(46, 116, 13, 8, fill=BLUSH))
    out.append(ellipse(154, 116, 13, 8, fill=BLUSH))
    out.append(circle(92, 112, 3.5, fill=PLUM))
    out.append(circle(108, 112, 3.5, fill=PLUM))
    return (200, 176), out


def c_body(name):
    c = CUSTOMERS[name]
    out = shaded_ellipse(90, 88, 76, 74, c)
    out.append(ellipse(90, 104, 48, 50, fill=CREAM[0], stroke=PLUM, stroke_width=DETAIL))
    for y in (86, 108, 130):
        out.append(path(f"M{90 - 26} {y} Q90 {y + 8} {90 + 26} {y}", fill="none", stroke=CREAM[2], stroke_width=DETAIL,
                        stroke_linecap="round"))
    return (180, 170), out


def c_leg(name):
    out = shaded((8, 6, 52, 74), 18, CUSTOMERS[name])
    for x in (20, 30, 40):
        out.append(circle(x, 66, 3.5, fill=WHITE))
    return (60, 80), out


def c_arm(name):
    c = CUSTOMERS[name]
    return (48, 78), [path("M24 12 L24 58", stroke=PLUM, stroke_width=34, stroke_linecap="round"),
                      path("M24 12 L24 58", stroke=c[0], stroke_width=22, stroke_linecap="round"),
                      ellipse(19, 26, 4, 10, fill=c[1])]


def c_tail(name):
    c = FAR[name]
    d = "M10 20 Q70 20 116 50 Q126 60 112 64 Q60 66 10 62 Z"
    return (130, 76), shaded_path(d, c, 24, 30, light_at=(50, 34, 16, 4))


def eyes_open():
    return (110, 44), eye(28, 22, 11, 16) + eye(82, 22, 11, 16)


def eyes_closed():
    return (110, 44), [path(f"M{x - 13} 18 Q{x} 32 {x + 13} 18", fill="none", stroke=PLUM, stroke_width=6,
                            stroke_linecap="round") for x in (28, 82)]


def eyes_happy():
    return (110, 44), [path(f"M{x - 13} 28 Q{x} 8 {x + 13} 28", fill="none", stroke=PLUM, stroke_width=6,
                            stroke_linecap="round") for x in (28, 82)]


def eyes_sad(name):
    c = CUSTOMERS[name]
    out = eye(28, 24, 11, 14) + eye(82, 24, 11, 14)
    for x, s in ((28, -1), (82, 1)):  # a lid of the skin's colour, its edge dropping to the outer corner
        out.append(path(f"M{x - 16} {10 - 4 * s} L{x + 16} {10 + 4 * s} L{x + 16} 4 L{x - 16} 4 Z", fill=c[0]))
        out.append(path(f"M{x - 14} {12 - 4 * s} L{x + 14} {12 + 4 * s}", stroke=PLUM, stroke_width=5, stroke_linecap="round"))
    return (110, 44), out


def mouth_smile():
    return (80, 44), [path("M8 8 Q40 48 72 8 Z", fill=PLUM, stroke=PLUM, stroke_width=DETAIL, stroke_linejoin="round"),
                      path("M22 22 Q40 16 58 22 Q40 36 22 22 Z", fill=TONGUE)]


def mouth_open():
    return (80, 64), [ellipse(40, 32, 30, 26, fill=PLUM), ellipse(40, 44, 18, 10, fill=TONGUE),
                      path("M24 10 L28 20 L33 10 Z", fill=WHITE), path("M47 10 L52 20 L56 10 Z", fill=WHITE)]


def mouth_chew():
    return (80, 40), [path("M10 14 Q24 30 40 18 Q56 30 70 14", fill="none", stroke=PLUM, stroke_width=5,
                           stroke_linecap="round", stroke_linejoin="round"),
                      ellipse(16, 26, 8, 5, fill=BLUSH)]


def mouth_sad():
    return (44, 40), [ellipse(22, 20, 12, 13, fill=PLUM), ellipse(22, 26, 7, 4, fill=TONGUE)]


def portrait(name):
    """The customer's head for the kitchen's bubble, drawn again at its own size."""
    size, head = c_head(name)
    body = scaled(head, 0.45, 5, 2)
    body += scaled(eye(28, 22, 11, 16) + eye(82, 22, 11, 16), 0.45, 5 + 45 * 0.45, 2 + 70 * 0.45)
    body += scaled(mouth_smile()[1], 0.45, 5 + 60 * 0.45, 2 + 118 * 0.45)
    return (100, 86), body


def customer_rig(name):
    pic = lambda part: f"art/rigs/pizza_customer/pizza_customer_{name}_{part}.svg"  # noqa: E731
    face = lambda part: f"art/rigs/pizza_customer/pizza_customer_{part}.svg"  # noqa: E731
    key = lambda t, **v: dict({"time": t}, **v, curve="smooth")  # noqa: E731
    rot = lambda *pts: {"rotate": [key(t, angle=a) for t, a in pts]}  # noqa: E731
    att = lambda *pts: {"attachment": [{"time": t, "name": n} for t, n in pts]}  # noqa: E731
    m = 8  # the head's and body's margin
    return {
        "pixelsPerUnit": 100,
        "defaultMix": 0.1,
        "bones": [
            {"name": "root"},
            {"name": "hip", "parent": "root", "x": 0, "y": 66, "length": 40},
            {"name": "body", "parent": "hip", "x": 0, "y": 0, "length": 120},
            {"name": "tail", "parent": "hip", "x": 50, "y": 10, "length": 110},
            {"name": "leg_l", "parent": "hip", "x": -36, "y": -4, "length": 60},
            {"name": "leg_r", "parent": "hip", "x": 36, "y": -4, "length": 60},
            {"name": "arm_l", "parent": "body", "x": -66, "y": 96, "length": 50},
            {"name": "arm_r", "parent": "body", "x": 66, "y": 96, "length": 50},
            {"name": "head", "parent": "body", "x": 0, "y": 132, "length": 150},
            {"name": "face", "parent": "head", "x": 0, "y": 0, "length": 10},
        ],
        "slots": [
            {"name": "tail", "bone": "tail", "attachment": "tail"},
            {"name": "leg_l", "bone": "leg_l", "attachment": "leg"},
            {"name": "leg_r", "bone": "leg_r", "attachment": "leg"},
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
            {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
            {"name": "head", "bone": "head", "attachment": "head"},
            {"name": "eyes", "bone": "face", "attachment": "eyes_open"},
            {"name": "mouth", "bone": "face", "attachment": "smile"},
        ],
        "attachments": {
            "tail": {"tail": {"picture": pic("tail"), "pivot": [14, 42]}},
            "leg_l": {"leg": {"picture": pic("leg"), "pivot": [30, 16]}},
            "leg_r": {"leg": {"picture": pic("leg"), "pivot": [30, 16]}},
            "body": {"body": {"picture": pic("body"), "pivot": [90 + m, 150 + m]}},
            "arm_l": {"arm": {"picture": pic("arm"), "pivot": [24, 14]}},
            "arm_r": {"arm": {"picture": pic("arm"), "pivot": [24, 14], "scaleX": -1}},
            "head": {"head": {"picture": pic("head"), "pivot": [100 + m, 160 + m]}},
            "eyes": {
                "eyes_open": {"picture": face("eyes_open"), "pivot": [55, 22], "x": 0, "y": 70},
                "eyes_closed": {"picture": face("eyes_closed"), "pivot": [55, 22], "x": 0, "y": 70},
                "eyes_happy": {"picture": face("eyes_happy"), "pivot": [55, 22], "x": 0, "y": 70},
                "eyes_sad": {"picture": pic("eyes_sad"), "pivot": [55, 22], "x": 0, "y": 70},
            },
            "mouth": {
                "smile": {"picture": face("mouth_smile"), "pivot": [40, 14], "x": 0, "y": 26},
                "open": {"picture": face("mouth_open"), "pivot": [40, 28], "x": 0, "y": 26},
                "chew": {"picture": face("mouth_chew"), "pivot": [40, 18], "x": 0, "y": 28},
                "sad": {"picture": face("mouth_sad"), "pivot": [22, 20], "x": 0, "y": 26},
            },
        },
        "events": {},
        "animations": {
            "idle": {
                "bones": {
                    "body": {"scale": [key(0, x=1, y=1), key(1.2, x=1.02, y=1.035), key(2.4, x=1, y=1)]},
                    "head": rot((0, 0), (1.2, 3), (2.4, 0)),
                    "tail": rot((0, 0), (1.2, 8), (2.4, 0)),
                    "arm_l": rot((0, 0), (1.2, -5), (2.4, 0)),
                    "arm_r": rot((0, 0), (1.2, 5), (2.4, 0)),
                },
                "slots": {"eyes": att((0, "eyes_open"), (2.0, "eyes_closed"), (2.15, "eyes_open")),
                          "mouth": att((0, "smile"))},
                "duration": 2.4,
            },
            # a happy hop with both arms up: the wish is shown, or the pizza was good
            "ok": {
                "bones": {
                    "hip": {"translate": [key(0, x=0, y=0), key(0.25, x=0, y=34), key(0.5, x=0, y=0),
                                          key(0.7, x=0, y=14), key(0.9, x=0, y=0)]},
                    "arm_l": rot((0, 0), (0.25, -130), (0.7, -110), (0.9, 0)),
                    "arm_r": rot((0, 0), (0.25, 130), (0.7, 110), (0.9, 0)),
                    "head": rot((0, 0), (0.25, -4), (0.6, 4), (0.9, 0)),
                },
                "slots": {"eyes": att((0, "eyes_happy"), (0.85, "eyes_open")), "mouth": att((0, "open"), (0.85, "smile"))},
                "duration": 0.9,
            },
            # a sad little head shake, arms hanging
            "wrong": {
                "bones": {
                    "head": rot((0, 0), (0.25, 9), (0.5, -9), (0.75, 9), (1.0, -9), (1.3, 0)),
                    "body": {"scale": [key(0, x=1, y=1), key(0.6, x=1.02, y=0.97), key(1.4, x=1, y=1)]},
                    "arm_l": rot((0, 0), (0.4, 12), (1.4, 0)),
                    "arm_r": rot((0, 0), (0.4, -12), (1.4, 0)),
                    "tail": rot((0, 0), (0.7, -10), (1.4, 0)),
                },
                "slots": {"eyes": att((0, "eyes_sad")), "mouth": att((0, "sad"))},
                "duration": 1.4,
            },
            # chomping: the mouth opens and closes, the head bobs, the tail wags
            "eat": {
                "bones": {
                    "head": rot((0, 0), (0.15, -5), (0.3, 0), (0.45, 5), (0.6, 0)),
                    "body": {"scale": [key(0, x=1, y=1), key(0.15, x=1.03, y=0.98), key(0.3, x=1, y=1),
                                       key(0.45, x=1.03, y=0.98), key(0.6, x=1, y=1)]},
                    "tail": rot((0, -10), (0.3, 12), (0.6, -10)),
                    "arm_l": rot((0, -30), (0.3, -40), (0.6, -30)),
                    "arm_r": rot((0, 30), (0.3, 40), (0.6, 30)),
                },
                "slots": {"eyes": att((0, "eyes_happy")),
                          "mouth": att((0, "open"), (0.15, "chew"), (0.3, "open"), (0.45, "chew"))},
                "duration": 0.6,
            },
        },
        "mixes": [],
    }


def save(name, svg_text):
    os.makedirs(GAME, exist_ok=True)
    with open(os.path.join(GAME, name + ".svg"), "w") as fh:
        fh.write(svg_text)


def main():
    save("kitchen_background", kitchen_background())
    save("kitchen_passage", passage())
    save("oven_room_background", oven_room_background())
    save("shop_background", shop_background())
    save("shop_counter", shop_counter())
    simple = {
        "peel": peel, "oven": oven, "bin": bin_, "crumb": crumb, "kitchen_door": door,
        "pizza_in_bowl": pizza_in_bowl,
        "bubble_shop": lambda: bubble((420, 300), (34, 292)),
        "bubble_kitchen": lambda: bubble((290, 250), (26, 246)),
        "glow_bowl": lambda: glow((150, 130), 72, 62),
        "glow_bottle": lambda: glow((120, 190), 56, 92),
        "glow_dough": lambda: glow((150, 130), 72, 60),
        "bottle_ketchup": lambda: bottle(RED, "#FFFBF1"),
        "bottle_mayo": lambda: bottle(("#FFFBF1", "#FFFFFF", "#F3DDB8"), SUN[0]),
    }
    for name, make in simple.items():
        size, body = make()
        write(GAME, name, size, body)
    for t in TOPPINGS:
        for prefix, make in (("piece_", piece), ("wish_", wish_topping), ("bowl_", bowl_topping)):
            size, body = make(t)
            write(GAME, prefix + t, size, body)
    for d in DOUGHS:
        for prefix, make in (("dough_", dough), ("base_", base), ("wish_base_", wish_base)):
            size, body = make(d)
            write(GAME, prefix + d, size, body)
    for b in BOWLS:
        for suffix, make in (("_front", lambda b: bowl_front(b)), ("_big", bowl_big),
                             ("_wish", lambda b: bowl_front(b, 100, 66))):
            size, body = make(b)
            write(GAME, "bowl_" + b + suffix, size, body)
    for name, make in (("eyes_open", eyes_open), ("eyes_closed", eyes_closed), ("eyes_happy", eyes_happy),
                       ("mouth_smile", mouth_smile), ("mouth_open", mouth_open), ("mouth_chew", mouth_chew),
                       ("mouth_sad", mouth_sad)):
        size, body = make()
        write(PARTS, "pizza_customer_" + name, size, body)
    for name in CUSTOMERS:
        for part, make, margin in (("head", c_head, 8), ("body", c_body, 8), ("leg", c_leg, 0), ("arm", c_arm, 0),
                                   ("tail", c_tail, 0), ("eyes_sad", eyes_sad, 0)):
            size, body = make(name)
            write(PARTS, f"pizza_customer_{name}_{part}", size, body, margin)
        size, body = portrait(name)
        write(GAME, "portrait_" + name, size, body)
        with open(os.path.join(RIGS, f"pizza_customer_{name}.json"), "w") as fh:
            fh.write(rig_text(customer_rig(name)))


if __name__ == "__main__":
    main()
