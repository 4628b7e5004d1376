#!/usr/bin/python3
"""Writes the shop's data, layouts, clips, pictures and sound (the output is committed; run again only to
change them):

  data/Config/shop.json, CheckShop.json, ShopRank.json, PiggyBank.json   the rows (shop_data.py)
  data/Prefab/Shop/ShopView.json          the shop screen: backdrop, list under the top bar
  data/Prefab/Shop/ShopItem.json          a cell: eight backgrounds, one per row kind, named children
  (data/Prefab/Shop/MonthCardShopItem.json, a banner page, is written by make_monthcard_art.py from
   month_card_item() here and its month-card face)
  data/Anim/Shop/shop_item_begin_ani.json, shop_ite_over_ani.json   a cell's entry and exit clips
  data/Spine/shop_dog.json                the mascot dog of the limited-time cell (03shop_idle, 03shop_idle2)
  data/Atlas/ui_shop/*.png                the pictures (drawn here; the sparkles from a fixed seed)
  data/Audio/sound_shop_ruchang.wav       the shop's opening sound

Pictures are flat cards with a rim and a soft top light in the colours of the other views, rendered
with PIL (Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3). The same inputs give
the same bytes. After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import importlib.util
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import pngfile  # noqa: E402
import shop_data  # noqa: E402
from prefabnodes import fit_screen, press_catcher  # noqa: E402

spec = importlib.util.spec_from_file_location("uiart", os.path.join(HERE, "..", "uiart", "make_ui_art.py"))
uiart = importlib.util.module_from_spec(spec)
spec.loader.exec_module(uiart)
ROOT = uiart.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_shop")
SEED = 57
INK = "#5A3A1EFF"
WHITE = "#FFFFFFFF"

CREAM, GOLD, GREEN, RED, BLUE, PURPLE, PEACH = (
    (255, 243, 214), (246, 190, 40), (92, 184, 82), (225, 80, 60), (70, 140, 230), (150, 100, 210), (255, 214, 170))


# ---- pictures

def card(w, h, fill, rim, radius=26, light=True):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * 2 - 1, h * 2 - 1), radius * 2, fill=rim + (255,))
    d.rounded_rectangle((8, 8, w * 2 - 9, h * 2 - 9), radius * 2 - 8, fill=fill + (255,))
    if light:
        top = tuple(min(255, c + 22) for c in fill)
        d.rounded_rectangle((16, 16, w * 2 - 17, h - 4), radius * 2 - 16, fill=top + (255,))
    return img.resize((w, h), Image.LANCZOS)


# The plate under a home icon's count-down (and the piggy icon's coin count): the event icons' dark brown.
ICON_PLATE = (90, 60, 40)
ICON_PLATE_RIM = (60, 40, 20)


def icon_plate(w=120, h=30):
    """A home icon's count-down plate: flat, with a darker rim. A button pill's light band would run
    through the small white text like a bar."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((1, 1, w - 2, h - 2), h // 2 - 1, fill=ICON_PLATE + (255,),
                                          outline=ICON_PLATE_RIM + (255,), width=2)
    return img


def pill(w, h, fill):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dark = tuple(int(c * 0.7) for c in fill)
    d.rounded_rectangle((0, 6, w * 2 - 1, h * 2 - 1), h, fill=dark + (255,))
    d.rounded_rectangle((0, 0, w * 2 - 1, h * 2 - 10), h - 5, fill=fill + (255,))
    d.rounded_rectangle((18, 8, w * 2 - 19, h - 6), h // 2, fill=tuple(min(255, c + 40) for c in fill) + (255,))
    return img.resize((w, h), Image.LANCZOS)


def star_points(cx, cy, r_out, r_in, n):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n - math.pi / 2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def burst(size, fill):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = size
    d.polygon(star_points(c, c, size - 2, size * 0.78, 14), fill=tuple(int(v * 0.75) for v in fill) + (255,))
    d.polygon(star_points(c, c, size - 10, size * 0.72, 14), fill=fill + (255,))
    return img.resize((size, size), Image.LANCZOS)


def stars_badge(count, w=120, h=34):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * 2 - 1, h * 2 - 1), h, fill=(120, 70, 30, 230))
    step = (w * 2 - 20) / count
    for i in range(count):
        cx = 10 + step * (i + 0.5)
        d.polygon(star_points(cx, h, h * 0.7, h * 0.3, 5), fill=GOLD + (255,))
    return img.resize((w, h), Image.LANCZOS)


