#!/usr/bin/env python3
"""Writes the scene events of the default data pack (the output is committed; run again to change it):

  data/Config/SceneEvent.json, SceneSubEvent.json   the events of the restaurant areas of both towns and
                                                    their sub-events (below)
  data/Config/ConfigConstant.json                   the row "EventAdConfig" (added or replaced)
  data/Config/Lang/Lang_UI_en.json                  the events' texts (added when missing)
  data/Config/Story/TownMapPoint<t>.json            the spot points (types 19 to 24) of every event area,
                                                    appended after the restaurant's own points (ids 900..);
                                                    area 103 loses its event point (an open area with
                                                    no bubble). tools/restaurantart/make_restaurant.py
                                                    calls add_event_points after it writes the graphs.
  data/Atlas/ui_sevent/*.png                        bubbles, icons, the ring, the panels and buttons
  data/Prefab/Town/SceneEventBubble.json, SceneEventTaskIcon.json    the town bubble and the task-event icon
  data/Prefab/SceneEvent/*.json                     the event list with three entries, the start view, the
                                                    home icon, the buff tip, the sub-event screen and its cell
  data/Anim/Town/SceneEventBubble_ani.json, data/Anim/SceneEvent/SceneSubEventView_over_ani.json
  data/Spine/sevent_taskicon.json                   the task-event icon's skeleton (with "idle2")

Pure Python with a fixed seed (SEED), so a run gives the same bytes.
"""
import json
import math
import os
import random
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
import pngfile  # noqa: E402
from prefabnodes import button, fit_screen, image, node, press_catcher, rect, ref, text, write  # noqa: E402
import prefabnodes  # noqa: E402

SEED = 5261
ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_sevent")
INK = "#5A3A1EFF"
WHITE = "#FFFFFFFF"

# Events: (id, name key, area, task, prosperity level, seconds, rewards, stars, types, count, weights).
# Every event's end reward pays energy back (about a batch of its sub-events' worth, more for a longer
# event): the first play's grant is spent on the first event, and the next event's sub-events need more.
# Town 1: 101 (mixed), 102 (spots only), 103 (guests only, and no event point). Town 2: 201 (mixed, three
# levels), 202 (spots only), 203 and 206 (mixed; their tasks come later). Tasks are rows of "Task": 1001
# and 1002 of the first area, 78 and 1101 of the second, 1201 and 1203 of the third. An area's events open
# with a task of the day its area opens on or later (78 is the first of day 2, 1201 builds the east terrace).
EVENTS = [
    (1, "SE_Name_Picnic", 101, 1001, 0, 1800, "1011,120|1001,150|1012,10", 2, "1;2;4;5;6", 5, "1;1;1"),
    (2, "SE_Name_Feast", 101, 1001, 1, 3600, "1011,260|1004,5|1001,200|1012,15", 4, "1;2;4;5;6;7", 6, "1;1;2"),
    (3, "SE_Name_Gala", 101, 1001, 2, 7200, "1011,500|1004,10|1012,20", 6, "1;2;4;5;6;7;8", 6, "1;1;2"),
    (4, "SE_Name_Cleanup", 102, 78, 0, 1800, "1011,100|1001,120|1012,10", 1, "4;5;8", 3, "0;0;1"),
    (5, "SE_Name_Rush", 103, 1201, 0, 2400, "1011,150|1004,3|1012,12", 3, "1;2", 3, "1;2"),
    (11, "SE_Name_Beach", 201, 1001, 0, 3600, "1011,200|1004,5|1001,100|1012,15", 3, "1;2;4;5;6;7;8;9", 6, "1;1;2"),
    (12, "SE_Name_Sunset", 201, 1001, 1, 5400, "1011,320|1004,8|1012,18", 4, "1;2;4;5;6;7", 5, "1;1;3"),
    (13, "SE_Name_Night", 201, 1001, 2, 7200, "1011,480|1004,12|1001,300|1012,20", 5, "1;2;4;5;6;7;8", 6, "1;1;2"),
    (14, "SE_Name_Kiosk", 202, 78, 0, 1200, "1011,90|1001,80|1012,8", 2, "4;5;6", 3, "0;0;1"),
    (15, "SE_Name_Dance", 203, 1203, 0, 3600, "1011,200|1001,150|1012,15", 3, "1;4;5", 3, "1;0;2"),
    (16, "SE_Name_Market", 206, 1201, 0, 2700, "1011,180|1004,4|1012,12", 3, "1;2;4;7;9", 5, "1;1;1"),
]
# Sub-events: (type, name key, bubble icon, view icon, prosperity, seconds, energy, waiter action).
SUB_EVENTS = [
    (1, "SE_Sub_GuestLow", "ui_sevent_sub_guest", "ui_sevent_sub_guest", 5, 120, 2, 11),
    (2, "SE_Sub_GuestHigh", "ui_sevent_sub_guest", "ui_sevent_sub_guest", 9, 240, 4, 11),
    (4, "SE_Sub_Sweep", "ui_sevent_sub_sweep", "ui_sevent_sub_sweep", 4, 180, 3, 12),
    (5, "SE_Sub_Drinks", "ui_sevent_sub_drink", "ui_sevent_sub_drink", 6, 240, 4, 13),
    (6, "SE_Sub_Nap", "ui_sevent_sub_nap", "ui_sevent_sub_nap", 3, 120, 2, 14),
    (7, "SE_Sub_Notes", "ui_sevent_sub_notes", "ui_sevent_sub_notes", 7, 300, 5, 15),
    (8, "SE_Sub_Cook", "ui_sevent_sub_cook", "ui_sevent_sub_cook", 8, 360, 6, 16),
    (9, "SE_Sub_Call", "ui_sevent_sub_call", "ui_sevent_sub_call", 2, 60, 1, 17),
]
EVENT_AD_CONFIG = "3;3"
TEXTS = [
    ("SE_Name_Picnic", "Picnic Lunch"), ("SE_Name_Feast", "Harbour Feast"), ("SE_Name_Gala", "Grand Gala"),
    ("SE_Name_Cleanup", "Kitchen Cleanup"), ("SE_Name_Rush", "Lunch Rush"), ("SE_Name_Beach", "Beach Party"),
    ("SE_Name_Sunset", "Sunset Grill"), ("SE_Name_Night", "Night Market"), ("SE_Name_Kiosk", "Kiosk Day"),
    ("SE_Name_Dance", "Dance Night"), ("SE_Name_Market", "Farmers' Market"),
    ("SE_Sub_GuestLow", "A hungry guest"), ("SE_Sub_GuestHigh", "A picky guest"), ("SE_Sub_Sweep", "Sweep up"),
    ("SE_Sub_Drinks", "Mix drinks"), ("SE_Sub_Nap", "Wake the napper"), ("SE_Sub_Notes", "Write the menu"),
    ("SE_Sub_Cook", "Cook a dish"), ("SE_Sub_Call", "Take a call"),
    ("SCENE_EVENT_TIME_COST", "Time:"), ("SCENE_EVENT_StartNow", "Start"), ("SCENE_EVENT_STATE", "Area bonus"),
    ("SCENE_EVENT_START_Tips1", "The event has begun!"),
    ("SCENE_EVENT_START_Tips2", "Finish tasks in the area to end it sooner."),
    ("Guide_Star5", "Tap to continue"), ("SCENE_EVENT_FINISH", "Done!"),
    ("SCENE_EVENT_SUB_VIEW_TIPS", "Each task done takes time off the event."), ("SCENE_EVENT_DONE", "Do it"),
    ("SCENE_EVENT_BuffBubble_ProsperityTitle", "Prosperity bonus"),
    ("SCENE_EVENT_BuffBubble_CosplayTips", "From looks:"), ("SCENE_EVENT_BuffBubble_MapTips", "From decoration:"),
    ("SCENE_EVENT_BuffBubble_NpcTitle", "Time bonus"), ("SCENE_EVENT_BuffBubble_NpcTips", "From hired staff:"),
    ("Task_Event_Type", "Event"), ("AD", "AD"), ("Free", "Free"), ("gift_day", " day"), ("gift_days", " days"),
    ("NPC_EMPLOY_RoomName_101", "Open-Air Restaurant"), ("NPC_EMPLOY_RoomName_102", "Dining Room"),
    ("NPC_EMPLOY_RoomName_103", "Main Hall"), ("NPC_EMPLOY_RoomName_201", "Beach Café"),
    ("NPC_EMPLOY_RoomName_202", "Kiosk"), ("NPC_EMPLOY_RoomName_203", "Dance Floor"),
    ("NPC_EMPLOY_RoomName_206", "Market"),
]
# Spot point types (19 phone, 20 sweep, 21 bar, 22 nap, 23 notes, 24 cook) and how many per area.
SPOT_TYPES = [(19, 1), (20, 2), (21, 2), (22, 1), (23, 2), (24, 1)]
FIRST_SPOT_ID = 900
NO_EVENT_POINT_AREA = 103


