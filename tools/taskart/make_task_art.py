#!/usr/bin/env python3
"""Writes the task panel's art and layouts (the output is committed; run again only to change them):

  data/Atlas/ui_task/*.png            tabs, rows, gift bar, price buttons, badges, album cells,
                                      the prosperity digits ui_num_booming_0..9, one icon per
                                      task-line Icon (task_icon_*) and the album's photos (photo_*,
                                      400 x 500, the cells' shape: the new kiosk on the square, the
                                      pier's lamps at dusk, the market)
  data/Prefab/Task/TaskView.json      the panel: gift bar, row list, album and story tabs, tab bar
  data/Prefab/Task/EventTaskItem.json one list row with its five sub-objects
  data/Prefab/Task/TaskSmallAwardItem.json  one reward icon of the gift bar
  data/Prefab/Task/PhotoItem.json     one album cell (photo part and character part)

Drawn with PIL from a fixed seed, so a run reproduces the committed files.
"""
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import button, image, node, rect, ref, text  # noqa: E402
import prefabnodes  # noqa: E402

import story_screen_views

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_task")
PREFAB = os.path.join(ROOT, "data", "Prefab", "Task")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# Drawn in this order from one seed, so each icon keeps its colours.
ICONS = ["task_icon_bakery", "task_icon_bench", "task_icon_bread", "task_icon_flowers", "task_icon_kiosk",
         "task_icon_guests", "task_icon_lamps", "task_icon_party", "task_icon_sign", "task_icon_stall",
         "task_icon_terrace"]

# Seven-segment digits: segments a b c d e f g.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def rounded(w, h, r, fill, outline=None, width=0):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle([0, 0, w - 1, h - 1], r, fill=fill, outline=outline, width=width)
    return img


