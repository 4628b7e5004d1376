#!/usr/bin/python3
"""Writes the town animals of the default data pack (the output is committed; run again only to change it):

  data/Prefab/Town/Animal/<Kind>_<row>.json   the templates AnimalMrg loads by kind name and row id: the
                                              kind's component, an Animator whose five states (idle_default,
                                              idle_Blend, fly_begin, fly_Blend, fly_over) each show a picture
                                              of the "Body" child for a clip length, the triggers the kind
                                              fires ("FlyBegin", "Jump", "Fly_Over"), and the colliders:
                                              a bird carries its tap target (a bird-kind SimplePolygonTouchMono
                                              with a small polygon on "TownTouch", layer 18); crabs and turtles
                                              a trigger circle; a dolphin its tap target of the dolphin kind
  data/Prefab/Town/Animal/Effect_dolphin_water.json   the dolphin's splash
  data/Atlas/town/animal_<kind>_<pose>.png    the pictures
  data/Config/Story/Animal.json               the "Animal" rows: birds 1 and 2 (both towns), dolphins 1 and 2 (two
                                              made of each), crab 1, sea turtles 1 and 2

Shapes are drawn from one seeded generator (SEED), so a run gives the same bytes. Needs Python 3 with PIL.
After running it, regenerate the resource tables (docs/resources-and-tables.md).
"""
import json
import math
import os
import random

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
SEED = 4401
SCALE = 4
STATES = ["idle_default", "idle_Blend", "fly_begin", "fly_Blend", "fly_over"]

ROWS = [
    {"id": 1, "animalType": 1, "createCount": 3, "scal": 1.0},
    {"id": 2, "animalType": 1, "createCount": 2, "scal": 0.85},
    {"id": 1, "animalType": 2, "createCount": 2, "scal": 1.0},
    # Two a row: every dolphin is a lower one, swimming the sea along the shore. A third of a row would be
    # an upper one, whose way runs along the top of the camera's range: over the land above the town,
    # where it swam under the home screen's top bar.
    {"id": 2, "animalType": 2, "createCount": 2, "scal": 0.8},
    {"id": 1, "animalType": 3, "createCount": 3, "scal": 1.0},
    {"id": 1, "animalType": 4, "createCount": 1, "scal": 1.0},
    {"id": 2, "animalType": 4, "createCount": 1, "scal": 1.0},
]
KIND = {1: "Bird_", 2: "Dolphin_", 3: "Crab_", 4: "SeaTurtle_"}
COMPONENT = {1: "Bird", 2: "Dolphin", 3: "Crab", 4: "SeaTurtle"}


