#!/usr/bin/env python3
"""Writes the dress-up screen's data, art and layouts (the output is committed; run after
tools/characterart, whose cloth rows it completes):

  data/Config/ClothConfig.json           the clothes of the heroine and Grandpa Oren: the base rows get
                                         icons; one more heroine cloth per type shows every way to get
                                         one (bought for diamonds or coins, a level reward, a video
                                         unlock, bought once a stage is passed, one from outside the
                                         screen, one downloaded later); Oren gets a cap, a vest and
                                         trousers more
  data/Config/ClothViewConfig.json       the stage rows: idle clip, random clips, gender
  data/Prefab/Character/<resName>_<cloth>.json  the new clothes: the base cloth's part with
                                         recoloured pictures (data/Atlas/character/*_<tint>.png)
  data/Atlas/ui_chgCloth/*.png           backgrounds, tab buttons and icons, entry cards, lock, tick,
                                         badges, arrows, the buttons, cloth icons
  data/Prefab/Skins/ChangeClothView.json the screen; ChangeClothSaveTipsView.json, ChangeClothExitView.json
                                         the two dialogs; ChangeClothSpace.json the 3D stage
  data/Config/Lang/Lang_UI_en.json       the screen's texts (added when missing)
  data/Prefab/Results/SuccessView_Woman.json  the heroine's bust on the results screen, in layers:
                                         her top (or suit), her head, then necklace, earrings, glasses
                                         and hair bow; the results screen dresses each layer with the
                                         bust picture of the cloth she wears (results_bust_89_<cloth>)
  data/Atlas/ui_chgCloth/results_bust_89_*.png  those pictures, one per top, suit and adornment of hers,
                                         and her head (body); all the same size, laid over each other

Drawn with PIL; nothing random, so a run reproduces the committed files.
"""
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
sys.path.insert(0, os.path.join(TOOLS, "taskart"))
from make_task_art import rounded  # noqa: E402
from prefabnodes import button, image, node, rect, ref, text  # noqa: E402
import prefabnodes  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_chgCloth")
PREFAB = os.path.join(DATA, "Prefab", "Skins")
CHARACTER = os.path.join(DATA, "Prefab", "Character")
PICTURES = os.path.join(DATA, "Atlas", "character")
RES = "cm_alice_Island"
CHA = 89
OREN = "cm_oren"
OREN_ID = 1

# (id, type, base prefab, tint name, tint colour, name, source, condition, price, needDownload, order)
NEW_CLOTHES = [
    (1002, 1, "hair_bow", "mint", (120, 210, 170), "Mint bow", 1, 1, "1004|30", 0, 2),
    (2002, 2, "top_blouse", "sun", (250, 210, 90), "Sunflower blouse", 2, 3, "", 0, 3),
    (2003, 2, "top_blouse", "plum", (170, 110, 190), "Plum blouse", 4, 5, "1001|300", 0, 4),
    (3002, 3, "bottom_skirt", "rose", (240, 140, 170), "Rose skirt", 3, 1, "", 0, 5),
    (4002, 4, "suit_sundress", "sky", (130, 190, 240), "Sky sundress", 1, 1, "1001|200", 0, 6),
    (5002, 5, "shoes_flats", "gold", (230, 190, 80), "Gold flats", 5, 1, "", 0, 7),
    (10102, 101, "glasses_round", "red", (220, 80, 80), "Red glasses", 2, 2, "", 0, 8),
    (10202, 102, "earring_pearl", "jade", (90, 190, 140), "Jade earrings", 1, 1, "1004|20", 1, 9),
    (10302, 103, "necklace_shell", "coral", (240, 130, 100), "Coral necklace", 4, 4, "1004|40", 0, 10),
]
# Grandpa Oren's: a vest for coins, trousers for a level, a cap for a video.
OREN_NEW_CLOTHES = [
    (1002, 1, "hair_cap", "navy", (70, 90, 150), "Navy cap", 3, 1, "", 0, 2),
    (2002, 2, "top_vest", "rust", (200, 100, 60), "Rust vest", 1, 1, "1001|250", 0, 3),
    (3002, 3, "bottom_trousers", "slate", (110, 120, 140), "Slate trousers", 2, 2, "", 0, 4),
]
# The base clothes' cards and busts take the colour the cloth is worn in (worn_colour).
TYPE_ICON = {1: "hair", 2: "top", 3: "bottom", 4: "suit", 5: "shoes", 6: "gloves", 101: "glasses", 102: "earring",
             103: "necklace"}
UI_TEXTS = [
    ("CC_Item_Free", "Free"),
    ("ClothItem_Unlock_Tips", "Level {#0}"),
    ("ClothViewConditionNotEnough_Level", "Pass more levels to unlock this outfit!"),
    ("ClothViewConditionNotEnough_Money", "Not enough to buy this outfit."),
    ("ClothViewConditionNotEnough_AD", "Watch a video to unlock this outfit!"),
    ("Go", "Go"),
    ("ChangeClothExitView_Tips", "Buy the clothes you tried on?"),
    ("ChangeClothExitView_Cancle", "No, thanks"),
]
INK = (90, 58, 30, 255)
PAPER = (255, 248, 236, 255)
PINK = (246, 160, 180, 255)


def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def new_tag():
    # The "new" tag at an outfit tile's corner (the results' outfit reward): a pink ribbon whose word the
    # code writes 9 px above the picture's middle, so the ribbon fills the picture's top 34 rows (its middle
    # is the word's) and a tail under it points into the card (the tile shows the tag mirrored: the tail
    # drawn at the right stands at the left).
    w, h, body = 56, 52, 34
    border = (214, 96, 130, 255)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, body - 1], 12, fill=PINK, outline=border, width=2)
    top, tip = [(w - 30, body - 3), (w - 12, body - 3)], (w - 8, h - 1)
    d.polygon(top + [tip], fill=PINK)
    for corner in top:
        d.line([corner, tip], fill=border, width=2)
    return img


