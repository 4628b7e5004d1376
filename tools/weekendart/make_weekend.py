#!/usr/bin/python3
"""Writes the weekend level event's part of the default data pack (the output is committed; run again to
change it):

  data/Prefab/Weekend/WeekendGoLevelView.json     the main view: count-down, ruler (filled bar and marker),
                                                  the plain tick and three gift ticks with their labels,
                                                  seven flower stages under the flower's clip, three effects,
                                                  the play, help and close buttons
  data/Prefab/Weekend/WeekendGoLevelPreView.json  the warm-up view: tips, the warm-up gift box, count-down
  data/Prefab/Weekend/WeekendGoLeveHelpView.json  the help page with its begin and over clips
  data/Prefab/Home/Icons/WeekendGoLevelIcon.json  the home icon with one picture per section
  data/Anim/Weekend/*.json                        the flower clip and the help page's two clips
  data/Atlas/ui_weekend/*.png                     ruler, ticks, gifts, the tick mark "common_duihao", flower
                                                  stages, effects, the warm-up box, the section pictures and
                                                  the help button's badge
  data/Audio/sound_huodong_hua_chengzhang_1..6.wav   the six growth chimes, rising in pitch
  data/Config/Lang/Lang_UI_en.json                the "WeekGoLevel_*" texts (added when missing)

Pure Python, no randomness: a run gives the same bytes. The help page's language picture is the pack's
existing "complete_<lang>".
"""
import json
import math
import os
import struct
import sys
import wave

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
import pngfile  # noqa: E402
from prefabnodes import add_ui_texts, button, fit_screen, image, node, rect, ref, text, write  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_weekend")
PREFAB = os.path.join(DATA, "Prefab", "Weekend")
INK = "#5A3A1EFF"
WHITE = "#FFFFFFFF"
PANEL = "#FFF3D6FF"
CLEAR = (0, 0, 0, 0)

TEXTS = [
    ("WeekGoLevel_Title", "Weekend Garden"),
    ("WeekGoLevel_btnGoLevel", "Play"),
    ("WeekGoLevel_Content", "Win levels to grow the flower and open its gifts!"),
    ("WeekGoLevel_Tips1", "All gifts opened! A new garden blooms tomorrow."),
    ("WeekGoLevel_Tips2", "All gifts opened! See you next weekend."),
    ("WeekGoLevel_PreHotTips", "A weekend of flowers and gifts"),
    ("WeekGoLevel_PreHotContent", "A gift to start: collect it when the clock runs out, then win levels to grow the flower!"),
    ("WeekGoLevel_PreHotTips_Claim", "The garden is open! Collect your welcome gift."),
    ("WeekGoLevel_Guide_flower", "Every goal makes the flower grow."),
]


# ---------------------------------------------------------------- pictures

def write_png(name, w, h, shade):
    pngfile.save_rgba(os.path.join(ATLAS, name + ".png"), w, h, pngfile.supersampled(w, h, shade, 2))


rounded = pngfile.in_rounded
circle = pngfile.in_circle


def bar(fill, rim, w, h):
    def shade(x, y):
        if rounded(x, y, 0, 0, w, h, w / 2):
            return fill + (255,) if rounded(x, y, 3, 3, w - 6, h - 6, w / 2 - 3) else rim + (255,)
        return CLEAR
    return shade


