#!/usr/bin/python3
"""The dining car parked in town 2 (run on its own, or by make_town.py at its end; the output is committed):

  on data/Prefab/Town/TownMap_2.json, as a child it replaces on every run:
    DiningCar   the ice-cream truck on the grass beside the first area, over the east terrace's fence: its
                look, a touch polygon (SimplePolygonTouchMono of type DiningCar, 1) that opens the dining-car
                screen, and DiningCarMouldLogic, which shows it only while the event plays, shows or pays
  data/Atlas/town/town_dining_car.png   its picture

Drawn from fixed formulas (no randomness). Needs Python 3 with PIL. After running it, regenerate the
resource tables.
"""
import json
import os

from PIL import Image

from make_town import DATA, SCALE, S, canvas, darker, save_json, save_png

NAME = "DiningCar"
POS = (20.6, 7.7, 0)
W, H = 130, 110  # picture pixels (1.3 x 1.1 units)
ORDER = 460      # with the town's other vehicles


def picture():
    img, d = canvas(W, H)
    body, trim = (240, 110, 120, 255), (255, 246, 232, 255)
    # The awning's stripes over the serving hatch.
    for i in range(6):
        x = 14 + i * 14
        d.rectangle(S(x, 30, x + 14, 40), fill=body if i % 2 == 0 else trim)
    d.rounded_rectangle(S(8, 38, 122, 92), radius=10 * SCALE, fill=body, outline=darker(body, 0.6), width=SCALE * 2)
    d.rectangle(S(18, 46, 78, 72), fill=trim, outline=darker(body, 0.6), width=SCALE)
    d.rectangle(S(88, 46, 114, 68), fill=(180, 220, 250, 255), outline=darker(body, 0.6), width=SCALE)
    d.rectangle(S(18, 72, 78, 76), fill=(220, 160, 90, 255))
    for x in (32, 98):
        d.ellipse(S(x - 11, 82, x + 11, 104), fill=(60, 50, 60, 255))
        d.ellipse(S(x - 5, 88, x + 5, 98), fill=(180, 180, 190, 255))
    # The cone on the roof.
    d.polygon(S(56, 22, 74, 22, 65, 38), fill=(220, 160, 90, 255), outline=(160, 110, 60, 255))
    d.ellipse(S(52, 4, 78, 26), fill=(250, 230, 150, 255), outline=(200, 170, 90, 255), width=SCALE)
    d.ellipse(S(58, 0, 70, 10), fill=(250, 170, 190, 255))
    return img.resize((W, H), Image.LANCZOS)


def dining_car():
    half_w, half_h = W / 200, H / 200
    points = [[-half_w, -half_h], [half_w, -half_h], [half_w, half_h], [-half_w, half_h]]
    return {"name": NAME, "layer": "TownView", "transform": {"pos": list(POS)},
            "components": [
                # Keeps its world size whatever the zoom: it stands in the town like the buildings.
                {"type": "SimplePolygonTouchMono", "fields": {"MonoType": 1, "isChangeScalByScreen": False}},
                {"type": "PolygonCollider2D", "fields": {"points": [[round(v, 3) for v in p] for p in points]}},
                {"type": "DiningCarMouldLogic", "fields": {}}],
            "children": [{"name": "Look", "layer": "TownView", "transform": {},
                          "components": [{"type": "SpriteRenderer",
                                          "fields": {"sprite": "town_dining_car", "sortingOrder": ORDER}}]}]}


def main():
    save_png(picture(), "town_dining_car")
    path = os.path.join(DATA, "Prefab", "Town", "TownMap_2.json")
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    tree["children"] = [c for c in tree["children"] if c["name"] != NAME] + [dining_car()]
    save_json(tree, "Prefab", "Town", "TownMap_2.json")


def make(_town):
    main()


if __name__ == "__main__":
    main()
