#!/usr/bin/env python3
"""Writes the dentist's pictures into assets/art/games/dentist/, the parts of
its two rigs (the patient in the chair, the germ) into assets/art/rigs/ and
the rigs themselves into assets/rigs/.

    python3 tools/dentist_art/make_dentist_art.py [--root DIR]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import mouth  # noqa: E402
import tools  # noqa: E402
import bigteeth  # noqa: E402
import effects  # noqa: E402
import room  # noqa: E402
import rigs  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GROUPS = [
    ("assets/art/games/dentist", mouth.PICTURES),
    ("assets/art/games/dentist", tools.PICTURES),
    ("assets/art/games/dentist", bigteeth.PICTURES),
    ("assets/art/games/dentist", effects.PICTURES),
    ("assets/art/games/dentist", room.PICTURES),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    for folder, pictures in GROUPS:
        out = os.path.join(args.root, folder)
        os.makedirs(out, exist_ok=True)
        for name, draw in pictures.items():
            write(os.path.join(out, name), draw())
    for name, make in (("sprocket_chair", rigs.patient_rig), ("bacteria", rigs.germ_rig)):
        files, rig = make()
        out = os.path.join(args.root, "assets", "art", "rigs", name)
        os.makedirs(out, exist_ok=True)
        for file, text in files.items():
            write(os.path.join(out, file), text)
        rigs.write_json(os.path.join(args.root, "assets", "rigs", name + ".json"), rig)


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
