"""The dressed avatars of the heroine and Grandpa Oren (called from make_characters.py after the town cast
is written). For each of them (<res> its resName):

  data/Prefab/Character/<res>_bip.json             the skeleton: "Bip001" with the pelvis, thighs, spine,
                                                   neck, head and upper arms, the attach dummies
                                                   (Dummy001 glasses, Dummy009 earrings, Dummy004
                                                   necklace) and the legacy Animation on its root
  data/Prefab/Character/<res>_<n>.json             the body (1) and the bare-skin parts (2 arms, 3 legs):
                                                   a SkinnedMeshRenderer whose bones are named as the
                                                   skeleton's
  data/Prefab/Character/<res>_<cloth>.json         the clothes (the heroine: hair, top, bottom, suit,
                                                   shoes, gloves; Oren: cap, vest, trousers, overalls,
                                                   boots) and the three adornments
  data/Atlas/character/<res>_<part>_<view>.png     their pictures
  data/Config/ClothConfig.json, DressupList.json   the cloth rows (with the bare-skin parts each needs)
                                                   and the dress-up rows; each CharacterList row gets
                                                   the clothes worn by default ("clothData"); the icons
                                                   and further clothes tools/dressupart puts in
                                                   ClothConfig.json are kept

The clips, written by make_characters.py for the plain bone model, are moved onto the skeleton's bones,
and the plain model and its body pictures (all but the head, which the body part reuses) are removed. A
default outfit draws the figure as its plain model did, so the town figure keeps its look.
"""
import json
import os

import make_characters as mc

RES = "cm_alice_Island"
CHA_ID = 89

# Bone paths below the skeleton's root, and where the plain model's clips address them.
PELVIS = "Bip001/Bip001 Pelvis"
SPINE = PELVIS + "/Bip001 Spine"
SPINE1 = SPINE + "/Bip001 Spine1"
HEAD = SPINE1 + "/Bip001 Neck/Bip001 Head"
CLIP_PATHS = [
    ("Root/Hips/Body/Head", HEAD),
    ("Root/Hips/Body/ArmL", SPINE1 + "/Bip001 L UpperArm"),
    ("Root/Hips/Body/ArmR", SPINE1 + "/Bip001 R UpperArm"),
    ("Root/Hips/Body", SPINE),
    ("Root/Hips/LegL", PELVIS + "/Bip001 L Thigh"),
    ("Root/Hips/LegR", PELVIS + "/Bip001 R Thigh"),
    ("Root/Hips", PELVIS),
]

# (id, type, prefab, part, bare-skin parts, worn by default). She wears no bow and no adornment by
# default: her portraits (tools/storyart, tools/portraitart) show her hair, face and blouse only, and a
# new player sees one look of her everywhere; the bow and the adornments are hers to try.
CLOTHES = [
    (1001, 1, RES + "_hair_bow", 1, "", False),
    (2001, 2, RES + "_top_blouse", 1, "top|2", True),
    (3001, 3, RES + "_bottom_skirt", 1, "bottom|3", True),
    (4001, 4, RES + "_suit_sundress", 1, "top|2:bottom|3", False),
    (5001, 5, RES + "_shoes_flats", 1, "", True),
    (6001, 6, RES + "_gloves_garden", 1, "", True),
    (10101, 101, RES + "_glasses_round", 1, "", False),
    (10201, 102, RES + "_earring_pearl", 0, "", False),
    (10301, 103, RES + "_necklace_shell", 1, "", False),
]
OREN = "cm_oren"
OREN_ID = 1
# Grandpa Oren wears his vest, trousers and boots as his plain model showed them, and his half-moon
# glasses, as his portraits (tools/storyart, tools/portraitart) show him: one face of him everywhere. The
# cap, the overalls and the other adornments are his to try.
OREN_CLOTHES = [
    (1001, 1, OREN + "_hair_cap", 1, "", False),
    (2001, 2, OREN + "_top_vest", 1, "top|2", True),
    (3001, 3, OREN + "_bottom_trousers", 1, "", True),
    (4001, 4, OREN + "_suit_overalls", 1, "top|2", False),
    (5001, 5, OREN + "_shoes_boots", 1, "", True),
    (10101, 101, OREN + "_glasses_halfmoon", 1, "", True),
    (10201, 102, OREN + "_earring_stud", 0, "", False),
    (10301, 103, OREN + "_necklace_bowtie", 1, "", False),
]
OREN_NAMES = {1001: "Flat cap", 2001: "Garden vest", 3001: "Corduroy trousers", 4001: "Denim overalls",
              5001: "Work boots", 10101: "Half-moon glasses", 10201: "Gold stud", 10301: "Red bow tie"}
