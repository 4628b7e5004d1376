"""The slot build's art and layouts, written by make_town.py (same seed, same bytes):

  data/Prefab/Town/CosplayBuildInfo.json    the build timer over a slot: count-down plate with digits,
                                            finished sign, the four clips of its button
  data/Prefab/Town/CosplayPosImage.json     the skin button: skin-mode icon and background, to-task icon
  data/Prefab/Town/QuickBuildView.json      the quick-build pop-up
  data/Prefab/Town/AreaCompleteView.json    the area-completion pop-up
  data/Anim/Town/build_btn_*.json           the build button's clips
  data/Atlas/town/*.png                     plate, sign, bubbles, to-task buttons with their marks, icons
                                            "ui_cosplay_qipao_<slot type>",
                                            engineer "ui_quickBuild_Alice", area and character pictures
"""
import math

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
    body, lid, ribbon = (170, 110, 230, 255), (200, 150, 250, 255), (250, 210, 80, 255)
    d.rectangle([24 * s, 44 * s, 72 * s, 76 * s], fill=body, outline=(100, 60, 160, 255), width=2 * s)
    d.rectangle([20 * s, 32 * s, 76 * s, 46 * s], fill=lid, outline=(100, 60, 160, 255), width=2 * s)
    d.rectangle([43 * s, 32 * s, 53 * s, 76 * s], fill=ribbon)
    d.ellipse([30 * s, 18 * s, 48 * s, 34 * s], outline=ribbon, width=4 * s)
    d.ellipse([48 * s, 18 * s, 66 * s, 34 * s], outline=ribbon, width=4 * s)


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


def _box(w, h, fill, rim, radius=18):
    return _pic(w, h, lambda d, s: d.rounded_rectangle([2 * s, 2 * s, (w - 2) * s, (h - 2) * s], radius=radius * s,
                                                      fill=fill + (255,), outline=rim + (255,), width=4 * s))


def _figure(rng):
    skin = (240, 200, 170)
    cloth = (rng.randrange(60, 200), rng.randrange(60, 200), rng.randrange(60, 200))

    def draw(d, s):
        d.ellipse([60 * s, 20 * s, 140 * s, 100 * s], fill=skin + (255,))
        d.rounded_rectangle([40 * s, 100 * s, 160 * s, 240 * s], radius=30 * s, fill=cloth + (255,))
        d.rectangle([60 * s, 16 * s, 140 * s, 44 * s], fill=(250, 210, 60, 255))
    return _pic(200, 250, draw)


def _collider(w, h):
    return {"type": "PolygonCollider2D", "fields": {"points": [[-w / 2, -h / 2], [w / 2, -h / 2], [w / 2, h / 2], [-w / 2, h / 2]]}}