def coins_pile(size, colour, gem=False):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    spots = [(0.3, 0.62), (0.7, 0.62), (0.5, 0.42), (0.5, 0.72)]
    for fx, fy in spots:
        cx, cy, r = s * fx, s * fy, s * 0.22
        dark = tuple(int(v * 0.7) for v in colour)
        if gem:
            d.polygon([(cx, cy - r), (cx + r, cy - r * 0.2), (cx, cy + r), (cx - r, cy - r * 0.2)], fill=dark + (255,))
            d.polygon([(cx, cy - r * 0.8), (cx + r * 0.75, cy - r * 0.2), (cx, cy + r * 0.75), (cx - r * 0.75, cy - r * 0.2)],
                      fill=colour + (255,))
        else:
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=dark + (255,))
            d.ellipse((cx - r * 0.82, cy - r * 0.82, cx + r * 0.82, cy + r * 0.82), fill=colour + (255,))
            d.ellipse((cx - r * 0.5, cy - r * 0.6, cx - r * 0.1, cy - r * 0.2), fill=(255, 240, 180, 255))
    return img.resize((size, size), Image.LANCZOS)


def gem_pile(size):
    """A heap of the game's one gem (pngfile's cut green gem), each gem rimmed in dark green so the heap
    reads as gems lying on each other: two at the back, one on top, one between, two in front."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    spots = [(0.27, 0.5, 0.42), (0.73, 0.5, 0.42), (0.5, 0.3, 0.44), (0.5, 0.52, 0.44), (0.34, 0.7, 0.46),
             (0.66, 0.7, 0.46)]
    for fx, fy, share in spots:
        g = max(8, round(size * share))
        gem = Image.frombytes("RGBA", (g, g), pngfile.cut_gem_rgba(g))
        rim = Image.new("RGBA", (g, g), (14, 90, 50, 255))
        rim.putalpha(gem.getchannel("A").filter(ImageFilter.MaxFilter(5)))
        at = (round(size * fx - g / 2), round(size * fy - g / 2))
        img.alpha_composite(rim, at)
        img.alpha_composite(gem, at)
    return img


def bolt(size):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    d.polygon([(s * .58, s * .05), (s * .2, s * .55), (s * .45, s * .55), (s * .35, s * .95), (s * .8, s * .4), (s * .55, s * .4)],
              fill=(255, 215, 60, 255), outline=(200, 120, 20, 255))
    return img.resize((size, size), Image.LANCZOS)


def gift_box(w, h, box, ribbon, lid_items):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * 2, h * 2
    for i, (fx, colour) in enumerate(lid_items):
        r = W * 0.12
        d.ellipse((W * fx - r, H * 0.18 - r, W * fx + r, H * 0.18 + r), fill=tuple(int(v * .7) for v in colour) + (255,))
        d.ellipse((W * fx - r * .8, H * 0.18 - r * .8, W * fx + r * .8, H * 0.18 + r * .8), fill=colour + (255,))
    d.rounded_rectangle((W * .08, H * .38, W * .92, H * .95), 24, fill=tuple(int(v * .75) for v in box) + (255,))
    d.rounded_rectangle((W * .1, H * .38, W * .9, H * .9), 20, fill=box + (255,))
    d.rectangle((W * .44, H * .38, W * .56, H * .92), fill=ribbon + (255,))
    d.rounded_rectangle((W * .04, H * .3, W * .96, H * .46), 14, fill=tuple(min(255, v + 25) for v in box) + (255,))
    d.rectangle((W * .44, H * .3, W * .56, H * .46), fill=ribbon + (255,))
    return img.resize((w, h), Image.LANCZOS)


def no_ads(size):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    d.rounded_rectangle((s * .12, s * .22, s * .88, s * .74), 18, fill=(60, 70, 90, 255))
    d.rounded_rectangle((s * .18, s * .28, s * .82, s * .68), 12, fill=(140, 200, 250, 255))
    d.rectangle((s * .42, s * .74, s * .58, s * .84), fill=(60, 70, 90, 255))
    d.ellipse((s * .06, s * .06, s * .94, s * .94), outline=RED + (255,), width=int(s * .08))
    d.line((s * .2, s * .2, s * .8, s * .8), fill=RED + (255,), width=int(s * .08))
    return img.resize((size, size), Image.LANCZOS)


def dog(size):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    brown, light, dark = (196, 134, 80), (240, 210, 170), (90, 55, 30)
    d.ellipse((s * .05, s * .1, s * .35, s * .6), fill=dark + (255,))
    d.ellipse((s * .65, s * .1, s * .95, s * .6), fill=dark + (255,))
    d.ellipse((s * .15, s * .15, s * .85, s * .9), fill=brown + (255,))
    d.ellipse((s * .3, s * .5, s * .7, s * .88), fill=light + (255,))
    for fx in (.37, .63):
        d.ellipse((s * fx - s * .05, s * .4, s * fx + s * .05, s * .5), fill=(30, 20, 10, 255))
    d.ellipse((s * .44, s * .56, s * .56, s * .64), fill=(30, 20, 10, 255))
    d.arc((s * .4, s * .6, s * .6, s * .76), 20, 160, fill=(30, 20, 10, 255), width=6)
    return img.resize((size, size), Image.LANCZOS)


def paw(w, h):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((4, 4, w * 2 - 4, h * 2 - 4), fill=(196, 134, 80, 255), outline=(90, 55, 30, 255), width=4)
    return img.resize((w, h), Image.LANCZOS)


def backdrop(w, h):
    rng = random.Random(SEED)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        c = tuple(int(a + (b - a) * t) for a, b in zip((255, 226, 190), (246, 186, 140)))
        d.line((0, y, w, y), fill=c + (255,))
    spots = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    s = ImageDraw.Draw(spots)
    for _ in range(40):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(6, 18)
        s.ellipse((x - r, y - r, x + r, y + r), fill=(255, 245, 225, 70))
    return Image.alpha_composite(img, spots)


def sparkle(size):
    rng = random.Random(SEED + 1)
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for _ in range(6):
        cx, cy, r = rng.uniform(20, size * 2 - 20), rng.uniform(20, size * 2 - 20), rng.uniform(8, 18)
        d.polygon(star_points(cx, cy, r, r * 0.3, 4), fill=(255, 255, 230, 220))
    return img.resize((size, size), Image.LANCZOS)


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_shop_bg": backdrop(320, 568),
        "ui_shop_cell": card(600, 150, CREAM, (214, 160, 100)),
        "ui_shop_cell_gift": card(600, 260, (255, 236, 214), (206, 120, 90)),
        "ui_shop_cell_daily": card(600, 220, (226, 246, 214), (110, 170, 80)),
        "ui_shop_cell_removead": card(600, 150, (226, 236, 252), (110, 140, 200)),
        "ui_shop_limitTimeBg": card(600, 300, (255, 222, 170), (220, 120, 50)),
        "ui_shop_limitTimeBgHeight": card(600, 300, (220, 230, 255), (80, 110, 200)),
        "ui_shop_limitTimeTitleBg": pill(340, 60, (230, 90, 60)),
        "ui_shop_banner_limited": card(580, 280, (255, 230, 190), (220, 120, 50)),
        "ui_shop_banner_daily": card(600, 300, (226, 246, 214), (110, 170, 80)),
        "ui_shop_btn_buy": pill(190, 72, GREEN),
        "ui_shop_btn_more": pill(320, 76, (240, 160, 50)),
        "ui_shop_hot": pill(90, 38, RED),
        "ui_shop_discount_tag": pill(130, 40, (240, 90, 70)),
        "ui_shop_discount_big": burst(100, (235, 70, 60)),
        "ui_shop_discount_big2_blue": burst(100, (60, 120, 230)),
        "ui_shop_limitedTime_normal_gold": coins_pile(150, GOLD),
        "ui_shop_limitedTime_height_gold": coins_pile(170, GOLD),
        "ui_shop_limitedTime_height_lightning": bolt(160),
        "ui_shop_rewardImage_giftPack1": gift_box(200, 170, (240, 150, 80), (250, 230, 120), [(.35, GOLD)]),
        "ui_shop_rewardImage_giftPack4": gift_box(210, 180, (120, 170, 240), (250, 220, 90), [(.3, GOLD), (.7, (90, 190, 240))]),
        "ui_shop_rewardImage_giftPack5": gift_box(220, 190, (170, 110, 220), (250, 215, 80),
                                                  [(.25, GOLD), (.5, (90, 190, 240)), (.75, GOLD)]),
        "ui_shop_lv1_3": stars_badge(3),
        "ui_shop_lv4": stars_badge(4),
        "ui_shop_lv5": stars_badge(5),
        "ui_shop_noads": no_ads(110),
        "ui_shop_dog": dog(130),
        "ui_shop_dog_paw": paw(56, 40),
        "ui_shop_sparkle": sparkle(120),
        "ui_shop_dot_on": pill(20, 20, (240, 130, 40)),
        "ui_shop_dot_off": pill(20, 20, (230, 210, 190)),
    }
    for name, img in sorted(pics.items()):
        uiart.save_image(os.path.join(ATLAS, name + ".png"), img)


# ---- layouts

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "pos": list(pos), "size": list(size)}


def node(name, pos, size, comps=None, children=None, active=True, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    n = {"name": name, "rect": rect(pos, size, anchor, pivot)}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def img(sprite, color=WHITE, raycast=False):
    return {"type": "Image", "fields": {"sprite": sprite, "color": color, "raycastTarget": raycast}}


def txt(size=28, color=INK, align=4, value=""):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}}


def label(name, pos, size, font=28, color=INK, align=4):
    return node(name, pos, size, [txt(font, color, align)])


def btn(name, pos, size, sprite, comp, method, text_name="btnText", font=30, target=""):
    return node(name, pos, size, [img(sprite, raycast=True),
                                  {"type": "Button", "fields": {"onClick": [{"target": target, "comp": comp, "method": method}]}}],
                [label(text_name, (0, 3), (size[0] - 24, size[1] - 14), font, WHITE)])


def rim(colour=INK):
    """A dark rim round a white text, for a light face it would fade into bare."""
    return {"type": "Outline", "fields": {"effectColor": colour, "effectDistance": [2, -2]}}


def rimmed(button, colour=INK):
    """The button's white word with a dark rim, for a light face it would fade into bare."""
    button["children"][0]["components"].append(rim(colour))
    return button


