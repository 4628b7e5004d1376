#!/usr/bin/python3
"""Writes the pictures of the level screen's free round buttons and puts them on the buttons (the output
is committed; run again only to change it):

  data/Atlas/ui_game/ui_game_btn_shuffle.png      a sky-blue button with two crossing arrows (the shuffle,
                                                  FreeButtons/Shuaxin)
  data/Atlas/ui_game/ui_game_btn_extra_words.png  a sky-blue button with a gold star over a word card (the
                                                  bonus words, XingXing; its count is written beneath)
  data/Atlas/ui_game/ui_game_btn_video_coins.png  a green button with a film camera over a coin (the coins
                                                  for an advert, FreeButtons/ADBtn; its "+25" beneath)
  data/Atlas/ui_game/CoinHeap.png                 a pile of gold coins (the full-combo reward beside the
                                                  combo bar shows "<item>Heap" of its reward's item)
  data/Atlas/ui_game/ui_game_wheel_bg.png         the letter wheel's round backdrop (LetterPanelBg), a
                                                  square picture, so the square panel stretches it evenly
  data/Atlas/ui_game/ui_game_goals_banner.png     the goals banner (BackImage of the goals panel): a blue
  data/Atlas/ui_game/ui_game_goals_banner_hard.png  board with a rim and a ribbon under its title; plum on
                                                  hard levels
  data/Prefab/Game/Goals/PanelectItemsPanel.json  the banners on the two goals panels' backdrops
  data/Prefab/Game/Goals/PanelectItemsPanelHard.json
  data/Anim/Game/ui_ComboRewardLayer2.json        0.4 s: the won pile pops in (the host's clip)
  data/Prefab/Game/gold_Masonry.json              the gold pile that takes the reward picture's place
                                                  beside the combo bar once the full combo is won (its
                                                  count stays under it)
  data/Prefab/Game/GameUIView.json                those pictures on the buttons' images, untinted, and
                                                  the advert button's two labels placed on and under it;
                                                  the full-combo reward's host plays its clips (an
                                                  animation player), so the won pile is laid there

Each picture is the whole button: its disc with a darker rim and the brown-rimmed sign on it, so the
button reads as what it does. Rendered with PIL (Debian: python3-pil; run with /usr/bin/python3), drawn
at four times the size and reduced for smooth edges; the same inputs give the same bytes. After running,
regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import json
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from jsonfile import write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_game")
SIZE, SS = 96, 4
INK = (90, 58, 40, 255)
WHITE = (255, 255, 255, 255)
GOLD = (255, 210, 63, 255)
SKY, SKY_RIM = (123, 195, 232, 255), (58, 128, 176, 255)
GREEN, GREEN_RIM = (76, 175, 80, 255), (40, 118, 48, 255)
GOLD_RIM = (196, 132, 28, 255)
# The turning wheel on the lucky wheel's button: its picture and its side in the button's 80.
TURNING_WHEEL, TURNING_SIZE = "ui_luckywheel_icon", 64

# Picture: node of the level screen that shows it
PLACES = {
    "ui_game_btn_shuffle": "FreeButtons/Shuaxin",
    "ui_game_btn_extra_words": "XingXing",
    "ui_game_btn_video_coins": "FreeButtons/ADBtn",
    "ui_game_btn_lucky_wheel": "FreeButtons/WheelBtn",
    "ui_game_wheel_bg": "LetterPanelBg",
}
# Goals panel layout: its banner picture
BANNERS = {
    "PanelectItemsPanel": "ui_game_goals_banner",
    "PanelectItemsPanelHard": "ui_game_goals_banner_hard",
}


def s(*v):
    return [round(x * SS) for x in v]


def disc(colour, rim):
    img = Image.new("RGBA", (SIZE * SS, SIZE * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse(s(2, 2, 94, 94), fill=rim)
    d.ellipse(s(7, 7, 89, 89), fill=colour)
    d.ellipse(s(18, 12, 50, 28), fill=tuple(min(255, c + 40) for c in colour[:3]) + (255,))
    return img, d


def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.resize((SIZE, SIZE), Image.LANCZOS).save(os.path.join(ATLAS, name + ".png"), optimize=True)


def arrow(d, points, colour, width, head):
    """A polyline of this width with a triangular head of this half-width at its last point, pointing
    along its last segment."""
    (x0, y0), (x1, y1) = points[-2], points[-1]
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    back = (x1 - ux * head * 1.2, y1 - uy * head * 1.2)
    body = points[:-1] + [back]
    d.line([c * SS for p in body for c in p], fill=colour, width=round(width * SS), joint="curve")
    x, y = body[0]
    d.ellipse(s(x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=colour)
    nx, ny = -uy, ux
    d.polygon(s(x1, y1, back[0] + nx * head, back[1] + ny * head, back[0] - nx * head, back[1] - ny * head), fill=colour)


def shuffle():
    img, d = disc(SKY, SKY_RIM)
    lines = ([(20, 32), (34, 32), (54, 64), (72, 64)], [(20, 64), (34, 64), (54, 32), (72, 32)])
    for pts in lines:  # the rim, then the white arrow inside it
        arrow(d, pts[:-1] + [(pts[-1][0] + 3, pts[-1][1])], INK, 13, 12)
    for pts in lines:
        arrow(d, pts, WHITE, 7, 8)
    save(img, "ui_game_btn_shuffle")


def extra_words():
    img, d = disc(SKY, SKY_RIM)
    d.rounded_rectangle(s(22, 46, 74, 70), radius=5 * SS, fill=INK)
    d.rounded_rectangle(s(25, 49, 71, 67), radius=4 * SS, fill=WHITE)
    for x in (31, 44, 57):
        d.rounded_rectangle(s(x, 55, x + 8, 60), radius=2 * SS, fill=SKY_RIM)
    star = (48, 10, 55, 26, 72, 27, 59, 38, 63, 55, 48, 46, 33, 55, 37, 38, 24, 27, 41, 26)
    d.polygon(s(*star), fill=INK)
    inner = (48, 16, 53, 29, 66, 30, 56, 38, 59, 50, 48, 43, 37, 50, 40, 38, 30, 30, 43, 29)
    d.polygon(s(*inner), fill=GOLD)
    save(img, "ui_game_btn_extra_words")


def video_coins():
    """The camera over the lower half, where the coin stands beside the amount the level screen writes."""
    img, d = disc(GREEN, GREEN_RIM)
    d.rounded_rectangle(s(24, 16, 60, 44), radius=6 * SS, fill=INK)
    d.rounded_rectangle(s(27, 19, 57, 41), radius=4 * SS, fill=WHITE)
    d.polygon(s(56, 30, 72, 19, 72, 41), fill=INK)
    d.polygon(s(59, 30, 69, 23, 69, 37), fill=WHITE)
    d.polygon(s(37, 23, 37, 37, 48, 30), fill=GREEN_RIM)
    d.ellipse(s(14, 54, 36, 76), fill=INK)
    d.ellipse(s(17, 57, 33, 73), fill=GOLD)
    d.ellipse(s(21, 61, 29, 69), fill=(235, 170, 30, 255))
    save(img, "ui_game_btn_video_coins")


def lucky_wheel():
    """The button under the turning wheel: a gold disc whose darker rim rings the wheel."""
    img, _ = disc(GOLD, GOLD_RIM)
    save(img, "ui_game_btn_lucky_wheel")


def coin_heap():
    size = 60
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Back row first, then the front row, then one coin standing on its edge on top.
    for x, y in ((6, 30), (22, 32), (38, 30), (14, 40), (30, 41)):
        d.ellipse(s(x, y, x + 18, y + 12), fill=INK)
        d.ellipse(s(x + 1.5, y + 1.5, x + 16.5, y + 10.5), fill=GOLD)
        d.ellipse(s(x + 5, y + 3.5, x + 13, y + 7.5), fill=(235, 170, 30, 255))
    d.ellipse(s(18, 6, 42, 34), fill=INK)
    d.ellipse(s(21, 9, 39, 31), fill=GOLD)
    d.ellipse(s(25, 13, 35, 27), fill=(235, 170, 30, 255))
    img.resize((size, size), Image.LANCZOS).save(os.path.join(ATLAS, "CoinHeap.png"), optimize=True)


def wheel_bg():
    """A light disc with a soft rim and an inner ring: the letters stand on it, the swipe line over it."""
    size = 256
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse(s(2, 2, 254, 254), fill=(214, 186, 150, 150))
    d.ellipse(s(8, 8, 248, 248), fill=(255, 249, 236, 170))
    d.ellipse(s(30, 30, 226, 226), outline=(232, 212, 182, 120), width=3 * SS)
    img.resize((size, size), Image.LANCZOS).save(os.path.join(ATLAS, "ui_game_wheel_bg.png"), optimize=True)


def goals_banner(name, colour, rim):
    """A board as wide as the screen's panel (it is stretched to the screen's width and 238 high), with a
    darker rim, a light edge inside it and a ribbon behind the title at its top."""
    w, h = 512, 238
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    light = tuple(min(255, c + 60) for c in colour[:3]) + (255,)
    d.rounded_rectangle(s(2, 8, w - 2, h - 2), radius=28 * SS, fill=rim)
    d.rounded_rectangle(s(8, 14, w - 8, h - 8), radius=23 * SS, fill=colour)
    d.rounded_rectangle(s(16, 60, w - 16, h - 16), radius=18 * SS, outline=light, width=2 * SS)
    # The title's line is 8 to 58 from the top.
    x0, x1 = w / 2 - 130, w / 2 + 130
    d.polygon(s(x0 - 26, 16, x0 + 6, 16, x0 + 6, 52, x0 - 26, 52, x0 - 12, 34), fill=rim)
    d.polygon(s(x1 + 26, 16, x1 - 6, 16, x1 - 6, 52, x1 + 26, 52, x1 + 12, 34), fill=rim)
    d.rounded_rectangle(s(x0, 6, x1, 60), radius=10 * SS, fill=rim)
    d.rounded_rectangle(s(x0 + 4, 10, x1 - 4, 56), radius=8 * SS, fill=GOLD)
    d.rounded_rectangle(s(x0 + 10, 14, x1 - 10, 26), radius=5 * SS, fill=(255, 232, 140, 255))
    img.resize((w, h), Image.LANCZOS).save(os.path.join(ATLAS, name + ".png"), optimize=True)


def place_banners():
    for layout, picture in BANNERS.items():
        path = os.path.join(ROOT, "data", "Prefab", "Game", "Goals", layout + ".json")
        with open(path, encoding="utf-8") as f:
            panel = json.load(f)
        image = next(c for c in node_at(panel, "BackImage")["components"] if c["type"] == "Image")
        image["fields"]["sprite"] = picture
        image["fields"]["color"] = "#FFFFFFFF"
        # The title in ink on the ribbon.
        title = node_at(panel, "BackImage/TitleLab")
        next(c for c in title["components"] if c["type"] == "Text")["fields"]["color"] = "#5A3A28FF"
        write_json(path, panel)


def node_at(tree, path):
    node = tree
    for name in path.split("/"):
        node = next(c for c in node["children"] if c.get("name") == name)
    return node


def place_pictures():
    path = os.path.join(ROOT, "data", "Prefab", "Game", "GameUIView.json")
    with open(path, encoding="utf-8") as f:
        screen = json.load(f)
    for picture, place in PLACES.items():
        image = next(c for c in node_at(screen, place)["components"] if c["type"] == "Image")
        image["fields"]["sprite"] = picture
        image["fields"]["color"] = "#FFFFFFFF"
    # The lucky wheel turns on its button inside the rim, drawn as it is.
    turning = node_at(screen, "FreeButtons/WheelBtn/Rotate")
    turning["rect"] = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0],
                       "size": [TURNING_SIZE, TURNING_SIZE]}
    wheel = next(c for c in turning["components"] if c["type"] == "Image")
    wheel["fields"]["sprite"] = TURNING_WHEEL
    wheel["fields"]["color"] = "#FFFFFFFF"
    # The advert's coins beside the picture's coin; the adverts left today under the button, in ink on
    # the level's light ground.
    # The full-combo reward's count under its pile, in ink on the level's light ground.
    for place, pos, colour in (("FreeButtons/ADBtn/ADRewardLb", [8, -19], "#FFFFFFFF"),
                               ("FreeButtons/ADBtn/ADCountLb", [0, -50], "#5A3A28FF"),
                               ("ComboFullCoin/ComboFullRewardLab", [0, -34], "#5A3A28FF")):
        label = node_at(screen, place)
        label["rect"]["pos"] = pos
        next(c for c in label["components"] if c["type"] == "Text")["fields"]["color"] = colour
    # The full-combo reward's host: an animation player with the won pile's pop, which the pile needs.
    host = node_at(screen, "ComboFullCoin")
    host["components"] = [c for c in host.get("components", []) if c["type"] != "Animation"] + [
        {"type": "Animation", "fields": {"clips": ["Anim/Game/" + PILE_CLIP], "playAutomatically": False}}]
    write_json(path, screen)


PILE_CLIP = "ui_ComboRewardLayer2"


def gold_pile():
    """The pile laid on the full-combo reward's place when the combo is won: the coin heap, popping in."""
    keys = [[0, 0.6], [0.2, 1.25], [0.4, 1]]
    write_json(os.path.join(ROOT, "data", "Anim", "Game", PILE_CLIP + ".json"), {
        "name": PILE_CLIP, "frameRate": 30, "wrapMode": "Once", "length": 0.4,
        "curves": [{"path": "", "property": "localScale." + axis, "keys": keys} for axis in "xy"]})
    write_json(os.path.join(ROOT, "data", "Prefab", "Game", "gold_Masonry.json"), {
        "name": "gold_Masonry", "layer": "UI",
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 4], "size": [60, 60]},
        "components": [{"type": "Image", "fields": {"sprite": "CoinHeap", "color": "#FFFFFFFF", "raycastTarget": False}}]})


def main():
    shuffle()
    extra_words()
    video_coins()
    lucky_wheel()
    coin_heap()
    wheel_bg()
    goals_banner("ui_game_goals_banner", SKY, SKY_RIM)
    goals_banner("ui_game_goals_banner_hard", (170, 90, 130, 255), (112, 48, 84, 255))
    place_pictures()
    place_banners()
    gold_pile()


if __name__ == "__main__":
    main()
