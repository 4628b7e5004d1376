#!/usr/bin/python3
"""Writes the daily sign-in's layout, clips, skeleton, effect, pictures and sounds (the output is committed;
run again only to change them):

  data/Prefab/SignIn/SignInView.json        the pop-up: seven day cells, the two claim buttons, the month-card banner
  data/Prefab/Effect/effect_ui_qiandao_fankui.json   the burst where a flying reward lands
  data/Anim/SignIn/ui_signin_day_open.json  today's reveal clip (the reward face pops in)
  data/Spine/signin_tear.json               today's reveal skeleton (the wrapper tearing open)
  data/Atlas/ui_signin/*.png                the pictures, with "ui_signin_day_en" (the seventh day's word)
  data/Audio/sound_sign_in_tear.wav, "sound_sign_in_ prop_fly.wav" (the name keeps its space)

Pictures follow the shop's (make_shop_art.py: flat cards with a rim and a soft top light), rendered with PIL
(Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3). The same inputs give the same bytes.
After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.

Cell positions are laid out in the Japanese order (the number before the word); the view exchanges the two
for every other language.
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402

ROOT = shop.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_signin")
SEED = 59
INK, WHITE = shop.INK, shop.WHITE
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
LOGIC = "SignInViewLogic"
CREAM, RIM, TEAL, TEAL_DARK, GOLD = (255, 246, 228), (206, 146, 96), (80, 186, 196), (40, 130, 150), shop.GOLD


# ---- pictures

def word(w, h, text, fill, rim):
    img = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(FONT, int(h * 1.5))
    box = d.textbbox((0, 0), text, font=font, stroke_width=8)
    d.text(((w * 2 - (box[2] - box[0])) / 2 - box[0], (h * 2 - (box[3] - box[1])) / 2 - box[1]), text, font=font,
           fill=fill + (255,), stroke_width=8, stroke_fill=rim + (255,))
    return img.resize((w, h), Image.LANCZOS)


# The seventh day's label: the word "Day" and the number "7", each a picture just wide enough for its
# letters, so that their places set the space between them.
DAY7_WORD, DAY7_NUM, DAY7_GAP = (80, 40), (42, 54), 2


def day7_places():
    # (number x, word x) in the layout. The other languages than Japanese swap the two places, so the
    # number's place is the word's in the read order: word, gap, number, centred on the cell.
    total = DAY7_WORD[0] + DAY7_GAP + DAY7_NUM[0]
    word_place = -total / 2 + DAY7_WORD[0] / 2
    num_place = total / 2 - DAY7_NUM[0] / 2
    return word_place, num_place


def gift(size, box, ribbon):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    dark = tuple(int(c * 0.75) for c in box)
    d.rounded_rectangle((s * .12, s * .38, s * .88, s * .92), 16, fill=dark + (255,))
    d.rounded_rectangle((s * .15, s * .41, s * .85, s * .89), 12, fill=box + (255,))
    d.rounded_rectangle((s * .06, s * .26, s * .94, s * .42), 14, fill=dark + (255,))
    d.rounded_rectangle((s * .09, s * .28, s * .91, s * .4), 10, fill=tuple(min(255, c + 30) for c in box) + (255,))
    d.rectangle((s * .44, s * .26, s * .56, s * .92), fill=ribbon + (255,))
    for sx in (-1, 1):
        cx = s * .5 + sx * s * .13
        d.ellipse((cx - s * .12, s * .1, cx + s * .12, s * .3), outline=ribbon + (255,), width=int(s * .05))
    return img.resize((size, size), Image.LANCZOS)


def glow(size):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = size
    for i in range(12):
        a = math.pi * 2 * i / 12
        b = a + math.pi / 14
        d.polygon([(c, c), (c + math.cos(a) * c, c + math.sin(a) * c), (c + math.cos(b) * c, c + math.sin(b) * c)],
                  fill=(255, 236, 140, 150))
    d.ellipse((c * .55, c * .55, c * 1.45, c * 1.45), fill=(255, 250, 210, 160))
    return img.resize((size, size), Image.LANCZOS)


def check(size):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    d.ellipse((0, 0, s - 1, s - 1), fill=(60, 150, 60, 255))
    d.ellipse((8, 8, s - 9, s - 9), fill=(96, 196, 86, 255))
    d.line([(s * .26, s * .52), (s * .44, s * .7), (s * .76, s * .32)], fill=(255, 255, 255, 255), width=int(s * .12),
           joint="curve")
    return img.resize((size, size), Image.LANCZOS)


def trail(w, h):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(h):
        alpha = int(200 * (1 - i / h))
        half = w / 2 * (1 - i / h * 0.6)
        d.line([(w / 2 - half, i), (w / 2 + half, i)], fill=(255, 240, 160, alpha))
    return img


def play_badge(size):
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * 2
    d.rounded_rectangle((0, s * .12, s - 1, s * .88), 14, fill=(255, 255, 255, 255))
    d.polygon([(s * .38, s * .3), (s * .38, s * .7), (s * .7, s * .5)], fill=TEAL_DARK + (255,))
    return img.resize((size, size), Image.LANCZOS)


def sparkles(size):
    rng = random.Random(SEED)
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for _ in range(10):
        cx, cy, r = rng.uniform(20, size * 2 - 20), rng.uniform(20, size * 2 - 20), rng.uniform(8, 20)
        d.polygon(shop.star_points(cx, cy, r, r * 0.3, 4), fill=(255, 250, 200, 230))
    return img.resize((size, size), Image.LANCZOS)


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_signin_panel": shop.card(600, 880, CREAM, RIM, light=False),
        "ui_signin_title": shop.pill(420, 84, (232, 110, 80)),
        "ui_signin_day_bg": shop.card(170, 200, (255, 236, 204), (214, 160, 110), 20),
        "ui_signin_day_bg_today": shop.card(170, 200, (255, 248, 200), (236, 170, 40), 20),
        "ui_signin_day7_bg": shop.card(540, 176, (255, 226, 206), (222, 120, 90), 24),
        "ui_signin_gift": gift(110, (236, 110, 100), (255, 214, 90)),
        "ui_signin_gift_big": gift(130, (150, 100, 210), (255, 214, 90)),
        "ui_signin_glow": glow(160),
        "ui_signin_gou": check(64),
        "ui_signin_tuowei": trail(60, 120),
        "ui_signin_sparkle": sparkles(90),
        "ui_signin_btn_claim": shop.pill(230, 90, shop.GREEN),
        "ui_signin_btn_video": shop.pill(250, 90, TEAL),
        "ui_signin_video_icon": play_badge(44),
        "ui_signin_day7_num": word(DAY7_NUM[0], DAY7_NUM[1], "7", (255, 255, 255), (222, 120, 90)),
        "ui_signin_day_en": word(DAY7_WORD[0], DAY7_WORD[1], "Day", (255, 255, 255), (222, 120, 90)),
    }
    for name, pic in sorted(pics.items()):
        shop.uiart.save_image(os.path.join(ATLAS, name + ".png"), pic)


# ---- layouts

node, txt, label = shop.node, shop.txt, shop.label
img, ref = offer.img, offer.ref


def ani_btn(name, pos, size, sprite, method, children):
    return node(name, pos, size, [img(sprite, raycast=True),
                                  {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": LOGIC, "method": method}]}}],
                children)


def reward_face(size, icon_size, num_y, font):
    """The reward face: the turning glow, the picture, the amount and the flight's trail (hidden)."""
    return node("mainGo", (0, -8), size, None, [
        node("effect", (0, 6), (icon_size + 50, icon_size + 50), [img("ui_signin_glow")], active=False),
        node("mainImg", (0, 6), (icon_size, icon_size), [img("icon_coin")]),
        node("rewardNum", (0, num_y), (size[0] - 10, 36), [txt(font, INK)]),
        node("Sign_tuowei", (0, -60), (60, 120), [img("ui_signin_tuowei")], active=False),
    ], active=False)