def background(top, bottom):
    # Larger than the screen: the screen scales it down to fit (0.75 on a 640 x 1136 screen).
    w, h = 860, 1520
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    # A soft floor circle where the figure stands.
    d.ellipse([230, 900, 630, 1010], fill=tuple(max(0, c - 30) for c in bottom) + (255,))
    return img


# The outline of a flat shoe (heel left, toe right), in parts of the picture's size.
SHOE = [(.06, .36), (.2, .33), (.62, .33), (.8, .4), (.92, .5), (.95, .62), (.94, .74), (.06, .74)]


def type_icon(kind, size=56):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size
    c = INK
    if kind == "hair":
        d.pieslice([s * .1, s * .1, s * .9, s * .9], 180, 360, fill=c)
        d.rectangle([s * .1, s * .5, s * .25, s * .85], fill=c)
        d.rectangle([s * .75, s * .5, s * .9, s * .85], fill=c)
    elif kind == "top":
        d.polygon([(s * .3, s * .15), (s * .7, s * .15), (s * .95, s * .38), (s * .78, s * .5), (s * .72, s * .45),
                   (s * .72, s * .9), (s * .28, s * .9), (s * .28, s * .45), (s * .22, s * .5), (s * .05, s * .38)],
                  fill=c)
    elif kind == "bottom":
        d.polygon([(s * .3, s * .15), (s * .7, s * .15), (s * .92, s * .88), (s * .08, s * .88)], fill=c)
    elif kind == "suit":
        d.polygon([(s * .35, s * .08), (s * .65, s * .08), (s * .72, s * .4), (s * .92, s * .92), (s * .08, s * .92),
                   (s * .28, s * .4)], fill=c)
    elif kind == "shoes":
        # A flat shoe seen from the side, across the middle of the picture: heel at the left, toe at the
        # right, the opening cut out of its top.
        d.polygon([(x * s, y * s) for x, y in SHOE], fill=c)
        d.chord([s * .16, s * .16, s * .62, s * .5], 0, 180, fill=(0, 0, 0, 0))
    elif kind in ("glasses", "adorn"):
        w = max(2, int(s * .08))
        d.ellipse([s * .05, s * .35, s * .45, s * .7], outline=c, width=w)
        d.ellipse([s * .55, s * .35, s * .95, s * .7], outline=c, width=w)
        d.line([(s * .45, s * .5), (s * .55, s * .5)], fill=c, width=w)
    elif kind == "earring":
        d.line([(s * .5, s * .1), (s * .5, s * .45)], fill=c, width=max(2, int(s * .06)))
        d.ellipse([s * .3, s * .45, s * .7, s * .85], fill=c)
    elif kind == "necklace":
        d.arc([s * .1, s * .05, s * .9, s * .75], 20, 160, fill=c, width=max(2, int(s * .07)))
        d.ellipse([s * .38, s * .62, s * .62, s * .9], fill=c)
    elif kind == "bow":
        # A hair bow: two loops and a knot, what the hair slot's bows add to her own hair.
        d.polygon([(s * .5, s * .5), (s * .08, s * .22), (s * .08, s * .78)], fill=c)
        d.polygon([(s * .5, s * .5), (s * .92, s * .22), (s * .92, s * .78)], fill=c)
        d.ellipse([s * .38, s * .38, s * .62, s * .62], fill=c)
    elif kind == "cap":
        # A flat cap: the crown and its peak.
        d.pieslice([s * .12, s * .22, s * .78, s * .82], 180, 360, fill=c)
        d.rectangle([s * .12, s * .5, s * .95, s * .62], fill=c)
    elif kind == "gloves":
        d.rounded_rectangle([s * .25, s * .2, s * .75, s * .9], s * .15, fill=c)
    return img


def bottom_icon(colour, trousers, size=96):
    """A skirt or a pair of trousers as a drawn garment: a waistband over the body, a darker rim, pleats
    on a skirt and a crease down each leg of trousers, so that neither reads as a bare shape."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size
    rim = tuple(int(c * .62) for c in colour) + (255,)
    fill = colour + (255,)
    if trousers:
        body = [(.27, .2), (.73, .2), (.82, .9), (.56, .9), (.5, .42), (.44, .9), (.18, .9)]
    else:
        body = [(.3, .2), (.7, .2), (.92, .86), (.08, .86)]
    d.polygon([(x * s, y * s) for x, y in body], fill=fill, outline=rim, width=3)
    d.rounded_rectangle([s * .25, s * .1, s * .75, s * .24], s * .04, fill=rim)
    if trousers:
        d.line([(s * .36, s * .3), (s * .32, s * .86)], fill=rim, width=2)
        d.line([(s * .64, s * .3), (s * .68, s * .86)], fill=rim, width=2)
        d.ellipse([s * .47, s * .13, s * .53, s * .21], fill=fill)
    else:
        for top, hem in ((.42, .32), (.5, .5), (.58, .68)):
            d.line([(s * top, s * .28), (s * hem, s * .82)], fill=rim, width=2)
    return img


def card_kind(ctype, prefab):
    # A hair-slot cloth that is worn over the hair (a bow, a cap) is drawn as itself, not as a head of hair.
    for thing in ("bow", "cap"):
        if "_hair_" + thing in prefab:
            return thing
    return TYPE_ICON[ctype]


def shoes_icon(colour, size=96):
    """A flat shoe as a drawn shoe: a darker sole and rim, the opening showing its lining and a small bow
    at the front of the opening; centred in the picture, as wide as the other cloth icons."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size
    rim = tuple(int(c * .62) for c in colour) + (255,)
    lining = tuple(int(c + (255 - c) * .55) for c in colour) + (255,)
    d.polygon([(x * s, y * s) for x, y in SHOE], fill=colour + (255,), outline=rim, width=3)
    d.rounded_rectangle([s * .06, s * .69, s * .95, s * .74], s * .03, fill=rim)
    d.chord([s * .16, s * .16, s * .62, s * .5], 0, 180, fill=lining, outline=rim, width=2)
    d.ellipse([s * .6, s * .4, s * .7, s * .5], fill=rim)
    d.polygon([(s * .65, s * .45), (s * .56, s * .38), (s * .56, s * .52)], fill=rim)
    d.polygon([(s * .65, s * .45), (s * .74, s * .38), (s * .74, s * .52)], fill=rim)
    return img


