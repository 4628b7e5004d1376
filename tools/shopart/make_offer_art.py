#!/usr/bin/python3
"""Writes the advert offers' and the piggy bank's layouts, clips, skeletons, pictures and sounds (the output
is committed; run again only to change them), after the rows of shop_data.py:

  data/Prefab/Shop/RemoveADsView.json, RemoveADsGiftView.json        the two remove-ads pop-ups
  data/Prefab/Home/Icons/NoAdsLimitedGiftIcon.json                   the limited gift's home icon (type 113)
  data/Prefab/Shop/PiggyBankShowView.json, PiggyBankSettlementView.json, PiggyBankHelpView.json
  data/Prefab/Home/Icons/PiggyBankIconUIView.json                    the bank's icon (home and results)
  data/Anim/Shop/ui_PiggyBank*.json, PiggyBankHelpView_*.json, TopUIView_pig_begin_ani.json   their clips
  data/Spine/piggybank_pig.json, piggybank_pig_full.json             the two pigs
  data/Atlas/ui_piggy/*.png                                          the pictures (sparkles from a fixed seed)
  data/Audio/sound_main_libao.wav, sound_main_cunqianguan_shouqian.wav

Pictures follow the shop's (make_shop_art.py: flat cards with a rim and a soft top light), rendered with PIL
(Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3). The same inputs give the same bytes.
After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import make_shop_art as shop  # noqa: E402
from prefabnodes import fit_screen  # noqa: E402
import shop_data  # noqa: E402

ROOT = shop.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_piggy")
SEED = 58
INK, WHITE = shop.INK, shop.WHITE
PINK, PINK_DARK, GOLD, BLUE = (246, 160, 180), (200, 100, 130), shop.GOLD, (70, 140, 230)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


# ---- pictures

def pig(size, full):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    if full:
        rng = random.Random(SEED)
        for _ in range(9):
            cx, cy, r = s * rng.uniform(.25, .75), s * rng.uniform(.08, .3), s * .07
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(200, 140, 20, 255))
            d.ellipse((cx - r * .8, cy - r * .8, cx + r * .8, cy + r * .8), fill=GOLD + (255,))
    for fx in (.3, .62):
        d.rounded_rectangle((s * fx, s * .75, s * (fx + .1), s * .93), 10, fill=PINK_DARK + (255,))
    d.polygon([(s * .28, s * .34), (s * .36, s * .18), (s * .44, s * .34)], fill=PINK_DARK + (255,))
    d.ellipse((s * .12, s * .3, s * .88, s * .86), fill=PINK_DARK + (255,))
    d.ellipse((s * .15, s * .32, s * .85, s * .82), fill=PINK + (255,))
    d.ellipse((s * .22, s * .36, s * .6, s * .56), fill=(252, 196, 208, 255))
    d.rounded_rectangle((s * .42, s * .3, s * .58, s * .35), 6, fill=(120, 50, 70, 255))
    d.ellipse((s * .74, s * .5, s * .94, s * .68), fill=PINK_DARK + (255,))
    for fy in (.56, .62):
        d.ellipse((s * .8, s * fy - s * .015, s * .83, s * fy + s * .015), fill=(120, 50, 70, 255))
    d.ellipse((s * .62, s * .44, s * .68, s * .5), fill=(40, 25, 30, 255))
    if full:
        d.arc((s * .52, s * .5, s * .7, s * .64), 20, 160, fill=(120, 50, 70, 255), width=6)
    return img.resize((size, size), Image.LANCZOS)


def coin(size):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    d.ellipse((2, 2, s - 2, s - 2), fill=(200, 140, 20, 255))
    d.ellipse((s * .1, s * .1, s * .9, s * .9), fill=GOLD + (255,))
    d.ellipse((s * .25, s * .2, s * .45, s * .4), fill=(255, 240, 180, 255))
    return img.resize((size, size), Image.LANCZOS)


def bar(w, h, fill, rim):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * 2 - 1, h * 2 - 1), h, fill=rim + (255,))
    d.rounded_rectangle((6, 6, w * 2 - 7, h * 2 - 7), h - 6, fill=fill + (255,))
    return img.resize((w, h), Image.LANCZOS)


def bubble(w, h):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * 2, h * 2
    d.polygon([(W * .42, H * .78), (W * .5, H - 2), (W * .58, H * .78)], fill=(214, 160, 100, 255))
    d.rounded_rectangle((0, 0, W - 1, H * .8), 30, fill=(214, 160, 100, 255))
    d.rounded_rectangle((6, 6, W - 7, H * .8 - 6), 26, fill=(255, 250, 236, 255))
    return img.resize((w, h), Image.LANCZOS)


def stamp(w, h, word):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4, 4, w * 2 - 5, h * 2 - 5), 24, outline=(92, 184, 82, 255), width=10)
    font = ImageFont.truetype(FONT, int(h * 0.95))
    box = d.textbbox((0, 0), word, font=font)
    d.text(((w * 2 - (box[2] - box[0])) / 2 - box[0], (h * 2 - (box[3] - box[1])) / 2 - box[1]), word, font=font,
           fill=(92, 184, 82, 255))
    return img.resize((w, h), Image.LANCZOS).rotate(8, resample=Image.BICUBIC, expand=True)


def step_badge(size, colour, glyph=None):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, size * 2 - 1, size * 2 - 1), fill=tuple(int(v * .75) for v in colour) + (255,))
    d.ellipse((8, 8, size * 2 - 9, size * 2 - 9), fill=colour + (255,))
    if glyph == "x":
        s = size * 2
        for a, b in (((s * .32, s * .32), (s * .68, s * .68)), ((s * .68, s * .32), (s * .32, s * .68))):
            d.line((a, b), fill=(255, 255, 255, 255), width=int(s * .12))
    elif glyph:
        font = ImageFont.truetype(FONT, int(size * 1.2))
        box = d.textbbox((0, 0), glyph, font=font)
        d.text(((size * 2 - (box[2] - box[0])) / 2 - box[0], (size * 2 - (box[3] - box[1])) / 2 - box[1]), glyph, font=font,
               fill=(255, 255, 255, 255))
    return img.resize((size, size), Image.LANCZOS)


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_piggy_panel": shop.card(600, 760, (255, 243, 222), (214, 150, 110)),
        "ui_piggy_help_panel": shop.card(580, 700, (255, 246, 230), (200, 140, 100)),
        "ui_piggy_pig": pig(230, False),
        "ui_piggy_pig_full": pig(230, True),
        "ui_piggy_icon_pig": pig(84, False),
        "ui_piggy_icon_pig_full": pig(84, True),
        "ui_piggy_coin": coin(48),
        "ui_piggy_bar_bg": bar(460, 40, (250, 226, 200), (190, 130, 90)),
        "ui_piggy_bar_fill": bar(460, 40, (250, 200, 50), (220, 150, 30)),
        "ui_piggy_marker": shop.pill(12, 52, (230, 90, 60)),
        "ui_piggy_bubble": bubble(220, 96),
        "ui_piggy_btn_buy": shop.pill(260, 86, shop.GREEN),
        "ui_piggy_btn_close": step_badge(64, (225, 80, 60), "x"),
        "ui_piggy_btn_help": step_badge(64, BLUE, "?"),
        "ui_piggy_step": step_badge(120, (255, 214, 170)),
        "ui_piggy_time_bg": shop.pill(260, 48, (120, 80, 60)),
        # the home icons' count-downs and the piggy icon's coin count: the flat plate of every home icon
        "ui_piggy_icon_time_bg": shop.icon_plate(),
        "ui_noads_panel": shop.card(580, 620, (230, 240, 255), (110, 140, 200)),
        "ui_noads_gift_panel": shop.card(580, 680, (255, 236, 214), (220, 120, 60)),
        "ui_noads_icon": shop.no_ads(180),
        "ui_noads_home_icon": shop.no_ads(84),
        "ui_noads_icon_bg": step_badge(96, (255, 214, 120)),
        "complete_en": stamp(220, 80, "DONE"),
    }
    for name, pic in sorted(pics.items()):
        shop.uiart.save_image(os.path.join(ATLAS, name + ".png"), pic)


# ---- layouts

node, txt, label = shop.node, shop.txt, shop.label


def img(sprite, color=WHITE, raycast=False):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def ani_btn(name, pos, size, sprite, comp, method, text_name=None, font=30):
    children = [label(text_name, (0, 3), (size[0] - 24, size[1] - 14), font, WHITE)] if text_name else None
    return node(name, pos, size, [img(sprite, raycast=True),
                                  {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": comp, "method": method}]}}],
                children)


def close_btn(comp, method, pos):
    return ani_btn("CloseBtn", pos, (64, 64), "ui_piggy_btn_close", comp, method)


def grey(name="GrayBg"):
    return {"name": name, "components": [img(None, "#000000A6", True), fit_screen()]}


def anim(clips, default=None):
    fields = {"clips": ["Anim/Shop/" + c for c in clips], "playAutomatically": False}
    if default:
        fields["clip"] = default
    return {"type": "Animation", "fields": fields}


def ref(path, comp=None):
    return {"ref": path, "comp": comp} if comp else {"ref": path}


def remove_ads_view():
    logic = "RemoveADsViewLogic"
    content = node("ContentBg", (0, 0), (580, 620), [img("ui_noads_panel")], [
        label("TitleLb", (0, 250), (480, 60), 40),
        close_btn(logic, "OnClickCloseBtn", (250, 270)),
        node("adIconNode", (0, 60), (180, 180), [img("ui_noads_icon")]),
        label("tipsText", (0, -50), (400, 40), 28, "#3C64B4FF"),
        label("ContentLb", (0, -120), (480, 80), 28),
        ani_btn("ConfirmButton", (0, -230), (260, 86), "ui_piggy_btn_buy", logic, "OnClickBuyBtn", "BtnText"),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"), "ContentBg": ref("ContentBg", "RectTransform"),
              "TitleLb": ref("ContentBg/TitleLb", "Text"), "CloseBtn": ref("ContentBg/CloseBtn", "Button"),
              "tipsText": ref("ContentBg/tipsText", "Text"), "ContentLb": ref("ContentBg/ContentLb", "Text"),
              "ConfirmButton": ref("ContentBg/ConfirmButton", "Button"),
              "BtnText": ref("ContentBg/ConfirmButton/BtnText", "Text"), "adIconNode": ref("ContentBg/adIconNode", "RectTransform")}
    return {"name": "RemoveADsView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def remove_ads_gift_view():
    logic = "RemoveADsGiftViewLogic"
    content = node("ContentBg", (0, 0), (580, 680), [img("ui_noads_gift_panel")], [
        label("lbTitle", (0, 280), (480, 60), 38),
        close_btn(logic, "OnClickClose", (250, 300)),
        node("timeBg", (0, 210), (260, 48), [img("ui_piggy_time_bg")], [label("lbCountDownTime", (0, 2), (240, 40), 28, WHITE)]),
        node("adIcon", (-110, 60), (180, 180), [img("ui_noads_icon")]),
        label("lbAdsTime", (-110, -50), (240, 40), 26, "#B4502DFF"),
        node("coinIcon", (110, 80), (110, 110), [img("ui_shop_limitedTime_normal_gold")]),
        label("lbCoinNum", (110, -10), (220, 50), 36),
        label("lbPlus", (0, 60), (40, 50), 40),
        ani_btn("BuyBtn", (0, -230), (260, 86), "ui_piggy_btn_buy", logic, "OnClickBuy", "lbBuy"),
    ])
    content["children"][7]["components"][0]["fields"]["text"] = "+"
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"), "ContentBg": ref("ContentBg", "RectTransform"),
              "lbTitle": ref("ContentBg/lbTitle", "Text"), "lbCoinNum": ref("ContentBg/lbCoinNum", "Text"),
              "lbAdsTime": ref("ContentBg/lbAdsTime", "Text"), "lbBuy": ref("ContentBg/BuyBtn/lbBuy", "Text"),
              "lbCountDownTime": ref("ContentBg/timeBg/lbCountDownTime", "Text")}
    return {"name": "RemoveADsGiftView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def home_icon(name, logic, sprite, fields, children, method, clips):
    comps = [img("ui_noads_icon_bg", WHITE, True),
             {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": logic, "method": method}]}},
             anim(clips), {"type": logic, "fields": dict({"isFullScene": False}, **fields)}]
    return {"name": name, "layer": "UI", "rect": shop.rect((0, 0), (96, 96)), "components": comps,
            "children": ([node("icon", (0, 6), (84, 84), [img(sprite)])] if sprite else []) + children}


def no_ads_icon():
    return home_icon("NoAdsLimitedGiftIcon", "NoAdsLimitedGiftIconLogic", "ui_noads_home_icon",
                     {"lbTime": ref("timeBg/lbTime", "Text")},
                     [node("timeBg", (0, -44), (120, 30), [img("ui_piggy_icon_time_bg")], [label("lbTime", (0, 1), (114, 26), 18, WHITE)])],
                     "OnClickGiftIcon", ["TopUIView_pig_begin_ani"])


def piggy_icon():
    # The pig in the icon's upper part, its coin and time plates stacked under it within the icon's width
    # (the icon stands at the window's right edge).
    children = [
        node("PigCollect", (0, 16), (68, 68), [img("ui_piggy_icon_pig")]),
        node("PigFull", (0, 16), (68, 68), [img("ui_piggy_icon_pig_full"), anim(["ui_PiggyBankIconUIView_full_ani"])],
             [label("FullNumText", (0, -47), (96, 26), 16, WHITE)], active=False),
        node("CoinNumGroup", (0, -31), (96, 26), [img("ui_piggy_icon_time_bg")], [
            node("GoldImgIcon", (-35, 0), (22, 22), [img("common_gold_small_new")]),
            label("CurPBCoinNumText", (10, 1), (68, 24), 18, WHITE)]),
        # The added coins rise over the town's grass: deep brown ink with a light rim reads on it.
        dict(node("AddCoinText", (20, 48), (80, 30), [txt(22, "#3A2410FF"),
                                                      {"type": "Outline", "fields": {"effectColor": "#FFF6E6FF",
                                                                                     "effectDistance": [1, -1]}}]),
             active=False),
        node("timeBg", (0, -56), (90, 22), [img("ui_piggy_icon_time_bg")], [label("CountTimeText", (0, 1), (86, 20), 15, WHITE)]),
    ]
    fields = {"GoldImgIcon": ref("CoinNumGroup/GoldImgIcon", "Image"), "PigCollect": ref("PigCollect"),
              "PigFull": ref("PigFull"), "CoinNumGroup": ref("CoinNumGroup"),
              "CurPBCoinNumText": ref("CoinNumGroup/CurPBCoinNumText", "Text"), "FullNumText": ref("PigFull/FullNumText", "Text"),
              "AddCoinText": ref("AddCoinText", "Text"), "CountTimeText": ref("timeBg/CountTimeText", "Text"),
              "addAnim": ref("", "Animation"), "FullAnim": ref("PigFull", "Animation"), "Btn": ref("", "AniButton")}
    return home_icon("PiggyBankIconUIView", "PiggyBankIconUIViewLogic", None, fields, children, "OnClickUI",
                     ["TopUIView_pig_begin_ani", "ui_PiggyBankIconUIView_shake_ani"])


def pig_pair(pos, size):
    return [node("PigCollect", pos, size, [{"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Spine/piggybank_pig",
                                                                               "startingAnimation": "idle", "startingLoop": True,
                                                                               "raycastTarget": False}}],
                 [node("pic", (0, 0), size, [img("ui_piggy_pig")])]),
            node("PigFull", pos, size, [{"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Spine/piggybank_pig_full",
                                                                            "startingAnimation": "idle", "startingLoop": True,
                                                                            "raycastTarget": False}}],
                 [node("pic", (0, 0), size, [img("ui_piggy_pig_full")])], active=False)]


def piggy_show_view():
    logic = "PiggyBankShowViewLogic"
    progress = node("Progress", (0, -120), (460, 40), [img("ui_piggy_bar_bg")], [
        node("Fill", (0, 0), (460, 40), [{"type": "Image", "fields": {"sprite": "ui_piggy_bar_fill", "color": WHITE, "raycastTarget": False,
                                                                       "type": 3, "fillMethod": 0, "fillAmount": 0}}]),
        node("goldIconNode", (0, 0), (460, 40), None, [
            node("goldIcon2", (0, 0), (12, 52), [img("ui_piggy_marker")], anchor=(0, 0.5))], anchor=(0.5, 0.5)),
        # The bar labels its minimum (under the marker) and its capacity; the bank's coins stand once, in
        # the bubble over the pig, so the bar's own label for them stays hidden.
        dict(label("Coin0", (0, 0), (200, 34), 24), active=False),
        label("Coin1", (0, -44), (120, 30), 22), label("Coin2", (200, -44), (120, 30), 22),
    ])
    progress["children"][1]["rect"]["pivot"] = [0, 0.5]
    progress["children"][1]["rect"]["pos"] = [-230, 0]
    progress["children"][3]["rect"]["pos"] = [-230 + 460 * 0.1, -44]
    bubble_node = node("BubbleGo", (150, 200), (220, 96), [img("ui_piggy_bubble"), {"type": "CanvasGroup"}], [
        node("coin", (-60, 8), (40, 40), [img("ui_piggy_coin")]), label("curPBCoinNum", (24, 8), (130, 44), 30)])
    content = node("ContentBg", (0, 0), (600, 760), [img("ui_piggy_panel")], [
        label("TitleText", (0, 330), (440, 60), 40),
        close_btn(logic, "OnClickCloseBtn", (262, 344)),
        ani_btn("HelpBtn", (-262, 344), (64, 64), "ui_piggy_btn_help", logic, "OnClickHelpBtn"),
        node("timeBg", (0, 270), (260, 48), [img("ui_piggy_time_bg")], [label("CountTimeText", (0, 2), (240, 40), 26, WHITE)]),
        *pig_pair((-40, 110), (230, 230)),
        bubble_node,
        progress,
        label("ContentTitleText", (0, -200), (520, 44), 32),
        label("ContentText", (0, -246), (520, 56), 24),
        ani_btn("BuyBtn", (0, -320), (260, 86), "ui_piggy_btn_buy", logic, "OnClickBuyBtn", "BuyBtnText", 34),
        node("GrayBtn", (0, -320), (260, 86), [img("ui_piggy_btn_buy", "#9E9E9EFF")], active=False),
        node("CollectBtn", (0, -320), (260, 86), [img("ui_piggy_btn_buy")], active=False),
        node("FirstPot", (0, 30), (300, 36), [txt(24, "#B4502DFF"), {"type": "FirstPotCoinView",
                                                                     "fields": {"title": ref("ContentBg/FirstPot", "Text")}}],
             active=False),
    ])
    fields = {"isFullScene": False, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"),
              "goldIcon2": ref("ContentBg/Progress/goldIconNode/goldIcon2", "RectTransform"),
              "goldIconNode": ref("ContentBg/Progress/goldIconNode", "RectTransform"),
              "progressBar": ref("ContentBg/Progress/Fill", "Image"),
              "progressGoldTextList": [ref("ContentBg/Progress/Coin0", "Text"), ref("ContentBg/Progress/Coin1", "Text"),
                                       ref("ContentBg/Progress/Coin2", "Text")],
              "TitleText": ref("ContentBg/TitleText", "Text"), "curPBCoinNum": ref("ContentBg/BubbleGo/curPBCoinNum", "Text"),
              "ContentTitleText": ref("ContentBg/ContentTitleText", "Text"), "ContentText": ref("ContentBg/ContentText", "Text"),
              "CountTimeText": ref("ContentBg/timeBg/CountTimeText", "Text"),
              "BuyBtnText": ref("ContentBg/BuyBtn/BuyBtnText", "Text"),
              "PigCollect": ref("ContentBg/PigCollect"), "PigFull": ref("ContentBg/PigFull"), "BuyBtn": ref("ContentBg/BuyBtn"),
              "GrayBtn": ref("ContentBg/GrayBtn"), "CollectBtn": ref("ContentBg/CollectBtn"), "BubbleGo": ref("ContentBg/BubbleGo"),
              "CloseBtn": ref("ContentBg/CloseBtn", "AniButton")}
    return {"name": "PiggyBankShowView", "layer": "UI",
            "components": [{"type": logic, "fields": fields},
                           anim(["ui_PiggyBankShowView_beigin_ani", "ui_PiggyBankShowView_full_ani", "ui_PiggyBankShowView_over_ani"])],
            "children": [grey(), content]}


def bubble_text():
    """The bubble's words: the bank's coins, or the full bank's line, which shrinks to stand whole on two lines."""
    text = txt(26)
    text["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": 14, "resizeTextMaxSize": 26})
    return node("bubbleGoldNumText", (24, 8), (150, 72), [text])