NAMES = {1001: "Flower bow", 2001: "Coral blouse", 3001: "Sea-blue skirt", 4001: "Sunny sundress",
         5001: "Brown flats", 6001: "Garden gloves", 10101: "Round glasses", 10201: "Pearl earrings",
         10301: "Shell necklace"}


def sub(name, sprite, size, offset, bone, back=None, side=None):
    s = {"name": name, "sprite": sprite, "size": [round(v, 4) for v in size],
         "offset": [round(v, 4) for v in offset], "bone": bone}
    if back:
        s["backSprite"] = back
    if side:
        s["sideSprite"] = side
    return s


def skinned_part(name, subs):
    """A part: its own copies of the bones it uses (named as the skeleton's) and a SkinnedMeshRenderer."""
    bones = []
    for s in subs:
        if s["bone"] not in bones:
            bones.append(s["bone"])
    return {"name": name, "layer": "TownView", "transform": {}, "components": [],
            "children": [{"name": b, "layer": "TownView", "transform": {}} for b in bones] + [
                {"name": "mesh", "layer": "Character", "transform": {}, "components": [
                    {"type": "SkinnedMeshRenderer", "fields": {
                        "sortingOrder": 5, "bones": [{"ref": b} for b in bones],
                        "sharedMesh": {"name": name, "subMeshes": subs}}}]}]}


def adorn(name, subs):
    return {"name": name, "layer": "Character", "transform": {}, "components": [
        {"type": "MeshRenderer", "fields": {"sortingOrder": 5, "mesh": {"name": name, "subMeshes": subs}}}]}


def node(name, pos, children=None):
    o = {"name": name, "layer": "TownView", "transform": {"pos": [round(v, 4) for v in pos]}}
    if children:
        o["children"] = children
    return o


def skeleton(res=RES, k=1.0):
    sc = (lambda v: v) if k == 1.0 else (lambda v: tuple(x * k for x in v))
    hy = mc.HIP_Y * k
    head = node("Bip001 Head", sc((0, 0.34, 0)), [node("Dummy001", sc((0, 0.15, 0.05))),
                                                   node("Dummy009", sc((0, 0.11, 0)))])
    spine1 = node("Bip001 Spine1", (0, 0, 0), [
        node("Bip001 Neck", (0, 0, 0), [head]),
        node("Bip001 L UpperArm", sc((-mc.SHOULDER_X, 0.31, 0.04))),
        node("Bip001 R UpperArm", sc((mc.SHOULDER_X, 0.31, 0.04))),
        node("Dummy004", sc((0, 0.31, 0.05))),
    ])
    pelvis = node("Bip001 Pelvis", (0, hy, 0), [
        node("Bip001 L Thigh", sc((-0.075, 0, 0))),
        node("Bip001 R Thigh", sc((0.075, 0, 0))),
        node("Bip001 Spine", (0, 0, 0), [spine1]),
    ])
    # The root carries the combined renderer once dressed: it is on the figures' layer.
    return {"name": res + "_bip", "layer": "Character", "transform": {},
            "components": [{"type": "Animation", "fields": {"playAutomatically": False, "wrapMode": 2}}],
            "children": [node("Bip001", (0, 0, 0), [pelvis])]}


