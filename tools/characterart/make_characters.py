#!/usr/bin/env python3
"""Writes the town cast: models, clips, pictures and their table rows (the output is committed; run again
only to change it; same seed, same bytes):

  data/Prefab/Character/<resName>.json     a model per character: a legacy Animation on the model's root,
                                           a bone tree (Root/Hips with the legs, Body with the head and arms;
                                           the cat: Root/Body with head, tail and four legs) and a
                                           MeshRenderer on every bone, its picture in three views
  data/Anim/Character/<clip>.json          the clips: wait, walk, sitwait (looping) and the actions (played
                                           once or looping; some with authored events "onFrameEvent" and
                                           "onPlayEffect")
  data/Atlas/character/<resName>_<part>_<view>.png   the pictures (front, back, side), 200 pixels a unit
  data/Config/Story/CharacterList.json, CharacterActionList.json, ChaAIAction.json   the rows
  data/Config/Lang/Language_Story_en.json  the restaurant people's names (added when missing)

The heroine's model is "cm_alice_Island" (her island variant, row 89); her clips are named with
"cm_alice_" in the tables and played under their island names ("cm_alice_wave" -> "cm_alice_Island_wave").
Shared actions (ids above 1000000) name a clip relative to the character: resName + "_" + aniName.

Figures stand on their feet at the model's origin and face +z (away from the viewer) at rest; a yaw of
180 shows the front pictures. Every shape is drawn at 4 x supersampling and scaled down. Needs Python 3
with PIL.
"""
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw

import avatar
import props

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
SEED = 4201
SS = 4
PX = 200  # picture pixels per world unit

HEROINE = "海岛爱丽丝"


def save_json(obj, *parts, compact=False):
    path = os.path.join(DATA, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            f.write(obj)
        else:
            json.dump(obj, f, indent=1, ensure_ascii=False)
            f.write("\n")


def rgba(c, a=255):
    return tuple(c) + (a,)


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c)


