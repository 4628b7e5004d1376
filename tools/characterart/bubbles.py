"""The bubble layer's art (called from make_characters.py; the output is committed, and a run reproduces it):

  data/Atlas/ui_bubble/<sprite>.png       the bubble backgrounds, their tails and the emoji icons
  data/Prefab/Story/BubbleItem.json       the speech bubble: a background with a vertical layout group
                                          (padding 22 left and right) and a content size fitter, the text
                                          in it and a tail under it (out of the layout); 330 wide at most
  data/Prefab/Story/BubbleAIItem.json     the same for an NPC's line, in a warmer tint
  data/Prefab/Story/BubbleEmojiItem.json  a round bubble with a button and the icon in it
  data/Prefab/Story/BubbleImagineItem.json and data/Anim/Story/ani_ui_qipao0[1-3].json   the thought cloud
  data/Prefab/Skins/BubbleDressupItem.json
                                          the dress-up bubble, in a plain look (the hire bubble is
                                          tools/restaurantart/make_hire_art.py's)

Bubbles stand on their anchor: every background has its pivot on its bottom edge, so a bubble grows
upwards from the point over a character's head, and its tail points down at it. A text bubble's pivot
and tail are a fifth in from its left edge, so it reaches out to the right of its speaker, and mirrored
(the left-hand form) to the left. The tutorial arrow over a
guest's emoji bubble is the guide's "effect_xinshouyindao_jiantou_wu" picture. Needs PIL.
"""
import json
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import button, image, node, rect, ref, text, write  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_bubble")
SS = 4

INK = (58, 44, 36)
PAPER = (255, 255, 255)
WARM = (255, 243, 214)
LINE = (92, 70, 56)
MIDDLE_CENTER = 4
TEXT_MAX_W = 286
PAD = 22
TAIL_AT = 0.2  # where a text bubble's tail sits along its bottom edge


def bubble_sprite(name, w, h, fill, radius):
    """A rounded box with a dark outline, drawn at SS x and scaled down."""
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    o = 3 * SS
    d.rounded_rectangle([0, 0, w * SS - 1, h * SS - 1], radius=radius * SS, fill=LINE + (255,))
    d.rounded_rectangle([o, o, w * SS - 1 - o, h * SS - 1 - o], radius=(radius - 3) * SS, fill=fill + (255,))
    save(img, name, w, h)


def tail_sprite(name, w, h, fill):
    """The tail under a bubble: a triangle pointing down, open at the top where it meets the box."""
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 0), (w * SS, 0), (w * SS * 0.35, h * SS)], fill=LINE + (255,))
    o = 3 * SS
    d.polygon([(o * 1.6, 0), (w * SS - o * 1.6, 0), (w * SS * 0.35, h * SS - o * 1.8)], fill=fill + (255,))
    save(img, name, w, h)


def round_sprite(name, size, fill):
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    o = 3 * SS
    d.ellipse([0, 0, size * SS - 1, size * SS - 1], fill=LINE + (255,))
    d.ellipse([o, o, size * SS - 1 - o, size * SS - 1 - o], fill=fill + (255,))
    save(img, name, size, size)


def icon(name, draw, size=72):
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    draw(ImageDraw.Draw(img), size * SS)
    save(img, name, size, size)


def save(img, name, w, h):
    os.makedirs(ATLAS, exist_ok=True)
    img.resize((w, h), Image.LANCZOS).save(os.path.join(ATLAS, name + ".png"), optimize=True)


def draw_heart(d, s):
    red = (226, 72, 86, 255)
    d.ellipse([s * 0.1, s * 0.16, s * 0.52, s * 0.58], fill=red)
    d.ellipse([s * 0.48, s * 0.16, s * 0.9, s * 0.58], fill=red)
    d.polygon([(s * 0.13, s * 0.45), (s * 0.87, s * 0.45), (s * 0.5, s * 0.88)], fill=red)