def pictures(p):
    ol = mc.rgba(mc.OUTLINE)
    skin, top, bottom, shoe = p["skin"], p["top"], p["bottom"], p["shoe"]
    # Bare arms and legs.
    a = mc.Pic(*mc.ARM)
    a.rect(-0.035, -0.1, 0.035, 0.17, mc.rgba(skin), radius=0.03, outline=ol)
    a.ellipse(0, mc.HAND_Y, 0.035, 0.035, mc.rgba(skin), ol)
    a.save(RES + "_bare_arm")
    for view in ("front", "side"):
        leg = mc.Pic(*mc.LEG)
        leg.rect(-0.04, -0.2, 0.04, 0.22, mc.rgba(skin), radius=0.03, outline=ol)
        leg.save("%s_bare_leg_%s" % (RES, view))
    # The blouse with its sleeves, the skirt and the sundress, in three views.
    for view in ("front", "back", "side"):
        half = 0.12 if view == "side" else 0.16
        t = mc.Pic(*mc.TORSO)
        t.rect(-half, -0.05, half, 0.2, mc.rgba(top), radius=0.06, outline=ol)
        if view == "front":
            t.ellipse(0, 0.19, 0.05, 0.022, mc.rgba(skin))
            t.rect(-half, -0.06, half, -0.03, mc.rgba(mc.shade(top, 0.75)), radius=0.01)
        t.save("%s_blouse_%s" % (RES, view))
        s = mc.Pic(*mc.TORSO)
        s.poly([(-half * 0.85, -0.02), (half * 0.85, -0.02), (half * 1.15, -0.23), (-half * 1.15, -0.23)],
               mc.rgba(bottom))
        s.line([(-half * 1.1, -0.2), (half * 1.1, -0.2)], mc.rgba(mc.shade(bottom, 1.35)), 0.01)
        s.save("%s_skirt_%s" % (RES, view))
        d = mc.Pic(*mc.TORSO)
        dress = (250, 206, 84)
        d.poly([(-half * 0.9, 0.0), (half * 0.9, 0.0), (half * 1.2, -0.23), (-half * 1.2, -0.23)], mc.rgba(dress))
        d.rect(-half, -0.04, half, 0.2, mc.rgba(dress), radius=0.06, outline=ol)
        if view == "front":
            d.ellipse(0, 0.19, 0.05, 0.022, mc.rgba(skin))
        d.save("%s_sundress_%s" % (RES, view))
    # Sleeves, shoes and gloves are drawn on pictures of the limb they dress, at the limb's own place, so
    # they draw over the bare limb (the same depth: in the order of the combined sub-meshes).
    sl = mc.Pic(*mc.ARM)
    sl.rect(-0.045, 0.03, 0.045, 0.17, mc.rgba(top), radius=0.035, outline=ol)
    sl.save(RES + "_sleeve")
    for view in ("front", "side"):
        sh = mc.Pic(*mc.LEG)
        sh.rect(-0.05 if view == "front" else -0.045, -0.23, 0.05 if view == "front" else 0.063, -0.17,
                mc.rgba(shoe), radius=0.025)
        sh.save("%s_shoe_%s" % (RES, view))
    g = mc.Pic(*mc.ARM)
    g.ellipse(0, -0.14, 0.04, 0.04, mc.rgba((150, 210, 190)), ol)
    g.rect(-0.04, -0.12, 0.04, -0.09, mc.rgba((120, 180, 160)), radius=0.01)
    g.save(RES + "_glove")
    # The flower bow in her hair, on a picture of the head's size and place.
    pink = (250, 128, 160)
    for view, x in (("front", 0.07), ("back", -0.07), ("side", -0.02)):
        b = mc.Pic(*mc.HEAD)
        if view == "side":
            b.ellipse(x, 0.145, 0.03, 0.035, mc.rgba(pink), ol)
        else:
            b.ellipse(x - 0.03, 0.14, 0.03, 0.025, mc.rgba(pink), ol)
            b.ellipse(x + 0.03, 0.14, 0.03, 0.025, mc.rgba(pink), ol)
        b.ellipse(x, 0.14, 0.014, 0.014, mc.rgba((250, 220, 90)))
        b.save("%s_bow_%s" % (RES, view))
    # Adornments: round glasses, pearl earrings and a shell on a chain.
    gl = mc.Pic(0.2, 0.08)
    for sx in (-1, 1):
        gl.ellipse(sx * 0.055, 0, 0.034, 0.03, (255, 255, 255, 70), mc.rgba((60, 60, 70)), 0.008)
    gl.line([(-0.021, 0.004), (0.021, 0.004)], mc.rgba((60, 60, 70)), 0.008)
    gl.save(RES + "_glasses_front")
    gs = mc.Pic(0.2, 0.08)
    gs.line([(-0.09, 0.004), (0.06, 0.004)], mc.rgba((60, 60, 70)), 0.008)
    gs.ellipse(0.075, 0, 0.01, 0.028, (255, 255, 255, 70), mc.rgba((60, 60, 70)), 0.006)
    gs.save(RES + "_glasses_side")
    e = mc.Pic(0.04, 0.04)
    e.ellipse(0, 0, 0.014, 0.014, mc.rgba((250, 246, 236)), mc.rgba((190, 180, 170)), 0.004)
    e.save(RES + "_pearl")
    n = mc.Pic(0.14, 0.09)
    n.line([(-0.05, 0.04), (-0.025, 0.005), (0, -0.005), (0.025, 0.005), (0.05, 0.04)], mc.rgba((230, 190, 90)), 0.006)
    n.poly([(-0.02, -0.0), (0.02, -0.0), (0.012, -0.035), (0, -0.04), (-0.012, -0.035)], mc.rgba((250, 170, 150)))
    n.save(RES + "_shell")
    ns = mc.Pic(0.14, 0.09)  # seen from the side: the chain down to the shell on her chest
    ns.line([(-0.05, 0.04), (0.0, 0.02), (0.05, -0.005)], mc.rgba((230, 190, 90)), 0.006)
    ns.poly([(0.045, -0.005), (0.06, -0.005), (0.058, -0.035), (0.05, -0.04)], mc.rgba((250, 170, 150)))
    ns.save(RES + "_shell_side")