# The entries a card sits on: the plain one and the cream one of a tried-on cloth (ui_tex_chgCloth_itemBg*).
ENTRY_FILLS = [(255, 255, 255), (255, 240, 200)]


def luminance(colour):
    def lin(c):
        v = c / 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in colour[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def stands_out(colour):
    """Whether a colour reads on both entries (3 : 1, what a drawn shape needs beside its ground)."""
    return all(contrast(colour, fill) >= 3 for fill in ENTRY_FILLS)


def rim_of(colour):
    """A darker shade of the cloth's own colour that reads on both entries."""
    k = 0.62
    rim = tuple(int(c * k) for c in colour)
    while not stands_out(rim) and k > 0:
        k -= 0.04
        rim = tuple(int(c * k) for c in colour)
    return rim


def cloth_icon(kind, colour, size=96, prefab=""):
    if kind == "bottom":
        return bottom_icon(colour, "trousers" in prefab, size)
    if kind == "shoes":
        return shoes_icon(colour, size)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    shape = type_icon(kind, size)
    if not stands_out(colour):
        # A pale cloth (a white pearl, a mint bow) would fade into its entry: a rim in a darker shade of
        # its colour draws its outline.
        grown = shape.getchannel("A").filter(ImageFilter.MaxFilter(5))
        img.paste(Image.new("RGBA", (size, size), rim_of(colour) + (255,)), (0, 0), grown)
    tinted = Image.new("RGBA", (size, size), colour + (255,))
    img.paste(tinted, (0, 0), shape)
    return img


def panel(w, h, r, fill):
    """The list panel: rounded at its top only, for its foot sits on the bottom strip, side to side."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], r, fill=fill)
    d.rectangle([0, h // 2, w - 1, h - 1], fill=fill)
    return img


def make_art():
    save(background((252, 226, 214), (236, 196, 200)), "ui_tex_chgCloth_bg")
    save(background((214, 232, 250), (190, 214, 240)), "ui_tex_chgCloth_bg2")
    save(panel(640, 340, 30, PAPER), "ui_tex_chgCloth_panel")
    save(Image.new("RGBA", (16, 16), PAPER), "ui_tex_chgCloth_strip")
    save(rounded(600, 300, 24, (244, 232, 214, 255)), "ui_tex_chgCloth_listBg")
    save(rounded(120, 140, 18, (255, 255, 255, 255), (222, 200, 176, 255), 4), "ui_tex_chgCloth_itemBg1")
    save(rounded(120, 140, 18, (255, 240, 200, 255), (250, 170, 60, 255), 6), "ui_tex_chgCloth_itemBg2")
    save(new_tag(), "ui_CC_cloth_newBg")
    save(rounded(96, 84, 20, (230, 214, 196, 255)), "ui_tex_chgCloth_clothType_bg1")
    save(rounded(96, 100, 20, (255, 190, 120, 255)), "ui_tex_chgCloth_clothType_bg2")
    for kind in ("hair", "top", "bottom", "suit", "shoes", "adorn"):
        save(type_icon(kind), "ui_tex_chgCloth_type_" + kind)
    dot = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    ImageDraw.Draw(dot).ellipse([0, 0, 23, 23], fill=(232, 60, 60, 255), outline=(255, 255, 255, 255), width=3)
    save(dot, "ui_tex_chgCloth_redPoint")
    lock = Image.new("RGBA", (40, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(lock)
    d.arc([8, 2, 32, 30], 180, 360, fill=(120, 110, 100, 255), width=6)
    d.rounded_rectangle([2, 18, 38, 46], 6, fill=(150, 140, 128, 255))
    save(lock, "ui_tex_chgCloth_lock")
    tick = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
    d = ImageDraw.Draw(tick)
    d.ellipse([0, 0, 39, 39], fill=(80, 180, 90, 255))
    d.line([(10, 20), (17, 28), (30, 12)], fill=(255, 255, 255, 255), width=5)
    save(tick, "ui_tex_chgCloth_tick")
    save(rounded(100, 36, 18, (255, 255, 255, 235), (222, 200, 176, 255), 2), "ui_tex_chgCloth_priceBg")
    video = Image.new("RGBA", (80, 60), (0, 0, 0, 0))
    d = ImageDraw.Draw(video)
    d.rounded_rectangle([0, 0, 79, 59], 12, fill=(120, 90, 210, 255))
    d.polygon([(30, 16), (30, 44), (54, 30)], fill=(255, 255, 255, 255))
    save(video, "common_videoBig")
    for name, flip in (("ui_tex_chgCloth_arrowLeft", False), ("ui_tex_chgCloth_arrowRight", True)):
        a = Image.new("RGBA", (64, 80), (0, 0, 0, 0))
        ImageDraw.Draw(a).polygon([(48, 6), (10, 40), (48, 74)], fill=(255, 255, 255, 235), outline=INK)
        save(a.transpose(Image.FLIP_LEFT_RIGHT) if flip else a, name)
    save(rounded(160, 64, 30, (250, 170, 60, 255)), "ui_tex_chgCloth_btnSave")
    save(rounded(160, 64, 30, (170, 170, 180, 255)), "ui_tex_chgCloth_btnReset")
    back = Image.new("RGBA", (72, 72), (0, 0, 0, 0))
    d = ImageDraw.Draw(back)
    d.ellipse([0, 0, 71, 71], fill=(255, 255, 255, 230))
    d.polygon([(18, 36), (42, 14), (42, 58)], fill=INK)
    save(back, "ui_tex_chgCloth_back")
    save(Image.new("RGBA", (8, 8), (0, 0, 0, 150)), "ui_tex_chgCloth_gray")
    save(rounded(520, 420, 36, PAPER, (230, 200, 170, 255), 4), "ui_tex_chgCloth_dialog")
    save(rounded(200, 70, 32, (250, 170, 60, 255)), "ui_tex_chgCloth_btnGo")
    spark = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    d = ImageDraw.Draw(spark)
    for i in range(8):
        import math
        a = i * math.pi / 4
        d.line([(100, 100), (100 + 95 * math.cos(a), 100 + 95 * math.sin(a))], fill=(255, 230, 120, 200), width=6)
    d.ellipse([70, 70, 130, 130], fill=(255, 245, 190, 230))
    save(spark, "ui_tex_chgCloth_saveEffect")


def cloth_rows():
    path = os.path.join(DATA, "Config", "ClothConfig.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)["list"]
    rows = []
    for cha, res, new_clothes in ((CHA, RES, NEW_CLOTHES), (OREN_ID, OREN, OREN_NEW_CLOTHES)):
        base = [r for r in table if r["characterID"] == cha and r["id"] % 100 == 1]
        own = []
        for r in base:
            r["iconName"] = icon_name(cha, r["id"])
            save(cloth_icon(card_kind(r["clothType"], r["prefabName"]), worn_colour(res, r["prefabName"]),
                            prefab=r["prefabName"]), r["iconName"])
            own.append(r)
        for cid, ctype, prefab, tint, colour, name, source, cond, price, download, order in new_clothes:
            icon = icon_name(cha, cid)
            save(cloth_icon(card_kind(ctype, res + "_" + prefab), colour, prefab=prefab), icon)
            basis = next(r for r in base if r["prefabName"] == res + "_" + prefab)
            own.append({"id": cid, "characterID": cha, "name": name, "clothType": ctype, "iconName": icon,
                        "prefabName": "%s_%s_%s" % (res, prefab, tint), "partType": basis["partType"],
                        "price": price, "order": order, "sourceType": source, "sourceCondition": cond,
                        "needDownload": download, "modelPart": basis["modelPart"]})
            recolour_part(res, res + "_" + prefab, tint, colour)
        own.sort(key=lambda r: (r["clothType"], r["id"]))
        rows += own
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n")
    view = [{"characterID": CHA, "order": 1, "idleAni": RES + "_wait",
             "randomAni": "|".join([RES + "_wave", RES + "_cheer", RES + "_nod"]), "gender": 1},
            {"characterID": OREN_ID, "order": 2, "idleAni": OREN + "_wait",
             "randomAni": "|".join([OREN + "_nod", OREN + "_laugh", OREN + "_wave"]), "gender": 0}]
    with open(os.path.join(DATA, "Config", "ClothViewConfig.json"), "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in view) + "\n]}\n")


def icon_name(cha, cloth):
    # The heroine's icons keep their plain names; another character's carry its id.
    return "ui_tex_chgCloth_cloth_%d" % cloth if cha == CHA else "ui_tex_chgCloth_cloth_%d_%d" % (cha, cloth)


def part_pictures(res, prefab):
    """The layout of a cloth's part and the names of the pictures it draws."""
    with open(os.path.join(CHARACTER, prefab + ".json"), encoding="utf-8") as f:
        layout = f.read()
    names = sorted({n for n in json.dumps(json.loads(layout)).split('"') if n.startswith(res + "_") and
                    os.path.exists(os.path.join(PICTURES, n + ".png"))})
    return layout, [n for n in names if n != prefab]


def commonest(names, key):
    """The commonest value of key(rgba pixel) over the opaque pixels of the pictures; None without any."""
    counts = {}
    for n in names:
        for px in Image.open(os.path.join(PICTURES, n + ".png")).convert("RGBA").getdata():
            if px[3] >= 250:
                k = key(px)
                counts[k] = counts.get(k, 0) + 1
    return max(sorted(counts), key=lambda k: counts[k]) if counts else None


def worn_colour(res, prefab):
    """The colour a cloth is worn in: its pictures' commonest opaque colour."""
    return commonest(part_pictures(res, prefab)[1], lambda px: px[:3])


def base_prefab(cha, ctype):
    res = RES if cha == CHA else OREN
    with open(os.path.join(DATA, "Config", "ClothConfig.json"), encoding="utf-8") as f:
        rows = json.load(f)["list"]
    row = next(r for r in rows if r["characterID"] == cha and r["clothType"] == ctype and r["id"] % 100 == 1)
    return res, row["prefabName"]


def recolour_part(res, prefab, tint, colour):
    """A copy of the base cloth's part whose pictures are tinted towards `colour`."""
    layout, names = part_pictures(res, prefab)
    # The cloth's own colour is its pictures' commonest grey among the opaque pixels: that grey becomes
    # `colour` itself (the worn cloth is the colour of its card), darker greys shade it down and lighter
    # ones lighten it towards white.
    counts = {}
    for n in names:
        src = Image.open(os.path.join(PICTURES, n + ".png")).convert("RGBA")
        for (_, _, _, a), level in zip(src.getdata(), src.convert("L").getdata()):
            if a >= 250:
                counts[level] = counts.get(level, 0) + 1
    body = max(sorted(counts), key=lambda level: counts[level]) if counts else 255
    for n in names:
        src = Image.open(os.path.join(PICTURES, n + ".png")).convert("RGBA")
        grey = src.convert("L")
        out = Image.new("RGBA", src.size)
        px, g = src.load(), grey.load()
        o = out.load()
        for y in range(src.size[1]):
            for x in range(src.size[0]):
                a = px[x, y][3]
                shade = g[x, y] / float(max(body, 1))
                if shade <= 1:
                    c = [int(round(v * shade)) for v in colour]
                else:
                    lift = min(1.0, (g[x, y] - body) / float(max(255 - body, 1)))
                    c = [int(round(v + (255 - v) * lift)) for v in colour]
                o[x, y] = (c[0], c[1], c[2], a)
        out.save(os.path.join(PICTURES, "%s_%s.png" % (n, tint)), optimize=True)
        layout = layout.replace('"%s"' % n, '"%s_%s"' % (n, tint))
    layout = layout.replace('"name": "%s"' % prefab, '"name": "%s_%s"' % (prefab, tint))
    with open(os.path.join(CHARACTER, "%s_%s.json" % (prefab, tint)), "w", encoding="utf-8") as f:
        f.write(layout)


def add_texts():
    prefabnodes.add_ui_texts(os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json"), UI_TEXTS)


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]}


