#!/usr/bin/python3
"""Writes the staff hiring art of the default data pack (the output is committed; a run reproduces it):

  data/Atlas/ui_hire/ui_hire_{normal,unlock,lock}_{1,2,3}.png   the hire bubble's frame per slot state:
                      3 the round backdrop, 1 the lower rim, 2 the upper ribbon (gold staffed, green open,
                      grey locked)
  data/Atlas/ui_hire/ui_hire_lock.png, ui_hire_add.png           the lock and the add sign
  data/Atlas/ui_hire/portrait_<name>.png, portrait_<name>_bg.png the staff portraits the NPC rows name
                      (portrait_pip_bg already lives in ui_puzzlepass) and their round backdrops
  data/Atlas/ui_hire/shadow_<role>.png                           the staff slots' silhouettes
  data/Atlas/ui_hire/ui_hire_occ_plate.png                       the slot cell's occupation plate
  data/Atlas/ui_hire/ui_hire_coin.png, ui_hire_diamond.png, ui_hire_free.png, ui_hire_card_bg.png,
                      ui_hire_book_bg.png, ui_hire_shop_bg.png, ui_hire_btn_*.png, ui_hire_close.png
  data/Atlas/ui_hire/ui_npcEmploy_occ_icon_<occupation>.png     the occupation marks of the older slot shop
  data/Anim/Employ/*.json        the lock's unlock clip and the staff book's clips
  data/Prefab/Town/BubbleHireItem.json                           the hire bubble
  data/Prefab/Employ/CharacterHireView.json, NpcEmployBooksView.json, NpcEmployNewShopView.json,
                     NpcEmployNewShopItem.json, NpcEmployNpcSlotShopView.json
                                                                 the hire view, the staff book, the staff
                                                                 shop, the hire card and the older slot shop
  data/Atlas/ui_hire/ui_npcEmploy_RestIcon_<map>.png            the hiring screen's restaurant pictures (1, 2 and
                      -1 for the restaurants to come)
  data/Atlas/ui_hire/ui_npcEmploy_track_*.png, taskicon.png     the slot track's line, fill, points, room plate and
                      time mark, the task mark, the help bubble and the screen's panel
  data/Anim/Employ/NpcEmployNpcSlot_ani.json, ProsperityPreView_{begin,over}.json
                                                                 a slot's unlock and the help bubble's clips
  data/Prefab/Employ/NpcEmployNpcSlotView.json, NpcEmployRestaurantItem.json, NpcEmployNpcSlotTable.json,
                     NpcEmployNpcSlotInfo.json, NpcEmployBubbleTips.json
                                                                 the staff hiring screen, its restaurant row, the
                                                                 slot track with its templates, the slot cell
                                                                 and the help bubble
  data/Config/Lang/Lang_UI_en.json                               the hiring texts (added when missing)
  data/Config/Lang/Language_Story_en.json                        Pip's name, which the hire cards show

Drawn from circles, boxes and polygons only. Needs PIL.
"""
import json
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import add_ui_texts, button, fit_screen, image, node, rect, ref, text, write  # noqa: E402
import pngfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_hire")
SS = 4
LINE = (92, 70, 56, 255)
WHITE = "#FFFFFFFF"
INK = "#5A3A1EFF"
OCC_PLATE_RGB = (107, 74, 46)  # behind the slot's occupation name

FRAMES = {"normal": ((255, 214, 90), (214, 150, 40)), "unlock": ((150, 220, 120), (70, 150, 60)),
          "lock": ((200, 200, 205), (130, 130, 140))}
# name: skin, hair, backdrop
PORTRAITS = {"pip": ((250, 214, 180), (60, 60, 70), None), "oren": ((240, 200, 170), (205, 205, 210), (150, 205, 130)),
             "tilly": ((255, 222, 195), (225, 120, 50), (245, 175, 205)),
             # the restaurant's own people (tools/characterart): skin and hair as their bodies have them
             "marco": ((236, 196, 160), (70, 50, 40), (170, 200, 230)), "rosa": ((214, 160, 120), (40, 30, 30), (240, 170, 180)),
             "nell": ((255, 226, 204), (250, 220, 150), (160, 215, 205)), "bruno": ((200, 150, 110), (60, 40, 30), (230, 170, 140)),
             "hattie": ((246, 206, 176), (180, 90, 60), (180, 215, 150)), "felix": ((250, 216, 188), (220, 150, 70), (160, 185, 235)),
             "ivy": ((170, 120, 90), (30, 24, 24), (250, 215, 140)), "sam": ((232, 190, 150), (110, 70, 40), (165, 215, 235)),
             "greta": ((255, 220, 196), (210, 210, 216), (220, 180, 215)), "walter": ((236, 200, 170), (150, 150, 156), (170, 185, 215)),
             "lou": ((196, 140, 100), (50, 36, 30), (250, 190, 160)),
             "mabel": ((244, 208, 180), (120, 70, 50), (245, 190, 205))}
SHADOWS = ["waiter", "receptionist", "bartender", "purifier"]

TEXTS = [
    ("NPC_EMPLOY_OCC_NAME_1", "Waiter"), ("NPC_EMPLOY_OCC_NAME_3", "Chef"), ("NPC_EMPLOY_OCC_NAME_4", "Bartender"),
    ("NPC_EMPLOY_OCC_NAME_5", "Receptionist"), ("NPC_EMPLOY_OCC_NAME_6", "Lobby Manager"),
    ("NPC_EMPLOY_OCC_NAME_7", "Cleaner"), ("NPC_EMPLOY_OCC_NAME_8", "Musician"), ("NPC_EMPLOY_OCC_NAME_9", "Dancer"),
    ("NPC_EMPLOY_OCC_NAME_10", "Billiards Host"), ("NPC_EMPLOY_Shop_Replace", "Hire"),
    ("NPC_EMPLOY_TITLE", "Staff"), ("NPC_EMPLOY_SHOP_noNpc", "No helpers to hire for now."), ("UI_Common_New", "New"),
    ("guide_npc_employ_A", "Staff spots open day by day with your tasks. Once one is open, tap it to hire!"),
    ("guide_dressup_entry_A", "Alice has new clothes to try on. Tap the hanger over her head!"), ("Not hire get", "Nobody works here yet. Pick a helper below!"),
    ("Pip", "Pip"), ("Tilly", "Tilly"), ("Grandpa Oren", "Grandpa Oren"),
    ("NPC_EMPLOY_Restaurant1_title1", "Seaside Bistro"), ("NPC_EMPLOY_Restaurant1_title2", "In the Old Town"),
    ("NPC_EMPLOY_Restaurant1_title3", "Opens with the town"),
    ("NPC_EMPLOY_Restaurant2_title1", "Harbour Terrace"), ("NPC_EMPLOY_Restaurant2_title2", "Sea views and music"),
    ("NPC_EMPLOY_Restaurant2_title3", "Harbour: after bakery street"),
    ("NPC_EMPLOY_Restaurant_ComingSoon", "More restaurants will open here later."),
    ("NPC_EMPLOY_OCC_SlotTips_putNpc", "Tap to hire"), ("NPC_EMPLOY_OCC_SlotTips_lock", "Locked"),
    ("NPC_EMPLOY_Requires", "Requires"), ("NPC_EMPLOY_NpcSlot_Replace", "Change"),
    ("NPC_EMPLOY_BubbleTips", "Staff make guests' visits shorter. Each room shows the seconds its staff save."),
]
# Texts the table had in an older wording: the restaurants' notes name the town each one stands in (the
# harbour is where a new player starts; its rooms open with its second area, the bakery street, once the
# street is cleaned); the staff guide says how spots open without promising one open now (it also shows
# while every spot still waits for its day).
RENAMED_TEXTS = ("NPC_EMPLOY_Restaurant1_title2", "NPC_EMPLOY_Restaurant2_title3", "guide_npc_employ_A")


