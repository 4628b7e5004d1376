#!/usr/bin/env python3
"""Writes the faces of the home screen's foot buttons (the output is committed; run again only to change it):

  data/Atlas/ui_home_btn/ui_home_btn_recipes.png   an open recipe book with a spoon, on orange
  data/Atlas/ui_home_btn/ui_home_btn_dress.png     a dress on a hanger, on rose
  data/Atlas/ui_home_btn/ui_home_btn_tasks.png     a clipboard with ticked lines, on coral
  data/Atlas/ui_home_btn/ui_home_btn_skins.png     a paint roller over a little house, on teal
  data/Atlas/ui_home_btn/ui_home_btn_staff.png     a chef's hat over a name badge, on slate blue
  data/Atlas/ui_home_btn/ui_home_btn_play_arrow.png the idle hint over the play button: a thick arrow
                                                   pointing down at it, orange in a white rim
  data/Atlas/ui_home_btn/ui_home_btn_tasks_ready.png the task button's cue that a task can be started: a
                                                   gold star with a "!" in a white and ink ring
  data/Atlas/ui_home_btn/ui_home_btn_tasks_done_1.png, _done_2.png
                                                   its cue that a finished task waits: a green badge with
                                                   a white tick, the second frame with two glints
  data/Spine/mainui_taskbtn.json                   the task button's skeleton: "idle" shows nothing,
                                                   "show_W" the swelling star, "show_T" the tick's frames

Each face is a rounded tile with a dark rim and a lighter top, its picture in the upper part and a dark
band along the foot where the layout's label sits. Flat shapes drawn at 4 x and scaled down; no
randomness, so a run reproduces the committed files.
"""
import json
import math
import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Atlas", "ui_home_btn")
SPINE = os.path.join(ROOT, "data", "Spine", "mainui_taskbtn.json")
W, H = 120, 104
SS = 4
INK = (70, 45, 30, 255)
WHITE = (255, 255, 255, 255)


def s(*v):
    return [round(x * SS) for x in v]


def shade(c, k):
    return tuple(max(0, min(255, round(x * k))) for x in c[:3]) + (255,)


