"""The slot build's art and layouts, written by make_town.py (same seed, same bytes):

  data/Prefab/Town/CosplayBuildInfo.json    the build timer over a slot: count-down plate with digits,
                                            finished sign, the four clips of its button
  data/Prefab/Town/CosplayPosImage.json     the skin button: skin-mode icon and background, to-task icon
  data/Prefab/Town/QuickBuildView.json      the quick-build pop-up
  data/Prefab/Town/AreaCompleteView.json    the area-completion pop-up
  data/Anim/Town/build_btn_*.json           the build button's clips
  data/Atlas/town/*.png                     plate, sign, bubbles, to-task buttons with their marks, icons
                                            "ui_cosplay_qipao_<slot type>",
                                            engineer "ui_quickBuild_Alice" (the heroine in a hard hat), area and character pictures
"""
import json
import math
import os

from PIL import Image, ImageDraw

CLIPS = ["build_btn_time_in", "build_btn_finish_in", "build_btn_finish_idle", "build_btn_finish_tap"]


def _pic(w, h, draw):
    img = Image.new("RGBA", (w * 4, h * 4), (0, 0, 0, 0))
    draw(ImageDraw.Draw(img), 4)
    return img.resize((w, h), Image.LANCZOS)


def _bubble(colour, rim):
    return _pic(96, 96, lambda d, s: d.ellipse([4 * s, 4 * s, 92 * s, 92 * s], fill=colour + (255,), outline=rim + (255,),
                                               width=5 * s))


def _star_points(cx, cy, outer, inner, s):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        pts += [(cx + r * math.cos(a)) * s, (cy - r * math.sin(a)) * s]
    return pts


def _mark_star(d, s):
    d.polygon(_star_points(48, 50, 34, 14, s), fill=(250, 196, 40, 255), outline=(200, 120, 20, 255), width=3 * s)


def _mark_box(d, s):
    # a house in its paint: the building the task dresses, a brush wet with a new colour at its side
    ink = (100, 60, 160, 255)
    d.rectangle([22 * s, 44 * s, 62 * s, 76 * s], fill=(255, 248, 236, 255), outline=ink, width=2 * s)
    d.polygon([16 * s, 46 * s, 42 * s, 18 * s, 68 * s, 46 * s], fill=(170, 110, 230, 255), outline=ink)
    d.rectangle([36 * s, 58 * s, 48 * s, 76 * s], fill=(150, 100, 210, 255))
    d.line([82 * s, 44 * s, 66 * s, 70 * s], fill=(150, 90, 40, 255), width=5 * s)
    d.polygon([62 * s, 66 * s, 70 * s, 72 * s, 64 * s, 82 * s, 56 * s, 76 * s], fill=(240, 120, 160, 255), outline=ink)


def _mark_broom(d, s):
    d.line([66 * s, 16 * s, 42 * s, 56 * s], fill=(150, 90, 40, 255), width=7 * s)
    d.polygon([30 * s, 50 * s, 54 * s, 62 * s, 44 * s, 82 * s, 16 * s, 70 * s], fill=(240, 200, 70, 255),
              outline=(180, 130, 30, 255))
    for t in (0.25, 0.5, 0.75):
        d.line([(30 + 24 * t) * s, (50 + 12 * t) * s, (16 + 28 * t) * s, (70 + 12 * t) * s], fill=(180, 130, 30, 255),
               width=2 * s)
    d.rectangle([36 * s, 50 * s, 50 * s, 56 * s], fill=(200, 60, 60, 255))
    for x, y, r in ((70, 50, 6), (62, 70, 4), (24, 30, 5)):
        d.polygon([x * s, (y - r) * s, (x + r / 3) * s, (y - r / 3) * s, (x + r) * s, y * s, (x + r / 3) * s, (y + r / 3) * s,
                   x * s, (y + r) * s, (x - r / 3) * s, (y + r / 3) * s, (x - r) * s, y * s, (x - r / 3) * s, (y - r / 3) * s],
                  fill=(255, 255, 255, 255))


def _marked_bubble(colour, rim, mark):
    def draw(d, s):
        d.ellipse([4 * s, 4 * s, 92 * s, 92 * s], fill=colour + (255,), outline=rim + (255,), width=5 * s)
        mark(d, s)
    return _pic(96, 96, draw)


