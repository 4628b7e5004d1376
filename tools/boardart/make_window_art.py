#!/usr/bin/python3
"""Writes the board window's art of the level screen (the output is committed; run again only to change it):

  data/Atlas/board_<style>/<style>_window.png   the window frame round the boards: a rounded rim in the
                                                style colour with a clear middle (the boards show through)
  data/Atlas/ui_common/window_bg.png            the valance across the window's top in normal levels
  data/Atlas/ui_common/window_left.png          the curtains at the window's sides in normal levels
  data/Atlas/ui_common/window_right.png
  data/Atlas/ui_challenge/challenge_bg.png      the restaurant awning that replaces the valance in
                                                challenge levels
  data/Atlas/ui_challenge/challenge_left.png    the restaurant curtains that replace the side curtains
  data/Atlas/ui_challenge/challenge_right.png

It also places them in the level screen (data/Prefab/Game/GameUIView.json, node "WindowImage" first
under the root, so the rest of the screen draws over it), which shows them: WindowImage the frame,
WindowImg the valance, WindowLeft and WindowRight the curtains. A challenge level shows the blue frame
and the challenge pictures; its left node takes "challenge_right" and its right node "challenge_left",
so each curtain picture is drawn gathered towards the side of the node that shows it.

Styles are the level colour styles of the board art (make_board_art.py). Rendered with PIL (Debian:
python3-pil; run with /usr/bin/python3), drawn at four times the size and reduced for smooth edges. The
same inputs give the same bytes. After running, regenerate the asset tables:
build/default/tools/reswrap/reswrap data.
"""
import json
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_board_art as board  # noqa: E402

sys.path.insert(0, os.path.dirname(HERE))
from jsonfile import write_json  # noqa: E402

ROOT = board.ROOT
SCALE = 4
FRAME = (600, 444)
VALANCE = (620, 56)
CURTAIN = (48, 320)
CREAM, CREAM_DARK = (255, 244, 220), (214, 186, 140)
WINE, WINE_DARK = (196, 58, 64), (132, 32, 40)
GOLD = (250, 200, 60)


def frame(rgb):
    """A rounded rim of 14 pixels with a thin light inner line; the middle stays clear."""
    w, h = FRAME[0] * SCALE, FRAME[1] * SCALE
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rim = 14 * SCALE
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=34 * SCALE, fill=board.darker(rgb, 0.8) + (255,))
    d.rounded_rectangle((3 * SCALE, 3 * SCALE, w - 1 - 3 * SCALE, h - 1 - 3 * SCALE), radius=31 * SCALE,
                        fill=rgb + (255,))
    d.rounded_rectangle((rim - 2 * SCALE, rim - 2 * SCALE, w - rim + 2 * SCALE, h - rim + 2 * SCALE),
                        radius=22 * SCALE, fill=(255, 255, 255, 160))
    d.rounded_rectangle((rim, rim, w - rim, h - rim), radius=20 * SCALE, fill=(0, 0, 0, 0))
    return img.resize(FRAME, Image.LANCZOS)


def valance(fill, dark, stripes):
    """A band with a scalloped lower edge; striped like an awning when asked."""
    w, h = VALANCE[0] * SCALE, VALANCE[1] * SCALE
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    band = int(h * 0.62)
    scallops = 10
    step = w / scallops
    d.rectangle((0, 0, w - 1, band), fill=fill + (255,))
    for i in range(scallops):
        x0 = i * step
        colour = (dark if stripes and i % 2 else fill) + (255,)
        if stripes:
            d.rectangle((x0, 0, x0 + step, band), fill=colour)
        d.ellipse((x0, band - (h - band), x0 + step, h - 1), fill=colour)
    d.rectangle((0, 0, w - 1, 6 * SCALE), fill=dark + (255,))
    return img.resize(VALANCE, Image.LANCZOS)


