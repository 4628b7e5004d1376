#!/usr/bin/env python3
"""Writes the lucky wheels' configuration in the default data pack (the output is committed; run again to
change it; every row is added or replaced, so a second run gives the same bytes):

  data/Config/ConfigConstant.json   "SpinType" (paid daily spins), "TurntableTag" (a condition constant for
                                    every player tag), the two condition constants, "LocalTurntable" and
                                    "LocalTurntable_Pay" (the in-level wheel's slots, weights of 100)
  data/Config/Condition.json        condition 12: the daily wheel opens from main-line level 3
  data/Config/Lang/Lang_UI_en.json  the wheels' texts (added when missing)
  tests/e2e/activity_seed.json      the running wheel period 5001 of the stand-in server: two slot sets of
                                    eight (items, and items with skins), three spins a day (free, coins,
                                    diamonds), one weight group per spin
  data/Atlas/ui_luckywheel/*.png    the wheel's disc, hub plate, pointer, panel, price icons and discount badge
  data/Prefab/Wheel/WheelView.json, UIGameWheelView.json, WheelItem.json   the daily and the in-level
                                    wheel's screens and the slot cell
  data/Prefab/Wheel/WheelPosition.json, WheelADAlertView.json   the daily wheel's home icon and its advert
                                    prompt
  data/Anim/Wheel/*.json            the screens' closing clips, the wheel light's idle and blink, the reward glow
  data/Audio/LuckyWheel/*.wav       the pointer's click, the stop and the won slot's shimmer

Pure Python, no randomness: a run gives the same bytes.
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

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")

# Every tag a player of the pack can carry; the paying tags get the shorter cool-down.
TAGS = ["natural", "valueless", "potential", "encourage", "interstitial", "fish", "dolphin", "whale",
        "lowCompetence", "midCompetence", "highCompetence", "cosplayMiserly", "cosplayOrdinary", "cosplayGenerous"]
PAYING = {"fish", "dolphin", "whale"}
# level, spins per level, spins per day, seconds between offers, coin limit, wrong words, idle seconds
CONDITION_FREE = "3;1;3;90;200;3;30"
CONDITION_PAY = "3;1;5;60;300;3;25"
# weight (percent), kind (1 item, 2 shop product, 3 skin: building slot and skin), id, count, video rate
SLOTS_FREE = ["20;1;1001;50;1", "15;1;2002;1;2", "10;1;2001;1;0", "15;1;1001;0;5",
              "10;1;2003;1;1", "10;3;1003;3;0", "10;2;6;0;0", "10;1;2000;1;0"]
SLOTS_PAY = ["15;1;1001;80;1", "15;1;2002;1;2", "10;1;2001;2;0", "10;1;1004;0;3",
             "15;1;2003;1;1", "10;3;1003;4;0", "15;2;7;0;0", "10;2;6;0;0"]
CONSTANTS = [
    ("SpinType", "1"),
    ("TurntableTag", "|".join("%s;%s" % (t, "TurntableCondition_Pay" if t in PAYING else "TurntableCondition_Free")
                              for t in TAGS)),
    ("TurntableCondition_Free", CONDITION_FREE),
    ("TurntableCondition_Pay", CONDITION_PAY),
    ("LocalTurntable", "|".join(SLOTS_FREE)),
    ("LocalTurntable_Pay", "|".join(SLOTS_PAY)),
]
WHEEL_CONDITION = {"Id": 12, "DisappearNext": 0, "LogicType": 1,
                   "contentList": [{"ConditionType": 1, "Operation": 4, "Param": 3}]}
TEXTS = [
    ("Spin_Lucky", "Lucky Wheel"),
    ("Spin", "Spin"),
    ("Spin_Stop", "Stop"),
    ("Reward", "Reward"),
    ("UIGameWheel_Title", "Lucky Spin"),
    ("wheelAD_title", "Spin Again?"),
    ("wheelAD_desc", "Watch a short video for one more spin of the wheel."),
    ("skip_tips", "Watch and spin"),
    ("Spin_Free", "Free spin"),
]
# The daily period: set 1 items only, set 2 with two skins of building slot 1003 (the flower bed of town 1).
PERIOD = {
    "RewardObtain1": "1;1001;100|1;2002;1|1;1004;5|1;2001;1|1;1001;300|1;2003;1|1;1004;20|1;2000;2",
    "RewardObtain2": "1;1001;150|2;1003;3|1;2002;2|1;1004;10|2;1003;5|1;2001;2|1;1001;500|1;2003;2",
    "Price": "1001;0|1001;100|1004;10",
    "Rate": "20;20;10;15;10;10;5;10|25;15;10;10;10;10;10;10|30;10;10;10;10;10;10;10",
}


def save_rows(rows, *parts):
    with open(os.path.join(DATA, *parts), "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n")


def constants():
    with open(os.path.join(DATA, "Config", "ConfigConstant.json"), encoding="utf-8") as f:
        rows = json.load(f)["list"]
    for key, value in CONSTANTS:
        row = next((r for r in rows if r["key"] == key), None)
        if row is None:
            row = {"id": max(r["id"] for r in rows) + 1, "status": True, "versionType": 0, "key": key}
            rows.append(row)
        row["android"] = row["ios"] = value
    save_rows(rows, "Config", "ConfigConstant.json")


def condition():
    path = os.path.join(DATA, "Config", "Condition.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    rows = doc["conditionList"]
    at = next((i for i, r in enumerate(rows) if r["Id"] == WHEEL_CONDITION["Id"]), None)
    if at is None:
        rows.append(WHEEL_CONDITION)
    else:
        rows[at] = WHEEL_CONDITION
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")


def texts():
    add_ui_texts(os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json"), TEXTS)


def seed():
    path = os.path.join(ROOT, "tests", "e2e", "activity_seed.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    doc["5001"]["parameters"] = PERIOD
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in doc.items()) + "\n}\n")


ATLAS = os.path.join(DATA, "Atlas", "ui_luckywheel")
INK = "#5A3A1EFF"
WHITE = "#FFFFFFFF"
CLEAR = (0, 0, 0, 0)
SECTORS = [(255, 214, 102), (255, 160, 120), (160, 210, 250), (170, 225, 150)]
# Where a slot's picture and count stand from the wheel's centre (the rim's ring starts 222 out): the
# pictures' ring leaves the middle free for the won cell, the counts (in a box that fits "x1000") read by
# the rim.
SLOT_PICTURE = 136
SLOT_COUNT = 198
# The won slot's light behind the won cell in the wheel's middle: it stops inside the ring of the slots'
# pictures, so it never washes them out.
WON_LIGHT = 160
# The won cell's picture (drawn at its own size, about 90 across; a skin's card 104 by 112) stands above the
# cell's centre and its count under it, clear of the picture's foot; both sit on the hub's plate (HUB across,
# in the reward node's units), a cream disc in the wheel's middle.
WON_PICTURE = 80
WON_PICTURE_Y = 18
WON_COUNT = -50
HUB = 216
# The won cell is drawn smaller than a slot: its pop grows it to 1.44 times and it settles at 1.2, and the
# picture with the count under it (a count as wide as "x1000") has to stay on the plate once settled, and the
# plate inside the ring of the slots' pictures and counts, wherever the wheel came to rest.
WON_SCALE = 0.7


def png(name, w, h, shade):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw += bytes(shade(x + 0.5, y + 0.5))
    pngfile.save_rgba(os.path.join(ATLAS, name + ".png"), w, h, raw)


def disc(x, y, turn=0.0):
    u, v = x - 240, 240 - y
    d = math.hypot(u, v)
    if d > 238:
        return CLEAR
    if d > 222:
        return (200, 110, 50, 255)
    if d < 34:
        return (230, 150, 60, 255) if d > 26 else (255, 236, 190, 255)
    # Sector k spans k x 45 to (k + 1) x 45 degrees clockwise from the top, where cell k stands.
    a = (math.degrees(math.atan2(u, v)) + 360 + turn) % 360
    edge = min(a % 45, 45 - a % 45) * math.pi / 180 * d
    if edge < 2:
        return (255, 250, 240, 255)
    return SECTORS[int(a // 45) % 4] + (255,)


def hub(x, y):
    """The hub's plate the won slot stands on: a cream disc with the disc's orange rim, its edge smoothed."""
    d = math.hypot(x - 80, y - 80)
    if d > 79:
        return CLEAR
    edge = max(0.0, min(1.0, 79 - d))
    rgb = (230, 150, 60) if d > 72 else (255, 244, 214)
    return rgb + (int(255 * edge),)


def pictures():
    os.makedirs(ATLAS, exist_ok=True)
    png("ui_luckywheel_disc", 480, 480, disc)
    png("ui_luckywheel_icon", 120, 120, lambda x, y: disc(x * 4, y * 4))
    # The in-level wheel's cells stand at whole multiples of 45 degrees: its sectors are turned by half a sector.
    png("ui_luckywheel_disc_game", 480, 480, lambda x, y: disc(x, y, 22.5))
    png("ui_luckywheel_pointer", 64, 96, lambda x, y: ((230, 70, 60, 255) if abs(x - 32) < 28 * (1 - y / 96) + 1
                                                      else CLEAR) if y < 90 else CLEAR)
    png("ui_luckywheel_panel", 96, 96, lambda x, y: ((255, 246, 228, 255) if max(abs(x - 48), abs(y - 48)) < 42 else
                                                     (214, 150, 90, 255)) if max(abs(x - 48), abs(y - 48)) < 47 else CLEAR)
    png("ui_luckywheel_hub", 160, 160, hub)
    png("ui_luckywheel_glow", 128, 128, lambda x, y: (255, 236, 150, int(200 * max(0.0, 1 - math.hypot(x - 64, y - 64) / 64))))
    png("gamewheel_discount", 96, 64, lambda x, y: (220, 50, 60, 255) if abs(x - 48) < 46 and abs(y - 32) < 28 else CLEAR)
    # The diamond price of a spin is the gem itself: the same cut green gem as the counters and the wheel's cells.
    pngfile.save_rgba(os.path.join(ATLAS, "MoneyHeap_Masonry1.png"), 40, 40,
                      pngfile.supersampled(40, 40, pngfile.cut_gem(40), 4))
    png("ui_small_coin", 40, 40, lambda x, y: ((250, 200, 50, 255) if math.hypot(x - 20, y - 20) < 15 else
                                               (200, 140, 30, 255)) if math.hypot(x - 20, y - 20) < 18 else CLEAR)


def clip(name, length, curves, wrap="Once"):
    path = os.path.join(DATA, "Anim", "Wheel", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"name": name, "length": length, "frameRate": 30, "wrapMode": wrap, "curves": curves}, f, indent=1)
        f.write("\n")


def scale_keys(keys, path=""):
    return [{"path": path, "property": "localScale." + a, "keys": [[t, v] for t, v in keys]} for a in "xy"]


def clips():
    for name in ("WheelView_over", "GameWheelView_over"):
        clip(name, 0.3, scale_keys([(0, 1), (0.1, 1.05), (0.3, 0)], "ContentNode"))
    clip("WheelView_light_2_idle", 2.0, scale_keys([(0, 1), (1.0, 1.03), (2.0, 1)]), "Loop")
    clip("WheelView_light_2_show", 0.6, scale_keys([(0, 1), (0.15, 1.08), (0.3, 1), (0.45, 1.08), (0.6, 1)]))
    clip("CookBookItem_BGL_ani", 4.0, [{"path": "", "property": "localEulerAngles.z", "keys": [[0, 0], [4.0, -360]]}],
         "Loop")


RATE = 11025


def wav(name, samples):
    folder = os.path.join(DATA, "Audio", "LuckyWheel")
    os.makedirs(folder, exist_ok=True)
    with wave.open(os.path.join(folder, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 20000)) for v in samples))


def tone(freq, seconds, decay=3.0, volume=0.5):
    n = int(seconds * RATE)
    return [volume * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-decay * i / n) for i in range(n)]


def sounds():
    # The pointer's click, the wheel's stop and the won slot's shimmer.
    wav("sound_main_zhuanpan_xunhuan", tone(1800, 0.04, 6.0, 0.4))
    wav("sound_main_zhuanpan_tingzhi", [a + b for a, b in zip(tone(220, 0.25, 5.0), tone(330, 0.25, 6.0, 0.3))])
    shimmer = []
    for k, f in enumerate((880, 1109, 1319, 1760)):
        shimmer += tone(f, 0.12, 2.5, 0.35 - 0.05 * k)
    wav("sound_main_zhuanpan_guangxiao", shimmer)


# The buttons are the pack's rounded button (a white face, tinted): green for the spin, the stop and the
# claims, orange for those that play a video, grey for the stop that takes no tap yet.
GREEN = "#4CB050FF"
ORANGE = "#F2A33AFF"
GREY = "#9A9A9AFF"


def hub_plate():
    return node("hub", rect((0, 0), (HUB, HUB)), [img("ui_luckywheel_hub")])


def img(sprite, color=WHITE, raycast=False, **extra):
    c = image(sprite, color, raycast)
    c["fields"].update(extra)
    return c


def label(name, pos, size, font, color=INK, value=""):
    return node(name, rect(pos, size), [text(value, font, color, 4)])


def cell(at="", active=True, won=False):
    """A slot cell: a node at the wheel's centre whose pictures stand at the rim, so turning it places them.
    `at` is the cell's path in the layout it belongs to ("" for the cell's own layout).
    On the wheel a slot's count stands out by the rim, beyond its picture, so the middle stays free for the
    won cell; the won cell (`won`) keeps its count under its picture, where it pops up in that middle. The won
    cell's picture stands on the cell's own centre, so its pop grows it about the wheel's middle instead of
    pushing it out over a slot's picture."""
    p = at + "/" if at else ""
    picture, side, count, box = ((WON_PICTURE_Y, WON_PICTURE, WON_COUNT, (120, 36)) if won else
                                 (SLOT_PICTURE, 96, SLOT_COUNT, (90, 36)))
    return node("WheelItem", rect((0, 0), (100, 100)), [{"type": "WheelItemLogic", "fields": {
        "icon": ref(p + "icon", "Image"), "iconSkin": ref(p + "iconSkin", "Image"), "lbNum": ref(p + "lbNum", "Text")}}], [
        node("icon", rect((0, picture), (side, side)), [img(None, preserveAspect=True)]),
        node("iconSkin", dict(rect((0, picture), (80, 80)), scale=[0.5, 0.5, 1]), [img(None, preserveAspect=True)], [
            label("discount", (0, 0), (90, 40), 24, WHITE),
            node("badge", rect((30, 22), (24, 24)), [img("ui_small_coin")])], active=False),
        label("lbNum", (0, count), box, 28, INK)], active=active)