def piggy_settlement_view():
    logic = "PiggyBankSettlementViewLogic"
    content = node("ContentNode", (0, 0), (600, 600), [{"type": "CanvasGroup", "fields": {"alpha": 0}},
                                                        anim(["ui_PiggyBankShowView_play_pig_ani", "ui_PiggyBankShowView_play_full_ani"])], [
        # The wrapper shows on its own between the level and its results: it names the bank, and the
        # level's coins read as coins added ("+" beside the number the view writes).
        node("TitleText", (0, 350), (520, 70), [txt(48), {"type": "SetTextLang", "fields": {"key": "Piggy_Title"}}]),
        *pig_pair((0, 0), (300, 300)),
        node("bubble", (0, 230), (220, 96), [img("ui_piggy_bubble")], [
            node("coin", (-60, 8), (40, 40), [img("ui_piggy_coin")]), bubble_text()]),
        node("collect", (0, -220), (260, 60), [img("ui_piggy_time_bg")], [
            node("coin", (-70, 0), (44, 44), [img("ui_piggy_coin")]),
            node("plusText", (-16, 2), (28, 50), [txt(34, WHITE, 5, "+")]),
            label("collectGoldNumText", (60, 2), (120, 50), 34, WHITE, 3)]),
    ])
    fields = {"ContentNode": ref("ContentNode", "RectTransform"), "BackBg": ref("BackBg", "Image"),
              "collectGoldNumText": ref("ContentNode/collect/collectGoldNumText", "Text"),
              "bubbleGoldNumText": ref("ContentNode/bubble/bubbleGoldNumText", "Text"),
              "PigCollect": ref("ContentNode/PigCollect"), "PigFull": ref("ContentNode/PigFull"),
              "pigAnim": ref("ContentNode", "Animation")}
    return {"name": "PiggyBankSettlementView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [{"name": "BackBg", "components": [img(None, "#F6E7C8FF", True), fit_screen()]},
                         content]}


