#!/usr/bin/python3
"""The town's life on both maps (run on its own, or by make_town.py at its end; the output is committed):

  on data/Prefab/Town/TownMap_<t>.json, as children it replaces where they stand on every run:
    ToGroundArea   (tag "ToGroundArea") the animals' ground areas, polygons named after the kinds on the
                   kinds' layers: two bird areas in both towns (on the grass and the square); in town 2
                   also the crabs' area ("Crab_beach") and the turtles' ("SeaTurtle_sand"), both on the
                   beach. No map has a dolphin area: the dolphins' fixed way runs over the land and across
                   area 2, and no map draws water there, so no dolphin is made
    Beach          town 2's sand strip along the town's south edge, below area 2 (drawn over the grass,
                   under the areas' grounds), with the crabs' and turtles' areas inside it
    Rocks          town 2's obstacles of the beach: a rock on "TownView" (8) and a buoy on "TownTouch" (18)
    Things3D       3D town objects with box colliders where the plane maps them (x, y, (y + 17.3) * 1.732):
                   the kiosk's awning and, in town 2, the lighthouse on the beach
    CarLayer       (tag "carLayer") a few parked cars
    AirShipRoute   the airship: its route polygon "point" (a loop going round anticlockwise) and the ship
                   under "Holder", flying once slot 2002 (the kiosk of the first area) is built
  data/Prefab/Town/Car/Car_bus.json, Car_white.json, Car_green.json, Car_yellow.json   the car templates
  data/Atlas/town/town_life_*.png   the pictures (the airship a grey envelope with fins and a gondola,
                                    so it reads as an airship and not a fish)

Shapes come from a generator of its own (SEED). Needs Python 3 with PIL. After running it, regenerate the
resource tables.
"""
import json
import os
import random

from PIL import Image

from make_town import DATA, SCALE, S, canvas, darker, flat, save_json, save_png, spread

SEED = 5301
BEACH_SAND = (236, 216, 160)
# Town 2's beach, x0, y0, x1, y1: below area 2 (which reaches down to y 0.5), inside the camera's range.
BEACH = (13.2, -1.7, 22.0, 0.4)
OWN = ("ToGroundArea", "Beach", "Rocks", "Things3D", "CarLayer", "AirShipRoute")
CARS = {"Car_bus": (70, 34, (226, 180, 60)), "Car_white": (52, 28, (238, 238, 232)),
        "Car_green": (52, 28, (90, 170, 100)), "Car_yellow": (48, 26, (246, 214, 70))}


def car_picture(w, h, colour):
    img, d = canvas(w, h)
    c = colour + (255,)
    d.rounded_rectangle(S(2, 6, w - 2, h - 7), radius=5 * SCALE, fill=c, outline=darker(c, 0.5), width=SCALE)
    d.rectangle(S(8, 9, w - 10, 15), fill=(170, 210, 240, 255))
    for x in (10, w - 14):
        d.ellipse(S(x, h - 11, x + 9, h - 2), fill=(40, 40, 40, 255))
    return img.resize((w, h), Image.LANCZOS)


def simple(name, w, h, draw):
    img, d = canvas(w, h)
    draw(d)
    save_png(img.resize((w, h), Image.LANCZOS), name)
    return name


def sprite(name, pic, pos, order, layer="TownView", size=None):
    fields = {"sprite": pic, "sortingOrder": order}
    if size:
        fields["drawMode"] = 1
        fields["size"] = list(size)
    return {"name": name, "layer": layer, "transform": {"pos": list(pos)},
            "components": [{"type": "SpriteRenderer", "fields": fields}]}


def polygon(name, layer, points, pos=(0, 0, 0)):
    return {"name": name, "layer": layer, "transform": {"pos": list(pos)},
            "components": [{"type": "PolygonCollider2D", "fields": {"points": [list(p) for p in points]}}]}


def plane(x, y):
    return [x, y, round((y + 17.3) * 1.732, 3)]


