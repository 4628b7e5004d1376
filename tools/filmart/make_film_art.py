#!/usr/bin/env python3
"""Writes the two story films as picture sequences (the output is committed; run again only to change it):

  data/Video/video1/video1_<scene>_<phase>.png
                                  the intro film: Grandpa's restaurant in summer, friends at its tables,
                                  the same restaurant faded into the past
  data/Video/video2/video2_<scene>_<phase>.png
                                  the town's first-entry film: the lively island, the storm that empties it,
                                  the empty restaurant, the letter that calls the heroine home, her boat
  data/Video/video1.json, video2.json
                                  the film definitions: their length and size as before and a "frames" list
                                  at two pictures a second, each scene held while its subtitle runs

Each scene is drawn twice (phases "a" and "b": waves, rain and smoke move) and the frames alternate between
the two every second. The lower part of every picture darkens towards the bottom edge, where the white
subtitles run. Flat shapes only, drawn at 2 x and scaled down, without randomness, so a run reproduces the
committed files.
"""
import json
import math
import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
VIDEO = os.path.join(ROOT, "data", "Video")
W, H = 640, 1136
SS = 2
FPS = 2

SKIN = (245, 205, 170)
GRANDPA_HAIR = (215, 215, 220)
HEROINE_HAIR = (215, 105, 50)

# film: (duration, colour of the made frames kept for the definition, [(scene, first second)])
FILMS = {
    "video1": (12.5, "#2a3350", [("summer", 0.0), ("friends", 4.0), ("long_ago", 8.0)]),
    "video2": (19.0, "#35402a", [("island", 0.0), ("storm", 4.0), ("empty", 6.5), ("letter", 11.0),
                                  ("boat", 15.0)]),
}


def s(*v):
    return [round(x * SS) for x in v]


class Pic:
    def __init__(self, sky_top, sky_bottom):
        self.img = Image.new("RGB", (W * SS, H * SS), sky_top)
        self.d = ImageDraw.Draw(self.img)
        self.gradient(0, 760, sky_top, sky_bottom)

    def gradient(self, y0, y1, top, bottom):
        for y in range(y0 * SS, y1 * SS):
            t = (y - y0 * SS) / max(1, (y1 - y0) * SS - 1)
            c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.d.line([(0, y), (W * SS, y)], fill=c)

    def finish(self):
        # The subtitle band: the picture darkens towards the bottom edge so white text reads on it.
        img = self.img.convert("RGBA")
        shade = Image.new("RGBA", img.size, (0, 0, 0, 0))
        sd = ImageDraw.Draw(shade)
        y0 = 740 * SS
        for y in range(y0, H * SS):
            a = round(210 * min(1.0, (y - y0) / (90 * SS)))
            sd.line([(0, y), (W * SS, y)], fill=(12, 14, 24, a))
        img = Image.alpha_composite(img, shade).convert("RGB")
        return img.resize((W, H), Image.LANCZOS)


def sea(p, y, colour, phase, crest=(235, 245, 255)):
    p.d.rectangle(s(0, y, W, H), fill=colour)
    for row in range(6):
        yy = y + 24 + row * 46
        off = (phase * 40 + row * 37) % 120
        for x in range(-120, W + 120, 120):
            p.d.arc(s(x + off, yy, x + off + 44, yy + 16), 200, 340, fill=crest, width=3 * SS)


def sun(p, x, y, r, colour=(255, 214, 90)):
    p.d.ellipse(s(x - r - 18, y - r - 18, x + r + 18, y + r + 18), fill=tuple(min(255, c + 25) for c in colour))
    p.d.ellipse(s(x - r, y - r, x + r, y + r), fill=colour)


def cloud(p, x, y, k, colour=(255, 255, 255)):
    for cx, cy, r in ((0, 0, 30), (34, -14, 38), (72, 0, 30), (36, 10, 30)):
        p.d.ellipse(s(x + cx * k - r * k, y + cy * k - r * k, x + cx * k + r * k, y + cy * k + r * k), fill=colour)