def tile(fill):
    img = Image.new("RGBA", (W * SS, H * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(0, 0, W - 1, H - 1), 22 * SS, fill=shade(fill, 0.55))
    d.rounded_rectangle(s(3, 3, W - 4, H - 6), 19 * SS, fill=fill)
    d.rounded_rectangle(s(8, 6, W - 9, 30), 12 * SS, fill=shade(fill, 1.12))
    # the label band
    d.rounded_rectangle(s(3, H - 32, W - 4, H - 6), 12 * SS, fill=shade(fill, 0.62))
    d.rectangle(s(3, H - 32, W - 4, H - 22), fill=shade(fill, 0.62))
    return img, d


def recipes(d):
    # an open book: two pages with lines, a spine, a spoon across
    d.polygon(s(22, 24, 58, 30, 58, 68, 22, 62), fill=WHITE, outline=INK)
    d.polygon(s(98, 24, 62, 30, 62, 68, 98, 62), fill=WHITE, outline=INK)
    d.rectangle(s(57, 29, 63, 70), fill=(190, 70, 50, 255))
    for i in range(3):
        d.line(s(28, 36 + i * 8, 52, 40 + i * 8), fill=(160, 150, 140, 255), width=2 * SS)
    d.ellipse(s(70, 34, 86, 46), fill=(210, 210, 220, 255), outline=INK)
    d.line(s(84, 44, 96, 60), fill=(210, 210, 220, 255), width=4 * SS)


def dress(d):
    d.arc(s(50, 12, 70, 30), 180, 360, fill=INK, width=3 * SS)
    d.line(s(60, 21, 60, 28), fill=INK, width=3 * SS)
    d.line(s(36, 34, 60, 26, 84, 34), fill=INK, width=3 * SS)
    body = (215, 60, 110, 255)
    d.polygon(s(48, 30, 72, 30, 68, 46, 52, 46), fill=body, outline=INK)
    d.polygon(s(52, 46, 68, 46, 88, 70, 32, 70), fill=body, outline=INK)
    d.rectangle(s(51, 44, 69, 48), fill=(255, 220, 90, 255))
    for x in (44, 60, 76):
        d.ellipse(s(x - 3, 58, x + 3, 64), fill=WHITE)


def tasks(d):
    d.rounded_rectangle(s(34, 18, 86, 72), 5 * SS, fill=(170, 110, 60, 255), outline=INK, width=2 * SS)
    d.rectangle(s(39, 25, 81, 68), fill=WHITE)
    d.rounded_rectangle(s(50, 13, 70, 24), 4 * SS, fill=(200, 200, 210, 255), outline=INK, width=2 * SS)
    for i in range(3):
        y = 33 + i * 12
        d.line(s(43, y, 47, y + 4, 53, y - 3), fill=(60, 160, 70, 255), width=3 * SS)
        d.line(s(57, y + 1, 77, y + 1), fill=(150, 150, 160, 255), width=3 * SS)


def skins(d):
    # a little house being repainted: half its wall in a new colour, the roller above
    d.rectangle(s(30, 44, 80, 72), fill=(250, 235, 200, 255), outline=INK, width=2 * SS)
    d.rectangle(s(55, 45, 79, 71), fill=(120, 200, 240, 255))
    d.polygon(s(24, 46, 55, 24, 86, 46), fill=(210, 80, 60, 255), outline=INK)
    d.rectangle(s(48, 56, 60, 72), fill=(150, 95, 55, 255))
    d.rounded_rectangle(s(66, 14, 100, 26), 4 * SS, fill=(120, 200, 240, 255), outline=INK, width=2 * SS)
    d.line(s(100, 20, 104, 20, 104, 32, 86, 32, 86, 44), fill=INK, width=3 * SS)


def staff(d):
    # a chef's hat and a name badge
    d.ellipse(s(38, 12, 62, 34), fill=WHITE, outline=INK, width=2 * SS)
    d.ellipse(s(58, 10, 84, 34), fill=WHITE, outline=INK, width=2 * SS)
    d.ellipse(s(48, 6, 74, 30), fill=WHITE, outline=INK, width=2 * SS)
    d.rectangle(s(44, 26, 78, 40), fill=WHITE, outline=INK, width=2 * SS)
    d.rectangle(s(46, 24, 76, 30), fill=WHITE)
    d.rounded_rectangle(s(36, 46, 86, 72), 6 * SS, fill=(255, 215, 80, 255), outline=INK, width=2 * SS)
    d.ellipse(s(42, 52, 56, 66), fill=(245, 205, 170, 255), outline=INK)
    d.line(s(62, 55, 80, 55), fill=INK, width=3 * SS)
    d.line(s(62, 63, 76, 63), fill=INK, width=3 * SS)


BUTTONS = {
    "recipes": ((242, 163, 58, 255), recipes),
    "dress": ((226, 120, 150, 255), dress),
    "tasks": ((238, 130, 80, 255), tasks),
    "skins": ((42, 157, 143, 255), skins),
    "staff": ((58, 100, 140, 255), staff),
}


def play_arrow():
    """An arrow pointing down at the play button: a shaft and a wide head, orange with a darker lower half,
    ringed in white and then in ink so it reads over the town and over the button alike."""
    w, h = 56, 64
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    shape = [(19, 4), (37, 4), (37, 29), (52, 29), (28, 59), (4, 29), (19, 29)]
    points = s(*[v for p in shape for v in p])
    ring = points + points[:2]
    d.line(ring, fill=INK, width=7 * SS, joint="curve")
    d.line(ring, fill=WHITE, width=4 * SS, joint="curve")
    fill = (242, 163, 58, 255)
    d.polygon(points, fill=fill)
    d.polygon(s(4, 29, 52, 29, 28, 60), fill=shade(fill, 0.85))
    d.rectangle(s(22, 6, 27, 26), fill=shade(fill, 1.15))
    return img.resize((w, h), Image.LANCZOS)


CUE = 48


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        pts += [cx + r * math.cos(a), cy + r * math.sin(a)]
    return pts


def cue_ready():
    """A gold star with a dark "!" on it, ringed in white and then ink so it reads over the coral button and
    over the town alike."""
    img = Image.new("RGBA", (CUE * SS, CUE * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = CUE / 2
    outer = star_points(c, c + 1.5, 23.5, 11.5)
    d.polygon(s(*outer), fill=INK)
    d.polygon(s(*star_points(c, c + 1.5, 21, 10)), fill=WHITE)
    gold = (255, 200, 40, 255)
    d.polygon(s(*star_points(c, c + 1.5, 18, 8.6)), fill=gold)
    d.polygon(s(c - 6, c - 2, c, c - 14, c + 6, c - 2), fill=shade(gold, 1.12))
    d.rounded_rectangle(s(c - 2.2, c - 8, c + 2.2, c + 4), 2 * SS, fill=INK)
    d.ellipse(s(c - 2.4, c + 6, c + 2.4, c + 10.8), fill=INK)
    return img.resize((CUE, CUE), Image.LANCZOS)


def cue_done(glint):
    """A green badge with a white tick; the second frame adds two white glints at its rim."""
    img = Image.new("RGBA", (CUE * SS, CUE * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = CUE / 2
    d.ellipse(s(c - 18, c - 18, c + 18, c + 18), fill=INK)
    d.ellipse(s(c - 15.5, c - 15.5, c + 15.5, c + 15.5), fill=WHITE)
    green = (70, 180, 80, 255)
    d.ellipse(s(c - 13, c - 13, c + 13, c + 13), fill=green)
    d.ellipse(s(c - 9, c - 11, c + 5, c - 4), fill=shade(green, 1.18))
    d.line(s(c - 7, c + 1, c - 2, c + 6, c + 8, c - 5), fill=WHITE, width=4 * SS, joint="curve")
    if glint:
        for gx, gy, r in ((c + 15, c - 15, 5.5), (c - 16, c + 12, 4)):
            d.polygon(s(gx, gy - r, gx + r * 0.3, gy - r * 0.3, gx + r, gy, gx + r * 0.3, gy + r * 0.3,
                        gx, gy + r, gx - r * 0.3, gy + r * 0.3, gx - r, gy, gx - r * 0.3, gy - r * 0.3),
                      fill=WHITE, outline=INK)
    return img.resize((CUE, CUE), Image.LANCZOS)


# The task button's skeleton: which cue each of its clips shows (the home picks the clip).
TASK_SKELETON = {
    "name": "mainui_taskbtn",
    "width": 40,
    "height": 40,
    "animations": [
        {"name": "idle", "duration": 1.0},
        {"name": "show_W", "duration": 1.0, "pictures": ["ui_home_btn_tasks_ready"], "pulse": {"scale": 1.25}},
        {"name": "show_T", "duration": 0.8, "pictures": ["ui_home_btn_tasks_done_1", "ui_home_btn_tasks_done_2"]},
    ],
}


def main():
    os.makedirs(OUT, exist_ok=True)
    play_arrow().save(os.path.join(OUT, "ui_home_btn_play_arrow.png"), optimize=True)
    cue_ready().save(os.path.join(OUT, "ui_home_btn_tasks_ready.png"), optimize=True)
    cue_done(False).save(os.path.join(OUT, "ui_home_btn_tasks_done_1.png"), optimize=True)
    cue_done(True).save(os.path.join(OUT, "ui_home_btn_tasks_done_2.png"), optimize=True)
    with open(SPINE, "w") as f:
        json.dump(TASK_SKELETON, f, indent=1)
        f.write("\n")
    for name, (fill, picture) in BUTTONS.items():
        img, d = tile(fill)
        picture(d)
        img.resize((W, H), Image.LANCZOS).save(os.path.join(OUT, "ui_home_btn_%s.png" % name), optimize=True)


if __name__ == "__main__":
    main()
