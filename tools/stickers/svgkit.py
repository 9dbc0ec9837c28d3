"""Small helpers to draw stickers in the game's style: palette rows, shapes
that know their bounds, and parts painted shade, base, highlight, outline.

A sticker collects two things while it is drawn: its art (SVG elements) and
its silhouette (the shapes of its parts), from which the die-cut border, the
locked look and the album place are made."""

import math
import re

PLUM = "#4B2B4F"
WHITE = "#FFFFFF"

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
    "teal": ("#2EC4B6", "#8FE6DC", "#1E9E95"),
    "green": ("#6CC644", "#A8E07E", "#4DA33A"),
    "meadow": ("#A9E05A", "#D3F09A", "#86C440"),
    "peach": ("#FFD2B0", "#FFE4CF", "#F2B38E"),
    "honey": ("#E3A36F", "#F3C596", "#C9824E"),
    "cocoa": ("#9A5B3A", "#B87A55", "#7A4429"),
    "wood": ("#8E5A3E", "#B87A55", "#6B3F2A"),
    "brown": ("#6B3F2A", "#8E5A3E", "#4F2C1E"),
    "deepgreen": ("#4DA33A", "#6CC644", "#3D8A2E"),
    "deepblue": ("#2A84D4", "#3FA4F0", "#1F6BB5"),
    "deeppink": ("#E8559B", "#FF77B7", "#CC4385"),
    "metal": ("#D3E6F5", "#FFFFFF", "#B5E3F5"),
}
BLUSH = "#FF9AA8"
TONGUE = "#FF8FA0"

OUTLINE = 6.5  # 150 px stickers are also shown at about 108 px in the panel
DETAIL = 5.5