def draw_smile(d, s):
    d.ellipse([s * 0.08, s * 0.08, s * 0.92, s * 0.92], fill=(255, 204, 64, 255))
    d.ellipse([s * 0.3, s * 0.32, s * 0.4, s * 0.46], fill=INK + (255,))
    d.ellipse([s * 0.6, s * 0.32, s * 0.7, s * 0.46], fill=INK + (255,))
    d.arc([s * 0.26, s * 0.36, s * 0.74, s * 0.76], 20, 160, fill=INK + (255,), width=int(s * 0.06))


def draw_hungry(d, s):
    d.ellipse([s * 0.14, s * 0.2, s * 0.86, s * 0.92], fill=(250, 250, 250, 255), outline=LINE + (255,),
              width=int(s * 0.04))
    d.ellipse([s * 0.3, s * 0.36, s * 0.7, s * 0.76], fill=(236, 150, 62, 255))
    d.rectangle([s * 0.06, s * 0.08, s * 0.1, s * 0.6], fill=(150, 150, 160, 255))
    d.rectangle([s * 0.9, s * 0.08, s * 0.94, s * 0.6], fill=(150, 150, 160, 255))


def draw_wow(d, s):
    d.rounded_rectangle([s * 0.42, s * 0.08, s * 0.58, s * 0.66], radius=s * 0.06, fill=(226, 72, 86, 255))
    d.ellipse([s * 0.41, s * 0.74, s * 0.59, s * 0.92], fill=(226, 72, 86, 255))


def draw_coin(d, s):
    d.ellipse([s * 0.1, s * 0.1, s * 0.9, s * 0.9], fill=(240, 184, 40, 255), outline=(190, 130, 20, 255),
              width=int(s * 0.05))
    d.rectangle([s * 0.45, s * 0.28, s * 0.55, s * 0.72], fill=(190, 130, 20, 255))


def draw_shirt(d, s):
    blue = (86, 140, 220, 255)
    d.polygon([(s * 0.3, s * 0.12), (s * 0.7, s * 0.12), (s * 0.94, s * 0.34), (s * 0.8, s * 0.48),
               (s * 0.72, s * 0.42), (s * 0.72, s * 0.9), (s * 0.28, s * 0.9), (s * 0.28, s * 0.42),
               (s * 0.2, s * 0.48), (s * 0.06, s * 0.34)], fill=blue)
    d.ellipse([s * 0.4, s * 0.06, s * 0.6, s * 0.22], fill=(255, 255, 255, 255))


def draw_hanger(d, s):
    w = int(s * 0.06)
    d.arc([s * 0.42, s * 0.08, s * 0.58, s * 0.3], 180, 90, fill=LINE + (255,), width=w)
    d.line([(s * 0.5, s * 0.3), (s * 0.1, s * 0.7), (s * 0.9, s * 0.7), (s * 0.5, s * 0.3)], fill=LINE + (255,),
           width=w, joint="curve")


def draw_turn_arrow(d, s):
    green = (70, 176, 96, 255)
    d.ellipse([0, 0, s - 1, s - 1], fill=(255, 255, 255, 255))
    d.arc([s * 0.18, s * 0.18, s * 0.82, s * 0.82], 20, 300, fill=green, width=max(2, int(s * 0.12)))
    d.polygon([(s * 0.62, s * 0.08), (s * 0.92, s * 0.3), (s * 0.58, s * 0.42)], fill=green)


def draw_cloud(d, s):
    white = (255, 255, 255, 255)
    for x0, y0, x1, y1 in ((0.05, 0.3, 0.45, 0.75), (0.3, 0.1, 0.75, 0.6), (0.55, 0.3, 0.95, 0.75),
                           (0.2, 0.4, 0.8, 0.9)):
        d.ellipse([s * x0, s * y0, s * x1, s * y1], fill=white, outline=LINE + (255,), width=int(s * 0.025))
    d.ellipse([s * 0.12, s * 0.36, s * 0.88, s * 0.84], fill=white)


