"""The dining-car screen, its customer cells and its help pop-up, written by make_dining_car_art.py:

  data/Prefab/DiningCar/DiningCarView.json    the screen: slots, customers, make button, boxes, end part
  data/Prefab/DiningCar/DiningHelpView.json   the help pop-up
  data/Anim/DiningCar/*.json                  the box row's clip (its event redraws the row), the flights'
                                              rise (the help plays the skins' help clips)
  data/Atlas/ui_dining_car/*.png              panels, slot cards, bubble, boxes, buttons, the lack picture

The five flight effects sit in the fly order U, E, A, I, O, each with the ice cream "trans1" and its
sparkle "Particle2"; the cells' rows grow upwards from the bubble's foot in steps of 62.
"""
import os

from PIL import Image, ImageDraw

import make_offer_art as offer  # noqa: E402  (on the path the caller set)
import make_shop_art as shop  # noqa: E402
import make_pizza_art as pizza  # noqa: E402
from prefabnodes import fit_screen  # noqa: E402

node, label, img, ref = shop.node, shop.label, offer.img, offer.ref
WHITE, INK = shop.WHITE, shop.INK
SLOTS = "AEIOU"
FLY_ORDER = "UEAIO"
SLOT_X = [-248, -124, 0, 124, 248]
CELL_X = [-208, 0, 208]


# ---- pictures

