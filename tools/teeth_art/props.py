"""The tooth-brushing props: the water sprayer, the brushes (seen from the
side on the shelf and from the front at work), the paste tubes and their
ribbons, the glass of water, the choice panel and its slots."""

from paint import PAL, PLUM, WHITE, circle, detail, document, ellipse, line_twice, part, path, rect, shape_of

# The three pastes and brushes, in button order.
PASTES = [("purple", "lavender"), ("green", "green"), ("blue", "blue")]
BRUSHES = ["pink", "sun", "teal"]


def hose():
    """A toy water sprayer, its nozzle to the left (the water comes out at
    (14, 62)), with a little coil of green hose behind the grip."""
    body = [
        # the coil, behind everything
        line_twice("M250 92 C300 60 352 84 336 122 C322 152 270 146 268 112 C266 84 312 74 328 100", 16,
                   "#6CC644", outline=5),
        # the grip, hanging down
        part(shape_of("path", d="M168 70 L230 70 Q246 70 242 88 L226 150 Q222 164 206 164 L188 164 "
                                "Q172 164 174 148 L180 96 Z"), "teal", (186, 84), outline=6, k=0.9),
        # the trigger
        part(shape_of("path", d="M150 92 Q134 96 140 120 Q146 136 160 130 L172 104 Z"), "sun", (148, 100),
             outline=5, k=0.9),
        # the barrel and its nozzle
        part(shape_of("rect", x=60, y=40, width=200, height=52, rx=24), "teal", (80, 48), outline=6, k=0.92,
             highlight=lambda light: rect(84, 50, 90, 10, 5, fill=light)),
        part(shape_of("path", d="M18 44 L66 36 L66 96 L18 88 Z"), "sun", (30, 48), outline=6, k=0.9),
        ellipse(18, 66, 7, 20, fill=PLUM),
    ]
    return document(360, 176, "\n  ".join(body))


def brush_side(colour):
    """A toothbrush lying on its side, bristles up, its head to the left."""
    base = PAL[colour][0]
    body = [
        part(shape_of("path", d="M22 50 Q22 40 34 40 L120 40 Q132 40 142 46 L262 52 Q274 53 274 62 Q274 71 262 72 "
                                "L142 76 Q130 80 118 80 L34 80 Q22 80 22 70 Z"), colour, (40, 46), outline=6, k=0.93,
             highlight=lambda light: rect(160, 56, 80, 7, 3.5, fill=light)),
    ]
    for i in range(5):
        x = 34 + i * 18
        body.append(part(shape_of("rect", x=x, y=12, width=14, height=32, rx=6), "cloud", (x + 3, 14), outline=4,
                         k=0.9))
    body.append(circle(236, 62, 6, fill=WHITE, stroke=PLUM, stroke_width=3))
    del base
    return document(290, 92, "\n  ".join(body))


def brush_front(colour):
    """A toothbrush held up to the teeth: the bristles face us at the top,
    the handle runs down and to the right. Its pivot is the bristles' centre,
    (70, 70) on a 240 x 330 picture."""
    body = [
        line_twice("M86 110 Q120 200 196 300", 34, PAL[colour][2], outline=6),
        path("M86 110 Q120 200 196 300", fill="none", stroke=PAL[colour][0], stroke_width=24, stroke_linecap="round"),
        detail("M98 140 Q114 186 140 222", 7, PAL[colour][1]),
        part(shape_of("rect", x=20, y=24, width=102, height=96, rx=36), colour, (34, 34), outline=6, k=0.92),
        part(shape_of("rect", x=32, y=36, width=78, height=70, rx=26), "cloud", (40, 42), outline=4, k=0.92),
    ]
    for row in range(3):
        for col in range(3):
            body.append(circle(50 + col * 21, 52 + row * 19, 5, fill="#D3E6F5"))
    return document(240, 330, "\n  ".join(body))


def tube(colour):
    """A tube of toothpaste lying down, its cap to the left."""
    body = [
        # the crimped end
        part(shape_of("rect", x=206, y=14, width=26, height=84, rx=6), "metal", (210, 18), outline=5),
        detail("M214 26 L224 26 M214 42 L224 42 M214 58 L224 58 M214 74 L224 74 M214 88 L224 88", 4, "#B5E3F5"),
        # the body, swelling towards the cap
        part(shape_of("path", d="M52 30 Q52 22 62 22 L210 16 L210 96 L62 90 Q52 90 52 82 Z"), colour, (70, 30),
             outline=6, k=0.93, highlight=lambda light: rect(76, 30, 100, 9, 4.5, fill=light)),
        # the label: a white star
        path("M140 38 L147 52 L162 54 L151 64 L154 79 L140 71 L126 79 L129 64 L118 54 L133 52 Z", fill=WHITE,
             stroke=PLUM, stroke_width=4, stroke_linejoin="round"),
        # the neck and the cap
        part(shape_of("rect", x=36, y=40, width=22, height=32, rx=4), "cloud", (40, 44), outline=5),
        part(shape_of("rect", x=8, y=34, width=32, height=44, rx=8), "cloud", (12, 38), outline=5),
    ]
    return document(244, 112, "\n  ".join(body))