class Pic:
    """A picture of w x h world units, drawn in unit coordinates (x right, y up, origin at the centre)."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.pw, self.ph = max(4, round(w * PX)), max(4, round(h * PX))
        self.img = Image.new("RGBA", (self.pw * SS, self.ph * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def pt(self, x, y):
        return ((x / self.w + 0.5) * self.pw * SS, (0.5 - y / self.h) * self.ph * SS)

    def box(self, x0, y0, x1, y1):
        a, b = self.pt(x0, y1), self.pt(x1, y0)
        return [a[0], a[1], b[0], b[1]]

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=0.006):
        self.d.ellipse(self.box(cx - rx, cy - ry, cx + rx, cy + ry), fill=fill, outline=outline,
                       width=int(width * PX * SS) if outline else 0)

    def rect(self, x0, y0, x1, y1, fill, radius=0.0, outline=None, width=0.006):
        self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=radius * PX * SS, fill=fill, outline=outline,
                                 width=int(width * PX * SS) if outline else 0)

    def poly(self, pts, fill):
        self.d.polygon([self.pt(x, y) for x, y in pts], fill=fill)

    def line(self, pts, fill, width):
        self.d.line([self.pt(x, y) for x, y in pts], fill=fill, width=max(1, int(width * PX * SS)), joint="curve")

    def save(self, name):
        out = self.img.resize((self.pw, self.ph), Image.LANCZOS)
        path = os.path.join(DATA, "Atlas", "character", name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        out.save(path, optimize=True)


OUTLINE = (70, 45, 35)


# ---- people

PEOPLE = [
    # id, chaName, gameName, resName, portrait, clip prefix (as the tables name clips), scale, look
    dict(id=89, chaName=HEROINE, gameName="Name_Heroine", resName="cm_alice_Island", potraitName="heroine_smile",
         prefix="cm_alice_", scale=1.0, skin=(255, 222, 196), hair=(168, 72, 42), top=(238, 108, 96),
         bottom=(66, 96, 176), shoe=(92, 56, 44), style="ponytail", skirt=True,
         actions=[(89, "wave", "wave"), (102, "cheer", "cheer"), (103, "think", "think"), (104, "nod", "nod")],
         encourage=[89, 102, 1000001], sitId=105),
    dict(id=1, chaName="Grandpa Oren", gameName="Name_Grandpa", resName="cm_oren", potraitName="oren_smile",
         prefix="cm_oren_", scale=1.04, skin=(240, 204, 172), hair=(226, 226, 232), top=(72, 134, 84),
         bottom=(122, 88, 58), shoe=(64, 44, 36), style="beard", skirt=False, crown="bald",
         actions=[(201, "nod", "nod"), (202, "laugh", "laugh"), (203, "wave", "wave")],
         encourage=[201, 202, 1000003], sitId=204),
    dict(id=3, chaName="Tilly", gameName="Name_Tilly", resName="cm_tilly", potraitName="",
         prefix="cm_tilly_", scale=0.82, skin=(250, 214, 184), hair=(246, 202, 86), top=(150, 92, 192),
         bottom=(150, 92, 192), shoe=(200, 70, 90), style="pigtails", skirt=True,
         actions=[(301, "jump", "jump"), (302, "wave", "wave"), (303, "cheer", "cheer")],
         encourage=[301, 302, 1000002], sitId=304),
]

# The restaurant's own people: a body for each staff member and guest who is not one of the cast above,
# so that every NPC on a map at once has a body of its own (the character layer keeps one NPC body per
# character id). They play the shared actions only. (id, chaName, resName, scale, skin, hair, top,
# bottom, shoes, hair style, skirt); tools/restaurantart/make_restaurant.py gives them their NPC rows.
RESTAURANT_PEOPLE = [
    (111, "Marco", "cm_marco", 1.0, (236, 196, 160), (70, 50, 40), (240, 240, 236), (40, 44, 60), (30, 30, 34), "short", False),
    (112, "Rosa", "cm_rosa", 0.96, (214, 160, 120), (40, 30, 30), (220, 70, 90), (50, 50, 70), (120, 40, 50), "ponytail", True),
    (113, "Nell", "cm_nell", 0.94, (255, 226, 204), (250, 220, 150), (90, 170, 160), (60, 80, 120), (80, 60, 50), "ponytail", True),
    (114, "Bruno", "cm_bruno", 1.06, (200, 150, 110), (60, 40, 30), (150, 60, 50), (60, 50, 40), (40, 30, 26), "beard", False),
    (115, "Hattie", "cm_hattie", 0.92, (246, 206, 176), (180, 90, 60), (120, 170, 90), (90, 110, 70), (70, 90, 60), "pigtails", True),
    (116, "Felix", "cm_felix", 1.0, (250, 216, 188), (220, 150, 70), (80, 120, 200), (50, 60, 90), (50, 40, 40), "short", False),
    (117, "Ivy", "cm_ivy", 0.95, (170, 120, 90), (30, 24, 24), (250, 180, 60), (90, 60, 110), (110, 60, 120), "pigtails", True),
    (118, "Sam", "cm_sam", 0.98, (232, 190, 150), (110, 70, 40), (100, 180, 220), (70, 70, 80), (60, 50, 50), "short", False),
    (119, "Greta", "cm_greta", 0.93, (255, 220, 196), (210, 210, 216), (180, 110, 170), (110, 80, 120), (90, 70, 90), "ponytail", True),
    (120, "Walter", "cm_walter", 1.04, (236, 200, 170), (150, 150, 156), (90, 110, 150), (110, 90, 70), (60, 44, 36), "beard", False),
    (121, "Lou", "cm_lou", 0.9, (196, 140, 100), (50, 36, 30), (250, 130, 80), (60, 120, 100), (200, 200, 200), "short", False),
    (122, "Mabel", "cm_mabel", 0.95, (244, 208, 180), (120, 70, 50), (230, 120, 150), (70, 90, 130), (150, 80, 70), "ponytail", True),
]
for _id, _name, _res, _scale, _skin, _hair, _top, _bottom, _shoe, _style, _skirt in RESTAURANT_PEOPLE:
    PEOPLE.append(dict(id=_id, chaName=_name, gameName="Name_" + _name, resName=_res, potraitName="",
                       prefix=_res + "_", scale=_scale, skin=_skin, hair=_hair, top=_top, bottom=_bottom, shoe=_shoe,
                       style=_style, skirt=_skirt, actions=[], encourage=[1000001, 1000002, 1000003],
                       sitId=5000 + _id))

# Shared actions: the clip is resName + "_" + aniName on whoever plays them.
SHARED = [(1000001, "wave"), (1000002, "cheer"), (1000003, "nod")]

# Sizes of the parts (world units) and where the bones stand.
HEAD = (0.36, 0.36)
TORSO = (0.38, 0.48)
ARM = (0.1, 0.36)
LEG = (0.13, 0.47)
HIP_Y = 0.46
# A leg hangs from the hip to the ground: its picture's lower edge on the figure's origin, so the soles
# touch the ground the projected shadows start from.
LEG_Y = LEG[1] / 2 - HIP_Y
# An arm hangs from its shoulder joint with the sleeve's top well above the joint, so an arm raised over
# the head still meets the body at the shoulder.
ARM_Y = -0.11
# The shoulder joints stand just inside the torso's sides.
SHOULDER_X = 0.18
# The hand overlaps the sleeve's end, so it never shows apart from the arm.
HAND_Y = -0.125


def head_pictures(p, res):
    skin, hair = p["skin"], p["hair"]
    w, h = HEAD
    ol = rgba(OUTLINE)
    # Front: the face, eyes, cheeks and mouth under the hair.
    f = Pic(w, h)
    if p["style"] == "ponytail":
        f.ellipse(0.13, 0.02, 0.05, 0.1, rgba(shade(hair, 0.85)))
    if p["style"] == "pigtails":
        for sx in (-1, 1):
            f.ellipse(sx * 0.15, -0.02, 0.035, 0.07, rgba(hair), ol)
    f.ellipse(0, -0.01, 0.14, 0.145, rgba(skin), ol)
    if p["style"] == "beard" and p.get("crown") == "bald":
        # A bald crown with white tufts over the ears and bushy brows: no flat dome of hair that would
        # read as a cap (the dress-up's caps are his to put on).
        for sx in (-1, 1):
            f.ellipse(sx * 0.128, 0.025, 0.026, 0.045, rgba(hair))
            f.ellipse(sx * 0.112, 0.068, 0.024, 0.03, rgba(hair))
            f.ellipse(sx * 0.055, 0.042, 0.032, 0.012, rgba(hair))
        f.ellipse(-0.045, 0.1, 0.03, 0.012, rgba(shade(skin, 1.06)))
    elif p["style"] == "beard":
        f.ellipse(0, 0.1, 0.13, 0.055, rgba(hair))
    if p["style"] == "beard":
        f.poly([(-0.13, -0.02), (0.13, -0.02), (0.09, -0.12), (0, -0.16), (-0.09, -0.12)], rgba(hair))
        f.rect(-0.05, -0.06, 0.05, -0.035, rgba(shade(skin, 0.7)), radius=0.01)
    else:
        f.poly([(-0.15, 0.02), (-0.12, 0.12), (0, 0.16), (0.12, 0.12), (0.15, 0.02), (0.06, 0.07), (-0.08, 0.06)],
               rgba(hair))
        f.ellipse(0.02, -0.075, 0.035, 0.018, rgba((200, 80, 80)))
    for sx in (-1, 1):
        f.ellipse(sx * 0.055, 0.0, 0.018, 0.026, rgba((50, 40, 40)))
        f.ellipse(sx * 0.05, 0.008, 0.006, 0.008, rgba((255, 255, 255)))
        f.ellipse(sx * 0.09, -0.045, 0.022, 0.014, rgba((250, 150, 140), 150))
    f.save(res + "_head_front")
    # Back: all hair.
    b = Pic(w, h)
    if p["style"] == "pigtails":
        for sx in (-1, 1):
            b.ellipse(sx * 0.15, -0.02, 0.035, 0.07, rgba(hair), ol)
    b.ellipse(0, -0.01, 0.14, 0.145, rgba(hair if p["style"] != "beard" else skin), ol)
    if p["style"] == "beard":
        b.poly([(-0.14, -0.02), (0.14, -0.02), (0.12, 0.06), (-0.12, 0.06)], rgba(hair))
    if p["style"] == "ponytail":
        b.ellipse(0, -0.09, 0.045, 0.08, rgba(shade(hair, 0.85)), ol)
        b.ellipse(0, 0.0, 0.03, 0.02, rgba((240, 200, 80)))
    b.line([(-0.06, 0.1), (0.0, 0.03), (0.06, 0.1)], rgba(shade(hair, 0.8)), 0.008)
    b.save(res + "_head_back")
    # Side, facing right: the profile with one eye and the hair behind.
    s = Pic(w, h)
    if p["style"] == "ponytail":
        s.ellipse(-0.13, -0.04, 0.045, 0.085, rgba(shade(hair, 0.85)), ol)
    if p["style"] == "pigtails":
        s.ellipse(-0.1, -0.03, 0.035, 0.07, rgba(hair), ol)
    s.ellipse(0, -0.01, 0.13, 0.145, rgba(skin), ol)
    s.ellipse(0.125, -0.02, 0.025, 0.02, rgba(skin))
    if p["style"] == "beard" and p.get("crown") == "bald":
        s.ellipse(-0.09, 0.025, 0.035, 0.05, rgba(hair))
        s.ellipse(-0.075, 0.068, 0.03, 0.03, rgba(hair))
        s.ellipse(0.075, 0.042, 0.03, 0.012, rgba(hair))
    elif p["style"] == "beard":
        s.poly([(-0.06, 0.13), (0.05, 0.15), (0.09, 0.12), (-0.12, 0.08)], rgba(hair))
    if p["style"] == "beard":
        s.poly([(-0.02, -0.02), (0.12, -0.04), (0.08, -0.13), (0.0, -0.15)], rgba(hair))
    else:
        s.poly([(-0.14, 0.04), (-0.1, 0.12), (0.02, 0.16), (0.1, 0.12), (0.06, 0.07), (-0.04, 0.04), (-0.13, -0.1)],
               rgba(hair))
        s.ellipse(0.085, -0.075, 0.018, 0.012, rgba((200, 80, 80)))
    s.ellipse(0.07, 0.0, 0.016, 0.025, rgba((50, 40, 40)))
    s.ellipse(0.065, -0.045, 0.02, 0.013, rgba((250, 150, 140), 150))
    s.save(res + "_head_side")


def trousers_seat(t, view, half, colour, belt=True, over_top=False):
    """The top of a pair of trousers on a torso picture, from the waist to where the legs take over: the
    hips narrowing to the legs' outer edges, parted between the legs up to the crotch in front and behind,
    a belt (or a plain waistband), and the fly, the pockets or the side seam. Drawn before a top, the
    trousers reach up under its hem (at -0.05) and the band peeks out below it; drawn over one
    (`over_top`), they begin with the band a little above the hem. The lower edge carries no outline, so
    the seat runs on into the trouser legs."""
    ol, seam = rgba(OUTLINE), rgba(shade(colour, 0.7))
    band_top = -0.015 if over_top else -0.048
    waist, top, bottom = half * 0.88, band_top if over_top else 0.0, -0.2
    if view == "side":
        leg = half * 0.8
        outline = [(-leg, bottom), (-waist, -0.08), (-waist, top), (waist, top), (waist, -0.08), (leg, bottom)]
        shape = outline
    else:  # parted between the legs, whose inner edges stand 0.035 from the middle and outer ones 0.115
        leg, crotch = 0.118, -0.13
        parted = [(0.035, bottom), (0.03, -0.15), (0.015, crotch + 0.004), (0.0, crotch),
                  (-0.015, crotch + 0.004), (-0.03, -0.15), (-0.035, bottom)]
        shape = [(-leg, bottom), (-waist, -0.08), (-waist, top), (waist, top), (waist, -0.08), (leg, bottom)] + parted
        outline = None
    t.poly(shape, rgba(colour))
    if outline:
        t.line(outline, ol, 0.006)
    else:
        t.line(shape[:6], ol, 0.006)
        t.line(parted, ol, 0.006)
    band = (band_top - 0.04, band_top)
    if belt:
        t.rect(-waist, band[0], waist, band[1], rgba(shade(colour, 0.5)), radius=0.006, outline=ol, width=0.004)
    else:
        t.rect(-waist, band[0], waist, band[1], rgba(shade(colour, 0.85)), radius=0.006, outline=seam, width=0.004)
    if view == "front":
        if belt:
            t.rect(-0.024, band[0] + 0.003, 0.024, band[1] - 0.003, rgba((222, 184, 78)), radius=0.006)
            t.rect(-0.012, band[0] + 0.012, 0.012, band[1] - 0.012, rgba(shade(colour, 0.5)))
        t.line([(0.014, band[0]), (0.014, -0.115), (0.0, crotch)], seam, 0.005)  # the fly
        for sx in (-1, 1):  # the pockets' slanted openings
            t.line([(sx * waist * 0.58, band[0]), (sx * waist * 0.9, -0.118)], seam, 0.005)
    elif view == "back":
        t.line([(0.0, band[0]), (0.0, crotch)], seam, 0.005)  # the seat seam
        for sx in (-1, 1):  # the back pockets
            t.rect(sx * 0.075 - 0.03, -0.15, sx * 0.075 + 0.03, -0.1, rgba(shade(colour, 0.9)), radius=0.008,
                   outline=seam, width=0.004)
    else:
        t.line([(0.0, band[0]), (0.0, bottom)], seam, 0.005)  # the side seam
        t.line([(waist * 0.35, band[0]), (waist * 0.9, -0.13)], seam, 0.005)  # the pocket


def trouser_leg(leg, colour, view):
    """A trouser leg down to the shoe, with a pressed crease down its front (or its side). Its top, under
    the trousers' seat, has no outline across it, so a leg drawn over the seat shows no hem there."""
    leg.rect(-0.04, -0.17, 0.04, 0.22, rgba(colour))
    for sx in (-1, 1):
        leg.line([(sx * 0.037, 0.22), (sx * 0.037, -0.17)], rgba(OUTLINE), 0.006)
    leg.line([(0.004 if view == "side" else 0.0, 0.2), (0.004 if view == "side" else 0.0, -0.16)],
             rgba(shade(colour, 0.78)), 0.005)


