#!/usr/bin/python3
"""Writes the dining car's in-level pieces (the output is committed; run again only to change it):

  data/Prefab/DiningCar/UICreamWordsPanel.json    the letter panel a level opens from its dining-car button
  data/Atlas/ui_dining_car/ui_dining_car_letter_<glyph>_<lang>.png
                                                  the letters of the five slots, per language of "WordLetter"
  data/Atlas/ui_dining_car/ui_dining_car_level_btn.png, ui_dining_car_panel.png, ui_dining_car_count_bg.png
  data/Audio/DiningCar/sound_huodong_canche_dabingjilin.wav
                                                  the whoosh of an ice-cream piece leaving the truck

The level screen's button (data/Prefab/Game/GameUIView.json, "Goals/CreamBtn") shows
ui_dining_car_level_btn. Pictures and the sound come from fixed formulas, so the same run gives the same
bytes. Run with /usr/bin/python3 (PIL); then regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import json
import math
import os
import struct
import sys
import wave

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_dining_car_art as car  # noqa: E402

shop, offer = car.shop, car.offer
node, label, img, ref = car.node, car.label, car.img, car.ref
DATA, ATLAS, WHITE = car.DATA, car.ATLAS, car.WHITE
INK = (90, 58, 30)

# The letters behind the board's glyph numbers (1 = the first letter), for the languages the row's
# "WordLetter" names; they follow the board's own numbering of each language's letters.
GLYPHS = {
    "en": "abcdefghijklmnopqrstuvwxyz",
    "de": "abcdefghijklmnopqrstuvwxyzäöüß",
    "fr": "aàâbcçdeéèêëfghiîïjklmnoôœpqrstuùûvwxyzöüä",
}

# The panel's five columns, slot A first: label i sits under image i.
SLOTS = 5
COLUMN_X = [-200 + 100 * i for i in range(SLOTS)]


def word_letters():
    """(language, [glyph ids]) for every well-formed entry of the row's "WordLetter", first entry per language."""
    out = {}
    for entry in car.ICECREAM_ROW["WordLetter"].split(";"):
        parts = entry.split(",")
        if len(parts) != 2 or parts[0] in out:
            continue
        out[parts[0]] = parts[1].split("|")
    return out


def font(size):
    return ImageFont.truetype(offer.FONT, size)


def letter_tile(size, scoop, glyph):
    """A scoop-coloured round tile with the capital letter on it."""
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    rim = tuple(int(c * .72) for c in scoop)
    d.ellipse((0, 6, s - 1, s - 1), fill=rim + (255,))
    d.ellipse((0, 0, s - 1, s - 7), fill=scoop + (255,))
    d.ellipse((s * .18, s * .1, s * .55, s * .3), fill=tuple(min(255, c + 40) for c in scoop) + (255,))
    text = glyph.upper()
    f = font(int(s * .58))
    box = d.textbbox((0, 0), text, font=f)
    x = (s - (box[2] - box[0])) / 2 - box[0]
    y = (s - 6 - (box[3] - box[1])) / 2 - box[1]
    edge = tuple(int(c * .45) for c in scoop) + (255,)
    d.text((x, y), text, font=f, fill=(255, 255, 255, 255), stroke_width=int(s * .035), stroke_fill=edge)
    return im.resize((size, size), Image.LANCZOS)


