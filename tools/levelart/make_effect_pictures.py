#!/usr/bin/python3
"""Writes the pictures of the level's effects (the output is committed; run again only to change them):

  data/Atlas/ui_game/effect_combo_caidai_1_pic.png   the streamers the combo bar shows once it is full:
                                                     ribbons curling off both ends of the bar and confetti
                                                     above and below it; the middle band, where the bar
                                                     and its count stand, stays clear
  data/Atlas/ui_game/ui_fx_spark.png                 a white four-pointed spark in a soft glow: what a
                                                     flying effect (a trail) draws, tinted in its colour,
                                                     so that it reads as a spark and not a flat disc
  data/Atlas/ui_game/ui_fx_key.png                   a golden key with a dark rim: what a trigger word's
                                                     letters carry on rotate-and-move levels, and the big
                                                     key they gather into (a pale disc there read as a
                                                     stray spot behind the cells)
  data/Atlas/ui_game/ui_fx_lock_frame.png            a white rounded-square ring with a clear middle: the
                                                     lock frames of a locked word's squares, dark while
                                                     locked and golden once lit, tinted by their templates;
                                                     the cell inside, its tile and letter, shows as it is
  data/Atlas/ui_game/ui_fx_twinkles.png              cream sparks above and below a clear middle band:
                                                     the flash round a results count that has just
                                                     doubled (a disc there hid the new count)
  data/Atlas/ui_game/ui_fx_lock.png                  a steel padlock with a dark rim and a keyhole: the
                                                     lock on each square a locked word's letter goes to

The effect templates (tools/fxtemplates/make_fx_templates.py) draw the streamers at their own size over the
bar, and the spark on every trail. Rendered with PIL (Debian: python3-pil; run with /usr/bin/python3), drawn at four
times the size and reduced for smooth edges; the confetti comes from a seeded generator, so the same inputs
give the same bytes. After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import math
import os
import random

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_game")
NAME = "effect_combo_caidai_1_pic"
W, H, SS = 540, 130, 4
CLEAR_W, CLEAR_H = 360, 46  # the bar's middle and its count
COLOURS = [(255, 96, 150), (255, 210, 63), (90, 190, 240), (120, 210, 110), (190, 120, 240), (255, 150, 60)]
SEED = 84
# The results' count flash: its size, and its sparks (middle x, middle y, arm) clear of the middle band
# 50 high where the count stands.
TWINKLES_SIZE = (150, 100)
TWINKLES = [(22, 16, 9), (58, 10, 6), (92, 17, 10), (128, 11, 7), (140, 50, 9),
            (30, 86, 7), (70, 90, 10), (108, 84, 6), (134, 88, 8)]


def s(*v):
    return [round(x * SS) for x in v]


def clear(x, y, r):
    return abs(x - W / 2) < CLEAR_W / 2 + r and abs(y - H / 2) < CLEAR_H / 2 + r


def streamer(d, x0, y0, direction, colour):
    """A wavy ribbon leaving the bar's end outwards and up or down."""
    pts = []
    for i in range(24):
        t = i / 23
        pts.append((x0 + direction * t * 64, y0 + math.sin(t * math.pi * 2.2) * 10 + (t * 34 if y0 > H / 2 else -t * 34)))
    d.line([c * SS for p in pts for c in p], fill=colour + (255,), width=6 * SS, joint="curve")


def spark():
    size = 64
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = size / 2
    for r, a in ((30, 40), (22, 70), (14, 110)):  # the glow, lighter towards the middle
        d.ellipse(s(c - r, c - r, c + r, c + r), fill=(255, 255, 255, a))
    for long_, short in ((30, 6), (18, 4)):  # the spark's long arms, then the short diagonal ones
        if long_ == 30:
            pts = (c, c - long_, c + short, c - short, c + long_, c, c + short, c + short, c, c + long_,
                   c - short, c + short, c - long_, c, c - short, c - short)
        else:
            k = long_ / math.sqrt(2)
            pts = (c - k, c - k, c, c - short, c + k, c - k, c + short, c, c + k, c + k, c, c + short,
                   c - k, c + k, c - short, c)
        d.polygon(s(*pts), fill=(255, 255, 255, 255))
    img.resize((size, size), Image.LANCZOS).save(os.path.join(ATLAS, "ui_fx_spark.png"), optimize=True)


