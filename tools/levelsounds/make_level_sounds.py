#!/usr/bin/env python3
"""Writes the level screen's sounds and the level music into data/Audio/Level (pure Python,
deterministic; the output is committed):
  sound_level_entrance_on.wav / _off.wav  a rising / falling sweep when the level screen opens / leaves
  sound_game_win.wav                      a short major arpeggio
  sound_word_hint.wav, sound_slide_word_win.wav   a board letter landing, a board word found
  music_Level_scene_1..4.wav              four looping tunes, one per playlist entry: four bars each of a
                                          chord pad, a walking bass and a seeded melody, arranged by the
                                          town music's tool (tools/townmusic) at 16 kHz to keep them small
  "music_Level _scene_wanshengjie_1.wav"  the Halloween levels' tune (a minor loop; the name holds a space)
  the combo, booster and play-type cues (cues() below): short chimes, sweeps and whooshes (the swipe's
                                          and the extra word's letter sounds come with the wheel's art)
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
    # Kept last: the tunes share one seeded generator, so a tune added after the others leaves them as they were.
    "music_Level _scene_wanshengjie_1": (104, [(0, MINOR), (8, MAJOR), (5, MINOR), (7, MAJOR)], 12),  # Am F Dm E
}


def chime(freqs, step, decay=4.0, length=0.12):
    """Notes one after the other, each `step` seconds after the last, ringing on over the next."""
    n = int((step * (len(freqs) - 1) + length) * RATE)
    out = [0.0] * n
    for k, f in enumerate(freqs):
        start = int(k * step * RATE)
        for i, v in enumerate(note(f, length, decay, 0.45)):
            if start + i < n:
                out[start + i] += v
    return out


def noise_burst(seconds, seed, f_lo, f_hi):
    """A filtered, fading hiss: a whoosh for things that move or fly."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, low = [], 0.0
    for i in range(n):
        k = i / n
        cut = (f_lo + (f_hi - f_lo) * k) / RATE
        low += min(1.0, 2 * math.pi * cut) * (rng.uniform(-1, 1) - low)
        out.append(0.8 * low * math.sin(math.pi * k))
    return out


# Pentatonic steps for the cues that climb with a count (the combo's).
PENTATONIC = [523.25, 587.33, 659.25, 783.99, 880.0, 1046.5, 1174.66, 1318.5, 1567.98]


def cues():
    """name -> samples: every short cue of the level screen."""
    c = {}
    for k in range(7):  # one combo cue per combo count, 7 and above sharing the last
        c[f"sound_combo_{k + 1}"] = chime([PENTATONIC[k], PENTATONIC[k + 2]], 0.05, 5.0)
    c["sound_combo_settlement"] = chime([523.25, 659.25, 783.99], 0.0, 3.0, 0.3)
    c["sound_combo_win"] = chime([523.25, 659.25, 783.99, 1046.5, 1318.5], 0.07, 3.0, 0.2)
    c["sound_level_combo_lianji"] = chime([880.0, 1174.66], 0.06, 6.0, 0.08)
    c["sound_level_prop_show"] = sweep(400, 1200, 0.25)
    c["sound_level_food_inlay"] = chime([659.25, 987.77], 0.05, 5.0)
    c["sound_level_shicaishouji"] = chime([783.99, 1046.5, 1318.5], 0.05, 5.0, 0.1)
    c["sound_level_caipushouji"] = chime([587.33, 783.99, 987.77, 1174.66], 0.06, 4.0, 0.15)
    c["sound_level_award"] = chime([659.25, 830.61, 987.77, 1318.5], 0.06, 4.0, 0.15)
    c["sound_level_star_flutter"] = noise_burst(0.3, 11, 2000, 5000)
    c["sound_level_teshu1_inlay"] = chime([440.0, 659.25], 0.04, 6.0, 0.1)
    c["sound_level_teshu1_kaisuo"] = chime([987.77, 1318.5, 1975.53], 0.04, 6.0, 0.08)
    c["sound_level_teshu1_weiyi"] = noise_burst(0.25, 12, 300, 1200)
    c["sound_level_teshu1_xuanzhuan"] = sweep(500, 800, 0.3)
    c["sound_level_teshu1_yaoshihecheng"] = chime([523.25, 783.99, 1046.5, 1567.98], 0.05, 4.0, 0.15)
    c["sound_level_teshu1_zhuanchang"] = noise_burst(0.5, 13, 200, 3000)
    c["sound_level_teshu1_zimuqifei"] = noise_burst(0.35, 14, 1500, 4000)
    c["sound_button_lightning_2"] = noise_burst(0.3, 15, 4000, 800)
    c["sound_button_rocket _2"] = sweep(300, 1400, 0.3)
    c["sound_button_rocket_3"] = noise_burst(0.35, 16, 3000, 400)
    return c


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
    for name, samples in cues().items():
        write_wav(os.path.join(out, name + ".wav"), samples)
    write_music(out)


if __name__ == "__main__":
    main()