def day_cell(i, pos):
    seventh = i == 7
    size = (540, 176) if seventh else (170, 200)
    bg = "ui_signin_day7_bg" if seventh else "ui_signin_day_bg"
    path = "contentNode/Days/Day%d/" % i
    if seventh:
        # Swapped on entry for every language but Japanese: the word then stands at the number's place.
        num_x, word_x = day7_places()
        label_nodes = [node("day7img_7", (num_x, 58), DAY7_NUM, [img("ui_signin_day7_num")]),
                       node("day7img_day", (word_x, 58), DAY7_WORD, [img("ui_signin_day_en")])]
        face = reward_face((300, 130), 100, -46, 28)
        face["rect"]["pos"] = [0, -20]
        unshown = node("defaultGo", (0, -20), (300, 130), None, [
            node("defalultBg", (0, 0), (130, 130), [img("ui_signin_gift_big")])])
    else:
        label_nodes = [node("dayNum", (-14, 74), (36, 36), [txt(28, INK)]),
                       node("dayTxt", (36, 74), (64, 36), [txt(26, INK)])]
        face = reward_face((160, 150), 84, -58, 24)
        unshown = node("defaultGo", (0, -8), (160, 150), None, [
            node("defalultBg", (0, 0), (110, 110), [img("ui_signin_gift")])])
    children = label_nodes + [
        unshown,
        face,
        node("tear", (0, -8), (140, 140), [{"type": "SkeletonGraphic", "fields": {
            "skeletonDataAsset": "Spine/signin_tear", "startingAnimation": "tear", "startingLoop": False,
            "raycastTarget": False}}], [node("sparkle", (0, 0), (90, 90), [img("ui_signin_sparkle")])], active=False),
        node("gou", (size[0] / 2 - 26, -size[1] / 2 + 26), (44, 44), [img("ui_signin_gou")], active=False),
        node("timerGo", (0, -size[1] / 2 + 20), (150, 30), None, [
            node("timerText", (0, 0), (150, 30), [txt(18, INK)]),
            node("timerRewardNum", (0, -24), (150, 30), [txt(18, INK)])], active=False),
    ]
    fields = {"mainGo": ref(path + "mainGo"), "effect": ref(path + "mainGo/effect"), "defaultGo": ref(path + "defaultGo"),
              "gou": ref(path + "gou"), "defalultBg": ref(path + "defaultGo/defalultBg"),
              "sign_tuowei": ref(path + "mainGo/Sign_tuowei"), "timerGo": ref(path + "timerGo"),
              "mainImg": ref(path + "mainGo/mainImg", "Image"), "rewardNum": ref(path + "mainGo/rewardNum", "Text"),
              "timerText": ref(path + "timerGo/timerText", "Text"),
              "timerRewardNum": ref(path + "timerGo/timerRewardNum", "Text"),
              "SkeletonGraphic": ref(path + "tear", "SkeletonGraphic"), "Animation": ref(path[:-1], "Animation")}
    if seventh:
        fields.update({"day7img_7": ref(path + "day7img_7", "Image"), "day7img_day": ref(path + "day7img_day", "Image")})
    else:
        fields.update({"dayNum": ref(path + "dayNum", "Text"), "dayTxt": ref(path + "dayTxt", "Text")})
    comps = [img(bg), {"type": "DayItemLogic", "fields": dict({"isFullScene": False}, **fields)},
             {"type": "Animation", "fields": {"clips": ["Anim/SignIn/ui_signin_day_open"], "clip": "ui_signin_day_open",
                                              "playAutomatically": False}}]
    return node("Day%d" % i, pos, size, comps, children)