def rimmed_label(name, pos, size, font=28, colour=INK):
    """A white label with a dark rim, for a count on a light badge."""
    label_ = label(name, pos, size, font, WHITE)
    label_["components"].append(rim(colour))
    return label_


def reward_node(name, icon, x, currency):
    w = 112 if currency else 76
    return node(name, (x, 0), (w, 52), None, [
        node("icon", (22, 0), (44, 44), [img(icon)], anchor=(0, 0.5)),
        node("rewardNumText", (46, 0), (w - 40 if currency else w - 44, 44), [txt(24 if currency else 22, INK, 3)],
             anchor=(0, 0.5), pivot=(0, 0.5)),
    ], anchor=(0, 0.5), pivot=(0, 0.5))


def reward_rows(pos_currency, pos_booster):
    return [
        node("currencyRow", pos_currency, (240, 56), None, [
            reward_node("goldNode", "icon_coin", 0, True), reward_node("diamondsNode", "icon_gem", 116, True)],
            anchor=(0.5, 0.5), pivot=(0, 0.5)),
        node("boosterRow", pos_booster, (240, 56), None, [
            reward_node("fireNode", "icon_lightning", 0, False), reward_node("dengpaoNode", "icon_hint", 80, False),
            reward_node("shouzhiNode", "icon_finger", 160, False)], anchor=(0.5, 0.5), pivot=(0, 0.5)),
    ]


