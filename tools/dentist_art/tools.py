"""The nine tools, each lying with its working tip at the left, and the five
small icons of the button bar. TIPS gives each tool's tip in its picture's
pixels: the scene puts the tool's pivot there."""

from paint import (PAL, PLUM, WHITE, circle, detail, document, ellipse, line_twice, part, path, rect, shape_of)

TIPS = {
    "tool_tweezers.svg": (12, 36),
    "tool_tweezers_closed.svg": (12, 36),
    "tool_scraper.svg": (16, 46),
    "tool_brush.svg": (40, 56),
    "tool_scanner.svg": (62, 62),
    "tool_drill.svg": (14, 66),
    "tool_water.svg": (10, 44),
    "tool_paste.svg": (10, 46),
    "tool_laser.svg": (20, 38),
    "tool_polisher.svg": (30, 52),
}


def grip(x, y, w, h, colour, r=None):
    r = h / 2 if r is None else r
    return part(shape_of("rect", x=x, y=y, width=w, height=h, rx=r), colour, (x + w * 0.2, y + h * 0.2),
                outline=6, highlight=lambda light: rect(x + 14, y + 6, w * 0.45, 7, 3.5, fill=light))


def tweezers(closed=False):
    spread = 0 if closed else 16
    upper = f"M200 30 Q120 26 40 {30 - spread * 0.5} L14 {34 - spread * 0.6}"
    lower = f"M200 42 Q120 46 40 {42 + spread * 0.5} L14 {38 + spread * 0.6}"
    body = [
        line_twice(upper, 8, "#D3E6F5"),
        line_twice(lower, 8, "#D3E6F5"),
        detail(f"M190 31 Q120 28 60 {30 - spread * 0.45}", 3, WHITE),
        grip(112, 22, 62, 28, "teal", r=12),
        part(shape_of("circle", cx=200, cy=36, r=12), "metal", (196, 31), outline=6),
    ]
    return document(220, 72, "\n  ".join(body))


def scraper():
    body = [
        line_twice("M100 46 L40 46 Q22 46 18 34 Q16 24 26 22", 7, "#D3E6F5"),
        grip(92, 30, 118, 32, "lavender"),
        circle(196, 46, 5, fill="#8A69DB"),
    ]
    return document(222, 76, "\n  ".join(body))


def brush():
    tufts = []
    for i, x in enumerate(range(20, 64, 11)):
        shape = shape_of("rect", x=x, y=42, width=10, height=26, rx=5)
        tufts.append(part(shape, "sky" if i % 2 else "cloud", (x + 2, 46), outline=4))
    body = tufts + [
        part(shape_of("path", d="M12 40 Q12 28 26 28 L110 34 Q150 36 196 30 Q212 30 212 42 Q212 54 196 54 "
                                "Q150 50 110 50 L26 50 Q12 50 12 40 Z"), "pink", (60, 32), outline=6,
             highlight=lambda light: ellipse(150, 38, 30, 4, rot=-3, fill=light)),
        circle(196, 42, 5, fill="#E8559B"),
    ]
    return document(222, 80, "\n  ".join(body))


def scanner():
    body = [
        grip(108, 50, 106, 28, "blue"),
        path("M62 8 A54 54 0 1 1 61.9 8 Z M62 22 A40 40 0 1 0 62.1 22 Z", fill="#1F6BB5", fill_rule="evenodd"),
        path("M62 8 A54 54 0 1 1 61.9 8 Z M62 22 A40 40 0 1 0 62.1 22 Z", fill="#2A84D4", fill_rule="evenodd",
             transform="translate(46 46) scale(0.93) translate(-46 -46)"),
        circle(62, 62, 54, fill="none", stroke=PLUM, stroke_width=6),
        # The glass lets the caries under it show through.
        circle(62, 62, 40, fill="#C2EBFB", opacity="0.3"),
        ellipse(48, 46, 14, 8, rot=-40, fill=WHITE, opacity="0.8"),
        circle(62, 62, 40, fill="none", stroke=PLUM, stroke_width=5),
        circle(200, 64, 6, fill="#FFD83D", stroke=PLUM, stroke_width=4),
    ]
    return document(222, 124, "\n  ".join(body))