def airship(d):
    """Side view: a ribbed grey envelope with a red band, a cross of tail fins, and a gondola with windows
    and a propeller hanging on two lines below it."""
    env, rib = (214, 218, 224, 255), (140, 146, 156, 255)
    d.polygon(S(6, 14, 1, 4, 16, 12), fill=(200, 70, 60, 255), outline=(120, 40, 34, 255))
    d.polygon(S(6, 26, 1, 36, 16, 28), fill=(200, 70, 60, 255), outline=(120, 40, 34, 255))
    d.ellipse(S(8, 4, 104, 36), fill=env, outline=(96, 100, 110, 255), width=SCALE)
    for x, h in ((30, 13), (50, 15), (70, 15), (88, 11)):
        d.line(S(x, 20 - h, x, 20 + h), fill=rib, width=SCALE)
    d.rectangle(S(40, 17, 64, 23), fill=(200, 70, 60, 255))
    d.polygon(S(2, 20, 14, 16, 14, 24), fill=(200, 70, 60, 255), outline=(120, 40, 34, 255))
    d.line(S(46, 35, 48, 42), fill=(90, 80, 70, 255), width=SCALE)
    d.line(S(66, 35, 64, 42), fill=(90, 80, 70, 255), width=SCALE)
    d.rounded_rectangle(S(42, 42, 70, 52), radius=3 * SCALE, fill=(150, 104, 60, 255),
                        outline=(90, 60, 34, 255), width=SCALE)
    for x in (47, 55, 63):
        d.rectangle(S(x, 45, x + 4, 49), fill=(190, 226, 246, 255))
    d.line(S(38, 47, 42, 47), fill=(90, 60, 34, 255), width=SCALE)
    d.ellipse(S(35, 40, 39, 54), fill=(70, 70, 76, 255))


def pictures(rng):
    simple("town_life_rock", 40, 28, lambda d: d.ellipse(S(2, 4, 38, 26), fill=(128, 124, 118, 255),
                                                      outline=(80, 78, 74, 255), width=SCALE))
    simple("town_life_buoy", 24, 30, lambda d: (d.ellipse(S(2, 8, 22, 28), fill=(230, 70, 60, 255)),
                                                d.rectangle(S(10, 0, 14, 10), fill=(240, 240, 240, 255))))
    simple("town_life_lighthouse", 40, 90, lambda d: (d.polygon(S(10, 88, 30, 88, 25, 16, 15, 16),
                                                              fill=(240, 240, 236, 255), outline=(150, 60, 50, 255)),
                                                      d.rectangle(S(12, 44, 28, 56), fill=(200, 70, 60, 255)),
                                                      d.rectangle(S(13, 4, 27, 16), fill=(250, 220, 90, 255))))
    simple("town_life_airship", 110, 56, airship)
    x0, y0, x1, y1 = BEACH
    save_png(spread(flat(BEACH_SAND, speckle=tuple(c - 22 for c in BEACH_SAND), rng=rng), (x1 - x0, y1 - y0)),
             "town_life_beach")
    for name, (w, h, colour) in CARS.items():
        save_png(car_picture(w, h, colour), "town_life_" + name.lower())


