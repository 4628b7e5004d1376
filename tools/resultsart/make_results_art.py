#!/usr/bin/env python3
"""Writes the results screen's window pictures, one per board colour (the output is committed; run again
only to change them):

  data/Atlas/board_<colour>/<colour>_main_window.png   a round-topped window onto a small landscape:
                                                        sky, sun, clouds, hills and a village, in the
                                                        colour's own tints, inside a painted frame

The clouds and houses are placed by a random generator with a fixed seed, so every run writes the same
files. Pure Python, through the shared PNG writer tools/pngfile.py.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import pngfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEED = 41
SIZE = 256
FRAME = 14  # frame width in pixels

# colour: sky top, sky bottom, hills far, hills near, frame
THEMES = {
    "blue": ((92, 160, 230), (200, 230, 250), (120, 175, 150), (80, 150, 95), (70, 110, 175)),
    "green": ((110, 190, 200), (215, 240, 220), (140, 190, 110), (85, 160, 70), (70, 140, 80)),
    "orange": ((245, 150, 90), (255, 220, 160), (200, 160, 100), (150, 130, 70), (190, 110, 50)),
    "purple": ((130, 110, 200), (230, 200, 240), (150, 130, 180), (105, 95, 150), (120, 80, 160)),
    "red": ((220, 100, 110), (255, 205, 190), (190, 130, 110), (150, 90, 80), (175, 60, 70)),
}


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def inside_window(x, y, inset):
    """Coverage of a window with a round top: a half circle over a rectangle, shrunk by inset pixels."""
    r = SIZE / 2.0 - inset
    cx, top = SIZE / 2.0, inset + r
    total = 0
    for sy in range(2):
        for sx in range(2):
            px, py = x + (sx + 0.5) / 2, y + (sy + 0.5) / 2
            if py >= top:
                total += inset <= px <= SIZE - inset and py <= SIZE - inset
            else:
                total += math.hypot(px - cx, py - top) <= r
    return total / 4.0


def scene(theme, rng):
    sky_top, sky_bottom, far, near, _ = theme
    clouds = [(rng.uniform(40, 216), rng.uniform(60, 120), rng.uniform(14, 22)) for _ in range(3)]
    houses = [(rng.uniform(50, 200), rng.choice([(235, 90, 80), (240, 170, 70), (120, 150, 220)])) for _ in range(3)]
    sun = (rng.uniform(150, 200), rng.uniform(70, 95))
    far_phase, near_phase = rng.uniform(0, 6.28), rng.uniform(0, 6.28)

    def far_hill(x):
        return 170 + 10 * math.sin(x / 37.0 + far_phase)

    def near_hill(x):
        return 200 + 8 * math.sin(x / 23.0 + near_phase)

    def colour(x, y):
        c = mix(sky_top, sky_bottom, min(1.0, y / 180.0))
        if math.hypot(x - sun[0], y - sun[1]) < 16:
            c = (255, 240, 170)
        elif math.hypot(x - sun[0], y - sun[1]) < 22:
            c = mix(c, (255, 240, 170), 0.4)
        for cx, cy, r in clouds:
            puffs = ((cx, cy, r), (cx - r, cy + 4, r * 0.7), (cx + r, cy + 4, r * 0.75))
            if any(math.hypot(x - px, y - py) < pr for px, py, pr in puffs) and y < cy + 8:
                c = (250, 250, 252)
        if y > far_hill(x):
            c = mix(far, sky_bottom, 0.15)
        for hx, roof in houses:
            base = far_hill(hx) + 6
            if hx - 9 <= x <= hx + 9 and base - 12 <= y <= base:
                c = (245, 235, 215)
                if hx - 3 <= x <= hx + 3 and y >= base - 7:
                    c = (120, 80, 60)  # the door
            elif base - 22 <= y < base - 12 and abs(x - hx) <= (y - (base - 22)) + 1:
                c = roof
        if y > near_hill(x):
            c = mix(near, (40, 60, 40), min(0.35, (y - near_hill(x)) / 160.0))
        return c

    return colour


def window(name, theme):
    rng = random.Random("%d:%s" % (SEED, name))
    paint = scene(theme, rng)
    frame = theme[4]
    light = mix(frame, (255, 255, 255), 0.35)
    raw = bytearray()
    for y in range(SIZE):
        raw.append(0)
        for x in range(SIZE):
            outer = inside_window(x, y, 0)
            if outer <= 0:
                raw += bytes((0, 0, 0, 0))
                continue
            glass = inside_window(x, y, FRAME)
            rim = inside_window(x, y, 3)
            c = light if rim < 1 else frame
            if glass > 0:
                view = paint(x, y)
                # the cross bars of the window
                if abs(x - SIZE / 2.0) < 3 or abs(y - 150) < 3:
                    view = frame
                c = mix(c, view, glass)
            raw += bytes((c[0], c[1], c[2], int(255 * outer)))
    path = os.path.join(ROOT, "data", "Atlas", "board_" + name, name + "_main_window.png")
    pngfile.save_rgba(path, SIZE, SIZE, raw)
    return path


def main():
    for name, theme in THEMES.items():
        print("wrote", os.path.relpath(window(name, theme), ROOT))


if __name__ == "__main__":
    main()
