"""The heroes as round badges: each model sheet from art/heroes, set on a
disc of its pair's colour, with its lines thickened so they still read at
sticker size."""

import os
import re

from svgkit import circle, star

HEROES = [("orrin", "tangerine"), ("sprocket", "sun"), ("hollis", "blue"), ("pumble", "sky"), ("lila", "pink"),
          ("nutmeg", "lavender")]


def inner(svg_text):
    body = re.sub(r"^.*?<svg[^>]*>", "", svg_text, flags=re.S)
    return re.sub(r"</svg>\s*$", "", body, flags=re.S).strip()


def viewbox(svg_text):
    m = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', svg_text)
    return float(m.group(1)), float(m.group(2))


def badge(hero, row, heroes_dir):
    def draw(s):
        s.part(circle(75, 75, 62), row)
        for x, y, r in ((30, 40, 6), (122, 48, 5), (118, 112, 6)):
            s.part(star(x, y, r * 1.6, r * 0.8), "cloud", hl=False, sil=False)
        text = open(os.path.join(heroes_dir, hero + ".svg"), encoding="utf-8").read()
        w, h = viewbox(text)
        k = min(104 / w, 112 / h)
        grow = 4.2 / (6 * k)  # outlines of 6 end up a little over 4 px
        body = re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{float(m.group(1)) * grow:.1f}"',
                      inner(text))
        x, y = 75 - w * k / 2, 77 - h * k / 2
        s.raw(f'<g transform="translate({x:.1f} {y:.1f}) scale({k:.4f})">')
        s.raw(body)
        s.raw("</g>")
    return draw


def names(heroes_dir):
    return [(f"hero_{hero}", badge(hero, row, heroes_dir)) for hero, row in HEROES]