def _icon(rng):
    colour = (rng.randrange(90, 230), rng.randrange(90, 230), rng.randrange(90, 230))

    def draw(d, s):
        d.rectangle([18 * s, 30 * s, 54 * s, 58 * s], fill=colour + (255,))
        d.polygon([14 * s, 32 * s, 36 * s, 12 * s, 58 * s, 32 * s], fill=tuple(int(v * 0.7) for v in colour) + (255,))
    return _pic(72, 72, draw)


PLANT_SLOT_TYPE = 8  # the garden's tree and the flower bed


def _plant_icon(rng):
    # A planted slot's bubble shows a plant: a round green crown on a brown stem. It takes the same draws
    # as a house icon, so the pictures made after it keep their colours.
    shade = rng.randrange(90, 230), rng.randrange(90, 230), rng.randrange(90, 230)
    crown = (70 + shade[0] % 40, 150 + shade[1] % 50, 70 + shade[2] % 30)

    def draw(d, s):
        d.rectangle([32 * s, 40 * s, 40 * s, 62 * s], fill=(130, 84, 44, 255))
        d.ellipse([14 * s, 8 * s, 58 * s, 48 * s], fill=crown + (255,))
        d.ellipse([22 * s, 14 * s, 34 * s, 26 * s], fill=tuple(min(255, v + 50) for v in crown) + (255,))
    return _pic(72, 72, draw)


def _box(w, h, fill, rim, radius=18):
    return _pic(w, h, lambda d, s: d.rounded_rectangle([2 * s, 2 * s, (w - 2) * s, (h - 2) * s], radius=radius * s,
                                                      fill=fill + (255,), outline=rim + (255,), width=4 * s))


def _finish_sign():
    # The finished build: a green plate with a white tick and two sparkles, read as "done, tap to open".
    def draw(d, s):
        d.rounded_rectangle([2 * s, 2 * s, 118 * s, 94 * s], radius=24 * s, fill=(90, 190, 90, 255),
                            outline=(255, 255, 255, 255), width=4 * s)
        tick = [(30 * s, 50 * s), (52 * s, 72 * s), (92 * s, 26 * s)]
        d.line(tick, fill=(30, 110, 40, 255), width=20 * s, joint="curve")
        d.line(tick, fill=(255, 255, 255, 255), width=12 * s, joint="curve")
        for cx, cy, r in ((98, 66, 8), (20, 24, 6)):
            d.polygon([(cx * s, (cy - r) * s), ((cx + r / 3) * s, (cy - r / 3) * s), ((cx + r) * s, cy * s),
                       ((cx + r / 3) * s, (cy + r / 3) * s), (cx * s, (cy + r) * s), ((cx - r / 3) * s, (cy + r / 3) * s),
                       ((cx - r) * s, cy * s), ((cx - r / 3) * s, (cy - r / 3) * s)], fill=(255, 236, 120, 255))
    return _pic(120, 96, draw)


def _engineer(rng):
    """The engineer who offers the quick build: the heroine's own portrait under a yellow hard hat."""
    for _ in range(3):  # the draws the earlier figure made, so the pictures made after it keep their colours
        rng.randrange(60, 200)
    w, h = 200, 250
    face = _story_portrait("heroine_smile", (180, 240))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.alpha_composite(face, (10, 10))

    def hat(d, s):
        rim, shell, shine = (200, 140, 20, 255), (250, 200, 50, 255), (255, 236, 150, 255)
        d.pieslice([48 * s, 8 * s, 152 * s, 96 * s], 180, 360, fill=shell, outline=rim, width=3 * s)  # the shell
        d.rounded_rectangle([96 * s, 10 * s, 104 * s, 52 * s], radius=3 * s, fill=rim)  # its ridge
        d.arc([62 * s, 20 * s, 92 * s, 60 * s], 200, 260, fill=shine, width=4 * s)
        d.rounded_rectangle([36 * s, 48 * s, 164 * s, 62 * s], radius=7 * s, fill=shell, outline=rim, width=3 * s)  # brim
    return Image.alpha_composite(out, _pic(w, h, hat))


