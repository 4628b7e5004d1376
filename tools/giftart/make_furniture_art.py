#!/usr/bin/python3
"""Writes the furniture offer's layouts and pictures (the output is committed; run again only to change them):

  data/Prefab/Activities/FurnitureGiftView.json        the pop-up: title, count-down, skin list, preview and buy
  data/Prefab/Home/Icons/FurnitureGiftIconUIView.json  the home icon with its count-down
  data/Atlas/ui_furniture/*.png                        the panel, list frame, icon and buttons

Pictures follow the gift offers' (tools/shopart), rendered with PIL. The same inputs give the same bytes.
After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "shopart"))
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402

ATLAS = os.path.join(shop.ROOT, "data", "Atlas", "ui_furniture")
INK, WHITE = shop.INK, shop.WHITE
node, label, img, ref = shop.node, shop.label, offer.img, offer.ref


def sofa(size):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.rounded_rectangle((s * .12, s * .3, s * .88, s * .62), 18, fill=(196, 96, 70, 255))
    d.rounded_rectangle((s * .06, s * .46, s * .94, s * .78), 18, fill=(226, 120, 86, 255))
    for x in (.16, .8):
        d.rectangle((s * x, s * .78, s * (x + .05), s * .9), fill=(120, 70, 50, 255))
    return im.resize((size, size), Image.LANCZOS)


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_furniture_panel": shop.card(600, 700, (255, 244, 228), (200, 140, 90)),
        "ui_furniture_titleBg": shop.pill(380, 70, (196, 110, 200)),
        "ui_furniture_listBg": shop.card(520, 200, (246, 232, 214), (214, 180, 140), radius=18, light=False),
        "ui_furniture_cellBg": shop.card(150, 150, (255, 252, 244), (220, 190, 150), radius=18),
        "ui_furniture_icon": sofa(84),
        "ui_furniture_btn_buy": shop.pill(230, 80, (92, 180, 80)),
        "ui_furniture_btn_look": shop.pill(230, 80, (90, 140, 220)),
        "ui_furniture_timeBg": shop.pill(240, 44, (120, 110, 190)),
    }
    for name, pic in pics.items():
        pic.save(os.path.join(ATLAS, name + ".png"), optimize=False)


def cell(at):
    fields = {"node": ref(at[:-1]), "icon": ref(at + "icon", "Image")}
    return node("CellItem", (0, 0), (150, 150), [img("ui_furniture_cellBg"), {"type": "FurnitureTableCellLogic", "fields": fields}],
                [node("icon", (0, 0), (120, 120), [img("ui_furniture_icon")])], active=False)


def furniture_view():
    logic = "FurnitureGiftViewLogic"
    base = "ContentBg/"
    content = node("ContentBg", (0, 0), (600, 700), [img("ui_furniture_panel", raycast=True)], [
        node("titleBg", (0, 320), (380, 70), [img("ui_furniture_titleBg")], [label("TitleText", (0, 3), (340, 56), 34, WHITE)]),
        offer.close_btn(logic, "OnClickCloseBtn", (262, 310)),
        node("countDownTimeBg", (0, 240), (240, 44), [img("ui_furniture_timeBg")], [label("countDownTimeText", (0, 2), (220, 38), 24, WHITE)]),
        node("scrollView", (0, 40), (520, 200), [img("ui_furniture_listBg", raycast=True), {"type": "ScrollRect", "fields": {
            "horizontal": True, "vertical": False, "content": ref(base + "scrollView/scrollContent", "RectTransform")}},
            {"type": "RectMask2D", "fields": {}}], [
            node("scrollContent", (10, 0), (500, 170), [{"type": "HorizontalLayoutGroup", "fields": {
                "spacing": 16, "childAlignment": 3, "childControlWidth": False, "childControlHeight": False,
                "childForceExpandWidth": False, "childForceExpandHeight": False}},
                {"type": "ContentSizeFitter", "fields": {"horizontalFit": 2}}],
                [cell(base + "scrollView/scrollContent/CellItem/")], anchor=(0, 0.5), pivot=(0, 0.5))]),
        offer.ani_btn("LookBtn", (-130, -230), (230, 80), "ui_furniture_btn_look", logic, "OnClickLookBtn", "LookText", 30),
        offer.ani_btn("BuyBtn", (130, -230), (230, 80), "ui_furniture_btn_buy", logic, "OnClickBuyBtn", "BuyBtnText", 32),
    ])
    look = content["children"][4]["children"][0]["components"][0]["fields"]
    look["text"] = "Preview"
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"), "ContentBg": ref("ContentBg", "RectTransform"),
              "scrollContent": ref(base + "scrollView/scrollContent", "RectTransform"), "CloseBtn": ref(base + "CloseBtn"),
              "LookBtn": ref(base + "LookBtn"), "countDownTimeBg": ref(base + "countDownTimeBg"),
              "CellItem": ref(base + "scrollView/scrollContent/CellItem"), "TitleText": ref(base + "titleBg/TitleText", "Text"),
              "countDownTimeText": ref(base + "countDownTimeBg/countDownTimeText", "Text"),
              "BuyBtnText": ref(base + "BuyBtn/BuyBtnText", "Text")}
    return {"name": "FurnitureGiftView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [offer.grey(), content]}


def furniture_icon():
    fields = {"TextTime": ref("timeBg/TextTime", "Text"), "BtnIcon": ref("BtnIcon")}
    return offer.home_icon("FurnitureGiftIconUIView", "FurnitureGiftIconUIViewLogic", None, fields, [
        node("BtnIcon", (0, 6), (84, 84), [img("ui_furniture_icon")]),
        node("timeBg", (0, -44), (120, 30), [img("ui_furniture_timeBg")], [label("TextTime", (0, 1), (114, 26), 18, WHITE)])],
        "OnClickUI", ["TopUIView_pig_begin_ani"])


def main():
    write_pictures()
    shop.write_json("Prefab/Activities/FurnitureGiftView.json", furniture_view())
    shop.write_json("Prefab/Home/Icons/FurnitureGiftIconUIView.json", furniture_icon())


if __name__ == "__main__":
    main()
