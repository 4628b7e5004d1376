#!/usr/bin/env python3
"""Writes the skin chooser's sounds into data/Audio/Skins/: "sound_main_jianzao_xuanze", the light wooden
tick of a skin previewed on its slot, and "sound_main_jianzao_shengcheng", the rising sparkle of a new
skin put up. 22.05 kHz mono 16-bit PCM, made from fixed formulas (no randomness).

The output is committed; run this again only to change the sounds (then regenerate the asset table:
build/default/tools/reswrap/reswrap data).
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "storysounds"))
from make_story_sounds import RATE, write_wav  # noqa: E402


def tick():
    # Two damped partials of a small wooden block.
    n = int(RATE * 0.09)
    frames = bytearray()
    for i in range(n):
        t = i / RATE
        env = min(1.0, i / 30.0) * math.exp(-45.0 * t)
        s = math.sin(2 * math.pi * 1320 * t) + 0.5 * math.sin(2 * math.pi * 2480 * t)
        frames += struct.pack("<h", int(9000 * env * s))
    return bytes(frames)


def sparkle():
    # An arpeggio up a major chord, each note ringing under the next.
    notes = [523.25, 659.25, 783.99, 1046.5, 1318.5]
    step, ring = 0.07, 0.45
    n = int(RATE * (step * len(notes) + ring))
    frames = bytearray()
    for i in range(n):
        t = i / RATE
        s = 0.0
        for k, f in enumerate(notes):
            start = k * step
            if t < start:
                continue
            u = t - start
            env = min(1.0, u * RATE / 40.0) * math.exp(-5.0 * u)
            s += env * (math.sin(2 * math.pi * f * u) + 0.25 * math.sin(4 * math.pi * f * u))
        frames += struct.pack("<h", max(-32767, min(32767, int(5200 * s))))
    return bytes(frames)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = os.path.join(root, "data", "Audio", "Skins")
    os.makedirs(out_dir, exist_ok=True)
    for name, frames in {"sound_main_jianzao_xuanze": tick(), "sound_main_jianzao_shengcheng": sparkle()}.items():
        write_wav(os.path.join(out_dir, name + ".wav"), frames)


if __name__ == "__main__":
    main()
