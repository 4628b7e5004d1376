#!/usr/bin/env python3
"""Writes the recipe book's data pack (the output is committed; run again only to change it):

  data/Config/CookBook.json            the recipe rows, every column (both tabs, qualities 1-4, sources
                                       1-4, 0 to 3 ingredients, a bought recipe of Type 2, a running
                                       and an ended period, a hidden recipe, a slot build, stories,
                                       an album character; recipes 8 and 10 pick their own closing
                                       stories)
  data/Config/Item.json                the cook-food rows (type 4) with their icons and prices; the
                                       other rows are kept as they are
  data/Atlas/ui_cookbook/*.png         per recipe its picture (the dish drawn as its kind of food: a
                                       cake, a bun, a tart, a bowl ...), its "_sketch" outline and its
                                       "_caipu" menu card; the cook-food icons; the "ui_cb_" sprites (cell
                                       frames, quality badges, lines, marks, book, tabs, buttons)
  data/Prefab/CookBook/*.json          the layouts of the book, its page and cell, the details and
                                       their ingredient cell, the completion screen and the purchase
                                       dialog
  data/Anim/CookBook/*.json            their clips; data/Spine/CookBook_*.json the book's and the check
                                       mark's skeletons
  data/Audio/sound_main_*.wav          the six sounds of the book, the ingredients and the completion
  data/Story/story_<id>.json           the recipes' stories and the four closing stories, with their
                                       "StoryList" rows and their lines in Language_Story_en
  data/Config/Lang/Lang_UI_en.json     the recipes' names and descriptions (other rows kept)

Drawn with PIL from a fixed seed, so a run reproduces the committed files. Run with the system python3.
"""
import json
import math
import os
import random
import struct
import sys
import wave

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import button, image, node, rect, ref, text  # noqa: E402
import prefabnodes  # noqa: E402
from listtable import write_list_table as write_table  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_cookbook")
PREFAB = os.path.join(DATA, "Prefab", "CookBook")
ANIM = os.path.join(DATA, "Anim", "CookBook")
SEED = 4545
# The panels are drawn large and shown scaled on the 640 x 1136 design screen (their clips scale by the same).
BOOK_SCALE = 0.68
DETAILS_SCALE = 0.7
# The book's centre, and the details' panel over it: wide and tall enough to hide the whole book, its
# title banner (620 x 110 at 590 above the book's centre, of the book's scale) included.
BOOK_Y = -20
DETAILS_Y = BOOK_Y + 22
DETAILS_SIZE = (880, 1200)
# The written page's centre right of the book's centre: the paper right of the margin line (x 112 to
# 869 of the 900-wide book picture drawn in art()).
PAGE_SHIFT = (112 + 869) / 2.0 - 450
# The details: the recipe cell (170 wide) and the ingredient cells (150 wide, the joining line 70 long
# from 42 right of the first cell's centre, from 39 left of the second's) meeting its frame.
RECIPE_Y = 180
FOOD_GAP_X = (85 + 112) + (85 + 109) - 150
FOOD_GRID_W = 2 * 150 + FOOD_GAP_X

# ---- the recipes
# (id, key stem, picture, quality, source, source number, foods [(item, count)], type, start, end,
#  AddNPC, BuildID, StoryID, RoleID, Price, OrderCost, OrderReward, CookTime, CharacterID, IsShow, Prosperity)
FOODS = {
    4101: ("Fresh bread", "icon_food_bread", 5, (222, 170, 96)),
    4102: ("Lemonade", "icon_food_lemonade", 6, (250, 226, 90)),
    4103: ("Berry jam", "icon_food_jam", 8, (190, 40, 80)),
    4104: ("Fresh fish", "icon_food_fish", 10, (110, 160, 210)),
    4105: ("Cream", "icon_food_cream", 7, (250, 246, 232)),
    4106: ("Herbs", "icon_food_herbs", 4, (90, 170, 80)),
}
RECIPES = [
    # The task line's recipes: 1 from task 1003, 2 from task 1102, 3 from task 1203.
    dict(ID=1, name="Lemon cake", pic="recipe_lemon_cake", Quality=3, Source=1, SourceNumber=1003,
         foods=[(4101, 2)], Type=1, AddNPC=1, RoleID=2, Prosperity=20,
         desc="A soft sponge with a sharp lemon glaze. Guests queue for it: +{#0} prosperity."),
    dict(ID=2, name="Fish bun", pic="recipe_fish_bun", Quality=2, Source=1, SourceNumber=1102,
         foods=[(4102, 3)], Type=1, Prosperity=15, desc="Warm bread around smoked fish. Worth {#0} prosperity."),
    dict(ID=3, name="Berry tart", pic="recipe_berry_tart", Quality=4, Source=1, SourceNumber=1203,
         foods=[(4103, 2), (4101, 2)], Type=1, StoryID=501, Prosperity=30,
         desc="Crisp pastry heaped with glossy berries: +{#0} prosperity, and a story."),
    dict(ID=4, name="Herb omelette", pic="recipe_herb_omelette", Quality=1, Source=2, SourceNumber=12,
         foods=[(4106, 1)], Type=1, Prosperity=5, desc="Eggs, herbs, a hot pan. Simple and good."),
    dict(ID=5, name="Seaside soup", pic="recipe_seaside_soup", Quality=2, Source=2, SourceNumber=20,
         foods=[(4104, 2), (4106, 1), (4105, 1)], Type=1, BuildID=2050, Prosperity=18,
         desc="Fish, cream and herbs; the karaoke room opens for it. +{#0} prosperity."),
    dict(ID=6, name="Toast", pic="recipe_toast", Quality=1, Source=3, SourceNumber=0, foods=[], Type=1,
         Prosperity=2, desc="Bread, toasted. Nothing to gather: it is made as soon as it is found."),
    dict(ID=7, name="Cream puff", pic="recipe_cream_puff", Quality=3, Source=3, SourceNumber=0,
         foods=[(4105, 2), (4101, 1)], Type=1, Prosperity=22, desc="Light choux with plenty of cream. +{#0}."),
    dict(ID=8, name="Grand feast", pic="recipe_grand_feast", Quality=4, Source=2, SourceNumber=35,
         foods=[(4104, 3), (4103, 2), (4105, 2)], Type=1, AddNPC=1, RoleID=3, Prosperity=50,
         desc="The whole town sits down together. +{#0} prosperity."),
    dict(ID=9, name="Jam toast", pic="recipe_jam_toast", Quality=1, Source=1, SourceNumber=1202,
         foods=[(4101, 1), (4103, 1)], Type=1, Prosperity=6, desc="Toast with a thick layer of jam."),
    dict(ID=10, name="Harbour stew", pic="recipe_harbour_stew", Quality=3, Source=2, SourceNumber=40,
         foods=[(4104, 2), (4106, 2)], Type=1, Prosperity=28, desc="Slow-cooked by the water. +{#0} prosperity."),
    dict(ID=11, name="Lemon tea", pic="recipe_lemon_tea", Quality=2, Source=4, SourceNumber=0,
         foods=[(4102, 1)], Type=1, Prosperity=8, desc="A pot of tea with lemon slices."),
    # The special tab: bought with diamonds.
    dict(ID=12, name="Starlight sundae", pic="recipe_starlight_sundae", Quality=4, Source=4, SourceNumber=0,
         foods=[(4105, 2), (4103, 1)], Type=2, Price=30, AddNPC=1, Prosperity=40,
         desc="Ice cream under a sugar sky. +{#0} prosperity."),
    dict(ID=13, name="Festival skewers", pic="recipe_festival_skewers", Quality=3, Source=4, SourceNumber=0,
         foods=[(4104, 1), (4106, 2)], Type=2, Price=20, StartTime="20240101", EndTime="20991231", Prosperity=25,
         desc="Only while the festival runs. +{#0} prosperity."),
    dict(ID=14, name="Old fair candy", pic="recipe_old_fair_candy", Quality=2, Source=4, SourceNumber=0,
         foods=[(4102, 1)], Type=2, Price=10, StartTime="20200101", EndTime="20200201", Prosperity=10,
         desc="From a fair long over."),
    # Counts as made from the start; never shown in the book.
    dict(ID=15, name="House bread", pic="recipe_house_bread", Quality=1, Source=1, SourceNumber=0,
         foods=[(4101, 1)], Type=1, IsShow=0, Prosperity=1, desc="The bread the kitchen always bakes."),
]
# Each recipe's plate: (the dish, its topping), in the colours of what it is; a recipe named after a food
# of the pantry shows that food's own colour.
BREAD, LEMON, JAM, FISH, CREAM, HERBS = (FOODS[i][3] for i in (4101, 4102, 4103, 4104, 4105, 4106))
LOOKS = {
    1: ((250, 236, 196), LEMON),          # a pale sponge under lemon glaze
    2: (BREAD, FISH),
    3: ((226, 180, 110), JAM),
    4: ((250, 220, 90), HERBS),
    5: ((245, 235, 215), FISH),
    6: ((210, 150, 80), (240, 200, 130)),
    7: ((230, 180, 110), CREAM),
    8: ((200, 120, 70), JAM),
    9: ((210, 150, 80), JAM),
    10: ((180, 110, 70), HERBS),
    11: ((200, 130, 60), LEMON),
    12: ((250, 240, 250), (120, 90, 200)),
    13: ((170, 100, 60), HERBS),
    14: ((240, 150, 190), (255, 255, 255)),
    15: (BREAD, (245, 210, 150)),
}
STORIES = {
    # story id: (lines, portrait of each line)
    501: (["The berries are ripe at last.", "Then the tart will be the best one yet!"], [2, 1]),
    39: (["A new recipe for our café! Everybody, a round of applause!"], [1]),
    40: (["Another recipe in the book. Well done!"], [1]),
    390: (["A grand feast for the whole town! Listen to them clap!"], [2]),
    434: (["The harbour stew smells wonderful. Bravo, chef!"], [1]),
}


