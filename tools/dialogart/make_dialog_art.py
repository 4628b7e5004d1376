#!/usr/bin/env python3
"""Writes the art of the stock dialogs and the language chooser (the output is committed; run again
only to change them):

  data/Atlas/ui_common/ui_common_BigGoldMore.png  a pile of three gold coins (the item alert's coin icon)
  data/Atlas/ui_common/ui_common_BigGemMore.png   the cut green gem (tools/pngfile.py), the item alert's gem icon
  data/Atlas/ui_common/ui_common_close.png        a round red close button with a white cross
  data/Atlas/ui_common/ui_common_video.png        a play sign on a film frame (the video offer)
  data/Atlas/ui_common/ui_common_tick.png         a green round tick (the chosen language)
  data/Atlas/ui_common/ui_common_off.png          a grey round mark with a white bar (a switch that is off)
  data/Atlas/ui_common/ui_common_lang_item.png    a cream rounded cell (a language of the chooser)

Shapes are drawn with 4 x 4 supersampling. Pure Python: no imaging library is needed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import pngfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Atlas", "ui_common")


def write_png(name, width, height, shade):
    """shade: (x, y) -> (r, g, b, a) for a sample point, y from the top; pixels average 16 samples."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(4):
                for sx in range(4):
                    r, g, b, a = shade(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / 16
            if alpha > 0:
                px = [acc[i] / acc[3] for i in range(3)]
            else:
                px = [0, 0, 0]
            raw += bytes([int(round(px[0])), int(round(px[1])), int(round(px[2])), int(round(alpha))])

    pngfile.save_rgba(os.path.join(OUT, name + ".png"), width, height, raw)


CLEAR = (0, 0, 0, 0)


def in_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_rounded(x, y, x0, y0, w, h, r):
    cx = min(max(x, x0 + r), x0 + w - r)
    cy = min(max(y, y0 + r), y0 + h - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def near_segment(x, y, ax, ay, bx, by, half):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= half * half


def coins(x, y):
    # Back to front: the top coin is drawn last.
    colour = CLEAR
    for cx, cy in ((96, 100), (52, 108), (74, 62)):
        if in_circle(x, y, cx, cy, 46):
            rim = not in_circle(x, y, cx, cy, 38)
            shine = in_circle(x, y, cx - 14, cy - 14, 10)
            if rim:
                colour = (214, 140, 20, 255)
            elif shine:
                colour = (255, 248, 200, 255)
            else:
                colour = (255, 200, 48, 255)
            if not rim and abs(x - cx) < 5 and abs(y - cy) < 20:
                colour = (222, 152, 30, 255)
    return colour


def close(x, y):
    if not in_circle(x, y, 38, 38, 36):
        return CLEAR
    if not in_circle(x, y, 38, 38, 31):
        return (255, 255, 255, 255)
    if near_segment(x, y, 24, 24, 52, 52, 5) or near_segment(x, y, 52, 24, 24, 52, 5):
        return (255, 255, 255, 255)
    return (226, 72, 56, 255)


def video(x, y):
    if not in_rounded(x, y, 4, 10, 56, 44, 8):
        return CLEAR
    # A play triangle pointing right.
    if 22 <= x <= 44 and abs(y - 32) <= (44 - x) * 0.55:
        return (240, 80, 40, 255)
    return (255, 255, 255, 255)


def tick(x, y):
    if not in_circle(x, y, 32, 32, 30):
        return CLEAR
    if near_segment(x, y, 17, 33, 28, 44, 5) or near_segment(x, y, 28, 44, 48, 22, 5):
        return (255, 255, 255, 255)
    return (82, 184, 72, 255)


def off(x, y):
    """Grey and barred, so an off switch reads as off and never as the window's red close cross."""
    if not in_circle(x, y, 32, 32, 30):
        return CLEAR
    if near_segment(x, y, 19, 32, 45, 32, 5):
        return (255, 255, 255, 255)
    return (150, 156, 164, 255)


def lang_item(x, y):
    if not in_rounded(x, y, 0, 0, 240, 88, 24):
        return CLEAR
    if not in_rounded(x, y, 4, 4, 232, 80, 20):
        return (214, 170, 120, 255)
    return (255, 244, 222, 255)


write_png("ui_common_BigGoldMore", 160, 160, coins)
write_png("ui_common_BigGemMore", 160, 160, pngfile.cut_gem(160))
write_png("ui_common_close", 76, 76, close)
write_png("ui_common_video", 64, 64, video)
write_png("ui_common_tick", 64, 64, tick)
write_png("ui_common_off", 64, 64, off)
write_png("ui_common_lang_item", 240, 88, lang_item)
