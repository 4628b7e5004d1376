#!/usr/bin/python3
"""Writes the challenge maps: layouts, clips, effects and pictures (the output is committed; run again
only to change them):

  data/Prefab/Challenge/ChallengeLevelNewView.json   the version-2 map: one page of ten level icons,
                                                      eleven path points and two step boxes, the page
                                                      arrows, the star bar with its follower, the next
                                                      star reward, the effect anchor, the control point
                                                      of the reward flight and the right column
  data/Prefab/Challenge/ChallengeLockView.json       the next step is not unlocked yet
  data/Prefab/Challenge/ChallengeLevelView.json      the version-1 map: the list of page cells of 17
                                                      level icons, the reward track with its bar, the
                                                      title, count-down, coin and ticket counts, the
                                                      positioning button and the right column
  data/Prefab/Challenge/ChallengeRewardItem.json     one reward on the version-1 track
  data/Prefab/Challenge/Effect/<name>.json            the map's effects (glows, badges, the lock, the trail)
  data/Anim/Challenge/<clip>.json                     the page-turn, path, box and unlock clips
  data/Atlas/ui_challenge_map/*.png                   the pictures

The maps' backgrounds scatter trees and flowers by seeded generators (--seed, default 63; the
version-1 page takes its own stream from seed + 1), so the same seed gives the same bytes. Pictures follow the challenge pop-ups' look (make_challenge_art.py);
rendered with PIL (Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3). After running,
regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import argparse
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_challenge_art as pops  # noqa: E402
from prefabnodes import press_catcher  # noqa: E402

shop, offer = pops.shop, pops.offer
ROOT = shop.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_challenge_map")
WHITE, INK = shop.WHITE, shop.INK
FONT = pops.FONT
DEFAULT_SEED = 63

node, label, img, ref, grey = shop.node, shop.label, offer.img, offer.ref, offer.grey

# The page's path from bottom to top: ten icons, the wood box after the fifth and the red box after the
# tenth; the points sit half way between neighbours (point 4 before and point 5 after the wood box).
ICONS = [(-155, -345), (-10, -330), (120, -290), (150, -150), (0, -120),
         (-170, 70), (-30, 110), (120, 90), (110, 235), (-40, 270)]
WOOD, RED = (-150, -60), (-160, 300)
PAGE_Y = -10  # the page's offset in the map


def path_points():
    stops = ICONS[:5] + [WOOD] + ICONS[5:] + [RED]
    return [((a[0] + b[0]) // 2, (a[1] + b[1]) // 2) for a, b in zip(stops, stops[1:])]


# ---- pictures

def disc(size, fill, dark, ring=(255, 255, 255)):
    s = 2
    im = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    S = size * s
    d.ellipse((S * .04, S * .08, S * .96, S * 1.0 - 1), fill=dark + (255,))
    d.ellipse((S * .04, S * .02, S * .96, S * .92), fill=ring + (255,))
    d.ellipse((S * .1, S * .08, S * .9, S * .86), fill=fill + (255,))
    d.ellipse((S * .22, S * .14, S * .78, S * .42), fill=tuple(min(255, c + 45) for c in fill) + (255,))
    return im.resize((size, size), Image.LANCZOS)


def spiky_disc(size, fill, dark):
    """A hard level: the disc in a ring of points."""
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    pts = []
    for k in range(24):
        a = k * math.pi / 12
        r = S * (.5 if k % 2 == 0 else .4)
        pts.append((S / 2 + r * math.cos(a), S / 2 + r * math.sin(a)))
    d.polygon(pts, fill=dark + (255,))
    inner = disc(int(size * .8), fill, dark).resize((int(S * .8), int(S * .8)), Image.LANCZOS)
    im.alpha_composite(inner, (int(S * .1), int(S * .1)))
    return im.resize((size, size), Image.LANCZOS)


def padlock(size, fill=(250, 250, 250), dark=(110, 110, 120)):
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.arc((S * .26, S * .08, S * .74, S * .6), 180, 360, fill=dark + (255,), width=int(S * .1))
    d.line((S * .3, S * .34, S * .3, S * .48), fill=dark + (255,), width=int(S * .1))
    d.line((S * .7, S * .34, S * .7, S * .48), fill=dark + (255,), width=int(S * .1))
    d.rounded_rectangle((S * .16, S * .44, S * .84, S * .94), S * .1, fill=dark + (255,))
    d.rounded_rectangle((S * .21, S * .49, S * .79, S * .89), S * .08, fill=fill + (255,))
    d.ellipse((S * .44, S * .58, S * .56, S * .7), fill=dark + (255,))
    return im.resize((size, size), Image.LANCZOS)


def chest(w, h, body, dark, band, open_=False):
    s = 2
    W, H = w * s, h * s
    im = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    if open_:
        for k in range(12):
            a = math.pi + k * math.pi / 11
            d.polygon([(W / 2, H * .45), (W / 2 + W * .55 * math.cos(a - .08), H * .45 + H * .5 * math.sin(a - .08)),
                       (W / 2 + W * .55 * math.cos(a + .08), H * .45 + H * .5 * math.sin(a + .08))],
                      fill=(255, 236, 150, 150))
        d.rounded_rectangle((W * .1, H * .05, W * .9, H * .3), H * .06, fill=dark + (255,))
        d.rounded_rectangle((W * .14, H * .08, W * .86, H * .27), H * .05, fill=body + (255,))
        d.ellipse((W * .25, H * .34, W * .75, H * .56), fill=(255, 220, 90, 255))
    else:
        d.rounded_rectangle((W * .08, H * .2, W * .92, H * .5), H * .1, fill=dark + (255,))
        d.rounded_rectangle((W * .12, H * .23, W * .88, H * .48), H * .08, fill=body + (255,))
    d.rounded_rectangle((W * .08, H * .45, W * .92, H * .95), H * .06, fill=dark + (255,))
    d.rounded_rectangle((W * .12, H * .48, W * .88, H * .91), H * .05, fill=body + (255,))
    d.rectangle((W * .12, H * .56, W * .88, H * .62), fill=band + (255,))
    d.rounded_rectangle((W * .42, H * .46, W * .58, H * .68), H * .03, fill=band + (255,))
    if not open_:  # the keyhole in the lock plate: a round head over a narrowing slot
        hole = (60, 32, 20, 255)
        d.ellipse((W / 2 - H * .035, H * .5, W / 2 + H * .035, H * .57), fill=hole)
        d.polygon([(W / 2 - H * .015, H * .55), (W / 2 + H * .015, H * .55), (W / 2 + H * .03, H * .64),
                   (W / 2 - H * .03, H * .64)], fill=hole)
    return im.resize((w, h), Image.LANCZOS)


def gift(size):
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle((S * .12, S * .4, S * .88, S * .94), S * .06, fill=(200, 60, 90, 255))
    d.rounded_rectangle((S * .06, S * .28, S * .94, S * .46), S * .05, fill=(236, 90, 120, 255))
    d.rectangle((S * .44, S * .28, S * .56, S * .94), fill=(255, 214, 90, 255))
    d.ellipse((S * .22, S * .06, S * .5, S * .32), outline=(255, 214, 90, 255), width=int(S * .07))
    d.ellipse((S * .5, S * .06, S * .78, S * .32), outline=(255, 214, 90, 255), width=int(S * .07))
    return im.resize((size, size), Image.LANCZOS)


def arrow(size, up):
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((0, 0, S - 1, S - 1), fill=(52, 86, 160, 255))
    d.ellipse((S * .06, S * .05, S * .94, S * .9), fill=(86, 132, 214, 255))
    y0, y1 = (S * .62, S * .34) if up else (S * .34, S * .62)
    d.line([(S * .28, y0), (S * .5, y1), (S * .72, y0)], fill=(255, 255, 255, 255), width=int(S * .12), joint="curve")
    return im.resize((size, size), Image.LANCZOS)


def soft_dot(size, colour, alpha=255):
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    steps = 10
    for k in range(steps):
        r = S / 2 * (1 - k / steps)
        a = int(alpha * (k + 1) / steps)
        d.ellipse((S / 2 - r, S / 2 - r, S / 2 + r, S / 2 + r), fill=colour + (a,))
    return im.resize((size, size), Image.LANCZOS)


def path_dot(size):
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((0, S * .1, S - 1, S - 1), fill=(150, 110, 60, 255))
    d.ellipse((S * .05, 0, S * .95, S * .88), fill=(255, 240, 200, 255))
    return im.resize((size, size), Image.LANCZOS)


def bird(size):
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.arc((S * .05, S * .3, S * .5, S * .8), 200, 330, fill=(60, 60, 80, 255), width=int(S * .07))
    d.arc((S * .5, S * .3, S * .95, S * .8), 210, 340, fill=(60, 60, 80, 255), width=int(S * .07))
    return im.resize((size, size), Image.LANCZOS)


def tree(d, x, y, r, rng):
    green = (70 + rng.randrange(30), 150 + rng.randrange(40), 70 + rng.randrange(30), 255)
    d.rectangle((x - r * .12, y, x + r * .12, y + r * .9), fill=(130, 90, 50, 255))
    d.ellipse((x - r, y - r * 1.2, x + r, y + r * .5), fill=tuple(int(c * .8) for c in green[:3]) + (255,))
    d.ellipse((x - r * .85, y - r * 1.3, x + r * .8, y + r * .3), fill=green)


def map_background(w, h, seed):
    """The meadow under the page: sky to grass, a winding trail through the icon places, and trees and
    flowers scattered by the seed away from the trail."""
    rng = random.Random(seed)
    im = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    d = ImageDraw.Draw(im)
    for y in range(h):
        t = y / h
        top, bottom = (150, 214, 246), (120, 196, 110)
        k = min(1.0, max(0.0, (t - .08) / .3))
        c = tuple(int(top[i] + (bottom[i] - top[i]) * k) for i in range(3))
        d.line([(0, y), (w, y)], fill=c + (255,))
    stops = ICONS[:5] + [WOOD] + ICONS[5:] + [RED]
    k = w / 640
    pts = [(w / 2 + x * k, h / 2 - (y + PAGE_Y) * h / 1136) for x, y in stops]
    d.line(pts, fill=(226, 200, 150, 255), width=int(46 * k), joint="curve")
    d.line(pts, fill=(240, 222, 180, 255), width=int(34 * k), joint="curve")

    def near_trail(x, y):
        return any(math.hypot(x - px, y - py) < 95 * k for px, py in pts)

    for _ in range(26):
        x, y = rng.randrange(int(20 * k), w - int(20 * k)), rng.randrange(int(h * .22), h - int(40 * k))
        if not near_trail(x, y):
            tree(d, x, y, rng.randrange(22, 40) * k, rng)
    for _ in range(90):
        x, y = rng.randrange(0, w), rng.randrange(int(h * .2), h)
        if near_trail(x, y):
            continue
        c = rng.choice([(255, 120, 140), (255, 230, 110), (255, 255, 255), (190, 140, 240)])
        r = max(1, int(rng.randrange(3, 6) * k))
        d.ellipse((x - r, y - r, x + r, y + r), fill=c + (255,))
    for _ in range(3):
        x, y = rng.randrange(int(60 * k), w - int(60 * k)), rng.randrange(int(30 * k), int(h * .12))
        for j in range(4):
            d.ellipse((x + (j * 22 - 40) * k, y - (14 + (j % 2) * 10) * k, x + j * 22 * k, y + 14 * k), fill=(255, 255, 255, 230))
    return im


def page_background(w, h, seed):
    """The meadow of a version-1 page: grass with trees and flowers scattered by the seed, clear of
    the level path that the page's own dots draw."""
    rng = random.Random(seed + 1)
    im = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    d = ImageDraw.Draw(im)
    for y in range(h):
        t = y / h
        c = tuple(int(a + (b - a) * t) for a, b in zip((132, 204, 118), (108, 186, 98)))
        d.line([(0, y), (w, y)], fill=c + (255,))
    k = w / 640
    for _ in range(14):
        x = rng.choice([rng.randrange(int(6 * k), int(70 * k)), rng.randrange(w - int(60 * k), w - int(6 * k))])
        y = rng.randrange(int(30 * k), h - int(10 * k))
        tree(d, x, y, rng.randrange(16, 28) * k, rng)
    for _ in range(70):
        x, y = rng.randrange(0, w), rng.randrange(0, h)
        c = rng.choice([(255, 120, 140), (255, 230, 110), (255, 255, 255), (190, 140, 240)])
        r = max(1, int(rng.randrange(2, 5) * k))
        d.ellipse((x - r, y - r, x + r, y + r), fill=c + (255,))
    return im


