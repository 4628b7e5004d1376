#!/usr/bin/python3
"""Writes the dice board's pictures, layouts, clips and token skeleton (the output is committed; run again
only to change them):

  data/Atlas/ui_richman/*.png                 cell plates (passed, ahead, highlight, destination), reward icons
                                              (coins, coin heap, gem, three boxes), die faces 1-6, the two dice
                                              buttons, faces, the token, decorations, panels, buttons, gift rows
  data/Prefab/Richman/RichmanView.json        the board screen: top bar, list, token template, bottom bar, end
                                              screen, rolling die, highlight and landing light
  data/Prefab/Richman/RichmanItem.json        one page of the board list (640 wide)
  data/Prefab/Richman/RichmanMapCell.json     one cell (150 x 126): plates, icon, decoration, coin burst
  data/Prefab/Richman/RichmanDecorateFountain.json   the stored decoration the map table names
  data/Prefab/Richman/RichmanGiftView.json, RichmanGiftItem.json   the gift pop-up and its row
  data/Prefab/Richman/RichmanDiceView.json    the gold-die chooser
  data/Prefab/Richman/RichmanHelpView.json    the help page
  data/Prefab/Home/Icons/RichmanIconUIView.json   the home icon
  data/Anim/Richman/*.json                    the roll, coin-burst, face-bubble and help clips
  data/Spine/richman_player.json              the token's skeleton ("idle", "jump")

Drawn with PIL (Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3). No randomness, so the
same inputs give the same bytes. After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import json
import math
import os

import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "shopart"))
from make_pass_art import clip, curve, scale  # noqa: E402
from make_shop_art import node, rect  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import fit_screen, press_catcher  # noqa: E402
import prefabnodes  # noqa: E402
import pngfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_richman")
PREFAB = "Prefab/Richman/"
ANIM = "Anim/Richman/"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
INK = "#5A3A1EFF"
WHITE = "#FFFFFFFF"
CELL_W, CELL_H = 150, 126
PAGE_W, PAGE_H = 640, 2268
# The title banner, the dice bar and the die pictures on its buttons.
TOP_H, BOTTOM_H, DIE_ICON = 112, 112, 72
# The gold die is drawn at the reward screen's large-icon size (it is the item's large icon there, shown at
# its own size); on the dice bar it is scaled down to the plain die's size.
GOLD_DIE_ICON = 120
# The ground behind the board, and the height over which the board fades into it at the banner and the bar.
GROUND, EDGE_FADE = "#9ED68AFF", 36
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]}


# ---- pictures

def canvas(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def bunting(w, h):
    """A string of pennants hanging in a slight curve: the top bar's decoration flags."""
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    sag = lambda x: 4 + 6 * (1 - ((2 * x / w) - 1) ** 2)  # noqa: E731
    d.line([(x, sag(x)) for x in range(0, w + 1, 4)], fill=(120, 80, 50, 255), width=2)
    colours = [(240, 90, 80), (250, 200, 60), (80, 170, 230), (110, 200, 110)]
    for i in range(4):
        x0 = 6 + i * (w - 12) / 4
        x1 = x0 + (w - 12) / 4 - 4
        d.polygon([(x0, sag(x0)), (x1, sag(x1)), ((x0 + x1) / 2, h - 4)], fill=colours[i] + (255,))
    return img


def rounded_card(w, h, fill, rim, r=18, width=5, light=True):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2, 2, w - 3, h - 3), r, fill=fill, outline=rim, width=width)
    if light:
        top = tuple(min(255, c + 40) for c in fill[:3]) + (255,)
        d.rounded_rectangle((width + 4, width + 4, w - width - 5, h // 3), max(4, r - 8), fill=top)
    return img


def plate(top, side, w=132, h=104):
    """A raised tile: a darker side below a lighter top."""
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4, 16, w - 5, h - 3), 20, fill=side)
    d.rounded_rectangle((4, 4, w - 5, h - 16), 20, fill=top, outline=side, width=3)
    return img


def ring(w, h, colour, width=8):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((3, 3, w - 4, h - 4), 24, outline=colour, width=width)
    return img


