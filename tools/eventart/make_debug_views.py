#!/usr/bin/python3
"""Writes the layouts of the debug tools' two views (the output is committed; run again only to change it):

  data/Prefab/Debug/DebugLanguageLetterView.json  the letter glyph check: language, nine colour toggles,
                                                  the show button and the grid of letter cells
  data/Prefab/Debug/PotraitTest.json              the portrait test cell

Chinese captions use the debug console's face ("DebugConsoleFont"), which the views register on opening.
No randomness.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import image, node, rect, ref, write  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Prefab", "Debug")
FONT = "DebugConsoleFont"
INK = "#3A2A1AFF"
PANEL = "#FFF3D6FF"
COLOURS = ["blue", "green", "lightblue", "lightgreen", "lightpurple", "lightyellow", "orange", "purple", "red"]


def label(name, value, pos, size, font_size=28, color=INK, align=4, face=FONT):
    fields = {"text": value, "fontSize": font_size, "alignment": align, "color": color, "raycastTarget": False}
    if face:
        fields["font"] = face
    return node(name, rect(pos, size), [{"type": "Text", "fields": fields}])


def toggle(i, colour):
    row, col = divmod(i, 3)
    path = "ContentBg/Colours/" + colour
    return node(colour, rect((-190 + col * 190, 50 - row * 50), (180, 44)),
                [image("ui_btn_round", "#FFFFFFFF", True),
                 {"type": "Toggle", "fields": {"graphic": ref(path + "/Checkmark", "Image"),
                                               "group": ref("ContentBg/Colours", "ToggleGroup"),
                                               "isOn": colour == "blue"}}],
                [node("Checkmark", rect((-68, 0), (28, 28)), [image(None, "#2E7D32FF")]),
                 label("Label", colour, (16, 0), (140, 40), 20, face=None)])


def letter_view():
    # A mid blue-grey cell, so the white glyphs with their dark edge read as on the board.
    cell = node("BaseLetter", rect((0, 0), (84, 104)), [image(None, "#9FB3CCFF")], [
        label("lbLetter", "", (0, 36), (84, 28), 20),
        node("imgLetter", rect((0, -14), (72, 72)), [image(None, "#FFFFFFFF")]),
    ])
    panel = node("ContentBg", rect((0, 0), (620, 1080)), [image("ui_pop_panel", PANEL, True)], [
        label("lbShowLetter", "展示:en", (0, 490), (460, 50), 34),
        node("CloseBtn", rect((250, 474), (64, 64)),
             [image("ui_common_close", "#FFFFFFFF", True),
              {"type": "Button", "fields": {"onClick": [{"target": "", "comp": "DebugLanguageLetterViewLogic",
                                                         "method": "OnClickClose"}]}}]),
        label("lbColor", "语言", (-230, 420), (100, 44), 26, align=5),
        node("LanguageBox", rect((-20, 420), (280, 48)), [image(None, "#FFFFFFFF")], [
            label("lbLanguage", "en", (0, 0), (260, 44), 28)]),
        node("Colours", rect((0, 280), (580, 160)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}],
             [toggle(i, c) for i, c in enumerate(COLOURS)]),
        node("ShowBtn", rect((0, 160), (220, 64)),
             [image("ui_btn_round", "#4CAF50FF", True),
              {"type": "Button", "fields": {"onClick": [{"target": "", "comp": "DebugLanguageLetterViewLogic",
                                                         "method": "OnClickShowLetter"}]}}],
             [label("Label", "展示", (0, 0), (200, 56), 30, "#FFFFFFFF")]),
        node("LettersContent", rect((0, -200), (580, 640)),
             [{"type": "GridLayoutGroup", "fields": {"cellSize": [84, 104], "spacing": [10, 8], "constraint": 1,
                                                     "constraintCount": 6, "childAlignment": 1}}]),
        cell,
    ])
    root = {"name": "DebugLanguageLetterView", "layer": "UI", "components": [
        {"type": "DebugLanguageLetterViewLogic", "fields": {
            "isFullScene": False, "GrayBg": ref("GrayBg", "Image"), "ContentBg": ref("ContentBg", "Image"),
            "lbLanguage": ref("ContentBg/LanguageBox/lbLanguage", "Text"), "lbColor": ref("ContentBg/lbColor", "Text"),
            "lbShowLetter": ref("ContentBg/lbShowLetter", "Text"), "BaseLetter": ref("ContentBg/BaseLetter", "Image"),
            "LettersContent": ref("ContentBg/LettersContent", "RectTransform"),
            "toggleGroup": ref("ContentBg/Colours", "ToggleGroup")}}],
        "children": [node("GrayBg", None, [image(None, "#00000099", True)]), panel]}
    return root


def portrait_test():
    return {"name": "PotraitTest", "layer": "UI", "components": [
        {"type": "PotraitTestLogic", "fields": {"isFullScene": False, "back": ref("back", "Image"),
                                                "character_name": ref("back/character_name", "Text"),
                                                "express_name": ref("back/express_name", "Text")}}],
        "children": [node("back", rect((0, 0), (420, 170)), [image("ui_pop_panel", "#FFFFFFFF")], [
            label("character_name", "", (0, 30), (380, 50), 32),
            label("express_name", "", (0, -34), (380, 44), 26, "#7A5A3AFF")])]}


def main():
    write(OUT, "DebugLanguageLetterView", letter_view())
    write(OUT, "PotraitTest", portrait_test())


if __name__ == "__main__":
    main()