def island(p, cx, top, half, colour=(120, 185, 90), sand=(240, 215, 150)):
    p.d.chord(s(cx - half - 30, top - 10, cx + half + 30, top + 170), 180, 360, fill=sand)
    p.d.chord(s(cx - half, top - 40, cx + half, top + 150), 180, 360, fill=colour)


def palm(p, x, ground, k=1.0, trunk=(140, 95, 55), leaf=(60, 150, 70)):
    h = 150 * k
    for i in range(8):
        t0, t1 = i / 8, (i + 1) / 8
        p.d.line(s(x + 18 * k * math.sin(t0 * 2), ground - h * t0, x + 18 * k * math.sin(t1 * 2), ground - h * t1),
                 fill=trunk, width=round(12 * k * SS))
    tx, ty = x + 18 * k * math.sin(2), ground - h
    for ang in (200, 240, 290, 330, 20):
        a = math.radians(ang)
        p.d.polygon(s(tx, ty, tx + 70 * k * math.cos(a) - 10 * k * math.sin(a),
                      ty + 70 * k * math.sin(a) * 0.6 + 10 * k * math.cos(a) + 22 * k,
                      tx + 70 * k * math.cos(a), ty + 70 * k * math.sin(a) * 0.6 + 26 * k), fill=leaf)


def house(p, x, ground, w, h, wall, roof, window=(120, 190, 235), boarded=False):
    p.d.rectangle(s(x, ground - h, x + w, ground), fill=wall, outline=(70, 50, 35), width=2 * SS)
    p.d.polygon(s(x - 10, ground - h, x + w / 2, ground - h - w * 0.45, x + w + 10, ground - h), fill=roof,
                outline=(70, 40, 30))
    wx, wy = x + w * 0.25, ground - h * 0.7
    p.d.rectangle(s(wx, wy, wx + w * 0.5, wy + h * 0.3), fill=window, outline=(70, 50, 35), width=2 * SS)
    if boarded:
        p.d.line(s(wx - 6, wy + 4, wx + w * 0.5 + 6, wy + h * 0.3 - 4), fill=(150, 110, 70), width=7 * SS)
        p.d.line(s(wx - 6, wy + h * 0.3 - 4, wx + w * 0.5 + 6, wy + 4), fill=(150, 110, 70), width=7 * SS)


