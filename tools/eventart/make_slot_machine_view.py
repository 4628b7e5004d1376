#!/usr/bin/python3
"""Writes the slot machine screen's art (the output is committed; run again only to change it):

  data/Prefab/SlotMachine/SlotMachineView.json   the screen: three reels with their speed values, the
                                                 preview row and its first cell, the reward panel and its
                                                 first cell, the free, single and ten-spin buttons, the
                                                 count-down, help and close, the lights and the clips
  data/Atlas/ui_slotmachine/*.png                the machine, reel windows, buttons, bubbles, bulbs, glows,
                                                 the coin heap of the reward panel
  data/Anim/SlotMachine/*.json                   the lights' idle, spinning and win clips, the closing clip
  data/Audio/SlotMachine/Sound_marisk_tiger_*.wav   the standby loop, the reels' start, loop and stop, the
                                                 three result jingles
  data/Config/Lang/Lang_UI_en.json               the screen's texts (added, or brought to this wording)
  tools/gameserver/slot_machine_activities.json  the slot machine's period for scripts/run (defaults; a seed
                                                 of its own, as the pizza run keeps activities.json)
  tests/e2e/slot_machine_seed.json               the test period that overrides all four parameters

The reels' speed values are SlotMachineTurnItem::kLayoutSpeeds (top speed 30, 93 slowing steps, keeps 40,
70 and 100): with them every target from every start comes to rest in the middle and reel 3 stops last
(SlotMachineTurnItemTest checks it). Pictures are drawn with PIL and the sounds with plain arithmetic from
fixed inputs, so a run gives the same bytes. After running, regenerate the asset tables:
build/default/tools/reswrap/reswrap data.
"""
import json
import math
import os
import struct
import sys
import wave

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "shopart"))
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402

sys.path.insert(0, os.path.join(HERE, ".."))
import prefabnodes  # noqa: E402

sys.path.insert(0, HERE)
import make_slot_machine_views as views  # noqa: E402  (the preview cell, its sprites and the help)

ROOT = shop.ROOT
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_slotmachine")
INK, WHITE = shop.INK, shop.WHITE
node, label, txt = shop.node, shop.label, shop.txt
img = offer.img  # without a sprite: its colour, or a picture set at run time
LOGIC = "SlotMachineViewLogic"
AMOUNT_RIM = {"type": "Outline", "fields": {"effectColor": "#FFFFFFFF", "effectDistance": [2, -2]}}

# (top speed, acceleration per second, slowing steps, keep steps) of reels 1 to 3.
REEL_SPEEDS = [(30, 300, 93, 40), (30, 300, 93, 70), (30, 300, 93, 100)]
REEL_X = [-176, 0, 176]
REEL_Y = 150
HIDDEN = (-1000, 0)  # where the screen parks a hidden part

UI_TEXTS = [
    ("SlotMachine_title", "Lucky Slots"),
    ("SlotMachine_free", "Free Spin"),
    ("SlotMachine_once", "Spin"),
    ("SlotMachine_ten", "10 Spins"),
    ("SlotMachine_freeIn", "Free in"),
    ("SlotMachine_prizes", "Collect chips to win"),
    ("tenContiune_Context", "Your 10-spin series was interrupted. Carry on with the spins left? They are already paid."),
]

# The stand-in server's period for scripts/run: the defaults (no parameters).
RUN_PERIOD = ("7024", {"activityId": "1024", "countdown": 1, "show": 1, "beginTime": "now-3600",
                       "endTime": "now+604800", "showTime": "now+691200", "type": 1, "labels": ["natural"],
                       "parameters": {}})
# The test period: every parameter set away from its default.
TEST_PERIOD = ("5024", {"activityId": "1024", "countdown": 1, "show": 1, "beginTime": "now-3600",
                        "endTime": "now+86400", "showTime": "now+90000", "type": 1, "labels": ["natural"],
                        "parameters": {"freeCoinKey": "40", "tenCoinKey": "360", "cosplayCoinKey": "4",
                                       "characterCoinKey": "3"}})


# ---- pictures

def _shaded(w, h, draw):
    im = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    draw(ImageDraw.Draw(im), w * 2, h * 2)
    return im


