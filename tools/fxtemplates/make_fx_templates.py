#!/usr/bin/env python3
"""Writes the particle effect templates of the effect pool (the output is committed; run again only to
change them):

  data/Prefab/Effect/<name>.json   one layout per effect name the level preloads

Each template is a small UI object: a ParticleSystem (its duration and particle lifetime), a
ParticlePlayHelper, and an Image, so that the window draws the effect as a tinted shape while it
plays (a disc for sprays, trails and glows). Cell frames get the four edge parts "<name>_left", "_right", "_up" and "_down", each an edge
system with an emitter child, which the word board hides toward neighbouring cells and stretches to
wider cells. "lock_frame_dark" carries the hidden child "lock_frame" that the rotate-and-move levels
light when a trigger word is found; the small key "Effect_ui_key_min" carries the hidden trail "Trail"
that shows while it flies, the big key "Effect_ui_key_max" its picture "key"; both draw the key picture
"ui_fx_key" of tools/levelart/make_effect_pictures.py (the small one at the corner of its letter's cell). The lock
frames ("lock_frame_dark", its child and "lock_frame", which rings a letter while it walks) draw the ring
"ui_fx_lock_frame" of that tool, dark or golden, around the cell: a tinted cover over the cell showed its tile
and letter murky through it, and a moving cell as a blot of colour. The lock "Effect_ui_lock" draws the
padlock "ui_fx_lock" and carries its opening clip (below): when the big key has gone into it, it swells and shrinks away, so
that the square it stood on shows the letter that comes to it. The extra-word letter
"effect_ewaici_chuxian" carries the child "pop" with its animation (the clip below, which this tool
writes too) and, under it, the image "letter" that the level screen gives the letter's glyph.
The guide arrow "effect_xinshouyindao_jiantou_wu" and the event bubble's open effect
"Effect_bubble_show" are templates that draw their picture ("<name>_pic") at its own size. The full combo
bar's streamers "effect_combo_caidai_1" keep their spray and draw their picture (ribbons and confetti
around the bar, tools/levelart/make_effect_pictures.py) at its size instead of a disc: the bar holds them
as long as the level lasts, and a disc hid its middle. Trails, which fly across the board behind an icon
or on their own, draw the spark "ui_fx_spark" of that tool in their colour: a flat disc read as a ball
of colour crossing the board.

  data/Anim/Game/effect_ewaici_chuxian_ani.json   the extra-word letter's pop: up from nothing, a
                                                  bounce past full size, and settle
  data/Anim/Game/Effect_ui_lock_open_ani.json     the lock's opening: a swell past full size, then
                                                  down to nothing (the pool gives it back its size
                                                  when it plays again)
"""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Prefab", "Effect")