def hot(pos):
    return node("hotBg", pos, (90, 38), [img("ui_shop_hot")], [label("hotText", (0, 2), (84, 30), 22, WHITE)], active=False)


# On the one-row cells (coins, gems, no ads) the discount tag stands above the row's middle, left of the
# price button and clear of its top (the button spans 85 to 275 across, its top at 31).
ROW_TAG = (10, 45)


def discount_tag(pos):
    return node("discountSignBg", pos, (130, 40), [img("ui_shop_discount_tag")], [label("discountText", (0, 2), (124, 32), 22, WHITE)],
                active=False)


def discount_burst(pos):
    return node("discountSignBg", pos, (100, 100), [img("ui_shop_discount_big")], [
        label("discountText", (0, 12), (90, 40), 30, WHITE), label("discountText2", (0, -20), (90, 28), 20, WHITE)], active=False)


def animated(bg):
    bg.setdefault("components", []).append(
        {"type": "Animation", "fields": {"clips": ["Anim/Shop/shop_item_begin_ani", "Anim/Shop/shop_ite_over_ani"],
                                         "clip": "shop_item_begin_ani", "playAutomatically": False}})
    return bg


BUY = ("ShopItemLogic", "OnClickBuyBtn")


def limited_children(buy=BUY):
    """The limited-time gift's background: its picture, title, reward icon, the mascot dog, the count-down,
    the rewards, the buy button and the discount burst."""
    return [
        node("LimitedTimeNodeBg", (0, 0), (600, 300), [img("ui_shop_limitTimeBg")]),
        node("effect", (-170, 20), (200, 200), [img("ui_shop_sparkle")]),
        node("LimitedTimeTitleBg", (0, 118), (340, 60), [img("ui_shop_limitTimeTitleBg")]),
        label("LimitedTimePackTitleText", (0, 122), (320, 48), 32, WHITE),
        node("LimitedTimeRewardIcon", (-170, 10), (150, 150), [img("ui_shop_limitedTime_normal_gold")]),
        node("dogBody", (-250, -85), (110, 110), [{"type": "SkeletonGraphic", "fields": {
            "skeletonDataAsset": "Spine/shop_dog", "startingAnimation": "03shop_idle", "startingLoop": True,
            "overrideTexture": "ui_shop_dog", "raycastTarget": False}}],
             # The skeleton stand-in draws nothing itself: the dog's picture rides on it.
             [node("dogPicture", (0, 0), (110, 110), [img("ui_shop_dog")])]),
        node("dogHand", (-190, -115), (56, 40), [{"type": "SkeletonGraphic", "fields": {
            "skeletonDataAsset": "Spine/shop_dog", "startingAnimation": "03shop_idle", "startingLoop": True,
            "overrideTexture": "ui_shop_dog_paw", "raycastTarget": False}}],
             [node("pawPicture", (0, 0), (56, 40), [img("ui_shop_dog_paw")])]),
        label("countDownTime", (120, 62), (260, 40), 28, "#C0392BFF"),
    ] + reward_rows((10, 10), (10, -40)) + [
        btn("buyBtn", (140, -100), (190, 72), "ui_shop_btn_buy", *buy),
        discount_burst((235, 95)),
    ]


