#!/usr/bin/python3
"""Writes the gift offers' layouts, clips and pictures (the output is committed; run again only to change
them); the gift products are rows of shop_data.py, written here too:

  data/Prefab/Activities/CommonGiftView.json, CommonGiftAwardItem (inside it)  the gift-pack offer view
  data/Prefab/Activities/CommonStrategyGiftView.json                       the strategy offer view
  data/Prefab/Activities/IceGiftView.json, IceRewardItem.json              the ice-breaker pop-up and its line
  data/Prefab/Home/Icons/CommonGiftIconUIView[1-3].json                    the four pack icons (types 100-103)
  data/Prefab/Home/Icons/CommonStrategyGiftIcon{Gold,Gem}UIView.json       the strategy icons (108, 109)
  data/Prefab/Home/Icons/IceGiftIconUIView.json                            the ice-breaker icon (13)
  data/Anim/Activities/*.json                                              the strategy and ice clips
  data/Atlas/ui_gift/*.png                                                 the pictures

Pictures follow the shop's (make_shop_art.py), rendered with PIL (Debian: python3-pil, fonts-dejavu-core;
run with /usr/bin/python3). The same inputs give the same bytes. After running, regenerate the asset
tables: build/default/tools/reswrap/reswrap data.
"""
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402
import shop_data  # noqa: E402
sys.path.insert(0, os.path.dirname(HERE))
import pngfile  # noqa: E402

ROOT = shop.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_gift")
INK, WHITE = shop.INK, shop.WHITE
# The limited-offer board: its size (the gem look sets its pictures at their native size), its rails, the
# two ribbon halves (their tails end inside the rails) and the price button's place on the board.
BOARD_W, BOARD_H, BOARD_Y = 560, 500, -20
RAIL_H = 460
RIBBON_W, RIBBON_X = 270, 134
BUY_Y = -192
GOLD, BLUE, GREEN, RED, PURPLE = shop.GOLD, shop.BLUE, shop.GREEN, shop.RED, shop.PURPLE
ICE, ICE_DARK, ROSE, ROSE_DARK = (200, 232, 250), (90, 150, 200), (255, 214, 226), (200, 90, 130)


# ---- pictures

def gem(size):
    # The gem's one picture, as every view shows it.
    return Image.frombytes("RGBA", (size, size), pngfile.cut_gem_rgba(size))


def gem_pile(size):
    # A heap of the one gem picture: three below, one on top (no other gem look anywhere).
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    g = gem(int(size * .5))
    for fx, fy in ((.05, .42), (.45, .42), (.25, .47), (.25, .12)):
        img.alpha_composite(g, (int(size * fx), int(size * fy)))
    return img


def round_badge(size, colour, inner):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, size * 2 - 1, size * 2 - 1), fill=tuple(int(v * .7) for v in colour) + (255,))
    d.ellipse((8, 8, size * 2 - 9, size * 2 - 9), fill=colour + (255,))
    small = inner.resize((int(size * 1.3), int(size * 1.3)), Image.LANCZOS)
    img.alpha_composite(small, (int(size * .35), int(size * .35)))
    return img.resize((size, size), Image.LANCZOS)


def tag(w, h, colour):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * 2, h * 2
    d.polygon([(W * .5, 0), (W, H * .28), (W, H), (0, H), (0, H * .28)], fill=tuple(int(v * .72) for v in colour) + (255,))
    d.polygon([(W * .5, 8), (W - 8, H * .3), (W - 8, H - 8), (8, H - 8), (8, H * .3)], fill=colour + (255,))
    return img.resize((w, h), Image.LANCZOS)