# name: (kind, size, colour, duration, lifetime)
#   kind: "burst" a short spray, "trail" a trail behind a flying icon, "frame" a cell frame with
#   edges, "glow" a steady light held until recycled.
# The lock frames draw their ring with its outer edge on the tile's: a cell's tile (96 in a cell of 100)
# draws its rounded square 90 wide, and the ring picture fills 102 of its 104 pixels. Rings as wide as
# the cell stood out of the rows and columns of the open cells beside them.
RING = 92
EFFECTS = {
    "Effect_ui_huancifangkuan_lizi": ("burst", 110, "#FFE27AC0", 0.4, 0.4),
    "Effect_ui_huancifangkuan_hao": ("burst", 120, "#FFF4B0C0", 0.3, 0.3),
    "effect_ui_daoju_tishi_1": ("glow", 130, "#7CD6FFA0", 1.0, 0.6),
    "effect_xinshouyindao_lizi": ("glow", 240, "#FFF2A6A0", 2.3, 0.8),
    "effect_daoju_huojian_baozha": ("burst", 160, "#FF7A3AC0", 0.5, 0.5),
    "effect_ui_jinbici_baoxiang_1": ("burst", 140, "#FFD23AC0", 1.0, 0.8),
    "Effect_ui_ewaijinbici_b": ("glow", 110, "#FFD23A90", 1.0, 0.8),
    "effect_jinbici_tuowei": ("trail", 60, "#FFD23AD0", 2.5, 0.5),
    "effect_jinbici_ewaici_bk_1": ("frame", 104, "#FFD23AC0", 2.0, 0.6),
    "Effect_ui_huancifangkuan_b": ("frame", 104, "#8FE3FFC0", 1.0, 0.6),
    "effect_ui_daoju_shandian_new": ("burst", 130, "#C6A6FFC0", 0.3, 0.3),
    "effect_ewaici_chuxian": ("burst", 120, "#A6FFB8C0", 0.6, 0.5),
    "effect_daoju_huojian_1": ("trail", 80, "#FF9A3AD0", 1.0, 0.4),
    "Laser_1": ("trail", 40, "#E0B6FFD0", 0.6, 0.3),
    "effect_ui_jinbici_baoxiang": ("glow", 150, "#FFD23A90", 1.0, 0.8),
    "Effect_SettlementView_jinbi_flip": ("burst", 90, "#FFD23AC0", 0.6, 0.5),
    "Effect_SettlementView_jinbi": ("burst", 120, "#FFE27AC0", 0.8, 0.6),
    "effect_combo_caidai_1": ("burst", 200, "#FF8AD0C0", 1.0, 0.9),
    "effect_YelvoRestaurant_combo_chuxian_tuowei": ("trail", 70, "#FFB0E0D0", 0.8, 0.4),
    "Effect_ui_qieyewanfa_biankuang": ("frame", 104, "#B8E87AC0", 1.0, 0.6),
    "Effect_ui_qieyewanfa_tuowei": ("trail", 60, "#B8E87AD0", 0.8, 0.4),
    "Effect_ui_qieyewanfa_liangbian": ("frame", 104, "#E8FF9AC0", 1.0, 0.6),
    "Effect_ui_qieyewanfa_liangbian2": ("burst", 120, "#E8FF9AC0", 0.5, 0.4),
    "Effect_ui_key_min": ("glow", 70, "#FFE9A0C0", 1.0, 0.6),
    "Effect_ui_key_max": ("glow", 120, "#FFE9A0C0", 1.0, 0.6),
    "Effect_ui_lock": ("glow", 90, "#C0C8D8D0", 1.0, 0.6),
    "lock_frame_dark": ("lock", RING, "#30384AF0", 1.0, 0.6),
    "lock_frame": ("glow", RING, "#FFE27AA0", 1.0, 0.6),
    "effect_challengestar": ("burst", 120, "#FFF07AC0", 0.8, 0.6),
    "Effect_LimitStepCount_lizituowei_1": ("trail", 50, "#7AE8FFD0", 0.5, 0.3),
    "effect_ui_shoujifankui": ("burst", 120, "#A6FFB8C0", 0.6, 0.5),
    "effect_ui_shoujifankui2": ("burst", 70, "#FFE9A0C0", 0.6, 0.5),
    "effect_shucaishouji_fankui": ("burst", 120, "#9AE86AC0", 0.6, 0.5),
    "effect_shucaishouji_tuowei": ("trail", 60, "#9AE86AD0", 0.6, 0.4),
    "caipu_ani": ("glow", 140, "#FFC890A0", 1.0, 0.8),
    "dagou_anim": ("burst", 100, "#6AE86AC0", 0.6, 0.5),
    "effect_caipuwancheng_lizi": ("burst", 160, "#FFC890C0", 0.8, 0.6),
    "ui_effect_LeavesCollect": ("burst", 120, "#6AC85AC0", 0.8, 0.6),
    "effect_cancheshouji_tuowei": ("trail", 60, "#FFB070D0", 0.6, 0.4),
}

# Templates that draw one picture at its size: name: (picture, size, where the picture sits in the
# template). The event bubble puts its open effect at its own origin, the point of the bubble's tail;
# the ring goes around the bubble's round body: the background stands on the tail 59 up and its body's
# middle is 52 above the picture's foot (tools/eventart's "ui_sevent_bubble").
PICTURES = {
    "effect_xinshouyindao_jiantou_wu": ("effect_xinshouyindao_jiantou_wu_pic", 72, (0, 0)),
    "Effect_bubble_show": ("Effect_bubble_show_pic", 120, (0, 59 + 52)),
}