def row_of(r):
    foods = r["foods"] + [(0, 0)] * (3 - len(r["foods"]))
    return {
        "ID": r["ID"], "EnName": "CookBook_%d_Name" % r["ID"], "PicName": r["pic"], "Quality": r["Quality"],
        "Source": r["Source"], "SourceNumber": r["SourceNumber"], "Description": "CookBook_%d_Desc" % r["ID"],
        "FoodID1": foods[0][0], "FoodNum1": foods[0][1], "FoodID2": foods[1][0], "FoodNum2": foods[1][1],
        "FoodID3": foods[2][0], "FoodNum3": foods[2][1], "Type": r["Type"], "StartTime": r.get("StartTime", ""),
        "EndTime": r.get("EndTime", ""), "AddNPC": r.get("AddNPC", 0), "BuildID": r.get("BuildID", 0),
        "StoryID": r.get("StoryID", 0), "RoleID": r.get("RoleID", 0), "RewardGold": 10 * r["Quality"],
        "Price": r.get("Price", 0), "OrderCost": 2 + r["Quality"],
        "OrderReward": "1001,%d|1002,%d" % (10 * r["Quality"], r["Quality"]), "CookTime": 5 + 5 * r["Quality"],
        "ProsperityReward": r["Prosperity"], "CharacterID": 0, "IsShow": r.get("IsShow", 1),
        "Prosperity": r["Prosperity"]}


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["list"]


def merge_rows(path, key, rows):
    """Replaces the rows of those keys (or appends them), keeping every other row in place."""
    old = read_rows(path)
    new = {r[key]: r for r in rows}
    out = [new.pop(r[key]) if r[key] in new else r for r in old]
    out += [r for r in rows if r[key] in new]
    write_table(path, out)


