#!/usr/bin/env python3
"""Writes the art and sounds of the shared reward views (the output is committed; run again only to
change them):

  data/Atlas/ui_common/<icon>.png   the reward icons the views name (coins, gems, stars, prosperity,
                                    hint, finger, lightning, the bubble circle, the item-table icons)
  data/Audio/<sound>.wav            the chest's opening, the star guide, a flying item, a landing, a
                                    pop-up closing

Icons are flat discs with a rim and a light spot, coloured by kind, at the size the views expect; the
item-table icons that share a colour carry an emblem (a star, a die, a pizza slice, energy's battery ...) so that each
reads as its item. An item has one picture wherever it shows: the gem's small and large icons are the
cut green gem of tools/pngfile.py, and the boosters' small icons are the discs of their large pictures
(tools/giftart/make_mail_art.py): lightning a blue disc with a bolt, hint a green disc with a bulb,
finger a pink disc with the pointing hand of the level screen's finger button, the combo recovery a
plum disc with the flame of its level button (tools/levelart/make_booster_buttons.py draws both; run
that first); the permission pop-ups' pictures (a bell, a shield) are drawn the same way. The rating pop-up's stars (filled and empty) and the star item's own pictures are star shapes. Uses the writers of tools/uiart/make_ui_art.py.
"""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("uiart", os.path.join(HERE, "..", "uiart", "make_ui_art.py"))
uiart = importlib.util.module_from_spec(spec)
spec.loader.exec_module(uiart)
sys.path.insert(0, os.path.join(HERE, ".."))
import pngfile  # noqa: E402

GOLD, GEM, STAR, GREEN, BLUE, RED, CREAM = (
    (246, 190, 40), (70, 170, 240), (250, 215, 60), (110, 200, 90), (90, 140, 235), (235, 90, 60), (255, 243, 214))

# name: (size, colour)
ICONS = {
    "common_gold_big_new": (100, GOLD), "common_gold_small_new": (48, GOLD),
    "common_giftPaoCircle2": (90, CREAM),
    "icon_coin": (90, GOLD),
}
# The gem's pictures: name -> size.
GEMS = {"icon_gem": 90, "ui_commo_small_diamond": 48, "ui_commo_big_diamond": 100}

WHITE, INK, PEPPER, CRUST, SUN = (255, 255, 255), (70, 50, 40), (200, 50, 40), (236, 170, 70), (255, 236, 120)
PURPLE, TEAL, PINK, ORANGE, GOLD_DIE = (160, 100, 220), (40, 180, 170), (240, 130, 180), (245, 140, 40), (255, 214, 90)


def star_points(cx, cy, outer, inner, n=5, turn=-math.pi / 2):
    return [(cx + (outer if i % 2 == 0 else inner) * math.cos(turn + i * math.pi / n),
             cy + (outer if i % 2 == 0 else inner) * math.sin(turn + i * math.pi / n)) for i in range(2 * n)]


def in_polygon(px, py, pts):
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        (xi, yi), (xj, yj) = pts[i], pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


# Emblem shapes in unit space (the disc is the square 0..1 on both axes, y down): each a test (u, v) -> bool.
def polygon(pts):
    return lambda u, v: in_polygon(u, v, pts)