def board_side(w, h, colour, flip=False):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * 2, h * 2
    d.rounded_rectangle((0, 0, W - 1, H - 1), W // 2, fill=tuple(int(v * .7) for v in colour) + (255,))
    d.rounded_rectangle((6, 6, W - 7, H - 7), W // 2 - 6, fill=colour + (255,))
    for i in range(4):
        y = H * (.15 + .22 * i)
        d.ellipse((W * .3, y, W * .7, y + W * .4), fill=(255, 250, 220, 255))
    out = img.resize((w, h), Image.LANCZOS)
    return out.transpose(Image.FLIP_LEFT_RIGHT) if flip else out


def ribbon(w, h, colour):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * 2, h * 2
    d.polygon([(0, H * .2), (W * .12, H * .2), (W * .12, H), (0, H * .85), (W * .05, H * .6)], fill=tuple(int(v * .6) for v in colour) + (255,))
    d.polygon([(W, H * .2), (W * .88, H * .2), (W * .88, H), (W, H * .85), (W * .95, H * .6)], fill=tuple(int(v * .6) for v in colour) + (255,))
    d.rounded_rectangle((W * .08, 0, W * .92, H * .82), 20, fill=tuple(int(v * .8) for v in colour) + (255,))
    d.rounded_rectangle((W * .08 + 6, 6, W * .92 - 6, H * .82 - 6), 16, fill=colour + (255,))
    return img.resize((w, h), Image.LANCZOS)


def clock(size):
    """A clock face (rim, white dial, hour marks, two hands): the mark of a count-down, unlike a coin."""
    s = size * 4
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, s - 1, s - 1), fill=(90, 60, 40, 255))
    d.ellipse((s * .1, s * .1, s * .9, s * .9), fill=(255, 255, 255, 255))
    c = s / 2
    for i in range(4):
        x, y = [(c, s * .18), (s * .82, c), (c, s * .82), (s * .18, c)][i]
        d.ellipse((x - s * .04, y - s * .04, x + s * .04, y + s * .04), fill=(90, 60, 40, 255))
    d.line(((c, c), (c, s * .26)), fill=(90, 60, 40, 255), width=int(s * .08))
    d.line(((c, c), (s * .7, c)), fill=(200, 70, 50, 255), width=int(s * .07))
    d.ellipse((c - s * .07, c - s * .07, c + s * .07, c + s * .07), fill=(90, 60, 40, 255))
    return img.resize((size, size), Image.LANCZOS)


def half_ribbon(w, h, colour):
    """The left half of a title ribbon: its tail on the left, cut straight on the right, so that it and its
    mirror image meet in the middle as one band."""
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * 2, h * 2
    d.polygon([(0, H * .2), (W * .2, H * .2), (W * .2, H), (0, H * .85), (W * .08, H * .6)], fill=tuple(int(v * .6) for v in colour) + (255,))
    d.rounded_rectangle((W * .14, 0, W + 60, H * .82), 20, fill=tuple(int(v * .8) for v in colour) + (255,))
    d.rounded_rectangle((W * .14 + 6, 6, W + 60, H * .82 - 6), 16, fill=colour + (255,))
    return img.resize((w, h), Image.LANCZOS)


def glow(size, colour):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    for i in range(12, 0, -1):
        a = int(150 * (1 - i / 12))
        r = s * .5 * i / 12
        d.ellipse((s / 2 - r, s / 2 - r, s / 2 + r, s / 2 + r), fill=colour + (a,))
    return img.resize((size, size), Image.LANCZOS)


def bow(size, ribbon, shade):
    """A bow tied on the lid of a gift box of `size`: two loops out of the ribbon's knot."""
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    kx, ky = s * .5, s * .27
    edge = tuple(int(v * .75) for v in shade) + (255,)
    for side in (-1, 1):
        loop = [(kx, ky), (kx + side * s * .3, ky - s * .17), (kx + side * s * .33, ky - s * .02),
                (kx + side * s * .26, ky + s * .05)]
        d.polygon(loop, fill=ribbon + (255,), outline=edge, width=4)
        inner = [(kx + side * s * .05, ky - s * .01), (kx + side * s * .25, ky - s * .11), (kx + side * s * .26, ky - s * .03)]
        d.polygon(inner, fill=shade + (255,))
    d.ellipse((kx - s * .07, ky - s * .06, kx + s * .07, ky + s * .06), fill=ribbon + (255,), outline=edge, width=4)
    return img.resize((size, size), Image.LANCZOS)


def bowed_box(size, colour, ribbon, shade):
    """A gift box of `size` with its ribbon tied in a bow on the lid."""
    box = shop.gift_box(size, size, colour, ribbon, [])
    box.alpha_composite(bow(size, ribbon, shade))
    return box


