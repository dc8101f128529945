"""Writes sounds as 16-bit mono WAV and encodes them to MP3 with lame (no tags, fixed rate)."""

import os
import struct
import subprocess
import tempfile
import wave

EFFECT_KBPS = 64
MUSIC_KBPS = 48


def write_wav(samples, sr, path):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        clipped = (max(-32767, min(32767, int(round(v * 32767)))) for v in samples)
        w.writeframes(b"".join(struct.pack("<h", v) for v in clipped))


def to_mp3(samples, sr, path, kbps):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        write_wav(samples, sr, wav)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "--cbr", "-b", str(kbps),
                        "-q", "2", wav, path], check=True)
