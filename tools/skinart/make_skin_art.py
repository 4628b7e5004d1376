#!/usr/bin/env python3
"""Writes the slot skins' data, art and layouts (the output is committed; run again only to change them;
run after tools/townart, whose skin tables it completes; tools/townart calls price_skins itself too):

  data/Config/CosplayReward.json        the decoration line: per area and player tag the progress that
                                        opens box 1 and box 2 and their rewards (coins, gems, boosters);
                                        the tag "whale" has no rows; past area 6 the line has none
  data/Config/Story/Cosplay1.json,      the skin rows get their prices: every consume type the skin cards
  data/Config/Story/Cosplay2.json       tell apart, a "new" tag, skins not listed until owned, a skin
                                        that needs a recipe
  data/Config/Lang/Lang_UI_en.json      the decoration view's and the chooser's texts (added when missing)
  data/Atlas/ui_cosplay/*.png           the decoration panel, bar, boxes (closed and open) and back arrow
                                        (the reward chest's body and lid there are tools/chestart's)
  data/Prefab/Skins/CosplayView.json    the decoration view: panel, title, hint line, bar with its two boxes and
                                        their bubble anchors, back button, the two jump curves
  data/Prefab/Skins/CosplayChoseView.json the skin chooser: bottom panel with the carousel, close, OK and
                                        advert buttons, the hidden advert box, diamond button and count-down
  data/Prefab/Skins/ExchangeCosplayRoadView.json, ExchangeCosplayItemNewView.json  the exchange skin road
                                        with five station points, and its station
  data/Prefab/Skins/CommonTableCell.json one card of the skin carousel: frames, picture, price, advert
                                        and prosperity badges, "new" tag, event mark
  data/Prefab/Skins/CosplayPressView.json the long-press ring: a radially filled golden ring with its
                                        outlined track, drawn at the finger

Drawn with PIL from a fixed seed, so a run reproduces the committed files.
"""
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
sys.path.insert(0, os.path.join(TOOLS, "townart"))
sys.path.insert(0, os.path.join(TOOLS, "taskart"))
from prefabnodes import button, image, node, rect, ref, text  # noqa: E402
import prefabnodes  # noqa: E402
from make_town import save_json  # noqa: E402
from make_task_art import rounded  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_cosplay")
PREFAB = os.path.join(DATA, "Prefab", "Skins")

# Player tags by number; "whale" (7) is left without rows.
TAGS = list(range(14))
TAG_WITHOUT_ROWS = 7
# (box 1, box 2) progress per area; the cosplay spending tags get the same line one slot earlier.
AREA_NEEDS = [(1, 3), (2, 4), (2, 4), (3, 5), (3, 5), (3, 6)]
COIN, GEM, HINT, LIGHTNING = 1001, 1004, 2001, 2002


def reward_rows():
    rows = []
    for tag in TAGS:
        if tag == TAG_WITHOUT_ROWS:
            continue
        easier = 1 if tag in (11, 12, 13) else 0
        for i, (n1, n2) in enumerate(AREA_NEEDS):
            area = i + 1
            rows.append({"areaID": area, "UserTag": tag, "needNumber1": max(1, n1 - easier),
                         "award1_1": "%d;%d" % (COIN, 50 + 25 * i), "award1_2": "%d;1" % HINT, "award1_3": "",
                         "needNumber2": max(2, n2 - easier),
                         "award2_1": "%d;%d" % (COIN, 100 + 50 * i), "award2_2": "%d;%d" % (GEM, 5 + i),
                         "award2_3": "%d;1" % LIGHTNING})
    return {"list": rows}


