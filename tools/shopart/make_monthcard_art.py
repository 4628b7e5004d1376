#!/usr/bin/python3
"""Writes the month card's receive view and its pictures (the output is committed; run again only to
change them):

  data/Prefab/Shop/MonthCardReceiveRewardsView.json   the pop-up after a live card purchase
  data/Atlas/ui_monthcard/*.png                        its pictures

Pictures follow the shop's (make_shop_art.py), rendered with PIL (Debian: python3-pil; run with
/usr/bin/python3). The same inputs give the same bytes. After running, regenerate the asset tables:
build/default/tools/reswrap/reswrap data.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402

ROOT = shop.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_monthcard")
INK, WHITE = shop.INK, shop.WHITE
LOGIC = "MonthCardReceiveRewardsViewLogic"
node, txt, label = shop.node, shop.txt, shop.label
img, ref = offer.img, offer.ref


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_monthcard_receive_panel": shop.card(560, 720, (240, 236, 255), (130, 110, 200), light=False),
        "ui_monthcard_receive_title": shop.pill(400, 80, (150, 100, 210)),
        "ui_monthcard_receive_box": shop.card(500, 240, (255, 250, 240), (200, 180, 230), 20),
        "ui_monthcard_receive_btn": shop.pill(260, 86, shop.GREEN),
    }
    for name, pic in sorted(pics.items()):
        shop.uiart.save_image(os.path.join(ATLAS, name + ".png"), pic)


def reward_node(name, icon, x):
    return node(name, (x, 0), (92, 110), None, [
        node("icon", (0, 14), (64, 64), [img(icon)]),
        node("rewardNumText", (0, -38), (92, 32), [txt(24, INK)]),
    ], active=False)


def reward_row(pos):
    """Five item nodes side by side; the view shows the ones the product gives."""
    items = (("goldNode", "icon_coin"), ("diamondsNode", "icon_gem"), ("fireNode", "icon_lightning"),
             ("dengpaoNode", "icon_hint"), ("shouzhiNode", "icon_finger"))
    return node("items", pos, (470, 110), [{"type": "HorizontalLayoutGroup", "fields": {
        "spacing": 0, "childAlignment": 4, "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False}}],
        [reward_node(n, i, 0) for n, i in items])


def receive_view():
    purchase = node("purchaseRewardPanel", (0, 120), (500, 240), [img("ui_monthcard_receive_box")], [
        label("purchaseTitleText", (0, 92), (440, 40), 28, "#6A4AAAFF"),
        reward_row((0, 20)),
        node("removeAdsNode", (-110, -70), (240, 70), None, [
            node("icon", (-85, 0), (60, 60), [img("ui_noads_home_icon")]),
            node("removeAdsText", (35, 0), (170, 70), [txt(28, INK, 3)])], active=False),
        node("cosplayNode", (120, -70), (160, 80), None, [
            node("cosplayIconImage", (0, 0), (80, 80), [img(None)])], active=False),
    ], active=False)
    daily = node("dailyRewardPanel", (0, -150), (500, 200), [img("ui_monthcard_receive_box")], [
        label("dailyTitleText", (0, 72), (440, 40), 28, "#6A4AAAFF"),
        reward_row((0, -10)),
    ], active=False)
    close = node("CloseBtn", (0, -300), (260, 86), [img("ui_monthcard_receive_btn", raycast=True),
                                                    {"type": "AniButton", "fields": {"onClick": [
                                                        {"target": "", "comp": LOGIC, "method": "OnClickCloseBtn"}]}}],
                 [label("closeText", (0, 4), (230, 66), 34, WHITE)])
    content = node("ContentBg", (0, 0), (560, 720), [img("ui_monthcard_receive_panel")], [
        node("title", (0, 330), (400, 80), [img("ui_monthcard_receive_title")], [label("titleText", (0, 4), (360, 60), 38, WHITE)]),
        purchase, daily, close,
    ])
    fields = {"isFullScene": False, "isPop": True,
              "purchaseRewardPanel": ref("ContentBg/purchaseRewardPanel"), "dailyRewardPanel": ref("ContentBg/dailyRewardPanel"),
              "removeAdsNode": ref("ContentBg/purchaseRewardPanel/removeAdsNode"),
              "cosplayNode": ref("ContentBg/purchaseRewardPanel/cosplayNode"),
              "titleText": ref("ContentBg/title/titleText", "Text"),
              "purchaseTitleText": ref("ContentBg/purchaseRewardPanel/purchaseTitleText", "Text"),
              "dailyTitleText": ref("ContentBg/dailyRewardPanel/dailyTitleText", "Text"),
              "removeAdsText": ref("ContentBg/purchaseRewardPanel/removeAdsNode/removeAdsText", "Text"),
              "closeText": ref("ContentBg/CloseBtn/closeText", "Text"),
              "cosplayIconImage": ref("ContentBg/purchaseRewardPanel/cosplayNode/cosplayIconImage", "Image")}
    return {"name": "MonthCardReceiveRewardsView", "layer": "UI", "components": [{"type": LOGIC, "fields": fields}],
            "children": [{"name": "GrayBg", "components": [img(None, "#000000A6", True)]}, content]}


def main():
    write_pictures()
    shop.write_json("Prefab/Shop/MonthCardReceiveRewardsView.json", receive_view())


if __name__ == "__main__":
    main()
