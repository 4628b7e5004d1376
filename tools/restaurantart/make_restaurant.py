#!/usr/bin/python3
"""Writes the restaurant's tables of the default data pack; called by tools/townart/make_town.py, which hands
over its town layout (areas and slots), so that the way points stand where the town draws its areas:

  data/Config/Story/TownMapPoint<t>.json   the walking graph of each town (below)
  data/Config/Story/NpcList.json, NpcActionList.json, FoodActionList.json, OrderDialog.json
  data/Config/NpcSlot.json, NpcShop.json   the staff slots and the staff shop
  data/Config/Lang/AI_Language_en.json     the NPC lines (texts and bubble pictures)

The graph of a town: first one point per building slot (ids 1.., SlotId set, as the town code has always
read them), then born points town-wide, then per restaurant area a door hub (enter point) that every
other point of the area links to and from, a door exit, a ring of walk points with actions and lines,
seats (one behind a building slot, grouped with their order points by AggregateId), send-meals, waiter,
bartender and purifier walk points, food points, hello points with actions, an event point and one point
per staff slot. Born points link both ways to every area's door hub. Way point ids are stable between
runs; the one random generator (SEED) only jitters positions, so a run gives the same bytes.
"""
import json
import os
import random
import sys

SEED = 4601
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")

# Point types and the actions / lines they play.
BORN, DOOR_IN, DOOR_OUT, SEAT, SEND, WAITER, BARTENDER, WALK, FOOD, ORDER, HELLO, PURIFIER, STAFF_SLOT, EVENT = \
    1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18

# Staff slots: (Id, town, area, occupation, shadow, condition type, param, default NPC). Ids are also the
# ids of the staff NPCs that fill them. Occupations: 1 waiter, 4 bartender, 5 receptionist, 7 purifier.
# The harbour's guests eat in area 203, whose default waiter (Rosa) comes with the town. The harbour opens
# (and its day-1 slots with it) once the bakery street, area 202, is cleaned; the camera is then on that
# street, so the waiter's slot the player fills first stands there, in sight when the staff view opens.
STAFF_SLOTS = [
    (3, 2, 203, 1, "shadow_waiter", 1, 1001, 3),
    (4, 2, 201, 5, "shadow_receptionist", 2, 5, -1),
    (5, 2, 202, 4, "shadow_bartender", 1, 1101, -1),
    (6, 2, 203, 7, "shadow_purifier", 1, 1104, -1),
    (7, 1, 101, 1, "shadow_waiter", 1, 1204, -1),
    (8, 1, 102, 1, "shadow_waiter", 1, 1205, -1),
    (9, 2, 202, 1, "shadow_waiter", 1, 1001, -1),
]

# Lines: id -> (type, value); type 1 is a bubble picture, anything else a text ("{NAME}" is replaced).
LINES = {
    1: (0, "This smells delicious!"), 2: (0, "Could I see the menu?"), 3: (0, "Best meal on the island!"),
    4: (0, "I'll be back tomorrow."), 5: (1, "ui_emoji_heart"), 6: (1, "ui_emoji_smile"), 7: (1, "ui_emoji_hungry"),
    10: (0, "What would you like today?"), 11: (0, "Coming right up!"), 12: (0, "Anything to drink?"),
    13: (0, "Enjoy your meal, {NAME}!"), 14: (0, "Welcome in!"),
    15: (0, "I'm starving, time for a bite."),
    20: (0, "The soup of the day, please."), 21: (0, "Just a lemonade."), 22: (0, "Surprise me!"),
    30: (0, "Looks tasty!"), 31: (0, "Thanks, see you soon!"), 32: (0, "No table today... another time."),
    33: (0, "Off I go."),
    40: (0, "What a lovely view."), 41: (0, "The sea breeze is nice."), 42: (0, "I love this town."),
    43: (0, "Hello there!"), 44: (0, "Fancy meeting you here."),
}