def digit(ch):
    w, h, t = 40, 64, 8
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    box = {"a": (t, 0, w - t, t), "d": (t, h - t, w - t, h), "g": (t, h // 2 - t // 2, w - t, h // 2 + t // 2),
           "f": (0, t, t, h // 2), "b": (w - t, t, w, h // 2), "e": (0, h // 2, t, h - t), "c": (w - t, h // 2, w, h - t)}
    for s in SEGMENTS[ch]:
        x0, y0, x1, y1 = box[s]
        d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=(255, 190, 40, 255), outline=(120, 60, 0, 255))
    return img


def icon(name, rng):
    img = Image.new("RGBA", (120, 120), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    base = tuple(rng.randint(90, 230) for _ in range(3))
    d.ellipse([4, 4, 115, 115], fill=base + (255,), outline=(90, 60, 30, 255), width=5)
    # The roof colour and window count of the plain house emblem are drawn for every icon, so the icons
    # that have a picture of their own leave the others' colours as they were.
    roof = tuple(rng.randint(40, 200) for _ in range(3)) + (255,)
    windows = rng.randint(1, 3)
    if name in EMBLEMS:  # drawn on a layer of its own, so its shadows and shines blend into the disc
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        EMBLEMS[name](ImageDraw.Draw(layer))
        img.alpha_composite(layer)
        return img
    d.polygon([(30, 62), (60, 30), (90, 62)], fill=roof)
    d.rectangle([38, 62, 82, 92], fill=(250, 240, 215, 255), outline=(90, 60, 30, 255), width=3)
    for i in range(windows):
        x = 44 + i * 12
        d.rectangle([x, 70, x + 7, 78], fill=(120, 170, 220, 255))
    return img


# The kiosk as the town draws it: green walls under a blue roof.
KIOSK_WALL, KIOSK_ROOF, KIOSK_EDGE = (170, 225, 160, 255), (50, 70, 215, 255), (60, 100, 60, 255)
AWNING = ((230, 80, 80, 255), (255, 250, 240, 255))


def kiosk_emblem(d):
    """The kiosk's icon: a booth with a serving hatch and its counter under a striped awning."""
    d.polygon([(26, 44), (60, 20), (94, 44)], fill=KIOSK_ROOF, outline=(30, 40, 120, 255))
    d.ellipse([56, 14, 64, 22], fill=(250, 210, 60, 255), outline=(90, 60, 30, 255))
    d.rectangle([34, 44, 86, 96], fill=KIOSK_WALL, outline=KIOSK_EDGE, width=3)
    d.rectangle([40, 56, 80, 76], fill=(80, 60, 50, 255))  # the open hatch
    for j in range(5):  # the striped awning over it
        d.rectangle([36 + j * 10, 48, 45 + j * 10, 56], fill=AWNING[j % 2])
    d.rectangle([36, 76, 84, 81], fill=(190, 140, 90, 255), outline=(110, 80, 50, 255))  # the counter
    for j, col in enumerate(((250, 190, 60), (120, 180, 230), (240, 120, 120))):  # goods on it
        d.rectangle([44 + j * 12, 68, 52 + j * 12, 76], fill=col + (255,))


def terrace_emblem(d):
    """The cafe's terrace: a round table under a striped parasol, a chair each side, a cup on the table."""
    edge = (90, 60, 30, 255)
    d.polygon([(28, 96), (92, 96), (86, 86), (34, 86)], fill=(226, 206, 168, 255))  # the paving under it
    for k in range(5):  # the parasol's canopy, red and white gores
        d.pieslice([18, 22, 102, 86], 180 + k * 36, 216 + k * 36, fill=AWNING[k % 2])
    d.arc([18, 22, 102, 86], 180, 360, fill=edge, width=3)
    d.line((18, 54, 102, 54), fill=edge, width=3)
    d.ellipse([56, 16, 64, 24], fill=(250, 210, 60, 255), outline=edge)  # the finial
    d.rectangle([58, 54, 62, 88], fill=(120, 90, 60, 255))  # the pole
    d.ellipse([40, 68, 80, 78], fill=(250, 250, 245, 255), outline=edge, width=2)  # the table top
    d.rectangle([58, 76, 62, 92], fill=edge)  # its leg
    d.rectangle([52, 62, 60, 70], fill=(255, 255, 255, 255), outline=edge)  # a cup
    for side in (-1, 1):  # the chairs: a back, a seat and two legs
        bx = 60 + side * 30
        d.line((bx + side * 4, 66, bx + side * 4, 92), fill=(50, 70, 140, 255), width=4)
        d.line((bx - 6, 80, bx + 6, 80), fill=(50, 70, 140, 255), width=4)
        d.line((bx - side * 5, 80, bx - side * 5, 92), fill=(50, 70, 140, 255), width=3)


def bakery_emblem(d):
    """The bakery: a wide shop front with a big loaf for its sign, a brown awning and bread in the window."""
    edge = (90, 60, 30, 255)
    crust, scored = (215, 140, 60, 255), (150, 85, 30, 255)
    d.rectangle([24, 44, 96, 96], fill=(250, 225, 180, 255), outline=edge, width=3)  # the wall
    d.rounded_rectangle([20, 36, 100, 46], 3, fill=(170, 80, 60, 255), outline=edge, width=2)  # the cornice
    d.ellipse([34, 12, 86, 38], fill=crust, outline=scored, width=2)  # the loaf over the door: the sign
    for x in (46, 56, 66, 76):
        d.line((x - 4, 18, x + 2, 32), fill=scored, width=3)
    for j in range(7):  # the awning: brown and cream stripes with a scalloped edge
        x0 = 24 + j * 10.3
        col = (140, 85, 45, 255) if j % 2 == 0 else (255, 240, 215, 255)
        d.rectangle([x0, 47, x0 + 10, 56], fill=col)
        d.pieslice([x0, 51, x0 + 10, 61], 0, 180, fill=col)
    d.rectangle([30, 64, 62, 88], fill=(120, 170, 220, 255), outline=edge, width=2)  # the window
    d.ellipse([33, 75, 48, 85], fill=crust, outline=scored)  # loaves on its shelf
    d.ellipse([45, 72, 59, 85], fill=(235, 175, 90, 255), outline=scored)
    d.rectangle([70, 62, 88, 96], fill=(120, 75, 45, 255), outline=edge, width=2)  # the door
    d.ellipse([82, 78, 85, 81], fill=(250, 210, 60, 255))


EDGE = (90, 60, 30, 255)
WOOD, WOOD_DARK = (190, 130, 75, 255), (120, 80, 45, 255)
CRUST, SCORED = (215, 140, 60, 255), (150, 85, 30, 255)


def bench_emblem(d):
    """The reading bench: a slatted park bench on iron legs, an open book left on its seat."""
    d.ellipse([24, 88, 96, 98], fill=(0, 0, 0, 60))  # its shadow
    iron = (60, 60, 70, 255)
    for x in (30, 84):  # the iron ends: a leg, the arm over it and the back post
        d.line((x + 3, 70, x + 3, 94), fill=iron, width=5)
        d.line((x - 1, 64, x + 9, 64), fill=iron, width=4)
        d.line((x + 3, 34, x + 3, 70), fill=iron, width=4)
    for y in (34, 46):  # the back: two wide slats
        d.rounded_rectangle([24, y, 96, y + 9], 3, fill=WOOD, outline=WOOD_DARK, width=2)
    d.polygon([(20, 68), (100, 68), (96, 78), (24, 78)], fill=WOOD, outline=WOOD_DARK)  # the seat
    d.line((22, 72, 98, 72), fill=WOOD_DARK, width=1)
    d.polygon([(44, 66), (58, 60), (60, 68)], fill=(250, 250, 240, 255), outline=EDGE)  # the open book
    d.polygon([(60, 68), (62, 60), (76, 66)], fill=(250, 250, 240, 255), outline=EDGE)
    d.line((44, 67, 60, 70, 76, 67), fill=(200, 50, 50, 255), width=3)  # its red cover under the pages


def bread_emblem(d):
    """Bread for the neighbours: a wicker basket with a round loaf and a long baguette in it."""
    d.line((30, 34, 80, 70), fill=CRUST, width=18)  # the baguette, leaning out of the basket
    d.ellipse([21, 25, 39, 43], fill=CRUST)
    for k in range(4):  # its scoring
        x, y = 36 + k * 10, 40 + k * 7
        d.line((x - 3, y + 4, x + 5, y - 3), fill=SCORED, width=3)
    d.ellipse([52, 40, 94, 72], fill=(235, 175, 90, 255), outline=SCORED, width=2)  # the round loaf
    d.line((64, 48, 82, 62), fill=SCORED, width=3)
    d.line((64, 62, 82, 48), fill=SCORED, width=3)
    d.polygon([(22, 62), (98, 62), (88, 98), (32, 98)], fill=(200, 150, 80, 255), outline=EDGE)  # the basket
    for y in (70, 78, 86, 94):  # its weave
        d.line((26 + (y - 62) * 0.3, y, 94 - (y - 62) * 0.3, y), fill=(150, 100, 50, 255), width=2)
    d.rectangle([20, 58, 100, 66], fill=(170, 115, 55, 255), outline=EDGE)  # the rim


def flowers_emblem(d):
    """Planting in the garden: a young tree in a bed of turned earth, flowers in bloom either side."""
    d.pieslice([18, 78, 102, 110], 180, 360, fill=(130, 85, 50, 255), outline=EDGE)  # the bed
    d.rectangle([57, 52, 63, 90], fill=(130, 90, 55, 255))  # the sapling's trunk
    d.ellipse([40, 18, 80, 58], fill=(80, 170, 70, 255), outline=(40, 100, 40, 255), width=3)  # its crown
    d.ellipse([48, 26, 60, 38], fill=(130, 210, 110, 255))
    for cx, cy, col in ((30, 64, (235, 70, 90)), (90, 64, (250, 200, 50)), (40, 80, (240, 130, 200)),
                        (80, 80, (235, 70, 90))):
        d.line((cx, cy, cx, 94), fill=(60, 140, 60, 255), width=3)  # the stem
        d.ellipse([cx - 1, cy + 12, cx + 9, cy + 18], fill=(60, 140, 60, 255))  # a leaf
        for a in range(5):  # five petals round a yellow heart
            px, py = cx + 6 * math.cos(a * 1.2566), cy + 6 * math.sin(a * 1.2566)
            d.ellipse([px - 5, py - 5, px + 5, py + 5], fill=col + (255,), outline=EDGE)
        d.ellipse([cx - 3, cy - 3, cx + 3, cy + 3], fill=(255, 230, 90, 255))


def person(d, cx, top, shirt, hair, wave):
    """One small guest: a head with hair, a round-shouldered body, an arm waved up when `wave`."""
    skin = (250, 210, 170, 255)
    d.rounded_rectangle([cx - 14, top + 28, cx + 14, top + 66], 10, fill=shirt, outline=EDGE, width=2)
    if wave:
        d.line((cx + 12, top + 34, cx + 24, top + 14), fill=shirt, width=7)
        d.ellipse([cx + 19, top + 6, cx + 29, top + 16], fill=skin, outline=EDGE)
    d.ellipse([cx - 12, top, cx + 12, top + 26], fill=skin, outline=EDGE, width=2)
    d.chord([cx - 12, top, cx + 12, top + 22], 180, 360, fill=hair)
    d.ellipse([cx - 6, top + 12, cx - 3, top + 15], fill=EDGE)
    d.ellipse([cx + 3, top + 12, cx + 6, top + 15], fill=EDGE)
    d.arc([cx - 5, top + 14, cx + 5, top + 21], 20, 160, fill=EDGE, width=2)


def guests_emblem(d):
    """The first guests: two visitors at the door, one waving hello, a suitcase at their feet."""
    d.ellipse([20, 88, 100, 98], fill=(0, 0, 0, 60))
    person(d, 44, 30, (70, 120, 210, 255), (110, 70, 40, 255), False)
    person(d, 74, 24, (230, 90, 90, 255), (240, 190, 80, 255), True)
    d.rounded_rectangle([24, 72, 46, 96], 3, fill=(200, 120, 50, 255), outline=EDGE, width=2)  # the suitcase
    d.rectangle([30, 66, 40, 72], outline=EDGE, width=2)
    d.line((24, 84, 46, 84), fill=EDGE, width=2)


def lamps_emblem(d):
    """The pier's lamps lit: two lamp posts with glowing lanterns over the boards of the pier and the sea."""
    d.chord([9, 9, 111, 111], 10, 170, fill=(60, 110, 170, 255))  # the sea
    for y in (76, 86):  # the evening light on the water
        d.line((20, y, 36, y), fill=(255, 210, 140, 255), width=2)
        d.line((86, y, 100, y), fill=(255, 210, 140, 255), width=2)
    d.polygon([(34, 106), (86, 106), (72, 72), (48, 72)], fill=WOOD, outline=WOOD_DARK)  # the pier's boards
    for y in (80, 88, 96):
        d.line((45 - (y - 72) * 0.4, y, 75 + (y - 72) * 0.4, y), fill=WOOD_DARK, width=2)
    for cx, top, r in ((40, 36, 12), (80, 42, 10)):
        d.ellipse([cx - r - 8, top - r - 8, cx + r + 8, top + r + 8], fill=(255, 240, 170, 255))  # the glow
        d.line((cx, top + r, cx, 90), fill=(50, 45, 50, 255), width=5)  # the post
        d.rectangle([cx - 7, 86, cx + 7, 92], fill=(50, 45, 50, 255))
        d.polygon([(cx - r, top - r + 4), (cx, top - r - 6), (cx + r, top - r + 4)], fill=(50, 45, 50, 255))
        d.rectangle([cx - r + 3, top - r + 4, cx + r - 3, top + r], fill=(255, 210, 70, 255),
                    outline=(50, 45, 50, 255), width=2)  # the lit lantern


def party_emblem(d):
    """The harbour party: bunting across the top, three balloons on their strings, confetti between."""
    d.line((14, 34, 60, 48, 106, 34), fill=EDGE, width=2)  # the bunting's cord
    flags = ((230, 80, 80, 255), (250, 190, 60, 255), (80, 160, 220, 255), (120, 200, 100, 255))
    for k in range(7):
        t = (k + 0.5) / 7
        x = 14 + 92 * t
        y = 34 + 14 * (1 - abs(2 * t - 1))
        d.polygon([(x - 6, y - 1), (x + 6, y - 1), (x, y + 13)], fill=flags[k % 4], outline=EDGE)
    for cx, cy, col in ((42, 64, (230, 70, 80)), (78, 62, (80, 150, 230)), (60, 54, (250, 200, 50))):
        d.line((cx, cy + 16, 60, 102), fill=EDGE, width=2)  # its string
        d.ellipse([cx - 13, cy - 16, cx + 13, cy + 16], fill=col + (255,), outline=EDGE, width=2)
        d.ellipse([cx - 7, cy - 10, cx - 2, cy - 3], fill=(255, 255, 255, 220))  # a shine
        d.polygon([(cx - 3, cy + 18), (cx + 3, cy + 18), (cx, cy + 14)], fill=col + (255,))  # the knot
    for x, y, col in ((24, 84, flags[0]), (94, 82, flags[3]), (30, 56, flags[2]), (96, 58, flags[0]),
                      (84, 92, flags[1]), (34, 98, flags[1])):
        d.rectangle([x, y, x + 4, y + 4], fill=col)


def sign_emblem(d):
    """The cafe's chalkboard, standing on the street, with the first lemon cake drawn on it."""
    d.ellipse([30, 92, 90, 100], fill=(0, 0, 0, 60))
    d.line((42, 22, 32, 98), fill=WOOD_DARK, width=6)  # the easel's legs
    d.line((78, 22, 88, 98), fill=WOOD_DARK, width=6)
    d.rounded_rectangle([36, 18, 84, 78], 4, fill=WOOD, outline=WOOD_DARK, width=2)  # the frame
    d.rectangle([41, 23, 79, 73], fill=(50, 70, 60, 255))  # the board
    chalk = (245, 245, 235, 255)
    d.line((46, 31, 74, 31), fill=chalk, width=2)  # a line of writing
    # A slice of lemon cake: its iced top, the yellow sponge with cream between the layers, a lemon on it.
    d.polygon([(45, 56), (75, 48), (75, 68), (45, 68)], fill=(255, 215, 80, 255))
    d.line((45, 62, 75, 58), fill=(250, 245, 210, 255), width=3)
    d.polygon([(45, 56), (75, 48), (75, 52), (45, 60)], fill=chalk)
    d.line((75, 48, 75, 68), fill=(200, 150, 40, 255), width=2)
    d.ellipse([60, 38, 72, 50], fill=(250, 230, 60, 255), outline=(200, 160, 20, 255), width=2)
    d.line((66, 40, 66, 48), fill=(200, 160, 20, 255))
    d.line((62, 44, 70, 44), fill=(200, 160, 20, 255))


def stall_emblem(d):
    """A market stall for the party: a striped awning on two poles over a trestle table of bread and jam."""
    d.rectangle([28, 36, 32, 98], fill=WOOD_DARK)  # the poles
    d.rectangle([88, 36, 92, 98], fill=WOOD_DARK)
    stripes = ((90, 170, 90, 255), (255, 250, 240, 255))
    for j in range(7):  # the awning with a scalloped edge
        x0 = 20 + j * 11.5
        d.polygon([(x0 + 4, 22), (x0 + 15.5, 22), (x0 + 11.5, 40), (x0, 40)], fill=stripes[j % 2])
        d.pieslice([x0, 34, x0 + 11.5, 46], 0, 180, fill=stripes[j % 2])
    d.line((24, 22, 96, 22), fill=EDGE, width=3)
    d.ellipse([36, 58, 60, 74], fill=CRUST, outline=SCORED, width=2)  # a loaf
    d.line((44, 62, 48, 70), fill=SCORED, width=2)
    d.line((50, 61, 54, 69), fill=SCORED, width=2)
    for x, lid in ((62, (255, 255, 255, 255)), (74, (240, 120, 120, 255))):  # the jam jars
        d.rounded_rectangle([x, 58, x + 10, 74], 3, fill=(180, 30, 50, 255), outline=EDGE)
        d.rectangle([x - 1, 54, x + 11, 59], fill=lid, outline=EDGE)
        d.rectangle([x + 2, 64, x + 8, 69], fill=(250, 240, 215, 255))  # its label
    d.rectangle([30, 74, 90, 84], fill=(230, 80, 80, 255), outline=EDGE)  # the table's cloth
    for x in range(36, 90, 12):
        d.rectangle([x, 75, x + 5, 83], fill=(255, 250, 240, 255))
    for x0, x1 in ((38, 48), (82, 72)):  # the trestle's legs
        d.line((x0, 84, x1, 98), fill=WOOD, width=4)
        d.line((x1, 84, x0, 98), fill=WOOD, width=4)


EMBLEMS = {"task_icon_kiosk": kiosk_emblem, "task_icon_terrace": terrace_emblem, "task_icon_bakery": bakery_emblem,
           "task_icon_bench": bench_emblem, "task_icon_bread": bread_emblem, "task_icon_flowers": flowers_emblem,
           "task_icon_guests": guests_emblem, "task_icon_lamps": lamps_emblem, "task_icon_party": party_emblem,
           "task_icon_sign": sign_emblem, "task_icon_stall": stall_emblem}


def photo(name):
    """One album photo: a scene of the town on a white print border, in the cells' 4:5 shape."""
    w, h, b = 400, 500, 18
    img = Image.new("RGBA", (w, h), (252, 250, 244, 255))
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = b, b, w - b, h - b - 40  # the picture; the print's wider foot below
    horizon = y0 + (y1 - y0) * 0.45
    sky = {"photo_kiosk": (150, 205, 240), "photo_pier_lamps": (250, 170, 120), "photo_market": (170, 215, 245)}[name]
    for y in range(int(y0), int(horizon)):  # the sky, lighter toward the horizon
        t = (y - y0) / max(horizon - y0, 1)
        d.line((x0, y, x1, y), fill=tuple(int(c + (255 - c) * t * 0.5) for c in sky) + (255,))
    if name == "photo_pier_lamps":
        d.rectangle((x0, horizon, x1, y1), fill=(60, 110, 170, 255))  # the sea
        d.ellipse((w / 2 - 40, horizon - 40, w / 2 + 40, horizon + 40), fill=(255, 220, 120, 255))
        d.rectangle((x0, horizon, x1, y1), fill=(60, 110, 170, 255))
        for k in range(6):  # glints on the water
            yy = horizon + 20 + k * 30
            d.line((w / 2 - 60 + k * 6, yy, w / 2 + 60 - k * 6, yy), fill=(255, 210, 140, 255), width=3)
        d.polygon([(x0, y1), (w * 0.55, horizon + 10), (w * 0.68, horizon + 10), (w * 0.5, y1)], fill=(140, 95, 60, 255))
        for k, (px, py, ph) in enumerate(((0.58, horizon + 12, 40), (0.52, horizon + 60, 70), (0.42, horizon + 140, 110))):
            x = w * px
            d.line((x, py, x, py - ph), fill=(50, 40, 40, 255), width=3 + k)
            r = 6 + k * 3
            d.ellipse((x - r, py - ph - r, x + r, py - ph + r), fill=(255, 236, 150, 255), outline=(90, 60, 30, 255))
    else:
        d.rectangle((x0, horizon, x1, y1), fill=(226, 206, 168, 255))  # the square's paving
        for k in range(1, 5):
            yy = horizon + (y1 - horizon) * k / 5
            d.line((x0, yy, x1, yy), fill=(205, 183, 145, 255), width=2)
        for hx, hw, hh, col in ((x0, 90, 120, (235, 150, 120)), (x0 + 100, 80, 150, (150, 190, 230)),
                                (x1 - 170, 80, 130, (240, 210, 120)), (x1 - 80, 80, 160, (180, 150, 210))):
            d.rectangle((hx, horizon - hh, hx + hw, horizon), fill=col + (255,), outline=(110, 80, 60, 255), width=2)
            d.polygon([(hx - 6, horizon - hh), (hx + hw / 2, horizon - hh - 34), (hx + hw + 6, horizon - hh)], fill=(170, 80, 60, 255))
            d.rectangle((hx + hw / 2 - 10, horizon - 34, hx + hw / 2 + 10, horizon), fill=(110, 80, 60, 255))
        if name == "photo_kiosk":
            kiosk_photo(d, w / 2, horizon + 150)
        else:
            for k, col in enumerate(((230, 80, 80), (80, 160, 220), (250, 190, 60))):
                sx = x0 + 20 + k * 120
                sy = horizon + 60
                d.rectangle((sx, sy, sx + 100, sy + 90), fill=(190, 140, 90, 255), outline=(110, 80, 50, 255), width=2)
                for j in range(5):  # the striped awning
                    d.rectangle((sx - 6 + j * 22, sy - 36, sx + 16 + j * 22, sy), fill=(col if j % 2 == 0 else (255, 250, 240)) + (255,))
                for j in range(3):  # the goods
                    d.ellipse((sx + 10 + j * 28, sy + 10, sx + 32 + j * 28, sy + 32), fill=(col[0], min(255, col[1] + 60), col[2], 255))
    paper = (252, 250, 244, 255)  # the print's border stays clear of the scene
    for box in ((0, 0, w, y0 - 1), (0, y1 + 1, w, h), (0, 0, x0 - 1, h), (x1 + 1, 0, w, h)):
        d.rectangle(box, fill=paper)
    d.rectangle((x0, y0, x1, y1), outline=(120, 100, 80, 255), width=2)
    save(img, name)


def kiosk_photo(d, cx, base):
    """The new kiosk on the square, open: its hatch up, goods on the counter, its sign and bunting."""
    font = ImageFont.truetype(FONT, 22)
    x0, x1, top = cx - 80, cx + 80, base - 150
    d.ellipse((x0 - 20, base - 12, x1 + 20, base + 14), fill=(205, 183, 145, 255))  # its shadow on the paving
    d.rectangle((x0, top, x1, base), fill=KIOSK_WALL, outline=KIOSK_EDGE, width=3)
    d.polygon([(x0 - 20, top + 2), (cx, top - 60), (x1 + 20, top + 2)], fill=KIOSK_ROOF, outline=(30, 40, 120, 255))
    d.ellipse((cx - 9, top - 72, cx + 9, top - 54), fill=(250, 210, 60, 255), outline=(110, 80, 50, 255), width=2)
    d.rounded_rectangle((cx - 56, top + 8, cx + 56, top + 36), 6, fill=(200, 60, 50, 255), outline=(110, 40, 30, 255), width=2)
    d.text((cx, top + 22), "KIOSK", font=font, fill=(255, 250, 240, 255), anchor="mm")
    d.rectangle((x0 + 16, top + 52, x1 - 16, top + 104), fill=(90, 66, 52, 255))  # the open hatch
    for j in range(8):  # the striped awning over the hatch
        d.rectangle((x0 + 10 + j * 17.5, top + 42, x0 + 27 + j * 17.5, top + 56), fill=AWNING[j % 2])
    for j, col in enumerate(((250, 190, 60), (120, 180, 230), (240, 120, 120), (140, 200, 110))):  # goods
        d.rectangle((x0 + 26 + j * 28, top + 84, x0 + 46 + j * 28, top + 104), fill=col + (255,),
                    outline=(110, 80, 50, 255))
    d.rectangle((x0 + 8, top + 104, x1 - 8, top + 114), fill=(190, 140, 90, 255), outline=(110, 80, 50, 255), width=2)
    d.rectangle((cx - 18, top + 118, cx + 18, base - 4), fill=darker_edge(KIOSK_WALL))  # the door under the counter
    for side in (-1, 1):  # bunting from the roof's eaves to the houses behind
        ex, ey = cx + side * 100, top + 2
        fx, fy = cx + side * 175, top - 40
        d.line((ex, ey, fx, fy), fill=(110, 80, 60, 255), width=2)
        for k in range(1, 5):
            t = k / 5
            px, py = ex + (fx - ex) * t, ey + (fy - ey) * t
            col = (AWNING[0], (250, 190, 60, 255), (120, 180, 230, 255))[k % 3]
            d.polygon([(px - 7, py), (px + 7, py), (px, py + 16)], fill=col)


def darker_edge(c):
    return tuple(int(v * 0.6) for v in c[:3]) + (255,)


PHOTOS = ["photo_kiosk", "photo_pier_lamps", "photo_market"]


def make_art():
    rng = random.Random(4040)
    save(rounded(ROW_W, 150, 24, (255, 248, 230, 255), (200, 160, 110, 255), 4), "task_row_bg")
    save(rounded(220, 110, 26, (240, 215, 170, 255), (170, 120, 70, 255), 4), "task_tab")
    save(rounded(220, 130, 26, (255, 180, 70, 255), (170, 90, 20, 255), 4), "task_tab_selected")
    save(rounded(520, 40, 20, (120, 90, 60, 255)), "task_bar_bg")
    save(rounded(520, 40, 20, (110, 210, 80, 255)), "task_bar_fill")
    save(rounded(220, 86, 30, (95, 190, 70, 255), (40, 110, 30, 255), 4), "task_btn_green")
    save(rounded(220, 86, 30, (250, 170, 50, 255), (150, 90, 20, 255), 4), "task_btn_orange")
    chest = Image.new("RGBA", (120, 110), (0, 0, 0, 0))
    d = ImageDraw.Draw(chest)
    d.rounded_rectangle([6, 36, 113, 105], 10, fill=(190, 110, 40, 255), outline=(100, 50, 10, 255), width=5)
    d.rounded_rectangle([6, 8, 113, 46], 14, fill=(220, 140, 50, 255), outline=(100, 50, 10, 255), width=5)
    d.rectangle([52, 36, 68, 62], fill=(250, 210, 60, 255), outline=(100, 50, 10, 255), width=3)
    d.ellipse([56, 41, 64, 49], fill=(100, 50, 10, 255))  # the keyhole: a round head over a narrowing slot
    d.polygon([(58, 47), (62, 47), (63, 56), (57, 56)], fill=(100, 50, 10, 255))
    save(chest, "task_gift_icon")
    badge = Image.new("RGBA", (60, 36), (0, 0, 0, 0))
    ImageDraw.Draw(badge).rounded_rectangle([0, 0, 59, 35], 16, fill=(230, 50, 50, 255), outline=(255, 255, 255, 255), width=3)
    save(badge, "task_new_badge")
    save(rounded(180, 240, 18, (255, 250, 240, 255), (190, 150, 100, 255), 5), "album_cell_bg")
    # A photo not yet collected: a big question mark fills its grey card, in the album's cells and on the
    # big locked card alike; a friend not yet met is a silhouette on the plain grey card.
    save(rounded(160, 200, 14, (150, 140, 130, 255)), "album_silhouette_bg")  # under a friend's silhouette
    locked = rounded(160, 200, 14, (150, 140, 130, 255))
    ImageDraw.Draw(locked).text((80, 100), "?", font=ImageFont.truetype(FONT, 120), fill=(240, 240, 240, 255),
                                anchor="mm", stroke_width=3, stroke_fill=(110, 100, 92, 255))
    save(locked, "album_locked")
    save(rounded(180, 240, 18, (0, 0, 0, 0), (255, 170, 30, 255), 8), "album_select_frame")
    for name in PHOTOS:
        photo(name)
    for ch in "0123456789":
        save(digit(ch), "ui_num_booming_" + ch)
    for name in ICONS:
        save(icon(name, rng), name)


# ---- layouts

def write(name, obj):
    prefabnodes.write(PREFAB, name, obj)


def price_button(name, pos, sprite, comp_path, method, with_ad=False):
    kids = [node("BtnText", rect((0, 14), (200, 36)), [text("", 26, "#FFFFFFFF")]),
            # the flying star of a paid start lands here
            node("star", rect((-40, -18), (36, 36)), [image("icon_star")]),
            node("Num", rect((10, -18), (80, 36)), [text("", 28, "#FFFFFFFF")])]
    if with_ad:
        kids.append(node("Video", rect((70, -18), (40, 34)), [image("ui_common_video")]))
    return node(name, rect(pos, (220, 86)), [image(sprite, raycast=True),
                                              # animated: the tutorial waits for the start by the button's name
                                              button(comp_path, "TaskItemLogic", method, "AniButton")], kids)


# A row spans the list's width (900 of the panel's 1000) less a margin.
ROW_W = 880


def event_task_item():
    body = "taskItem/node/"
    # The row's own rect is the task row's fixed size (516 x 166, collapsed to no height when the row
    # leaves); the body inside it spans the list and is what the row's animations move, scale and fade.
    task = node("taskItem", rect((0, 0), (516, 166)), [
        {"type": "TaskItemLogic", "fields": {
            "node": ref("taskItem/node", "RectTransform"),
            "skeletonGraphic": ref(body + "stamp", "SkeletonGraphic"),
            "btn_CompleteNode": ref(body + "btn_CompleteNode"),
            "btn_starNode": ref(body + "btn_starNode"), "btn_starAndAdNode": ref(body + "btn_starAndAdNode"),
            "startNode_starBtn": ref(body + "btn_starNode/starBtn"),
            "starAndAdNode_starBtn": ref(body + "btn_starAndAdNode/starBtn"),
            "Text": ref(body + "Desc", "Text"), "icon": ref(body + "Icon", "Image"),
            "StarMoveUpMode": ref("taskItem/StarMoveUpMode"),
            "starTuoWeiMode": ref("taskItem/starTuoWeiMode"),
            # The advert button's label and its "free" count, set by the row and again on a language change.
            "adTxts": [ref(body + "btn_starAndAdNode/adBtn/BtnText", "Text")],
            "freeTxts": [ref(body + "btn_starAndAdNode/adBtn/Num", "Text")]}}], [
        node("node", rect((0, 0), (ROW_W, 150)), [image("task_row_bg"), {"type": "CanvasGroup", "fields": {}}], [
            node("Icon", rect((-360, 0), (110, 110)), [image("task_icon_terrace")]),
            node("Desc", rect((-90, 0), (380, 120)), [text("", 34, "#5A3A1EFF", 3)]),
            node("btn_starNode", rect((310, 0), (220, 86)), [], [
                price_button("starBtn", (0, 0), "task_btn_green", "taskItem", "OnStartTaskClick_Star")]),
            node("btn_starAndAdNode", rect((310, 0), (220, 180)), [], [
                price_button("starBtn", (0, 44), "task_btn_green", "taskItem", "OnStartTaskClick_Star"),
                price_button("adBtn", (0, -44), "task_btn_orange", "taskItem", "OnStartTaskClick_AD", True)],
                 active=False),
            node("btn_CompleteNode", rect((310, 0), (220, 86)), [], [], active=False),
            # The completion stamp over the button column.
            node("stamp", rect((310, 0), (120, 120)), [{"type": "SkeletonGraphic", "fields": {
                "skeletonDataAsset": "Spine/CookBook_duigou", "startingAnimation": "show", "startingLoop": False,
                "raycastTarget": False}}], active=False)]),
        # The star the top bar flies from its counter onto the start button's star.
        node("starTuoWeiMode", rect((0, 0), (36, 36)), [image("icon_star")], active=False),
        # The rising clip plays when the label is shown (its length is how long the label stays); it ends
        # above the row and right of the gift bar's chest, clear of the row's top edge and of the chest.
        node("StarMoveUpMode", rect((0, 0), (120, 50)), [
            {"type": "Animation", "fields": {"clips": ["Anim/Task/TaskItem_starMoveUp_ani"]}}], [
            # dark ink: it rises from the green start button over the row's light plate
            node("Num", rect((0, 0), (120, 50)), [text("-1", 34, "#5A3A1EFF")])], active=False),
    ])
    def notice(name, dec, btn=None, method=None):
        kids = [node(dec, rect((-110, 0), (560, 150)), [text("", 34, "#5A3A1EFF", 3)])]
        if btn:
            comps = [image("task_btn_green", raycast=True)]
            if method:
                comps.append(button("", "EventTaskItemLogic", method))
            kids.append(node("Btn", rect((320, 0), (200, 80)), comps,
                             [node(btn, rect((0, 0), (190, 70)), [text("", 26, "#FFFFFFFF")])]))
        return node(name, rect((0, 0), (ROW_W, 180)), [image("task_row_bg")], kids, active=False)
    booming = notice("BoomingLiveItem", "booming_dec", "booming_BtnText")
    booming["children"].append(node("BoomingLvNode", rect((-360, 50), (160, 50)),
                                    [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 2, "childControlWidth": False,
                                                                                  "childControlHeight": False}}]))
    # Anchored at the list content's top-left corner as its layout group anchors it, centred in the
    # 900-wide content: a row's place is the same before and after the group's first pass, so the
    # entry slide ends where the row belongs.
    root = {"name": "EventTaskItem", "rect": rect((450, 0), (900, 161), (0, 1), (0.5, 1)), "components": [
        {"type": "EventTaskItemLogic", "fields": {
            "taskItem": ref("taskItem"), "eventTaskItem": ref("eventTaskItem"), "HotUpdateItem": ref("HotUpdateItem"),
            "BoomingLiveItem": ref("BoomingLiveItem"), "AllTaskCompleteItem": ref("AllTaskCompleteItem"),
            "hotUpdate_dec": ref("HotUpdateItem/hotUpdate_dec", "Text"),
            "hotUpdate_BtnText": ref("HotUpdateItem/Btn/hotUpdate_BtnText", "Text"),
            "booming_dec": ref("BoomingLiveItem/booming_dec", "Text"),
            "booming_BtnText": ref("BoomingLiveItem/Btn/booming_BtnText", "Text"),
            "allTaskC_dec": ref("AllTaskCompleteItem/allTaskC_dec", "Text"),
            "BoomingLvNode": ref("BoomingLiveItem/BoomingLvNode"),
            "completeBtn": ref("AllTaskCompleteItem/Btn", "Button")}},
        {"type": "LayoutElement", "fields": {"preferredHeight": 161, "preferredWidth": 900}},
        {"type": "Glinting", "fields": {"eventTaskItemLogic": ref("", "EventTaskItemLogic")}}],
        "children": [task,
                     node("eventTaskItem", rect((0, 0), (ROW_W, 150)), [image("task_row_bg")],
                          [node("Text", rect((0, 0), (840, 120)), [text("", 34)])], active=False),
                     notice("HotUpdateItem", "hotUpdate_dec", "hotUpdate_BtnText", "OnConfirm"),
                     booming,
                     notice("AllTaskCompleteItem", "allTaskC_dec", "allTaskC_BtnText", "onClickCompleteNothing")]}
    for c in root["children"]:
        c["rect"]["anchorMin"] = c["rect"]["anchorMax"] = [0.5, 0.5]
    write("EventTaskItem", root)
    # The event row's entry is the scene events' own (tools/eventart/make_events.py).
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "eventart"))
    __import__("make_events").task_row_entry()