def entry(name, logic_target, active=True):
    """One cloth card: the child "_" holds the card, its select button and the badges."""
    t = lambda p: logic_target + "/" + p if logic_target else p
    inner = node("_", rect((0, 0), (120, 140)), [], [
        node("bg", rect((0, 0), (120, 140)), [image("ui_tex_chgCloth_itemBg1")]),
        node("btnSelect", rect((0, 26), (120, 88)), [image(None, "#00000000", raycast=True),
                                                     button(logic_target, "ChangeClothItemLogic", "OnClickClothItem")]),
        node("clothIcon", rect((0, 10), (96, 96)), [image(None)]),
        node("imgTick", rect((42, 52), (40, 40)), [image("ui_tex_chgCloth_tick")], active=False),
        node("imgLock", rect((0, 12), (40, 48)), [image("ui_tex_chgCloth_lock")], active=False),
        node("lbUnlockLevel", rect((0, -44), (116, 30)), [text("", 20, "#7A6A5AFF")], active=False),
        node("priceBg", rect((0, -50), (100, 36)), [image("ui_tex_chgCloth_priceBg", raycast=True),
                                                    button(logic_target, "ChangeClothItemLogic", "OnClickBuyCloth")], [
            node("priceIcon", rect((-28, 0), (48, 48)), [image("ui_commo_small_diamond")]),
            node("lbPrice", rect((14, 0), (60, 32)), [text("", 22)])], active=False),
        node("priceBg2", rect((0, -50), (100, 36)), [image("ui_tex_chgCloth_priceBg", raycast=True),
                                                     button(logic_target, "ChangeClothItemLogic", "OnClickBuyCloth")], [
            node("priceIcon2", rect((-28, 0), (48, 48)), [image("ui_commo_small_diamond")]),
            node("lbPrice2", rect((14, 0), (60, 32)), [text("", 22)])], active=False),
        node("imgRedPoint", rect((50, 60), (24, 24)), [image("ui_tex_chgCloth_redPoint")], active=False),
    ])
    fields = {"bg": ref(t("_/bg"), "Image"), "clothIcon": ref(t("_/clothIcon"), "Image"),
              "priceIcon": ref(t("_/priceBg/priceIcon"), "Image"),
              "priceIcon2": ref(t("_/priceBg2/priceIcon2"), "Image"),
              "lbUnlockLevel": ref(t("_/lbUnlockLevel"), "Text"), "lbPrice": ref(t("_/priceBg/lbPrice"), "Text"),
              "lbPrice2": ref(t("_/priceBg2/lbPrice2"), "Text"), "imgLock": ref(t("_/imgLock")),
              "imgTick": ref(t("_/imgTick")), "imgRedPoint": ref(t("_/imgRedPoint")), "priceBg": ref(t("_/priceBg"))}
    return node(name, rect((0, 0), (120, 140)), [{"type": "ChangeClothItemLogic", "fields": fields}], [inner],
                active=active)