# Guests and the event waiter: (id, character, occupation, unlock type, unlock id, town (0 both), foods,
# hunger bounds, eating seconds, threshold, portrait, bonus seconds).
# Every NPC has a body of its own (a character id no other NPC uses): the character layer keeps one NPC
# body per character id, and a map may show all of its guests and staff at once. Nor is a body one of the
# town's walkers (the characters of the town's behaviours: the heroine, Grandpa Oren, Tilly): they walk
# the town in a figure of their own, and a guest's body would be a second one of them. Tilly is the one
# walker who is a guest as well: her NPC story feeds her, and the dish goes to her guest body. Characters
# 111 to 122 are the restaurant's people of tools/characterart/make_characters.py.
NPCS = [
    (1, 111, 1, 3, 0, 2, "", "", 0, 0, "portrait_marco", 0),        # Marco, the event waiter (hired by events only)
    (20, 122, 2, 1, 101, 0, "", "40,80", 8, 30, "portrait_mabel", 0),  # Mabel, after the first story
    (21, 3, 2, 4, 1, 2, "", "30,70", 6, 25, "portrait_tilly", 0),   # Tilly, from the first level
    (22, 4, 2, 2, 2, 1, "", "35,60", 7, 20, "portrait_pip", 0),     # Pip, a guest of recipe 2
    (23, 119, 2, 4, 8, 2, "1,2", "50,90", 10, 40, "portrait_greta", 0),  # Greta, a special guest with favourite dishes
    (24, 120, 2, 4, 12, 0, "3", "45,75", 9, 35, "portrait_walter", 0),  # Walter, a special guest of both towns
    (25, 121, 2, 5, 0, 1, "", "30,60", 6, 25, "portrait_lou", 0),   # Lou, unlocked by no rule
    # Grandpa Oren's own row, unlocked after the first story: it lets him dress up (a dressable character
    # other than the heroine needs an unlocked NPC row). He walks the town in his own figure, so the row is
    # never given a body: not a guest (no spawn) and of a role no staff slot hires (no shop, no placement).
    (26, 1, 6, 1, 101, 0, "", "", 0, 0, "portrait_oren", 0),
]
# The staff NPC of each slot (the slot's id): character, portrait, bonus seconds.
STAFF_LOOK = {3: (112, "portrait_rosa", 30), 4: (113, "portrait_nell", 40), 5: (114, "portrait_bruno", 45),
              6: (115, "portrait_hattie", 20), 7: (116, "portrait_felix", 30), 8: (117, "portrait_ivy", 30),
              9: (118, "portrait_sam", 30)}


def save(obj_rows, *parts):
    path = os.path.join(DATA, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in obj_rows) + "\n]}\n")


def graph(town, areas, slots, slot_pos, rng, drawn=()):
    """The way point rows of one town. areas: [(area id, centre, size)]; slots: [(slot id, area id)]."""
    rows = []
    for i, (sid, _area) in enumerate(slots):
        x, y = slot_pos[sid]
        rows.append({"id": i + 1, "Point": {"x": x, "y": y, "z": 0}, "SlotId": sid})
    next_id = [100]

    def point(x, y, types, to=None, actions=None, slot=0, group=0, angle=0):
        next_id[0] += 1
        row = {"id": next_id[0], "Point": {"x": round(x + rng.uniform(-0.04, 0.04), 3),
                                           "y": round(y + rng.uniform(-0.04, 0.04), 3), "z": 0},
               "RotationAngle": angle, "ToPoint": to or [], "ActionType": types}
        if actions:
            row["ActionInfoList"] = actions
        if slot:
            row["SlotId"] = slot
        if group:
            row["AggregateId"] = group
        rows.append(row)
        return row

    xs = [c[0] for _, c, _ in areas]
    ys = [c[1] for _, c, _ in areas]
    # Guests walk only over walk points while they wander, go to a meal or leave: the door hub, the door
    # exit and the born points are on those walks, so they are walk points too.
    borns = [point(min(xs) - 3.0, min(ys) - 2.0, [BORN, WALK]), point(max(xs) + 3.0, max(ys) + 2.0, [BORN, WALK])]
    group = 0
    for area, (cx, cy), (w, h) in areas:
        left, bottom = cx - w / 2, cy - h / 2
        hub = point(left + 0.5, bottom + 0.5, [DOOR_IN, WALK, area])
        out = point(left + 0.9, bottom + 0.4, [DOOR_OUT, WALK, area], to=[hub["id"]])
        members = [out]
        ring = [point(cx + dx * w / 4, cy + dy * h / 4, [WALK, area],
                      actions=[{"ActionId": 18, "DiglogId": 40 + k, "PlayTime": 3}])
                for k, (dx, dy) in enumerate([(-1, 1), (1, 1), (1, -1)])]
        for a, b in zip(ring, ring[1:] + ring[:1]):
            a["ToPoint"].append(b["id"])
        members += ring
        building = [s for s, a in slots if a == area]
        for k in range(4):
            group += 1 if k % 2 == 0 else 0
            sx = left + w * (0.25 + 0.17 * k)
            seat = point(sx, cy - h * 0.1, [SEAT, area], slot=building[0] if (k == 3 and building) else 0,
                         group=group if k < 2 else 0, angle=180 if k % 2 else 0)
            members.append(seat)
            if k < 2:
                members.append(point(sx, cy - h * 0.1 + 0.35, [ORDER, area], group=group))
        members.append(point(cx, top_of(cy, h) - 0.3, [SEND, area]))
        members += [point(cx + dx, cy + 0.2, [WAITER, area]) for dx in (-0.6, 0.6)]
        members.append(point(cx + w * 0.35, cy + h * 0.3, [BARTENDER, area]))
        members.append(point(cx - w * 0.35, cy - h * 0.35, [PURIFIER, area]))
        members.append(point(cx + w * 0.3, cy - h * 0.3, [FOOD, area]))
        members.append(point(left + 0.3, cy, [HELLO, area], actions=[{"ActionId": 17, "DiglogId": 43, "PlayTime": 2},
                                                                      {"ActionId": 18, "DiglogId": 44, "PlayTime": 0}]))
        # The hire bubbles stand on these points, so an area's staff points are a bubble's width apart.
        staff = [s for s in STAFF_SLOTS if s[1] == town and s[2] == area]
        staff_at = [(cx + 1.3 * (i - (len(staff) - 1) / 2.0), cy + h * 0.4) for i in range(len(staff))]
        # Nor does the event marker stand on a hire bubble.
        members.append(point(*open_ground(cx, cy, w, h, list(slot_pos.values()) + staff_at, drawn), [EVENT, area]))
        for s, (x, y) in zip(staff, staff_at):
            members.append(point(x, y, [STAFF_SLOT, area], slot=s[0]))
        for m in members:
            if m is not out:
                m["ToPoint"].append(hub["id"])
            hub["ToPoint"].append(m["id"])  # the exit too: a guest leaves through it
        for b in borns:
            b["ToPoint"].append(hub["id"])
            hub["ToPoint"].append(b["id"])
    return rows


