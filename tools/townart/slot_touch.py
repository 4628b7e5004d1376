"""Touch data of the town's slots, applied after make_town.py has written the tables and layouts.

Every slot look (Prefab/Town/Slots/*.json) gets a polygon collider on its "Look" part and the slot
touch component with its slot id; every reveal template (<themePre><k>_<k>) gets the build animation
that pops its parts in; the build effect removes itself once its sparkle ends. The slot tables get the
tap links of the prepared homes (the cafe's kiosk and the bakery's fountain sway with them; their static
looks carry no animation, which a linked look may not), and the
press sound of the long press is written. Deterministic: no randomness, same output every run.
"""
import json
import math
import os
import struct
import wave

PRESS_SOUND = "sound_main_jianzao_xuanzhong"
# Slot -> the link text of its row: a tap on the slot's "Look" carries the named slots' looks along.
# The linked slot's "Look" part is named: its anchor would match the theme itself and ride along whole.
LINKS = {1: {1002: "Look#1004:Look"}, 2: {2001: "Look#2002:Look"}}
# A linked look rides along only when it carries no animation, so the static looks of the linked slots
# have none (their reveal templates keep theirs).
LINKED_THEMES = ("r1_fountain_", "r2_kiosk_")
POP_STEPS = [[1.2, 0.15], [0.95, 0.12], [1.0, 0.1]]


def _load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def _save(path, obj, compact=False):
    with open(path, "w", encoding="utf-8") as f:
        if compact:  # the table form of make_town.py: one row a line
            f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in obj["list"]) + "\n]}\n")
            return
        else:
            json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def _slot_ids(data):
    """themePre -> slot id over both towns."""
    out = {}
    for town in (1, 2):
        rows = _load(os.path.join(data, "Config", "Story", "TownSlotList%d.json" % town))["list"]
        for row in rows:
            out[row["themePre"]] = row["id"]
    return out


def _set_component(obj, type_name, fields):
    comps = obj.setdefault("components", [])
    for c in comps:
        if c["type"] == type_name:
            c["fields"] = fields
            return
    comps.append({"type": type_name, "fields": fields})


def _press_sound(data):
    rate, seconds = 8000, 0.18
    n = int(rate * seconds)
    frames = bytearray()
    for i in range(n):
        t = i / rate
        fade = min(1.0, i / 60.0, (n - 1 - i) / 60.0)
        freq = 660.0 + 440.0 * t / seconds  # a short rising chirp
        frames += struct.pack("<h", int(9000 * fade * math.sin(2 * math.pi * freq * t)))
    path = os.path.join(data, "Audio", PRESS_SOUND + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def apply(data):
    ids = _slot_ids(data)
    slots_dir = os.path.join(data, "Prefab", "Town", "Slots")
    for name in sorted(os.listdir(slots_dir)):
        if not name.endswith(".json"):
            continue
        key = name[:-5]
        theme = next((t for t in sorted(ids, key=len, reverse=True) if key.startswith(t)), None)
        if theme is None:
            continue
        path = os.path.join(slots_dir, name)
        look = _load(path)
        part = next((c for c in look.get("children", []) if c["name"] == "Look"), None)
        if part is None:
            continue
        _set_component(part, "PolygonCollider2D", {"points": [[-0.45, -0.35], [0.45, -0.35], [0.45, 0.45], [-0.45, 0.45]]})
        _set_component(look, "SlotTouchMono", {"slotID": ids[theme]})
        rest = key[len(theme):]
        if theme in LINKED_THEMES and rest.isdigit():
            look["components"] = [c for c in look.get("components", []) if c["type"] != "Animation"]
        if "_" in rest and rest.split("_")[0].isdigit():
            _set_component(look, "buildAnim", {"moveYDis": 0.3, "delayTime": 0.1, "aniPointAndTime": POP_STEPS,
                                               "swithXYZ": [1, 1, 1], "transPoint": [{"ref": "Look"}],
                                               "buildAnimEffect": "", "scale": [1, 1, 1]})
        _save(path, look)
    effect_path = os.path.join(data, "Prefab", "Town", "Effect_slot_build.json")
    effect = _load(effect_path)
    _set_component(effect, "ParticleSystem", {"duration": 0.4, "loop": False, "startLifetime": 0.4, "startSpeed": 1.5,
                                              "startSize": 0.12, "emissionRate": 30, "maxParticles": 20})
    _set_component(effect, "buildAnimEffectDestroy", {})
    _save(effect_path, effect)
    for town, links in LINKS.items():
        path = os.path.join(data, "Config", "Story", "TownSlotList%d.json" % town)
        table = _load(path)
        for row in table["list"]:
            if row["id"] in links:
                row["linkAction"] = links[row["id"]]
        _save(path, table, compact=True)
    _press_sound(data)