def torso_pictures(p, res):
    top, bottom = p["top"], p["bottom"]
    w, h = TORSO
    ol = rgba(OUTLINE)
    for view in ("front", "back", "side"):
        t = Pic(w, h)
        half = 0.12 if view == "side" else 0.16
        if p["skirt"]:
            t.poly([(-half * 0.85, -0.02), (half * 0.85, -0.02), (half * 1.15, -0.23), (-half * 1.15, -0.23)],
                   rgba(bottom))
        else:
            trousers_seat(t, view, half, bottom)
        t.rect(-half, -0.05, half, 0.2, rgba(top), radius=0.06, outline=ol)
        if p["style"] == "beard" and view != "back":
            # A cream shirt under the open vest.
            t.poly([(-0.035, 0.2), (0.035, 0.2), (0.02, -0.04), (-0.02, -0.04)] if view == "front" else
                   [(0.05, 0.19), (0.11, 0.19), (0.1, -0.04), (0.06, -0.04)], rgba((246, 236, 210)))
        if view == "front":
            t.ellipse(0, 0.19, 0.05, 0.022, rgba(p["skin"]))
            if p["skirt"]:
                t.rect(-half, -0.06, half, -0.03, rgba(shade(top, 0.75)), radius=0.01)
            else:
                for y in (0.13, 0.06, -0.01):
                    t.ellipse(0.0, y, 0.01, 0.01, rgba((240, 220, 120)))
        t.save("%s_torso_%s" % (res, view))