# A slot's build sign stands just over its anchor and is tapped there, so a scene event's marker keeps this
# far from every anchor of the town (the jitter of a point included).
SIGN_REACH = 0.9
JITTER = 0.04
UNITS_PER_CANVAS_PX = 0.01  # the town's opening zoom: orthographic size 5.68 over the 1136 px high canvas


def picture_bounds(path):
    """The drawn (not clear) part of a picture: (left, top, right, bottom) in its pixels, top row 0."""
    from PIL import Image
    with Image.open(path) as im:
        box = im.convert("RGBA").getchannel("A").getbbox()
        return box or (0, 0, 0, 0), im.size


def event_bubble_box():
    """What a scene event's bubble draws round its point, in units at the town's opening zoom: the bubble's
    background (tools/eventart's layout, pivot at its foot), its picture's drawn part."""
    layout = json.load(open(os.path.join(DATA, "Prefab", "Town", "SceneEventBubble.json"), encoding="utf-8"))
    bg = next(c for c in layout["children"] if c["name"] == "Bubble_bg")
    sprite = next(c["fields"]["sprite"] for c in bg["components"] if c["type"] == "Image")
    (l, t, r, b), (pw, ph) = picture_bounds(os.path.join(DATA, "Atlas", "ui_sevent", sprite + ".png"))
    (x, y), (w, h), (px, py) = bg["rect"]["pos"], bg["rect"]["size"], bg["rect"].get("pivot", [0.5, 0.5])
    left, bottom = x - px * w, y - py * h
    k = UNITS_PER_CANVAS_PX
    return (k * (left + w * l / pw), k * (bottom + h * (ph - b) / ph), k * (left + w * r / pw), k * (bottom + h * (ph - t) / ph))