EMOJIS = (("ui_emoji_heart", draw_heart), ("ui_emoji_smile", draw_smile), ("ui_emoji_hungry", draw_hungry),
          ("ui_emoji_wow", draw_wow), ("ui_emoji_coin", draw_coin))


def sprites():
    bubble_sprite("ui_bubble_text_bg", 330, 76, PAPER, 26)
    bubble_sprite("ui_bubble_ai_bg", 330, 76, WARM, 26)
    tail_sprite("ui_bubble_text_tail", 30, 22, PAPER)
    tail_sprite("ui_bubble_ai_tail", 30, 22, WARM)
    round_sprite("ui_bubble_round_bg", 110, PAPER)
    tail_sprite("ui_bubble_round_tail", 26, 18, PAPER)
    for name, draw in EMOJIS:
        icon(name, draw)
    icon("ui_bubble_dress_shirt", draw_shirt, 64)
    icon("ui_bubble_dress_hanger", draw_hanger, 64)
    icon("ui_bubble_dress_arrow", draw_turn_arrow, 30)
    icon("ui_bubble_imagine_cloud", draw_cloud, 150)


def stand(size, pos=(0, 0)):
    """A rectangle standing on its anchor: pivot at its bottom centre."""
    return rect(pos, size, (0.5, 0.5), (0.5, 0))


def root(name, comps, children):
    return node(name, rect((0, 0), (0, 0)), comps, children)


def tail(sprite, size):
    """The tail of a text bubble, its tip (35 % across the picture) on the background's pivot."""
    return node("Tail", rect((0, 3), size, (TAIL_AT, 0), (0.35, 1)),
                [image(sprite), {"type": "LayoutElement", "fields": {"ignoreLayout": True}}])


def text_bubble(name, logic, bg, tail_sprite):
    label = text("", 24, "#3A2C24FF", MIDDLE_CENTER)
    label["fields"]["horizontalOverflow"] = 0
    # Sliced without borders: drawn stretched, and it leaves the bubble's preferred size to its layout group.
    sliced = image(bg)
    sliced["fields"]["type"] = 1
    # The background stands on its tail's tip, a fifth in from its left edge: a right-hand bubble reaches
    # out to the right of its speaker, and the mirrored left-hand one to the left.
    bubble_bg = node("bubble_bg", rect((0, 0), (TEXT_MAX_W + 2 * PAD, 60), (0.5, 0.5), (TAIL_AT, 0)), [
        sliced,
        {"type": "VerticalLayoutGroup", "fields": {
            "padding": {"left": PAD, "right": PAD, "top": 14, "bottom": 16}, "childAlignment": MIDDLE_CENTER,
            "childControlWidth": True, "childControlHeight": True,
            "childForceExpandWidth": False, "childForceExpandHeight": False}},
        {"type": "ContentSizeFitter", "fields": {"horizontalFit": 2, "verticalFit": 2}},
    ], [tail(tail_sprite, (30, 22)), node("bubble_text", rect((0, 0), (TEXT_MAX_W, 30)), [label])])
    return root(name, [{"type": logic, "fields": {"isFullScene": False, "bubble_bg": ref("bubble_bg"),
                                                   "bubble_text": ref("bubble_bg/bubble_text")}}], [bubble_bg])


def emoji_bubble():
    bg = node("Bubble_bg", stand((110, 110), (0, 18)), [image("ui_bubble_round_bg", raycast=True),
                                                         {"type": "Button", "fields": {}}],
              [node("Tail", rect((16, 4), (26, 18), (0.5, 0), (0.5, 1)), [image("ui_bubble_round_tail")]),
               node("Bubble_image", rect((0, 0), (72, 72)), [image("ui_emoji_smile")])])
    return root("BubbleEmojiItem", [{"type": "BubbleEmojiItemLogic", "fields": {
        "isFullScene": False, "Bubble_bg": ref("Bubble_bg"), "Bubble_image": ref("Bubble_bg/Bubble_image")}}], [bg])