def parts():
    """The layouts of the body, bare-skin, cloth and adornment parts, by asset name."""
    torso = lambda name, pic: sub(name, "%s_%s_front" % (RES, pic), mc.TORSO, (0, 0.15, 0), "Bip001 Spine",
                                  "%s_%s_back" % (RES, pic), "%s_%s_side" % (RES, pic))
    arms = lambda name, pic, size, y: [sub(name + side, pic, size, (0, y, 0), "Bip001 %s UpperArm" % side)
                                       for side in ("L", "R")]
    legs = lambda name, pic, side_pic, size, y: [
        sub(name + side, pic, size, (0, y, 0), "Bip001 %s Thigh" % side, None, side_pic) for side in ("L", "R")]
    out = {
        RES + "_1": skinned_part(RES + "_1", [
            sub("Head", RES + "_head_front", mc.HEAD, (0, 0.15, 0), "Bip001 Head", RES + "_head_back",
                RES + "_head_side")]),
        RES + "_2": skinned_part(RES + "_2", arms("Arm", RES + "_bare_arm", mc.ARM, mc.ARM_Y)),
        RES + "_3": skinned_part(RES + "_3", legs("Leg", RES + "_bare_leg_front", RES + "_bare_leg_side", mc.LEG,
                                                  mc.LEG_Y)),
        RES + "_hair_bow": skinned_part(RES + "_hair_bow", [
            sub("Bow", RES + "_bow_front", mc.HEAD, (0, 0.15, 0), "Bip001 Head", RES + "_bow_back",
                RES + "_bow_side")]),
        RES + "_top_blouse": skinned_part(RES + "_top_blouse", [torso("Blouse", "blouse")] +
                                          arms("Sleeve", RES + "_sleeve", mc.ARM, mc.ARM_Y)),
        RES + "_bottom_skirt": skinned_part(RES + "_bottom_skirt", [torso("Skirt", "skirt")]),
        RES + "_suit_sundress": skinned_part(RES + "_suit_sundress", [torso("Sundress", "sundress")] +
                                             arms("Sleeve", RES + "_sleeve", mc.ARM, mc.ARM_Y)),
        RES + "_shoes_flats": skinned_part(RES + "_shoes_flats", legs("Shoe", RES + "_shoe_front",
                                                                      RES + "_shoe_side", mc.LEG, mc.LEG_Y)),
        RES + "_gloves_garden": skinned_part(RES + "_gloves_garden", arms("Glove", RES + "_glove", mc.ARM, mc.ARM_Y)),
        RES + "_glasses_round": adorn(RES + "_glasses_round", [
            sub("Glasses", RES + "_glasses_front", (0.2, 0.08), (0, 0, 0), "", None, RES + "_glasses_side")]),
        RES + "_earring_pearl": adorn(RES + "_earring_pearl", [
            sub("Earring" + side, RES + "_pearl", (0.04, 0.04), (x, 0, 0.02), "") for side, x in (("L", -0.14),
                                                                                               ("R", 0.14))]),
        RES + "_necklace_shell": adorn(RES + "_necklace_shell", [
            sub("Necklace", RES + "_shell", (0.14, 0.09), (0, 0, 0), "", None, RES + "_shell_side")]),
    }
    return out