def vertical_pill(w, h, fill):
    return shop.pill(h, w, fill).rotate(90, expand=True)


def check_mark(size):
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((0, 0, S - 1, S - 1), fill=(58, 130, 52, 255))
    d.ellipse((S * .07, S * .06, S * .93, S * .9), fill=(96, 186, 84, 255))
    d.line([(S * .27, S * .5), (S * .44, S * .67), (S * .74, S * .33)], fill=(255, 255, 255, 255), width=int(S * .12),
           joint="curve")
    return im.resize((size, size), Image.LANCZOS)


def target_button(size):
    """The positioning button: a round button with a crosshair."""
    s = 2
    S = size * s
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((0, 0, S - 1, S - 1), fill=(52, 86, 160, 255))
    d.ellipse((S * .06, S * .05, S * .94, S * .9), fill=(86, 132, 214, 255))
    d.ellipse((S * .28, S * .26, S * .72, S * .7), outline=(255, 255, 255, 255), width=int(S * .07))
    for a, b in (((S * .5, S * .14), (S * .5, S * .34)), ((S * .5, S * .62), (S * .5, S * .82)),
                 ((S * .16, S * .48), (S * .36, S * .48)), ((S * .64, S * .48), (S * .84, S * .48))):
        d.line([a, b], fill=(255, 255, 255, 255), width=int(S * .07))
    return im.resize((size, size), Image.LANCZOS)