# Sprays that draw a picture of their own at its size: name: (picture, (width, height)). The combo
# box's thrown coins are the pack's coin: as a tinted disc, eight stacked on the box read as one big
# yellow ball.
PICTURED = {
    "effect_combo_caidai_1": ("effect_combo_caidai_1_pic", (540, 130)),
    "Effect_SettlementView_jinbi_flip": ("icon_coin", (90, 90)),
    # The combo box that flies from the bar to the middle of the screen and opens there is the chest of
    # the goals panel (the level screen gives it the open chest when it opens). It plays at a quarter of
    # its size, so it is drawn four times the size it shows at, a little more than a letter cell: a
    # tinted disc there read as a faint spark and no chest was ever seen to open.
    "effect_ui_jinbici_baoxiang": ("icon_combo_extra_word", (440, 440)),
    # The results' doubled count twinkles above and below (tools/levelart/make_effect_pictures.py): a
    # disc over the count hid the number it was showing off.
    "effect_ui_shoujifankui2": ("ui_fx_twinkles", (150, 100)),
    # A booster's unlock plays its sparkle round the badge in the middle of the shaded level screen: a pale
    # disc there read as the guide's spotlight opening on the board before it moved to the button.
    "effect_xinshouyindao_lizi": ("ui_fx_twinkles", (240, 160)),
}

SETTINGS = {
    #        speed, rate, loop
    "burst": (120, 40, False),
    "trail": (20, 30, True),
    "frame": (10, 20, True),
    "glow": (5, 12, True),
    "lock": (0, 6, True),
}


def rect(size, pos=(0, 0)):
    w, h = size if isinstance(size, tuple) else (size, size)
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": list(pos), "size": [w, h]}


def particles(kind, duration, lifetime, size, colour):
    speed, rate, loop = SETTINGS[kind]
    return {"type": "ParticleSystem", "fields": {
        "duration": duration, "loop": loop, "playOnAwake": False, "startLifetime": lifetime,
        "startSpeed": speed, "startSize": round(size * 0.2, 1), "startColor": colour, "emissionRate": rate}}


def image(colour, sprite=None):
    fields = {"color": colour, "raycastTarget": False}
    if sprite:
        fields = {"sprite": sprite, **fields}
    return {"type": "Image", "fields": fields}


# Sprays and glows are drawn as a tinted disc (a plain square read as a block of colour over whatever it
# passes, a board cell or a button), trails as a tinted spark; cell frames and locks keep their straight
# edges.
ROUND = "ui_loading_circle"
SPARK = "ui_fx_spark"
# The keys of the rotate-and-move levels, and the small key's size on its letter's corner.
KEY = "ui_fx_key"
KEY_MIN = 40
# The lock frames' ring and the lock's padlock, and the padlock's size on its square.
FRAME = "ui_fx_lock_frame"
LOCK = "ui_fx_lock"
LOCK_SIZE = 56
GOLD = "#FFD23AFF"
# Trails the level stretches into a beam from a button to a cell: a stretched disc reads as the beam.
BEAMS = {"Laser_1"}


def edges(name, size, colour, duration, lifetime):
    # The edge parts sit where the widening of a cell frame puts them (horizontal word, scale 1).
    parts = [("_left", (-51, 5), (8, size)), ("_right", (51, 5), (8, size)),
             ("_up", (0, 53), (size, 8)), ("_down", (0, -50), (size, 8))]
    out = []
    for suffix, pos, bar in parts:
        out.append({
            "name": name + suffix, "rect": rect(bar, pos),
            "components": [particles("frame", duration, lifetime, 20, colour), image(colour)],
            "children": [{"name": "emitter", "rect": rect((8, 8)),
                          "components": [particles("frame", duration, lifetime, 10, colour)]}]})
    return out


