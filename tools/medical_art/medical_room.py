"""The doctor's room and its furniture: a calm wall with a window and a
heart poster, a wooden floor, the medicine cabinet and the little cart
the tray stands on. The middle stays quiet: Nutmeg fills it."""

from paint import PAL, PLUM, WHITE, circle, detail, document, ellipse, part, path, rect, shape_of

WOOD = ("#8E5A3E", "#B87A55", "#6B3F2A")


def heart_path(cx, cy, s):
    """A round heart, `s` wide, centred on (cx, cy)."""
    k = s / 100
    return (f"M{cx} {cy + 38 * k} C{cx - 60 * k} {cy} {cx - 50 * k} {cy - 44 * k} {cx - 22 * k} {cy - 40 * k} "
            f"C{cx - 8 * k} {cy - 38 * k} {cx} {cy - 26 * k} {cx} {cy - 20 * k} "
            f"C{cx} {cy - 26 * k} {cx + 8 * k} {cy - 38 * k} {cx + 22 * k} {cy - 40 * k} "
            f"C{cx + 50 * k} {cy - 44 * k} {cx + 60 * k} {cy} {cx} {cy + 38 * k} Z")


def background():
    # 2200 x 1300: the 1334 x 750 frame sits in the middle, with room to
    # bleed to 21:9 and 4:3.
    w, h = 2200, 1300
    body = [rect(0, 0, w, h, 0, fill="#FFF3DC")]
    # soft stripes on the wallpaper
    for x in range(40, w, 120):
        body.append(rect(x, 0, 50, 800, 0, fill="#FFFBF1"))
    # a Berry Pink light rail above the wainscot
    body.append(rect(0, 800, w, 190, 0, fill="#D4C4FA"))
    for x in range(0, w + 1, 110):
        body.append(detail(f"M{x} 812 L{x} 985", 4, "#A98BF2"))
    body.append(rect(-10, 780, w + 20, 32, 0, fill="#FFB5D8", stroke=PLUM, stroke_width=6))
    # the floor
    body.append(rect(-10, 985, w + 20, 330, 0, fill="#F3C596", stroke=PLUM, stroke_width=8))
    for y in (1060, 1150, 1240):
        body.append(detail(f"M0 {y} L{w} {y}", 4, "#E3A36F"))
    for i, x in enumerate(range(90, w, 260)):
        y = (985, 1060, 1150)[i % 3]
        body.append(detail(f"M{x} {y} L{x} {y + (75 if y < 1150 else 90)}", 4, "#E3A36F"))
    # a window, left: sky, a cloud, the sun
    body.append(part(shape_of("rect", x=300, y=300, width=360, height=300, rx=26), "cloud", (350, 320), outline=8))
    body.append(rect(330, 330, 300, 240, 14, fill="#86D4F5"))
    body.append(circle(580, 380, 40, fill="#FFD83D", stroke=PLUM, stroke_width=5))
    for cx, cy, r in ((410, 490, 34), (450, 470, 40), (494, 492, 30)):
        body.append(circle(cx, cy, r + 2.5, fill=PLUM))
    for cx, cy, r in ((410, 490, 34), (450, 470, 40), (494, 492, 30)):
        body.append(circle(cx, cy, r - 2.5, fill=WHITE))
    body.append(rect(330, 330, 300, 240, 14, fill="none", stroke=PLUM, stroke_width=5))
    body.append(detail("M480 330 L480 570", 8, WHITE))
    body.append(detail("M330 450 L630 450", 8, WHITE))
    # a heart poster, right
    body.append(part(shape_of("rect", x=1580, y=290, width=250, height=300, rx=22), "cream", (1600, 300),
                     outline=6))
    body.append(part(shape_of("path", d=heart_path(1705, 430, 150)), "red", (1680, 400), outline=6,
                     highlight=lambda light: ellipse(1670, 400, 16, 9, rot=-30, fill=light)))
    body.append(detail("M1620 540 L1650 540 L1665 515 L1685 565 L1700 528 L1712 540 L1790 540", 5, "#2EC4B6"))
    # a round clock high up, middle left
    body.append(part(shape_of("circle", cx=1030, cy=190, r=70), "mist", (1010, 170), outline=6))
    body.append(detail("M1030 190 L1030 145", 6))
    body.append(detail("M1030 190 L1062 205", 6))
    return document(w, h, "\n  ".join(body))


def wardrobe():
    # The medicine cabinet: a Cream cupboard with a glass top, jars inside
    # and a Teal heart on its door. 300 x 470.
    body = [
        part(shape_of("rect", x=10, y=10, width=280, height=450, rx=24), "cream", (30, 30), outline=6),
        rect(36, 36, 228, 170, 14, fill="#C2EBFB", stroke=PLUM, stroke_width=5),
        detail("M36 120 L264 120", 5),
    ]
    for x, c in ((70, "pink"), (130, "sun"), (190, "teal")):
        body.append(part(shape_of("rect", x=x, y=64, width=40, height=52, rx=10), c, (x + 6, 68), outline=4))
    for x, c in ((84, "lavender"), (160, "green")):
        body.append(part(shape_of("rect", x=x, y=150, width=52, height=52, rx=12), c, (x + 6, 154), outline=4))
    body += [
        rect(36, 228, 228, 208, 14, fill="#FFFBF1", stroke=PLUM, stroke_width=5),
        part(shape_of("path", d=heart_path(150, 330, 120)), "teal", (126, 300), outline=5,
             highlight=lambda light: ellipse(118, 300, 12, 7, rot=-30, fill=light)),
        circle(246, 330, 9, fill="#FFD83D", stroke=PLUM, stroke_width=4),
    ]
    return document(300, 470, "\n  ".join(body))


def cart():
    # The little cart the tray stands on: a white top, one shelf, wheels. 300 x 260.
    body = [
        detail("M40 40 L40 220", 10, PLUM),
        detail("M260 40 L260 220", 10, PLUM),
        detail("M40 40 L40 220", 4, "#D3E6F5"),
        detail("M260 40 L260 220", 4, "#D3E6F5"),
        part(shape_of("rect", x=10, y=20, width=280, height=36, rx=12), "cloud", (30, 24), outline=6),
        part(shape_of("rect", x=24, y=150, width=252, height=28, rx=10), "mist", (40, 154), outline=6),
        circle(44, 232, 18, fill="#4B2B4F"),
        circle(44, 232, 7, fill="#D3E6F5"),
        circle(256, 232, 18, fill="#4B2B4F"),
        circle(256, 232, 7, fill="#D3E6F5"),
    ]
    return document(300, 260, "\n  ".join(body))


def tray():
    # A kidney tray of shiny metal, seen a little from above. 260 x 110.
    d = "M20 50 Q20 20 70 22 Q130 34 190 22 Q240 20 240 52 Q240 92 190 92 Q130 82 70 92 Q20 92 20 50 Z"
    inner = "M44 52 Q44 38 74 40 Q130 50 186 40 Q216 38 216 54 Q216 72 186 72 Q130 64 74 72 Q44 72 44 52 Z"
    body = [
        part(shape_of("path", d=d), "metal", (60, 30), outline=6),
        path(inner, fill="#B5E3F5"),
        detail(inner, 4, "#9ED3FA"),
        ellipse(84, 34, 22, 5, rot=-4, fill=WHITE),
    ]
    return document(260, 110, "\n  ".join(body))


PICTURES = {
    "background.svg": background,
    "wardrobe.svg": wardrobe,
    "cart.svg": cart,
    "tray.svg": tray,
}