def snowflake_bag(size, colour, lightning):
    bag = bowed_box(size, colour, (255, 255, 255), (200, 232, 250))
    if lightning:
        bolt = shop.bolt(int(size * .55))
        bag.alpha_composite(bolt, (int(size * .42), int(size * .4)))
    return bag


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    coin = offer.coin(84)
    pics = {
        "ui_gift_panel": shop.card(620, 760, (255, 243, 222), (214, 150, 110)),
        "ui_gift_row_bg": shop.card(540, 130, (255, 233, 200), (222, 176, 130), radius=18, light=False),
        "ui_gift_cell_bg": shop.card(160, 64, (255, 250, 236), (222, 176, 130), radius=14, light=False),
        "ui_gift_btn_buy": shop.pill(280, 90, GREEN),
        "ui_gift_btn_close": offer.step_badge(64, (225, 80, 60), "x"),
        "ui_gift_time_bg": shop.pill(280, 48, (120, 80, 60)),
        "ui_gift_icon_time_bg": shop.icon_plate(),  # under the home icons' count-downs
        "ui_gift_clock": clock(40),
        "ui_commonGift_redIconBg": offer.step_badge(240, (250, 150, 130)),
        "ui_commonGift_blueIconBg": offer.step_badge(240, (140, 190, 250)),
        "ui_commonGift_yellow_tagBg": tag(110, 110, GOLD),
        "ui_commonGift_bule_tagBg": tag(110, 110, BLUE),
        "ui_commonGift_diamondImage": gem_pile(200),
        "Ice_GiftBag": shop.gift_box(200, 200, (246, 190, 40), (225, 80, 60), [(.35, GOLD), (.65, (255, 224, 120))]),
        "ui_commonGift_itemImage": shop.gift_box(200, 200, (150, 100, 210), (255, 214, 120), [(.35, (255, 214, 60)), (.65, (120, 200, 120))]),
        "ui_commonGift_allItemImage": shop.gift_box(200, 200, (225, 80, 60), (255, 214, 120), [(.3, GOLD), (.5, (90, 190, 250)), (.7, (120, 200, 120))]),
        "ui_commonGift_goldIcon": round_badge(84, (255, 224, 150), coin),
        "ui_commonGift_diamondIcon": round_badge(84, (180, 220, 255), gem(84)),
        "ui_commonGift_itemIcon": round_badge(84, (220, 200, 250), shop.bolt(84)),
        "ui_commonGift_allItemIcon": round_badge(84, (255, 190, 170), shop.gift_box(84, 84, RED, (255, 214, 120), [(.5, GOLD)])),
        "uimain_diamonds": gem(56),
        "ui_signin_lightning": shop.bolt(56),
        "ui_strategy_gift_bg": shop.card(BOARD_W, BOARD_H, (255, 236, 190), (210, 150, 60)),
        "ui_strategy_gift_bg2": shop.card(BOARD_W, BOARD_H, (214, 236, 255), (80, 140, 210)),
        "ui_strategy_gift_left": board_side(40, RAIL_H, (230, 170, 60)),
        "ui_strategy_gift_left2": board_side(40, RAIL_H, (90, 150, 220)),
        "ui_strategy_gift_right": board_side(40, RAIL_H, (230, 170, 60), True),
        "ui_strategy_gift_right2": board_side(40, RAIL_H, (90, 150, 220), True),
        "ui_strategy_gift_top": half_ribbon(RIBBON_W, 90, (230, 120, 50)),
        "ui_strategy_gift_top2": half_ribbon(RIBBON_W, 90, (70, 110, 210)),
        "ui_strategy_gift_discount": tag(110, 110, RED),
        "ui_strategy_gift_discount2": tag(110, 110, PURPLE),
        "ui_strategy_gift_close": offer.step_badge(64, (225, 80, 60), "x"),
        "ui_strategy_gift_close2": offer.step_badge(64, (70, 110, 210), "x"),
        "ui_strategy_gift_box": bowed_box(220, (246, 190, 40), (225, 80, 60), (170, 50, 40)),  # for gold and gem offers alike
        "ui_strategy_gift_effect1": glow(300, (255, 214, 80)),
        "ui_strategy_gift_effect2": glow(300, (120, 200, 255)),
        "ui_strategy_gift_bubble": offer.bubble(150, 70),
        "ui_strategy_gift_gold_icon": round_badge(84, (255, 214, 120), shop.coins_pile(84, GOLD)),
        "ui_strategy_gift_gem_icon": round_badge(84, (160, 210, 255), gem_pile(84)),
        "Ice_UIBg": shop.card(600, 780, ICE, ICE_DARK),
        "Ice_UIBg_hight": shop.card(600, 780, ROSE, ROSE_DARK),
        "Ice_TitleBg": ribbon(460, 100, (90, 160, 220)),
        "Ice_TitleBg_hight": ribbon(460, 100, (210, 90, 140)),
        "Ice_Close": offer.step_badge(64, (90, 150, 200), "x"),
        "Ice_Close_hight": offer.step_badge(64, (200, 90, 130), "x"),
        "Ice_DiscountBg": tag(110, 110, RED),
        "Ice_DiscountBg_hight": tag(110, 110, PURPLE),
        "Ice_GiftBag_low": snowflake_bag(220, (120, 180, 230), False),
        "Ice_GiftBag_hight": snowflake_bag(220, (220, 110, 160), False),
        "Ice_GiftBag_low_lightning": snowflake_bag(220, (120, 180, 230), True),
        "Ice_GiftBag_hight_lightning": snowflake_bag(220, (220, 110, 160), True),
        "Ice_RewardBg": shop.card(500, 110, (240, 250, 255), (150, 190, 220), radius=18, light=False),
        "ui_icon_ice_low": round_badge(84, ICE, snowflake_bag(84, (120, 180, 230), False)),
        "ui_icon_ice_hight": round_badge(84, ROSE, snowflake_bag(84, (220, 110, 160), False)),
        "ui_icon_ice_lowlightning": round_badge(84, ICE, snowflake_bag(84, (120, 180, 230), True)),
        "ui_icon_ice_hight_lightning": round_badge(84, ROSE, snowflake_bag(84, (220, 110, 160), True)),
    }
    for name, pic in sorted(pics.items()):
        shop.uiart.save_image(os.path.join(ATLAS, name + ".png"), pic)