def small_award_item():
    write("TaskSmallAwardItem", {"name": "TaskSmallAwardItem", "rect": rect((0, 0), (65, 65)), "components": [
        {"type": "TaskSmallAwardItem", "fields": {"icon": ref("Icon", "Image"), "num": ref("Num", "Text")}}],
        "children": [node("Icon", rect((0, 6), (56, 56)), [image("icon_star")]),
                     node("Num", rect((14, -24), (60, 28)), [text("", 24, "#FFFFFFFF")])]})


def new_badge(name):
    # The red pill carries its word, as the results' new tags do.
    return node(name, rect((60, 100), (60, 36)), [image("task_new_badge")], [
        node("Text", rect((0, 0), (56, 32)), [text("", 20, "#FFFFFFFF"),
                                             {"type": "SetTextLang", "fields": {"key": "UI_Common_New"}}])],
        active=False)


def photo_item():
    def part(name, img_name, bg_name, extra, under=(), bg="album_locked"):
        # `under`: drawn below the picture (the portrait's own background). The mask dims a cell not picked
        # only lightly: a met friend's card must not turn as grey as a card not yet collected.
        kids = [node(bg_name, rect((0, 0), (160, 200)), [image(bg)])] + list(under) + [
                node(img_name, rect((0, 0), (160, 200)), [image()], active=False)] + extra + [
                node("photoMask", rect((0, 0), (180, 240)), [image(None, "#00000022")], active=False)]
        return node(name, rect((0, 0), (180, 240)), [image("album_cell_bg")], kids, active=False)
    story = part("story", "albumImg", "unlockbg", [
        node("photoSelectHeadBg", rect((0, 0), (180, 240)), [image("album_select_frame")], active=False),
        new_badge("photoNew")])
    character = part("character", "characterImg", "silhouetteBg", [
        node("silhouetteImg", rect((0, 0), (150, 150)), [
            {"type": "Image", "fields": {"color": "#3C3232FF", "raycastTarget": False, "type": 3, "fillMethod": 0,
                                         "fillAmount": 1}},
            {"type": "SilhouetteItem", "fields": {"curSriteRenderHalfScal": 0.75}}]),
        node("ChaSelectHeadBg", rect((0, 0), (180, 240)), [image("album_select_frame")], active=False),
        new_badge("characterNew")],
        [node("characterImgBg", rect((0, 0), (160, 200)), [image()], active=False)], bg="album_silhouette_bg")
    write("PhotoItem", {"name": "PhotoItem", "rect": rect((0, 0), (190, 250)), "components": [
        {"type": "PhotoItem", "fields": {
            "story": ref("story"), "character": ref("character"), "photoNew": ref("story/photoNew"),
            "characterNew": ref("character/characterNew"), "albumBtn": ref("", "Button"),
            "albumImg": ref("story/albumImg", "Image"), "unlockbg": ref("story/unlockbg"),
            "characterImg": ref("character/characterImg", "Image"),
            "characterImgBg": ref("character/characterImgBg", "Image"), "silhouetteBg": ref("character/silhouetteBg"),
            "silhouetteItem": ref("character/silhouetteImg", "SilhouetteItem"),
            "photoSelectHeadBg": ref("story/photoSelectHeadBg"), "ChaSelectHeadBg": ref("character/ChaSelectHeadBg")}},
        image(None, "#00000000", True), button("", "PhotoItem", "ClickAlbum"),
        {"type": "LayoutElement", "fields": {"preferredHeight": 250, "preferredWidth": 190}}],
        "children": [story, character]})


