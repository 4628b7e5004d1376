"""Layouts of the story's screen views: the curtain (iris and black fade), the UI animation holder and
the town effect holder. Plain layouts without pictures of their own; run by make_task_art.py."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFAB = os.path.join(ROOT, "data", "Prefab", "Story")


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]}


def write(name, obj):
    os.makedirs(PREFAB, exist_ok=True)
    with open(os.path.join(PREFAB, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def curtain_view():
    # The iris image blocks taps while it shows; its material takes the opening ("_Center", "_Silder").
    write("CurtainView", {"name": "CurtainView", "layer": "UI", "rect": stretch(), "components": [
        {"type": "CurtainViewLogic", "fields": {
            "black_bg": {"ref": "black_bg", "comp": "Image"}, "title": {"ref": "title", "comp": "Text"},
            "curtain": {"ref": "curtain", "comp": "Image"}, "sliderText": "_Silder"}}],
        "children": [
            {"name": "black_bg", "rect": stretch(), "components": [
                {"type": "Image", "fields": {"color": "#000000FF", "raycastTarget": True}}]},
            {"name": "title", "active": False,
             "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0],
                      "size": [560, 120]},
             "components": [{"type": "Text", "fields": {"text": "", "fontSize": 40, "alignment": 4,
                                                        "color": "#FFFFFFFF", "raycastTarget": False}}]},
            {"name": "curtain", "active": False, "rect": stretch(), "components": [
                {"type": "Image", "fields": {"color": "#00000000", "raycastTarget": True}}]}]})


def animation_view():
    write("AnimationView", {"name": "AnimationView", "layer": "UI", "rect": stretch(),
                            "components": [{"type": "AnimationViewLogic"}]})


def effect_view():
    write("EffectView", {"name": "EffectView", "layer": "TownView", "components": [{"type": "EffectViewLogic"}]})


def make_story_screen_views():
    curtain_view()
    animation_view()
    effect_view()


if __name__ == "__main__":
    make_story_screen_views()
