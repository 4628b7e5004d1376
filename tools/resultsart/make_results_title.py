#!/usr/bin/python3
"""Writes the results screen's language title, one per language of the pack (the output is committed;
run again only to change it):

  data/Atlas/ui_common/MainLb_<lang>_ribbon.png   a ribbon with the title of the language ("LEVEL CLEAR!")
  data/Prefab/Results/MainLb_<lang>.json          the title's layout: the ribbon with its two clips
  data/Anim/Results/MainLb_<lang>_begin_ani.json  the default clip: the ribbon pops in (0.4 s)
  data/Anim/Results/MainLb_<lang>_idle_ani.json   the loop that follows it: a slow breath

The results screen (SuccessViewLogic) places a copy named "MainLb" under its "CharacterArea" at (-5, 387)
from the area's bottom edge, and plays the idle clip once the default clip has had its length.

Rendered with PIL (Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3), drawn at four
times the size and reduced. The same inputs give the same bytes. After running, regenerate the asset
tables: build/default/tools/reswrap/reswrap data.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from jsonfile import write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
TITLES = {"en": "LEVEL CLEAR!"}
SIZE = (360, 64)
SCALE = 4
RIBBON, RIBBON_DARK, INK = (236, 96, 86), (178, 58, 54), (255, 255, 255)


def ribbon(text):
    w, h = SIZE[0] * SCALE, SIZE[1] * SCALE
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    tail, notch, band = 44 * SCALE, 16 * SCALE, 6 * SCALE
    # The two folded tails behind the band, each with a notch.
    for left in (True, False):
        x0, x1 = (0, tail + band) if left else (w - tail - band, w - 1)
        xn = x0 + notch if left else x1 - notch
        d.polygon([(x0, band * 2), (x1, band * 2), (x1, h - 1), (x0, h - 1), (xn, (band * 2 + h) // 2)],
                  fill=RIBBON_DARK + (255,))
    d.rounded_rectangle((tail, 0, w - 1 - tail, h - 1 - band * 2), radius=10 * SCALE, fill=RIBBON + (255,))
    font = ImageFont.truetype(FONT, 30 * SCALE)
    left, top, right, bottom = d.textbbox((0, 0), text, font=font, stroke_width=2 * SCALE)
    x = (w - (right - left)) / 2 - left
    y = (h - band * 2 - (bottom - top)) / 2 - top
    d.text((x, y), text, font=font, fill=INK + (255,), stroke_width=2 * SCALE, stroke_fill=RIBBON_DARK + (255,))
    return img.resize(SIZE, Image.LANCZOS)


def scale_curves(keys):
    return [{"path": "", "property": "localScale." + axis, "keys": [list(k) for k in keys]} for axis in ("x", "y")]


def clip(name, length, wrap, keys):
    return {"name": name, "frameRate": 30, "wrapMode": wrap, "length": length, "curves": scale_curves(keys)}


def layout(lang):
    begin, idle = f"MainLb_{lang}_begin_ani", f"MainLb_{lang}_idle_ani"
    return {
        "name": f"MainLb_{lang}",
        "layer": "UI",
        "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5], "pos": [0, 0],
                 "size": list(SIZE)},
        "components": [
            {"type": "Image", "fields": {"sprite": f"MainLb_{lang}_ribbon", "color": "#FFFFFFFF",
                                         "raycastTarget": False}},
            {"type": "Animation", "fields": {"clip": "Anim/Results/" + begin,
                                             "clips": ["Anim/Results/" + begin, "Anim/Results/" + idle],
                                             "playAutomatically": True}},
        ],
    }


def main():
    for lang, text in TITLES.items():
        picture = os.path.join(ROOT, "data", "Atlas", "ui_common", f"MainLb_{lang}_ribbon.png")
        ribbon(text).save(picture, format="PNG", optimize=True)
        write_json(os.path.join(ROOT, "data", "Prefab", "Results", f"MainLb_{lang}.json"), layout(lang))
        anim = os.path.join(ROOT, "data", "Anim", "Results")
        write_json(os.path.join(anim, f"MainLb_{lang}_begin_ani.json"),
                   clip(f"MainLb_{lang}_begin_ani", 0.4, "Once", [(0, 0), (0.25, 1.15), (0.4, 1)]))
        write_json(os.path.join(anim, f"MainLb_{lang}_idle_ani.json"),
                   clip(f"MainLb_{lang}_idle_ani", 1.6, "Loop", [(0, 1), (0.8, 1.05), (1.6, 1)]))


if __name__ == "__main__":
    main()
