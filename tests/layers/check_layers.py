#!/usr/bin/env python3
"""Checks the layers by their includes.

An engine module includes only modules below it, a game folder only folders
below it, the engine never the game, and the game no header of the libraries
under the engine. The orders come from cmake/Layers.cmake, on the command
line:

  check_layers.py ROOT --engine core,assets,... --game services,frame,... [--except render:ui]

Exits 1 and prints one line per offending include ("path:line: ...").
--self-test runs the check on a small tree of its own and fails unless every
kind of offence is found.
"""
import argparse
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# The libraries the engine wraps: the game reaches them only through it.
LIBRARY_HEADER = re.compile(r"^(SDL2?/|SDL[A-Za-z_]*\.h$|box2d/|curl/|pugixml\.hpp$|pugiconfig\.hpp$)")
SOURCE = (".h", ".hpp", ".cpp")


def layer_of(path_parts, layers):
    """The layer a file lies in: its first folder under engine/ or game/."""
    return path_parts[0] if len(path_parts) > 1 and path_parts[0] in layers else None


def check(root, engine_layers, game_layers, exceptions):
    problems = []
    rank = {
        "engine": {name: i for i, name in enumerate(engine_layers)},
        "game": {name: i for i, name in enumerate(game_layers)},
    }
    for side in ("engine", "game"):
        base = os.path.join(root, side)
        for folder, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith(SOURCE):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root)
                parts = os.path.relpath(path, base).split(os.sep)
                own = layer_of(parts, rank[side])
                if own is None and len(parts) > 1:
                    problems.append(f"{relative}:1: '{parts[0]}' is in no layer of {side}/")
                    continue
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        found = INCLUDE.match(line)
                        if not found:
                            continue
                        quoted, header = found.group(1) == '"', found.group(2)
                        where = f"{relative}:{number}"
                        if not quoted:
                            if side == "game" and LIBRARY_HEADER.match(header):
                                problems.append(f"{where}: game code includes <{header}>; use the engine's API")
                            continue
                        target = header.split("/")
                        if target[0] not in ("engine", "game") or len(target) < 3:
                            problems.append(f'{where}: "{header}" is not written from the repository root')
                            continue
                        if side == "engine" and target[0] == "game":
                            problems.append(f'{where}: the engine includes the game ("{header}")')
                            continue
                        if target[0] != side or own is None:
                            continue
                        other = target[1]
                        if other not in rank[side]:
                            problems.append(f'{where}: "{header}" is in no layer of {side}/')
                        elif rank[side][other] > rank[side][own] and (own, other) not in exceptions:
                            problems.append(f'{where}: {side} {own} includes "{header}" from {other}, above it')
    return problems


def self_test():
    files = {
        "engine/core/Fine.h": '#include "engine/core/Other.h"\n#include <vector>\n',
        "engine/core/Up.cpp": '#include "engine/ui/Canvas.h"\n',
        "engine/render/Allowed.cpp": '#include "engine/ui/Canvas.h"\n',
        "engine/render/Game.cpp": '#include "game/frame/Level.h"\n',
        "engine/ui/Relative.cpp": '#include "Canvas.h"\n',
        "engine/stray/Lost.cpp": "\n",
        "game/frame/Level.cpp": '#include "game/menus/Desplegable.h"\n#include "game/services/Sound.h"\n',
        "game/frame/Sdl.cpp": "#include <SDL.h>\n#include <SDL2/SDL_mixer.h>\n#include <nlohmann/json.hpp>\n",
        "game/services/Box.h": "#include <box2d/box2d.h>\n#  include <curl/curl.h>\n#include <pugixml.hpp>\n",
        "game/main.cpp": '#include "game/scenes/Register.h"\n',
    }
    expected = [
        "engine/core/Up.cpp:1: engine core includes",
        "engine/render/Game.cpp:1: the engine includes the game",
        'engine/ui/Relative.cpp:1: "Canvas.h" is not written',
        "engine/stray/Lost.cpp:1: 'stray' is in no layer",
        "game/frame/Level.cpp:1: game frame includes",
        "game/frame/Sdl.cpp:1: game code includes <SDL.h>",
        "game/frame/Sdl.cpp:2: game code includes <SDL2/SDL_mixer.h>",
        "game/services/Box.h:1: game code includes <box2d/box2d.h>",
        "game/services/Box.h:2: game code includes <curl/curl.h>",
        "game/services/Box.h:3: game code includes <pugixml.hpp>",
    ]
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
        found = check(root, ["core", "render", "ui"], ["services", "frame", "menus", "scenes"], {("render", "ui")})
    missing = [e for e in expected if not any(p.startswith(e) for p in found)]
    unexpected = [p for p in found if not any(p.startswith(e) for e in expected)]
    for line in missing:
        print(f"self-test: not reported: {line}")
    for line in unexpected:
        print(f"self-test: reported wrongly: {line}")
    return 1 if missing or unexpected else 0


def main():
    parser = argparse.ArgumentParser(description="Checks the engine's and the game's layers by their includes.")
    parser.add_argument("root", nargs="?", default=".")
    parser.add_argument("--engine", default="", help="engine modules, lowest first, comma separated")
    parser.add_argument("--game", default="", help="game folders, lowest first, comma separated")
    parser.add_argument("--except", dest="exceptions", default="", help="allowed edges LOW:HIGH, comma separated")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    split = lambda text: [part for part in re.split(r"[,;]", text) if part]
    engine_layers, game_layers = split(args.engine), split(args.game)
    if not engine_layers or not game_layers:
        parser.error("both --engine and --game are needed")
    exceptions = {tuple(edge.split(":", 1)) for edge in split(args.exceptions)}
    problems = check(args.root, engine_layers, game_layers, exceptions)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} include(s) break the layers (docs/architecture.md)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