def level_button_stand_in():
    """Where the home's level button stands (the foot of the screen, 90 up), a look-alike under the wheel's
    dim: the home screen flies a won booster to its level button, which the open wheel hides. It pops in
    (the top bar's scale clips) while the booster flies and goes again."""
    face = node("PlayGameBtn", rect((0, 0), (240, 88)), [img("uimain_gameplaynormal")],
                [label("PlayBtnText", (0, 0), (220, 80), 40, WHITE)])
    ani = node("itemCliamAni", rect((0, 0), (240, 88)), [{"type": "Animation", "fields": {
        "clips": ["Anim/Home/TopUIView_begin_ani", "Anim/Home/TopUIView_over_ani"], "playAutomatically": False}}], [face])
    return node("PlayPlace", rect((0, 90), (640, 88), anchor=(0.5, 0)), [], [node("itemClaim", rect((0, 0), (640, 88)), [], [ani])])


# A video button's film mark stands at the left of its face, over the words' middle (as on the pack's other
# video buttons); its two lines move right by FILM_SHIFT to stay clear of it.
FILM_SHIFT = 28
# The two buttons of a row (the claim beside the video's double): their width and their centres' distance
# from the row's middle.
PAIR_W = 226
PAIR_X = 127


def film_mark():
    return node("Video", rect((14, 4), (48, 48), anchor=(0, 0.5), pivot=(0, 0.5)), [img("ui_common_video")])