def daily_children(buy=BUY, with_hot=True):
    """The daily pack's background: its title, the one-a-day note, the rewards, the buy button and the
    discount burst (and the shop list's hot mark)."""
    return [
        label("EveryDayPackTitleText", (-60, 75), (360, 44), 32),
        label("OnlyBuyOneText", (-60, 38), (360, 30), 22, "#6B8E4EFF"),
    ] + reward_rows((-250, -10), (-250, -62)) + [
        btn("buyBtn", (170, -55), (190, 72), "ui_shop_btn_buy", *buy),
        discount_burst((230, 60)),
    ] + ([hot((-245, 85))] if with_hot else [])


def shop_item():
    limited = animated(node("bgLimited", (0, 0), (600, 300), None, limited_children()))
    daily = animated(node("bgDaily", (0, 0), (600, 220), [img("ui_shop_cell_daily")], daily_children()))
    # The pack's picture takes its own size (up to 220 x 190): it stands low enough for the hot mark in the
    # top left corner to stay clear of it.
    gift = animated(node("bgGift", (0, 0), (600, 260), [img("ui_shop_cell_gift")], [
        node("effect", (-170, -5), (200, 200), [img("ui_shop_sparkle")]),
        node("showImage", (-170, -10), (210, 180), [img("ui_shop_rewardImage_giftPack1")]),
        node("LV1_3", (-170, -108), (120, 34), [img("ui_shop_lv1_3")]),
        node("LV4", (-170, -108), (120, 34), [img("ui_shop_lv4")], active=False),
        node("LV5", (-170, -108), (120, 34), [img("ui_shop_lv5")], active=False),
    ] + reward_rows((-20, 60), (-20, 5)) + [
        btn("buyBtn", (150, -75), (190, 72), "ui_shop_btn_buy", *BUY),
        hot((-245, 109)),
        discount_tag((215, 105)),
    ]))
    # The one-row cells' picture sits under the hot mark's corner, clear of it.
    gold = animated(node("bgGold", (0, 0), (600, 150), [img("ui_shop_cell")], [
        node("showImageGold", (-225, -20), (100, 100), [img("ui_common_BigGoldMore")]),
        node("showImageDiamond", (-225, -20), (100, 100), [img("ui_common_BigGemMore")], active=False),
    ] + reward_rows((-140, 0), (-140, -200)) + [
        btn("buyBtn", (180, -5), (190, 72), "ui_shop_btn_buy", *BUY),
        hot((-240, 54)),
        discount_tag(ROW_TAG),
    ]))
    removead = animated(node("bgRemoveAd", (0, 0), (600, 150), [img("ui_shop_cell_removead")], [
        node("icon", (-225, -20), (100, 100), [img("ui_shop_noads")]),
        label("RemoveAdTitle", (-40, 22), (260, 44), 30, INK, 4),
        label("RemoveAdTimeText", (-40, -25), (260, 36), 24, "#4A6FA5FF", 4),
        btn("buyBtn", (180, -5), (190, 72), "ui_shop_btn_buy", *BUY),
        hot((-240, 54)),
        discount_tag(ROW_TAG),
    ]))
    more = animated(node("bgMore", (0, 0), (600, 100), None, [
        rimmed(btn("moreBtn", (0, 0), (320, 76), "ui_shop_btn_more", "ShopItemLogic", "OnClickMoreBtn", "moreBtnText", 30))]))
    restore = animated(node("bgReStore", (0, 0), (600, 100), None, [
        rimmed(btn("reStoreBtn", (0, 0), (320, 76), "ui_shop_btn_more", "ShopItemLogic", "OnClickreStoreBtn", "reStoreBtnText", 26))]))
    # The banner's pages fill its row, as wide as the cells under it; the page dots sit over the page's foot.
    banner = animated(node("bgBanner", (0, 0), (600, 300), None, [
        node("pageList", (0, 0), (600, 300), [
            {"type": "ScrollRect", "fields": {"content": {"ref": "bgBanner/pageList/Content", "comp": "RectTransform"},
                                              "vertical": False, "inertia": False}},
            {"type": "RectMask2D"}, press_catcher(),
            {"type": "NestPageListView", "fields": {"m_CellGameObject": {"ref": "bgBanner/pageList/Page"}, "m_OnePageCount": 1,
                                                    "m_IsOpenNavIcon": True, "m_SelectIcon": "ui_shop_dot_on",
                                                    "m_NormalIcon": "ui_shop_dot_off", "m_IconSpacing": 8,
                                                    "m_PointParent": {"ref": "bgBanner/dots"}}}], [
            node("Content", (0, 0), (0, 0), anchor=(0, 1), pivot=(0, 1)),
            dict({"layout": "Prefab/Shop/MonthCardShopItem", "name": "Page", "active": False}, rect=rect((0, 0), (600, 300))),
        ]),
        node("dots", (0, -128), (200, 20)),
    ]))
    bgs = [limited, daily, gift, gold, removead, more, restore, banner]
    for b in bgs:
        b["active"] = False
    ref = lambda path, comp: {"ref": path, "comp": comp}  # noqa: E731
    fields = {
        "bgNodeList": [{"ref": b["name"]} for b in bgs],
        "node": ref("", "RectTransform"),
        "EffectNodeList": [{"ref": "bgLimited/effect"}, {"ref": "bgGift/effect"}],
        "countDownTime": ref("bgLimited/countDownTime", "Text"),
        "moreBtnText": ref("bgMore/moreBtn/moreBtnText", "Text"),
        "reStoreBtnText": ref("bgReStore/reStoreBtn/reStoreBtnText", "Text"),
        "LimitedTimePackTitleText": ref("bgLimited/LimitedTimePackTitleText", "Text"),
        "EveryDayPackTitleText": ref("bgDaily/EveryDayPackTitleText", "Text"),
        "OnlyBuyOneText": ref("bgDaily/OnlyBuyOneText", "Text"),
        "RemoveAdTitle": ref("bgRemoveAd/RemoveAdTitle", "Text"),
        "RemoveAdTimeText": ref("bgRemoveAd/RemoveAdTimeText", "Text"),
        "LimitedTimeNodeBg": ref("bgLimited/LimitedTimeNodeBg", "Image"),
        "LimitedTimeTitleBg": ref("bgLimited/LimitedTimeTitleBg", "Image"),
        "LimitedTimeRewardIcon": ref("bgLimited/LimitedTimeRewardIcon", "Image"),
        "dogBody": ref("bgLimited/dogBody", "SkeletonGraphic"),
        "dogHand": ref("bgLimited/dogHand", "SkeletonGraphic"),
        "pageListView": ref("bgBanner/pageList", "NestPageListView"),
    }
    return {"name": "ShopItem", "rect": rect((0, 0), (600, 150), (0.5, 1), (0.5, 1)),
            "components": [{"type": "ShopItemLogic", "fields": fields}], "children": bgs}


