#!/usr/bin/python3
"""Writes the reward chest's layouts and its lid motion (the output is committed; run again only to change
them):

  data/Prefab/Common/TaskView_openbox_node.json   the chest: the light behind the rewards, the coin row
                                                  and the row of the other rewards, the box (body and
                                                  lid) that lands below them, the claim, double and blue
                                                  claim buttons, the reward cell
  data/Prefab/Common/TaskView_reward_en.json      the "Good job!" banner
  data/Anim/Home/TaskView_openbox_node_2_ani.json the lid's opening: up off the body and tipped back over
                                                  it (seen end-on, so shorter), within the box's own width:
                                                  it covers neither a reward, the banner nor the home
                                                  buttons at the screen's sides
  data/Atlas/ui_cosplay/baoxiang_di_zi_1.png      the chest's body: wooden planks in a dark rim, two gold
                                                  bands and the lock plate with its keyhole below the closed lid (box 1 and box 2 show it)
  data/Atlas/ui_cosplay/baoxiang_gai_zi_1.png     its rounded lid with the bands' tops and a gold edge

From top to bottom (the chest's own coordinates, 0 the screen's centre): the coin row at 290, the other
rewards at 120, the banner at -24 (the view puts it 214 below the light's centre), the box landing at
-200 (where the view's opening jumps it), its lid opened above it, below the banner. The pictures are
drawn in their own colours (the layout leaves them untinted), with PIL, with no randomness: a run gives
the same bytes.
"""
import json
import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
from prefabnodes import button, image, node, rect, ref, text  # noqa: E402
import prefabnodes  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402  (Debian: python3-pil)

ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
COMMON = os.path.join(DATA, "Prefab", "Common")

COUNT_RIM = {"type": "Outline", "fields": {"effectColor": "#5A3A1EFF", "effectDistance": [2, -2]}}

LIGHT_Y = 190
BANNER_Y = LIGHT_Y - 214  # where the view puts it under the light
COIN_ROW_Y, PROP_ROW_Y = 290, 120
BOX_Y = -200
LID_REST, LID_OPEN = (0, 70), (0, 90)  # relative to the box: open, it stands on the body below the light
LID_OPEN_SCALE_Y = 0.5  # tipped back, the lid shows end-on
LID_OPEN_SHADE = 0.72  # and its far side in shade
BODY_SIZE, LID_SIZE = (240, 160), (250, 80)
ATLAS = os.path.join(DATA, "Atlas", "ui_cosplay")

WOOD, WOOD_DARK, WOOD_LIGHT = (186, 112, 52, 255), (150, 84, 36, 255), (214, 146, 80, 255)
RIM = (84, 46, 22, 255)
GOLD, GOLD_DARK, GOLD_LIGHT = (250, 200, 60, 255), (196, 140, 30, 255), (255, 236, 150, 255)
SS = 4  # drawn at four times the size, then scaled down


def body_picture():
    w, h = BODY_SIZE
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    def s(*v):
        return [round(x * SS) for x in v]
    d.rounded_rectangle(s(2, 2, w - 3, h - 3), radius=14 * SS, fill=RIM)
    d.rounded_rectangle(s(8, 8, w - 9, h - 9), radius=10 * SS, fill=WOOD)
    # planks: darker seams and a light top edge on each
    for y in (8 + 36, 8 + 72, 8 + 108):
        d.rectangle(s(8, y - 2, w - 9, y + 1), fill=WOOD_DARK)
    for y in (10, 10 + 36 + 2, 10 + 72 + 2, 10 + 108 + 2):
        d.rectangle(s(14, y, w - 15, y + 3), fill=WOOD_LIGHT)
    # two gold bands, each in a dark rim with a light stripe
    for x in (w * 0.25, w * 0.75):
        d.rectangle(s(x - 15, 4, x + 15, h - 5), fill=RIM)
        d.rectangle(s(x - 11, 4, x + 11, h - 8), fill=GOLD)
        d.rectangle(s(x - 7, 6, x - 3, h - 10), fill=GOLD_LIGHT)
        for ry in (24, h - 28):
            d.ellipse(s(x - 4, ry - 4, x + 4, ry + 4), fill=GOLD_DARK)
    # the lock plate in the middle, hanging from under the closed lid's gold edge (the lid covers the
    # body's top 50 rows) so that its keyhole shows while the chest is shut
    cx, top = w / 2, 38
    d.rounded_rectangle(s(cx - 22, top, cx + 22, top + 62), radius=8 * SS, fill=RIM)
    d.rounded_rectangle(s(cx - 18, top + 3, cx + 18, top + 58), radius=6 * SS, fill=GOLD)
    d.rectangle(s(cx - 14, top + 6, cx - 9, top + 54), fill=GOLD_LIGHT)
    d.ellipse(s(cx - 7, top + 20, cx + 7, top + 34), fill=RIM)
    d.polygon(s(cx - 4, top + 30, cx + 4, top + 30, cx + 6, top + 46, cx - 6, top + 46), fill=RIM)
    return img.resize((w, h), Image.LANCZOS)