def curtain(fill, dark, tie, gathered_left):
    """A curtain hanging from the top, held by a tie-back and gathered towards one side."""
    w, h = CURTAIN[0] * SCALE, CURTAIN[1] * SCALE
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    waist = int(h * 0.55)
    narrow = int(w * 0.35)
    # The cloth: full width at the top, pulled in at the tie-back, flaring again below it.
    if gathered_left:
        outline = [(0, 0), (w - 1, 0), (narrow, waist), (int(w * 0.7), h - 1), (0, h - 1)]
    else:
        outline = [(0, 0), (w - 1, 0), (w - 1, h - 1), (int(w * 0.3), h - 1), (w - 1 - narrow, waist)]
    d.polygon(outline, fill=fill + (255,))
    for k in (0.3, 0.6):
        x = int(w * k)
        d.line((x, 0, (narrow * k if gathered_left else w - 1 - narrow * (1 - k)), waist),
               fill=dark + (255,), width=2 * SCALE)
    tx = narrow // 2 if gathered_left else w - 1 - narrow // 2
    d.ellipse((tx - 9 * SCALE, waist - 7 * SCALE, tx + 9 * SCALE, waist + 7 * SCALE), fill=tie + (255,))
    return img.resize(CURTAIN, Image.LANCZOS)


def image_node(name, sprite, anchor, pivot, pos, size, children=()):
    node = {"name": name,
            "rect": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
                     "pos": list(pos), "size": list(size)},
            "components": [{"type": "Image", "fields": {"sprite": sprite, "color": "#FFFFFFFF",
                                                        "raycastTarget": False}}]}
    if children:
        node["children"] = list(children)
    return node


def place_in_level_screen():
    """Puts the window under everything else of the level screen's layout, leaving the rest as it is."""
    path = os.path.join(ROOT, "data", "Prefab", "Game", "GameUIView.json")
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    inset = 14  # the frame's rim
    # Anchored at the middle, as the board holder (GameView's "BoardArea") and the wheel are, so the three
    # keep together on a screen taller than the design; its top stands 130 under the top of the design's
    # 1096-high layer (548 above the middle).
    window = image_node(
        "WindowImage", "purple_window", (0.5, 0.5), (0.5, 1), (0, 548 - 130), FRAME,
        [image_node("WindowImg", "window_bg", (0.5, 1), (0.5, 0.5), (0, -inset), VALANCE),
         image_node("WindowLeft", "window_left", (0, 1), (0, 1), (inset, -inset - VALANCE[1] // 2), CURTAIN),
         image_node("WindowRight", "window_right", (1, 1), (1, 1), (-inset, -inset - VALANCE[1] // 2),
                    CURTAIN)])
    tree["children"] = [c for c in tree["children"] if c["name"] != "WindowImage"]
    tree["children"].insert(0, window)
    fields = tree["components"][0]["fields"]
    for name, at in (("WindowImage", "WindowImage"), ("WindowImg", "WindowImage/WindowImg"),
                     ("WindowLeft", "WindowImage/WindowLeft"), ("WindowRight", "WindowImage/WindowRight")):
        fields[name] = {"ref": at, "comp": "Image"}
    write_json(path, tree)


def main():
    for style, rgb in board.STYLES.items():
        board.save(frame(rgb), os.path.join(ROOT, "data", "Atlas", "board_" + style, f"{style}_window.png"))
    common = os.path.join(ROOT, "data", "Atlas", "ui_common")
    board.save(valance(CREAM, CREAM_DARK, False), os.path.join(common, "window_bg.png"))
    board.save(curtain(CREAM, CREAM_DARK, CREAM_DARK, True), os.path.join(common, "window_left.png"))
    board.save(curtain(CREAM, CREAM_DARK, CREAM_DARK, False), os.path.join(common, "window_right.png"))
    challenge = os.path.join(ROOT, "data", "Atlas", "ui_challenge")
    board.save(valance(WINE, (255, 255, 255), True), os.path.join(challenge, "challenge_bg.png"))
    # Shown crossed over: the left node shows "challenge_right", so that picture gathers to the left.
    board.save(curtain(WINE, WINE_DARK, GOLD, True), os.path.join(challenge, "challenge_right.png"))
    board.save(curtain(WINE, WINE_DARK, GOLD, False), os.path.join(challenge, "challenge_left.png"))
    place_in_level_screen()


if __name__ == "__main__":
    main()