def tab(name, index, label_key, method, x):
    # Both looks' labels are set by the panel (TaskViewLogic::SetLocalization).
    sel = node("select", rect((0, 10), (220, 130)), [image("task_tab_selected")], [
        node(label_key, rect((0, 0), (200, 50)), [text("", 34, "#FFFFFFFF")]),
        node("red", rect((90, 50), (34, 34)), [image("uimain_redpoint")], active=False)], active=(index == 0))
    return node(name, rect((x, 0), (220, 110)), [image("task_tab", raycast=True), button("", "TaskViewLogic", method)], [
        node("normal", rect((0, 0), (200, 50)), [text("", 32)]),
        node("red", rect((90, 40), (34, 34)), [image("uimain_redpoint")], active=False), sel])


def task_view():
    tabs = [tab("taskBtn", 0, "TaskText", "OnShowTaskNode", -345), tab("characterBtn", 1, "CharacterText", "OnShowFriendNode", -115),
            tab("photoBtn", 2, "PhotoText", "OnShowPhotoNode", 115), tab("storyBtn", 3, "StoryText", "OnShowStoryNode", 345)]
    gift = node("giftNode", rect((0, 560), (900, 200)), [], [
        node("ProgressBarNode", rect((-120, 0), (520, 40)), [image("task_bar_bg")], [
            node("FillArea", rect((-260, 0), (0, 40), (0.5, 0.5), (0, 0.5)), [image("task_bar_fill")]),
            node("progressText", rect((0, 0), (300, 40)), [text("0/0", 28, "#FFFFFFFF")]),
            # Sparks along the bar while it fills.
            node("ProParticleObj", rect((0, 0), (520, 40)), [{"type": "ParticleSystem", "fields": {
                "duration": 1.2, "loop": False, "playOnAwake": False, "startLifetime": 0.5, "startSpeed": 60,
                "startSize": 14.0, "startColor": "#FFF3A0D0", "emissionRate": 40}}], active=False)]),
        # The chest stands at the bar's end on a holder of its own: the panel puts the chest back at its
        # local zero after a jump, on the reward list's toggle and at every close.
        node("GiftBtnPos", rect((250, 0), (120, 110)), [], [
            node("GiftBtnIcon", rect((0, 0), (120, 110)), [
                image("task_gift_icon", raycast=True), button("", "TaskViewLogic", "OnShowAwardNode"),
                {"type": "EventTrigger", "fields": {"triggers": [
                    {"eventID": 3, "callback": [{"target": "", "comp": "TaskViewLogic", "method": "OnPointerUp"}]}]}}])]),
        node("awardNode", rect((157.4, -110), (218, 70)), [image(None, "#00000044")], active=False),
        # The gift icon's glow and the arrow pointing at it (the gift-bar effect; hidden on entry and exit).
        node("GIftParticleObj", rect((250, 0), (120, 110)), [{"type": "ParticleSystem", "fields": {
            "duration": 1.0, "loop": True, "playOnAwake": True, "startLifetime": 0.6, "startSpeed": 50,
            "startSize": 16.0, "startColor": "#FFE98CD0", "emissionRate": 20}}], active=False),
        node("arrowTask", rect((250, 80), (40, 40)), [text("v", 36, "#FFE14AFF")], active=False)])
    task_node = node("TaskNode", rect((0, -40), (900, 1000)), [], [
        node("scrollView", rect((0, 0), (900, 1000)), [
            {"type": "ScrollRect", "fields": {"content": ref("Panel/TaskNode/scrollView/Viewport/Content", "RectTransform"),
                                              "horizontal": False, "vertical": True}},
            {"type": "ListView", "fields": {"itemTemplate": ref("Panel/TaskNode/scrollView/EventTaskItem")}}], [
            node("Viewport", None, [{"type": "RectMask2D"}, prefabnodes.press_catcher()], [
                node("Content", rect((0, 0), (900, 1000), (0.5, 1), (0.5, 1)), [
                    {"type": "VerticalLayoutGroup", "fields": {"spacing": 5, "childControlWidth": False,
                                                               "childControlHeight": False,
                                                               "childForceExpandWidth": False,
                                                               "childForceExpandHeight": False}}])]),
            {"layout": "Prefab/Task/EventTaskItem", "name": "EventTaskItem", "active": False}])])
    # The character card of the friends tab, in the big-picture area's place: the drawing, the name and
    # motto, then the job and the profile each after its label.
    card = node("albumCharacterDetails", rect((0, 250), (700, 600)), [
        {"type": "AlbumCharacterDetails", "fields": {
            "characterImg": ref("Panel/albumNode/albumCharacterDetails/characterImg", "Image"),
            "characterNameTxt": ref("Panel/albumNode/albumCharacterDetails/characterNameTxt", "Text"),
            "signatureTxt": ref("Panel/albumNode/albumCharacterDetails/signatureTxt", "Text"),
            "occupationTxt": ref("Panel/albumNode/albumCharacterDetails/occupation_bg/occupationTxt", "Text"),
            "archivesTxt": ref("Panel/albumNode/albumCharacterDetails/archives_bg/archivesTxt", "Text")}},
        image("album_cell_bg")], [
        node("characterImg", rect((0, 150), (240, 240)), [image()]),
        node("characterNameTxt", rect((0, -10), (640, 60)), [text("", 44)]),
        node("signatureTxt", rect((0, -70), (640, 50)), [text("", 28, "#8A6A4AFF")]),
        node("occupation_bg", rect((0, -140), (640, 56)), [], [
            node("GameObject", rect((-220, 0), (180, 56)), [], [node("Text", rect((0, 0), (180, 56)), [text("", 30)])]),
            node("occupationTxt", rect((90, 0), (420, 56)), [text("", 30, align=3)])]),
        node("archives_bg", rect((0, -230), (640, 110)), [], [
            node("Text", rect((-220, 30), (180, 50)), [text("", 30)]),
            node("archivesTxt", rect((90, 0), (420, 110)), [text("", 26, align=0)])])], active=False)
    album = node("albumNode", rect((0, 0), (900, 1200)), [
        {"type": "AlbumNodeLogic", "fields": {"prentLogic": ref("", "TaskViewLogic"),
                                              "albumBigPicNode": ref("Panel/albumNode/albumBigPicNode"),
                                              "NotOpenObj": ref("Panel/albumNode/albumBigPicNode/NotOpenObj"),
                                              "albumBigPicTitle": ref("Panel/albumNode/albumBigPicNode/albumBigPicTitle",
                                                                      "Text"),
                                              "albumCharacterDetails": ref("Panel/albumNode/albumCharacterDetails",
                                                                           "AlbumCharacterDetails"),
                                              "scrollView": ref("Panel/albumNode/scrollView", "ListView")}}], [
        node("albumBigPicNode", rect((0, 250), (700, 600)), [], [
            # A photo not yet collected: its locked card and what collects it.
            node("NotOpenObj", rect((0, 20), (400, 520)), [image("album_cell_bg")], [
                node("lockedPicture", rect((0, 50), (300, 340)), [image("album_locked")]),
                node("Text", rect((0, -190), (360, 100)), [text("", 28), {"type": "SetTextLang",
                                                                        "fields": {"key": "Album_Photo_NotYet"}}])],
                 active=False),
            # Hidden until a collected photo's reveal shows it with its name.
            node("albumBigPicTitle", rect((0, -320), (600, 50)), [text("", 32)], active=False)]),
        card,
        node("scrollView", rect((0, -420), (900, 270)), [
            {"type": "ScrollRect", "fields": {"content": ref("Panel/albumNode/scrollView/Viewport/Content", "RectTransform"),
                                              "horizontal": True, "vertical": False}},
            {"type": "ListView", "fields": {"itemTemplate": ref("Panel/albumNode/scrollView/PhotoItem")}}], [
            node("Viewport", None, [{"type": "RectMask2D"}, prefabnodes.press_catcher()], [
                node("Content", rect((0, 0), (900, 270), (0, 0.5), (0, 0.5)), [
                    {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childControlWidth": False,
                                                                 "childControlHeight": False,
                                                                 "childForceExpandWidth": False,
                                                                 "childForceExpandHeight": False}}])]),
            {"layout": "Prefab/Task/PhotoItem", "name": "PhotoItem", "active": False}])], active=False)
    story = node("areaStoryNode", rect((0, 0), (900, 1200)), [{"type": "AreaStoryViewLogic"}], [
        node("StoryGiftNode", rect((0, 520), (800, 60)), [], [node("Text", rect((0, 0), (780, 60)), [text("", 28)])])],
        active=False)
    # Drawn at 1000 x 1560, shown on the 640 x 1136 design screen; set a little below the middle, so its top
    # stands clear under the top bar's back button and counters, which stay up while the panel is open.
    panel_rect = rect((0, -12), (1000, 1560))
    panel_rect["scale"] = [0.6, 0.6, 1]
    # The panel clips what it holds to its frame: the tab looks rise into the bar from below the frame's
    # lower edge and show only once inside it.
    panel = node("Panel", panel_rect, [image("ui_pop_panel", "#FFF3D6FF", True), {"type": "RectMask2D"}], [
        # The player's stars and coins, each after its icon.
        node("PropIcon", rect((-400, 720), (60, 60)), [image("icon_star")]),
        node("PropText", rect((-280, 720), (160, 50)), [text("0", 36, align=3)]),
        node("CoinIcon", rect((180, 720), (60, 60)), [image("icon_coin")]),
        node("coinNum", rect((300, 720), (160, 50)), [text("0", 36, align=3)]),
        # The cross sits on the cream face inside the rounded corner, clear of the rim.
        node("CloseBtn", rect((420, 690), (80, 80)), [image("ui_common_close", raycast=True),
                                                      button("", "TaskViewLogic", "onClickCloseView")]),
        gift, task_node, album, story, node("rightPt", rect((450, 0), (0, 0))),
        node("downBar", rect((0, -700), (960, 130)), [], tabs)])
    write("TaskView", {"name": "TaskView", "components": [
        {"type": "TaskViewLogic", "fields": {
            "characterRed": ref("Panel/downBar/characterBtn/red"), "photoRed": ref("Panel/downBar/photoBtn/red"),
            "storyRed": ref("Panel/downBar/storyBtn/red"),
            "PropText": ref("Panel/PropText", "Text"), "coinNum": ref("Panel/coinNum", "Text"),
            "albumNode": ref("Panel/albumNode", "AlbumNodeLogic"),
            "areaStoryNode": ref("Panel/areaStoryNode", "AreaStoryViewLogic"),
            "scrollView": ref("Panel/TaskNode/scrollView", "ListView"),
            "TaskNode": ref("Panel/TaskNode"), "giftNode": ref("Panel/giftNode"),
            "FillArea": ref("Panel/giftNode/ProgressBarNode/FillArea"),
            "progressLabel": ref("Panel/giftNode/ProgressBarNode/progressText", "Text"),
            "awardNode": ref("Panel/giftNode/awardNode"), "GiftBtnIcon": ref("Panel/giftNode/GiftBtnPos/GiftBtnIcon"),
            "ProParticleObj": ref("Panel/giftNode/ProgressBarNode/ProParticleObj", "ParticleSystem"),
            "GIftParticleObj": ref("Panel/giftNode/GIftParticleObj"), "arrowTask": ref("Panel/giftNode/arrowTask"),
            "downBar": ref("Panel/downBar"), "rightPt": ref("Panel/rightPt", "RectTransform"),
            "isBackPressed": True}}],
        "children": [node("GrayBg", None, [image(None, "#00000099", True), prefabnodes.fit_screen()]), panel]})


if __name__ == "__main__":
    make_art()
    event_task_item()
    small_award_item()
    photo_item()
    task_view()
    prefabnodes.add_ui_texts(os.path.join(ROOT, "data", "Config", "Lang", "Lang_UI_en.json"),
                             [("Album_Photo_NotYet", "No photo here yet.\nFinish tasks to collect it!")])
    story_screen_views.make_story_screen_views()
