#!/usr/bin/env python3
"""Renders one language's narration table to OGG clips with espeak-ng and oggenc.

  render_narrations.py --table assets/narration/es.json --voices tools/narration/voices.json \
      --out BUILD/assets/Narrations/es --state BUILD/narration [--stamp FILE]

Every clip becomes OUT/<clip>.ogg: spoken by the table's voice (shaped by the narrator's or the
clip's speaker's settings), trimmed, normalised, faded and encoded. Output is deterministic. Clips
whose text and settings have not changed since the last run are kept as they are; files of clips no
longer in the table are removed. STATE/<code>.phonemes.txt lists what espeak-ng made of each text.

Fails, naming the clip and the language, if espeak-ng hands any part of a text to another
language's rules (a foreign word it would read in a different voice).
"""

import argparse
import hashlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave
import zlib
from array import array
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from clean_audio import FULL_SCALE, clean, scale  # noqa: E402
from narration_table import TableError, load_table  # noqa: E402

# espeak-ng -x marks a switch of language rules as "(en)" ... "(ko)".
LANGUAGE_SWITCH = re.compile(r"\(([a-z]{2,3}(?:-[a-z0-9]+)*)\)")

# How far above the target peak a decoded clip may land before it is encoded again.
PEAK_TOLERANCE_DB = 0.3


class RenderError(Exception):
    pass


def require_tool(name):
    if shutil.which(name) is None:
        raise RenderError(f"{name} not found: run scripts/install-deps")


def speaker_for(clip, voices):
    for name, settings in voices["speakers"].items():
        if clip.startswith(name + "_"):
            return settings
    return voices["narrator"]


def tool_fingerprint():
    """What every clip depends on besides its text: this renderer and the speech and audio tools."""
    digest = hashlib.sha256()
    for source in ("render_narrations.py", "clean_audio.py"):
        digest.update((HERE / source).read_bytes())
    for tool in ("espeak-ng", "oggenc"):
        digest.update(subprocess.run([tool, "--version"], capture_output=True).stdout)
    return digest.hexdigest()


def speak(text, voice, speaker, wav_path):
    """Runs espeak-ng; returns the phoneme mnemonics it printed."""
    command = [
        "espeak-ng", "-b", "1", "-x",
        "-v", f"{voice}+{speaker['variant']}",
        "-s", str(speaker["speed"]), "-p", str(speaker["pitch"]),
        "-w", str(wav_path), "--stdin",
    ]
    result = subprocess.run(command, input=text.encode("utf-8"), capture_output=True)
    if result.returncode != 0:
        raise RenderError(f"espeak-ng failed ({result.returncode}): {result.stderr.decode(errors='replace').strip()}")
    return " ".join(result.stdout.decode("utf-8", errors="replace").split())


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise RenderError(f"unexpected espeak-ng output format in {path}")
        samples = array("h", w.readframes(w.getnframes()))
        if sys.byteorder == "big":
            samples.byteswap()
        return samples, w.getframerate()


def write_wav(path, samples, rate):
    data = array("h", samples)
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def encode(wav_path, ogg_path, quality, clip):
    # A fixed stream serial keeps the file identical from one build to the next.
    serial = zlib.crc32(clip.encode("utf-8")) & 0x7FFFFFFF
    command = ["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-o", str(ogg_path), str(wav_path)]
    result = subprocess.run(command, capture_output=True)
    if result.returncode != 0:
        raise RenderError(f"oggenc failed ({result.returncode}): {result.stderr.decode(errors='replace').strip()}")


def decoded_peak(ogg_path):
    """The loudest sample of the clip as a player will decode it."""
    command = ["oggdec", "-Q", "-R", "-b", "16", "-e", "0", "-s", "1", "-o", "-", str(ogg_path)]
    result = subprocess.run(command, capture_output=True)
    if result.returncode != 0:
        raise RenderError(f"oggdec failed ({result.returncode}): {result.stderr.decode(errors='replace').strip()}")
    samples = array("h", result.stdout)
    if sys.byteorder == "big":
        samples.byteswap()
    return max((abs(s) for s in samples), default=0)


def encode_normalised(samples, rate, settings, quality, clip, wav_path, ogg_path):
    """Encodes the clip so that its decoded peak sits at the target.

    Vorbis rounds the waveform off and can overshoot the source peak by a decibel or so, enough to
    clip; when it does, the clip is scaled down by the overshoot and encoded again.
    """
    target = FULL_SCALE * 10 ** (settings["peak_db"] / 20)
    ceiling = target * 10 ** (PEAK_TOLERANCE_DB / 20)
    gain = 1.0
    for _ in range(4):
        write_wav(wav_path, scale(samples, gain), rate)
        encode(wav_path, ogg_path, quality, clip)
        peak = decoded_peak(ogg_path)
        if peak <= ceiling:
            return peak
        gain *= target / peak
    raise RenderError(f'clip "{clip}": the encoded peak stays above {settings["peak_db"]} dBFS')


