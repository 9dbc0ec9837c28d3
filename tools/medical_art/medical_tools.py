"""The doctor's tools, each lying with its working tip at the left (TIPS
gives the tip in the picture's pixels; the scene puts the pivot there), the
thorns, the listening spot and the pump with its cuff."""

from paint import PAL, PLUM, WHITE, circle, detail, document, ellipse, line_twice, part, path, rect, shape_of

TIPS = {
    "tool_stethoscope.svg": (34, 96),
    "tool_eye.svg": (40, 54),
    "tool_claw_brush.svg": (44, 70),
    "tool_claw_polish.svg": (40, 60),
}


def grip(x, y, w, h, colour, r=None):
    r = h / 2 if r is None else r
    return part(shape_of("rect", x=x, y=y, width=w, height=h, rx=r), colour, (x + w * 0.2, y + h * 0.2),
                outline=6, highlight=lambda light: rect(x + 12, y + 6, w * 0.45, 7, 3.5, fill=light))


def stethoscope():
    # 240 x 140: the Lavender tube loops up to two ear pieces; the metal
    # chest piece (the tip) lies at the left.
    body = [
        line_twice("M58 96 Q120 100 150 70 Q176 40 200 30", 10, "#A98BF2"),
        line_twice("M150 70 Q170 96 206 100", 10, "#A98BF2"),
        part(shape_of("circle", cx=206, cy=30, r=12), "metal", (202, 26), outline=5),
        part(shape_of("circle", cx=212, cy=100, r=12), "metal", (208, 96), outline=5),
        part(shape_of("circle", cx=34, cy=96, r=30), "metal", (26, 86), outline=6,
             highlight=lambda light: ellipse(24, 84, 10, 6, rot=-30, fill=WHITE)),
        circle(34, 96, 15, fill="#FF77B7", stroke=PLUM, stroke_width=4),
    ]
    return document(240, 140, "\n  ".join(body))


def eye_tool():
    # 230 x 110: the eye light, a round lamp head with a glowing lens (the
    # tip) on a Teal handle.
    body = [
        grip(96, 36, 122, 36, "teal"),
        part(shape_of("rect", x=64, y=30, width=44, height=48, rx=12), "metal", (70, 34), outline=6),
        part(shape_of("circle", cx=40, cy=54, r=34), "blue", (30, 42), outline=6),
        circle(40, 54, 20, fill="#FFF0A0", stroke=PLUM, stroke_width=5),
        ellipse(33, 47, 7, 4, rot=-35, fill=WHITE),
        circle(196, 54, 6, fill="#FFD83D", stroke=PLUM, stroke_width=4),
    ]
    return document(230, 110, "\n  ".join(body))


def claw_brush():
    # 230 x 100: a little nail brush, Sun Yellow back, soft white bristles
    # below the tip.
    tufts = []
    for i, x in enumerate(range(18, 80, 13)):
        shape = shape_of("rect", x=x, y=56, width=11, height=30, rx=5)
        tufts.append(part(shape, "cloud" if i % 2 else "mist", (x + 2, 60), outline=4))
    body = tufts + [
        part(shape_of("rect", x=10, y=34, width=90, height=30, rx=14), "sun", (20, 38), outline=6,
             highlight=lambda light: rect(22, 40, 40, 6, 3, fill=light)),
        grip(96, 38, 124, 24, "pink"),
    ]
    return document(230, 100, "\n  ".join(body))


def claw_polish():
    # 230 x 100: a buffer, a soft Lavender pad on a Cream handle.
    body = [
        part(shape_of("rect", x=10, y=40, width=96, height=40, rx=20), "lavender", (20, 44), outline=6,
             highlight=lambda light: rect(24, 47, 44, 7, 3.5, fill=light)),
        part(shape_of("rect", x=20, y=26, width=84, height=20, rx=10), "cream", (26, 28), outline=5),
        grip(100, 30, 120, 26, "blue"),
        circle(206, 43, 5, fill="#FFD83D", stroke=PLUM, stroke_width=4),
    ]
    return document(230, 100, "\n  ".join(body))


def spike():
    # 56 x 90: a thorn, point down (the part stuck in the skin), wood brown.
    d = "M28 84 L12 30 Q10 12 28 10 Q46 12 44 30 Z"
    body = [part(shape_of("path", d=d), ("#8E5A3E", "#B87A55", "#6B3F2A"), (20, 20), outline=5,
                 highlight=lambda light: ellipse(22, 22, 5, 8, rot=-10, fill=light))]
    return document(56, 90, "\n  ".join(body))


def dot():
    # 120 x 120: where to listen, a Star Gold ring round a little heart.
    body = [
        circle(60, 60, 48, fill="#FFE07A", opacity="0.55"),
        circle(60, 60, 48, fill="none", stroke=PLUM, stroke_width=11),
        circle(60, 60, 48, fill="none", stroke="#FFB31F", stroke_width=5),
        path("M60 76 C40 64 42 46 52 46 C57 46 60 50 60 53 C60 50 63 46 68 46 C78 46 80 64 60 76 Z",
             fill="#F2606A", stroke=PLUM, stroke_width=4, stroke_linejoin="round"),
    ]
    return document(120, 120, "\n  ".join(body))


def pump():
    # 170 x 210: the round rubber bulb with its valve and tube, pressed from
    # the top.
    body = [
        line_twice("M85 40 L85 10", 10, "#A98BF2"),
        part(shape_of("rect", x=66, y=34, width=38, height=34, rx=10), "metal", (70, 38), outline=5),
        part(shape_of("ellipse", cx=85, cy=136, rx=66, ry=68), "red", (60, 100), outline=6,
             highlight=lambda light: ellipse(58, 108, 16, 10, rot=-35, fill=light)),
        detail("M60 170 Q85 184 110 170", 5, "#D8424F"),
    ]
    return document(170, 210, "\n  ".join(body))


def cuff():
    # 170 x 110: the blood-pressure cuff round a leg, Ocean Blue with a
    # soft seam and its tube.
    body = [
        part(shape_of("rect", x=10, y=20, width=150, height=76, rx=22), "blue", (24, 26), outline=6,
             highlight=lambda light: rect(26, 28, 60, 8, 4, fill=light)),
        detail("M24 58 L146 58", 4, "#2A84D4"),
        line_twice("M140 30 Q160 10 168 4", 8, "#A98BF2", outline=5),
    ]
    return document(170, 110, "\n  ".join(body))


PICTURES = {
    "tool_stethoscope.svg": stethoscope,
    "tool_eye.svg": eye_tool,
    "tool_claw_brush.svg": claw_brush,
    "tool_claw_polish.svg": claw_polish,
    "spike.svg": spike,
    "dot.svg": dot,
    "pump.svg": pump,
    "cuff.svg": cuff,
}