def oren_pictures(p):
    ol = mc.rgba(mc.OUTLINE)
    skin, top, bottom, shoe = p["skin"], p["top"], p["bottom"], p["shoe"]
    shirt = (246, 236, 210)
    denim = (78, 112, 168)
    a = mc.Pic(*mc.ARM)
    a.rect(-0.035, -0.1, 0.035, 0.17, mc.rgba(skin), radius=0.03, outline=ol)
    a.ellipse(0, mc.HAND_Y, 0.035, 0.035, mc.rgba(skin), ol)
    a.save(OREN + "_bare_arm")
    for view in ("front", "back", "side"):
        half = 0.12 if view == "side" else 0.16
        # The vest over the cream shirt, as the plain model's torso drew it, without the trousers.
        v = mc.Pic(*mc.TORSO)
        v.rect(-half, -0.05, half, 0.2, mc.rgba(top), radius=0.06, outline=ol)
        if view != "back":
            v.poly([(-0.035, 0.2), (0.035, 0.2), (0.02, -0.04), (-0.02, -0.04)] if view == "front" else
                   [(0.05, 0.19), (0.11, 0.19), (0.1, -0.04), (0.06, -0.04)], mc.rgba(shirt))
        if view == "front":
            v.ellipse(0, 0.19, 0.05, 0.022, mc.rgba(skin))
            for y in (0.13, 0.06, -0.01):
                v.ellipse(0.0, y, 0.01, 0.01, mc.rgba((240, 220, 120)))
        v.save("%s_vest_%s" % (OREN, view))
        t = mc.Pic(*mc.TORSO)
        mc.trousers_seat(t, view, half, bottom, over_top=True)  # the part is drawn over the vest's hem
        t.save("%s_trousers_%s" % (OREN, view))
        # Overalls: the cream shirt, the denim bib on its straps and the denim trousers.
        o = mc.Pic(*mc.TORSO)
        mc.trousers_seat(o, view, half, denim, belt=False)  # under the shirt's hem
        o.rect(-half, -0.05, half, 0.2, mc.rgba(shirt), radius=0.06, outline=ol)
        if view != "side":
            o.rect(-half * 0.62, -0.04, half * 0.62, 0.12, mc.rgba(denim), radius=0.02)
            for sx in (-1, 1):
                o.line([(sx * half * 0.5, 0.11), (sx * half * 0.7, 0.2)], mc.rgba(denim), 0.018)
            if view == "front":
                o.ellipse(0, 0.19, 0.05, 0.022, mc.rgba(skin))
                o.rect(-0.04, 0.02, 0.04, 0.07, mc.rgba(mc.shade(denim, 0.8)), radius=0.01)
        else:
            o.rect(-half * 0.7, -0.04, half * 0.9, 0.12, mc.rgba(denim), radius=0.02)
            o.line([(-half * 0.2, 0.11), (-half * 0.2, 0.2)], mc.rgba(denim), 0.018)
        o.save("%s_overalls_%s" % (OREN, view))
        # The flat cap over his white hair.
        c = mc.Pic(*mc.HEAD)
        cap = (120, 104, 86)
        if view == "side":
            c.ellipse(-0.01, 0.1, 0.13, 0.055, mc.rgba(cap), ol)
            c.poly([(0.08, 0.09), (0.17, 0.075), (0.16, 0.06), (0.08, 0.07)], mc.rgba(mc.shade(cap, 0.8)))
        else:
            c.ellipse(0, 0.1, 0.15, 0.06, mc.rgba(cap), ol)
            if view == "front":
                c.rect(-0.13, 0.06, 0.13, 0.085, mc.rgba(mc.shade(cap, 0.8)), radius=0.012)
        c.save("%s_cap_%s" % (OREN, view))
    for name, colour in (("sleeve", top), ("shirt_sleeve", shirt)):
        sl = mc.Pic(*mc.ARM)
        sl.rect(-0.04, -0.1, 0.04, 0.17, mc.rgba(colour), radius=0.035, outline=ol)
        sl.save("%s_%s" % (OREN, name))
    for view in ("front", "side"):
        for name, colour in (("trouser_leg", bottom), ("overalls_leg", denim)):
            leg = mc.Pic(*mc.LEG)
            mc.trouser_leg(leg, colour, view)
            leg.save("%s_%s_%s" % (OREN, name, view))
        b = mc.Pic(*mc.LEG)
        if view == "side":
            b.rect(-0.045, -0.23, 0.063, -0.15, mc.rgba(shoe), radius=0.025)
        else:
            b.rect(-0.05, -0.23, 0.05, -0.15, mc.rgba(shoe), radius=0.025)
        b.save("%s_boot_%s" % (OREN, view))
    gold = (220, 180, 70)
    gl = mc.Pic(0.2, 0.08)
    for sx in (-1, 1):
        gl.poly([(sx * 0.025, 0.0), (sx * 0.085, 0.0), (sx * 0.078, -0.022), (sx * 0.055, -0.03), (sx * 0.032, -0.022)],
                (255, 255, 255, 70))
        gl.line([(sx * 0.025, 0.0), (sx * 0.085, 0.0)], mc.rgba(gold), 0.007)
        gl.line([(sx * 0.085, 0.0), (sx * 0.078, -0.022), (sx * 0.055, -0.03), (sx * 0.032, -0.022), (sx * 0.025, 0.0)],
                mc.rgba(gold), 0.006)
    gl.line([(-0.025, 0.0), (0.025, 0.0)], mc.rgba(gold), 0.006)
    gl.save(OREN + "_halfmoon_front")
    gs = mc.Pic(0.2, 0.08)
    gs.line([(-0.09, 0.004), (0.06, 0.0)], mc.rgba(gold), 0.007)
    gs.line([(0.06, 0.0), (0.075, -0.025)], mc.rgba(gold), 0.006)
    gs.save(OREN + "_halfmoon_side")
    e = mc.Pic(0.04, 0.04)
    e.ellipse(0, 0, 0.011, 0.011, mc.rgba(gold), mc.rgba((170, 130, 40)), 0.004)
    e.save(OREN + "_stud")
    red = (200, 50, 60)
    t = mc.Pic(0.14, 0.09)
    t.poly([(0, 0), (-0.05, 0.025), (-0.05, -0.025)], mc.rgba(red))
    t.poly([(0, 0), (0.05, 0.025), (0.05, -0.025)], mc.rgba(red))
    t.ellipse(0, 0, 0.012, 0.012, mc.rgba(mc.shade(red, 0.8)))
    t.save(OREN + "_bowtie")
    ts = mc.Pic(0.14, 0.09)
    ts.poly([(0.02, 0.02), (0.05, 0.0), (0.02, -0.02)], mc.rgba(red))
    ts.save(OREN + "_bowtie_side")


