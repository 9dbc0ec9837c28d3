"""The effects' particle pictures. Particles are drawn small (a few dozen
pixels), so each is one bold shape with a small-class outline or none."""

from paint import PLUM, WHITE, circle, document, ellipse, part, path, shape_of


def crumb():
    d = "M14 6 Q26 4 30 14 Q34 26 22 32 Q8 34 6 22 Q4 10 14 6 Z"
    return document(40, 40, part(shape_of("path", d=d), "sun", (14, 12), outline=4))


def bubble():
    body = [circle(20, 20, 15, fill=WHITE, opacity="0.9"),
            circle(20, 20, 15, fill="none", stroke="#86D4F5", stroke_width=4),
            ellipse(14, 14, 5, 3, rot=-40, fill="#C2EBFB")]
    return document(40, 40, "\n  ".join(body))


def sparkle():
    d = "M32 4 Q36 26 60 32 Q36 38 32 60 Q28 38 4 32 Q28 26 32 4 Z"
    body = [path(d, fill="#FFF0A0", stroke="#FFD83D", stroke_width=4, stroke_linejoin="round"),
            circle(32, 32, 6, fill=WHITE)]
    return document(64, 64, "\n  ".join(body))


def dust():
    body = [circle(20, 24, 13, fill="#F3DDB8"), circle(30, 18, 9, fill="#FFF3DC"), circle(14, 16, 8, fill="#FFF3DC")]
    return document(44, 40, "\n  ".join(body))


def drop():
    d = "M20 4 Q32 20 32 28 Q32 40 20 40 Q8 40 8 28 Q8 20 20 4 Z"
    return document(40, 44, part(shape_of("path", d=d), "sky", (16, 18), outline=4,
                                 highlight=lambda light: ellipse(15, 26, 3, 5, rot=20, fill=WHITE)))


def paste():
    return document(40, 40, part(shape_of("circle", cx=20, cy=20, r=14), "green", (14, 14), outline=4,
                                 highlight=lambda light: circle(15, 15, 4, fill=light)))


def glow():
    defs = ('<radialGradient id="g" cx="32" cy="32" r="30" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.45" stop-color="#FFF0A0" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#FFF0A0" stop-opacity="0"/></radialGradient>')
    return document(64, 64, circle(32, 32, 30, fill="url(#g)"), defs)


PICTURES = {
    "fx_crumb.svg": crumb,
    "fx_bubble.svg": bubble,
    "fx_sparkle.svg": sparkle,
    "fx_dust.svg": dust,
    "fx_drop.svg": drop,
    "fx_paste.svg": paste,
    "fx_glow.svg": glow,
}
