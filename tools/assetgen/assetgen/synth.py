"""Small sound synthesis toolkit: tones, bells, filtered noise, mixing and levels.

Sounds are lists of floats in -1..1 at a given sample rate.
"""

import math

TAU = 2 * math.pi


def silence(seconds, sr):
    return [0.0] * int(seconds * sr)


def mix(dst, src, at_seconds, sr, gain=1.0, wrap=False):
    """Adds src into dst starting at the given time (wrapping past the end for loops)."""
    start = int(at_seconds * sr)
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain
    return dst


def tone(freq, seconds, sr, shape="sine", attack=0.005, decay=None, slide=None, vol=1.0):
    """A note; decay is the time for the level to fall to about a third (exponential).

    slide moves the pitch linearly to that frequency over the note.
    """
    n = int(seconds * sr)
    out = [0.0] * n
    phase = 0.0
    release = min(0.01, seconds / 4)
    for i in range(n):
        t = i / sr
        f = freq if slide is None else freq + (slide - freq) * (i / n)
        phase += TAU * f / sr
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:  # a soft square: fundamental and two odd harmonics
            v = math.sin(phase) + math.sin(3 * phase) / 5 + math.sin(5 * phase) / 12
            v *= 0.75
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        if t > seconds - release:
            env *= max(0.0, (seconds - t) / release)
        out[i] = v * env * vol
    return out


def bell(freq, seconds, sr, decay=0.4, vol=1.0, bright=1.0):
    """A soft chime: a few inharmonic partials that fade at different rates."""
    partials = ((1.0, 1.0, 1.0), (2.76, 0.35 * bright, 0.6), (5.4, 0.15 * bright, 0.35))
    out = [0.0] * int(seconds * sr)
    for ratio, amp, dk in partials:
        if freq * ratio > sr / 2.2:
            continue
        part = tone(freq * ratio, seconds, sr, attack=0.002, decay=decay * dk, vol=amp * vol)
        mix(out, part, 0, sr)
    return out


def noise(seconds, sr, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * sr))]


def lowpass(x, cutoff, sr):
    a = 1 - math.exp(-TAU * cutoff / sr)
    out, y = [], 0.0
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff, sr):
    low = lowpass(x, cutoff, sr)
    return [v - lo for v, lo in zip(x, low)]


def shape(x, sr, attack, release, hold=None):
    """Applies a linear attack, an optional hold, and a linear release."""
    n = len(x)
    a, r = max(1, int(attack * sr)), max(1, int(release * sr))
    h = n - a - r if hold is None else int(hold * sr)
    out = []
    for i, v in enumerate(x):
        if i < a:
            g = i / a
        elif i < a + h:
            g = 1.0
        else:
            g = max(0.0, 1 - (i - a - h) / r)
        out.append(v * g)
    return out


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def rms(x):
    floor = 0.01 * max(1e-9, max(abs(s) for s in x))
    loud = [v for v in x if abs(v) > floor]
    if not loud:
        return 0.0
    return math.sqrt(sum(v * v for v in loud) / len(loud))


def normalise(x, target_db, peak_db=-1.0):
    """Scales to the target loudness (RMS of the sounding part), never past the peak cap."""
    level = rms(x)
    peak = max(abs(v) for v in x)
    if level == 0 or peak == 0:
        return x
    gain = min(10 ** (target_db / 20) / level, 10 ** (peak_db / 20) / peak)
    return [v * gain for v in x]