def canvas(w, h):
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def save(img, name, w, h):
    os.makedirs(ATLAS, exist_ok=True)
    img.resize((w, h), Image.LANCZOS).save(os.path.join(ATLAS, name + ".png"), optimize=True)


def frames():
    for state, (light, dark) in FRAMES.items():
        s = 120 * SS
        img, d = canvas(120, 120)
        d.ellipse([0, 0, s - 1, s - 1], fill=LINE)
        d.ellipse([4 * SS, 4 * SS, s - 4 * SS, s - 4 * SS], fill=light + (255,))
        d.ellipse([14 * SS, 14 * SS, s - 14 * SS, s - 14 * SS], fill=(255, 250, 240, 255))
        save(img, "ui_hire_%s_3" % state, 120, 120)
        img, d = canvas(120, 40)
        d.rounded_rectangle([8 * SS, 0, 112 * SS, 40 * SS - 1], radius=14 * SS, fill=LINE)
        d.rounded_rectangle([11 * SS, 3 * SS, 109 * SS, 37 * SS], radius=12 * SS, fill=dark + (255,))
        save(img, "ui_hire_%s_1" % state, 120, 40)
        img, d = canvas(90, 30)
        d.polygon([(0, 0), (90 * SS, 0), (78 * SS, 15 * SS), (90 * SS, 30 * SS), (0, 30 * SS), (12 * SS, 15 * SS)], fill=LINE)
        d.polygon([(6 * SS, 3 * SS), (84 * SS, 3 * SS), (74 * SS, 15 * SS), (84 * SS, 27 * SS), (6 * SS, 27 * SS),
                   (16 * SS, 15 * SS)], fill=dark + (255,))
        save(img, "ui_hire_%s_2" % state, 90, 30)


def icons():
    img, d = canvas(64, 64)
    d.arc([16 * SS, 6 * SS, 48 * SS, 40 * SS], 180, 360, fill=LINE, width=7 * SS)
    d.rounded_rectangle([10 * SS, 26 * SS, 54 * SS, 60 * SS], radius=6 * SS, fill=(230, 170, 60, 255), outline=LINE, width=3 * SS)
    d.ellipse([28 * SS, 36 * SS, 36 * SS, 44 * SS], fill=LINE)
    save(img, "ui_hire_lock", 64, 64)
    img, d = canvas(64, 64)
    d.ellipse([0, 0, 64 * SS - 1, 64 * SS - 1], fill=(70, 160, 70, 255))
    d.rectangle([28 * SS, 12 * SS, 36 * SS, 52 * SS], fill=(255, 255, 255, 255))
    d.rectangle([12 * SS, 28 * SS, 52 * SS, 36 * SS], fill=(255, 255, 255, 255))
    save(img, "ui_hire_add", 64, 64)
    img, d = canvas(48, 48)
    d.ellipse([0, 0, 48 * SS - 1, 48 * SS - 1], fill=(214, 150, 40, 255))
    d.ellipse([5 * SS, 5 * SS, 43 * SS, 43 * SS], fill=(255, 214, 90, 255))
    d.rectangle([21 * SS, 14 * SS, 27 * SS, 34 * SS], fill=(214, 150, 40, 255))
    save(img, "ui_hire_coin", 48, 48)
    # The gem's one picture, as every view shows it.
    Image.frombytes("RGBA", (48, 48), pngfile.cut_gem_rgba(48)).save(os.path.join(ATLAS, "ui_hire_diamond.png"), optimize=True)
    img, d = canvas(72, 72)
    d.ellipse([0, 0, 72 * SS - 1, 72 * SS - 1], fill=(60, 170, 80, 255))
    d.line([(18 * SS, 38 * SS), (31 * SS, 51 * SS), (55 * SS, 24 * SS)], fill=(255, 255, 255, 255), width=8 * SS)
    save(img, "ui_hire_free", 72, 72)
    img, d = canvas(64, 64)
    d.ellipse([0, 0, 64 * SS - 1, 64 * SS - 1], fill=LINE)
    d.ellipse([4 * SS, 4 * SS, 60 * SS, 60 * SS], fill=(230, 90, 80, 255))
    d.line([(20 * SS, 20 * SS), (44 * SS, 44 * SS)], fill=(255, 255, 255, 255), width=7 * SS)
    d.line([(44 * SS, 20 * SS), (20 * SS, 44 * SS)], fill=(255, 255, 255, 255), width=7 * SS)
    save(img, "ui_hire_close", 64, 64)
    for name, fill in (("ui_hire_btn_green", (90, 180, 80)), ("ui_hire_btn_gold", (240, 180, 60))):
        img, d = canvas(180, 72)
        d.rounded_rectangle([0, 0, 180 * SS - 1, 72 * SS - 1], radius=20 * SS, fill=LINE)
        d.rounded_rectangle([4 * SS, 4 * SS, 176 * SS, 68 * SS], radius=17 * SS, fill=fill + (255,))
        save(img, name, 180, 72)
    # The slot cell's occupation plate, drawn at the size the cell shows it.
    img, d = canvas(212, 46)
    d.rounded_rectangle([0, 0, 212 * SS - 1, 46 * SS - 1], radius=23 * SS, fill=OCC_PLATE_RGB + (255,))
    save(img, "ui_hire_occ_plate", 212, 46)
    img, d = canvas(600, 184)
    d.rounded_rectangle([0, 0, 600 * SS - 1, 184 * SS - 1], radius=24 * SS, fill=(206, 170, 128, 255))
    d.rounded_rectangle([5 * SS, 5 * SS, 595 * SS, 179 * SS], radius=20 * SS, fill=(255, 246, 228, 255))
    save(img, "ui_hire_card_bg", 600, 184)
    for name, band in (("ui_hire_book_bg", False), ("ui_hire_shop_bg", True)):
        img, d = canvas(640, 900)
        d.rounded_rectangle([0, 0, 640 * SS - 1, 900 * SS - 1], radius=36 * SS, fill=LINE)
        d.rounded_rectangle([6 * SS, 6 * SS, 634 * SS, 894 * SS], radius=32 * SS, fill=(250, 226, 186, 255))
        if band:
            d.rounded_rectangle([6 * SS, 6 * SS, 634 * SS, 96 * SS], radius=32 * SS, fill=(214, 150, 40, 255))
        save(img, name, 640, 900)