def limb_pictures(p, res):
    ol = rgba(OUTLINE)
    a = Pic(*ARM)
    a.rect(-0.04, -0.1, 0.04, 0.17, rgba(p["top"]), radius=0.035, outline=ol)
    a.ellipse(0, HAND_Y, 0.035, 0.035, rgba(p["skin"]), ol)
    a.save(res + "_arm")
    for view in ("front", "side"):
        leg = Pic(*LEG)
        if p["skirt"]:
            leg.rect(-0.04, -0.17, 0.04, 0.22, rgba(p["skin"]), radius=0.03, outline=ol)
        else:
            trouser_leg(leg, p["bottom"], view)
        if view == "side":
            leg.rect(-0.045, -0.23, 0.063, -0.17, rgba(p["shoe"]), radius=0.025)
        else:
            leg.rect(-0.05, -0.23, 0.05, -0.17, rgba(p["shoe"]), radius=0.025)
        leg.save("%s_leg_%s" % (res, view))


def part(name, sprite, size, offset, back=None, side=None):
    sub = {"name": name, "sprite": sprite, "size": [round(v, 4) for v in size],
           "offset": [round(v, 4) for v in offset]}
    if back:
        sub["backSprite"] = back
    if side:
        sub["sideSprite"] = side
    return {"type": "MeshRenderer", "fields": {"sortingOrder": 5, "mesh": {"name": name, "subMeshes": [sub]}}}