def circle(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r

def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1

def box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1

def die(face, pips):
    spots = {1: [(0.5, 0.5)], 5: [(0.36, 0.36), (0.64, 0.36), (0.5, 0.5), (0.36, 0.64), (0.64, 0.64)]}[pips]
    return [(box(0.24, 0.24, 0.76, 0.76), face)] + [(circle(x, y, 0.055), INK) for x, y in spots]

STAR = polygon(star_points(0.5, 0.52, 0.32, 0.13))
STAR_GOLD = (250, 205, 50)

# The boosters' small pictures, drawn as their large ones are: name -> (size, disc colour, emblem shapes).
BOLT = polygon([(0.56, 0.16), (0.3, 0.54), (0.48, 0.54), (0.4, 0.86), (0.7, 0.44), (0.52, 0.44)])
LIGHTNING = ((90, 120, 220), [(BOLT, (255, 225, 70))])
HINT = ((80, 170, 120), [(ellipse(0.5, 0.4, 0.2, 0.2), (255, 246, 170)), (box(0.42, 0.58, 0.58, 0.74), (200, 200, 210))])
BOOSTERS = {"icon_lightning": (90,) + LIGHTNING, "ui_fire": (60,) + LIGHTNING,
            "icon_hint": (90,) + HINT, "dengpao": (60,) + HINT}
# The finger's small pictures: the level button's hand on a pink disc. name -> size
FINGER_COLOUR = (200, 80, 110)
FINGERS = {"icon_finger": 90, "shouzhi": 60}
FINGER_PICTURE = os.path.join(HERE, "..", "..", "data", "Atlas", "ui_game", "ui_game_booster_finger.png")
# The combo recovery's small picture: the level's combo button's flame on a plum disc (an orange disc
# would swallow the flame). name -> size
COMBO_COLOUR = (140, 80, 190)
COMBOS = {"icon_combo": 90}
COMBO_PICTURE = os.path.join(HERE, "..", "..", "data", "Atlas", "ui_game", "ui_game_booster_combo.png")

# The bonus word's box, shut and open: a wooden chest with a gold band and clasp; open, its lid stands
# up behind a gold glow.
WOOD, WOOD_DARK = (178, 110, 52), (118, 68, 30)
CHEST_SHUT = [(box(0.22, 0.36, 0.78, 0.76), WOOD), (ellipse(0.5, 0.37, 0.28, 0.1), WOOD),
              (box(0.22, 0.45, 0.78, 0.5), GOLD), (box(0.22, 0.72, 0.78, 0.76), WOOD_DARK),
              (box(0.44, 0.42, 0.56, 0.58), GOLD), (box(0.48, 0.5, 0.52, 0.55), WOOD_DARK)]
CHEST_OPEN = [(polygon([(0.24, 0.5), (0.3, 0.2), (0.76, 0.18), (0.76, 0.5)]), WOOD),
              (polygon([(0.29, 0.27), (0.3, 0.22), (0.74, 0.2), (0.74, 0.25)]), GOLD),
              (ellipse(0.5, 0.48, 0.24, 0.1), (255, 236, 120)),
              (box(0.22, 0.5, 0.78, 0.76), WOOD), (box(0.22, 0.5, 0.78, 0.55), GOLD),
              (box(0.22, 0.72, 0.78, 0.76), WOOD_DARK), (box(0.44, 0.5, 0.56, 0.62), GOLD)]

# item-table icon: (disc colour, [(shape, colour), ...] drawn in order over the disc)
EMBLEMS = {
    "icon_sun": (ORANGE, [(polygon(star_points(0.5, 0.5, 0.36, 0.24, 12)), SUN), (circle(0.5, 0.5, 0.2), (255, 200, 60))]),
    "icon_combo_star": (PURPLE, [(STAR, WHITE)]),
    "icon_theme_chip": (TEAL, [(polygon([(0.5, 0.2), (0.78, 0.5), (0.5, 0.8), (0.22, 0.5)]), WHITE),
                               (polygon([(0.5, 0.34), (0.64, 0.5), (0.5, 0.66), (0.36, 0.5)]), TEAL)]),
    # the bonus word's box (the combo box at the bar's end): a wooden chest, shut until the bar fills
    "icon_combo_extra_word": (BLUE, CHEST_SHUT),
    "icon_combo_extra_word_open": (BLUE, CHEST_OPEN),
    "icon_easter_egg": (PINK, [(ellipse(0.5, 0.52, 0.22, 0.3), WHITE), (box(0.28, 0.5, 0.72, 0.58), PINK)]),
    "icon_puzzle_2": (GREEN, [(box(0.28, 0.34, 0.66, 0.72), WHITE), (circle(0.47, 0.3, 0.09), WHITE),
                              (circle(0.7, 0.53, 0.09), WHITE)]),
    "icon_pizza": (CREAM, [(polygon([(0.5, 0.78), (0.22, 0.28), (0.78, 0.28)]), GOLD), (box(0.22, 0.22, 0.78, 0.3), CRUST),
                           (circle(0.42, 0.4, 0.06), PEPPER), (circle(0.58, 0.42, 0.06), PEPPER),
                           (circle(0.5, 0.58, 0.05), PEPPER)]),
    "icon_challenge_ticket": (RED, [(box(0.2, 0.32, 0.8, 0.68), WHITE), (circle(0.2, 0.5, 0.07), RED),
                                    (circle(0.8, 0.5, 0.07), RED), (box(0.6, 0.36, 0.62, 0.64), RED)]),
    "icon_gold_dice": (GOLD, die(GOLD_DIE, 5)),
    "icon_dice": (RED, die(WHITE, 5)),
    "icon_ad_star": (GREEN, [(STAR, WHITE), (polygon([(0.44, 0.42), (0.44, 0.62), (0.61, 0.52)]), GREEN)]),
    # energy (what the event's tasks and the guests' dishes cost): a charged battery, upright
    "icon_energy": (BLUE, [(box(0.42, 0.16, 0.58, 0.24), WHITE), (box(0.32, 0.22, 0.68, 0.84), WHITE),
                           (box(0.38, 0.28, 0.62, 0.78), BLUE), (box(0.38, 0.5, 0.62, 0.78), (120, 220, 90)),
                           (box(0.38, 0.39, 0.62, 0.47), (120, 220, 90))]),
    # the permission pop-ups' pictures: a bell (notifications) and a shield (privacy)
    "ui_notice_bell": (ORANGE, [(ellipse(0.5, 0.46, 0.2, 0.24), WHITE), (box(0.3, 0.46, 0.7, 0.64), WHITE),
                                (box(0.22, 0.62, 0.78, 0.68), WHITE), (circle(0.5, 0.74, 0.07), WHITE),
                                (circle(0.5, 0.22, 0.045), WHITE)]),
    "ui_privacy_shield": (GREEN, [(polygon([(0.5, 0.18), (0.76, 0.28), (0.73, 0.56), (0.5, 0.82), (0.27, 0.56),
                                            (0.24, 0.28)]), WHITE),
                                  (polygon([(0.36, 0.5), (0.42, 0.44), (0.48, 0.52), (0.62, 0.36), (0.68, 0.42),
                                            (0.48, 0.64)]), GREEN)]),
    "icon_challenge_dish": (BLUE, [(ellipse(0.5, 0.66, 0.34, 0.1), WHITE), (ellipse(0.5, 0.6, 0.26, 0.24), CREAM),
                                   (box(0.2, 0.6, 0.8, 0.7), WHITE), (circle(0.5, 0.34, 0.04), CREAM)]),
}

# The town's prosperity (item 1011): a little white house with a green door and window on the green
# disc, so that the reward reads as the town growing and not as a bare green ball. name -> size
PROSPERITY = (GREEN, [(polygon([(0.5, 0.18), (0.82, 0.46), (0.18, 0.46)]), WHITE), (box(0.27, 0.44, 0.73, 0.78), WHITE),
                      (box(0.44, 0.58, 0.56, 0.78), GREEN), (box(0.31, 0.5, 0.4, 0.59), GREEN)])
PROSPERITY_ICONS = {"uimain_prosperityicon1": 48, "icon_prosperity": 90}


# The rating pop-up's stars: a filled gold star and the empty slot it fills, each with a darker rim.
RATE_STARS = {"ui_rate_star": (GOLD, (200, 130, 20)), "ui_rate_star_empty": ((232, 214, 180), (180, 150, 110))}
# The star item's pictures (the counters, the results, the task panel, the "Not enough stars" alert): star
# shapes, so that a star never reads as the coin's disc beside it. name: size
STAR_ICONS = {"icon_star": 90, "ui_common_star": 48, "NotEnough_Star": 140}
# The star item's picture by its item name (a star reward, a mail's stars, the wheel, a skin's star price),
# kept with the skin cards' badges. name: size
STAR_ITEM_ICONS = {"bigShell": 48}


def star_picture(size, fill, rim):
    outer = star_points(0.5, 0.53, 0.48, 0.2)
    inner = star_points(0.5, 0.53, 0.38, 0.155)
    def pixel(x, y):
        hits = [0, 0]
        for sy in range(3):
            for sx in range(3):
                u, v = (x + (sx + 0.5) / 3) / size, (y + (sy + 0.5) / 3) / size
                if in_polygon(u, v, outer):
                    hits[0 if in_polygon(u, v, inner) else 1] += 1
        n = hits[0] + hits[1]
        if n == 0:
            return (0, 0, 0, 0)
        c = tuple(int((fill[i] * hits[0] + rim[i] * hits[1]) / n) for i in range(3))
        return (c[0], c[1], c[2], int(255 * n / 9))
    return pixel


def emblem_disc(size, colour, shapes):
    """A disc as disc() draws it with the emblem over it, each emblem pixel sampled 3 x 3."""
    base = disc(size, colour)
    def pixel(x, y):
        r, g, b, a = base(x, y)
        if a == 0:
            return (r, g, b, a)
        acc = [0.0, 0.0, 0.0]
        for sy in range(3):
            for sx in range(3):
                u, v = (x + (sx + 0.5) / 3) / size, (y + (sy + 0.5) / 3) / size
                c = (r, g, b)
                for shape, paint in shapes:
                    if shape(u, v):
                        c = paint
                for i in range(3):
                    acc[i] += c[i] / 9
        return (int(acc[0]), int(acc[1]), int(acc[2]), a)
    return pixel


def picture_disc(size, colour, picture, share=0.84):
    """A disc as disc() draws it with a picture laid over its middle at this share of its size."""
    from PIL import Image  # Debian: python3-pil
    base = disc(size, colour)
    side = round(size * share)
    mark = Image.open(picture).convert("RGBA").resize((side, side), Image.LANCZOS)
    off = (size - side) // 2
    def pixel(x, y):
        r, g, b, a = base(x, y)
        mx, my = x - off, y - off
        if 0 <= mx < side and 0 <= my < side:
            pr, pg, pb, pa = mark.getpixel((mx, my))
            k = pa / 255
            r, g, b = (round(p * k + q * (1 - k)) for p, q in ((pr, r), (pg, g), (pb, b)))
            a = max(a, pa)
        return (r, g, b, a)
    return pixel


def disc(size, colour):
    r = size / 2.0
    def pixel(x, y):
        dx, dy = x + 0.5 - r, y + 0.5 - r
        d = math.hypot(dx, dy)
        cover = max(0.0, min(1.0, r - d))
        if cover <= 0:
            return (0, 0, 0, 0)
        rim = d > r * 0.82
        light = math.hypot(dx + r * 0.3, dy + r * 0.3) < r * 0.25
        c = tuple(int(v * 0.7) for v in colour) if rim else (tuple(min(255, v + 60) for v in colour) if light else colour)
        return (c[0], c[1], c[2], int(255 * cover))
    return pixel

def main():
    atlas = os.path.join(uiart.ROOT, "data", "Atlas", "ui_common")
    for name, (size, colour) in ICONS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), size, size, disc(size, colour))
    for name, (fill, rim) in RATE_STARS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), 80, 80, star_picture(80, fill, rim))
    for name, size in STAR_ICONS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), size, size, star_picture(size, STAR_GOLD, (200, 130, 20)))
    for name, size in STAR_ITEM_ICONS.items():
        uiart.write_png(os.path.join(uiart.ROOT, "data", "Atlas", "ui_cosplay", name + ".png"), size, size,
                        star_picture(size, STAR_GOLD, (200, 130, 20)))
    for name, (colour, shapes) in EMBLEMS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), 90, 90, emblem_disc(90, colour, shapes))
    for name, size in PROSPERITY_ICONS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), size, size, emblem_disc(size, *PROSPERITY))
    for name, (size, colour, shapes) in BOOSTERS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), size, size, emblem_disc(size, colour, shapes))
    for name, size in FINGERS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), size, size, picture_disc(size, FINGER_COLOUR, FINGER_PICTURE))
    for name, size in COMBOS.items():
        uiart.write_png(os.path.join(atlas, name + ".png"), size, size, picture_disc(size, COMBO_COLOUR, COMBO_PICTURE))
    for name, size in GEMS.items():
        pngfile.save_rgba(os.path.join(atlas, name + ".png"), size, size,
                          pngfile.supersampled(size, size, pngfile.cut_gem(size), 4))
    audio = os.path.join(uiart.ROOT, "data", "Audio")
    uiart.write_wav(os.path.join(audio, "sound_main_renwu_baoxiangkaiqi.wav"), 0.45,
                    lambda t, p: math.sin(2 * math.pi * (300 + 500 * p) * t) * (1 - p))
    uiart.write_wav(os.path.join(audio, "sound_main_xingxingyindao.wav"), 0.4,
                    lambda t, p: math.sin(2 * math.pi * (900 + 300 * math.sin(p * 12)) * t) * (1 - p))
    uiart.write_wav(os.path.join(audio, "sound_feiwu.wav"), 0.2,
                    lambda t, p: math.sin(2 * math.pi * (1200 - 600 * p) * t) * (1 - p))
    uiart.write_wav(os.path.join(audio, "sound_UI_off.wav"), 0.25,
                    lambda t, p: math.sin(2 * math.pi * (1200 - 700 * p) * t) * (1 - p))
    uiart.write_wav(os.path.join(audio, "sound_xiangqian.wav"), 0.15,
                    lambda t, p: math.sin(2 * math.pi * 1500 * t) * math.exp(-p * 5))

if __name__ == "__main__":
    main()