def write_atomically(path, text):
    partial = path.with_name(f".{path.name}.{os.getpid()}.partial")
    partial.write_text(text, encoding="utf-8")
    os.replace(partial, path)


def render_clip(clip, text, voice, speaker, voices, out_dir, tmp):
    """Speaks, cleans and encodes one clip; returns its manifest entry (or raises RenderError)."""
    raw_wav, clean_wav = tmp / "raw.wav", tmp / "clean.wav"
    phonemes = speak(text, voice, speaker, raw_wav)
    switches = sorted(set(LANGUAGE_SWITCH.findall(phonemes)))
    if switches:
        raise RenderError(
            f'espeak-ng reads part of the text with {"/".join(switches)} rules ({phonemes}); respell or reword it'
        )
    samples, rate = read_wav(raw_wav)
    cleaned = clean(samples, rate, voices["clean"])
    if not cleaned:
        raise RenderError("espeak-ng produced only silence")
    # A private name, so two builds rendering into one tree at once never read each other's
    # half-written files; the last complete copy wins, and all copies are identical.
    partial = out_dir / f".{clip}.{os.getpid()}.partial"
    try:
        peak = encode_normalised(cleaned, rate, voices["clean"], voices["ogg_quality"], clip, clean_wav, partial)
        os.replace(partial, out_dir / f"{clip}.ogg")
    finally:
        partial.unlink(missing_ok=True)
    return {
        "phonemes": phonemes,
        "seconds": round(len(cleaned) / rate, 3),
        "peak_dbfs": round(20 * math.log10(peak / FULL_SCALE), 2),
    }


def render(table, voices, out_dir, state_dir):
    """Renders every clip of the table whose output is missing or out of date; returns how many."""
    code = table.code
    out_dir.mkdir(parents=True, exist_ok=True)
    state_dir.mkdir(parents=True, exist_ok=True)
    manifest_path = state_dir / f"{code}.manifest.json"
    try:
        manifest = json.loads(manifest_path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        manifest = {}

    fingerprint = tool_fingerprint()
    new_manifest, problems = {}, []
    with tempfile.TemporaryDirectory(prefix=f"narration-{code}-") as tmp:
        for clip in sorted(table.clips):
            text = table.clips[clip]
            speaker = speaker_for(clip, voices)
            key = hashlib.sha256(
                json.dumps([text, table.voice, speaker, voices["clean"], voices["ogg_quality"], fingerprint]).encode()
            ).hexdigest()
            previous = manifest.get(clip, {})
            if previous.get("key") == key and (out_dir / f"{clip}.ogg").exists():
                new_manifest[clip] = previous
                continue
            try:
                new_manifest[clip] = {"key": key, **render_clip(clip, text, table.voice, speaker, voices, out_dir,
                                                               Path(tmp))}
            except RenderError as e:
                problems.append(f'clip "{clip}" in language "{code}": {e}')
    rendered = sum(1 for clip, entry in new_manifest.items() if manifest.get(clip) is not entry)

    for stale in out_dir.glob("*.ogg"):
        if stale.stem not in table.clips:
            stale.unlink(missing_ok=True)
    write_atomically(manifest_path, json.dumps(new_manifest, ensure_ascii=False, indent=1, sort_keys=True) + "\n")
    listing = [f"{clip}\t{table.clips[clip]}\t{entry['phonemes']}" for clip, entry in sorted(new_manifest.items())]
    write_atomically(state_dir / f"{code}.phonemes.txt", "\n".join(listing) + "\n")
    if problems:
        raise RenderError("\n".join(problems))
    return rendered


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", required=True)
    parser.add_argument("--voices", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--state", required=True, help="folder for the manifest and the phoneme listing")
    parser.add_argument("--stamp")
    args = parser.parse_args()

    try:
        require_tool("espeak-ng")
        require_tool("oggenc")
        require_tool("oggdec")
        table = load_table(args.table)
        voices = json.loads(Path(args.voices).read_text(encoding="utf-8"))
        rendered = render(table, voices, Path(args.out), Path(args.state))
    except TableError as e:
        for message in e.messages:
            print(f"narration render: error: {message}", file=sys.stderr)
        return 1
    except RenderError as e:
        for message in str(e).splitlines():
            print(f"narration render: error: {message}", file=sys.stderr)
        return 1

    print(f'narration render: "{table.code}" ({table.voice}): {rendered} of {len(table.clips)} clips rendered')
    if args.stamp:
        Path(args.stamp).parent.mkdir(parents=True, exist_ok=True)
        Path(args.stamp).write_text(f"{len(table.clips)} clips\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