def month_card_item():
    """The banner page's limited-time and daily-pack backgrounds (the month card's is added by
    make_monthcard_art.py), each filling the page as the shop list's cells fill theirs: the limited-time gift
    drawn as the list's, the daily pack on a card of the page's size."""
    buy = ("MonthCardShopItemLogic", "OnClickBuyBtn")
    limited = node("bgLimited", (0, 0), (600, 300), None, limited_children(buy))
    daily = node("bgDaily", (0, 0), (600, 300), [img("ui_shop_banner_daily")], daily_children(buy, False), active=False)
    ref = lambda path, comp: {"ref": path, "comp": comp}  # noqa: E731
    fields = {
        "LimitedTimePackTitleText": ref("bgLimited/LimitedTimePackTitleText", "Text"),
        "countDownTime": ref("bgLimited/countDownTime", "Text"),
        "LimitedTimeNodeBg": ref("bgLimited/LimitedTimeNodeBg", "Image"),
        "LimitedTimeTitleBg": ref("bgLimited/LimitedTimeTitleBg", "Image"),
        "LimitedTimeRewardIcon": ref("bgLimited/LimitedTimeRewardIcon", "Image"),
        "dogBody": ref("bgLimited/dogBody", "SkeletonGraphic"),
        "dogHand": ref("bgLimited/dogHand", "SkeletonGraphic"),
        "EveryDayPackTitleText": ref("bgDaily/EveryDayPackTitleText", "Text"),
        "OnlyBuyOneText": ref("bgDaily/OnlyBuyOneText", "Text"),
    }
    return {"name": "MonthCardShopItem", "rect": rect((0, 0), (600, 300)),
            "components": [{"type": "MonthCardShopItemLogic", "fields": fields}], "children": [limited, daily]}