def lid_picture():
    w, h = LID_SIZE
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    def s(*v):
        return [round(x * SS) for x in v]
    # a rounded top: a wide rounded box whose upper corners are large
    d.rounded_rectangle(s(2, 2, w - 3, h - 3), radius=30 * SS, fill=RIM)
    d.rectangle(s(2, h / 2, w - 3, h - 3), fill=RIM)
    d.rounded_rectangle(s(8, 8, w - 9, h - 9), radius=24 * SS, fill=WOOD)
    d.rectangle(s(8, h / 2, w - 9, h - 9), fill=WOOD)
    d.rounded_rectangle(s(26, 12, w - 27, 22), radius=5 * SS, fill=WOOD_LIGHT)
    # the gold edge along the bottom
    d.rectangle(s(2, h - 22, w - 3, h - 3), fill=RIM)
    d.rectangle(s(6, h - 18, w - 7, h - 7), fill=GOLD)
    d.rectangle(s(10, h - 16, w - 11, h - 13), fill=GOLD_LIGHT)
    # the bands' tops, in line with the body's (its bands stand at a quarter and three quarters)
    off = (w - BODY_SIZE[0]) / 2
    for x in (off + BODY_SIZE[0] * 0.25, off + BODY_SIZE[0] * 0.75):
        d.rectangle(s(x - 15, 4, x + 15, h - 5), fill=RIM)
        d.rectangle(s(x - 11, 7, x + 11, h - 8), fill=GOLD)
        d.rectangle(s(x - 7, 9, x - 3, h - 10), fill=GOLD_LIGHT)
    return img.resize((w, h), Image.LANCZOS)


def grid(count):
    return {"type": "GridLayoutGroup", "fields": {"cellSize": [130, 150], "spacing": [10, 10], "constraint": 1,
                                                  "constraintCount": count, "startCorner": 0, "childAlignment": 4}}


def canvas_group():
    return {"type": "CanvasGroup", "fields": {"alpha": 0}}


def claim_button(name, x, colour, active):
    return node(name, rect((x, -420), (260, 96)), [
        image("ui_btn_round", colour, raycast=True), button("", "TaskView_openbox_nodeLogic", "ClickClose"),
        canvas_group()], [node(name.replace("CanvasGroup", "") + "Lab", None, [text("Claim", 34, "#FFFFFFFF")])],
        active=active)


def chest():
    double = node("VideoDoubleBtn", rect((-150, -420), (260, 96)), [
        button("", "TaskView_openbox_nodeLogic", "OnClickVideoDouble")], [
        # the pill with the film mark at the left and both lines of words right of it, all in the group
        # that fades in: nothing of the button shows before its words do
        node("VideoDoubleBtnCanvasGroup", rect((0, 0), (260, 96)), [
            image("ui_btn_round", "#F2A33AFF", raycast=True), canvas_group()], [
            prefabnodes.film_mark(48, 14, 0),
            node("VideoDoubleBtnLab", rect((28, 10), (196, 50)), [text("Double", 30, "#FFFFFFFF")]),
            node("videoAdLab", rect((28, -28), (196, 30)), [text("AD", 22, "#FFFFFFFF")])])], active=False)
    cell = node("AwardItem", rect((0, 0), (110, 110)), [
        {"type": "AwardItemLogic", "fields": {"Icon": ref("AwardItem/Icon", "Image"), "Text": ref("AwardItem/Num", "Text")}}], [
        node("Icon", rect((0, 0), (90, 90)), [image("ui_pop_panel")]),
        # the count as large as the level results' counts, in a dark rim that carries it over the light
        node("Num", rect((0, -72), (150, 50)), [text("x0", 40, "#FFFFFFFF"), COUNT_RIM])], active=False)
    fields = {
        "isFullScene": False,
        "beijing_light": ref("beijing_light"),
        "rewardList_coin": ref("rewardList_coin", "GridLayoutGroup"),
        "rewardList_prop": ref("rewardList_prop", "GridLayoutGroup"),
        "startList": ref("startList", "RectTransform"),
        "AwardItem": ref("AwardItem"),
        "Animation": ref("", "Animation"),
        "ButtonCanvasGroup": ref("ButtonCanvasGroup", "CanvasGroup"),
        "ButtonLab": ref("ButtonCanvasGroup/ButtonLab", "Text"),
        "OpenBoxImg1": ref("openBoxNode/OpenBoxImg1", "Image"),
        "OpenBoxImg2": ref("openBoxNode/OpenBoxImg2", "Image"),
        "openBoxNode": ref("openBoxNode"),
        "VideoDoubleBtn": ref("VideoDoubleBtn"),
        "VideoDoubleBtnCanvasGroup": ref("VideoDoubleBtn/VideoDoubleBtnCanvasGroup", "CanvasGroup"),
        "VideoDoubleBtnLab": ref("VideoDoubleBtn/VideoDoubleBtnCanvasGroup/VideoDoubleBtnLab", "Text"),
        "videoAdLab": ref("VideoDoubleBtn/VideoDoubleBtnCanvasGroup/videoAdLab", "Text"),
        "ClaimBlueBtnCanvasGroup": ref("ClaimBlueBtnCanvasGroup", "CanvasGroup"),
        "ClaimBlueBtnLab": ref("ClaimBlueBtnCanvasGroup/ClaimBlueBtnLab", "Text"),
    }
    return {"name": "TaskView_openbox_node", "layer": "UI", "components": [
        {"type": "TaskView_openbox_nodeLogic", "fields": fields},
        {"type": "Animation", "fields": {"clips": ["Anim/Home/TaskView_openbox_node_2_ani"], "playAutomatically": False}}],
        "children": [
            # the dim is a child of its own, so that it alone reaches out over the whole screen
            node("GrayBg", None, [image(None, "#000000B0", raycast=True), prefabnodes.fit_screen()]),
            # the board behind the rewards and the banner ends a little above the open lid
            node("beijing_light", rect((0, LIGHT_Y), (560, 530)), [image("ui_pop_panel", "#9C6B3FFF")], active=False),
            node("rewardList_coin", rect((0, COIN_ROW_Y), (520, 160)), [grid(2)]),
            node("rewardList_prop", rect((0, PROP_ROW_Y), (520, 160)), [grid(4)]),
            node("startList", rect((0, BOX_Y), (10, 10))),
            node("openBoxNode", rect((0, BOX_Y), (240, 200)), None, [
                # the plain chest's body and lid, in their own colours (other boxes set theirs)
                node("OpenBoxImg1", rect((0, 0), BODY_SIZE), [image("baoxiang_di_zi_1", "#FFFFFFFF")]),
                node("OpenBoxImg2", rect(LID_REST, LID_SIZE), [image("baoxiang_gai_zi_1", "#FFFFFFFF")])]),
            claim_button("ButtonCanvasGroup", 0, "#4CB050FF", True),
            double,
            claim_button("ClaimBlueBtnCanvasGroup", 150, "#3A8FE0FF", False),
            cell]}


