#!/usr/bin/env python3
"""Writes the guide fingers' pictures (the output is committed; run again only to change them):

  data/Atlas/ui_guide_finger/effect_xinshouyindao_shouzhi.png     the pointing hand
  data/Atlas/ui_guide_finger/effect_xinshouyindao_jiantou.png     the arrow (word-game build)
  data/Atlas/ui_guide_finger/effect_xinshouyindao_jiantou_wu_pic.png  the arrow (main build; drawn by
                                                                 its effect template)
  data/Atlas/ui_guide_finger/effect_dengshi_jiantou.png           the arrow over a town slot
  data/Atlas/ui_guide_finger/effect_xinshouyindao_line.png        the line under a target
  data/Spine/effect_xinshouyindao_shouzhi_walk.json                  the walking hand's animations: "bigen"
                                                                  (press), "idle" (held down while it
                                                                  moves) and "over" (lift)

Every picture points to its top-left corner, the tip (where its target is). Drawn
at four times the size and scaled down (smooth edges), with PIL from a fixed seed, so a run reproduces
the committed files.
"""
import json
import math
import os
import random

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_guide_finger")
SIZE = 72
SCALE = 4

OUTLINE = (70, 44, 28, 255)
SKIN = (255, 222, 190, 255)
SKIN_SHADE = (236, 188, 150, 255)
SLEEVE = (255, 255, 255, 255)
ARROW = (255, 204, 64, 255)
ARROW_MAIN = (255, 150, 60, 255)
ARROW_TOWN = (120, 220, 255, 255)


def canvas(w=SIZE, h=SIZE):
    return Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))


def done(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    small = img.resize((img.width // SCALE, img.height // SCALE), Image.LANCZOS)
    small.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def rotated(points, deg, about):
    a = math.radians(deg)
    cx, cy = about
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a),
             cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a)) for x, y in points]


def s(points):
    return [(x * SCALE, y * SCALE) for x, y in points]


def hand(rng):
    """A hand with the index finger up and to the left, its tip at the corner."""
    img = canvas()
    d = ImageDraw.Draw(img)
    lean = -38 + rng.uniform(-1, 1)  # the whole hand turned so the finger runs to the corner
    about = (6, 6)
    finger = rotated([(1, 2), (11, 2), (11, 34), (1, 34)], lean, about)
    palm = rotated([(-3, 28), (25, 28), (27, 50), (-1, 54)], lean, about)
    knuckles = [rotated([(11 + 7 * k, 26), (18 + 7 * k, 26), (18 + 7 * k, 36), (11 + 7 * k, 36)], lean, about)
                for k in range(2)]
    cuff = rotated([(-4, 52), (28, 48), (30, 60), (-2, 64)], lean, about)
    w = 2 * SCALE
    for poly, fill in [(cuff, SLEEVE), (palm, SKIN)] + [(k, SKIN_SHADE) for k in knuckles] + [(finger, SKIN)]:
        d.polygon(s(poly), fill=fill, outline=OUTLINE, width=w)
    tip = rotated([(6, 2)], lean, about)[0]
    d.ellipse([((tip[0] - 5) * SCALE, (tip[1] - 3) * SCALE), ((tip[0] + 5) * SCALE, (tip[1] + 7) * SCALE)],
              fill=SKIN, outline=OUTLINE, width=w)
    nail = rotated([(3, 5), (9, 5), (9, 10), (3, 10)], lean, about)
    d.polygon(s(nail), fill=(255, 240, 230, 255))
    return img


def arrow(color, rng, glow=False):
    """A fat arrow whose head points at the top-left corner."""
    img = canvas()
    d = ImageDraw.Draw(img)
    shape = [(2, 2), (34, 12), (24, 20), (60, 56), (54, 62), (18, 26), (10, 36)]
    jitter = [(x + rng.uniform(-0.3, 0.3), y + rng.uniform(-0.3, 0.3)) for x, y in shape]
    if glow:
        d.polygon(s([(x + 2, y + 2) for x, y in jitter]), fill=(255, 255, 255, 255))
    d.polygon(s(jitter), fill=color, outline=OUTLINE, width=2 * SCALE)
    shine = [(8, 6), (26, 12), (12, 26)]
    d.polygon(s(shine), fill=tuple((c + 255) // 2 for c in color[:3]) + (255,))
    return img


def line():
    """A bright bar drawn from the corner along the top: underlines what it points at."""
    img = canvas(SIZE, 16)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([(0, 2 * SCALE), (SIZE * SCALE - 1, 12 * SCALE)], radius=5 * SCALE,
                        fill=ARROW, outline=OUTLINE, width=2 * SCALE)
    d.rounded_rectangle([(4 * SCALE, 4 * SCALE), (40 * SCALE, 6 * SCALE)], radius=SCALE, fill=(255, 236, 170, 255))
    return img


def walk_animations():
    """The walking hand's timing: the walk waits on "bigen" and "over" (0.667 s and 0.333 s)."""
    path = os.path.join(ROOT, "data", "Spine", "effect_xinshouyindao_shouzhi_walk.json")
    data = {"name": "effect_xinshouyindao_shouzhi_walk", "width": SIZE, "height": SIZE,
            "animations": [{"name": "bigen", "duration": 0.667}, {"name": "idle", "duration": 1.0},
                           {"name": "over", "duration": 0.333}]}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    rng = random.Random(4107)
    done(hand(rng), "effect_xinshouyindao_shouzhi")
    done(arrow(ARROW, rng), "effect_xinshouyindao_jiantou")
    done(arrow(ARROW_MAIN, rng), "effect_xinshouyindao_jiantou_wu_pic")
    done(arrow(ARROW_TOWN, rng, glow=True), "effect_dengshi_jiantou")
    done(line(), "effect_xinshouyindao_line")
    walk_animations()


if __name__ == "__main__":
    main()
