#!/usr/bin/env python3
"""Writes the layouts of the two permission pop-ups (notifications, privacy tracking).

Run from the repository root: python3 tools/platformviews/make_permission_views.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from prefabnodes import fit_screen  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "Prefab", "Platform")


def rect(amin, amax, pivot, pos, size):
    return {"anchorMin": amin, "anchorMax": amax, "pivot": pivot, "pos": pos, "size": size}


def text(name, r, size=28, color="#3A3A3AFF", align=4):
    return {"name": name, "rect": r,
            "components": [{"type": "Text", "fields": {"text": "", "fontSize": size, "alignment": align,
                                                       "color": color, "raycastTarget": False}}]}


def image(name, r, sprite=None, color="#FFFFFFFF", raycast=False, children=None, full_screen=False):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    node = {"name": name, "rect": r, "components": [{"type": "Image", "fields": fields}]}
    if full_screen:
        node["components"].append(fit_screen())
    if children:
        node["children"] = children
    return node


def button(logic, name, r, method, color, label=None, sprite="ui_btn_round"):
    node = image(name, r, sprite, color, True)
    node["components"].append({"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic, "method": method}]}})
    if label:
        node["children"] = [text(label, rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), 30, "#FFFFFFFF")]
    return node


# Each pop-up's picture: a bell asks for notifications, a shield for the tracking permission.
PICTURES = {"PushNoticeViewLogic": "ui_notice_bell", "PrivacyTrackViewLogic": "ui_privacy_shield"}


def layout(view, logic, with_notice):
    centre = [0.5, 0.5]
    panel_children = [
        image("CommonBgUI1", rect([0, 0], [1, 1], centre, [0, 0], [-20, -20]), "ui_loading_panel", "#FFF7E8FF"),
        text("TitleTxt", rect([0, 1], [1, 1], [0.5, 1], [0, -30], [-60, 60]), 34),
        button(logic, "CloseBtn", rect([1, 1], [1, 1], centre, [-44, -44], [64, 64]), "OnClickClose", "#FFFFFFFF",
               sprite="ui_common_close"),
        image("ImgIconReward", rect(centre, centre, centre, [0, 130], [120, 120]), PICTURES[logic]),
        text("InfoText", rect([0, 0.5], [1, 0.5], centre, [0, -10], [-80, 140]), 26, align=0),
        button(logic, "LaterBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [-130, 30], [220, 84]), "OnClickLater", "#9E9E9EFF",
               "LaterBtnText"),
        button(logic, "YesBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [130, 30], [220, 84]), "OnClickYes", "#4CB050FF",
               "YesBtnText"),
        # The reward hint belongs to the notifications pop-up (its view shows it until the reward is given).
        {"name": "TipNode", "active": with_notice,
         "rect": rect(centre, centre, centre, [0, -120], [420, 56]), "children": [
            # A dark brown veil, so the white words read on the light panel (a light grey pill swallowed them).
            image("ImgTipBg", rect([0, 0], [1, 1], centre, [0, 0], [0, 0]), "ui_btn_round", "#5A3A1EE6"),
            image("ImgTipIcon", rect([0, 0.5], [0, 0.5], [0, 0.5], [10, 0], [44, 44]), "icon_hint"),
            # The view writes the tip with the reward's count ("Push_Reward_Tip") and sets the item's picture.
            text("TextTip", rect([0, 0], [1, 1], centre, [30, 0], [-70, 0]), 24, "#FFFFFFFF"),
        ]},
    ]
    # The back key closes the pop-up itself; without the flag it would go on to the view beneath (the
    # settings the notifications pop-up was opened from).
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True,
              "GrayBg": {"ref": "GrayBg", "comp": "Image"},
              "ContentNode": {"ref": "ContentNode", "comp": "Image"},
              "CommonBgUI1": {"ref": "ContentNode/CommonBgUI1", "comp": "Image"},
              "TitleTxt": {"ref": "ContentNode/TitleTxt", "comp": "Text"},
              "CloseBtn": {"ref": "ContentNode/CloseBtn", "comp": "Button"},
              "ImgIconReward": {"ref": "ContentNode/ImgIconReward", "comp": "Image"},
              "LaterBtn": {"ref": "ContentNode/LaterBtn", "comp": "Button"},
              "LaterBtnText": {"ref": "ContentNode/LaterBtn/LaterBtnText", "comp": "Text"},
              "YesBtn": {"ref": "ContentNode/YesBtn", "comp": "Button"},
              "YesBtnText": {"ref": "ContentNode/YesBtn/YesBtnText", "comp": "Text"},
              "InfoText": {"ref": "ContentNode/InfoText", "comp": "Text"},
              "TipNode": {"ref": "ContentNode/TipNode"},
              "ImgTipBg": {"ref": "ContentNode/TipNode/ImgTipBg", "comp": "Image"},
              "ImgTipIcon": {"ref": "ContentNode/TipNode/ImgTipIcon", "comp": "Image"},
              "TextTip": {"ref": "ContentNode/TipNode/TextTip", "comp": "Text"}}
    if with_notice:
        # Bound for the view, but only Yes accepts: the button stays hidden, takes no tap and calls nothing (an
        # unseen band answering as Yes accepted taps on the tip row and the empty band under it).
        panel_children.append(dict(image("NoticeBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 130], [300, 56]),
                                         "ui_btn_round", "#00000000"), active=False))
        panel_children[-1]["components"].append({"type": "Button", "fields": {"onClick": []}})
        # Bound for the view, but nothing writes it: the tip row shows the reward, so the line stays hidden.
        panel_children.append(dict(text("RewardText", rect(centre, centre, centre, [0, 40], [300, 40]), 26), active=False))
        fields["NoticeBtn"] = {"ref": "ContentNode/NoticeBtn", "comp": "Button"}
        fields["RewardText"] = {"ref": "ContentNode/RewardText", "comp": "Text"}
    return {"name": view, "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [image("GrayBg", None, None, "#00000099", True, full_screen=True),
                         dict(image("ContentNode", rect(centre, centre, centre, [0, 0], [560, 640]), "ui_pop_panel"),
                              children=panel_children)]}


def clean(node):
    if isinstance(node, dict):
        return {k: clean(v) for k, v in node.items() if v is not None}
    if isinstance(node, list):
        return [clean(v) for v in node]
    return node


def main():
    os.makedirs(OUT, exist_ok=True)
    for view, logic, notice in (("PushNoticeView", "PushNoticeViewLogic", True),
                                ("PrivacyTrackView", "PrivacyTrackViewLogic", False)):
        with open(os.path.join(OUT, view + ".json"), "w", encoding="utf-8") as f:
            json.dump(clean(layout(view, logic, notice)), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