def _area_kiosk(d, s):
    """The first area's kiosk beside the café: a small booth with a striped canopy and a serving hatch."""
    d.rectangle([284 * s, 122 * s, 340 * s, 176 * s], fill=(240, 200, 150, 255), outline=(150, 100, 70, 255), width=2 * s)
    d.rectangle([292 * s, 132 * s, 332 * s, 150 * s], fill=(120, 80, 60, 255))  # the hatch
    d.rectangle([288 * s, 150 * s, 336 * s, 156 * s], fill=(200, 150, 100, 255))  # the counter
    for k in range(4):
        x0 = 278 + k * 17
        d.polygon([x0 * s, 122 * s, (x0 + 17) * s, 122 * s, (x0 + 15) * s, 104 * s, (x0 + 4) * s, 104 * s],
                  fill=((230, 90, 80) if k % 2 == 0 else (255, 255, 255)) + (255,))
    d.rectangle([276 * s, 100 * s, 346 * s, 106 * s], fill=(180, 70, 60, 255))


def _area_pier(d, s):
    """The second area's pier: planks over the water with two lit lamps."""
    d.rectangle([268 * s, 150 * s, 360 * s, 190 * s], fill=(90, 160, 220, 255))  # the water
    for y in (158, 172):
        d.line([274 * s, y * s, 300 * s, y * s], fill=(200, 230, 250, 255), width=2 * s)
    d.rectangle([268 * s, 140 * s, 360 * s, 152 * s], fill=(170, 120, 80, 255), outline=(120, 80, 50, 255), width=s)
    for x0 in (290, 340):
        d.rectangle([x0 * s, 96 * s, (x0 + 4) * s, 140 * s], fill=(70, 70, 80, 255))
        d.ellipse([(x0 - 6) * s, 84 * s, (x0 + 10) * s, 100 * s], fill=(255, 230, 120, 255), outline=(70, 70, 80, 255),
                  width=2 * s)


def _area_party(d, s):
    """The third area's harbour party: bunting across the sky and a reading bench on the grass."""
    colours = [(230, 90, 80), (250, 200, 70), (70, 150, 220), (90, 180, 110)]
    for k in range(17):
        x0 = 4 + k * 21
        d.polygon([x0 * s, 66 * s, (x0 + 18) * s, 66 * s, (x0 + 9) * s, 82 * s], fill=colours[k % 4] + (255,))
    d.line([0, 66 * s, 360 * s, 66 * s], fill=(120, 90, 70, 255), width=2 * s)
    d.rectangle([282 * s, 136 * s, 342 * s, 144 * s], fill=(170, 110, 70, 255))  # the seat
    d.rectangle([282 * s, 120 * s, 342 * s, 128 * s], fill=(170, 110, 70, 255))  # the back
    for x0 in (286, 334):
        d.rectangle([x0 * s, 120 * s, (x0 + 4) * s, 160 * s], fill=(110, 70, 45, 255))
    d.rectangle([300 * s, 128 * s, 318 * s, 136 * s], fill=(90, 130, 200, 255))  # a book left on it


# What each area added beside its shop front, in the order the areas are finished.
AREA_EXTRAS = [_area_kiosk, _area_pier, _area_party]