def gift(body, ribbon, size=64):
    """A wrapped gift seen from the front, drawn on a 128 grid scaled to size: a lid wider than the box,
    lit along its top, a box with a lit stripe at the left and its right part in shade under the lid's
    shadow, a ribbon down the middle with a light and a dark edge, and a bow of two loops and a knot, all
    in a dark rim. body and ribbon are (lit, mid, shade) colours."""
    (lit, mid, shade), (rib_lit, rib, rib_shade) = body, ribbon
    rim = tuple(int(c * 0.45) for c in shade)
    k = 128 / size

    def inside(x, y, x0, y0, x1, y1, r, grow=0):
        return rounded(x, y, x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow, r + grow)

    def loop(x, y, cx, grow=0):
        return ((x - cx) / (20 + grow)) ** 2 + ((y - 24) / (13 + grow)) ** 2 <= 1

    def paint(x, y):
        # the bow, over the lid
        if circle(x, y, 64, 30, 9):
            return rib_lit + (255,) if circle(x, y, 61, 27, 3) else rib + (255,)
        if circle(x, y, 64, 30, 12):
            return rim + (255,)
        for cx in (44, 84):
            if loop(x, y, cx):
                inner = ((x - cx) / 9) ** 2 + ((y - 24) / 5) ** 2 <= 1
                return rib_shade + (255,) if inner else rib + (255,)
        if any(loop(x, y, cx, 3) for cx in (44, 84)) and y < 36:
            return rim + (255,)
        # the lid
        if inside(x, y, 10, 34, 118, 56, 6):
            if 56 <= x < 72:
                return (rib_lit if x < 60 else rib_shade if x >= 68 else rib) + (255,)
            return (lit if y < 44 else mid) + (255,)
        if inside(x, y, 10, 34, 118, 56, 6, 3):
            return rim + (255,)
        # the box under it
        if inside(x, y, 18, 56, 110, 120, 5):
            if 56 <= x < 72:
                return (rib_lit if x < 60 else rib_shade if x >= 68 else rib) + (255,)
            if y < 63 or x >= 82:
                return shade + (255,)
            return (lit if 24 <= x < 34 else mid) + (255,)
        if inside(x, y, 18, 56, 110, 120, 5, 3):
            return rim + (255,)
        return CLEAR

    return lambda x, y: paint(x * k, y * k)
def check_mark(x, y):
    if not circle(x, y, 32, 32, 30):
        return CLEAR
    u, v = x - 32, y - 32
    on = (abs(v - u - 8) < 6 and -16 < u < 2) or (abs(v + u - 2) < 6 and -4 < u < 20)
    return (255, 255, 255, 255) if on and circle(x, y, 32, 32, 25) else (76, 175, 80, 255)


def flower(stage):
    """Stage 0 a sprout, 1 to 3 growing buds and blooms; stages 4 to 6 are the second garden's colours."""
    petal = [(236, 96, 140), (236, 96, 140), (244, 132, 64), (120, 110, 230)][stage % 4] if stage else (0, 0, 0)
    size = [0, 18, 26, 34, 20, 28, 36][stage]
    second = stage >= 4

    def shade(x, y):
        u = x - 80
        # pot
        if rounded(x, y, 48, 172, 64, 40, 6):
            return (170, 96, 60, 255) if not second else (90, 120, 170, 255)
        # stem and two leaves
        top = 150 - (0 if stage == 0 else 30 + size)
        if abs(u) < 4 and top < y < 174:
            return (70, 150, 60, 255)
        if circle(x, y, 66, 140, 12) and y < 146 or circle(x, y, 94, 130, 12) and y < 136:
            return (90, 170, 70, 255)
        if stage == 0:
            return (90, 170, 70, 255) if circle(x, y, 80, 146, 8) else CLEAR
        cy = top
        for k in range(6):
            a = k * math.pi / 3
            if circle(x, y, 80 + size * 0.8 * math.cos(a), cy + size * 0.8 * math.sin(a), size * 0.55):
                return petal + (255,)
        if circle(x, y, 80, cy, size * 0.45):
            return (255, 214, 64, 255)
        return CLEAR
    return shade


def sparkle(colour):
    """A burst of light behind the flower as it grows: eight soft rays over a round glow, both fading out
    from the middle (a flat, sharp-edged shape reads as a cut-out, not as light)."""
    def shade(x, y):
        u, v = x - 64, y - 64
        d = math.hypot(u, v) / 60
        if d >= 1:
            return CLEAR
        ray = abs(math.cos(4 * math.atan2(v, u))) ** 6
        glow = (1 - d) ** 2
        alpha = 220 * max(glow, ray * (1 - d) ** 1.2 * 0.8)
        return colour + (int(alpha),) if alpha >= 1 else CLEAR
    return shade


def help_badge(x, y):
    """The help button's round badge: a blue disc in a darker rim; its "?" is the button's own label."""
    if not circle(x, y, 32, 32, 31):
        return CLEAR
    return (60, 130, 210, 255) if circle(x, y, 32, 32, 27) else (28, 78, 150, 255)


