#!/usr/bin/python3
"""Writes the slot machine's small views: the preview cell, the help pop-up and the home icon (the output is
committed; run again only to change them):

  data/Atlas/ui_slotmachine_views/*.png          the cell's card, chip and tick, the help panel, its reel strip,
                                                 the three payouts (drawn from the reels' own coin and gem
                                                 pictures), the icon and its time bar
  data/Prefab/SlotMachine/SlotMachinePreviewItem.json   one preview cell (also offered to the machine's
                                                 screen as preview_item(), placed as its template `previewItem`)
  data/Prefab/SlotMachine/SlotMachineHelpView.json      the help pop-up
  data/Prefab/Home/Icons/SlotMachineIcon.json    the home icon (remaining time, red point of condition 6)
  data/Config/Lang/Lang_UI_en.json               the help text (added when missing, updated in place)

Drawn with PIL (Debian: python3-pil; run with /usr/bin/python3). No randomness, so the same inputs give the
same bytes. After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import math
import os
import sys

from PIL import Image, ImageDraw

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
from prefabnodes import add_ui_texts, button, fit_screen, image, node, rect, ref, text, write  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_diceboard_art import canvas, rounded_card as card  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_slotmachine_views")
PREFAB = os.path.join(DATA, "Prefab", "SlotMachine")
ICONS = os.path.join(DATA, "Prefab", "Home", "Icons")
INK = "#5A2A1EFF"
WHITE = "#FFFFFFFF"
CONDITION_SLOT_MACHINE = 6  # the red point's rule: a series left open, or coins for a spin

UI_TEXTS = [
    ("ANY 3 MIXED",
     "Different prizes each pay once: coins x8 and x5 give 13. Two of the very same prize pay it squared (two "
     "coins x5 give 25, the odd one nothing), three alike cubed! Chips fill the skins and clothes below: collect "
     "them all to unlock one."),
]


# ---- pictures

def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def pill(w, h, fill, rim):
    img = canvas(w, h)
    ImageDraw.Draw(img).rounded_rectangle((1, 1, w - 2, h - 2), h // 2 - 1, fill=fill, outline=rim, width=2)
    return img


def chip(size):
    """The chip token: a red disc with a white notched rim."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((1, 1, size - 2, size - 2), fill=(220, 60, 70), outline=(150, 30, 40), width=2)
    c, r = size / 2, size / 2 - 4
    for k in range(8):
        a = k * math.pi / 4
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        d.ellipse((x - 2.5, y - 2.5, x + 2.5, y + 2.5), fill=(255, 255, 255))
    d.ellipse((size * 0.3, size * 0.3, size * 0.7, size * 0.7), fill=(250, 235, 210), outline=(150, 30, 40), width=1)
    return img


