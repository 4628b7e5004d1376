#!/usr/bin/python3
"""Writes the dining-car event's data and art (the output is committed; run again only to change it):

  data/Config/Icecream.json                       row 0: the period the event first runs on the device
  data/Config/ActivityNPCName.json                the customers and their pictures
  data/Prefab/Home/Icons/DiningCarIconView.json   the home icon
  data/Atlas/ui_dining_car/*.png                  the icon, the five ice-cream pieces, the customers
  data/Anim/DiningCar/*.json                      the icon's clip
  data/Prefab/DiningCar/*.json                    the screen and its help (dining_car_view_art.py)

Pictures are drawn with PIL from fixed inputs, so the same run gives the same bytes. After running,
regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import json
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "shopart"))
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402
import make_pizza_art as pizza  # noqa: E402

sys.path.insert(0, HERE)
import dining_car_view_art  # noqa: E402

DATA = os.path.join(shop.ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_dining_car")
WHITE = shop.WHITE
node, label, img, ref = shop.node, shop.label, offer.img, offer.ref

# Scoop colours of the five slots A, E, I, O, U.
SCOOPS = [(250, 170, 190), (250, 230, 150), (170, 220, 160), (160, 200, 250), (200, 160, 230)]
CUSTOMERS = [((250, 214, 180), (120, 70, 40)), ((236, 190, 150), (40, 30, 30)), ((200, 150, 110), (200, 120, 40)),
             ((250, 220, 190), (230, 200, 90)), ((170, 120, 90), (30, 20, 20)), ((246, 200, 170), (180, 60, 40))]

# Row 0 of "Icecream": a week's run and a day's showing; English, German and French vowels by glyph number (the
# reader's skipping of a broken entry is a unit test's, not the pack's: every player's log would show it as an
# error), coins per served customer, box thresholds and
# rewards (the third box holds a look of the garden, slot 2003, which the previews show by its picture),
# costs by stage with per-language bands for German and French (every other language uses the plain key).
ICECREAM_ROW = {
    "icecreamID": 1,
    "durationTime": "604800|86400",
    "levellimit": 4,
    "FoodConfig": "3;8;15;20",
    "FoodReward": "1|1001|50;1|1001|100,1|2002|1;2|2003|3,1|1004|5",
    "WordLetter": "en,1|5|9|15|21;de,1|5|9|15|21;fr,1|8|16|24|32",
    "OrderReward": "1001|5",
    "StageConfig": "2|1|1|2|2,1|20;3|2|2|3|3,21|60;4|3|3|4|4,61",
    "StageConfig_de": "2|1|2|2|2,1|20;3|2|3|3|3,21",
    "StageConfig_fr": "2|2|1|2|2,1|20;3|3|2|3|3,21",
    "CoinReward": 0,
}
for lang in ("ja", "es", "pt", "ru", "it", "idn", "da", "pl", "cs", "no", "sv"):
    ICECREAM_ROW["StageConfig_" + lang] = ""


def truck(size, sign=True):
    """The van; with its sign, the ice cream on its roof."""
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle((s * .06, s * .3, s * .94, s * .78), radius=s // 10, fill=(240, 110, 120, 255))
    d.rectangle((s * .16, s * .38, s * .56, s * .58), fill=(255, 250, 235, 255))
    d.rectangle((s * .64, s * .38, s * .86, s * .58), fill=(180, 220, 250, 255))
    for x in (.26, .74):
        d.ellipse((s * (x - .1), s * .7, s * (x + .1), s * .9), fill=(60, 50, 60, 255))
    if sign:
        cone(d, s * .36, s * .06, s * .24, SIGN_SCOOP)
    return im.resize((size, size), Image.LANCZOS)


SIGN_SCOOP = (250, 230, 150)


def cone(d, cx, top, w, scoop):
    d.polygon([(cx - w * .35, top + w * .7), (cx + w * .35, top + w * .7), (cx, top + w * 1.5)], fill=(220, 160, 90, 255))
    d.ellipse((cx - w * .5, top, cx + w * .5, top + w * .9), fill=scoop + (255,))


def ice_cream(size, scoop):
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    cone(ImageDraw.Draw(im), s * .5, s * .08, s * .56, scoop)
    return im.resize((size, size), Image.LANCZOS)


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {"ui_dining_car_home_icon": truck(84), "ui_dining_car_time_bg": shop.pill(250, 46, (220, 90, 110)),
            "ui_dining_car_icon_time_bg": shop.icon_plate()}
    for i, scoop in enumerate(SCOOPS):
        pics["ui_dining_car_icon_%d" % (i + 1)] = ice_cream(64, scoop)
    for i, (skin, hair) in enumerate(CUSTOMERS):
        pics["ui_dining_car_npc_%d" % (i + 1)] = pizza.face(120, skin, hair)
    for name, im in pics.items():
        im.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def anim(names):
    return {"type": "Animation", "fields": {"clips": ["Anim/DiningCar/" + c for c in names], "playAutomatically": False}}


def icon_clip():
    keys = [[0, 0.6], [0.2, 1.05], [0.3, 1]]
    return {"name": "DiningCarIcon_begin_ani", "frameRate": 30, "wrapMode": "Once", "length": 0.3,
            "curves": [{"path": "", "property": "localScale.x", "keys": keys},
                       {"path": "", "property": "localScale.y", "keys": keys}]}


def icon():
    fields = {"TimeLab": ref("timeBg/TimeLab", "Text")}
    view = offer.home_icon("DiningCarIconView", "DiningCarIconViewLogic", None, fields, [
        node("BtnIcon", (0, 6), (84, 84), [img("ui_dining_car_home_icon")]),
        node("timeBg", (0, -44), (120, 30), [img("ui_dining_car_icon_time_bg")], [label("TimeLab", (0, 1), (114, 26), 18, WHITE)])], "OnClickUI", [])
    view["components"][2] = anim(["DiningCarIcon_begin_ani"])
    return view


def main():
    write_pictures()
    shop.write_json("Anim/DiningCar/DiningCarIcon_begin_ani.json", icon_clip())
    shop.write_json("Prefab/Home/Icons/DiningCarIconView.json", icon())
    dining_car_view_art.write(ATLAS, truck, cone, SCOOPS)
    shop.write_json("Config/Icecream.json", {"list": [ICECREAM_ROW]})
    shop.write_json("Config/ActivityNPCName.json",
                    {"list": [{"id": i + 1, "name": "ui_dining_car_npc_%d" % (i + 1)} for i in range(len(CUSTOMERS))]})


if __name__ == "__main__":
    main()
