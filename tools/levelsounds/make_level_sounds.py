#!/usr/bin/env python3
"""Writes the level screen's sounds and the level music into data/Audio/Level (pure Python,
deterministic; the output is committed):
  sound_level_entrance_on.wav / _off.wav  a rising / falling sweep when the level screen opens / leaves
  sound_game_win.wav                      a short major arpeggio
  sound_word_hint.wav, sound_slide_word_win.wav   a board letter landing, a board word found
  music_Level_scene_1..4.wav              four short looping tunes, one per playlist entry
Run it from the repository root, then `build/default/tools/reswrap/reswrap data`."""
import math
import os
import struct
import wave

RATE = 11025


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 20000)) for s in samples))


def note(freq, seconds, decay=3.0, volume=0.5):
    n = int(seconds * RATE)
    return [volume * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-decay * i / n) for i in range(n)]


def sweep(f0, f1, seconds):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        out.append(0.4 * math.sin(phase) * (1 - i / n))
    return out


def tune(root, steps, beat=0.25):
    out = []
    for s in steps:
        out += note(root * 2 ** (s / 12), beat, 2.5, 0.35)
    return out


def main():
    out = os.path.join("data", "Audio", "Level")
    os.makedirs(out, exist_ok=True)
    write_wav(os.path.join(out, "sound_level_entrance_on.wav"), sweep(300, 900, 0.35))
    write_wav(os.path.join(out, "sound_level_entrance_off.wav"), sweep(900, 300, 0.35))
    write_wav(os.path.join(out, "sound_word_hint.wav"), note(880, 0.12, 5.0))
    write_wav(os.path.join(out, "sound_slide_word_win.wav"), sum((note(f, 0.1, 4.0) for f in (659, 784, 988)), []))
    write_wav(os.path.join(out, "sound_game_win.wav"), sum((note(f, 0.15) for f in (523, 659, 784, 1047)), []))
    melodies = [[0, 4, 7, 12, 7, 4, 0, 4], [0, 2, 4, 7, 9, 7, 4, 2], [0, 5, 9, 12, 9, 5, 2, 5], [0, 3, 7, 10, 7, 3, 0, 7]]
    for i, m in enumerate(melodies, 1):
        write_wav(os.path.join(out, f"music_Level_scene_{i}.wav"), tune(262, m * 2))


if __name__ == "__main__":
    main()