def piggy_help_view():
    logic = "PiggyBankHelpViewLogic"
    steps = []
    for i, (name, pic) in enumerate((("BeatLevelsText", "ui_piggy_coin"), ("collectCoinText", "ui_piggy_icon_pig"),
                                     ("BuySafeText", "ui_piggy_icon_pig_full"))):
        x = -180 + 180 * i
        steps.append(node("Step%d" % (i + 1), (x, 90), (160, 200), None, [
            node("badge", (0, 30), (120, 120), [img("ui_piggy_step")], [node("pic", (0, 0), (84, 84), [img(pic)])]),
            label(name, (0, -60), (160, 60), 24)]))
    content = node("ContentBg", (0, 0), (580, 700), [img("ui_piggy_help_panel")], [
        label("TitleText", (0, 300), (460, 60), 38),
        close_btn(logic, "OnClickCloseBtn", (250, 310)),
        *steps,
        label("goldNumText", (-180, 210), (120, 36), 26, "#B4502DFF"),
        label("contentText", (0, -110), (500, 120), 26),
        node("CompleteImg", (150, -220), (220, 80), [img("complete_en")], active=False),
        label("ClickText", (0, -300), (400, 40), 24, "#8C6E50FF"),
    ])
    fields = {"isFullScene": False, "isBackPressed": True, "CompleteImg": ref("ContentBg/CompleteImg", "Image"),
              "goldNumText": ref("ContentBg/goldNumText", "Text"), "contentText": ref("ContentBg/contentText", "Text"),
              "TitleText": ref("ContentBg/TitleText", "Text"), "BeatLevelsText": ref("ContentBg/Step1/BeatLevelsText", "Text"),
              "collectCoinText": ref("ContentBg/Step2/collectCoinText", "Text"),
              "BuySafeText": ref("ContentBg/Step3/BuySafeText", "Text"), "ClickText": ref("ContentBg/ClickText", "Text")}
    backdrop = {"name": "GrayBg", "components": [img(None, "#000000A6", True),
                                                 {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic,
                                                                                            "method": "OnClickCloseBtn"}]}},
                                                 fit_screen()]}
    return {"name": "PiggyBankHelpView", "layer": "UI",
            "components": [{"type": logic, "fields": fields}, anim(["PiggyBankHelpView_begin_ani", "PiggyBankHelpView_over_ani"])],
            "children": [backdrop, content]}


