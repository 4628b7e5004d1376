#!/usr/bin/python3
"""Writes the exchange event's data, layouts, clips and pictures (the output is committed; run again only
to change them):

  data/Config/exchange1.json                      row 1 of the event (phases, task, collect item 1009,
                                                  conversion, boxes, offers, pieces per level, skins)
  data/Prefab/Exchange/NoviceExchangeView.json    the event's screen: skin list, bar and boxes, count-down,
                                                  end part, preview, help and play buttons, lock bubble
  data/Prefab/Exchange/ExchangeHelpView.json      the help pop-up
  data/Prefab/Exchange/ExchangeFurnitureView.json the furniture offer with its skin list
  data/Prefab/Exchange/ExchangeDoubleView.json    the double-collect offer
  data/Prefab/Exchange/ExchangeLeafGiftView.json  the leaf gift
  data/Prefab/Results/ExchangeEffect.json         the results screen's counter
  data/Prefab/Home/Icons/Exchange*IconView.json   the home icons of the event (5) and its offers (110-112)
  data/Anim/Exchange/*.json                       the clips the views play
  data/Atlas/ui_exchange/*.png                    the pictures, drawn with the shop's art tool

The offers' products (81-83, kind 16) are rows of tools/shopart/shop_data.py. The same inputs give the
same bytes. Run from anywhere with /usr/bin/python3; afterwards regenerate the asset tables:
build/default/tools/reswrap/reswrap data.
"""
import json
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "shopart"))
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402

sys.path.insert(0, os.path.join(HERE, ".."))
import prefabnodes  # noqa: E402

ROOT = shop.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_exchange")
INK, WHITE = shop.INK, shop.WHITE
node, label, img, ref = shop.node, shop.label, offer.img, offer.ref
GREEN, LEAF_DARK = (96, 176, 80), (54, 120, 50)

# The five skins to trade (town 2's slots, rising prices) and the offers' products.
SKINS = [(2002, 2, 5), (2003, 2, 10), (2013, 2, 20), (2014, 2, 30), (2016, 2, 45)]
FURNITURE, DOUBLE, LEAF_GIFT = 81, 82, 83


# ---- pictures