def scanner_lens_mask():
    return document(80, 80, circle(40, 40, 40, fill=WHITE))


def drill():
    body = [
        line_twice("M30 44 L14 66", 7, "#D3E6F5"),
        part(shape_of("path", d="M22 30 Q22 22 32 22 L54 22 Q60 22 60 30 L60 48 Q60 54 52 54 L32 54 Q22 54 22 46 Z"),
             "teal", (30, 26), outline=6),
        part(shape_of("path", d="M56 28 L196 30 Q212 32 212 42 Q212 54 196 54 L56 52 Z"), "teal", (80, 32),
             outline=6, highlight=lambda light: rect(80, 34, 80, 6, 3, fill=light)),
        rect(150, 30, 12, 24, 4, fill="#1E9E95"),
        detail("M150 30 L150 54", 4),
        circle(14, 66, 6, fill="#B5E3F5", stroke=PLUM, stroke_width=4),
    ]
    return document(222, 84, "\n  ".join(body))


def water_gun():
    body = [
        part(shape_of("rect", x=90, y=8, width=84, height=36, rx=18), "sky", (100, 12), outline=6,
             highlight=lambda light: ellipse(112, 18, 12, 5, fill=WHITE)),
        part(shape_of("path", d="M150 60 L178 112 Q182 122 170 122 L150 122 Q140 122 138 112 L128 60 Z"), "sun",
             (140, 70), outline=6),
        part(shape_of("path", d="M40 34 Q40 26 50 26 L194 26 Q210 26 210 42 Q210 64 194 66 L50 62 Q40 62 40 54 Z"),
             "sun", (60, 30), outline=6, highlight=lambda light: rect(70, 32, 70, 7, 3.5, fill=light)),
        part(shape_of("rect", x=8, y=36, width=38, height=16, rx=8), "blue", (12, 38), outline=5),
    ]
    return document(222, 130, "\n  ".join(body))


def paste_gun():
    body = [
        part(shape_of("rect", x=150, y=40, width=54, height=12, rx=6), "metal", (156, 42), outline=5),
        part(shape_of("rect", x=196, y=24, width=16, height=44, rx=8), "green", (198, 28), outline=5),
        part(shape_of("path", d="M40 28 Q40 22 48 22 L150 22 Q158 22 158 30 L158 62 Q158 70 150 70 L48 70 "
                                "Q40 70 40 62 Z"), "metal", (56, 26), outline=6),
        rect(54, 34, 90, 24, 10, fill="#6CC644"),
        rect(62, 38, 40, 6, 3, fill="#A8E07E"),
        detail("M80 22 L80 30", 4), detail("M110 22 L110 30", 4), detail("M140 22 L140 30", 4),
        part(shape_of("path", d="M42 38 L10 42 Q6 46 10 50 L42 54 Z"), "green", (20, 42), outline=5),
    ]
    return document(222, 90, "\n  ".join(body))


def laser():
    body = [
        circle(20, 38, 18, fill="#FFF0A0", opacity="0.7"),
        part(shape_of("path", d="M30 30 L52 26 L52 50 L30 46 Z"), "metal", (36, 30), outline=5),
        part(shape_of("rect", x=48, y=22, width=162, height=32, rx=16), "lavender", (70, 26), outline=6,
             highlight=lambda light: rect(76, 28, 80, 7, 3.5, fill=light)),
        rect(150, 26, 14, 24, 4, fill="#8A69DB"),
        part(shape_of("circle", cx=20, cy=38, r=11), "sun", (16, 34), outline=5,
             highlight=lambda light: circle(17, 35, 4, fill=WHITE)),
    ]
    return document(222, 76, "\n  ".join(body))