def _area_scene(roof, index):
    """The finished area: a shop front with a striped awning under a sky, a tree and flower beds beside it,
    and what the area's tasks added (the kiosk, the lit pier, the party's bunting and bench), framed by a
    rounded rim; the roof's colour and the awning's stripes differ from area to area."""
    w, h = 360, 220
    wall = (250, 236, 214)
    stripe = [(230, 90, 80), (70, 150, 220), (90, 180, 110)][index % 3]
    dark = tuple(int(v * 0.7) for v in roof)

    def draw(d, s):
        for y in range(0, 140):  # sky, lighter towards the ground
            t = y / 140
            d.rectangle([0, y * s, w * s, (y + 1) * s], fill=(int(130 + 90 * t), int(200 + 40 * t), 250, 255))
        d.ellipse([292 * s, 18 * s, 336 * s, 62 * s], fill=(255, 222, 90, 255))
        for cx, cy in ((70, 40), (200, 28)):
            for dx, r in ((-18, 14), (0, 20), (20, 14)):
                d.ellipse([(cx + dx - r) * s, (cy - r) * s, (cx + dx + r) * s, (cy + r) * s], fill=(255, 255, 255, 255))
        d.rectangle([0, 140 * s, w * s, h * s], fill=(126, 196, 100, 255))
        d.rectangle([0, 176 * s, w * s, 190 * s], fill=(220, 200, 160, 255))  # the path
        d.rectangle([104 * s, 78 * s, 256 * s, 176 * s], fill=wall + (255,), outline=(170, 130, 100, 255), width=2 * s)
        d.polygon([92 * s, 80 * s, 180 * s, 36 * s, 268 * s, 80 * s], fill=roof + (255,), outline=dark + (255,))
        for k in range(8):  # the awning
            x0 = 100 + k * 20
            d.rectangle([x0 * s, 96 * s, (x0 + 20) * s, 112 * s], fill=(stripe if k % 2 == 0 else (255, 255, 255)) + (255,))
            d.pieslice([x0 * s, 104 * s, (x0 + 20) * s, 120 * s], 0, 180,
                       fill=(stripe if k % 2 == 0 else (255, 255, 255)) + (255,))
        d.rounded_rectangle([164 * s, 128 * s, 196 * s, 176 * s], radius=6 * s, fill=(150, 96, 60, 255))
        d.ellipse([186 * s, 150 * s, 192 * s, 156 * s], fill=(250, 210, 80, 255))
        for x0 in (118, 212):
            d.rectangle([x0 * s, 128 * s, (x0 + 30) * s, 156 * s], fill=(170, 220, 250, 255), outline=(170, 130, 100, 255),
                        width=2 * s)
            d.line([(x0 + 15) * s, 128 * s, (x0 + 15) * s, 156 * s], fill=(170, 130, 100, 255), width=2 * s)
        d.rectangle([48 * s, 120 * s, 58 * s, 176 * s], fill=(140, 96, 60, 255))  # the tree
        d.ellipse([22 * s, 70 * s, 84 * s, 132 * s], fill=(70, 160, 80, 255))
        for x0 in (18, 88):  # flowers
            d.ellipse([x0 * s, 160 * s, (x0 + 12) * s, 172 * s], fill=(250, 120, 160, 255))
            d.ellipse([(x0 + 4) * s, 164 * s, (x0 + 8) * s, 168 * s], fill=(255, 230, 100, 255))
        AREA_EXTRAS[index % len(AREA_EXTRAS)](d, s)

    img = _pic(w, h, draw)
    # Round the corners and draw the white rim.
    mask = Image.new("L", (w * 4, h * 4), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * 4 - 1, h * 4 - 1], radius=72, fill=255)
    mask = mask.resize((w, h), Image.LANCZOS)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.paste(img, (0, 0), mask)
    rim = _pic(w, h, lambda d, s: d.rounded_rectangle([2 * s, 2 * s, (w - 2) * s, (h - 2) * s], radius=18 * s,
                                                      outline=(255, 255, 255, 255), width=6 * s))
    return Image.alpha_composite(out, rim)


# The figure who congratulates on each area: the story's own portraits.
AREA_CHARACTERS = ["heroine_smile", "oren_smile", "heroine_surprised"]


def _story_portrait(name, size):
    path = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "data", "Atlas",
                        "ui_story", name + ".png")
    return Image.open(path).convert("RGBA").resize(size, Image.LANCZOS)


def _area_character(index):
    return _story_portrait(AREA_CHARACTERS[index % len(AREA_CHARACTERS)], (210, 280))


def _ribbon(w, h, colour):
    """A title ribbon: a band with its two ends folded back behind it, no words (the title is a text)."""
    dark = tuple(int(v * 0.72) for v in colour)

    def draw(d, s):
        tail = 40
        for x0, x1, inner in ((0, tail + 14, tail + 14), (w - tail - 14, w, w - tail - 14)):
            pts = [(x0, 18), (x1, 18), (x1, h - 4), (x0, h - 4)]
            if x0 == 0:
                pts = [(0, 18), (x1, 18), (x1, h - 4), (0, h - 4), (16, (h + 14) / 2)]
            else:
                pts = [(x0, 18), (w, 18), (w - 16, (h + 14) / 2), (w, h - 4), (x0, h - 4)]
            d.polygon([(x * s, y * s) for x, y in pts], fill=dark + (255,))
        d.rounded_rectangle([tail * s, 2 * s, (w - tail) * s, (h - 16) * s], radius=14 * s, fill=colour + (255,),
                            outline=dark + (255,), width=3 * s)
    return _pic(w, h, draw)


