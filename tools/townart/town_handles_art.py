"""The special slots' own pieces, written after the towns (make_town.py calls make() at its end):

  the door's state skins <themePre><skin>_on / _off, the kitchen door's and hall doors' named parts, the
  kitchen window's animated and static skins (skin 0), the sculpture's exchange preview skin 10000, the
  menu board's card object (mask "town_1_out_mask", two card renderers) and the recipe pictures
  (<PicName>_caipu, "icon_recipe_bagel_caipu"), the dirt skins of the cleaning spots, the weed and carton
  pieces, the lobby wall's animated parts, the pier with its intact floor and its breaking clip, the
  "StorySlotAction" rows of the story deletes and builds (appended after the table's own rows), the desk
  lamp's objects on town 2's map (lit, stand, dark, with its light clip; the lamp's row takes the lobby
  wall's key) and the slots' glint material "glintingMat" (Materials/glintingMat.json).
Its colours come from a generator of its own, so the towns' pictures stay as they were.
"""
import json
import os
import random

from PIL import Image, ImageDraw

SEED = 3535


# The lamp's pictures: a lantern head (a dark iron cap with a knob, a frame around four panes, a foot
# ring) whose panes glow when lit, and its post (an iron pole on a wider foot).
IRON = (52, 46, 50, 255)
IRON_LIGHT = (88, 80, 84, 255)