def polisher():
    body = [
        part(shape_of("path", d="M34 36 L60 34 L60 62 L34 60 Z"), "metal", (40, 38), outline=5),
        part(shape_of("path", d="M56 32 L196 34 Q212 36 212 46 Q212 58 196 58 L56 60 Z"), "gold", (80, 36),
             outline=6, highlight=lambda light: rect(80, 38, 80, 6, 3, fill=light)),
        part(shape_of("ellipse", cx=30, cy=52, rx=22, ry=20), "pink", (22, 44), outline=6,
             highlight=lambda light: ellipse(24, 44, 7, 4, rot=-30, fill=light)),
        circle(30, 52, 7, fill="#E8559B"),
    ]
    return document(222, 86, "\n  ".join(body))


# ---- the bar's icons: each tool's head, small

def icon(body):
    return document(96, 96, body)


def icon_drill():
    return icon("\n  ".join([
        line_twice("M34 50 L16 78", 7, "#D3E6F5", outline=5),
        part(shape_of("rect", x=26, y=24, width=60, height=32, rx=14), "teal", (34, 28), outline=5,
             highlight=lambda light: rect(38, 30, 30, 6, 3, fill=light)),
    ]))


def icon_water():
    return icon("\n  ".join([
        part(shape_of("path", d="M30 52 L66 52 L78 84 Q80 90 72 90 L62 90 Q56 90 54 84 Z"), "sun", (40, 58), outline=5),
        part(shape_of("rect", x=14, y=30, width=72, height=30, rx=14), "sun", (24, 34), outline=5,
             highlight=lambda light: rect(26, 36, 30, 6, 3, fill=light)),
        part(shape_of("rect", x=32, y=8, width=40, height=24, rx=12), "sky", (38, 12), outline=5),
        circle(8, 44, 5, fill="#3FA4F0"),
    ]))


def icon_paste():
    return icon("\n  ".join([
        part(shape_of("rect", x=26, y=28, width=60, height=40, rx=12), "metal", (34, 32), outline=5),
        rect(34, 38, 44, 20, 8, fill="#6CC644"),
        part(shape_of("path", d="M28 40 L8 44 Q4 48 8 52 L28 56 Z"), "green", (14, 44), outline=5),
    ]))


def icon_laser():
    return icon("\n  ".join([
        circle(22, 48, 18, fill="#FFF0A0", opacity="0.8"),
        part(shape_of("rect", x=30, y=34, width=60, height=28, rx=14), "lavender", (38, 38), outline=5,
             highlight=lambda light: rect(40, 40, 30, 6, 3, fill=light)),
        part(shape_of("circle", cx=22, cy=48, r=10), "sun", (18, 44), outline=5),
    ]))


def icon_polish():
    return icon("\n  ".join([
        part(shape_of("rect", x=40, y=34, width=50, height=26, rx=12), "gold", (46, 38), outline=5),
        part(shape_of("ellipse", cx=30, cy=54, rx=22, ry=20), "pink", (22, 46), outline=5,
             highlight=lambda light: ellipse(24, 46, 7, 4, rot=-30, fill=light)),
        circle(30, 54, 7, fill="#E8559B"),
    ]))


PICTURES = {
    "tool_tweezers.svg": tweezers,
    "tool_tweezers_closed.svg": lambda: tweezers(closed=True),
    "tool_scraper.svg": scraper,
    "tool_brush.svg": brush,
    "tool_scanner.svg": scanner,
    "scanner_lens_mask.svg": scanner_lens_mask,
    "tool_drill.svg": drill,
    "tool_water.svg": water_gun,
    "tool_paste.svg": paste_gun,
    "tool_laser.svg": laser,
    "tool_polisher.svg": polisher,
    "icon_drill.svg": icon_drill,
    "icon_water.svg": icon_water,
    "icon_paste.svg": icon_paste,
    "icon_laser.svg": icon_laser,
    "icon_polish.svg": icon_polish,
}