def slot_drawn_boxes(slots, slot_pos):
    """Each slot's drawn box in the town: the union of every look it can show (<themePre><skin>..., its
    scaffold), the sprites' drawn parts round the slot's anchor; and the box of its skin button over them."""
    folder = os.path.join(DATA, "Prefab", "Town", "Slots")
    pictures = {}

    def sprites(node, x, y, scale):
        t = node.get("transform", {})
        pos, sc = t.get("pos", [0, 0, 0]), t.get("scale", [1, 1, 1])
        x, y, scale = x + scale * pos[0], y + scale * pos[1], scale * sc[0]
        for c in node.get("components", []):
            if c["type"] != "SpriteRenderer":
                continue
            name = c["fields"].get("sprite", "")
            if name not in pictures:
                path = os.path.join(DATA, "Atlas", "town", name + ".png")
                pictures[name] = picture_bounds(path) if os.path.exists(path) else None
            if not pictures[name]:
                continue
            (l, t_, r, b), (pw, ph) = pictures[name]
            w, h = c["fields"].get("size", [pw / 100.0, ph / 100.0])
            yield (x + scale * w * (l / pw - 0.5), y + scale * h * (0.5 - b / ph),
                   x + scale * w * (r / pw - 0.5), y + scale * h * (0.5 - t_ / ph))
        for child in node.get("children", []):
            yield from sprites(child, x, y, scale)

    # The skin button (and the to-task star disc in its place) stands on the top of the slot's looks
    # (tools/townart/build_art.place_skin_buttons): its pictures round that foot. A marker by it would read
    # as one mark with it, so it is kept off as a drawing is (the jitter's room apart at least).
    sys.path.insert(0, os.path.join(ROOT, "tools", "townart"))
    build_art = __import__("build_art")
    button = json.load(open(os.path.join(DATA, "Prefab", "Town", "CosplayPosImage.json"), encoding="utf-8"))
    out = []
    for sid, theme in slots:
        if sid not in slot_pos:
            continue
        ax, ay = slot_pos[sid]
        boxes, tops = [], []
        for f in sorted(os.listdir(folder)):
            rest = f[len(theme):-len(".json")] if f.startswith(theme) and f.endswith(".json") else ""
            if rest[:1].isdigit() or rest == "scaffold":
                look = json.load(open(os.path.join(folder, f), encoding="utf-8"))
                boxes += list(sprites(look, ax, ay, 1.0))
                tops += [t for _b, t in build_art._sprite_spans(look, DATA)]
        if boxes:
            out.append((min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes)))
            discs = list(sprites(button, ax, ay + round(max(tops) + build_art.BUTTON_GAP, 3), 1.0)) if tops else []
            if discs:
                out.append((min(b[0] for b in discs), min(b[1] for b in discs), max(b[2] for b in discs),
                            max(b[3] for b in discs)))
    return out


def open_ground(cx, cy, w, h, anchors, drawn=(), bubble=None):
    """The spot of the area nearest its middle (a little above it) that keeps clear of every slot's sign and of
    the other tapped spots given, and whose event bubble hangs over none of the drawn boxes given; a spot a
    little in from the area's edges, else one on them (a street lined with buildings)."""
    anchors = list(anchors)
    bubble = bubble or event_bubble_box()
    for inset in (0.1, 0.0):
        best = None
        for i in range(int(round((w - 2 * inset) / 0.1)) + 1):
            for j in range(int(round((h - 2 * inset) / 0.1)) + 1):
                x, y = cx - w / 2 + inset + 0.1 * i, cy - h / 2 + inset + 0.1 * j
                if any(((x - ax) ** 2 + (y - ay) ** 2) ** 0.5 < SIGN_REACH + 0.1 for ax, ay in anchors):
                    continue
                b = (x + bubble[0] - JITTER, y + bubble[1] - JITTER, x + bubble[2] + JITTER, y + bubble[3] + JITTER)
                if any(b[0] < d[2] and d[0] < b[2] and b[1] < d[3] and d[1] < b[3] for d in drawn):
                    continue
                key = ((x - cx) ** 2 + (y - cy - h * 0.1) ** 2, x, y)
                best = key if best is None or key < best else best
        if best is not None:
            return round(best[1], 3), round(best[2], 3)
    raise SystemExit("area at (%.2f, %.2f) has no ground clear of the slots' signs and drawings" % (cx, cy))


def top_of(cy, h):
    return cy + h / 2


