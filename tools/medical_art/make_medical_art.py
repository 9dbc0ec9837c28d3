#!/usr/bin/env python3
"""Writes the check-up's pictures into assets/art/games/medical/ and the
claw overlays of Nutmeg's rig into assets/art/rigs/nutmeg/. Painted with
the dentist's helpers (tools/dentist_art/paint.py).

    python3 tools/medical_art/make_medical_art.py [--root DIR]
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "dentist_art"))

import medical_panels as panels  # noqa: E402
import medical_room as room  # noqa: E402
import medical_tools as tools  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
GROUPS = [
    ("assets/art/games/medical", room.PICTURES),
    ("assets/art/games/medical", tools.PICTURES),
    ("assets/art/games/medical", panels.PICTURES),
    ("assets/art/rigs/nutmeg", panels.RIG_PARTS),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    for folder, pictures in GROUPS:
        out = os.path.join(args.root, folder)
        os.makedirs(out, exist_ok=True)
        for name, draw in pictures.items():
            with open(os.path.join(out, name), "w", encoding="utf-8") as f:
                f.write(draw())


if __name__ == "__main__":
    main()
