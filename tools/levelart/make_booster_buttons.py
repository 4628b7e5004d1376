#!/usr/bin/python3
"""Writes the pictures of the level screen's booster buttons and a button layout for each booster (the
output is committed; run again only to change it):

  data/Atlas/ui_game/ui_game_booster_hint.png        a light bulb (the hint)
  data/Atlas/ui_game/ui_game_booster_lightning.png   a lightning bolt
  data/Atlas/ui_game/ui_game_booster_finger.png      a pointing hand
  data/Atlas/ui_game/ui_game_booster_combo.png       a flame (the combo recovery)
  data/Prefab/Game/Booster/GameButton_<Booster>.json the button layout (Prefab/Game/Booster/GameButton)
                                                     with that picture on its icon "BtnIcon"
  data/Prefab/Game/GameUIView.json                   the buttons Boosters/Tishi, Boosters/Shandian,
                                                     Boosters/Shouzhi and ComboBtn made from them

A layout placed inside another keeps its own children as they are, so each booster has its own copy of
the button, made here from the one hand-written button. Run make_level_screen_clips.py first (it names
the button's clips). Rendered with PIL (Debian: python3-pil; run with /usr/bin/python3), drawn at four
times the size and reduced for smooth edges; the same inputs give the same bytes. After running,
regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import copy
import json
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from jsonfile import write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_game")
BOOSTER = os.path.join(ROOT, "data", "Prefab", "Game", "Booster")
SIZE, SS = 120, 4
INK = (90, 58, 40, 255)  # the brown rim every picture carries, so it reads on the gold button

# Booster: (picture, node of the level screen that shows it)
BUTTONS = {
    "Hint": ("ui_game_booster_hint", "Boosters/Tishi"),
    "Lightning": ("ui_game_booster_lightning", "Boosters/Shandian"),
    "Finger": ("ui_game_booster_finger", "Boosters/Shouzhi"),
    "Combo": ("ui_game_booster_combo", "ComboBtn"),
}


def s(*v):
    return [round(x * SS) for x in v]


def canvas():
    img = Image.new("RGBA", (SIZE * SS, SIZE * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.resize((SIZE, SIZE), Image.LANCZOS).save(os.path.join(ATLAS, name + ".png"), optimize=True)


def hint():
    img, d = canvas()
    d.ellipse(s(26, 10, 94, 78), fill=INK)
    d.polygon(s(38, 62, 82, 62, 76, 90, 44, 90), fill=INK)
    d.ellipse(s(31, 15, 89, 73), fill=(255, 226, 90, 255))
    d.polygon(s(43, 62, 77, 62, 72, 86, 48, 86), fill=(255, 226, 90, 255))
    d.ellipse(s(42, 24, 58, 42), fill=(255, 252, 220, 255))
    for y in (88, 98):
        d.rounded_rectangle(s(44, y, 76, y + 10), radius=4 * SS, fill=INK)
        d.rounded_rectangle(s(47, y + 2, 73, y + 8), radius=3 * SS, fill=(170, 170, 182, 255))
    d.rounded_rectangle(s(52, 108, 68, 114), radius=3 * SS, fill=INK)
    save(img, "ui_game_booster_hint")


def lightning():
    img, d = canvas()
    bolt = (70, 8, 28, 66, 56, 66, 44, 112, 92, 46, 64, 46, 80, 8)
    d.polygon(s(*bolt), fill=INK)
    inner = (68, 16, 38, 60, 62, 60, 52, 98, 82, 52, 56, 52, 70, 16)
    d.polygon(s(*inner), fill=(255, 214, 40, 255))
    d.polygon(s(66, 20, 46, 52, 54, 52), fill=(255, 248, 200, 255))
    save(img, "ui_game_booster_lightning")


def finger():
    img, d = canvas()  # drawn upright, then leaned left so that it reads as pointing
    skin, shine = (255, 222, 190, 255), (255, 244, 232, 255)
    # Outlined pieces, drawn back to front: the three folded fingers, the palm, the thumb, the raised
    # index finger; then the index finger's inside again so no outline crosses it.
    pieces = [(70, 58 + 16 * i, 96, 76 + 16 * i, 9) for i in range(3)]
    pieces += [(30, 54, 84, 112, 20), (16, 62, 40, 92, 11), (46, 6, 68, 72, 11)]
    for x0, y0, x1, y1, r in pieces:
        d.rounded_rectangle(s(x0, y0, x1, y1), radius=r * SS, fill=skin, outline=INK, width=4 * SS)
    d.rounded_rectangle(s(50, 10, 64, 70), radius=7 * SS, fill=skin)
    d.ellipse(s(51, 12, 59, 20), fill=shine)
    save(img.rotate(24, resample=Image.BICUBIC, center=(60 * SS, 66 * SS)), "ui_game_booster_finger")


def combo():
    img, d = canvas()
    outer = (60, 6, 84, 40, 98, 66, 92, 94, 74, 112, 46, 112, 28, 94, 22, 66, 34, 42, 46, 56, 50, 30)
    d.polygon(s(*outer), fill=INK)
    flame = (60, 16, 80, 44, 91, 67, 86, 91, 71, 105, 49, 105, 34, 91, 29, 67, 38, 50, 48, 62, 53, 36)
    d.polygon(s(*flame), fill=(245, 110, 40, 255))
    core = (60, 54, 72, 72, 76, 88, 68, 100, 52, 100, 44, 88, 48, 72)
    d.polygon(s(*core), fill=(255, 214, 70, 255))
    save(img, "ui_game_booster_combo")


def node_at(tree, path):
    node = tree
    for name in path.split("/"):
        node = next(c for c in node["children"] if c.get("name") == name)
    return node


def write_buttons():
    with open(os.path.join(BOOSTER, "GameButton.json"), encoding="utf-8") as f:
        base = json.load(f)
    screen_path = os.path.join(ROOT, "data", "Prefab", "Game", "GameUIView.json")
    with open(screen_path, encoding="utf-8") as f:
        screen = json.load(f)
    for booster, (picture, place) in BUTTONS.items():
        button = copy.deepcopy(base)
        button["name"] = "GameButton_" + booster
        icon = node_at(button, "BtnIcon")
        image = next(c for c in icon["components"] if c["type"] == "Image")
        image["fields"]["sprite"] = picture
        image["fields"]["color"] = "#FFFFFFFF"
        write_json(os.path.join(BOOSTER, button["name"] + ".json"), button)
        node_at(screen, place)["layout"] = "Prefab/Game/Booster/" + button["name"]
    write_json(screen_path, screen)


def main():
    hint()
    lightning()
    finger()
    combo()
    write_buttons()


if __name__ == "__main__":
    main()