# ---- clips

def scale_clip(name, path, keys, length):
    return {"name": name, "frameRate": 30, "wrapMode": "Once", "length": length,
            "curves": [{"path": path, "property": "localScale.x", "keys": keys},
                       {"path": path, "property": "localScale.y", "keys": keys}]}


def clips():
    pop_in = [[0, 0.6], [0.2, 1.05], [0.3, 1]]
    pop_out = [[0, 1], [0.08, 1.04], [0.2, 0.6]]
    squash = [[0, 1], [0.15, 1.12], [0.3, 0.94], [0.45, 1.04], [0.6, 1]]
    return {
        "ui_PiggyBankShowView_beigin_ani": scale_clip("ui_PiggyBankShowView_beigin_ani", "ContentBg", pop_in, 0.3),
        "ui_PiggyBankShowView_full_ani": {"name": "ui_PiggyBankShowView_full_ani", "frameRate": 30, "wrapMode": "Once",
                                          "length": 0.3, "curves": [{"path": "ContentBg/BubbleGo", "property": "alpha",
                                                                     "keys": [[0, 0], [0.3, 1]]}]},
        "ui_PiggyBankShowView_over_ani": scale_clip("ui_PiggyBankShowView_over_ani", "ContentBg", pop_out, 0.2),
        "ui_PiggyBankShowView_play_pig_ani": scale_clip("ui_PiggyBankShowView_play_pig_ani", "PigCollect", squash, 0.6),
        "ui_PiggyBankShowView_play_full_ani": scale_clip("ui_PiggyBankShowView_play_full_ani", "PigFull", squash, 0.6),
        # The pig shakes while the last level's coins rise above it and fade: the icon rests in the clip's
        # last pose, so the label is seen only while the clip plays.
        "ui_PiggyBankIconUIView_shake_ani": {"name": "ui_PiggyBankIconUIView_shake_ani", "frameRate": 30, "wrapMode": "Once",
                                             "length": 1.2, "curves": [{"path": "PigCollect", "property": "localEulerAngles.z",
                                                                        "keys": [[0, 0], [0.1, 12], [0.2, -12], [0.3, 8],
                                                                                 [0.4, -4], [0.5, 0]]},
                                                                       {"path": "AddCoinText", "property": "alpha",
                                                                        "keys": [[0, 1], [0.7, 1], [1.2, 0]]},
                                                                       {"path": "AddCoinText", "property": "anchoredPosition.y",
                                                                        "keys": [[0, 48], [1.2, 72]]}]},
        "ui_PiggyBankIconUIView_full_ani": scale_clip("ui_PiggyBankIconUIView_full_ani", "", squash, 0.6),
        "TopUIView_pig_begin_ani": scale_clip("TopUIView_pig_begin_ani", "", pop_in, 0.3),
        "PiggyBankHelpView_begin_ani": scale_clip("PiggyBankHelpView_begin_ani", "ContentBg", pop_in, 0.3),
        "PiggyBankHelpView_over_ani": scale_clip("PiggyBankHelpView_over_ani", "ContentBg", pop_out, 0.2),
    }


