#!/usr/bin/env python3
"""Writes the album's own pictures into assets/art/album/: the background,
the open ring-bound book, the side panel and the page arrows.

    python3 tools/stickers/make_album.py [--out DIR]
"""

import argparse
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PLUM = "#4B2B4F"


def svg(w, h, body):
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'] +
                     ["  " + b for b in body] + ["</svg>", ""])


def cloud(cx, cy, k):
    parts = [(-40, 6, 30), (40, 6, 30), (0, -12, 40), (0, 12, 30)]
    out = [f'<circle cx="{cx + dx * k:.0f}" cy="{cy + dy * k:.0f}" r="{r * k + 4:.0f}" fill="{PLUM}"/>'
           for dx, dy, r in parts]
    out += [f'<circle cx="{cx + dx * k:.0f}" cy="{cy + dy * k:.0f}" r="{r * k - 4:.0f}" fill="#FFFFFF"/>'
            for dx, dy, r in parts]
    return out


def background():
    body = [
        '<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="750">'
        '<stop offset="0" stop-color="#86D4F5"/><stop offset="0.7" stop-color="#D4F1FC"/>'
        '<stop offset="1" stop-color="#FFF0A0"/></linearGradient></defs>',
        '<rect x="0" y="0" width="1334" height="750" fill="url(#sky)"/>',
        '<path d="M0 640 Q220 560 460 630 Q700 700 940 620 Q1160 550 1334 610 L1334 750 L0 750 Z" fill="#86C440"/>',
        '<path d="M0 660 Q220 580 460 650 Q700 720 940 640 Q1160 570 1334 630 L1334 750 L0 750 Z" fill="#A9E05A"/>',
        '<path d="M0 640 Q220 560 460 630 Q700 700 940 620 Q1160 550 1334 610" fill="none" stroke="#4B2B4F" '
        'stroke-width="8" stroke-linecap="round"/>',
    ]
    body += cloud(120, 90, 0.9) + cloud(330, 60, 0.6)
    for x, y in ((70, 700), (170, 720), (300, 705), (1300, 690)):
        body.append(f'<circle cx="{x}" cy="{y}" r="12" fill="{PLUM}"/><circle cx="{x}" cy="{y}" r="7" fill="#FF77B7"/>')
    return svg(1334, 750, body)


def book():
    w, h = 900, 720
    body = [
        # cover, with its lip along the bottom
        f'<rect x="6" y="10" width="{w - 12}" height="{h - 16}" rx="36" fill="#8A69DB"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 28}" rx="36" fill="#A98BF2"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="36" fill="none" stroke="{PLUM}" stroke-width="8"/>',
    ]
    for x0 in (26, 458):
        pw = 416
        body += [
            f'<rect x="{x0}" y="24" width="{pw}" height="{h - 60}" rx="22" fill="#F3DDB8"/>',
            f'<rect x="{x0}" y="24" width="{pw}" height="{h - 72}" rx="22" fill="#FFF3DC"/>',
            f'<rect x="{x0 + 24}" y="40" width="{pw - 150}" height="10" rx="5" fill="#FFFBF1"/>',
            f'<rect x="{x0}" y="24" width="{pw}" height="{h - 60}" rx="22" fill="none" stroke="{PLUM}" '
            'stroke-width="6" stroke-linejoin="round"/>',
        ]
        # a few faint dots along the page edges, like a scrapbook's print
        for i in range(5):
            y = 110 + i * 120
            cx = x0 + 18 if x0 < 100 else x0 + pw - 18
            body.append(f'<circle cx="{cx}" cy="{y}" r="5" fill="#F3DDB8"/>')
    # the rings binding the pages
    for i in range(6):
        y = 90 + i * 108
        body += [
            f'<rect x="{w / 2 - 26:.0f}" y="{y - 9}" width="52" height="18" rx="9" fill="{PLUM}"/>',
            f'<rect x="{w / 2 - 22:.0f}" y="{y - 5}" width="44" height="10" rx="5" fill="#D3E6F5"/>',
            f'<rect x="{w / 2 - 16:.0f}" y="{y - 4}" width="14" height="4" rx="2" fill="#FFFFFF"/>',
        ]
    return svg(w, h, body)


def side_panel():
    w, h = 384, 564
    body = [
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="#5FBDE8"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 24}" rx="40" fill="#86D4F5"/>',
        f'<rect x="22" y="22" width="{w - 44}" height="{h - 52}" rx="28" fill="#C2EBFB"/>',
        f'<rect x="36" y="30" width="120" height="10" rx="5" fill="#FFFFFF"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="none" stroke="{PLUM}" stroke-width="6"/>',
    ]
    # soft slots where the stickers wait
    for r in range(4):
        for c in range(3):
            cx, cy = 70 + c * 120, 82 + r * 128
            body.append(f'<circle cx="{cx}" cy="{cy}" r="50" fill="#D4F1FC"/>')
    return svg(w, h, body)


def arrow(right):
    body = [
        '<circle cx="60" cy="60" r="54" fill="#1E9E95"/>',
        '<circle cx="60" cy="56" r="50" fill="#2EC4B6"/>',
        '<path d="M24 44 A40 40 0 0 1 44 22" fill="none" stroke="#8FE6DC" stroke-width="8" stroke-linecap="round"/>',
        '<circle cx="60" cy="60" r="54" fill="none" stroke="#4B2B4F" stroke-width="5"/>',
    ]
    pts = "M48 34 L74 58 L48 82" if right else "M72 34 L46 58 L72 82"
    body += [
        f'<path d="{pts}" fill="none" stroke="{PLUM}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>',
        f'<path d="{pts}" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>',
    ]
    return svg(120, 120, body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "art", "album"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    files = {"album_background.svg": background(), "book.svg": book(), "side_panel.svg": side_panel(),
             "arrow_left.svg": arrow(False), "arrow_right.svg": arrow(True)}
    for name, text in files.items():
        with open(os.path.join(args.out, name), "w", encoding="utf-8") as out:
            out.write(text)
    print(f"{len(files)} pictures in {args.out}")


if __name__ == "__main__":
    main()