def sign_in_view():
    # The panel sits high enough for the month-card banner to fit under it, above the screen's foot.
    days = []
    for i in range(1, 7):
        col, row = (i - 1) % 3, (i - 1) // 3
        days.append(day_cell(i, (-185 + 185 * col, 238 - 212 * row)))
    days.append(day_cell(7, (0, -174)))
    claim = ani_btn("receive", (-132, -319), (230, 90), "ui_signin_btn_claim", "ClickPlainReceive",
                    [label("claimTxt", (0, 4), (200, 70), 34, WHITE)])
    video = ani_btn("receive_video", (132, -319), (250, 90), "ui_signin_btn_video", "ClickVideoReceive", [
        node("videoIcon", (-92, 4), (44, 44), [img("ui_common_video")]),  # the film mark every video button carries
        label("videoTxt", (8, 16), (150, 40), 26, WHITE),
        node("DoubleRewardImg", (-18, -18), (32, 32), [img("icon_coin")]),
        node("DoubleRewardNum", (14, -18), (90, 30), [txt(22, WHITE, 3)], pivot=(0, 0.5)),
    ])
    video["children"][3]["rect"]["pos"] = [2, -18]
    content = node("contentNode", (0, 38), (600, 800), [img("ui_signin_panel")], [
        node("title", (0, 390), (420, 84), [img("ui_signin_title")], [label("titleTxt", (0, 4), (380, 64), 40, WHITE)]),
        node("Days", (0, 0), (600, 800), None, days),
        claim, video,
    ])
    # The month-card banner: one card a page (the sign-in's smaller card face), turned by the view.
    page_size = (406, 196)
    banner = node("monthCardNode", (0, -466), (page_size[0] + 20, page_size[1] + 4), None, [
        node("pageList", (0, 0), page_size, [
            {"type": "ScrollRect", "fields": {"content": {"ref": "monthCardNode/pageList/Content", "comp": "RectTransform"},
                                              "vertical": False, "inertia": False}},
            {"type": "RectMask2D"}, shop.press_catcher(),
            {"type": "FlipPageListView", "fields": {"m_CellGameObject": {"ref": "monthCardNode/pageList/Page"},
                                                    "m_OnePageCount": 1}}], [
            node("Content", (0, 0), (0, 0), anchor=(0, 1), pivot=(0, 1)),
            dict({"layout": "Prefab/Shop/MonthCardViewItem", "name": "Page", "active": False},
                 rect=shop.rect((0, 0), page_size)),
        ]),
    ], active=False)
    fields = {"isFullScene": False, "isPop": True, "blackBg": ref("blackBg", "RectTransform"),
              "contentNode": ref("contentNode", "RectTransform"),
              "titleTxt": ref("contentNode/title/titleTxt", "Text"), "claimTxt": ref("contentNode/receive/claimTxt", "Text"),
              "videoTxt": ref("contentNode/receive_video/videoTxt", "Text"),
              "receive": ref("contentNode/receive", "AniButton"), "receive_video": ref("contentNode/receive_video", "AniButton"),
              "DayItemLogics": [ref("contentNode/Days/Day%d" % i, "DayItemLogic") for i in range(1, 8)],
              "CanvasGroup": ref("", "CanvasGroup"),
              "DoubleRewardImg": ref("contentNode/receive_video/DoubleRewardImg", "Image"),
              "DoubleRewardNum": ref("contentNode/receive_video/DoubleRewardNum", "Text"),
              "monthCardNode": ref("monthCardNode"),
              "pageListView": ref("monthCardNode/pageList", "FlipPageListView")}
    return {"name": "SignInView", "layer": "UI", "components": [{"type": LOGIC, "fields": fields}, {"type": "CanvasGroup"}],
            "children": [offer.grey("blackBg"), content, banner]}