def write_pictures(seed):
    os.makedirs(ATLAS, exist_ok=True)
    blue, blue_dark = (86, 132, 214), (52, 86, 160)
    green, green_dark = (96, 186, 84), (58, 130, 52)
    grey, grey_dark = (176, 176, 184), (120, 120, 130)
    purple, purple_dark = (178, 92, 210), (110, 50, 150)
    gold, gold_dark = (250, 196, 60), (196, 130, 30)
    wood, wood_dark, wood_band = (196, 132, 70), (130, 80, 40), (236, 196, 90)
    red, red_dark, red_band = (224, 72, 64), (150, 36, 36), (255, 214, 90)
    pics = {
        "ui_challenge_map_bg": map_background(320, 568, seed),  # drawn at half size, stretched over the map
        "ui_challenge_doing": disc(112, blue, blue_dark),
        "ui_challenge_complete": disc(112, green, green_dark),
        "ui_challenge_lock": disc(112, grey, grey_dark),
        "ui_challenge_hard_doing": spiky_disc(124, purple, purple_dark),
        "ui_challenge_hard_complete": spiky_disc(124, gold, gold_dark),
        "ui_challenge_lock_image": padlock(54),
        "ui_challenge_new_badge_small": pops.rank_medal(32, pops.GOLD, (200, 140, 30), ""),
        "ui_challenge_new_badge_slot_small": pops.badge_slot(32),
        "ui_challenge_new_wood_box": chest(120, 100, wood, wood_dark, wood_band),
        "ui_challenge_new_wood_box_open": chest(120, 100, wood, wood_dark, wood_band, True),
        "ui_challenge_new_red_box": chest(120, 100, red, red_dark, red_band),
        "ui_challenge_new_red_box_open": chest(120, 100, red, red_dark, red_band, True),
        "ui_challenge_path_point": path_dot(22),
        "ui_challenge_arrow_up": arrow(72, True),
        "ui_challenge_arrow_down": arrow(72, False),
        "ui_challenge_bar_bg": shop.pill(360, 34, (110, 86, 60)),
        "ui_challenge_bar_fill": shop.pill(360, 34, gold),
        "ui_challenge_reward_gift": gift(84),
        "ui_challenge_star_small": pops.star(40, pops.GOLD, (200, 140, 30)),
        "ui_challenge_star_small_slot": pops.star(40, (120, 110, 140), (86, 76, 110), hollow=True),
        "ui_challenge_star_gold_small": pops.star(40, (236, 80, 70), (160, 40, 40)),
        "ui_challenge_v1_page_bg": page_background(320, 568, seed),  # half size, stretched over the page
        "ui_challenge_track_bg": vertical_pill(30, 360, (110, 86, 60)),
        "ui_challenge_track_fill": vertical_pill(30, 360, gold),
        "ui_challenge_reward_coin": shop.coins_pile(72, gold),
        "ui_challenge_reward_ticket": pops.ticket(80, 52, (236, 90, 110), (170, 50, 70)),
        "ui_challenge_reward_skin": gift(72),
        "ui_challenge_reward_over": check_mark(36),
        "ui_challenge_positioning": target_button(72),
        "ui_challenge_glow": soft_dot(160, (255, 240, 170), 170),
        "ui_challenge_spark": soft_dot(40, (255, 250, 220)),
        "ui_challenge_bird": bird(48),
        "ui_challenge_node_bg": shop.card(300, 96, (255, 246, 228), (110, 150, 210), radius=30, light=False),
        "ui_challenge_help_btn": pops.rank_medal(64, (86, 132, 214), (52, 86, 160), "?"),
    }
    for name, im in sorted(pics.items()):
        shop.uiart.save_image(os.path.join(ATLAS, name + ".png"), im)


