#!/usr/bin/env python3
"""Writes the task panel's and the album's cues into data/Audio (pure Python, deterministic; the output
is committed):
  sound_main_renwuwancheng.wav  a task row ticked as done: a bright rising triad
  sound_photo_generate.wav      an album photo developed: a shutter click, then a soft shimmer
Run it from the repository root, then `build/default/tools/reswrap/reswrap data`."""
import math
import os
import random
import struct
import wave

RATE = 22050
SEED = 5303


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 16000)) for s in samples))


def tones(freqs, step, ring):
    """Each note `step` seconds after the last, ringing for `ring` seconds with a soft decay."""
    out = [0.0] * int((step * (len(freqs) - 1) + ring) * RATE)
    for k, f in enumerate(freqs):
        start = int(k * step * RATE)
        n = int(ring * RATE)
        for i in range(n):
            env = min(1.0, i / 100) * math.exp(-4.0 * i / n)
            out[start + i] += 0.35 * env * math.sin(2 * math.pi * f * i / RATE)
    return out


def shutter(rng):
    n = int(0.05 * RATE)
    return [0.6 * rng.uniform(-1, 1) * (1 - i / n) ** 3 for i in range(n)]


def main():
    out = os.path.join("data", "Audio")
    os.makedirs(out, exist_ok=True)
    rng = random.Random(SEED)
    write_wav(os.path.join(out, "sound_main_renwuwancheng.wav"), tones([523.25, 659.25, 783.99, 1046.5], 0.07, 0.3))
    write_wav(os.path.join(out, "sound_photo_generate.wav"),
              shutter(rng) + [0.0] * int(0.03 * RATE) + tones([1318.5, 1567.98, 2093.0], 0.05, 0.25))


if __name__ == "__main__":
    main()
