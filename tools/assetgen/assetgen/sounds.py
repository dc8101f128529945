"""Builds every sound of the pack at even loudness."""

import os

from . import encode, music, sfx, synth

EFFECT_LOUDNESS_DB = -17.0
MUSIC_LOUDNESS_DB = -20.0


def build(out_dir):
    names = []
    for name, make in sfx.EFFECTS.items():
        samples = synth.normalise(make(), EFFECT_LOUDNESS_DB)
        encode.to_mp3(samples, sfx.SR, os.path.join(out_dir, name), encode.EFFECT_KBPS)
        names.append(name)
    for name, make in music.SONGS.items():
        samples = synth.normalise(make(), MUSIC_LOUDNESS_DB)
        encode.to_mp3(samples, music.SR, os.path.join(out_dir, name), encode.MUSIC_KBPS)
        names.append(name)
    return names
