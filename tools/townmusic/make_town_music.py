#!/usr/bin/env python3
"""Writes the town's background music into data/Audio (pure Python; output committed).

Town 1 plays one of "music_main_scene_1" to "_4", town 2 one of "music_main_scene_R2_1" and "_2", the
skin chooser "music_main_scene_shengdanjie_1"; the music controller picks a track at random and the next one after it ends. Each track is a short loop
of four bars: a soft chord pad, a walking bass and a melody drawn from the chord tones with a fixed
seed, so running the tool again writes the same files.
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
SEED = 4211

# Semitones above A4 (440 Hz) of the chord roots; every chord is a major or minor triad.
MAJOR, MINOR = (0, 4, 7), (0, 3, 7)
TRACKS = {
    # name: (beats per minute, [(root, quality)] per bar, melody octave shift)
    "music_main_scene_1": (96, [(3, MAJOR), (10, MAJOR), (0, MINOR), (8, MAJOR)], 0),  # C G Am F
    "music_main_scene_2": (88, [(8, MAJOR), (3, MAJOR), (10, MAJOR), (3, MAJOR)], 0),  # F C G C
    "music_main_scene_3": (104, [(10, MAJOR), (5, MINOR), (0, MINOR), (8, MAJOR)], 12),  # G Dm Am F
    "music_main_scene_4": (92, [(5, MAJOR), (0, MAJOR), (2, MINOR), (10, MAJOR)], 0),  # D A Bm G
    "music_main_scene_R2_1": (100, [(1, MAJOR), (8, MAJOR), (10, MINOR), (6, MAJOR)], 12),  # Bb F Gm Eb
    "music_main_scene_R2_2": (84, [(8, MAJOR), (5, MINOR), (1, MAJOR), (3, MAJOR)], 0),  # F Dm Bb C
    # The skin chooser's winter tune. Kept last: the tracks share one seeded generator, so a track added
    # after the others leaves them as they were.
    "music_main_scene_shengdanjie_1": (116, [(3, MAJOR), (8, MAJOR), (10, MAJOR), (3, MAJOR)], 12),  # C F G C
}
BEATS_PER_BAR = 4


def freq(semitones):
    return 440.0 * 2 ** (semitones / 12)


def note(buf, start, length, hz, level, attack=0.02, release=0.3):
    """Adds a sine with a little second harmonic, shaped by a short attack and a soft release."""
    n = int(length * RATE)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    first = int(start * RATE)
    for i in range(n):
        j = first + i
        if j >= len(buf):
            break
        env = min(1.0, i / a) * min(1.0, (n - i) / r)
        t = i / RATE
        buf[j] += level * env * (math.sin(2 * math.pi * hz * t) + 0.25 * math.sin(4 * math.pi * hz * t))


def track(bpm, bars, shift, rng):
    beat = 60.0 / bpm
    total = beat * BEATS_PER_BAR * len(bars)
    buf = [0.0] * int(total * RATE)
    for b, (root, quality) in enumerate(bars):
        bar_start = b * BEATS_PER_BAR * beat
        # The pad: the triad an octave below A4, held for the whole bar.
        for step in quality:
            note(buf, bar_start, BEATS_PER_BAR * beat, freq(root + step - 12), 0.05, attack=0.3, release=0.6)
        # The bass: root, fifth, root, third on the beats, two octaves down.
        for k, step in enumerate((0, 7, 0, quality[1])):
            note(buf, bar_start + k * beat, beat * 0.9, freq(root + step - 24), 0.09, release=0.15)
        # The melody: eighth notes on chord tones, now and then a rest or a passing step.
        for k in range(BEATS_PER_BAR * 2):
            if rng.random() < 0.25:
                continue
            step = rng.choice(quality) + rng.choice((0, 0, 12)) + (2 if rng.random() < 0.15 else 0)
            note(buf, bar_start + k * beat / 2, beat / 2 * 0.95, freq(root + step + shift), 0.07, release=0.12)
    peak = max(1e-9, max(abs(s) for s in buf))
    scale = 0.6 * 32767 / peak
    return b"".join(struct.pack("<h", int(s * scale)) for s in buf)


def main(root):
    out = Path(root) / "data" / "Audio"
    out.mkdir(parents=True, exist_ok=True)
    rng = random.Random(SEED)
    for name, (bpm, bars, shift) in TRACKS.items():
        with wave.open(str(out / f"{name}.wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(track(bpm, bars, shift, rng))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