def bone(name, pos, comps=None, children=None):
    # As a shown figure has them: objects with a mesh on "Character" (the layer the town's cameras draw
    # and the projected shadow takes), all others on "TownView".
    o = {"name": name, "layer": "Character" if comps else "TownView", "transform": {"pos": [round(v, 4) for v in pos]},
         "components": comps or []}
    if children:
        o["children"] = children
    return o


def person_model(p):
    res, k = p["resName"], p["scale"]
    sc = lambda v: tuple(x * k for x in v)
    head = part("Head", res + "_head_front", sc(HEAD), sc((0, 0.15, 0)), res + "_head_back", res + "_head_side")
    torso = part("Torso", res + "_torso_front", sc(TORSO), sc((0, 0.15, 0)), res + "_torso_back", res + "_torso_side")
    arm = lambda n: part(n, res + "_arm", sc(ARM), sc((0, ARM_Y, 0)))
    leg = lambda n: part(n, res + "_leg_front", sc(LEG), sc((0, LEG_Y, 0)), None, res + "_leg_side")
    hips = bone("Hips", sc((0, HIP_Y, 0)), [], [
        bone("LegL", sc((-0.075, 0, 0)), [leg("LegL")]),
        bone("LegR", sc((0.075, 0, 0)), [leg("LegR")]),
        bone("Body", (0, 0, 0), [torso], [
            bone("Head", sc((0, 0.34, 0)), [head]),
            bone("ArmL", sc((-SHOULDER_X, 0.31, 0.04)), [arm("ArmL")]),
            bone("ArmR", sc((SHOULDER_X, 0.31, 0.04)), [arm("ArmR")]),
        ]),
    ])
    return {"name": res, "layer": "TownView", "transform": {},
            "components": [{"type": "Animation", "fields": {"playAutomatically": False, "wrapMode": 2}}],
            "children": [bone("Root", (0, 0, 0), [], [hips])]}


# ---- the cat

CAT = dict(id=4, chaName="Pip", gameName="Name_Pip", resName="cm_pip", potraitName="", prefix="cm_pip_",
           fur=(236, 150, 62), belly=(252, 236, 214), actions=[(401, "stretch", "stretch"), (402, "nod", "nod")],
           encourage=[401, 402, 401], sitId=403)
CAT_BODY = (0.44, 0.26)
CAT_HEAD = (0.26, 0.24)
CAT_TAIL = (0.1, 0.26)
CAT_LEG = (0.07, 0.16)


def cat_pictures(rng):
    c = CAT
    res, fur, belly = c["resName"], c["fur"], c["belly"]
    ol = rgba(OUTLINE)
    stripe = rgba(shade(fur, 0.72))
    stripes = [rng.uniform(-0.16, 0.16) for _ in range(4)]
    for view in ("front", "back", "side"):
        b = Pic(*CAT_BODY)
        if view == "side":
            b.ellipse(0, 0, 0.2, 0.1, rgba(fur), ol)
            b.ellipse(0.02, -0.045, 0.12, 0.04, rgba(belly))
            for x in stripes:
                b.line([(x, 0.095), (x + 0.02, 0.04)], stripe, 0.014)
        else:
            b.ellipse(0, 0, 0.1, 0.1, rgba(fur), ol)
            if view == "front":
                b.ellipse(0, -0.02, 0.06, 0.07, rgba(belly))
            else:
                for x in stripes[:3]:
                    b.line([(x * 0.4, 0.09), (x * 0.4, 0.03)], stripe, 0.014)
        b.save("%s_body_%s" % (res, view))
        h = Pic(*CAT_HEAD)
        ears = [(-0.09, 0.05), (-0.07, 0.115), (-0.02, 0.07)]
        if view == "side":
            h.poly([(-0.05, 0.05), (-0.03, 0.115), (0.02, 0.07)], rgba(fur))
            h.ellipse(0, 0, 0.09, 0.08, rgba(fur), ol)
            h.ellipse(0.075, -0.02, 0.035, 0.03, rgba(belly))
            h.ellipse(0.105, -0.01, 0.01, 0.008, rgba((220, 110, 120)))
            h.ellipse(0.04, 0.015, 0.012, 0.018, rgba((40, 60, 40)))
        else:
            for sx in (-1, 1):
                h.poly([(sx * x, y) for x, y in ears], rgba(fur))
            h.ellipse(0, 0, 0.1, 0.08, rgba(fur), ol)
            if view == "front":
                h.ellipse(0, -0.03, 0.045, 0.03, rgba(belly))
                for sx in (-1, 1):
                    h.ellipse(sx * 0.04, 0.015, 0.013, 0.02, rgba((40, 60, 40)))
                h.ellipse(0, -0.015, 0.012, 0.008, rgba((220, 110, 120)))
            else:
                h.line([(-0.03, 0.07), (-0.02, 0.03)], stripe, 0.012)
                h.line([(0.03, 0.07), (0.02, 0.03)], stripe, 0.012)
        h.save("%s_head_%s" % (res, view))
    t = Pic(*CAT_TAIL)
    t.rect(-0.025, -0.12, 0.025, 0.12, rgba(fur), radius=0.025, outline=ol)
    t.rect(-0.025, 0.07, 0.025, 0.12, rgba(shade(fur, 0.72)), radius=0.025)
    t.save(res + "_tail")
    leg = Pic(*CAT_LEG)
    leg.rect(-0.025, -0.075, 0.025, 0.075, rgba(fur), radius=0.02, outline=ol)
    leg.ellipse(0, -0.06, 0.027, 0.018, rgba(belly))
    leg.save(res + "_leg")