def make(town_module):
    rng = random.Random(SEED)
    t = town_module
    slot_pos = {}
    for (town, a, ai, default, hot, centre, size, colour) in t.AREAS:
        ss = [s for s in t.SLOTS[town] if s[1] == a]
        for s, pos in zip(ss, t.area_slot_positions(ss, centre, size)):
            slot_pos[s[0]] = pos
    for town in sorted(t.SLOTS):
        area_of = {a: ai for (tt, a, ai, *_r) in t.AREAS if tt == town}
        areas = [(ai, centre, size) for (tt, a, ai, d, hot, centre, size, colour) in t.AREAS if tt == town]
        slots = [(s[0], area_of.get(s[1], 0)) for s in t.SLOTS[town]]
        drawn = slot_drawn_boxes([(s[0], s[2]) for s in t.SLOTS[town]], slot_pos)
        save(graph(town, areas, slots, slot_pos, rng, drawn), "Config", "Story", "TownMapPoint%d.json" % town)
    # The scene events' spot points go after the restaurant's own (tools/eventart/make_events.py).
    sys.path.insert(0, os.path.join(ROOT, "tools", "eventart"))
    __import__("make_events").add_event_points()

    npc_rows = []

    def npc(nid, cha, occ, utype, uid, rng_id, food, hunger, eat, threshold, portrait, buff, server=""):
        npc_rows.append({"id": nid, "CharacterID": cha, "occupationType": occ, "occupationName": "Occupation_%d" % occ,
                         "unlockType": utype, "unlockID": uid, "rangeID": rng_id, "serverID": server, "hunger": hunger,
                         "food": food, "eatTime": eat, "hunger1": threshold, "dialogue1": 15, "dialogue2": 0,
                         "dialogue3": 30, "dialogue4": 31, "dialogue5": 32, "dialogue6": 33, "canQuiz": 1 if occ == 2 else 0,
                         "PicPortrait": portrait, "buffTime": buff, "Level": 1})
    for row in NPCS:
        npc(*row)
    for (sid, town, area, occ, shadow, ctype, param, default) in STAFF_SLOTS:
        cha, portrait, buff = STAFF_LOOK[sid]
        npc(sid, cha, occ, 3, 0, town, "", "", 0, 0, portrait, buff, server=str(area))
    save(npc_rows, "Config", "Story", "NpcList.json")

    with open(os.path.join(DATA, "Config", "Story", "CharacterList.json"), encoding="utf-8") as f:
        clips = {r["id"]: r["resName"] for r in json.load(f)["list"]}
    actions, k = [], 0
    for r in npc_rows:
        base = clips[r["CharacterID"]]
        for action, suffix in [(1, "wait"), (4, "wait"), (5, "wait"), (6, "wait"), (10, "walk"), (17, "wait"), (18, "walk")]:
            k += 1
            actions.append({"id": k, "NpcID": r["id"], "ActionID": action, "ActionRes": base + "_" + suffix,
                            "ItemID1": 0, "Item1Action": "", "ItemID2": 0, "Item2Action": ""})
    save(actions, "Config", "Story", "NpcActionList.json")
    food_rows, k = [], 0
    for food in (1, 2, 3, 34):
        for cha in sorted({r["CharacterID"] for r in npc_rows}):
            for action, name in [(51, "dish_take"), (52, "dish_put"), (53, "dish_walk")]:
                k += 1
                food_rows.append({"ID": k, "FoodID": food, "NpcID": cha, "ActionID": action, "ActionRes": name})
    save(food_rows, "Config", "Story", "FoodActionList.json")
    save([{"id": 1, "waiterDialog": "10|11", "customerDialong": "20"},
          {"id": 2, "waiterDialog": "10|12|11", "customerDialong": "21|5"},
          {"id": 3, "waiterDialog": "10", "customerDialong": "22|6|1"},
          {"id": 4, "waiterDialog": "", "customerDialong": "2|7"}], "Config", "Story", "OrderDialog.json")
    save([{"Id": s[0], "MapID": s[1], "RangeID": s[2], "Occupation": s[3], "shadow": s[4], "ConditionType": s[5],
           "Param": s[6], "DefaultNpcId": s[7]} for s in STAFF_SLOTS], "Config", "NpcSlot.json")
    # Helpers are paid in gems: the staff view over the town, where their cards are shown, keeps only the gem
    # counter in its top bar. Felix (price 0) is free.
    save([{"ID": 1, "NpcID": 4, "ConsumeType": 1004, "ConsumeNum": 50, "IsShow": 1, "Task": 1},
          {"ID": 2, "NpcID": 5, "ConsumeType": 1004, "ConsumeNum": 60, "IsShow": 1, "Task": 1},
          {"ID": 3, "NpcID": 6, "ConsumeType": 1004, "ConsumeNum": 15, "IsShow": 1, "Task": 1},
          {"ID": 4, "NpcID": 7, "ConsumeType": 1004, "ConsumeNum": 0, "IsShow": 1, "Task": 1},
          {"ID": 5, "NpcID": 8, "ConsumeType": 1004, "ConsumeNum": 20, "IsShow": 1, "Task": 1}], "Config", "NpcShop.json")
    save([{"id": i, "type": ty, "value": v} for i, (ty, v) in sorted(LINES.items())], "Config", "Lang", "AI_Language_en.json")