def section_icon(petal, number):
    def shade(x, y):
        if not circle(x, y, 48, 48, 44):
            return CLEAR
        if not circle(x, y, 48, 48, 40):
            return (255, 255, 255, 255)
        for k in range(5):
            a = k * 2 * math.pi / 5 - math.pi / 2
            if circle(x, y, 48 + 18 * math.cos(a), 44 + 18 * math.sin(a), 12):
                return petal + (255,)
        if circle(x, y, 48, 44, 10):
            return (255, 214, 64, 255)
        # small dots for the section number
        for k in range(number):
            if circle(x, y, 48 + (k - (number - 1) / 2) * 12, 78, 4):
                return (90, 58, 30, 255)
        return (160, 214, 120, 255)
    return shade


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    write_png("ui_weekend_ruler_bg", 28, 250, bar((236, 222, 196), (150, 110, 70), 28, 250))
    write_png("ui_weekend_ruler_fill", 22, 246, bar((120, 200, 90), (90, 160, 60), 22, 246))
    write_png("ui_weekend_vernier", 48, 24, lambda x, y: (240, 120, 60, 255) if rounded(x, y, 0, 0, 48, 24, 10) else CLEAR)
    write_png("ui_weekend_tick", 36, 6, lambda x, y: (150, 110, 70, 255))
    gold = ((255, 240, 160), (255, 210, 60), (214, 160, 30))
    write_png("ui_weekend_gift", 64, 64, gift(((250, 130, 130), (226, 76, 86), (170, 46, 60)), gold, 64))
    write_png("ui_weekend_box", 128, 128, gift(((176, 160, 250), (130, 112, 210), (92, 76, 168)), gold, 128))
    write_png("common_duihao", 64, 64, check_mark)
    write_png("ui_weekend_btn_help", 64, 64, help_badge)
    for stage in range(7):
        write_png("ui_weekend_flower_%d" % stage, 160, 216, flower(stage))
    for i, colour in enumerate([(255, 230, 120), (255, 170, 200), (190, 200, 255)]):
        write_png("ui_weekend_effect_%d" % i, 128, 128, sparkle(colour))
    for i, petal in enumerate([(255, 170, 80), (236, 96, 140), (120, 110, 230)]):
        write_png("ui_weekend_icon_%d" % (i + 1), 96, 96, section_icon(petal, i + 1))


# ---------------------------------------------------------------- sounds