# ---- layouts

node, label, img, ref, grey = shop.node, shop.label, offer.img, offer.ref, offer.grey


def ani_btn(name, pos, size, sprite, comp, method, text_name=None, font=30):
    return offer.ani_btn(name, pos, size, sprite, comp, method, text_name, font)


def static_text(name, pos, size, font, colour, value):
    return node(name, pos, size, [shop.txt(font, colour, 4, value)])


def anim(clips):
    return {"type": "Animation", "fields": {"clips": ["Anim/Activities/" + c for c in clips], "playAutomatically": False}}


def award_item(at):
    """The reward cell under `at` (its references are paths from the layout's root)."""
    logic = "CommonGiftAwardItemLogic"
    content = node("contentNode", (-80, 0), (160, 64), None, [
        node("ItemIcon", (24, 0), (48, 48), [img("common_gold_small_new")], anchor=(0, 0.5)),
        node("ItemText", (54, 0), (110, 44), [shop.txt(28, INK, 3), {"type": "Outline", "fields": {"effectColor": "#FFFFFFFF"}}],
             anchor=(0, 0.5), pivot=(0, 0.5)),
    ], anchor=(0.5, 0.5), pivot=(0, 0.5))
    item_node = node("ItemRewardNode", (0, 0), (160, 64), [img("ui_gift_cell_bg")], [content], active=False)
    special = node("SpecialRewardNode", (0, 0), (160, 64), None, [
        node("SpecialBgLight", (0, 0), (80, 80), [img("ui_strategy_gift_effect1")]),
        node("SpecialIcon", (-40, 0), (56, 56), [img("ui_commonGift_allItemIcon")]),
        label("SpecialText", (30, 0), (100, 40), 20)], active=False)
    pros = node("ProsNumsNode", (0, -40), (120, 28), None, [label("ProsNumsText", (0, 0), (120, 28), 18)], active=False)
    base = at + "/rewardItem/"
    fields = {"isFullScene": False, "ItemRewardNode": ref(base + "ItemRewardNode"), "SpecialRewardNode": ref(base + "SpecialRewardNode"),
              "ProsNumsNode": ref(base + "ProsNumsNode"), "ProsNumsText": ref(base + "ProsNumsNode/ProsNumsText", "Text"),
              "ItemIcon": ref(base + "ItemRewardNode/contentNode/ItemIcon", "Image"),
              "ItemText": ref(base + "ItemRewardNode/contentNode/ItemText", "Text"),
              "SpecialIcon": ref(base + "SpecialRewardNode/SpecialIcon", "Image"),
              "SpecialText": ref(base + "SpecialRewardNode/SpecialText", "Text"),
              "SpecialBgLight": ref(base + "SpecialRewardNode/SpecialBgLight"),
              "contentNode": ref(base + "ItemRewardNode/contentNode", "RectTransform")}
    cell = node("rewardItem", (0, 0), (160, 64), [{"type": logic, "fields": fields}], [item_node, special, pros], active=False)
    return cell


