"""Painting helpers for the dentist's pictures, in the house style of
docs/art.md: every part is painted shade, base scaled towards its top left,
one highlight, and the Plum Ink outline last."""

PLUM = "#4B2B4F"
WHITE = "#FFFFFF"
BLUSH = "#FF9AA8"
TONGUE = "#FF8FA0"

# name: (base, light, shade)
PAL = {
    "sky": ("#86D4F5", "#C2EBFB", "#5FBDE8"),
    "mist": ("#D4F1FC", "#FFFFFF", "#B5E3F5"),
    "cloud": ("#FFFFFF", "#FFFFFF", "#D3E6F5"),
    "cream": ("#FFF3DC", "#FFFBF1", "#F3DDB8"),
    "sun": ("#FFD83D", "#FFF0A0", "#F7B928"),
    "gold": ("#FFB31F", "#FFE07A", "#F08C16"),
    "tangerine": ("#FF8A3D", "#FFBA85", "#E8672A"),
    "red": ("#F2606A", "#FFA3A8", "#D8424F"),
    "pink": ("#FF77B7", "#FFB5D8", "#E8559B"),
    "lavender": ("#A98BF2", "#D4C4FA", "#8A69DB"),
    "blue": ("#3FA4F0", "#9ED3FA", "#2A84D4"),
    "deepblue": ("#2A84D4", "#3FA4F0", "#1F6BB5"),
    "teal": ("#2EC4B6", "#8FE6DC", "#1E9E95"),
    "green": ("#6CC644", "#A8E07E", "#4DA33A"),
    "meadow": ("#A9E05A", "#D3F09A", "#86C440"),
    "honey": ("#E3A36F", "#F3C596", "#C9824E"),
    "cocoa": ("#9A5B3A", "#B87A55", "#7A4429"),
    "brown": ("#6B3F2A", "#8E5A3E", "#4F2C1E"),
    "metal": ("#D3E6F5", "#FFFFFF", "#B5E3F5"),
    "gum": ("#FFA3A8", "#FFC9CC", "#F2606A"),
}


def n(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def attrs(d):
    return " ".join(f'{k.replace("_", "-")}="{n(v) if isinstance(v, (int, float)) else v}"' for k, v in d.items())


def el(tag, **a):
    return f"<{tag} {attrs(a)}/>"


def circle(cx, cy, r, **a):
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, rot=0, **a):
    if rot:
        a["transform"] = f"rotate({n(rot)} {n(cx)} {n(cy)})"
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def rect(x, y, w, h, r, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, **a)


def path(d, **a):
    return el("path", d=d, **a)


def scaled(anchor, k=0.9):
    ax, ay = anchor
    return f"translate({n(ax)} {n(ay)}) scale({k}) translate({n(-ax)} {n(-ay)})"


def part(shape, colour, anchor, outline=6, highlight=None, k=0.9, shade_only=False):
    """One part: `shape(**paint)` draws the shape with the given paint.
    Shade, base scaled towards `anchor`, an optional highlight (an element
    string), then the outline."""
    base, light, shade = PAL[colour] if isinstance(colour, str) else colour
    out = [shape(fill=shade)]
    if not shade_only:
        out.append(shape(fill=base, transform=scaled(anchor, k)))
    if highlight:
        out.append(highlight(light) if callable(highlight) else highlight)
    if outline:
        out.append(shape(fill="none", stroke=PLUM, stroke_width=outline, stroke_linejoin="round"))
    return "\n  ".join(out)


def shape_of(tag, **geometry):
    """A shape drawer: geometry fixed, paint given later."""

    def draw(**paint):
        g = dict(geometry)
        g.update(paint)
        return el(tag, **g)

    return draw


def line_twice(d, width, colour, outline=6):
    """A thick line with an outline: Plum Ink under, colour on top, round ends."""
    return "\n  ".join([
        path(d, fill="none", stroke=PLUM, stroke_width=width + 2 * outline, stroke_linecap="round",
             stroke_linejoin="round"),
        path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round"),
    ])


def detail(d, width=4, colour=PLUM):
    return path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def eye(cx, cy, w, h):
    """The cast's eye: a tall Plum Ink ellipse with two white highlights."""
    hw = w / 2
    return "\n  ".join([
        ellipse(cx, cy, hw, h / 2, fill=PLUM),
        circle(cx + hw * 0.35, cy - h * 0.2, hw * 0.42, fill=WHITE),
        circle(cx - hw * 0.35, cy + h * 0.17, hw * 0.2, fill=WHITE),
    ])


def document(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>\n  " if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(w)}" height="{n(h)}" viewBox="0 0 {n(w)} {n(h)}">\n  '
            f"{d}{body}\n</svg>\n")


def moved(body, dx, dy):
    return f'<g transform="translate({n(dx)} {n(dy)})">\n  {body}\n  </g>'