def restaurant(p, x, ground, faded=False, boarded=False):
    """Grandpa's restaurant: a wide cream house with a striped awning, a sign and a door."""
    wall = (200, 185, 160) if boarded else (255, 240, 210)
    p.d.rectangle(s(x, ground - 210, x + 300, ground), fill=wall, outline=(90, 60, 40), width=3 * SS)
    p.d.polygon(s(x - 20, ground - 210, x + 150, ground - 300, x + 320, ground - 210),
                fill=(150, 90, 70) if boarded else (200, 70, 50), outline=(90, 40, 30))
    # the sign with a knife-and-fork mark
    p.d.rounded_rectangle(s(x + 90, ground - 275, x + 210, ground - 232), 10 * SS,
                          fill=(120, 90, 60) if boarded else (250, 200, 80), outline=(90, 60, 40), width=2 * SS)
    ink = (90, 60, 40)
    # a plate with its rim between a fork and a knife
    p.d.ellipse(s(x + 136, ground - 267, x + 164, ground - 239), fill=(255, 252, 245), outline=ink, width=2 * SS)
    p.d.ellipse(s(x + 143, ground - 260, x + 157, ground - 246), outline=(215, 190, 150), width=2 * SS)
    p.d.line(s(x + 120, ground - 256, x + 120, ground - 238), fill=ink, width=3 * SS)
    p.d.rounded_rectangle(s(x + 113, ground - 260, x + 127, ground - 255), 2 * SS, fill=ink)
    for tx in (x + 114, x + 120, x + 126):
        p.d.line(s(tx, ground - 270, tx, ground - 257), fill=ink, width=2 * SS)
    p.d.line(s(x + 180, ground - 254, x + 180, ground - 238), fill=ink, width=3 * SS)
    p.d.chord(s(x + 174, ground - 276, x + 188, ground - 248), 90, 270, fill=ink)
    p.d.rectangle(s(x + 179, ground - 270, x + 182, ground - 252), fill=ink)
    # the awning: red and white stripes with a scalloped edge (torn when boarded)
    stripes = 10
    for i in range(stripes):
        if boarded and i in (2, 3, 7):
            continue
        c = (220, 60, 60) if i % 2 == 0 else (255, 250, 245)
        if boarded:
            c = (160, 100, 95) if i % 2 == 0 else (210, 200, 190)
        x0 = x - 10 + i * 32
        p.d.polygon(s(x0 + 6, ground - 205, x0 + 38, ground - 205, x0 + 32, ground - 160, x0, ground - 160), fill=c)
        p.d.pieslice(s(x0, ground - 176, x0 + 32, ground - 144), 0, 180, fill=c)
    # windows and the door
    for wx in (x + 25, x + 205):
        p.d.rectangle(s(wx, ground - 130, wx + 70, ground - 70), fill=(120, 190, 235) if not boarded else (80, 80, 90),
                      outline=(90, 60, 40), width=3 * SS)
        if boarded:
            p.d.line(s(wx - 8, ground - 120, wx + 78, ground - 84), fill=(150, 110, 70), width=9 * SS)
            p.d.line(s(wx - 8, ground - 84, wx + 78, ground - 120), fill=(150, 110, 70), width=9 * SS)
    p.d.rectangle(s(x + 120, ground - 120, x + 180, ground), fill=(140, 90, 55) if not boarded else (110, 80, 60),
                  outline=(90, 60, 40), width=3 * SS)
    p.d.ellipse(s(x + 166, ground - 64, x + 174, ground - 56), fill=(250, 210, 90))
    if boarded:
        p.d.line(s(x + 112, ground - 100, x + 188, ground - 40), fill=(150, 110, 70), width=10 * SS)