def key():
    size = 64
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rim, gold, shine = (92, 58, 14, 255), (246, 196, 52, 255), (255, 236, 150, 255)
    # The shaft runs from the ring (top left) down to the bit (bottom right), drawn rim first.
    for width, colour in ((13, rim), (7, gold)):
        d.line(s(24, 24, 54, 54), fill=colour, width=width * SS)
        for tx, ty in ((44, 44), (50, 50)):  # the two teeth, square to the shaft
            d.line(s(tx, ty, tx + 7, ty - 7), fill=colour, width=width * SS)
    for r, colour in ((19, rim), (15, gold)):
        d.ellipse(s(20 - r, 20 - r, 20 + r, 20 + r), fill=colour)
    d.ellipse(s(13, 13, 27, 27), fill=rim)  # the ring's hole
    d.ellipse(s(15.5, 15.5, 24.5, 24.5), fill=(0, 0, 0, 0))
    d.arc(s(6, 6, 34, 34), 190, 260, fill=shine, width=3 * SS)
    img.resize((size, size), Image.LANCZOS).save(os.path.join(ATLAS, "ui_fx_key.png"), optimize=True)


def lock_frame():
    size = 104
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # The lock frames draw the ring with its outer edge on the tile's (tools/fxtemplates), so that it
    # lies over the tile's rim: its inner edge stays clear of the tile's middle, where the letter stands.
    d.rounded_rectangle(s(1, 1, size - 1, size - 1), radius=16 * SS, fill=(255, 255, 255, 255))
    d.rounded_rectangle(s(10, 10, size - 10, size - 10), radius=9 * SS, fill=(0, 0, 0, 0))
    img.resize((size, size), Image.LANCZOS).save(os.path.join(ATLAS, "ui_fx_lock_frame.png"), optimize=True)


def padlock():
    size = 64
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rim, steel, shine, hole = (36, 42, 58, 255), (176, 188, 206, 255), (226, 232, 242, 255), (36, 42, 58, 255)
    # The shackle, an arch over the body, drawn rim first.
    for width, colour in ((12, rim), (6, steel)):
        d.arc(s(18, 6, 46, 40), 180, 360, fill=colour, width=width * SS)
        d.line(s(18 + width / 2 - 0.5, 22, 18 + width / 2 - 0.5, 34), fill=colour, width=width * SS)
        d.line(s(46 - width / 2 + 0.5, 22, 46 - width / 2 + 0.5, 34), fill=colour, width=width * SS)
    d.rounded_rectangle(s(9, 28, 55, 60), radius=7 * SS, fill=rim)
    d.rounded_rectangle(s(12, 31, 52, 57), radius=5 * SS, fill=steel)
    d.line(s(16, 35, 48, 35), fill=shine, width=3 * SS)
    d.ellipse(s(28, 39, 36, 47), fill=hole)  # the keyhole
    d.polygon(s(30, 45, 34, 45, 35, 53, 29, 53), fill=hole)
    img.resize((size, size), Image.LANCZOS).save(os.path.join(ATLAS, "ui_fx_lock.png"), optimize=True)


def streamers():
    rng = random.Random(SEED)
    img = Image.new("RGBA", (W * SS, H * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for k, (x, y, direction) in enumerate(((70, 58, -1), (70, 72, -1), (470, 58, 1), (470, 72, 1))):
        streamer(d, x, y, direction, COLOURS[k % len(COLOURS)])
    placed = 0
    while placed < 46:
        x, y = rng.uniform(14, W - 14), rng.uniform(8, H - 8)
        r = rng.uniform(4, 7)
        if clear(x, y, r):
            continue
        colour = rng.choice(COLOURS) + (255,)
        if rng.random() < 0.5:
            d.ellipse(s(x - r, y - r, x + r, y + r), fill=colour)
        else:
            a = rng.uniform(0, math.pi)
            dx, dy = math.cos(a) * r * 1.4, math.sin(a) * r * 1.4
            nx, ny = -dy * 0.35, dx * 0.35
            d.polygon(s(x - dx - nx, y - dy - ny, x + dx - nx, y + dy - ny, x + dx + nx, y + dy + ny, x - dx + nx, y - dy + ny),
                      fill=colour)
        placed += 1
    img.resize((W, H), Image.LANCZOS).save(os.path.join(ATLAS, NAME + ".png"), optimize=True)


def twinkles():
    w, h = TWINKLES_SIZE
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cream = (255, 233, 160)
    # Four-pointed sparks above and below the count and off its end; the band the count stands in stays
    # clear, so the number shows as it is while they twinkle round it.
    for cx, cy, r in TWINKLES:
        d.ellipse(s(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8), fill=cream + (70,))
        k = r * 0.22
        d.polygon(s(cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k,
                    cx - r, cy, cx - k, cy - k), fill=cream + (255,))
    img.resize((w, h), Image.LANCZOS).save(os.path.join(ATLAS, "ui_fx_twinkles.png"), optimize=True)


def main():
    os.makedirs(ATLAS, exist_ok=True)
    streamers()
    spark()
    key()
    lock_frame()
    padlock()
    twinkles()


if __name__ == "__main__":
    main()
