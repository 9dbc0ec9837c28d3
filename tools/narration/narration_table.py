"""Reading and validating one narration table (a JSON object: clip name -> spoken text).

Keys that start with "_" are notes for the tools, not clips: "_voice" names the espeak-ng voice and
"_script" the writing system every text must use, so that a voice never meets letters it would spell
out one by one or hand to another language's rules.
"""

import json
import re
import unicodedata
from pathlib import Path

CLIP_NAME = re.compile(r"^[a-z0-9]+(_[a-z0-9]+)*$")

# Unicode letter names start with the script's name ("HANGUL SYLLABLE GA", "ARABIC LETTER PEH").
SCRIPTS = ("Latin", "Cyrillic", "Hangul", "Arabic")


class TableError(Exception):
    """Every problem found in one table, each message naming the language."""

    def __init__(self, messages):
        super().__init__("\n".join(messages))
        self.messages = list(messages)


class Table:
    def __init__(self, code, path, clips, meta):
        self.code = code
        self.path = Path(path)
        self.clips = clips  # clip name -> text, in file order
        self.meta = meta  # "_"-keys without the underscore

    @property
    def voice(self):
        return self.meta["voice"]


def _letters_outside(text, script):
    prefix = script.upper() + " "
    foreign = []
    for ch in text:
        if ch.isalpha() and not unicodedata.name(ch, "").startswith(prefix):
            foreign.append(ch)
    return foreign


def load_table(path):
    """Loads and validates one table; raises TableError listing every problem found."""
    path = Path(path)
    code = path.stem
    where = f'language "{code}" ({path})'
    try:
        raw = path.read_text(encoding="utf-8")
    except UnicodeDecodeError as e:
        raise TableError([f"{where}: not UTF-8 ({e.reason} at byte {e.start})"])
    except OSError as e:
        raise TableError([f"{where}: cannot read: {e.strerror}"])

    duplicates = []

    def pairs_to_dict(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                duplicates.append(key)
            seen[key] = value
        return seen

    try:
        data = json.loads(raw, object_pairs_hook=pairs_to_dict)
    except json.JSONDecodeError as e:
        raise TableError([f"{where}: invalid JSON at line {e.lineno}, column {e.colno}: {e.msg}"])
    if not isinstance(data, dict):
        raise TableError([f"{where}: the table must be a JSON object of clip name -> text"])

    errors = [f'duplicate clip "{key}" in language "{code}" ({path})' for key in duplicates]
    clips, meta = {}, {}
    for key, value in data.items():
        if key.startswith("_"):
            meta[key[1:]] = value
            continue
        if not CLIP_NAME.match(key):
            errors.append(f'clip "{key}" in language "{code}": names are lower-case snake_case (a-z, 0-9, _)')
        if not isinstance(value, str):
            errors.append(f'clip "{key}" in language "{code}": the text must be a string')
        elif not value.strip():
            errors.append(f'clip "{key}" in language "{code}" has empty text')
        clips[key] = value

    voice = meta.get("voice")
    if not isinstance(voice, str) or not voice.strip():
        errors.append(f'{where}: "_voice" (the espeak-ng voice, for example "{code}") is missing')
    script = meta.get("script")
    if script not in SCRIPTS:
        errors.append(f'{where}: "_script" must be one of {", ".join(SCRIPTS)}')
    else:
        for key, value in clips.items():
            if isinstance(value, str):
                foreign = _letters_outside(value, script)
                if foreign:
                    letters = "".join(dict.fromkeys(foreign))
                    errors.append(
                        f'clip "{key}" in language "{code}" has letters outside the {script} script: "{letters}"'
                    )
    if not clips:
        errors.append(f"{where}: the table has no clips")
    if errors:
        raise TableError(errors)
    return Table(code, path, clips, meta)