def wheel_view(logic="WheelViewLogic", name="WheelView"):
    in_level = logic == "UIGameWheelViewLogic"

    def btn(bname, colour, method, children):
        return node(bname, rect((0, 0), (300, 100)), [img("ui_btn_round", colour, raycast=True), button("", logic, method)],
                    children)

    buttons = [
        btn("btnSpin", GREEN, "onClickSpin", [
            # The word and the price both on the face, above the 12-unit shadow strip at the foot.
            label("lbSpine", (0, 22), (260, 46), 36, WHITE),
            node("spinNode", rect((0, -17), (200, 32)), [], [
                node("spinIcon", rect((-30, 0), (28, 28)), [img("ui_small_coin", preserveAspect=True)]),
                label("lbSpinPrice", (24, 0), (90, 32), 26, WHITE)])]),
        node("stopCantTap", rect((0, 0), (300, 100)), [img("ui_btn_round", GREY)],
             [label("lbStop_cantTap", (0, 0), (260, 60), 40, WHITE)]),
        btn("btnStop", GREEN, "onClickStop", [label("lbStop", (0, 0), (260, 60), 40, WHITE)]),
        btn("btnClaim", GREEN, "onClickClaim", [label("lbClaim", (0, 0), (260, 60), 40, WHITE)]),
        # The claim and the double share the row with a gap between them and a margin to the cream's edge.
        node("videoClaim", rect((0, 0), (640, 100)), [], [
            node("btnClaim2", rect((-PAIR_X, 0), (PAIR_W, 100)), [img("ui_btn_round", GREEN, raycast=True),
                                                                   button("", logic, "onClickClaim")],
                 [label("lbCliam2", (0, 0), (PAIR_W - 20, 60), 40, WHITE)]),
            node("btnVideoClaim", rect((PAIR_X, 0), (PAIR_W, 100)), [img("ui_btn_round", ORANGE, raycast=True),
                                                                      button("", logic, "onClickVideo")],
                 [film_mark(), label("lbRewardVideo", (FILM_SHIFT, 22), (PAIR_W - 60, 40), 30, WHITE),
                  label("lbAd", (FILM_SHIFT, -17), (PAIR_W - 60, 30), 24, WHITE)])]),
        btn("btnVideoSpin", ORANGE, "OnClickVideoSpin", [
            film_mark(), label("lbVideoSpin", (FILM_SHIFT, 22), (220, 46), 36, WHITE),
            label("lbVideoSpinAd", (FILM_SHIFT, -17), (200, 30), 24, WHITE)]),
        btn("btnShop", GREEN, "OnClickShopItem" if in_level else "onClickClose",
            [label("ShopText", (0, 0), (260, 60), 40, WHITE)]),
    ]
    for b in buttons:
        b["active"] = False
    names = [b["name"] for b in buttons]
    wheel = node("wheel", rect((0, 60), (480, 480)), [], [
        node("wheelLight", rect((0, 0), (520, 520)), [img("ui_luckywheel_glow", "#FFFFFF60"), {"type": "Animation", "fields": {
            "clips": ["Anim/Wheel/WheelView_light_2_idle", "Anim/Wheel/WheelView_light_2_show"], "playAutomatically": False}}]),
        node("targetNode", rect((0, 0), (480, 480)), [img("ui_luckywheel_disc_game" if in_level else "ui_luckywheel_disc")],
             [cell("ContentNode/wheel/targetNode/WheelItem", active=False)]),
        # The pointer's tip stops at the rim's ring, clear of the count of the slot under it.
        node("pointer", rect((0, 280), (56, 84), pivot=(0.5, 0.8)), [img("ui_luckywheel_pointer")])])
    if in_level:
        shop_items = [node("item%d" % i, rect((-130 + 130 * i, -40), (110, 130)), [], [
            node("icon", rect((0, 14), (90, 90)), [img(None, preserveAspect=True)]),
            label("num", (0, -50), (110, 34), 28, INK)]) for i in range(3)]
        reward_children = [
            node("rewardLight_one", rect((0, 0), (WON_LIGHT, WON_LIGHT)), [img("ui_luckywheel_glow"), {"type": "Animation", "fields": {
                "clips": ["Anim/Wheel/CookBookItem_BGL_ani"], "playAutomatically": False}}]),
            node("NormalRewardNode", dict(rect((0, 0), (100, 100)), scale=[WON_SCALE, WON_SCALE, 1]), [],
                 [hub_plate(), cell("ContentNode/rewardNode/NormalRewardNode/WheelItem", won=True)]),
            node("ShopRewardNode", rect((0, 0), (440, 400)), [img("ui_luckywheel_panel", type=1)], [
                node("ShopDiscountNode", rect((150, 150), (110, 70)), [img("gamewheel_discount")],
                     [label("ShopDiscountText", (0, 0), (100, 44), 30, WHITE)]),
                node("ShopCurrencyNode", rect((0, 100), (300, 90)), [], [
                    node("ShopCurrencyIcon", rect((-60, 0), (80, 80)), [img("common_gold_big_new", preserveAspect=True)]),
                    label("ShopCurrencyNum", (50, 0), (140, 50), 40, INK)]),
                node("ShopRewardItems", rect((0, -40), (400, 130)), [], shop_items)], active=False)]
    else:
        reward_children = [
            node("rewardLight_one", rect((0, 0), (WON_LIGHT, WON_LIGHT)), [img("ui_luckywheel_glow"), {"type": "Animation", "fields": {
                "clips": ["Anim/Wheel/CookBookItem_BGL_ani"], "playAutomatically": False}}]),
            node("rewardWheelNode", dict(rect((0, 0), (100, 100)), scale=[WON_SCALE, WON_SCALE, 1]), [],
                 [hub_plate(), cell("ContentNode/rewardNode/rewardWheelNode/WheelItem", won=True)])]
    reward = node("rewardNode", rect((0, 60), (480, 480)), [], reward_children, active=False)
    content = node("ContentNode", rect((0, -60), (620, 980)), [img("ui_luckywheel_panel", raycast=True, type=1)], [
        # The title reads on the cream under the frame's top edge, clear of the close button in the corner.
        label("lbTitle", (0, 384), (440, 66), 48, INK),
        node("btnClose", rect((262, 420), (72, 72)), [img("ui_common_close", raycast=True), button("", logic, "onClickClose")]),
        wheel, reward,
        label("lbSpinProgressNum", (0, -250), (240, 44), 32, INK),
        # The buttons' row stands inside the panel's cream, clear of its frame and of the spin count.
        node("btns", rect((0, -330), (560, 100)), [], buttons)])
    fields = {"isFullScene": False, "pointer": ref("ContentNode/wheel/pointer", "RectTransform"),
              "targetNode": ref("ContentNode/wheel/targetNode", "RectTransform"),
              "itemTemplate": ref("ContentNode/wheel/targetNode/WheelItem", "WheelItemLogic"),
              "btnNodeList": [ref("ContentNode/btns/" + n) for n in names],
              "btnVideoClaim": ref("ContentNode/btns/videoClaim/btnVideoClaim"),
              "spinNode": ref("ContentNode/btns/btnSpin/spinNode"), "rewardNode": ref("ContentNode/rewardNode"),
              "spinIcon": ref("ContentNode/btns/btnSpin/spinNode/spinIcon", "Image"),
              "lbSpinPrice": ref("ContentNode/btns/btnSpin/spinNode/lbSpinPrice", "Text"),
              "lbSpinProgressNum": ref("ContentNode/lbSpinProgressNum", "Text"),
              "ShopText": ref("ContentNode/btns/btnShop/ShopText", "Text"),
              "wheelLightAni": ref("ContentNode/wheel/wheelLight", "Animation"),
              "rewardLight_one": ref("ContentNode/rewardNode/rewardLight_one", "Animation"),
              "lbTitle": ref("ContentNode/lbTitle", "Text")}
    if not in_level:
        fields["itemCliamAni"] = ref("PlayPlace/itemClaim/itemCliamAni", "Animation")
    if in_level:
        shop = "ContentNode/rewardNode/ShopRewardNode/"
        fields.update({"GrayBack": ref("GrayBg"), "TitleText": ref("ContentNode/lbTitle", "Text"),
                       "NormalRewardNode": ref("ContentNode/rewardNode/NormalRewardNode"),
                       "ShopRewardNode": ref(shop[:-1]), "ShopDiscountNode": ref(shop + "ShopDiscountNode"),
                       "ShopDiscountText": ref(shop + "ShopDiscountNode/ShopDiscountText", "Text"),
                       "ShopCurrencyNode": ref(shop + "ShopCurrencyNode"),
                       "ShopCurrencyIcon": ref(shop + "ShopCurrencyNode/ShopCurrencyIcon", "Image"),
                       "ShopCurrencyNum": ref(shop + "ShopCurrencyNode/ShopCurrencyNum", "Text"),
                       "ShopRewardItems": [ref(shop + "ShopRewardItems/item%d" % i) for i in range(3)]})
    for path in ("btnSpin/lbSpine", "stopCantTap/lbStop_cantTap", "btnStop/lbStop", "btnClaim/lbClaim",
                 "videoClaim/btnVideoClaim/lbRewardVideo", "videoClaim/btnVideoClaim/lbAd", "videoClaim/btnClaim2/lbCliam2",
                 "btnVideoSpin/lbVideoSpinAd", "btnVideoSpin/lbVideoSpin"):
        fields[path.split("/")[-1]] = ref("ContentNode/btns/" + path, "Text")
    over = "GameWheelView_over" if in_level else "WheelView_over"
    # The in-level backdrop's particle depth, switched off while the reward pops up.
    back_depth = [{"type": "UIParticleDepthObject"}] if in_level else []
    root = node(name, None, [{"type": logic, "fields": fields},
                             {"type": "Animation", "fields": {"clips": ["Anim/Wheel/" + over], "playAutomatically": False}}],
                [node("GrayBg", None, [img(None, "#000000B4", True)] + back_depth + [fit_screen()]), content] +
                ([] if in_level else [level_button_stand_in()]))
    write(os.path.join(DATA, "Prefab", "Wheel"), name, root)


