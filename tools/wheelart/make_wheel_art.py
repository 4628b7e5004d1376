#!/usr/bin/env python3
"""Writes the letter wheel's own art and sounds (the output is committed; run again only to change them):

  data/Atlas/wheel/<style>_yuan_<lang>.png   the round backdrop of a selected wheel letter
  data/Atlas/wheel/<style>_line_<lang>.png   the swipe-line strip (stretched by the wheel)
  data/Audio/Wheel/sound_slide_word_1..9.wav a rising scale, one step per selected letter
  data/Audio/Wheel/sound_slide_word_error.wav, _repeat.wav, sound_additional_word_1..9.wav,
  sound_additional_word_in_menu.wav, sound_power_button_click_3.wav (the hint and the combo
  recovery) and sound_power_button_click_4.wav (the shuffle)

Styles are the level colour styles (blue, green, orange, red for hard levels, purple for the
word-game-only build and the holiday line); languages are those the data pack offers. The letter
glyphs themselves are the board's art. Pure Python and deterministic: no imaging library is needed.
"""
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import pngfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STYLES = {
    "blue": (70, 140, 230),
    "green": (80, 180, 90),
    "orange": (240, 150, 50),
    "red": (220, 70, 70),
    "purple": (150, 90, 210),
}
LANGUAGES = ["en"]


def write_png(path, width, height, pixels):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixels(x, y))

    pngfile.save_rgba(path, width, height, raw)


def disc(size, rgb):
    r = size / 2.0

    def px(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        a = max(0.0, min(1.0, r - 1 - d))
        shade = 1.0 - 0.25 * (d / r)
        return (int(rgb[0] * shade), int(rgb[1] * shade), int(rgb[2] * shade), int(255 * a))

    return px


def strip(width, height, rgb):
    def px(x, y):
        edge = min(x + 0.5, width - x - 0.5)
        a = max(0.0, min(1.0, edge / 3.0))
        return (rgb[0], rgb[1], rgb[2], int(235 * a))

    return px


def make_art():
    folder = os.path.join(ROOT, "data", "Atlas", "wheel")
    for style, rgb in STYLES.items():
        for lang in LANGUAGES:
            write_png(os.path.join(folder, f"{style}_yuan_{lang}.png"), 96, 96, disc(96, rgb))
            write_png(os.path.join(folder, f"{style}_line_{lang}.png"), 25, 32, strip(25, 32, rgb))


def write_wav(path, seconds, sample):
    rate = 22050
    n = int(rate * seconds)
    frames = bytearray()
    for i in range(n):
        fade = min(1.0, i / 60.0, (n - 1 - i) / 60.0)
        frames += struct.pack("<h", int(max(-1.0, min(1.0, sample(i / rate, i / n))) * 11000 * fade))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def tone(freq, decay=5.0):
    return lambda t, p: math.sin(2 * math.pi * freq * t) * math.exp(-p * decay)


def make_sounds():
    audio = os.path.join(ROOT, "data", "Audio", "Wheel")
    scale = [523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77, 1046.5, 1174.66]
    for i, f in enumerate(scale, start=1):
        write_wav(os.path.join(audio, f"sound_slide_word_{i}.wav"), 0.12, tone(f))
        write_wav(os.path.join(audio, f"sound_additional_word_{i}.wav"), 0.15, tone(f * 2, 4.0))
    write_wav(os.path.join(audio, "sound_slide_word_error.wav"), 0.3,
              lambda t, p: math.sin(2 * math.pi * (220 - 80 * p) * t) * (1 - p))
    write_wav(os.path.join(audio, "sound_slide_word_repeat.wav"), 0.2, tone(440, 3.0))
    write_wav(os.path.join(audio, "sound_additional_word_in_menu.wav"), 0.25,
              lambda t, p: math.sin(2 * math.pi * (900 + 500 * p) * t) * (1 - p))
    for n in (3, 4):
        write_wav(os.path.join(audio, f"sound_power_button_click_{n}.wav"), 0.1, tone(1500, 6.0))


if __name__ == "__main__":
    make_art()
    make_sounds()