# ---- clips

def clip(name, length, curves):
    return {"name": name, "length": length, "frameRate": 30, "wrapMode": "Once",
            "curves": [{"path": p, "property": prop, "keys": [list(k) for k in keys]} for p, prop, keys in curves]}


def scale_curves(keys, path=""):
    return [(path, "localScale.x", keys), (path, "localScale.y", keys)]


def clips():
    return {
        "ChallengeLevel_RefreshTheLevel_ani": clip("ChallengeLevel_RefreshTheLevel_ani", 0.4,
                                                   scale_curves([(0, 1), (0.15, 0.6), (0.4, 1)])),
        "ChallengeLevel_RefreshTheLevelPath_ani": clip("ChallengeLevel_RefreshTheLevelPath_ani", 0.3,
                                                       scale_curves([(0, 1), (0.12, 0.3), (0.3, 1)])),
        "ChallengeLevel_RefreshTheLevelBox_ani": clip("ChallengeLevel_RefreshTheLevelBox_ani", 0.4,
                                                      scale_curves([(0, 1), (0.15, 0.7), (0.4, 1)])),
        "ChallengeLevelNewItem_PathPoint_ani": clip("ChallengeLevelNewItem_PathPoint_ani", 0.3,
                                                    scale_curves([(0, 0), (0.2, 1.3), (0.3, 1)])),
        "ChallengeLevelNewItem_OpenBox_ani": clip("ChallengeLevelNewItem_OpenBox_ani", 1.0,
                                                  scale_curves([(0, 1), (0.2, 1.25), (0.4, 0.95), (0.6, 1.15), (1.0, 1)])),
        "Effect_UI_Unlock3_ani": clip("Effect_UI_Unlock3_ani", 0.3, scale_curves([(0, 1), (0.15, 1.4), (0.3, 0)])),
    }


def anim(names, default=None):
    fields = {"clips": ["Anim/Challenge/" + n for n in names], "playAutomatically": False}
    if default:
        fields["clip"] = "Anim/Challenge/" + default
    return {"type": "Animation", "fields": fields}


def home_anim():
    return {"type": "Animation", "fields": {"clips": ["Anim/Home/TopUIView_begin_ani", "Anim/Home/TopUIView_over_ani"],
                                            "playAutomatically": False}}


# ---- effects

def effect(name, size, sprite, children=None, comps=None):
    return {"name": name, "layer": "UI", "rect": shop.rect((0, 0), size),
            "components": [img(sprite)] + (comps or []), "children": children or []}


def effects():
    return {
        "ChallengeLight_Effect": effect("ChallengeLight_Effect", (520, 520), "ui_challenge_glow"),
        "ChallengeBird_Effect": {"name": "ChallengeBird_Effect", "layer": "UI", "rect": shop.rect((0, 0), (10, 10)),
                                 "components": [], "children": [
                                     node("Bird1", (-210, 470), (48, 48), [img("ui_challenge_bird")]),
                                     node("Bird2", (-160, 492), (36, 36), [img("ui_challenge_bird")]),
                                 ]},
        "ChallengeTree_Effect": effect("ChallengeTree_Effect", (200, 200), "ui_challenge_glow"),
        "ChallengeIcon_effect": effect("ChallengeIcon_effect", (150, 150), "ui_challenge_glow"),
        "ChallengeIcon_effect2": effect("ChallengeIcon_effect2", (168, 168), "ui_challenge_glow"),
        "ChallengeIcon_badge_effect": effect("ChallengeIcon_badge_effect", (56, 56), "ui_challenge_spark"),
        "ChallengeIcon_Star1Effect": effect("ChallengeIcon_Star1Effect", (60, 60), "ui_challenge_spark"),
        "ChallengeIcon_Star1Effect_red": effect("ChallengeIcon_Star1Effect_red", (60, 60), "ui_challenge_spark"),
        "Effect_UI_lock3": {"name": "Effect_UI_lock3", "layer": "UI", "rect": shop.rect((0, 0), (108, 108)),
                            "components": [anim(["Effect_UI_Unlock3_ani"])],
                            "children": [node("Lock", (0, 0), (108, 108), [img("ui_challenge_lock_image")])]},
        "TaskOpenBox_TuoWei": effect("TaskOpenBox_TuoWei", (70, 70), "ui_challenge_spark"),
    }


# ---- the version-2 map

LOGIC = "ChallengeLevelNewViewLogic"


def backdrop(sprite):
    """The map's picture over the whole screen: the layer it opens on stops short of the device's safe
    areas and of the advert banner, so the picture reaches past them again (the town never shows below
    the map). It also takes the taps that no widget of the map takes."""
    return {"name": "Backdrop", "components": [
        img(sprite, raycast=True),
        {"type": "FitScreen", "fields": {"FitType": 1, "DoUp": True, "DoBottom": True}}]}


def btn(name, pos, size, sprite, method, children=None, target=""):
    return node(name, pos, size, [img(sprite, raycast=True),
                                  {"type": "AniButton", "fields": {"onClick": [{"target": target, "comp": LOGIC if not target else None,
                                                                                "method": method}]}}], children)


