"""The town's props and the character layer's shadow set-up (called from make_characters.py):

  data/Prefab/Character/<resName>.json   a model per prop: a legacy Animation on the model's root and a
                                         MeshRenderer per part (the plate, the dish, the doors with a leaf
                                         that swings open)
  data/Anim/Character/<clip>.json        their clips: "<resName>_daiji" (the wait pose, looping) and the
                                         doors' "<resName>_open" / "<resName>_close"
  data/Atlas/character/<resName>_*.png   their pictures
  data/Prefab/Story/CharacterView.json   the character layer's layout: the shadow camera (draws the layer
                                         "Character" as silhouettes) with its projector, a receiver and the
                                         shadow observer (the second renderer, whose material the projector
                                         shares)
  data/Shader/TovelShadowCast.json       the shadow camera's replacement shader

Rows: the plate 43 (wait "pm_baipanzi_daiji"), the guest dish 34, the door prop "门" (60) and the door of
each skin of the restaurant door (slot 1001): "门0" (skin 0, no skin shown), "门1", "门2". A door's odd
action opens it and its even one closes it, as the stories expect of every door skin.
"""
import math

DOORS = [
    # id, chaName, resName, frame colour, leaf colour, action ids (open, close)
    (60, "门", "pm_door", (150, 104, 70), (196, 140, 92), (601, 602)),
    (61, "门0", "pm_door_0", (150, 104, 70), (196, 140, 92), (611, 612)),
    (62, "门1", "pm_door_1", (70, 110, 150), (120, 176, 214), (621, 622)),
    (63, "门2", "pm_door_2", (160, 70, 80), (226, 128, 128), (631, 632)),
]
PLATE = dict(id=43, chaName="Plate", resName="pm_baipanzi")
DISH = dict(id=34, chaName="Garden Soup", resName="pm_dish_soup")

# Where the shadow camera hangs under the town camera and where it looks: along LIGHT onto the figures'
# ground (the plane z = tan(60°) · y the movement controller puts them on, through the view's root),
# aimed at the ground under the middle of the town's camera range; the light comes from high above and
# a little from the left, so every figure's shadow falls from its feet to the lower right.
GROUND_NORMAL = (0.0, -0.866, 0.5)
LIGHT_PITCH, LIGHT_YAW = 70.0, 105.2  # forward (0.33, -0.94, -0.09)
AIM_Y = 8.0
AIM_DISTANCE = 40.0


def light_forward():
    x, y = math.radians(LIGHT_PITCH), math.radians(LIGHT_YAW)
    return (math.sin(y) * math.cos(x), -math.sin(x), math.cos(y) * math.cos(x))


def prop_pictures(mc):
    ol = mc.rgba(mc.OUTLINE)
    # The plate: a white rim around a pale centre, seen from above at a slant.
    p = mc.Pic(0.5, 0.22)
    p.ellipse(0, -0.01, 0.24, 0.095, mc.rgba((236, 236, 240)), ol)
    p.ellipse(0, 0.0, 0.16, 0.055, mc.rgba((250, 250, 252)))
    p.save(PLATE["resName"] + "_body")
    # The dish: a green soup in a blue bowl.
    d = mc.Pic(0.36, 0.26)
    d.ellipse(0, -0.03, 0.16, 0.09, mc.rgba((70, 120, 190)), ol)
    d.ellipse(0, 0.03, 0.15, 0.05, mc.rgba((130, 180, 80)))
    d.ellipse(-0.04, 0.04, 0.03, 0.012, mc.rgba((240, 200, 90)))
    d.ellipse(0.05, 0.025, 0.025, 0.01, mc.rgba((220, 90, 70)))
    d.save(DISH["resName"] + "_body")
    for _id, _name, res, frame, leaf, _acts in DOORS:
        f = mc.Pic(0.8, 1.3)
        f.rect(-0.38, -0.64, 0.38, 0.6, mc.rgba(frame), radius=0.06, outline=ol)
        f.rect(-0.3, -0.64, 0.3, 0.5, mc.rgba(mc.shade(frame, 0.45)), radius=0.04)
        f.save(res + "_frame")
        lf = mc.Pic(0.6, 1.14)
        lf.rect(-0.29, -0.56, 0.29, 0.56, mc.rgba(leaf), radius=0.03, outline=ol)
        lf.rect(-0.2, 0.05, 0.2, 0.45, mc.rgba(mc.shade(leaf, 1.15)), radius=0.03)
        lf.ellipse(0.2, -0.05, 0.035, 0.035, mc.rgba((240, 210, 90)), ol)
        lf.save(res + "_leaf")


def plain_prop(mc, res, size, offset):
    body = mc.part("Body", res + "_body", size, (0, 0, 0))
    return {"name": res, "layer": "TownView", "transform": {},
            "components": [{"type": "Animation", "fields": {"playAutomatically": False, "wrapMode": 2}}],
            "children": [mc.bone("Body", offset, [body])]}


def door_model(mc, res):
    frame = mc.part("Frame", res + "_frame", (0.8, 1.3), (0, 0, 0))
    # The leaf hangs on its left hinge: it turns about y to open.
    leaf = mc.part("Leaf", res + "_leaf", (0.6, 1.14), (0.3, 0, 0))
    return {"name": res, "layer": "TownView", "transform": {},
            "components": [{"type": "Animation", "fields": {"playAutomatically": False, "wrapMode": 2}}],
            "children": [mc.bone("Frame", (0, 0.65, 0.01), [frame]),
                         mc.bone("Hinge", (-0.3, 0.57, 0), [leaf])]}