def machine(w, h):
    """The machine's body: a red cabinet with a gold rim and a darker belly for the buttons."""
    def draw(d, W, H):
        d.rounded_rectangle((0, 0, W - 1, H - 1), 30, fill=(246, 190, 40, 255))
        d.rounded_rectangle((7, 7, W - 8, H - 8), 25, fill=(200, 46, 56, 255))
        d.rounded_rectangle((7, 7, W - 8, H // 3), 25, fill=(222, 66, 72, 255))
        d.rounded_rectangle((20, H - 200, W - 21, H - 20), 20, fill=(150, 30, 44, 255))
    return _shaded(w, h, draw)


def reel_window(w, h):
    """One reel's window: cream with soft shading at the top and bottom edges."""
    def draw(d, W, H):
        d.rounded_rectangle((0, 0, W - 1, H - 1), 26, fill=(120, 70, 30, 255))
        d.rounded_rectangle((8, 8, W - 9, H - 9), 22, fill=(255, 250, 236, 255))
        for k in range(40):
            a = int(90 * (1 - k / 40))
            d.line((10, 10 + k, W - 11, 10 + k), fill=(120, 70, 30, a))
            d.line((10, H - 11 - k, W - 11, H - 11 - k), fill=(120, 70, 30, a))
    return _shaded(w, h, draw)


def payline(w, h):
    def draw(d, W, H):
        d.rounded_rectangle((0, 0, W - 1, H - 1), H // 2, fill=(246, 190, 40, 150))
    return _shaded(w, h, draw)


def bulb(size, lit):
    def draw(d, W, H):
        if lit:
            for r in range(W // 2, W // 4, -2):
                a = int(120 * (1 - (r - W / 4) / (W / 4)))
                d.ellipse((W / 2 - r, H / 2 - r, W / 2 + r, H / 2 + r), fill=(255, 240, 150, a))
        fill = (255, 236, 120, 255) if lit else (170, 120, 70, 255)
        d.ellipse((W * 0.28, H * 0.28, W * 0.72, H * 0.72), fill=fill)
        d.ellipse((W * 0.36, H * 0.34, W * 0.48, H * 0.46), fill=(255, 255, 255, 200))
    return _shaded(size, size, draw)


def glow(size, colour=(255, 230, 120)):
    """A soft round glow with eight rays (turned by the screen)."""
    def draw(d, W, H):
        cx, cy = W / 2, H / 2
        for k in range(8):
            a0 = k * math.pi / 4
            pts = [(cx, cy), (cx + W * 0.5 * math.cos(a0 - 0.12), cy + H * 0.5 * math.sin(a0 - 0.12)),
                   (cx + W * 0.5 * math.cos(a0 + 0.12), cy + H * 0.5 * math.sin(a0 + 0.12))]
            d.polygon(pts, fill=colour + (90,))
        for r in range(int(W * 0.3), 0, -3):
            a = int(200 * (1 - r / (W * 0.3)))
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour + (a,))
    return _shaded(size, size, draw)


def frame_glow(w, h):
    """The stopped symbol's highlight: a gold rounded frame."""
    def draw(d, W, H):
        d.rounded_rectangle((0, 0, W - 1, H - 1), 30, outline=(255, 210, 60, 255), width=12)
        d.rounded_rectangle((12, 12, W - 13, H - 13), 22, outline=(255, 245, 170, 200), width=6)
    return _shaded(w, h, draw)


def coin_heap(w, h):
    """Coins stacked in three piles, for the reward panel's coin cell."""
    def draw(d, W, H):
        for cx, cy, n in ((W * 0.3, H * 0.8, 4), (W * 0.7, H * 0.8, 3), (W * 0.5, H * 0.7, 5)):
            for k in range(n):
                y = cy - k * H * 0.1
                d.ellipse((cx - W * 0.2, y - H * 0.09, cx + W * 0.2, y + H * 0.09), fill=(200, 140, 20, 255))
                d.ellipse((cx - W * 0.2, y - H * 0.12, cx + W * 0.2, y + H * 0.06), fill=(250, 200, 50, 255))
                d.ellipse((cx - W * 0.1, y - H * 0.08, cx + W * 0.1, y + H * 0.02), fill=(255, 230, 120, 255))
    return _shaded(w, h, draw)


def round_button(size, fill, mark):
    def draw(d, W, H):
        dark = tuple(int(c * 0.7) for c in fill)
        d.ellipse((0, 4, W - 1, H - 1), fill=dark + (255,))
        d.ellipse((0, 0, W - 1, H - 8), fill=fill + (255,))
        if mark == "x":
            for a, b in (((0.32, 0.3), (0.68, 0.66)), ((0.68, 0.3), (0.32, 0.66))):
                d.line((W * a[0], H * a[1], W * b[0], H * b[1]), fill=(255, 255, 255, 255), width=W // 9)
        else:
            d.arc((W * 0.33, H * 0.2, W * 0.67, H * 0.52), 180, 90, fill=(255, 255, 255, 255), width=W // 10)
            d.line((W * 0.5, H * 0.5, W * 0.5, H * 0.6), fill=(255, 255, 255, 255), width=W // 10)
            d.ellipse((W * 0.45, H * 0.68, W * 0.55, H * 0.78), fill=(255, 255, 255, 255))
    return _shaded(size, size, draw)


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_slotmachine_body": machine(300, 470),
        "ui_slotmachine_reel": reel_window(164, 400),
        "ui_slotmachine_payline": payline(540, 16),
        "ui_slotmachine_bulb_on": bulb(36, True),
        "ui_slotmachine_bulb_off": bulb(36, False),
        "ui_slotmachine_glow": glow(200),
        "ui_slotmachine_big_glow": glow(560, (255, 200, 80)),
        "ui_slotmachine_symbol_glow": frame_glow(150, 124),
        "ui_slotmachine_title_bg": shop.pill(380, 78, (246, 190, 40)),
        "ui_slotmachine_btn_free": shop.pill(240, 100, (92, 184, 82)),
        "ui_slotmachine_btn_once": shop.pill(240, 100, (70, 140, 230)),
        "ui_slotmachine_btn_ten": shop.pill(240, 100, (150, 100, 210)),
        "ui_slotmachine_bubble": shop.pill(150, 40, (120, 40, 40)),
        "ui_slotmachine_reward_bg": shop.card(600, 240, (255, 250, 236), (246, 190, 40), radius=30),
        "ui_slotmachine_cosplay_bg": shop.card(120, 120, (255, 236, 200), (220, 150, 60), radius=20),
        "ui_slotmachine_close": round_button(72, (225, 80, 60), "x"),
        "ui_slotmachine_help": round_button(72, (70, 140, 230), "?"),
        # shown at its own size in the 130-unit reward cell: drawn twice as fine, kept at the cell's scale
        "ui_common_coin_heap": coin_heap(120, 100).resize((120, 100), Image.LANCZOS),
    }
    for name, pic in pics.items():
        pic.save(os.path.join(ATLAS, name + ".png"), optimize=False)


# ---- clips

def clip(name, curves, length, wrap="Once"):
    return {"name": name, "frameRate": 30, "wrapMode": wrap, "length": length, "curves": curves}


def alpha(path, keys):
    return {"path": path, "property": "color.a", "keys": keys}


def scale(path, keys):
    return [{"path": path, "property": "localScale.x", "keys": keys},
            {"path": path, "property": "localScale.y", "keys": keys}]


BULBS = 12


def bulb_positions():
    """Bulbs around the reel area: five along the top, five along the bottom, one each side."""
    out = [(-240 + 120 * i, 374) for i in range(5)] + [(-240 + 120 * i, -72) for i in range(5)]
    return out + [(-279, 150), (279, 150)]


def clips():
    # Idle: the bulbs glow in two alternating groups; spinning: a fast chase; win: every bulb flashes.
    idle, reel, win = [], [], []
    for i in range(BULBS):
        path = "Lit%d" % i
        on, off = 1, 0.15
        idle.append(alpha(path, [[0, on if i % 2 else off], [0.6, off if i % 2 else on], [1.2, on if i % 2 else off]]))
        t = (i % 6) * 0.05
        reel.append(alpha(path, [[0, off], [t, off], [t + 0.05, on], [t + 0.15, off], [0.3, off]]))
        win.append(alpha(path, [[0, on], [0.15, off], [0.3, on], [0.45, off], [0.6, on]]))
    return {
        "SlotMachineView_light_idle_ani": clip("SlotMachineView_light_idle_ani", idle, 1.2, "Loop"),
        "SlotMachineView_light_reel_ani": clip("SlotMachineView_light_reel_ani", reel, 0.3, "Loop"),
        "SlotMachineView_light_zhongjiang_ani": clip("SlotMachineView_light_zhongjiang_ani", win, 0.6),
        "SlotMachineView_over_ani": clip("SlotMachineView_over_ani",
                                         scale("ContentBg", [[0, 1], [0.1, 1.05], [0.3, 0.2]]) +
                                         [alpha("GrayBg", [[0, 0.65], [0.3, 0]])], 0.3),
    }


def anim(names, default=None):
    fields = {"clips": ["Anim/SlotMachine/" + c for c in names], "playAutomatically": False}
    if default:
        fields["clip"] = "Anim/SlotMachine/" + default
    return {"type": "Animation", "fields": fields}


# ---- sounds

RATE = 22050


def wav(name, samples):
    folder = os.path.join(DATA, "Audio", "SlotMachine")
    os.makedirs(folder, exist_ok=True)
    with wave.open(os.path.join(folder, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 20000)) for v in samples))


def note(freq, seconds, volume=0.4, decay=3.0, attack=0.01):
    n = int(seconds * RATE)
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        env = min(1.0, i / a) * math.exp(-decay * i / n)
        out.append(volume * env * (math.sin(2 * math.pi * freq * i / RATE) + 0.3 * math.sin(4 * math.pi * freq * i / RATE)))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def seq(freqs, step, volume=0.35, decay=2.5):
    out = []
    for f in freqs:
        out += note(f, step, volume, decay)
    return out


C5, D5, E5, G5, A5, C6, E6, G6 = 523.25, 587.33, 659.25, 783.99, 880.0, 1046.5, 1318.5, 1568.0


def sounds():
    # A soft music-box loop for the machine at rest (two bars, seamless: every note ends before the next).
    melody = [C5, E5, G5, E5, A5, G5, E5, D5]
    wav("Sound_marisk_tiger_Standby", mix(seq(melody, 0.3, 0.18, 2.0), seq([C5 / 2, G5 / 4] * 2, 0.6, 0.12, 1.5)))
    # The reels' start: a rising sweep; the spinning loop: an even ticking whirr; the stop: a wooden clunk.
    sweep = [0.3 * math.sin(2 * math.pi * (300 + 500 * i / (0.25 * RATE)) * i / RATE) * (1 - i / (0.25 * RATE))
             for i in range(int(0.25 * RATE))]
    wav("Sound_marisk_tiger_turn1_2", sweep)
    tick_one = note(1400, 0.05, 0.22, 8.0, 0.002) + [0.0] * int(0.05 * RATE)
    wav("Sound_marisk_tiger_turn1_1", tick_one * 4)
    wav("Sound_marisk_tiger_turn1_3", mix(note(180, 0.18, 0.5, 6.0, 0.002), note(90, 0.18, 0.3, 5.0, 0.002)))
    # Results: three equal (a fanfare, then the coins' sparkle), a pair (a bright chord), three different
    # (a short two-note chime).
    wav("Sound_marisk_tiger_Prize1_1", seq([C5, E5, G5, C6], 0.12, 0.35) + mix(note(C6, 0.6, 0.3), note(E6, 0.6, 0.2),
                                                                               note(G6, 0.6, 0.15)))
    sparkle = []
    for k, f in enumerate((G6, E6, C6 * 2, G6, E6 * 1.5, C6 * 2)):
        sparkle += note(f, 0.07, 0.22 - 0.02 * k, 4.0, 0.002)
    wav("Sound_marisk_tiger_Prize1_2", sparkle)
    wav("Sound_marisk_tiger_Prize2", seq([E5, G5], 0.1, 0.32) + mix(note(C6, 0.45, 0.3), note(E6, 0.45, 0.2)))
    wav("Sound_marisk_tiger_Prize3", seq([G5, C6], 0.14, 0.3, 3.0))


# ---- the layout

def ref(path, comp=None):
    return {"ref": path, "comp": comp} if comp else {"ref": path}


def bound(method):
    return {"type": "Button", "fields": {"onClick": [{"target": "", "comp": LOGIC, "method": method}]}}


# References in a layout run from its root: each part below takes the path it is placed at.

def reel_cell(at):
    """A reel's first cell: the symbol, its amount, the highlight (hidden until a win)."""
    fields = {"isFullScene": False, "main": ref(at + "/Symbol/Icon", "Image"), "text": ref(at + "/Num", "Text"),
              "glow": ref(at + "/Glow")}
    # The symbol takes its picture's own size and its kind's scale (coins 1.4 times an item): the holder
    # scales it to the cell, so a coin of 90 px fits the 130 px between two cells with room to spare.
    symbol = node("Symbol", (0, 6), (80, 80), None, [node("Icon", (0, 0), (80, 80), [img(None)])])
    symbol["rect"]["scale"] = [0.68, 0.68, 1]
    return {"name": "Cell", "rect": shop.rect((0, 0), (150, 124)),
            "components": [{"type": "SlotMachineTurnItemEntity", "fields": fields}], "children": [
                node("Glow", (4, 5), (150, 124), [img("ui_slotmachine_symbol_glow")], active=False),
                symbol,
                label("Num", (24, -24), (100, 34), 26, INK, 5)]}


def reel(i, parent):
    top, acc, slow, keep = REEL_SPEEDS[i]
    at = parent + "Reel%d" % (i + 1)
    fields = {"isFullScene": False, "main": ref(at + "/Cell", "SlotMachineTurnItemEntity"), "distance": 130,
              "maxSpeed": top, "acceleration": acc, "slowDownFrame": slow, "speedKeepFrame": keep,
              "volumTurnAdd": 1.5, "volumTurnReduce": 1.2}
    return node("Reel%d" % (i + 1), (REEL_X[i], REEL_Y), (164, 400), [img("ui_slotmachine_reel"),
                                                                       {"type": "RectMask2D", "fields": {}},
                                                                       {"type": "SlotMachineTurnItem", "fields": fields}],
                [reel_cell(at + "/Cell")])


def reward_cell(at):
    fields = {"isFullScene": False, "effect": ref(at + "/Effect"), "cosplayBg": ref(at + "/CosplayBg"),
              "rewardImg": ref(at + "/Icon", "Image"), "rewardNum": ref(at + "/Num", "Text"),
              "cosplayNum": ref(at + "/CosplayNum")}
    return {"name": "RewardItem", "rect": shop.rect((0, 0), (130, 130)),
            "components": [{"type": "SlotMachineRewardItem", "fields": fields}], "children": [
                node("Effect", (0, 0), (200, 200), [img("ui_slotmachine_glow")]),
                node("CosplayBg", (0, 0), (120, 120), [img("ui_slotmachine_cosplay_bg")]),
                node("Icon", (0, 4), (100, 90), [img(None)]),
                # the amount lies on the picture's lower right corner and half on the panel's cream: in the
                # reels' dark ink it reads on both (white with a thin rim vanished on the cream); a light rim edges it
                node("Num", (47, -34), (120, 40), [txt(32, INK), AMOUNT_RIM]),
                node("CosplayNum", (47, -34), (44, 44), [img("ui_slotmachine_chip")])]}


def reward_panel(at, mask, preview_row):
    fields = {"isFullScene": False, "rewradMain": ref(at + "/RewardItem", "SlotMachineRewardItem"),
              "topDownRewardMask": ref(mask), "cosplayPos": ref(preview_row),
              "ditance3": 140, "ditance2": 100}
    return node("RewardPanel", (0, 0), (600, 240), [img("ui_slotmachine_reward_bg"),
                                                    {"type": "SlotMachineReawrdEntity", "fields": fields}],
                [reward_cell(at + "/RewardItem")], active=False)


def spin_button(name, pos, sprite, method, text_name, key_children, text_y=16):
    return node(name, pos, (220, 100), [img(sprite, raycast=True), bound(method)],
                [label(text_name, (0, text_y), (220, 44), 34, WHITE)] + key_children)


# A priced button's words stand in its upper half and the price bubble in its lower half, a gap between.
PRICED_TEXT_Y, PRICE_Y = 24, -28


def bubble(name, num_name, pos):
    return node(name, pos, (150, 40), [img("ui_slotmachine_bubble")], [
        node("Coin", (-44, 1), (34, 34), [img("icon_coin")]),
        label(num_name, (27, 1), (96, 34), 26, WHITE, 3)])  # the digits start clear of the coin


def slot_machine_view():
    lights = node("Lights", (0, 0), (600, 940), [anim(["SlotMachineView_light_idle_ani", "SlotMachineView_light_reel_ani",
                                                        "SlotMachineView_light_zhongjiang_ani"],
                                                       "SlotMachineView_light_idle_ani")],
                  [node("Lit%d" % i, p, (36, 36), [img("ui_slotmachine_bulb_on")])
                   for i, p in enumerate(bulb_positions())])
    bulbs_off = node("Bulbs", (0, 0), (600, 940), None,
                     [node("Off%d" % i, p, (36, 36), [img("ui_slotmachine_bulb_off")]) for i, p in enumerate(bulb_positions())])
    left = node("LeftButton", (-138, -345), (260, 140), None, [
        spin_button("SpinFreeBtn", HIDDEN, "ui_slotmachine_btn_free", "OnClickSpinFree", "FreeText", []),
        spin_button("OnceBtn", (23.3, -10.1), "ui_slotmachine_btn_once", "OnClickOnceSpin", "OnceText", [
            node("BubbleNode", (0, 0), (150, 40), None, [bubble("OnceBubble", "OnceNum", (0, PRICE_Y))]),
            node("FreeTime", (0, -74), (240, 34), None, [
                label("FreeIn", (-52, 0), (110, 30), 22, WHITE, 5),
                label("Time", (62, 0), (110, 30), 22, "#FFE27AFF", 3)])], PRICED_TEXT_Y)])
    right = node("RightButton", (138, -345), (260, 140), None, [
        spin_button("TenBtn", (-23.3, -10.1), "ui_slotmachine_btn_ten", "OnClickTenSpin", "TenText", [
            bubble("TenBubble", "TenNum", (0, PRICE_Y))], PRICED_TEXT_Y)])
    content = node("ContentBg", (0, -40), (600, 940), [img("ui_slotmachine_body", raycast=True)], [
        # the title in the frame's dark red on its yellow pill (white on yellow hardly read)
        node("TitleBg", (0, 418), (360, 74), [img("ui_slotmachine_title_bg")], [label("Title", (0, 4), (340, 60), 40, "#7A1E12FF")]),
        node("HelpBtn", (-240, 418), (64, 64), [img("ui_slotmachine_help", raycast=True), bound("OnClickHelp")]),
        node("CloseBtn", (240, 418), (64, 64), [img("ui_slotmachine_close", raycast=True), bound("OnClickClose")]),
        bulbs_off, lights,
        reel(0, "ContentBg/"), reel(1, "ContentBg/"), reel(2, "ContentBg/"),
        node("Payline", (0, REEL_Y), (540, 16), [img("ui_slotmachine_payline")]),
        label("PrizesText", (0, -106), (560, 36), 24, WHITE),
        node("PreviewRow", (0, -196), (600, 140), [shop_row(10)],
             [views.preview_item("ContentBg/PreviewRow/SlotMachinePreviewItem")]),
        left, right,
        node("RewardRoot", (0, REEL_Y), (600, 240), None, [reward_panel("ContentBg/RewardRoot/RewardPanel", "RewardMask", "ContentBg/PreviewRow")]),
        node("BigRewardEffect", HIDDEN, (560, 560), [img("ui_slotmachine_big_glow")]),
    ])
    backdrop = node("GrayBg", (0, 0), (0, 0), [img(None, "#000000A6", True), prefabnodes.fit_screen()], anchor=(0, 0))
    backdrop["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]}
    mask = node("RewardMask", HIDDEN, (2000, 3000), [img(None, "#00000000", True)], active=False)
    c = "ContentBg/"
    fields = {"isFullScene": False, "isBackPressed": True, "GrayBg": ref("GrayBg"), "ContentBg": ref("ContentBg"),
              "turn1": ref(c + "Reel1", "SlotMachineTurnItem"), "turn2": ref(c + "Reel2", "SlotMachineTurnItem"),
              "turn3": ref(c + "Reel3", "SlotMachineTurnItem"), "content": ref(c + "PreviewRow"),
              "previewItem": ref(c + "PreviewRow/SlotMachinePreviewItem", "SlotMachinePreviewItem"),
              "reawrdEntity": ref(c + "RewardRoot/RewardPanel", "SlotMachineReawrdEntity"),
              "spinfreeBtn": ref(c + "LeftButton/SpinFreeBtn"), "onceBtn": ref(c + "LeftButton/OnceBtn"),
              "onceBubble": ref(c + "LeftButton/OnceBtn/BubbleNode"),
              "onceNum": ref(c + "LeftButton/OnceBtn/BubbleNode/OnceBubble/OnceNum", "Text"),
              "time": ref(c + "LeftButton/OnceBtn/FreeTime/Time", "Text"),
              "tenNum": ref(c + "RightButton/TenBtn/TenBubble/TenNum", "Text"),
              "bigRewardEffect": ref(c + "BigRewardEffect"),
              "titleText": ref(c + "TitleBg/Title", "Text"), "freeText": ref(c + "LeftButton/SpinFreeBtn/FreeText", "Text"),
              "freeInText": ref(c + "LeftButton/OnceBtn/FreeTime/FreeIn", "Text"),
              "onceText": ref(c + "LeftButton/OnceBtn/OnceText", "Text"), "tenText": ref(c + "RightButton/TenBtn/TenText", "Text"),
              "prizesText": ref(c + "PrizesText", "Text"),
              "animation": ref("", "Animation"), "lightAnimation": ref(c + "Lights", "Animation")}
    return {"name": "SlotMachineView", "layer": "UI",
            "components": [{"type": LOGIC, "fields": fields}, anim(["SlotMachineView_over_ani"])],
            "children": [backdrop, content, mask]}


def shop_row(spacing):
    return {"type": "HorizontalLayoutGroup", "fields": {"spacing": spacing, "childAlignment": 4,
                                                        "childControlWidth": False, "childControlHeight": False,
                                                        "childForceExpandWidth": False, "childForceExpandHeight": False}}


# ---- texts and periods

def add_texts():
    prefabnodes.add_ui_texts(os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json"), UI_TEXTS, dict(UI_TEXTS))


def write_period(path, period):
    """Adds the period to a seed file of the stand-in server as one line, or replaces its line; the other
    records keep their own layout."""
    line = "  %s: %s" % (json.dumps(period[0]), json.dumps(period[1]))
    if not os.path.exists(path):
        body = "{\n" + line + "\n}\n"
    else:
        with open(path, encoding="utf-8") as f:
            body = f.read()
        lines = body.split("\n")
        at = next((k for k, t in enumerate(lines) if t.startswith("  %s:" % json.dumps(period[0]))), None)
        if at is not None:
            lines[at] = line + ("," if lines[at].rstrip().endswith(",") else "")
            body = "\n".join(lines)
        else:
            end = body.rstrip().rindex("}")
            body = body[:end].rstrip() + ",\n" + line + "\n}\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(body)


def main():
    write_pictures()
    for name, value in clips().items():
        shop.write_json("Anim/SlotMachine/%s.json" % name, value)
    shop.write_json("Prefab/SlotMachine/SlotMachineView.json", slot_machine_view())
    sounds()
    add_texts()
    write_period(os.path.join(ROOT, "tools", "gameserver", "slot_machine_activities.json"), RUN_PERIOD)
    write_period(os.path.join(ROOT, "tests", "e2e", "slot_machine_seed.json"), TEST_PERIOD)


if __name__ == "__main__":
    main()
