#!/usr/bin/env python3
"""Writes the tutorial's booster badges and speech-box parts (the output is committed; run again only
to change it):

  data/Atlas/ui_guide/ui_guide_shandian.png   the lightning booster's badge (a bolt on a gold disc)
  data/Atlas/ui_guide/ui_guide_dengpao.png    the hint booster's badge (a light bulb)
  data/Atlas/ui_guide/ui_guide_zhadan.png     the finger booster's badge (a pointing hand)
  data/Atlas/ui_guide/ui_guide_box_word.png   the word-game build's speech box (a cream panel, 520 x 120)
  data/Atlas/ui_guide/ui_guide_box_main.png   the main build's speech box (a rounder, warmer panel)
  data/Atlas/ui_guide/ui_guide_head.png       the guide's character head (the heroine smiling, as
                                              her figure and portraits show her)
  data/Atlas/ui_guide/ui_guide_gotit.png      the got-it button (a green pill)
  data/Atlas/ui_guide/ui_guide_arrow.png      the pointing arrow under a box

Each badge has a ring of sparkles placed by a seeded generator (seed 4107), so the same run gives the
same bytes. Shapes are drawn at 4 x supersampling and scaled down.
"""
import math
import os
import random

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Atlas", "ui_guide")
SS = 4
SEED = 4107