def shop_view():
    # Not a full-scene view: the top bar above it (another layer, opened earlier) stays on screen.
    fields = {"isFullScene": False, "imgBg": {"ref": "imgBg", "comp": "Image"},
              "scrollView": {"ref": "scrollViewPanel/scrollView", "comp": "ListView"},
              "content": {"ref": "scrollViewPanel/scrollView/Viewport/Content", "comp": "RectTransform"},
              "scrollViewPanel": {"ref": "scrollViewPanel", "comp": "RectTransform"}}
    # Under the top bar; the list ends 40 px above the screen's edge, so no half-shown buy button reaches past it.
    panel = {"name": "scrollViewPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, -50],
                                                 "size": [0, -180]},
             "children": [{"name": "scrollView", "components": [
                 {"type": "ScrollRect", "fields": {"content": {"ref": "scrollViewPanel/scrollView/Viewport/Content", "comp": "RectTransform"},
                                                   "horizontal": False, "vertical": True}},
                 {"type": "ListView", "fields": {"itemTemplate": {"ref": "scrollViewPanel/scrollView/ShopItem"}}}],
                 "children": [
                     # The window catches the finger (and the wheel) wherever no card does, so the list
                     # follows a drag that starts between or beside the cards.
                     {"name": "Viewport", "components": [{"type": "RectMask2D"}, press_catcher()],
                      "children": [
                         node("Content", (0, -10), (600, 0), [
                             {"type": "VerticalLayoutGroup", "fields": {"spacing": 16, "childControlWidth": False, "childControlHeight": False,
                                                                        "childForceExpandWidth": False, "childForceExpandHeight": False}},
                             {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}], anchor=(0.5, 1), pivot=(0.5, 1))]},
                     {"layout": "Prefab/Shop/ShopItem", "name": "ShopItem", "active": False}]}]}
    return {"name": "ShopView", "components": [{"type": "ShopViewLogic", "fields": fields}],
            # The backdrop reaches past the layer's banner band and safe-area margins to the screen's edges.
            "children": [{"name": "imgBg", "components": [img("ui_shop_bg", "#FFFFFFFF", True), fit_screen()]}, panel]}