def lack_picture(truck, cone, scoops):
    """The "not enough" pop-up's picture: the truck, without its roof sign, and beside it a cone with its
    scoop on it (the sign stood apart from an empty cone and read as a scoop fallen off it). The scoop is
    filled, with no outline: an outlined one would read as a white scoop. It is striped in the colours of
    all five letters' ice creams: the pop-up names no letter, and a scoop of one letter's colour read as
    that letter being short."""
    im = Image.new("RGBA", (220, 170), (0, 0, 0, 0))
    im.alpha_composite(truck(150, sign=False), (0, 20))
    cx, top, w = 187, 56, 62
    cone(ImageDraw.Draw(im), cx, top, w, scoops[0])
    box = (cx - w * .5, top, cx + w * .5, top + w * .9)
    mask = Image.new("L", im.size, 0)
    ImageDraw.Draw(mask).ellipse(box, fill=255)
    stripes = Image.new("RGBA", im.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(stripes)
    step = (box[3] - box[1]) / len(scoops)
    for i, colour in enumerate(scoops):
        d.rectangle((box[0], box[1] + step * i, box[2], box[1] + step * (i + 1) + 1), fill=colour + (255,))
    im.paste(stripes, (0, 0), mask)
    return im


def pictures(truck, cone, scoops):
    return {
        # The screen's body, stretched edge to edge under the top bar: one plain colour (an edge line,
        # stretched with it, would show as a band around the bar's ends).
        "ui_dining_car_screen_bg": Image.new("RGBA", (64, 64), (255, 240, 236, 255)),
        "ui_dining_car_slot_bg": shop.card(116, 190, (255, 252, 248), (236, 170, 180), radius=18),
        "ui_dining_car_slot_own": shop.card(116, 190, (255, 236, 200), (240, 150, 80), radius=18),
        "ui_dining_car_bubble": shop.card(180, 200, (255, 255, 255), (236, 190, 200), radius=24),
        "ui_dining_car_done": pizza.tick(40),
        "ui_dining_car_bar_bg": shop.pill(440, 26, (220, 190, 190)),
        "ui_dining_car_bar_fill": shop.pill(440, 26, (240, 110, 130)),
        "ui_dining_car_box_1": pizza.gift(64, (120, 170, 230)),
        "ui_dining_car_box_2": pizza.gift(68, (170, 120, 220)),
        "ui_dining_car_box_3": pizza.gift(76, (230, 90, 110)),
        "ui_dining_car_btn": shop.pill(240, 80, (56, 140, 48)),  # deep enough for the white label
        "ui_dining_car_btn_round": shop.pill(70, 70, (240, 110, 130)),
        "ui_dining_car_end_bg": shop.card(560, 300, (255, 252, 244), (236, 170, 180), radius=20),
        # Plain inside: a lighter top half would end across the tips.
        "ui_dining_car_help_panel": shop.card(580, 700, (255, 244, 240), (240, 110, 130), light=False),
        "ui_dining_car_glow": pizza.glow(100),
        "ui_dining_car_help_truck": truck(150),
        "NotEnough_dining_car": lack_picture(truck, cone, scoops),
    }


# ---- clips

def clips():
    def curve(path, prop, keys):
        return {"path": path, "property": prop, "keys": keys}
    squeeze = [[0, 1], [0.25, 0.9], [0.5, 1]]
    return {
        # The row squeezes; at its narrowest the boxes and the bar are redrawn for the new cycle.
        "DiningCarNodeMove_ani": {"name": "DiningCarNodeMove_ani", "frameRate": 30, "wrapMode": "Once", "length": 0.5,
                                  "curves": [curve("", "localScale.x", squeeze), curve("", "localScale.y", squeeze)],
                                  "events": [{"time": 0.25, "functionName": "OnEventMoveCallBack"}]},
        # A made ice cream rises over its slot before it flies to its customers.
        "DiningCarFly_ani": {"name": "DiningCarFly_ani", "frameRate": 30, "wrapMode": "Once", "length": 0.6,
                             "curves": [curve("trans1", "localScale.x", [[0, 0.3], [0.3, 1.25], [0.6, 1]]),
                                        curve("trans1", "localScale.y", [[0, 0.3], [0.3, 1.25], [0.6, 1]]),
                                        curve("trans1", "localPosition.y", [[0, 0], [0.6, 110]])]},
    }


def anim(names, default=None, auto=False):
    fields = {"clips": ["Anim/DiningCar/" + c for c in names], "playAutomatically": auto}
    if default:
        fields["clip"] = "Anim/DiningCar/" + default
    return {"type": "Animation", "fields": fields}


def group():
    return {"type": "CanvasGroup", "fields": {}}


# ---- the customer cell

def people_cell(name, x):
    """A customer: the bubble (its foot at the cell's middle), the picture below it, the reward under that."""
    row = node("ItemNode", (0, 81), (150, 56), None, [
        node("ItemIconImg", (-38, 0), (50, 50), [img("ui_dining_car_icon_1")]),
        label("ItemLab", (28, 0), (80, 40), 30, "#C8506EFF"),
        node("CompleteImg", (28, 0), (40, 40), [img("ui_dining_car_done")], active=False)],
        active=False, anchor=(0.5, 0))
    tree = node(name, (x, 0), (200, 420), [{"type": "DiningCarPeopleItemLogic", "fields": {
        "isFullScene": False, "PeopleNode": ref("PeopleNode"), "PeopleImg": ref("PeopleNode/PeopleImg", "Image"),
        "BubbleImg": ref("BubbleImg", "Image"), "ItemNode": ref("BubbleImg/ItemNode"),
        "GoldImg": ref("Reward/GoldImg", "Image"), "GoldLab": ref("Reward/GoldLab", "Text"),
        "m_ItemEffectArr": [ref("ArriveEffect")]}}], [
        node("BubbleImg", (0, -40), (180, 130), [img("ui_dining_car_bubble"), group()], [row], pivot=(0.5, 0)),
        node("PeopleNode", (0, -118), (150, 150), [group()], [node("PeopleImg", (0, 0), (120, 120), [img("ui_dining_car_npc_1")])]),
        node("Reward", (0, -190), (130, 40), None, [
            node("GoldImg", (-24, 0), (36, 36), [img("common_gold_small_new")]),
            label("GoldLab", (26, 0), (70, 32), 26)]),
        node("ArriveEffect", (0, 0), (100, 100), [img("ui_dining_car_glow")], active=False)])
    return pizza.rebase(tree, "ViewNode/PeopleNode/" + name)


# ---- the screen

def need_icon(letter, cone):
    """The letter beside the cost: its picture is set at its native size (88), drawn at 0.4 of it."""
    n = node("m_NeedIcon" + letter, (-30, -62), (88, 88), [img(cone)])
    n["rect"]["scale"] = [0.4, 0.4, 1]
    return n


def slot(i, letter):
    base = "ViewNode/ItemNode/Slot%s/" % letter
    cone = "ui_dining_car_icon_%d" % (i + 1)
    tree = node("Slot" + letter, (SLOT_X[i], 0), (116, 190), [img("ui_dining_car_slot_bg")], [
        node("m_ItemBg" + letter, (0, 0), (116, 190), [img("ui_dining_car_slot_own")], active=False),
        # The layout shows the slot's ice cream until the language's letter picture replaces it.
        node("m_ItemIcon" + letter, (0, 46), (72, 72), [img(cone)]),
        node("m_EffectPos" + letter, (0, 46), (10, 10)),
        label("m_OwnNum" + letter, (0, -20), (100, 40), 34),
        need_icon(letter, cone),
        label("m_NeedNum" + letter, (4, -62), (40, 32), 26, "#5DA31FFF"),
        node("Cone", (36, -62), (30, 30), [img(cone)])])
    fields = {"m_OwnNum" + letter: ref(base + "m_OwnNum" + letter, "Text"),
              "m_NeedNum" + letter: ref(base + "m_NeedNum" + letter, "Text"),
              "m_ItemBg" + letter: ref(base + "m_ItemBg" + letter),
              "m_ItemIcon" + letter: ref(base + "m_ItemIcon" + letter, "Image"),
              "m_NeedIcon" + letter: ref(base + "m_NeedIcon" + letter, "Image"),
              "m_EffectPos" + letter: ref(base + "m_EffectPos" + letter, "RectTransform")}
    return tree, fields


def fly_effect(letter):
    i = SLOTS.index(letter)
    return node("FlyEffect" + letter, (0, 0), (90, 90), [anim(["DiningCarFly_ani"], "DiningCarFly_ani", auto=True)], [
        node("trans1", (0, 0), (70, 70), [img("ui_dining_car_icon_%d" % (i + 1))], [
            node("Particle2", (0, 0), (90, 90), [img("ui_dining_car_glow")])])], active=False)


def box(k):
    return node("BoxNode%d" % k, (0, 18), (70, 70), [
        img("ui_dining_car_box_%d" % k, raycast=True),
        {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": "DiningCarViewLogic", "method": "OnClickBox", "arg": k}]}}],
        [label("BoxLab%d" % k, (0, -46), (70, 28), 22)])


def button_label(name, color):
    # The make button's normal and greyed labels are one label in two colours: the same size for "Make",
    # shrinking alike only for a text too long for the button (the period's end).
    tree = label(name, (0, 3), (220, 60), 34, color)
    tree["components"][0]["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": 16, "resizeTextMaxSize": 34})
    return tree


def dining_car_view():
    logic = "DiningCarViewLogic"
    v = "ViewNode/"
    fields = {"isFullScene": False, "isPop": False, "isBackPressed": True, "ViewNode": ref("ViewNode"),
              "CountDownTimeText": ref(v + "TimeBg/CountDownTimeText", "Text"),
              "UiBtn": ref(v + "UiBtn", "Button"), "UiBtnLab": ref(v + "UiBtn/UiBtnLab", "Text"),
              "UiBtnLabGrey": ref(v + "UiBtn/UiBtnLabGrey", "Text"),
              "m_FlyEffectArr": [ref(v + "FlyEffects/FlyEffect" + c) for c in FLY_ORDER],
              "PeopleNode": ref(v + "PeopleNode"), "ProgressNode": ref(v + "ProgressNode"), "ItemNode": ref(v + "ItemNode"),
              "EndNode": ref(v + "EndNode"),
              "RewardBoxContentNode": ref(v + "ProgressNode/RewardBoxContentNode", "Animation"),
              "Slider": ref(v + "ProgressNode/Slider", "Slider"), "SliderBg": ref(v + "ProgressNode/SliderBg", "RectTransform"),
              "OrderLab": ref(v + "ProgressNode/OrderLab", "Text"),
              "EndInfoLab": ref(v + "EndNode/EndInfoLab", "Text"), "EndAwardLab": ref(v + "EndNode/EndAwardLab", "Text"),
              "EndAwardItem": ref(v + "EndNode/EndAwardItem", "RectTransform")}
    slots = []
    for i, letter in enumerate(SLOTS):
        tree, more = slot(i, letter)
        slots.append(tree)
        fields.update(more)
    for k in (1, 2, 3):
        fields["m_PeopleItem%d" % k] = ref(v + "PeopleNode/PeopleItem%d" % k, "DiningCarPeopleItemLogic")
        fields["BoxNode%d" % k] = ref(v + "ProgressNode/RewardBoxContentNode/BoxNode%d" % k)
        fields["BoxLab%d" % k] = ref(v + "ProgressNode/RewardBoxContentNode/BoxNode%d/BoxLab%d" % (k, k), "Text")
    make = node("UiBtn", (0, -290), (240, 80), [
        img("ui_dining_car_btn", raycast=True),
        {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickCompose"}]}}], [
        button_label("UiBtnLab", WHITE), dict(button_label("UiBtnLabGrey", "#E6E6E6FF"), active=False)])
    progress = node("ProgressNode", (0, -410), (600, 110), None, [
        node("SliderBg", (30, 0), (440, 26), [img("ui_dining_car_bar_bg")]),
        node("Slider", (30, 0), (440, 26), [{"type": "Slider", "fields": {
            "fillRect": ref(v + "ProgressNode/Slider/Fill", "RectTransform"), "interactable": False}}], [
            {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "pos": [0, 0], "size": [0, 0]},
             "components": [img("ui_dining_car_bar_fill")]}]),
        node("Cone", (-240, 0), (44, 44), [img("ui_dining_car_icon_1")]),
        label("OrderLab", (-240, -36), (70, 30), 24),
        node("RewardBoxContentNode", (30, 0), (440, 110), [anim(["DiningCarNodeMove_ani"]), {"type": "DiningCarProgressMoveLogic", "fields": {}}],
             [box(1), box(2), box(3)])])
    end = node("EndNode", (0, 20), (560, 300), [img("ui_dining_car_end_bg")], [
        label("EndInfoLab", (0, 80), (500, 90), 28),
        node("EndAwardItem", (-40, -30), (80, 80), [img("common_gold_big_new")]),
        label("EndAwardLab", (50, -30), (120, 50), 38)], active=False)
    # The "?" and the count-down stand above the tallest order bubbles (three flavours reach y 389).
    help_btn = node("HelpBtn", (-266, 426), (56, 56), [
        img("ui_dining_car_btn_round", raycast=True),
        {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickHelp"}]}}],
        [dict(label("HelpMark", (0, 2), (50, 50), 34, WHITE))])
    help_btn["children"][0]["components"][0]["fields"]["text"] = "?"
    view = {"name": "ViewNode", "children": [
        node("TimeBg", (0, 424), (260, 46), [img("ui_dining_car_time_bg")], [label("CountDownTimeText", (0, 2), (246, 40), 24, WHITE)]),
        help_btn,
        node("PeopleNode", (0, 175), (640, 420), None, [people_cell("PeopleItem%d" % (k + 1), CELL_X[k]) for k in range(3)]),
        node("ItemNode", (0, -140), (620, 190), None, slots),
        end,
        progress,
        make,
        node("FlyEffects", (0, 0), (10, 10), None, [fly_effect(c) for c in FLY_ORDER])]}
    return {"name": "DiningCarView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [{"name": "Bg", "components": [img("ui_dining_car_screen_bg", raycast=True), fit_screen()]}, view]}


# ---- help

def dining_help_view():
    logic = "DiningHelpViewLogic"
    rows = []
    for i, pic in enumerate(("ui_dining_car_icon_2", "ui_dining_car_icon_4", "ui_dining_car_box_3")):
        y = 130 - 110 * i
        rows.append(node("Row%d" % (i + 1), (0, y), (520, 100), None, [
            node("Pic", (-200, 0), (80, 80), [img(pic)]),
            label("InfoLab%d" % (i + 1), (50, 0), (400, 90), 26, INK, 3)]))
    content = node("ContentBg", (0, 0), (580, 700), [img("ui_dining_car_help_panel")], [
        node("Truck", (0, 250), (150, 150), [img("ui_dining_car_help_truck")]),
        # The language's stamp is loaded into a hidden node: a "done" mark has no place on a how-to page.
        node("CompleteImg", (90, 250), (230, 110), [img("complete_en")], active=False),
        *rows,
        # "Let's go!" on a button face; the tap falls through to the backdrop, which closes the help.
        node("LetsGoFace", (0, -210), (240, 74), [img("ui_dining_car_btn")]),
        label("LetsGoText", (0, -207), (220, 50), 28, WHITE),
        label("ClickText", (0, -300), (400, 40), 24, "#8C6E64FF")])
    backdrop = {"name": "GrayBg", "components": [img(None, "#000000A6", True), {"type": "Button", "fields": {"onClick": [
        {"target": "", "comp": logic, "method": "OnClickClose"}]}}, fit_screen()]}
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "CompleteImg": ref("ContentBg/CompleteImg", "Image"),
              "InfoLab1": ref("ContentBg/Row1/InfoLab1", "Text"), "InfoLab2": ref("ContentBg/Row2/InfoLab2", "Text"),
              "InfoLab3": ref("ContentBg/Row3/InfoLab3", "Text"), "LetsGoText": ref("ContentBg/LetsGoText", "Text"),
              "ClickText": ref("ContentBg/ClickText", "Text"), "anim": ref("", "Animation")}
    return {"name": "DiningHelpView", "layer": "UI",
            # The skins' help clips: the same pop of "ContentBg" in and out.
            "components": [{"type": logic, "fields": fields}, {"type": "Animation", "fields": {
                "clips": ["Anim/Skins/RankingHelpView_begin_ani", "Anim/Skins/RankingHelpView_over_ani"], "playAutomatically": False}}],
            "children": [backdrop, content]}


def write(atlas, truck, cone, scoops):
    for name, pic in pictures(truck, cone, scoops).items():
        pic.save(os.path.join(atlas, name + ".png"), optimize=True)
    for name, value in clips().items():
        shop.write_json("Anim/DiningCar/%s.json" % name, value)
    shop.write_json("Prefab/DiningCar/DiningCarView.json", dining_car_view())
    shop.write_json("Prefab/DiningCar/DiningHelpView.json", dining_help_view())