def fitted(component, smallest):
    """A text component that shrinks its words down to `smallest` to fit its box."""
    size = component["fields"]["fontSize"]
    component["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": smallest, "resizeTextMaxSize": size})
    return component


def tab(name, kind, arg, x):
    return node(name, rect((x, 44), (96, 84), anchor=(0.5, 0)), [
        image("ui_tex_chgCloth_clothType_bg1", raycast=True), button("", "ChangeClothViewLogic", "OnClickClothType")], [
        node("icon", rect((0, 0), (56, 56), anchor=(0.5, 0.5)), [image("ui_tex_chgCloth_type_" + kind)]),
        node("redPoint", rect((36, 35), (24, 24)), [image("ui_tex_chgCloth_redPoint")], active=False)]), arg


def change_cloth_view():
    tabs = []
    for i, (name, kind, arg) in enumerate([("btnHair", "hair", 1), ("btnCoat", "top", 2), ("btnPants", "bottom", 3),
                                           ("btnSuit", "suit", 4), ("btnShoes", "shoes", 5),
                                           ("btnAdorn", "adorn", 101)]):
        t, a = tab(name, kind, arg, -262 + i * 105)
        t["components"][1]["fields"]["onClick"][0]["arg"] = a
        tabs.append(t)
    # The panel hangs from 135 px below the centre; the screen sizes it to leave the bottom strip free.
    bottom = node("bottomBg", rect((0, -135), (640, 333), pivot=(0.5, 1)),
                  [image("ui_tex_chgCloth_panel", raycast=True)], [
        node("Tabs", rect((0, 0), (640, 100), anchor=(0.5, 1), pivot=(0.5, 0)), [], tabs),
        node("ScrollView", rect((0, -14), (600, 300), anchor=(0.5, 1), pivot=(0.5, 1)), [
            {"type": "ScrollRect", "fields": {"content": ref("_bottomNode/bottomBg/ScrollView/itemContent",
                                                             "RectTransform"), "horizontal": False, "vertical": True}},
            {"type": "RectMask2D"}, image(None, "#00000000", raycast=True)], [
            node("itemContent", rect((0, 0), (600, 300), anchor=(0.5, 1), pivot=(0.5, 1)), [
                {"type": "GridLayoutGroup", "fields": {"cellSize": [120, 140], "spacing": [26, 8],
                                                       "constraint": 1, "constraintCount": 4, "childAlignment": 1}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])])])
    logic = "ChangeClothViewLogic"
    root = {"name": "ChangeClothView", "layer": "UI", "components": [{"type": logic, "fields": {
        "isFullScene": True, "isBackPressed": True,
        "bgContent": ref("bgContent"), "bg": ref("bgContent/bg", "Image"),
        "RoleRawImage": ref("RoleRawImage", "RawImage"), "SaveClothEffectParent": ref("SaveClothEffectParent"),
        "btnLast": ref("btnLast"), "btnNext": ref("btnNext"), "_topNode": ref("_topNode"),
        "_bottomNode": ref("_bottomNode"), "lbNpcName": ref("_topNode/NamePlate/lbNpcName", "Text"),
        "bottomBg": ref("_bottomNode/bottomBg", "RectTransform"),
        "btnHair": ref("_bottomNode/bottomBg/Tabs/btnHair"), "btnCoat": ref("_bottomNode/bottomBg/Tabs/btnCoat"),
        "btnPants": ref("_bottomNode/bottomBg/Tabs/btnPants"), "btnSuit": ref("_bottomNode/bottomBg/Tabs/btnSuit"),
        "btnShoes": ref("_bottomNode/bottomBg/Tabs/btnShoes"), "btnAdorn": ref("_bottomNode/bottomBg/Tabs/btnAdorn"),
        "bottom_bg_2": ref("_bottomNode/bottom_bg_2"), "ScrollView": ref("_bottomNode/bottomBg/ScrollView"),
        "itemContent": ref("_bottomNode/bottomBg/ScrollView/itemContent"),
        "btnReset": ref("_bottomNode/btnReset"), "btnSaveChangeCloth": ref("_bottomNode/btnSaveChangeCloth"),
        "ClothItemRoot": ref("ClothItemRoot")}}], "children": [
        node("bgContent", stretch(), [], [node("bg", rect((0, 0), (640, 1136)), [image("ui_tex_chgCloth_bg2")])]),
        node("RoleRawImage", rect((0, 30), (432, 909)), [{"type": "RawImage", "fields": {"raycastTarget": False}}]),
        node("SaveClothEffectParent", rect((0, 30), (10, 10))),
        node("_topNode", rect((0, 0), (640, 200), anchor=(0.5, 1), pivot=(0.5, 1)), [], [
            node("btnClose", rect((-270, 30), (72, 72)), [image("ui_tex_chgCloth_back", raycast=True),
                                                          button("", logic, "OnClickClose")]),
            # a little left of the middle, clear of the gem counter the top bar shows at the right
            # the name on the plate's straight part, a half of its height off each rounded end; a longer
            # name shrinks rather than run into the ends
            node("NamePlate", rect((-24, 30), (260, 56)), [image("ui_tex_chgCloth_priceBg")], [
                node("lbNpcName", rect((0, 0), (204, 50)), [fitted(text("", 28), 18)])])]),
        # Each arrow's red point, at its top on the screen's side, tells of a new cloth of a character that way.
        node("btnLast", rect((-270, 150), (64, 80)), [image("ui_tex_chgCloth_arrowLeft", raycast=True),
                                                      button("", logic, "OnClickNextRole")], [
            node("redPoint", rect((18, 34), (24, 24)), [image("ui_tex_chgCloth_redPoint")], active=False)],
             active=False),
        node("btnNext", rect((270, 150), (64, 80)), [image("ui_tex_chgCloth_arrowRight", raycast=True),
                                                     button("", logic, "OnClickNextRole")], [
            node("redPoint", rect((-18, 34), (24, 24)), [image("ui_tex_chgCloth_redPoint")], active=False)],
             active=False),
        node("_bottomNode", stretch(), [], [
            # The strip runs on below the screen's lower edge, so that no sliver of the screen shows under it.
            node("bottom_bg_2", rect((0, -100), (640, 200), anchor=(0.5, 0), pivot=(0.5, 0)),
                 [image("ui_tex_chgCloth_strip")]),
            bottom,
            node("btnReset", rect((-220, 0), (160, 64)), [image("ui_tex_chgCloth_btnReset", raycast=True),
                                                           button("", logic, "OnClickResetCloth")],
                 [node("Label", rect((0, 0), (150, 56)), [text("Reset", 28, "#FFFFFFFF")])],
                 active=False),
            node("btnSaveChangeCloth", rect((220, 0), (160, 64)), [image("ui_tex_chgCloth_btnSave", raycast=True),
                                                                    button("", logic, "OnClickSaveCloth")],
                 [node("Label", rect((0, 0), (150, 56)), [text("Save", 28, "#FFFFFFFF")])],
                 active=False)]),
        entry("ClothItemRoot", "ClothItemRoot", active=False),
    ]}
    root["children"][4]["components"][1]["fields"]["onClick"][0]["arg"] = False
    root["children"][5]["components"][1]["fields"]["onClick"][0]["arg"] = True
    prefabnodes.write(PREFAB, "ChangeClothView", root)


def dialog(name, logic, fields, panel_children):
    return {"name": name, "layer": "UI", "components": [{"type": logic, "fields": dict({"isFullScene": False}, **fields)}],
            "children": [node("GrayBg", stretch(), [image("ui_tex_chgCloth_gray", "#FFFFFFFF", raycast=True),
                                                   prefabnodes.fit_screen()]),
                         node("ContentBg", rect((0, 0), (520, 420)), [image("ui_tex_chgCloth_dialog", raycast=True)],
                              panel_children)]}


def save_tips_view():
    logic = "ChangeClothSaveTipsViewLogic"
    children = [
        # narrower than the panel: the words wrap before the close button in the top right corner
        node("lbContent", rect((0, 150), (380, 80)), [text("", 28)]),
        node("itemRoot", rect((0, 10), (460, 150)), [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childAlignment": 4, "childControlWidth": False,
                                                         "childControlHeight": False, "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False}}]),
        node("btnClose", rect((230, 180), (64, 64)), [image("ui_common_close", raycast=True),
                                                      button("", logic, "OnClickClose")]),
        node("btnGo", rect((0, -150), (200, 70)), [image("ui_tex_chgCloth_btnGo", raycast=True),
                                                   button("", logic, "OnClickGo")],
             # the film mark, shown when Go plays the cloth's video
             [node("lbGo", rect((0, 0), (190, 60)), [text("", 32, "#FFFFFFFF")]),
              dict(prefabnodes.film_mark(44, 14, 0), active=False)]),
        entry("itemLogic", "ContentBg/itemLogic", active=False),
    ]
    fields = {"GrayBg": ref("GrayBg"), "ContentBg": ref("ContentBg"), "itemRoot": ref("ContentBg/itemRoot"),
              "lbContent": ref("ContentBg/lbContent", "Text"), "lbGo": ref("ContentBg/btnGo/lbGo", "Text"),
              "itemLogic": ref("ContentBg/itemLogic", "ChangeClothItemLogic"), "goFilmMark": ref("ContentBg/btnGo/Video")}
    prefabnodes.write(PREFAB, "ChangeClothSaveTipsView", dialog("ChangeClothSaveTipsView", logic, fields, children))


def exit_view():
    logic = "ChangeClothExitViewLogic"
    item = node("itemRoot", rect((0, 0), (120, 150)), [{"type": "ChangeClothExitItemLogic", "fields": {
        "bg": ref("ContentBg/itemRoot/bg", "Image"), "clothIcon": ref("ContentBg/itemRoot/clothIcon", "Image"),
        "lbClothName": ref("ContentBg/itemRoot/lbClothName", "Text")}}], [
        node("bg", rect((0, 10), (120, 130)), [image("ui_tex_chgCloth_itemBg1")]),
        node("clothIcon", rect((0, 14), (96, 96)), [image(None)]),
        node("lbClothName", rect((0, -64), (140, 26)), [text("", 16)])], active=False)
    children = [
        node("lbContent", rect((0, 150), (460, 70)), [text("", 28)]),
        node("Table", rect((0, 20), (460, 160)), [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childAlignment": 4, "childControlWidth": False,
                                                         "childControlHeight": False, "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False}}]),
        node("btnCancle", rect((-120, -150), (200, 70)), [image("ui_tex_chgCloth_btnReset", raycast=True),
                                                          button("", logic, "OnClickClose")],
             [node("lbCancle", rect((0, 0), (190, 60)), [text("", 26, "#FFFFFFFF")])]),
        node("btnBuy", rect((120, -150), (200, 70)), [image("ui_tex_chgCloth_btnGo", raycast=True),
                                                      button("", logic, "OnClickBuy")],
             [node("priceIcon", rect((-40, 0), (48, 48)), [image("ui_commo_small_diamond")]),
              node("lbBuy", rect((24, 0), (100, 56)), [text("", 30, "#FFFFFFFF")])]),
        item,
    ]
    fields = {"GrayBg": ref("GrayBg"), "ContentBg": ref("ContentBg"), "Table": ref("ContentBg/Table"),
              "itemRoot": ref("ContentBg/itemRoot"), "lbContent": ref("ContentBg/lbContent", "Text"),
              "lbCancle": ref("ContentBg/btnCancle/lbCancle", "Text"), "lbBuy": ref("ContentBg/btnBuy/lbBuy", "Text"),
              "priceIcon": ref("ContentBg/btnBuy/priceIcon", "Image")}
    prefabnodes.write(PREFAB, "ChangeClothExitView", dialog("ChangeClothExitView", logic, fields, children))


def stage():
    """The 3D stage, far below the town: its camera sees only the "Character" layer (11)."""
    root = {"name": "ChangeClothSpace", "layer": "Character", "transform": {"pos": [0, -500, 0]},
            "components": [{"type": "ChangeClothSpace", "fields": {
                "CharacterCamera": ref("CharacterCamera", "Camera"), "PlayAni": True,
                "ChangeClothSaveEffect": ref("ChangeClothSaveEffect")}}],
            "children": [
                {"name": "CharacterCamera", "layer": "Character", "transform": {"pos": [0, 10.9, -66.82]},
                 "components": [{"type": "Camera", "fields": {"fieldOfView": 20, "depth": 4, "clearFlags": 2,
                                                              "backgroundColor": [0, 0, 0, 0], "cullingMask": 2048,
                                                              "nearClipPlane": 0.3, "farClipPlane": 200}}]},
                # The save's burst glows behind the figure, never over its face.
                {"name": "ChangeClothSaveEffect", "active": False, "layer": "Character",
                 "transform": {"pos": [0, 10, 2], "scale": [6, 6, 6]},
                 "components": [{"type": "SpriteRenderer", "fields": {"sprite": "ui_tex_chgCloth_saveEffect",
                                                                      "sortingOrder": -1}}]}]}
    prefabnodes.write(PREFAB, "ChangeClothSpace", root)


# The bust's layers, bottom to top: layout child name and the clothing types it shows (the first worn).
BUST_SLOTS = [("Top", (4, 2)), ("Body", ()), ("Necklace", (103,)), ("EarRing", (102,)), ("Glasses", (101,)),
              ("Hair", (1,))]
BUST_SKIN, BUST_HAIR = (255, 222, 196, 255), (222, 120, 60, 255)
BUST_SS = 4


def bust_layer(draw):
    """One layer of the heroine's results bust, 360 x 480, drawn four times larger and reduced."""
    w, h = 360, 480
    img = Image.new("RGBA", (w * BUST_SS, h * BUST_SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    draw(d, lambda *v: [x * BUST_SS for x in v])
    return img.resize((w, h), Image.LANCZOS)


def bust_cloth(kind, colour):
    c = colour + (255,)
    dark = tuple(int(v * 0.8) for v in colour) + (255,)

    def draw(d, s):
        if kind == 2:  # a blouse: round shoulders, a V neck
            d.rounded_rectangle(s(40, 330, 320, 520), radius=90 * BUST_SS, fill=c)
            d.polygon(s(150, 330, 210, 330, 180, 380), fill=BUST_SKIN)
        elif kind == 4:  # a sundress: a square neck on thin straps, a band under the chest
            d.rounded_rectangle(s(40, 330, 320, 520), radius=90 * BUST_SS, fill=c)
            d.rectangle(s(110, 330, 250, 372), fill=BUST_SKIN)
            d.rectangle(s(110, 330, 128, 372), fill=c)
            d.rectangle(s(232, 330, 250, 372), fill=c)
            d.rectangle(s(60, 440, 300, 452), fill=dark)
        elif kind == 103:  # a necklace with its pendant
            d.arc(s(138, 290, 222, 372), 20, 160, fill=c, width=5 * BUST_SS)
            d.ellipse(s(171, 358, 189, 376), fill=c)
        elif kind == 102:  # an earring under each ear
            for x in (96, 264):
                d.ellipse(s(x - 9, 230, x + 9, 248), fill=c)
        elif kind == 101:  # round glasses over the eyes
            for x in (145, 215):
                d.ellipse(s(x - 28, 168, x + 28, 212), outline=c, width=5 * BUST_SS)
            d.line(s(173, 188, 187, 188), fill=c, width=5 * BUST_SS)
        elif kind == 1:  # a bow on the hair
            d.polygon(s(232, 96, 270, 74, 270, 118), fill=c)
            d.polygon(s(232, 96, 194, 74, 194, 118), fill=c)
            d.ellipse(s(222, 86, 242, 106), fill=dark)
    return bust_layer(draw)


def bust_head():
    def draw(d, s):
        d.rectangle(s(155, 270, 205, 340), fill=BUST_SKIN)
        d.ellipse(s(70, 60, 290, 330), fill=BUST_HAIR)
        d.ellipse(s(95, 90, 265, 300), fill=BUST_SKIN)
        d.chord(s(85, 70, 275, 230), 180, 360, fill=BUST_HAIR)
        d.pieslice(s(80, 80, 190, 200), 180, 270, fill=BUST_HAIR)
        for ex in (145, 215):
            d.arc(s(ex - 16, 180, ex + 16, 204), 200, 340, fill=(40, 30, 30, 255), width=5 * BUST_SS)
        blush = tuple((a * 3 + b * 2) // 5 for a, b in zip((250, 150, 150), BUST_SKIN[:3])) + (255,)
        d.ellipse(s(112, 222, 140, 240), fill=blush)
        d.ellipse(s(220, 222, 248, 240), fill=blush)
        d.chord(s(155, 225, 205, 262), 0, 180, fill=(190, 60, 70, 255))
    return bust_layer(draw)


def results_bust():
    """The heroine's results bust: a picture per cloth of hers that a bust shows, and the layered layout."""
    shown = {t for _, types in BUST_SLOTS for t in types}
    clothes = [(cid, t, worn_colour(*base_prefab(CHA, t))) for cid, t in ((1001, 1), (2001, 2), (4001, 4), (10101, 101), (10201, 102),
                                                              (10301, 103))]
    clothes += [(row[0], row[1], row[4]) for row in NEW_CLOTHES if row[1] in shown]
    for cid, kind, colour in clothes:
        save(bust_cloth(kind, colour), "results_bust_%d_%d" % (CHA, cid))
    save(bust_head(), "results_bust_%d_body" % CHA)
    # The default outfit until the screen dresses the bust.
    default = {1: 1001, 2: 2001, 101: 10101, 102: 10201, 103: 10301}
    children = []
    for name, types in BUST_SLOTS:
        sprite = "results_bust_%d_body" % CHA if not types else "results_bust_%d_%d" % (CHA, default[types[-1]])
        children.append(node(name, None, [image(sprite)]))
    prefabnodes.write(os.path.join(DATA, "Prefab", "Results"), "SuccessView_Woman",
                      {"name": "SuccessView_Woman", "layer": "UI", "components": [], "children": children})


def main():
    make_art()
    results_bust()
    cloth_rows()
    add_texts()
    change_cloth_view()
    save_tips_view()
    exit_view()
    stage()


if __name__ == "__main__":
    main()
