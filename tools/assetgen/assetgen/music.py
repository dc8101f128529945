"""The two cheerful music loops. Each is a whole number of bars and wraps its note tails
round to the start, so it loops without a bump."""

import random

from . import synth as S

SR = 22050

# Melodies as (beat, length in beats, MIDI note).
MAIN_MELODY = [
    (0, 1, 76), (1, 1, 79), (2, .5, 81), (2.5, .5, 79), (3, 1, 76),
    (4, 1.5, 74), (5.5, .5, 71), (6, 1, 74), (7, 1, 79),
    (8, 1, 72), (9, 1, 76), (10, 1, 81), (11, 1, 79),
    (12, 1, 81), (13, .5, 79), (13.5, .5, 77), (14, 2, 76),
    (16, .5, 79), (16.5, .5, 79), (17, 1, 81), (18, 1, 79), (19, 1, 76),
    (20, 1, 74), (21, 1, 76), (22, 1, 74), (23, 1, 71),
    (24, 1, 72), (25, 1, 69), (26, 1, 72), (27, 1, 77),
    (28, 1, 76), (29, 1, 74), (30, 2, 67),
]
MAIN_CHORDS = [(48, 52, 55), (43, 47, 50), (45, 48, 52), (41, 45, 48),
               (48, 52, 55), (43, 47, 50), (41, 45, 48), (43, 47, 50)]

GAME_MELODY = [
    (0, .5, 69), (.5, .5, 72), (1, 1, 77), (2, .5, 76), (2.5, .5, 74), (3, 1, 72),
    (4, 1, 74), (5, 1, 77), (6, 1, 81), (7, 1, 77),
    (8, .5, 74), (8.5, .5, 72), (9, 1, 70), (10, 1, 74), (11, 1, 77),
    (12, 2, 76), (14, 1, 79), (15, 1, 76),
    (16, 1, 77), (17, .5, 81), (17.5, .5, 79), (18, 1, 77), (19, 1, 72),
    (20, 1, 74), (21, 1, 69), (22, 1, 74), (23, 1, 77),
    (24, .5, 77), (24.5, .5, 76), (25, 1, 74), (26, 1, 70), (27, 1, 74),
    (28, 1, 72), (29, 1, 76), (30, 1, 79), (31, 1, 76),
]
GAME_CHORDS = [(41, 45, 48), (38, 41, 45), (46, 50, 53), (48, 52, 55),
               (41, 45, 48), (38, 41, 45), (46, 50, 53), (48, 52, 55)]


def _kick():
    return S.tone(120, 0.18, SR, attack=0.001, decay=0.05, slide=45)


def _hat(rng):
    return S.shape(S.highpass(S.noise(0.04, SR, rng), 6000, SR), SR, 0.001, 0.035)


def loop(melody, chords, bpm, lead, seed):
    beat = 60.0 / bpm
    bars = len(chords)
    out = S.silence(bars * 4 * beat, SR)
    rng = random.Random(seed)
    for start, length, note in melody:
        f = S.midi(note)
        if lead == "bell":
            voice = S.bell(f, length * beat + 0.4, SR, decay=0.35, bright=0.5)
        else:
            voice = S.tone(f, length * beat * 0.95, SR, "square", attack=0.01,
                           decay=length * beat * 1.2)
        S.mix(out, voice, start * beat, SR, 0.32, wrap=True)
    kick = _kick()
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        root = chord[0]
        for b in (0, 2):
            S.mix(out, S.tone(S.midi(root - 12 if root > 44 else root), beat * 1.8, SR,
                              "triangle", attack=0.01, decay=beat * 1.5),
                  t0 + b * beat, SR, 0.35, wrap=True)
        arp = [chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[1] + 12]
        for k in range(8):
            note = arp[k % 4]
            S.mix(out, S.tone(S.midi(note), beat * 0.45, SR, "triangle", attack=0.005,
                              decay=beat * 0.3), t0 + k * beat / 2, SR, 0.12, wrap=True)
        for b in (0, 2):
            S.mix(out, kick, t0 + b * beat, SR, 0.5, wrap=True)
        for b in range(4):
            S.mix(out, _hat(rng), t0 + (b + 0.5) * beat, SR, 0.12, wrap=True)
    return out


SONGS = {
    "MainScreen.mp3": lambda: loop(MAIN_MELODY, MAIN_CHORDS, 120, "square", 3),
    "background1.mp3": lambda: loop(GAME_MELODY, GAME_CHORDS, 96, "bell", 4),
}
