"""The dentist's room: a calm wall with a window and shelves, tiles low on
the wall and a wooden floor. The middle stays quiet: the patient fills it."""

from paint import PLUM, WHITE, circle, detail, document, ellipse, part, path, rect, shape_of


def background():
    w, h = 2000, 1000
    body = [
        rect(0, 0, w, h, 0, fill="#D4F1FC"),
        # tiles low on the wall, a Lavender stripe above them
        rect(0, 560, w, 250, 0, fill="#C2EBFB"),
    ]
    for x in range(0, w + 1, 100):
        body.append(detail(f"M{x} 570 L{x} 800", 4, "#9ED3FA"))
    for y in (640, 720):
        body.append(detail(f"M0 {y} L{w} {y}", 4, "#9ED3FA"))
    body.append(rect(-10, 540, w + 20, 30, 0, fill="#D4C4FA", stroke=PLUM, stroke_width=6))
    # the floor
    body.append(rect(-10, 800, w + 20, 220, 0, fill="#F3C596", stroke=PLUM, stroke_width=8))
    for y in (860, 930):
        body.append(detail(f"M0 {y} L{w} {y}", 4, "#E3A36F"))
    for x, y in ((140, 800), (520, 860), (900, 800), (1280, 860), (1660, 800), (340, 930), (1100, 930), (1840, 930)):
        body.append(detail(f"M{x} {y} L{x} {y + 60 if y < 930 else y + 70}", 4, "#E3A36F"))
    # a window on the left: sky, a cloud, the sun peeking
    body.append(part(shape_of("rect", x=150, y=140, width=360, height=300, rx=26), "cloud", (200, 160), outline=8))
    body.append(rect(180, 170, 300, 240, 14, fill="#86D4F5"))
    body.append(circle(430, 220, 40, fill="#FFD83D", stroke=PLUM, stroke_width=5))
    for cx, cy, r in ((260, 330, 34), (300, 310, 40), (344, 332, 30)):
        body.append(circle(cx, cy, r + 2.5, fill=PLUM))
    for cx, cy, r in ((260, 330, 34), (300, 310, 40), (344, 332, 30)):
        body.append(circle(cx, cy, r - 2.5, fill=WHITE))
    body.append(rect(180, 170, 300, 240, 14, fill="none", stroke=PLUM, stroke_width=5))
    body.append(detail("M330 170 L330 410", 8, WHITE))
    body.append(detail("M180 290 L480 290", 8, WHITE))
    # a shelf on the right with a cup of toothbrushes and a tube of paste
    body.append(part(shape_of("rect", x=1480, y=400, width=380, height=28, rx=10), ("#8E5A3E", "#B87A55", "#6B3F2A"),
                     (1500, 404), outline=6))
    body.append(part(shape_of("path", d="M1530 300 L1610 300 L1600 400 L1540 400 Z"), "pink", (1548, 310),
                     outline=6))
    for x, colour in ((1552, "#3FA4F0"), (1572, "#FFD83D"), (1592, "#6CC644")):
        body.append(path(f"M{x} 300 L{x - 6} 230", fill="none", stroke=PLUM, stroke_width=16, stroke_linecap="round"))
        body.append(path(f"M{x} 300 L{x - 6} 230", fill="none", stroke=colour, stroke_width=6, stroke_linecap="round"))
    body.append(part(shape_of("path", d="M1680 396 L1680 346 Q1680 330 1700 330 L1800 330 Q1820 330 1820 346 "
                                        "L1820 396 Z"), "cloud", (1700, 340), outline=6))
    body.append(rect(1700, 350, 60, 24, 8, fill="#6CC644", stroke=PLUM, stroke_width=4))
    body.append(part(shape_of("rect", x=1650, y=350, width=34, height=30, rx=8), "teal", (1656, 354), outline=5))
    # a friendly tooth sign high on the right
    body.append(part(shape_of("circle", cx=1700, cy=170, r=80), "sun", (1660, 130), outline=8))
    tooth = ("M1660 130 Q1660 118 1676 118 L1724 118 Q1740 118 1740 130 L1742 180 Q1744 212 1726 220 "
             "Q1714 224 1708 210 Q1700 200 1692 210 Q1686 224 1674 220 Q1656 212 1658 180 Z")
    body.append(part(shape_of("path", d=tooth), "cloud", (1676, 130), outline=5))
    for cx in (1686, 1714):
        body.append(ellipse(cx, 158, 5, 7, fill=PLUM))
    body.append(detail("M1688 176 Q1700 188 1712 176", 4))
    return document(w, h, "\n  ".join(body))


PICTURES = {"background.svg": background}