def leaf(size, colour=GREEN):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.ellipse((s * .18, s * .12, s * .82, s * .88), fill=colour + (255,))
    d.polygon([(s * .5, s * .14), (s * .78, s * .5), (s * .5, s * .9), (s * .22, s * .5)], fill=colour + (255,))
    d.line((s * .5, s * .2, s * .5, s * .95), fill=LEAF_DARK + (255,), width=max(2, s // 24))
    for k in (.38, .52, .66):
        d.line((s * .5, s * k + s * .08, s * .33, s * k), fill=LEAF_DARK + (255,), width=max(2, s // 40))
        d.line((s * .5, s * k + s * .08, s * .67, s * k), fill=LEAF_DARK + (255,), width=max(2, s // 40))
    return im.resize((size, size), Image.LANCZOS)


def leaves(size):
    im = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    small = leaf(int(size * .7))
    im.alpha_composite(leaf(int(size * .7), (120, 196, 96)), (0, int(size * .25)))
    im.alpha_composite(small, (int(size * .3), 0))
    return im


def chest(w, h, lid, body, open_, scale=1):
    """A wooden chest with iron bands and a gold lock plate; open, its lid stands back (its dark inside in
    sight) over a heap of gold coins. Drawn four times larger and scaled down, at `scale` times (w, h)."""
    W, H = w * scale, h * scale
    S = 4
    im = Image.new("RGBA", (W * S, H * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    X = lambda f: f * W * S  # noqa: E731
    Y = lambda f: f * H * S  # noqa: E731
    ink, line = (110, 60, 30, 255), max(4, int(W * S * .035))
    dark = tuple(int(v * .55) for v in body) + (255,)
    band = (120, 96, 80, 255)
    gold, gold_dark = (255, 214, 70, 255), (214, 150, 30, 255)
    if open_:
        d.polygon([(X(.14), Y(.06)), (X(.86), Y(.06)), (X(.92), Y(.46)), (X(.08), Y(.46))], fill=lid + (255,), outline=ink)
        d.polygon([(X(.2), Y(.13)), (X(.8), Y(.13)), (X(.85), Y(.44)), (X(.15), Y(.44))], fill=dark)
        for cx, cy, r in ((.3, .42, .12), (.7, .42, .12), (.5, .36, .14), (.38, .3, .1), (.62, .3, .1), (.5, .22, .09)):
            d.ellipse((X(cx) - X(r), Y(cy) - X(r), X(cx) + X(r), Y(cy) + X(r)), fill=gold, outline=gold_dark, width=line // 2)
            d.ellipse((X(cx) - X(r * .45), Y(cy) - X(r * .45), X(cx) + X(r * .45), Y(cy) + X(r * .45)), outline=gold_dark, width=line // 3)
    else:
        d.rounded_rectangle((X(.06), Y(.16), X(.94), Y(.52)), int(X(.14)), fill=lid + (255,), outline=ink, width=line)
        for x in (.24, .76):
            d.rectangle((X(x - .04), Y(.17), X(x + .04), Y(.51)), fill=band)
    d.rounded_rectangle((X(.08), Y(.46), X(.92), Y(.95)), int(X(.06)), fill=body + (255,), outline=ink, width=line)
    d.line((X(.1), Y(.6), X(.9), Y(.6)), fill=tuple(int(v * .8) for v in body) + (255,), width=line // 2)
    for x in (.24, .76):
        d.rectangle((X(x - .04), Y(.47), X(x + .04), Y(.94)), fill=band)
    d.rounded_rectangle((X(.4), Y(.4 if not open_ else .5), X(.6), Y(.7)), int(X(.04)), fill=gold, outline=ink, width=line // 2)
    d.ellipse((X(.47), Y(.56), X(.53), Y(.56) + X(.06)), fill=ink)
    if open_:
        for cx, cy, r in ((.22, .16, .05), (.8, .2, .04)):
            d.polygon([(X(cx), Y(cy) - X(r)), (X(cx) + X(r * .3), Y(cy)), (X(cx), Y(cy) + X(r)), (X(cx) - X(r * .3), Y(cy))],
                      fill=(255, 255, 255, 255))
            d.polygon([(X(cx) - X(r), Y(cy)), (X(cx), Y(cy) - X(r * .3)), (X(cx) + X(r), Y(cy)), (X(cx), Y(cy) + X(r * .3))],
                      fill=(255, 255, 255, 255))
    return im.resize((W, H), Image.LANCZOS)


def tag(w, h, word):
    im = shop.pill(w, h, (230, 90, 60))
    d = ImageDraw.Draw(im)
    from PIL import ImageFont
    font = ImageFont.truetype(offer.FONT, int(h * .55))
    box = d.textbbox((0, 0), word, font=font)
    d.text(((w - box[2]) / 2, (h - box[3]) / 2 - 2), word, font=font, fill=(255, 255, 255, 255))
    return im


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_exchange_panel": shop.card(600, 940, (246, 252, 236), (120, 170, 90)),
        "ui_exchange_titleBg": shop.pill(400, 76, (96, 168, 80)),
        "ui_exchange_cellBg": shop.card(540, 170, (255, 253, 244), (190, 210, 160), radius=20),
        "ui_exchange_iconBg": shop.card(150, 150, (236, 246, 226), (170, 200, 140), radius=18, light=False),
        "ui_exchange_btn_trade": shop.pill(170, 70, (96, 180, 80)),
        "ui_exchange_btn_preview": shop.pill(150, 60, (90, 150, 220)),
        "ui_exchange_btn_go": shop.pill(250, 86, (240, 160, 40)),
        "ui_exchange_btn_look": shop.pill(250, 86, (90, 140, 220)),
        "ui_exchange_btn_help": shop.pill(64, 64, (90, 150, 220)),
        "ui_exchange_bar_bg": shop.pill(440, 34, (200, 214, 184)),
        "ui_exchange_bar_fill": shop.pill(440, 34, (110, 196, 90)),
        "ui_exchange_timeBg": shop.pill(260, 46, (110, 150, 90)),
        # The home icon's count-down on the dark brown plate of the other event icons in its column.
        "ui_exchange_icon_timeBg": shop.icon_plate(),
        "ui_exchange_listBg": shop.card(560, 540, (232, 242, 222), (180, 204, 160), radius=22, light=False),
        "ui_exchange_bubble": shop.card(300, 90, (255, 255, 255), (170, 170, 170), radius=20, light=False),
        "ui_exchange_box_close": chest(90, 80, (200, 120, 60), (170, 96, 50), False, 3),
        "ui_exchange_box_open": chest(90, 80, (220, 150, 80), (170, 96, 50), True, 3),
        "ui_exchange_double": tag(110, 48, "x2"),
        "ui_exchange_iconBg_home": shop.card(96, 96, (236, 250, 226), (110, 170, 90), radius=24),
        "ui_exchange_furniture": chest(84, 84, (150, 110, 200), (120, 86, 170), True),
        "ui_exchange_red": shop.pill(26, 26, (230, 50, 40)),
        "icon_exchange": leaf(96),
        "NotEnough_Leaf": leaf(120),
        "icon_exchanger_leafs": leaves(64),
    }
    for name, pic in pics.items():
        pic.save(os.path.join(ATLAS, name + ".png"), optimize=False)


# ---- layouts

def anim(clips):
    paths = [c if "/" in c else "Anim/Exchange/" + c for c in clips]
    return {"type": "Animation", "fields": {"clips": paths, "playAutomatically": False}}


def plain_btn(name, pos, size, sprite, text_name=None, font=30, comp=None, method=None, target=""):
    comps = [img(sprite, raycast=True), {"type": "Button", "fields": {
        "onClick": [{"target": target, "comp": comp, "method": method}] if comp else []}}]
    children = [label(text_name, (0, 3), (size[0] - 20, size[1] - 12), font, WHITE)] if text_name else None
    return node(name, pos, size, comps, children)


def text_node(name, pos, size, font, colour, value):
    n = label(name, pos, size, font, colour)
    n["components"][0]["fields"]["text"] = value
    return n


def exchange_cell(path):
    logic = "NoviceExchangeItem"
    p = path + "/"
    fields = {"CosplayIcon": ref(p + "IconBg/CosplayIcon", "Image"), "LeafIcon": ref(p + "ExchangeButton/LeafIcon", "Image"),
              "PreviewButton": ref(p + "PreviewButton", "Button"), "ExchangeButton": ref(p + "ExchangeButton", "Button"),
              "ExchangeBtnImg": ref(p + "ExchangeButton", "CanvasGroup"), "NumText": ref(p + "ExchangeButton/NumText", "Text"),
              "CompletedText": ref(p + "CompletedText", "Text"), "NameText": ref(p + "NameText", "Text"),
              "DescText": ref(p + "DescText", "Text"), "ShowAnim": ref(path, "Animation"), "EffectGo": ref(p + "EffectGo")}
    trade = plain_btn("ExchangeButton", (170, -30), (170, 70), "ui_exchange_btn_trade", None, comp=logic, method="OnExchange", target=path)
    trade["components"].append({"type": "CanvasGroup", "fields": {}})
    trade["children"] = [node("LeafIcon", (-42, 2), (44, 44), [img("icon_exchange")]),
                         label("NumText", (22, 3), (80, 50), 30, WHITE)]
    return node("Item", (0, 0), (540, 170), [img("ui_exchange_cellBg", raycast=True),
                                              {"type": "Button", "fields": {"onClick": [{"target": path, "comp": logic,
                                                                                          "method": "OnItemClick"}]}},
                                              anim(["NoviceExchangeItem_show_ani"]), {"type": logic, "fields": fields}], [
        node("IconBg", (-180, 0), (150, 150), [img("ui_exchange_iconBg")], [node("CosplayIcon", (0, 0), (130, 130), [img(None)])]),
        label("NameText", (70, 42), (330, 44), 28, INK, 3),
        label("DescText", (170, -30), (180, 70), 20, "#8C6E50FF"),
        label("CompletedText", (170, -30), (170, 60), 26, "#4C9040FF"),
        plain_btn("PreviewButton", (-10, -30), (150, 60), "ui_exchange_btn_preview", "PreviewText", 24, logic, "OnPreview", path),
        trade,
        node("EffectGo", (0, 0), (540, 170), [img(None, "#FFF6A060")], active=False),
    ], active=False, anchor=(0, 1), pivot=(0, 1))


def exchange_view():
    logic = "NoviceExchangeViewLogic"
    c = "ContentNode/Content/"
    lst = c + "ListGo/RewardList"
    cell = exchange_cell(lst + "/Item")
    cell["children"][4]["children"][0]["components"][0]["fields"]["text"] = "Preview"
    list_node = node("RewardList", (0, 0), (540, 520), [
        {"type": "ScrollRect", "fields": {"content": ref(lst + "/Viewport/Content", "RectTransform"), "horizontal": False}},
        {"type": "CircularListView", "fields": {"itemTemplate": ref(lst + "/Item"), "Direction": 1, "m_RowOrColumn": 1,
                                                 "m_Spacing": 12}}], [
        {"name": "Viewport", "components": [{"type": "RectMask2D"}, prefabnodes.press_catcher()], "children": [
            {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 520]}}]},
        cell])
    bar = node("ProgressSlider", (-20, 0), (440, 34), [img("ui_exchange_bar_bg"),
                                                      {"type": "Slider", "fields": {"fillRect": ref(c + "ProgressNode/ProgressSlider/Fill"),
                                                                                   "interactable": False, "transition": 0, "value": 0}}], [
        node("Fill", (0, 0), (0, 0), [img("ui_exchange_bar_fill")], anchor=(0, 0), pivot=(0, 0.5))])
    bar["children"][0]["rect"]["anchorMax"] = [0, 1]
    boxes = []
    for i, x in ((1, 20), (2, 220)):
        boxes.append(node("CloseGift%d" % i, (x, 8), (90, 80), [img("ui_exchange_box_close")]))
        boxes.append(node("OpenGift%d" % i, (x, 8), (90, 80), [img("ui_exchange_box_open")], active=False))
    content = node("Content", (0, -40), (600, 940), [img("ui_exchange_panel", raycast=True)], [
        node("titleBg", (0, 420), (400, 76), [img("ui_exchange_titleBg")], [label("TitleText", (0, 3), (360, 60), 36, WHITE)]),
        plain_btn("CloseBtn", (262, 428), (64, 64), "ui_piggy_btn_close"),
        plain_btn("HelpBtn", (-262, 428), (64, 64), "ui_exchange_btn_help", "HelpMark", 36),
        node("countDownBg", (0, 352), (260, 46), [img("ui_exchange_timeBg")], [label("countDownTimeText", (0, 2), (240, 40), 26, WHITE)]),
        node("ProgressNode", (0, 280), (540, 90), None, [bar] + boxes),
        node("ListGo", (0, -50), (560, 540), [img("ui_exchange_listBg")], [list_node]),
        node("FinishGo", (0, -50), (560, 540), [img("ui_exchange_listBg")], [
            node("FinishRewardIcon", (0, 90), (140, 140), [img("ui_shop_limitedTime_normal_gold")]),
            label("ExchangeGoldText", (0, -20), (300, 60), 44, "#B4502DFF"),
            label("FinishDescText", (0, -120), (480, 100), 28)], active=False),
        plain_btn("LookBtn", (-140, -390), (250, 86), "ui_exchange_btn_look", "LookText", 30),
        plain_btn("GoBtn", (140, -390), (250, 86), "ui_exchange_btn_go", "GoBtnText", 32),
        node("BubbleGo", (0, 0), (300, 90), [img("ui_exchange_bubble", raycast=True),
                                             {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic,
                                                                                         "method": "OnBubbleClick"}]}}],
             [label("BubbleText", (0, 0), (280, 80), 22)], active=False),
    ])
    content["children"][2]["children"][0]["components"][0]["fields"]["text"] = "?"
    content["children"][7]["children"][0]["components"][0]["fields"]["text"] = "Preview all"
    fields = {"isFullScene": False, "isPop": True,
              "ContentNode": ref("ContentNode", "RectTransform"), "Content": ref(c[:-1], "RectTransform"),
              "GrayBg": ref("GrayBg", "Image"), "TitleText": ref(c + "titleBg/TitleText", "Text"),
              "GoBtnText": ref(c + "GoBtn/GoBtnText", "Text"), "countDownTimeText": ref(c + "countDownBg/countDownTimeText", "Text"),
              "ExchangeGoldText": ref(c + "FinishGo/ExchangeGoldText", "Text"), "FinishDescText": ref(c + "FinishGo/FinishDescText", "Text"),
              "BubbleText": ref(c + "BubbleGo/BubbleText", "Text"), "HelpBtn": ref(c + "HelpBtn", "Button"),
              "CloseBtn": ref(c + "CloseBtn", "Button"), "LookBtn": ref(c + "LookBtn", "Button"), "GoBtn": ref(c + "GoBtn", "Button"),
              "RewardList": ref(lst, "CircularListView"), "ProgressNode": ref(c + "ProgressNode"), "ListGo": ref(c + "ListGo"),
              "FinishGo": ref(c + "FinishGo"), "CloseGift1": ref(c + "ProgressNode/CloseGift1"), "OpenGift1": ref(c + "ProgressNode/OpenGift1"),
              "CloseGift2": ref(c + "ProgressNode/CloseGift2"), "OpenGift2": ref(c + "ProgressNode/OpenGift2"),
              "BubbleGo": ref(c + "BubbleGo"), "ProgressSlider": ref(c + "ProgressNode/ProgressSlider", "Slider"),
              "FinishRewardIcon": ref(c + "FinishGo/FinishRewardIcon", "Image"), "BubbleTrans": ref(c + "BubbleGo", "RectTransform")}
    backdrop = {"name": "GrayBg", "components": [img(None, "#000000B0", True), prefabnodes.fit_screen()]}
    return {"name": "NoviceExchangeView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [backdrop, {"name": "ContentNode", "children": [content]}]}


def help_view():
    logic = "ExchangeHelpViewLogic"
    c = "Content/"
    steps = []
    for i, (name, pic) in enumerate((("BeatLevelsText", "ui_piggy_coin"), ("EarnStarsText", "icon_exchange"),
                                     ("CompleteTasksText", "ui_exchange_box_open"))):
        steps.append(node("Step%d" % (i + 1), (-180 + 180 * i, 80), (170, 220), None, [
            node("badge", (0, 40), (120, 120), [img("ui_piggy_step")], [node("pic", (0, 0), (84, 84), [img(pic)])]),
            label(name, (0, -60), (170, 90), 22)]))
    content = node("Content", (0, 0), (580, 680), [img("ui_piggy_help_panel", raycast=True)], [
        label("TextTitle", (0, 290), (460, 60), 38),
        *steps,
        label("letsgo_text", (0, -110), (480, 60), 28, "#4C9040FF"),
        node("CompleteImg", (150, -210), (220, 80), [img("complete_en")], active=False),
        label("ClickText", (0, -290), (400, 40), 24, "#8C6E50FF"),
    ])
    fields = {"isFullScene": False, "isBackPressed": True, "CompleteImg": ref(c + "CompleteImg", "Image"), "GrayBg": ref("GrayBg", "Image"),
              "ContentNode": ref("Content", "RectTransform"), "Content": ref("Content", "RectTransform"),
              "TextTitle": ref(c + "TextTitle", "Text"), "BeatLevelsText": ref(c + "Step1/BeatLevelsText", "Text"),
              "EarnStarsText": ref(c + "Step2/EarnStarsText", "Text"), "CompleteTasksText": ref(c + "Step3/CompleteTasksText", "Text"),
              "letsgo_text": ref(c + "letsgo_text", "Text"), "ClickText": ref(c + "ClickText", "Text"), "anim": ref("", "Animation")}
    return {"name": "ExchangeHelpView", "layer": "UI",
            "components": [{"type": logic, "fields": fields}, anim(["ExchangeHelpView_begin_ani", "Anim/Takeaway/ExchangeHelpView_over_ani"])],
            "children": [offer.grey(), content]}


def offer_frame(name, logic, title_colour, body, extra_fields, height=640):
    b = "ContentBg/"
    top = height // 2
    content = node("ContentBg", (0, 0), (600, height), [img("ui_furniture_panel", raycast=True)], [
        node("titleBg", (0, top - 30), (380, 70), [img("ui_exchange_titleBg")], [label("TitleText", (0, 3), (340, 56), 32, WHITE)]),
        offer.close_btn(logic, "OnClickCloseBtn", (262, top - 40)),
        node("countDownTimeBg", (0, top - 110), (260, 46), [img("ui_exchange_timeBg")], [label("countDownTimeText", (0, 2), (240, 40), 24, WHITE)]),
        *body,
        offer.ani_btn("BuyBtn", (0 if name != "ExchangeFurnitureView" else 130, -top + 80), (230, 80), "ui_furniture_btn_buy", logic,
                      "OnClickBuyBtn", "BuyBtnText", 32),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"), "TitleText": ref(b + "titleBg/TitleText", "Text"), "countDownTimeText": ref(b + "countDownTimeBg/countDownTimeText", "Text"),
              "BuyBtnText": ref(b + "BuyBtn/BuyBtnText", "Text")}
    fields.update(extra_fields)
    return {"name": name, "layer": "UI", "components": [{"type": logic, "fields": fields}], "children": [offer.grey(), content]}


def furniture_view():
    logic = "ExchangeFurnitureViewLogic"
    lst = "ContentBg/scrollView"
    cell = node("Cell", (0, 0), (150, 150), [img("ui_furniture_cellBg"), {"type": "NoviceCosplayItem", "fields": {
        "node": ref(lst + "/Cell"), "icon": ref(lst + "/Cell/icon", "Image")}}], [node("icon", (0, 0), (120, 120), [img(None)])], active=False,
                anchor=(0, 1), pivot=(0, 1))
    scroll = node("scrollView", (0, 50), (520, 200), [img("ui_furniture_listBg", raycast=True),
                                                     {"type": "ScrollRect", "fields": {"content": ref(lst + "/Viewport/Content", "RectTransform"),
                                                                                       "horizontal": True, "vertical": False}},
                                                     {"type": "CircularListView", "fields": {"itemTemplate": ref(lst + "/Cell"), "Direction": 0,
                                                                                              "m_RowOrColumn": 1, "m_Spacing": 16}}], [
        {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [-20, -24]},
         "components": [{"type": "RectMask2D"}], "children": [
            {"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "pos": [0, 0], "size": [500, 0]}}]},
        cell])
    look = offer.ani_btn("LookBtn", (-130, -240), (230, 80), "ui_furniture_btn_look", logic, "OnClickLookBtn", "LookText", 30)
    look["children"][0]["components"][0]["fields"]["text"] = "Preview"
    return offer_frame("ExchangeFurnitureView", logic, None, [scroll, look], {"scrollView": ref(lst, "CircularListView")})


def double_view():
    logic = "ExchangeDoubleViewLogic"
    body = [node("doubleIcon", (-90, 50), (150, 150), [img("icon_exchange")]),
            node("doubleTag", (60, 60), (110, 48), [img("ui_exchange_double")]),
            label("ContentText", (0, -90), (500, 110), 28)]
    return offer_frame("ExchangeDoubleView", logic, None, body, {"ContentText": ref("ContentBg/ContentText", "Text")})


def leaf_view():
    logic = "ExchangeLeafGiftViewLogic"
    body = [node("leafIcon", (0, 60), (150, 150), [img("icon_exchanger_leafs")]),
            label("RewardNum", (0, -60), (300, 70), 48, "#4C9040FF")]
    return offer_frame("ExchangeLeafGiftView", logic, None, body, {"RewardNum": ref("ContentBg/RewardNum", "Text")})


def counter():
    logic = "ExchangeSettlementViewLogic"
    fields = {"Anim": ref("", "Animation"), "IconImg": ref("IconImg", "Image"), "NumText": ref("NumText", "Text"),
              "DoubleGo": ref("DoubleGo")}
    return {"name": "ExchangeEffect", "layer": "UI", "rect": shop.rect((0, 0), (180, 90)), "components": [
        img("ui_exchange_cellBg", WHITE, True),
        {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickTouchUI"}]}},
        anim(["ExchangeSettlementView_begine", "ExchangeSettlementView_over", "ExchangeSettlementView_touch"]),
        {"type": logic, "fields": fields}], "children": [
        node("IconImg", (-45, 0), (64, 64), [img("icon_exchange")]),
        label("NumText", (30, 2), (90, 60), 40),
        node("DoubleGo", (60, 40), (80, 36), [img("ui_exchange_double")], active=False)]}


def event_icon():
    logic = "ExchangeIconViewLogic"
    fields = {"isFullScene": False, "IconImg": ref("", "Button"), "RedImg": ref("RedImg"), "CountTimeText": ref("timeBg/CountTimeText", "Text"),
              "Anim": ref("CollectEffect", "Animation"), "CollectAnim": ref("", "Animation"),
              "CollectNumText": ref("CollectEffect/CollectNumText", "Text")}
    return {"name": "ExchangeIconView", "layer": "UI", "rect": shop.rect((0, 0), (96, 96)), "components": [
        img("ui_exchange_iconBg_home", WHITE, True),
        {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickIcon"}]}},
        anim(["ExchangeIconView_scale_ani", "Anim/Shop/TopUIView_pig_begin_ani"]), {"type": logic, "fields": fields}], "children": [
        node("icon", (0, 6), (80, 80), [img("icon_exchange")]),
        node("timeBg", (0, -44), (120, 30), [img("ui_exchange_icon_timeBg")], [label("CountTimeText", (0, 1), (114, 26), 18, WHITE)]),
        node("RedImg", (36, 36), (26, 26), [img("ui_exchange_red")], active=False),
        node("CollectEffect", (0, 60), (90, 50), [anim(["ui_effect_collect_ani"])],
             [label("CollectNumText", (0, 0), (90, 44), 30, "#4C9040FF")], active=False)]}


def offer_icon(name, logic, sprite):
    fields = {"TextTime": ref("timeBg/TextTime", "Text"), "BtnIcon": ref("BtnIcon")}
    icon = offer.home_icon(name, logic, None, fields, [
        node("BtnIcon", (0, 6), (80, 80), [img(sprite)]),
        node("timeBg", (0, -44), (120, 30), [img("ui_exchange_icon_timeBg")], [label("TextTime", (0, 1), (114, 26), 18, WHITE)])],
        "OnClickUI", ["TopUIView_pig_begin_ani"])
    icon["components"][0] = img("ui_exchange_iconBg_home", WHITE, True)
    return icon


# ---- clips

def clips():
    pop_in = [[0, 0.6], [0.2, 1.05], [0.3, 1]]
    pop_out = [[0, 1], [0.08, 1.04], [0.2, 0.6]]
    squash = [[0, 1], [0.15, 1.14], [0.3, 0.94], [0.45, 1.04], [0.6, 1]]
    fade_in = {"property": "alpha", "keys": [[0, 0], [0.5, 1]]}
    return {
        "NoviceExchangeItem_show_ani": {"name": "NoviceExchangeItem_show_ani", "frameRate": 30, "wrapMode": "Once", "length": 0.5,
                                        "curves": [dict(fade_in, path="ExchangeButton")]},
        # Its over clip is the pizza help's (Anim/Takeaway), which scales the same "Content".
        "ExchangeHelpView_begin_ani": offer.scale_clip("ExchangeHelpView_begin_ani", "Content", pop_in, 0.3),
        "ExchangeIconView_scale_ani": offer.scale_clip("ExchangeIconView_scale_ani", "icon", squash, 0.6),
        "ui_effect_collect_ani": {"name": "ui_effect_collect_ani", "frameRate": 30, "wrapMode": "Once", "length": 1.0,
                                  "curves": [{"path": "", "property": "localPosition.y", "keys": [[0, 40], [1.0, 80]]}]},
        "ExchangeSettlementView_begine": offer.scale_clip("ExchangeSettlementView_begine", "", pop_in, 0.5),
        "ExchangeSettlementView_over": offer.scale_clip("ExchangeSettlementView_over", "", pop_out, 0.3),
        "ExchangeSettlementView_touch": offer.scale_clip("ExchangeSettlementView_touch", "", squash, 0.6),
    }


# ---- texts

UI_TEXTS = [
    ("Exchange_Go", "Play"),
    ("Exchange_Levels_Done", "Levels done"),
    ("Exchange_Insufficient_content", "Win levels to collect more leaves."),
    ("Exchange_Clam", "The event is over. Your leftover leaves turn into coins."),
    ("Exchange_Alert_Title", "Leave the exchange?"),
    ("Exchange_Alert_Desc", "You have enough leaves for the next decoration. Leave anyway?"),
    ("Exchange_Alert_Ok", "Leave"),
    ("Exchange_Alert_Cancel", "Stay"),
    ("Exchange_Completed", "Owned"),
    ("Exchange_Unlocked", "Trade the one above first"),
    ("Exchange_Unlocked_text", "Unlocks after the decoration above it."),
    ("Exchange_Insufficient_title", "Not enough leaves."),
    ("Guide_leafs", "Levels hide leaves on their letters."),
    ("Exchange_cosplay_title", "Town Square Set"),
    ("Exchange_double_title", "Double Leaves"),
    ("Exchange_double_content", "Every level you win pays its leaves twice while the exchange runs."),
    ("Exchange_leaf_title", "Bundle of Leaves"),
    ("Cosplay_r2_kiosk_2", "Striped kiosk"),
    ("Cosplay_r2_garden_2", "Rose garden"),
    ("Cosplay_r2_lobbywall_2", "Green lobby wall"),
    ("Cosplay_r2_vase_2", "Blue vase"),
    ("Cosplay_r2_lamp_2", "Lantern lamp"),
]
# Texts whose old value did not fit what the exchange shows.
UI_TEXT_UPDATES = {"Unlocking_conditions": "Opens after area {#0}"}


def write_texts():
    prefabnodes.add_ui_texts(os.path.join(ROOT, "data", "Config", "Lang", "Lang_UI_en.json"), UI_TEXTS, UI_TEXT_UPDATES)


# ---- the row

def exchange_row():
    rewards = ";".join("2|%d|%d|%d" % s for s in SKINS)
    return {"exchangeID": 1, "exchangeTime": "%d|%d" % (7 * 86400, 2 * 86400), "exchangeTask": 1001, "exchangeItem": 1009,
            "exchangeEnd": "1001|20", "StageReward": "2,1|2001|3;5,2|2003|3",
            "ExchangeA": "%d;86400" % FURNITURE, "ExchangeB": "%d;86400" % DOUBLE, "ExchangeC": "%d;86400" % LEAF_GIFT,
            "exchangeCount": "2|5", "exchangeReward": rewards}


def main():
    write_pictures()
    write_texts()
    with open(os.path.join(ROOT, "data", "Config", "exchange1.json"), "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + json.dumps(exchange_row(), ensure_ascii=False) + "\n]}\n")
    shop.write_json("Prefab/Exchange/NoviceExchangeView.json", exchange_view())
    shop.write_json("Prefab/Exchange/ExchangeHelpView.json", help_view())
    shop.write_json("Prefab/Exchange/ExchangeFurnitureView.json", furniture_view())
    shop.write_json("Prefab/Exchange/ExchangeDoubleView.json", double_view())
    shop.write_json("Prefab/Exchange/ExchangeLeafGiftView.json", leaf_view())
    shop.write_json("Prefab/Results/ExchangeEffect.json", counter())
    shop.write_json("Prefab/Home/Icons/ExchangeIconView.json", event_icon())
    shop.write_json("Prefab/Home/Icons/ExchangeFurnitureIconView.json",
                    offer_icon("ExchangeFurnitureIconView", "ExchangeFurnitureIconViewLogic", "ui_exchange_furniture"))
    shop.write_json("Prefab/Home/Icons/ExchangeDoubleIconView.json",
                    offer_icon("ExchangeDoubleIconView", "ExchangeDoubleIconViewLogic", "ui_exchange_double"))
    shop.write_json("Prefab/Home/Icons/ExchangeLeafGiftIconView.json",
                    offer_icon("ExchangeLeafGiftIconView", "ExchangeLeafGiftIconViewLogic", "icon_exchanger_leafs"))
    for name, value in clips().items():
        shop.write_json("Anim/Exchange/%s.json" % name, value)


if __name__ == "__main__":
    main()