def oren_parts(k):
    """Grandpa Oren's parts at his size: the plain model's pictures, split into the clothes."""
    res = OREN
    sc = lambda v: tuple(x * k for x in v)
    torso = lambda name, pic: sub(name, "%s_%s_front" % (res, pic), sc(mc.TORSO), sc((0, 0.15, 0)), "Bip001 Spine",
                                  "%s_%s_back" % (res, pic), "%s_%s_side" % (res, pic))
    arms = lambda name, pic: [sub(name + side, pic, sc(mc.ARM), sc((0, mc.ARM_Y, 0)), "Bip001 %s UpperArm" % side)
                              for side in ("L", "R")]
    legs = lambda name, pic: [sub(name + side, "%s_%s_front" % (res, pic), sc(mc.LEG), sc((0, mc.LEG_Y, 0)),
                                  "Bip001 %s Thigh" % side, None, "%s_%s_side" % (res, pic)) for side in ("L", "R")]
    head = lambda name, pic: sub(name, "%s_%s_front" % (res, pic), sc(mc.HEAD), sc((0, 0.15, 0)), "Bip001 Head",
                                 "%s_%s_back" % (res, pic), "%s_%s_side" % (res, pic))
    return {
        res + "_1": skinned_part(res + "_1", [head("Head", "head")]),
        res + "_2": skinned_part(res + "_2", arms("Arm", res + "_bare_arm")),
        res + "_hair_cap": skinned_part(res + "_hair_cap", [head("Cap", "cap")]),
        res + "_top_vest": skinned_part(res + "_top_vest", [torso("Vest", "vest")] + arms("Sleeve", res + "_sleeve")),
        res + "_bottom_trousers": skinned_part(res + "_bottom_trousers", [torso("Trousers", "trousers")] +
                                               legs("TrouserLeg", "trouser_leg")),
        res + "_suit_overalls": skinned_part(res + "_suit_overalls", [torso("Overalls", "overalls")] +
                                             arms("Sleeve", res + "_shirt_sleeve") + legs("OverallsLeg", "overalls_leg")),
        res + "_shoes_boots": skinned_part(res + "_shoes_boots", legs("Boot", "boot")),
        res + "_glasses_halfmoon": adorn(res + "_glasses_halfmoon", [
            sub("Glasses", res + "_halfmoon_front", sc((0.2, 0.08)), (0, 0, 0), "", None, res + "_halfmoon_side")]),
        res + "_earring_stud": adorn(res + "_earring_stud", [
            sub("Earring" + side, res + "_stud", sc((0.04, 0.04)), sc((x, 0, 0.02)), "") for side, x in
            (("L", -0.14), ("R", 0.14))]),
        res + "_necklace_bowtie": adorn(res + "_necklace_bowtie", [
            sub("Necklace", res + "_bowtie", sc((0.14, 0.09)), sc((0, 0.02, 0)), "", None, res + "_bowtie_side")]),
    }