def tables():
    write_table(os.path.join(DATA, "Config", "CookBook.json"), [row_of(r) for r in RECIPES])
    items = [{"id": i, "name": n, "icon": icon, "type": 4, "lifetime": 0, "relatedID": 0, "price": p}
             for i, (n, icon, p, _) in FOODS.items()]
    merge_rows(os.path.join(DATA, "Config", "Item.json"), "id", items)
    texts = []
    for r in RECIPES:
        texts.append({"key": "CookBook_%d_Name" % r["ID"], "value": r["name"]})
        texts.append({"key": "CookBook_%d_Desc" % r["ID"], "value": r["desc"]})
    texts.append({"key": "Reci_New", "value": "New"})
    texts.append({"key": "Reci_Complete", "value": "Recipe made!"})
    merge_rows(os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json"), "key", texts)


# ---- pictures

def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def rounded(w, h, r, fill, outline=None, width=0):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle([0, 0, w - 1, h - 1], r, fill=fill, outline=outline, width=width)
    return img


def dish(rng, size, look=None):
    """A plate seen from above with a dish of its own colours (the look's, else drawn at random)."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    ink = (120, 100, 80, 255)
    food = tuple(rng.randint(120, 240) for _ in range(3)) + (255,)
    accent = tuple(rng.randint(40, 200) for _ in range(3)) + (255,)
    if look:
        food, accent = look[0] + (255,), look[1] + (255,)
    m = size // 16
    d.ellipse([m, m, size - m, size - m], fill=(250, 250, 245, 255), outline=(190, 180, 170, 255), width=3)
    d.ellipse([size // 4, size // 4, size - size // 4, size - size // 4], fill=food, outline=ink, width=2)
    for k in range(3):
        a = 2 * math.pi * k / 3 + 0.4
        x, y = size / 2 + size / 7 * math.cos(a), size / 2 + size / 7 * math.sin(a)
        d.ellipse([x - size / 14, y - size / 14, x + size / 14, y + size / 14], fill=accent)
    return img


# Each recipe's kind of dish: how its picture is drawn.
KINDS = {1: "cake", 2: "bun", 3: "tart", 4: "omelette", 5: "bowl", 6: "toast", 7: "puff", 8: "feast",
         9: "toast", 10: "bowl", 11: "cup", 12: "sundae", 13: "skewers", 14: "candy", 15: "loaf"}
INK = (110, 72, 44, 255)


def darker(c, by=45):
    return tuple(max(0, v - by) for v in c[:3]) + (255,)


def lighter(c, by=40):
    return tuple(min(255, v + by) for v in c[:3]) + (255,)


def food_picture(kind, size, food, accent):
    """One dish drawn as what it is, in a 100-unit box scaled to `size` (drawn at four times, then scaled
    down): the food fills the picture, with at most a rim of plate under it."""
    ss = 4
    k = size * ss / 100
    img = Image.new("RGBA", (size * ss, size * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    food, accent = food + (255,), accent + (255,)
    lw = max(1, round(2.2 * k))

    def s(*v):
        return [x * k for x in v]

    def ell(x0, y0, x1, y1, fill, outline=INK, width=lw):
        d.ellipse(s(x0, y0, x1, y1), fill=fill, outline=outline, width=width)

    def poly(pts, fill, outline=INK):
        d.polygon([(x * k, y * k) for x, y in pts], fill=fill, outline=outline)
        if outline:
            d.line([(x * k, y * k) for x, y in pts + pts[:1]], fill=outline, width=lw, joint="curve")

    def plate(y0=70, y1=96):
        ell(4, y0, 96, y1, (236, 232, 226, 255), (170, 160, 150, 255))
        ell(14, y0 + 4, 86, y1 - 5, (246, 244, 240, 255), None, 0)

    def lemon_slice(cx, cy, r):
        ell(cx - r, cy - r, cx + r, cy + r, (240, 190, 40, 255))
        ell(cx - r * 0.78, cy - r * 0.78, cx + r * 0.78, cy + r * 0.78, accent, None, 0)
        for a in range(0, 360, 60):
            t = math.radians(a)
            d.line(s(cx, cy, cx + r * 0.75 * math.cos(t), cy + r * 0.75 * math.sin(t)), fill=(255, 250, 200, 255),
                   width=max(1, round(1.2 * k)))

    if kind == "cake":
        # a round layer cake under a lemon glaze that runs down its side, lemon slices on top, and a slice
        # cut from it lying beside it on the plate: sponge, cream, sponge, glaze
        plate(74, 98)
        d.rectangle(s(6, 36, 70, 80), fill=food)
        ell(6, 66, 70, 92, food)
        d.rectangle(s(6 + 0.6, 36, 70 - 0.6, 80), fill=food)
        d.line(s(6, 36, 6, 80), fill=INK, width=lw)
        d.line(s(70, 36, 70, 80), fill=INK, width=lw)
        ell(6, 22, 70, 50, accent)
        for x, depth in ((12, 58), (22, 64), (34, 60), (46, 66), (58, 59), (66, 62)):
            ell(x - 5, 40, x + 5, depth, accent, None, 0)
        d.rectangle(s(7, 36, 69, 44), fill=accent)
        for cx, cy in ((22, 32), (38, 28), (54, 33)):
            lemon_slice(cx, cy, 7.5)
        cream = (255, 250, 235, 255)
        poly([(54, 62), (96, 56), (96, 92), (54, 92)], food)
        poly([(54, 62), (96, 56), (96, 63), (54, 69)], accent)
        d.polygon([(x * k, y * k) for x, y in ((55, 78), (95, 76), (95, 81), (55, 83))], fill=cream)
        lemon_slice(80, 56, 6)
    elif kind == "bun":
        # a round bun split along its top with a fish lying in it, head and tail out of the bread
        plate(72, 96)
        ell(10, 30, 90, 86, food)
        ell(18, 36, 60, 52, lighter(food, 25), None, 0)
        ell(20, 44, 80, 64, darker(food, 60))
        ell(18, 40, 78, 62, accent)
        poly([(76, 51), (94, 38), (90, 51), (94, 64)], accent)
        ell(24, 46, 30, 52, (255, 255, 255, 255), None, 0)
        ell(26, 48, 29, 51, (40, 40, 50, 255), None, 0)
        for x in (40, 52, 64):
            d.arc(s(x - 6, 44, x + 6, 58), 300, 60, fill=darker(accent), width=lw)
        ell(10, 58, 90, 88, food)
        d.rectangle(s(11, 58, 89, 70), fill=food)
        d.line(s(16, 72, 84, 72), fill=darker(food, 20), width=lw)
    elif kind == "tart":
        # a fluted pastry case seen from above, heaped with berries
        for a in range(0, 360, 20):
            t = math.radians(a)
            cx, cy = 50 + 40 * math.cos(t), 52 + 36 * math.sin(t)
            ell(cx - 9, cy - 9, cx + 9, cy + 9, darker(food, 20))
        ell(8, 12, 92, 92, food)
        ell(16, 20, 84, 84, darker(food, 30), None, 0)
        rng = random.Random(3)
        for _ in range(26):
            a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 26)
            cx, cy = 50 + r * math.cos(a), 52 + r * math.sin(a)
            ell(cx - 7, cy - 7, cx + 7, cy + 7, accent, darker(accent, 60), max(1, round(1.4 * k)))
            ell(cx - 4, cy - 5, cx - 1, cy - 2, lighter(accent, 90), None, 0)
    elif kind == "omelette":
        # a folded omelette, a half moon lying on its plate, with herbs scattered over it
        plate(40, 96)
        d.chord(s(8, 26, 92, 108), 180, 360, fill=food, outline=INK, width=lw)
        d.line(s(8, 67, 92, 67), fill=INK, width=lw)
        ell(16, 38, 50, 50, lighter(food, 30), None, 0)
        for cx, cy, a in ((24, 58, 20), (42, 46, -30), (62, 54, 40), (78, 60, -10), (40, 60, 60), (58, 36, 0),
                          (30, 44, 70)):
            t = math.radians(a)
            dx, dy = 9 * math.cos(t), 9 * math.sin(t)
            poly([(cx - dx, cy - dy), (cx + dy * 0.5, cy - dx * 0.5), (cx + dx, cy + dy),
                  (cx - dy * 0.5, cy + dx * 0.5)], accent, darker(accent))
    elif kind == "bowl":
        # a deep bowl seen from the side and a little above, the soup or stew in it with its pieces
        bowl = (84, 132, 196, 255)
        d.chord(s(6, 2, 94, 94), 0, 180, fill=bowl, outline=INK, width=lw)
        ell(30, 84, 70, 96, darker(bowl, 30))
        ell(6, 34, 94, 62, lighter(bowl, 60))
        ell(11, 37, 89, 59, food, None, 0)
        for cx, cy, r in ((30, 46, 7), (50, 42, 6), (66, 50, 7), (44, 53, 5), (76, 43, 5)):
            ell(cx - r, cy - r * 0.7, cx + r, cy + r * 0.7, accent, darker(accent), max(1, round(1.2 * k)))
        d.line(s(20, 66, 80, 66), fill=lighter(bowl, 30), width=max(1, round(3 * k)))
    elif kind == "toast":
        # a slice of toast, its crust round at the top, with its spread
        crust, crumb = food, accent if accent[0] > 220 and accent[1] > 180 else lighter(food, 60)
        ell(8, 6, 48, 44, crust)
        ell(52, 6, 92, 44, crust)
        d.rounded_rectangle(s(8, 24, 92, 94), 8 * k, fill=crust, outline=INK, width=lw)
        d.rectangle(s(8 + 1, 24, 92 - 1, 34), fill=crust)
        ell(16, 13, 48, 42, crumb, None, 0)
        ell(52, 13, 84, 42, crumb, None, 0)
        d.rounded_rectangle(s(16, 26, 84, 86), 5 * k, fill=crumb)
        if accent[0] < 220:  # a spread: jam in a thick layer
            ell(22, 30, 80, 80, accent, darker(accent, 50))
            ell(30, 36, 46, 46, lighter(accent, 70), None, 0)
        else:  # plain toast: a pat of butter melting in its middle
            d.rounded_rectangle(s(36, 44, 64, 66), 4 * k, fill=(252, 228, 130, 255), outline=darker(crumb, 70),
                                width=max(1, round(1.6 * k)))
            d.line(s(41, 49, 52, 49), fill=(255, 246, 200, 255), width=max(1, round(2.4 * k)))
    elif kind == "puff":
        # two round choux puffs, split and filled with piped cream, one leaning on the other
        plate(70, 96)
        for x0, y0 in ((6, 38), (40, 26)):
            ell(x0, y0 + 18, x0 + 54, y0 + 54, food)
            ell(x0 + 2, y0 + 8, x0 + 52, y0 + 30, accent)
            for j in range(4):
                ell(x0 + 4 + j * 11, y0 + 2, x0 + 18 + j * 11, y0 + 20, accent, darker(accent, 30),
                    max(1, round(1.2 * k)))
            ell(x0 + 2, y0 - 8, x0 + 52, y0 + 16, food)
            ell(x0 + 12, y0 - 4, x0 + 26, y0 + 4, lighter(food, 40), None, 0)
    elif kind == "feast":
        # a long platter with a roast bird, its legs up, and garnish round it
        ell(2, 44, 98, 96, (236, 232, 226, 255), (170, 160, 150, 255))
        ell(16, 24, 84, 84, food)
        for x, a in ((24, -1), (76, 1)):
            d.line(s(x, 44, x + a * 12, 24), fill=darker(food, 30), width=round(9 * k))
            ell(x + a * 12 - 5, 16, x + a * 12 + 5, 26, (250, 246, 236, 255))
        ell(30, 32, 56, 48, lighter(food, 40), None, 0)
        for cx, cy in ((12, 72), (22, 86), (80, 86), (90, 72), (50, 90)):
            ell(cx - 6, cy - 6, cx + 6, cy + 6, accent, darker(accent))
    elif kind == "cup":
        # a cup of tea on its saucer, a lemon slice on the rim
        ell(4, 74, 96, 98, (236, 232, 226, 255), (170, 160, 150, 255))
        cup = (245, 240, 230, 255)
        d.chord(s(14, -6, 80, 92), 0, 180, fill=cup, outline=INK, width=lw)
        d.arc(s(70, 46, 96, 72), 270, 90, fill=INK, width=round(5 * k))
        ell(14, 34, 80, 52, cup)
        ell(18, 36, 76, 50, food, None, 0)
        d.rectangle(s(16, 52, 78, 60), fill=(220, 120, 90, 255))
        lemon_slice(66, 34, 17)
    elif kind == "sundae":
        # a tall glass with three scoops, syrup and a star of sugar on top
        poly([(24, 56), (76, 56), (62, 84), (38, 84)], (210, 236, 250, 255))
        d.rectangle(s(46, 84, 54, 92), fill=(200, 226, 240, 255))
        ell(30, 88, 70, 98, (200, 226, 240, 255))
        for cx, cy, c in ((36, 48, (255, 190, 210, 255)), (64, 48, food), (50, 32, (250, 226, 150, 255))):
            ell(cx - 17, cy - 16, cx + 17, cy + 16, c)
        for x in (34, 50, 66):
            ell(x - 5, 36, x + 5, 54, accent, None, 0)
        star(d, 50 * k, 14 * k, 10 * k, (255, 210, 60, 255))
    elif kind == "skewers":
        # two skewers of grilled pieces with herbs between them
        for y in (36, 64):
            d.line(s(4, y + 10, 96, y - 10), fill=(200, 170, 120, 255), width=round(3 * k))
            for j, x in enumerate((22, 40, 58, 76)):
                yy = y + 10 - (x - 4) * 20 / 92
                ell(x - 8, yy - 9, x + 8, yy + 9, accent if j % 2 else food)
    elif kind == "candy":
        # a swirled lollipop on its stick
        d.line(s(50, 60, 50, 98), fill=(240, 236, 226, 255), width=round(6 * k))
        ell(14, 6, 86, 78, food)
        for j in range(5):
            r = 30 - j * 6
            d.arc(s(50 - r, 42 - r, 50 + r, 42 + r), j * 70, j * 70 + 200, fill=accent, width=round(4 * k))
    else:  # "loaf": a round-topped loaf with its scored top
        d.rounded_rectangle(s(6, 34, 94, 92), 16 * k, fill=food, outline=INK, width=lw)
        ell(6, 14, 94, 66, food)
        d.rectangle(s(7, 40, 93, 66), fill=food)
        for x in (30, 50, 70):
            d.line(s(x - 8, 50, x + 8, 28), fill=accent, width=round(5 * k))
        ell(18, 20, 42, 30, lighter(food, 30), None, 0)
    return img.resize((size, size), Image.LANCZOS)


def sketch_of(picture):
    """The outline of a dish: its edges in ink, for a recipe not found yet."""
    from PIL import ImageFilter
    grey = picture.convert("L").filter(ImageFilter.FIND_EDGES)
    alpha = picture.getchannel("A").filter(ImageFilter.FIND_EDGES)
    edges = Image.eval(Image.merge("RGB", (grey, alpha, alpha)).convert("L"), lambda v: 255 if v > 24 else 0)
    out = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    out.paste(Image.new("RGBA", picture.size, (120, 100, 80, 255)), (0, 0), edges)
    return out


def food_icon(icon, colour):
    """An ingredient drawn as what it is, in its colour: a loaf, a glass, a jar, a fish, a bowl, a sprig."""
    img = Image.new("RGBA", (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    ink = (100, 70, 40, 255)
    fill = colour + (255,)
    shade = tuple(max(0, c - 50) for c in colour) + (255,)
    light = (255, 255, 255, 150)
    kind = icon[len("icon_food_"):]
    if kind == "bread":
        d.rounded_rectangle([10, 30, 86, 80], 22, fill=fill, outline=ink, width=4)
        d.ellipse([10, 18, 86, 62], fill=fill, outline=ink, width=4)
        d.rectangle([14, 40, 82, 62], fill=fill)
        for x in (30, 48, 66):
            d.line([x - 6, 48, x + 6, 30], fill=shade, width=5)
        d.ellipse([22, 24, 38, 32], fill=light)
    elif kind == "lemonade":
        d.line([56, 6, 48, 40], fill=(230, 80, 80, 255), width=5)
        d.polygon([(20, 24), (76, 24), (68, 88), (28, 88)], fill=(235, 245, 250, 255), outline=ink)
        d.polygon([(24, 40), (72, 40), (67, 84), (29, 84)], fill=fill)
        d.line([(20, 24), (28, 88), (68, 88), (76, 24)], fill=ink, width=4)
        d.ellipse([62, 14, 86, 38], fill=(250, 226, 90, 255), outline=ink, width=3)
        d.line([74, 18, 74, 34], fill=ink, width=2)
        d.rectangle([32, 46, 38, 74], fill=light)
    elif kind == "jam":
        d.rounded_rectangle([18, 30, 78, 88], 12, fill=fill, outline=ink, width=4)
        d.rounded_rectangle([24, 10, 72, 32], 6, fill=(230, 80, 80, 255), outline=ink, width=4)
        for x in (34, 48, 62):
            d.ellipse([x - 4, 17, x + 4, 25], fill=(255, 255, 255, 255))
        d.rounded_rectangle([28, 48, 68, 70], 4, fill=(250, 246, 232, 255), outline=ink, width=2)
        d.rectangle([24, 36, 30, 80], fill=light)
    elif kind == "fish":
        d.polygon([(66, 48), (90, 28), (90, 68)], fill=shade, outline=ink)
        d.ellipse([6, 26, 74, 70], fill=fill, outline=ink, width=4)
        d.arc([30, 30, 58, 66], 300, 60, fill=shade, width=4)
        d.ellipse([18, 38, 28, 48], fill=(255, 255, 255, 255), outline=ink, width=2)
        d.ellipse([21, 41, 25, 45], fill=ink)
    elif kind == "cream":
        d.ellipse([22, 4, 74, 40], fill=fill, outline=ink, width=3)
        d.ellipse([8, 20, 88, 66], fill=fill, outline=ink, width=3)
        d.pieslice([14, 34, 82, 88], 0, 180, fill=(120, 170, 220, 255), outline=ink, width=4)
        d.line([14, 61, 82, 61], fill=ink, width=4)
    elif kind == "herbs":
        d.line([48, 88, 48, 40], fill=shade, width=5)
        d.line([48, 70, 28, 46], fill=shade, width=4)
        d.line([48, 62, 70, 40], fill=shade, width=4)
        for box in ([36, 10, 60, 46], [10, 24, 36, 52], [60, 18, 88, 46]):
            d.ellipse(box, fill=fill, outline=ink, width=3)
    else:
        d.ellipse([8, 14, 88, 90], fill=fill, outline=ink, width=4)
        d.ellipse([26, 26, 46, 44], fill=light)
    return img


def star(d, cx, cy, r, fill):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=fill)


def badge(letter_shape, colour):
    """A round quality badge with a bar count (c one bar ... s a star)."""
    img = Image.new("RGBA", (48, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([1, 1, 46, 46], fill=colour + (255,), outline=(255, 255, 255, 255), width=3)
    if letter_shape == 4:
        star(d, 24, 25, 14, (255, 255, 255, 255))
    else:
        for k in range(letter_shape):
            x = 24 + (k - (letter_shape - 1) / 2) * 9
            d.rectangle([x - 3, 14, x + 3, 34], fill=(255, 255, 255, 255))
    return img


def art():
    rng = random.Random(SEED)
    for r in RECIPES:
        look = LOOKS[r["ID"]]
        picture = food_picture(KINDS[r["ID"]], 130, *look)
        save(picture, r["pic"])
        save(sketch_of(picture), r["pic"] + "_sketch")
        save(food_picture(KINDS[r["ID"]], 50, *look).resize((50, 40)), r["pic"] + "_caipu")
    for _, (_, icon, _, colour) in FOODS.items():
        save(food_icon(icon, colour), icon)
    save(dish(random.Random(SEED), 96), "icon_recipe_wings")
    # Cells: the frame of a normal and of a special recipe.
    save(rounded(164, 220, 20, (255, 248, 232, 255), (205, 160, 100, 255), 5), "ui_cb_iconbg_normal")
    special = rounded(164, 220, 20, (255, 236, 246, 255), (220, 110, 170, 255), 5)
    ImageDraw.Draw(special).rounded_rectangle([8, 8, 155, 211], 14, outline=(255, 200, 90, 255), width=3)
    save(special, "ui_cb_iconbg_activity")
    for q, colour in ((1, (56, 182, 66)), (2, (22, 163, 231)), (3, (127, 100, 197)), (4, (229, 82, 52))):
        save(badge(q, colour), "ui_cb_quality_" + "cbas"[q - 1])
    for name, colour in (("ui_cb_light_white", (255, 255, 255)), ("ui_cb_light_orange", (255, 170, 60))):
        img = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
        ImageDraw.Draw(img).ellipse([0, 0, 159, 159], fill=colour + (70,))
        save(img, name)
    # The joining lines: dashed while an ingredient is missing, full once it is there.
    dashed = Image.new("RGBA", (70, 8), (0, 0, 0, 0))
    for x in range(0, 70, 14):
        ImageDraw.Draw(dashed).rectangle([x, 1, x + 7, 6], fill=(170, 140, 110, 255))
    save(dashed, "ui_cb_line_imaginary")
    full = Image.new("RGBA", (70, 8), (0, 0, 0, 0))
    ImageDraw.Draw(full).rectangle([0, 1, 69, 6], fill=(90, 180, 70, 255))
    save(full, "ui_cb_line_full")
    # Badges: made (a green tick), new (a red ribbon), story (a purple ribbon), the complete mark.
    tick = Image.new("RGBA", (44, 44), (0, 0, 0, 0))
    d = ImageDraw.Draw(tick)
    d.ellipse([1, 1, 42, 42], fill=(90, 180, 70, 255), outline=(255, 255, 255, 255), width=3)
    d.line([(12, 23), (19, 31), (33, 14)], fill=(255, 255, 255, 255), width=5)
    save(tick, "ui_cb_learn")
    save(tick.resize((40, 40)), "ui_cb_progress_full")
    save(rounded(78, 34, 16, (230, 60, 60, 255), (255, 255, 255, 255), 3), "ui_cb_new")
    save(rounded(110, 32, 14, (140, 90, 200, 255), (255, 255, 255, 255), 3), "ui_cb_story")
    save(rounded(110, 110, 55, (255, 250, 238, 255), (205, 160, 100, 255), 4), "ui_cb_food_bg")
    # The book: one page of a ring binder (the grid of recipes spans the page, so no spine runs under
    # it), ruled lines, the rings down its left edge and a ribbon.
    book = Image.new("RGBA", (900, 1160), (0, 0, 0, 0))
    d = ImageDraw.Draw(book)
    d.rounded_rectangle([0, 0, 899, 1159], 40, fill=(150, 82, 46, 255), outline=(96, 50, 26, 255), width=8)
    d.rounded_rectangle([30, 40, 869, 1119], 26, fill=(255, 246, 224, 255))
    for y in range(110, 1100, 60):
        d.line([(130, y), (840, y)], fill=(246, 232, 204, 255), width=2)
    d.line([(112, 40), (112, 1119)], fill=(240, 190, 180, 255), width=3)  # the margin
    for y in range(150, 1100, 160):
        d.ellipse([52, y - 16, 84, y + 16], fill=(228, 206, 170, 255))  # the punched hole
        d.rounded_rectangle([12, y - 9, 80, y + 9], 9, fill=(190, 190, 200, 255), outline=(120, 120, 135, 255), width=3)
    # the ribbon hangs from under the title's right end, left of the close button on the book's corner
    d.polygon([(700, 0), (740, 0), (740, 150), (720, 130), (700, 150)], fill=(220, 60, 60, 255))
    # Large pictures are kept at half size and stretched by their images: the renderer draws big
    # textures in halves, and a half of a large one breaks up.
    save(book.resize((450, 580), Image.LANCZOS), "ui_cb_book")
    save(rounded(620, 110, 50, (240, 160, 70, 255), (170, 90, 30, 255), 5), "ui_cb_title")
    deco = Image.new("RGBA", (300, 60), (0, 0, 0, 0))
    d = ImageDraw.Draw(deco)
    for k in range(5):
        star(d, 30 + 60 * k, 30, 22 if k % 2 == 0 else 14, (255, 200, 70, 255))
    save(deco, "ui_cb_decorate")
    save(rounded(240, 96, 30, (236, 214, 176, 255), (170, 120, 70, 255), 4), "ui_cb_tab")
    save(rounded(240, 110, 30, (255, 176, 66, 255), (170, 90, 20, 255), 5), "ui_cb_tab_select")
    save(rounded(320, 110, 40, (95, 190, 70, 255), (40, 110, 30, 255), 5), "ui_cb_btn_green")
    save(rounded(320, 110, 40, (250, 170, 50, 255), (150, 90, 20, 255), 5), "ui_cb_btn_orange")
    save(rounded(430, 580, 20, (255, 246, 224, 255), (190, 130, 80, 255), 4), "ui_cb_details_bg")
    dot = Image.new("RGBA", (18, 18), (0, 0, 0, 0))
    ImageDraw.Draw(dot).ellipse([0, 0, 17, 17], fill=(200, 170, 130, 255))
    save(dot, "ui_cb_dot")
    dot = Image.new("RGBA", (18, 18), (0, 0, 0, 0))
    ImageDraw.Draw(dot).ellipse([0, 0, 17, 17], fill=(240, 120, 40, 255))
    save(dot, "ui_cb_dot_select")
    save(rounded(600, 100, 46, (240, 160, 70, 255), (170, 90, 30, 255), 5), "ui_cb_name_bg")
    bravo = Image.new("RGBA", (520, 200), (0, 0, 0, 0))
    d = ImageDraw.Draw(bravo)
    d.rounded_rectangle([20, 50, 499, 170], 50, fill=(255, 190, 60, 255), outline=(170, 90, 20, 255), width=6)
    for k, (x, y, r) in enumerate(((60, 40, 30), (260, 24, 24), (460, 40, 30), (160, 180, 18), (360, 180, 18))):
        star(d, x, y, r, (255, 236, 120, 255) if k % 2 else (255, 255, 255, 255))
    save(bravo, "ui_cb_bravo")
    glow = Image.new("RGBA", (420, 420), (0, 0, 0, 0))
    d = ImageDraw.Draw(glow)
    for k in range(12):
        a = 2 * math.pi * k / 12
        d.polygon([(210, 210), (210 + 210 * math.cos(a - 0.12), 210 + 210 * math.sin(a - 0.12)),
                   (210 + 210 * math.cos(a + 0.12), 210 + 210 * math.sin(a + 0.12))], fill=(255, 240, 160, 120))
    save(glow, "ui_cb_glow")
    _ = rng


# ---- clips and skeletons

def clip(name, length, curves, wrap="Once"):
    os.makedirs(ANIM, exist_ok=True)
    with open(os.path.join(ANIM, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "length": length, "frameRate": 30, "wrapMode": wrap, "curves": curves}, f, indent=1)
        f.write("\n")
    return "Anim/CookBook/" + name


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def skeleton(name, w, h, animations):
    with open(os.path.join(DATA, "Spine", name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "width": w, "height": h,
                   "animations": [{"name": a, "duration": t} for a, t in animations]}, f, indent=1)
        f.write("\n")
    return "Spine/" + name


# ---- layouts

def full():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]}


def scaled(r, k):
    r["scale"] = [k, k, 1]
    return r


def comp(kind, **fields):
    return {"type": kind, "fields": fields}


def label(name, pos, size, value="", font=30, colour="#5A3A1EFF", key=None, active=True):
    comps = [text(value, font, colour)]
    if key:
        comps.append(comp("SetTextLang", key=key))
    return node(name, rect(pos, size), comps, active=active)


def outlined(node_, colour):
    """A label with a dark rim round its letters, for a light text on a light picture."""
    node_["components"].append(comp("Outline", effectColor=colour, effectDistance=[2, -2]))
    return node_


def cell_layout(root, fields_prefix=""):
    """The recipe cell; fields_prefix is the path of the cell inside another layout."""
    p = fields_prefix
    show = clip("ui_CookBookItem_show_ani", 0.3, [curve("clickNode", "alpha", [[0, 0], [0.3, 1]]),
                                                    curve("clickNode", "localScale.x", [[0, 0.6], [0.2, 1.06], [0.3, 1]]),
                                                    curve("clickNode", "localScale.y", [[0, 0.6], [0.2, 1.06], [0.3, 1]])])
    hide = clip("ui_CookBookItem_hide_ani", 0.2, [curve("clickNode", "localScale.x", [[0, 1], [0.2, 0]]),
                                                    curve("clickNode", "localScale.y", [[0, 1], [0.2, 0]])])
    logic = comp("CookBookItemLogic", clickNode=ref(p + "clickNode", "Button"),
                 qualityBg=ref(p + "clickNode/qualityBg", "Image"), cookBookIcon=ref(p + "clickNode/cookBookIcon", "Image"),
                 newIcon=ref(p + "clickNode/newIcon", "Image"), makeIcon=ref(p + "clickNode/makeIcon", "Image"),
                 learnIcon=ref(p + "clickNode/learnIcon", "Image"), qualityIcon=ref(p + "clickNode/qualityIcon", "Image"),
                 storyIcon=ref(p + "clickNode/storyIcon"), StoryText=ref(p + "clickNode/storyIcon/StoryText", "Text"),
                 NewText=ref(p + "clickNode/newIcon/NewText", "Text"), ItemAnim=ref(p.rstrip("/") if p else "", "Animation"),
                 ShowClip="ui_CookBookItem_show_ani", HideClip="ui_CookBookItem_hide_ani")
    if not p:
        logic["fields"]["ItemAnim"] = {"ref": "", "comp": "Animation"}
    return node(root, rect((0, 0), (164, 220)), [logic, comp("Animation", clips=[show, hide], playAutomatically=False)], [
        node("clickNode", rect((0, 0), (164, 220)), [comp("CanvasGroup"), image(None, "#FFFFFF00", raycast=True),
                                                       button(p.rstrip("/") if p else "", "CookBookItemLogic", "OnClickCookBook")], [
            node("qualityBg", rect((0, 0), (164, 220)), [image("ui_cb_iconbg_normal")]),
            node("cookBookIcon", rect((0, 18), (130, 130)), [image("recipe_lemon_cake")]),
            node("qualityIcon", rect((-56, 84), (48, 48)), [image("ui_cb_quality_c")]),
            node("learnIcon", rect((56, 84), (44, 44)), [image("ui_cb_learn")], active=False),
            node("makeIcon", rect((0, 0), (44, 44)), [image("ui_cb_learn")], active=False),
            node("newIcon", rect((44, -40), (78, 34)), [image("ui_cb_new")], [
                label("NewText", (0, 0), (74, 30), "", 20, "#FFFFFFFF")], active=False),
            node("storyIcon", rect((0, -84), (110, 32)), [image("ui_cb_story")], [
                label("StoryText", (0, 0), (106, 30), "", 20, "#FFFFFFFF")], active=False),
        ])])


def cookbook_item():
    prefabnodes.write(PREFAB, "CookBookItem", cell_layout("CookBookItem"))


def scroll_page(page_path):
    """The page; page_path is its path in the layout that holds it ("" when it is the root)."""
    p = page_path + "/" if page_path else ""
    # The grid's origin sits so that the three-by-three cells centre on the written page: the paper
    # right of the margin line (the rings and the margin take the book's left edge).
    grid = node("Grid", rect((-185.5 + PAGE_SHIFT, 233), (0, 0)), [], [cell_in("CookBookItem", p + "Grid/CookBookItem/", False)])
    return node("Page", rect((0, 0), (600, 760)), [comp("CookBookPageItemLogic", CookBookItemGo=ref(p + "Grid/CookBookItem"))],
                [grid], active=False)


def cell_in(name, prefix, active=True):
    cell = cell_layout(name, prefix)
    if not active:
        cell["active"] = False
    return cell


def cookbook_view():
    k = BOOK_SCALE
    show = clip("ui_CookBookView_show_ani", 0.5, [curve("viewBg", "localScale.x", [[0, 0.7 * k], [0.35, 1.04 * k], [0.5, k]]),
                                                    curve("viewBg", "localScale.y", [[0, 0.7 * k], [0.35, 1.04 * k], [0.5, k]])])
    hide = clip("ui_CookBookView_hide_ani", 0.3, [curve("viewBg", "localScale.x", [[0, k], [0.3, 0.7 * k]]),
                                                    curve("viewBg", "localScale.y", [[0, k], [0.3, 0.7 * k]]),
                                                    curve("viewBg", "alpha", [[0, 1], [0.3, 0]])])
    book = skeleton("CookBook_book", 900, 1160, [("book_idle", 1.0), ("book_open", 0.5), ("book_close", 0.5)])
    list_path = "viewBg/PageItemScrollView"
    page = {"name": "Page", **scroll_page(list_path + "/Page")}
    logic = comp("CookBookViewLogic", GrayBg=ref("GrayBg", "Image"), viewBg=ref("viewBg", "Image"),
                 titleText=ref("viewBg/title/titleText", "Text"), decorateNode=ref("viewBg/decorateNode"),
                 PageItemScrollView=ref(list_path, "FlipPageListView"), ponitParent=ref("viewBg/ponitParent", "RectTransform"),
                 BtnNormal=ref("viewBg/BtnNormal", "Button"), BtnSpecial=ref("viewBg/BtnSpecial", "Button"),
                 BtnNormalSelect=ref("viewBg/BtnNormalSelect"), BtnSpecialSelect=ref("viewBg/BtnSpecialSelect"),
                 UIViewAnim=ref("", "Animation"), ShowAnimClip="ui_CookBookView_show_ani",
                 HideAnimClip="ui_CookBookView_hide_ani", TarvoBook=ref("viewBg/TarvoBook", "SkeletonGraphic"),
                 isFullScene=False, isBackPressed=True)
    tab = lambda name, pos, sprite, key, btn: node(name, rect(pos, (240, 110 if "select" in sprite else 96)), (
        [image(sprite, raycast=True), comp("Button")] if btn else [image(sprite)]), [
        label("Label", (0, 0), (220, 60), "", 32, "#FFFFFFFF" if "select" in sprite else "#7A4A20FF", key)])
    view = {"name": "CookBookView", "layer": "UI", "rect": full(),
            "components": [logic, comp("Animation", clips=[show, hide], playAutomatically=False)],
            "children": [
                node("GrayBg", full(), [image(None, "#00000000", raycast=True), button("", "CookBookViewLogic", "OnClickEmpty"),
                                        prefabnodes.fit_screen()]),
                node("viewBg", scaled(rect((0, BOOK_Y), (900, 1160)), BOOK_SCALE), [image("ui_cb_book", raycast=True)], [
                    node("TarvoBook", rect((0, 0), (900, 1160)), [comp("SkeletonGraphic", skeletonDataAsset=book,
                                                                          startingAnimation="book_idle", startingLoop=True,
                                                                          raycastTarget=False)]),
                    node("title", rect((0, 590), (620, 110)), [image("ui_cb_title")], [
                        label("titleText", (0, 0), (560, 80), "", 48, "#FFFFFFFF")]),
                    node("decorateNode", rect((0, 500), (300, 60)), [image("ui_cb_decorate")], active=False),
                    node("CloseBtn", rect((390, 590), (90, 90)), [image("ui_common_close", raycast=True),
                                                                   button("", "CookBookViewLogic", "OnCloseClick")]),
                    node("PageItemScrollView", rect((0, 0), (600, 760)), [
                        comp("ScrollRect", content=ref(list_path + "/Content", "RectTransform"), vertical=False, inertia=False),
                        comp("RectMask2D"), prefabnodes.press_catcher(),
                        comp("FlipPageListView", m_CellGameObject=ref(list_path + "/Page"), m_OnePageCount=1,
                             m_IsOpenNavIcon=True, m_SelectIcon="ui_cb_dot_select", m_NormalIcon="ui_cb_dot", m_IconSpacing=30,
                             m_PointParent=ref("viewBg/ponitParent", "RectTransform"))], [
                        node("Content", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "pos": [0, 0], "size": [0, 0]}),
                        page]),
                    node("ponitParent", rect((PAGE_SHIFT, -420), (300, 24)), [comp("HorizontalLayoutGroup", spacing=12,
                                                                          childControlWidth=False, childControlHeight=False,
                                                                          childForceExpandWidth=False, childForceExpandHeight=False,
                                                                          childAlignment=4)]),
                    tab("BtnNormal", (-150, -510), "ui_cb_tab", "Recipes", True),
                    tab("BtnNormalSelect", (-150, -510), "ui_cb_tab_select", "Recipes", False),
                    tab("BtnSpecial", (150, -510), "ui_cb_tab", "Reci_special", True),
                    tab("BtnSpecialSelect", (150, -510), "ui_cb_tab_select", "Reci_special", False),
                ])]}
    prefabnodes.write(PREFAB, "CookBookView", view)
    page_item = scroll_page("")
    page_item.pop("active")
    prefabnodes.write(PREFAB, "CookBookPageItem", page_item)


def food_item(prefix=""):
    p = prefix
    mark = skeleton("CookBook_duigou", 80, 80, [("show", 1.167)])
    return node("CookBookFoodItem", rect((0, 0), (150, 180)), [
        comp("CookBookFoodItemLogic", iconBg=ref(p + "iconBg", "Image"), foodIcon=ref(p + "iconBg/foodIcon", "Image"),
             progressFullIcon=ref(p + "progressFullIcon", "Image"), lineImage=ref(p + "lineImage", "Image"),
             progressNotFullText=ref(p + "progressNotFullText", "Text"), unknownIcon=ref(p + "unknownIcon"),
             TarvoDuiGou=ref(p + "TarvoDuiGou", "SkeletonGraphic"))], [
        node("lineImage", rect((77, -6), (70, 8)), [image("ui_cb_line_imaginary")]),
        node("iconBg", rect((0, 20), (110, 110)), [image("ui_cb_food_bg")], [
            node("foodIcon", rect((0, 0), (96, 96)), [image("icon_food_bread")])]),
        node("unknownIcon", rect((0, 20), (110, 110)), [image("ui_cb_food_bg")], [
            label("Mark", (0, 0), (100, 100), "?", 64, "#B08A60FF")], active=False),
        node("progressFullIcon", rect((40, -50), (40, 40)), [image("ui_cb_progress_full")], active=False),
        label("progressNotFullText", (0, -60), (140, 40), "", 30, "#5A3A1EFF", active=False),
        node("TarvoDuiGou", rect((40, -50), (80, 80)), [comp("SkeletonGraphic", skeletonDataAsset=mark, raycastTarget=False)],
             active=False),
    ])


def details_view():
    k = DETAILS_SCALE
    show = clip("ui_CookBookDetailsView_show_ani", 0.3, [curve("viewBg", "localScale.x", [[0, 0.8 * k], [0.2, 1.04 * k], [0.3, k]]),
                                                           curve("viewBg", "localScale.y", [[0, 0.8 * k], [0.2, 1.04 * k], [0.3, k]]),
                                                           curve("GrayBg", "alpha", [[0, 0], [0.3, 0.6]])])
    hide = clip("ui_CookBookDetailsView_hide_ani", 0.2, [curve("viewBg", "localScale.x", [[0, k], [0.2, 0.8 * k]]),
                                                           curve("viewBg", "localScale.y", [[0, k], [0.2, 0.8 * k]]),
                                                           curve("GrayBg", "alpha", [[0, 0.6], [0.2, 0]])])
    cell = cell_in("CookBookItem", "viewBg/CookBookItem/")
    cell["rect"] = rect((0, RECIPE_Y), (170, 225))
    foods = food_item("viewBg/FoodItemGo/")
    foods["name"] = "FoodItemGo"
    foods["active"] = False
    foods["rect"] = rect((0, -600), (150, 180))
    logic = comp("CookBookDetailsViewLogic", GrayBg=ref("GrayBg", "Image"), viewBg=ref("viewBg", "Image"),
                 nameBg=ref("viewBg/nameBg", "Image"), moneyIocn=ref("viewBg/buyButton/moneyIocn", "Image"),
                 closeBtn=ref("viewBg/closeBtn", "Button"), collectBigButton=ref("viewBg/collectBigButton", "Button"),
                 buyButton=ref("viewBg/buyButton", "Button"), nameTextQuality=ref("viewBg/nameBg/nameTextQuality", "Text"),
                 sourceText=ref("viewBg/sourceText", "Text"), describeText=ref("viewBg/describeParent/describeText", "Text"),
                 CollectText=ref("viewBg/collectBigButton/CollectText", "Text"),
                 BuyButtonText=ref("viewBg/buyButton/BuyButtonText", "Text"), moneyText=ref("viewBg/buyButton/moneyText", "Text"),
                 NoteText=ref("viewBg/describeParent/NoteText", "Text"), foodListParent=ref("viewBg/foodListParent", "RectTransform"),
                 describeParent=ref("viewBg/describeParent"), FoodItemGo=ref("viewBg/FoodItemGo"),
                 CookBookItem=ref("viewBg/CookBookItem", "CookBookItemLogic"), UIViewAnim=ref("", "Animation"),
                 ShowAnimClip="ui_CookBookDetailsView_show_ani", HideAnimClip="ui_CookBookDetailsView_hide_ani",
                 isFullScene=False, isBackPressed=True)
    view = {"name": "CookBookDetailsView", "layer": "UI", "rect": full(),
            "components": [logic, comp("Animation", clips=[show, hide], playAutomatically=False)],
            "children": [
                node("GrayBg", full(), [image(None, "#00000099", raycast=True),
                                        button("", "CookBookDetailsViewLogic", "OnClickEmpty"), prefabnodes.fit_screen()]),
                node("viewBg", scaled(rect((0, DETAILS_Y), DETAILS_SIZE), DETAILS_SCALE), [image("ui_cb_details_bg", raycast=True)], [
                    node("nameBg", rect((0, 520), (600, 100)), [image("ui_cb_name_bg")], [
                        label("nameTextQuality", (0, 0), (560, 80), "", 44, "#FFFFFFFF")]),
                    # Over the book's own close (at (390, 590) of the book's scale), which it covers.
                    node("closeBtn", rect((round(390 * BOOK_SCALE / DETAILS_SCALE),
                                           round((BOOK_Y + 590 * BOOK_SCALE - DETAILS_Y) / DETAILS_SCALE)),
                                          (90, 90)), [image("ui_common_close", raycast=True), comp("Button")]),
                    label("sourceText", (0, 430), (760, 50), "", 30, "#8A5A30FF"),
                    cell,
                    # The ingredients stand round the recipe so that each one's joining line (right of the
                    # first, mirrored left of the second, right of the third below the first) ends at
                    # the recipe's frame: two columns of cells on either side of it, two rows within its height.
                    node("foodListParent", rect((-0.5, RECIPE_Y), (FOOD_GRID_W, 380)), [
                        comp("GridLayoutGroup", cellSize=[150, 180], spacing=[FOOD_GAP_X, 20], constraint=1,
                             constraintCount=2, startCorner=0, startAxis=0, childAlignment=0)]),
                    node("describeParent", rect((0, -200), (760, 240)), [], [
                        label("NoteText", (0, 90), (720, 50), "", 32, "#B0602AFF"),
                        label("describeText", (0, -20), (720, 160), "", 30, "#5A3A1EFF")]),
                    node("collectBigButton", rect((0, -440), (320, 110)), [image("ui_cb_btn_green", raycast=True), comp("Button")], [
                        label("CollectText", (0, 0), (300, 70), "", 40, "#FFFFFFFF")]),
                    node("buyButton", rect((0, -440), (320, 110)), [image("ui_cb_btn_orange", raycast=True), comp("Button")], [
                        label("BuyButtonText", (-40, 0), (180, 70), "", 40, "#FFFFFFFF"),
                        node("moneyIocn", rect((80, 0), (48, 48)), [image("icon_gem")]),
                        label("moneyText", (125, 0), (70, 60), "", 34, "#FFFFFFFF")]),
                    foods,
                ])]}
    prefabnodes.write(PREFAB, "CookBookDetailsView", view)
    prefabnodes.write(PREFAB, "CookBookFoodItem", food_item())


def complete_view():
    begin = clip("ui_CookBookCompleteView_begin_ani", 1.0, [
        curve("GrayBg", "alpha", [[0, 0], [0.3, 0.75]]),
        curve("cookbookGo", "localScale.x", [[0, 0], [0.6, 0], [0.85, 1.15], [1.0, 1]]),
        curve("cookbookGo", "localScale.y", [[0, 0], [0.6, 0], [0.85, 1.15], [1.0, 1]])])
    over = clip("ui_CookBookCompleteView_over_ani", 0.4, [curve("GrayBg", "alpha", [[0, 0.75], [0.4, 0.3]]),
                                                          curve("Materials", "alpha", [[0, 1], [0.3, 0]])])
    # The ingredients slide in over the row above the recipe, then fly into the recipe's picture as it pops
    # up (the picture's centre is at (0, -260) in the row's space) and are gone when it has.
    into = [[0.6, 1], [0.85, 0.3]]
    gone = [[0.6, 1], [0.85, 0]]
    move = clip("ui_CookBookCompleteView_material_ani", 1.0, [
        curve("material_1", "localPosition.x", [[0, -260], [0.45, -110], [0.6, -110], [0.85, 0]]),
        curve("material_1", "localPosition.y", [[0, 40], [0.6, 40], [0.85, -260]]),
        curve("material_2", "localPosition.y", [[0, 160], [0.45, 40], [0.6, 40], [0.85, -260]]),
        curve("material_3", "localPosition.x", [[0, 260], [0.45, 110], [0.6, 110], [0.85, 0]]),
        curve("material_3", "localPosition.y", [[0, 40], [0.6, 40], [0.85, -260]])]
        + [curve(m, prop, into) for m in ("material_1", "material_2", "material_3") for prop in ("localScale.x", "localScale.y")]
        + [curve(m, "alpha", gone) for m in ("material_1", "material_2", "material_3")])
    light = clip("ui_CookBookCompleteView_light_ani", 2.0, [curve("", "localEulerAngles.z", [[0, 0], [2.0, 360]])], "Loop")
    bravo_begin = clip("ui_CookBookCompleteView_bravo_begin_ani", 0.3, [curve("", "localScale.x", [[0, 0], [0.3, 1]]),
                                                                         curve("", "localScale.y", [[0, 0], [0.3, 1]])])
    bravo_idle = clip("ui_CookBookCompleteView_bravo_idle_ani", 1.2, [
        curve("", "localScale.x", [[0, 1], [0.6, 1.06], [1.2, 1]]), curve("", "localScale.y", [[0, 1], [0.6, 1.06], [1.2, 1]])],
        "Loop")
    bravo_over = clip("ui_CookBookCompleteView_bravo_over_ani", 0.3, [curve("", "localScale.x", [[0, 1], [0.3, 0]]),
                                                                       curve("", "localScale.y", [[0, 1], [0.3, 0]])])
    anim = lambda clips: comp("Animation", clips=clips, playAutomatically=False)
    logic = comp("CookBookCompleteViewLogic", GrayBg=ref("GrayBg", "Image"),
                 material_1=ref("Materials/material_1", "Image"), material_2=ref("Materials/material_2", "Image"),
                 material_3=ref("Materials/material_3", "Image"), cookbookIcon=ref("cookbookGo/cookbookIcon", "Image"),
                 ClaimBtn=ref("ClaimBtn", "Button"), cookbookGo=ref("cookbookGo"), NameText=ref("Bravo/NameText", "Text"),
                 UIViewAnim=ref("", "Animation"),
                 MaterialAnim=ref("Materials", "Animation"), LightAnim=ref("cookbookGo/Light", "Animation"),
                 BravoAnim=ref("Bravo", "Animation"), ViewBegin="ui_CookBookCompleteView_begin_ani",
                 ViewOver="ui_CookBookCompleteView_over_ani", MaterialMove="ui_CookBookCompleteView_material_ani",
                 LightClip="ui_CookBookCompleteView_light_ani", BravoBegin="ui_CookBookCompleteView_bravo_begin_ani",
                 BravoIdle="ui_CookBookCompleteView_bravo_idle_ani", BravoOver="ui_CookBookCompleteView_bravo_over_ani",
                 isFullScene=False)
    view = {"name": "CookBookCompleteView", "layer": "UI", "rect": full(),
            "components": [logic, anim([begin, over])],
            "children": [
                node("GrayBg", full(), [image(None, "#000000BF", raycast=True), prefabnodes.fit_screen()]),
                node("Materials", rect((0, 300), (560, 160)), [anim([move])], [
                    node("material_1", rect((-110, 40), (96, 96)), [image("icon_food_bread")]),
                    node("material_2", rect((0, 40), (96, 96)), [image("icon_food_bread")]),
                    node("material_3", rect((110, 40), (96, 96)), [image("icon_food_bread")])]),
                node("cookbookGo", rect((0, 40), (340, 340)), [], [
                    node("Light", rect((0, 0), (340, 340)), [image("ui_cb_glow"), anim([light])]),
                    node("cookbookIcon", rect((0, 0), (130, 130)), [image("recipe_lemon_cake")])]),
                node("Bravo", rect((0, -200), (390, 150)), [image("ui_cb_bravo"), anim([bravo_begin, bravo_idle, bravo_over])], [
                    outlined(label("BravoText", (0, 10), (340, 44), "", 36, "#FFFFFFFF", "Reci_Complete"), "#7A3A12FF"),
                    label("NameText", (0, -28), (340, 36), "", 28, "#7A3A12FF")]),
                node("ClaimBtn", rect((0, -370), (240, 84)), [comp("CanvasGroup"), image("ui_cb_btn_green", raycast=True),
                                                               comp("Button")], [
                    label("Label", (0, 0), (220, 56), "", 32, "#FFFFFFFF", "Claim_sign")]),
            ]}
    prefabnodes.write(PREFAB, "CookBookCompleteView", view)


def buy_confirm_view():
    cell = cell_in("CookBookItem", "ContentBg/CookBookItem/")
    cell["rect"] = rect((0, 60), (170, 225))
    logic = comp("CookBookBuyConfirmViewLogic", GrayBg=ref("GrayBg", "Image"), ContentBg=ref("ContentBg", "Image"),
                 costIcon=ref("ContentBg/BuyBtn/costIcon", "Image"), TitleLb=ref("ContentBg/TitleLb", "Text"),
                 ContentLb=ref("ContentBg/ContentLb", "Text"), costText=ref("ContentBg/BuyBtn/costText", "Text"),
                 CookBookItem=ref("ContentBg/CookBookItem", "CookBookItemLogic"), isFullScene=False, isBackPressed=True)
    view = {"name": "CookBookBuyConfirmView", "layer": "UI", "rect": full(), "components": [logic], "children": [
        node("GrayBg", full(), [image(None, "#00000099", raycast=True), button("", "CookBookBuyConfirmViewLogic", "OnCancelClick"),
                                prefabnodes.fit_screen()]),
        node("ContentBg", scaled(rect((0, 0), (700, 760)), DETAILS_SCALE), [image("ui_cb_details_bg", raycast=True)], [
            label("TitleLb", (0, 300), (600, 70), "", 44),
            node("CloseBtn", rect((310, 330), (80, 80)), [image("ui_common_close", raycast=True),
                                                          button("", "CookBookBuyConfirmViewLogic", "OnCloseClick")]),
            cell,
            label("ContentLb", (0, -120), (600, 100), "", 30),
            node("BuyBtn", rect((0, -280), (320, 110)), [image("ui_cb_btn_orange", raycast=True),
                                                          button("", "CookBookBuyConfirmViewLogic", "OnBuyButtonClick")], [
                node("costIcon", rect((-40, 0), (48, 48)), [image("icon_gem")]),
                label("costText", (30, 0), (100, 60), "", 38, "#FFFFFFFF")])])]}
    prefabnodes.write(PREFAB, "CookBookBuyConfirmView", view)


# ---- sounds

SOUNDS = {
    "sound_main_caipuchuxian": ([392.0, 523.25, 659.25, 783.99], 0.08),
    "sound_main_shicaiwancheng": ([880.0, 1318.5], 0.07),
    "sound_main_shicaihecheng": ([523.25, 659.25, 783.99, 1046.5, 1318.5], 0.1),
    "sound_main_xingxinghuafei_1": ([1174.66, 1567.98], 0.06),
    "sound_main_xingxinghuafei_2": ([1567.98, 2093.0, 2637.0], 0.06),
    "sound_main_shicailuru": ([659.25, 880.0, 1174.66], 0.06),  # an ingredient drops into the home's recipe bar
}


def sounds():
    rate = 22050
    for name, (freqs, step) in SOUNDS.items():
        frames = bytearray()
        for f in freqs:
            n = int(rate * step)
            for i in range(n):
                env = min(1.0, i / 200) * (1 - i / n)
                frames += struct.pack("<h", int(9000 * env * math.sin(2 * math.pi * f * i / rate)))
        with wave.open(os.path.join(DATA, "Audio", name + ".wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(bytes(frames))


# ---- stories

def stories():
    lines, rows = [], []
    for sid, (texts, portraits) in STORIES.items():
        events, t = [], 0.5
        for k, (line, who) in enumerate(zip(texts, portraits)):
            key = "story_%d_%03d" % (sid, k + 1)
            lines.append({"key": key, "value": line})
            # "1" opens the box, "2" ends the line that follows it, "3" opens and ends a line on its own.
            action = "3" if len(texts) == 1 else ("1" if k == 0 else "2")
            events.append({"Type": "VxSayDialogEvent2_0", "fireTime": t, "DialogAction": action,
                           "PotraitIdList": [who], "SayPotraitId": who, "dialogId": key, "isPlaySayAnimation": True})
            t += 1.5
        end = t + 0.5
        story = {"duration": end + 0.5, "mapName": "TownMap_2", "list": [{"Type": "VxDirectorGroup", "list": [
            {"Type": "VxDialogItemTrack", "list": events},
            {"Type": "VxGlobalItemTrack", "list": [
                {"Type": "VxPlayClipAtPointAudioEvent", "fireTime": 0.6, "Clip": "sound_main_shicaihecheng", "VolumeScale": 1},
                {"Type": "VxEndStoryEvent", "fireTime": end}]}]}]}
        with open(os.path.join(DATA, "Story", "story_%d.json" % sid), "w", encoding="utf-8") as f:
            f.write(json.dumps(story, ensure_ascii=False) + "\n")
        rows.append({"id": sid, "filePath": "story_%d" % sid, "SlotActionId": []})
    merge_rows(os.path.join(DATA, "Config", "StoryList.json"), "id", rows)
    merge_rows(os.path.join(DATA, "Config", "Lang", "Language_Story_en.json"), "key", lines)


def main():
    tables()
    art()
    cookbook_item()
    cookbook_view()
    details_view()
    complete_view()
    buy_confirm_view()
    sounds()
    stories()


if __name__ == "__main__":
    main()
