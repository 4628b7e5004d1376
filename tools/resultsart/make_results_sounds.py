#!/usr/bin/env python3
"""Writes the results screens' short sound effects into data/Audio (pure Python; output committed).
The win tune "sound_game_win" comes with the level sounds (tools/levelsounds)."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
# name: (notes in Hz, seconds per note)
SOUNDS = {
    "sound_level_settlement": ([392.0, 523.25, 659.25], 0.15),
    "sound_level_gold": ([1318.5, 1568.0], 0.08),
    "sound_coins_fly": ([987.77], 0.06),
    "sound_coins_get": ([1567.98, 2093.0], 0.05),
    "sound_close_star_fly1": ([1174.66, 1396.91], 0.06),
    "sound_close_star_fly2": ([1760.0, 2349.32], 0.07),
    "sound_main_entrance_on": ([523.25, 783.99, 1046.5], 0.09),
    # The level menu's loop: a slow arpeggio, long enough not to tire at once.
    "music_main_scene_c_1": ([261.63, 329.63, 392.0, 523.25, 392.0, 329.63, 293.66, 349.23, 440.0, 349.23], 0.4),
}


def tone(freqs, step):
    frames = bytearray()
    for f in freqs:
        n = int(RATE * step)
        for i in range(n):
            env = min(1.0, i / 200) * (1 - i / n)
            frames += struct.pack("<h", int(9000 * env * math.sin(2 * math.pi * f * i / RATE)))
    return bytes(frames)


def main(root):
    out = Path(root) / "data" / "Audio"
    for name, (freqs, step) in SOUNDS.items():
        with wave.open(str(out / f"{name}.wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(tone(freqs, step))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