def save_rows(rows, *parts):
    path = os.path.join(DATA, *parts)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n")


def tables():
    keys = ["id", "eventsName", "rangeID", "taskID", "prosperityLevel", "duration", "rewards", "starNums",
            "subEventType", "subEventNums", "proportion"]
    save_rows([dict(zip(keys, e)) for e in EVENTS], "Config", "SceneEvent.json")
    save_rows([{"id": i + 1, "name": n, "type": t, "bubbleIcon": b, "icon": v, "prosperity": p, "time": s, "energy": e,
                "action": a} for i, (t, n, b, v, p, s, e, a) in enumerate(SUB_EVENTS)], "Config", "SceneSubEvent.json")
    path = os.path.join(DATA, "Config", "ConfigConstant.json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)["list"]
    row = next((r for r in rows if r["key"] == "EventAdConfig"), None)
    if row is None:
        row = {"id": max(r["id"] for r in rows) + 1, "status": True, "versionType": 0, "key": "EventAdConfig"}
        rows.append(row)
    row["android"] = row["ios"] = EVENT_AD_CONFIG
    save_rows(rows, "Config", "ConfigConstant.json")


def texts():
    path = os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().rstrip("\n").split("\n")
    have = {json.loads(l.rstrip(","))["key"] for l in lines[1:-1]}
    extra = ['{"key": %s, "value": %s}' % (json.dumps(k), json.dumps(v)) for k, v in TEXTS if k not in have]
    if not extra:
        return
    body = lines[1:-1]
    body[-1] = body[-1].rstrip(",") + ","
    body += [e + "," for e in extra[:-1]] + [extra[-1]]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join([lines[0]] + body + [lines[-1]]) + "\n")


def add_event_points():
    """Appends the spot points of every event area to both towns' graphs (replacing an earlier run's)."""
    rng = random.Random(SEED)
    areas = sorted({e[2] for e in EVENTS})
    for town in (1, 2):
        path = os.path.join(DATA, "Config", "Story", "TownMapPoint%d.json" % town)
        with open(path, encoding="utf-8") as f:
            rows = [r for r in json.load(f)["list"] if r["id"] < FIRST_SPOT_ID]
        next_id = FIRST_SPOT_ID
        for area in areas:
            if area // 100 != town:
                continue
            def has(r, kind):
                types = r.get("ActionType") or []
                return kind in types and area in types
            event = next((r for r in rows if has(r, 18)), None)
            hub = next((r for r in rows if has(r, 2)), None)
            ring = [r for r in rows if r.get("ActionType") == [9, area]]
            if hub is None or not ring:
                continue
            # Around the middle of the area's walk ring, which a run on its own output finds again.
            cx = round(sum(r["Point"]["x"] for r in ring) / len(ring), 3)
            cy = round(sum(r["Point"]["y"] for r in ring) / len(ring), 3)
            k = 0
            for ptype, count in SPOT_TYPES:
                for _ in range(count):
                    angle = 2 * math.pi * k / 9 + rng.uniform(-0.1, 0.1)
                    radius = 1.5 + 0.6 * (k % 3)
                    rows.append({"id": next_id, "Point": {"x": round(cx + 0.85 * radius * math.cos(angle), 3),
                                                          "y": round(cy + 0.75 * radius * math.sin(angle), 3), "z": 0},
                                 "RotationAngle": 0, "ToPoint": [hub["id"]], "ActionType": [ptype, area]})
                    next_id += 1
                    k += 1
            if area == NO_EVENT_POINT_AREA and event is not None:
                rows.remove(event)
                for r in rows:
                    if event["id"] in r.get("ToPoint", []):
                        r["ToPoint"] = [t for t in r["ToPoint"] if t != event["id"]]
        save_rows(rows, "Config", "Story", "TownMapPoint%d.json" % town)


# ---------------------------------------------------------------- pictures

def write_png(name, w, h, shade):
    pngfile.save_rgba(os.path.join(ATLAS, name + ".png"), w, h, pngfile.supersampled(w, h, shade, 3))


CLEAR = (0, 0, 0, 0)
# Whole-view panels by picture name: the size each is drawn and shown at.
PANELS = {"ui_sevent_panel_start": (600, 530), "ui_sevent_panel_sub": (600, 760), "ui_sevent_panel_tips": (320, 150)}


rounded = pngfile.in_rounded
circle = pngfile.in_circle


def bubble(fill, rim):
    def shade(x, y):
        if circle(x, y, 48, 46, 44) or (abs(x - 48) < 12 - (y - 84) * 0.9 and 84 <= y < 98):
            inner = circle(x, y, 48, 46, 39) or (abs(x - 48) < 8 - (y - 84) * 0.9 and 84 <= y < 94)
            return fill + (255,) if inner else rim + (255,)
        return CLEAR
    return shade


def glyph(kind, colour):
    """A simple sign in a 72 x 72 cell: the event's star or the done tick."""
    def shade(x, y):
        u, v = x - 36, y - 36
        on = False
        if kind == "star":
            a = math.atan2(v, u)
            rr = 28 * (0.55 + 0.45 * math.cos(5 * (a + math.pi / 2)))
            on = u * u + v * v <= rr * rr
        elif kind == "tick":
            on = (abs(v - u * 0.9 - 4) < 6 and -20 < u < 4) or (abs(v + u * 1.2 - 8) < 6 and 0 <= u < 26)
        return colour + (255,) if on else CLEAR
    return shade