def template(name, spec):
    kind, size, colour, duration, lifetime = spec
    root = {
        "name": name, "layer": "UI", "rect": rect(size),
        "components": [{"type": "ParticlePlayHelper", "fields": {"FxName": name}},
                       particles(kind, duration, lifetime, size, colour)],
    }
    if name in PICTURED:
        picture, box = PICTURED[name]
        root["rect"] = rect(box)
        root["components"].append(image("#FFFFFFFF", picture))
    elif kind == "frame":
        root["children"] = edges(name, size, colour, duration, lifetime)
    else:
        spark = kind == "trail" and name not in BEAMS
        root["components"].append(image(colour, SPARK if spark else ROUND if kind in ("burst", "trail", "glow") else None))
    if kind == "lock" or name == "lock_frame":
        root["components"][-1] = image(colour if kind == "lock" else GOLD, FRAME)
    if kind == "lock":
        root["children"] = [{"name": "lock_frame", "active": False, "rect": rect(size),
                             "components": [particles("glow", duration, lifetime, size, "#FFE27AA0"),
                                            image(GOLD, FRAME)]}]
    if name == "Effect_ui_key_min":
        root["rect"] = rect(KEY_MIN)
        root["components"][-1] = image("#FFFFFFFF", KEY)
        root["children"] = [{"name": "Trail", "active": False, "rect": rect(size),
                             "components": [particles("trail", duration, lifetime, size, colour)]}]
    if name == "Effect_ui_lock":
        root["rect"] = rect(LOCK_SIZE)
        root["components"][-1] = image("#FFFFFFFF", LOCK)
        root["components"].append({"type": "Animation", "fields": {"clips": [LOCK_OPEN_CLIP], "playAutomatically": False}})
    if name == "Effect_ui_key_max":
        root["children"] = [{"name": "key", "rect": rect(round(size * 0.8)), "components": [image("#FFFFFFFF", KEY)]}]
    if name == "effect_ewaici_chuxian":
        root["children"] = [{
            "name": "pop", "rect": rect(size),
            "components": [{"type": "Animation", "fields": {"clips": [LETTER_POP_CLIP], "playAutomatically": False}}],
            "children": [{"name": "letter", "rect": rect(round(size * 0.75)), "components": [image("#FFFFFFFF")]}]}]
    return root


LETTER_POP_CLIP = "Anim/Game/effect_ewaici_chuxian_ani"
LETTER_POP_KEYS = [[0, 0.0], [0.18, 1.25], [0.3, 0.92], [0.4, 1.0]]


LOCK_OPEN_CLIP = "Anim/Game/Effect_ui_lock_open_ani"
LOCK_OPEN_KEYS = [[0, 1.0], [0.12, 1.25], [0.4, 0.0]]


def write_scale_clip(path, keys):
    clip = {"name": os.path.basename(path), "length": keys[-1][0], "frameRate": 30, "wrapMode": "Once",
            "curves": [{"path": "", "property": "localScale." + axis, "keys": keys} for axis in "xy"]}
    with open(os.path.join(ROOT, "data", path + ".json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(clip) + "\n")


def write_letter_pop():
    write_scale_clip(LETTER_POP_CLIP, LETTER_POP_KEYS)


def picture_template(name, picture, size, at):
    if at == (0, 0):
        return {"name": name, "layer": "UI", "rect": rect(size), "components": [image("#FFFFFFFF", picture)]}
    # Off the template's origin the picture is a child, so whoever places the template places its origin.
    return {"name": name, "layer": "UI", "rect": rect(size), "components": [],
            "children": [{"name": "pic", "layer": "UI", "rect": rect(size, at), "components": [image("#FFFFFFFF", picture)]}]}


def write_template(name, root):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        text = json.dumps(root, indent=1)
        # Number pairs on one line, as the hand-written layouts have them.
        text = re.sub(r"\[\s*([-\d.]+),\s*([-\d.]+)\s*\]", r"[\1, \2]", text)
        f.write(text + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, spec in EFFECTS.items():
        write_template(name, template(name, spec))
    for name, (picture, size, at) in PICTURES.items():
        write_template(name, picture_template(name, picture, size, at))
    write_letter_pop()
    write_scale_clip(LOCK_OPEN_CLIP, LOCK_OPEN_KEYS)
    print("wrote %d effect templates to %s" % (len(EFFECTS) + len(PICTURES), OUT))


if __name__ == "__main__":
    main()
