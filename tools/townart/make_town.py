#!/usr/bin/python3
"""Writes the default data pack's two towns (the output is committed; run again only to change it):

  data/Config/Story/TownMap.json, TownSlotList<t>.json, Cosplay<t>.json, TownMapPoint<t>.json (with
  the restaurant's tables, through tools/restaurantart/make_restaurant.py),
  TownSlotActionList.json                       the town tables
  data/Prefab/Town/TownMap_<t>.json              the big maps (background, the default-open area with its
                                                 slot anchors, lock signs and placeholders of locked areas)
  data/Prefab/Town/TownMap_<t>_area_<n>.json     the areas that open later (ground, slot anchors)
  data/Prefab/Town/Slots/<key>.json              the slot looks, named as the slot manager composes them:
                                                 <themePre><skin> (static), <themePre><skin>_<skin> (reveal),
                                                 <themePre>scaffold (a slot under construction)
  data/Prefab/Town/Effect_areaLock_open.json, UICloudFlipEffectView.json, UISwitchMapSlider.json
  data/Anim/Town/*.json                          the clips (slot build, centre and over; lock opening; clouds)
  data/Atlas/town/*.png                          the pictures: ground per area, a building per slot and skin,
                                                 empty plot, scaffold, lock sign, fence, clouds, points, ship, plane

At its end it runs the modules beside it that add to these maps: build_art, town_handles_art, town_life,
town_dining_car (the dining car's truck in town 2) and slot_touch; the skin rows get their prices from
tools/skinart (make_skin_art.price_skins), so the skin tables are written whole.

Town 2 is where every player starts; town 1 opens through conditions 16 and 17. Positions are world units
(100 design pixels); the town camera starts at (17.593, 5.324) and sees about 4.3 x 7.7 units there.
Colours come from one seeded generator (SEED), so the same run gives the same bytes. Needs Python 3 with
PIL (Debian: python3-pil). After running it, regenerate the resource tables (docs/resources-and-tables.md).
"""
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

import build_art

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
sys.path.insert(0, os.path.join(ROOT, "tools"))
from prefabnodes import fit_screen  # noqa: E402
SEED = 3011
SCALE = 4

SCAFFOLD_ACTION = "scaffold"
# The first cleaning spot of town 2 stands dirty from the start: its rubbish is drawn in the map (areas that
# open later get their spots' dirt skins when they open). The first task cleans it and builds the spot,
# whose one skin is the cleaned ground; so does every cleaning spot's task.
FIRST_SPOT = 2901
RUBBISH_PICTURE = "town_rubbish"
# The café's terrace lies under leaves and old crates until its task sweeps it and the café's look takes
# the anchor's place.
CAFE_SLOT, LITTER_PICTURE = 2001, "town_terrace_litter"
CLIP_BUILD, CLIP_CENTER, CLIP_OVER = "slot_build_ani", "slot_center_ani", "slot_over_ani"

# MapPartName values by (town, area).
PART = {(1, 0): 10, (1, 1): 11, (1, 2): 12, (1, 3): 13, (2, 0): 20, (2, 1): 21, (2, 2): 22, (2, 3): 23, (2, 6): 26}

# Areas: (town, area, aiAreaID, defalutUnLock, hotUpdateArea, centre, size, ground colour).
AREAS = [
    (1, 1, 101, True, 0, (17.6, 6.0), (4.6, 5.4), (196, 172, 120)),
    (1, 2, 102, False, 0, (17.6, 1.9), (4.6, 2.8), (170, 150, 110)),
    (1, 3, 103, False, 1, (17.6, 10.3), (4.6, 3.2), (186, 160, 130)),
    (2, 1, 201, True, 0, (17.6, 6.0), (4.6, 5.4), (214, 196, 150)),
    (2, 2, 202, False, 0, (17.6, 1.9), (4.6, 2.8), (200, 182, 140)),
    (2, 3, 203, False, 1, (17.6, 10.3), (4.6, 3.2), (190, 170, 150)),
    (2, 6, 206, False, 0, (21.9, 6.0), (3.8, 5.4), (206, 188, 132)),
]


def camera_rect(town):
    """The camera's range over a town: its areas and, around them, room for the home screen over the
    town (the top bar, the icon columns beside and the Play row below) and for the camera's own limit
    (it keeps a view 2.3 orthographic sizes high and 1.4 wider than the screen inside the range), so every
    edge of the town can come out from under the home screen and no drag leaves the town. At least the
    limit's view at the farthest zoom (1.25), so the range never closes up; x;y;width;height."""
    x0 = min(c[0] - sz[0] / 2 for (t, _, _, _, _, c, sz, _) in AREAS if t == town)
    x1 = max(c[0] + sz[0] / 2 for (t, _, _, _, _, c, sz, _) in AREAS if t == town)
    y0 = min(c[1] - sz[1] / 2 for (t, _, _, _, _, c, sz, _) in AREAS if t == town)
    y1 = max(c[1] + sz[1] / 2 for (t, _, _, _, _, c, sz, _) in AREAS if t == town)
    # World units at scale 1: the screen is 11.36 high (100 design pixels a unit), 640 x 1136 design.
    ortho, aspect, farthest = 5.68, 640 / 1136, 1.25
    limit_h = ortho * 2.3
    limit_w = limit_h * aspect + 1.4
    beside = 1.4 + (limit_w - 2 * ortho * aspect) / 2      # an icon column, and the limit's extra width
    above = 0.96 + (limit_h - 2 * ortho) / 2                # the top bar
    below = 1.76 + (limit_h - 2 * ortho) / 2                # the Play row
    x0, x1, y0, y1 = x0 - beside, x1 + beside, y0 - below, y1 + above
    least_w, least_h = limit_w * farthest + 0.2, limit_h * farthest + 0.2
    if x1 - x0 < least_w:
        x0, x1 = (x0 + x1 - least_w) / 2, (x0 + x1 + least_w) / 2
    if y1 - y0 < least_h:
        y0, y1 = (y0 + y1 - least_h) / 2, (y0 + y1 + least_h) / 2
    return ";".join("%g" % round(v, 2) for v in (x0, y0, x1 - x0, y1 - y0))


MAP_ROWS = {
    1: {"aiAreaID": 100, "enterMapPosSlotID": 1002, "maxCameraScale": 0.8, "cameraMoveRect": camera_rect(1)},
    2: {"aiAreaID": 200, "enterMapPosSlotID": 2001, "maxCameraScale": 0.8, "cameraMoveRect": camera_rect(2)},
}
AREA_FOCUS = {(2, 6): 2060, (1, 1): 1002, (2, 1): 2001}
# The task day a locked area opens on, where it is not its number: town 2's east terrace opens on day 3,
# with the third area, since the day-3 task 1201 builds its terrace.
AREA_OPEN_DAY = {(2, 6): 3}

