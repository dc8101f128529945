"""The short sound effects: taps, pops, chimes, a fanfare, thuds, a rub and a spray."""

import random

from . import synth as S

SR = 44100


def tap_item():
    pop = S.tone(620, 0.12, SR, attack=0.002, decay=0.03, slide=300)
    click = S.lowpass(S.noise(0.01, SR, random.Random(1)), 3000, SR)
    return S.mix(pop, click, 0, SR, 0.3)


def tap_button():
    out = S.silence(0.2, SR)
    S.mix(out, S.tone(523.3, 0.08, SR, "triangle", decay=0.04), 0, SR)
    S.mix(out, S.tone(784.0, 0.11, SR, "triangle", decay=0.05), 0.06, SR)
    return out


def fanfare():
    out = S.silence(1.6, SR)
    for i, note in enumerate((72, 76, 79)):
        S.mix(out, S.tone(S.midi(note), 0.16, SR, "square", attack=0.01, decay=0.12), i * 0.13,
              SR, 0.6)
    for note in (72, 76, 79, 84):
        S.mix(out, S.tone(S.midi(note), 1.1, SR, "square", attack=0.02, decay=0.45), 0.42, SR,
              0.35)
    for i, note in enumerate((96, 100, 103)):
        S.mix(out, S.bell(S.midi(note), 0.6, SR, decay=0.25), 0.45 + i * 0.07, SR, 0.25)
    return out


def sparkle(seed, base):
    """A little run of high chimes; each sparkle file has its own notes."""
    rng = random.Random(seed)
    scale = (0, 2, 4, 7, 9, 12, 14, 16, 19)
    out = S.silence(0.9, SR)
    t = 0.0
    for _ in range(rng.randint(5, 7)):
        note = base + rng.choice(scale)
        S.mix(out, S.bell(S.midi(note), 0.45, SR, decay=0.16), t, SR, rng.uniform(0.5, 0.8))
        t += rng.uniform(0.045, 0.075)
    return out


def title_chime():
    out = S.silence(1.4, SR)
    S.mix(out, S.bell(S.midi(88), 1.3, SR, decay=0.7), 0, SR)
    S.mix(out, S.bell(S.midi(91), 1.2, SR, decay=0.6), 0.09, SR, 0.7)
    return out


def bin_thud():
    rng = random.Random(5)
    out = S.silence(0.5, SR)
    S.mix(out, S.tone(110, 0.3, SR, attack=0.002, decay=0.07, slide=50), 0, SR)
    thump = S.shape(S.lowpass(S.noise(0.08, SR, rng), 600, SR), SR, 0.002, 0.07)
    S.mix(out, thump, 0, SR, 1.5)
    S.mix(out, S.bell(1760, 0.3, SR, decay=0.08, bright=0.6), 0.05, SR, 0.25)
    return out


def wood_clack():
    rng = random.Random(7)
    out = S.silence(0.35, SR)
    for t, f in ((0.0, 520), (0.07, 430)):
        hit = S.tone(f, 0.12, SR, attack=0.001, decay=0.025)
        click = S.shape(S.highpass(S.noise(0.02, SR, rng), 1500, SR), SR, 0.001, 0.018)
        S.mix(out, hit, t, SR)
        S.mix(out, click, t, SR, 0.4)
    return out


def knock():
    rng = random.Random(9)
    out = S.silence(0.45, SR)
    for t in (0.0, 0.17):
        S.mix(out, S.tone(240, 0.15, SR, attack=0.001, decay=0.03, slide=180), t, SR)
        body = S.shape(S.lowpass(S.noise(0.04, SR, rng), 1200, SR), SR, 0.001, 0.035)
        S.mix(out, body, t, SR, 1.2)
    return out


def soap_rub():
    rng = random.Random(11)
    seconds = 1.2
    rub = S.lowpass(S.highpass(S.noise(seconds, SR, rng), 400, SR), 2400, SR)
    strokes = 5
    out = []
    for i, v in enumerate(rub):
        phase = (i / SR) * strokes / seconds % 1.0
        out.append(v * (0.25 + 0.75 * (1 - abs(2 * phase - 1)) ** 2))
    out = S.shape(out, SR, 0.05, 0.15)
    for _ in range(6):
        f = rng.uniform(900, 1500)
        S.mix(out, S.tone(f, 0.05, SR, attack=0.002, decay=0.015, slide=f * 1.6),
              rng.uniform(0.05, 1.0), SR, 0.25)
    return out


def spray():
    rng = random.Random(13)
    hiss = S.highpass(S.noise(1.0, SR, rng), 3000, SR)
    hiss = S.lowpass(hiss, 9000, SR)
    return S.shape(hiss, SR, 0.03, 0.35)


EFFECTS = {
    "TapItem.mp3": tap_item,
    "TapButton.mp3": tap_button,
    "ViewDone.mp3": fanfare,
    "Sparkle_2.mp3": lambda: sparkle(22, 84),
    "Sparkle_3.mp3": lambda: sparkle(33, 86),
    "Sparkle_4.mp3": lambda: sparkle(44, 88),
    "sparkle.mp3": lambda: sparkle(55, 83),
    "TitleTap.mp3": title_chime,
    "put in dust bin.mp3": bin_thud,
    "rock pieces put.mp3": wood_clack,
    "tree tap.mp3": knock,
    "soap rub.mp3": soap_rub,
    "perfume.mp3": spray,
}
