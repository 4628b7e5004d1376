#!/usr/bin/python3
"""Writes the month card's receive view, the shop banner's page cell with its month-card face, and their
pictures (the output is committed; run again only to change them):

  data/Prefab/Shop/MonthCardReceiveRewardsView.json   the pop-up after a live card purchase
  data/Prefab/Shop/MonthCardShopItem.json             a banner page: limited-time, daily-pack and month-card backgrounds
  data/Prefab/Shop/MonthCardViewItem.json             a page of the sign-in's banner: the month-card face, smaller
  data/Atlas/ui_monthcard/*.png                        their pictures (three grades, each in two states)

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
CELL = "MonthCardShopItemLogic"
VIEW_CELL = "MonthCardViewItemLogic"
# The sign-in's banner shows the shop's card face at this scale, under the seven days.
VIEW_SCALE = 0.7
# The three grades' card colours (fill, rim): low, middle, high.
GRADES = {"low": ((196, 214, 246), (58, 94, 163)), "middle": ((232, 196, 240), (158, 33, 164)),
          "height": ((250, 214, 160), (158, 71, 0))}
node, txt, label = shop.node, shop.txt, shop.label
img, ref = offer.img, offer.ref


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_monthcard_receive_panel": shop.card(560, 720, (240, 236, 255), (130, 110, 200), light=False),
        "ui_monthcard_receive_title": shop.pill(400, 80, (150, 100, 210)),
        "ui_monthcard_receive_box": shop.card(500, 240, (255, 250, 240), (200, 180, 230), 20),
        "ui_monthcard_receive_btn": shop.pill(260, 86, shop.GREEN),
        "ui_monthcard_sign_red": shop.pill(130, 44, (225, 80, 60)),
        "ui_monthcard_sign_blue": shop.pill(130, 44, (70, 140, 230)),
        "ui_monthcard_btn_received": shop.pill(190, 72, (170, 170, 170)),
        "ui_monthcard_skin_bg": shop.card(96, 96, (255, 252, 240), shop.GOLD, 18),
    }
    for grade, (fill, rim) in GRADES.items():
        pics["ui_monthcard_item_%s_bg" % grade] = shop.card(580, 280, fill, rim)
        # Owned: the same card, lighter, with a gold rim.
        pics["ui_monthcard_item_%s_bg2" % grade] = shop.card(580, 280, tuple(min(255, c + 18) for c in fill), shop.GOLD)
        pics["ui_monthcard_coinheap_%s" % grade] = shop.coins_pile(130 + 10 * list(GRADES).index(grade), shop.GOLD)
        # The gems' heap is of the game's one gem (the slots' win panel shows the high one too).
        pics["ui_monthcard_coinheap_%s_diamond" % grade] = shop.gem_pile(130 + 10 * list(GRADES).index(grade))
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
            "children": [offer.grey(), content]}


def outlined(name, pos, size, font, align=4):
    return node(name, pos, size, [txt(font, WHITE, align), {"type": "Outline", "fields": {"effectDistance": [2, -2]}}])


def card_reward_row(name, pos):
    """The daily rewards of a card: five item nodes side by side; the cell shows the ones the card pays."""
    items = (("goldNode", "ui_common_BigGoldMore"), ("diamondsNode", "ui_common_BigGemMore"), ("fireNode", "icon_lightning"),
             ("dengpaoNode", "icon_hint"), ("shouzhiNode", "icon_finger"))
    return node(name, pos, (330, 80), [{"type": "HorizontalLayoutGroup", "fields": {
        "spacing": 6, "childAlignment": 4, "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False}}],
        [node(n, (0, 0), (80, 80), [img(i)], [
            outlined("rewardNumText", (0, -30), (90, 30), 24),
            node("timerGo", (34, 30), (24, 24), None, active=False)], active=False) for n, i in items])


def cell_button(name, sprite, method, text_name, cell):
    comps = [img(sprite, raycast=method is not None)]
    if method:
        comps.append({"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": cell, "method": method}]}})
    # 35 units inside the card's right edge, so a neighbouring page's button stays wholly off screen.
    return node(name, (160, -96), (190, 72), comps, [label(text_name, (0, 3), (170, 58), 28, WHITE)], active=False)


def skin_button(cell):
    """The card's skin: its picture on a small card; a tap previews it on its slot."""
    icon = node("cosplayIconImage", (0, 0), (80, 80), [img(None)])
    icon["rect"]["scale"] = [0.7, 0.7, 1]
    return node("cosplayNode", (206, 84), (96, 96), [
        img("ui_monthcard_skin_bg", raycast=True),
        {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": cell, "method": "OnClickPreviewBtn"}]}}],
        [icon], active=False)


def month_card_face(cell=CELL):
    def daily_face(name, with_panel):
        rows = card_reward_row("everyDayRewardPanel" if with_panel else "rewards", (0, -28))
        return node(name, (90, 36), (330, 140), None, [outlined("everyDayRewardDesText", (0, 46), (320, 34), 24), rows],
                    active=False)
    return node("monthCardFace", (0, 0), (580, 280), [img("ui_monthcard_item_low_bg")], [
        outlined("purchaseRewardDesText", (-175, 104), (200, 34), 24),
        node("purchaseRewardImage", (-175, 24), (130, 130), [img("ui_monthcard_coinheap_low")]),
        outlined("purchaseRewardNumText", (-175, -62), (200, 40), 32),
        node("discountSignNode", (-10, 122), (130, 44), None, [
            node("redSignBg", (0, 0), (130, 44), [img("ui_monthcard_sign_red")], [label("discountRedText", (0, 2), (120, 34), 20, WHITE)],
                 active=False),
            node("blueSignBg", (0, 0), (130, 44), [img("ui_monthcard_sign_blue")],
                 [label("discountBlueText", (0, 2), (120, 34), 20, WHITE)], active=False)], active=False),
        daily_face("monthCardNoBuyShowNode", True),
        daily_face("monthCardReceiveShowNode", False),
        # The days left and the ad-free note end left of the button.
        node("removeADsRewardNode", (-72, -96), (200, 40), None, [
            node("icon", (-80, 0), (40, 40), [img("ui_noads_home_icon")]),
            outlined("removeADsText", (24, 0), (150, 36), 22, 3)], active=False),
        outlined("remainADsText", (-100, -96), (220, 36), 22),
        skin_button(cell),
        cell_button("cardBuyBtn", "ui_shop_btn_buy", "OnClickBuyBtn", "buyBtnText", cell),
        cell_button("cardReceiveBtn", "ui_shop_btn_buy", "OnClickReceiveBtn", "receiveBtnText", cell),
        cell_button("cardReceivedBtn", "ui_monthcard_btn_received", None, "receivedBtnText", cell),
        # The product's discount, a badge on the button's corner.
        node("discountSignBg", (222, -54), (104, 34), [img("ui_shop_discount_tag")],
             [label("discountText", (0, 1), (98, 30), 18, WHITE)], active=False),
    ], active=False)


def face_fields():
    f = "monthCardFace/"
    return {
        "monthCardBg": ref("monthCardFace", "Image"),
        "purchaseRewardImage": ref(f + "purchaseRewardImage", "Image"), "discountSignNode": ref(f + "discountSignNode"),
        "blueSignBg": ref(f + "discountSignNode/blueSignBg"), "redSignBg": ref(f + "discountSignNode/redSignBg"),
        "discountBlueText": ref(f + "discountSignNode/blueSignBg/discountBlueText", "Text"),
        "discountRedText": ref(f + "discountSignNode/redSignBg/discountRedText", "Text"),
        "everyDayRewardPanel": ref(f + "monthCardNoBuyShowNode/everyDayRewardPanel"),
        "everyDayRewardDesText": ref(f + "monthCardNoBuyShowNode/everyDayRewardDesText", "Text"),
        "purchaseRewardNumText": ref(f + "purchaseRewardNumText", "Text"),
        "purchaseRewardDesText": ref(f + "purchaseRewardDesText", "Text"),
        "removeADsRewardNode": ref(f + "removeADsRewardNode"), "removeADsText": ref(f + "removeADsRewardNode/removeADsText", "Text"),
        "remainADsText": ref(f + "remainADsText", "Text"), "cosplayNode": ref(f + "cosplayNode"),
        "cosplayIconImage": ref(f + "cosplayNode/cosplayIconImage", "Image"),
        "buyBtn": ref(f + "cardBuyBtn"), "receiveBtn": ref(f + "cardReceiveBtn"), "receivedBtn": ref(f + "cardReceivedBtn"),
        "buyBtnText": ref(f + "cardBuyBtn/buyBtnText", "Text"), "receiveBtnText": ref(f + "cardReceiveBtn/receiveBtnText", "Text"),
        "receivedBtnText": ref(f + "cardReceivedBtn/receivedBtnText", "Text"),
        "monthCardNoBuyShowNode": ref(f + "monthCardNoBuyShowNode"), "monthCardReceiveShowNode": ref(f + "monthCardReceiveShowNode"),
    }


def month_card_item():
    item = shop.month_card_item()
    face = month_card_face()
    # In the shop's banner the card is as wide as the shop's cells (600).
    face["rect"]["scale"] = [round(600 / 580, 4), round(600 / 580, 4), 1]
    item["children"].append(face)
    fields = item["components"][0]["fields"]
    fields.update(face_fields())
    fields["bgNodeList"] = [ref("bgLimited"), ref("bgDaily"), ref("monthCardFace")]
    return item


def month_card_view_item():
    face = month_card_face(VIEW_CELL)
    face["rect"]["scale"] = [VIEW_SCALE, VIEW_SCALE, 1]
    size = [round(580 * VIEW_SCALE), round(280 * VIEW_SCALE)]
    # Only month cards reach this banner: the other two backgrounds stay empty.
    fields = face_fields()
    fields["bgNodeList"] = [ref("bgLimited"), ref("bgDaily"), ref("monthCardFace")]
    empty = [node(name, (0, 0), size, None, active=False) for name in ("bgLimited", "bgDaily")]
    return {"name": "MonthCardViewItem", "rect": shop.rect((0, 0), size),
            "components": [{"type": VIEW_CELL, "fields": fields}], "children": empty + [face]}


def main():
    write_pictures()
    shop.write_json("Prefab/Shop/MonthCardShopItem.json", month_card_item())
    shop.write_json("Prefab/Shop/MonthCardViewItem.json", month_card_view_item())
    shop.write_json("Prefab/Shop/MonthCardReceiveRewardsView.json", receive_view())


if __name__ == "__main__":
    main()