def icon():
    logic = "WheelMainUIButtonLogic"
    # Like every event icon of the home's column it has its plate under it (the column's one plate tone),
    # reading what a tap gives.
    root = node("WheelPosition", rect((0, 0), (100, 100)), [{"type": logic, "fields": {"isFullScene": False,
        "wheelAnim": ref("WheelBtn", "Animation"), "TimeLab": ref("timeBg/TimeLab", "Text")}}], [
        node("WheelBtn", rect((0, 4), (92, 92)), [img("ui_luckywheel_icon", raycast=True),
                                                    {"type": "Animation", "fields": {"clips": [], "playAutomatically": False}},
                                                    {"type": "AniButton", "fields": {"onClick": [
                                                        {"target": "", "comp": logic, "method": "onClickWheel"}]}}], [
            node("pointer", rect((0, 40), (20, 30)), [img("ui_luckywheel_pointer")])]),
        node("timeBg", rect((0, -44), (120, 30)), [img("ui_slotmachine_time_bg")],
             [label("TimeLab", (0, 1), (114, 26), 18, WHITE)])])
    write(os.path.join(DATA, "Prefab", "Wheel"), "WheelPosition", root)


def ad_alert():
    logic = "WheelADAlertViewLogic"
    content = node("ContentBg", rect((0, 0), (560, 460)), [img("ui_luckywheel_panel", raycast=True, type=1)], [
        label("TitleText", (0, 170), (480, 60), 40, INK),
        node("btnClose", rect((240, 190), (64, 64)), [img("ui_common_close", raycast=True), button("", logic, "OnClickClose")]),
        node("icon", rect((0, 40), (150, 150)), [img("ui_luckywheel_icon", preserveAspect=True)]),
        label("DescText", (0, -80), (480, 80), 28, INK),
        node("btnConfirm", rect((0, -170), (260, 90)), [img("ui_btn_round", ORANGE, raycast=True),
                                                      button("", logic, "OnConfirm")],
             [label("SkipText", (0, 0), (250, 60), 28, WHITE)])])
    root = node("WheelADAlertView", None, [{"type": logic, "fields": {"isFullScene": False,
        "GrayBg": ref("GrayBg", "Image"), "ContentBg": ref("ContentBg", "Image"),
        "TitleText": ref("ContentBg/TitleText", "Text"), "DescText": ref("ContentBg/DescText", "Text"),
        "SkipText": ref("ContentBg/btnConfirm/SkipText", "Text")}}],
        [node("GrayBg", None, [img(None, "#000000B4", True), button("", logic, "OnClickClose"), fit_screen()]), content])
    write(os.path.join(DATA, "Prefab", "Wheel"), "WheelADAlertView", root)


def main():
    constants()
    condition()
    texts()
    seed()
    pictures()
    wheel_view()
    wheel_view("UIGameWheelViewLogic", "UIGameWheelView")
    write(os.path.join(DATA, "Prefab", "Wheel"), "WheelItem", cell())
    icon()
    ad_alert()
    clips()
    sounds()


if __name__ == "__main__":
    main()