def ribbon(colour):
    """The paste squeezed onto the bristles: a plump wave, from its left end."""
    d = ("M8 34 Q8 16 26 18 Q40 6 54 18 Q68 6 82 18 Q96 6 110 18 Q124 6 138 18 Q156 16 156 34 "
         "Q156 46 140 46 L24 46 Q8 46 8 34 Z")
    body = [part(shape_of("path", d=d), colour, (30, 20), outline=5, k=0.92,
                 highlight=lambda light: rect(30, 22, 70, 7, 3.5, fill=light))]
    for x in (50, 86, 120):
        body.append(detail(f"M{x} 28 Q{x + 8} 36 {x + 16} 28", 4, WHITE))
    return document(164, 54, "\n  ".join(body))


def paste_dab(colour):
    """The paste on the bristles of the brush seen from the front."""
    d = "M14 40 Q8 22 28 20 Q36 6 52 14 Q66 6 74 20 Q94 22 88 40 Q84 54 66 52 L34 52 Q16 54 14 40 Z"
    body = [part(shape_of("path", d=d), colour, (30, 20), outline=5, k=0.9,
                 highlight=lambda light: ellipse(40, 26, 12, 5, rot=-15, fill=light)),
            detail("M34 36 Q46 44 58 36 Q66 30 72 36", 4, WHITE)]
    return document(102, 62, "\n  ".join(body))


def glass():
    """A glass of water: see-through sides, the water Sky blue, a cream lip."""
    body = [
        path("M24 30 L126 30 L114 176 Q112 186 102 186 L48 186 Q38 186 36 176 Z", fill="#EAF7FD"),
        part(shape_of("path", d="M30 70 L120 70 L112 174 Q110 180 102 180 L48 180 Q40 180 38 174 Z"), "sky",
             (44, 78), outline=0, k=0.94),
        ellipse(75, 70, 45, 9, fill="#C2EBFB"),
        detail("M46 96 L52 160", 8, WHITE),
        circle(90, 120, 7, fill=WHITE, opacity="0.8"), circle(78, 146, 5, fill=WHITE, opacity="0.8"),
        path("M24 30 L126 30 L114 176 Q112 186 102 186 L48 186 Q38 186 36 176 Z", fill="none", stroke=PLUM,
             stroke_width=6, stroke_linejoin="round"),
        ellipse(75, 30, 51, 10, fill="#FFFBF1", stroke=PLUM, stroke_width=6),
    ]
    return document(150, 196, "\n  ".join(body))


def panel():
    """The shelf the child chooses from: a cream board with a Sun Gold rim and
    two shelves, brushes on top, pastes below."""
    body = [
        part(shape_of("rect", x=12, y=12, width=736, height=476, rx=48), "gold", (40, 30), outline=8, k=0.98),
        part(shape_of("rect", x=36, y=36, width=688, height=420, rx=34), "cream", (60, 50), outline=5, k=0.98),
        rect(52, 224, 656, 18, 9, fill="#F3DDB8", stroke=PLUM, stroke_width=4),
        rect(52, 428, 656, 18, 9, fill="#F3DDB8", stroke=PLUM, stroke_width=4),
    ]
    return document(760, 500, "\n  ".join(body))


def slot():
    """One place on the shelf: a white rounded square with a Lavender rim."""
    body = [part(shape_of("rect", x=8, y=8, width=184, height=168, rx=34), "lavender", (20, 16), outline=6, k=0.99),
            part(shape_of("rect", x=20, y=18, width=160, height=144, rx=26), "cloud", (30, 26), outline=0, k=0.98)]
    return document(200, 184, "\n  ".join(body))


def chosen_tick():
    """The green tick on a chosen slot."""
    body = [part(shape_of("circle", cx=34, cy=34, r=28), "green", (24, 24), outline=5),
            line_twice("M20 34 L30 44 L48 24", 6, WHITE, outline=0)]
    return document(68, 68, "\n  ".join(body))


def glow():
    """The soft light behind the tool to take next."""
    defs = ('<radialGradient id="g" cx="100" cy="100" r="96" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#FFF0A0" stop-opacity="0.95"/>'
            '<stop offset="0.55" stop-color="#FFF0A0" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#FFF0A0" stop-opacity="0"/></radialGradient>')
    return document(200, 200, circle(100, 100, 96, fill="url(#g)"), defs)


PICTURES = {"hose.svg": hose, "glass.svg": glass, "panel.svg": panel, "slot.svg": slot, "tick.svg": chosen_tick,
            "glow.svg": glow}
for _i, _c in enumerate(BRUSHES):
    PICTURES[f"brush_{_i}.svg"] = (lambda c: lambda: brush_side(c))(_c)
    PICTURES[f"brush_front_{_i}.svg"] = (lambda c: lambda: brush_front(c))(_c)
for _i, (_name, _c) in enumerate(PASTES):
    PICTURES[f"tube_{_i}.svg"] = (lambda c: lambda: tube(c))(_c)
    PICTURES[f"paste_dab_{_i}.svg"] = (lambda c: lambda: paste_dab(c))(_c)