def write_sounds():
    folder = os.path.join(DATA, "Audio")
    rate = 22050
    for n in range(1, 7):
        base = 523.25 * 2 ** ((n - 1) * 2 / 12)
        frames = bytearray()
        count = int(rate * 0.35)
        for i in range(count):
            t = i / rate
            env = min(1, t / 0.01) * math.exp(-t * 9)
            v = env * (0.6 * math.sin(2 * math.pi * base * t) + 0.3 * math.sin(2 * math.pi * base * 1.5 * t))
            frames += struct.pack("<h", int(v * 12000))
        with wave.open(os.path.join(folder, "sound_huodong_hua_chengzhang_%d.wav" % n), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(bytes(frames))


# ---------------------------------------------------------------- clips

def clip(name, length, curves):
    return {"name": name, "length": length, "frameRate": 30, "wrapMode": "Once",
            "curves": [{"path": p, "property": prop, "keys": keys} for p, prop, keys in curves]}


def write_clips():
    folder = os.path.join(DATA, "Anim", "Weekend")
    os.makedirs(folder, exist_ok=True)
    pop = [[0, 1], [0.25, 1.15], [0.5, 0.95], [0.7, 1]]
    clips = [
        clip("WeekendGoLevelFlower_ani", 0.7, [("", "localScale.x", pop), ("", "localScale.y", pop)]),
        clip("WeekendGoLeveHelpView_begin_ani", 0.4,
             [("Page", "localScale.x", [[0, 0.6], [0.25, 1.05], [0.4, 1]]),
              ("Page", "localScale.y", [[0, 0.6], [0.25, 1.05], [0.4, 1]])]),
        clip("WeekendGoLeveHelpView_over_ani", 0.3,
             [("Page", "localScale.x", [[0, 1], [0.1, 1.04], [0.3, 0]]),
              ("Page", "localScale.y", [[0, 1], [0.1, 1.04], [0.3, 0]])]),
    ]
    for c in clips:
        with open(os.path.join(folder, c["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(c, f, indent=1)
            f.write("\n")


# ---------------------------------------------------------------- layouts

def label(name, value, pos, size, font_size=28, color=INK, align=4):
    return node(name, rect(pos, size), [text(value, font_size, color, align)])


def round_button(name, pos, size, colour, comp, method, caption=None, caption_name="Label", sprite="ui_btn_round"):
    children = [label(caption_name, caption, (0, 2), (size[0] - 16, size[1] - 10), 30, WHITE)] if caption is not None else []
    return node(name, rect(pos, size), [image(sprite, colour, True), button("", comp, method)], children)


def close_button(comp, pos):
    return node("CloseBtn", rect(pos, (64, 64)), [image("ui_common_close", WHITE, True), button("", comp, "OnClickClose")])


def help_button(comp, pos):
    """A round badge with a bold white "?" in a dark rim, so the mark reads on its blue."""
    mark = node("Label", rect((0, 2), (56, 56)), [
        {"type": "Text", "fields": {"text": "?", "fontSize": 40, "fontStyle": 1, "alignment": 4, "color": WHITE,
                                    "raycastTarget": False}},
        {"type": "Outline", "fields": {"effectColor": "#1C4E96FF", "effectDistance": [2, -2]}}])
    return node("HelpBtn", rect(pos, (64, 64)), [image("ui_weekend_btn_help", WHITE, True),
                                                 button("", comp, "OnClickHelp")], [mark])


def time_box(pos):
    return node("TimeBox", rect(pos, (240, 44)), [image("ui_btn_round", "#5A3A1ECC")],
                [label("lbTime", "00:00:00", (0, 1), (220, 38), 26, WHITE)])


FLOWER_X = 190


def main_view():
    comp = "WeekendGoLevelViewLogic"
    base = "ContentBg/Ruler/"
    ticks = [node("BaseDail", rect((0, 0), (36, 6)), [image("ui_weekend_tick", WHITE)], active=False)]
    for k in range(1, 4):
        ticks.append(node("GiftDail%d" % k, rect((0, 0), (36, 6)), [image("ui_weekend_tick", WHITE)], [
            label("lbRulerProgress", "", (-54, 0), (50, 32), 24, INK, 5),
            node("gift", rect((52, 0), (56, 56)), [image("ui_weekend_gift", WHITE, True),
                                                   {"type": "Button", "fields": {"onClick": [
                                                       {"target": "", "comp": comp, "method": "OnClickGift",
                                                        "arg": k - 1}]}}]),
        ], active=False))
    ruler = node("Ruler", rect((-150, -150), (28, 246), pivot=(0.5, 0)), [image("ui_weekend_ruler_bg", WHITE)], [
        node("RulerProgress", rect((0, 0), (22, 246)), [{"type": "Image", "fields": {
            "sprite": "ui_weekend_ruler_fill", "color": WHITE, "raycastTarget": False, "type": 3, "fillMethod": 1,
            "fillOrigin": 0, "fillAmount": 0}}]),
    ] + ticks + [node("RulerVernier", rect((0, 0), (48, 24)), [image("ui_weekend_vernier", WHITE)])])
    flowers = [node("flower_%d" % i, rect((0, 0), (160, 216)), [image("ui_weekend_flower_%d" % i, WHITE)],
                    active=i == 0) for i in range(7)]
    effects = [node("effect_%d" % i, rect((0, 20), (200, 200)), [image("ui_weekend_effect_%d" % i, WHITE)], active=False)
               for i in range(3)]
    # The flower stands right of the gifts' reward bubbles, which open beside the ruler's gifts.
    flower = node("Flower", rect((FLOWER_X, -30), (160, 216)), [{"type": "Animation", "fields": {
        "clips": ["Anim/Weekend/WeekendGoLevelFlower_ani"], "playAutomatically": False}}], flowers + effects)
    panel = node("ContentBg", rect((0, 0), (580, 860)), [image("ui_pop_panel", PANEL, True)], [
        label("lbTitle", "WeekGoLevel_Title", (0, 382), (420, 56), 38),
        close_button(comp, (248, 390)),
        help_button(comp, (-244, 386)),
        time_box((0, 318)),
        label("lbContent", "", (0, 236), (500, 90), 26),
        node("Ground", rect((0, -130), (500, 40)), [image("ui_btn_round", "#B7D99AFF")]),
        ruler, flower,
        round_button("GoLevelBtn", (0, -352), (280, 84), "#4CAF50FF", comp, "OnClickGoLevel", "", "lbGoLevel"),
    ])
    fields = {"isFullScene": False, "isBackPressed": True, "GrayBg": ref("GrayBg", "Image"),
              "ContentBg": ref("ContentBg", "Image"),
              "lbTitle": ref("ContentBg/lbTitle", "Text"), "lbContent": ref("ContentBg/lbContent", "Text"),
              "lbGoLevel": ref("ContentBg/GoLevelBtn/lbGoLevel", "Text"),
              "lbTime": ref("ContentBg/TimeBox/lbTime", "Text"),
              "RulerProgress": ref(base + "RulerProgress", "Image"),
              "RulerVernier": ref(base + "RulerVernier", "RectTransform"),
              "flowerAnimation": ref("ContentBg/Flower", "Animation"),
              "flowerList": [ref("ContentBg/Flower/flower_%d" % i, "RectTransform") for i in range(7)],
              "baseDailList": [ref(base + "BaseDail", "RectTransform")] +
                              [ref(base + "GiftDail%d" % k, "RectTransform") for k in range(1, 4)],
              "flowerEffectList": [ref("ContentBg/Flower/effect_%d" % i, "RectTransform") for i in range(3)]}
    return {"name": "WeekendGoLevelView", "layer": "UI", "components": [{"type": comp, "fields": fields}],
            "children": [node("GrayBg", None, [image(None, "#00000099", True), fit_screen()]), panel]}


def pre_view():
    comp = "WeekendGoLevelPreViewLogic"
    panel = node("ContentBg", rect((0, 0), (540, 660)), [image("ui_pop_panel", PANEL, True)], [
        label("lbTitle", "WeekGoLevel_Title", (0, 282), (400, 56), 38),
        close_button(comp, (232, 290)),
        help_button(comp, (-228, 286)),
        label("lbPreHotTips", "", (0, 212), (500, 50), 26),
        # The gift's place is its top edge: the reward bubble, which opens just above the place it is
        # given, then stands over the box, not over its lid.
        node("GiftNode", rect((0, -35), (200, 200)), [], [
            node("gift", rect((0, 75), (150, 150), pivot=(0.5, 1)), [image("ui_weekend_box", WHITE)])]),
        time_box((0, -140)),
        label("lbContent", "", (0, -225), (470, 110), 26),
    ])
    fields = {"isFullScene": False, "isBackPressed": True, "GrayBg": ref("GrayBg", "Image"), "ContentBg": ref("ContentBg", "Image"),
              "gift": ref("ContentBg/GiftNode/gift", "Image"), "lbTitle": ref("ContentBg/lbTitle", "Text"),
              "lbPreHotTips": ref("ContentBg/lbPreHotTips", "Text"), "lbContent": ref("ContentBg/lbContent", "Text"),
              "lbTime": ref("ContentBg/TimeBox/lbTime", "Text")}
    return {"name": "WeekendGoLevelPreView", "layer": "UI", "components": [{"type": comp, "fields": fields}],
            "children": [node("GrayBg", None, [image(None, "#00000099", True), fit_screen()]), panel]}


def content_box(w, h, shade):
    """The (left, top, right, bottom) of the pixels a picture draws, in picture pixels from its top left."""
    xs, ys = [], []
    for y in range(h):
        for x in range(w):
            if shade(x + 0.5, y + 0.5)[3] > 0:
                xs.append(x)
                ys.append(y)
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def fitted_icon(sprite, w, h, shade, centre, box):
    """An icon node whose drawn part fills a box x box square about `centre` at the picture's own
    proportions: a flower stands on the bottom of its tall picture, so the picture's middle is no centre."""
    left, top, right, bottom = content_box(w, h, shade)
    s = box / max(right - left, bottom - top)
    dx = ((left + right) / 2 - w / 2) * s
    dy = -((top + bottom) / 2 - h / 2) * s
    at = (round(centre[0] - dx), round(centre[1] - dy))
    return node("Icon", rect(at, (round(w * s), round(h * s))), [image(sprite, WHITE)])


# The page is as tall as the warm-up window it opens over (660) and a little more, so that window is hidden
# whole and the "tap to continue" line stands below it.
HELP_ROW_H, HELP_ROW_GAP, HELP_MARGIN, HELP_PAGE_Y = 110, 54, 39, 0


def help_view():
    comp = "WeekendGoLeveHelpViewLogic"
    gold = ((255, 240, 160), (255, 210, 60), (214, 160, 30))
    rows = [("lbCompleteLevel", "ui_weekend_flower_0", 160, 216, flower(0)),
            ("lbFlower", "ui_weekend_flower_3", 160, 216, flower(3)),
            ("lbReward", "ui_weekend_gift", 64, 64, gift(((250, 130, 130), (226, 76, 86), (170, 46, 60)), gold, 64)),
            ("lbLetsGo", "ui_weekend_icon_2", 96, 96, section_icon((236, 96, 140), 2))]
    # The rows fill the page from its top: a page of rules has no title and no stamp above them.
    step = HELP_ROW_H + HELP_ROW_GAP
    page_h = len(rows) * step - HELP_ROW_GAP + 2 * HELP_MARGIN
    first = (len(rows) - 1) * step / 2

    def line(name, sprite, w, h, shade, y):
        # A plain pill: the button face's two tones would draw a seam through the rule.
        return node(name + "Row", rect((0, y), (520, HELP_ROW_H)), [image("ui_loading_pill", "#FFFFFFE6")], [
            fitted_icon(sprite, w, h, shade, (-200, 0), 76),
            label(name, "", (50, 0), (380, 100), 28, INK, 3)])

    page = node("Page", rect((0, HELP_PAGE_Y), (560, page_h)), [image("ui_pop_panel", PANEL)], [
        node("CompleteImg", rect((0, page_h // 2 - 60), (320, 100)), [image("complete_en", WHITE)], active=False)] +
        [line(*r, round(first - i * step)) for i, r in enumerate(rows)])
    fields = {"isFullScene": False, "isBackPressed": True, "GrayBg": ref("GrayBg", "Image"), "CompleteImg": ref("Page/CompleteImg", "Image"),
              "lbCompleteLevel": ref("Page/lbCompleteLevelRow/lbCompleteLevel", "Text"),
              "lbFlower": ref("Page/lbFlowerRow/lbFlower", "Text"),
              "lbReward": ref("Page/lbRewardRow/lbReward", "Text"),
              "lbLetsGo": ref("Page/lbLetsGoRow/lbLetsGo", "Text"), "lbClick": ref("lbClick", "Text"),
              "animation": ref("", "Animation")}
    return {"name": "WeekendGoLeveHelpView", "layer": "UI", "components": [
        {"type": "Animation", "fields": {"clips": ["Anim/Weekend/WeekendGoLeveHelpView_begin_ani",
                                                   "Anim/Weekend/WeekendGoLeveHelpView_over_ani"],
                                         "playAutomatically": False}},
        {"type": comp, "fields": fields}],
        "children": [node("GrayBg", None, [image(None, "#000000FF", True), button("", comp, "OnClickClose"), fit_screen()]), page,
                     label("lbClick", "", (0, HELP_PAGE_Y - page_h // 2 - 60), (480, 50), 30, WHITE)]}


def icon():
    comp = "WeekendGoLevelIconLogic"
    pictures = [node("iconSection_%d" % i, rect((0, 6), (84, 84)), [image("ui_weekend_icon_%d" % i, WHITE)],
                     active=i == 1) for i in range(1, 4)]
    return {"name": "WeekendGoLevelIcon", "rect": rect((0, 0), (96, 96)), "components": [
        image(None, "#00000000", True), {"type": "AniButton", "fields": {"onClick": [
            {"target": "", "comp": comp, "method": "OnClickWeekendGoLevelIcon"}]}},
        {"type": comp, "fields": {"isFullScene": False, "lbTime": ref("timeBg/lbTime", "Text"),
                                  "iconSection_1": ref("iconSection_1", "Image"),
                                  "iconSection_2": ref("iconSection_2", "Image"),
                                  "iconSection_3": ref("iconSection_3", "Image")}}],
        "children": pictures + [node("timeBg", rect((0, -44), (104, 28)), [image("ui_btn_round", "#5A3A1EFF")],
                                     [label("lbTime", "", (0, 1), (100, 24), 18, WHITE)])]}


def add_texts():
    add_ui_texts(os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json"), TEXTS)


def main():
    write_pictures()
    write_sounds()
    write_clips()
    write(PREFAB, "WeekendGoLevelView", main_view())
    write(PREFAB, "WeekendGoLevelPreView", pre_view())
    write(PREFAB, "WeekendGoLeveHelpView", help_view())
    write(os.path.join(DATA, "Prefab", "Home", "Icons"), "WeekendGoLevelIcon", icon())
    add_texts()


if __name__ == "__main__":
    main()
