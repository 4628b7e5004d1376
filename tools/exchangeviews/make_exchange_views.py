#!/usr/bin/env python3
"""Writes the layout of the exchange event's view in its least form (the output is committed; run again only
to change it):

  data/Prefab/Exchange/NoviceExchangeView.json  a dimmed backdrop, the panel and its close button; the
                                                skin list, progress and play button come with the event

Run from the repository root: python3 tools/exchangeviews/make_exchange_views.py
"""
import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
from prefabnodes import button, image, node, rect, ref  # noqa: E402
import prefabnodes  # noqa: E402

ROOT = os.path.dirname(TOOLS)
PREFAB = os.path.join(ROOT, "data", "Prefab", "Exchange")


def exchange_view():
    backdrop = node("GrayBg", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
                               "size": [0, 0]}, [image(None, "#000000B0", raycast=True)])
    panel = node("ContentNode", rect((0, 0), (600, 820)), None, [
        node("Content", rect((0, 0), (600, 820)), [image("ui_cosplay_panel")], [
            node("CloseBtn", rect((262, 372), (84, 84)), [image("ui_cosplay_back", raycast=True),
                                                          button("", "NoviceExchangeViewLogic", "OnClickClose")])])])
    root = {"name": "NoviceExchangeView", "layer": "UI", "components": [{"type": "NoviceExchangeViewLogic", "fields": {
        "isFullScene": False,
        "GrayBg": ref("GrayBg", "Image"),
        "ContentNode": ref("ContentNode", "RectTransform"),
        "CloseBtn": ref("ContentNode/Content/CloseBtn", "Button"),
    }}], "children": [backdrop, panel]}
    prefabnodes.write(PREFAB, "NoviceExchangeView", root)


if __name__ == "__main__":
    exchange_view()