# (town, slot, skin): the fields a skin row gets.
SKIN_PRICES = {
    # A slot just built opens the chooser on its second card: an advert skin, so that one tap on OK right
    # after a build spends neither coins nor gems.
    (1, 1004, 2): {"consumeType": 1, "consumeNum": 300},
    (1, 1004, 3): {"consumeType": 3, "consumeNum": 0, "tagType": 1},
    (1, 1004, 4): {"consumeType": 2, "consumeNum": 30},
    # The flower bed lists five skins, the garden four (the chooser's fullest carousels).
    (1, 1003, 3): {"consumeType": 3, "consumeNum": 0},
    (1, 1003, 4): {"consumeType": 2, "consumeNum": 25},
    (1, 1003, 5): {"consumeType": 1, "consumeNum": 500},
    (1, 1003, 6): {"consumeType": 9, "consumeNum": 6},
    (1, 1001, 2): {"consumeType": 3, "consumeNum": 0},
    (2, 2003, 2): {"consumeType": 2, "consumeNum": 20},
    (2, 2003, 3): {"consumeType": 3, "consumeNum": 0, "tagType": 1},
    (2, 2003, 4): {"consumeType": 1, "consumeNum": 350},
    (2, 2003, 5): {"consumeType": 9, "consumeNum": 4},
    (2, 2002, 2): {"consumeType": 4, "consumeNum": 5, "exchangeIcon": "img_mark_exchange"},
    (2, 2013, 2): {"consumeType": 5, "consumeNum": 2},
    (2, 2014, 2): {"consumeType": 9, "consumeNum": 3, "exchangeIcon": "bigShell"},
    (2, 2016, 2): {"consumeType": 1, "consumeNum": 400, "isShowNoOwn": 0},
    (2, 2040, 2): {"consumeType": 1, "consumeNum": 250, "cookbook": 1},
    (2, 2050, 2): {"consumeType": 6, "consumeNum": 0, "isShowNoOwn": 0},
    (2, 2060, 2): {"consumeType": 10, "consumeNum": 0},
    # The kinds of skin the chooser cannot sell: got from the level line, a task and the puzzle pass.
    (1, 1060, 2): {"consumeType": 8, "consumeNum": 0},
    (2, 10030, 2): {"consumeType": 7, "consumeNum": 0},
    (2, 2286, 2): {"consumeType": 12, "consumeNum": 0},
}


def price_skins():
    for town in (1, 2):
        path = os.path.join(DATA, "Config", "Story", "Cosplay%d.json" % town)
        with open(path, encoding="utf-8") as f:
            rows = json.load(f)["list"]
        for r in rows:
            extra = SKIN_PRICES.get((town, r["slotID"], r["id"]))
            if extra:
                r.update(extra)
        save_json({"list": rows}, "Config", "Story", "Cosplay%d.json" % town, compact=True)


UI_TEXTS = [("Decoration_title", "Decorations"),
            ("Decoration_hint", "Tap the bubble over a building to choose its look."),
            ("Decoration_hint_none", "No building here has other looks to choose from yet. Finish tasks to unlock them."),
            ("Decoration_hint_worn", "A new look is worn at once. Buildings with three or more looks get a bubble here."),
            ("Exchange_Preview_text", "Collect more to trade for this look!"),
            ("Ex1change1_Insufficient_Title", "Not enough to trade yet")]


def add_texts():
    path = os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().rstrip("\n").split("\n")
    have = {json.loads(l.rstrip(","))["key"] for l in lines[1:-1]}
    extra = ['{"key": %s, "value": %s}' % (json.dumps(k), json.dumps(v)) for k, v in UI_TEXTS if k not in have]
    if not extra:
        return
    body = lines[1:-1]
    body[-1] = body[-1].rstrip(",") + ","
    body += [e + "," for e in extra[:-1]] + [extra[-1]]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join([lines[0]] + body + [lines[-1]]) + "\n")


# ---- art