def row(name, pos, width=540):
    return node(name, pos, (width, 70), [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 12, "childAlignment": 4,
                                                                                    "childControlWidth": False,
                                                                                    "childControlHeight": False,
                                                                                    "childForceExpandWidth": False,
                                                                                    "childForceExpandHeight": False}}])


def common_gift_view():
    logic = "CommonGiftViewLogic"
    materials = node("Materials", (0, 0), (10, 10), None, [
        node("mat%d" % i, (0, 0), (10, 10), [img(None, colour)]) for i, colour in
        enumerate(("#FFFFFFFF", "#FFF4E0FF", "#F2ECFFFF", "#FFF8E6FF"))], active=False)
    content = node("ContentBg", (0, 0), (620, 760), [img("ui_gift_panel")], [
        label("TitleLb", (0, 320), (460, 64), 42),
        ani_btn("CloseBtn", (272, 342), (64, 64), "ui_gift_btn_close", logic, "OnClickCloseBtn"),
        node("countDownTimeBg", (0, 256), (280, 48), [img("ui_gift_time_bg")], [
            node("clock", (-116, 0), (40, 40), [img("ui_gift_clock")]),
            label("countDownTimeText", (16, 2), (220, 40), 28, WHITE)]),
        node("ContentIconBg", (0, 90), (240, 240), [img("ui_commonGift_redIconBg")], [
            node("ContentIcon", (0, 0), (200, 200), [img("ui_commonGift_diamondImage")])]),
        node("discountSignBg", (190, 170), (110, 110), [img("ui_commonGift_bule_tagBg")], [
            node("discountNum", (0, 14), (100, 44), [shop.txt(34, WHITE)], [static_text("pct", (44, 0), (30, 30), 22, WHITE, "%")]),
            label("Offtext", (0, -26), (100, 30), 22, WHITE)]),
        node("TwoRowRewardNode", (0, -130), (560, 150), [img("ui_gift_row_bg")], [row("rewardListCoin", (0, 36)),
                                                                                row("rewardListProp", (0, -36))], active=False),
        node("OneRowRewardNode", (0, -130), (560, 150), [img("ui_gift_row_bg")], [row("rewardListOneCoin", (0, 20)),
                                                                                row("rewardListOneProp", (0, -40))], active=False),
        award_item("ContentBg"),
        ani_btn("BuyButton", (0, -290), (280, 90), "ui_gift_btn_buy", logic, "OnClickBuyBtn", "BuyText", 36),
        materials,
    ])
    # the discount number is the label itself; its "%" sits beside it
    content["children"][4]["children"][0]["name"] = "discountText"
    base = "ContentBg/"
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"), "ContentBg": ref("ContentBg", "RectTransform"),
              "TitleLb": ref(base + "TitleLb", "Text"), "CloseBtn": ref(base + "CloseBtn"),
              "countDownTimeBg": ref(base + "countDownTimeBg"), "clock": ref(base + "countDownTimeBg/clock"),
              "countDownTimeText": ref(base + "countDownTimeBg/countDownTimeText", "Text"),
              "ContentIconBg": ref(base + "ContentIconBg", "Image"), "ContentIcon": ref(base + "ContentIconBg/ContentIcon", "Image"),
              "discountSignBg": ref(base + "discountSignBg", "Image"), "discountText": ref(base + "discountSignBg/discountText", "Text"),
              "Offtext": ref(base + "discountSignBg/Offtext", "Text"),
              "TwoRowRewardNode": ref(base + "TwoRowRewardNode"), "OneRowRewardNode": ref(base + "OneRowRewardNode"),
              "rewardListCoin": ref(base + "TwoRowRewardNode/rewardListCoin", "RectTransform"),
              "rewardListProp": ref(base + "TwoRowRewardNode/rewardListProp", "RectTransform"),
              "rewardListOneCoin": ref(base + "OneRowRewardNode/rewardListOneCoin", "RectTransform"),
              "rewardListOneProp": ref(base + "OneRowRewardNode/rewardListOneProp", "RectTransform"),
              "rewardItem": ref(base + "rewardItem"), "BuyButton": ref(base + "BuyButton"),
              "BuyText": ref(base + "BuyButton/BuyText", "Text"),
              "materialList": [ref(base + "Materials/mat%d" % i, "Image") for i in range(4)]}
    return {"name": "CommonGiftView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def mirrored(n):
    n["rect"]["scale"] = [-1, 1, 1]
    return n


def strategy_gift_view():
    logic = "CommonStrategyGiftViewLogic"
    base = "ContentBg/BoardNode/"
    # The board holds everything the offer shows, the price button at its foot; the two halves of the
    # title ribbon end inside the side rails.
    top = BOARD_H // 2
    board = node("BoardNode", (0, BOARD_Y), (BOARD_W, BOARD_H), None, [
        node("ImgBoardContent", (0, 0), (BOARD_W, BOARD_H), [img("ui_strategy_gift_bg")]),
        node("ImgBoardSideLeft", (-290, 0), (40, RAIL_H), [img("ui_strategy_gift_left")]),
        node("ImgBoardSideRight", (290, 0), (40, RAIL_H), [img("ui_strategy_gift_right")]),
        node("ImgBoardSideTopLeft", (-RIBBON_X, top + 10), (RIBBON_W, 90), [img("ui_strategy_gift_top")]),
        mirrored(node("ImgBoardSideTopRight", (RIBBON_X, top + 10), (RIBBON_W, 90), [img("ui_strategy_gift_top")])),
        label("LabTitle", (0, top + 16), (420, 56), 36, WHITE),
        node("Effect1", (0, 100), (300, 300), [img("ui_strategy_gift_effect1")], active=False),
        node("Effect2", (0, 100), (300, 300), [img("ui_strategy_gift_effect2")], active=False),
        node("ImgBoxIcon", (0, 100), (210, 210), [img("ui_strategy_gift_box")]),
        node("Bubble", (170, 180), (150, 70), [img("ui_strategy_gift_bubble")], [label("LabBubble", (0, 8), (130, 40), 24)]),
        node("ImgDiscountBg", (-200, 180), (110, 110), [img("ui_strategy_gift_discount")], [
            node("LabDiscount", (0, 0), (104, 90), [dict(shop.txt(30, WHITE), **{})])]),
        node("RewardRow", (0, -42), (300, 64), None, [
            node("ImgRewardIcon", (-70, 0), (56, 56), [img("common_gold_small_new")]),
            label("LabRewardNum", (40, 0), (180, 56), 40)]),
        node("CountDownTimeBg", (0, -102), (280, 48), [img("ui_gift_time_bg")], [
            node("Clock", (-116, 0), (40, 40), [img("ui_gift_clock")]),
            label("CountDownTimeText", (16, 2), (220, 40), 28, WHITE)]),
        ani_btn("CloseBtn", (262, top + 30), (64, 64), "ui_strategy_gift_close", logic, "OnClickCloseBtn"),
    ])
    content = node("ContentBg", (0, 0), (620, 700), None, [
        board, ani_btn("BuyBtn", (0, BOARD_Y + BUY_Y), (280, 90), "ui_gift_btn_buy", logic, "OnClickBuyBtn", "BuyBtnLab", 36)])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"), "ContentBg": ref("ContentBg", "RectTransform"),
              "BoardNode": ref("ContentBg/BoardNode", "RectTransform"),
              "ImgBoardContent": ref(base + "ImgBoardContent", "Image"), "ImgBoxIcon": ref(base + "ImgBoxIcon", "Image"),
              "ImgBoardSideLeft": ref(base + "ImgBoardSideLeft", "Image"), "ImgBoardSideRight": ref(base + "ImgBoardSideRight", "Image"),
              "ImgBoardSideTopLeft": ref(base + "ImgBoardSideTopLeft", "Image"),
              "ImgBoardSideTopRight": ref(base + "ImgBoardSideTopRight", "Image"),
              "ImgDiscountBg": ref(base + "ImgDiscountBg", "Image"), "LabDiscount": ref(base + "ImgDiscountBg/LabDiscount", "Text"),
              "LabBubble": ref(base + "Bubble/LabBubble", "Text"), "ImgRewardIcon": ref(base + "RewardRow/ImgRewardIcon", "Image"),
              "LabRewardNum": ref(base + "RewardRow/LabRewardNum", "Text"), "CloseBtn": ref(base + "CloseBtn", "Image"),
              "BuyBtnLab": ref("ContentBg/BuyBtn/BuyBtnLab", "Text"), "LabTitle": ref(base + "LabTitle", "Text"),
              "CountDownTimeBg": ref(base + "CountDownTimeBg", "Image"), "Clock": ref(base + "CountDownTimeBg/Clock", "Image"),
              "CountDownTimeText": ref(base + "CountDownTimeBg/CountDownTimeText", "Text"),
              "BoxEffectArr": [ref(base + "Effect1"), ref(base + "Effect2")]}
    return {"name": "CommonStrategyGiftView", "layer": "UI",
            "components": [{"type": logic, "fields": fields},
                           anim(["CommonStrategyGiftView_begin_ani", "CommonStrategyGiftView_idle_ani", "CommonStrategyGiftView_over_ani"])],
            "children": [grey(), content]}