def person(p, x, ground, k, shirt, hair, kind="plain", wave=False, tray=False):
    """A standing figure: legs, body, arms, a round head with hair and a smile; Grandpa has a beard and glasses."""
    body_top = ground - 150 * k
    p.d.rectangle(s(x - 20 * k, ground - 60 * k, x - 5 * k, ground), fill=(60, 70, 110))
    p.d.rectangle(s(x + 5 * k, ground - 60 * k, x + 20 * k, ground), fill=(60, 70, 110))
    p.d.rounded_rectangle(s(x - 32 * k, body_top, x + 32 * k, ground - 50 * k), round(14 * k * SS), fill=shirt)
    if kind == "grandpa":
        p.d.rectangle(s(x - 22 * k, body_top + 20 * k, x + 22 * k, ground - 50 * k), fill=(255, 255, 255))
    # arms
    p.d.line(s(x - 30 * k, body_top + 14 * k, x - 46 * k, body_top + 70 * k), fill=shirt, width=round(13 * k * SS))
    if wave:
        p.d.line(s(x + 30 * k, body_top + 14 * k, x + 58 * k, body_top - 30 * k), fill=shirt, width=round(13 * k * SS))
        p.d.ellipse(s(x + 50 * k, body_top - 46 * k, x + 68 * k, body_top - 28 * k), fill=SKIN)
    elif tray:
        p.d.line(s(x + 30 * k, body_top + 14 * k, x + 60 * k, body_top + 30 * k), fill=shirt, width=round(13 * k * SS))
        p.d.ellipse(s(x + 40 * k, body_top + 14 * k, x + 110 * k, body_top + 26 * k), fill=(200, 200, 210))
        p.d.chord(s(x + 50 * k, body_top - 8 * k, x + 100 * k, body_top + 30 * k), 180, 360, fill=(250, 160, 60))
    else:
        p.d.line(s(x + 30 * k, body_top + 14 * k, x + 46 * k, body_top + 70 * k), fill=shirt, width=round(13 * k * SS))
    # head
    hy = body_top - 40 * k
    r = 36 * k
    if kind == "girl":
        p.d.ellipse(s(x - r - 8 * k, hy - r - 4 * k, x + r + 8 * k, hy + r + 26 * k), fill=hair)
    p.d.ellipse(s(x - r, hy - r, x + r, hy + r), fill=SKIN)
    if kind == "grandpa":
        p.d.chord(s(x - r, hy - r, x + r, hy + r * 0.2), 180, 360, fill=(245, 225, 200))
        p.d.pieslice(s(x - r - 6 * k, hy - r * 0.6, x - r * 0.3, hy + r * 0.4), 90, 270, fill=hair)
        p.d.pieslice(s(x + r * 0.3, hy - r * 0.6, x + r + 6 * k, hy + r * 0.4), 270, 90, fill=hair)
        p.d.chord(s(x - r * 0.9, hy - r * 0.1, x + r * 0.9, hy + r * 1.5), 0, 180, fill=(245, 245, 245))
        for ex in (x - 13 * k, x + 13 * k):
            p.d.ellipse(s(ex - 10 * k, hy - 12 * k, ex + 10 * k, hy + 6 * k), outline=(70, 60, 60), width=round(2 * k * SS))
            p.d.ellipse(s(ex - 3 * k, hy - 6 * k, ex + 3 * k, hy), fill=(50, 40, 40))
    else:
        p.d.chord(s(x - r - 2 * k, hy - r - 4 * k, x + r + 2 * k, hy + r * 0.1), 180, 360, fill=hair)
        for ex in (x - 13 * k, x + 13 * k):
            p.d.ellipse(s(ex - 4 * k, hy - 2 * k, ex + 4 * k, hy + 6 * k), fill=(50, 40, 40))
        p.d.arc(s(x - 12 * k, hy + 6 * k, x + 12 * k, hy + 22 * k), 20, 160, fill=(170, 60, 60), width=round(3 * k * SS))


def table(p, x, ground, k=1.0, umbrella=(60, 150, 210)):
    p.d.line(s(x, ground - 200 * k, x, ground), fill=(120, 90, 60), width=round(5 * k * SS))
    p.d.chord(s(x - 90 * k, ground - 250 * k, x + 90 * k, ground - 150 * k), 180, 360, fill=umbrella)
    p.d.rectangle(s(x - 60 * k, ground - 70 * k, x + 60 * k, ground - 60 * k), fill=(150, 105, 65))
    p.d.line(s(x, ground - 60 * k, x, ground), fill=(120, 85, 55), width=round(8 * k * SS))
    for px, c in ((x - 30 * k, (250, 120, 90)), (x + 25 * k, (250, 220, 120))):
        p.d.ellipse(s(px - 16 * k, ground - 84 * k, px + 16 * k, ground - 68 * k), fill=(255, 255, 255))
        p.d.ellipse(s(px - 10 * k, ground - 82 * k, px + 10 * k, ground - 72 * k), fill=c)


def boat(p, x, y, k, hull=(200, 80, 60), sail=(255, 250, 240), rider=None):
    p.d.polygon(s(x - 80 * k, y, x + 80 * k, y, x + 55 * k, y + 36 * k, x - 55 * k, y + 36 * k), fill=hull,
                outline=(90, 40, 30))
    p.d.line(s(x, y, x, y - 130 * k), fill=(110, 80, 50), width=round(5 * k * SS))
    p.d.polygon(s(x + 4 * k, y - 125 * k, x + 4 * k, y - 14 * k, x + 70 * k, y - 14 * k), fill=sail)
    if rider:
        person(p, x - 34 * k, y + 4 * k, k * 0.55, rider[0], rider[1], rider[2])