def f(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


class Shape:
    """An SVG element that fills, with its bounds (x0, y0, x1, y1) before
    `rot` degrees of rotation about (rcx, rcy)."""

    def __init__(self, tag, attrs, bbox, rot=0, rc=None):
        self.tag, self.attrs, self.bbox, self.rot = tag, attrs, bbox, rot
        self.rc = rc or ((bbox[0] + bbox[2]) / 2, (bbox[1] + bbox[3]) / 2)

    def rotation(self):
        return f"rotate({f(self.rot)} {f(self.rc[0])} {f(self.rc[1])})" if self.rot else ""

    def svg(self, transform="", **paint):
        attrs = dict(self.attrs)
        attrs.update({k.replace("_", "-"): v for k, v in paint.items() if v is not None})
        t = " ".join(x for x in (transform, self.rotation()) if x)
        if t:
            attrs["transform"] = t
        body = " ".join(f'{k}="{f(v) if isinstance(v, (int, float)) else v}"' for k, v in attrs.items())
        return f"<{self.tag} {body}/>"


def circle(cx, cy, r):
    return Shape("circle", {"cx": cx, "cy": cy, "r": r}, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry, rot=0):
    return Shape("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, (cx - rx, cy - ry, cx + rx, cy + ry), rot)


def rrect(x, y, w, h, r, rot=0):
    return Shape("rect", {"x": x, "y": y, "width": w, "height": h, "rx": r}, (x, y, x + w, y + h), rot)


def path(d, bbox, rot=0, rc=None):
    return Shape("path", {"d": d}, bbox, rot, rc)


def poly(points, rot=0):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return Shape("polygon", {"points": pts}, (min(xs), min(ys), max(xs), max(ys)), rot)


def star_points(cx, cy, ro, ri, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(start + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, ro, ri=None, n=5, rot=0):
    return poly(star_points(cx, cy, ro, ri or ro * 0.5, n, -90 + rot))


def heart(cx, cy, s):
    """A heart s wide, centred on (cx, cy)."""
    h = s / 2
    d = (f"M{f(cx)} {f(cy + h * 0.85)} C{f(cx - h * 0.2)} {f(cy + h * 0.55)} {f(cx - h)} {f(cy + h * 0.1)} "
         f"{f(cx - h)} {f(cy - h * 0.35)} C{f(cx - h)} {f(cy - h * 0.85)} {f(cx - h * 0.2)} {f(cy - h * 0.95)} "
         f"{f(cx)} {f(cy - h * 0.45)} C{f(cx + h * 0.2)} {f(cy - h * 0.95)} {f(cx + h)} {f(cy - h * 0.85)} "
         f"{f(cx + h)} {f(cy - h * 0.35)} C{f(cx + h)} {f(cy + h * 0.1)} {f(cx + h * 0.2)} {f(cy + h * 0.55)} "
         f"{f(cx)} {f(cy + h * 0.85)} Z")
    return path(d, (cx - h, cy - h * 0.95, cx + h, cy + h * 0.85))


def egg(cx, cy, w, h):
    a, b = w / 2, h / 2
    d = (f"M{f(cx)} {f(cy - b)} C{f(cx + a * 0.75)} {f(cy - b)} {f(cx + a)} {f(cy - b * 0.1)} {f(cx + a)} {f(cy + b * 0.25)} "
         f"C{f(cx + a)} {f(cy + b * 0.75)} {f(cx + a * 0.55)} {f(cy + b)} {f(cx)} {f(cy + b)} "
         f"C{f(cx - a * 0.55)} {f(cy + b)} {f(cx - a)} {f(cy + b * 0.75)} {f(cx - a)} {f(cy + b * 0.25)} "
         f"C{f(cx - a)} {f(cy - b * 0.1)} {f(cx - a * 0.75)} {f(cy - b)} {f(cx)} {f(cy - b)} Z")
    return path(d, (cx - a, cy - b, cx + a, cy + b))


class Line:
    """A thick round line that gets an outline: drawn twice along one centre line."""

    def __init__(self, points, width, closed=False, curve=False):
        self.points, self.width, self.closed, self.curve = points, width, closed, curve

    def d(self):
        p = self.points
        if self.curve and len(p) == 3:
            return f"M{f(p[0][0])} {f(p[0][1])} Q{f(p[1][0])} {f(p[1][1])} {f(p[2][0])} {f(p[2][1])}"
        s = f"M{f(p[0][0])} {f(p[0][1])} " + " ".join(f"L{f(x)} {f(y)}" for x, y in p[1:])
        return s + (" Z" if self.closed else "")

    def svg(self, color, width):
        return (f'<path d="{self.d()}" fill="none" stroke="{color}" stroke-width="{f(width)}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')


class Sticker:
    def __init__(self, name):
        self.name = name
        self.art = []
        self.sil = []  # Shape or Line
        self.group = None  # a transform around everything (mirroring)
        self.xf = None  # (a, b, c, d, e, f): a transform around the parts drawn now (a pose, a baby's size)

    def transform(self, m):
        """Draws what follows under the affine m (None to stop)."""
        if self.xf:
            self.art.append("</g>")
        self.xf = m
        if m:
            self.art.append(f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})">')

    def _keep(self, shape):
        self.sil.append((shape, self.xf) if self.xf else shape)

    # Painting -------------------------------------------------------------
    def part(self, shape, row, hl=True, outline=OUTLINE, sil=True, lip=False):
        base, light, shade = PAL[row] if isinstance(row, str) else row
        x0, y0, x1, y1 = shape.bbox
        w, h = x1 - x0, y1 - y0
        self.art.append(shape.svg(fill=shade))
        if lip:
            ax, ay = (x0 + x1) / 2, y0
            t = f"translate({f(ax)} {f(ay)}) scale(1 0.9) translate({f(-ax)} {f(-ay)})"
        else:
            ax, ay = x0 + w * 0.3, y0 + h * 0.3
            t = f"translate({f(ax)} {f(ay)}) scale(0.9) translate({f(-ax)} {f(-ay)})"
        self.art.append(shape.svg(transform=t, fill=base))
        if hl and min(w, h) > 14:
            hx, hy = x0 + w * 0.3, y0 + h * 0.27
            hi = ellipse(hx, hy, max(3, w * 0.13), max(2.2, h * 0.07), -35)
            hi.rot = -35
            hi.rc = (hx, hy)
            extra = shape.rotation()
            self.art.append(hi.svg(transform=extra, fill=light) if extra else hi.svg(fill=light))
        self.art.append(shape.svg(fill="none", stroke=PLUM, stroke_width=outline, stroke_linejoin="round"))
        if sil:
            self._keep(shape)

    def union(self, shapes, row, outline=OUTLINE):
        """Overlapping shapes (a frill, a bush, a cloud) under one outline."""
        base = PAL[row][0] if isinstance(row, str) else row[0]
        for s in shapes:
            self.art.append(s.svg(fill=PLUM, stroke=PLUM, stroke_width=2 * outline, stroke_linejoin="round"))
        for s in shapes:
            self.art.append(s.svg(fill=base))
            self._keep(s)

    def flat(self, shape, color, outline=None, sil=False):
        if outline:
            self.art.append(shape.svg(fill=color, stroke=PLUM, stroke_width=outline, stroke_linejoin="round"))
        else:
            self.art.append(shape.svg(fill=color))
        if sil:
            self._keep(shape)

    def line(self, points, width, color, closed=False, curve=False, outline=OUTLINE, sil=True):
        ln = Line(points, width, closed, curve)
        if outline:
            self.art.append(ln.svg(PLUM, width + 2 * outline))
        self.art.append(ln.svg(color, width))
        if sil:
            self._keep(Line(points, width + 2 * outline, closed, curve))

    def stroke(self, points, width=DETAIL, color=PLUM, curve=False):
        """An inner detail line: mouth, seam, stitch."""
        self.art.append(Line(points, width, curve=curve).svg(color, width))

    def raw(self, text):
        self.art.append(text)

    # Faces ------------------------------------------------------------------
    def eye(self, cx, cy, h=15):
        w = h * 0.7
        self.flat(ellipse(cx, cy, w / 2, h / 2), PLUM)
        self.flat(circle(cx + w * 0.14, cy - h * 0.16, w / 2 * 0.42), WHITE)
        self.flat(circle(cx - w * 0.14, cy + h * 0.14, w / 2 * 0.2), WHITE)

    def eyes(self, cx, cy, gap, h=15):
        self.eye(cx - gap, cy, h)
        self.eye(cx + gap, cy, h)

    def cheeks(self, cx, cy, gap, s=7):
        for x in (cx - gap, cx + gap):
            self.art.append(ellipse(x, cy, s, s * 0.62).svg(fill=BLUSH, opacity="0.7"))

    def smile(self, cx, cy, w, open_=True):
        if open_:
            d = f"M{f(cx - w / 2)} {f(cy)} Q{f(cx)} {f(cy + w * 0.85)} {f(cx + w / 2)} {f(cy)} Z"
            self.art.append(f'<path d="{d}" fill="{PLUM}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
            d2 = (f"M{f(cx - w * 0.22)} {f(cy + w * 0.3)} Q{f(cx)} {f(cy + w * 0.12)} {f(cx + w * 0.22)} {f(cy + w * 0.3)} "
                  f"Q{f(cx)} {f(cy + w * 0.48)} {f(cx - w * 0.22)} {f(cy + w * 0.3)} Z")
            self.art.append(f'<path d="{d2}" fill="{TONGUE}"/>')
        else:
            self.stroke([(cx - w / 2, cy), (cx, cy + w * 0.45), (cx + w / 2, cy)], DETAIL, curve=True)

    def face(self, cx, cy, gap=11, eye=15, mouth=14, open_=True, cheeks=True, eyes="open", say=None):
        """eyes: open, happy (closed arcs up), sleep (closed arcs down), wink;
        say: open, smile, o, grin, munch (a leaf held in the mouth is drawn by the caller)."""
        say = say or ("open" if open_ else "smile")
        for i, x in enumerate((cx - gap, cx + gap)):
            kind = eyes if eyes != "wink" else ("open" if i == 0 else "happy")
            w = eye * 0.7
            if kind == "open":
                self.eye(x, cy, eye)
            elif kind == "happy":
                self.stroke([(x - w * 0.6, cy + eye * 0.12), (x, cy - eye * 0.42), (x + w * 0.6, cy + eye * 0.12)],
                            DETAIL, curve=True)
            else:
                self.stroke([(x - w * 0.6, cy - eye * 0.05), (x, cy + eye * 0.36), (x + w * 0.6, cy - eye * 0.05)],
                            DETAIL, curve=True)
        if cheeks:
            self.cheeks(cx, cy + eye * 0.6, gap + eye * 0.55, eye * 0.36)
        my = cy + eye * 0.75
        if say == "open":
            self.smile(cx, my, mouth, True)
        elif say == "smile":
            self.smile(cx, my, mouth, False)
        elif say == "grin":
            self.smile(cx, my - 1, mouth * 1.45, True)
        elif say == "o":
            self.art.append(ellipse(cx, my + mouth * 0.3, mouth * 0.26, mouth * 0.32).svg(fill=PLUM))
            self.art.append(ellipse(cx, my + mouth * 0.42, mouth * 0.14, mouth * 0.12).svg(fill=TONGUE))
        elif say == "munch":
            self.stroke([(cx - mouth * 0.45, my + 2), (cx + mouth * 0.45, my + 2)], DETAIL)

    # Output -----------------------------------------------------------------
    def extent(self):
        """Bounds of the silhouette, with the widest border drawn around it."""
        x0 = y0 = float("inf")
        x1 = y1 = float("-inf")
        for entry in self.sil:
            s, m = entry if isinstance(entry, tuple) else (entry, None)
            if isinstance(s, Line):
                half = s.width / 2
                boxes = [(x - half, y - half, x + half, y + half) for x, y in s.points]
            else:
                half = OUTLINE / 2 + (2 if s.rot else 0)
                b = s.bbox
                boxes = [(b[0] - half, b[1] - half, b[2] + half, b[3] + half)]
            if m:
                boxes = [_box(m, b) for b in boxes]
            for b in boxes:
                x0, y0, x1, y1 = min(x0, b[0]), min(y0, b[1]), max(x1, b[2]), max(y1, b[3])
        grow = CUT + 4 + 2
        if self.group:  # mirrored across the middle
            x0, x1 = SIZE - x1, SIZE - x0
        return x0 - grow, y0 - grow, x1 + grow, y1 + grow

    def _wrap(self, body):
        if self.xf:
            self.transform(None)
        if self.group:
            body = [f'<g transform="{self.group}">'] + body + ["</g>"]
        x0, y0, x1, y1 = self.extent()
        w, h = x1 - x0, y1 - y0
        if x0 >= 0 and y0 >= 0 and x1 <= SIZE and y1 <= SIZE:
            return body
        # Too big for the sheet: shrink it about its own middle to fit.
        k = min(1.0, SIZE / w, SIZE / h)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        tx, ty = SIZE / 2 - cx * k, SIZE / 2 - cy * k
        return [f'<g transform="translate({f(tx)} {f(ty)}) scale({k:.3f})">'] + body + ["</g>"]

    def _sil(self, fill, width, fill_shapes=True):
        out = []
        for entry in self.sil:
            s, m = entry if isinstance(entry, tuple) else (entry, None)
            if isinstance(s, Line):
                el = s.svg(fill, s.width + width)
            else:
                el = s.svg(fill=fill if fill_shapes else "none", stroke=fill, stroke_width=max(width, 0.1),
                           stroke_linejoin="round")
            if m:
                el = f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})">{el}</g>'
            out.append(el)
        return out

    def die_cut(self):
        return self._sil("#D3E6F5", 2 * CUT + 5) + self._sil(WHITE, 2 * CUT)

    def normal(self):
        return self._wrap(self.die_cut() + self.art)

    def locked(self):
        """Not won yet: the same drawing with its Plum Ink lines kept and its colours
        washed to pale sky tints, so it reads as a picture still to colour, and a padlock."""
        return self._wrap(self.die_cut() + [ghost(a) for a in self.art]) + padlock(112, 110)

    def place(self):
        return self._wrap(self._sil("#F3DDB8", 2 * CUT + 8) + self._sil("#FFFBF1", 2 * CUT) +
                          self._sil("#FFF3DC", 0.1))


CUT = 7  # the white die-cut border around the art


def _box(m, b):
    a, bb, c, d, e, f_ = m
    pts = [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])]
    xs = [a * x + c * y + e for x, y in pts]
    ys = [bb * x + d * y + f_ for x, y in pts]
    return min(xs), min(ys), max(xs), max(ys)


