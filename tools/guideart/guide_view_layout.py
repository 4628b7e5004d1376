#!/usr/bin/env python3
"""Writes the tutorial's guide view (the output is committed; run again only to change it):

  data/Prefab/Guide/GuideView.json   the view with its five overlays and the booster unlock's parts

Every overlay is stretched over the screen: "Spotlight" (its darkening "black_bg", a clear image that
the spotlight's material darkens but for the hole, and that takes the taps it darkens), "Highlight",
"Finger", "Dialogue" and "Intercept" (a clear full-screen image that catches every touch while the touch
mask is up). "NewFuncBg" darkens the level while a booster's badge "OpenBtnBg" grows in and flies to its
button; both start hidden. No randomness: a run reproduces the committed file.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import image, node, ref, write  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Prefab", "Guide")
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]}
CENTRE = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [100, 100]}
CLEAR = "#00000000"


def overlay(name, logic, comps=None, children=None):
    return node(name, dict(STRETCH), [{"type": logic}] + (comps or []), children)


def guide_view():
    spotlight = overlay("Spotlight", "SpotlightViewLogic", None,
                        [node("black_bg", dict(STRETCH), [image(color=CLEAR, raycast=True)])])
    spotlight["components"][0]["fields"] = {"black_bg": ref("Spotlight/black_bg")}
    kids = [spotlight,
            overlay("Highlight", "HighlightViewLogic"),
            overlay("Finger", "FingerViewLogic"),
            overlay("Dialogue", "DialogueViewLogic"),
            overlay("Intercept", "InterceptViewLogic", [image(color=CLEAR, raycast=True)]),
            node("NewFuncBg", dict(STRETCH), [image(color="#00000099")], active=False),
            node("OpenBtnBg", dict(CENTRE), [image()], active=False)]
    fields = {n: ref(n) for n in ("Spotlight", "Highlight", "Finger", "Dialogue", "Intercept", "NewFuncBg",
                                  "OpenBtnBg")}
    fields["isFullScene"] = False
    return node("GuideView", dict(STRETCH), [{"type": "GuideViewLogic", "fields": fields}], kids)


if __name__ == "__main__":
    write(OUT, "GuideView", guide_view())
    print("wrote", os.path.join(OUT, "GuideView.json"))