def tick(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((1, 1, size - 2, size - 2), fill=(90, 190, 80), outline=(40, 120, 40), width=3)
    d.line([(size * 0.26, size * 0.52), (size * 0.44, size * 0.7), (size * 0.76, size * 0.32)], fill=(255, 255, 255),
           width=max(3, size // 8), joint="curve")
    return img


# The reels' own symbols: the coin's and the gem's item pictures (the item table's icons) and, for a chip
# reward, the picture of a skin it counts toward (slot 1001's second door, as the chip reels show it).
REEL_COIN, REEL_GEM, REEL_CHIP = "icon_coin", "icon_gem", "pic_r1_door_2"


def picture(path, size):
    """A picture of the data pack, fitted into size x size (aspect kept, centred)."""
    src = Image.open(os.path.join(DATA, path)).convert("RGBA")
    scale = size / max(src.size)
    pic = src.resize((max(1, round(src.size[0] * scale)), max(1, round(src.size[1] * scale))), Image.LANCZOS)
    img = canvas(size, size)
    img.alpha_composite(pic, ((size - pic.size[0]) // 2, (size - pic.size[1]) // 2))
    return img


def reel_coin(size):
    return picture("Atlas/ui_common/icon_coin.png", size)


def reel_gem(size):
    return picture("Atlas/ui_common/icon_gem.png", size)


def heap(size, count, pic):
    """A pile of `count` of one prize: the bigger the payout, the taller the pile."""
    img = canvas(size, size)
    c = pic(size // 2)
    spots = [(size // 4, size // 2 - 2), (2, size // 2 - 2), (size // 2 - 2, size // 2 - 2), (size // 4 - 10, size // 4),
             (size // 4 + 10, size // 4), (size // 4, 2)]
    for x, y in spots[:count]:
        img.alpha_composite(c, (x, y))
    return img


def each_once(size):
    """Three different symbols pay each of their prizes once: a coin, a gem and a chip side by side."""
    img = canvas(size, size)
    third = size // 3 + 6
    for i, pic in enumerate([reel_coin(third), reel_gem(third), chip(third)]):
        img.alpha_composite(pic, (min(size - third, i * (size - third) // 2), (size - third) // 2))
    return img


def arrow(w=40, h=40):
    img = canvas(w, h)
    ImageDraw.Draw(img).polygon([(4, h * 0.35), (w * 0.55, h * 0.35), (w * 0.55, 4), (w - 3, h / 2), (w * 0.55, h - 5),
                                 (w * 0.55, h * 0.65), (4, h * 0.65)], fill=(214, 142, 92), outline=(160, 90, 50))
    return img


def reel_strip(w=300, h=100):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, w - 2, h - 2), 16, fill=(150, 40, 50), outline=(90, 20, 30), width=3)
    cell = (w - 28) // 3
    for i in range(3):
        x = 8 + i * (cell + 6)
        d.rounded_rectangle((x, 8, x + cell, h - 9), 10, fill=(255, 250, 238), outline=(230, 190, 120), width=2)
    return img


def machine(size):
    """The icon's little slot machine: a red cabinet, a window of three symbols, a lever."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((size * 0.1, size * 0.18, size * 0.8, size * 0.92), 12, fill=(215, 50, 60), outline=(130, 20, 30), width=3)
    d.rounded_rectangle((size * 0.18, size * 0.06, size * 0.72, size * 0.26), 10, fill=(255, 200, 60), outline=(190, 120, 20), width=3)
    d.rounded_rectangle((size * 0.16, size * 0.34, size * 0.74, size * 0.62), 6, fill=(255, 250, 238), outline=(130, 20, 30), width=2)
    w = size * 0.58 / 3
    for i, pic in enumerate([reel_coin(int(w) - 4), reel_gem(int(w) - 4), reel_coin(int(w) - 4)]):
        img.alpha_composite(pic, (int(size * 0.16 + i * w + 2), int(size * 0.36)))
    d.line([(size * 0.84, size * 0.56), (size * 0.84, size * 0.28)], fill=(120, 120, 130), width=4)
    d.ellipse((size * 0.78, size * 0.16, size * 0.9, size * 0.28), fill=(255, 200, 60), outline=(190, 120, 20), width=2)
    d.rounded_rectangle((size * 0.24, size * 0.7, size * 0.66, size * 0.8), 4, fill=(110, 20, 30))
    return img


def write_pictures():
    save(card(120, 140, (255, 244, 226), (214, 142, 92), r=16, width=4), "ui_slotmachine_preview_bg")
    save(pill(92, 30, (110, 40, 50, 235), (70, 20, 30)), "ui_slotmachine_chip_bg")
    save(chip(30), "ui_slotmachine_chip")
    save(tick(44), "ui_slotmachine_owned")
    save(card(600, 720, (255, 246, 230), (200, 70, 70), r=26, width=7, light=False), "ui_slotmachine_help_panel")
    save(reel_strip(), "ui_slotmachine_help_reels")
    save(arrow(), "ui_slotmachine_help_arrow")
    # What each help row pays: three different symbols each prize once, a pair of coins coins squared (the
    # odd symbol pays nothing), three gems gems cubed.
    save(each_once(96), "ui_slotmachine_help_pay1")
    save(heap(96, 4, reel_coin), "ui_slotmachine_help_pay2")
    save(heap(96, 6, reel_gem), "ui_slotmachine_help_pay3")
    save(card(120, 120, (255, 236, 214), (206, 110, 90), r=20, width=5), "ui_slotmachine_icon_bg")
    save(machine(88), "ui_slotmachine_icon")
    save(pill(120, 30, (90, 60, 40, 255), (60, 40, 20)), "ui_slotmachine_time_bg")


# ---- layouts

def img(sprite, color=WHITE, raycast=False, **extra):
    c = image(sprite, color, raycast)
    c["fields"].update(extra)
    return c


def label(name, pos, size, font, color=INK, value="", align=4):
    return node(name, rect(pos, size), [text(value, font, color, align)])


def preview_item(at=""):
    """One preview cell. `at` is the cell's path in the layout holding it ("" for the cell's own layout); the
    machine's screen puts one under its preview row `content` as the template `previewItem`."""
    p = at + "/" if at else ""
    logic = "SlotMachinePreviewItem"
    fields = {"isFullScene": False, "main": ref(p + "main", "Image"), "chip": ref(p + "chip"),
              "select": ref(p + "select"), "num": ref(p + "chip/num", "Text")}
    return node("SlotMachinePreviewItem", rect((0, 0), (120, 140)),
                [img("ui_slotmachine_preview_bg", raycast=True), button(at, logic, "OnClickPreivew", "AniButton"),
                 {"type": logic, "fields": fields}], [
        node("main", rect((0, 10), (100, 100)), [img(None, preserveAspect=True)]),
        node("chip", rect((-21.8, -47.1), (92, 30)), [img("ui_slotmachine_chip_bg")], [
            node("icon", rect((-36, 0), (30, 30)), [img("ui_slotmachine_chip")]),
            label("num", (10, 0), (70, 28), 20, WHITE)]),
        node("select", rect((35, -50), (44, 44)), [img("ui_slotmachine_owned")], active=False)])


def help_view():
    logic = "SlotMachineHelpViewLogic"
    rows = []
    # A row of the reels (their own symbols) and what it pays: three mixed, a pair, three alike; the pile grows
    # with the payout.
    for i, symbols in enumerate([(REEL_COIN, REEL_GEM, REEL_CHIP), (REEL_COIN, REEL_COIN, REEL_GEM),
                                 (REEL_GEM, REEL_GEM, REEL_GEM)]):
        y = 210 - i * 128
        rows.append(node("row%d" % (i + 1), rect((0, y), (520, 110)), [], [
            node("reels", rect((-80, 0), (300, 100)), [img("ui_slotmachine_help_reels")],
                 [node("sym%d" % (k + 1), rect((-92 + k * 92, 0), (76, 76)), [img(s, preserveAspect=True)])
                  for k, s in enumerate(symbols)]),
            node("arrow", rect((104, 0), (40, 40)), [img("ui_slotmachine_help_arrow")]),
            node("pay", rect((190, 0), (96, 96)), [img("ui_slotmachine_help_pay%d" % (i + 1))])]))
    content = node("ContentBg", rect((0, 0), (600, 720)), [img("ui_slotmachine_help_panel", raycast=True)], [
        node("icon", rect((0, 330), (120, 120)), [img("ui_slotmachine_icon")]),
        node("CloseBtn", rect((262, 322), (64, 64)), [img("ui_common_close", raycast=True),
                                                     button("", logic, "OnClickClose", "AniButton")]),
    ] + rows + [label("text", (0, -215), (520, 220), 26, INK)])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "ContentBg": ref("ContentBg", "RectTransform"),
              "GrayBg": ref("GrayBg", "RectTransform"), "text": ref("ContentBg/text", "Text")}
    return node("SlotMachineHelpView", None, [{"type": logic, "fields": fields}], [
        node("GrayBg", None, [img(None, "#000000A6", True), button("", logic, "OnClickClose"), fit_screen()]), content])


def icon():
    logic = "SlotMachineIconLogic"
    return {"name": "SlotMachineIcon", "layer": "UI", "rect": rect((0, 0), (96, 96)), "components": [
        img("ui_slotmachine_icon_bg", WHITE, True), button("", logic, "OnClickUI", "AniButton"),
        {"type": logic, "fields": {"isFullScene": False, "text": ref("timeBg/text", "Text")}},
        {"type": "RedPoint", "fields": {"condition": CONDITION_SLOT_MACHINE, "localPos": [36, 36, 0]}}],
        "children": [node("icon", rect((0, 8), (84, 84)), [img("ui_slotmachine_icon")]),
                     node("timeBg", rect((0, -44), (120, 30)), [img("ui_slotmachine_time_bg")],
                          [label("text", (0, 1), (114, 26), 18, WHITE)])]}


def main():
    write_pictures()
    write(PREFAB, "SlotMachinePreviewItem", preview_item())
    write(PREFAB, "SlotMachineHelpView", help_view())
    write(ICONS, "SlotMachineIcon", icon())
    add_ui_texts(os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json"), UI_TEXTS, dict(UI_TEXTS))


if __name__ == "__main__":
    main()
