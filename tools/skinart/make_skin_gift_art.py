#!/usr/bin/env python3
"""Writes the skin chooser's diamond gift pop-up (the output is committed; run again to change it):

  data/Prefab/Skins/CosplayChoseDiamondView.json   title, count-down, gem picture, discount tag, the two
                                                   reward layouts with their rows, the reward cell template
                                                   and the buy button
  data/Config/Lang/Lang_UI_en.json                 the title "Pack_Diamond" (added when missing)
  data/Config/ConfigConstant.json                  the row "CosplayDiamondGift" (added or replaced)

It reuses the gift offers' pictures and reward cell (tools/shopart/make_gift_art.py); the product itself
is the catalogue's row of type 23 (tools/shopart/shop_data.py). Needs PIL only through that import.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(HERE)
sys.path.insert(0, TOOLS)
sys.path.insert(0, os.path.join(TOOLS, "shopart"))
import make_gift_art as gift  # noqa: E402
from listtable import write_list_table  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DIAMOND_GIFT_CONFIG = "10|240|1|1"  # lowest stage, diamond ceiling, advert box stays, periods per day
TEXTS = [("Pack_Diamond", "Decorator's Gems"), ("Shop_Off", "OFF"), ("gift_day", " day"), ("gift_days", " days")]


def add_texts():
    path = os.path.join(ROOT, "data", "Config", "Lang", "Lang_UI_en.json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)["list"]
    have = {r["key"] for r in rows}
    rows += [{"key": k, "value": v} for k, v in TEXTS if k not in have]
    write_list_table(path, rows)


def add_constant():
    path = os.path.join(ROOT, "data", "Config", "ConfigConstant.json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)["list"]
    row = next((r for r in rows if r["key"] == "CosplayDiamondGift"), None)
    if row is None:
        row = {"id": max(r["id"] for r in rows) + 1, "status": True, "versionType": 0, "key": "CosplayDiamondGift"}
        rows.append(row)
    row["android"] = row["ios"] = DIAMOND_GIFT_CONFIG
    write_list_table(path, rows)


def diamond_view():
    node, label, img, ref = gift.node, gift.label, gift.img, gift.ref
    logic = "CosplayChoseDiamondViewLogic"
    content = node("ContentBg", (0, 0), (620, 760), [img("ui_gift_panel")], [
        label("TitleLb", (0, 320), (460, 64), 42),
        gift.ani_btn("CloseBtn", (272, 342), (64, 64), "ui_gift_btn_close", logic, "OnClickCloseBtn"),
        node("countDownTimeBg", (0, 256), (280, 48), [img("ui_gift_time_bg")], [
            node("clock", (-116, 0), (40, 40), [img("ui_gift_clock")]),
            label("countDownTimeText", (16, 2), (220, 40), 28, gift.WHITE)]),
        node("ContentIconBg", (0, 90), (240, 240), [img("ui_commonGift_redIconBg")], [
            node("ContentIcon", (0, 0), (200, 200), [img("ui_commonGift_diamondImage")])]),
        node("discountSignBg", (190, 170), (110, 110), [img("ui_commonGift_bule_tagBg")], [
            label("discountText", (-10, 14), (80, 44), 34, gift.WHITE),
            gift.static_text("pct", (38, 14), (30, 30), 22, gift.WHITE, "%"),
            label("Offtext", (0, -26), (100, 30), 22, gift.WHITE)]),
        node("TwoRowRewardNode", (0, -130), (560, 150), [img("ui_gift_row_bg")], [gift.row("rewardListCoin", (0, 36)),
                                                                                gift.row("rewardListProp", (0, -36))], active=False),
        node("OneRowRewardNode", (0, -130), (560, 150), [img("ui_gift_row_bg")], [gift.row("rewardListOneCoin", (0, 20)),
                                                                                gift.row("rewardListOneProp", (0, -40))], active=False),
        gift.award_item("ContentBg"),
        gift.ani_btn("BuyButton", (0, -290), (280, 90), "ui_gift_btn_buy", logic, "OnClickBuyBtn", "BuyText", 36),
    ])
    base = "ContentBg/"
    fields = {"isFullScene": False, "GrayBg": ref("GrayBg", "Image"), "ContentBg": ref("ContentBg"),
              "TitleLb": ref(base + "TitleLb", "Text"),
              "countDownTimeText": ref(base + "countDownTimeBg/countDownTimeText", "Text"),
              "discountSignBg": ref(base + "discountSignBg", "Image"),
              "discountText": ref(base + "discountSignBg/discountText", "Text"),
              "Offtext": ref(base + "discountSignBg/Offtext", "Text"),
              "TwoRowRewardNode": ref(base + "TwoRowRewardNode"), "OneRowRewardNode": ref(base + "OneRowRewardNode"),
              "rewardListCoin": ref(base + "TwoRowRewardNode/rewardListCoin"),
              "rewardListProp": ref(base + "TwoRowRewardNode/rewardListProp"),
              "rewardListOneCoin": ref(base + "OneRowRewardNode/rewardListOneCoin"),
              "rewardListOneProp": ref(base + "OneRowRewardNode/rewardListOneProp"),
              "rewardItem": ref(base + "rewardItem"), "BuyText": ref(base + "BuyButton/BuyText", "Text")}
    root = {"name": "CosplayChoseDiamondView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [gift.grey(), content]}
    path = os.path.join(ROOT, "data", "Prefab", "Skins", "CosplayChoseDiamondView.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(root, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    add_texts()
    add_constant()
    diamond_view()


if __name__ == "__main__":
    main()