def about(px, py, k=1.0, rot=0.0, dx=0.0, dy=0.0):
    """The affine that scales by k and turns by rot degrees about (px, py), then moves by (dx, dy)."""
    r = math.radians(rot)
    a, b, c, d = k * math.cos(r), k * math.sin(r), -k * math.sin(r), k * math.cos(r)
    return (a, b, c, d, px - a * px - c * py + dx, py - b * px - d * py + dy)


# From dark to light: a colour's lightness picks its washed tint.
GHOST = ((0.45, "#9ED3FA"), (0.6, "#B5E3F5"), (0.75, "#C2EBFB"), (0.9, "#D4F1FC"), (2.0, "#FFFFFF"))


def _washed(m):
    c = m.group(0).upper()
    if c == PLUM:
        return c
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))
    lum = 0.3 * r + 0.59 * g + 0.11 * b
    return next(tint for limit, tint in GHOST if lum < limit)


def ghost(element):
    return re.sub(r"#[0-9A-Fa-f]{6}", _washed, element)


def padlock(cx, cy):
    """A small gold padlock (about 44 px) for stickers not won yet."""
    x, y = cx - 17, cy - 6
    return [
        f'<path d="M{f(cx - 10)} {f(y + 2)} V{f(y - 6)} A10 10 0 0 1 {f(cx + 10)} {f(y - 6)} V{f(y + 2)}" fill="none" '
        f'stroke="{PLUM}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>',
        f'<path d="M{f(cx - 10)} {f(y + 2)} V{f(y - 6)} A10 10 0 0 1 {f(cx + 10)} {f(y - 6)} V{f(y + 2)}" fill="none" '
        f'stroke="#D3E6F5" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>',
        f'<rect x="{f(x)}" y="{f(y)}" width="34" height="28" rx="9" fill="#F08C16"/>',
        f'<rect x="{f(x)}" y="{f(y)}" width="34" height="24" rx="9" fill="#FFB31F"/>',
        f'<rect x="{f(x + 6)}" y="{f(y + 4)}" width="12" height="5" rx="2.5" fill="#FFE07A"/>',
        f'<rect x="{f(x)}" y="{f(y)}" width="34" height="28" rx="9" fill="none" stroke="{PLUM}" stroke-width="4.5"/>',
        f'<circle cx="{f(cx)}" cy="{f(y + 12)}" r="4" fill="{PLUM}"/>',
        f'<rect x="{f(cx - 2.5)}" y="{f(y + 12)}" width="5" height="9" rx="2.5" fill="{PLUM}"/>',
    ]


SIZE = 150


def document(body):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
    return "\n".join([head] + ["  " + b for b in body] + ["</svg>", ""])
