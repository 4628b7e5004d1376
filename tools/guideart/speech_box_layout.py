#!/usr/bin/env python3
"""Writes the tutorial's speech box (the output is committed; run again only to change it):

  data/Prefab/Guide/GuideChaDialog.json   one box with its four variants and the tap hint

A variant is a panel (420 x 100) with the guide's head on its left and the text beside it; the two
button variants, 116 high, put the got-it button under a shorter text, each 10 units inside its rim. "TextDialog" and "BtnDialog" are the
word-game build's, "MainDialog" and "MainBtnDialog" the main build's. Every variant starts hidden and
carries an arrow under it, at scale 0 until a box asks for it. The pictures come from
badge_and_box_art.py. No randomness: a run reproduces the committed file.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import button, image, node, rect, ref, text, write  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Prefab", "Guide")
W, H = 420, 100
H_BTN = 116  # a got-it variant: a 52-unit text over a 44-unit button, 10 units inside the rims
INK = [0.25, 0.16, 0.1, 1]
MIDDLE_CENTER = 4


def label(name, r, size, color=INK, enabled=True, fit=False):
    t = text("", size, color, MIDDLE_CENTER)
    if not enabled:
        t["enabled"] = False
    if fit:  # a guide line longer than the box shrinks to fit it rather than losing its last line
        t["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": 18, "resizeTextMaxSize": size})
    return node(name, r, [t])


def variant(name, main, with_btn):
    h = H_BTN if with_btn else H
    text_h = 52 if with_btn else H - 24
    text_w = W - 128
    kids = [node("Head", rect((-W / 2 + 56, 0), (88, 88)), [image("ui_guide_head")]),
            node("TextPart", rect((48, 22 if with_btn else 0), (text_w, text_h)), [],
                 [label("Text", rect((0, 0), (text_w, text_h)), 30, fit=True),
                  label("TextCopy", rect((0, 0), (text_w, text_h)), 30, enabled=False)])]  # measures only
    fields = {"textObj": ref(name + "/TextPart/Text"), "textObjCopy": ref(name + "/TextPart/TextCopy"),
              "HeadTransform": ref(name + "/Head"), "TextTransform": ref(name + "/TextPart"),
              "EffectJiantouWu": ref(name + "/Arrow")}
    if with_btn:
        kids.append(node("GotitBtn", rect((48, -26), (160, 44)),
                         [image("ui_guide_gotit", raycast=True), button(name, "GuideDialog", "OnGotoClick", "AniButton")],
                         [label("Text", rect((0, 0), (160, 44)), 24, [1, 1, 1, 1])]))
        fields["GotItBtn"] = ref(name + "/GotitBtn")
        fields["BtnTransform"] = ref(name + "/GotitBtn")
    arrow = node("Arrow", rect((0, -h / 2 - 18), (44, 34)), [image("ui_guide_arrow")])
    arrow["rect"]["scale"] = [0, 0, 0]
    kids.append(arrow)
    return node(name, rect((0, 0), (W, h)),
                [{"type": "CanvasGroup"}, image("ui_guide_box_main" if main else "ui_guide_box_word"),
                 {"type": "GuideDialog", "fields": fields}], kids, active=False)


def speech_box():
    tap = label("TapText", rect((0, -H / 2 - 28), (W, 36)), 24)
    tap["active"] = False
    names = ("TextDialog", "BtnDialog", "MainDialog", "MainBtnDialog")
    return node("GuideChaDialog", rect((0, 0), (W, H)),
                [{"type": "GuideChaDialog", "fields": dict({n: ref(n) for n in names}, TapText=ref("TapText"))}],
                [variant("TextDialog", False, False), variant("BtnDialog", False, True),
                 variant("MainDialog", True, False), variant("MainBtnDialog", True, True), tap])


if __name__ == "__main__":
    write(OUT, "GuideChaDialog", speech_box())
    print("wrote", os.path.join(OUT, "GuideChaDialog.json"))