def birds(p, pts):
    for x, y in pts:
        p.d.arc(s(x - 14, y, x, y + 10), 200, 340, fill=(60, 60, 70), width=3 * SS)
        p.d.arc(s(x, y, x + 14, y + 10), 200, 340, fill=(60, 60, 70), width=3 * SS)


def ground_strip(p, y, colour=(130, 190, 95), path=(235, 210, 160)):
    p.d.rectangle(s(0, y, W, H), fill=colour)
    p.d.polygon(s(230, y, 410, y, 520, H, 120, H), fill=path)


# ---- the intro film


def summer(phase):
    p = Pic((110, 190, 245), (200, 235, 255))
    sun(p, 500, 150, 55)
    cloud(p, 60 + phase * 12, 180, 1.0)
    cloud(p, 330 - phase * 10, 110, 0.7)
    sea(p, 560, (60, 150, 215), phase)
    island(p, 320, 470, 330)
    restaurant(p, 170, 620)
    palm(p, 80, 640, 1.1)
    palm(p, 560, 630, 0.9)
    p.d.rectangle(s(0, 700, W, H), fill=(240, 215, 150))
    person(p, 330, 800, 1.5, (90, 140, 200), GRANDPA_HAIR, "grandpa", wave=True)
    birds(p, [(200 + phase * 10, 260), (240 + phase * 10, 240)])
    return p.finish()


def friends(phase):
    p = Pic((120, 195, 245), (215, 240, 255))
    sun(p, 90, 120, 45)
    sea(p, 430, (60, 150, 215), phase)
    boat(p, 470 + phase * 8, 470, 0.8, rider=((240, 120, 80), (90, 60, 40), "plain"))
    boat(p, 150 - phase * 6, 500, 0.6, hull=(60, 120, 190))
    # the terrace
    p.d.rectangle(s(0, 560, W, H), fill=(215, 170, 120))
    for x in range(0, W, 64):
        p.d.line(s(x, 560, x - 40, H), fill=(190, 145, 100), width=2 * SS)
    table(p, 140, 740, 1.0, (230, 80, 80))
    table(p, 470, 740, 1.0, (60, 150, 210))
    person(p, 70, 795, 1.0, (240, 180, 60), (90, 60, 40), "plain")
    person(p, 210, 800, 1.0, (200, 90, 160), (40, 30, 30), "girl")
    person(p, 400, 800, 1.0, (90, 180, 120), (230, 190, 90), "girl")
    person(p, 560, 795, 1.0, (120, 110, 210), (60, 40, 30), "plain")
    person(p, 310, 690, 1.2, (90, 140, 200), GRANDPA_HAIR, "grandpa", tray=True)
    return p.finish()


def long_ago(phase):
    # The first scene, faded: sepia tones and a dark rim, as an old photograph.
    img = summer(phase).convert("L")
    sepia = Image.merge("RGB", (img.point(lambda v: min(255, round(v * 1.05 + 20))),
                                img.point(lambda v: round(v * 0.88 + 12)),
                                img.point(lambda v: round(v * 0.66))))
    rim = Image.new("L", (W, H), 0)
    rd = ImageDraw.Draw(rim)
    for i in range(40):
        rd.rounded_rectangle([i * 3, i * 3, W - 1 - i * 3, H - 1 - i * 3], 40, outline=round(150 - i * 3.7), width=3)
    return Image.composite(Image.new("RGB", (W, H), (40, 28, 18)), sepia, rim)


# ---- the town's first-entry film