def clip(name, keys_x, keys_y, length):
    return {"name": name, "frameRate": 30, "wrapMode": "Once", "length": length,
            "curves": [{"path": "", "property": "localScale.x", "keys": keys_x},
                       {"path": "", "property": "localScale.y", "keys": keys_y}]}


def write_json(rel, value):
    path = os.path.join(ROOT, "data", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    shop_data.write_all(ROOT)
    write_pictures()
    write_json("Prefab/Shop/ShopItem.json", shop_item())
    write_json("Prefab/Shop/ShopView.json", shop_view())
    write_json("Anim/Shop/shop_item_begin_ani.json",
               clip("shop_item_begin_ani", [[0, 0.6], [0.15, 1.05], [0.25, 1]], [[0, 0.6], [0.15, 1.05], [0.25, 1]], 0.25))
    write_json("Anim/Shop/shop_ite_over_ani.json",
               clip("shop_ite_over_ani", [[0, 1], [0.08, 1.04], [0.2, 0]], [[0, 1], [0.08, 1.04], [0.2, 0]], 0.2))
    write_json("Spine/shop_dog.json", {"name": "shop_dog", "width": 130, "height": 130,
                                       "animations": [{"name": "03shop_idle", "duration": 1.2}, {"name": "03shop_idle2", "duration": 1.0}]})
    uiart.write_wav(os.path.join(ROOT, "data", "Audio", "sound_shop_ruchang.wav"), 0.5,
                    lambda t, p: (math.sin(2 * math.pi * (520 + 260 * p) * t) + 0.5 * math.sin(2 * math.pi * 1040 * t)) * (1 - p) * 0.7)


if __name__ == "__main__":
    main()