def move_clips(res=RES):
    folder = os.path.join(mc.DATA, "Anim", "Character")
    for name in sorted(os.listdir(folder)):
        if not name.startswith(res + "_"):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            clip = json.load(f)
        for c in clip.get("curves", []):
            for old, new in CLIP_PATHS:
                if c["path"] == old or c["path"].startswith(old + "/"):
                    c["path"] = new + c["path"][len(old):]
                    break
        mc.save_json(clip, "Anim", "Character", name)


def dress(res, k, skeleton_parts):
    """The skeleton and parts of a dressed character in place of its plain model."""
    mc.save_json(skeleton(res, k), "Prefab", "Character", res + "_bip.json")
    for name, layout in skeleton_parts.items():
        mc.save_json(layout, "Prefab", "Character", name + ".json")
    move_clips(res)
    # The plain model and its body pictures gave way to the skeleton and the parts.
    os.remove(os.path.join(mc.DATA, "Prefab", "Character", res + ".json"))
    for pic in ("torso_front", "torso_back", "torso_side", "arm", "leg_front", "leg_side"):
        os.remove(os.path.join(mc.DATA, "Atlas", "character", "%s_%s.png" % (res, pic)))


def cloth_rows(cha_id, clothes, names):
    return [{"id": cid, "characterID": cha_id, "name": names[cid], "clothType": ctype, "iconName": "",
             "prefabName": prefab, "partType": part, "price": "", "order": i + 1, "sourceType": 0,
             "sourceCondition": 1, "needDownload": 0, "modelPart": model_part}
            for i, (cid, ctype, prefab, part, model_part, _worn) in enumerate(clothes)]


