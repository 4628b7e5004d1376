#!/usr/bin/env python3
"""Writes the start-up screens' built-in art and sounds (the output is committed; run again only to
change it).

Every picture is white with soft edges, so a layout tints it with its image colour:

  data/Atlas/ui_loading/ui_loading_circle.png   a disc (sun, sparkles, round buttons)
  data/Atlas/ui_loading/ui_loading_cloud.png    a cloud of three puffs
  data/Atlas/ui_loading/ui_loading_pill.png     a pill, for the bar, its fill and wide buttons
  data/Atlas/ui_loading/ui_loading_panel.png    a rounded panel (logo plate, pop-ups)
  data/Atlas/ui_loading/ui_loading_house.png    a house with a roof, for the town on the title screen
  data/Atlas/ui_loading/ui_loading_hill.png     a wide hill top
  data/Atlas/ui_loading/ui_loading_wave.png     a band with a wavy top edge, for the sea

and one coloured picture:

  data/Atlas/ui_loading/ui_loading_curtain.png  the left half of the scene-switch curtain: orange folds
                                                with a cream trim at its inner edge (the right half is
                                                the same picture mirrored by its layout)

and the sounds, small mono tunes of our own (8 kHz, 16-bit):

  data/Audio/music_loading_home_page.wav        the title screen's loop
  data/Audio/music_CG_R1.wav, music_CG_R2.wav   under the story videos
  data/Audio/music_CG_1.wav                     under the animated intro
  data/Audio/sound_loading_zhuanchang.wav       the scene-switch swoosh

Pure Python: no imaging or audio library is needed.
"""
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import pngfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Atlas", "ui_loading")
SS = 4  # samples per pixel side


def write_png(path, width, height, alpha):
    """alpha: a function (x, y) -> coverage 0..1 at the pixel centre sample (x, y from the top-left)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            n = 0
            for sy in range(SS):
                for sx in range(SS):
                    if alpha(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                        n += 1
            a = round(255 * n / (SS * SS))
            raw += bytes((255, 255, 255, a))

    pngfile.save_rgba(path, width, height, raw)


def rounded(w, h, r):
    def inside(px, py):
        cx = min(max(px, r), w - r)
        cy = min(max(py, r), h - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    return inside


def disc(size):
    c = size / 2
    return lambda px, py: (px - c) ** 2 + (py - c) ** 2 <= (c - 1) ** 2


def cloud(w, h):
    puffs = [(0.28 * w, 0.62 * h, 0.26 * h), (0.52 * w, 0.45 * h, 0.38 * h), (0.75 * w, 0.62 * h, 0.28 * h)]
    base = rounded(w, h * 0.4, h * 0.2)

    def inside(px, py):
        if py >= 0.55 * h and base(px, py - 0.55 * h):
            return True
        return any((px - x) ** 2 + (py - y) ** 2 <= r * r for x, y, r in puffs)
    return inside


def house(w, h):
    roof_h = 0.42 * h
    body = rounded(0.8 * w, h - roof_h, 0.05 * w)

    def inside(px, py):
        if py < roof_h:
            half = (py / roof_h) * 0.5 * w
            return abs(px - 0.5 * w) <= half
        return body(px - 0.1 * w, py - roof_h)
    return inside


def hill(w, h):
    def inside(px, py):
        top = h * (1 - math.sin(math.pi * px / w) ** 0.7)
        return py >= top
    return inside


def wavy(w, h):
    amp = 0.08 * h

    def inside(px, py):
        top = amp * (1 + math.sin(2 * math.pi * px / (w / 4)))
        return py >= top
    return inside


def write_curtain(path, width, height):
    """Vertical folds shaded as a cosine, a trim band and a row of scallops along the right (inner) edge."""
    base = (255, 138, 61)
    trim = (255, 236, 200)
    folds = 4
    trim_w = 0.09 * width
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            px = x + 0.5
            py = y + 0.5
            edge = width - px
            scallop = trim_w + 0.05 * width * abs(math.sin(math.pi * py / (height / 12)))
            if edge <= trim_w * 0.35:
                r, g, b = (214, 96, 34)
            elif edge <= scallop:
                r, g, b = trim
            else:
                shade = 0.82 + 0.18 * math.cos(2 * math.pi * folds * px / (width - trim_w))
                r, g, b = (round(c * shade) for c in base)
            raw += bytes((r, g, b, 255))
    pngfile.save_rgba(path, width, height, raw)


RATE = 8000


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples))


def tune(notes, beat, volume=0.25):
    """notes: semitones above A4 (None for a rest), one per beat; soft plucked sines with a fifth."""
    out = []
    n = int(RATE * beat)
    for note in notes:
        for i in range(n):
            if note is None:
                out.append(0.0)
                continue
            t = i / RATE
            f = 440.0 * 2 ** (note / 12)
            env = math.exp(-3.0 * t / beat) * min(1.0, i / 80)
            out.append(volume * env * (math.sin(2 * math.pi * f * t) + 0.35 * math.sin(2 * math.pi * f * 1.5 * t)))
    return out


def swoosh(seconds):
    out = []
    n = int(RATE * seconds)
    phase = 0.0
    for i in range(n):
        x = i / n
        f = 200 + 900 * x
        phase += 2 * math.pi * f / RATE
        out.append(0.2 * math.sin(math.pi * x) * math.sin(phase))
    return out


def make_sounds():
    audio = os.path.join(ROOT, "data", "Audio")
    write_wav(os.path.join(audio, "music_loading_home_page.wav"),
              tune([0, 4, 7, 12, 7, 4, 2, 5, 9, 14, 9, 5], 0.3))
    write_wav(os.path.join(audio, "music_CG_R1.wav"), tune([-5, -1, 2, 7, 2, -1, 0, 4, 7, 12, None, None], 0.4, 0.2))
    write_wav(os.path.join(audio, "music_CG_R2.wav"), tune([2, 5, 9, 14, 9, 5, 4, 7, 11, 16, None, None], 0.4, 0.2))
    write_wav(os.path.join(audio, "music_CG_1.wav"), tune([0, 7, 4, 12, 0, 7, 5, 14], 0.45, 0.2))
    write_wav(os.path.join(audio, "sound_loading_zhuanchang.wav"), swoosh(0.45))


def main():
    write_png(os.path.join(OUT, "ui_loading_circle.png"), 64, 64, disc(64))
    write_png(os.path.join(OUT, "ui_loading_cloud.png"), 128, 64, cloud(128, 64))
    write_png(os.path.join(OUT, "ui_loading_pill.png"), 128, 40, rounded(128, 40, 20))
    write_png(os.path.join(OUT, "ui_loading_panel.png"), 128, 96, rounded(128, 96, 22))
    write_png(os.path.join(OUT, "ui_loading_house.png"), 64, 64, house(64, 64))
    write_png(os.path.join(OUT, "ui_loading_hill.png"), 160, 48, hill(160, 48))
    write_png(os.path.join(OUT, "ui_loading_wave.png"), 160, 48, wavy(160, 48))
    write_curtain(os.path.join(OUT, "ui_loading_curtain.png"), 256, 512)
    make_sounds()


if __name__ == "__main__":
    main()