def prop_clips(mc):
    mc.clip(PLATE["resName"] + "_daiji", 2.0, "Loop", [mc.curve("Body", "localScale.x", [(0, 1), (2.0, 1)])])
    mc.clip(DISH["resName"] + "_daiji", 1.6, "Loop", [mc.swing("Body", "localScale.y", 0.03, 1.6, base=1.0)])
    for _id, _name, res, _f, _l, _acts in DOORS:
        mc.clip(res + "_daiji", 2.0, "Loop", [mc.curve("Hinge", "localEulerAngles.y", [(0, 0), (2.0, 0)])])
        mc.clip(res + "_open", 0.6, "Once", [mc.curve("Hinge", "localEulerAngles.y", [(0, 0), (0.6, 75)])])
        mc.clip(res + "_close", 0.6, "Once", [mc.curve("Hinge", "localEulerAngles.y", [(0, 75), (0.6, 0)])])


def prop_row(p_id, name, res, game_name):
    return {"id": p_id, "chaName": name, "gameName": game_name, "resName": res, "potraitName": "",
            "waitAniName": res + "_daiji", "walkAniName": "", "walkSpeedMulti": 0, "clothData": "", "chaType": 2,
            "encourageAction": []}


def shadow_layout():
    fwd = light_forward()
    ground_z = math.tan(math.radians(60)) * AIM_Y
    # The town camera stands at z = -20; the aim point lies on the ground under its centre.
    aim = (0.0, 0.0, ground_z + 20.0)
    pos = [round(aim[i] - fwd[i] * AIM_DISTANCE, 3) for i in range(3)]
    empty_mesh = {"type": "MeshRenderer", "fields": {"sortingLayerName": "Character", "sortingOrder": -1}}
    return {
        "name": "CharacterView", "layer": "TownView", "transform": {},
        "components": [{"type": "CharacterViewLogic", "fields": {
            "isFullScene": False, "isBackground": True,
            "m_shadowCamera": {"ref": "shadowCamera", "comp": "Camera"},
            "m_shadowProjector": {"ref": "shadowCamera/shadowProjector", "comp": "Projector"},
            "m_shadowObserver": {"ref": "shadowObserver", "comp": "MeshRenderer"}}}],
        "children": [
            {"name": "shadowCamera", "layer": "TownView",
             "transform": {"pos": pos, "rot": [LIGHT_PITCH, LIGHT_YAW, 0]},
             "components": [{"type": "Camera", "fields": {
                 "orthographic": True, "orthographicSize": 20, "depth": -10, "clearFlags": 2,
                 "backgroundColor": [0, 0, 0, 0], "cullingMask": 1 << 11, "nearClipPlane": 0.3,
                 "farClipPlane": 200}}],
             # On the figures' layer: drawn by the cameras that draw the figures, and by no other.
             "children": [{"name": "shadowProjector", "layer": "Character", "transform": {},
                           "components": [{"type": "Projector", "fields": {
                               "orthographic": True, "orthographicSize": 20, "nearClipPlane": 0.3,
                               "farClipPlane": 200, "groundNormal": list(GROUND_NORMAL),
                               "sortingLayerName": "Character", "sortingOrder": -1}}]}]},
            {"name": "shadowReceiver", "layer": "TownView", "transform": {}, "components": [empty_mesh]},
            {"name": "shadowObserver", "layer": "TownView", "transform": {}, "components": [empty_mesh]},
        ]}


def add(char_rows, action_rows):
    """Writes the props, their clips and the shadow set-up, and appends the props' rows."""
    import make_characters as mc  # the shared picture, model and clip helpers
    prop_pictures(mc)
    prop_clips(mc)
    mc.save_json(plain_prop(mc, PLATE["resName"], (0.5, 0.22), (0, 0.11, 0)), "Prefab", "Character",
                 PLATE["resName"] + ".json")
    mc.save_json(plain_prop(mc, DISH["resName"], (0.36, 0.26), (0, 0.13, 0)), "Prefab", "Character",
                 DISH["resName"] + ".json")
    char_rows.append(prop_row(PLATE["id"], PLATE["chaName"], PLATE["resName"], "Name_Plate"))
    char_rows.append(prop_row(DISH["id"], DISH["chaName"], DISH["resName"], "Name_Dish"))
    for d_id, name, res, _f, _l, (open_id, close_id) in DOORS:
        mc.save_json(door_model(mc, res), "Prefab", "Character", res + ".json")
        char_rows.append(prop_row(d_id, name, res, "Name_Door"))
        action_rows.append({"id": open_id, "chaName": name, "actionName": "open", "aniName": res + "_open",
                            "equipId": -1})
        action_rows.append({"id": close_id, "chaName": name, "actionName": "close", "aniName": res + "_close",
                            "equipId": -1})
    mc.save_json(shadow_layout(), "Prefab", "Story", "CharacterView.json")
    mc.save_json({"name": "TovelShadowCast", "pass": "silhouette",
                  "explain": "draws the camera's meshes as flat silhouettes: their pictures' coverage, no colour"},
                 "Shader", "TovelShadowCast.json")
