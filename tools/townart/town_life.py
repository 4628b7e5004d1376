#!/usr/bin/python3
"""The town's life on both maps (run on its own, or by make_town.py at its end; the output is committed):

  on data/Prefab/Town/TownMap_<t>.json, as children it replaces where they stand on every run:
    ToGroundArea   (tag "ToGroundArea") the animals' ground areas, polygons named after the kinds on the
                   kinds' layers: two bird areas in both towns; in town 2 also the beach of the crabs
                   ("Crab_beach") and the turtles' sand ("SeaTurtle_sand"). No map has a dolphin area: the
                   dolphins' fixed way runs over the land and across area 2, and no map draws water there,
                   so no dolphin is made
    Rocks          obstacles of the beach: a rock on "TownView" (8) and a buoy on "TownTouch" (18)
    Things3D       3D town objects with box colliders where the plane maps them (x, y, (y + 17.3) * 1.732):
                   the lighthouse by the beach and the kiosk's awning
    CarLayer       (tag "carLayer") a few parked cars
    AirShipRoute   the airship: its route polygon "point" (a loop going round anticlockwise) and the ship
                   under "Holder", flying once slot 2002 (the kiosk of the first area) is built
  data/Prefab/Town/Car/Car_bus.json, Car_white.json, Car_green.json, Car_yellow.json   the car templates
  data/Atlas/town/town_life_*.png   the pictures

Shapes come from a generator of its own (SEED). Needs Python 3 with PIL. After running it, regenerate the
resource tables.
"""
import json
import os
import random

from PIL import Image

from make_town import DATA, SCALE, S, canvas, darker, save_json, save_png

SEED = 5301
OWN = ("ToGroundArea", "Rocks", "Things3D", "CarLayer", "AirShipRoute")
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


def sprite(name, pic, pos, order, layer="TownView"):
    return {"name": name, "layer": layer, "transform": {"pos": list(pos)},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": pic, "sortingOrder": order}}]}


def polygon(name, layer, points, pos=(0, 0, 0)):
    return {"name": name, "layer": layer, "transform": {"pos": list(pos)},
            "components": [{"type": "PolygonCollider2D", "fields": {"points": [list(p) for p in points]}}]}


def plane(x, y):
    return [x, y, round((y + 17.3) * 1.732, 3)]


def pictures(rng):
    simple("town_life_rock", 40, 28, lambda d: d.ellipse(S(2, 4, 38, 26), fill=(128, 124, 118, 255),
                                                      outline=(80, 78, 74, 255), width=SCALE))
    simple("town_life_buoy", 24, 30, lambda d: (d.ellipse(S(2, 8, 22, 28), fill=(230, 70, 60, 255)),
                                                d.rectangle(S(10, 0, 14, 10), fill=(240, 240, 240, 255))))
    simple("town_life_lighthouse", 40, 90, lambda d: (d.polygon(S(10, 88, 30, 88, 25, 16, 15, 16),
                                                              fill=(240, 240, 236, 255), outline=(150, 60, 50, 255)),
                                                      d.rectangle(S(12, 44, 28, 56), fill=(200, 70, 60, 255)),
                                                      d.rectangle(S(13, 4, 27, 16), fill=(250, 220, 90, 255))))
    simple("town_life_airship", 110, 50, lambda d: (d.ellipse(S(4, 4, 100, 36), fill=(200, 90, 80, 255),
                                                            outline=(120, 50, 44, 255), width=SCALE),
                                                    d.polygon(S(92, 20, 108, 6, 108, 34), fill=(150, 64, 56, 255)),
                                                    d.rectangle(S(36, 36, 64, 46), fill=(110, 80, 50, 255))))
    for name, (w, h, colour) in CARS.items():
        save_png(car_picture(w, h, colour), "town_life_" + name.lower())


def life(town):
    kids = []
    # Bird areas: one in the view round the first area, one to its left where flights come down.
    areas = [polygon("Bird_ground_1", "Bird_", [(16.1, 4.1), (19.1, 4.1), (19.1, 7.9), (16.1, 7.9)]),
             polygon("Bird_ground_2", "Bird_", [(10.5, 6.2), (15.0, 6.2), (15.0, 8.8), (10.5, 8.8)])]
    if town == 2:
        areas += [polygon("Crab_beach", "Crab_", [(15.4, 2.3), (16.6, 2.2), (17.8, 2.3), (19.0, 2.2), (19.6, 3.2),
                                                  (18.2, 3.4), (17.0, 3.3), (15.8, 3.4)]),
                  polygon("SeaTurtle_sand", "SeaTurtle_", [(12.2, 2.6), (14.8, 2.6), (14.8, 3.6), (12.2, 3.6)])]
    kids.append({"name": "ToGroundArea", "tag": "ToGroundArea", "layer": "TownView", "transform": {},
                 "children": areas})
    rock = polygon("Rock_1", "TownView", [(-0.18, -0.12), (0.18, -0.12), (0.18, 0.12), (-0.18, 0.12)], (19.3, 2.7, 0))
    rock["components"].append({"type": "SpriteRenderer", "fields": {"sprite": "town_life_rock", "sortingOrder": 480}})
    buoy = polygon("Buoy_1", "TownTouch", [(-0.1, -0.12), (0.1, -0.12), (0.1, 0.12), (-0.1, 0.12)], (14.0, 2.2, 0))
    buoy["components"].append({"type": "SpriteRenderer", "fields": {"sprite": "town_life_buoy", "sortingOrder": 480}})
    kids.append({"name": "Rocks", "layer": "TownView", "transform": {}, "children": [rock, buoy]})
    things = []
    for name, (x, y), size, pic in (("Lighthouse", (20.4, 2.8), [0.4, 0.9, 0.4], "town_life_lighthouse"),
                                    ("KioskAwning", (17.6, 7.45), [0.8, 0.4, 0.8], None)):
        o = {"name": name, "layer": "Default", "transform": {"pos": plane(x, y)},
             "components": [{"type": "BoxCollider", "fields": {"size": size}}]}
        if pic:
            o["children"] = [{"name": "Look", "layer": "TownView", "transform": {"pos": [0, 0.3, 0]},
                              "components": [{"type": "SpriteRenderer", "fields": {"sprite": pic, "sortingOrder": 470}}]}]
        things.append(o)
    kids.append({"name": "Things3D", "layer": "TownView", "transform": {}, "children": things})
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
