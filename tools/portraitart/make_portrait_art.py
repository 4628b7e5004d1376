#!/usr/bin/env python3
"""Writes the portraits of the album's characters, which the top bar, the profile and the album show
(the output is committed; run again only to change them):

  data/Atlas/ui_common/ui_headPortrait_alice.png      Alice, the heroine: long auburn hair, the default portrait
  data/Atlas/ui_common/ui_headPortrait_oren.png       Grandpa Oren: grey side hair, a white beard, glasses
  data/Atlas/ui_common/ui_headPortrait_tilly.png      Tilly: ginger hair in two buns, freckles
  data/Atlas/ui_common/ui_headPortrait_<name>_bg.png  the round backdrop behind each, in its own colour
  data/Atlas/ui_common/ui_album_drawing_<name>.png    the friends card's drawing: the same face, larger,
                                                      over head and shoulders on the backdrop, at the
                                                      size the card shows it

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
EYE, MOUTH = (60, 40, 30), (210, 80, 80)

# name: skin, hair, hair style, backdrop, rim, shirt. Alice and Grandpa Oren wear the skin, hair and top
# colours of their figures in town (tools/characterart/make_characters.py), so a person has one look.
CHARACTERS = {
    "alice": ((255, 222, 196), (168, 72, 42), "long", (120, 190, 235), (70, 120, 180), (238, 108, 96)),
    "oren": ((240, 204, 172), (226, 226, 232), "grandpa", (150, 205, 130), (80, 140, 80), (72, 134, 84)),
    "tilly": ((255, 222, 195), (225, 120, 50), "buns", (245, 175, 205), (190, 100, 150), (250, 200, 80)),
}
DRAWING = 240  # the friends card shows its drawing at its own size


def cover(x, y, cx, cy, r):
    return max(0.0, min(1.0, r - math.hypot(x + 0.5 - cx, y + 0.5 - cy)))


def face_of(skin, hair, style):
    c = SIZE / 2.0

    def face(x, y):
        base = cover(x, y, c, c + 4, 34)
        colour = skin
        if style == "long":
            # long hair: a fringe over the brow, and behind the face a fall of hair down past the chin
            # on both sides, as her figure and her story bust wear it
            cap = cover(x, y, c, c - 6, 38)
            fall = cover(x, y, c, c + 2, 42) if y + 0.5 > c - 6 else 0.0
            back = max(cap, fall)
            if base <= 0 and back <= 0:
                return (0, 0, 0, 0)
            if cap > 0 and y < c - 8:
                colour = hair
                base = max(base, cap)
            elif base <= 0:
                colour, base = hair, back
        elif style == "buns":
            cap = cover(x, y, c, c - 6, 36)
            buns = max(cover(x, y, c - 28, c - 28, 13), cover(x, y, c + 28, c - 28, 13))
            if base <= 0 and cap <= 0 and buns <= 0:
                return (0, 0, 0, 0)
            if buns > 0 and base <= 0:
                colour, base = hair, buns
            elif cap > 0 and (y < c - 10 or base <= 0):
                colour = hair
                base = max(base, cap)
        else:  # grandpa: a bald crown, tufts over the ears, a round beard below the smile
            tufts = max(cover(x, y, c - 31, c - 2, 11), cover(x, y, c + 31, c - 2, 11))
            beard = cover(x, y, c, c + 22, 22) if y + 0.5 > c + 12 else 0.0
            if base <= 0 and tufts <= 0 and beard <= 0:
                return (0, 0, 0, 0)
            if beard > 0:
                colour, base = hair, max(base, beard)
            elif tufts > 0 and (base <= 0 or abs(x + 0.5 - c) > 26):
                colour, base = hair, max(base, tufts)
        for ex in (c - 12, c + 12):
            if cover(x, y, ex, c + 2, 4) > 0.5:
                colour = EYE
            if style == "grandpa" and 6 < math.hypot(x + 0.5 - ex, y + 0.5 - (c + 2)) < 8:
                colour = (90, 70, 60)  # round glasses
        if style == "grandpa" and abs(x + 0.5 - c) < 6 and abs(y + 0.5 - (c + 2)) < 1:
            colour = (90, 70, 60)  # the bridge of the glasses
        if style == "buns":
            for fx, fy in ((c - 16, c + 11), (c - 20, c + 9), (c + 16, c + 11), (c + 20, c + 9)):
                if cover(x, y, fx, fy, 1.6) > 0.5:
                    colour = (205, 130, 90)  # freckles
        mouth = math.hypot(x + 0.5 - c, y + 0.5 - (c + 10))
        if 9 < mouth < 12 and y + 0.5 > c + 14 and colour == skin:
            colour = MOUTH
        return (colour[0], colour[1], colour[2], int(255 * base))

    return face


def backdrop_of(back, rim_colour):
    def backdrop(x, y):
        c = SIZE / 2.0
        a = cover(x, y, c, c, SIZE / 2.0)
        if a <= 0:
            return (0, 0, 0, 0)
        rim = math.hypot(x + 0.5 - c, y + 0.5 - c) > SIZE / 2.0 - 5
        col = rim_colour if rim else back
        return (col[0], col[1], col[2], int(255 * a))

    return backdrop


def over(top, under):
    """Pixel top drawn over pixel under (straight alpha)."""
    ta, ua = top[3] / 255.0, under[3] / 255.0
    a = ta + ua * (1 - ta)
    if a <= 0:
        return (0, 0, 0, 0)
    mix = [int(round((top[i] * ta + under[i] * ua * (1 - ta)) / a)) for i in range(3)]
    return (mix[0], mix[1], mix[2], int(round(255 * a)))


def drawing_of(skin, hair, style, back, rim, shirt):
    """Head and shoulders on the round backdrop: the portrait's face drawn 1.6 times as large."""
    face = face_of(skin, hair, style)
    k = DRAWING / float(SIZE)
    scale, head_x, head_y = 1.6, DRAWING / 2.0, DRAWING * 0.40

    def drawing(x, y):
        c = DRAWING / 2.0
        inside = cover(x, y, c, c, c)
        if inside <= 0:
            return (0, 0, 0, 0)
        rim_px = math.hypot(x + 0.5 - c, y + 0.5 - c) > c - 5 * k / 2
        col = rim if rim_px else back
        pixel = (col[0], col[1], col[2], 255)
        # the shoulders: the top of a wide ellipse, cut by the backdrop's circle
        dx, dy = (x + 0.5 - c) / 92.0, (y + 0.5 - DRAWING * 1.02) / 78.0
        if dx * dx + dy * dy <= 1 and not rim_px:
            pixel = (shirt[0], shirt[1], shirt[2], 255)
        if abs(x + 0.5 - c) < 16 and DRAWING * 0.55 < y + 0.5 < DRAWING * 0.80 and not rim_px:
            pixel = (skin[0], skin[1], skin[2], 255)  # the neck
        u = (x + 0.5 - head_x) / scale + SIZE / 2.0 - 0.5
        v = (y + 0.5 - head_y) / scale + SIZE / 2.0 - 0.5
        if 0 <= u < SIZE and 0 <= v < SIZE and not rim_px:
            pixel = over(face(u, v), pixel)
        return (pixel[0], pixel[1], pixel[2], int(round(pixel[3] * inside)))

    return drawing


def main():
    atlas = os.path.join(uiart.ROOT, "data", "Atlas", "ui_common")
    for name, (skin, hair, style, back, rim, shirt) in CHARACTERS.items():
        uiart.write_png(os.path.join(atlas, "ui_headPortrait_%s.png" % name), SIZE, SIZE, face_of(skin, hair, style))
        uiart.write_png(os.path.join(atlas, "ui_headPortrait_%s_bg.png" % name), SIZE, SIZE, backdrop_of(back, rim))
        uiart.write_png(os.path.join(atlas, "ui_album_drawing_%s.png" % name), DRAWING, DRAWING,
                        drawing_of(skin, hair, style, back, rim, shirt))


if __name__ == "__main__":
    main()