def round_bubble(name, logic, fields, inner):
    bg = node("bubbleIcon", stand((110, 110), (0, 18)), [image("ui_bubble_round_bg")],
              [node("Tail", rect((16, 4), (26, 18), (0.5, 0), (0.5, 1)), [image("ui_bubble_round_tail")]),
               node("bubbleIconNode", rect((0, 0), (80, 80)), [], inner)])
    return root(name, [{"type": logic, "fields": dict({"isFullScene": False}, **fields)}], [bg])


def exclamation():
    return [node("Mark", rect((0, 0), (72, 72)), [image("ui_emoji_wow")])]


def dressup_bubble():
    """The hanger (shown at rest), the shirt with its turning arrow (shown once tapped); the round
    background carries the tap."""
    arrow = node("qiehuanIcon", rect((22, -22), (30, 30)), [image("ui_bubble_dress_arrow")])
    icons = [node("yiJiaIcon", rect((0, 0), (64, 64)), [image("ui_bubble_dress_hanger")]),
             node("yifuIcon", rect((0, 0), (64, 64)), [image("ui_bubble_dress_shirt")], [arrow], active=False)]
    bubble = round_bubble("BubbleDressupItem", "BubbleDressupItemLogic",
                          {"yiJiaIcon": ref("bubbleIcon/bubbleIconNode/yiJiaIcon"),
                           "yifuIcon": ref("bubbleIcon/bubbleIconNode/yifuIcon"),
                           "qiehuanIcon": ref("bubbleIcon/bubbleIconNode/yifuIcon/qiehuanIcon")}, icons)
    bubble["children"][0]["components"].append(button("", "BubbleDressupItemLogic", "OnDressup"))
    return bubble


def scale_curves(keys):
    return [{"path": "", "property": "localScale." + axis, "keys": [[t, v] for t, v in keys]} for axis in "xy"]


def imagine_clips():
    clips = {"ani_ui_qipao01": (0.3, "Once", [(0, 0), (0.2, 1.1), (0.3, 1)]),
             "ani_ui_qipao02": (0.25, "Once", [(0, 1), (0.1, 1.1), (0.25, 0)]),
             "ani_ui_qipao03": (1.0, "Loop", [(0, 1), (0.5, 1.06), (1.0, 1)])}
    folder = os.path.join(DATA, "Anim", "Story")
    os.makedirs(folder, exist_ok=True)
    for name, (length, wrap, keys) in clips.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump({"name": name, "length": length, "frameRate": 30, "wrapMode": wrap,
                       "curves": scale_curves(keys)}, f, indent=1)
            f.write("\n")
    return ["Anim/Story/" + n for n in clips]


def imagine_bubble(clips):
    cloud = node("Cloud", stand((150, 150)), [image("ui_bubble_imagine_cloud")],
                 [node("ImagineImage", rect((0, -6), (80, 80)), [image(None)])])
    return root("BubbleImagineItem", [
        {"type": "Animation", "fields": {"clips": clips, "playAutomatically": False}},
        {"type": "BubbleImagineItem", "fields": {"isFullScene": False, "animation": ref("", "Animation"),
                                                 "imagineImage": ref("Cloud/ImagineImage", "Image")}}], [cloud])


def main():
    sprites()
    story = os.path.join(DATA, "Prefab", "Story")
    write(story, "BubbleItem", text_bubble("BubbleItem", "BubbleItemLogic", "ui_bubble_text_bg", "ui_bubble_text_tail"))
    write(story, "BubbleAIItem", text_bubble("BubbleAIItem", "BubbleAIItemLogic", "ui_bubble_ai_bg", "ui_bubble_ai_tail"))
    write(story, "BubbleEmojiItem", emoji_bubble())
    write(story, "BubbleImagineItem", imagine_bubble(imagine_clips()))
    write(os.path.join(DATA, "Prefab", "Skins"), "BubbleDressupItem", dressup_bubble())


if __name__ == "__main__":
    main()
