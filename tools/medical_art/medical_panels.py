"""The panels of the check-up: what the stethoscope hears, the pressure
gauge with its ten steps, the check-list with a picture for each task, the
eye-test board with its sliders, and the claw overlays of Nutmeg's rig."""

from paint import PAL, PLUM, WHITE, circle, detail, document, ellipse, line_twice, part, path, rect, shape_of
from medical_room import heart_path


def board(w, h, colour="cream"):
    # A big board keeps a thin shade: scaled less towards its top left.
    k = 0.9 if max(w, h) < 400 else 0.97
    return part(shape_of("rect", x=8, y=8, width=w - 16, height=h - 16, rx=30), colour, (30, 26), outline=6, k=k)


def listen_panel():
    # 420 x 300: a Cream board with a round Sky screen for the heart or the lungs.
    body = [board(420, 300), circle(210, 150, 112, fill="#C2EBFB", stroke=PLUM, stroke_width=6),
            detail("M116 214 L150 214 L166 190 L186 238 L204 200 L216 214 L304 214", 5, "#2EC4B6")]
    return document(420, 300, "\n  ".join(body))


def heart():
    body = [part(shape_of("path", d=heart_path(80, 76, 150)), "red", (56, 46), outline=6,
                 highlight=lambda light: ellipse(46, 44, 16, 9, rot=-30, fill=light))]
    return document(160, 140, "\n  ".join(body))


def lungs():
    left = "M80 40 Q40 40 30 90 Q24 140 60 146 Q86 150 88 120 L88 56 Q88 40 80 40 Z"
    right = "M120 40 Q160 40 170 90 Q176 140 140 146 Q114 150 112 120 L112 56 Q112 40 120 40 Z"
    body = [
        line_twice("M100 10 L100 52 M100 52 Q92 60 86 70 M100 52 Q108 60 114 70", 8, "#FFB5D8", outline=5),
        part(shape_of("path", d=left), "pink", (50, 60), outline=6,
             highlight=lambda light: ellipse(54, 72, 9, 14, rot=20, fill=light)),
        part(shape_of("path", d=right), "pink", (130, 60), outline=6,
             highlight=lambda light: ellipse(146, 72, 9, 14, rot=-20, fill=light)),
    ]
    return document(200, 160, "\n  ".join(body))


def gauge_panel():
    # 460 x 320: the pressure gauge: a Sky screen for the two numbers and a
    # row of ten slots that fill one by one.
    body = [board(460, 320), rect(40, 36, 380, 140, 22, fill="#C2EBFB", stroke=PLUM, stroke_width=6),
            detail("M230 56 L230 156", 5, "#9ED3FA")]
    for i in range(10):
        x = 44 + i * 38
        body.append(rect(x, 200, 30, 84, 12, fill="#F3DDB8", stroke=PLUM, stroke_width=5))
    return document(460, 320, "\n  ".join(body))


def segment():
    # 30 x 84 as drawn on the gauge: one step of the pressure, Leaf Green.
    body = [part(shape_of("rect", x=3, y=3, width=24, height=78, rx=10), "green", (6, 8), outline=5)]
    return document(30, 84, "\n  ".join(body))


def checklist():
    # 820 x 200: the check-list, five round places for the ticks.
    body = [board(820, 200, "cream")]
    for i in range(5):
        cx = 100 + i * 155
        body.append(circle(cx, 100, 62, fill="#FFFBF1", stroke=PLUM, stroke_width=5))
    return document(820, 200, "\n  ".join(body))


def icon_spikes():
    body = []
    for x, rot in ((34, -18), (60, 0), (86, 18)):
        d = f"M{x} 92 L{x - 12} 48 Q{x - 13} 32 {x} 30 Q{x + 13} 32 {x + 12} 48 Z"
        body.append(f'<g transform="rotate({rot} {x} 92)">' +
                    part(shape_of("path", d=d), ("#8E5A3E", "#B87A55", "#6B3F2A"), (x - 6, 40), outline=5) + "</g>")
    return document(120, 120, "\n  ".join(body))


def icon_stethoscope():
    body = [
        line_twice("M40 30 Q34 70 60 78 Q86 70 80 30", 7, "#A98BF2", outline=5),
        line_twice("M60 78 L60 92", 7, "#A98BF2", outline=5),
        part(shape_of("circle", cx=60, cy=98, r=14), "metal", (56, 94), outline=5),
        circle(40, 28, 7, fill="#D3E6F5", stroke=PLUM, stroke_width=4),
        circle(80, 28, 7, fill="#D3E6F5", stroke=PLUM, stroke_width=4),
    ]
    return document(120, 120, "\n  ".join(body))


def icon_eye():
    body = [
        path("M14 60 Q60 14 106 60 Q60 106 14 60 Z", fill=WHITE, stroke=PLUM, stroke_width=5,
             stroke_linejoin="round"),
        circle(60, 60, 22, fill="#3FA4F0", stroke=PLUM, stroke_width=5),
        circle(60, 60, 10, fill=PLUM),
        circle(66, 54, 5, fill=WHITE),
    ]
    return document(120, 120, "\n  ".join(body))


def icon_pump():
    body = [
        line_twice("M60 30 L60 12", 7, "#A98BF2", outline=5),
        part(shape_of("ellipse", cx=60, cy=70, rx=36, ry=38), "red", (46, 50), outline=5,
             highlight=lambda light: ellipse(46, 54, 9, 6, rot=-35, fill=light)),
    ]
    return document(120, 120, "\n  ".join(body))