def arrival_effect():
    return {"name": "effect_ui_qiandao_fankui", "layer": "UI", "rect": shop.rect((0, 0), (140, 140)),
            "components": [{"type": "ParticlePlayHelper", "fields": {"FxName": "effect_ui_qiandao_fankui"}},
                           {"type": "ParticleSystem", "fields": {"duration": 0.6, "loop": False, "playOnAwake": False,
                                                                 "startLifetime": 0.5, "startSpeed": 140, "startSize": 22.0,
                                                                 "startColor": "#FFE98CD0", "emissionRate": 50}}],
            "children": [node("sparkle", (0, 0), (120, 120), [img("ui_signin_sparkle")])]}


def reveal_clip():
    keys = [[0, 0.2], [0.25, 1.15], [0.4, 1]]
    return {"name": "ui_signin_day_open", "frameRate": 30, "wrapMode": "Once", "length": 0.4,
            "curves": [{"path": "mainGo", "property": "localScale.x", "keys": keys},
                       {"path": "mainGo", "property": "localScale.y", "keys": keys}]}


def tear_sound(t, p):
    rng = random.Random(int(t * 22050) ^ SEED)
    return (rng.uniform(-1, 1) * 0.5 + 0.3 * math.sin(2 * math.pi * 300 * t)) * (1 - p) ** 2


def fly_sound(t, p):
    return (math.sin(2 * math.pi * (660 + 880 * p) * t) + 0.3 * math.sin(2 * math.pi * 1980 * t)) * (1 - p) * 0.7


def main():
    write_pictures()
    shop.write_json("Prefab/SignIn/SignInView.json", sign_in_view())
    shop.write_json("Prefab/Effect/effect_ui_qiandao_fankui.json", arrival_effect())
    shop.write_json("Anim/SignIn/ui_signin_day_open.json", reveal_clip())
    shop.write_json("Spine/signin_tear.json", {"name": "signin_tear", "width": 140, "height": 140,
                                               "animations": [{"name": "tear", "duration": 1.3}]})
    shop.uiart.write_wav(os.path.join(ROOT, "data", "Audio", "sound_sign_in_tear.wav"), 0.5, tear_sound)
    shop.uiart.write_wav(os.path.join(ROOT, "data", "Audio", "sound_sign_in_ prop_fly.wav"), 0.4, fly_sound)


if __name__ == "__main__":
    main()