def level_button(size):
    """The level's dining-car button: the truck on a round badge."""
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((0, 8, s - 1, s - 1), fill=(200, 80, 100, 255))
    d.ellipse((0, 0, s - 1, s - 9), fill=(255, 236, 214, 255))
    d.ellipse((s * .06, s * .05, s * .94, s * .86), outline=(240, 110, 120, 255), width=int(s * .04))
    truck = car.truck(int(s * .78))
    im.alpha_composite(truck, (int(s * .11), int(s * .06)))
    return im.resize((size, size), Image.LANCZOS)


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {"ui_dining_car_level_btn": level_button(96),
            "ui_dining_car_panel": shop.card(560, 420, (255, 246, 230), (240, 120, 135), light=False),
            "ui_dining_car_count_bg": shop.pill(80, 40, (240, 110, 120))}
    for lang, ids in word_letters().items():
        letters = GLYPHS[lang]
        for slot, glyph in enumerate(ids[:SLOTS]):
            pics["ui_dining_car_letter_%s_%s" % (glyph, lang)] = letter_tile(88, car.SCOOPS[slot], letters[int(glyph) - 1])
    for name, im in pics.items():
        im.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def whoosh():
    """A soft rising whoosh with a bright pop at its end, 0.45 s, mono 22.05 kHz."""
    rate = 22050
    n = int(rate * .45)
    frames = bytearray()
    phase = 0.0
    for i in range(n):
        t = i / rate
        u = t / .45
        freq = 320 + 900 * u * u
        phase += 2 * math.pi * freq / rate
        env = math.sin(math.pi * min(1.0, u * 1.15)) ** 2
        s = .55 * math.sin(phase) + .25 * math.sin(2.01 * phase) + .12 * math.sin(3.7 * phase + 5 * u)
        if t > .36:
            v = t - .36
            s += .7 * math.exp(-40 * v) * math.sin(2 * math.pi * 1560 * v)
        frames += struct.pack("<h", max(-32767, min(32767, int(9000 * env * s))))
    out = os.path.join(DATA, "Audio", "DiningCar")
    os.makedirs(out, exist_ok=True)
    with wave.open(os.path.join(out, "sound_huodong_canche_dabingjilin.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def words_panel():
    logic = "UICreamWordsPanelLogic"
    en = word_letters()["en"]
    columns = []
    for slot, x in enumerate(COLUMN_X):
        columns.append(node("Letter%d" % slot, (x, 14), (88, 88), [img("ui_dining_car_letter_%s_en" % en[slot])]))
        columns.append(node("Count%d" % slot, (x, -66), (80, 40), [img("ui_dining_car_count_bg")],
                            [label("Num", (0, 2), (74, 34), 26, WHITE)]))
    close = node("CloseBtn", (242, 172), (64, 64), [img("ui_piggy_btn_close", raycast=True), {"type": "AniButton", "fields": {}}])
    content = node("ContentBg", (0, 30), (560, 420), [img("ui_dining_car_panel", raycast=True)], [
        label("TitleText", (0, 172), (400, 56), 36),
        close,
        node("Truck", (0, 108), (64, 64), [img("ui_dining_car_home_icon")]),
        node("Letters", (0, 0), (520, 200), None, columns),
        label("ContentText", (0, -148), (480, 60), 26),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"), "TitleText": ref("ContentBg/TitleText", "Text"),
              "ContentText": ref("ContentBg/ContentText", "Text"), "CloseBtn": ref("ContentBg/CloseBtn", "Button"),
              "TextList": [ref("ContentBg/Letters/Count%d/Num" % i, "Text") for i in range(SLOTS)],
              "ImageList": [ref("ContentBg/Letters/Letter%d" % i, "Image") for i in range(SLOTS)]}
    return {"name": "UICreamWordsPanel", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [offer.grey(), content]}


def dress_level_button():
    """Gives the level screen's dining-car button its picture, leaving the rest of that layout as it is."""
    path = os.path.join(DATA, "Prefab", "Game", "GameUIView.json")
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    goals = next(c for c in tree["children"] if c["name"] == "Goals")
    button = next(c for c in goals["children"] if c["name"] == "CreamBtn")
    image = next(c for c in button["components"] if c["type"] == "Image")
    image["fields"] = {"sprite": "ui_dining_car_level_btn", "color": "#FFFFFFFF", "raycastTarget": True}
    shop.write_json("Prefab/Game/GameUIView.json", tree)


def main():
    write_pictures()
    whoosh()
    shop.write_json("Prefab/DiningCar/UICreamWordsPanel.json", words_panel())
    dress_level_button()


if __name__ == "__main__":
    main()