def near_segment(x, y, ax, ay, bx, by, r):
    """Whether (x, y) lies within r of the segment from (ax, ay) to (bx, by)."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= r


def in_polygon(x, y, points):
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def letter_z(x, y, x0, y0, size, r):
    """A "Z" with its top left corner at (x0, y0)."""
    return (near_segment(x, y, x0, y0, x0 + size, y0, r) or near_segment(x, y, x0 + size, y0, x0, y0 + size, r)
            or near_segment(x, y, x0, y0 + size, x0 + size, y0 + size, r))


SKIN, HAIR, OUTLINE = (246, 200, 160), (120, 76, 44), (90, 58, 30)


def task_layers(kind):
    """The picture of a sub-event task in a 72 x 72 cell, as (inside test, colour) layers, later ones over
    earlier ones: what the task shows (a guest at the table, a broom and its dust, a glass being mixed, a
    napper under a blanket, a pot on the boil, a telephone)."""
    if kind == "guest":
        return [(lambda x, y: rounded(x, y, 12, 40, 48, 30, 14), (230, 120, 150)),
                (lambda x, y: abs(x - 36) < 4 and 40 <= y < 52, (255, 255, 255)),
                (lambda x, y: circle(x, y, 36, 24, 15), HAIR),
                (lambda x, y: circle(x, y, 36, 27, 12.5) and y > 20, SKIN),
                (lambda x, y: circle(x, y, 31, 27, 1.8) or circle(x, y, 41, 27, 1.8), OUTLINE),
                (lambda x, y: near_segment(x, y, 32, 32.5, 40, 32.5, 1.2), (200, 90, 90)),
                (lambda x, y: rounded(x, y, 4, 62, 64, 8, 3), (150, 100, 60))]
    if kind == "sweep":
        return [(lambda x, y: math.hypot((x - 20) / 18.0, (y - 63) / 7.0) < 1, (170, 160, 150)),
                (lambda x, y: near_segment(x, y, 60, 6, 38, 40, 3.6), (150, 96, 50)),
                (lambda x, y: in_polygon(x, y, [(33, 35), (47, 44), (42, 68), (12, 53)]), (236, 190, 80)),
                (lambda x, y: in_polygon(x, y, [(34, 36), (46, 44), (43, 48), (31, 40)]), (200, 70, 60)),
                (lambda x, y: any(near_segment(x, y, 38 - k * 4, 44 - k * 2.5, 32 - k * 4.5, 62 - k * 3, 0.8)
                                  for k in range(4)), (190, 140, 50))]
    if kind == "drink":
        glass = [(20, 18), (52, 18), (46, 64), (26, 64)]
        return [(lambda x, y: in_polygon(x, y, glass), (214, 236, 250)),
                (lambda x, y: in_polygon(x, y, glass) and y > 30, (250, 150, 80)),
                (lambda x, y: in_polygon(x, y, glass) and 30 < y < 35, (255, 190, 120)),
                (lambda x, y: near_segment(x, y, 40, 58, 48, 6, 2.2) and not (in_polygon(x, y, glass) and y > 30),
                 (230, 60, 80)),
                (lambda x, y: circle(x, y, 22, 20, 9) and not circle(x, y, 22, 20, 6.5), (120, 180, 60)),
                (lambda x, y: circle(x, y, 22, 20, 6.5), (250, 230, 110)),
                (lambda x, y: circle(x, y, 33, 46, 4) or circle(x, y, 40, 54, 3), (255, 226, 190)),
                (lambda x, y: in_polygon(x, y, glass) and not in_polygon(x, y, [(23, 20), (49, 20), (44, 62), (28, 62)]),
                 (120, 160, 190))]
    if kind == "nap":
        return [(lambda x, y: rounded(x, y, 4, 52, 64, 10, 4), (150, 100, 60)),
                (lambda x, y: rounded(x, y, 4, 38, 24, 16, 7), (255, 255, 255)),
                (lambda x, y: rounded(x, y, 22, 40, 46, 16, 8), (110, 120, 200)),
                (lambda x, y: near_segment(x, y, 24, 44, 66, 44, 1.2), (150, 160, 230)),
                (lambda x, y: circle(x, y, 16, 38, 9), HAIR),
                (lambda x, y: circle(x, y, 17, 40, 8) and x > 11, SKIN),
                (lambda x, y: near_segment(x, y, 18, 39, 22, 39, 1.0), OUTLINE),
                (lambda x, y: letter_z(x, y, 32, 22, 8, 1.6) or letter_z(x, y, 44, 10, 11, 2.0)
                 or letter_z(x, y, 58, 2, 8, 1.6), (110, 110, 190))]
    if kind == "notes":
        return [(lambda x, y: rounded(x, y, 10, 6, 44, 58, 6), (200, 160, 60)),
                (lambda x, y: rounded(x, y, 14, 10, 36, 50, 4), (255, 250, 236)),
                (lambda x, y: rounded(x, y, 20, 14, 24, 7, 3), (210, 80, 60)),
                (lambda x, y: any(abs(y - yy) < 1.6 and 19 < x < 45 for yy in (29, 37, 45)), (150, 110, 70)),
                (lambda x, y: near_segment(x, y, 64, 36, 44, 62, 4), (250, 200, 70)),
                (lambda x, y: near_segment(x, y, 64, 36, 60, 41, 4), (230, 120, 140)),
                (lambda x, y: near_segment(x, y, 44, 62, 42, 65, 1.5), (80, 60, 50))]
    if kind == "cook":
        pot = lambda x, y: rounded(x, y, 14, 34, 44, 28, 8)
        return [(lambda x, y: 6 <= y <= 22 and any(abs(x - sx - 3 * math.sin((y - 6) / 3.0)) < 2 for sx in (26, 36, 46)),
                 (170, 188, 210)),
                (lambda x, y: rounded(x, y, 6, 38, 12, 6, 3) or rounded(x, y, 54, 38, 12, 6, 3), (140, 50, 40)),
                (pot, (210, 70, 55)),
                (lambda x, y: pot(x, y) and 44 < y < 48, (240, 200, 80)),
                (lambda x, y: rounded(x, y, 10, 28, 52, 8, 4), (160, 56, 44)),
                (lambda x, y: rounded(x, y, 32, 24, 8, 6, 3), (90, 40, 30)),
                (lambda x, y: math.hypot((x - 36) / 26.0, (y - 66) / 4.0) < 1, (70, 70, 80))]
    if kind == "call":
        return [(lambda x, y: in_polygon(x, y, [(18, 40), (54, 40), (64, 66), (8, 66)]), (60, 160, 140)),
                (lambda x, y: circle(x, y, 36, 53, 9), (255, 255, 255)),
                (lambda x, y: circle(x, y, 36, 53, 3.5), (60, 160, 140)),
                (lambda x, y: any(circle(x, y, 36 + 6.5 * math.cos(a), 53 + 6.5 * math.sin(a), 1.5)
                                  for a in (0.6 * k - 2.6 for k in range(7))), (60, 160, 140)),
                (lambda x, y: rounded(x, y, 8, 22, 56, 9, 4.5), (40, 110, 100)),
                (lambda x, y: rounded(x, y, 4, 18, 16, 14, 6) or rounded(x, y, 52, 18, 16, 14, 6), (40, 110, 100)),
                (lambda x, y: near_segment(x, y, 26, 34, 26, 40, 2) or near_segment(x, y, 46, 34, 46, 40, 2), (40, 110, 100)),
                (lambda x, y: (near_segment(x, y, 52, 4, 58, 10, 1.5) or near_segment(x, y, 60, 2, 66, 10, 1.5)), (240, 170, 60))]
    raise ValueError(kind)


def task_picture(kind):
    layers = task_layers(kind)

    def shade(x, y):
        colour = CLEAR
        for inside, c in layers:
            if inside(x, y):
                colour = c + (255,)
        return colour
    return shade


def pictures():
    write_png("ui_sevent_bubble", 96, 100, bubble((255, 214, 102), (214, 120, 40)))
    write_png("ui_sevent_bubbleicon", 72, 72, glyph("star", (235, 90, 60)))
    write_png("ui_sevent_bubblesubicon", 72, 72, glyph("tick", (80, 160, 80)))
    write_png("ui_common_biaoqing_bubble_bg", 96, 100, bubble((255, 255, 255), (120, 96, 80)))
    write_png("ui_sevent_finish", 44, 44, lambda x, y: (90, 190, 90, 255) if circle(x, y, 22, 22, 20) else CLEAR)
    for kind in ("sweep", "drink", "nap", "notes", "cook", "call", "guest"):
        write_png("ui_sevent_sub_" + kind, 150, 150, lambda x, y, g=task_picture(kind): g(x * 72 / 150, y * 72 / 150))
    write_png("Effect_bubble_show_pic", 120, 120, lambda x, y: (255, 240, 160, int(140 * max(0.0, 1 - abs(
        math.hypot(x - 60, y - 60) - 50) / 8))) if abs(math.hypot(x - 60, y - 60) - 50) < 8 else CLEAR)
    write_png("ui_common_bubble_coin", 48, 48, lambda x, y: ((250, 200, 50, 255) if circle(x, y, 24, 24, 20) else
                                                             (200, 140, 30, 255)) if circle(x, y, 24, 24, 23) else CLEAR)
    write_png("ui_sevent_panel", 96, 96, lambda x, y: ((255, 246, 228, 255) if rounded(x, y, 4, 4, 88, 88, 20) else
                                                       (214, 150, 90, 255)) if rounded(x, y, 0, 0, 96, 96, 24) else CLEAR)
    # The panels of the start, sub-event and tips views, each drawn at the size it is shown at: the small
    # panel stretched over a whole view steps its rounded rim.
    for name, (w, h) in PANELS.items():
        write_png(name, w, h, lambda x, y, w=w, h=h: ((255, 246, 228, 255) if rounded(x, y, 6, 6, w - 12, h - 12, 30) else
                                                      (214, 150, 90, 255)) if rounded(x, y, 0, 0, w, h, 36) else CLEAR)
    write_png("ui_sevent_entry", 96, 96, lambda x, y: ((255, 236, 200, 255) if rounded(x, y, 3, 3, 90, 90, 16) else
                                                       (220, 170, 110, 255)) if rounded(x, y, 0, 0, 96, 96, 18) else CLEAR)
    # The event list's panel and its entry cards, drawn at the size they are shown at.
    write_png("ui_sevent_panel_list", 600, 880, lambda x, y: ((255, 246, 228, 255) if rounded(x, y, 6, 6, 588, 868, 34) else
                                                              (214, 150, 90, 255)) if rounded(x, y, 0, 0, 600, 880, 40) else CLEAR)
    write_png("ui_sevent_entry_row", 560, 170, lambda x, y: ((255, 236, 200, 255) if rounded(x, y, 4, 4, 552, 162, 20) else
                                                             (220, 170, 110, 255)) if rounded(x, y, 0, 0, 560, 170, 24) else CLEAR)
    write_png("ui_sevent_entry_task", 560, 170, lambda x, y: ((226, 240, 255, 255) if rounded(x, y, 4, 4, 552, 162, 20) else
                                                              (120, 170, 220, 255)) if rounded(x, y, 0, 0, 560, 170, 24) else CLEAR)
    # The start and advert buttons deep enough for their white labels to read on them.
    write_png("ui_sevent_btn", 96, 64, lambda x, y: ((60, 150, 50, 255) if y < 52 else (40, 105, 35, 255))
              if rounded(x, y, 0, 0, 96, 64, 22) else CLEAR)
    write_png("ui_sevent_btn_video", 96, 64, lambda x, y: ((214, 110, 28, 255) if y < 52 else (165, 80, 20, 255))
              if rounded(x, y, 0, 0, 96, 64, 22) else CLEAR)
    write_png("btn1", 96, 64, lambda x, y: ((255, 210, 90, 255) if y < 52 else (210, 150, 50, 255))
              if rounded(x, y, 0, 0, 96, 64, 22) else CLEAR)
    write_png("ui_sevent_ring_bg", 120, 120, lambda x, y: (90, 70, 60, 200) if circle(x, y, 60, 60, 58) else CLEAR)
    write_png("ui_sevent_ring", 120, 120, lambda x, y: (120, 220, 90, 255) if circle(x, y, 60, 60, 58) and not
              circle(x, y, 60, 60, 48) else CLEAR)
    write_png("ui_sevent_icon_run", 88, 88, glyph("star", (250, 190, 60)) if False else
              (lambda x, y: glyph("star", (250, 190, 60))(x - 8, y - 8) if 8 <= x < 80 and 8 <= y < 80 else CLEAR))
    write_png("ui_sevent_icon_done", 88, 88, lambda x, y: glyph("tick", (90, 200, 90))(x - 8, y - 8)
              if 8 <= x < 80 and 8 <= y < 80 else CLEAR)
    write_png("ui_sevent_frame", 106, 110, lambda x, y: (255, 200, 60, 255) if rounded(x, y, 0, 0, 106, 110, 16) and
              not rounded(x, y, 5, 5, 96, 100, 12) else CLEAR)
    write_png("ui_sevent_cell", 106, 110, lambda x, y: (250, 238, 214, 255) if rounded(x, y, 6, 6, 94, 98, 12) else CLEAR)
    write_png("ui_sevent_gift", 80, 80, lambda x, y: ((220, 70, 70, 255) if abs(x - 40) > 6 else (255, 210, 80, 255))
              if rounded(x, y, 8, 24, 64, 48, 8) or (abs(y - 18) < 8 and abs(x - 40) < 34) else CLEAR)
    write_png("ui_sevent_bar_bg", 64, 24, lambda x, y: (120, 90, 70, 255) if rounded(x, y, 0, 0, 64, 24, 12) else CLEAR)
    write_png("ui_sevent_bar_fill", 64, 24, lambda x, y: (120, 210, 90, 255) if rounded(x, y, 0, 0, 64, 24, 12) else CLEAR)


# ---------------------------------------------------------------- layouts

def img(sprite, color=WHITE, raycast=False, **extra):
    c = image(sprite, color, raycast)
    c["fields"].update(extra)
    return c


def txt(value, size, color=INK, align=4):
    return text(value, size, color, align)


def outline(color="#7A4A20FF"):
    return {"type": "Outline", "fields": {"effectColor": color, "effectDistance": [2, -2]}}


def bind(comp, method, target=""):
    return button(target, comp, method)


def label(name, pos, size, value, font, color=INK, align=4, extra=None):
    return node(name, rect(pos, size), [txt(value, font, color, align)] + (extra or []))


def clip(folder, name, length, curves):
    path = os.path.join(DATA, "Anim", folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"name": name, "length": length, "frameRate": 30, "wrapMode": "Once", "curves": curves}, f, indent=1)
        f.write("\n")


def scale_keys(keys):
    return [{"path": "", "property": "localScale." + a, "keys": [[t, v] for t, v in keys]} for a in "xy"]


def bubble_layout():
    town = os.path.join(DATA, "Prefab", "Town")
    bg = node("Bubble_bg", rect((0, 59), (96, 100), pivot=(0.5, 0)),
              [img("ui_sevent_bubble", raycast=True), {"type": "Button", "fields": {}}],
              [node("Bubble_image", rect((0, 8), (72, 72), pivot=(0.5, -0.25)), [img("ui_sevent_bubbleicon")]),
               node("FinishIcon", rect((30, 34), (44, 44)), [img("ui_sevent_finish")],
                    [node("Tick", rect((0, 0), (32, 32)), [img("ui_sevent_sub_guest", "#FFFFFF00")])], active=False)])
    write(town, "SceneEventBubble", node("SceneEventBubble", rect((0, 0), (0, 0)), [
        {"type": "SceneEventBubbleLogic", "fields": {"isFullScene": False, "Bubble_bg": ref("Bubble_bg", "RectTransform"),
                                                      "Bubble_image": ref("Bubble_bg/Bubble_image", "RectTransform"),
                                                      "ShowAnimation": ref("", "Animation"),
                                                      "FinishIcon": ref("Bubble_bg/FinishIcon")}},
        {"type": "Animation", "fields": {"clips": ["Anim/Town/SceneEventBubble_ani"], "playAutomatically": False}}], [bg]))
    clip("Town", "SceneEventBubble_ani", 0.35, scale_keys([(0, 0), (0.15, 1.05), (0.35, 1)]))
    write(town, "SceneEventTaskIcon", node("SceneEventTaskIcon", rect((0, 0), (120, 120)), [], [
        node("spine", rect((0, 60), (120, 120)), [{"type": "SkeletonGraphic", "fields": {
            "skeletonDataAsset": "Spine/sevent_taskicon", "startingAnimation": "idle", "startingLoop": True,
            "raycastTarget": False}}], [node("icon", rect((0, 0), (88, 88)), [img("ui_sevent_icon_run")])]),
        node("btn", rect((0, 60), (120, 120)), [img(None, "#FFFFFF01", True), {"type": "Button", "fields": {}}])]))
    with open(os.path.join(DATA, "Spine", "sevent_taskicon.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "sevent_taskicon", "width": 120, "height": 120,
                   "animations": [{"name": "idle", "duration": 1.0}, {"name": "idle2", "duration": 1.6}]}, f, indent=1)
        f.write("\n")


def reward_node(name, x, sprite, lb):
    # the icon on the left, its count a little gap after it
    return node(name, rect((x, -48), (104, 44)), [], [
        node("icon", rect((-32, 0), (36, 36)), [img(sprite, preserveAspect=True)]),
        label(lb, (22, 0), (64, 40), "x0", 22, INK, 3)])


def entry(i, y, path=None, name=None):
    """An event entry; path is its place from the layout's root (the event list's slot i by default)."""
    comp = "SceneEventItemLogic"
    name = name or "SceneEventItem%d" % (i + 1)
    path = path or "ContentBg/Items/%s/" % name
    fields = {k: ref(path + v) for k, v in {
        "bg_event": "bg_event", "bg_taskEvent": "bg_taskEvent", "ImageIcon": "ImageIcon", "lbTitle": "lbTitle",
        "eventTag": "eventTag", "lbEventTag": "eventTag/lbEventTag", "TimeNode": "TimeNode",
        "lbTime1": "TimeNode/lbTime1", "lbTime2": "TimeNode/lbTime2", "lbTime3": "TimeNode/lbTime3",
        "prosperNode": "prosperNode", "lbProsperNum": "prosperNode/lbProsperNum", "coinNode": "coinNode",
        "lbCoinNum": "coinNode/lbCoinNum", "moneyNode": "moneyNode", "lbMoneyNum": "moneyNode/lbMoneyNum",
        "btnVideo": "btnVideo", "lbBtnVideoAD": "btnVideo/lbBtnVideoAD", "lbBtnVideoFree": "btnVideo/lbBtnVideoFree",
        "lbBtnVideoFreeNum": "btnVideo/lbBtnVideoFreeNum", "btnStart": "btnStart",
        "lbBtnStartText": "btnStart/lbBtnStartText", "lbBtnStarNum": "btnStart/lbBtnStarNum",
        "btnRequire": "btnRequire", "lbBtnRequireText": "btnRequire/lbBtnRequireText",
        "lbBtnRequireLevel": "btnRequire/lbBtnRequireLevel", "starTuoWeiMode": "starTuoWeiMode"}.items()}
    for k in ("bg_event", "bg_taskEvent", "ImageIcon", "eventTag"):
        fields[k]["comp"] = "Image"
    for k in ("TimeNode", "prosperNode", "coinNode", "moneyNode"):
        fields[k]["comp"] = "RectTransform"
    for k in ("btnVideo", "btnStart", "btnRequire"):
        fields[k]["comp"] = "Button"
    for k, v in fields.items():
        if k.startswith("lb"):
            v["comp"] = "Text"
    own = path.rstrip("/")
    return node(name, rect((0, y), (560, 170)), [{"type": comp, "fields": fields}], [
        node("bg_event", rect((0, 0), (560, 170)), [img("ui_sevent_entry_row", type=1)]),
        node("bg_taskEvent", rect((0, 0), (560, 170)), [img("ui_sevent_entry_task", type=1)], active=False),
        # the picture at the left, clear of the name and the time beside it and of the rewards below
        node("ImageIcon", rect((-222, 20), (76, 76)), [img("ui_sevent_bubbleicon", preserveAspect=True)]),
        label("lbTitle", (-18, 48), (300, 44), "", 30, INK, 3),
        node("eventTag", rect((150, 56), (110, 36)), [img("ui_sevent_btn_video")], [
            label("lbEventTag", (0, 0), (100, 32), "", 20, WHITE)], active=False),
        node("TimeNode", rect((-30, 6), (300, 36)), [], [
            label("lbTime1", (-100, 0), (100, 34), "", 24, INK, 5),
            label("lbTime2", (50, 0), (180, 34), "", 24, INK, 3),
            label("lbTime3", (50, 0), (180, 34), "", 24, "#3A9A3AFF", 3)]),
        # the rewards in a row under the picture, the last one well short of the start button
        reward_node("prosperNode", -208, "uimain_prosperityicon1", "lbProsperNum"),
        reward_node("moneyNode", -103, "ui_commo_big_diamond", "lbMoneyNum"),
        reward_node("coinNode", -11, "ui_common_bubble_coin", "lbCoinNum"),
        node("btnVideo", rect((180, 34), (150, 56)), [img("ui_sevent_btn_video", raycast=True, type=1),
                                                      bind(comp, "OnClickVideo", own)], [
            # the film mark at the left; "watch" over "free" and the count right of it
            prefabnodes.film_mark(32, 8, 0),
            label("lbBtnVideoAD", (20, 12), (100, 24), "", 18, WHITE),
            label("lbBtnVideoFree", (4, -12), (56, 28), "", 20, WHITE),
            label("lbBtnVideoFreeNum", (52, -12), (28, 28), "", 20, WHITE)]),
        # "Start" on the left half, the star and its price on the right, a clear gap between them
        # and the three clear of the button's round ends
        node("btnStart", rect((162, -36), (212, 60)), [img("ui_sevent_btn", raycast=True, type=1),
                                                       bind(comp, "OnClickStarNow", own)], [
            label("lbBtnStartText", (-50, 0), (90, 44), "", 24, WHITE, 4, [outline()]),
            node("star", rect((8, 0), (26, 26)), [img("ui_common_star", preserveAspect=True)]),
            label("lbBtnStarNum", (56, 0), (56, 44), "", 22, WHITE, 3, [outline()])]),
        node("btnRequire", rect((166, -36), (196, 60)), [img("ui_sevent_btn", "#B0B0B0FF", True, type=1),
                                                         bind(comp, "OnClickRequires", own)], [
            label("lbBtnRequireText", (0, 8), (140, 30), "", 20, WHITE),
            label("lbBtnRequireLevel", (0, -14), (140, 24), "", 18, WHITE)], active=False),
        node("starTuoWeiMode", rect((0, 0), (30, 30)), [img("ui_common_star")], active=False)])


def task_row_entry():
    """The task panel's event row gets an event entry under its event object (tools/taskart writes the
    row and calls this; it also runs here on the committed row)."""
    path = os.path.join(DATA, "Prefab", "Task", "EventTaskItem.json")
    with open(path, encoding="utf-8") as f:
        row = json.load(f)
    holder = next(c for c in row["children"] if c["name"] == "eventTaskItem")
    holder["children"] = [entry(0, 0, "eventTaskItem/SceneEventItem/", "SceneEventItem")]
    write(os.path.join(DATA, "Prefab", "Task"), "EventTaskItem", row)


def event_view():
    logic = "SceneEventViewLogic"
    buffs = node("btns", rect((0, -170), (560, 60)), [], [
        node("prosperityNode", rect((-130, 0), (240, 56)), [img("ui_sevent_entry", raycast=True, type=1),
                                                             bind(logic, "OnClickCosplay")], [
            node("icon", rect((-90, 0), (40, 40)), [img("uimain_prosperityicon1", preserveAspect=True)]),
            label("lbBuffProsperity", (20, 0), (160, 44), "", 26, "#3A9A3AFF")]),
        node("timeNode", rect((130, 0), (240, 56)), [img("ui_sevent_entry", raycast=True, type=1), bind(logic, "OnClickNpc")], [
            node("icon", rect((-90, 0), (40, 40)), [img("ui_sevent_sub_notes", preserveAspect=True)]),
            label("lbBuffTime", (20, 0), (160, 44), "", 26, "#3A7ACAFF")])])
    content = node("ContentBg", rect((0, 0), (600, 880)), [img("ui_sevent_panel_list", raycast=True, type=1)], [
        label("LbTitle", (0, 400), (480, 60), "", 38, INK, 4, [outline("#FFFFFFFF")]),
        node("btnClose", rect((262, 400), (64, 64)), [img("ui_common_close", raycast=True), bind(logic, "OnClickClose")]),
        label("lbState", (0, -120), (400, 40), "", 26),
        buffs,
        node("Items", rect((0, 100), (560, 540)), [], [entry(i, 180 - 180 * i) for i in range(3)])])
    root = node("SceneEventView", None, [{"type": logic, "fields": {"isFullScene": False, "isBackPressed": True,
        "GrayBg": ref("GrayBg", "Image"), "ContentBg": ref("ContentBg", "Image"), "LbTitle": ref("ContentBg/LbTitle", "Text"),
        "lbState": ref("ContentBg/lbState", "Text"), "btns": ref("ContentBg/btns", "RectTransform"),
        "prosperityNode": ref("ContentBg/btns/prosperityNode", "RectTransform"),
        "lbBuffProsperity": ref("ContentBg/btns/prosperityNode/lbBuffProsperity", "Text"),
        "timeNode": ref("ContentBg/btns/timeNode", "RectTransform"),
        "lbBuffTime": ref("ContentBg/btns/timeNode/lbBuffTime", "Text"),
        "EventItem": [ref("ContentBg/Items/SceneEventItem%d" % (i + 1)) for i in range(3)]}}],
        [node("GrayBg", None, [img(None, "#000000B4", True), fit_screen()]), content])
    write(os.path.join(DATA, "Prefab", "SceneEvent"), "SceneEventView", root)


def start_view():
    logic = "SceneEventStartViewLogic"
    content = node("ContentNode", rect((0, 0), (600, 420)), [{"type": "CanvasGroup", "fields": {}}], [
        # taller than the texts need: its top holds the event's icon
        node("panel", rect((0, 55), PANELS["ui_sevent_panel_start"]), [img("ui_sevent_panel_start")]),
        label("lbStartTips1", (0, 140), (540, 60), "", 38, INK, 4, [outline("#FFFFFFFF")]),
        label("lbStartDurtion", (0, 60), (540, 60), "", 44, "#D2642DFF"),
        label("lbStartTips2", (0, -30), (520, 90), "", 26),
        label("lbStartTapToStart", (0, -150), (400, 40), "", 24, "#8A6A4AFF")])
    root = node("SceneEventStartView", None, [{"type": logic, "fields": {"isFullScene": False, "isBackPressed": True,
        "GrayBg": ref("GrayBg", "Image"), "ContentNode": ref("ContentNode", "RectTransform"),
        "flyIcon": ref("ContentNode/flyIcon", "Image"), "lbStartTips1": ref("ContentNode/lbStartTips1", "Text"),
        "lbStartDurtion": ref("ContentNode/lbStartDurtion", "Text"), "lbStartTips2": ref("ContentNode/lbStartTips2", "Text"),
        "lbStartTapToStart": ref("ContentNode/lbStartTapToStart", "Text")}}],
        [node("GrayBg", None, [img(None, "#000000B4", True), bind(logic, "OnClickClose"), {"type": "CanvasGroup", "fields": {}},
                              fit_screen()]),
         content])
    # The event's icon (it flies to the home screen's event icon on close) sits on the panel's top, so that
    # nothing of the notice stands outside its panel over the dimmed town.
    content["children"].insert(1, node("flyIcon", rect((0, 250), (100, 100)), [img("ui_sevent_icon_run", preserveAspect=True)]))
    write(os.path.join(DATA, "Prefab", "SceneEvent"), "SceneEventStartView", root)


def icon_view():
    logic = "BigEventIconUIViewLogic"
    pos = node("EventBtnPosition", rect((0, 0), (120, 140)), [], [
        node("EventBtn", rect((0, 10), (120, 120)), [img("ui_sevent_ring_bg", raycast=True),
                                                     {"type": "Animation", "fields": {"clips": [], "playAutomatically": False}},
                                                     {"type": "AniButton", "fields": {"onClick": [
                                                         {"target": "", "comp": logic, "method": "OnClickEventIconBtn"}]}}], [
            node("EventBtnProgressBar", rect((0, 0), (120, 120)), [img("ui_sevent_ring", type=3, fillMethod=4, fillAmount=0)]),
            node("EventBtnIcon1", rect((0, 0), (88, 88)), [img("ui_sevent_icon_run")]),
            node("EventBtnIcon2", rect((0, 0), (88, 88)), [img("ui_sevent_icon_done")], active=False),
            node("FinishEffect", rect((0, 0), (120, 120)), [img("Effect_bubble_show_pic")], active=False)]),
        node("TimeBg", rect((0, -58), (130, 34)), [img("ui_sevent_bar_bg", type=1)], [
            label("TimeLab", (0, 0), (126, 32), "", 20, WHITE)])])
    root = node("BigEventIconUIView", rect((0, 0), (120, 140)), [{"type": logic, "fields": {"isFullScene": False,
        "EventBtnPosition": ref("EventBtnPosition"), "EventBtn": ref("EventBtnPosition/EventBtn", "AniButton"),
        "EventBtnAni": ref("EventBtnPosition/EventBtn", "Animation"),
        "EventBtnProgressBar": ref("EventBtnPosition/EventBtn/EventBtnProgressBar", "Image"),
        "EventBtnIcon1": ref("EventBtnPosition/EventBtn/EventBtnIcon1", "Image"),
        "EventBtnIcon2": ref("EventBtnPosition/EventBtn/EventBtnIcon2", "Image"),
        "FinishEffect": ref("EventBtnPosition/EventBtn/FinishEffect"),
        "TimeLab": ref("EventBtnPosition/TimeBg/TimeLab", "Text")}}], [pos])
    write(os.path.join(DATA, "Prefab", "SceneEvent"), "BigEventIconUIView", root)


def tips_view():
    root = node("BuffTipsView", rect((0, 0), (0, 0)), [{"type": "BuffTipsViewLogic", "fields": {"isFullScene": False,
        "ContentBg": ref("ContentBg", "Image"), "lbBubbleTitle": ref("ContentBg/lbBubbleTitle", "Text"),
        "lbBubbleTips_1_1": ref("ContentBg/lbBubbleTips_1_1", "Text"), "lbBubbleTips_1_2": ref("ContentBg/lbBubbleTips_1_2", "Text"),
        "lbBubbleTips_2_1": ref("ContentBg/lbBubbleTips_2_1", "Text"), "lbBubbleTips_2_2": ref("ContentBg/lbBubbleTips_2_2", "Text")}}], [
        node("ContentBg", rect((0, 100), PANELS["ui_sevent_panel_tips"]), [img("ui_sevent_panel_tips")], [
            label("lbBubbleTitle", (0, 46), (290, 36), "", 26),
            label("lbBubbleTips_1_1", (-40, 4), (210, 32), "", 22, INK, 5),
            label("lbBubbleTips_1_2", (100, 4), (80, 32), "", 22, "#3A9A3AFF", 3),
            label("lbBubbleTips_2_1", (-40, -36), (210, 32), "", 22, INK, 5),
            label("lbBubbleTips_2_2", (100, -36), (80, 32), "", 22, "#3A9A3AFF", 3)])])
    write(os.path.join(DATA, "Prefab", "SceneEvent"), "BuffTipsView", root)


def sub_event_cell(name, logic, at, r, done=False):
    """A cell of the sub-event list; the list form's (done) also has the done mark of a finished sub-event,
    at the icon's lower right, shown while the list waits for its replacement."""
    fields = {"line": ref(at + "line", "Image"), "frame": ref(at + "frame", "Image"), "Icon": ref(at + "Icon", "Image")}
    children = [
        node("line", rect((53, 0), (4, 80)), [img(None, "#D8B890FF")]),
        node("Icon", rect((0, 0), (72, 72)), [img("ui_sevent_sub_sweep")]),
        node("frame", rect((0, 0), (106, 110)), [img("ui_sevent_frame")], active=False)]
    if done:
        fields["done"] = ref(at + "done", "Image")
        children.append(node("done", rect((26, -26), (44, 44)), [img("ui_common_tick", preserveAspect=True)], active=False))
    return node(name, r, [{"type": logic, "fields": fields}, img("ui_sevent_cell", raycast=True),
                          bind(logic, "OnClickSelectSubEvent", at.rstrip("/"))], children)