def cat_model():
    res = CAT["resName"]
    views = lambda n: (res + "_" + n + "_front", res + "_" + n + "_back", res + "_" + n + "_side")
    bf, bb, bs = views("body")
    hf, hb, hs = views("head")
    body_y, hip_y = 0.21, -0.04
    # The paws on the ground, as a figure's soles.
    leg = lambda n: part(n, res + "_leg", CAT_LEG, (0, CAT_LEG[1] / 2 - (body_y + hip_y), 0))
    body = bone("Body", (0, body_y, 0), [part("Body", bf, CAT_BODY, (0, 0, 0), bb, bs)], [
        bone("Head", (0, 0.1, 0.19), [part("Head", hf, CAT_HEAD, (0, 0.02, 0), hb, hs)]),
        bone("Tail", (0, 0.04, -0.18), [part("Tail", res + "_tail", CAT_TAIL, (0, 0.11, 0))]),
        bone("LegFL", (-0.06, hip_y, 0.12), [leg("LegFL")]),
        bone("LegFR", (0.06, hip_y, 0.12), [leg("LegFR")]),
        bone("LegBL", (-0.06, hip_y, -0.12), [leg("LegBL")]),
        bone("LegBR", (0.06, hip_y, -0.12), [leg("LegBR")]),
    ])
    return {"name": res, "layer": "TownView", "transform": {},
            "components": [{"type": "Animation", "fields": {"playAutomatically": False, "wrapMode": 2}}],
            "children": [bone("Root", (0, 0, 0), [], [body])]}


# ---- clips

def r4(v):
    return round(v, 4)


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[r4(t), r4(v)] for t, v in keys]}


def clip(name, length, wrap, curves, events=None):
    c = {"name": name, "length": length, "frameRate": 30, "wrapMode": wrap, "curves": curves}
    if events:
        c["events"] = events
    save_json(c, "Anim", "Character", name + ".json")
    return name


def swing(path, prop, amp, length, phase=0.0, base=0.0, steps=8):
    return curve(path, prop, [(length * i / steps, base + amp * math.sin(2 * math.pi * (i / steps + phase)))
                              for i in range(steps + 1)])


H = "Root/Hips"
B = H + "/Body"