def _sprite(name, sprite, pos=(0, 0, 0), order=90, active=True, extra=None):
    o = {"name": name, "layer": "TownView", "transform": {"pos": list(pos)},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": order}}] + (extra or [])}
    if not active:
        o["active"] = False
    return o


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


def _button(name, pos, size, label, colour):
    return _rect(name, pos, size, [_image("ui_btn_round", colour, True), {"type": "Button"}],
                 [_rect("Label", (0, 0), size, [_text(label, 30)])])


def _backdrop():
    return _rect("GrayBg", (0, 0), (2000, 3000), [_image(None, "#000000B0", True)])


# The tasks whose stories finish an area of town 2, and their pictures.
AREA_COMPLETE = [{"id": i + 1, "taskId": t, "mainImg": "ui_areaComplete_main_%d" % (i + 1),
                  "characterImg": "ui_areaComplete_cha_%d" % (i + 1)} for i, t in enumerate([1004, 1104, 1203])]


def make_build_art(save_json, save_png, rng, slot_types, area_rows=AREA_COMPLETE):
    save_png(_box(150, 64, (60, 70, 96), (250, 210, 90)), "town_build_plate")
    save_png(_box(120, 96, (90, 190, 90), (255, 255, 255), 24), "town_build_finish")
    save_png(_bubble((255, 255, 255), (120, 140, 190)), "ui_cosplay_bubble")
    save_png(_bubble((255, 230, 120), (230, 120, 60)), "ui_cosplay_bubble_new")
    # The to-task buttons say what the task brings: a broom for a clearing spot, a star for a building,
    # a gift box for a slot with many skins.
    save_png(_marked_bubble((200, 240, 200), (60, 140, 60), _mark_broom), "ui_totask_clear")
    save_png(_marked_bubble((255, 240, 180), (230, 180, 40), _mark_star), "ui_totask_star")
    save_png(_marked_bubble((230, 210, 255), (130, 90, 200), _mark_box), "ui_totask_box")
    for t in sorted(set(slot_types)):
        save_png(_icon(rng), "ui_cosplay_qipao_%d" % t)
    save_png(_figure(rng), "ui_quickBuild_Alice")
    for row in area_rows:
        save_png(_box(360, 220, (rng.randrange(120, 220), rng.randrange(120, 220), rng.randrange(120, 220)), (255, 255, 255)),
                 row["mainImg"])
        save_png(_figure(rng), row["characterImg"])
    save_json({"list": area_rows}, "Config", "AreaComplete.json", compact=True)

    def clip(name, length, curves):
        save_json({"name": name, "length": length, "curves": curves}, "Anim", "Town", name + ".json")
    clip(CLIPS[0], 0.3, [{"path": "Btn/Building", "property": "localScale.x", "keys": [[0, 0.2], [0.3, 1]]}])
    clip(CLIPS[1], 0.3, [{"path": "Btn/Finish", "property": "localScale.x", "keys": [[0, 0], [0.3, 1]]},
                         {"path": "Btn/Finish", "property": "localScale.y", "keys": [[0, 0], [0.3, 1]]}])
    clip(CLIPS[2], 0.3, [{"path": "Btn/Finish", "property": "localScale.y", "keys": [[0, 1], [0.15, 1.1], [0.3, 1]]}])
    clip(CLIPS[3], 0.2, [{"path": "Btn/Finish", "property": "localScale.x", "keys": [[0, 1], [0.2, 0]]}])

    digits = {"name": "Digits", "layer": "TownView", "transform": {"pos": [0.1, 0, -0.01], "scale": [0.6, 0.6, 1]},
              "components": [{"type": "SpriteNumberLogic", "fields": {"space": 2}}]}
    building = _sprite("Building", "town_build_plate", extra=[_collider(1.5, 0.64)])
    building["children"] = [digits]
    button = {"name": "Btn", "layer": "TownView", "transform": {},
              "components": [{"type": "SlotBuildBtnTouch", "fields": {
                  "BuildingInfo": {"ref": "Btn/Building", "comp": "SpriteRenderer"},
                  "FinishInfo": {"ref": "Btn/Finish", "comp": "SpriteRenderer"},
                  "SpriteNumber": {"ref": "Btn/Building/Digits"}}}],
              "children": [building, _sprite("Finish", "town_build_finish", active=False, extra=[_collider(1.2, 0.96)])]}
    save_json({"name": "CosplayBuildInfo", "layer": "TownView", "transform": {},
               "components": [{"type": "CosplayBuildInfo", "fields": {
                   "TouchNode": {"ref": "Btn"}, "BUILD_UPDATA_FRAME": 1,
                   "AnimationClips": CLIPS, "Animation": {"ref": "", "comp": "Animation"}}},
                              {"type": "Animation", "fields": {"clips": ["Anim/Town/" + c for c in CLIPS],
                                                               "playAutomatically": False}}],
               "children": [button]}, "Prefab", "Town", "CosplayBuildInfo.json")

    cosplay = _sprite("Cosplay", "ui_cosplay_bubble", order=92)
    cosplay["children"] = [_sprite("Icon", "ui_cosplay_qipao_0", (0, 0.05, -0.01), 93)]
    save_json({"name": "CosplayPosImage", "layer": "TownView", "transform": {},
               "components": [{"type": "SlotCosplayBtnTouch", "fields": {
                   "spriteRender": {"ref": "Cosplay/Icon", "comp": "SpriteRenderer"},
                   "spriteBG": {"ref": "Cosplay", "comp": "SpriteRenderer"},
                   "spriteToTask": {"ref": "ToTask", "comp": "SpriteRenderer"},
                   "normalSprite": "ui_cosplay_bubble", "newcosplaySprite": "ui_cosplay_bubble_new",
                   "clearSprite": "ui_totask_clear", "starSprite": "ui_totask_star", "boxSprite": "ui_totask_box",
                   "toTaskObj": {"ref": "ToTask"}, "cosplayObj": {"ref": "Cosplay"}}}, _collider(0.96, 0.96)],
               "children": [cosplay, _sprite("ToTask", "ui_totask_star", order=92, active=False)]},
              "Prefab", "Town", "CosplayPosImage.json")

    panel = _rect("ContentBg", (0, 0), (620, 720), [_image("ui_btn_round", "#FFF4DCFF", True)], [
        _rect("Title", (0, 300), (560, 64), [_text("Building", 40, "#6A3A1AFF")]),
        _rect("Engineer", (-170, 90), (200, 250), [_image("ui_quickBuild_Alice")]),
        _rect("Describe", (110, 130), (330, 160), [_text("A few coins will complete this task instantly!", 26, "#6A3A1AFF")]),
        _rect("Timer", (110, 20), (330, 60), [_text("00:00", 40, "#2A6A2AFF")]),
        _button("CoinBtn", (-140, -200), (240, 96), "Quick", "#F2A33AFF"),
        _rect("CoinText", (-140, -270), (240, 44), [_text("50", 30, "#6A3A1AFF")]),
        _button("AdBtn", (140, -200), (240, 96), "Quick", "#4AA8F0FF"),
        _rect("ReduceText", (140, -270), (240, 44), [_text("-15min", 30, "#6A3A1AFF")]),
        _button("CloseBtn", (270, 320), (72, 72), "x", "#D05050FF"),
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
                   "QuickText": [{"ref": "ContentBg/CoinBtn/Label", "comp": "Text"},
                                 {"ref": "ContentBg/AdBtn/Label", "comp": "Text"}],
                   "Engineer": {"ref": "ContentBg/Engineer", "comp": "Image"}}}],
               "children": [_backdrop(), panel]}, "Prefab", "Town", "QuickBuildView.json")

    first = area_rows[0]
    panel = _rect("ContentBg", (0, 0), (640, 820), [_image("ui_btn_round", "#FFF4DCFF", True)], [
        _rect("Title", (0, 350), (580, 64), [_text("Area complete!", 40, "#6A3A1AFF")]),
        _rect("Main", (0, 120), (360, 220), [_image(first["mainImg"])]),
        _rect("MoveLight", (0, 120), (360, 220), [_image(first["mainImg"], "#FFFFFF60")]),
        _rect("Character", (200, -80), (200, 250), [_image(first["characterImg"])]),
        _rect("Down", (-90, -120), (380, 120), [_text("A new part of the town is ready.", 26, "#6A3A1AFF")]),
        _button("GoOn", (0, -320), (280, 96), "Continue", "#F2A33AFF"),
        _button("Close", (280, 370), (72, 72), "x", "#D05050FF"),
    ])
    save_json({"name": "AreaCompleteView", "layer": "UI",
               "components": [{"type": "AreaCompleteLogic", "fields": {
                   "isFullScene": False, "isBackPressed": False,
                   "GrayBg": {"ref": "GrayBg", "comp": "Image"}, "ContentBg": {"ref": "ContentBg", "comp": "Image"},
                   "main": {"ref": "ContentBg/Main", "comp": "Image"},
                   "moveLightImg": {"ref": "ContentBg/MoveLight", "comp": "Image"},
                   "title_txt": {"ref": "ContentBg/Title", "comp": "Text"},
                   "down_txt": {"ref": "ContentBg/Down", "comp": "Text"},
                   "btn_txt": {"ref": "ContentBg/GoOn/Label", "comp": "Text"},
                   "character": {"ref": "ContentBg/Character", "comp": "Image"},
                   "goon_btn": {"ref": "ContentBg/GoOn", "comp": "Button"},
                   "close_btn": {"ref": "ContentBg/Close", "comp": "Button"}}}],
               "children": [_backdrop(), panel]}, "Prefab", "Town", "AreaCompleteView.json")
