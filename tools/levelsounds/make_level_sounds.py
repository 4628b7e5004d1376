#!/usr/bin/env python3
"""Writes the level screen's sounds and the level music into data/Audio/Level (pure Python,
deterministic; the output is committed):
  sound_level_entrance_on.wav / _off.wav  a rising / falling sweep when the level screen opens / leaves
  sound_game_win.wav                      a short major arpeggio
  sound_word_hint.wav, sound_slide_word_win.wav   a board letter landing, a board word found
  music_Level_scene_1..4.wav              four looping tunes, one per playlist entry: four bars each of a
                                          chord pad, a walking bass and a seeded melody, arranged by the
                                          town music's tool (tools/townmusic) at 16 kHz to keep them small
Run it from the repository root, then `build/default/tools/reswrap/reswrap data`."""
import importlib.util
import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("townmusic", os.path.join(HERE, "..", "townmusic", "make_town_music.py"))
townmusic = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(townmusic)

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


MUSIC_RATE = 16000
MUSIC_SEED = 5101
MAJOR, MINOR = townmusic.MAJOR, townmusic.MINOR
# name: (beats per minute, [(root, quality)] per bar, melody octave shift); roots in semitones above A4.
LEVEL_MUSIC = {
    "music_Level_scene_1": (108, [(3, MAJOR), (0, MINOR), (8, MAJOR), (10, MAJOR)], 12),  # C Am F G
    "music_Level_scene_2": (100, [(10, MAJOR), (5, MAJOR), (7, MINOR), (3, MAJOR)], 0),  # G D Em C
    "music_Level_scene_3": (112, [(8, MAJOR), (3, MAJOR), (5, MINOR), (10, MAJOR)], 12),  # F C Dm G
    "music_Level_scene_4": (96, [(5, MAJOR), (2, MINOR), (10, MAJOR), (0, MAJOR)], 0),  # D Bm G A
}


def write_music(out):
    townmusic.RATE = MUSIC_RATE  # its note and track functions read the module's rate
    rng = random.Random(MUSIC_SEED)
    for name, (bpm, bars, shift) in LEVEL_MUSIC.items():
        with wave.open(os.path.join(out, name + ".wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(MUSIC_RATE)
            w.writeframes(townmusic.track(bpm, bars, shift, rng))


def main():
    out = os.path.join("data", "Audio", "Level")
    os.makedirs(out, exist_ok=True)
    write_wav(os.path.join(out, "sound_level_entrance_on.wav"), sweep(300, 900, 0.35))
    write_wav(os.path.join(out, "sound_level_entrance_off.wav"), sweep(900, 300, 0.35))
    write_wav(os.path.join(out, "sound_word_hint.wav"), note(880, 0.12, 5.0))
    write_wav(os.path.join(out, "sound_slide_word_win.wav"), sum((note(f, 0.1, 4.0) for f in (659, 784, 988)), []))
    write_wav(os.path.join(out, "sound_game_win.wav"), sum((note(f, 0.15) for f in (523, 659, 784, 1047)), []))
    write_music(out)


if __name__ == "__main__":
    main()