def kept_cloth_rows(rows):
    """The base rows merged into the committed table: tools/dressupart gives the base rows their icons and
    adds the other clothes, so the rows and icons it owns stay as they are (in their order) and only the
    base rows' own fields are written anew; a base row the table lacks goes at the end."""
    path = os.path.join(mc.DATA, "Config", "ClothConfig.json")
    if not os.path.exists(path):
        return rows
    with open(path, encoding="utf-8") as f:
        table = json.load(f)["list"]
    fresh = {(r["characterID"], r["id"]): r for r in rows}
    merged = []
    for old in table:
        key = (old["characterID"], old["id"])
        if key in fresh:
            row = fresh.pop(key)
            row["iconName"] = old["iconName"]
            merged.append(row)
        else:
            merged.append(old)
    return merged + [r for r in rows if (r["characterID"], r["id"]) in fresh]


def main():
    p = next(x for x in mc.PEOPLE if x["id"] == CHA_ID)
    pictures(p)
    dress(RES, 1.0, parts())
    oren = next(x for x in mc.PEOPLE if x["id"] == OREN_ID)
    oren_pictures(oren)
    dress(OREN, oren["scale"], oren_parts(oren["scale"]))
    rows = cloth_rows(CHA_ID, CLOTHES, NAMES) + cloth_rows(OREN_ID, OREN_CLOTHES, OREN_NAMES)
    mc.save_json(mc.table(kept_cloth_rows(rows)), "Config", "ClothConfig.json", compact=True)
    mc.save_json(mc.table([{"id": 1, "ChaId": CHA_ID}, {"id": 2, "ChaId": OREN_ID}]), "Config", "DressupList.json",
                 compact=True)
    path = os.path.join(mc.DATA, "Config", "Story", "CharacterList.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    worn = {CHA_ID: CLOTHES, OREN_ID: OREN_CLOTHES}
    for row in table["list"]:
        if row["id"] in worn:
            row["clothData"] = ";".join("%d|%d" % (ctype, cid) for cid, ctype, _p, _t, _m, on in worn[row["id"]] if on)
    mc.save_json(mc.table(table["list"]), "Config", "Story", "CharacterList.json", compact=True)
