#!/usr/bin/python3
"""Writes the pizza-delivery event's art (the output is committed; run again only to change it):

  data/Prefab/Takeaway/TakeawayView.json                 the screen: count-down, pizzas, progress, map, details
  data/Prefab/Takeaway/TakeawayShopView.json             the shop of buffs (video and gift pack)
  data/Prefab/Takeaway/TakeawayHelpView.json             the help pop-up
  data/Prefab/Takeaway/Takeaway{AwardItem,BoxUI,OrderFinishItem,HeadUI,CarUI}.json   the screen's cells
  data/Prefab/Home/Icons/TakeawayIconUIView.json         the home icon
  data/Atlas/ui_takeaway/*.png                           panels, map, frames, faces, boxes, buttons, car
  data/Anim/Takeaway/*.json                              the head, button, help and shop clips
  data/Spine/takeaway_car.json                           the car's skeleton ("show", "xingzou", "over")
  data/Config/PizzaNpcName.json                          the eight customers' heads by spot
  data/Config/Lang/Lang_UI_en.json                       the event's texts (added when missing)

The car paths the screen's map must fit are the ones TakeawayCarUILogic drives (local map coordinates);
each spot node sits at its path's end. Pictures are drawn with PIL from fixed inputs, so the same run gives
the same bytes. After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import json
import math
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "shopart"))
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402

sys.path.insert(0, os.path.join(HERE, ".."))
import prefabnodes  # noqa: E402

ROOT = shop.ROOT
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_takeaway")
INK, WHITE = shop.INK, shop.WHITE
# The outline of counts that the code writes in white or gold over pale boxes.
COUNT_OUTLINE = {"type": "Outline", "fields": {"effectColor": "#5A3A1EFF", "effectDistance": [2, -2]}}
node, label, img, ref = shop.node, shop.label, offer.img, offer.ref

# Where each spot's path ends, in the map's frame (the cars drive there).
SPOT_ENDS = [(74, 96), (-126, 74), (-190, -8), (-49, 79), (-196, -206), (92, -65), (53, -180), (-92, -301)]
# Where each spot's customer head stands, in the map's frame: above its path's end, moved just enough
# that no two heads (140 x 160, a few pixels apart) cover each other whichever spots hold orders.
HEAD_SPOTS = [(150, 190), (-150, 185), (-140, 15), (0, 190), (-190, -155), (140, 20), (110, -150), (-40, -190)]
HEAD_W, HEAD_H = 140, 160
MAP_Y = 20  # the map's centre in the panel
MAP_W, MAP_H = 600, 540
MAP_OFF = (50, 50)  # where the cars' frame (the paths' origin) sits on the map
FACE_COLOURS = [((250, 214, 180), (120, 70, 40)), ((236, 190, 150), (40, 30, 30)), ((200, 150, 110), (200, 120, 40)),
                ((250, 220, 190), (230, 200, 90)), ((170, 120, 90), (30, 20, 20)), ((246, 200, 170), (180, 60, 40)),
                ((222, 180, 140), (90, 90, 100)), ((252, 226, 200), (150, 90, 60))]
STYLE_COLOURS = {1: (240, 150, 60), 2: (80, 150, 230), 3: (110, 190, 80)}

UI_TEXTS = [
    ("Pizza_title", "Pizza"),
    ("Pizza_Order_test1", "Order"),
    ("Pizza_Order_test2", "Delivery time"),
    ("Pizza_Order_test3", "Rewards"),
    ("Pizza_Order_test4", "Arrives in"),
    ("Pizza_Order_button1", "Deliver"),
    ("Pizza_Order_button2", "Arrive now"),
    ("Pizza_End_title", "The event is over! Your pizzas left become:"),
    ("PizzaShop_title", "Pizza Shop"),
    ("DoublePizza_title", "Double Pizzas"),
    ("DoublePizza_test1", "Every won level gives double pizzas for {#0} minutes."),
    ("DoublePizza_test2", "Videos left today:"),
    ("DoubleReward_title", "Double Rewards"),
    ("DoubleReward_test1", "Every delivered order pays"),
    ("DoubleReward_test2", "double until the event ends."),
    ("Pizza_Help_title1", "Each won level earns you pizzas."),
    ("Pizza_Help_title2", "Deliver them for rewards and boxes!"),
    ("Pizza_Tokens_title1", "Not enough pizzas"),
    ("Pizza_Tokens_title2", "Win levels to bake more pizzas!"),
    ("guide_takeaway_head_A", "A customer is hungry! Tap them to see their order."),
]


# ---- pictures

def face(size, skin, hair):
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((s * .14, s * .06, s * .86, s * .62), fill=hair + (255,))
    d.ellipse((s * .2, s * .16, s * .8, s * .86), fill=skin + (255,))
    d.pieslice((s * .16, s * .06, s * .84, s * .5), 180, 360, fill=hair + (255,))
    for x in (.37, .63):
        d.ellipse((s * (x - .05), s * .46, s * (x + .05), s * .56), fill=(50, 40, 40, 255))
    d.arc((s * .38, s * .56, s * .62, s * .74), 20, 160, fill=(170, 60, 60, 255), width=max(2, s // 40))
    for x in (.3, .7):
        d.ellipse((s * (x - .05), s * .6, s * (x + .05), s * .66), fill=(240, 150, 150, 160))
    return im.resize((size, size), Image.LANCZOS)


def pizza(size):
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((s * .06, s * .06, s * .94, s * .94), fill=(214, 150, 70, 255))
    d.ellipse((s * .14, s * .14, s * .86, s * .86), fill=(240, 190, 80, 255))
    for cx, cy in ((.35, .35), (.62, .32), (.5, .55), (.32, .65), (.68, .66)):
        d.ellipse((s * (cx - .07), s * (cy - .07), s * (cx + .07), s * (cy + .07)), fill=(200, 50, 40, 255))
    return im.resize((size, size), Image.LANCZOS)


def frame(w, h, colour, part):
    s = 2
    im = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    W, H = w * s, h * s
    if part == "bg":
        d.ellipse((W * .08, 0, W * .92, H * .84), fill=(255, 250, 240, 255), outline=colour + (255,), width=8)
        d.polygon([(W * .4, H * .78), (W * .6, H * .78), (W * .5, H)], fill=colour + (255,))
    elif part == "top":
        d.rounded_rectangle((W * .15, H * .1, W * .85, H * .9), 14, fill=colour + (255,))
    else:
        d.rounded_rectangle((W * .25, H * .2, W * .75, H * .8), 10, fill=tuple(max(0, c - 40) for c in colour) + (255,))
    return im.resize((w, h), Image.LANCZOS)


def town_map(w, h):
    im = Image.new("RGBA", (w, h), (158, 206, 120, 255))
    d = ImageDraw.Draw(im)
    for y in range(0, h, 46):
        d.line((0, y, w, y + 20), fill=(146, 196, 110, 255), width=2)
    cx, cy = w / 2 + MAP_OFF[0], h / 2 - MAP_OFF[1]
    # Roads along the car paths (the same coordinates the cars drive, y up).
    from_paths = [[(-130, -88), (-205, -30), (-25, 98), (74, 96)], [(-205, -30), (-146, 28), (-126, 74)],
                  [(-130, -88), (-197, -13), (-190, -8)], [(-197, -13), (-49, 79)],
                  [(-130, -88), (-18, -142), (-115, -227), (-196, -206)], [(-18, -142), (92, -65)],
                  [(-18, -142), (53, -180)], [(-115, -227), (-92, -301)]]
    for path in from_paths:
        pts = [(cx + x, cy - y) for x, y in path]
        d.line(pts, fill=(236, 224, 196, 255), width=26, joint="curve")
    for path in from_paths:
        pts = [(cx + x, cy - y) for x, y in path]
        d.line(pts, fill=(250, 246, 230, 255), width=4)
    # The pizza shop at the paths' start.
    x, y = cx - 130, cy + 88
    d.rectangle((x - 40, y - 20, x + 40, y + 30), fill=(220, 90, 70, 255))
    d.polygon([(x - 50, y - 20), (x + 50, y - 20), (x, y - 60)], fill=(170, 60, 50, 255))
    d.ellipse((x - 14, y - 10, x + 14, y + 18), fill=(240, 190, 80, 255))
    # Houses at the spots.
    for ex, ey in SPOT_ENDS:
        hx, hy = cx + ex, cy - ey
        d.rectangle((hx - 26, hy - 6, hx + 26, hy + 30), fill=(250, 236, 200, 255), outline=(170, 120, 80, 255), width=2)
        d.polygon([(hx - 32, hy - 6), (hx + 32, hy - 6), (hx, hy - 34)], fill=(120, 150, 210, 255))
    return im


def car(w, h):
    s = 2
    im = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    W, H = w * s, h * s
    d.rounded_rectangle((W * .05, H * .3, W * .95, H * .8), 12, fill=(230, 70, 60, 255))
    d.rounded_rectangle((W * .45, H * .08, W * .9, H * .45), 10, fill=(240, 240, 250, 255), outline=(230, 70, 60, 255), width=6)
    d.ellipse((W * .12, H * .2, W * .4, H * .5), fill=(240, 190, 80, 255))
    for x in (.25, .75):
        d.ellipse((W * (x - .12), H * .62, W * (x + .12), H), fill=(50, 50, 60, 255))
    return im.resize((w, h), Image.LANCZOS)


def gift(size, colour):
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rectangle((s * .14, s * .4, s * .86, s * .92), fill=colour + (255,))
    d.rectangle((s * .08, s * .28, s * .92, s * .44), fill=tuple(min(255, c + 30) for c in colour) + (255,))
    d.rectangle((s * .44, s * .28, s * .56, s * .92), fill=(250, 220, 90, 255))
    d.ellipse((s * .3, s * .1, s * .5, s * .3), outline=(250, 220, 90, 255), width=max(3, s // 20))
    d.ellipse((s * .5, s * .1, s * .7, s * .3), outline=(250, 220, 90, 255), width=max(3, s // 20))
    return im.resize((size, size), Image.LANCZOS)


def won_level(w, h):
    """A finished level: a row of solved (green) board tiles under a gold star (the help's "Win levels")."""
    s = 2
    im = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    W, H = w * s, h * s
    tile = W * .26
    for i in range(3):
        x = W * .09 + i * (tile + W * .02)
        d.rounded_rectangle((x, H * .5, x + tile, H * .5 + tile), 10, fill=(92, 180, 80, 255), outline=(60, 130, 55, 255),
                            width=4)
        d.rounded_rectangle((x + tile * .14, H * .5 + tile * .12, x + tile * .86, H * .5 + tile * .34), 6,
                            fill=(150, 215, 130, 255))
    d.polygon(shop.star_points(W / 2, H * .27, H * .27, H * .12, 5), fill=(250, 200, 40, 255), outline=(200, 140, 20, 255))
    return im.resize((w, h), Image.LANCZOS)


def delivery(w, h):
    """The pizza car with a gift box on its roof (the help's "Deliver them for rewards and boxes!")."""
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    van = car(w, int(h * .72))
    im.alpha_composite(van, (0, h - van.height))
    box = gift(int(h * .5), (110, 160, 230))
    im.alpha_composite(box, (int(w * .5), 0))
    return im


def tick(size):
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((0, 0, s - 1, s - 1), fill=(90, 180, 80, 255))
    d.line([(s * .25, s * .52), (s * .43, s * .7), (s * .75, s * .32)], fill=(255, 255, 255, 255), width=max(4, s // 9))
    return im.resize((size, size), Image.LANCZOS)


def clock(size):
    s = size * 2
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((0, 0, s - 1, s - 1), fill=(255, 255, 255, 255), outline=(90, 140, 220, 255), width=max(3, s // 12))
    d.line([(s / 2, s / 2), (s / 2, s * .2)], fill=(60, 60, 70, 255), width=max(3, s // 14))
    d.line([(s / 2, s / 2), (s * .72, s / 2)], fill=(60, 60, 70, 255), width=max(3, s // 14))
    return im.resize((size, size), Image.LANCZOS)


def glow(size):
    im = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = im.load()
    c = size / 2
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c) / c
            if r < 1:
                px[x, y] = (255, 230, 120, int(200 * (1 - r) ** 1.5))
    return im


def screen_panel(w, h, fill):
    """A plain tile the screen stretches edge to edge (its body, and the band behind the details panel)."""
    im = Image.new("RGBA", (w, h), fill + (255,))
    ImageDraw.Draw(im).line((0, 0, w, 0), fill=(214, 120, 70, 255), width=3)
    return im


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_takeaway_panel": screen_panel(64, 64, (255, 244, 228)),
        "ui_takeaway_band": screen_panel(64, 64, (250, 228, 200)),
        "ui_takeaway_map": town_map(MAP_W, MAP_H),
        "ui_takeaway_pizza": pizza(64),
        "ui_takeaway_icon": pizza(84),
        "ui_takeaway_content_bg1": shop.card(420, 240, (255, 252, 244), (220, 170, 120), radius=20),
        "ui_takeaway_content_bg2": shop.card(420, 240, (255, 246, 214), (236, 170, 40), radius=20),
        "ui_takeaway_content_light": glow(260),
        "ui_takeaway_time_bg": shop.pill(250, 46, (200, 100, 60)),
        # the home icon's count-down stands on the dark plate the other event icons wear
        "ui_takeaway_icon_time_bg": shop.icon_plate(),
        "ui_takeaway_row_bg1": shop.pill(380, 40, (246, 226, 200)),
        "ui_takeaway_row_bg2": shop.pill(380, 40, (250, 220, 150)),
        "ui_takeaway_bar_bg": shop.pill(440, 26, (200, 170, 140)),
        "ui_takeaway_bar_fill": shop.pill(440, 26, (240, 150, 60)),
        "ui_takeaway_gift_1": gift(64, (110, 160, 230)),
        "ui_takeaway_gift_2": gift(76, (220, 80, 100)),
        "ui_takeaway_box_done": tick(40),
        "ui_takeaway_btn_green": shop.pill(200, 70, (92, 180, 80)),
        "ui_takeaway_btn_video": shop.pill(200, 70, (90, 140, 220)),
        "ui_takeaway_btn_gray": shop.pill(200, 70, (160, 160, 160)),
        "ui_takeaway_btn_round": shop.pill(76, 76, (240, 150, 60)),
        "ui_takeaway_double": shop.pill(70, 34, (230, 60, 60)),
        # the dark badge under the white reward counts
        "ui_takeaway_count_bg": shop.pill(56, 30, (110, 72, 40)),
        "ui_takeaway_car": car(80, 52),
        "ui_takeaway_clock": clock(36),
        "ui_takeaway_light": glow(150),
        # One picture per caption of the help: a won level, the pizzas it earns, their delivery.
        "ui_takeaway_help1": won_level(130, 120),
        "ui_takeaway_help2": pizza(110),
        "ui_takeaway_help3": delivery(150, 120),
        # Plain inside: a lighter top half would end across the captions.
        "ui_takeaway_help_panel": shop.card(580, 700, (255, 244, 228), (214, 120, 70), light=False),
        # Plain: a lighter band would end across the offers' cards, wider than them.
        "ui_takeaway_shop_panel": shop.card(600, 760, (255, 244, 228), (214, 120, 70), light=False),
        "ui_takeaway_shop_cell": shop.card(540, 250, (255, 252, 244), (220, 170, 120), radius=20),
        "ui_takeaway_red": shop.pill(26, 26, (230, 50, 50)),
        "ui_takeaway_end_bg": shop.card(540, 260, (255, 252, 244), (220, 170, 120), radius=20),
    }
    for style, colour in STYLE_COLOURS.items():
        pics["ui_takeaway_arrow_bg%d" % style] = frame(130, 150, colour, "bg")
        pics["ui_takeaway_arrow_top%d" % style] = frame(90, 24, colour, "top")
        pics["ui_takeaway_arrow_bottom%d" % style] = frame(60, 18, colour, "bottom")
    for i, (skin, hair) in enumerate(FACE_COLOURS):
        pics["ui_takeaway_head%d" % (i + 1)] = face(96, skin, hair)
    for name, pic in pics.items():
        pic.save(os.path.join(ATLAS, name + ".png"), optimize=False)


# ---- clips

def scale_clip(name, path, keys, length, wrap="Once"):
    return {"name": name, "frameRate": 30, "wrapMode": wrap, "length": length,
            "curves": [{"path": path, "property": "localScale.x", "keys": keys},
                       {"path": path, "property": "localScale.y", "keys": keys}]}


def clips():
    pop_in = [[0, 0.2], [0.2, 1.1], [0.33, 1]]
    pop_out = [[0, 1], [0.1, 1.1], [0.25, 0.2]]
    bob = [[0, 1], [0.4, 1.06], [0.8, 1]]
    return {
        "TakeawayHeadUI_begin_ani": scale_clip("TakeawayHeadUI_begin_ani", "ContentNode", pop_in, 0.33),
        "TakeawayHeadUI_over1_ani": scale_clip("TakeawayHeadUI_over1_ani", "ContentNode", pop_out, 0.25),
        "TakeawayHeadUI_idle_ani": scale_clip("TakeawayHeadUI_idle_ani", "ContentNode", bob, 0.8),
        "ShowNodeRun_begin_ani": scale_clip("ShowNodeRun_begin_ani", "", [[0, 0.6], [0.2, 1.05], [0.3, 1]], 0.3),
        "ShowNodeRun_over_ani": scale_clip("ShowNodeRun_over_ani", "", [[0, 1], [0.15, 0.6]], 0.15),
        "EasterHelpView_begin_ani": scale_clip("EasterHelpView_begin_ani", "Content", [[0, 0.6], [0.2, 1.05], [0.3, 1]], 0.3),
        "ExchangeHelpView_over_ani": scale_clip("ExchangeHelpView_over_ani", "Content", [[0, 1], [0.08, 1.04], [0.2, 0.6]], 0.2),
        "SuccessView_huobi_ani": scale_clip("SuccessView_huobi_ani", "", [[0, 1], [0.15, 1.25], [0.3, 1]], 0.3),
        "TakeawayDouble_ani": scale_clip("TakeawayDouble_ani", "", [[0, 1], [0.15, 1.3], [0.3, 1]], 0.3),
        "TakeawayIcon_begin_ani": scale_clip("TakeawayIcon_begin_ani", "", [[0, 0.6], [0.2, 1.05], [0.3, 1]], 0.3),
    }


def rebase(obj, prefix):
    """Makes the references and button targets of a subtree, written from its own root, start at `prefix`
    (the subtree's path inside the layout it is placed in)."""
    def fix(path):
        return prefix + ("/" + path if path else "")

    def walk(value):
        if isinstance(value, dict):
            if "ref" in value and isinstance(value["ref"], str):
                value["ref"] = fix(value["ref"])
            if "target" in value and "method" in value:
                value["target"] = fix(value["target"])
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
    for comp in obj.get("components", []):
        walk(comp)
    for child in obj.get("children", []):
        rebase_children(child, prefix)
    return obj


def rebase_children(obj, prefix):
    for comp in obj.get("components", []):
        rebase({"components": [comp]}, prefix)
    for child in obj.get("children", []):
        rebase_children(child, prefix)


def anim(names, default=None):
    fields = {"clips": ["Anim/Takeaway/" + c for c in names], "playAutomatically": False}
    if default:
        fields["clip"] = "Anim/Takeaway/" + default
    return {"type": "Animation", "fields": fields}


# ---- cells

def award_item():
    fields = {"isFullScene": False, "ItemNode": ref("ItemNode"), "ImgIcon": ref("ItemNode/ImgIcon", "Image"),
              "LabNum": ref("ItemNode/LabNum", "Text"), "TimerGo": ref("TimerGo"),
              "TimerGoText": ref("TimerGo/TimerGoText", "Text")}
    return {"name": "TakeawayAwardItem", "rect": shop.rect((0, 0), (90, 80)),
            "components": [{"type": "TakeawayAwardItemLogic", "fields": fields}], "children": [
                # the count beside the icon, never over it, inside the reward rows' boxes; the cell writes it
                # white (gold for doubled rewards), so it stands on a dark badge of its own, with a dark rim
                node("ItemNode", (0, 6), (90, 70), None, [
                    node("ImgIcon", (-22, 0), (48, 48), [img("common_gold_small_new")]),
                    node("NumBg", (27, 0), (50, 30), [img("ui_takeaway_count_bg")]),
                    node("LabNum", (27, 0), (48, 30), [shop.txt(24, INK, 4), COUNT_OUTLINE])]),
                node("TimerGo", (26, 30), (46, 22), [img("ui_takeaway_double")], [label("TimerGoText", (0, 1), (44, 20), 14, WHITE)],
                     active=False)]}


def finish_item():
    fields = {"isFullScene": False, "ImgIcon": ref("ImgIcon", "Image"), "LabNum": ref("LabNum", "Text")}
    return {"name": "TakeawayOrderFinishItem", "rect": shop.rect((0, 0), (60, 64)),
            "components": [{"type": "TakeawayOrderFinishItemLogic", "fields": fields}], "children": [
                # written white like the award cells' counts, over the pale order card: the same badge and rim
                node("ImgIcon", (0, 12), (48, 48), [img("common_gold_small_new")]),
                node("NumBg", (0, -24), (56, 26), [img("ui_takeaway_count_bg")]),
                node("LabNum", (0, -24), (70, 24), [shop.txt(20, WHITE, 4), COUNT_OUTLINE])]}


def box_item():
    fields = {"isFullScene": False, "BoxBtn": ref("BoxBtn", "Image"), "BoxIcon": ref("BoxBtn/BoxIcon", "Image"),
              "BoxFinish": ref("BoxBtn/BoxFinish"), "BoxLab1": ref("BoxLab1", "Text"), "BoxLab2": ref("BoxLab2", "Text")}
    return {"name": "TakeawayBoxUI", "rect": shop.rect((0, 0), (70, 70)),
            "components": [{"type": "TakeawayBoxUILogic", "fields": fields}], "children": [
                node("BoxBtn", (0, 12), (70, 70), [img(None, "#FFFFFF00", True),
                                                   {"type": "Button", "fields": {"onClick": [
                                                       {"target": "", "comp": "TakeawayBoxUILogic", "method": "OnClickUI"}]}}], [
                    node("BoxIcon", (0, 0), (64, 64), [img("ui_takeaway_gift_1")]),
                    node("BoxFinish", (0, 0), (40, 40), [img("ui_takeaway_box_done")], active=False)]),
                label("BoxLab1", (0, -36), (70, 24), 20, INK),
                dict(label("BoxLab2", (0, -36), (70, 24), 20, "#5AA050FF"), active=False)]}


def head_item():
    logic = "TakeawayHeadUILogic"
    fields = {"isFullScene": False, "ContentNode": ref("ContentNode"), "LightEffect": ref("ContentNode/LightEffect"),
              "ImgEffectTop": ref("ContentNode/ImgEffectTop"), "ImgEffectBottom": ref("ContentNode/ImgEffectBottom"),
              "ImgBg": ref("ContentNode/ImgBg", "Image"), "ImgTop": ref("ContentNode/ImgTop", "Image"),
              "ImgBottom": ref("ContentNode/ImgBottom", "Image"), "ImgHead": ref("ContentNode/ImgHead", "Image"),
              "LabTimer": ref("ContentNode/LabTimer", "Text"), "RewardNode": ref("RewardNode"),
              "RewardLayout": ref("RewardNode/RewardLayout", "RectTransform"),
              "RewardFinishItem": ref("RewardNode/RewardFinishItem"), "Anim": ref("", "Animation")}
    finish = rebase(finish_item(), "RewardNode/RewardFinishItem")
    finish["name"] = "RewardFinishItem"
    finish["active"] = False
    # On the UI layer: the tutorial's finger takes the layer of the head it points at, and the UI camera
    # draws only that layer.
    return {"name": "TakeawayHeadUI", "layer": "UI", "rect": shop.rect((0, 0), (140, 160)),
            "components": [{"type": logic, "fields": fields},
                           anim(["TakeawayHeadUI_begin_ani", "TakeawayHeadUI_over1_ani", "TakeawayHeadUI_idle_ani"])],
            "children": [
                node("ContentNode", (0, 0), (140, 160), [img(None, "#FFFFFF00", True),
                                                         {"type": "AniButton", "fields": {"onClick": [
                                                             {"target": "", "comp": logic, "method": "OnClickHeadUI"}]}}], [
                    node("LightEffect", (0, 10), (180, 180), [img("ui_takeaway_light")], active=False),
                    node("ImgBg", (0, 0), (130, 150), [img("ui_takeaway_arrow_bg1")]),
                    node("ImgHead", (0, 14), (96, 96), [img("ui_takeaway_head1")]),
                    label("LabTimer", (0, 14), (120, 40), 28, "#3C64B4FF"),
                    node("ImgTop", (0, 66), (90, 24), [img("ui_takeaway_arrow_top1")]),
                    node("ImgBottom", (0, -50), (60, 18), [img("ui_takeaway_arrow_bottom1")]),
                    node("ImgEffectTop", (-44, 56), (30, 30), [img("ui_takeaway_light")], active=False),
                    node("ImgEffectBottom", (44, -30), (30, 30), [img("ui_takeaway_light")], active=False)]),
                node("RewardNode", (0, 20), (200, 80), None, [
                    node("RewardLayout", (0, 0), (200, 70), [shop_row(6)]), finish], active=False)]}


def shop_row(spacing):
    return {"type": "HorizontalLayoutGroup", "fields": {"spacing": spacing, "childAlignment": 4, "childControlWidth": False,
                                                         "childControlHeight": False, "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False}}


def car_item():
    fields = {"isFullScene": False, "CarAnimation": ref("CarAnimation", "SkeletonGraphic"), "m_IsGetPath": False}
    return {"name": "TakeawayCarUI", "rect": shop.rect((0, 0), (80, 52)),
            "components": [{"type": "TakeawayCarUILogic", "fields": fields}], "children": [
                node("CarImg", (0, 10), (80, 52), [img("ui_takeaway_car")]),
                node("CarAnimation", (0, 10), (80, 52), [{"type": "SkeletonGraphic", "fields": {
                    "skeletonDataAsset": "Spine/takeaway_car", "startingAnimation": "", "raycastTarget": False,
                    "color": "#FFFFFF00"}}])]}


# ---- the screen

def named(tree, name):
    """The first node of that name under `tree` (depth first)."""
    if tree.get("name") == name:
        return tree
    for child in tree.get("children", []):
        found = named(child, name)
        if found:
            return found
    return None


def details():
    base = "ContentBg/ShowNodeRun/DetailsNode/"
    show1 = node("ShowNode1", (70, 0), (420, 240), None, [
        node("ImgShow1BgLight", (0, 0), (440, 260), [img("ui_takeaway_content_light")], active=False),
        node("ImgShow1Bg", (0, 0), (420, 240), [img("ui_takeaway_content_bg1")]),
        label("LabShow1Title", (-120, 88), (150, 34), 24),
        node("ImgShow1Icon", (10, 88), (48, 48), [img("ui_takeaway_pizza")]),
        label("LabShow1Num", (70, 88), (80, 34), 26),
        node("RewardTime1", (0, 40), (380, 40), None, [
            node("RewardTime1Bg", (0, 0), (380, 40), [img("ui_takeaway_row_bg1")]),
            node("RewardTime1Bg2", (0, 0), (380, 40), [img("ui_takeaway_row_bg2")], active=False),
            node("ClockIcon", (-160, 0), (30, 30), [img("ui_takeaway_clock")]),
            label("LabTime1Title", (-60, 0), (170, 32), 22),
            label("LabTime1Time", (110, 0), (120, 32), 24)]),
        # The rewards card under the time row and left of the button, a gap from each; an order without a
        # delivery time has no time row, and the screen raises the card into the row's place.
        node("Reward1Card", (-85, -37), (220, 90), None, [
            node("Reward1Bg", (0, 0), (220, 90), [img("ui_takeaway_row_bg1")]),
            node("Reward1Bg2", (0, 0), (220, 90), [img("ui_takeaway_row_bg2")], active=False),
            label("LabReward1Title", (-20, 31), (160, 26), 20),
            # two reward cells a few units apart, so a count's plate never meets the next reward's icon
            node("Reward1ItemNode1", (-52, -12), (90, 80)),
            node("Reward1ItemNode2", (52, -12), (90, 80)),
            # the bought pack's x2 mark in the card's top right corner, right of the title
            node("ImgDoubleReward1", (69, 26), (70, 34), [img("ui_takeaway_double"), anim(["TakeawayDouble_ani"], "TakeawayDouble_ani")],
                 [label("LabDoubleNum1", (0, 1), (66, 30), 22, WHITE)], active=False)]),
        node("BtnDeliver", (122, -80), (156, 64), [img("ui_takeaway_btn_green", raycast=True),
                                                   {"type": "AniButton", "fields": {"onClick": [
                                                       {"target": "", "comp": "TakeawayViewLogic", "method": "OnClickDelivery"}]}},
                                                   anim(["ShowNodeRun_begin_ani", "ShowNodeRun_over_ani"])],
             [label("BtnDeliverLab", (0, 3), (144, 50), 28, WHITE)]),
    ])
    show2 = node("ShowNode2", (70, 0), (420, 240), None, [
        node("ImgShow2Bg", (0, 0), (420, 240), [img("ui_takeaway_content_bg1")]),
        node("ClockIcon", (-150, 80), (30, 30), [img("ui_takeaway_clock")]),
        label("LabTime2Title", (-50, 80), (170, 32), 22),
        label("LabTime2Time", (100, 80), (120, 36), 28, "#3C64B4FF"),
        node("Reward2Bg", (-85, -10), (220, 110), [img("ui_takeaway_row_bg1")]),
        node("Reward2Bg2", (-85, -10), (220, 110), [img("ui_takeaway_row_bg2")], active=False),
        label("LabReward2Title", (-105, 30), (160, 26), 20),
        node("Reward2ItemNode1", (-137, -20), (90, 80)),
        node("Reward2ItemNode2", (-33, -20), (90, 80)),
        node("ImgDoubleReward2", (-16, 26), (70, 34), [img("ui_takeaway_double"), anim(["TakeawayDouble_ani"], "TakeawayDouble_ani")],
             [label("LabDoubleNum2", (0, 1), (66, 30), 22, WHITE)], active=False),
        node("VideoButton", (116, -80), (168, 64), [img("ui_takeaway_btn_video", raycast=True),
                                                    {"type": "AniButton", "fields": {"onClick": [
                                                        {"target": "", "comp": "TakeawayViewLogic", "method": "OnClickVideo"}]}},
                                                    anim(["ShowNodeRun_begin_ani", "ShowNodeRun_over_ani"])],
             # the film mark at the left; "watch" over what it does right of it (side by side they ran together),
             # in the pill's dark blue: it stands on the light top band, where white hardly read; the words at a
             # size that leaves room before the pill's right end and after the film mark; the pill itself keeps
             # clear of the card's rim
             [prefabnodes.film_mark(32, 8, 0), label("AdLab", (20, 15), (126, 26), 16, "#1E3C78FF"),
              label("VideoLab", (20, -9), (128, 32), 20, WHITE)]),
    ], active=False)
    return node("DetailsNode", (0, 0), (600, 250), None, [node("ShowHeadNode", (-210, 10), (140, 160)), show1, show2]), base


def takeaway_view():
    logic = "TakeawayViewLogic"
    c = "ContentBg/"
    run = c + "ShowNodeRun/"
    d, dbase = details()
    spots = []
    for i, (x, y) in enumerate(HEAD_SPOTS):
        spots.append(node("NpcPos%d" % i, (x, y), (HEAD_W, HEAD_H)))
    # The cars drive in ImgCarNode's frame, the paths' origin; the spot nodes stand by their paths' ends.
    map_node = node("ImgCarNode", MAP_OFF, (MAP_W, MAP_H), None, [])
    map_holder = node("MapNode", (0, MAP_Y), (MAP_W, MAP_H), [img("ui_takeaway_map")], [map_node] + spots)
    T = c + "Templates/"
    templates = node("Templates", (0, 0), (10, 10), None, [
        dict(rebase(award_item(), T + "RewardItem"), name="RewardItem", active=False),
        dict(rebase(box_item(), T + "BoxItem"), name="BoxItem", active=False),
        dict(rebase(head_item(), T + "HeadItem"), name="HeadItem", active=False),
        dict(rebase(car_item(), T + "CarItem"), name="CarItem", active=False)])
    end = node("ShowNodeEnd", (0, -385), (560, 250), [img("ui_takeaway_end_bg")], [
        label("EndInfoLab", (0, 80), (500, 70), 24),
        node("EndAwardIcon", (-40, 0), (80, 80), [img("common_gold_big_new")]),
        label("EndAwardLab", (50, 0), (120, 50), 34),
        node("BtnClam", (0, -80), (200, 70), [img("ui_takeaway_btn_green", raycast=True),
                                              {"type": "AniButton", "fields": {"onClick": [
                                                  {"target": "", "comp": logic, "method": "OnClickClamReward"}]}}],
             [label("BtnClamLab", (0, 3), (180, 56), 30, WHITE)])], active=False)
    content = node("ContentBg", (0, -48), (640, 1040), [img("ui_takeaway_panel", raycast=True)], [
        node("Band", (0, -395), (640, 250), [img("ui_takeaway_band")]),
        node("TimeBg", (0, 480), (250, 46), [img("ui_takeaway_time_bg")], [label("CountDownTimeText", (0, 2), (236, 40), 24, WHITE)]),
        node("OwnNode", (-200, 425), (180, 60), [img("ui_takeaway_row_bg1")], [
            node("OwnIcon", (-55, 0), (56, 56), [img("ui_takeaway_pizza")]),
            label("OwnLab", (25, 0), (100, 44), 30)]),
        node("ShopBtn", (170, 430), (76, 76), [img("ui_takeaway_btn_round", raycast=True),
                                               {"type": "AniButton", "fields": {"onClick": [
                                                   {"target": "", "comp": logic, "method": "OnClickShop"}]}}],
             [node("ShopIcon", (0, 2), (56, 56), [img("ui_takeaway_pizza")])]),
        node("HelpBtn", (262, 430), (76, 76), [img("ui_takeaway_btn_round", raycast=True),
                                               {"type": "AniButton", "fields": {"onClick": [
                                                   {"target": "", "comp": logic, "method": "OnClickHelp"}]}}],
             [label("HelpMark", (0, 2), (60, 60), 44, WHITE)]),
        node("ProgressNode", (10, 340), (420, 26), [img("ui_takeaway_bar_bg")], [
            node("Slider", (0, 0), (420, 26), [{"type": "Slider", "fields": {
                "fillRect": ref(c + "ProgressNode/Slider/Fill", "RectTransform"), "interactable": False}}], [
                {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "pos": [0, 0],
                                          "size": [0, 0]}, "components": [img("ui_takeaway_bar_fill")]}]),
            label("LabOrderNum", (-255, 0), (70, 36), 28)]),
        map_holder,
        node("ShowNodeRun", (0, -385), (600, 250), [anim(["ShowNodeRun_begin_ani", "ShowNodeRun_over_ani"])], [d]),
        node("homePosNode", (0, 480), (10, 10)),
        end,
        templates,
    ])
    named(content, "OwnLab")["components"][0]["fields"]["text"] = "0"
    named(content, "HelpMark")["components"][0]["fields"]["text"] = "?"
    fields = {"isFullScene": False, "isPop": False, "isBackPressed": True, "GrayBg": ref("GrayBg"), "ContentBg": ref("ContentBg"),
              "CountDownTimeText": ref(c + "TimeBg/CountDownTimeText", "Text"), "OwnLab": ref(c + "OwnNode/OwnLab", "Text"),
              "OwnIcon": ref(c + "OwnNode/OwnIcon", "Image"), "ProgressNode": ref(c + "ProgressNode", "RectTransform"),
              "Slider": ref(c + "ProgressNode/Slider", "Slider"), "LabOrderNum": ref(c + "ProgressNode/LabOrderNum", "Text"),
              "ShowNodeRun": ref(c + "ShowNodeRun"), "ShowNodeEnd": ref(c + "ShowNodeEnd"), "ShopBtn": ref(c + "ShopBtn"),
              "DetailsNode": ref(run + "DetailsNode", "RectTransform"), "ShowHeadNode": ref(run + "DetailsNode/ShowHeadNode", "RectTransform"),
              "ImgCarNode": ref(c + "MapNode/ImgCarNode", "RectTransform"),
              "npcPosNodeArr": [ref(c + "MapNode/NpcPos%d" % i, "RectTransform") for i in range(8)],
              "gameObjRewardItem": ref(T + "RewardItem"), "gameObjBoxItem": ref(T + "BoxItem"),
              "gameObjHeadItem": ref(T + "HeadItem"), "gameObjCarItem": ref(T + "CarItem"),
              "EndInfoLab": ref(c + "ShowNodeEnd/EndInfoLab", "Text"), "EndAwardLab": ref(c + "ShowNodeEnd/EndAwardLab", "Text"),
              "EndAwardIcon": ref(c + "ShowNodeEnd/EndAwardIcon", "Image"), "BtnClam": ref(c + "ShowNodeEnd/BtnClam"),
              "BtnClamLab": ref(c + "ShowNodeEnd/BtnClam/BtnClamLab", "Text")}
    s1, s2 = dbase + "ShowNode1/", dbase + "ShowNode2/"
    c1 = s1 + "Reward1Card/"
    for name in ("ImgShow1BgLight", "BtnDeliver"):
        fields[name] = ref(s1 + name)
    for name in ("Reward1Bg", "Reward1Bg2", "ImgDoubleReward1"):
        fields[name] = ref(c1 + name)
    fields["Reward1Card"] = ref(c1[:-1], "RectTransform")
    for name in ("RewardTime1Bg", "RewardTime1Bg2"):
        fields[name] = ref(s1 + "RewardTime1/" + name)
    fields["RewardTime1"] = ref(s1 + "RewardTime1")
    fields["ShowNode1"] = ref(s1[:-1])
    fields["ShowNode2"] = ref(s2[:-1])
    for name in ("ImgShow1Bg", "ImgShow1Icon"):
        fields[name] = ref(s1 + name, "Image")
    for name in ("LabShow1Title", "LabShow1Num"):
        fields[name] = ref(s1 + name, "Text")
    fields["LabReward1Title"] = ref(c1 + "LabReward1Title", "Text")
    for name in ("LabTime1Title", "LabTime1Time"):
        fields[name] = ref(s1 + "RewardTime1/" + name, "Text")
    fields["BtnDeliverLab"] = ref(s1 + "BtnDeliver/BtnDeliverLab", "Text")
    fields["LabDoubleNum1"] = ref(c1 + "ImgDoubleReward1/LabDoubleNum1", "Text")
    for name in ("Reward1ItemNode1", "Reward1ItemNode2"):
        fields[name] = ref(c1 + name, "RectTransform")
    for name in ("Reward2Bg", "Reward2Bg2", "VideoButton", "ImgDoubleReward2"):
        fields[name] = ref(s2 + name)
    for name in ("LabTime2Title", "LabTime2Time", "LabReward2Title"):
        fields[name] = ref(s2 + name, "Text")
    fields["AdLab"] = ref(s2 + "VideoButton/AdLab", "Text")
    fields["VideoLab"] = ref(s2 + "VideoButton/VideoLab", "Text")
    fields["LabDoubleNum2"] = ref(s2 + "ImgDoubleReward2/LabDoubleNum2", "Text")
    for name in ("Reward2ItemNode1", "Reward2ItemNode2"):
        fields[name] = ref(s2 + name, "RectTransform")
    fields["AnimBtnDeliver"] = ref(s1 + "BtnDeliver", "Animation")
    fields["AnimVideoButton"] = ref(s2 + "VideoButton", "Animation")
    # References the screen's code does not use.
    fields["homePosNode"] = ref(c + "homePosNode", "RectTransform")
    fields["AnimShowNodeRun"] = ref(c + "ShowNodeRun", "Animation")
    fields["RewardGroup1"] = ref(s1[:-1])
    fields["RewardNode1"] = ref(c1 + "Reward1ItemNode1", "RectTransform")
    fields["OwnNode"] = ref(c + "OwnNode")
    fields["OwnBg"] = ref(c + "OwnNode", "Image")
    fields["HelpBtn"] = ref(c + "HelpBtn")
    fields["EndAwardItem"] = ref(c + "ShowNodeEnd/EndAwardIcon", "RectTransform")
    # The screen's own ground under its panel reaches the screen's edges: the layer stops short of the
    # banner strip at the foot, where the dimmed town showed as a dark band.
    ground = {"name": "Ground", "components": [img(None, "#FAE4C8FF"), prefabnodes.fit_screen()]}
    return {"name": "TakeawayView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [offer.grey(), ground, content]}


# ---- shop, help, icon

def shop_view():
    logic = "TakeawayShopViewLogic"
    c = "ContentBg/"
    v = c + "CellNode/VideoNode/"
    b = c + "CellNode/BuyNode/"

    def two_state(name, pos, size, sprite, method, children):
        return node(name, pos, size, [img(None, "#FFFFFF00", True), {"type": "Button", "fields": {"onClick": [
            {"target": "", "comp": logic, "method": method}]}}], [
            node("Img" + name + "Bg", (0, 0), size, [img(sprite)]),
            node("Img" + name + "BgGray", (0, 0), size, [img("ui_takeaway_btn_gray")], active=False)] + children)

    # Each offer's texts take the row right of its picture (which reaches x -135), clear of it and a margin inside
    # the row's frame.
    video = node("VideoNode", (0, 140), (540, 250), [img("ui_takeaway_shop_cell")], [
        node("VideoIcon", (-190, 10), (110, 110), [img("ui_takeaway_pizza")]),
        label("VideoLabTitle", (70, 90), (380, 40), 30),
        label("VideoLabInfo1", (60, 36), (360, 60), 22),
        label("VideoLabInfo2", (-10, -30), (300, 30), 22),
        node("VideoTipBg", (150, -30), (60, 34), [img("ui_takeaway_double")], [label("VideoLabTips", (0, 1), (56, 30), 22, WHITE)]),
        two_state("BtnVideo", (120, -85), (200, 64), "ui_takeaway_btn_video", "OnClickDoubleItem",
                  [prefabnodes.film_mark(40, 12, 0), label("VideoLabAD", (26, 2), (130, 40), 22, WHITE)]),
    ])
    for ch in video["children"][-1]["children"][:2]:
        ch["name"] = ch["name"].replace("ImgBtnVideoBg", "ImgBtnVideoBg")
    buy = node("BuyNode", (0, -130), (540, 250), [img("ui_takeaway_shop_cell")], [
        node("BuyIcon", (-190, 10), (110, 110), [img("ui_takeaway_gift_2")]),
        label("BuyLabTitle", (70, 90), (380, 40), 30),
        label("BuyLabInfo1", (60, 46), (360, 34), 22),
        label("BuyLabInfo2", (60, 14), (360, 34), 22),
        node("BuyRewardShopItemNode", (-20, -40), (200, 50), None, [
            node("RewardBaseNode", (0, 0), (80, 50), None, [
                node("ImgItemIcon", (-20, 0), (40, 40), [img("common_gold_small_new")]),
                label("ImgItemNum", (42, 0), (60, 36), 22)]),  # clear of the icon
            node("RewardOtherNode", (85, 0), (10, 10))]),
        two_state("BtnBuy", (150, -85), (200, 64), "ui_takeaway_btn_green", "OnClickDoubleReward",
                  [label("LabBtnBuy", (0, 2), (190, 50), 24, WHITE)]),
    ])
    content = node("ContentBg", (0, -10), (600, 760), [img("ui_takeaway_shop_panel", raycast=True), {"type": "CanvasGroup", "fields": {}}], [
        label("LabTitle", (0, 340), (420, 56), 36),
        offer.close_btn(logic, "OnClickClose", (262, 340)),
        node("TopPosition", (0, 270), (300, 60), [img("ui_takeaway_time_bg")], [
            node("TopIconAnim", (-110, 0), (60, 60), [img("ui_takeaway_pizza"), anim(["SuccessView_huobi_ani"], "SuccessView_huobi_ani")]),
            label("TopLabTimer", (25, 2), (200, 44), 26, WHITE)]),
        node("CellNode", (0, -30), (560, 560), None, [video, buy]),
        node("FlyNode", (0, 0), (60, 60), None, [node("FlyIcon", (0, 0), (60, 60), [img("ui_takeaway_pizza")])], active=False),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg"), "ContentBg": ref("ContentBg"),
              "CellNode": ref(c + "CellNode"), "VideoNode": ref(v[:-1]), "BtnVideo": ref(v + "BtnVideo", "Button"),
              "ImgBtnVideoBg": ref(v + "BtnVideo/ImgBtnVideoBg"), "ImgBtnVideoBgGray": ref(v + "BtnVideo/ImgBtnVideoBgGray"),
              "VideoTipBg": ref(v + "VideoTipBg"), "VideoLabTitle": ref(v + "VideoLabTitle", "Text"),
              "VideoLabInfo1": ref(v + "VideoLabInfo1", "Text"), "VideoLabInfo2": ref(v + "VideoLabInfo2", "Text"),
              "VideoLabAD": ref(v + "BtnVideo/VideoLabAD", "Text"), "VideoLabTips": ref(v + "VideoTipBg/VideoLabTips", "Text"),
              "BuyNode": ref(b[:-1]), "BuyRewardShopItemNode": ref(b + "BuyRewardShopItemNode"),
              "RewardBaseNode": ref(b + "BuyRewardShopItemNode/RewardBaseNode"),
              "RewardOtherNode": ref(b + "BuyRewardShopItemNode/RewardOtherNode"),
              "ImgItemIcon": ref(b + "BuyRewardShopItemNode/RewardBaseNode/ImgItemIcon", "Image"),
              "ImgItemNum": ref(b + "BuyRewardShopItemNode/RewardBaseNode/ImgItemNum", "Text"),
              "BuyLabTitle": ref(b + "BuyLabTitle", "Text"), "BuyLabInfo1": ref(b + "BuyLabInfo1", "Text"),
              "BuyLabInfo2": ref(b + "BuyLabInfo2", "Text"), "BtnBuy": ref(b + "BtnBuy", "Button"),
              "ImgBtnBuyBg": ref(b + "BtnBuy/ImgBtnBuyBg"), "ImgBtnBuyBgGray": ref(b + "BtnBuy/ImgBtnBuyBgGray"),
              "LabBtnBuy": ref(b + "BtnBuy/LabBtnBuy", "Text"), "TopPosition": ref(c + "TopPosition"),
              "TopIconAnim": ref(c + "TopPosition/TopIconAnim", "Animation"), "LabTitle": ref(c + "LabTitle", "Text"),
              "TopLabTimer": ref(c + "TopPosition/TopLabTimer", "Text"), "FlyNode": ref(c + "FlyNode"),
              "FlyIcon": ref(c + "FlyNode/FlyIcon")}
    return {"name": "TakeawayShopView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [offer.grey(), content]}


def help_view():
    logic = "TakeawayHelpViewLogic"
    steps = []
    for i, (name, pic) in enumerate((("BeatLevelsText", "ui_takeaway_help1"), ("EarnStarsText", "ui_takeaway_help2"),
                                     ("CompleteTasksText", "ui_takeaway_help3"))):
        steps.append(node("Step%d" % (i + 1), (-180 + 180 * i, 70), (170, 260), None, [
            # Captions hang from one line under the pictures, however many lines each takes.
            # Each picture keeps its shape (the pizza stays round) inside one box.
            node("pic", (0, 60), (150, 120), [dict(img(pic), fields=dict(img(pic)["fields"], preserveAspect=True))]),
            label(name, (0, -70), (176, 150), 20, align=1)]))
    content = node("Content", (0, 0), (580, 700), [img("ui_takeaway_help_panel")], [
        label("TextTitle", (0, 300), (460, 60), 38), *steps,
        # "Let's go!" on a button face; the tap falls through to the backdrop, which closes the help.
        node("LetsGoFace", (0, -170), (240, 70), [img("ui_takeaway_btn_green")]),
        label("LetsGoText", (0, -167), (220, 50), 28, WHITE),
        label("ClickText", (0, -300), (400, 40), 24, "#8C6E50FF")])
    backdrop = {"name": "GrayBg", "components": [img(None, "#000000A6", True),
                                                 {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic,
                                                                                            "method": "OnClickClose"}]}},
                                                 prefabnodes.fit_screen()]}
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg"), "Content": ref("Content"),
              "TextTitle": ref("Content/TextTitle", "Text"), "BeatLevelsText": ref("Content/Step1/BeatLevelsText", "Text"),
              "EarnStarsText": ref("Content/Step2/EarnStarsText", "Text"),
              "CompleteTasksText": ref("Content/Step3/CompleteTasksText", "Text"),
              "LetsGoText": ref("Content/LetsGoText", "Text"), "ClickText": ref("Content/ClickText", "Text"),
              "anim": ref("", "Animation")}
    return {"name": "TakeawayHelpView", "layer": "UI",
            "components": [{"type": logic, "fields": fields}, anim(["EasterHelpView_begin_ani", "ExchangeHelpView_over_ani"])],
            "children": [backdrop, content]}


def icon():
    fields = {"TimeLab": ref("timeBg/TimeLab", "Text"), "RedImg": ref("RedImg")}
    view = offer.home_icon("TakeawayIconUIView", "TakeawayIconUIViewLogic", None, fields, [
        node("BtnIcon", (0, 6), (84, 84), [img("ui_takeaway_icon")]),
        node("timeBg", (0, -44), (120, 30), [img("ui_takeaway_icon_time_bg")], [label("TimeLab", (0, 1), (114, 26), 18, WHITE)]),
        node("RedImg", (34, 34), (26, 26), [img("ui_takeaway_red")], active=False)], "OnClickUI", [])
    view["components"][2] = anim(["TakeawayIcon_begin_ani"])
    return view


# ---- texts and rows

def add_texts():
    """Adds the event's texts, or brings them to their current wording, leaving every other line as it is."""
    prefabnodes.add_ui_texts(os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json"), UI_TEXTS, dict(UI_TEXTS))


def main():
    write_pictures()
    for name, value in clips().items():
        shop.write_json("Anim/Takeaway/%s.json" % name, value)
    shop.write_json("Spine/takeaway_car.json", {"name": "takeaway_car", "width": 80, "height": 52, "animations": [
        {"name": "show", "duration": 0.5}, {"name": "xingzou", "duration": 0.6}, {"name": "over", "duration": 0.5}]})
    shop.write_json("Prefab/Takeaway/TakeawayView.json", takeaway_view())
    shop.write_json("Prefab/Takeaway/TakeawayShopView.json", shop_view())
    shop.write_json("Prefab/Takeaway/TakeawayHelpView.json", help_view())
    shop.write_json("Prefab/Takeaway/TakeawayAwardItem.json", award_item())
    shop.write_json("Prefab/Takeaway/TakeawayBoxUI.json", box_item())
    shop.write_json("Prefab/Takeaway/TakeawayOrderFinishItem.json", finish_item())
    shop.write_json("Prefab/Takeaway/TakeawayHeadUI.json", head_item())
    shop.write_json("Prefab/Takeaway/TakeawayCarUI.json", car_item())
    shop.write_json("Prefab/Home/Icons/TakeawayIconUIView.json", icon())
    shop.write_json("Config/PizzaNpcName.json", {"list": [{"id": i + 1, "name": "ui_takeaway_head%d" % (i + 1)} for i in range(8)]})
    add_texts()


if __name__ == "__main__":
    main()
