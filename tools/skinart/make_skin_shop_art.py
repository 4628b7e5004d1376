#!/usr/bin/env python3
"""Writes the decoration shop of the default data pack (the output is committed; run again to change it):

  data/Config/MoneyForSkin.json          the themes (below)
  data/Config/Condition.json             condition 37, the shop's opening (added or replaced)
  data/Config/Lang/Lang_UI_en.json       the shop's texts (added or replaced)
  data/Atlas/ui_moneyforskin/*.png       theme backgrounds, the cells, the star price icon (the rules picture
                                         "complete_<language>" is the shop art's, the rules' picture
                                         ui_money_for_skin_help.png tools/helpart's)
  data/Prefab/Skins/MoneyForSkinView.json      the shop with its theme cell and skin cell templates
  data/Prefab/Skins/MoneyForSkinHelpView.json  the rules pop-up with its two clips
  data/Anim/Skins/RankingHelpView_begin_ani.json, RankingHelpView_over_ani.json
  data/Prefab/Home/Icons/MoneyForSkinIconUIView.json   the home screen's shop icon (its caption plate "Decor")

Themes: 1 "Garden" (task 1001, area 1: open from task day 2) with buyable, unbuilt and owned-at-start
skins priced in coins, diamonds and stars and an entry of another type; 2 "Harbour" (task 1101, area 2);
3 "Grand" (task 1201, area 3); the list's closing cell says that more are on their way. Pure Python,
deterministic.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(HERE)
sys.path.insert(0, TOOLS)
import pngfile  # noqa: E402
from listtable import write_list_table as write_table  # noqa: E402
from prefabnodes import button, caption_plate, fit_screen, image, node, press_catcher, rect, ref, text, write  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_moneyforskin")
INK = "#5A3A1EFF"
WHITE = "#FFFFFFFF"
CLEAR = (0, 0, 0, 0)

# (id, task, [(type, slot, skin, item, price)])
THEMES = [
    (1, 1001, [(2, 1003, 2, 1002, 3), (2, 1003, 3, 1001, 800), (2, 1004, 2, 1004, 20), (2, 1010, 2, 1002, 4),
               (1, 1001, 2, 1001, 300), (2, 1030, 2, 1002, 5), (2, 1060, 2, 1001, 900), (2, 1004, 3, 1002, 6)]),
    (2, 1101, [(2, 2002, 2, 1002, 4), (2, 2003, 2, 1001, 1200), (2, 2013, 2, 1004, 30), (2, 2014, 2, 1002, 6)]),
    (3, 1201, [(2, 2016, 2, 1002, 8), (2, 2286, 2, 1004, 40)]),
]
# deep enough that the white titles read on the cards, and on their grey look while a theme is closed
THEME_COLOURS = {1: (90, 150, 70), 2: (80, 130, 190), 3: (180, 110, 60)}
OPEN_STAGE = 8
TEXTS = [
    ("UIMain_Decor", "Decor"),
    ("Decoration_Shop_title", "Decoration Shop"), ("Decorationtitle_1", "Garden Charm"),
    ("Decorationtitle_2", "Harbour Lights"), ("Decorationtitle_3", "Grand Avenue"),
    ("Tip_WaitintForUpdate", "More in the next update!"), ("Complete", "Complete"),
    ("Unlocking_conditions", "Opens after area {#0}"), ("Decoration_title1", "Build this spot first."),
    ("Decoration_title", "Buy the skins of this theme in order."), ("Thanksgiving_tips", "Theme preview"),
    ("Guide_Star1", "Win levels"), ("Decoration_Shop_Guide1", "Each theme opens as your town grows."),
    ("Decoration_Shop_Guide", "Buy its looks one by one with coins, gems or stars."), ("Guide_Star4", "Let's go!"),
    ("Click_continue", "Tap to continue"),
]
# Keys other screens show too: added when missing, never rewritten.
SHARED = {"Tip_WaitintForUpdate", "Guide_Star1", "Guide_Star4", "Click_continue", "Complete", "Decoration_title"}


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["list"]


def tables():
    rows = [{"id": i, "reward": ";".join("%d|%d|%d,%d|%d" % e for e in entries), "task": task}
            for i, task, entries in THEMES]
    write_table(os.path.join(DATA, "Config", "MoneyForSkin.json"), rows)
    path = os.path.join(DATA, "Config", "Condition.json")
    with open(path, encoding="utf-8") as f:
        cond = json.load(f)
    cond["conditionList"] = [c for c in cond["conditionList"] if c["Id"] != 37] + [
        {"Id": 37, "DisappearNext": 0, "LogicType": 1,
         "contentList": [{"ConditionType": 1, "Operation": 4, "Param": OPEN_STAGE}]}]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(cond, f, indent=2, ensure_ascii=False)
        f.write("\n")
    path = os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json")
    # Texts of themes the shop no longer has are taken out.
    old = [r for r in read_rows(path) if not (r["key"].startswith("Decorationtitle_") and
                                              r["key"] not in {"Decorationtitle_%d" % t[0] for t in THEMES})]
    have = {r["key"] for r in old}
    new = {k: v for k, v in TEXTS if not (k in SHARED and k in have)}
    out = [{"key": r["key"], "value": new.pop(r["key"])} if r["key"] in new else r for r in old]
    out += [{"key": k, "value": v} for k, v in TEXTS if k in new]
    write_table(path, out)


# ---------------------------------------------------------------- pictures

def png(name, w, h, shade):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw += bytes(shade(x, y))
    os.makedirs(ATLAS, exist_ok=True)
    pngfile.save_rgba(os.path.join(ATLAS, name + ".png"), w, h, raw)


def inside(x, y, x0, y0, w, h, r):
    cx = min(max(x, x0 + r), x0 + w - r)
    cy = min(max(y, y0 + r), y0 + h - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def card(fill, rim, band=20, top=0.35):
    """A rounded card of `fill` with a `rim`, its top band (`top` of its height) `band` lighter (darker when
    negative)."""
    def shade(x, y, w, h):
        if not inside(x, y, 0, 0, w, h, 18):
            return CLEAR
        if not inside(x, y, 4, 4, w - 8, h - 8, 14):
            return rim + (255,)
        return tuple(max(0, min(255, c + (band if y < h * top else 0))) for c in fill) + (255,)
    return shade


def star(x, y, cx, cy, r):
    import math
    a = math.atan2(y - cy, x - cx)
    d = math.hypot(x - cx, y - cy)
    k = (math.cos(5 * (a + math.pi / 2)) + 1) / 2
    return d <= r * (0.48 + 0.52 * k)


def pictures():
    for tid, colour in THEME_COLOURS.items():
        rim = tuple(max(0, c - 60) for c in colour)
        # drawn at the size the list shows them (a small picture stretched to a card blurs and steps its rim)
        # the title's band along the top a shade darker than the card, so that the white title reads on it
        png("ui_money_for_skin_itembg%d" % tid, 540, 140, lambda x, y, s=card(colour, rim, -25, 0.45): s(x, y, 540, 140))
    png("ui_money_for_skin_cell", 240, 200, lambda x, y: card((255, 246, 228), (214, 170, 120))(x, y, 240, 200))
    png("uimain_star", 48, 48, lambda x, y: (250, 200, 40, 255) if star(x, y, 24, 25, 22) else CLEAR)
    # a light padlock, tinted dark where it lies on a light skin cell and left light on a theme's card
    png("ui_money_for_skin_lock", 48, 48, lambda x, y: (250, 246, 238, 255) if (inside(x, y, 8, 20, 32, 24, 5) or (
        (x - 24) ** 2 + (y - 20) ** 2 <= 121 and (x - 24) ** 2 + (y - 20) ** 2 >= 49 and y < 22)) else CLEAR)
    png("ui_money_for_skin_done", 48, 48, lambda x, y: (90, 180, 90, 255) if (x - 24) ** 2 + (y - 24) ** 2 <= 484 else CLEAR)
    png("ui_money_for_skin_icon", 84, 84, shop_front)
    # the theme's progress bar, drawn at the size the cell shows it so that its round ends stay smooth
    for name, colour in (("ui_money_for_skin_bar_bg", (120, 90, 70, 255)), ("ui_money_for_skin_bar_fill", (120, 210, 90, 255))):
        pngfile.save_rgba(os.path.join(ATLAS, name + ".png"), 340, 34, pngfile.supersampled(
            340, 34, lambda x, y, c=colour: c if pngfile.in_rounded(x, y, 0, 0, 340, 34, 17) else CLEAR, 3))


def shop_front(x, y):
    """The home icon: a little shop under a striped awning, with a flower pot at its door."""
    if 8 <= x < 76 and 10 <= y < 30 and (x - 8) // 8 % 2 == 0:
        return (230, 80, 90, 255)
    if 8 <= x < 76 and 10 <= y < 30:
        return (255, 250, 240, 255)
    if 8 <= x < 76 and 30 <= y < 34 and ((x - 8) % 8) < 6:
        return (200, 60, 70, 255)
    if 14 <= x < 70 and 34 <= y < 76:
        if 20 <= x < 38 and 42 <= y < 76:
            return (150, 90, 50, 255)  # the door
        if 44 <= x < 64 and 42 <= y < 58:
            return (170, 220, 250, 255)  # the window
        return (250, 210, 120, 255)
    if (x - 54) ** 2 + (y - 64) ** 2 <= 36:
        return (240, 110, 160, 255)  # the flower
    if 48 <= x < 60 and 68 <= y < 78:
        return (190, 110, 60, 255)  # the pot
    if 10 <= x < 74 and 76 <= y < 80:
        return (120, 90, 60, 255)
    return CLEAR


# ---------------------------------------------------------------- layouts

def img(sprite, color=WHITE, raycast=False, **extra):
    c = image(sprite, color, raycast)
    c["fields"].update(extra)
    return c


def label(name, pos, size, value, font, color=INK, align=4, extra=None):
    return node(name, rect(pos, size), [text(value, font, color, align)] + (extra or []))


def outline(color="#B35C2CFF", width=2):
    return {"type": "Outline", "fields": {"effectColor": color, "effectDistance": [width, -width]}}


def top(pos, size):
    return rect(pos, size, (0.5, 1), (0.5, 1))


def skin_cell(at):
    comp = "MoneyForSkinSecondItemLogic"
    fields = {"isFullScene": False, "bgImg": ref(at, "Image"), "icon": ref(at + "/icon", "Image"),
              "priceIcon": ref(at + "/confirmBtn/priceIcon", "Image"), "priceText": ref(at + "/confirmBtn/priceText", "Text"),
              "lockNode": ref(at + "/lockNode"), "previewBtn": ref(at + "/previewBtn"), "confirmBtn": ref(at + "/confirmBtn"),
              "completeNode": ref(at + "/completeNode")}
    return node("MoneyForSkinSecondItem", top((0, 0), (240, 200)), [
        img("ui_money_for_skin_cell", raycast=True), button(at, comp, "OnClickBgImg"),
        {"type": "CanvasGroup", "fields": {}}, {"type": comp, "fields": fields}], [
        node("icon", rect((0, 30), (150, 110)), [img("ui_sevent_sub_sweep", preserveAspect=True)]),
        node("lockNode", rect((0, 30), (60, 60)), [img("ui_money_for_skin_lock", "#7A7068FF", raycast=True), button(at, comp, "OnClickLock")]),
        node("previewBtn", rect((-80, 62), (56, 56)), [img("ui_sevent_sub_notes", raycast=True), button(at, comp, "OnClickPreview")]),
        node("completeNode", rect((80, 62), (44, 44)), [img("ui_money_for_skin_done")]),
        node("confirmBtn", rect((0, -62), (180, 60)), [img("ui_sevent_btn", raycast=True, type=1), button(at, comp, "OnClickConfirm")], [
            node("priceIcon", rect((-44, 0), (36, 36)), [img("uimain_star", preserveAspect=True)]),
            label("priceText", (22, 0), (100, 50), "", 28, WHITE, 3, [outline("#3A6A2AFF")])])], active=False)


def theme_cell(at):
    comp = "MoneyForSkinItemLogic"
    c = at + "/contentNode/"
    fields = {"isFullScene": False, "contentNode": ref(at + "/contentNode"), "moreNode": ref(at + "/moreNode"),
              "lockNode": ref(c + "lockNode"), "progressNode": ref(c + "progressNode"), "completeNode": ref(c + "completeNode"),
              "previewBtn": ref(c + "previewBtn"), "sweep": ref(c + "sweep"), "hideBtn": ref(c + "hideBtn"),
              "secondContent": ref(at + "/secondContent", "RectTransform"), "bgImg": ref(c + "bg", "Image"),
              "titleText": ref(c + "titleText", "Text"), "moreText": ref(at + "/moreNode/moreText", "Text"),
              "lockText": ref(c + "lockNode/lockText", "Text"), "progressText": ref(c + "progressNode/progressText", "Text"),
              "completeText": ref(c + "completeNode/completeText", "Text"),
              "progressFill": ref(c + "progressNode/fill", "Image")}
    content = node("contentNode", top((0, 0), (540, 140)), [], [
        node("bg", rect((0, 0), (540, 140)), [img("ui_money_for_skin_itembg1")]),
        node("tapArea", rect((-60, 0), (400, 140)), [img(None, "#FFFFFF01", True), button(at, comp, "OnClickCellUI")]),
        # a white title in the pack's 2-px rim (wider, its copies part and the title reads smeared)
        label("titleText", (-40, 30), (380, 56), "", 34, WHITE, 3, [outline()]),
        node("sweep", rect((0, 0), (540, 140)), [img(None, "#FFFFFF30")]),
        node("previewBtn", rect((210, 30), (64, 64)), [img("ui_sevent_sub_notes", raycast=True), button(at, comp, "OnClickPreview")]),
        node("hideBtn", rect((210, -36), (80, 40)), [img("btn1", raycast=True, type=1), button(at, comp, "OnClickUI_Hide")],
             [label("lbHide", (0, 0), (76, 36), "Hide", 20, INK, 4)], active=False),
        node("progressNode", rect((-60, -30), (340, 34)), [img("ui_money_for_skin_bar_bg")], [
            node("fill", rect((0, 0), (340, 34)), [img("ui_money_for_skin_bar_fill", type=3, fillMethod=0, fillAmount=0)]),
            label("progressText", (0, 0), (300, 32), "", 24, "#A25B41FF", 4, [outline("#FFFFFFFF")])]),
        node("completeNode", rect((-60, -30), (340, 40)), [], [label("completeText", (0, 0), (300, 40), "", 28, WHITE, 4, [outline("#3A6A2AFF")])]),
        node("lockNode", rect((-40, -30), (420, 44)), [], [
            node("lock", rect((-190, 0), (36, 36)), [img("ui_money_for_skin_lock")]),
            label("lockText", (20, 0), (360, 40), "", 24, WHITE, 3)])])
    more = node("moreNode", top((0, 0), (540, 80)), [], [label("moreText", (0, 0), (520, 60), "", 28, "#8A6A4AFF")], active=False)
    second = node("secondContent", rect((0, -150), (500, 0), (0.5, 1), (0.5, 1)), [])
    return node("MoneyForSkinItem", top((0, 0), (540, 150)), [{"type": "CanvasGroup", "fields": {}}, {"type": comp, "fields": fields}],
                [content, more, second], active=False)


def shop_view():
    logic = "MoneyForSkinViewLogic"
    scroll = node("scrollView", rect((0, -5), (580, 730)), [
        {"type": "RectMask2D", "fields": {}}, press_catcher(),
        {"type": "ScrollRect", "fields": {"content": ref("ContentBg/scrollView/content", "RectTransform"),
                                          "horizontal": False, "vertical": True}}], [
        node("content", rect((0, 0), (580, 730), (0.5, 1), (0.5, 1)), [])])
    content = node("ContentBg", rect((0, -70), (620, 900)), [img("ui_pop_panel", raycast=True)], [
        label("TitleLb", (0, 400), (400, 64), "", 40, INK, 4, [outline("#FFFFFFFF")]),
        node("closeBtn", rect((268, 418), (64, 64)), [img("ui_common_close", raycast=True),
                                                       dict(button("", logic, "OnClickUIClose"))]),
        node("helpBtn", rect((-258, 404), (56, 56)), [img("ui_money_for_skin_done", raycast=True), button("", logic, "OnClickUIHelp")],
             [label("q", (0, 0), (50, 50), "?", 34, WHITE)]),
        node("hideAllBtn", rect((0, -400), (220, 64)), [img("ui_sevent_btn", raycast=True), button("", logic, "OnClickUIHide")],
             [label("lbHideAll", (0, 2), (200, 54), "Collapse all", 28, WHITE, 4, [outline("#3A6A2AFF")])]),
        scroll])
    content["children"][1]["components"][1]["fields"]["onClick"][0]["arg"] = 1  # the close button's close kind
    fields = {"isFullScene": False, "isBackPressed": True, "GrayBg": ref("GrayBg", "Image"), "ContentBg": ref("ContentBg", "Image"),
              "TitleLb": ref("ContentBg/TitleLb", "Text"), "scrollView": ref("ContentBg/scrollView", "ScrollRect"),
              "content": ref("ContentBg/scrollView/content", "RectTransform"),
              "itemTemplate": ref("Templates/MoneyForSkinItem"), "secondItemTemplate": ref("Templates/MoneyForSkinSecondItem"),
              "hideAllBtn": ref("ContentBg/hideAllBtn")}
    templates = node("Templates", rect((0, 0), (10, 10)), [], [theme_cell("Templates/MoneyForSkinItem"),
                                                             skin_cell("Templates/MoneyForSkinSecondItem")])
    root = node("MoneyForSkinView", None, [{"type": logic, "fields": fields}],
                [node("GrayBg", None, [img(None, "#000000B4", True), fit_screen()]), content, templates])
    write(os.path.join(DATA, "Prefab", "Skins"), "MoneyForSkinView", root)


def clip(name, keys):
    path = os.path.join(DATA, "Anim", "Skins", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    curves = [{"path": "ContentBg", "property": "localScale." + a, "keys": [[t, v] for t, v in keys]} for a in "xy"]
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"name": name, "length": keys[-1][0], "frameRate": 30, "wrapMode": "Once", "curves": curves}, f, indent=1)
        f.write("\n")


def help_view():
    logic = "MoneyForSkinHelpViewLogic"
    content = node("ContentBg", rect((0, 0), (600, 760)), [img("ui_pop_panel", raycast=True)], [
        label("shopTitle", (0, 320), (480, 60), "Decoration Shop", 38, INK, 4, [outline("#FFFFFFFF")]),
        # the rules told in a picture: the themes opening one by one, a building's looks bought one by one
        node("rules", rect((0, 193), (270, 180)), [img("ui_money_for_skin_help", preserveAspect=True)]),
        # the rules' picture is the done stamp of a finished order, which says nothing on a page of rules
        node("picture", rect((0, 150), (360, 160)), [img("complete_en", preserveAspect=True)], active=False),
        label("lbTitle", (0, 75), (520, 50), "", 30),
        label("lbGuide1", (0, -10), (520, 90), "", 28),
        label("lbGuide", (0, -110), (520, 90), "", 28),
        node("okBtn", rect((0, -240), (260, 76)), [img("ui_sevent_btn", raycast=True, type=1), button("", logic, "OnClickClose")],
             [label("lbStar4", (0, 0), (240, 60), "", 30, WHITE, 4, [outline("#3A6A2AFF")])]),
        label("lbContinue", (0, -330), (400, 40), "", 22, "#8A6A4AFF")])
    fields = {"isFullScene": False, "isBackPressed": True, "lbTitle": ref("ContentBg/lbTitle", "Text"), "lbGuide1": ref("ContentBg/lbGuide1", "Text"),
              "lbGuide": ref("ContentBg/lbGuide", "Text"), "lbStar4": ref("ContentBg/okBtn/lbStar4", "Text"),
              "lbContinue": ref("ContentBg/lbContinue", "Text"), "picture": ref("ContentBg/picture", "Image"),
              "anim": ref("", "Animation")}
    root = node("MoneyForSkinHelpView", None, [
        {"type": logic, "fields": fields},
        {"type": "Animation", "fields": {"clips": ["Anim/Skins/RankingHelpView_begin_ani", "Anim/Skins/RankingHelpView_over_ani"],
                                         "playAutomatically": False}}],
        [node("GrayBg", None, [img(None, "#000000B4", True), button("", logic, "OnClickClose"), fit_screen()]), content])
    write(os.path.join(DATA, "Prefab", "Skins"), "MoneyForSkinHelpView", root)
    clip("RankingHelpView_begin_ani", [(0, 0.6), (0.2, 1.05), (0.3, 1)])
    clip("RankingHelpView_over_ani", [(0, 1), (0.1, 1.05), (0.25, 0)])


def icon_view():
    logic = "MoneyForSkinIconUIViewLogic"
    root = {"name": "MoneyForSkinIconUIView", "layer": "UI", "rect": rect((0, 0), (96, 96)), "components": [
        img("ui_money_for_skin_icon", WHITE, True),
        {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickUI"}]}},
        {"type": logic, "fields": {"isFullScene": False, "redPoint": ref("redPoint")}}],
        "children": [node("redPoint", rect((36, 36), (20, 20)), [img(None, "#E04040FF")], active=False),
                     # It stands over the wheel's icon in the left column: its plate sits a little higher, so
                     # the column's grass stays between it and the wheel's pointer.
                     caption_plate("UIMain_Decor", -36)]}
    write(os.path.join(DATA, "Prefab", "Home", "Icons"), "MoneyForSkinIconUIView", root)


def main():
    tables()
    pictures()
    shop_view()
    help_view()
    icon_view()


if __name__ == "__main__":
    main()
