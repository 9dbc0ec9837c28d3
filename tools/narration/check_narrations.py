#!/usr/bin/env python3
"""Completeness check of the narration tables: every clip in every language.

  check_narrations.py [--languages es,en,...] [--stamp FILE] TABLE_DIR

Reads TABLE_DIR/<code>.json for each language. Fails (exit 1), naming the clip and the language, when
a clip is missing from a language, when a clip exists in one table only, when a text is empty, or when
a table is not valid JSON, repeats a clip name or lacks its voice. With --languages, a missing table
or a table for another language also fails.
"""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from narration_table import TableError, load_table  # noqa: E402


def check(table_dir, languages):
    """Returns (tables, errors)."""
    errors = []
    paths = {p.stem: p for p in sorted(Path(table_dir).glob("*.json"))}
    if languages:
        for code in languages:
            if code not in paths:
                errors.append(f'no table for language "{code}" (expected {Path(table_dir) / (code + ".json")})')
        for code in paths:
            if code not in languages:
                errors.append(f'table {paths[code]} is for "{code}", which is not one of the languages')
    if not paths:
        errors.append(f"no tables (*.json) in {table_dir}")

    tables = []
    for code, path in paths.items():
        try:
            tables.append(load_table(path))
        except TableError as e:
            errors.extend(e.messages)

    # Compare clip names across every table that could be read, so one broken table doesn't hide the
    # others' gaps.
    everywhere = sorted(set().union(*(t.clips.keys() for t in tables))) if tables else []
    if len(paths) > 1:
        for clip in everywhere:
            having = [t.code for t in tables if clip in t.clips]
            lacking = [t for t in tables if clip not in t.clips]
            if not lacking:
                continue
            if len(having) == 1:
                errors.append(
                    f'clip "{clip}" exists only in language "{having[0]}": add it to every table or remove it'
                )
            else:
                for t in lacking:
                    errors.append(f'clip "{clip}" is missing from language "{t.code}" ({t.path})')
    return tables, errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("table_dir")
    parser.add_argument("--languages", help="comma-separated codes that must each have a table")
    parser.add_argument("--stamp", help="file to touch when the check passes")
    args = parser.parse_args()

    languages = [c for c in args.languages.split(",") if c] if args.languages else None
    tables, errors = check(args.table_dir, languages)
    if errors:
        for message in errors:
            print(f"narration check: error: {message}", file=sys.stderr)
        print(f"narration check: {len(errors)} problem(s) in {args.table_dir}", file=sys.stderr)
        return 1

    clips = len(tables[0].clips)
    print(f"narration check: {len(tables)} languages, {clips} clips each")
    if args.stamp:
        stamp = Path(args.stamp)
        stamp.parent.mkdir(parents=True, exist_ok=True)
        stamp.write_text(f"{len(tables)} languages, {clips} clips\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