def life(town):
    kids = []
    # Bird areas: one in the view round the first area, one to its left where flights come down.
    areas = [polygon("Bird_ground_1", "Bird_", [(16.1, 4.1), (19.1, 4.1), (19.1, 7.9), (16.1, 7.9)]),
             polygon("Bird_ground_2", "Bird_", [(10.5, 6.2), (15.0, 6.2), (15.0, 8.8), (10.5, 8.8)])]
    if town == 2:
        areas += [polygon("Crab_beach", "Crab_", [(15.4, -1.0), (16.6, -1.1), (17.8, -1.0), (19.0, -1.1),
                                                  (19.6, -0.1), (18.2, 0.1), (17.0, 0.0), (15.8, 0.1)]),
                  polygon("SeaTurtle_sand", "SeaTurtle_", [(13.6, -1.3), (15.0, -1.3), (15.0, -0.3), (13.6, -0.3)])]
    kids.append({"name": "ToGroundArea", "tag": "ToGroundArea", "layer": "TownView", "transform": {},
                 "children": areas})
    things = []
    if town == 2:
        x0, y0, x1, y1 = BEACH
        kids.append(sprite("Beach", "town_life_beach", ((x0 + x1) / 2, (y0 + y1) / 2, 0), 1,
                           size=(round(x1 - x0, 3), round(y1 - y0, 3))))
        rock = polygon("Rock_1", "TownView", [(-0.18, -0.12), (0.18, -0.12), (0.18, 0.12), (-0.18, 0.12)],
                       (19.3, -0.6, 0))
        rock["components"].append({"type": "SpriteRenderer", "fields": {"sprite": "town_life_rock", "sortingOrder": 480}})
        buoy = polygon("Buoy_1", "TownTouch", [(-0.1, -0.12), (0.1, -0.12), (0.1, 0.12), (-0.1, 0.12)],
                       (14.0, -1.5, 0))
        buoy["components"].append({"type": "SpriteRenderer", "fields": {"sprite": "town_life_buoy", "sortingOrder": 480}})
        kids.append({"name": "Rocks", "layer": "TownView", "transform": {}, "children": [rock, buoy]})
        things.append(("Lighthouse", (21.2, -0.8), [0.4, 0.9, 0.4], "town_life_lighthouse"))
    things.append(("KioskAwning", (17.6, 7.45), [0.8, 0.4, 0.8], None))
    objects = []
    for name, (x, y), size, pic in things:
        o = {"name": name, "layer": "Default", "transform": {"pos": plane(x, y)},
             "components": [{"type": "BoxCollider", "fields": {"size": size}}]}
        if pic:
            o["children"] = [{"name": "Look", "layer": "TownView", "transform": {"pos": [0, 0.3, 0]},
                              "components": [{"type": "SpriteRenderer", "fields": {"sprite": pic, "sortingOrder": 470}}]}]
        objects.append(o)
    kids.append({"name": "Things3D", "layer": "TownView", "transform": {}, "children": objects})
    parked = [sprite("Parked_%d" % i, "town_life_" + n.lower(), pos, 460)
              for i, (n, pos) in enumerate((("Car_white", (15.0, 9.4, 0)), ("Car_green", (20.3, 9.3, 0)),
                                            ("Car_bus", (21.2, 4.6, 0))))]
    kids.append({"name": "CarLayer", "tag": "carLayer", "layer": "TownView", "transform": {}, "children": parked})
    route = [(19.4, 3.1), (19.4, 8.4), (15.8, 8.4), (15.8, 3.1)]
    ship = {"name": "AirShip", "layer": "TownView", "transform": {},
            "components": [{"type": "AirShip", "fields": {"slotId": 2002 if town == 2 else 1002,
                                                         "rotationSpeed": 24, "scal": 0.6}}],
            "children": [sprite("Look", "town_life_airship", (0, 0, 0), 900)]}
    kids.append({"name": "AirShipRoute", "layer": "TownView", "transform": {},
                 "children": [polygon("point", "Default", route),
                              {"name": "Holder", "layer": "TownView", "transform": {}, "children": [ship]}]})
    return kids


def replaced_in_place(children, own):
    """The map's children with this module's own ones replaced where they stand (where the first of them
    stood; at the end if there were none), so children added after them (the dining car) keep their order."""
    at = next((i for i, c in enumerate(children) if c["name"] in OWN), None)
    rest = [c for c in children if c["name"] not in OWN]
    if at is None:
        return rest + own
    return rest[:at] + own + rest[at:]


def main():
    rng = random.Random(SEED)
    pictures(rng)
    for name, (w, h, _) in CARS.items():
        save_json({"name": name, "layer": "TownView", "transform": {},
                   "components": [],
                   "children": [sprite("Look", "town_life_" + name.lower(), (0, 0, 0), 465)]},
                  "Prefab", "Town", "Car", name + ".json")
    for town in (1, 2):
        path = os.path.join(DATA, "Prefab", "Town", "TownMap_%d.json" % town)
        with open(path, encoding="utf-8") as f:
            tree = json.load(f)
        tree["children"] = replaced_in_place(tree["children"], life(town))
        save_json(tree, "Prefab", "Town", "TownMap_%d.json" % town)


def make(_town):
    main()


if __name__ == "__main__":
    main()