def person_clips(p):
    n = p["resName"] + "_"
    k = p["scale"]
    hy = HIP_Y * k
    head_y = 0.34 * k
    out = {}
    out["wait"] = clip(n + "wait", 2.0, "Loop", [
        swing(B, "localScale.y", 0.02, 2.0, base=1.0),
        swing(B + "/Head", "localPosition.y", 0.006, 2.0, 0.1, head_y),
        swing(B + "/ArmL", "localEulerAngles.z", 3, 2.0, 0, -4),
        swing(B + "/ArmR", "localEulerAngles.z", 3, 2.0, 0.5, 4),
    ])
    out["walk"] = clip(n + "walk", 0.8, "Loop", [
        swing(H + "/LegL", "localEulerAngles.x", 28, 0.8),
        swing(H + "/LegR", "localEulerAngles.x", 28, 0.8, 0.5),
        swing(B + "/ArmL", "localEulerAngles.x", 22, 0.8, 0.5),
        swing(B + "/ArmR", "localEulerAngles.x", 22, 0.8),
        curve(H, "localPosition.y", [(0, hy), (0.2, hy + 0.025 * k), (0.4, hy), (0.6, hy + 0.025 * k), (0.8, hy)]),
    ])
    out["sitwait"] = clip(n + "sitwait", 2.0, "Loop", [
        curve(H, "localPosition.y", [(0, hy * 0.62), (2.0, hy * 0.62)]),
        curve(H + "/LegL", "localEulerAngles.x", [(0, -80), (2.0, -80)]),
        curve(H + "/LegR", "localEulerAngles.x", [(0, -80), (2.0, -80)]),
        swing(B, "localScale.y", 0.015, 2.0, base=1.0),
    ])
    actions = {
        "wave": lambda: clip(n + "wave", 1.2, "Once", [
            curve(B + "/ArmR", "localEulerAngles.z", [(0, 0), (0.25, 150), (0.45, 120), (0.65, 150), (0.85, 120),
                                                      (1.2, 0)]),
            swing(B + "/Head", "localEulerAngles.z", 5, 1.2, 0, 0, 4),
        ], [{"time": 0.65, "functionName": "onFrameEvent", "stringParameter": "wave"}]),
        "cheer": lambda: clip(n + "cheer", 1.0, "Once", [
            curve(B + "/ArmL", "localEulerAngles.z", [(0, 0), (0.3, -160), (0.8, -160), (1.0, 0)]),
            curve(B + "/ArmR", "localEulerAngles.z", [(0, 0), (0.3, 160), (0.8, 160), (1.0, 0)]),
            curve(H, "localPosition.y", [(0, hy), (0.3, hy), (0.5, hy + 0.1 * k), (0.7, hy), (1.0, hy)]),
        ], [{"time": 0.5, "functionName": "onPlayEffect", "stringParameter": "cheer_star"}]),
        "nod": lambda: clip(n + "nod", 0.9, "Once", [
            curve(B + "/Head", "localEulerAngles.x", [(0, 0), (0.22, 14), (0.45, 0), (0.67, 14), (0.9, 0)]),
        ]),
        "think": lambda: clip(n + "think", 2.0, "Loop", [
            curve(B + "/ArmR", "localEulerAngles.z", [(0, 35), (2.0, 35)]),
            curve(B + "/ArmR", "localEulerAngles.x", [(0, -70), (2.0, -70)]),
            swing(B + "/Head", "localEulerAngles.z", 6, 2.0),
        ]),
        "laugh": lambda: clip(n + "laugh", 1.2, "Once", [
            curve(B, "localEulerAngles.x", [(0, 0), (0.2, -8), (0.4, 0), (0.6, -8), (0.8, 0), (1.2, 0)]),
            swing(B + "/Head", "localPosition.y", 0.012, 1.2, 0, head_y, 6),
        ], [{"time": 0.2, "functionName": "onFrameEvent", "stringParameter": "laugh"}]),
        "jump": lambda: clip(n + "jump", 0.8, "Once", [
            curve(H, "localPosition.y", [(0, hy), (0.15, hy - 0.03 * k), (0.4, hy + 0.16 * k), (0.65, hy), (0.8, hy)]),
            curve(H + "/LegL", "localEulerAngles.x", [(0, 0), (0.4, -25), (0.65, 0)]),
            curve(H + "/LegR", "localEulerAngles.x", [(0, 0), (0.4, -25), (0.65, 0)]),
            curve(B + "/ArmL", "localEulerAngles.z", [(0, 0), (0.4, -120), (0.8, 0)]),
            curve(B + "/ArmR", "localEulerAngles.z", [(0, 0), (0.4, 120), (0.8, 0)]),
        ]),
    }
    for _id, name, _ani in p["actions"]:
        out[name] = actions[name]()
    for _id, ani in SHARED:
        if ani not in out:
            out[ani] = actions[ani]()
    return out


def cat_clips():
    n = CAT["resName"] + "_"
    legs = ["LegFL", "LegFR", "LegBL", "LegBR"]
    out = {"wait": clip(n + "wait", 2.4, "Loop", [
        swing("Root/Body/Tail", "localEulerAngles.z", 18, 2.4),
        swing("Root/Body", "localScale.y", 0.025, 2.4, base=1.0),
        swing("Root/Body/Head", "localEulerAngles.z", 4, 2.4, 0.25),
    ])}
    out["walk"] = clip(n + "walk", 0.6, "Loop", [
        swing("Root/Body/" + leg, "localEulerAngles.x", 26, 0.6, 0.5 if leg in ("LegFR", "LegBL") else 0)
        for leg in legs] + [swing("Root/Body/Tail", "localEulerAngles.z", 10, 0.6)])
    out["sitwait"] = clip(n + "sitwait", 2.4, "Loop", [
        curve("Root/Body", "localEulerAngles.x", [(0, -25), (2.4, -25)]),
        curve("Root/Body", "localPosition.y", [(0, 0.17), (2.4, 0.17)]),
        curve("Root/Body/LegBL", "localEulerAngles.x", [(0, -60), (2.4, -60)]),
        curve("Root/Body/LegBR", "localEulerAngles.x", [(0, -60), (2.4, -60)]),
        swing("Root/Body/Tail", "localEulerAngles.z", 12, 2.4),
    ])
    out["stretch"] = clip(n + "stretch", 1.6, "Once", [
        curve("Root/Body", "localEulerAngles.x", [(0, 0), (0.5, 18), (1.1, 18), (1.6, 0)]),
        curve("Root/Body/LegFL", "localEulerAngles.x", [(0, 0), (0.5, 45), (1.1, 45), (1.6, 0)]),
        curve("Root/Body/LegFR", "localEulerAngles.x", [(0, 0), (0.5, 45), (1.1, 45), (1.6, 0)]),
        curve("Root/Body/Tail", "localEulerAngles.x", [(0, 0), (0.5, -30), (1.1, -30), (1.6, 0)]),
    ], [{"time": 0.8, "functionName": "onFrameEvent", "stringParameter": "stretch"}])
    out["nod"] = clip(n + "nod", 0.9, "Once", [
        curve("Root/Body/Head", "localEulerAngles.x", [(0, 0), (0.22, 16), (0.45, 0), (0.67, 16), (0.9, 0)]),
    ])
    return out


