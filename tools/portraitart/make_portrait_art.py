#!/usr/bin/env python3
"""Writes the default player portrait that the top bar shows when the profile names no album character
(the output is committed; run again only to change it):

  data/Atlas/ui_common/ui_headPortrait_alice.png      a round face with hair, eyes and a smile
  data/Atlas/ui_common/ui_headPortrait_alice_bg.png   the round backdrop behind it

Drawn from circles only, so the output is the same on every run. Uses the writer of
tools/uiart/make_ui_art.py.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("uiart", os.path.join(HERE, "..", "uiart", "make_ui_art.py"))
uiart = importlib.util.module_from_spec(spec)
spec.loader.exec_module(uiart)

SIZE = 96
SKIN, HAIR, EYE, MOUTH, BACK, RIM = (250, 214, 180), (150, 90, 50), (60, 40, 30), (210, 80, 80), (120, 190, 235), (70, 120, 180)


def cover(x, y, cx, cy, r):
    return max(0.0, min(1.0, r - math.hypot(x + 0.5 - cx, y + 0.5 - cy)))


def face(x, y):
    c = SIZE / 2.0
    base = cover(x, y, c, c + 4, 34)
    if base <= 0 and cover(x, y, c, c - 6, 38) <= 0:
        return (0, 0, 0, 0)
    colour = SKIN
    # hair: the upper cap of a larger circle, outside the face's lower half
    if cover(x, y, c, c - 6, 38) > 0 and (y < c - 8 or base <= 0):
        colour = HAIR
        base = max(base, cover(x, y, c, c - 6, 38))
    for ex in (c - 12, c + 12):
        if cover(x, y, ex, c + 2, 4) > 0.5:
            colour = EYE
    mouth = math.hypot(x + 0.5 - c, y + 0.5 - (c + 10))
    if 9 < mouth < 12 and y + 0.5 > c + 14:
        colour = MOUTH
    return (colour[0], colour[1], colour[2], int(255 * base))


def backdrop(x, y):
    c = SIZE / 2.0
    a = cover(x, y, c, c, SIZE / 2.0)
    if a <= 0:
        return (0, 0, 0, 0)
    rim = math.hypot(x + 0.5 - c, y + 0.5 - c) > SIZE / 2.0 - 5
    col = RIM if rim else BACK
    return (col[0], col[1], col[2], int(255 * a))


def main():
    atlas = os.path.join(uiart.ROOT, "data", "Atlas", "ui_common")
    uiart.write_png(os.path.join(atlas, "ui_headPortrait_alice.png"), SIZE, SIZE, face)
    uiart.write_png(os.path.join(atlas, "ui_headPortrait_alice_bg.png"), SIZE, SIZE, backdrop)


if __name__ == "__main__":
    main()