def canvas(w, h):
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def save(img, name):
    w, h = img.size
    img = img.resize((w // SS, h // SS), Image.LANCZOS)
    os.makedirs(OUT, exist_ok=True)
    img.save(os.path.join(OUT, name + ".png"), optimize=True)


def s(*v):
    return [round(x * SS) for x in v]


def disc(d, rng, rim, face):
    d.ellipse(s(8, 8, 119, 119), fill=rim)
    d.ellipse(s(14, 14, 113, 113), fill=face)
    d.ellipse(s(28, 20, 70, 42), fill=tuple(min(255, c + 40) for c in face[:3]) + (255,))
    for _ in range(7):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(52, 60)
        x, y, k = 64 + r * math.cos(a), 64 + r * math.sin(a), rng.uniform(3, 5)
        d.polygon(s(x, y - k, x + k / 3, y, x, y + k, x - k / 3, y), fill=(255, 250, 220, 255))
        d.polygon(s(x - k, y, x, y - k / 3, x + k, y, x, y + k / 3), fill=(255, 250, 220, 255))


def lightning(rng):
    img, d = canvas(128, 128)
    disc(d, rng, (196, 120, 20, 255), (255, 204, 64, 255))
    bolt = (70, 22, 40, 70, 60, 70, 50, 106, 88, 56, 68, 56, 80, 22)
    d.polygon(s(*[v + 2 for v in bolt]), fill=(150, 80, 10, 255))
    d.polygon(s(*bolt), fill=(255, 255, 240, 255))
    save(img, "ui_guide_shandian")


def bulb(rng):
    img, d = canvas(128, 128)
    disc(d, rng, (40, 110, 170, 255), (110, 190, 240, 255))
    d.ellipse(s(40, 26, 88, 74), fill=(255, 236, 120, 255))
    d.polygon(s(50, 66, 78, 66, 74, 84, 54, 84), fill=(255, 236, 120, 255))
    d.rectangle(s(54, 84, 74, 92), fill=(150, 150, 160, 255))
    d.rectangle(s(56, 94, 72, 100), fill=(120, 120, 130, 255))
    d.ellipse(s(50, 34, 62, 48), fill=(255, 255, 255, 200))
    save(img, "ui_guide_dengpao")


def finger(rng):
    img, d = canvas(128, 128)
    disc(d, rng, (160, 60, 60, 255), (245, 130, 110, 255))
    # The hand drawn upright on its own layer, then leaned left, so it reads as pointing.
    hand = Image.new("RGBA", img.size, (0, 0, 0, 0))
    h = ImageDraw.Draw(hand)
    skin, line = (255, 226, 196, 255), (150, 90, 60, 255)
    h.rounded_rectangle(s(54, 20, 70, 72), radius=8 * SS, fill=skin, outline=line, width=2 * SS)
    h.rounded_rectangle(s(44, 58, 88, 102), radius=14 * SS, fill=skin, outline=line, width=2 * SS)
    h.rounded_rectangle(s(56, 22, 68, 70), radius=6 * SS, fill=skin)
    for y in (70, 80, 90):
        h.arc(s(66, y - 6, 90, y + 6), 270, 90, fill=line, width=2 * SS)
    h.rounded_rectangle(s(32, 64, 50, 84), radius=8 * SS, fill=skin, outline=line, width=2 * SS)
    hand = hand.rotate(28, resample=Image.BICUBIC, center=(64 * SS, 64 * SS))
    img = Image.alpha_composite(img, hand)
    save(img, "ui_guide_zhadan")


def box(name, w, h, rim, face, radius):
    img, d = canvas(w, h)
    d.rounded_rectangle(s(0, 0, w - 1, h - 1), radius=radius * SS, fill=rim)
    d.rounded_rectangle(s(4, 4, w - 5, h - 5), radius=(radius - 4) * SS, fill=face)
    save(img, name)


# The heroine's colours, as her figure in town wears them (tools/characterart/make_characters.py) and
# her portraits show them (tools/portraitart, tools/storyart): one look of her everywhere.
HEROINE_HAIR, HEROINE_SKIN, HEROINE_BLOUSE = (168, 72, 42, 255), (255, 222, 196, 255), (238, 108, 96, 255)


def head():
    """The heroine smiling: her long hair falling past her chin, her blouse on her shoulders."""
    img, d = canvas(110, 110)
    d.ellipse(s(4, 4, 105, 105), fill=(247, 146, 52, 255))
    d.ellipse(s(10, 10, 99, 99), fill=(255, 246, 224, 255))
    bust = Image.new("RGBA", img.size, (0, 0, 0, 0))
    b = ImageDraw.Draw(bust)
    b.ellipse(s(14, 78, 96, 140), fill=HEROINE_BLOUSE)
    b.ellipse(s(22, 18, 88, 94), fill=HEROINE_HAIR)
    b.rectangle(s(48, 74, 62, 90), fill=HEROINE_SKIN)
    b.ellipse(s(31, 28, 79, 82), fill=HEROINE_SKIN)
    b.chord(s(29, 20, 81, 66), 180, 360, fill=HEROINE_HAIR)
    for x in (43, 61):
        b.ellipse(s(x, 52, x + 6, 60), fill=(60, 40, 30, 255))
    b.arc(s(44, 60, 66, 76), 20, 160, fill=(190, 70, 60, 255), width=3 * SS)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).ellipse(s(10, 10, 99, 99), fill=255)
    img.paste(bust, (0, 0), Image.composite(bust, Image.new("RGBA", img.size, (0, 0, 0, 0)), mask).getchannel("A"))
    save(img, "ui_guide_head")


def gotit():
    img, d = canvas(180, 64)
    d.rounded_rectangle(s(0, 0, 179, 63), radius=30 * SS, fill=(48, 120, 50, 255))
    d.rounded_rectangle(s(4, 4, 175, 55), radius=26 * SS, fill=(86, 180, 80, 255))
    save(img, "ui_guide_gotit")


def arrow():
    img, d = canvas(44, 34)
    d.polygon(s(2, 2, 42, 2, 22, 32), fill=(170, 84, 30, 255))
    d.polygon(s(9, 6, 35, 6, 22, 24), fill=(247, 146, 52, 255))
    save(img, "ui_guide_arrow")


def main():
    rng = random.Random(SEED)
    lightning(rng)
    bulb(rng)
    finger(rng)
    box("ui_guide_box_word", 520, 120, (120, 78, 44, 255), (255, 246, 224, 255), 26)
    box("ui_guide_box_main", 520, 120, (170, 84, 30, 255), (255, 238, 206, 255), 40)
    head()
    gotit()
    arrow()


if __name__ == "__main__":
    main()