def level_icon(i, pos):
    path = "LevelItem/Icon%d" % i
    fields = {
        "LevelButton": ref(path + "/ItemNode/LevelItemBg", "Button"),
        "LevelItemBg": ref(path + "/ItemNode/LevelItemBg", "Image"),
        "LockImage": ref(path + "/LockImage"),
        "StarNode": ref(path + "/ItemNode/StarNode"),
        "LevelNDoingText": ref(path + "/ItemNode/LevelNDoingText", "Text"),
        "LevelNCompleteText": ref(path + "/ItemNode/LevelNCompleteText", "Text"),
        "LevelHCompleteText": ref(path + "/ItemNode/LevelHCompleteText", "Text"),
        "ItemNode": ref(path + "/ItemNode", "CanvasGroup"),
        "LockEffectParent": ref(path + "/LockEffectParent"),
        "CurrentEffectParent": ref(path + "/CurrentEffectParent"),
        "IconRefreshAnim": ref(path, "Animation"),
    }
    for k in range(4):
        fields["StarIcon%d" % (k + 1)] = ref(path + "/ItemNode/StarNode/StarIcon%d" % (k + 1), "Image")
    stars = [node("StarIcon%d" % (k + 1), p, (32, 32), [img("ui_challenge_new_badge_slot_small")])
             for k, p in enumerate([(-27, 47), (0, 56), (27, 47), (39, 40)])]
    return node("Icon%d" % i, pos, (112, 112), [anim(["ChallengeLevel_RefreshTheLevel_ani"]),
                                                {"type": "ChallengeNewIconViewLogic", "fields": fields}], [
        node("CurrentEffectParent", (0, 0), (10, 10)),
        node("ItemNode", (0, 0), (112, 112), [{"type": "CanvasGroup", "fields": {}}], [
            node("LevelItemBg", (0, 0), (112, 112), [img("ui_challenge_doing", raycast=True),
                                                     {"type": "Button", "fields": {"onClick": [
                                                         {"target": path, "comp": "ChallengeNewIconViewLogic",
                                                          "method": "OnItemClick"}]}}]),
            label("LevelNDoingText", (0, -2), (100, 60), 40, WHITE),
            label("LevelNCompleteText", (0, -2), (100, 60), 40, WHITE),
            label("LevelHCompleteText", (0, -2), (100, 60), 40, "#7A3A10FF"),
            node("StarNode", (0, 0), (112, 112), None, stars),
        ]),
        node("LockImage", (0, 0), (54, 54), [img("ui_challenge_lock_image")]),
        node("LockEffectParent", (0, 0), (10, 10)),
    ])


def path_point(i, pos):
    return node("Point%d" % i, pos, (22, 22), [img("ui_challenge_path_point"),
                                              anim(["ChallengeLevelNewItem_PathPoint_ani", "ChallengeLevel_RefreshTheLevelPath_ani"]),
                                              {"type": "ChallengePathPointLogic",
                                               "fields": {"PathAnim": ref("LevelItem/Point%d" % i, "Animation")}}])


def reward_widget(name, path, pos, size, icon_sprite, children=None):
    fields = {"RewardIcon": ref(path + "/RewardIcon"), "BoxOpenGo": ref(path + "/BoxOpenGo"),
              "ParticleGo": ref(path + "/ParticleGo"), "RewardAnim": ref(path, "Animation")}
    return node(name, pos, size, [img(None, "#FFFFFF00", True),
                                  {"type": "Button", "fields": {"onClick": [
                                      {"target": path, "comp": "ChallengeNewRewardLogic", "method": "OnRewardClick"}]}},
                                  anim(["ChallengeLevelNewItem_OpenBox_ani", "ChallengeLevel_RefreshTheLevelBox_ani"]),
                                  {"type": "ChallengeNewRewardLogic", "fields": fields}], [
        node("BoxOpenGo", (0, 10), (size[0] + 60, size[1] + 60), [img("ui_challenge_glow")], active=False),
        node("RewardIcon", (0, 0), size, [img(icon_sprite)]),
        node("ParticleGo", (0, 0), (40, 40), [img("ui_challenge_spark")], active=False),
    ] + (children or []))


def page():
    pts = path_points()
    children = [path_point(i, p) for i, p in enumerate(pts)]
    children += [reward_widget("WoodBox", "LevelItem/WoodBox", WOOD, (120, 100), "ui_challenge_new_wood_box"),
                 reward_widget("RedBox", "LevelItem/RedBox", RED, (120, 100), "ui_challenge_new_red_box")]
    children += [level_icon(i, p) for i, p in enumerate(ICONS)]
    fields = {"woodBox": ref("LevelItem/WoodBox/RewardIcon", "Image"), "redBox": ref("LevelItem/RedBox/RewardIcon", "Image"),
              "WoodRewardLogic": ref("LevelItem/WoodBox", "ChallengeNewRewardLogic"),
              "RedRewardLogic": ref("LevelItem/RedBox", "ChallengeNewRewardLogic"),
              "IconViewLogics": [ref("LevelItem/Icon%d" % i, "ChallengeNewIconViewLogic") for i in range(10)],
              "PathPointLogics": [ref("LevelItem/Point%d" % i, "ChallengePathPointLogic") for i in range(len(pts))]}
    return node("LevelItem", (0, PAGE_Y), (640, 900), [{"type": "ChallengeLevelNewItemViewLogic", "fields": fields}], children)


