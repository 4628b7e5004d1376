#!/usr/bin/env python3
"""Writes the art and sounds of the shared reward views (the output is committed; run again only to
change them):

  data/Atlas/ui_common/<icon>.png   the reward icons the views name (coins, gems, stars, prosperity,
                                    hint, finger, lightning, the bubble circle, the item-table icons)
  data/Audio/<sound>.wav            the chest's opening, the star guide, a flying item, a landing, a
                                    pop-up closing

Icons are flat discs with a rim and a light spot, coloured by kind, at the size the views expect.
Uses the writers of tools/uiart/make_ui_art.py.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("uiart", os.path.join(HERE, "..", "uiart", "make_ui_art.py"))
uiart = importlib.util.module_from_spec(spec)
spec.loader.exec_module(uiart)

GOLD, GEM, STAR, GREEN, BLUE, RED, CREAM = (
    (246, 190, 40), (70, 170, 240), (250, 215, 60), (110, 200, 90), (90, 140, 235), (235, 90, 60), (255, 243, 214))

# name: (size, colour)
ICONS = {
    "common_gold_big_new": (100, GOLD), "common_gold_small_new": (48, GOLD),
    "ui_commo_small_diamond": (48, GEM), "ui_commo_big_diamond": (100, GEM),
    "ui_common_star": (48, STAR), "uimain_prosperityicon1": (48, GREEN),
    "dengpao": (60, STAR), "shouzhi": (60, BLUE), "ui_fire": (60, RED),
    "common_giftPaoCircle2": (90, CREAM),
    "icon_coin": (90, GOLD), "icon_gem": (90, GEM), "icon_star": (90, STAR), "icon_hint": (90, STAR),
    "icon_prosperity": (90, GREEN), "icon_energy": (90, BLUE), "icon_lightning": (90, RED),
    "icon_finger": (90, BLUE),
}

def disc(size, colour):
    r = size / 2.0
    def pixel(x, y):
        dx, dy = x + 0.5 - r, y + 0.5 - r
        d = math.hypot(dx, dy)
        cover = max(0.0, min(1.0, r - d))
        if cover <= 0:
            return (0, 0, 0, 0)
        rim = d > r * 0.82
        light = math.hypot(dx + r * 0.3, dy + r * 0.3) < r * 0.25
        c = tuple(int(v * 0.7) for v in colour) if rim else (tuple(min(255, v + 60) for v in colour) if light else colour)
        return (c[0], c[1], c[2], int(255 * cover))
    return pixel

def main():
    atlas = os.path.join(uiart.ROOT, "data", "Atlas", "ui_common")
    for name, (size, colour) in ICONS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), size, size, disc(size, colour))
    audio = os.path.join(uiart.ROOT, "data", "Audio")
    uiart.write_wav(os.path.join(audio, "sound_main_renwu_baoxiangkaiqi.wav"), 0.45,
                    lambda t, p: math.sin(2 * math.pi * (300 + 500 * p) * t) * (1 - p))
    uiart.write_wav(os.path.join(audio, "sound_main_xingxingyindao.wav"), 0.4,
                    lambda t, p: math.sin(2 * math.pi * (900 + 300 * math.sin(p * 12)) * t) * (1 - p))
    uiart.write_wav(os.path.join(audio, "sound_feiwu.wav"), 0.2,
                    lambda t, p: math.sin(2 * math.pi * (1200 - 600 * p) * t) * (1 - p))
    uiart.write_wav(os.path.join(audio, "sound_UI_off.wav"), 0.25,
                    lambda t, p: math.sin(2 * math.pi * (1200 - 700 * p) * t) * (1 - p))
    uiart.write_wav(os.path.join(audio, "sound_xiangqian.wav"), 0.15,
                    lambda t, p: math.sin(2 * math.pi * 1500 * t) * math.exp(-p * 5))

if __name__ == "__main__":
    main()