def coin(size, fill=(255, 200, 40), rim=(200, 130, 20)):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=fill, outline=rim, width=max(2, size // 14))
    s = size // 4
    d.ellipse((s, s, size - s, size - s), outline=rim, width=max(2, size // 18))
    return img


def coin_heap(size):
    img = canvas(size, size)
    c = coin(size // 2)
    for x, y in [(4, size // 2 - 2), (size // 2 - 4, size // 2 - 2), (size // 4, size // 4), (size // 4 + 4, 2)]:
        img.alpha_composite(c, (x, y))
    return img


def gem(size):
    # The gem's one picture, as every view shows it.
    return Image.frombytes("RGBA", (size, size), pngfile.cut_gem_rgba(size))


def box(size, body, band):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((6, size * 0.35, size - 7, size - 6), 8, fill=body, outline=band, width=4)
    d.rounded_rectangle((2, size * 0.18, size - 3, size * 0.42), 8, fill=tuple(min(255, c + 30) for c in body), outline=band, width=4)
    d.rectangle((size * 0.43, size * 0.18, size * 0.57, size - 6), fill=band)
    return img


def face(size, mood):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=(255, 214, 90), outline=(210, 140, 30), width=4)
    e = size // 9
    d.ellipse((size * 0.3 - e, size * 0.38 - e, size * 0.3 + e, size * 0.38 + e), fill=(90, 58, 30))
    d.ellipse((size * 0.7 - e, size * 0.38 - e, size * 0.7 + e, size * 0.38 + e), fill=(90, 58, 30))
    box_ = (size * 0.27, size * 0.45, size * 0.73, size * 0.8)
    if mood == "happy":
        d.arc(box_, 20, 160, fill=(90, 58, 30), width=5)
    elif mood == "unhappy":
        d.arc((size * 0.27, size * 0.62, size * 0.73, size * 0.95), 200, 340, fill=(90, 58, 30), width=5)
    else:  # the destination: a star in the eyes and a wide smile
        d.arc(box_, 10, 170, fill=(90, 58, 30), width=6)
        d.polygon(star_points(size * 0.5, size * 0.14, size * 0.12, size * 0.05), fill=(255, 120, 60))
    return img


def star_points(cx, cy, r_out, r_in):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


PIPS = {1: [(0.5, 0.5)], 2: [(0.28, 0.28), (0.72, 0.72)], 3: [(0.28, 0.28), (0.5, 0.5), (0.72, 0.72)],
        4: [(0.28, 0.28), (0.72, 0.28), (0.28, 0.72), (0.72, 0.72)],
        5: [(0.28, 0.28), (0.72, 0.28), (0.5, 0.5), (0.28, 0.72), (0.72, 0.72)],
        6: [(0.28, 0.25), (0.72, 0.25), (0.28, 0.5), (0.72, 0.5), (0.28, 0.75), (0.72, 0.75)]}


def die(size, n, body=(255, 255, 255), rim=(200, 70, 60), pip=(200, 50, 50)):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((3, 3, size - 4, size - 4), size // 6, fill=body, outline=rim, width=max(3, size // 18))
    r = size // 11
    for x, y in PIPS[n]:
        d.ellipse((x * size - r, y * size - r, x * size + r, y * size + r), fill=pip)
    return img


def pawn(w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.ellipse((w * 0.12, h * 0.78, w * 0.88, h * 0.98), fill=(0, 0, 0, 60))
    d.polygon([(w * 0.2, h * 0.9), (w * 0.8, h * 0.9), (w * 0.62, h * 0.4), (w * 0.38, h * 0.4)], fill=(235, 80, 70),
              outline=(150, 40, 30))
    d.ellipse((w * 0.25, h * 0.05, w * 0.75, h * 0.5), fill=(255, 214, 170), outline=(150, 90, 50), width=3)
    d.pieslice((w * 0.22, h * 0.0, w * 0.78, h * 0.34), 180, 360, fill=(235, 80, 70))
    d.ellipse((w * 0.38, h * 0.24, w * 0.45, h * 0.31), fill=(60, 40, 30))
    d.ellipse((w * 0.55, h * 0.24, w * 0.62, h * 0.31), fill=(60, 40, 30))
    return img


def tree(w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rectangle((w * 0.44, h * 0.6, w * 0.56, h * 0.98), fill=(140, 90, 50))
    for i, (cy, r) in enumerate([(0.5, 0.38), (0.32, 0.32), (0.16, 0.22)]):
        g = (70 + i * 20, 170 + i * 15, 80 + i * 10)
        d.ellipse((w * (0.5 - r), h * (cy - r * 0.8), w * (0.5 + r), h * (cy + r * 0.8)), fill=g)
    return img


def flower(w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.line([(w * 0.5, h * 0.45), (w * 0.5, h * 0.98)], fill=(70, 150, 70), width=6)
    for i in range(6):
        a = i * math.pi / 3
        cx, cy = w * 0.5 + w * 0.2 * math.cos(a), h * 0.3 + h * 0.15 * math.sin(a)
        d.ellipse((cx - w * 0.14, cy - h * 0.1, cx + w * 0.14, cy + h * 0.1), fill=(255, 130, 170))
    d.ellipse((w * 0.4, h * 0.22, w * 0.6, h * 0.38), fill=(255, 220, 80))
    return img


def fountain(w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.ellipse((4, h * 0.6, w - 5, h - 4), fill=(150, 150, 170), outline=(100, 100, 120), width=4)
    d.ellipse((14, h * 0.63, w - 15, h * 0.85), fill=(120, 200, 255))
    d.rectangle((w * 0.44, h * 0.3, w * 0.56, h * 0.72), fill=(150, 150, 170))
    for dx in (-1, 1):
        d.arc((w * 0.5 - w * 0.3 + dx * w * 0.15, h * 0.1, w * 0.5 + w * 0.3 + dx * w * 0.15, h * 0.7), 200 if dx < 0 else 270,
              270 if dx < 0 else 340, fill=(120, 200, 255), width=6)
    return img


def bubble(w, h):
    # The tail leaves the lower left corner: the bubble stands at the token's upper right and points at its head.
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2, 2, w - 3, h * 0.8), 26, fill=(255, 255, 255), outline=(200, 170, 130), width=4)
    d.polygon([(w * 0.16, h * 0.74), (w * 0.42, h * 0.78), (w * 0.06, h - 3)], fill=(255, 255, 255))
    return img


def red_point(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=(235, 50, 40), outline=WHITE_RGB, width=3)
    return img


WHITE_RGB = (255, 255, 255)


def button(w, h, fill, rim):
    return rounded_card(w, h, fill, rim, r=h // 2 - 2, width=5)


def close_badge(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=(235, 90, 70), outline=(150, 40, 30), width=4)
    m = size * 0.3
    d.line([(m, m), (size - m, size - m)], fill=WHITE_RGB, width=6)
    d.line([(size - m, m), (m, size - m)], fill=WHITE_RGB, width=6)
    return img


def badge(size, fill, rim, glyph):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=fill, outline=rim, width=4)
    font = ImageFont.truetype(FONT, int(size * 0.6))
    d.text((size / 2, size / 2 + 2), glyph, font=font, fill=WHITE_RGB, anchor="mm")
    return img


def road_sign(w, h):
    """A golden card with a row of small coins along its bottom rim."""
    img = rounded_card(w, h, (255, 226, 130), (200, 140, 40))
    d = ImageDraw.Draw(img)
    for i in range(12):
        x = 30 + i * (w - 60) / 11
        d.ellipse((x - 6, h - 16, x + 6, h - 4), fill=(255, 190, 30), outline=(200, 120, 20), width=2)
    return img


def write_pictures():
    save(plate((255, 238, 200), (214, 170, 110)), "ui_richman_state1")
    save(plate((214, 226, 236), (150, 166, 184)), "ui_richman_state3")
    save(ring(140, 112, (255, 250, 140, 255)), "ui_richman_state2")
    dest = plate((255, 210, 90), (214, 140, 40), 140, 112)
    ImageDraw.Draw(dest).polygon(star_points(70, 48, 30, 13), fill=(255, 250, 210))
    save(dest, "ui_richman_over1")
    save(ring(150, 122, (255, 140, 80, 255), 10), "ui_richman_over2")
    save(coin(64), "ui_richman_icon_gold")
    save(coin_heap(72), "ui_richman_icon_goldheap")
    save(gem(64), "ui_richman_icon_gem")
    save(bunting(96, 40), "ui_richman_flags")
    save(box(76, (170, 110, 60), (110, 70, 30)), "ui_richman_box_wood")
    save(box(76, (200, 206, 214), (120, 128, 140)), "ui_richman_box_silver")
    save(box(76, (255, 200, 60), (190, 120, 20)), "ui_richman_box_gold")
    save(face(64, "happy"), "ui_richman_icon_happy")
    save(face(64, "unhappy"), "ui_richman_icon_unhappy")
    save(face(64, "destination"), "ui_richman_destination")
    for n in range(1, 7):
        save(die(96, n), "ui_richman_dice%d" % n)
        save(die(110, n, (255, 236, 150), (200, 140, 30), (190, 110, 20)), "ui_richman_golddice%d" % n)
        save(die(110, n, (240, 240, 240), (170, 170, 170), (150, 150, 150)), "ui_richman_greydice%d" % n)
    save(die(DIE_ICON, 5), "ui_richman_playIcon1")
    save(die(GOLD_DIE_ICON, 6, (255, 226, 120), (200, 140, 30), (190, 110, 20)), "ui_richman_playIcon2")
    save(pawn(80, 110), "ui_richman_player")
    save(bubble(96, 96), "ui_richman_face_bg")
    save(tree(120, 150), "ui_richman_deco_tree")
    save(flower(90, 110), "ui_richman_deco_flower")
    save(fountain(140, 120), "ui_richman_deco_fountain")
    # Plain, as the other events' panels: a lighter band would end across whatever a pop-up puts there.
    save(rounded_card(600, 200, (255, 244, 222), (206, 146, 96), light=False), "ui_richman_panel")
    save(rounded_card(540, 380, (255, 250, 238), (232, 200, 150), r=20, width=3, light=False), "ui_richman_inner")
    save(rounded_card(640, TOP_H, (120, 190, 240), (60, 120, 190), r=0, width=0), "ui_richman_top_bg")
    save(rounded_card(640, BOTTOM_H, (255, 236, 196), (206, 150, 90), r=24), "ui_richman_bottom_bg")
    save(button(200, 84, (110, 200, 90), (60, 140, 40)), "ui_richman_btn_green")
    save(button(200, 84, (255, 190, 60), (200, 130, 20)), "ui_richman_btn_gold")
    save(button(200, 84, (180, 180, 180), (120, 120, 120)), "ui_richman_btn_grey")
    save(close_badge(64), "ui_richman_btn_close")
    save(badge(64, (90, 160, 230), (40, 100, 170), "?"), "ui_richman_btn_help")
    save(badge(64, (255, 150, 60), (190, 90, 20), "+"), "ui_richman_btn_shop")
    save(red_point(28), "ui_richman_red_point")
    save(rounded_card(520, 150, (235, 246, 255), (110, 160, 220)), "ui_richman_gift_double")
    save(road_sign(520, 150), "ui_richman_gift_road")
    save(rounded_card(520, 150, (255, 240, 214), (220, 150, 70)), "ui_richman_gift_dice")
    save(rounded_card(120, 120, (255, 236, 196), (206, 150, 90)), "ui_richman_icon_bg")
    save(rounded_card(150, 36, (90, 60, 40), (60, 40, 20), r=16, width=2, light=False), "ui_richman_time_bg")
    save(ring(120, 120, (255, 210, 60, 255), 8), "ui_richman_dice_select")
    help1 = rounded_card(220, 170, (235, 246, 255), (110, 160, 220))
    help1.alpha_composite(die(90, 4), (65, 40))
    save(help1, "ui_richman_help1")
    help2 = rounded_card(220, 170, (255, 244, 222), (206, 146, 96))
    help2.alpha_composite(pawn(64, 88), (30, 40))
    help2.alpha_composite(coin(56), (120, 56))
    save(help2, "ui_richman_help2")


# ---- layouts

def img(sprite, color=WHITE, raycast=False):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def txt(size=28, color=INK, align=4, value=""):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                       "raycastTarget": False}}


def label(name, pos, size, font=28, color=INK, align=4, extra=None):
    return node(name, pos, size, [txt(font, color, align)] + (extra or []))


def outline(color="#7A4A20FF"):
    return {"type": "Outline", "fields": {"effectColor": color, "effectDistance": [2, -2]}}


def shadow(color="#2B601433"):
    return {"type": "Shadow", "fields": {"effectColor": color, "effectDistance": [0, -3]}}


def ani_btn(name, pos, size, sprite, comp, method, children=None, arg=None, target="", disabled=None):
    call = {"target": target, "comp": comp, "method": method}
    if arg is not None:
        call["arg"] = arg
    fields = {"onClick": [call]}
    if disabled:
        # Swaps its face for `disabled` while it cannot be pressed (a button at the layout's root level).
        fields.update({"transition": 2, "spriteState": {"disabledSprite": disabled}, "targetGraphic": ref(name, "Image")})
    return node(name, pos, size, [img(sprite, WHITE, True), {"type": "AniButton", "fields": fields}], children)


def ref(path, comp=None):
    return {"ref": path, "comp": comp} if comp else {"ref": path}


def anim(clips, default=None):
    fields = {"clips": [ANIM + c for c in clips], "playAutomatically": False}
    if default:
        fields["clip"] = default
    return {"type": "Animation", "fields": fields}


def grey(name="GrayBg"):
    return {"name": name, "components": [img(None, "#000000A6", True), fit_screen()]}


def write_json(rel, value):
    path = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


def map_cell(base=""):
    logic = "RichmanMapCellLogic"
    children = [
        node("ImgMapOver", (0, 0), (140, 112), [img("ui_richman_over1")], active=False),
        node("ImgMap", (0, 0), (132, 104), [img("ui_richman_state3")]),
        node("ImgIcon", (0, 3), (64, 64), [img("ui_richman_icon_gold")], active=False),
        node("ImgDecorate", (0, 0), (120, 150), [img("ui_richman_deco_tree")], active=False),
        node("DoubleAnim", (0, 10), (90, 90), [anim(["RichmanMapCell_jinbi_ani"])], [
            node("coin%d" % i, (x, 0), (40, 40), [img("ui_richman_icon_gold")]) for i, x in enumerate((-24, 0, 24))],
             active=False),
    ]
    fields = {"isFullScene": False, "ImgMapOver": ref(base + "ImgMapOver", "Image"), "ImgMap": ref(base + "ImgMap", "Image"),
              "ImgIcon": ref(base + "ImgIcon", "Image"), "ImgDecorate": ref(base + "ImgDecorate", "Image"),
              "DoubleAnim": ref(base + "DoubleAnim", "Animation")}
    return {"name": "RichmanMapCell", "layer": "UI", "rect": rect((0, 0), (CELL_W, CELL_H)),
            "components": [{"type": logic, "fields": fields}], "children": children}


def page_item():
    logic = "RichmanItemLogic"
    children = [node("PageBg", (0, 0), (PAGE_W, PAGE_H), [img(None, "#9ED68AFF")], anchor=(0, 1), pivot=(0, 1)),
                node("NodeContent", (PAGE_W / 2, -PAGE_H / 2), (PAGE_W, PAGE_H), None, anchor=(0, 1)),
                node("GameObjMapCell", (0, 0), (CELL_W, CELL_H), None, active=False)]
    children[2] = dict(map_cell("GameObjMapCell/"), name="GameObjMapCell", active=False)
    fields = {"isFullScene": False, "NodeContent": ref("NodeContent", "RectTransform"),
              "GameObjMapCell": ref("GameObjMapCell")}
    return {"name": "RichmanItem", "layer": "UI", "rect": rect((0, 0), (PAGE_W, PAGE_H), (0, 1), (0, 1)),
            "components": [{"type": logic, "fields": fields}], "children": children}


def token(base="ContentBg/GameObjPlayer/"):
    children = [
        node("PlayerSpine", (0, 0), (80, 110), [{"type": "SkeletonGraphic", "fields": {
            "skeletonDataAsset": "Spine/richman_player", "startingAnimation": "idle", "startingLoop": True,
            "color": "#FFFFFF00", "raycastTarget": False}}]),
        node("ImgPlayer", (0, 40), (80, 110), [img("ui_richman_player")]),
        # Up and to the right of the head, in the gap between the rows and columns of the grid and short of the
        # icons of the cells above and beside, so the face leaves their rewards wholly in sight.
        node("ImgFaceBg", (63, 77), (76, 76), [img("ui_richman_face_bg"), anim(["ui_RichmanPlayerImgFaceBg_ani"])], [
            node("ImgFace", (0, 8), (50, 50), [img("ui_richman_icon_happy")])], active=False),
    ]
    fields = {"isFullScene": False, "ImgPlayer": ref(base + "ImgPlayer", "Image"), "ImgFaceBg": ref(base + "ImgFaceBg", "Image"),
              "ImgFace": ref(base + "ImgFaceBg/ImgFace", "Image"), "PlayerSpine": ref(base + "PlayerSpine", "SkeletonGraphic"),
              "FaceAnim": ref(base + "ImgFaceBg", "Animation")}
    return node("GameObjPlayer", (0, 0), (80, 110), [{"type": "RichmanPlayerCellLogic", "fields": fields}], children,
                active=False)


def bar_gold_die(n):
    """The gold die's picture on the dice bar, shown at the plain die's size."""
    k = DIE_ICON / GOLD_DIE_ICON
    n["rect"]["scale"] = [k, k, 1]
    return n


def board_view():
    logic = "RichmanViewLogic"
    # The banner and the dice bar are no taller than the board's top and bottom margins leave: at the
    # start the first seven rows stand whole between them, the token's among them.
    top = node("TopNode", (0, -TOP_H / 2), (640, TOP_H), None, [
        node("ImgTopBg1", (0, 0), (640, TOP_H), [img("ui_richman_top_bg")]),
        node("ImgTopBg2", (0, -26), (640, 34), [img(None, "#5A9AD8FF")]),
        # The decoration flags hang between the round buttons and the count-down, under neither.
        node("TopEffectFlags1", (-196, -26), (72, 30), [img("ui_richman_flags")]),
        node("TopEffectFlags2", (196, -26), (72, 30), [img("ui_richman_flags")]),
        label("LabTitle", (0, 24), (420, 48), 34, "#1E3D6EFF", extra=[outline("#FFFFFFFF")]),
        node("timeBg", (0, -26), (280, 34), [img("ui_richman_time_bg")], [label("CountDownTimeText", (0, 0), (270, 30), 22, WHITE)]),
        ani_btn("CloseBtn", (270, 4), (60, 60), "ui_richman_btn_close", logic, "OnClickCloseRichman"),
        ani_btn("HelpBtn", (-270, 4), (60, 60), "ui_richman_btn_help", logic, "OnClickHelp"),
        # The board fades into the ground under the banner, so a row passing under it is never cut hard.
        node("EdgeFade", (0, -(TOP_H + EDGE_FADE) / 2), (640, EDGE_FADE), [img("ui_fade_down", GROUND)]),
    ], anchor=(0.5, 1))
    top["children"][-1]["rect"]["scale"] = [1, -1, 1]  # opaque at the banner's foot
    table = node("MapTableView", (0, TOP_H), (PAGE_W, 1136), [
        {"type": "RectMask2D"}, press_catcher(),
        {"type": "ScrollRect", "fields": {"content": ref("ContentBg/MapView/MapTableView/Content"), "horizontal": False,
                                          "movementType": 2,
                                          "onValueChanged": [{"target": "ContentBg/MapView/MapTableView", "comp": "BaseTableView",
                                                              "method": "onEventScroll"}]}},
        {"type": "BaseTableView", "fields": {"m_parentItem": ref("ContentBg/MapView/MapTableView/Content"),
                                             "m_itemTemplate": ref("ContentBg/MapView/MapTableView/Template")}}], [
        node("Content", (0, 0), (PAGE_W, 0), None, anchor=(0, 1), pivot=(0, 1)),
        node("Template", (0, 0), (10, 10), active=False)], anchor=(0.5, 1), pivot=(0.5, 1))
    # The board list is the design screen's height, its top at the view's top: the board's scroll
    # positions are worked out from that height. Its holder is the board's room, from the banner's foot
    # to the dice bar's top, and clips it there: no row shows through the banner's rim or the bar's
    # corners, nor in the strip the layer leaves under the bar.
    map_view = node("MapView", (0, 0), (0, 0), [{"type": "RectMask2D"}], [table])
    map_view["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                        "pos": [0, (BOTTOM_H - TOP_H) // 2], "size": [0, -(TOP_H + BOTTOM_H)]}
    bottom = node("BottomNode", (0, 0), (640, BOTTOM_H), [img("ui_richman_bottom_bg", raycast=True)], [
        ani_btn("BtnDiceGeneral", (-150, 0), (104, 104), "ui_richman_icon_bg", logic, "OnClickDiceGeneral", [
            node("ImgPlayIcon1", (0, 10), (DIE_ICON, DIE_ICON), [img("ui_richman_playIcon1")]),
            label("LabNumTitle", (0, -38), (104, 24), 18),
            node("numBg", (42, 40), (50, 30), [img("ui_richman_time_bg")], [label("LabNum", (0, 0), (46, 28), 20, WHITE)])]),
        ani_btn("BtnDiceGold", (40, 0), (104, 104), "ui_richman_icon_bg", logic, "OnClickDiceGold", [
            bar_gold_die(node("ImgPlayIcon2_glow", (0, 4), (GOLD_DIE_ICON, GOLD_DIE_ICON), [img("ui_richman_playIcon2", "#FFF6A060")])),
            bar_gold_die(node("ImgPlayIcon2", (0, 4), (GOLD_DIE_ICON, GOLD_DIE_ICON), [img("ui_richman_playIcon2")])),
            node("numBg", (42, 40), (50, 30), [img("ui_richman_time_bg")], [label("LabGoldNum", (0, 0), (46, 28), 20, WHITE)])]),
        ani_btn("BtnShop", (220, 0), (84, 84), "ui_richman_btn_shop", logic, "OnClickShop"),
    ], anchor=(0.5, 0), pivot=(0.5, 0))
    end = node("ShowNodeEnd", (0, 0), (560, 620), [img("ui_richman_panel", raycast=True)], [
        label("EndLabInfo", (0, 190), (480, 140), 28),
        node("EndAwardItem", (0, 20), (180, 180), [img("ui_richman_icon_bg")], [
            node("EndAwardIcon", (0, 10), (110, 110), [img("common_gold_big_new")]),
            label("EndAwardLab", (0, -64), (160, 40), 32, WHITE, extra=[outline()])]),
        ani_btn("EndBtnClam", (0, -200), (240, 90), "ui_richman_btn_green", logic, "OnClickEndClamReward", [
            label("EndBtnClamLab", (0, 3), (210, 70), 32, WHITE, extra=[outline("#3C7A28FF")])]),
    ], active=False)
    dice = node("DiceAnim", (0, 0), (220, 220), [anim(["ui_RichmanDiceAnimatin_ani"])], [
        node("DiceImg", (0, 0), (120, 120), [img("ui_richman_dice1")])], active=False)
    # The content fills the view (its layer stops short of the banner strip at the screen's foot); the
    # ground behind the board reaches the screen's edges.
    content = {"name": "ContentBg", "rect": STRETCH, "components": [], "children": [
        {"name": "Ground", "rect": STRETCH, "components": [img(None, GROUND, True), fit_screen()]},
        map_view,
        node("ImgPlayerGrid", (0, 0), (140, 112), [img("ui_richman_state2")], active=False),
        node("EffectLight", (0, 0), (40, 40), [{"type": "ParticleSystem", "fields": {
            "duration": 0.4, "loop": False, "playOnAwake": False, "startLifetime": 0.4, "startSpeed": 160,
            "startSize": 20.0, "startColor": "#FFF4B0C0", "emissionRate": 50}}], active=False),
        dict(token()),
        # ... and over the dice bar.
        node("EdgeFade", (0, BOTTOM_H + EDGE_FADE / 2), (640, EDGE_FADE), [img("ui_fade_down", GROUND)], anchor=(0.5, 0)),
        top, bottom, end, dice]}
    fields = {"isFullScene": True, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"),
              "MapTableView": ref("ContentBg/MapView/MapTableView", "BaseTableView"),
              "MapTableViewContent": ref("ContentBg/MapView/MapTableView/Content", "RectTransform"),
              "LabTitle": ref("ContentBg/TopNode/LabTitle", "Text"),
              "CountDownTimeText": ref("ContentBg/TopNode/timeBg/CountDownTimeText", "Text"),
              "LabNumTitle": ref("ContentBg/BottomNode/BtnDiceGeneral/LabNumTitle", "Text"),
              "LabNum": ref("ContentBg/BottomNode/BtnDiceGeneral/numBg/LabNum", "Text"),
              "LabGoldNum": ref("ContentBg/BottomNode/BtnDiceGold/numBg/LabGoldNum", "Text"),
              "ImgPlayIcon1": ref("ContentBg/BottomNode/BtnDiceGeneral/ImgPlayIcon1", "Image"),
              "ImgPlayIcon2": ref("ContentBg/BottomNode/BtnDiceGold/ImgPlayIcon2", "Image"),
              "ImgPlayIcon2_glow": ref("ContentBg/BottomNode/BtnDiceGold/ImgPlayIcon2_glow", "Image"),
              "GameObjPlayer": ref("ContentBg/GameObjPlayer"), "MapView": ref("ContentBg/MapView"),
              "BottomNode": ref("ContentBg/BottomNode"), "ShowNodeEnd": ref("ContentBg/ShowNodeEnd"),
              "EndBtnClam": ref("ContentBg/ShowNodeEnd/EndBtnClam"),
              "EndBtnClamLab": ref("ContentBg/ShowNodeEnd/EndBtnClam/EndBtnClamLab", "Text"),
              "EndLabInfo": ref("ContentBg/ShowNodeEnd/EndLabInfo", "Text"),
              "EndAwardLab": ref("ContentBg/ShowNodeEnd/EndAwardItem/EndAwardLab", "Text"),
              "EndAwardItem": ref("ContentBg/ShowNodeEnd/EndAwardItem"),
              "EndAwardIcon": ref("ContentBg/ShowNodeEnd/EndAwardItem/EndAwardIcon", "Image"),
              "ImgPlayerGrid": ref("ContentBg/ImgPlayerGrid", "Image"),
              "EffectLight": ref("ContentBg/EffectLight", "ParticleSystem"),
              "DiceAnim": ref("ContentBg/DiceAnim", "Animation"), "DiceImg": ref("ContentBg/DiceAnim/DiceImg", "Image"),
              "TopNode": ref("ContentBg/TopNode", "RectTransform"),
              "ImgTopBg1": ref("ContentBg/TopNode/ImgTopBg1", "RectTransform"),
              "ImgTopBg2": ref("ContentBg/TopNode/ImgTopBg2", "RectTransform"),
              "TopEffectFlags1": ref("ContentBg/TopNode/TopEffectFlags1", "RectTransform"),
              "TopEffectFlags2": ref("ContentBg/TopNode/TopEffectFlags2", "RectTransform")}
    return {"name": "RichmanView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def decorate_fountain():
    return {"name": "RichmanDecorateFountain", "layer": "UI", "rect": rect((0, 0), (140, 120)),
            "components": [img("ui_richman_deco_fountain")]}


def gift_item():
    logic = "RichmanGiftItemLogic"
    children = [
        node("bg_doubleDice", (0, 0), (520, 150), [img("ui_richman_gift_double")]),
        node("bg_goldRoad", (0, 0), (520, 150), [img("ui_richman_gift_road")]),
        node("bg_goldDice", (0, 0), (520, 150), [img("ui_richman_gift_dice")]),
        label("lbTitleDoubleDice", (-70, 44), (340, 44), 28, align=3),
        label("lbTitleGoldRoad", (-70, 44), (340, 44), 28, align=3),
        label("lbTitleGoldDice", (-70, 44), (340, 44), 28, align=3),
        label("lbTips", (-70, -16), (340, 80), 20, align=3),
        # Both buttons turn grey while they cannot be pressed (no video left today, no product, bought).
        ani_btn("btnVideo", (170, -10), (170, 76), "ui_richman_btn_green", logic, "OnClickVideo", [
            # the film mark at the left, "watch" right of it, the count's badge at the top right
            prefabnodes.film_mark(36, 8, 0),
            label("lbAD", (8, 3), (100, 56), 24, WHITE, extra=[outline("#3C7A28FF")]),
            node("numBg", (64, 30), (44, 32), [img("ui_richman_red_point")], [label("lbVideoNum", (0, 0), (40, 30), 20, WHITE)])],
                disabled="ui_richman_btn_grey"),
        ani_btn("btnBuy", (170, -10), (170, 76), "ui_richman_btn_green", logic, "OnClickBuy", [
            label("lbPrice", (0, 3), (150, 56), 26, WHITE, extra=[outline("#56952A80"), shadow("#2B601433")])],
                disabled="ui_richman_btn_grey"),
    ]
    children[-1]["children"][0]["components"][0]["fields"]["text"] = "$0.99"
    fields = {"isFullScene": False}
    for n in ["bg_doubleDice", "bg_goldRoad", "bg_goldDice"]:
        fields[n] = ref(n)
    for n in ["lbTitleDoubleDice", "lbTitleGoldRoad", "lbTitleGoldDice", "lbTips"]:
        fields[n] = ref(n, "Text")
    fields.update({"lbAD": ref("btnVideo/lbAD", "Text"), "lbVideoNum": ref("btnVideo/numBg/lbVideoNum", "Text"),
                   "lbPrice": ref("btnBuy/lbPrice", "Text"), "btnVideo": ref("btnVideo", "AniButton"),
                   "btnBuy": ref("btnBuy", "AniButton")})
    return {"name": "RichmanGiftItem", "layer": "UI", "rect": rect((0, 0), (520, 150)),
            "components": [{"type": logic, "fields": fields}], "children": children}


def gift_view():
    logic = "RichmanGiftViewLogic"
    content = node("ContentBg", (0, 0), (580, 760), [img("ui_richman_panel", raycast=True)], [
        label("lbTitle", (0, 330), (440, 60), 38, extra=[]),
        ani_btn("CloseBtn", (262, 336), (64, 64), "ui_richman_btn_close", logic, "OnClickClose"),
        # the time left of the double dice a video gives, with two dice at its left end to say so
        node("timeBg", (0, 272), (260, 42), [img("ui_richman_time_bg")], [
            node("diceIcon1", (-118, 4), (38, 38), [img("ui_richman_dice2")]),
            node("diceIcon2", (-98, -6), (38, 38), [img("ui_richman_dice2")]),
            label("lbDoubleDiceTime", (14, 0), (200, 38), 26, WHITE)]),
        node("ListContent", (0, -60), (520, 520), [{"type": "VerticalLayoutGroup", "fields": {
            "spacing": 20, "childAlignment": 1, "childControlWidth": False, "childControlHeight": False,
            "childForceExpandWidth": False, "childForceExpandHeight": False}}]),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"), "ListContent": ref("ContentBg/ListContent"),
              "lbTitle": ref("ContentBg/lbTitle", "Text"), "lbDoubleDiceTime": ref("ContentBg/timeBg/lbDoubleDiceTime", "Text")}
    return {"name": "RichmanGiftView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def dice_view():
    logic = "RichmanDiceViewLogic"
    faces = []
    for i in range(6):
        x, y = -170 + (i % 3) * 170, 40 - (i // 3) * 160
        faces.append(ani_btn("Dice%d" % (i + 1), (x, y), (130, 130), None, logic, "OnClickDiceIdx", [
            node("Normal", (0, 0), (110, 110), [img("ui_richman_greydice%d" % (i + 1))]),
            node("Select", (0, 0), (120, 120), [img("ui_richman_golddice%d" % (i + 1))], [
                node("ring", (0, 0), (130, 130), [img("ui_richman_dice_select")])], active=False)], arg=i + 1))
        faces[-1]["components"][0]["fields"]["color"] = "#FFFFFF00"
    content = node("ContentBg", (0, 0), (580, 700), [img("ui_richman_panel", raycast=True)], [
        node("CommonBgUI2", (0, -20), (540, 380), [img("ui_richman_inner")]),
        label("LabTitle", (0, 300), (440, 60), 38),
        ani_btn("CloseBtn", (262, 306), (64, 64), "ui_richman_btn_close", logic, "OnClickDiceClose"),
        label("LabInfo", (0, 222), (500, 70), 24),
    ] + faces + [
        ani_btn("BtnGo", (0, -280), (240, 90), "ui_richman_btn_gold", logic, "OnClickDiceGo", [
            label("BtnGoLab", (0, 3), (210, 70), 34, WHITE, extra=[outline("#9A5A10FF")])])])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"), "CommonBgUI2": ref("ContentBg/CommonBgUI2"),
              "CloseBtn": ref("ContentBg/CloseBtn"), "LabTitle": ref("ContentBg/LabTitle", "Text"),
              "LabInfo": ref("ContentBg/LabInfo", "Text"), "BtnGoLab": ref("ContentBg/BtnGo/BtnGoLab", "Text"),
              "SelectDiceArr": [ref("ContentBg/Dice%d/Select" % (i + 1)) for i in range(6)],
              "NormalDiceArr": [ref("ContentBg/Dice%d/Normal" % (i + 1)) for i in range(6)]}
    return {"name": "RichmanDiceView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def help_view():
    logic = "RichmanHelpViewLogic"
    # As the other event helps: a tap anywhere closes it (the panel lets taps through to the backdrop), and
    # each step puts its bold line above the line that explains it.
    content = node("ContentBg", (0, 0), (580, 800), [img("ui_richman_panel")], [
        label("lbTitle", (0, 350), (440, 60), 38),
        ani_btn("CloseBtn", (262, 356), (64, 64), "ui_richman_btn_close", logic, "OnClickClose"),
        node("step1", (0, 190), (520, 190), None, [
            node("pic", (-140, 0), (220, 170), [img("ui_richman_help1")]),
            node("CompleteImg", (-140, 60), (160, 44), [img("complete_en")], active=False),
            label("lbCompleteLevel", (120, 30), (260, 60), 24, align=3),
            label("lbIcon1", (120, -40), (260, 70), 22, align=3)]),
        node("step2", (0, -20), (520, 190), None, [
            node("pic", (140, 0), (220, 170), [img("ui_richman_help2")]),
            label("lbReward", (-120, 30), (260, 60), 24, align=5),
            label("lbIcon2", (-120, -45), (270, 90), 20, align=5)]),
        node("LetsGoFace", (0, -200), (240, 80), [img("ui_richman_btn_green")]),
        label("lbLetsGo", (0, -197), (220, 60), 30, WHITE, extra=[outline("#3C8C28FF")]),
        label("lbClick", (0, -340), (480, 40), 24, "#8C6A4AFF"),
    ])
    backdrop = grey()
    backdrop["components"].insert(1, {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic,
                                                                                 "method": "OnClickClose"}]}})
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "CompleteImg": ref("ContentBg/step1/CompleteImg", "Image"), "anim": ref("", "Animation"),
              "lbTitle": ref("ContentBg/lbTitle", "Text"), "lbCompleteLevel": ref("ContentBg/step1/lbCompleteLevel", "Text"),
              "lbIcon1": ref("ContentBg/step1/lbIcon1", "Text"), "lbIcon2": ref("ContentBg/step2/lbIcon2", "Text"),
              "lbReward": ref("ContentBg/step2/lbReward", "Text"), "lbLetsGo": ref("ContentBg/lbLetsGo", "Text"),
              "lbClick": ref("ContentBg/lbClick", "Text")}
    return {"name": "RichmanHelpView", "layer": "UI",
            "components": [{"type": logic, "fields": fields}, anim(["RichmanHelpView_begin_ani", "RichmanHelpView_over_ani"])],
            "children": [backdrop, content]}


def icon():
    logic = "RichmanIconUIViewLogic"
    children = [node("icon", (0, 8), (84, 84), [img("ui_richman_playIcon1")]),
                node("RedImg", (38, 38), (28, 28), [img("ui_richman_red_point")], active=False),
                node("timeBg", (0, -44), (120, 30), [img("ui_richman_time_bg")], [label("TimeLab", (0, 1), (114, 26), 18, WHITE)])]
    comps = [img("ui_richman_icon_bg", WHITE, True),
             {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickUI"}]}},
             {"type": logic, "fields": {"isFullScene": False, "TimeLab": ref("timeBg/TimeLab", "Text"), "RedImg": ref("RedImg")}}]
    return {"name": "RichmanIconUIView", "layer": "UI", "rect": rect((0, 0), (96, 96)), "components": comps,
            "children": children}


# ---- clips and skeleton

def clips():
    return [
        clip("ui_RichmanDiceAnimatin_ani", 1.2, [curve("DiceImg", "localEulerAngles.z", [[0, 0], [0.3, 240], [0.6, 480], [0.9, 720],
                                                                                        [1.2, 720]])] +
             scale("DiceImg", [[0, 0.6], [0.45, 1.3], [0.9, 1.0], [1.05, 1.15], [1.2, 1.0]])),
        clip("RichmanMapCell_jinbi_ani", 0.6, scale("", [[0, 0.4], [0.25, 1.3], [0.45, 0.9], [0.6, 1.0]]) +
             [curve("coin0", "localPosition.y", [[0, 0], [0.3, 30], [0.6, 0]]),
              curve("coin2", "localPosition.y", [[0, 0], [0.35, 24], [0.6, 0]])]),
        clip("ui_RichmanPlayerImgFaceBg_ani", 0.3, scale("", [[0, 0.3], [0.2, 1.1], [0.3, 1.0]])),
        clip("RichmanHelpView_begin_ani", 0.3, scale("ContentBg", [[0, 0.6], [0.2, 1.05], [0.3, 1]])),
        clip("RichmanHelpView_over_ani", 0.2, scale("ContentBg", [[0, 1], [0.08, 1.04], [0.2, 0.6]])),
    ]


def skeleton():
    return {"name": "richman_player", "width": 80, "height": 110,
            "animations": [{"name": "idle", "duration": 1.0}, {"name": "jump", "duration": 0.6}]}


def main():
    write_pictures()
    write_json(PREFAB + "RichmanMapCell.json", map_cell())
    write_json(PREFAB + "RichmanItem.json", page_item())
    write_json(PREFAB + "RichmanView.json", board_view())
    write_json(PREFAB + "RichmanDecorateFountain.json", decorate_fountain())
    write_json(PREFAB + "RichmanGiftItem.json", gift_item())
    write_json(PREFAB + "RichmanGiftView.json", gift_view())
    write_json(PREFAB + "RichmanDiceView.json", dice_view())
    write_json(PREFAB + "RichmanHelpView.json", help_view())
    write_json("Prefab/Home/Icons/RichmanIconUIView.json", icon())
    for c in clips():
        write_json(ANIM + c["name"] + ".json", c)
    write_json("Spine/richman_player.json", skeleton())


if __name__ == "__main__":
    main()