def island_scene(phase):
    p = Pic((100, 185, 245), (195, 232, 255))
    sun(p, 120, 140, 50)
    cloud(p, 380 + phase * 10, 150, 0.9)
    sea(p, 600, (55, 145, 210), phase)
    island(p, 320, 480, 340)
    house(p, 40, 640, 90, 90, (250, 220, 160), (80, 120, 190))
    restaurant(p, 170, 640)
    house(p, 500, 640, 100, 100, (190, 225, 200), (200, 90, 70))
    palm(p, 20, 660, 0.8)
    palm(p, 610, 650, 0.8)
    boat(p, 120 + phase * 10, 760, 0.7)
    boat(p, 500 - phase * 8, 800, 0.6, hull=(60, 120, 190))
    birds(p, [(300 + phase * 10, 260), (340 + phase * 10, 280), (380 + phase * 10, 255)])
    return p.finish()


def storm(phase):
    p = Pic((40, 45, 60), (90, 95, 110))
    for i, (x, y, k) in enumerate(((40, 120, 1.6), (330, 90, 1.8), (160, 240, 1.4), (450, 260, 1.3))):
        cloud(p, x + (phase * 14 if i % 2 else -phase * 14), y, k, (70 + i * 8, 72 + i * 8, 90 + i * 8))
    if phase:
        p.d.line(s(420, 300, 380, 400, 420, 400, 360, 540), fill=(255, 240, 150), width=6 * SS, joint="curve")
    sea(p, 560, (45, 70, 95), phase, crest=(170, 185, 200))
    island(p, 320, 500, 300, (70, 105, 70), (150, 140, 110))
    restaurant(p, 180, 620, boarded=False)
    boat(p, 90 - phase * 20, 720, 0.8, hull=(120, 60, 50), sail=(200, 200, 200),
         rider=((200, 90, 160), (40, 30, 30), "girl"))
    boat(p, 540 + phase * 20, 760, 0.7, hull=(60, 80, 120), sail=(200, 200, 200),
         rider=((240, 180, 60), (90, 60, 40), "plain"))
    for i in range(90):
        x = (i * 71 + phase * 23) % W
        y = (i * 137 + phase * 41) % 1000
        p.d.line(s(x, y, x - 14, y + 40), fill=(170, 185, 210), width=2 * SS)
    return p.finish()


def empty(phase):
    p = Pic((150, 160, 175), (205, 210, 215))
    cloud(p, 40 + phase * 8, 150, 1.3, (225, 228, 232))
    cloud(p, 360 - phase * 8, 110, 1.1, (225, 228, 232))
    ground_strip(p, 660, (130, 160, 105), (200, 185, 150))
    restaurant(p, 170, 690, boarded=True)
    # weeds along the wall, a fallen chair, and no one about
    for x in range(160, 480, 22):
        p.d.polygon(s(x, 690, x + 8, 650 - (x * 7) % 25, x + 16, 690), fill=(90, 130, 70))
    p.d.line(s(80, 780, 150, 800), fill=(130, 95, 60), width=8 * SS)
    p.d.line(s(95, 740, 110, 790), fill=(130, 95, 60), width=8 * SS)
    p.d.line(s(130, 745, 140, 795), fill=(130, 95, 60), width=8 * SS)
    p.d.rectangle(s(470, 700, 600, 720), fill=(150, 110, 70))
    p.d.line(s(535, 720, 535, 780), fill=(120, 85, 55), width=6 * SS)
    # a leaf blown across
    lx = 300 + phase * 60
    p.d.ellipse(s(lx, 560 - phase * 20, lx + 26, 572 - phase * 20), fill=(180, 140, 60))
    return p.finish()