def sub_event_view(table):
    """The sub-event screen: the list form ("SceneSubEventView2", a ListView and a gift button) or the
    table form ("SceneSubEventView", a horizontal BaseTableView whose cells are "SceneSubEventItem")."""
    folder = os.path.join(DATA, "Prefab", "SceneEvent")
    logic = "SceneSubEventViewLogic" if table else "SceneSubEventView2Logic"
    if table:
        # cells of a table are pivoted at their top-left corner, inside the table's own content
        write(folder, "SceneSubEventItem",
              dict(sub_event_cell("SceneSubEventItem", "SceneSubEventItemLogic", "", rect((0, 0), (106, 110), (0, 1), (0, 1))),
                   layer="UI"))
        lst = node("tableView", rect((0, 130), (540, 120)), [
            {"type": "RectMask2D"}, press_catcher(),
            {"type": "ScrollRect", "fields": {"content": ref("Panel/tableView/Content", "RectTransform"),
                                              "horizontal": True, "vertical": False, "movementType": 1,
                                              "onValueChanged": [{"target": "Panel/tableView", "comp": "BaseTableView",
                                                                  "method": "onEventScroll"}]}},
            {"type": "BaseTableView", "fields": {"m_parentItem": ref("Panel/tableView/Content"),
                                                 "m_itemTemplate": ref("Panel/tableView/Template")}}], [
            node("Content", rect((0, -5), (0, 110), (0, 1), (0, 1))),
            node("Template", rect((0, 0), (10, 10)), active=False)])
    else:
        at = "Panel/scrollView/SceneSubEventItem2/"
        lst = node("scrollView", rect((0, 130), (540, 120)), [
            {"type": "ScrollRect", "fields": {"content": ref("Panel/scrollView/Viewport/Content", "RectTransform"),
                                              "horizontal": True, "vertical": False}},
            {"type": "ListView", "fields": {"itemTemplate": ref("Panel/scrollView/SceneSubEventItem2")}}], [
            node("Viewport", rect((0, 0), (540, 120)), [{"type": "RectMask2D", "fields": {}}, press_catcher()], [
                node("Content", rect((0, 0), (540, 110), (0, 0.5), (0, 0.5)), [
                    {"type": "HorizontalLayoutGroup", "fields": {"spacing": 8, "childControlWidth": False,
                                                                 "childControlHeight": False, "childForceExpandWidth": False,
                                                                 "childForceExpandHeight": False, "childAlignment": 3}}])]),
            dict(sub_event_cell("SceneSubEventItem2", "SceneSubEventItem2Logic", at, rect((0, 0), (106, 110)), done=True), active=False)])
    # The finish button shows its face greyed while it takes no press (right after a finish, or just
    # after a selection), so a done sub-event never looks as if it could be finished again.
    done_button = bind(logic, "OnClickSubEvent")
    done_button["fields"]["targetGraphic"] = ref("Panel/subItem/subItem_btnDone", "Image")
    details = node("subItem", rect((0, -120), (540, 300)), [], [
        node("subItem_icon", rect((-180, 40), (120, 120)), [img("ui_sevent_sub_sweep")]),
        label("subItem_lbTitle", (60, 100), (340, 44), "", 30, INK, 3),
        node("subItem_Prosperity", rect((10, 40), (160, 44)), [], [
            node("subItem_ProsperityIcon", rect((-50, 0), (40, 40)), [img("uimain_prosperityicon1", preserveAspect=True)]),
            label("lbProsperNum", (20, 0), (90, 40), "", 26, INK, 3)]),
        node("subItem_Time", rect((180, 40), (160, 44)), [], [
            node("clock", rect((-50, 0), (40, 40)), [img("ui_sevent_sub_notes", preserveAspect=True)]),
            label("lbTimeNum", (20, 0), (90, 40), "", 26, INK, 3)]),
        node("subItem_btnDone", rect((110, -70), (220, 70)), [img("ui_sevent_btn", raycast=True, type=1), done_button], [
            label("subItem_lbBtnDone", (-30, 0), (110, 50), "", 28, WHITE, 4, [outline()]),
            node("subItem_heartIcon", rect((44, 0), (36, 36)), [img("icon_energy", preserveAspect=True)]),
            label("subItem_heartNum", (80, 0), (40, 50), "", 28, WHITE, 3, [outline()])])])
    children = [
        label("lbTitle", (0, 330), (480, 56), "", 36, INK, 4, [outline("#FFFFFFFF")]),
        node("btnClose", rect((262, 350), (64, 64)), [img("ui_common_close", raycast=True), bind(logic, "OnClickClose")]),
        label("lbTime_All", (-60 if not table else 0, 262), (240, 44), "", 30, "#D2642DFF")]
    if not table:
        children.append(node("btnGift", rect((220, 262), (80, 80)), [img("ui_sevent_gift", raycast=True), bind(logic, "OnClickGift"),
                                                                      {"type": "Button", "fields": {}}]))
    children += [
        node("Progress", rect((-40 if not table else 0, 220), (420, 24)), [
            img("ui_sevent_bar_bg", type=1),
            {"type": "Slider", "fields": {"fillRect": ref("Panel/Progress/Fill", "RectTransform"), "interactable": False,
                                          "transition": 0, "value": 0}},
            {"type": "SliderAnimation", "fields": {}}], [
            node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "pos": [0, 0], "size": [0, 0]},
                 [img("ui_sevent_bar_fill", type=1)])]),
        lst,
        node("arrow_left", rect((-285, 130), (24, 40)), [img(None, "#C89B6AFF")]),
        node("arrow_right", rect((285, 130), (24, 40)), [img(None, "#C89B6AFF")]),
        details,
        label("lbTips", (0, -320), (520, 60), "", 22, "#8A6A4AFF")]
    panel = node("Panel", rect((0, 0), PANELS["ui_sevent_panel_sub"]), [img("ui_sevent_panel_sub", raycast=True)], children)
    fields = {"isFullScene": False, "isBackPressed": True, "lbTitle": ref("Panel/lbTitle", "Text"),
              "lbTips": ref("Panel/lbTips", "Text"),
              "lbTime_All": ref("Panel/lbTime_All", "Text"), "Progress": ref("Panel/Progress", "SliderAnimation"),
              "subItem_icon": ref("Panel/subItem/subItem_icon", "Image"),
              "subItem_lbTitle": ref("Panel/subItem/subItem_lbTitle", "Text"),
              "subItem_Prosperity": ref("Panel/subItem/subItem_Prosperity"),
              "subItem_ProsperityIcon": ref("Panel/subItem/subItem_Prosperity/subItem_ProsperityIcon"),
              "lbProsperNum": ref("Panel/subItem/subItem_Prosperity/lbProsperNum", "Text"),
              "subItem_Time": ref("Panel/subItem/subItem_Time"),
              "lbTimeNum": ref("Panel/subItem/subItem_Time/lbTimeNum", "Text"),
              "subItem_lbBtnDone": ref("Panel/subItem/subItem_btnDone/subItem_lbBtnDone", "Text"),
              "subItem_heartIcon": ref("Panel/subItem/subItem_btnDone/subItem_heartIcon", "Image"),
              "subItem_heartNum": ref("Panel/subItem/subItem_btnDone/subItem_heartNum", "Text"),
              "arrow_left": ref("Panel/arrow_left", "Image"), "arrow_right": ref("Panel/arrow_right", "Image"),
              "touchMask": ref("touchMask", "Image"), "powerTrailTemplate": ref("powerTrailTemplate")}
    if table:
        fields["tableView"] = ref("Panel/tableView", "BaseTableView")
    else:
        fields.update({"btnGift": ref("Panel/btnGift", "Button"),
                       "subItem_btnDone": ref("Panel/subItem/subItem_btnDone", "Button"),
                       "scrollView": ref("Panel/scrollView", "ListView")})
    name = "SceneSubEventView" if table else "SceneSubEventView2"
    root = node(name, None, [{"type": logic, "fields": fields},
                             {"type": "Animation", "fields": {"clips": ["Anim/SceneEvent/SceneSubEventView_over_ani"],
                                                              "playAutomatically": False}}],
                [node("GrayBg", None, [img(None, "#000000B4", True), fit_screen()]), panel,
                 node("touchMask", None, [img(None, "#00000001", True), fit_screen()], active=False),
                 node("powerTrailTemplate", rect((0, 0), (36, 36)), [img("icon_energy")], active=False)])
    write(folder, name, root)


def sub_event_views():
    sub_event_view(False)
    sub_event_view(True)
    clip("SceneEvent", "SceneSubEventView_over_ani", 0.3, scale_keys([(0, 1), (0.1, 1.04), (0.3, 0)]))


def main():
    tables()
    texts()
    add_event_points()
    pictures()
    bubble_layout()
    event_view()
    start_view()
    icon_view()
    tips_view()
    sub_event_views()
    task_row_entry()


if __name__ == "__main__":
    main()
