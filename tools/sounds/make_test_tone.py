#!/usr/bin/env python3
"""Writes data/Audio/test_tone.wav: a quarter second of 440 Hz, 8 kHz mono 16-bit PCM.

The engine's audio tests load it to check clip lengths read from a real file and play it when a
sound device is open. The output is committed; run this again only to change the sound.
"""
import math
import os
import struct
import wave

RATE = 8000
SECONDS = 0.25
FREQ = 440.0

def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "data", "Audio", "test_tone.wav")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    n = int(RATE * SECONDS)
    frames = bytearray()
    for i in range(n):
        fade = min(1.0, i / 80.0, (n - 1 - i) / 80.0)  # no clicks at the ends
        frames += struct.pack("<h", int(12000 * fade * math.sin(2 * math.pi * FREQ * i / RATE)))
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    print(out)

if __name__ == "__main__":
    main()
