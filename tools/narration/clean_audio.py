"""Clean-up of one spoken clip (16-bit mono samples): trim the silence at both ends, normalise the
peak, and fade the ends so that no clip starts or stops with a click."""

import math
from array import array

FULL_SCALE = 32767


def trim(samples, rate, silence_db, lead_ms, tail_ms):
    """Cuts the silence around the speech, keeping short lead and tail pads.

    Silence is anything quieter than silence_db below the clip's own peak, so quiet and loud voices
    are cut alike. Returns the kept samples and how many samples of silence are still owed at each
    end, since speech may start right at the first sample. An all-silent clip comes back empty.
    """
    peak = max((abs(s) for s in samples), default=0)
    if peak == 0:
        return array("h"), 0, 0
    threshold = peak * 10 ** (silence_db / 20)
    first = next(i for i, s in enumerate(samples) if abs(s) > threshold)
    last = next(i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > threshold)
    start = first - rate * lead_ms // 1000
    end = last + 1 + rate * tail_ms // 1000
    return samples[max(0, start):min(len(samples), end)], max(0, -start), max(0, end - len(samples))


def normalise(samples, peak_db):
    """Scales the clip so that its loudest sample sits at peak_db below full scale."""
    peak = max((abs(s) for s in samples), default=0)
    if peak == 0:
        return array("h", samples)
    return scale(samples, FULL_SCALE * 10 ** (peak_db / 20) / peak)


def scale(samples, gain):
    return array("h", (max(-FULL_SCALE, min(FULL_SCALE, round(s * gain))) for s in samples))


def fade(samples, rate, in_ms, out_ms):
    """Raised-cosine fade in and out (the shape avoids the corner a linear ramp leaves)."""
    out = array("h", samples)
    n = len(out)
    fade_in = min(n, rate * in_ms // 1000)
    fade_out = min(n, rate * out_ms // 1000)
    for i in range(fade_in):
        out[i] = round(out[i] * 0.5 * (1 - math.cos(math.pi * i / fade_in)))
    for i in range(fade_out):
        j = n - 1 - i
        out[j] = round(out[j] * 0.5 * (1 - math.cos(math.pi * i / fade_out)))
    return out


def clean(samples, rate, settings):
    """Trimmed, normalised and faded; the fades work on the sound itself, then any silence the
    trim still owes is added, so every clip starts and ends in true silence."""
    kept, owed_front, owed_back = trim(samples, rate, settings["silence_db"], settings["lead_ms"], settings["tail_ms"])
    if not kept:
        return kept
    shaped = fade(normalise(kept, settings["peak_db"]), rate, settings["fade_in_ms"], settings["fade_out_ms"])
    return array("h", bytes(2 * owed_front)) + shaped + array("h", bytes(2 * owed_back))