# Slots: (id, area, themePre, slotType, specialLogic, skins, shape, name); positions are laid out per area.
SLOTS = {
    1: [
        (1001, 1, "r1_door_", 10, 10, 2, "door", "restaurant door"),
        (1002, 1, "r1_bakery_", 0, 0, 1, "bakery", "bakery"),
        (1003, 1, "r1_flower_", 8, 0, 2, "flowers", "flower bed"),
        (1004, 1, "r1_fountain_", 0, 0, 3, "round", "fountain"),
        (1010, 1, "r1_menu_", 12, 12, 2, "sign", "menu board"),
        (1026, 1, "r1_kitchendoor_", 23, 23, 1, "door", "kitchen door"),
        (1131, 1, "r1_sculpture_", 36, 36, 2, "round", "sculpture"),
        (1167, 1, "r1_stool_", 36, 36, 1, "box", "stool sculpture"),
        (1030, 2, "r1_window_", 33, 33, 2, "window", "kitchen window"),
        (1050, 2, "r1_halldoor_", 35, 35, 1, "door", "hall door"),
        (1051, 2, "r1_halldoor2_", 35, 35, 1, "door", "hall door, second wing"),
        (1060, 3, "r1_jukebox_", 37, 37, 2, "box", "jukebox"),
    ],
    2: [
        (2001, 1, "r2_cafe_", 0, 0, 1, "cafe", "cafe"),
        (2002, 1, "r2_kiosk_", 0, 0, 2, "kiosk", "kiosk"),
        (2003, 1, "r2_garden_", 8, 0, 3, "tree", "garden"),
        (2013, 1, "r2_lobbywall_", 3, 3, 2, "wall", "lobby wall"),
        (2014, 1, "r2_vase_", 17, 0, 2, "round", "lobby vase"),
        (2016, 1, "r2_lamp_", 18, 0, 2, "lamp", "lobby lamp"),
        (2020, 1, "r2_weeds_", 21, 21, 1, "weeds", "weeds"),
        (2021, 1, "r2_carton_", 22, 22, 1, "box", "cartons"),
        (2286, 1, "r2_passstatue_", 36, 301, 2, "round", "season pass statue"),
        (2030, 1, "r2_landmark_", 0, 200, 1, "sign", "special slot"),
        (2031, 1, "r2_unlock_", 0, 100, 1, "sign", "area gate"),
        (2901, 1, "r2_clean1_", 0, 300, 1, "weeds", "cleaning spot 1"),
        # The bakery of the bakery street; its themePre stays, as the players' saved looks name it.
        (2040, 2, "r2_hallbar_", 0, 0, 2, "bakery", "street bakery"),
        (2041, 2, "r2_stage_", 0, 0, 1, "lamps", "stage"),
        (2905, 2, "r2_clean5_", 0, 300, 1, "weeds", "cleaning spot 5"),
        (2050, 3, "r2_ktv_", 0, 0, 2, "karaoke", "karaoke room"),
        (2911, 3, "r2_clean11_", 0, 300, 1, "weeds", "cleaning spot 11"),
        (2060, 6, "r2_outyou_", 0, 0, 2, "bench", "east terrace"),
        (2914, 6, "r2_clean14_", 0, 300, 1, "weeds", "cleaning spot 14"),
        (10030, 6, "r2_spot30_", 0, 300, 2, "weeds", "beach spot 30"),
    ],
}

# Skins added to slots after the towns were first drawn, so the chooser has slots listing three, four and
# five skins: (town, slot) -> how many more. Their rows follow the slot's own; their pictures take colours
# from a generator of their own per slot, so every other picture stays as it was.
EXTRA_SKINS = {(1, 1004): 1, (1, 1003): 4, (2, 2003): 2}


def is_cleaning_spot(sid, special):
    """A cleaning spot a task of the line cleans: its task shows the spot's one skin, the cleaned ground."""
    return special == 300 and 2901 <= sid <= 2916


def skin_count(town, sid, skins):
    return skins + EXTRA_SKINS.get((town, sid), 0)


def save_png(img, name):
    path = os.path.join(DATA, "Atlas", "town", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def save_json(obj, *parts, compact=False):
    path = os.path.join(DATA, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in obj["list"]) + "\n]}\n")
        else:
            json.dump(obj, f, ensure_ascii=False, indent=1)
            f.write("\n")