def lamp_head(pane, glint):
    im = Image.new("RGBA", (24, 32), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((10, 0, 13, 3), fill=IRON)                      # the knob
    d.polygon([(3, 9), (12, 2), (20, 9)], fill=IRON)          # the cap
    d.line([(5, 8), (12, 3)], fill=IRON_LIGHT)
    d.rectangle((2, 9, 21, 10), fill=IRON)                    # the cap's brim
    d.rectangle((5, 11, 18, 26), fill=IRON)                   # the frame
    d.rectangle((7, 12, 10, 25), fill=pane)                   # the panes, the frame's bars between them
    d.rectangle((13, 12, 16, 25), fill=pane)
    d.line([(7, 13), (7, 18)], fill=glint)
    d.rectangle((4, 27, 19, 28), fill=IRON)                   # the foot ring
    d.rectangle((10, 29, 13, 31), fill=IRON)                  # the neck onto the post
    return im


def lamp_post():
    im = Image.new("RGBA", (8, 30), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rectangle((3, 0, 4, 25), fill=IRON)
    d.line([(3, 0), (3, 25)], fill=IRON_LIGHT)
    d.rectangle((1, 26, 6, 27), fill=IRON)
    d.rectangle((0, 28, 7, 29), fill=IRON)
    return im


def make(town):
    rng = random.Random(SEED)
    save_png, save_json, sprite_obj, building = town.save_png, town.save_json, town.sprite_obj, town.building
    slots = {s[0]: s for t in town.SLOTS.values() for s in t}
    clip_paths = ["Anim/Town/" + c for c in (town.CLIP_BUILD, town.CLIP_CENTER, town.CLIP_OVER)]

    def colour():
        return tuple(rng.randrange(60, 230) for _ in range(3)) + (255,)

    def look(key, children, animated=True, extra=None):
        comps = [{"type": "Animation", "fields": {"clips": clip_paths, "playAutomatically": False}}] if animated else []
        obj = {"name": key, "layer": "TownView", "transform": {}, "components": comps, "children": children}
        if extra:
            obj.update(extra)
        save_json(obj, "Prefab", "Town", "Slots", key + ".json")

    def picture(name, shape):
        save_png(building(shape, colour(), colour()), name)
        return name

    # The door: a static skin per state; the state is the last "_" part of the look's name.
    for k in range(1, slots[1001][5] + 1):
        for state in ("on", "off"):
            pic = picture("pic_r1_door_%d_%s" % (k, state), "door")
            look("r1_door_%d_%s" % (k, state), [sprite_obj("Look", pic, (0, 0.25, 0), 40),
                                                 sprite_obj("r1_door_%d_top" % k, pic, (0, 0.9, 0), 41, (0.6, 0.2))])
    # The doors that open the kitchen and the hall: skin 1 with the part a story removes.
    for sid, part in ((1026, "slot_openar_men_0"), (1050, "slot_kitchen_door_0"), (1051, "slot_openar_men1_0")):
        theme = slots[sid][2]
        pic = "pic_" + theme + "1"
        look(theme + "1", [sprite_obj("Look", pic, (0, 0.25, 0), 40), sprite_obj(part, pic, (0, 0.6, 0), 41, (0.5, 0.5))])
    # The kitchen window: skin 0 animated (open) and static (closed).
    pic = picture("pic_r1_window_0", "window")
    look("r1_window_0_0", [sprite_obj("Look", pic, (0, 0.25, 0), 40)])
    look("r1_window_0", [sprite_obj("Look", pic, (0, 0.25, 0), 40)], animated=False)
    # The sculpture's exchange preview.
    pic = picture("pic_r1_sculpture_10000", "round")
    look("r1_sculpture_10000", [sprite_obj("Look", pic, (0, 0.25, 0), 40)])
    # The menu board: the card object rolls its cards through the mask.
    for k in range(1, slots[1010][5] + 1):
        card = {"name": "r1_menu_slot_openar_caipu", "layer": "TownView", "transform": {"pos": [0, 0.6, 0]},
                "children": [{"name": "town_1_out_mask", "layer": "TownView", "transform": {"pos": [0, 0.1, 0]},
                              "children": [sprite_obj("card_a", "icon_recipe_bagel_caipu", (0, 0.3, 0), 42, (0.5, 0.4)),
                                           sprite_obj("card_b", "icon_recipe_bagel_caipu", (0, -0.08, 0), 42, (0.5, 0.4),
                                                      active=False)]}]}
        look("r1_menu_%d" % k, [sprite_obj("Look", "pic_r1_menu_%d" % k, (0, 0.25, 0), 40), card])
    # The recipes' own menu cards are the recipe book's (tools/recipeart); the board's empty card is
    # drawn here. The first three recipes' draws stay so that the colours drawn after them keep.
    for k in range(4):
        img = Image.new("RGBA", (50, 40), colour())
        d = ImageDraw.Draw(img)
        d.ellipse((10, 6, 40, 34), fill=colour())
        if k == 3:
            save_png(img, "icon_recipe_bagel_caipu")
    # The dirt skins of the cleaning spots (skin = slot - 2900) and the big spots' two looks.
    for sid in (2905, 2911, 2914):
        theme, skin = slots[sid][2], sid - 2900
        pic = picture("pic_%s%d" % (theme, skin), "weeds")
        look("%s%d" % (theme, skin), [sprite_obj("Look", pic, (0, 0.25, 0), 40)])
    # Weeds and cartons: pieces the stories remove one by one.
    for sid, pieces in ((2020, ["weed_1", "weed_2", "weed_3"]), (2021, ["carton_1", "carton_2"])):
        theme = slots[sid][2]
        pic = "pic_" + theme + "1"
        look(theme + "1", [sprite_obj(p, pic, (-0.3 + 0.3 * i, 0.2, 0), 40, (0.4, 0.4)) for i, p in enumerate(pieces)])
    # The lobby wall: its look and a spare animated part the wall hides once the vase has a skin.
    for k in range(1, slots[2013][5] + 1):
        pic = "pic_r2_lobbywall_%d" % k
        spare = {"name": "Spare", "layer": "TownView", "transform": {},
                 "components": [{"type": "Animation", "fields": {"clips": clip_paths, "playAutomatically": False}}],
                 "children": [sprite_obj("Look", pic, (0, 0.5, 0), 39, (0.3, 0.3))]}
        look("r2_lobbywall_%d" % k, [sprite_obj("Look", pic, (0, 0.25, 0), 40), spare], animated=False)
    # The pier: the intact floor and the breaking clip.
    save_png(Image.new("RGBA", (64, 24), (150, 112, 70, 255)), "town_pier")
    save_png(Image.new("RGBA", (64, 24), (170, 130, 86, 255)), "town_pier_floor")
    town.clip_file("juqing_2_sence_matou_posui_ani", 0.8,
                   [{"path": "Deck", "property": "localEulerAngles.z", "keys": [[0, 0], [0.8, -14]]}])
    save_json({"name": "R2_Matou", "layer": "TownView", "transform": {},
               "components": [{"type": "Animation", "fields": {"clips": ["Anim/Town/juqing_2_sence_matou_posui_ani"],
                                                               "playAutomatically": False}},
                              {"type": "SpeciaHandle_R2_Matou", "fields": {"goodFloor": {"ref": "GoodFloor"}}}],
               "children": [sprite_obj("Deck", "town_pier", (0, 0, 0), 30, (2.0, 0.6)),
                            sprite_obj("GoodFloor", "town_pier_floor", (0, 0.1, 0), 31, (2.0, 0.4))]},
              "Prefab", "Town", "R2_Matou.json")

    # The pier stands on town 2's shore, left of the first area.
    path = os.path.join(town.DATA, "Prefab", "Town", "TownMap_2.json")
    big = json.load(open(path, encoding="utf-8"))
    pier = json.load(open(os.path.join(town.DATA, "Prefab", "Town", "R2_Matou.json"), encoding="utf-8"))
    pier["transform"] = {"pos": [14.6, 4.0, 0]}
    pier["components"][1]["fields"]["goodFloor"] = {"ref": "R2_Matou/GoodFloor"}  # refs start at the map's root
    big["children"].append(pier)
    save_json(big, "Prefab", "Town", "TownMap_2.json")

    # Rows: the menu board's row name, the sculpture's preview skin, the story actions.
    path = os.path.join(town.DATA, "Config", "Story", "TownSlotList1.json")
    rows = json.load(open(path, encoding="utf-8"))["list"]
    for r in rows:
        if r["id"] == 1010:
            r["name"] = "1_1_slot_openar_caipu"
    save_json({"list": rows}, "Config", "Story", "TownSlotList1.json", compact=True)
    path = os.path.join(town.DATA, "Config", "Story", "Cosplay1.json")
    rows = json.load(open(path, encoding="utf-8"))["list"]
    rows.append({"id": 10000, "des": "Cosplay_r1_sculpture_10000", "slotID": 1131, "consumeType": 1, "consumeNum": 0,
                 "prosperityReward": 0, "fileName": "pic_r1_sculpture_10000"})
    save_json({"list": rows}, "Config", "Story", "Cosplay1.json", compact=True)
    path = os.path.join(town.DATA, "Config", "StorySlotAction.json")
    rows = [r for r in json.load(open(path, encoding="utf-8"))["list"] if r["id"] < 3501]
    actions = [("story_weeds", 2020, 9997, "weed_1"), ("story_weeds", 2020, 9997, "weed_2"),
               ("story_cartons", 2021, 9997, "carton_1"), ("story_landmark", 2030, 9998, "r2_landmark_1"),
               ("story_landmark", 2030, 9997, "r2_landmark_1"), ("story_clean", 2901, 9997, "1"),
               ("story_gate", 2031, 9998, "2905"), ("story_door", 1001, 9997, "r1_door_1_top"),
               ("story_door", 1001, 9998, "r1_door_1_top")]
    for i, (story, sid, kind, parms) in enumerate(actions):
        rows.append({"id": 3501 + i, "StoryName": story, "SlotID": sid, "SlotActionType": kind, "Parms": parms})
    save_json({"list": rows}, "Config", "StorySlotAction.json", compact=True)

    # The desk lamp: before it has a skin its anchor shows the lamp objects, dark; the lobby wall's
    # handler lights it once a story played its light (the first child on, the third off).
    town.clip_file("r2_lamp_light_ani", 0.6,
                   [{"path": "Lit", "property": "localScale.x", "keys": [[0, 0.8], [0.3, 1.1], [0.6, 1]]},
                    {"path": "Lit", "property": "localScale.y", "keys": [[0, 0.8], [0.3, 1.1], [0.6, 1]]}])
    save_png(lamp_head((255, 226, 120, 255), (255, 248, 200, 255)), "town_lamp_lit")
    save_png(lamp_post(), "town_lamp_stand")
    save_png(lamp_head((64, 74, 96, 255), (96, 108, 134, 255)), "town_lamp_dark")
    path = os.path.join(town.DATA, "Prefab", "Town", "TownMap_2.json")
    big = json.load(open(path, encoding="utf-8"))

    def anchor(obj, name):
        if obj.get("name") == name:
            return obj
        for c in obj.get("children", []):
            found = anchor(c, name)
            if found:
                return found
        return None
    lamp_anchor = anchor(big, "pos_" + slots[2016][2])
    # The lamp stands on its anchor's plot: drawn just over it, so in front of every plot and look behind
    # (above) it as the town's draw order by y has it, the head over the post. Its foot stands in the
    # plot's dug ground, a fifth of a unit inside the upper rim (on the rim the post read as planted in
    # the plot's edge).
    plot = next(c for c in lamp_anchor["children"] if c["name"] == "Plot")
    post = plot["components"][0]["fields"]["sortingOrder"] + 1
    lamp = {"name": "Lamp", "layer": "TownView", "transform": {},
            "components": [{"type": "Animation", "fields": {"clips": ["Anim/Town/r2_lamp_light_ani"],
                                                            "playAutomatically": False}}],
            "children": [sprite_obj("Lit", "town_lamp_lit", (0, 0.3, 0), post + 1, (0.24, 0.32), active=False),
                         sprite_obj("Stand", "town_lamp_stand", (0, -0.05, 0), post, (0.1, 0.4)),
                         sprite_obj("Dark", "town_lamp_dark", (0, 0.3, 0), post + 1, (0.24, 0.32))]}
    lamp_anchor["children"].insert(0, lamp)
    save_json(big, "Prefab", "Town", "TownMap_2.json")
    path = os.path.join(town.DATA, "Config", "Story", "TownSlotList2.json")
    rows = json.load(open(path, encoding="utf-8"))["list"]
    for r in rows:
        if r["id"] == 2016:
            r["specialLogic"] = slots[2013][4]
    save_json({"list": rows}, "Config", "Story", "TownSlotList2.json", compact=True)

    # The slots' glint: a sprite material whose "_MaxDark" the glint pulses between 1 and 1.3.
    save_json({"name": "glintingMat", "shader": "Sprites/Default", "floats": {"_MaxDark": 1.3}},
              "Materials", "glintingMat.json")