def coin_sound(t, p):
    ring = sum(math.sin(2 * math.pi * f * t) * math.exp(-6 * ((t * 4) % 1)) for f in (1320, 1760))
    return ring * (1 - p) * 0.45


def main():
    shop_data.write_all(ROOT)
    write_pictures()
    shop.write_json("Prefab/Shop/RemoveADsView.json", remove_ads_view())
    shop.write_json("Prefab/Shop/RemoveADsGiftView.json", remove_ads_gift_view())
    shop.write_json("Prefab/Home/Icons/NoAdsLimitedGiftIcon.json", no_ads_icon())
    shop.write_json("Prefab/Home/Icons/PiggyBankIconUIView.json", piggy_icon())
    shop.write_json("Prefab/Shop/PiggyBankShowView.json", piggy_show_view())
    shop.write_json("Prefab/Shop/PiggyBankSettlementView.json", piggy_settlement_view())
    shop.write_json("Prefab/Shop/PiggyBankHelpView.json", piggy_help_view())
    for name, value in clips().items():
        shop.write_json("Anim/Shop/%s.json" % name, value)
    for name in ("piggybank_pig", "piggybank_pig_full"):
        shop.write_json("Spine/%s.json" % name, {"name": name, "width": 230, "height": 230,
                                                 "animations": [{"name": "idle", "duration": 1.2}, {"name": "shake", "duration": 0.5}]})
    shop.uiart.write_wav(os.path.join(ROOT, "data", "Audio", "sound_main_libao.wav"), 0.6,
                         lambda t, p: (math.sin(2 * math.pi * (440 + 440 * p) * t) + 0.4 * math.sin(2 * math.pi * 1320 * t)) * (1 - p) * 0.7)
    shop.uiart.write_wav(os.path.join(ROOT, "data", "Audio", "sound_main_cunqianguan_shouqian.wav"), 0.7, coin_sound)


if __name__ == "__main__":
    main()