def canvas(w, h):
    img = Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def done(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def darker(c, f):
    return tuple(int(v * f) for v in c[:3]) + (255,)


def S(*v):
    return [x * SCALE for x in v]


# ---- pictures

def flat(colour, w=64, h=64, speckle=None, rng=None):
    img = Image.new("RGBA", (w, h), colour + (255,))
    if speckle and rng:
        d = ImageDraw.Draw(img)
        for _ in range(40):
            x, y = rng.randrange(w), rng.randrange(h)
            d.point((x, y), fill=speckle + (255,))
    return img


# A ground picture drawn at a size of its own is stretched over it, each of its pixels over size / pixels
# units. The 64-pixel tiles stand as they are on an area's square (a pixel a fourteenth of a unit); a
# larger ground repeats its tile over a picture of GROUND_PX pixels a unit, so its speckles stay as fine
# and no speckle is stretched into a plain block.
GROUND_PX = 14
LAND = (32.7, 22)  # the grass under a whole map, in units


def spread(tile, size):
    w, h = (max(1, round(v * GROUND_PX)) for v in size)
    img = Image.new("RGBA", (w, h))
    for y in range(0, h, tile.height):
        for x in range(0, w, tile.width):
            img.paste(tile, (x, y))
    return img


def plot_picture():
    img, d = canvas(120, 80)
    d.ellipse(S(6, 10, 114, 74), fill=(150, 110, 70, 255), outline=(110, 78, 48, 255), width=4 * SCALE)
    for i in range(3):
        y = 30 + i * 14
        d.line(S(26, y, 94, y), fill=(124, 90, 58, 255), width=3 * SCALE)
    return done(img, 120, 80)


def rubbish_picture():
    """The first cleaning spot's rubbish: two bin bags, a box and scraps of paper."""
    img, d = canvas(120, 90)
    d.polygon(S(62, 84, 70, 40, 94, 34, 110, 50, 112, 84), fill=(176, 132, 78, 255), outline=(112, 80, 44, 255))
    d.line(S(70, 40, 112, 84), fill=(140, 100, 58, 255), width=2 * SCALE)
    for (x0, y0, x1, y1) in ((8, 40, 56, 86), (38, 50, 80, 88)):
        bag, edge, cx = (74, 96, 84, 255), (40, 54, 46, 255), (x0 + x1) // 2
        d.rounded_rectangle(S(x0, y0, x1, y1), radius=16 * SCALE, fill=bag, outline=edge, width=3 * SCALE)
        d.line(S(cx - 8, y0 + 14, cx - 4, y1 - 10), fill=edge, width=2 * SCALE)
        d.polygon(S(cx - 4, y0 + 2, cx - 12, y0 - 12, cx, y0 - 4, cx + 12, y0 - 12, cx + 4, y0 + 2), fill=bag, outline=edge)
    for (x, y) in ((14, 80), (90, 86), (50, 30)):
        d.polygon(S(x, y, x + 12, y - 4, x + 10, y + 6), fill=(236, 232, 214, 255), outline=(160, 150, 130, 255))
    return done(img, 120, 90)


def litter_picture():
    """The café's terrace before it is swept: fallen leaves over its paving, two old crates."""
    img, d = canvas(120, 90)
    d.rounded_rectangle(S(4, 34, 116, 86), radius=6 * SCALE, fill=(196, 178, 146, 255), outline=(150, 130, 100, 255),
                        width=2 * SCALE)
    for (x0, y0, s) in ((14, 24, 30), (40, 40, 26)):
        wood, edge = (170, 124, 72, 255), (104, 72, 40, 255)
        d.rectangle(S(x0, y0, x0 + s, y0 + s), fill=wood, outline=edge, width=2 * SCALE)
        for k in (1, 2):
            d.line(S(x0, y0 + s * k / 3, x0 + s, y0 + s * k / 3), fill=edge, width=SCALE)
        d.line(S(x0, y0, x0 + s, y0 + s), fill=edge, width=2 * SCALE)
    leaves = ((78, 46, 0), (96, 60, 1), (70, 72, 2), (104, 78, 0), (22, 74, 1), (88, 36, 2), (56, 80, 0), (10, 60, 2))
    for (x, y, k) in leaves:
        colour = ((214, 120, 40, 255), (190, 70, 40, 255), (226, 180, 60, 255))[k]
        d.polygon(S(x - 7, y, x - 2, y - 5, x + 7, y - 2, x + 3, y + 5), fill=colour, outline=darker(colour, 0.6))
        d.line(S(x - 7, y, x + 7, y - 2), fill=darker(colour, 0.6), width=SCALE)
    return done(img, 120, 90)


def swept_picture():
    """What the first cleaning spot shows once cleaned: clean ground with a glint or two."""
    img, d = canvas(120, 90)
    for (cx, cy, r) in ((40, 56, 12), (78, 42, 8), (88, 70, 6)):
        d.polygon(S(cx, cy - r, cx + r // 3, cy - r // 3, cx + r, cy, cx + r // 3, cy + r // 3,
                    cx, cy + r, cx - r // 3, cy + r // 3, cx - r, cy, cx - r // 3, cy - r // 3),
                  fill=(255, 246, 176, 235))
    return done(img, 120, 90)


# Each shape that stands for something a task names carries one colour of its own that no other shape uses
# (tests/tasks/TaskLineDataTest.cpp reads them to pair a task's words with what its slot's looks show).
WINDOW, TRUNK, FLOWER_HEART = (190, 226, 250, 255), (120, 84, 50, 255), (250, 206, 64, 255)
SLAB, LAMP_LIGHT = (178, 170, 156, 255), (255, 236, 150, 255)


# The shops a task names each have a shape of their own, told apart by their outline as well as by these
# colours: the café's terrace tables, the kiosk's red awning stripes, the bakery's loaves, the kitchen
# window's pie and the karaoke room's bulbs.
CAFE_TABLE, KIOSK_STRIPE, LOAF = (244, 236, 216, 255), (230, 80, 80, 255), (222, 158, 70, 255)
PIE, BULB = (236, 180, 96, 255), (255, 222, 60, 255)
CREAM, DARK_GLASS = (255, 250, 240, 255), (80, 60, 50, 255)


def stripes(d, x0, y0, x1, y1, n, colours, scallop=True):
    """An awning of n stripes in turn of the colours, its foot scalloped."""
    step = (x1 - x0) / n
    for j in range(n):
        a, b = x0 + j * step, x0 + (j + 1) * step
        d.rectangle(S(a, y0, b, y1), fill=colours[j % len(colours)])
        if scallop:
            d.pieslice(S(a, y1 - step / 2, b, y1 + step / 2), 0, 180, fill=colours[j % len(colours)])


def shop(shape, d, wall, roof, outline):
    """The shops of the towns, the skin's colour in their roof, awning or door."""
    edge = darker(roof, 0.6)
    if shape == "cafe":
        # The café behind its terrace: a flat-roofed house with a cup on its sign, a striped awning over
        # the window and door, and in front two tables with their chairs.
        d.rectangle(S(18, 30, 102, 98), fill=wall, outline=outline, width=3 * SCALE)
        d.rectangle(S(14, 24, 106, 34), fill=darker(wall, 0.8), outline=outline, width=2 * SCALE)
        d.rounded_rectangle(S(40, 4, 80, 26), radius=5 * SCALE, fill=roof, outline=edge, width=2 * SCALE)
        d.rounded_rectangle(S(50, 9, 64, 21), radius=2 * SCALE, fill=CREAM)       # the cup on the sign
        d.arc(S(60, 11, 70, 19), 270, 90, fill=CREAM, width=2 * SCALE)
        d.rectangle(S(26, 58, 60, 90), fill=WINDOW, outline=outline, width=2 * SCALE)
        d.rectangle(S(70, 58, 92, 98), fill=darker(wall, 0.6))
        stripes(d, 16, 38, 104, 50, 8, (roof, CREAM))
        d.rectangle(S(2, 98, 118, 128), fill=(206, 186, 150, 255), outline=(150, 130, 100, 255), width=2 * SCALE)
        for cx in (28, 88):                                                      # the terrace's tables
            for sx, back in ((cx - 22, cx - 22), (cx + 14, cx + 20)):           # a chair each side
                d.rectangle(S(back, 96, back + 4, 120), fill=roof, outline=edge)
                d.rectangle(S(sx, 108, sx + 8, 112), fill=roof, outline=edge)
                d.line(S(sx + 4 if back == sx else sx, 112, sx + 4 if back == sx else sx, 120), fill=edge, width=SCALE)
            d.rectangle(S(cx - 2, 108, cx + 2, 122), fill=(90, 80, 70, 255))
            d.ellipse(S(cx - 14, 100, cx + 14, 112), fill=CAFE_TABLE, outline=(140, 124, 100, 255), width=SCALE)
    elif shape == "kiosk":
        # A booth as the task's icon draws it: a peaked roof with its knob, the open hatch under a red and
        # white striped awning, the counter with goods on it.
        d.polygon(S(18, 50, 60, 12, 102, 50), fill=roof, outline=edge)
        d.ellipse(S(55, 4, 65, 14), fill=(250, 210, 60, 255), outline=(90, 60, 30, 255))
        d.rectangle(S(28, 50, 92, 124), fill=wall, outline=outline, width=3 * SCALE)
        d.rectangle(S(36, 62, 84, 90), fill=DARK_GLASS)
        stripes(d, 32, 54, 88, 64, 6, (KIOSK_STRIPE, CREAM))
        for j, col in enumerate(((250, 190, 60), (120, 180, 230), (140, 200, 110))):
            d.rectangle(S(42 + j * 13, 80, 52 + j * 13, 90), fill=col + (255,))
        d.rectangle(S(30, 90, 90, 97), fill=(190, 140, 90, 255), outline=(110, 80, 50, 255), width=SCALE)
        d.rectangle(S(50, 100, 70, 124), fill=darker(wall, 0.6))
    elif shape == "bakery":
        # A bakery: a steep roof with a smoking chimney, a loaf hung as its sign, loaves in the window and
        # a door in the skin's colour.
        d.rectangle(S(80, 14, 92, 40), fill=(150, 90, 70, 255), outline=(90, 54, 40, 255))
        for (x, y, r) in ((86, 8, 5), (94, 2, 4)):
            d.ellipse(S(x - r, y - r, x + r, y + r), fill=(226, 226, 230, 230))
        d.polygon(S(6, 50, 24, 24, 96, 24, 114, 50), fill=roof, outline=edge)
        d.rectangle(S(12, 50, 108, 124), fill=wall, outline=outline, width=3 * SCALE)
        d.rounded_rectangle(S(34, 54, 86, 72), radius=8 * SCALE, fill=LOAF, outline=(140, 90, 40, 255), width=2 * SCALE)
        for x in (46, 58, 70):
            d.line(S(x, 58, x + 6, 68), fill=(170, 110, 50, 255), width=2 * SCALE)
        d.rectangle(S(20, 80, 60, 110), fill=WINDOW, outline=outline, width=2 * SCALE)
        d.rectangle(S(22, 102, 58, 106), fill=(150, 110, 70, 255))
        for x in (24, 40):
            d.ellipse(S(x, 94, x + 14, 104), fill=LOAF)
        d.rectangle(S(70, 80, 96, 124), fill=roof, outline=edge, width=2 * SCALE)
        d.ellipse(S(88, 100, 92, 104), fill=(240, 210, 80, 255))
    elif shape == "window":
        # The kitchen's window in its brick wall: shutters open in the skin's colour, a pie on the sill.
        d.rectangle(S(8, 28, 112, 124), fill=wall, outline=outline, width=3 * SCALE)
        for i, y in enumerate(range(40, 124, 14)):
            d.line(S(8, y, 112, y), fill=darker(wall, 0.8), width=SCALE)
        d.rectangle(S(34, 44, 86, 96), fill=CREAM, outline=outline, width=2 * SCALE)
        d.rectangle(S(40, 50, 80, 92), fill=WINDOW)
        d.line(S(60, 50, 60, 92), fill=CREAM, width=3 * SCALE)
        d.line(S(40, 70, 80, 70), fill=CREAM, width=3 * SCALE)
        for x in (14, 88):
            d.rectangle(S(x, 44, x + 18, 96), fill=roof, outline=edge, width=2 * SCALE)
            for y in range(52, 92, 8):
                d.line(S(x + 3, y, x + 15, y), fill=edge, width=SCALE)
        d.rectangle(S(28, 96, 92, 104), fill=(170, 130, 90, 255), outline=(110, 80, 50, 255))
        d.pieslice(S(46, 84, 74, 104), 180, 360, fill=PIE, outline=(160, 110, 50, 255))
        for x in (54, 66):
            d.arc(S(x - 4, 72, x + 4, 86), 90, 270, fill=(255, 255, 255, 200), width=SCALE)
    elif shape == "karaoke":
        # The karaoke room: a round sign with a note in it, ringed with bulbs, over a double glass door.
        d.rectangle(S(12, 54, 108, 124), fill=wall, outline=outline, width=3 * SCALE)
        d.rectangle(S(8, 48, 112, 58), fill=roof, outline=edge)
        d.ellipse(S(32, 2, 88, 58), fill=roof, outline=edge, width=3 * SCALE)
        for k in range(10):
            a = 2 * math.pi * k / 10
            bx, by = 60 + 24 * math.cos(a), 30 + 24 * math.sin(a)
            d.ellipse(S(bx - 3, by - 3, bx + 3, by + 3), fill=BULB)
        d.ellipse(S(48, 34, 60, 44), fill=CREAM)                                  # the note
        d.rectangle(S(57, 12, 60, 39), fill=CREAM)
        d.polygon(S(60, 12, 72, 18, 72, 24, 60, 18), fill=CREAM)
        d.rectangle(S(38, 76, 82, 124), fill=DARK_GLASS, outline=outline, width=2 * SCALE)
        d.line(S(60, 76, 60, 124), fill=outline, width=2 * SCALE)
        for x in (20, 92):
            d.polygon(S(x - 6, 80, x + 6, 80, x + 2, 92, x - 2, 92), fill=(70, 70, 80, 255))   # the speakers
            d.ellipse(S(x - 4, 96, x + 4, 104), fill=BULB)


SHOPS = ("cafe", "kiosk", "bakery", "window", "karaoke")


# What a sign slot's board says (Debian fonts-dejavu-core): the Old Town's menu board "MENU", the
# harbour's landmark board the town's name and its gate board a greeting; one word, to read at map size.
SIGN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SIGN_WORDS = {1010: ("MENU",), 2030: ("HARBOUR",), 2031: ("WELCOME",)}


def sign_words(d, lines, colour, x0, x1, y0, y1):
    """Lines of capitals centred on a board between x0..x1 and y0..y1, the first one large; each as big
    as fits its share of the board."""
    shares = [0.6, 0.4][:len(lines)] if len(lines) > 1 else [1.0]
    y = y0
    for line, share in zip(lines, shares):
        band = (y1 - y0) * share
        size = int(band * 0.85 * SCALE)
        font = ImageFont.truetype(SIGN_FONT, size)
        while size > 6 and font.getlength(line) > (x1 - x0) * SCALE:
            size -= 1
            font = ImageFont.truetype(SIGN_FONT, size)
        d.text(((x0 + x1) / 2 * SCALE, (y + band / 2) * SCALE), line, font=font, fill=colour, anchor="mm")
        y += band


def building(shape, wall, roof, words=None):
    w, h = 120, 130
    img, d = canvas(w, h)
    outline = darker(wall, 0.55)
    if shape in SHOPS:
        shop(shape, d, wall, roof, outline)
    elif shape == "house":
        d.rectangle(S(16, 52, 104, 124), fill=wall, outline=outline, width=3 * SCALE)
        d.polygon(S(8, 56, 60, 10, 112, 56), fill=roof, outline=darker(roof, 0.6))
        d.rectangle(S(50, 88, 70, 124), fill=darker(wall, 0.6))
        d.rectangle(S(26, 66, 44, 82), fill=WINDOW, outline=outline, width=2 * SCALE)
        d.rectangle(S(76, 66, 94, 82), fill=WINDOW, outline=outline, width=2 * SCALE)
    elif shape == "door":
        d.rectangle(S(20, 20, 100, 124), fill=wall, outline=outline, width=3 * SCALE)
        d.rounded_rectangle(S(38, 44, 82, 124), radius=18 * SCALE, fill=roof, outline=darker(roof, 0.6), width=3 * SCALE)
        d.ellipse(S(70, 84, 78, 92), fill=(240, 210, 80, 255))
    elif shape == "tree":
        d.rectangle(S(54, 80, 66, 124), fill=TRUNK)
        d.ellipse(S(16, 14, 104, 96), fill=roof, outline=darker(roof, 0.6), width=3 * SCALE)
        d.ellipse(S(36, 30, 60, 52), fill=darker(roof, 1.15) if max(roof[:3]) < 220 else roof)
    elif shape == "flowers":
        # A raised bed of dark soil with big flowers on it: the skin's colour, brightened, in the petals and a
        # gold heart each, so the bed reads as flowers at the town's scale.
        d.ellipse(S(4, 90, 116, 128), fill=(84, 56, 34, 255))
        d.ellipse(S(8, 92, 112, 122), fill=(112, 76, 46, 255))
        stem, leaf = (58, 128, 52, 255), (82, 160, 66, 255)
        blooms = ((24, 56, 16), (60, 40, 18), (96, 54, 16), (40, 80, 14), (80, 80, 14))
        for (x, y, r) in blooms:
            d.line(S(x, y, x, 106), fill=stem, width=4 * SCALE)
            d.ellipse(S(x - 12, y + r + 6, x, y + r + 14), fill=leaf)
            d.ellipse(S(x, y + r + 10, x + 12, y + r + 18), fill=leaf)
        top = max(roof[:3])
        petal = tuple(min(255, int(c * 235 / max(top, 1))) for c in roof[:3]) + (255,)
        edge = darker(petal, 0.6)
        for (x, y, r) in blooms:
            for k in range(5):
                a = 2 * math.pi * k / 5 - math.pi / 2
                px, py = x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a)
                q = r * 0.48
                d.ellipse(S(px - q, py - q, px + q, py + q), fill=petal, outline=edge, width=SCALE)
            c = r * 0.32
            d.ellipse(S(x - c, y - c, x + c, y + c), fill=FLOWER_HEART, outline=(176, 130, 30, 255), width=SCALE)
    elif shape == "bench":
        # A park bench seen from a little above: a backrest of two slats, the seat's top and front edge, iron
        # legs and arms, the wood in the skin's colour; the feet stand on a paving slab.
        paint, edge = roof, darker(roof, 0.55)
        iron = (70, 66, 62, 255)
        d.rounded_rectangle(S(2, 110, 118, 126), radius=4 * SCALE, fill=SLAB,
                            outline=(136, 128, 116, 255), width=2 * SCALE)
        for x in (14, 100):
            d.rectangle(S(x, 40, x + 6, 92), fill=iron)               # the back posts
        for y in (42, 60):
            d.rounded_rectangle(S(6, y, 114, y + 14), radius=3 * SCALE, fill=paint, outline=edge, width=2 * SCALE)
        d.polygon(S(12, 80, 108, 80, 116, 94, 4, 94), fill=darker(paint, 1.15) if max(paint[:3]) < 220 else paint,
                  outline=edge)                                        # the seat's top
        d.rounded_rectangle(S(4, 94, 116, 104), radius=2 * SCALE, fill=darker(paint, 0.75), outline=edge,
                            width=2 * SCALE)                           # its front edge
        for x in (10, 104):
            d.rectangle(S(x, 104, x + 6, 118), fill=iron)             # the legs
            d.rounded_rectangle(S(x - 4, 72, x + 10, 78), radius=2 * SCALE, fill=iron)  # the arms
            d.rectangle(S(x + 1, 78, x + 5, 94), fill=iron)
    elif shape == "lamps":
        # A plank deck with two lamp posts on it, their globes lit; the posts and caps in the skin's colours.
        plank, seam = (168, 126, 80, 255), (120, 86, 52, 255)
        d.rectangle(S(4, 100, 116, 126), fill=plank, outline=seam, width=2 * SCALE)
        for x in range(18, 116, 18):
            d.line(S(x, 100, x, 126), fill=seam, width=2 * SCALE)
        post = darker(wall, 0.5)
        for x in (30, 90):
            d.rectangle(S(x - 4, 40, x + 4, 104), fill=post)
            d.rectangle(S(x - 9, 98, x + 9, 104), fill=post)
            d.ellipse(S(x - 18, 2, x + 18, 38), fill=(255, 244, 196, 150))   # the glow around the globe
            d.ellipse(S(x - 12, 8, x + 12, 32), fill=LAMP_LIGHT, outline=(220, 170, 60, 255), width=2 * SCALE)
            d.rectangle(S(x - 10, 4, x + 10, 9), fill=roof, outline=darker(roof, 0.6))
    elif shape == "round":
        d.ellipse(S(14, 60, 106, 124), fill=wall, outline=outline, width=3 * SCALE)
        d.ellipse(S(34, 16, 86, 76), fill=roof, outline=darker(roof, 0.6), width=3 * SCALE)
    elif shape == "sign":
        d.rectangle(S(56, 70, 64, 124), fill=(110, 80, 50, 255))
        d.rounded_rectangle(S(14, 20, 106, 80), radius=10 * SCALE, fill=wall, outline=outline, width=4 * SCALE)
        if words:
            sign_words(d, words, darker(roof, 0.8), 24, 96, 30, 72)
        else:
            d.rectangle(S(28, 38, 92, 46), fill=roof)
            d.rectangle(S(28, 54, 76, 62), fill=roof)
    elif shape == "wall":
        d.rectangle(S(6, 40, 114, 124), fill=wall, outline=outline, width=3 * SCALE)
        for y in (60, 82, 104):
            d.line(S(6, y, 114, y), fill=outline, width=2 * SCALE)
        d.rectangle(S(6, 30, 114, 44), fill=roof)
    elif shape == "lamp":
        d.rectangle(S(56, 40, 64, 124), fill=darker(wall, 0.5))
        d.ellipse(S(38, 12, 82, 52), fill=roof, outline=darker(roof, 0.6), width=3 * SCALE)
        d.rectangle(S(40, 116, 80, 124), fill=darker(wall, 0.5))
    elif shape == "weeds":
        for i, x in enumerate(range(14, 106, 12)):
            top = 40 + (i * 17) % 36
            d.polygon(S(x, 124, x + 6, top, x + 12, 124), fill=roof, outline=darker(roof, 0.6))
    else:  # box
        d.rectangle(S(18, 48, 102, 124), fill=wall, outline=outline, width=4 * SCALE)
        d.line(S(18, 48, 102, 124), fill=outline, width=3 * SCALE)
        d.line(S(102, 48, 18, 124), fill=outline, width=3 * SCALE)
        d.rectangle(S(18, 40, 102, 50), fill=roof)
    return done(img, w, h)


def scaffold_picture():
    img, d = canvas(120, 130)
    wood = (168, 120, 64, 255)
    for x in (14, 60, 104):
        d.rectangle(S(x - 3, 10, x + 3, 126), fill=wood)
    for y in (20, 58, 96):
        d.rectangle(S(10, y - 3, 110, y + 3), fill=wood)
    d.line(S(14, 20, 60, 58), fill=wood, width=4 * SCALE)
    d.line(S(60, 58, 104, 96), fill=wood, width=4 * SCALE)
    d.line(S(60, 20, 104, 58), fill=wood, width=4 * SCALE)
    # A striped barrier across the foot (yellow and dark bands on two legs), as a building site is fenced
    # off: a plain yellow plank read as an empty progress bar or a sign with its words missing.
    dark = (60, 50, 20, 255)
    for x in (36, 84):
        d.rectangle(S(x - 3, 112, x + 3, 128), fill=dark)
    bar = Image.new("RGBA", tuple(S(64, 16)), (240, 196, 40, 255))
    bd = ImageDraw.Draw(bar)
    for k in range(-16, 64, 16):
        bd.polygon(S(k, 16, k + 8, 0, k + 16, 0, k + 8, 16), fill=dark)
    img.paste(bar, tuple(S(28, 100)))
    d.rectangle(S(28, 100, 92, 116), outline=dark, width=3 * SCALE)
    return done(img, 120, 130)


def lock_picture():
    img, d = canvas(100, 110)
    d.rounded_rectangle(S(8, 34, 92, 102), radius=12 * SCALE, fill=(120, 84, 52, 255), outline=(70, 48, 28, 255),
                        width=4 * SCALE)
    d.arc(S(30, 6, 70, 56), 180, 360, fill=(200, 200, 210, 255), width=8 * SCALE)
    d.rounded_rectangle(S(26, 40, 74, 84), radius=6 * SCALE, fill=(246, 196, 52, 255), outline=(120, 90, 20, 255),
                        width=3 * SCALE)
    d.ellipse(S(44, 52, 56, 64), fill=(90, 60, 20, 255))
    d.rectangle(S(48, 60, 52, 74), fill=(90, 60, 20, 255))
    return done(img, 100, 110)


def fence_picture():
    img, d = canvas(140, 50)
    wood = (222, 204, 170, 255)
    for x in range(8, 136, 18):
        d.polygon(S(x, 48, x, 12, x + 6, 4, x + 12, 12, x + 12, 48), fill=wood, outline=(150, 130, 100, 255))
    d.rectangle(S(0, 22, 140, 28), fill=(170, 150, 120, 255))
    return done(img, 140, 50)


def cloud_picture():
    img, d = canvas(256, 160)
    for box in [(10, 60, 120, 150), (60, 20, 180, 140), (140, 50, 246, 150), (40, 90, 220, 156)]:
        d.ellipse(S(*box), fill=(255, 255, 255, 255))
    return done(img, 256, 160)


def point_picture(on):
    img, d = canvas(32, 32)
    fill = (255, 208, 64, 255) if on else (120, 130, 150, 255)
    d.ellipse(S(2, 2, 30, 30), fill=fill, outline=(60, 60, 80, 255), width=2 * SCALE)
    return done(img, 32, 32)


def ship_picture():
    img, d = canvas(64, 48)
    d.polygon(S(4, 30, 60, 30, 50, 44, 12, 44), fill=(200, 60, 50, 255))
    d.rectangle(S(30, 6, 33, 30), fill=(90, 70, 50, 255))
    d.polygon(S(34, 8, 54, 26, 34, 26), fill=(250, 250, 250, 255))
    return done(img, 64, 48)


def plane_picture():
    img, d = canvas(64, 48)
    d.ellipse(S(6, 18, 58, 30), fill=(240, 240, 250, 255), outline=(80, 90, 120, 255), width=2 * SCALE)
    d.polygon(S(26, 22, 40, 22, 30, 4), fill=(80, 140, 220, 255))
    d.polygon(S(26, 26, 40, 26, 30, 44), fill=(80, 140, 220, 255))
    return done(img, 64, 48)


def star_picture():
    img, d = canvas(64, 64)
    d.polygon(S(32, 2, 40, 24, 62, 32, 40, 40, 32, 62, 24, 40, 2, 32, 24, 24), fill=(255, 240, 150, 255))
    return done(img, 64, 64)


# ---- layout helpers

def clip_file(name, length, curves):
    save_json({"name": name, "length": length, "frameRate": 30, "wrapMode": "Once", "curves": curves},
              "Anim", "Town", name + ".json")


def on_layer(obj, layer):
    """The object's sprite sorted on the sorting layer `layer`."""
    obj["components"][0]["fields"]["sortingLayerName"] = layer
    return obj


def sprite_obj(name, sprite, pos=(0, 0, 0), order=0, size=None, active=True):
    fields = {"sprite": sprite, "sortingOrder": order}
    if size:
        fields["drawMode"] = 1
        fields["size"] = list(size)
    o = {"name": name, "layer": "TownView", "transform": {"pos": list(pos)},
         "components": [{"type": "SpriteRenderer", "fields": fields}]}
    if not active:
        o["active"] = False
    return o


def order_for(y):
    return 20 + int((12 - y) * 10)


# A locked area's sign, its label and the star of its opening: over every plot and building (their orders
# follow the rows, up to about 130; the placement may move a sign onto the rows below it), under the slots'
# build and skin marks (build_art.SIGN_ORDER and up).
LOCK_ORDER = 190
# The lock signs (and the star of their opening) sort on the "UI" layer, drawn after the figures' own
# "Character" layer: a townsperson walking past a locked area passes under its sign, not over it.
LOCK_LAYER = "UI"


def slot_positions(n, centre, size):
    cols = 3
    rows = (n + cols - 1) // cols
    cx, cy = centre
    w, h = size
    out = []
    for i in range(n):
        r, c = divmod(i, cols)
        x = cx - w / 2 + w * (c + 0.5) / cols
        y = cy + h / 2 - h * (r + 0.5) / max(rows, 1)
        out.append((round(x, 3), round(y, 3)))
    return out


# Slots set off their place in the area's grid (units right, up): the lobby lamp stood in the garden's
# column, just under the tree's trunk, so a planted tree looked as if it stood on the lamp post; it
# stands to the right of the trunk, its plot still on the square.
GRID_NUDGE = {2016: (0.4, 0.0)}


def area_slot_positions(slots, centre, size):
    """Where an area's slots stand: the area's grid (slot_positions), each set off by GRID_NUDGE."""
    grid = slot_positions(len(slots), (centre[0], centre[1] - 0.2), (size[0] - 0.6, size[1] - 1.0))
    out = []
    for s, (x, y) in zip(slots, grid):
        dx, dy = GRID_NUDGE.get(s[0], (0.0, 0.0))
        out.append((round(x + dx, 3), round(y + dy, 3)))
    return out


def area_holder(town, area, ai, centre, size, ground_name, slots, positions, holder_name):
    """The area's object: its ground, then one anchor per slot (an empty plot under each)."""
    anchors = []
    entries = []
    for (sid, _a, theme, *_rest), (x, y) in zip(slots, positions):
        lx, ly = round(x - centre[0], 3), round(y - centre[1], 3)
        ground = sprite_obj("Plot", "town_plot", (0, -0.35, 0), order_for(y) - 1)
        if sid == FIRST_SPOT:  # no area opening lays its dirt: it lies here from the start
            ground = sprite_obj("Rubbish", RUBBISH_PICTURE, (0, 0.1, 0), order_for(y))
        if sid == CAFE_SLOT:
            ground = sprite_obj("Litter", LITTER_PICTURE, (0, 0.1, 0), order_for(y))
        anchors.append({"name": "pos_" + theme, "layer": "TownView", "transform": {"pos": [lx, ly, 0]},
                        "children": [ground]})
        entries.append({"slotID": sid, "slotPosTran": {"ref": holder_name + "/pos_" + theme},
                        "cosplayImgLocalPosition": [0, 0.9, 0], "cameraLocalPosition": [0, 0.2, 0]})
    return {"name": holder_name, "layer": "TownView", "transform": {"pos": [centre[0], centre[1], 0]},
            "components": [{"type": "SlotMonoList", "fields": {"SlotMonoDataList": entries}}],
            "children": [sprite_obj("Ground", ground_name, (0, 0, 0), 2, size)] + anchors}


def main():
    rng = random.Random(SEED)
    # Tables.
    town_map, slot_rows, cosplay_rows, point_rows = [], {1: [], 2: []}, {1: [], 2: []}, {1: [], 2: []}
    for town in (1, 2):
        row = {"id": town, "areaID": 0, "defalutUnLock": True}
        row.update(MAP_ROWS[town])
        town_map.append(row)
        for (t, area, ai, default, hot, centre, size, colour) in AREAS:
            if t != town:
                continue
            town_map.append({"id": town, "areaID": area, "aiAreaID": ai, "unlockType": 0 if default else 2,
                             "unlockNumber": 0 if default else AREA_OPEN_DAY.get((town, area), area), "enterAreaPosSlotID": AREA_FOCUS.get((town, area), 0),
                             "prosperityPlus": 10 * area, "hotUpdateArea": hot, "defalutUnLock": default})
    ai_of = {(t, a): ai for (t, a, ai, *_r) in AREAS}
    for town, slots in SLOTS.items():
        for (sid, area, theme, stype, special, skins, shape, name) in slots:
            slot_rows[town].append({"id": sid, "name": name, "themePre": theme, "slotType": stype,
                                    "buildEffect": "Effect_slot_build", "overEffect": "", "linkAction": "",
                                    "specialLogic": special, "clickEffect": 1, "aiAreaID": ai_of[(town, area)]})
            for k in range(1, skin_count(town, sid, skins) + 1):
                cosplay_rows[town].append({"id": k, "des": "Cosplay_" + theme + str(k), "slotID": sid,
                                           "consumeType": 0 if k == 1 else 1, "consumeNum": 0 if k == 1 else 50 * k,
                                           "prosperityReward": 5 * k, "fileName": "pic_" + theme + str(k)})
    # A link between the bakery and the fountain of town 1 (a tap on one sways the other).
    slot_rows[1][1]["linkAction"] = "pic_r1_bakery_1#1004"
    save_json({"list": town_map}, "Config", "Story", "TownMap.json", compact=True)
    for town in (1, 2):
        save_json({"list": slot_rows[town]}, "Config", "Story", "TownSlotList%d.json" % town, compact=True)
        save_json({"list": cosplay_rows[town]}, "Config", "Story", "Cosplay%d.json" % town, compact=True)
    save_json({"list": [
        {"id": 1, "action": "", "actionCmd": 9998},
        {"id": 2, "action": "", "actionCmd": 9997},
        {"id": 3, "action": SCAFFOLD_ACTION, "actionCmd": 9999},
        {"id": 4, "action": CLIP_BUILD, "actionCmd": 20000},
        {"id": 5, "action": CLIP_CENTER, "actionCmd": 20001},
        {"id": 6, "action": CLIP_OVER, "actionCmd": 20002},
    ]}, "Config", "Story", "TownSlotActionList.json", compact=True)

    # Pictures.
    save_png(plot_picture(), "town_plot")
    save_png(rubbish_picture(), RUBBISH_PICTURE)
    save_png(litter_picture(), LITTER_PICTURE)
    save_png(scaffold_picture(), "town_scaffold")
    save_png(lock_picture(), "town_lock")
    save_png(fence_picture(), "town_fence")
    save_png(cloud_picture(), "town_cloud")
    save_png(point_picture(False), "town_point_off")
    save_png(point_picture(True), "town_point_on")
    save_png(ship_picture(), "town_ship")
    save_png(plane_picture(), "town_plane")
    save_png(star_picture(), "town_star")
    save_png(spread(flat((96, 160, 84), speckle=(80, 140, 70), rng=rng), LAND), "town_bg_1")
    save_png(spread(flat((104, 170, 92), speckle=(88, 150, 78), rng=rng), LAND), "town_bg_2")
    for (t, a, ai, default, hot, centre, size, colour) in AREAS:
        save_png(flat(colour, speckle=tuple(max(0, c - 18) for c in colour), rng=rng), "town_ground_%d_%d" % (t, a))
    for town, slots in SLOTS.items():
        for (sid, area, theme, stype, special, skins, shape, name) in slots:
            wall = tuple(rng.randrange(150, 240) for _ in range(3)) + (255,)
            for k in range(1, skins + 1):
                roof = tuple(rng.randrange(40, 220) for _ in range(3)) + (255,)
                if is_cleaning_spot(sid, special):  # its one skin is the cleaned ground (the colours are drawn all the same)
                    save_png(swept_picture(), "pic_" + theme + str(k))
                    continue
                save_png(building(shape, wall, roof, SIGN_WORDS.get(sid)), "pic_" + theme + str(k))
            extra = random.Random(SEED * 10000 + sid)
            for k in range(skins + 1, skin_count(town, sid, skins) + 1):
                roof = tuple(extra.randrange(40, 220) for _ in range(3)) + (255,)
                save_png(building(shape, wall, roof, SIGN_WORDS.get(sid)), "pic_" + theme + str(k))

    # Clips.
    def clip(name, length, curves):
        save_json({"name": name, "length": length, "frameRate": 30, "wrapMode": "Once", "curves": curves},
                  "Anim", "Town", name + ".json")
    pop = [{"path": "Look", "property": p, "keys": [[0, 0.6], [0.3, 1.15], [0.6, 1.0]]}
           for p in ("localScale.x", "localScale.y")]
    clip(CLIP_BUILD, 0.6, pop)
    clip(CLIP_CENTER, 0.4, [{"path": "Look", "property": "localScale.y", "keys": [[0, 1], [0.2, 1.1], [0.4, 1]]}])
    clip(CLIP_OVER, 0.5, [{"path": "Look", "property": "localScale.x", "keys": [[0, 1], [0.25, 1.1], [0.5, 1]]}])
    clip("areaLock_begin_ani", 0.6, [{"path": "Sign", "property": "localScale.x", "keys": [[0, 1], [0.3, 1.3], [0.6, 0]]},
                                     {"path": "Sign", "property": "localScale.y", "keys": [[0, 1], [0.3, 1.3], [0.6, 0]]}])
    clip("cloud_guochang_begin_ani", 0.5, [{"path": "Clouds", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}])
    clip("cloud_guochang_over_ani", 0.5, [{"path": "Clouds", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}])
    clip("town_point_lit_ani", 0.3, [{"path": "", "property": "localScale.x", "keys": [[0, 1.4], [0.3, 1]]},
                                     {"path": "", "property": "localScale.y", "keys": [[0, 1.4], [0.3, 1]]}])

    # Where each slot stands: the looks take their anchor's drawing order (lower rows in front).
    slot_pos = {}
    for (t, a, ai, default, hot, centre, size, colour) in AREAS:
        slots = [s for s in SLOTS[t] if s[1] == a]
        for s, pos in zip(slots, area_slot_positions(slots, centre, size)):
            slot_pos[s[0]] = pos

    # Slot looks.
    def look(key, picture, animated, order):
        comps = []
        if animated:
            comps.append({"type": "Animation", "fields": {"clips": ["Anim/Town/" + CLIP_BUILD, "Anim/Town/" + CLIP_CENTER,
                                                                    "Anim/Town/" + CLIP_OVER], "playAutomatically": False}})
        save_json({"name": key, "layer": "TownView", "transform": {}, "components": comps,
                   "children": [sprite_obj("Look", picture, (0, 0.25, 0), order)]}, "Prefab", "Town", "Slots", key + ".json")
    for town, slots in SLOTS.items():
        for (sid, area, theme, stype, special, skins, shape, name) in slots:
            order = order_for(slot_pos[sid][1])
            for k in range(1, skin_count(town, sid, skins) + 1):
                look(theme + str(k), "pic_" + theme + str(k), True, order)
                look(theme + str(k) + "_" + str(k), "pic_" + theme + str(k), True, order)
            look(theme + SCAFFOLD_ACTION, "town_scaffold", False, order)
    save_json({"name": "Effect_slot_build", "layer": "TownView", "transform": {},
               "children": [sprite_obj("Star", "town_star", (0, 0.6, 0), 90)]}, "Prefab", "Town", "Effect_slot_build.json")

    for town in (1, 2):
        # The ground reaches far past the camera's range (what shows past the town's edge on a spring-back);
        # it is not the map's "TownBackground", whose sprite would give the camera the whole ground as its range.
        # It is centred on that range, which reaches below the areas (room for the Play row), so whatever the
        # camera can show stands on it.
        rx, ry, rw, rh = (float(v) for v in MAP_ROWS[town]["cameraMoveRect"].split(";"))
        land_centre = (round(rx + rw / 2, 3), round(ry + rh / 2, 3), 0)
        children = [sprite_obj("Land", "town_bg_%d" % town, land_centre, 0, LAND)]
        for (t, a, ai, default, hot, centre, size, colour) in AREAS:
            if t != town:
                continue
            slots = [s for s in SLOTS[town] if s[1] == a]
            positions = area_slot_positions(slots, centre, size)
            holder = "TownMap_%d_area_%d" % (town, a)
            obj = area_holder(town, a, ai, centre, size, "town_ground_%d_%d" % (t, a), slots, positions, holder)
            if default:
                obj["name"] = "Area_%d" % a
                for e in obj["components"][0]["fields"]["SlotMonoDataList"]:
                    e["slotPosTran"]["ref"] = e["slotPosTran"]["ref"].replace(holder, "Area_%d" % a)
                children.append(obj)
                continue
            obj["components"][0]["fields"]["specailAreaID_LowPolygonLayer"] = 0
            for e in obj["components"][0]["fields"]["SlotMonoDataList"]:
                e["slotPosTran"]["ref"] = e["slotPosTran"]["ref"][len(holder) + 1:]
            root = dict(obj)
            root["transform"] = {"pos": [centre[0], centre[1], 0]}
            save_json(root, "Prefab", "Town", holder + ".json")
            # The locked area on the big map: a fence placeholder and the lock sign with its label.
            children.append({"name": "Placeholder_%d" % a, "layer": "TownView",
                             "transform": {"pos": [centre[0], centre[1], 0]},
                             "components": [{"type": "TownMapAreaTag", "fields": {"MapPartName": PART[(town, a)]}}],
                             "children": [sprite_obj("Fence", "town_fence", (0, 0, 0), 3, (size[0] - 0.2, 0.5))]})
            label = "Soon" if hot else "Locked"
            children.append({"name": "Lock_%d" % a, "layer": "TownView",
                             "transform": {"pos": [centre[0], centre[1] + 0.3, 0]},
                             "components": [
                                 {"type": "SimplePolygonTouchMono",
                                  "fields": {"areaID": PART[(town, a)], "saveTKV": {"ref": "Lock_%d/Label" % a}}},
                                 {"type": "Animation", "fields": {"clips": ["Anim/Town/areaLock_begin_ani"],
                                                                  "playAutomatically": False}},
                                 {"type": "PolygonCollider2D", "fields": {"points": [[-0.5, -0.55], [0.5, -0.55],
                                                                                     [0.5, 0.55], [-0.5, 0.55]]}}],
                             "children": [on_layer(sprite_obj("Sign", "town_lock", (0, 0, 0), LOCK_ORDER), LOCK_LAYER),
                                          {"name": "Label", "layer": "TownView", "transform": {"pos": [0, -0.85, 0]},
                                           "components": [{"type": "TextMesh", "fields": {
                                               "text": label, "fontSize": 28, "sortingLayerName": LOCK_LAYER,
                                               "sortingOrder": LOCK_ORDER + 1, "color": "#FFFFFFFF"}}]}]})
        save_json({"name": "TownMap_%d" % town, "layer": "TownView", "transform": {}, "children": children},
                  "Prefab", "Town", "TownMap_%d.json" % town)
    save_json({"name": "Effect_areaLock_open", "layer": "TownView", "transform": {},
               "children": [on_layer(sprite_obj("Star", "town_star", (0, 0.2, 0), LOCK_ORDER + 5), LOCK_LAYER)]}, "Prefab", "Town", "Effect_areaLock_open.json")

    # The cloud transition and the switch progress view (UI layouts).
    clouds = []
    for i, (x, y) in enumerate([(-200, 380), (180, 300), (-160, 40), (200, -60), (-180, -360), (160, -420), (0, 180),
                                (0, -220)]):
        clouds.append({"name": "Cloud%d" % i, "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                       "pos": [x, y], "size": [620, 390]},
                       "components": [{"type": "Image", "fields": {"sprite": "town_cloud", "raycastTarget": False}}]})
    save_json({"name": "UICloudFlipEffectView", "layer": "UI",
               "components": [{"type": "UICloudFlipEffectViewLogic", "fields": {"isFullScene": False,
                                                                                "mAnim": {"ref": "", "comp": "Animation"}}},
                              {"type": "Animation", "fields": {"clips": ["Anim/Town/cloud_guochang_begin_ani",
                                                                         "Anim/Town/cloud_guochang_over_ani"],
                                                               "playAutomatically": False}}],
               # the white sky is a child of the clouds' own, so that it alone reaches out over the whole screen
               "children": [{"name": "Clouds", "components": [
                   {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": True}}],
                   "children": [{"name": "Sky", "components": [
                       {"type": "Image", "fields": {"color": "#FFFFFFFF", "raycastTarget": True}}, fit_screen()]}] + clouds}]},
              "Prefab", "Town", "UICloudFlipEffectView.json")
    points = []
    for i in range(5):
        x = -200 + i * 100
        points.append({"name": "Point%d" % i, "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                       "pos": [x, 0], "size": [32, 32]},
                       "components": [{"type": "Image", "fields": {"sprite": "town_point_off", "raycastTarget": False}},
                                      {"type": "Animation", "fields": {"clips": ["Anim/Town/town_point_lit_ani"],
                                                                       "playAutomatically": False}}]})
    bar = {"name": "Bar", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pos": [0, 0], "size": [420, 16]},
           "components": [{"type": "Image", "fields": {"color": "#3A4660FF", "sprite": "ui_btn_round", "raycastTarget": False}},
                          {"type": "Slider", "fields": {"fillRect": {"ref": "Panel/Bar/Fill"}, "interactable": False,
                                                        "transition": 0, "value": 0}}],
           "children": [{"name": "Fill", "components": [{"type": "Image", "fields": {
               "color": "#FFD040FF", "sprite": "ui_btn_round", "raycastTarget": False}}]}]}
    icon = lambda name, sprite, x: {"name": name, "active": False,
                                    "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pos": [x, 56], "size": [64, 48]},
                                    "components": [{"type": "Image", "fields": {"sprite": sprite, "raycastTarget": False}}]}
    save_json({"name": "UISwitchMapSlider", "layer": "UI",
               "components": [{"type": "UISwitchMapSliderLogic", "fields": {
                   "isFullScene": False, "ProgressBarNode": {"ref": "Panel/Bar", "comp": "Slider"},
                   "persList": [{"ref": "Panel/Point%d" % i, "comp": "Image"} for i in range(5)],
                   "sp_plane": {"ref": "Panel/Plane"}, "sp_ship": {"ref": "Panel/Ship"}, "sp_point2": "town_point_on"}}],
               "children": [{"name": "Panel", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pos": [0, 220],
                                                       "size": [520, 160]},
                             "children": [bar] + points + [icon("Ship", "town_ship", -230), icon("Plane", "town_plane", -230)]}]},
              "Prefab", "Town", "UISwitchMapSlider.json")
    # Way points (one per slot, then the restaurant graph) and the restaurant's tables.
    sys.path.insert(0, os.path.join(ROOT, "tools", "restaurantart"))
    __import__("make_restaurant").make(sys.modules[__name__])
    build_art.make_build_art(save_json, save_png, random.Random(SEED + 1), [s[3] for ss in SLOTS.values() for s in ss])
    __import__("town_handles_art").make(sys.modules[__name__])
    __import__("town_life").make(sys.modules[__name__])
    __import__("town_dining_car").make(sys.modules[__name__])
    # The skin rows get their prices from tools/skinart, so Cosplay<t>.json is written in its final form.
    sys.path.insert(0, os.path.join(ROOT, "tools", "skinart"))
    sys.modules.setdefault("make_town", sys.modules[__name__])
    __import__("make_skin_art").price_skins()
    # Touch colliders go on every slot look, the handlers' looks included, so this runs last.
    __import__("slot_touch").apply(DATA)
    # The skin buttons stand on the slots' finished looks.
    build_art.place_skin_buttons(DATA, save_json)


if __name__ == "__main__":
    main()