def ice_reward_item(at=""):
    """The reward line: the asset "IceRewardItem", or its copy inside the pop-up at `at` (the references
    are paths from the layout's root)."""
    base = at + "/" if at else ""
    fields = {"isFullScene": False, "RewardText": ref(base + "RewardText", "Text"),
              "RewardItemText": ref(base + "RewardItemText", "Text"), "RewardIcon": ref(base + "RewardIcon", "Image")}
    return {"name": at.rsplit("/", 1)[-1] if at else "IceRewardItem", "layer": "UI", "rect": shop.rect((0, 0), (190, 70)),
            "components": [{"type": "IceRewardItem", "fields": fields}],
            "children": [node("RewardIcon", (-50, 0), (56, 56), [img("icon_coin")]),
                         node("RewardText", (60, 0), (120, 50), [shop.txt(32, INK, 3)]),
                         node("RewardItemText", (60, 0), (120, 50), [shop.txt(28, "#2D5A8CFF", 3)])]}


def ice_gift_view():
    logic = "IceGiftViewLogic"
    base = "ContentBg/"
    content = node("ContentBg", (0, 0), (600, 780), [img("Ice_UIBg")], [
        node("TitleImage", (0, 340), (460, 100), [img("Ice_TitleBg")], [
            static_text("TitleText", (0, 14), (400, 56), 36, WHITE, "Welcome gift"),
            dict(static_text("HightTitleText", (0, 14), (400, 56), 36, WHITE, "Special gift"), active=False)]),
        ani_btn("CloseBtn", (262, 352), (64, 64), None, logic, "OnCloseClick"),
        node("countDownBg", (0, 262), (280, 48), [img("ui_gift_time_bg")], [
            node("clock", (-116, 0), (40, 40), [img("ui_gift_clock")]),
            label("countDownTimeText", (16, 2), (220, 40), 28, WHITE)]),
        node("IconImage", (0, 110), (220, 220), [img("Ice_GiftBag_low")]),
        node("bubble", (190, 200), (150, 70), [img("ui_strategy_gift_bubble")], [label("TextBubble", (0, 8), (130, 40), 24)]),
        node("ImgDiscount", (-200, 190), (110, 110), [img("Ice_DiscountBg")], [label("TextDiscount", (0, 0), (104, 90), 30, WHITE)]),
        node("rewardBgGold", (0, -60), (500, 100), [img("Ice_RewardBg")], [
            node("rewardContentGold", (0, 0), (480, 80), [{"type": "HorizontalLayoutGroup",
                                                          "fields": {"spacing": 10, "childAlignment": 4, "childControlWidth": False,
                                                                     "childControlHeight": False, "childForceExpandWidth": False,
                                                                     "childForceExpandHeight": False}}])]),
        node("rewardBgItem", (0, -170), (500, 100), [img("Ice_RewardBg")], [
            node("rewardContentItem", (0, 0), (480, 80), [{"type": "HorizontalLayoutGroup",
                                                          "fields": {"spacing": 10, "childAlignment": 4, "childControlWidth": False,
                                                                     "childControlHeight": False, "childForceExpandWidth": False,
                                                                     "childForceExpandHeight": False}}])]),
        label("TextOldPrice", (0, -240), (200, 30), 22, "#8C6E50FF"),
        ani_btn("BuyBtn", (0, -310), (280, 90), "ui_gift_btn_buy", logic, "OnClickBuyBtn", "BuyText", 36),
    ])
    content["children"][1]["components"][0] = img("Ice_Close", raycast=True)
    line = ice_reward_item("ContentBg/rewardItemGo")
    del line["layer"]
    line["active"] = False
    content["children"].append(line)
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"), "ContentBg": ref("ContentBg", "RectTransform"),
              "TitleImage": ref(base + "TitleImage", "Image"), "TitleText": ref(base + "TitleImage/TitleText", "Text"),
              "HightTitleText": ref(base + "TitleImage/HightTitleText", "Text"), "CloseBtn": ref(base + "CloseBtn"),
              "CloseImage": ref(base + "CloseBtn", "Image"), "IconImage": ref(base + "IconImage", "Image"),
              "TextBubble": ref(base + "bubble/TextBubble", "Text"), "ImgDiscount": ref(base + "ImgDiscount", "Image"),
              "TextDiscount": ref(base + "ImgDiscount/TextDiscount", "Text"), "BuyText": ref(base + "BuyBtn/BuyText", "Text"),
              "TextOldPrice": ref(base + "TextOldPrice", "Text"),
              "countDownTimeText": ref(base + "countDownBg/countDownTimeText", "Text"),
              "rewardContentGold": ref(base + "rewardBgGold/rewardContentGold", "RectTransform"),
              "rewardContentItem": ref(base + "rewardBgItem/rewardContentItem", "RectTransform"),
              "rewardItemGo": ref(base + "rewardItemGo")}
    return {"name": "IceGiftView", "layer": "UI",
            "components": [{"type": logic, "fields": fields},
                           anim(["IceGiftView_begin_ani", "IceGiftView_idle_ani", "IceGiftView_over_ani"])],
            "children": [grey(), content]}