def save_json(obj, *parts):
    path = os.path.join(DATA, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def save_png(img, name):
    path = os.path.join(DATA, "Atlas", "town", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def canvas(w, h):
    img = Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def S(*v):
    return [x * SCALE for x in v]


def darker(c, f):
    return tuple(int(v * f) for v in c[:3]) + (255,)


# The birds' looks by row: a white gull with grey wings and a brown sparrow with a cream belly, both far
# from the grass and the squares' sand (a green bird over the grass read as a fish), each with a tail,
# wings spread to both sides in flight and legs when standing.
BIRD_LOOKS = {1: ((246, 246, 242, 255), (150, 158, 170, 255)), 2: ((150, 98, 58, 255), (238, 222, 190, 255))}
# The crab's shell: red, as a crab is, not the table colour's pale green.
CRAB_SHELL = (222, 84, 52, 255)


def bird(look, pose):
    """Head to the left: the animal's facing turns its negative x axis onto its heading. In flight the bird
    is seen from above, its wings spread to both sides, so it reads as a bird at any heading; standing, from
    the side."""
    body, wing = look
    line = (60, 56, 52, 255)
    img, d = canvas(40, 32)
    if pose in ("fly", "take_off"):
        span = 15 if pose == "fly" else 9
        for side in (-1, 1):
            tip = 16 + side * span
            d.polygon(S(14, 16, 26, 16, 27, tip, 22, tip), fill=wing, outline=line)
            d.polygon(S(22, tip, 27, tip, 26, tip - side * 3, 22, tip - side * 3), fill=line)
        d.polygon(S(28, 16, 38, 11, 38, 21), fill=wing, outline=line)
        d.ellipse(S(9, 12, 31, 20), fill=body, outline=line, width=SCALE)
        d.ellipse(S(4, 12, 12, 20), fill=body, outline=line, width=SCALE)
        d.polygon(S(4, 15, 0, 16, 4, 17), fill=(240, 170, 40, 255))
    else:
        d.polygon(S(30, 17, 39, 13, 38, 21), fill=wing, outline=line)
        d.ellipse(S(10, 13, 32, 25), fill=body, outline=line, width=SCALE)
        d.ellipse(S(5, 7, 16, 18), fill=body, outline=line, width=SCALE)
        d.polygon(S(5, 11, 0, 13, 5, 15), fill=(240, 170, 40, 255), outline=(150, 90, 20, 255))
        d.ellipse(S(8, 10, 11, 13), fill=(20, 20, 20, 255))
        d.chord(S(15, 14, 29, 24), 180, 360, fill=wing, outline=line)
        d.line(S(18, 25, 17, 31), fill=(200, 130, 40, 255), width=SCALE)
        d.line(S(24, 25, 25, 31), fill=(200, 130, 40, 255), width=SCALE)
    return img.resize((40, 32), Image.LANCZOS)


def dolphin(colour, jumping):
    img, d = canvas(90, 44)
    if jumping:
        d.chord(S(6, 6, 84, 70), 190, 350, fill=colour, outline=darker(colour, 0.5), width=SCALE)
    else:
        d.ellipse(S(6, 14, 80, 36), fill=colour, outline=darker(colour, 0.5), width=SCALE)
        d.polygon(S(36, 16, 46, 2, 50, 16), fill=darker(colour, 0.8))
        d.polygon(S(78, 24, 89, 14, 89, 36), fill=darker(colour, 0.8))
        d.ellipse(S(14, 20, 17, 23), fill=(20, 20, 20, 255))
    return img.resize((90, 44), Image.LANCZOS)


def crab(colour, walking):
    img, d = canvas(44, 30)
    for i, x in enumerate((10, 16, 28, 34)):
        lift = 3 if walking and i % 2 else 0
        d.line(S(x, 18, x + (-6 if x < 22 else 6), 27 - lift), fill=darker(colour, 0.6), width=2 * SCALE)
    d.ellipse(S(8, 10, 36, 24), fill=colour, outline=darker(colour, 0.5), width=SCALE)
    d.ellipse(S(2, 2, 12, 12), fill=colour, outline=darker(colour, 0.5), width=SCALE)
    d.ellipse(S(32, 2, 42, 12), fill=colour, outline=darker(colour, 0.5), width=SCALE)
    d.ellipse(S(17, 8, 20, 11), fill=(20, 20, 20, 255))
    d.ellipse(S(24, 8, 27, 11), fill=(20, 20, 20, 255))
    return img.resize((44, 30), Image.LANCZOS)


def turtle(shell, hidden):
    img, d = canvas(56, 40)
    skin = (130, 170, 110, 255)
    if not hidden:
        d.ellipse(S(42, 12, 55, 24), fill=skin)
        for x, y in ((8, 4), (36, 4), (8, 28), (36, 28)):
            d.ellipse(S(x, y, x + 12, y + 8), fill=skin)
    d.ellipse(S(6, 6, 48, 34), fill=shell, outline=darker(shell, 0.5), width=SCALE)
    for x in (16, 27, 38):
        d.line(S(x, 10, x, 30), fill=darker(shell, 0.7), width=SCALE)
    return img.resize((56, 40), Image.LANCZOS)


def splash():
    img, d = canvas(70, 40)
    for i in range(7):
        a = math.radians(200 + i * 23)
        x, y = 35 + 26 * math.cos(a), 34 + 30 * math.sin(a)
        d.ellipse(S(x - 4, y - 4, x + 4, y + 4), fill=(230, 246, 255, 230))
    d.ellipse(S(12, 28, 58, 40), fill=(200, 232, 250, 200))
    return img.resize((70, 40), Image.LANCZOS)


def animator(pictures, lengths, triggers):
    return {"type": "Animator", "fields": {
        "states": [{"name": n, "length": l, "sprite": p} for n, l, p in zip(STATES, lengths, pictures)],
        "stateParameter": "AnimState",
        "triggers": [{"name": t, "state": s} for t, s in triggers],
        "spriteTarget": "Body"}}


def square(half):
    return [[-half, -half], [half, -half], [half, half], [-half, half]]


def template(row, pictures, lengths, triggers, extra_components, layer, order):
    kind = KIND[row["animalType"]]
    name = kind + str(row["id"])
    obj = {"name": name, "layer": layer, "transform": {},
           "components": [{"type": COMPONENT[row["animalType"]], "fields": {}},
                          animator(pictures, lengths, triggers)] + extra_components,
           "children": [{"name": "Body", "layer": layer, "transform": {},
                         "components": [{"type": "SpriteRenderer",
                                         "fields": {"sprite": pictures[0], "sortingOrder": order}}]}]}
    save_json(obj, "Prefab", "Town", "Animal", name + ".json")


def main():
    rng = random.Random(SEED)

    def colour(lo=70, hi=230):
        return tuple(rng.randrange(lo, hi) for _ in range(3)) + (255,)

    for row in ROWS:
        t, rid = row["animalType"], row["id"]
        base = "animal_%s%d" % (KIND[t].lower(), rid)
        if t == 1:
            colour(120, 240)  # drawn to keep the generator's sequence for the other kinds
            for pose in ("stand", "fly", "take_off"):
                save_png(bird(BIRD_LOOKS[rid], pose), "%s_%s" % (base, pose))
            pics = [base + "_stand", base + "_stand", base + "_take_off", base + "_fly", base + "_stand"]
            touch = [{"type": "SimplePolygonTouchMono", "fields": {"MonoType": 3}},
                     {"type": "PolygonCollider2D", "fields": {"points": square(0.22)}}]
            template(row, pics, [1.0, 1.2, 0.8, 0.6, 0.9], [("FlyBegin", 2)], touch, "TownTouch", 520)
        elif t == 2:
            c = colour(90, 170)
            save_png(dolphin(c, False), base + "_swim")
            save_png(dolphin(c, True), base + "_jump")
            pics = [base + "_swim", base + "_swim", base + "_jump", base + "_swim", base + "_jump"]
            touch = [{"type": "SimplePolygonTouchMono", "fields": {"MonoType": 4}},
                     {"type": "PolygonCollider2D", "fields": {"points": [[-0.4, -0.15], [0.4, -0.15], [0.4, 0.15], [-0.4, 0.15]]}}]
            template(row, pics, [1.0, 1.0, 1.2, 1.0, 0.6], [("Jump", 2)], touch, "TownTouch", 505)
        elif t == 3:
            colour(170, 250)  # drawn to keep the generator's sequence for the other kinds
            save_png(crab(CRAB_SHELL, False), base + "_rest")
            save_png(crab(CRAB_SHELL, True), base + "_walk")
            pics = [base + "_rest", base + "_rest", base + "_rest", base + "_walk", base + "_rest"]
            trig = [{"type": "CircleCollider2D", "fields": {"radius": 0.15, "isTrigger": True}}]
            template(row, pics, [1.0, 1.5, 1.0, 0.5, 1.0], [], trig, "Default", 510)
        else:
            c = colour(60, 140)
            save_png(turtle(c, False), base + "_walk")
            save_png(turtle(c, True), base + "_hide")
            pics = [base + "_walk", base + "_walk", base + "_walk", base + "_walk", base + "_hide"]
            trig = [{"type": "CircleCollider2D", "fields": {"radius": 0.2, "isTrigger": True}}]
            template(row, pics, [1.0, 2.0, 1.0, 1.0, 1.0], [("Fly_Over", 4)], trig, "Default", 510)
    save_png(splash(), "animal_effect_dolphin_water")
    save_json({"name": "Effect_dolphin_water", "layer": "TownView", "transform": {},
               "components": [{"type": "SpriteRenderer",
                               "fields": {"sprite": "animal_effect_dolphin_water", "sortingOrder": 506}}]},
              "Prefab", "Town", "Animal", "Effect_dolphin_water.json")
    path = os.path.join(DATA, "Config", "Story", "Animal.json")
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r) for r in ROWS) + "\n]}\n")


if __name__ == "__main__":
    main()