def letter(phase):
    p = Pic((35, 40, 70), (60, 70, 110))
    # a window over a city at night
    p.d.rectangle(s(90, 90, 550, 470), fill=(30, 35, 70), outline=(120, 90, 60), width=14 * SS)
    p.d.line(s(320, 90, 320, 470), fill=(120, 90, 60), width=10 * SS)
    for i in range(9):
        x, h = 110 + i * 48, 110 + (i * 53) % 150
        p.d.rectangle(s(x, 460 - h, x + 40, 460), fill=(55, 60, 95))
        for wy in range(460 - h + 14, 450, 30):
            lit = (i + wy // 30 + phase) % 3 == 0
            p.d.rectangle(s(x + 10, wy, x + 18, wy + 10), fill=(250, 220, 120) if lit else (70, 75, 110))
    p.d.ellipse(s(440, 120, 490, 170), fill=(245, 240, 210))
    # the table and the letter on it
    p.d.rectangle(s(0, 560, W, H), fill=(150, 100, 65))
    p.d.line(s(0, 560, W, 560), fill=(110, 70, 45), width=6 * SS)
    p.d.polygon(s(150, 600, 500, 580, 520, 820, 170, 840), fill=(250, 245, 230), outline=(170, 150, 120))
    for i in range(6):
        y = 630 + i * 30
        p.d.line(s(190, y + 3, 460 - (i % 3) * 40, y - 6), fill=(120, 120, 140), width=3 * SS)
    # the island drawn in the corner of the letter and the red seal
    p.d.chord(s(360, 760, 480, 820), 180, 360, fill=(120, 185, 90))
    p.d.ellipse(s(290, 780, 340, 830), fill=(200, 50, 50))
    p.d.ellipse(s(302, 792, 328, 818), outline=(240, 120, 110), width=3 * SS)
    # the envelope beside it and a cup of tea with steam
    p.d.polygon(s(20, 700, 140, 680, 150, 790, 30, 810), fill=(235, 215, 175), outline=(170, 140, 100))
    p.d.line(s(20, 700, 85, 750, 140, 680), fill=(170, 140, 100), width=3 * SS)
    p.d.rounded_rectangle(s(540, 640, 610, 720), 12 * SS, fill=(240, 240, 245))
    for i in range(2):
        x = 560 + i * 26
        p.d.arc(s(x - 10, 570 - phase * 8, x + 10, 620 - phase * 8), 90, 270, fill=(220, 220, 230), width=3 * SS)
    return p.finish()


def boat_home(phase):
    p = Pic((250, 170, 120), (255, 225, 170))
    sun(p, 320, 560, 70, (255, 200, 90))
    cloud(p, 40, 160, 0.9, (255, 220, 200))
    cloud(p, 420, 220, 0.8, (255, 220, 200))
    sea(p, 560, (70, 130, 190), phase, crest=(255, 225, 190))
    island(p, 450, 520, 170)
    house(p, 400, 560, 60, 50, (250, 230, 200), (200, 70, 50))
    palm(p, 520, 570, 0.6)
    birds(p, [(150 + phase * 12, 330), (190 + phase * 12, 310)])
    boat(p, 230, 800 + phase * 6, 1.5, hull=(200, 80, 60), sail=(255, 250, 240),
         rider=((80, 150, 220), HEROINE_HAIR, "girl"))
    return p.finish()


SCENES = {"summer": summer, "friends": friends, "long_ago": long_ago, "island": island_scene, "storm": storm,
          "empty": empty, "letter": letter, "boat": boat_home}


def frame_list(film, duration, scenes):
    """One entry every 1 / FPS seconds: the scene whose first second has come, phase a or b by the second."""
    out = []
    for i in range(round(duration * FPS)):
        t = i / FPS
        name = [n for n, first in scenes if first <= t + 1e-9][-1]
        out.append("Video/%s/%s_%s_%s" % (film, film, name, "ab"[int(t) % 2]))
    return out


def main():
    for film, (duration, colour, scenes) in FILMS.items():
        folder = os.path.join(VIDEO, film)
        os.makedirs(folder, exist_ok=True)
        for name, _ in scenes:
            for phase in (0, 1):
                SCENES[name](phase).save(os.path.join(folder, "%s_%s_%s.png" % (film, name, "ab"[phase])),
                                         optimize=True)
        definition = {"duration": duration, "width": W, "height": H, "color": colour,
                      "frames": frame_list(film, duration, scenes)}
        with open(os.path.join(VIDEO, film + ".json"), "w") as f:
            json.dump(definition, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