def gift_icon(name, logic, sprite, image_ref="BtnIcon/ImageIcon"):
    fields = {"TextTime": ref("timeBg/TextTime", "Text"), "BtnIcon": ref("BtnIcon")}
    fields["BtnImage" if logic == "IceGiftIconUIViewLogic" else "ImageIcon"] = ref(image_ref, "Image")
    return offer.home_icon(name, logic, None, fields, [
        node("BtnIcon", (0, 6), (84, 84), None, [node("ImageIcon", (0, 0), (84, 84), [img(sprite)])]),
        node("timeBg", (0, -44), (120, 30), [img("ui_gift_icon_time_bg")], [label("TextTime", (0, 1), (114, 26), 18, WHITE)])],
        "OnClickUI", ["TopUIView_pig_begin_ani"])


# ---- clips

def clips():
    pop_in = [[0, 0.6], [0.2, 1.05], [0.3, 1]]
    pop_out = [[0, 1], [0.08, 1.04], [0.2, 0.6]]
    breathe = [[0, 1], [0.6, 1.05], [1.2, 1]]
    out = {}
    for view, box in (("CommonStrategyGiftView", "ContentBg/BoardNode/ImgBoxIcon"), ("IceGiftView", "ContentBg/IconImage")):
        out[view + "_begin_ani"] = offer.scale_clip(view + "_begin_ani", "ContentBg", pop_in, 0.3)
        idle = offer.scale_clip(view + "_idle_ani", box, breathe, 1.2)
        idle["wrapMode"] = "Loop"
        out[view + "_idle_ani"] = idle
        out[view + "_over_ani"] = offer.scale_clip(view + "_over_ani", "ContentBg", pop_out, 0.2)
    return out