OCC_COLOURS = {1: (90, 150, 220), 3: (230, 120, 60), 4: (160, 90, 200), 5: (70, 170, 150), 6: (200, 80, 110),
               7: (120, 170, 70), 8: (240, 190, 50), 9: (230, 100, 170), 10: (100, 110, 130)}


def occupation_icons():
    for occ, fill in OCC_COLOURS.items():
        img, d = canvas(48, 48)
        d.ellipse([0, 0, 48 * SS - 1, 48 * SS - 1], fill=LINE)
        d.ellipse([4 * SS, 4 * SS, 44 * SS, 44 * SS], fill=fill + (255,))
        d.ellipse([17 * SS, 10 * SS, 31 * SS, 24 * SS], fill=(255, 255, 255, 255))
        d.pieslice([11 * SS, 26 * SS, 37 * SS, 52 * SS], 180, 360, fill=(255, 255, 255, 255))
        save(img, "ui_npcEmploy_occ_icon_%d" % occ, 48, 48)


def portraits():
    for name, (skin, hair, backdrop) in PORTRAITS.items():
        img, d = canvas(128, 128)
        s = SS
        d.ellipse([22 * s, 10 * s, 106 * s, 86 * s], fill=hair + (255,))
        d.ellipse([28 * s, 22 * s, 100 * s, 100 * s], fill=skin + (255,))
        d.ellipse([46 * s, 54 * s, 54 * s, 64 * s], fill=(60, 40, 30, 255))
        d.ellipse([74 * s, 54 * s, 82 * s, 64 * s], fill=(60, 40, 30, 255))
        d.arc([50 * s, 62 * s, 78 * s, 86 * s], 20, 160, fill=(210, 80, 80, 255), width=3 * s)
        d.pieslice([14 * s, 94 * s, 114 * s, 170 * s], 180, 360, fill=(90, 130, 200, 255))
        save(img, "portrait_" + name, 128, 128)
        if backdrop:
            img, d = canvas(128, 128)
            d.ellipse([0, 0, 128 * s - 1, 128 * s - 1], fill=backdrop + (255,))
            save(img, "portrait_%s_bg" % name, 128, 128)


def shadows():
    for i, role in enumerate(SHADOWS):
        img, d = canvas(100, 100)
        s = SS
        fill = (70, 60, 60, 255)
        d.ellipse([32 * s, 8 * s, 68 * s, 44 * s], fill=fill)
        d.pieslice([14 * s, 46 * s, 86 * s, 130 * s], 180, 360, fill=fill)
        if i == 0:
            d.rectangle([70 * s, 50 * s, 92 * s, 54 * s], fill=fill)  # a tray
        elif i == 2:
            d.polygon([(74 * s, 40 * s), (90 * s, 40 * s), (82 * s, 60 * s)], fill=fill)  # a glass
        save(img, "shadow_" + role, 100, 100)


def scale_curves(path, keys):
    return [{"path": path, "property": "localScale." + a, "keys": [[t, v] for t, v in keys]} for a in "xy"]


def clips():
    folder = os.path.join(DATA, "Anim", "Employ")
    os.makedirs(folder, exist_ok=True)
    made = {"ui_hire_unlock": (0.6, scale_curves("", [(0, 1), (0.25, 1.3), (0.6, 0)])),
            "NpcEmployBook_begin_ani": (0.3, scale_curves("", [(0, 0.6), (0.2, 1.05), (0.3, 1)])),
            "NpcEmployBook_over_ani": (0.3, scale_curves("", [(0, 1), (0.1, 1.05), (0.3, 0)])),
            "NpcEmployCard_begin_ani": (0.4, scale_curves("", [(0, 0), (0.3, 1.1), (0.4, 1)]))}
    for name, (length, curves) in made.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump({"name": name, "length": length, "frameRate": 30, "wrapMode": "Once", "curves": curves}, f, indent=1)
            f.write("\n")


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]}


def label(name, pos, size, fs, color=INK, value="", align=4):
    return node(name, rect(pos, size), [text(value, fs, color, align)])


def hire_bubble():
    logic = "BubbleHireItemLogic"
    base = "bubbleIcon/"
    icon = base + "bubbleIconNode/"
    content = node("npcGameObj", rect((0, 0), (80, 80)), [], [
        node("silhouetteImg", rect((0, 0), (80, 80)), [
            {"type": "Image", "fields": {"color": "#4A3C3CFF", "raycastTarget": False, "type": 3, "fillMethod": 0,
                                         "fillAmount": 1}},
            {"type": "SilhouetteItem", "fields": {"isRunUpdate": False}}]),
        node("head", rect((0, 0), (84, 84)), [image(None)]),
        node("lockObj", rect((0, 0), (56, 56)), [image("ui_hire_lock"),
                                                 {"type": "Animation", "fields": {"clips": ["Anim/Employ/ui_hire_unlock"],
                                                                                   "playAutomatically": False}}]),
        node("addObj", rect((24, -24), (40, 40)), [image("ui_hire_add")], active=False),
    ])
    dress = node("DressupGameObj", rect((0, 0), (80, 80)), [], [
        node("yifuIcon", rect((0, 0), (64, 64)), [image("ui_bubble_dress_shirt")], active=False),
        node("yiJiaIcon", rect((0, 0), (64, 64)), [image("ui_bubble_dress_hanger")]),
        node("qiehuanIcon", rect((26, 26), (28, 28)), [image("ui_hire_add")], active=False),
    ], active=False)
    bubble = node("bubbleIcon", rect((0, 20), (120, 120), (0.5, 0.5), (0.5, 0)), [
        image("ui_hire_lock_3", raycast=True), button("", logic, "OnClick")], [
        node("ui_hire_lock_down", rect((0, -40), (120, 40)), [image("ui_hire_lock_1")]),
        node("bubbleIconNode", rect((0, 0), (80, 80)), [], [content, dress]),
        node("ui_hire_lock_up", rect((0, 48), (90, 30)), [image("ui_hire_lock_2")]),
    ])
    fields = {"isFullScene": False,
              "ui_hire_lock_bg": ref("bubbleIcon", "Image"),
              "ui_hire_lock_down": ref(base + "ui_hire_lock_down", "Image"),
              "ui_hire_lock_up": ref(base + "ui_hire_lock_up", "Image"),
              "head": ref(icon + "npcGameObj/head", "Image"),
              "silhouetteImg": ref(icon + "npcGameObj/silhouetteImg", "Image"),
              "silhouetteItem": ref(icon + "npcGameObj/silhouetteImg", "SilhouetteItem"),
              "lockObj": ref(icon + "npcGameObj/lockObj"), "addObj": ref(icon + "npcGameObj/addObj"),
              "npcGameObj": ref(icon + "npcGameObj"), "DressupGameObj": ref(icon + "DressupGameObj"),
              "yifuIcon": ref(icon + "DressupGameObj/yifuIcon"), "yiJiaIcon": ref(icon + "DressupGameObj/yiJiaIcon"),
              "qiehuanIcon": ref(icon + "DressupGameObj/qiehuanIcon")}
    return node("BubbleHireItem", rect((0, 0), (0, 0)), [{"type": logic, "fields": fields}], [bubble])