def level_new_view():
    top = (0.5, 1)
    bottom = (0.5, 0)
    column = {"type": "VerticalLayoutGroup", "fields": {"spacing": 6, "childAlignment": 1, "childControlWidth": False,
                                                         "childControlHeight": False, "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False}}
    slider = node("RewardSliderAnim", (0, -25), (320, 34), [img("ui_challenge_bar_bg"),
                                                             {"type": "Slider", "fields": {"fillRect": ref("RewardNodeGo/RewardSliderAnim/Fill"),
                                                                                          "interactable": False, "transition": 0, "value": 0}},
                                                             {"type": "SliderAnimation", "fields": {}}], [
        node("Fill", (0, 0), (0, 0), [img("ui_challenge_bar_fill")], anchor=(0, 0), pivot=(0, 0.5)),
        node("SliderEffect", (0, 0), (60, 60), [img("ui_challenge_spark")], active=False),
    ])
    slider["children"][0]["rect"]["anchorMax"] = [0, 1]
    fields = {
        "isFullScene": False,
        "LevelItem": ref("LevelItem"), "SliderEffect": ref("RewardNodeGo/RewardSliderAnim/SliderEffect"),
        "RewardParent": ref("RewardParent"), "EffectParent": ref("EffectParent"), "ControlPoint": ref("ControlPoint"),
        "RightLayouParent": ref("RightLayouParent"), "TopArrowGo": ref("TopArrowGo"), "BottomArrowGo": ref("BottomArrowGo"),
        "RewardNodeGo": ref("RewardNodeGo"), "ChapterGo": ref("ChapterGo"),
        "TitleText": ref("TitleNode/TitleText", "Text"), "CurrentStar": ref("RewardNodeGo/CurrentStar", "Text"),
        "ChapterText": ref("ChapterGo/ChapterText", "Text"), "RewardText": ref("RewardNodeGo/CurrentReward/RewardText", "Text"),
        "RewardSliderAnim": ref("RewardNodeGo/RewardSliderAnim", "SliderAnimation"),
        "TitleNodeAnim": ref("TitleNode", "Animation"), "HelpNodeAnim": ref("HelpNode", "Animation"),
        "RewardNodeAnim": ref("RewardNodeGo", "Animation"),
        "CurrentRewardLogic": ref("RewardNodeGo/CurrentReward", "ChallengeNewRewardLogic"),
    }
    current = reward_widget("CurrentReward", "RewardNodeGo/CurrentReward", (215, 8), (84, 84), "ui_challenge_reward_gift",
                            [node("RewardTextBg", (0, -36), (70, 26), [img("ui_challenge_icon_text_bg")]),
                             label("RewardText", (0, -36), (66, 24), 20, WHITE)])
    return {"name": "ChallengeLevelNewView", "layer": "UI", "components": [{"type": LOGIC, "fields": fields}], "children": [
        backdrop("ui_challenge_map_bg"),
        node("EffectParent", (0, 420), (10, 10)),
        page(),
        node("ControlPoint", (0, 0), (10, 10)),
        node("TitleNode", (0, -130), (360, 80), [img("ui_challenge_title_bar"), home_anim()], [
            label("TitleText", (0, 3), (330, 60), 36, WHITE)], anchor=top),
        node("HelpNode", (-270, -130), (64, 64), [home_anim()], [
            btn("HelpButton", (0, 0), (64, 64), "ui_challenge_help_btn", "OnHelpClick")], anchor=top),
        node("ChapterGo", (-235, 120), (130, 56), [img("ui_challenge_icon_text_bg")], [
            label("ChapterText", (0, 1), (120, 50), 30, WHITE)], anchor=bottom),
        btn("TopArrowGo", (-270, -230), (72, 72), "ui_challenge_arrow_up", "OnNextClick")
        | {"rect": shop.rect((-270, -230), (72, 72), top)},
        btn("BottomArrowGo", (-270, 200), (72, 72), "ui_challenge_arrow_down", "OnPreviousClick")
        | {"rect": shop.rect((-270, 200), (72, 72), bottom)},
        node("RewardNodeGo", (40, 70), (520, 110), [img("ui_challenge_node_bg"), home_anim()], [
            node("StarIcon", (-205, 20), (40, 40), [img("ui_challenge_star_small")]),
            label("CurrentStar", (-150, 20), (70, 40), 30, INK, 3),
            slider,
            current,
        ], anchor=bottom),
        node("RewardParent", (0, 0), (10, 10)),
        node("RightLayouParent", (-55, -230), (100, 560), [column], anchor=(1, 1), pivot=(0.5, 1)),
    ]}


def fix_buttons(tree):
    """Map buttons call the view's own component on the root."""
    for c in tree.get("components", []):
        for b in c.get("fields", {}).get("onClick", []) if isinstance(c.get("fields"), dict) else []:
            if b.get("comp") is None:
                b["comp"] = LOGIC
    for ch in tree.get("children", []):
        fix_buttons(ch)
    return tree


# ---- the version-1 map

V1_LOGIC = "ChallengeLevelViewLogic"
V1_CELL = "LevelList/ChallengeLevelItemView"
V1_CELL_H = 962  # the first page's picture is 1136 high and overlaps its neighbours by 87 each side
V1_TRACK_H = 600
V1_LIST_TOP, V1_LIST_BOTTOM = 235, 100  # the list scrolls between the count-down and the counts


def v1_icon_places():
    """17 icons on a page in rows of three winding up from the bottom (left to right, then back)."""
    xs = (-150, -10, 130)
    places = []
    for i in range(17):
        row, k = divmod(i, 3)
        x = xs[k] if row % 2 == 0 else xs[2 - k]
        places.append((x, -400 + row * 160))
    return places


def v1_path_dots(places):
    dots = []
    for a, b in zip(places, places[1:]):
        for t in (0.33, 0.67):
            dots.append((round(a[0] + (b[0] - a[0]) * t), round(a[1] + (b[1] - a[1]) * t)))
    return dots


def v1_level_icon(i, pos):
    path = V1_CELL + "/LevelIconParent/Icon%d" % i
    fields = {
        "LevelButton": ref(path + "/ItemNode/LevelItemBg", "Button"),
        "LevelItemBg": ref(path + "/ItemNode/LevelItemBg", "Image"),
        "LockImage": ref(path + "/LockImage"),
        "StarNode": ref(path + "/ItemNode/StarNode"),
        "LevelNDoingText": ref(path + "/ItemNode/LevelNDoingText", "Text"),
        "LevelNCompleteText": ref(path + "/ItemNode/LevelNCompleteText", "Text"),
        "LevelHCompleteText": ref(path + "/ItemNode/LevelHCompleteText", "Text"),
        "ItemNode": ref(path + "/ItemNode", "CanvasGroup"),
        "LockEffectParent": ref(path + "/LockEffectParent"),
        "CurrentEffectParent": ref(path + "/CurrentEffectParent"),
    }
    for k in range(4):
        fields["StarIcon%d" % (k + 1)] = ref(path + "/ItemNode/StarNode/StarIcon%d" % (k + 1), "Image")
    stars = [node("StarIcon%d" % (k + 1), p, (34, 34), [img("ui_challenge_star_small_slot")])
             for k, p in enumerate([(-27, 47), (0, 56), (27, 47), (39, 40)])]
    return node("Icon%d" % i, pos, (112, 112), [{"type": "ChallengeIconViewLogic", "fields": fields}], [
        node("CurrentEffectParent", (0, 0), (10, 10)),
        node("ItemNode", (0, 0), (112, 112), [{"type": "CanvasGroup", "fields": {}}], [
            node("LevelItemBg", (0, 0), (112, 112), [img("ui_challenge_doing", raycast=True),
                                                     {"type": "Button", "fields": {"onClick": [
                                                         {"target": path, "comp": "ChallengeIconViewLogic",
                                                          "method": "OnItemClick"}]}}]),
            label("LevelNDoingText", (0, -2), (100, 60), 40, WHITE),
            label("LevelNCompleteText", (0, -2), (100, 60), 40, WHITE),
            label("LevelHCompleteText", (0, -2), (100, 60), 40, "#7A3A10FF"),
            node("StarNode", (0, 0), (112, 112), None, stars),
        ]),
        node("LockImage", (0, 0), (54, 54), [img("ui_challenge_lock_image")]),
        node("LockEffectParent", (0, 0), (10, 10)),
    ])


def v1_page_cell():
    places = v1_icon_places()
    dots = [node("Dot%d" % i, p, (22, 22), [img("ui_challenge_path_point")]) for i, p in enumerate(v1_path_dots(places))]
    fields = {"LevelItemBg": ref(V1_CELL + "/LevelItemBg", "RectTransform"),
              "LevelIconParent": ref(V1_CELL + "/LevelIconParent"), "EffectParent": ref(V1_CELL + "/EffectParent"),
              "IconViewLogics": [ref(V1_CELL + "/LevelIconParent/Icon%d" % i, "ChallengeIconViewLogic") for i in range(17)]}
    # Anchored at the content's top left, as the recycling list lays its items out.
    return node("ChallengeLevelItemView", (0, 0), (640, V1_CELL_H), [{"type": "ChallengeLevelItemViewLogic", "fields": fields}], [
        node("LevelItemBg", (0, 87), (640, 962), [img("ui_challenge_v1_page_bg")]),
        node("EffectParent", (0, 0), (10, 10)),
        node("LevelIconParent", (0, 0), (640, V1_CELL_H), None, dots + [v1_level_icon(i, p) for i, p in enumerate(places)]),
    ], active=False, anchor=(0, 1), pivot=(0, 1))


def v1_reward_item():
    logic = "ChallengeRewardItemViewLogic"
    fields = {"RewardIcon": ref("RewardIcon", "Image"), "OverImg": ref("OverImg"), "NeedText": ref("NeedBg/NeedText", "Text"),
              "RewardAnim": ref("", "Animation")}
    return {"name": "ChallengeRewardItem", "layer": "UI", "rect": shop.rect((0, 0), (84, 84), (0.5, 0), (0.5, 0.5)),
            "components": [img(None, "#FFFFFF00", True),
                           {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnRewardClick"}]}},
                           anim(["ChallengeLevelNewItem_OpenBox_ani"]), {"type": logic, "fields": fields}], "children": [
        node("Ring", (0, 0), (84, 84), [img("ui_challenge_glow")]),
        node("RewardIcon", (0, 4), (72, 72), [img("ui_challenge_reward_coin")]),
        node("NeedBg", (0, -38), (64, 26), [img("ui_challenge_icon_text_bg")], [label("NeedText", (0, 0), (60, 24), 20, WHITE)]),
        node("OverImg", (26, 24), (36, 36), [img("ui_challenge_reward_over")], active=False),
    ]}


def level_view():
    top = (0.5, 1)
    bottom = (0.5, 0)
    fields = {"isFullScene": False, "TitleText": ref("TitleNode/TitleText", "Text"),
              "CountDownTime": ref("TimeNode/CountDownTime", "Text"),
              "GoldText": ref("CountNode/GoldText", "Text"), "TicketText": ref("CountNode/TicketText", "Text"),
              "CurrentStar": ref("RewardNode/CurrentStar", "Text"),
              "PositioningBtn": ref("PositioningBtn"), "SliderEffect": ref("RewardNode/RewardSliderAnim/SliderEffect"),
              "RewardParent": ref("RewardNode/RewardParent"), "EffectParent": ref("EffectParent"),
              "ControlPoint": ref("ControlPoint"), "RightLayouParent": ref("RightLayouParent"),
              "SliderImage": ref("RewardNode/RewardSliderAnim/Fill/Glow", "Image"),
              "RewardSliderAnim": ref("RewardNode/RewardSliderAnim", "SliderAnimation"),
              "LevelList": ref("LevelList", "CircularListView"), "MapScrollRect": ref("LevelList", "ScrollRect"),
              "TitleNodeAnim": ref("TitleNode", "Animation"), "TimeNodeAnim": ref("TimeNode", "Animation"),
              "HelpNodeAnim": ref("HelpNode", "Animation"), "RewardNodeAnim": ref("RewardNode", "Animation")}

    def map_btn(name, pos, size, sprite, method, children=None, anchor=(0.5, 0.5)):
        return node(name, pos, size, [img(sprite, WHITE if sprite else "#FFFFFF00", raycast=True),
                                      {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": V1_LOGIC, "method": method}]}}],
                    children, anchor=anchor)

    level_list = node("LevelList", (0, 0), (0, 0), [
        {"type": "ScrollRect", "fields": {"content": ref("LevelList/Viewport/Content", "RectTransform"), "horizontal": False,
                                          "movementType": 2}},
        {"type": "CircularListView", "fields": {"itemTemplate": ref(V1_CELL), "Direction": 1, "m_RowOrColumn": 1,
                                                "m_Spacing": 0}}], [
        node("Viewport", (0, 0), (0, 0), [{"type": "RectMask2D"}, press_catcher()], [
            node("Content", (0, 0), (0, V1_CELL_H), anchor=(0, 1), pivot=(0.5, 1)) | {"rect": {
                "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, V1_CELL_H]}},
        ]) | {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]}},
        v1_page_cell(),
    ]) | {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, -(V1_LIST_TOP - V1_LIST_BOTTOM) / 2],
                   "size": [0, -(V1_LIST_TOP + V1_LIST_BOTTOM)]}}

    bar = node("RewardSliderAnim", (0, -20), (30, V1_TRACK_H), [
        img("ui_challenge_track_bg"),
        {"type": "Slider", "fields": {"fillRect": ref("RewardNode/RewardSliderAnim/Fill"), "direction": 2,
                                      "interactable": False, "transition": 0, "value": 0}},
        {"type": "SliderAnimation", "fields": {}}], [
        node("Fill", (0, 0), (0, 0), [img("ui_challenge_track_fill")], [
            node("Glow", (0, 0), (0, 0), [img("ui_challenge_glow", "#FFFFFF00")], active=False)
            | {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [24, 24]}},
        ]) | {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "pos": [0, 0], "size": [0, 0]}},
        node("SliderEffect", (0, 0), (60, 60), [img("ui_challenge_spark")], active=False),
    ])
    track = node("RewardNode", (48, -20), (90, V1_TRACK_H + 110), [home_anim()], [
        bar,
        node("RewardParent", (0, -20), (10, V1_TRACK_H)),
        node("StarIcon", (-16, -(V1_TRACK_H // 2) - 52), (36, 36), [img("ui_challenge_star_small")]),
        label("CurrentStar", (22, -(V1_TRACK_H // 2) - 52), (56, 36), 26, WHITE, 3),
    ], anchor=(0, 0.5))
    column = {"type": "VerticalLayoutGroup", "fields": {"spacing": 6, "childAlignment": 1, "childControlWidth": False,
                                                         "childControlHeight": False, "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False}}
    return {"name": "ChallengeLevelView", "layer": "UI", "components": [{"type": V1_LOGIC, "fields": fields}], "children": [
        backdrop("ui_challenge_v1_page_bg"),
        level_list,
        node("EffectParent", (0, 420), (10, 10)),
        node("ControlPoint", (0, 0), (10, 10)),
        track,
        node("TitleNode", (0, -130), (360, 80), [img("ui_challenge_title_bar"), home_anim()], [
            label("TitleText", (0, 3), (330, 60), 36, WHITE)], anchor=top),
        node("TimeNode", (0, -205), (260, 50), [img("ui_challenge_icon_text_bg"), home_anim()], [
            label("CountDownTime", (0, 1), (240, 44), 28, WHITE)], anchor=top),
        node("HelpNode", (-270, -130), (64, 64), [home_anim()], [
            map_btn("HelpButton", (0, 0), (64, 64), "ui_challenge_help_btn", "OnHelpClick")], anchor=top),
        node("CountNode", (-30, 50), (400, 70), [img("ui_challenge_node_bg")], [
            node("GoldIcon", (-150, 0), (46, 46), [img("icon_coin")]),
            label("GoldText", (-66, 0), (110, 44), 30, INK, 3),
            node("TicketIcon", (50, 0), (50, 34), [img("ui_challenge_ticket_small")]),
            label("TicketText", (134, 0), (110, 44), 30, INK, 3),
        ], anchor=bottom),
        map_btn("PositioningBtn", (250, 50), (72, 72), "ui_challenge_positioning", "OnPositioning", anchor=bottom)
        | {"active": False},
        node("RightLayouParent", (-55, -230), (100, 560), [column], anchor=(1, 1), pivot=(0.5, 1)),
    ]}


# ---- the lock pop-up

def lock_view():
    logic = "ChallengeLockViewLogic"
    view = pops.pop("ChallengeLockView", logic, (540, 440), [
        node("LockArt", (0, 110), (108, 108), [img("ui_challenge_lock_image")]),
        pops.ani_btn("CloseButton", (240, 190), (64, 64), "ui_challenge_btn_close", logic, "OnClickClose"),
        label("TipsText", (0, -10), (460, 110), 30),
        pops.ani_btn("GoButton", (0, -140), (260, 86), "ui_challenge_btn_go", logic, "OnClickGo",
                     [label("GoText", (0, 3), (236, 72), 32, WHITE)]),
    ], {"CloseButton": ref("ContentBg/CloseButton", "Button"), "GoButton": ref("ContentBg/GoButton", "Button"),
        "TipsText": ref("ContentBg/TipsText", "Text"), "GoText": ref("ContentBg/GoButton/GoText", "Text")})
    return view


def main():
    ap = argparse.ArgumentParser(description="Writes the challenge maps' layouts, clips, effects and pictures.")
    ap.add_argument("--seed", type=int, default=DEFAULT_SEED)
    args = ap.parse_args()
    write_pictures(args.seed)
    for name, value in clips().items():
        shop.write_json("Anim/Challenge/%s.json" % name, value)
    for name, value in effects().items():
        shop.write_json("Prefab/Challenge/Effect/%s.json" % name, value)
    shop.write_json("Prefab/Challenge/ChallengeLevelNewView.json", fix_buttons(level_new_view()))
    shop.write_json("Prefab/Challenge/ChallengeLockView.json", lock_view())
    shop.write_json("Prefab/Challenge/ChallengeLevelView.json", level_view())
    shop.write_json("Prefab/Challenge/ChallengeRewardItem.json", v1_reward_item())


if __name__ == "__main__":
    main()
