#!/usr/bin/python3
"""Writes the layouts of the debug tools' two views (the output is committed; run again only to change it):

  data/Prefab/Debug/DebugLanguageLetterView.json  the letter glyph check: language, nine colour toggles,
                                                  the show button and the grid of letter cells
  data/Prefab/Debug/PotraitTest.json              the portrait test cell
  data/Prefab/Debug/EditLevelView.json            the level editor's panel: sixteen buttons, three toggles,
                                                  two drop-downs, the angle field, the message, trace and
                                                  loading labels, the loading cover and the collect-item
                                                  panel with its word cell (no button is bound: the panel
                                                  binds them itself, and nothing in the game opens it)

Chinese captions use the debug console's face ("DebugConsoleFont"), which the views register on opening.
No randomness.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import fit_screen, image, node, rect, ref, write  # noqa: E402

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
        "children": [node("GrayBg", None, [image(None, "#00000099", True), fit_screen()]), panel]}
    return root


def portrait_test():
    return {"name": "PotraitTest", "layer": "UI", "components": [
        {"type": "PotraitTestLogic", "fields": {"isFullScene": False, "back": ref("back", "Image"),
                                                "character_name": ref("back/character_name", "Text"),
                                                "express_name": ref("back/express_name", "Text")}}],
        "children": [node("back", rect((0, 0), (420, 170)), [image("ui_pop_panel", "#FFFFFFFF")], [
            label("character_name", "", (0, 30), (380, 50), 32),
            label("express_name", "", (0, -34), (380, 44), 26, "#7A5A3AFF")])]}


EDITOR_INK = "#F4ECDCFF"
EDITOR_BTN = "#5B7FA6FF"
EDITOR_FIELD = "#FFFFFFFF"


def editor_button(name, caption, pos, size=(132, 52), colour=EDITOR_BTN, face=FONT):
    # Unbound on purpose: EditLevelViewLogic.InitListeners would bind them.
    return node(name, rect(pos, size), [image("ui_btn_round", colour, True), {"type": "Button", "fields": {}}],
                [label("Label", caption, (0, 0), (size[0] - 8, size[1] - 6), 22, "#FFFFFFFF", face=face)])


def editor_toggle(name, caption, pos, on=False):
    path = "Panel/NormalEditView/" + name
    return node(name, rect(pos, (120, 44)), [image(None, "#00000000", True),
                                              {"type": "Toggle", "fields": {"graphic": ref(path + "/Box/Checkmark",
                                                                                            "Image"),
                                                                            "isOn": on}}],
                [node("Box", rect((-41, 0), (34, 34)), [image(None, EDITOR_FIELD)],
                      [node("Checkmark", rect((0, 0), (24, 24)), [image(None, "#2E7D32FF")])]),
                 label("Label", caption, (18, 0), (80, 40), 22, EDITOR_INK, align=3)])


def editor_dropdown(name, pos, path, size=(240, 48)):
    w, h = size
    item = node("Item", rect((0, 0), (w, 40)), [image(None, "#FFFFFFFF", True), {"type": "Toggle", "fields": {
        "graphic": ref(path + "/Template/Content/Item/Item Checkmark", "Image")}}], [
        node("Item Checkmark", rect((-w / 2 + 16, 0), (14, 14)), [image(None, "#2E7D32FF")]),
        label("Item Label", "", (12, 0), (w - 40, 36), 20, INK, align=3, face=None)])
    template = node("Template", rect((0, 0), (w, 160), anchor=(0.5, 0), pivot=(0.5, 1)),
                    [image(None, "#E8E0D0FF", True)],
                    [node("Content", rect((0, 0), (w, 160), anchor=(0.5, 1), pivot=(0.5, 1)),
                          [{"type": "VerticalLayoutGroup", "fields": {"childControlHeight": False,
                                                                      "childForceExpandHeight": False}}], [item])],
                    active=False)
    return node(name, rect(pos, size), [image(None, EDITOR_FIELD, True), {"type": "Dropdown", "fields": {
        "template": ref(path + "/Template", "RectTransform"), "captionText": ref(path + "/Label", "Text"),
        "itemText": ref(path + "/Template/Content/Item/Item Label", "Text")}}], [
        label("Label", "", (-14, 0), (w - 44, h - 6), 22, INK, align=3, face=None),
        node("Arrow", rect((w / 2 - 18, 0), (20, 20)), [image(None, "#5B7FA6FF")]),
        template])


def editor_caption(name, value, pos, size=(110, 44)):
    return label(name, value, pos, size, 22, EDITOR_INK, align=5)


def collect_word_cell():
    path = "Panel/EditCollectItemPanel/Item"
    return node("Item", rect((0, 0), (520, 56)), [image(None, "#3C5470FF"), {"type": "EditCollectWordItem", "fields": {
        "WordBtn": ref(path + "/WordBtn", "Button"), "AddBtn": ref(path + "/AddBtn", "Button"),
        "DeleteBtn": ref(path + "/DeleteBtn", "Button"), "WordText": ref(path + "/WordBtn/WordText", "Text"),
        "ItemIdDropdown": ref(path + "/ItemIdDropdown", "Dropdown"),
        "ItemCountInput": ref(path + "/ItemCountInput", "InputField")}}], [
        node("WordBtn", rect((-190, 0), (130, 46)), [image(None, EDITOR_FIELD, True), {"type": "Button", "fields": {}}],
             [label("WordText", "", (0, 0), (124, 40), 22, INK, face=None)]),
        editor_dropdown("ItemIdDropdown", (-30, 0), path + "/ItemIdDropdown", (170, 46)),
        node("ItemCountInput", rect((100, 0), (70, 46)), [image(None, EDITOR_FIELD, True), {
            "type": "InputField", "fields": {"textComponent": ref(path + "/ItemCountInput/Text", "Text"),
                                             "placeholder": ref(path + "/ItemCountInput/Placeholder", "Text"),
                                             "contentType": 2}}], [
            label("Text", "", (0, 0), (64, 40), 22, INK, face=None),
            label("Placeholder", "0", (0, 0), (64, 40), 22, "#9A9A9AFF", face=None)]),
        editor_button("AddBtn", "+", (175, 0), (52, 46), face=None),
        editor_button("DeleteBtn", "-", (233, 0), (52, 46), "#B5533CFF", face=None),
    ], active=False)


def collect_item_panel():
    path = "Panel/EditCollectItemPanel"
    return node("EditCollectItemPanel", rect((0, -20), (560, 560)), [image(None, "#2A3C52FF", True), {
        "type": "EditCollectItemPanel", "fields": {
            "CancelBtn": ref(path + "/CancelBtn", "Button"), "AddWordBtn": ref(path + "/AddWordBtn", "Button"),
            "DeleteAllBtn": ref(path + "/DeleteAllBtn", "Button"), "SaveAllBtn": ref(path + "/SaveAllBtn", "Button"),
            "ShowItemBtn": ref(path + "/ShowItemBtn", "Button"), "ItemParent": ref(path + "/ItemParent", "RectTransform"),
            "Item": ref(path + "/Item", "EditCollectWordItem")}}], [
        label("Title", "收集物品", (0, 250), (400, 44), 26, EDITOR_INK),
        node("ItemParent", rect((0, 20), (520, 380)), [{"type": "VerticalLayoutGroup", "fields": {
            "spacing": 6, "childControlHeight": False, "childForceExpandHeight": False}}]),
        collect_word_cell(),
        editor_button("AddWordBtn", "添加单词", (-210, -230), (100, 50)),
        editor_button("ShowItemBtn", "展示", (-105, -230), (100, 50)),
        editor_button("SaveAllBtn", "全部保存", (0, -230), (100, 50)),
        editor_button("DeleteAllBtn", "全部删除", (105, -230), (100, 50), "#B5533CFF"),
        editor_button("CancelBtn", "取消", (210, -230), (100, 50), "#8A8A8AFF"),
    ], active=False)


def edit_level_view():
    n = "Panel/NormalEditView/"
    normal = node("NormalEditView", rect((0, 0), (600, 700)), [], [
        editor_caption("TypeCaption", "类型", (-240, 230)),
        editor_button("RotateBtn", "旋转", (-115, 230)),
        editor_button("MoveBtn", "移动", (25, 230)),
        editor_button("ChooseCenterBtn", "选择中心", (165, 230)),
        editor_caption("MoveCaption", "移动", (-240, 166)),
        editor_button("UpBtn", "↑", (-115, 166), (62, 52), face=None),
        editor_button("DownBtn", "↓", (-45, 166), (62, 52), face=None),
        editor_button("LeftBtn", "←", (25, 166), (62, 52), face=None),
        editor_button("RightBtn", "→", (95, 166), (62, 52), face=None),
        label("MoveTranceText", "", (215, 166), (150, 44), 26, EDITOR_INK, align=3, face=None),
        editor_caption("AngleCaption", "角度", (-240, 102)),
        node("AngleInput", rect((-115, 102), (132, 48)), [image(None, EDITOR_FIELD, True), {
            "type": "InputField", "fields": {"textComponent": ref(n + "AngleInput/Text", "Text"),
                                             "placeholder": ref(n + "AngleInput/Placeholder", "Text"),
                                             "contentType": 2, "characterLimit": 4}}], [
            label("Text", "", (0, 0), (120, 44), 24, INK, face=None),
            label("Placeholder", "90", (0, 0), (120, 44), 24, "#9A9A9AFF", face=None)]),
        editor_toggle("RotateDirToggle", "顺时针", (55, 102)),
        editor_button("AdjustBtn", "调整", (205, 102), (110, 52)),
        editor_caption("WordCaption", "单词", (-240, 38)),
        editor_dropdown("WordsDropDown", (-85, 38), n + "WordsDropDown", (200, 48)),
        editor_toggle("RotateToggle", "旋转", (85, 38)),
        editor_toggle("MoveToggle", "移动", (215, 38)),
        editor_button("ShowWordBtn", "显示单词", (-115, -26)),
        editor_button("ClearWordBtn", "清除单词", (25, -26), colour="#B5533CFF"),
        label("DropdownTraceText", "", (190, -26), (180, 44), 24, EDITOR_INK, align=3, face=None),
        editor_caption("TriggerCaption", "触发词", (-240, -90)),
        editor_dropdown("TriggerWordDropDown", (-65, -90), n + "TriggerWordDropDown"),
        editor_button("SaveTriggerWordBtn", "保存触发词", (155, -90), (150, 52)),
        editor_button("ShowBtn", "展示", (-210, -170), (100, 56)),
        editor_button("SaveBtn", "保存", (-105, -170), (100, 56), "#4C9A52FF"),
        editor_button("CancelBtn", "取消", (0, -170), (100, 56), "#8A8A8AFF"),
        editor_button("DeleteAllBtn", "全部删除", (105, -170), (100, 56), "#B5533CFF"),
        editor_button("SaveLevelBtn", "保存关卡", (210, -170), (100, 56), "#4C9A52FF"),
    ])
    loading = node("Loading", None, [image(None, "#000000B0", True), fit_screen()], [
        label("LoadingText", "", (0, 0), (520, 60), 30, "#FFFFFFFF")], active=False)
    # Over the letter wheel, so that the board being edited stays in sight.
    panel = node("Panel", rect((0, -230), (620, 640)), [image(None, "#1E2B3AF2", True)], [
        label("Title", "关卡编辑", (0, 285), (400, 44), 28, EDITOR_INK),
        label("MsgText", "", (0, -262), (580, 44), 24, "#FFE08AFF"),
        normal, collect_item_panel()])
    fields = {"isFullScene": False}
    for b in ["AdjustBtn", "SaveTriggerWordBtn", "ShowWordBtn", "ClearWordBtn", "RotateBtn", "ChooseCenterBtn",
              "MoveBtn", "UpBtn", "DownBtn", "LeftBtn", "RightBtn", "ShowBtn", "SaveBtn", "CancelBtn", "DeleteAllBtn",
              "SaveLevelBtn"]:
        fields[b] = ref("Panel/NormalEditView/" + b, "Button")
    for t in ["RotateToggle", "MoveToggle", "RotateDirToggle"]:
        fields[t] = ref("Panel/NormalEditView/" + t, "Toggle")
    for d in ["WordsDropDown", "TriggerWordDropDown"]:
        fields[d] = ref("Panel/NormalEditView/" + d, "Dropdown")
    fields.update({
        "AngleInput": ref("Panel/NormalEditView/AngleInput", "InputField"),
        "MsgText": ref("Panel/MsgText", "Text"), "LoadingText": ref("Loading/LoadingText", "Text"),
        "MoveTranceText": ref("Panel/NormalEditView/MoveTranceText", "Text"),
        "DropdownTraceText": ref("Panel/NormalEditView/DropdownTraceText", "Text"),
        "Loading": ref("Loading"), "NormalEditView": ref("Panel/NormalEditView"),
        "EditPanelList": [ref("Panel/EditCollectItemPanel", "EditCollectItemPanel")]})
    return {"name": "EditLevelView", "layer": "UI",
            "components": [{"type": "EditLevelViewLogic", "fields": fields}],
            "children": [panel, loading]}


def main():
    write(OUT, "DebugLanguageLetterView", letter_view())
    write(OUT, "PotraitTest", portrait_test())
    write(OUT, "EditLevelView", edit_level_view())


if __name__ == "__main__":
    main()