def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def chest(w, h, body, lid, opened, rng):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dark = (90, 45, 10, 255)
    top = h * 2 // 5
    d.rounded_rectangle([3, top, w - 4, h - 4], 8, fill=body, outline=dark, width=4)
    for x in range(10, w - 10, max(8, w // 6)):
        shade = rng.randint(-18, 18)
        d.line([x, top + 6, x, h - 10], fill=tuple(max(0, min(255, c + shade)) for c in body[:3]) + (255,), width=2)
    if opened:
        d.polygon([(6, top), (w - 7, top), (w - 16, 6), (16, 6)], fill=lid, outline=dark)
        d.ellipse([w // 2 - 14, top - 10, w // 2 + 14, top + 12], fill=(255, 230, 90, 255))
    else:
        d.rounded_rectangle([3, 8, w - 4, top + 8], 12, fill=lid, outline=dark, width=4)
        d.rectangle([w // 2 - 7, top - 4, w // 2 + 7, top + 16], fill=(250, 210, 60, 255), outline=dark, width=2)
        # the keyhole in the lock plate: a round head over a narrowing slot
        cx = w // 2
        d.ellipse([cx - 3, top, cx + 3, top + 6], fill=dark)
        d.polygon([(cx - 1, top + 4), (cx + 1, top + 4), (cx + 2, top + 11), (cx - 2, top + 11)], fill=dark)
    return img


# The event marks and exchange icons of the skin cards' badges, by colour. The star price's "bigShell" is
# the star item's own picture (tools/rewardart).
MARKS = {"img_mark_exchange": (90, 160, 230), "img_mark_halloween": (240, 130, 30),
         "img_mark_christmas": (200, 40, 50), "img_mark_thanksgiving day": (170, 100, 40),
         "img_mark_puzzlepass": (120, 80, 200), "img_mark_easter": (150, 210, 120)}


def mark(colour, rng):
    img = Image.new("RGBA", (48, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([2, 2, 45, 45], fill=colour + (255,), outline=tuple(int(c * 0.6) for c in colour) + (255,), width=3)
    for _ in range(3):
        x, y = rng.randint(12, 32), rng.randint(12, 32)
        d.ellipse([x, y, x + 6, y + 6], fill=(255, 255, 255, 200))
    return img


def back_arrow():
    img = Image.new("RGBA", (84, 84), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([2, 2, 81, 81], fill=(250, 170, 50, 255), outline=(150, 90, 20, 255), width=4)
    d.polygon([(22, 42), (46, 20), (46, 32), (62, 32), (62, 52), (46, 52), (46, 64)], fill=(255, 255, 255, 255))
    return img


def make_art():
    rng = random.Random(5050)
    save(rounded(640, 310, 30, (255, 246, 226, 255), (200, 150, 90, 255), 5), "ui_cosplay_panel")
    save(rounded(440, 34, 17, (120, 90, 60, 255), (80, 55, 30, 255), 3), "ui_cosplay_bar_bg")
    save(rounded(440, 28, 14, (110, 210, 80, 255)), "ui_cosplay_bar_fill")
    save(chest(72, 64, (190, 110, 40, 255), (220, 140, 50, 255), False, rng), "common_normalBaoXiang")
    save(chest(72, 64, (190, 110, 40, 255), (220, 140, 50, 255), True, rng), "common_normalBXDK")
    save(chest(96, 84, (120, 80, 170, 255), (160, 110, 210, 255), False, rng), "common_baoxiang")
    save(chest(96, 84, (120, 80, 170, 255), (160, 110, 210, 255), True, rng), "common_BXDK")
    save(back_arrow(), "ui_cosplay_back")
    save(rounded(180, 220, 22, (255, 250, 240, 255), (190, 150, 100, 255), 5), "ui_cosplay_cell")
    save(rounded(180, 220, 22, (255, 244, 200, 255), (255, 170, 30, 255), 9), "ui_cosplay_cell_select")
    save(rounded(120, 40, 18, (90, 60, 40, 230)), "ui_cosplay_badge")
    save(rounded(220, 76, 34, (100, 200, 70, 255), (50, 130, 40, 255), 5), "ui_cosplay_ok")
    new_tag = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    star = [(32 + 30 * math.cos(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
             32 - 30 * math.sin(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45)) for k in range(10)]
    ImageDraw.Draw(new_tag).polygon(star, fill=(235, 60, 60, 255), outline=(255, 255, 255, 255))
    save(new_tag, "ui_cosplay_new")
    for name, colour in MARKS.items():
        save(mark(colour, rng), name)
        if name == "img_mark_halloween":
            # The star price's badge was drawn here once; its speckles are still drawn (and dropped), so the
            # marks after it keep their pictures.
            mark((0, 0, 0), rng)
    # The exchange road: a station's stepping stone and the done mark of an owned skin.
    point = Image.new("RGBA", (60, 36), (0, 0, 0, 0))
    ImageDraw.Draw(point).ellipse([1, 1, 58, 34], fill=(235, 205, 150, 255), outline=(160, 120, 70, 255), width=3)
    save(point, "ui_exchange_point")
    done = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    dd = ImageDraw.Draw(done)
    dd.ellipse([2, 2, 61, 61], fill=(90, 190, 70, 255), outline=(255, 255, 255, 255), width=4)
    dd.line([(17, 33), (28, 44), (47, 22)], fill=(255, 255, 255, 255), width=7)
    save(done, "ui_exchange_done")
    look = Image.new("RGBA", (48, 48), (0, 0, 0, 0))
    ld = ImageDraw.Draw(look)
    ld.ellipse([1, 1, 46, 46], fill=(90, 60, 40, 230))
    ld.ellipse([11, 9, 31, 29], outline=(255, 255, 255, 255), width=4)
    ld.line([(28, 27), (38, 37)], fill=(255, 255, 255, 255), width=5)
    save(look, "ui_exchange_look")
    # The chooser's advert reward (a coin with a play mark) and the diamond gift's entry (a heap of gems).
    coin = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    cd = ImageDraw.Draw(coin)
    cd.ellipse([2, 2, 61, 61], fill=(250, 200, 40, 255), outline=(190, 130, 20, 255), width=4)
    cd.polygon([(25, 18), (25, 46), (47, 32)], fill=(255, 255, 255, 255))
    save(coin, "ad_coin_logo")
    heap = Image.new("RGBA", (90, 90), (0, 0, 0, 0))
    hd = ImageDraw.Draw(heap)
    for cx, cy, r in ((28, 58, 20), (62, 58, 20), (45, 34, 22)):
        hd.polygon([(cx, cy - r), (cx + r, cy - r // 3), (cx, cy + r), (cx - r, cy - r // 3)],
                   fill=(70, 200, 240, 255), outline=(20, 110, 170, 255))
        hd.line([(cx - r, cy - r // 3), (cx + r, cy - r // 3)], fill=(200, 245, 255, 255), width=2)
    save(heap, "MoneyHeap")


def press_ring_art():
    """The long-press ring (filled radially from the top) and the outline of its track drawn over it."""
    size, outer, inner = 128, 60, 42
    c = size / 2 - 0.5
    ring = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = ring.load()
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c)
            if inner <= r <= outer:
                # Lighter towards the middle of the band, so the ring reads round.
                t = 1 - abs(r - (inner + outer) / 2) / ((outer - inner) / 2)
                px[x, y] = (255, int(180 + 60 * t), int(40 + 90 * t), 255)
    save(ring, "ui_cosplay_press_ring")
    track = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(track)
    d.ellipse([c - outer, c - outer, c + outer, c + outer], fill=(60, 35, 15, 60))
    d.ellipse([c - inner, c - inner, c + inner, c + inner], fill=(0, 0, 0, 0))
    for r in (outer + 1, inner - 1):
        d.ellipse([c - r, c - r, c + r, c + r], outline=(110, 60, 20, 230), width=3)
    save(track, "ui_cosplay_press_track")


# ---- layouts

def curve(points):
    return {"keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in points]}


PANEL_H = 310  # the decoration panel's height; the bar runs through its middle
BAR_H = 34      # the bar's height; the boxes stand on it


def reward_box(name, x, size, sprite):
    # The box stands on the bar, its lower edge on the bar's top edge, so that neither it at rest nor its
    # jump lies over the bar and its count. Its preview bubble rises from its anchor, which stands on the
    # panel's top edge, so the bubble never covers the panel.
    y = BAR_H // 2 + size[1] // 2
    return node(name, rect((x, y), size), [image(sprite, raycast=True), button("", "CosplayViewLogic", "OnClickReward")],
                [node("Node", rect((0, PANEL_H // 2 - y), (10, 10)))])


def cosplay_view():
    track_w = 440
    box1 = reward_box("Box1", -track_w // 2 + track_w // 3, (72, 64), "common_normalBaoXiang")
    box2 = reward_box("Box2", track_w // 2 - 4, (96, 84), "common_baoxiang")
    # The boxes' clicks carry their number.
    box1["components"][1]["fields"]["onClick"][0]["arg"] = 1
    box2["components"][1]["fields"]["onClick"][0]["arg"] = 2
    bar = node("ProgressBg", rect((-10, 0), (track_w, BAR_H)), [image("ui_cosplay_bar_bg")], [
        node("ProgressBar", rect((3, 0), (0, 28), anchor=(0, 0.5), pivot=(0, 0.5)), [image("ui_cosplay_bar_fill")]),
        node("ProgressText", rect((0, 0), (200, 34)), [text("", 24, "#FFFFFFFF")]),
        box1, box2])
    # The panel runs past the screen's lower edge, so no town shows under it on a taller screen.
    panel = node("BottomBg", rect((0, -60), (640, PANEL_H), anchor=(0.5, 0), pivot=(0.5, 0)), [image("ui_cosplay_panel", raycast=True)], [
        node("Title", rect((0, 108), (360, 50)), [text("", 34)]),
        # Under the bar: what the player can do here.
        node("Hint", rect((0, -56), (540, 64)), [text("", 22)]),
        node("BackBtn", rect((-262, 100), (84, 84)), [image("ui_cosplay_back", raycast=True),
                                                      button("", "CosplayViewLogic", "DoColse")]),
        bar])
    root = {"name": "CosplayView", "layer": "UI", "components": [{"type": "CosplayViewLogic", "fields": {
        "isFullScene": False, "isBackPressed": True,
        "BackBtn": ref("BottomBg/BackBtn", "Button"),
        "ProgressBg": ref("BottomBg/ProgressBg", "Image"),
        "ProgressBar": ref("BottomBg/ProgressBg/ProgressBar", "Image"),
        "ProgressText": ref("BottomBg/ProgressBg/ProgressText", "Text"),
        "TitleText": ref("BottomBg/Title", "Text"),
        "HintText": ref("BottomBg/Hint", "Text"),
        "BottomBg": ref("BottomBg"),
        "rewardIcon1": ref("BottomBg/ProgressBg/Box1", "Image"),
        "rewardIcon2": ref("BottomBg/ProgressBg/Box2", "Image"),
        "rectRewardIcon1": ref("BottomBg/ProgressBg/Box1", "RectTransform"),
        "rectRewardIcon2": ref("BottomBg/ProgressBg/Box2", "RectTransform"),
        "rectRewardNode1": ref("BottomBg/ProgressBg/Box1/Node", "RectTransform"),
        "rectRewardNode2": ref("BottomBg/ProgressBg/Box2/Node", "RectTransform"),
        # A jump of one second: up by half the box twice, squashed at take-off and landing.
        "rewardCurve2": curve([(0, 0), (0.25, 1), (0.5, 0), (0.7, 0.45), (0.9, 0), (1, 0)]),
        "rewardCurveAni2": curve([(0, 1), (0.1, 0.85), (0.25, 1.08), (0.5, 0.9), (0.7, 1.04), (0.9, 0.92), (1, 1)]),
    }}], "children": [panel]}
    prefabnodes.write(PREFAB, "CosplayView", root)


def press_view():
    # The view covers the screen but takes no taps: the press stays the town's. The ring is moved to the
    # finger; its track rides on it.
    ring = node("PressIcon", rect((0, 0), (128, 128)), [
        {"type": "Image", "fields": {"color": "#FFFFFFFF", "raycastTarget": False, "sprite": "ui_cosplay_press_ring",
                                     "type": 3, "fillMethod": 4, "fillOrigin": 2, "fillClockwise": True,
                                     "fillAmount": 0}}], [
        node("Track", rect((0, 0), (128, 128)), [image("ui_cosplay_press_track")])])
    root = {"name": "CosplayPressView", "layer": "UI", "components": [{"type": "CosplayPressViewLogic", "fields": {
        "isFullScene": False,
        "PressIcon": ref("PressIcon", "Image"),
    }}], "children": [ring]}
    prefabnodes.write(PREFAB, "CosplayPressView", root)


def table_cell():
    def badge(name, pos, kids, sprite="ui_cosplay_badge", active=False):
        return node(name, rect(pos, (110, 32)), [image(sprite)], kids, active=active)
    # The chooser's carousel is 155 high and, for one, two and three cards, 173, 340 and the layout's 510
    # wide; four or more stand at 0.93 a step of (width - 20) apart in 560. So the card is 150 x 128 with
    # its look inset to 136 (and its tap area to 130): a selected card raised by a fifth (163 x 154) stays
    # inside the carousel, and at 0.93 the looks and taps of neighbours stay apart (136 x 0.93 < 130;
    # the taps some 9 pixels), four cards (4 x 150 - 60 + 12 = 552) fitting the widest carousel. The look
    # sits under "CanScale", which the chooser scales (a selected card is raised); the tap area beside it
    # keeps its size, so a raised card never takes its neighbour's taps. The skin pictures (120 x 130) are
    # fitted to the frame's width of 78.
    look = "CanScale/"
    cell = node("CommonTableCell", rect((0, 0), (150, 128)), [
        {"type": "CommonTableCellLogic", "fields": {
            "NormalItem": ref(look + "NormalItem"), "SelectItem": ref(look + "SelectItem"),
            "CellIcon": ref(look + "ItemIconBg/CellIcon", "Image"), "ItemIconBg": ref(look + "ItemIconBg", "RectTransform"),
            "PriceNode": ref(look + "PriceNode", "Image"), "PriceIcon": ref(look + "PriceNode/PriceIcon", "Image"),
            "PriceLb": ref(look + "PriceNode/PriceLb", "Text"), "ADNode": ref(look + "ADNode", "RectTransform"),
            "prosperousNode": ref(look + "prosperousNode", "RectTransform"), "TagIcon": ref(look + "TagIcon", "Image"),
            "markSprite": ref(look + "markSprite", "Image"), "CanScaleNode": ref("CanScale", "RectTransform")}}], [
        node("CanScale", rect((0, 0), (150, 128)), [], [
            node("NormalItem", rect((0, 0), (136, 128)), [image("ui_cosplay_cell")]),
            node("SelectItem", rect((0, 0), (136, 128)), [image("ui_cosplay_cell_select")], active=False),
            node("ItemIconBg", rect((0, 17), (78, 84)), [], [node("CellIcon", rect((0, 0), (78, 84)), [image()])]),
            badge("PriceNode", (0, -44), [node("PriceIcon", rect((-32, 0), (28, 28)), [image("common_gold_small_new")]),
                                          node("PriceLb", rect((14, 0), (64, 30)), [text("", 22, "#FFFFFFFF")])]),
            badge("ADNode", (0, -44), [node("Video", rect((0, 0), (34, 28)), [image("ui_common_video")])]),
            badge("prosperousNode", (0, -44), [node("Icon", rect((0, 0), (28, 28)), [image("uimain_prosperityicon1")])]),
            node("TagIcon", rect((50, 46), (36, 36)), [image("ui_cosplay_new")], active=False),
            node("markSprite", rect((-50, 46), (32, 32)), [image("img_mark_exchange")], active=False),
        ]),
        node("Hit", rect((0, 0), (130, 128)), [image(None, "#00000000", raycast=True),
                                               button("", "CommonTableCellLogic", "Onclick")])])
    prefabnodes.write(PREFAB, "CommonTableCell", cell)


def chooser_view():
    # Three cards of 150 with gaps of 20 and heads of 10 fill the layout's 510; the chooser sets the other
    # sizes (one, two, four or more cards). All are 155 high, a raised card's height (1.2 of 128) and a
    # little.
    table = node("CosplayTableView", rect((0, 86), (510, 155)), [
        {"type": "ScrollRect", "fields": {"content": ref("Target/CosplayTableView/Content", "RectTransform"),
                                          "horizontal": True, "vertical": False}},
        {"type": "RectMask2D"},
        {"type": "CommonTableViewLogic", "fields": {"cellInterval": 20, "cellIntervalHead": 10}},
        image(None, "#00000000", raycast=True)], [
        node("Content", rect((0, 0), (510, 155)))])
    # The panel runs 60 below the screen's lower edge: the OK button sits just above a story's bottom
    # letterbox bar (84 high; the chooser opens inside a building task's story, under the story's bars),
    # the carousel above it and the close button on the panel's upper corner; it stands higher than the
    # home screen's lower buttons, which it covers.
    panel = node("Target", rect((0, -60), (640, 480), anchor=(0.5, 0), pivot=(0.5, 0)),
                 [image("ui_cosplay_panel", raycast=True)], [
        table,
        node("CloseBtn", rect((-270, 246), (84, 84)), [image("ui_cosplay_back", raycast=True),
                                                      button("", "CosplayChoseViewLogic", "OnClickClose")]),
        node("OkBtn", rect((0, -84), (220, 76)), [image("ui_cosplay_ok", raycast=True),
                                                 button("", "CosplayChoseViewLogic", "OnClickOk")],
             [node("Label", rect((0, 2), (200, 60)), [text("", 34, "#FFFFFFFF")])]),
        node("ADBtn", rect((0, -84), (220, 76)), [image("ui_cosplay_ok", raycast=True),
                                                 button("", "CosplayChoseViewLogic", "OnClickOk")],
             [node("Video", rect((0, 0), (56, 46)), [image("ui_common_video")])], active=False),
        node("adReward", rect((220, 196), (120, 60)), [image("ui_cosplay_badge", raycast=True),
                                                      button("", "CosplayChoseViewLogic", "OnClickAdReward")],
             [node("Icon", rect((-30, 0), (44, 44)), [image("ad_coin_logo")]),
              node("Num", rect((24, 0), (60, 40)), [text("", 26, "#FFFFFFFF")]),
              node("Reward", rect((0, 44), (120, 30)), [text("", 22, "#FFFFFFFF")])], active=False),
        # The gem heap and its count-down below it stand over the town, clear of the panel's rim.
        node("diamondBtn", rect((250, 322), (90, 90)), [image("MoneyHeap", raycast=True),
                                                        button("", "CosplayChoseViewLogic", "OnClickDiamondBtn")],
             [node("countDownTimeText", rect((0, -56), (160, 30)), [text("", 22, "#FFFFFFFF")])], active=False)])
    # The town stays in sight above the panel: the backdrop is clear.
    backdrop = node("GrayBg", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
                               "size": [0, 0]}, [image(None, "#00000000"), prefabnodes.fit_screen()])
    root = {"name": "CosplayChoseView", "layer": "UI", "components": [{"type": "CosplayChoseViewLogic", "fields": {
        "isFullScene": False,
        "GrayBg": ref("GrayBg", "Image"),
        "CosplayTableView": ref("Target/CosplayTableView", "ScrollRect"),
        "CloseBtn": ref("Target/CloseBtn", "Button"),
        "OkBtn": ref("Target/OkBtn", "Button"),
        "ADBtn": ref("Target/ADBtn", "Button"),
        "Target": ref("Target", "RectTransform"),
        "Content": ref("Target/CosplayTableView/Content", "RectTransform"),
        "adRewardGO": ref("Target/adReward"),
        "adRewradImg": ref("Target/adReward/Icon", "Image"),
        "adRewardText": ref("Target/adReward/Reward", "Text"),
        "adCountText": ref("Target/adReward/Num", "Text"),
        "diamondBtn": ref("Target/diamondBtn", "RectTransform"),
        "countDownTimeText": ref("Target/diamondBtn/countDownTimeText", "Text"),
    }}], "children": [backdrop, panel]}
    prefabnodes.write(PREFAB, "CosplayChoseView", root)


# Five stations up a winding road, the first at the bottom.
ROAD_POINTS = [(-120, -330), (110, -170), (-110, -10), (110, 150), (0, 320)]


def exchange_views():
    road = node("Road", rect((0, 0), (600, 900)), [
        {"type": "ScrollRect", "fields": {"content": ref("Road/Content", "RectTransform"),
                                          "horizontal": False, "vertical": True}},
        {"type": "RectMask2D"}, image(None, "#00000000", raycast=True)], [
        node("Content", rect((0, 0), (600, 900)), [image("ui_cosplay_panel")],
             [node("Point%d" % i, rect(pos, (60, 36))) for i, pos in enumerate(ROAD_POINTS)])])
    root = {"name": "ExchangeCosplayRoadView", "layer": "UI", "components": [{
        "type": "ExchangeCosplayRoadViewLogic", "fields": {
            "isFullScene": False,
            "Content": ref("Road/Content", "RectTransform"),
            "mPointArr": [ref("Road/Content/Point%d" % i, "RectTransform") for i in range(len(ROAD_POINTS))]}}],
        "children": [road]}
    prefabnodes.write(PREFAB, "ExchangeCosplayRoadView", root)

    def preview(name, pos):
        big = name == "PreviewBig"
        return node(name, rect(pos, (150, 150) if big else (48, 48)), [image(None if big else "ui_exchange_look",
                                                                            "#00000000" if big else "#FFFFFFFF",
                                                                            raycast=True),
                                                  button("", "ExchangeCosplayViewLogic", "OnClickPreviewBig"
                                                         if name == "PreviewBig" else "OnClickPreview")])
    content = node("ContentNode", rect((0, 0), (200, 240)), None, [
        node("LastBubble", rect((0, 110), (180, 180)), [image("ui_cosplay_cell_select")],
             [node("FinalIcon", rect((0, 0), (120, 120)), [image("common_baoxiang")])], active=False),
        node("SkinBubble", rect((0, 110), (180, 180)), [image("ui_cosplay_cell")],
             [node("SkinIcon", rect((0, 0), (140, 140)), [image()])]),
        preview("PreviewBig", (0, 110)),
        preview("PreviewBtn", (110, 172)),
        node("ConfirmButton", rect((0, 0), (160, 60)), [image("ui_cosplay_ok", raycast=True),
                                                         button("", "ExchangeCosplayViewLogic", "OnClickBuy")], [
            node("ConfirmIcon", rect((-40, 0), (40, 40)), [image("img_mark_exchange")]),
            node("ConfirmText", rect((20, 0), (80, 44)), [text("", 28, "#FFFFFFFF")])], active=False),
        node("PointIcon", rect((0, -56), (60, 36)), [image("ui_exchange_point")]),
        node("CompleteImg", rect((60, 70), (64, 64)), [image("ui_exchange_done")], active=False)])
    station = {"name": "ExchangeCosplayItemNewView", "layer": "UI", "components": [{
        "type": "ExchangeCosplayViewLogic", "fields": {
            "isFullScene": False,
            "ContentNode": ref("ContentNode", "RectTransform"),
            "BubleArr": [ref("ContentNode/LastBubble", "RectTransform"), ref("ContentNode/SkinBubble", "RectTransform")],
            "AwardIconArr": [ref("ContentNode/LastBubble/FinalIcon", "Image"),
                             ref("ContentNode/SkinBubble/SkinIcon", "Image")],
            "PreviewBtnArr": [ref("ContentNode/PreviewBig", "Button"), ref("ContentNode/PreviewBtn", "Button")],
            "ConfirmButton": ref("ContentNode/ConfirmButton", "Button"),
            "ConfirmIcon": ref("ContentNode/ConfirmButton/ConfirmIcon", "Image"),
            "ConfirmText": ref("ContentNode/ConfirmButton/ConfirmText", "Text"),
            "PointIcon": ref("ContentNode/PointIcon", "Image"),
            "CompleteImg": ref("ContentNode/CompleteImg", "Image")}}],
        "children": [content]}
    prefabnodes.write(PREFAB, "ExchangeCosplayItemNewView", station)


def main():
    save_json(reward_rows(), "Config", "CosplayReward.json", compact=True)
    price_skins()
    add_texts()
    make_art()
    press_ring_art()
    cosplay_view()
    press_view()
    table_cell()
    chooser_view()
    exchange_views()


if __name__ == "__main__":
    main()
