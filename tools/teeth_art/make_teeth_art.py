#!/usr/bin/env python3
"""Writes the tooth-brushing pictures into assets/art/games/teeth/, the parts of
its two rigs (Nutmeg's close-up, the paste ribbon) into assets/art/rigs/ and the
rigs themselves into assets/rigs/. Painting helpers come from the dentist's
art, which this game shares its style (and its germ) with.

    python3 tools/teeth_art/make_teeth_art.py [--root DIR]
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "dentist_art"))

import nutmeg  # noqa: E402
import props  # noqa: E402
import bathroom  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    out = os.path.join(args.root, "assets", "art", "games", "teeth")
    os.makedirs(out, exist_ok=True)
    for pictures in (props.PICTURES, bathroom.PICTURES):
        for name, draw in pictures.items():
            write(os.path.join(out, name), draw())
    for name, make in (("nutmeg_close", nutmeg.close_rig), ("teeth_paste", nutmeg.paste_rig)):
        files, rig = make()
        folder = os.path.join(args.root, "assets", "art", "rigs", name)
        os.makedirs(folder, exist_ok=True)
        for file, text in files.items():
            write(os.path.join(folder, file), text)
        with open(os.path.join(args.root, "assets", "rigs", name + ".json"), "w", encoding="utf-8") as f:
            json.dump(rig, f, indent=1)
            f.write("\n")


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