def banner():
    # Under the light, which stands at LIGHT_Y.
    return {"name": "TaskView_reward_en", "rect": rect((0, BANNER_Y - LIGHT_Y), (420, 90)), "components": [
        {"type": "Animation", "fields": {"clips": ["Anim/Home/ui_SettlementView_goodjob_idle_ani",
                                                   "Anim/Home/ui_SettlementView_goodjob_over_ani"],
                                         "playAutomatically": False}}],
        "children": [node("Text", None, [text("Good job!", 44, "#FFE26BFF")])], "layer": "UI"}


def lid_clip():
    (x0, y0), (x1, y1) = LID_REST, LID_OPEN
    lift = y1 + 20
    return ('{"name": "TaskView_openbox_node_2_ani", "length": 0.6, "frameRate": 30, "wrapMode": "Once",\n'
            ' "curves": [\n'
            '   {"path": "openBoxNode/OpenBoxImg2", "property": "anchoredPosition.y", "keys": '
            + json.dumps([[0, y0], [0.3, lift], [0.6, y1]]) + '},\n'
            '   {"path": "openBoxNode/OpenBoxImg2", "property": "anchoredPosition.x", "keys": '
            + json.dumps([[0, x0], [0.6, x1]]) + '},\n'
            '   {"path": "openBoxNode/OpenBoxImg2", "property": "localEulerAngles.z", "keys": '
            + json.dumps([[0, 0], [0.15, -6], [0.3, 4], [0.6, 0]]) + '},\n'
            '   {"path": "openBoxNode/OpenBoxImg2", "property": "localScale.y", "keys": '
            + json.dumps([[0, 1], [0.3, 0.8], [0.6, LID_OPEN_SCALE_Y]]) + '},\n'
            # tipped back, its far side is in shade
            + ''.join('   {"path": "openBoxNode/OpenBoxImg2", "property": "color.%s", "keys": ' % c
                      + json.dumps([[0, 1], [0.3, 1], [0.6, LID_OPEN_SHADE]]) + ('},\n' if c != "b" else '}\n')
                      for c in "rgb")
            + ' ]}\n')


def main():
    os.makedirs(ATLAS, exist_ok=True)
    body_picture().save(os.path.join(ATLAS, "baoxiang_di_zi_1.png"), optimize=True)
    lid_picture().save(os.path.join(ATLAS, "baoxiang_gai_zi_1.png"), optimize=True)
    prefabnodes.write(COMMON, "TaskView_openbox_node", chest())
    prefabnodes.write(COMMON, "TaskView_reward_en", banner())
    with open(os.path.join(DATA, "Anim", "Home", "TaskView_openbox_node_2_ani.json"), "w", encoding="utf-8") as f:
        f.write(lid_clip())


if __name__ == "__main__":
    main()
