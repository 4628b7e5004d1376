#!/usr/bin/env python3
"""Writes the reward chest's layouts and its lid motion (the output is committed; run again only to change
them):

  data/Prefab/Common/TaskView_openbox_node.json   the chest: the light behind the rewards, the coin row
                                                  and the row of the other rewards, the box (body and
                                                  lid) that lands below them, the claim, double and blue
                                                  claim buttons, the reward cell
  data/Prefab/Common/TaskView_reward_en.json      the "Good job!" banner
  data/Anim/Home/TaskView_openbox_node_2_ani.json the lid's opening: up off the body, then aside to the
                                                  right of the box, so it covers neither a reward nor the
                                                  banner

From top to bottom (the chest's own coordinates, 0 the screen's centre): the coin row at 290, the other
rewards at 120, the banner at -24 (the view puts it 214 below the light's centre), the box landing at
-200 (where the view's opening jumps it), its lid opened aside to the right.
"""
import json
import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
from prefabnodes import button, image, node, rect, ref, text  # noqa: E402
import prefabnodes  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
COMMON = os.path.join(DATA, "Prefab", "Common")

LIGHT_Y = 190
BANNER_Y = LIGHT_Y - 214  # where the view puts it under the light
COIN_ROW_Y, PROP_ROW_Y = 290, 120
BOX_Y = -200
LID_REST, LID_OPEN = (0, 70), (175, 10)  # relative to the box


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
        image("ui_btn_round", "#F2A33AFF", raycast=True),
        button("", "TaskView_openbox_nodeLogic", "OnClickVideoDouble")], [
        node("VideoDoubleBtnCanvasGroup", None, [canvas_group()], [
            node("VideoDoubleBtnLab", rect((0, 10), (240, 50)), [text("Double", 30, "#FFFFFFFF")]),
            node("videoAdLab", rect((0, -28), (240, 30)), [text("AD", 22, "#FFFFFFFF")])])], active=False)
    cell = node("AwardItem", rect((0, 0), (110, 110)), [
        {"type": "AwardItemLogic", "fields": {"Icon": ref("AwardItem/Icon", "Image"), "Text": ref("AwardItem/Num", "Text")}}], [
        node("Icon", rect((0, 0), (90, 90)), [image("ui_pop_panel")]),
        node("Num", rect((0, -60), (140, 40)), [text("x0", 26, "#FFFFFFFF")])], active=False)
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
            node("beijing_light", rect((0, LIGHT_Y), (560, 560)), [image("ui_pop_panel", "#9C6B3FFF")], active=False),
            node("rewardList_coin", rect((0, COIN_ROW_Y), (520, 160)), [grid(2)]),
            node("rewardList_prop", rect((0, PROP_ROW_Y), (520, 160)), [grid(4)]),
            node("startList", rect((0, BOX_Y), (10, 10))),
            node("openBoxNode", rect((0, BOX_Y), (240, 200)), None, [
                # the plain chest's body and lid: the light pictures of box 2 in its own colours (other boxes set theirs)
                node("OpenBoxImg1", rect((0, 0), (240, 160)), [image("baoxiang_di_zi_1", "#F4A23CFF")]),
                node("OpenBoxImg2", rect(LID_REST, (250, 80)), [image("baoxiang_gai_zi_1", "#E07B28FF")])]),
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
    lift = y0 + 50
    return ('{"name": "TaskView_openbox_node_2_ani", "length": 0.6, "frameRate": 30, "wrapMode": "Once",\n'
            ' "curves": [\n'
            '   {"path": "openBoxNode/OpenBoxImg2", "property": "anchoredPosition.y", "keys": '
            + json.dumps([[0, y0], [0.25, lift], [0.6, y1]]) + '},\n'
            '   {"path": "openBoxNode/OpenBoxImg2", "property": "anchoredPosition.x", "keys": '
            + json.dumps([[0, x0], [0.25, x0 + 30], [0.6, x1]]) + '},\n'
            '   {"path": "openBoxNode/OpenBoxImg2", "property": "localEulerAngles.z", "keys": '
            + json.dumps([[0, 0], [0.25, -10], [0.6, -24]]) + '}\n'
            ' ]}\n')


def main():
    prefabnodes.write(COMMON, "TaskView_openbox_node", chest())
    prefabnodes.write(COMMON, "TaskView_reward_en", banner())
    with open(os.path.join(DATA, "Anim", "Home", "TaskView_openbox_node_2_ani.json"), "w", encoding="utf-8") as f:
        f.write(lid_clip())


if __name__ == "__main__":
    main()