def hire_view():
    logic = "CharacterHireViewLogic"
    close = node("CloseBtn", rect((0, 110), (96, 96), (0.5, 0), (0.5, 0.5)),
                 [image("ui_hire_close", raycast=True), button("", logic, "onClose", "AniButton")])
    return {"name": "CharacterHireView", "layer": "UI", "rect": stretch(),
            "components": [{"type": logic, "fields": {"isFullScene": False, "isBackPressed": True}}], "children": [close]}


def list_area(path, size, pos, template):
    content = node("Content", rect((0, 0), (size[0], 0), (0.5, 1), (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 12, "childControlWidth": False, "childControlHeight": False,
                                                   "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                   "childAlignment": 1}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])
    return node("scrollArea", rect(pos, size), [
        {"type": "ScrollRect", "fields": {"content": ref(path + "/Viewport/Content", "RectTransform"), "horizontal": False,
                                          "vertical": True, "viewport": ref(path + "/Viewport", "RectTransform")}},
        {"type": "ListView", "fields": {"itemTemplate": ref(path + "/NpcEmployNewShopItem")}}], [
        {"name": "Viewport", "rect": stretch(), "components": [{"type": "RectMask2D"}, image(None, "#FFFFFF01", True)],
         "children": [content]},
        {"layout": "Prefab/Employ/NpcEmployNewShopItem", "name": "NpcEmployNewShopItem", "active": False}])


def card():
    logic = "NpcEmployNewShopItemLogic"
    return node("NpcEmployNewShopItem", rect((0, 0), (600, 184)), [image("ui_hire_card_bg"), {"type": logic, "fields": {
        "imageHeadBg": ref("imageHeadBg", "Image"), "imageHead": ref("imageHeadBg/imageHead", "Image"),
        "occ_lbOcc": ref("occ_lbOcc", "Text"), "occ_lbName": ref("occ_lbName", "Text"),
        "btn_replace": ref("btn_replace", "Button"), "lbReplace": ref("btn_replace/lbReplace", "Text"),
        "btn_shop": ref("btn_shop", "Button"), "lbCoinNum": ref("btn_shop/lbCoinNum", "Text"),
        "imageCoin": ref("btn_shop/imageCoin", "Image"), "Free": ref("Free")}}], [
        node("imageHeadBg", rect((-210, 0), (140, 140)), [image("portrait_oren_bg")], [
            node("imageHead", rect((0, 0), (128, 128)), [image(None)])]),
        label("occ_lbName", (-10, 34), (240, 50), 34, INK, "", 3),
        label("occ_lbOcc", (-10, -24), (240, 40), 26, "#8A6A4AFF", "", 3),
        node("btn_replace", rect((190, 0), (180, 72)), [image("ui_hire_btn_green", raycast=True),
                                                       button("", logic, "OnClickReplace")],
             [label("lbReplace", (0, 2), (170, 60), 30, WHITE)], active=False),
        node("btn_shop", rect((190, 0), (180, 72)), [image("ui_hire_btn_gold", raycast=True),
                                                    button("", logic, "OnClickBuy")],
             [node("imageCoin", rect((-50, 2), (44, 44)), [image("ui_hire_coin")]),
              label("lbCoinNum", (22, 2), (110, 60), 30, WHITE)], active=False),
        # The free mark stands beside the put-in button, a gap clear of it, level with it.
        node("Free", rect((64, 0), (56, 56)), [image("ui_hire_free")], active=False),
    ])


def books_view():
    logic = "NpcEmployBooksViewLogic"
    c = "bookContainer/"
    staffed = node("employCard", rect((0, 200), (600, 200)), [
        {"type": "Animation", "fields": {"clips": ["Anim/Employ/NpcEmployCard_begin_ani"], "playAutomatically": False}}], [
        node("headBg", rect((-200, 0), (160, 160)), [image("portrait_oren_bg")], [
            node("Head", rect((0, 0), (144, 144)), [image(None)])]),
        label("ChaName", (40, 40), (260, 56), 38, INK, "", 3),
        label("ChaPro", (40, -16), (260, 44), 28, "#8A6A4AFF", "", 3),
        node("DreassUpBtn", rect((220, -50), (72, 72)), [image("ui_bubble_dress_shirt", raycast=True),
                                                        button("", logic, "OnDressup", "AniButton")]),
    ], active=False)
    empty = node("employNull", rect((0, 200), (600, 200)), [], [
        node("Silhouette", rect((-200, 0), (150, 150)), [image("shadow_waiter", "#FFFFFF99")]),
        label("NullHireText", (60, 0), (360, 160), 28, INK)], active=False)
    # The panel ends above the hire view's close button, which closes the book first, so the way out stays in
    # sight; its header names the panel as the staff shop's does.
    title = node("lbTitle", rect((0, 348), (400, 60)), [text("", 40, WHITE), {"type": "SetTextLang",
                                                                               "fields": {"key": "NPC_EMPLOY_TITLE"}}])
    body = node("bookContainer", rect((0, 40), (640, 780)), [
        image("ui_hire_shop_bg", raycast=True),
        {"type": "Animation", "fields": {"clips": ["Anim/Employ/NpcEmployBook_begin_ani",
                                                   "Anim/Employ/NpcEmployBook_over_ani"], "playAutomatically": False}}], [
        title, staffed, empty, list_area(c + "scrollArea", (600, 460), (0, -145), "NpcEmployNewShopItem")])
    fields = {"isFullScene": False, "employNull": ref(c + "employNull"), "employCard": ref(c + "employCard"),
              "bookContainer": ref("bookContainer"),
              "headBg": ref(c + "employCard/headBg", "Image"), "Head": ref(c + "employCard/headBg/Head", "Image"),
              "ChaName": ref(c + "employCard/ChaName", "Text"), "ChaPro": ref(c + "employCard/ChaPro", "Text"),
              "NullHireText": ref(c + "employNull/NullHireText", "Text"),
              "scrollView": ref(c + "scrollArea", "ListView"), "DreassUpBtn": ref(c + "employCard/DreassUpBtn", "Button")}
    return node("NpcEmployBooksView", rect((0, 0), (640, 900)), [{"type": logic, "fields": fields}], [body])


def shop_view():
    logic = "NpcEmployNewShopViewLogic"
    grey = node("GrayBg", stretch(), [image(None, "#00000099", True), fit_screen()])
    content = node("ContentBg", rect((0, 0), (640, 900)), [image("ui_hire_shop_bg", raycast=True)], [
        label("lbTitle", (0, 402), (400, 60), 40, WHITE),
        node("CloseBtn", rect((282, 402), (64, 64)), [image("ui_hire_close", raycast=True),
                                                      button("", logic, "OnClickClose", "AniButton")]),
        list_area("ContentBg/scrollArea", (600, 760), (0, -40), "NpcEmployNewShopItem")])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "Image"),
              "ContentBg": ref("ContentBg", "Image"), "lbTitle": ref("ContentBg/lbTitle", "Text"),
              "ScrollView": ref("ContentBg/scrollArea", "ListView")}
    return {"name": "NpcEmployNewShopView", "layer": "UI", "rect": stretch(),
            "components": [{"type": logic, "fields": fields}], "children": [grey, content]}


def slot_shop_view():
    logic = "NpcEmployNpcSlotShopViewLogic"
    card_logic = "NpcEmployNpcSlotShowItemLogic"
    t = "ContentBg/itemModel/"
    b = t + "npcShopItemBase/"
    template = node("itemModel", rect((0, 0), (600, 184)), [image("ui_hire_card_bg"), {"type": card_logic, "fields": {
        "isFullScene": False, "npcShopItemBase": ref(t + "npcShopItemBase"), "newIcon": ref(b + "newIcon"),
        "imgPortrait": ref(b + "imgPortrait", "Image"), "imgOcc": ref(b + "imgOcc", "Image"),
        "imgPrice": ref(b + "npcShopItemBtnBuy/imgPrice", "Image"), "lbOcc": ref(b + "lbOcc", "Text"),
        "lbPrice": ref(b + "npcShopItemBtnBuy/lbPrice", "Text"), "lbNew": ref(b + "newIcon/lbNew", "Text"),
        "btnReplace": ref(b + "npcShopItemBtnReplace", "Button"), "btnBuy": ref(b + "npcShopItemBtnBuy", "Button")}},
        {"type": "LayoutElement", "fields": {"preferredHeight": 184, "preferredWidth": 600}}], [
        node("npcShopItemBase", rect((0, 0), (600, 184)), [], [
            node("imgPortrait", rect((-210, 0), (128, 128)), [image("portrait_pip")]),
            node("imgOcc", rect((-60, 20), (48, 48)), [image("ui_npcEmploy_occ_icon_1")]),
            label("lbOcc", (40, 20), (160, 44), 28, INK, "", 3),
            node("npcShopItemBtnReplace", rect((190, 0), (180, 72)), [image("ui_hire_btn_green", raycast=True),
                                                                     button("ContentBg/itemModel", card_logic, "OnClickReplace")],
                 [label("lbReplace", (0, 2), (170, 60), 30, WHITE, "OK")], active=False),
            node("npcShopItemBtnBuy", rect((190, 0), (180, 72)), [image("ui_hire_btn_gold", raycast=True),
                                                                 button("ContentBg/itemModel", card_logic, "OnClickBuy")],
                 [node("imgPrice", rect((-50, 2), (44, 44)), [image("ui_hire_coin")]),
                  label("lbPrice", (22, 2), (110, 60), 30, WHITE)], active=False),
            node("newIcon", rect((-250, 60), (80, 36)), [image("ui_hire_btn_green")],
                 [label("lbNew", (0, 1), (76, 32), 22, WHITE)], active=False)])], active=False)
    content = node("Content", rect((0, 0), (600, 0), (0.5, 1), (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 12, "childControlWidth": False, "childControlHeight": False,
                                                   "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                   "childAlignment": 1}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])
    area = node("scrollArea", rect((0, -40), (600, 760)), [
        {"type": "ScrollRect", "fields": {"content": ref("ContentBg/scrollArea/Viewport/Content", "RectTransform"),
                                          "horizontal": False, "vertical": True,
                                          "viewport": ref("ContentBg/scrollArea/Viewport", "RectTransform")}}], [
        {"name": "Viewport", "rect": stretch(), "components": [{"type": "RectMask2D"}, image(None, "#FFFFFF01", True)],
         "children": [content]}])
    grey = node("GrayBg", stretch(), [image(None, "#00000099", True), fit_screen()])
    panel = node("ContentBg", rect((0, 0), (640, 900)), [image("ui_hire_shop_bg", raycast=True)], [
        label("lbTitle", (0, 402), (400, 60), 40, WHITE),
        node("CloseBtn", rect((282, 402), (64, 64)), [image("ui_hire_close", raycast=True),
                                                      button("", logic, "OnClickClose", "AniButton")]),
        area, template, label("noHasText", (0, 0), (500, 120), 30, INK)])
    fields = {"isFullScene": False, "isPop": True, "GrayBg": ref("GrayBg", "Image"), "ContentBg": ref("ContentBg", "Image"),
              "Content": ref("ContentBg/scrollArea/Viewport/Content", "RectTransform"),
              "NpcEmployNpcSlotShowItem": ref("ContentBg/itemModel", card_logic), "itemModel": ref("ContentBg/itemModel"),
              "noHasText": ref("ContentBg/noHasText", "Text"), "lbTitle": ref("ContentBg/lbTitle", "Text")}
    return {"name": "NpcEmployNpcSlotShopView", "layer": "UI", "rect": stretch(),
            "components": [{"type": logic, "fields": fields}], "children": [grey, panel]}


def track_art():
    """The hiring screen's pictures: restaurant plates, the track, its points, the room plate and cards."""
    for key, (sky, ground, roof) in {"1": ((140, 200, 240), (240, 210, 150), (220, 90, 70)),
                                     "2": ((120, 190, 230), (120, 200, 210), (90, 120, 200)),
                                     "-1": ((200, 200, 210), (180, 180, 190), (150, 150, 160))}.items():
        img, d = canvas(600, 240)
        d.rounded_rectangle([0, 0, 600 * SS - 1, 240 * SS - 1], radius=28 * SS, fill=LINE)
        d.rounded_rectangle([5 * SS, 5 * SS, 595 * SS, 235 * SS], radius=24 * SS, fill=sky + (255,))
        d.rectangle([5 * SS, 170 * SS, 595 * SS, 235 * SS], fill=ground + (255,))
        if key == "-1":
            # The restaurants to come: an empty lot, its corner stakes low on the ground; the row's label
            # stands over the middle, so nothing is drawn behind it.
            for x in (40, 96, 504, 560):
                d.rectangle([(x - 3) * SS, 196 * SS, (x + 3) * SS, 226 * SS], fill=roof + (255,))
            for x0, x1 in ((40, 96), (504, 560)):
                d.line([(x0 * SS, 202 * SS), (x1 * SS, 202 * SS)], fill=LINE, width=2 * SS)
        else:
            d.rectangle([380 * SS, 90 * SS, 540 * SS, 180 * SS], fill=(255, 246, 228, 255), outline=LINE, width=3 * SS)
            d.polygon([(366 * SS, 92 * SS), (460 * SS, 40 * SS), (554 * SS, 92 * SS)], fill=roof + (255,), outline=LINE)
            d.rectangle([440 * SS, 130 * SS, 480 * SS, 180 * SS], fill=roof + (255,))
        save(img, "ui_npcEmploy_RestIcon_" + key, 600, 240)
    for name, fill, w in (("ui_npcEmploy_track_line", (214, 196, 170), 14), ("ui_npcEmploy_track_fill", (250, 180, 60), 14)):
        img, d = canvas(w, 64)
        d.rectangle([0, 0, w * SS - 1, 64 * SS - 1], fill=fill + (255,))
        save(img, name, w, 64)
    for name, fill in (("ui_npcEmploy_track_point_bg", (214, 196, 170)), ("ui_npcEmploy_track_point", (250, 180, 60))):
        img, d = canvas(36, 36)
        d.ellipse([0, 0, 36 * SS - 1, 36 * SS - 1], fill=LINE)
        d.ellipse([5 * SS, 5 * SS, 31 * SS, 31 * SS], fill=fill + (255,))
        save(img, name, 36, 36)
    img, d = canvas(360, 56)
    d.rounded_rectangle([0, 0, 360 * SS - 1, 56 * SS - 1], radius=28 * SS, fill=(214, 150, 40, 255))
    save(img, "ui_npcEmploy_track_room", 360, 56)
    img, d = canvas(40, 40)
    d.ellipse([0, 0, 40 * SS - 1, 40 * SS - 1], fill=(255, 255, 255, 255))
    d.ellipse([4 * SS, 4 * SS, 36 * SS, 36 * SS], fill=(90, 170, 220, 255))
    d.line([(20 * SS, 20 * SS), (20 * SS, 9 * SS)], fill=(255, 255, 255, 255), width=4 * SS)
    d.line([(20 * SS, 20 * SS), (29 * SS, 24 * SS)], fill=(255, 255, 255, 255), width=4 * SS)
    save(img, "ui_npcEmploy_track_time", 40, 40)
    img, d = canvas(40, 40)
    d.rounded_rectangle([4 * SS, 2 * SS, 36 * SS, 38 * SS], radius=5 * SS, fill=(255, 255, 255, 255), outline=LINE, width=3 * SS)
    for y in (12, 20, 28):
        d.line([(11 * SS, y * SS), (29 * SS, y * SS)], fill=LINE, width=3 * SS)
    save(img, "taskicon", 40, 40)
    img, d = canvas(420, 180)
    # The tail rises from the top's right end: the bubble opens mirrored, beside the point it tells of.
    d.rounded_rectangle([0, 20 * SS, 420 * SS - 1, 180 * SS - 1], radius=30 * SS, fill=LINE)
    d.rounded_rectangle([4 * SS, 24 * SS, 416 * SS, 176 * SS], radius=27 * SS, fill=(255, 252, 240, 255))
    d.polygon([(340 * SS, 24 * SS), (380 * SS, 24 * SS), (376 * SS, 0)], fill=LINE)
    save(img, "ui_npcEmploy_tips_bg", 420, 180)
    img, d = canvas(320, 490)
    d.rounded_rectangle([0, 0, 320 * SS - 1, 490 * SS - 1], radius=18 * SS, fill=LINE)
    d.rounded_rectangle([3 * SS, 3 * SS, 317 * SS, 487 * SS], radius=16 * SS, fill=(250, 226, 186, 255))
    d.rounded_rectangle([3 * SS, 3 * SS, 317 * SS, 43 * SS], radius=16 * SS, fill=(214, 150, 40, 255))
    save(img, "ui_npcEmploy_panel", 320, 490)
    img, d = canvas(64, 64)
    d.ellipse([0, 0, 64 * SS - 1, 64 * SS - 1], fill=LINE)
    d.ellipse([4 * SS, 4 * SS, 60 * SS, 60 * SS], fill=(90, 170, 220, 255))
    d.rectangle([28 * SS, 28 * SS, 36 * SS, 50 * SS], fill=(255, 255, 255, 255))
    d.ellipse([27 * SS, 13 * SS, 37 * SS, 23 * SS], fill=(255, 255, 255, 255))
    save(img, "ui_npcEmploy_tips_btn", 64, 64)


def screen_clips():
    folder = os.path.join(DATA, "Anim", "Employ")
    made = {"NpcEmployNpcSlot_ani": (0.8, scale_curves("", [(0, 1), (0.3, 1.2), (0.8, 1)])),
            "ProsperityPreView_begin": (0.25, scale_curves("", [(0, 0.2), (0.18, 1.08), (0.25, 1)])),
            "ProsperityPreView_over": (0.2, scale_curves("", [(0, 1), (0.2, 0.2)]))}
    for name, (length, curves) in made.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump({"name": name, "length": length, "frameRate": 30, "wrapMode": "Once", "curves": curves}, f, indent=1)
            f.write("\n")


def top(pos, size):
    """A rect hung from its parent's top edge."""
    return rect(pos, size, (0.5, 1), (0.5, 1))


def slot_info():
    logic = "NpcEmployNpcSlotInfoLogic"
    n1, n2, n3 = "node1/", "node2/", "node3/"
    # Node 0 is mirrored for right-hand cells; it marks the card's side and draws nothing itself.
    card = node("node0", rect((-150, -110), (300, 220)))
    head = node("node1", rect((-225, -119), (130, 130)), [
        {"type": "Animation", "fields": {"clips": ["Anim/Employ/NpcEmployNpcSlot_ani"], "playAutomatically": False}}], [
        node("headHolder", rect((0, 0), (120, 120)), [image("portrait_oren_bg")], [
            node("slot_head", rect((0, 0), (112, 112)), [image(None)])]),
        node("shadowHolder", rect((0, 0), (120, 120)), [image(None, "#E9DCC8FF")], [
            node("slot_head_shadow", rect((0, 0), (104, 104)), [
                {"type": "Image", "fields": {"color": "#4A3C3CFF", "raycastTarget": False, "type": 3, "fillMethod": 1,
                                             "fillAmount": 1}},
                {"type": "SilhouetteItem", "fields": {"isHorizontal": False, "curSriteRenderHalfScal": 0.5}}])]),
        node("addNode", rect((0, 0), (120, 120)), [image(None, "#FFFFFF01", True), button("", logic, "OnClickPutNewNpc")], [
            node("addIcon", rect((40, -40), (44, 44)), [image("ui_hire_add")])]),
        node("lockNode", rect((0, 0), (120, 120)), [image(None, "#FFFFFF01", True), button("", logic, "OnClickLock")], [
            node("lock", rect((0, 0), (60, 60)), [image("ui_hire_lock")])]),
        node("lockNodeEffect", rect((0, 0), (90, 90)), [image("ui_hire_unlock_3"),
                                                        {"type": "Animation", "fields": {"clips": ["Anim/Employ/ui_hire_unlock"],
                                                                                         "playAutomatically": True}}],
             active=False),
    ])
    # The occupation stands on a dark plate in light letters: a locked slot greys its name to a pale blue
    # that would vanish on the cream card.
    occ = node("node2", rect((-203, -20), (0, 0)), [], [
        node("occ_bg", rect((98, 0), (212, 46)), [image("ui_hire_occ_plate")]),
        node("occ_icon", rect((20, 0), (40, 40)), [image("ui_npcEmploy_occ_icon_1")]),
        node("occ_lbName", rect((124, 0), (150, 40)), [text("", 21, WHITE, 3)]),  # clear of the icon's edge
    ])
    info = node("node3", rect((-80, -166), (0, 0)), [], [
        node("occ_npcNode", rect((0, 0), (150, 90)), [], [
            label("occ_lbNpcName", (0, 58), (150, 36), 24, INK),
            label("occ_lbNpcTime", (0, 26), (150, 32), 22, "#3C8C3CFF"),
            node("replaceBtn", rect((0, -12), (120, 44)), [image("ui_hire_btn_green", raycast=True),
                                                          button("", logic, "OnClickReplace")],
                 [label("replaceLb", (0, 1), (116, 40), 22, WHITE)])]),
        # "Tap to hire" is tapped as the add sign is
        node("occ_lbPutNewNpc", rect((0, 0), (150, 40)), [dict(text("", 24, "#3C8C3CFF"), fields=dict(
            text("", 24, "#3C8C3CFF")["fields"], raycastTarget=True)), button("", logic, "OnClickPutNewNpc")]),
        node("occ_lock", rect((0, 0), (150, 80)), [], [
            # the requirement's words are tapped as the padlock is: the toast tells what opens the slot
            node("tapArea", rect((0, 40), (140, 68)), [image(None, "#FFFFFF01", True), button("", logic, "OnClickLock")]),
            label("occ_lbUnlockTips", (0, 56), (150, 32), 22, "#8A6A4AFF"),
            node("occ_lockIcon", rect((-56, 24), (32, 32)), [image(None)]),
            label("occ_lbUnlockTips2", (20, 24), (110, 32), 22, INK, "", 3)]),
    ])
    point = node("node4", rect((-3, 0), (0, 0)))
    fields = {"isFullScene": False,
              "changeDirectNode": [ref("node0"), ref("node1"), ref("node2"), ref("node3"), ref("node4")],
              "occ_icon": ref(n2 + "occ_icon", "Image"), "occ_lbName": ref(n2 + "occ_lbName", "Text"),
              "occ_npcNode": ref(n3 + "occ_npcNode"), "occ_lbNpcName": ref(n3 + "occ_npcNode/occ_lbNpcName", "Text"),
              "occ_lbNpcTime": ref(n3 + "occ_npcNode/occ_lbNpcTime", "Text"),
              "occ_lbPutNewNpc": ref(n3 + "occ_lbPutNewNpc", "Text"), "occ_lock": ref(n3 + "occ_lock"),
              "occ_lbUnlockTips": ref(n3 + "occ_lock/occ_lbUnlockTips", "Text"),
              "occ_lbUnlockTips2": ref(n3 + "occ_lock/occ_lbUnlockTips2", "Text"),
              "occ_lockIcon": ref(n3 + "occ_lock/occ_lockIcon", "Image"),
              "replaceBtnList": [ref(n3 + "occ_npcNode/replaceBtn")],
              "replaceLbBtnList": [ref(n3 + "occ_npcNode/replaceBtn/replaceLb", "Text")],
              "slot_head": ref(n1 + "headHolder/slot_head", "Image"),
              "slot_head_shadow": ref(n1 + "shadowHolder/slot_head_shadow", "SilhouetteItem"),
              "addNode": ref(n1 + "addNode"), "lockNode": ref(n1 + "lockNode"), "lockNodeEffect": ref(n1 + "lockNodeEffect")}
    return node("NpcEmployNpcSlotInfo", rect((0, 0), (0, 0)), [{"type": logic, "fields": fields}],
                [card, head, occ, info, point])


def slot_table():
    logic = "NpcEmployNpcSlotTableLogic"
    room_name = text("", 26, WHITE)
    room_name["fields"]["horizontalOverflow"] = 1  # one line, however long the name: the plate grows to it
    title = node("roomTitle", rect((0, 0), (360, 56)), [image("ui_npcEmploy_track_room")], [
        node("Text", rect((-20, 0), (260, 44)), [room_name]),
        node("time_icon", rect((120, -3), (36, 36)), [image("ui_npcEmploy_track_time")], [
            node("lbTime", rect((58, 0), (70, 36)), [text("", 24, WHITE, 3)])])], active=False)
    templates = [
        node("slotAnchor", rect((0, 0), (0, 0)), active=False),
        node("lineBg", rect((0, 0), (14, 100), (0.5, 0.5), (0.5, 0)), [image("ui_npcEmploy_track_line")], active=False),
        node("pointBg", rect((0, 0), (36, 36)), [image("ui_npcEmploy_track_point_bg")], active=False),
        node("line", rect((0, 0), (14, 100), (0.5, 0.5), (0.5, 0)), [image("ui_npcEmploy_track_fill")], active=False),
        node("point", rect((0, 0), (36, 36)), [image("ui_npcEmploy_track_point")], active=False),
        title,
        {"layout": "Prefab/Employ/NpcEmployNpcSlotInfo", "name": "NpcEmployNpcSlotInfo", "active": False},
    ]
    names = ["slotAnchor", "lineBg", "pointBg", "line", "point", "roomTitle", "NpcEmployNpcSlotInfo"]
    return node("NpcEmployNpcSlotTable", rect((0, 0), (0, 0)),
                [{"type": logic, "fields": {"isFullScene": False, "templates": [ref("templates/" + n) for n in names]}}],
                [node("templates", rect((0, 0), (0, 0)), [], templates, active=False)])


# The hiring screen's rows: narrower than the 640-wide design screen by the panel's margins and rims.
ROW_WIDTH = 596


def restaurant_item():
    logic = "NpcEmployRestaurantItemLogic"
    r = "restaurantNode/"
    body = node("restaurantNode", top((0, -250), (600, 60)), [], [
        # Left-aligned 25 units inside the card's left border.
        label("lbRestaurantName1", (-100, 224), (320, 48), 34, INK, "", 3),
        label("lbRestaurantName2", (-90, 184), (340, 36), 22, "#5A3A1ECC", "", 3),
        label("lbRestaurantName3", (-90, 184), (340, 36), 22, "#A03C3CFF", "", 3),
        node("progressBg", rect((0, 0), (400, 28)), [image(None, "#D6C4AAFF")], [
            node("progressPeopleNum", rect((0, 0), (400, 28)), [
                {"type": "Image", "fields": {"color": "#F0B43CFF", "raycastTarget": False, "type": 3, "fillMethod": 0,
                                             "fillAmount": 0}}]),
            label("lbPeopleNumProgress", (0, 0), (200, 28), 22, INK)])])
    return node("NpcEmployRestaurantItem", rect((0, 0), (ROW_WIDTH, 300)), [
        {"type": logic, "fields": {"restaurantBg": ref("restaurantBg", "Image"),
                                   "progressPeopleNum": ref(r + "progressBg/progressPeopleNum", "Image"),
                                   "restaurantNode": ref("restaurantNode"), "LineParent": ref("LineParent"),
                                   "trackTemplate": ref("NpcEmployNpcSlotTable"),
                                   "lbCommingSoon": ref("restaurantBg/lbCommingSoon", "Text"),
                                   "lbRestaurantName1": ref(r + "lbRestaurantName1", "Text"),
                                   "lbRestaurantName2": ref(r + "lbRestaurantName2", "Text"),
                                   "lbRestaurantName3": ref(r + "lbRestaurantName3", "Text"),
                                   "lbPeopleNumProgress": ref(r + "progressBg/lbPeopleNumProgress", "Text")}}], [
        node("restaurantBg", top((0, -6), (ROW_WIDTH - 26, 240)), [image("ui_npcEmploy_RestIcon_1", raycast=True),
                                                         button("", logic, "OnClickRestaurant")], [
            label("lbCommingSoon", (0, 0), (ROW_WIDTH - 66, 120), 30, INK)]),
        body,
        node("LineParent", top((0, -370), (0, 0))),
        {"layout": "Prefab/Employ/NpcEmployNpcSlotTable", "name": "NpcEmployNpcSlotTable", "active": False},
    ])


def slot_view():
    logic = "NpcEmployNpcSlotViewLogic"
    path = "ContentBg/scrollView"
    content = node("Content", rect((0, 0), (ROW_WIDTH, 0), (0.5, 1), (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childControlWidth": False, "childControlHeight": False,
                                                   "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                   "childAlignment": 1}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])
    area = node("scrollView", rect((0, -40), (ROW_WIDTH, 860)), [
        {"type": "ScrollRect", "fields": {"content": ref(path + "/Viewport/Content", "RectTransform"), "horizontal": False,
                                          "vertical": True, "viewport": ref(path + "/Viewport", "RectTransform")}},
        {"type": "ListView", "fields": {"itemTemplate": ref(path + "/NpcEmployRestaurantItem")}}], [
        {"name": "Viewport", "rect": stretch(), "components": [{"type": "RectMask2D"}, image(None, "#FFFFFF01", True)],
         "children": [content]},
        {"layout": "Prefab/Employ/NpcEmployRestaurantItem", "name": "NpcEmployRestaurantItem", "active": False},
        node("hideTop", rect((0, 430), (0, 0))), node("hideBottom", rect((0, -430), (0, 0)))])
    grey = node("GrayBg", stretch(), [image(None, "#00000099", True), fit_screen()])
    # Low enough that its header stays under the top bar even at the pop-in's 1.1 scale, the buttons far
    # enough in that they stay on screen then; narrower than the screen by a margin at each side.
    panel = node("ContentBg", rect((0, -70), (608, 960)), [image("ui_npcEmploy_panel", raycast=True)], [
        label("lbTitle", (0, 435), (360, 60), 40, WHITE),
        node("BtnTips", rect((-255, 435), (60, 60)), [image("ui_npcEmploy_tips_btn", raycast=True),
                                                     button("", logic, "OnClickTips", "AniButton")]),
        node("CloseBtn", rect((255, 435), (64, 64)), [image("ui_hire_close", raycast=True),
                                                     button("", logic, "OnClickClose", "AniButton")]),
        area])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "Image"),
              "ContentBg": ref("ContentBg", "Image"), "lbTitle": ref("ContentBg/lbTitle", "Text"),
              "BtnTips": ref("ContentBg/BtnTips"), "scrollView": ref(path, "ListView"),
              "hideTransList": [ref(path + "/hideTop", "RectTransform"), ref(path + "/hideBottom", "RectTransform")]}
    return {"name": "NpcEmployNpcSlotView", "layer": "UI", "rect": stretch(),
            "components": [{"type": logic, "fields": fields}], "children": [grey, panel]}


def bubble_tips():
    logic = "NpcEmployBubbleTipsLogic"
    # The picture's pivot is the content's right edge, so a bubble mirrored for the right-hand side opens
    # to the right of the point; the words are the picture's child, mirrored back, so they read forwards.
    content = node("contentNode", rect((0, 0), (420, 180), (0.5, 0.5), (0, 1)), [], [
        node("bubbleBg", rect((0, 0), (420, 180), (1, 0.5), (1, 0.5)), [image("ui_npcEmploy_tips_bg")], [
            node("lbTip", rect((0, -10), (380, 130)), [text("", 24, INK)])])])
    return {"name": "NpcEmployBubbleTips", "layer": "UI", "rect": stretch(),
            "components": [{"type": logic, "fields": {"isFullScene": False, "contentNode": ref("contentNode"),
                                                      "bubbleBg": ref("contentNode/bubbleBg", "Image"),
                                                      "lbTip": ref("contentNode/bubbleBg/lbTip", "Text")}},
                           {"type": "Animation", "fields": {"clips": ["Anim/Employ/ProsperityPreView_begin",
                                                                      "Anim/Employ/ProsperityPreView_over"],
                                                            "playAutomatically": False}}],
            # a tap anywhere closes the tip: the touch catcher is a child of its own, reaching over the whole screen
            "children": [node("TouchArea", None, [image(None, "#FFFFFF01", True), button("", logic, "OnClickClose"),
                                                  fit_screen()]), content]}


def main():
    frames()
    occupation_icons()
    icons()
    portraits()
    shadows()
    clips()
    track_art()
    screen_clips()
    employ = os.path.join(DATA, "Prefab", "Employ")
    write(os.path.join(DATA, "Prefab", "Town"), "BubbleHireItem", hire_bubble())
    write(employ, "CharacterHireView", hire_view())
    write(employ, "NpcEmployNewShopItem", card())
    write(employ, "NpcEmployBooksView", books_view())
    write(employ, "NpcEmployNewShopView", shop_view())
    write(employ, "NpcEmployNpcSlotShopView", slot_shop_view())
    write(employ, "NpcEmployNpcSlotInfo", slot_info())
    write(employ, "NpcEmployNpcSlotTable", slot_table())
    write(employ, "NpcEmployRestaurantItem", restaurant_item())
    write(employ, "NpcEmployNpcSlotView", slot_view())
    write(employ, "NpcEmployBubbleTips", bubble_tips())
    add_ui_texts(os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json"), TEXTS,
                 {k: v for k, v in TEXTS if k in RENAMED_TEXTS})
    add_ui_texts(os.path.join(DATA, "Config", "Lang", "Language_Story_en.json"), [("Name_Pip", "Pip")])


if __name__ == "__main__":
    main()