def _collider(w, h, dy=0):
    return {"type": "PolygonCollider2D", "fields": {"points": [[-w / 2, dy - h / 2], [w / 2, dy - h / 2], [w / 2, dy + h / 2],
                                                               [-w / 2, dy + h / 2]]}}


SIGN_ORDER = 200
BUTTON_HALF = 0.48  # half the skin button's bubble (96 pixels)
BUTTON_GAP = 0.04  # between the top of a slot's looks and the skin button's foot


def _drawn_span(fields, data):
    """(bottom, top) of a sprite's drawn rows around its centre: a sliced sprite fills its size, a picture
    only the rows that are not fully clear."""
    if fields.get("drawMode") and "size" in fields:
        return -fields["size"][1] / 2, fields["size"][1] / 2
    path = os.path.join(data, "Atlas", "town", fields.get("sprite", "") + ".png")
    if not os.path.exists(path):
        return 0, 0
    picture = Image.open(path).convert("RGBA")
    box = picture.getchannel("A").getbbox()
    if not box:
        return 0, 0
    half = picture.size[1] / 2
    return (half - box[3]) / 100, (half - box[1]) / 100


def _sprite_spans(node, data, y=0.0, scale=1.0):
    """(bottom, top) of the drawn rows of every sprite under a layout node, in the node's parent's units."""
    t = node.get("transform", {})
    at = y + scale * t.get("pos", [0, 0, 0])[1]
    s = scale * t.get("scale", [1, 1, 1])[1]
    for c in node.get("components", []):
        if c.get("type") != "SpriteRenderer":
            continue
        bottom, top = _drawn_span(c["fields"], data)
        yield at + s * bottom, at + s * top
    for child in node.get("children", []):
        yield from _sprite_spans(child, data, at, s)


def place_skin_buttons(data, save_json):
    """Puts each slot's skin button on top of the slot: its foot just above the highest drawn row of every look
    of the slot (each skin, its reveal, its scaffold). Runs once all the looks are written."""
    def load(*parts):
        with open(os.path.join(data, *parts), encoding="utf-8") as f:
            return json.load(f)
    themes = {}
    for town in (1, 2):
        for row in load("Config", "Story", "TownSlotList%d.json" % town)["list"]:
            themes[row["id"]] = row["themePre"]
    looks = sorted(n[:-5] for n in os.listdir(os.path.join(data, "Prefab", "Town", "Slots")) if n.endswith(".json"))

    def top(theme):
        tops = [t for name in looks if name.startswith(theme) and len(name) > len(theme)
                and (name[len(theme)].isdigit() or name[len(theme):] == "scaffold")
                for _b, t in _sprite_spans(load("Prefab", "Town", "Slots", name + ".json"), data)]
        return max(tops) if tops else None

    def place(node):
        for c in node.get("components", []):
            if c.get("type") == "SlotMonoList":
                for e in c["fields"]["SlotMonoDataList"]:
                    t = top(themes.get(e["slotID"], "")) if e["slotID"] in themes else None
                    if t is not None:
                        e["cosplayImgLocalPosition"] = [0, round(t + BUTTON_GAP, 3), 0]
        for child in node.get("children", []):
            place(child)
    for name in sorted(os.listdir(os.path.join(data, "Prefab", "Town"))):
        if name.startswith("TownMap_") and name.endswith(".json"):
            layout = load("Prefab", "Town", name)
            place(layout)
            save_json(layout, "Prefab", "Town", name)


