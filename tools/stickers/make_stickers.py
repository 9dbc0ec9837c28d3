#!/usr/bin/env python3
"""Writes the album's 115 stickers into assets/art/stickers/: for each one
the sticker itself (<name>.svg), its locked look for the side panel
(<name>_locked.svg, the drawing washed pale, with a padlock) and its place on the
album page (<name>_place.svg, a faint outline), plus album.json, the pages
in album order.

    python3 tools/stickers/make_stickers.py [--out DIR]
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dinos  # noqa: E402
import heroes  # noqa: E402
import things  # noqa: E402
from svgkit import Sticker, document  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PER_PAGE = 12


def catalogue():
    hero = heroes.names(os.path.join(ROOT, "assets", "art", "heroes"))
    dino = dinos.names()
    pages = [
        hero + things.SKY,
        dino[0:12],
        dino[12:24],
        things.EGGS,
        things.PLANTS[:12],
        things.FRUIT[:12],
        things.VEHICLES[:12],
        dino[24:36],
        things.PLANTS[12:] + things.FRUIT[12:],
        things.VEHICLES[12:],
    ]
    return pages


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "art", "stickers"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    pages = catalogue()
    seen = set()
    manifest = []
    for page in pages:
        assert len(page) <= PER_PAGE, "a page holds at most twelve stickers"
        names = []
        for name, draw in page:
            assert name not in seen, f"two stickers named {name}"
            seen.add(name)
            s = Sticker(name)
            draw(s)
            for suffix, body in (("", s.normal()), ("_locked", s.locked()), ("_place", s.place())):
                with open(os.path.join(args.out, name + suffix + ".svg"), "w", encoding="utf-8") as out:
                    out.write(document(body))
            names.append(name)
        manifest.append(names)
    # Pictures of stickers that left the album would only linger.
    written = {n + suffix + ".svg" for page in manifest for n in page for suffix in ("", "_locked", "_place")}
    for old in os.listdir(args.out):
        if old.endswith(".svg") and old not in written:
            os.remove(os.path.join(args.out, old))
    total = sum(len(p) for p in manifest)
    assert total == 115, f"the album holds 115 stickers, not {total}"
    with open(os.path.join(args.out, "album.json"), "w", encoding="utf-8") as out:
        json.dump({"pages": manifest}, out, indent=1)
        out.write("\n")
    print(f"{total} stickers on {len(manifest)} pages in {args.out}")


if __name__ == "__main__":
    main()
