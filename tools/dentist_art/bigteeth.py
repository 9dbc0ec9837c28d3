"""The enlarged-tooth view: the gums behind, the big tooth (drawn white so
the scene can tint it dirty and polish it back), its hole, the green filling,
the caries spots, paste blobs and the points the paste must cover; and the
button bar with its buttons and done mark."""

from paint import (PLUM, WHITE, circle, detail, document, ellipse, line_twice, part, path, rect, shape_of)

HOLE_PATH = ("M30 40 Q34 14 70 16 Q96 4 126 14 Q166 12 172 42 Q184 70 160 94 Q132 118 96 108 "
             "Q58 120 34 98 Q14 76 30 40 Z")


def big_background():
    w, h = 2000, 1000
    body = [
        rect(0, 0, w, h, 0, fill="#FFB5D8"),
        # the roof of the mouth: soft ridges far behind
        ellipse(1000, -60, 1100, 330, fill="#FF77B7", opacity="0.35"),
        ellipse(1000, -120, 900, 260, fill="#FF77B7", opacity="0.35"),
    ]
    for x in range(-100, 2200, 260):
        body.append(detail(f"M{x} 230 Q{x + 130} 190 {x + 260} 230", 5, "#E8559B"))
    return document(w, h, "\n  ".join(body))


def big_gum():
    """The gum in front of the tooth's roots, a band along the bottom of the view."""
    w, h = 2000, 330
    gum = ("M-60 80 Q120 40 260 60 Q420 86 560 50 Q700 16 820 50 Q1000 90 1180 50 Q1300 16 1440 50 "
           "Q1580 86 1740 60 Q1880 40 2060 80 L2060 370 L-60 370 Z")
    # Shaded towards the far left, so the shade shows only under the bumps.
    body = [part(shape_of("path", d=gum), "gum", (-60, 60), outline=8, k=0.98,
                 highlight=lambda light: ellipse(400, 94, 140, 12, rot=-6, fill=light))]
    for x in (200, 640, 1360, 1800):
        body.append(ellipse(x, 190, 60, 18, fill="#FFC9CC"))
    return document(w, h, "\n  ".join(body))


def big_tooth():
    d = ("M70 96 Q60 36 120 28 Q160 24 180 52 Q200 70 230 68 Q260 70 280 52 Q300 24 340 28 Q400 36 390 96 "
         "Q400 200 370 300 Q352 370 356 440 Q360 520 320 528 Q290 532 280 470 Q266 400 230 398 Q194 400 180 470 "
         "Q170 532 140 528 Q100 520 104 440 Q108 370 90 300 Q60 200 70 96 Z")
    body = [part(shape_of("path", d=d), "cloud", (150, 80), outline=6, k=0.93)]
    body.append(detail("M118 120 Q104 200 128 290", 5, "#D3E6F5"))
    body.append(detail("M180 74 Q230 96 280 74", 4, "#D3E6F5"))
    return document(460, 560, "\n  ".join(body))


def big_hole():
    shape = shape_of("path", d=HOLE_PATH)
    body = [part(shape, "brown", (70, 30), outline=6, k=0.9),
            ellipse(100, 70, 46, 24, fill="#4F2C1E")]
    return document(200, 130, "\n  ".join(body))


def big_filling():
    shape = shape_of("path", d=HOLE_PATH)
    body = part(shape, "green", (70, 30), outline=6, k=0.9,
                highlight=lambda light: ellipse(70, 36, 26, 9, rot=-12, fill=light))
    return document(200, 130, body)


def big_caries():
    d = "M56 10 Q84 8 100 30 Q118 56 98 82 Q76 104 48 96 Q18 88 14 60 Q10 26 56 10 Z"
    body = [part(shape_of("path", d=d), "cocoa", (40, 24), outline=5, k=0.88,
                 highlight=lambda light: ellipse(44, 30, 12, 6, rot=-30, fill=light)),
            circle(70, 64, 10, fill="#7A4429"), circle(48, 58, 6, fill="#7A4429")]
    return document(120, 110, "\n  ".join(body))


def paste_blob():
    d = "M44 8 Q70 6 80 30 Q88 52 72 72 Q54 86 32 80 Q8 72 8 46 Q8 14 44 8 Z"
    return document(90, 90, part(shape_of("path", d=d), "green", (30, 22), outline=5, k=0.88,
                                 highlight=lambda light: ellipse(32, 28, 10, 6, rot=-30, fill=light)))


def paste_dot():
    body = [circle(22, 22, 15, fill=WHITE, opacity="0.75"),
            circle(22, 22, 15, fill="none", stroke=PLUM, stroke_width=4, stroke_dasharray="7 5"),
            circle(22, 22, 5, fill="#A8E07E")]
    return document(44, 44, "\n  ".join(body))


def button_bar():
    w, h = 800, 170
    body = part(shape_of("rect", x=6, y=6, width=w - 12, height=h - 12, rx=60), "cream", (200, 30), outline=8,
                highlight=lambda light: rect(70, 22, 260, 12, 6, fill=light))
    return document(w, h, body)


def button():
    return document(134, 134, part(shape_of("circle", cx=67, cy=67, r=60), "mist", (50, 46), outline=5,
                                   highlight=lambda light: path("M30 50 Q36 30 56 24", fill="none", stroke=WHITE,
                                                                stroke_width=8, stroke_linecap="round")))


def done_tick():
    body = [part(shape_of("circle", cx=30, cy=30, r=25), "green", (22, 22), outline=5),
            line_twice("M18 31 L27 40 L43 21", 7, WHITE, outline=4)]
    return document(60, 60, "\n  ".join(body))


PICTURES = {
    "big_background.svg": big_background,
    "big_gum.svg": big_gum,
    "big_tooth.svg": big_tooth,
    "big_hole.svg": big_hole,
    "big_filling.svg": big_filling,
    "big_caries.svg": big_caries,
    "paste_blob.svg": paste_blob,
    "paste_dot.svg": paste_dot,
    "button_bar.svg": button_bar,
    "button.svg": button,
    "done_tick.svg": done_tick,
}


def hole_mask():
    return document(200, 130, path(HOLE_PATH, fill=WHITE))


PICTURES["hole_mask.svg"] = hole_mask