def main():
    shop_data.write_all(ROOT)
    write_pictures()
    shop.write_json("Prefab/Activities/CommonGiftView.json", common_gift_view())
    shop.write_json("Prefab/Activities/CommonStrategyGiftView.json", strategy_gift_view())
    shop.write_json("Prefab/Activities/IceGiftView.json", ice_gift_view())
    shop.write_json("Prefab/Activities/IceRewardItem.json", ice_reward_item())
    for i, sprite in enumerate(("ui_commonGift_goldIcon", "ui_commonGift_diamondIcon", "ui_commonGift_itemIcon",
                                "ui_commonGift_allItemIcon")):
        name = "CommonGiftIconUIView" + (str(i) if i else "")
        shop.write_json("Prefab/Home/Icons/%s.json" % name, gift_icon(name, "CommonGiftIconUIViewLogic", sprite))
    shop.write_json("Prefab/Home/Icons/CommonStrategyGiftIconGoldUIView.json",
                    gift_icon("CommonStrategyGiftIconGoldUIView", "CommonStrategyGiftIconUIViewLogic", "ui_strategy_gift_gold_icon"))
    shop.write_json("Prefab/Home/Icons/CommonStrategyGiftIconGemUIView.json",
                    gift_icon("CommonStrategyGiftIconGemUIView", "CommonStrategyGiftIconUIViewLogic", "ui_strategy_gift_gem_icon"))
    shop.write_json("Prefab/Home/Icons/IceGiftIconUIView.json", gift_icon("IceGiftIconUIView", "IceGiftIconUIViewLogic", "ui_icon_ice_low"))
    for name, value in sorted(clips().items()):
        shop.write_json("Anim/Activities/%s.json" % name, value)


if __name__ == "__main__":
    main()