# ---- tables

def table(rows):
    return "{\"list\":[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n"


def table_name(p, clip_name):
    """The name a table gives a clip: the heroine's clips with "cm_alice_" (the figure plays them under
    her island names)."""
    return clip_name.replace(p["resName"] + "_", p["prefix"], 1)


def main():
    rng = random.Random(SEED)
    char_rows, action_rows = [], []
    for p in PEOPLE:
        head_pictures(p, p["resName"])
        torso_pictures(p, p["resName"])
        limb_pictures(p, p["resName"])
        save_json(person_model(p), "Prefab", "Character", p["resName"] + ".json")
        clips = person_clips(p)
        char_rows.append({"id": p["id"], "chaName": p["chaName"], "gameName": p["gameName"], "resName": p["resName"],
                          "potraitName": p["potraitName"], "waitAniName": table_name(p, clips["wait"]),
                          "walkAniName": table_name(p, clips["walk"]), "walkSpeedMulti": 33, "clothData": "",
                          "chaType": 1, "encourageAction": p["encourage"]})
        for aid, name, _ani in p["actions"]:
            action_rows.append({"id": aid, "chaName": p["chaName"], "actionName": name,
                                "aniName": table_name(p, clips[name]), "equipId": -1})
        action_rows.append({"id": p["sitId"], "chaName": p["chaName"], "actionName": "sitwait",
                            "aniName": table_name(p, clips["sitwait"]), "equipId": -1})
    cat_pictures(rng)
    save_json(cat_model(), "Prefab", "Character", CAT["resName"] + ".json")
    clips = cat_clips()
    char_rows.append({"id": CAT["id"], "chaName": CAT["chaName"], "gameName": CAT["gameName"],
                      "resName": CAT["resName"], "potraitName": "", "waitAniName": clips["wait"],
                      "walkAniName": clips["walk"], "walkSpeedMulti": 40, "clothData": "", "chaType": 3,
                      "encourageAction": CAT["encourage"]})
    for aid, name, _ani in CAT["actions"]:
        action_rows.append({"id": aid, "chaName": CAT["chaName"], "actionName": name, "aniName": clips[name],
                            "equipId": -1})
    action_rows.append({"id": CAT["sitId"], "chaName": CAT["chaName"], "actionName": "sitwait", "aniName": clips["sitwait"],
                        "equipId": -1})
    for aid, ani in SHARED:
        action_rows.append({"id": aid, "chaName": "", "actionName": ani, "aniName": ani, "equipId": -1})
    props.add(char_rows, action_rows)
    action_rows.sort(key=lambda r: r["id"])
    save_json(table(char_rows), "Config", "Story", "CharacterList.json", compact=True)
    save_json(table(action_rows), "Config", "Story", "CharacterActionList.json", compact=True)
    # The story AI's action rows: which character action each plays.
    save_json(table([
        {"id": 1, "ChaID": 89, "AniID": 89, "TextKey": "ai_alice_arrive_1|ai_alice_arrive_2", "Type": 1, "Explain": "the heroine waves on arrival"},
        {"id": 2, "ChaID": 89, "AniID": 102, "TextKey": "ai_alice_tap", "Type": 2, "Explain": "the heroine cheers when tapped"},
        {"id": 3, "ChaID": 1, "AniID": 201, "TextKey": "ai_oren_arrive", "Type": 1, "Explain": "Grandpa Oren nods hello"},
        {"id": 4, "ChaID": 89, "AniID": 89, "TextKey": "ai_alice_welcome", "Type": 3, "Explain": "the heroine greets when her patrol starts"},
        {"id": 5, "ChaID": 1, "AniID": 202, "TextKey": "ai_oren_tap_1|ai_oren_tap_2", "Type": 2, "Explain": "Grandpa Oren laughs when tapped"},
        {"id": 6, "ChaID": 1, "AniID": 203, "TextKey": "ai_oren_welcome", "Type": 3, "Explain": "Grandpa Oren waves as he sets off"},
        {"id": 7, "ChaID": 3, "AniID": 301, "TextKey": "ai_tilly_arrive", "Type": 1, "Explain": "Tilly jumps at the pier"},
        {"id": 8, "ChaID": 3, "AniID": 303, "TextKey": "ai_tilly_tap", "Type": 2, "Explain": "Tilly cheers when tapped"},
        {"id": 9, "ChaID": 3, "AniID": 302, "TextKey": "ai_tilly_welcome", "Type": 3, "Explain": "Tilly waves as she sets off"},
    ]), "Config", "Story", "ChaAIAction.json", compact=True)
    # The restaurant people's names, which bubbles and hire cards show.
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from prefabnodes import add_ui_texts
    add_ui_texts(os.path.join(DATA, "Config", "Lang", "Language_Story_en.json"),
                 [("Name_" + r[1], r[1]) for r in RESTAURANT_PEOPLE])
    avatar.main()
    __import__("bubbles").main()  # the bubble layer's art, in its own module


if __name__ == "__main__":
    main()