def _sprite(name, sprite, pos=(0, 0, 0), order=90, active=True, extra=None):
    o = {"name": name, "layer": "TownView", "transform": {"pos": list(pos)},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": order}}] + (extra or [])}
    if not active:
        o["active"] = False
    return o


def _on_ui(obj):
    """The object's sprite sorted on the "UI" sorting layer."""
    obj["components"][0]["fields"]["sortingLayerName"] = "UI"
    return obj


def _rect(name, pos, size, comps, children=None, anchor=(0.5, 0.5), active=True):
    o = {"name": name, "rect": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pos": list(pos), "size": list(size)},
         "components": comps}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def _text(text, size=32, colour="#FFFFFFFF"):
    return {"type": "Text", "fields": {"text": text, "fontSize": size, "alignment": 4, "color": colour, "raycastTarget": False}}


def _image(sprite=None, colour=None, raycast=False):
    f = {"raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if colour:
        f["color"] = colour
    return {"type": "Image", "fields": f}


def _button(name, pos, size, label, colour, lang_key=None):
    text = [_text(label, 30)] + ([{"type": "SetTextLang", "fields": {"key": lang_key}}] if lang_key else [])
    return _rect(name, pos, size, [_image("ui_btn_round", colour, True), {"type": "Button"}], [_rect("Label", (0, 0), size, text)])


def _backdrop():
    return _rect("GrayBg", (0, 0), (2000, 3000), [_image(None, "#000000B0", True)])


# The tasks whose stories finish an area of town 2, and their pictures.
AREA_COMPLETE = [{"id": i + 1, "taskId": t, "mainImg": "ui_areaComplete_main_%d" % (i + 1),
                  "characterImg": "ui_areaComplete_cha_%d" % (i + 1)} for i, t in enumerate([1004, 1104, 1203])]


def make_build_art(save_json, save_png, rng, slot_types, area_rows=AREA_COMPLETE):
    save_png(_box(150, 64, (60, 70, 96), (250, 210, 90)), "town_build_plate")
    save_png(_finish_sign(), "town_build_finish")
    save_png(_bubble((255, 255, 255), (120, 140, 190)), "ui_cosplay_bubble")
    save_png(_bubble((255, 230, 120), (230, 120, 60)), "ui_cosplay_bubble_new")
    # The to-task buttons say what the task brings: a broom for a clearing spot, a star for a building,
    # a house and a paint brush for a slot with many skins (never a gift: the tap opens the task).
    save_png(_marked_bubble((200, 240, 200), (60, 140, 60), _mark_broom), "ui_totask_clear")
    save_png(_marked_bubble((255, 240, 180), (230, 180, 40), _mark_star), "ui_totask_star")
    save_png(_marked_bubble((230, 210, 255), (130, 90, 200), _mark_box), "ui_totask_box")
    for t in sorted(set(slot_types)):
        save_png(_plant_icon(rng) if t == PLANT_SLOT_TYPE else _icon(rng), "ui_cosplay_qipao_%d" % t)
    save_png(_engineer(rng), "ui_quickBuild_Alice")
    for i, row in enumerate(area_rows):
        # The same draws as before for each row, so the pictures made after these keep their colours.
        roof = (rng.randrange(120, 220), rng.randrange(120, 220), rng.randrange(120, 220))
        for _ in range(3):
            rng.randrange(60, 200)
        save_png(_area_scene(roof, i), row["mainImg"])
        save_png(_area_character(i), row["characterImg"])
    save_png(_ribbon(440, 96, (226, 84, 72)), "ui_areaComplete_ribbon")
    save_json({"list": area_rows}, "Config", "AreaComplete.json", compact=True)

    def clip(name, length, curves):
        save_json({"name": name, "length": length, "curves": curves}, "Anim", "Town", name + ".json")
    clip(CLIPS[0], 0.3, [{"path": "Btn/Building", "property": "localScale.x", "keys": [[0, 0.2], [0.3, 1]]}])
    clip(CLIPS[1], 0.3, [{"path": "Btn/Finish", "property": "localScale.x", "keys": [[0, 0], [0.3, 1]]},
                         {"path": "Btn/Finish", "property": "localScale.y", "keys": [[0, 0], [0.3, 1]]}])
    clip(CLIPS[2], 0.3, [{"path": "Btn/Finish", "property": "localScale.y", "keys": [[0, 1], [0.15, 1.1], [0.3, 1]]}])
    clip(CLIPS[3], 0.2, [{"path": "Btn/Finish", "property": "localScale.x", "keys": [[0, 1], [0.2, 0]]}])

    digits = {"name": "Digits", "layer": "TownView", "transform": {"pos": [0, 0, -0.01], "scale": [0.6, 0.6, 1]},
              "components": [{"type": "SpriteNumberLogic", "fields": {"space": 0.02, "fontType": 1}}]}
    # The plate, the finished sign and the skin bubble draw above every slot picture (a slot low on the map
    # sorts up to about 165), so a scaffold's bars never cross the sign that stands on them.
    building = _sprite("Building", "town_build_plate", order=SIGN_ORDER, extra=[_collider(1.5, 0.64)])
    building["children"] = [digits]
    button = {"name": "Btn", "layer": "TownView", "transform": {},
              "components": [{"type": "SlotBuildBtnTouch", "fields": {
                  "BuildingInfo": {"ref": "Btn/Building", "comp": "SpriteRenderer"},
                  "FinishInfo": {"ref": "Btn/Finish", "comp": "SpriteRenderer"},
                  "SpriteNumber": {"ref": "Btn/Building/Digits"}}}],
              "children": [building, _sprite("Finish", "town_build_finish", order=SIGN_ORDER, active=False,
                                             extra=[_collider(1.2, 0.96)])]}
    save_json({"name": "CosplayBuildInfo", "layer": "TownView", "transform": {},
               "components": [{"type": "CosplayBuildInfo", "fields": {
                   "TouchNode": {"ref": "Btn"}, "BUILD_UPDATA_FRAME": 1,
                   "AnimationClips": CLIPS, "Animation": {"ref": "", "comp": "Animation"}}},
                              {"type": "Animation", "fields": {"clips": ["Anim/Town/" + c for c in CLIPS],
                                                               "playAutomatically": False}}],
               "children": [button]}, "Prefab", "Town", "CosplayBuildInfo.json")

    # The button's point is its foot: the bubble (and the to-task disc) stand on it, so the slot's place for
    # it (the top of its looks, place_skin_buttons) keeps it clear of the building at every zoom, the
    # button growing upward from there.
    # The skin bubble and the to-task disc sort on the "UI" layer, as the lock signs do: drawn after the
    # figures' "Character" layer (a townsperson passes under them) and above a lock's sign and label.
    cosplay = _on_ui(_sprite("Cosplay", "ui_cosplay_bubble", (0, BUTTON_HALF, 0), order=SIGN_ORDER + 2))
    cosplay["children"] = [_on_ui(_sprite("Icon", "ui_cosplay_qipao_0", (0, 0.05, -0.01), SIGN_ORDER + 3))]
    save_json({"name": "CosplayPosImage", "layer": "TownView", "transform": {},
               "components": [{"type": "SlotCosplayBtnTouch", "fields": {
                   "spriteRender": {"ref": "Cosplay/Icon", "comp": "SpriteRenderer"},
                   "spriteBG": {"ref": "Cosplay", "comp": "SpriteRenderer"},
                   "spriteToTask": {"ref": "ToTask", "comp": "SpriteRenderer"},
                   "normalSprite": "ui_cosplay_bubble", "newcosplaySprite": "ui_cosplay_bubble_new",
                   "clearSprite": "ui_totask_clear", "starSprite": "ui_totask_star", "boxSprite": "ui_totask_box",
                   "toTaskObj": {"ref": "ToTask"}, "cosplayObj": {"ref": "Cosplay"}}},
                  _collider(2 * BUTTON_HALF, 2 * BUTTON_HALF, BUTTON_HALF)],
               "children": [cosplay, _on_ui(_sprite("ToTask", "ui_totask_star", (0, BUTTON_HALF, 0),
                                                    order=SIGN_ORDER + 2, active=False))]},
              "Prefab", "Town", "CosplayPosImage.json")

    # The panel as the other pop-ups draw it, the round cross inside its corner; each way to hurry says what it
    # costs: a coin before the price, the film mark before the video's time cut.
    panel = _rect("ContentBg", (0, 0), (600, 720), [_image("ui_pop_panel", "#FFFFFFFF", True)], [
        _rect("Title", (0, 300), (440, 64), [_text("Building", 40, "#6A3A1AFF")]),
        _rect("Engineer", (-160, 90), (200, 250), [_image("ui_quickBuild_Alice")]),
        _rect("Describe", (110, 130), (330, 160), [_text("A few coins will complete this task instantly!", 26, "#6A3A1AFF")]),
        _rect("Timer", (110, 20), (330, 60), [_text("00:00", 40, "#2A6A2AFF")]),
        _button("CoinBtn", (-140, -200), (240, 96), "Quick", "#F2A33AFF"),
        _rect("CoinIcon", (-186, -272), (44, 44), [_image("icon_coin")]),
        _rect("CoinText", (-116, -270), (120, 44), [_text("50", 30, "#6A3A1AFF")]),
        # The video's button says what it does ("AD": Watch); only the coin button finishes now.
        _button("AdBtn", (140, -200), (240, 96), "Watch", "#4AA8F0FF", lang_key="AD"),
        _rect("VideoIcon", (76, -272), (44, 44), [_image("ui_common_video")]),
        _rect("ReduceText", (160, -270), (140, 44), [_text("-15min", 30, "#6A3A1AFF")]),
        _rect("CloseBtn", (252, 312), (76, 76), [_image("ui_common_close", None, True), {"type": "Button"}]),
    ])
    save_json({"name": "QuickBuildView", "layer": "UI",
               "components": [{"type": "QuickBuildViewLogic", "fields": {
                   "isFullScene": False, "isBackPressed": False,
                   "GrayBg": {"ref": "GrayBg", "comp": "Image"}, "ContentBg": {"ref": "ContentBg", "comp": "Image"},
                   "describeText": {"ref": "ContentBg/Describe", "comp": "Text"},
                   "timer_text": {"ref": "ContentBg/Timer", "comp": "Text"},
                   "closeBtn": {"ref": "ContentBg/CloseBtn", "comp": "Button"},
                   "titleText": {"ref": "ContentBg/Title", "comp": "Text"},
                   "reduceTimerText": {"ref": "ContentBg/ReduceText", "comp": "Text"},
                   "quickCoinsBtn": {"ref": "ContentBg/CoinBtn", "comp": "Button"},
                   "quickCoinText": {"ref": "ContentBg/CoinText", "comp": "Text"},
                   "quickAdBtn": {"ref": "ContentBg/AdBtn", "comp": "Button"},
                   "QuickText": [{"ref": "ContentBg/CoinBtn/Label", "comp": "Text"}],
                   "Engineer": {"ref": "ContentBg/Engineer", "comp": "Image"}}}],
               "children": [_backdrop(), panel]}, "Prefab", "Town", "QuickBuildView.json")

    first = area_rows[0]
    # The panel: a title ribbon across its top edge, the round cross in its corner, the area's picture in
    # its white rim, the figure who congratulates standing at the bottom left beside the words, and Continue.
    title = _rect("Title", (0, 8), (380, 64), [_text("Area complete!", 40, "#FFFFFFFF"),
                                                {"type": "Outline", "fields": {"effectColor": "#8A2A22FF",
                                                                               "effectDistance": [2, -2]}}])
    panel = _rect("ContentBg", (0, 0), (600, 800), [_image("ui_pop_panel", "#FFFFFFFF", True)], [
        _rect("Ribbon", (0, 392), (440, 96), [_image("ui_areaComplete_ribbon")], [title]),
        _rect("Main", (0, 190), (360, 220), [_image(first["mainImg"])]),
        _rect("MoveLight", (0, 190), (360, 220), [_image(first["mainImg"], "#FFFFFF30")]),
        _rect("Character", (-160, -110), (210, 280), [_image(first["characterImg"])]),
        _rect("Down", (110, -90), (300, 160), [_text("A new part of the town is ready.", 30, "#6A3A1AFF")]),
        _button("GoOn", (0, -318), (300, 96), "Continue", "#52B848FF"),
        _rect("Close", (252, 352), (76, 76), [_image("ui_common_close", None, True), {"type": "Button"}]),
    ])
    save_json({"name": "AreaCompleteView", "layer": "UI",
               "components": [{"type": "AreaCompleteLogic", "fields": {
                   "isFullScene": False, "isBackPressed": False,
                   "GrayBg": {"ref": "GrayBg", "comp": "Image"}, "ContentBg": {"ref": "ContentBg", "comp": "Image"},
                   "main": {"ref": "ContentBg/Main", "comp": "Image"},
                   "moveLightImg": {"ref": "ContentBg/MoveLight", "comp": "Image"},
                   "title_txt": {"ref": "ContentBg/Ribbon/Title", "comp": "Text"},
                   "down_txt": {"ref": "ContentBg/Down", "comp": "Text"},
                   "btn_txt": {"ref": "ContentBg/GoOn/Label", "comp": "Text"},
                   "character": {"ref": "ContentBg/Character", "comp": "Image"},
                   "goon_btn": {"ref": "ContentBg/GoOn", "comp": "Button"},
                   "close_btn": {"ref": "ContentBg/Close", "comp": "Button"}}}],
               "children": [_backdrop(), panel]}, "Prefab", "Town", "AreaCompleteView.json")