def icon_claw():
    body = [
        part(shape_of("rect", x=26, y=16, width=68, height=86, rx=30), "pink", (36, 24), outline=5),
    ]
    for x in (42, 60, 78):
        body.append(circle(x, 90, 8, fill=WHITE, stroke=PLUM, stroke_width=4))
    body.append(path("M96 20 L100 30 L110 34 L100 38 L96 48 L92 38 L82 34 L92 30 Z", fill="#FFD83D",
                     stroke=PLUM, stroke_width=3, stroke_linejoin="round"))
    return document(120, 120, "\n  ".join(body))


def tick():
    body = [
        part(shape_of("circle", cx=60, cy=60, r=48), "green", (46, 44), outline=5),
        line_twice("M38 62 L54 78 L84 44", 12, WHITE, outline=0),
        detail("M38 62 L54 78 L84 44", 12, WHITE),
    ]
    return document(120, 120, "\n  ".join(body))


def eye_board():
    # 760 x 600: the eye-test board. A Sky Mist chart with a soft grid in a
    # Cream frame; the sliders run along its right and its bottom.
    body = [board(760, 600), rect(60, 44, 500, 420, 24, fill="#D4F1FC", stroke=PLUM, stroke_width=6)]
    for x in range(110, 560, 50):
        body.append(detail(f"M{x} 52 L{x} 456", 4, "#B5E3F5"))
    for y in range(94, 464, 50):
        body.append(detail(f"M68 {y} L552 {y}", 4, "#B5E3F5"))
    return document(760, 600, "\n  ".join(body))


def target():
    # 100 x 100: the mark to reach, a Star Gold star.
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 44 if i % 2 == 0 else 20
        pts.append(f"{50 + r * math.cos(a):.1f} {52 + r * math.sin(a):.1f}")
    d = "M" + " L".join(pts) + " Z"
    body = [part(shape_of("path", d=d), "gold", (40, 30), outline=5,
                 highlight=lambda light: ellipse(40, 36, 6, 4, rot=-30, fill=light))]
    return document(100, 100, "\n  ".join(body))


def finder():
    # 120 x 120: the ring where the two lines cross.
    body = [circle(60, 60, 42, fill="none", stroke=PLUM, stroke_width=18),
            circle(60, 60, 42, fill="none", stroke="#FF77B7", stroke_width=8)]
    return document(120, 120, "\n  ".join(body))


def line_h():
    return document(500, 24, detail("M8 12 L492 12", 10, PLUM) + "\n  " + detail("M8 12 L492 12", 4, "#FF77B7"))


def line_v():
    return document(24, 420, detail("M12 8 L12 412", 10, PLUM) + "\n  " + detail("M12 8 L12 412", 4, "#FF77B7"))


def track_h():
    body = [part(shape_of("rect", x=6, y=8, width=488, height=32, rx=16), "lavender", (20, 12), outline=5)]
    return document(500, 48, "\n  ".join(body))


def track_v():
    body = [part(shape_of("rect", x=8, y=6, width=32, height=408, rx=16), "lavender", (12, 20), outline=5)]
    return document(48, 420, "\n  ".join(body))


def knob():
    body = [part(shape_of("circle", cx=55, cy=55, r=46), "teal", (40, 40), outline=6,
                 highlight=lambda light: ellipse(38, 36, 12, 7, rot=-35, fill=light)),
            circle(55, 55, 14, fill=WHITE, stroke=PLUM, stroke_width=4)]
    return document(110, 110, "\n  ".join(body))


# Nutmeg's claws: overlays the size of her leg pictures (56 x 72, toe dots
# at y 58), drawn over the toes: mud to brush off, then a dull film to
# polish away.
def claw_dirt():
    body = [ellipse(28, 60, 25, 11, fill="#7A4429"), ellipse(28, 58, 22, 8, fill="#9A5B3A")]
    for cx, cy in ((12, 54), (44, 55), (24, 64), (36, 52)):
        body.append(circle(cx, cy, 3.5, fill="#B87A55"))
    return document(56, 72, "\n  ".join(body))


def claw_dull():
    # A dull film over the toes, Lavender light with darker specks.
    body = [ellipse(28, 59, 22, 9, fill="#D4C4FA"), ellipse(28, 59, 22, 9, fill="none", stroke="#A98BF2",
                                                             stroke_width=3)]
    for cx in (16, 28, 40):
        body.append(circle(cx, 58, 3, fill="#A98BF2"))
    return document(56, 72, "\n  ".join(body))


PICTURES = {
    "panel_listen.svg": listen_panel,
    "heart.svg": heart,
    "lungs.svg": lungs,
    "panel_gauge.svg": gauge_panel,
    "segment.svg": segment,
    "panel_checklist.svg": checklist,
    "icon_spikes.svg": icon_spikes,
    "icon_stethoscope.svg": icon_stethoscope,
    "icon_eye.svg": icon_eye,
    "icon_pump.svg": icon_pump,
    "icon_claw.svg": icon_claw,
    "tick.svg": tick,
    "eye_board.svg": eye_board,
    "target.svg": target,
    "finder.svg": finder,
    "line_h.svg": line_h,
    "line_v.svg": line_v,
    "track_h.svg": track_h,
    "track_v.svg": track_v,
    "knob.svg": knob,
}
RIG_PARTS = {
    "nutmeg_claw_dirt.svg": claw_dirt,
    "nutmeg_claw_dull.svg": claw_dull,
}
