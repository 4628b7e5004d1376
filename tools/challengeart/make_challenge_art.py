#!/usr/bin/python3
"""Writes the challenge mode's pop-ups and icons: layouts and pictures (the output is committed; run
again only to change them):

  data/Prefab/Challenge/ChallengePreviewView.json        the announcement of version 2 (home pop-up 46)
  data/Prefab/Challenge/ChallengeUnlockStageView.json    a new step of the map (home pop-up 47)
  data/Prefab/Challenge/ChallengeTicketBuyView.json      one ticket for a video or for coins
  data/Prefab/Challenge/ChallengeGoHomeAlert.json        leave a challenge level or stay
  data/Prefab/Challenge/ChallengeHelpView.json           how the challenge works, with its two clips in
  data/Anim/Challenge/ChallengeHelpView_{begin,over}_ani.json
  data/Prefab/Game/Challenge/ChallengeUI_Success.json    the results screen's medals and score
  data/Prefab/Challenge/ChallengeSlotLockView.json       a skin reward waiting for its building
  data/Prefab/Challenge/ChallengeGiftPreview.json        the maps' reward bubble with its preview button
  data/Prefab/Challenge/EnterChallengeAlertView.json     a level's entry with its rank list
  data/Prefab/Challenge/ChallengeRankItem.json           one row of the rank list
  data/Prefab/Home/Icons/ChallengeIconUIView.json        the version-2 home icon (type 107)
  data/Prefab/Home/Icons/ChallengeLevelIconView.json     the version-1 home icon (type 8)
  data/Atlas/ui_challenge/*.png                          the pictures

Pictures follow the shop's (tools/shopart/make_shop_art.py: flat cards with a rim and a soft top
light), rendered with PIL (Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3). The same
inputs give the same bytes. After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "shopart"))
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402
sys.path.insert(0, os.path.dirname(HERE))
from prefabnodes import fit_screen  # noqa: E402

ROOT = shop.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_challenge")
INK, WHITE = shop.INK, shop.WHITE
CREAM = (255, 246, 228)
BLUE, BLUE_DARK = (86, 132, 214), (52, 86, 160)
PURPLE, PURPLE_DARK = (150, 104, 214), (96, 62, 160)
ORANGE, ORANGE_DARK = (246, 160, 60), (196, 104, 30)
GREEN, GREY = (96, 186, 84), (168, 168, 172)
GOLD = (250, 200, 60)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


# ---- pictures

def ticket(w, h, fill, dark):
    """A ticket with notched ends and a star; drawn at twice its size, then scaled down."""
    s = 2
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * s, h * s
    d.rounded_rectangle((0, 0, W - 1, H - 1), H // 6, fill=dark + (255,))
    d.rounded_rectangle((W * .03, H * .05, W * .97, H * .9), H // 7, fill=fill + (255,))
    r = H * .16
    for cx in (0, W):
        d.ellipse((cx - r, H / 2 - r, cx + r, H / 2 + r), fill=(0, 0, 0, 0))
    for y in range(int(H * .14), int(H * .84), max(2, int(H * .1))):
        d.rectangle((W * .68, y, W * .69 + s, y + H * .05), fill=(255, 255, 255, 200))
    pts = shop.star_points(W * .36, H * .47, H * .3, H * .13, 5)
    d.polygon(pts, fill=GOLD + (255,), outline=(200, 140, 30, 255))
    return img.resize((w, h), Image.LANCZOS)


def trophy(w, h):
    s = 2
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * s, h * s
    d.ellipse((W * .05, H * .05, W * .95, H * .95), fill=(255, 236, 190, 255))
    for k in range(12):
        a = k * math.pi / 6
        d.polygon([(W / 2, H / 2), (W / 2 + W * .48 * math.cos(a - .12), H / 2 + H * .48 * math.sin(a - .12)),
                   (W / 2 + W * .48 * math.cos(a + .12), H / 2 + H * .48 * math.sin(a + .12))], fill=(255, 246, 214, 255))
    d.rounded_rectangle((W * .3, H * .78, W * .7, H * .88), 10, fill=(150, 90, 40, 255))
    d.rectangle((W * .45, H * .62, W * .55, H * .78), fill=(210, 150, 30, 255))
    d.ellipse((W * .18, H * .22, W * .36, H * .46), outline=(210, 150, 30, 255), width=int(W * .03))
    d.ellipse((W * .64, H * .22, W * .82, H * .46), outline=(210, 150, 30, 255), width=int(W * .03))
    d.chord((W * .28, H * .0, W * .72, H * .7), 0, 180, fill=(250, 196, 50, 255))
    d.rectangle((W * .28, H * .16, W * .72, H * .35), fill=(250, 196, 50, 255))
    d.polygon(shop.star_points(W * .5, H * .38, H * .11, H * .05, 5), fill=(255, 250, 220, 255))
    return img.resize((w, h), Image.LANCZOS)


def steps_art(w, h):
    """Three rising steps with a flag on the newest."""
    s = 2
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * s, h * s
    cols = [(120, 170, 230), (100, 150, 220), PURPLE]
    for i in range(3):
        x0 = W * (.08 + .29 * i)
        top = H * (.66 - .2 * i)
        d.rounded_rectangle((x0, top, x0 + W * .27, H * .95), 14, fill=cols[i] + (255,))
        d.rounded_rectangle((x0 + 8, top + 8, x0 + W * .27 - 8, top + H * .06), 8, fill=(255, 255, 255, 90))
    fx = W * .8
    d.rectangle((fx, H * .06, fx + W * .015, H * .26), fill=(90, 60, 40, 255))
    d.polygon([(fx + W * .015, H * .06), (fx + W * .14, H * .11), (fx + W * .015, H * .17)], fill=(235, 80, 70, 255))
    for k, (x, y) in enumerate(((.18, .45), (.47, .25), (.12, .12))):
        d.polygon(shop.star_points(W * x, H * y, H * .06, H * .025, 5), fill=GOLD + (255,))
    return img.resize((w, h), Image.LANCZOS)


def video_icon(size):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.rounded_rectangle((S * .06, S * .22, S * .7, S * .78), S // 10, fill=(255, 255, 255, 255))
    d.polygon([(S * .7, S * .5), (S * .96, S * .28), (S * .96, S * .72)], fill=(255, 255, 255, 255))
    d.polygon([(S * .28, S * .36), (S * .28, S * .64), (S * .5, S * .5)], fill=GREEN + (255,))
    return img.resize((size, size), Image.LANCZOS)


def badge(size, fill):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.ellipse((0, 0, S - 1, S - 1), fill=(255, 255, 255, 255))
    d.ellipse((S * .1, S * .1, S * .9, S * .9), fill=fill + (255,))
    return img.resize((size, size), Image.LANCZOS)


def close_button(size):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.ellipse((0, 0, S - 1, S - 1), fill=(180, 70, 60, 255))
    d.ellipse((S * .07, S * .05, S * .93, S * .88), fill=(236, 96, 80, 255))
    w = int(S * .11)
    d.line((S * .32, S * .3, S * .68, S * .66), fill=WHITE_RGBA, width=w)
    d.line((S * .68, S * .3, S * .32, S * .66), fill=WHITE_RGBA, width=w)
    return img.resize((size, size), Image.LANCZOS)


WHITE_RGBA = (255, 255, 255, 255)


def home_badge(size, fill, dark, glyph):
    """The home icon: a round badge with a medal (version 2) or a ticket star (version 1)."""
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.ellipse((0, 0, S - 1, S - 1), fill=dark + (255,))
    d.ellipse((S * .05, S * .04, S * .95, S * .9), fill=fill + (255,))
    if glyph == "medal":
        d.polygon([(S * .34, S * .12), (S * .46, S * .12), (S * .56, S * .42), (S * .44, S * .42)], fill=(235, 80, 70, 255))
        d.polygon([(S * .66, S * .12), (S * .54, S * .12), (S * .44, S * .42), (S * .56, S * .42)], fill=(70, 140, 230, 255))
        d.ellipse((S * .26, S * .34, S * .74, S * .82), fill=(200, 140, 30, 255))
        d.ellipse((S * .3, S * .38, S * .7, S * .78), fill=GOLD + (255,))
        d.polygon(shop.star_points(S * .5, S * .58, S * .14, S * .06, 5), fill=(255, 250, 220, 255))
    else:
        t = ticket(int(size * .8), int(size * .52), ORANGE, ORANGE_DARK).resize((int(S * .8), int(S * .52)), Image.LANCZOS)
        img.alpha_composite(t, (int(S * .1), int(S * .22)))
    return img.resize((size, size), Image.LANCZOS)


def rank_medal(size, fill, dark, digit):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.polygon([(S * .28, 0), (S * .44, 0), (S * .56, S * .4), (S * .4, S * .4)], fill=(235, 80, 70, 255))
    d.polygon([(S * .72, 0), (S * .56, 0), (S * .44, S * .4), (S * .6, S * .4)], fill=(70, 140, 230, 255))
    d.ellipse((S * .12, S * .28, S * .88, S * .98), fill=dark + (255,))
    d.ellipse((S * .18, S * .33, S * .82, S * .92), fill=fill + (255,))
    font = ImageFont.truetype(FONT, int(S * .42))
    w = d.textlength(digit, font=font)
    d.text(((S - w) / 2, S * .38), digit, font=font, fill=(255, 255, 255, 255))
    return img.resize((size, size), Image.LANCZOS)


def star(size, fill, dark, hollow=False):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.polygon(shop.star_points(S / 2, S * .53, S * .48, S * .2, 5), fill=dark + (255,))
    d.polygon(shop.star_points(S / 2, S * .53, S * .4, S * .16, 5), fill=(fill + (255,)) if not hollow else (0, 0, 0, 60))
    return img.resize((size, size), Image.LANCZOS)


def badge_slot(size):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.ellipse((S * .08, S * .08, S * .92, S * .92), fill=(90, 70, 130, 140), outline=(255, 255, 255, 150), width=int(S * .04))
    return img.resize((size, size), Image.LANCZOS)


def succeed_word(w, h):
    """The English "Great!" banner of the slot-lock pop-up (other languages show the text instead)."""
    s = 2
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(FONT, int(h * s * .7))
    word = "Great!"
    tw = d.textlength(word, font=font)
    x, y = (w * s - tw) / 2, h * s * .08
    for dx in range(-6, 7, 3):
        for dy in range(-6, 7, 3):
            d.text((x + dx, y + dy), word, font=font, fill=ORANGE_DARK + (255,))
    d.text((x, y), word, font=font, fill=GOLD + (255,))
    return img.resize((w, h), Image.LANCZOS)


def glow(size):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    for k in range(16):
        a = k * math.pi / 8
        d.polygon([(S / 2, S / 2), (S / 2 + S * .5 * math.cos(a - .1), S / 2 + S * .5 * math.sin(a - .1)),
                   (S / 2 + S * .5 * math.cos(a + .1), S / 2 + S * .5 * math.sin(a + .1))], fill=(255, 236, 160, 110))
    return img.resize((size, size), Image.LANCZOS)


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_challenge_panel": shop.card(580, 620, CREAM, BLUE_DARK),
        "ui_challenge_title_bar": shop.pill(420, 76, BLUE),
        "ui_challenge_btn_close": close_button(64),
        "ui_challenge_btn_go": shop.pill(260, 86, GREEN),
        "common_btnGreen159X72": shop.pill(159, 72, GREEN),
        "ui_common_btn_gray_small": shop.pill(159, 72, GREY),
        "ui_challenge_count_bg": badge(40, (236, 96, 80)),
        "ui_challenge_video": video_icon(44),
        "ui_challenge_ticket_big": ticket(150, 96, ORANGE, ORANGE_DARK),
        "ui_challenge_new_ticket_big": ticket(150, 96, PURPLE, PURPLE_DARK),
        "ui_challenge_ticket_small": ticket(48, 32, ORANGE, ORANGE_DARK),
        "ui_challenge_new_ticket_small": ticket(48, 32, PURPLE, PURPLE_DARK),
        "ui_challenge_preview_art": trophy(240, 240),
        "ui_challenge_unlock_art": steps_art(300, 200),
        "ui_challenge_home_icon": home_badge(96, PURPLE, PURPLE_DARK, "medal"),
        "ui_challenge_home_icon_v1": home_badge(96, (255, 226, 170), ORANGE_DARK, "ticket"),
        "ui_challenge_icon_text_bg": shop.pill(104, 30, (70, 50, 110)),
        "ui_challenge_rank_gold": rank_medal(56, GOLD, (200, 140, 30), "1"),
        "ui_challenge_rank_silver": rank_medal(56, (200, 206, 214), (140, 146, 156), "2"),
        "ui_challenge_rank_copper": rank_medal(56, (214, 140, 90), (160, 90, 50), "3"),
        "ui_challenge_rank_self": shop.card(500, 84, (226, 238, 252), (110, 150, 210), radius=18, light=False),
        "ui_challenge_rank_other": shop.card(500, 84, (255, 240, 220), (220, 180, 140), radius=18, light=False),
        "ui_challenge_help_levels": ticket(110, 72, PURPLE, PURPLE_DARK),
        "ui_challenge_help_medals": rank_medal(110, GOLD, (200, 140, 30), "3"),
        "ui_challenge_help_rewards": trophy(110, 110),
        "ui_challenge_new_badge": rank_medal(80, GOLD, (200, 140, 30), "★"),
        "ui_challenge_new_badge_slot": badge_slot(80),
        "challenge_unstar": star(80, (120, 110, 100), (90, 80, 70), hollow=True),
        "challenge_fillstar": star(80, GOLD, (200, 140, 30)),
        "challenge_fillstar_red": star(80, (236, 96, 80), (170, 50, 40)),
        "ui_challenge_succeed_en": succeed_word(300, 80),
        "ui_challenge_light": glow(260),
        "ui_challenge_bubble": bubble(200),
        "ui_challenge_preview_btn": eye_button(56),
        "ui_challenge_list_bg": shop.card(520, 420, (246, 232, 206), (214, 190, 150), radius=20, light=False),
    }
    for name, img in sorted(pics.items()):
        shop.uiart.save_image(os.path.join(ATLAS, name + ".png"), img)


# ---- layouts

node, label, txt = shop.node, shop.label, shop.txt


img, grey, ref = offer.img, offer.grey, offer.ref


def ani_btn(name, pos, size, sprite, comp, method, children=None):
    return node(name, pos, size, [img(sprite, raycast=True),
                                  {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": comp, "method": method}]}}],
                children)


def title(name):
    return node("TitleBar", (0, 300), (420, 76), [img("ui_challenge_title_bar")], [label(name, (0, 3), (390, 60), 36, WHITE)])


def pop(view, logic, size, children, fields):
    content = node("ContentBg", (0, 0), size, [img("ui_challenge_panel", raycast=True)], children)
    base = {"isFullScene": False, "isPop": True, "GrayBg": ref("GrayBg", "RectTransform"),
            "ContentBg": ref("ContentBg", "RectTransform")}
    base.update(fields)
    return {"name": view, "layer": "UI", "components": [{"type": logic, "fields": base}], "children": [grey(), content]}


def preview_view():
    logic = "ChallengePreviewViewLogic"
    return pop("ChallengePreviewView", logic, (580, 620), [
        title("TitleText"),
        ani_btn("CloseBtn", (262, 282), (64, 64), "ui_challenge_btn_close", logic, "OnClickClose"),
        node("Art", (0, 95), (240, 240), [img("ui_challenge_preview_art")]),
        label("DescText", (0, -110), (480, 120), 30),
        ani_btn("GoBtn", (0, -235), (260, 86), "ui_challenge_btn_go", logic, "OnClickGo",
                [label("GoText", (0, 3), (236, 72), 36, WHITE)]),
    ], {"TitleText": ref("ContentBg/TitleBar/TitleText", "Text"), "DescText": ref("ContentBg/DescText", "Text"),
        "GoText": ref("ContentBg/GoBtn/GoText", "Text"), "CloseBtn": ref("ContentBg/CloseBtn", "Button"),
        "GoBtn": ref("ContentBg/GoBtn", "Button")})


def unlock_view():
    logic = "ChallengeUnlockStageViewLogic"
    return pop("ChallengeUnlockStageView", logic, (580, 620), [
        title("TitleText"),
        ani_btn("CloseBtn", (262, 282), (64, 64), "ui_challenge_btn_close", logic, "OnClickClose"),
        node("Art", (0, 100), (300, 200), [img("ui_challenge_unlock_art")]),
        label("TipsText", (0, -90), (480, 120), 30),
        ani_btn("GoBtn", (0, -235), (260, 86), "ui_challenge_btn_go", logic, "OnClickGo",
                [label("GoText", (0, 3), (236, 72), 36, WHITE)]),
    ], {"TitleText": ref("ContentBg/TitleBar/TitleText", "Text"), "TipsText": ref("ContentBg/TipsText", "Text"),
        "GoText": ref("ContentBg/GoBtn/GoText", "Text"), "CloseBtn": ref("ContentBg/CloseBtn", "Button"),
        "GoBtn": ref("ContentBg/GoBtn", "Button")})


def way_button(name, x, logic, method, inner):
    """A ticket way: its button picture, what it costs and the day's count left in a corner badge."""
    return ani_btn(name, (x, -190), (159, 72), "common_btnGreen159X72", logic, method, inner + [
        node("CountNode", (70, 30), (40, 40), [img("ui_challenge_count_bg")], [label("CountText", (0, 1), (36, 32), 22, WHITE)]),
    ])


def ticket_buy_view():
    logic = "ChallengeTicketBuyViewLogic"
    return pop("ChallengeTicketBuyView", logic, (580, 560), [
        node("TitleBar", (0, 270), (420, 76), [img("ui_challenge_title_bar")], [label("TitleText", (0, 3), (390, 60), 36, WHITE)]),
        ani_btn("CloseBtn", (262, 252), (64, 64), "ui_challenge_btn_close", logic, "OnClickClose"),
        node("TicketIcon", (0, 110), (150, 96), [img("ui_challenge_new_ticket_big")]),
        label("TipsText", (0, -20), (480, 100), 28),
        way_button("VideoBtn", -120, logic, "OnClickSeeVideo", [
            node("VideoIcon", (-45, 2), (44, 44), [img("ui_common_video")]),  # the film mark every video button carries
            node("VideoText", (22, 3), (90, 56), [txt(30, WHITE, 4)]),
        ]),
        way_button("CoinBtn", 120, logic, "OnClickBuy", [
            node("CoinIcon", (-42, 2), (44, 44), [img("icon_coin")]),
            node("PriceText", (22, 3), (90, 56), [txt(30, WHITE, 4)]),
        ]),
    ], {"TitleText": ref("ContentBg/TitleBar/TitleText", "Text"), "TipsText": ref("ContentBg/TipsText", "Text"),
        "VideoText": ref("ContentBg/VideoBtn/VideoText", "Text"), "PriceText": ref("ContentBg/CoinBtn/PriceText", "Text"),
        "VideoCountText": ref("ContentBg/VideoBtn/CountNode/CountText", "Text"),
        "CoinCountText": ref("ContentBg/CoinBtn/CountNode/CountText", "Text"),
        "CloseBtn": ref("ContentBg/CloseBtn", "Button"), "VideoBtn": ref("ContentBg/VideoBtn", "Button"),
        "CoinBtn": ref("ContentBg/CoinBtn", "Button"), "VideoBtnImage": ref("ContentBg/VideoBtn", "Image"),
        "CoinBtnImage": ref("ContentBg/CoinBtn", "Image"), "TicketIcon": ref("ContentBg/TicketIcon", "Image"),
        "VideoCountNode": ref("ContentBg/VideoBtn/CountNode"), "CoinCountNode": ref("ContentBg/CoinBtn/CountNode")})


def rank_item():
    logic = "ChallengeRankItemLogic"
    fields = {"SelfBg": ref("SelfBg"), "OtherBg": ref("OtherBg"), "RankImage": ref("RankImage", "Image"),
              "HeadImage": ref("HeadBg/HeadImage", "Image"), "HeadBg": ref("HeadBg", "Image"),
              "RankText": ref("RankText", "Text"), "NameText": ref("NameText", "Text"), "ScoreText": ref("ScoreText", "Text")}
    return {"name": "ChallengeRankItem", "layer": "UI", "rect": shop.rect((0, 0), (500, 84)),
            "components": [{"type": logic, "fields": fields}], "children": [
                node("OtherBg", (0, 0), (500, 80), [img("ui_challenge_rank_other")]),
                node("SelfBg", (0, 0), (500, 80), [img("ui_challenge_rank_self")], active=False),
                node("RankImage", (-205, 2), (56, 56), [img("ui_challenge_rank_gold")]),
                label("RankText", (-205, 0), (70, 50), 32),
                node("HeadBg", (-125, 0), (64, 64), [img(None, "#FFFFFFFF")], [node("HeadImage", (0, 0), (60, 60), [img(None)])]),
                node("NameText", (-80, 0), (220, 50), [txt(26, INK, 3)], pivot=(0, 0.5)),
                node("ScoreText", (225, 0), (120, 50), [txt(28, INK, 5)], pivot=(1, 0.5)),
            ]}


def enter_alert_view():
    logic = "EnterChallengeAlertViewLogic"
    rows = node("ScrollArea", (0, 20), (520, 420), [img("ui_challenge_list_bg", raycast=True),
        {"type": "ScrollRect", "fields": {"content": ref("ContentBg/ScrollArea/Viewport/Content", "RectTransform"),
                                          "horizontal": False, "vertical": True,
                                          "viewport": ref("ContentBg/ScrollArea/Viewport", "RectTransform")}},
        {"type": "ListView", "fields": {"itemTemplate": ref("ContentBg/ScrollArea/ChallengeRankItem")}}], [
        {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [-20, -16]},
         "components": [{"type": "RectMask2D"}], "children": [
            node("Content", (0, 0), (500, 0), [
                {"type": "VerticalLayoutGroup", "fields": {"spacing": 0, "childControlWidth": False, "childControlHeight": False,
                                                           "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                           "childAlignment": 1}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}], anchor=(0.5, 1), pivot=(0.5, 1))]},
        {"layout": "Prefab/Challenge/ChallengeRankItem", "name": "ChallengeRankItem", "active": False},
    ])
    pinned = {"layout": "Prefab/Challenge/ChallengeRankItem", "name": "SelfRankItem", "active": False,
              "rect": shop.rect((0, -148), (500, 84))}
    return pop("EnterChallengeAlertView", logic, (580, 720), [
        node("TitleBar", (0, 340), (420, 76), [img("ui_challenge_title_bar")], [label("TitleText", (0, 3), (390, 60), 36, WHITE)]),
        ani_btn("CloseBtn", (262, 322), (64, 64), "ui_challenge_btn_close", logic, "OnClickClose"),
        label("ContentText", (0, 265), (500, 70), 26),
        rows,
        pinned,
        ani_btn("ConfirmBtn", (0, -270), (260, 86), "ui_challenge_btn_go", logic, "OnClickConfirm", [
            node("TicketIcon", (-40, 2), (48, 32), [img("ui_challenge_new_ticket_small")]),
            label("BtnText", (30, 3), (90, 60), 36, WHITE)]),
    ], {"CloseBtn": ref("ContentBg/CloseBtn", "Button"), "ConfirmBtn": ref("ContentBg/ConfirmBtn", "Button"),
        "TitleText": ref("ContentBg/TitleBar/TitleText", "Text"), "ContentText": ref("ContentBg/ContentText", "Text"),
        "BtnText": ref("ContentBg/ConfirmBtn/BtnText", "Text"), "TicketIcon": ref("ContentBg/ConfirmBtn/TicketIcon", "Image"),
        "RankList": ref("ContentBg/ScrollArea", "ListView"), "SelfRankItem": ref("ContentBg/SelfRankItem", "ChallengeRankItemLogic"),
        "ScrollArea": ref("ContentBg/ScrollArea", "ScrollRect")})


def go_home_alert():
    logic = "ChallengeGoHomeAlert"
    return pop("ChallengeGoHomeAlert", logic, (580, 520), [
        node("TitleBar", (0, 250), (420, 76), [img("ui_challenge_title_bar")], [label("TitleText", (0, 3), (390, 60), 36, WHITE)]),
        node("TicketIcon", (0, 110), (150, 96), [img("ui_challenge_new_ticket_big")]),
        label("ContentText", (0, -10), (480, 110), 30),
        ani_btn("QuitBtn", (-125, -170), (220, 86), "ui_common_btn_gray_small", logic, "OnClickQuit",
                [label("QuitText", (0, 3), (200, 70), 34, WHITE)]),
        ani_btn("StayBtn", (125, -170), (220, 86), "ui_challenge_btn_go", logic, "OnClickStay",
                [label("StayText", (0, 3), (200, 70), 34, WHITE)]),
    ], {"TitleText": ref("ContentBg/TitleBar/TitleText", "Text"), "ContentText": ref("ContentBg/ContentText", "Text"),
        "QuitText": ref("ContentBg/QuitBtn/QuitText", "Text"), "StayText": ref("ContentBg/StayBtn/StayText", "Text"),
        "QuitBtn": ref("ContentBg/QuitBtn", "Button"), "StayBtn": ref("ContentBg/StayBtn", "Button"),
        "TicketIcon": ref("ContentBg/TicketIcon", "Image")})


def help_view():
    logic = "ChallengeHelpViewLogic"
    def step(name, y, icon, text):
        return node(name, (0, y), (500, 130), [img("ui_challenge_rank_other")], [
            node(icon, (-170, 0), (110, 110), [img(ICONS[icon])]),
            node(text, (60, 0), (320, 100), [txt(34, INK, 3)]),
        ])
    content = node("Content", (0, 60), (560, 640), [img("ui_challenge_panel")], [
        label("letsgo_text", (0, 250), (480, 80), 32, "#3C64B4FF"),
        step("Beat", 110, "FirstIcon", "BeatLevelsText"),
        step("Earn", -35, "TwoIcon", "EarnStarsText"),
        step("Reward", -180, "RewardIcon", "GetRewardText"),
    ])
    node_all = {"name": "ContentNode", "components": [{"type": "Animation", "fields": {
        "clips": ["Anim/Challenge/ChallengeHelpView_begin_ani", "Anim/Challenge/ChallengeHelpView_over_ani"],
        "playAutomatically": False}}], "children": [content, label("ClickText", (0, -330), (500, 50), 30, WHITE)]}
    backdrop = {"name": "GrayBg", "components": [img(None, "#000000B8", True),
                {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickBackdrop"}]}},
                fit_screen()]}
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "ContentNode": ref("ContentNode", "RectTransform"),
              "GrayBg": ref("GrayBg", "RectTransform"), "Content": ref("ContentNode/Content", "RectTransform"),
              "BeatLevelsText": ref("ContentNode/Content/Beat/BeatLevelsText", "Text"),
              "EarnStarsText": ref("ContentNode/Content/Earn/EarnStarsText", "Text"),
              "GetRewardText": ref("ContentNode/Content/Reward/GetRewardText", "Text"),
              "letsgo_text": ref("ContentNode/Content/letsgo_text", "Text"), "ClickText": ref("ContentNode/ClickText", "Text"),
              "FirstIcon": ref("ContentNode/Content/Beat/FirstIcon", "Image"), "TwoIcon": ref("ContentNode/Content/Earn/TwoIcon", "Image"),
              "BackdropBtn": ref("GrayBg", "Button"), "anim": ref("ContentNode", "Animation")}
    return {"name": "ChallengeHelpView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [backdrop, node_all]}


ICONS = {"FirstIcon": "ui_challenge_help_levels", "TwoIcon": "ui_challenge_help_medals", "RewardIcon": "ui_challenge_help_rewards"}


def help_clips():
    def fade(name, scale):
        return {"name": name, "frameRate": 30, "wrapMode": "Once", "length": 0.4, "curves": [
            {"path": "Content", "property": "localScale.x", "keys": scale},
            {"path": "Content", "property": "localScale.y", "keys": scale}]}
    return {"ChallengeHelpView_begin_ani": fade("ChallengeHelpView_begin_ani", [[0, 0.5], [0.25, 1.05], [0.4, 1]]),
            "ChallengeHelpView_over_ani": fade("ChallengeHelpView_over_ani", [[0, 1], [0.15, 1.05], [0.4, 0.3]])}


def success_panel():
    def row(name, n, active):
        slots = [node("Slot%d" % k, (-(n - 1) * 50 + 100 * k, 0), (80, 80), [img("ui_challenge_new_badge_slot")], [
            node("Fill", (0, 0), (80, 80), [img("ui_challenge_new_badge")]),
            node("Red", (0, 0), (80, 80), [img("challenge_fillstar_red")], active=False)]) for k in range(n)]
        return node(name, (0, 60), (100 * n, 90), None, slots, active=active)
    fields = {"MedalParent_red": ref("MedalParent_red", "RectTransform"), "MedalParent": ref("MedalParent", "RectTransform"),
              "ScoreLabel": ref("ScoreLabel", "Text"), "ChallengeScoreText": ref("ChallengeScoreText", "Text")}
    return {"name": "ChallengeUI_Success", "layer": "UI", "rect": shop.rect((0, 120), (520, 220)),
            "components": [{"type": "ChallengeUISuccess", "fields": fields}], "children": [
                row("MedalParent_red", 4, False), row("MedalParent", 3, True),
                label("ScoreLabel", (-70, -40), (200, 50), 32, WHITE),
                label("ChallengeScoreText", (90, -40), (200, 50), 40, "#FFE27AFF")]}


def reward_cell_template():
    """The shared reward view's cell, its references moved to where this pop-up keeps it, its count in ink."""
    import json
    with open(os.path.join(ROOT, "data", "Prefab", "Home", "CommonReceiveRewardsView.json"), encoding="utf-8") as f:
        view = json.load(f)
    def find(n):
        if n.get("name") == "m_Item":
            return n
        for c in n.get("children", []):
            got = find(c)
            if got:
                return got
        return None
    cell = json.loads(json.dumps(find(view)).replace('"ref": "m_Item/', '"ref": "ContentBg/m_Item/')
                      .replace('"color": "#FFFFFFFF", "raycastTarget": false}}]}, {"name": "skinNode"',
                               '"color": "%s", "raycastTarget": false}}]}, {"name": "skinNode"' % INK))
    for child in cell.get("children", []):
        if child.get("name") == "imgIcon":
            child["rect"]["pos"] = [0, 0]  # centred in its cell: this pop-up has no light to stand on
        if child.get("name") == "textNum":
            child["rect"]["pos"] = [0, -88]  # below the coin pile, which is drawn at its own size
            # In ink on this pop-up's light card, without the dark rim the shared view's white count wears.
            child["components"] = [c for c in child["components"] if c.get("type") != "Outline"]
            child["components"][0]["fields"]["color"] = INK
    return cell


def slot_lock_view():
    logic = "ChallengeSlotLockViewLogic"
    view = pop("ChallengeSlotLockView", logic, (560, 560), [
        node("Light", (0, 60), (260, 260), [img("ui_challenge_light")]),
        node("SucceedImage", (0, 220), (300, 80), [img("ui_challenge_succeed_en")]),
        label("SucceedText", (0, 220), (440, 70), 44, "#E08A1EFF"),
        node("RewardsPanel", (0, 60), (200, 160)),
        label("UnlockText", (0, -110), (480, 90), 28),
        ani_btn("ClaimBtn", (0, -205), (260, 86), "ui_challenge_btn_go", logic, "OnClickClaim",
                [label("ClaimText", (0, 3), (236, 72), 36, WHITE)]),
        reward_cell_template(),
    ], {"SucceedImage": ref("ContentBg/SucceedImage", "Image"), "SucceedText": ref("ContentBg/SucceedText", "Text"),
        "ClaimText": ref("ContentBg/ClaimBtn/ClaimText", "Text"), "UnlockText": ref("ContentBg/UnlockText", "Text"),
        "RewardsPanel": ref("ContentBg/RewardsPanel", "RectTransform"), "ClaimBtn": ref("ContentBg/ClaimBtn", "Button"),
        "Light": ref("ContentBg/Light"), "m_Item": ref("ContentBg/m_Item")})
    return view


def gift_preview():
    logic = "ChallengeGiftPreviewLogic"
    return {"name": "ChallengeGiftPreview", "layer": "UI", "rect": shop.rect((0, 0), (200, 200)),
            "components": [{"type": logic, "fields": {"BubbleIcon": ref("BubbleIcon", "Image"), "RewardIcon": ref("RewardIcon", "Image"),
                                                      "PreviewIcon": ref("PreviewIcon")}}], "children": [
                node("BubbleIcon", (0, 0), (200, 200), [img("ui_challenge_bubble")]),
                node("RewardIcon", (0, 12), (110, 110), [img(None)]),
                ani_btn("PreviewIcon", (62, -62), (56, 56), "ui_challenge_preview_btn", logic, "OnPreview"),
            ]}


def bubble(size):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.polygon([(S * .4, S * .86), (S * .6, S * .86), (S * .5, S * .99)], fill=(214, 190, 150, 255))
    d.ellipse((S * .04, S * .02, S * .96, S * .9), fill=(214, 190, 150, 255))
    d.ellipse((S * .08, S * .06, S * .92, S * .86), fill=(255, 250, 236, 255))
    return img.resize((size, size), Image.LANCZOS)


def eye_button(size):
    s = 2
    img = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    S = size * s
    d.ellipse((0, 0, S - 1, S - 1), fill=BLUE_DARK + (255,))
    d.ellipse((S * .06, S * .05, S * .94, S * .9), fill=BLUE + (255,))
    d.ellipse((S * .2, S * .32, S * .8, S * .64), fill=(255, 255, 255, 255))
    d.ellipse((S * .4, S * .36, S * .6, S * .6), fill=BLUE_DARK + (255,))
    return img.resize((size, size), Image.LANCZOS)


def home_icon(name, logic, sprite, text_field, method):
    fields = {"isFullScene": False, text_field: ref("TextBg/" + text_field, "Text"), "BtnIcon": ref("", "Button"),
              "BtnImage": ref("BtnImage", "Image"), "RedPoint": ref("RedPoint")}
    comps = [img(None, "#FFFFFF00", True),
             {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": logic, "method": method}]}},
             {"type": "Animation", "fields": {"clips": ["Anim/Home/TopUIView_begin_ani", "Anim/Home/TopUIView_over_ani"], "playAutomatically": False}},
             {"type": logic, "fields": fields}]
    return {"name": name, "layer": "UI", "rect": shop.rect((0, 0), (100, 100)), "components": comps, "children": [
        node("BtnImage", (0, 6), (92, 92), [img(sprite)]),
        node("TextBg", (0, -42), (104, 30), [img("ui_challenge_icon_text_bg")], [label(text_field, (0, 1), (100, 26), 18, WHITE)]),
        node("RedPoint", (36, 38), (26, 26), [img("uimain_redpoint")], active=False),
    ]}


def main():
    write_pictures()
    shop.write_json("Prefab/Challenge/ChallengePreviewView.json", preview_view())
    shop.write_json("Prefab/Challenge/ChallengeUnlockStageView.json", unlock_view())
    shop.write_json("Prefab/Challenge/ChallengeTicketBuyView.json", ticket_buy_view())
    shop.write_json("Prefab/Challenge/ChallengeGoHomeAlert.json", go_home_alert())
    shop.write_json("Prefab/Challenge/ChallengeHelpView.json", help_view())
    for name, value in help_clips().items():
        shop.write_json("Anim/Challenge/%s.json" % name, value)
    shop.write_json("Prefab/Challenge/ChallengeSlotLockView.json", slot_lock_view())
    shop.write_json("Prefab/Challenge/ChallengeGiftPreview.json", gift_preview())
    shop.write_json("Prefab/Challenge/ChallengeRankItem.json", rank_item())
    shop.write_json("Prefab/Game/Challenge/ChallengeUI_Success.json", success_panel())
    shop.write_json("Prefab/Challenge/EnterChallengeAlertView.json", enter_alert_view())
    shop.write_json("Prefab/Home/Icons/ChallengeIconUIView.json",
                    home_icon("ChallengeIconUIView", "ChallengeIconUIViewLogic", "ui_challenge_home_icon", "TimeText",
                              "OnClickChallenge"))
    shop.write_json("Prefab/Home/Icons/ChallengeLevelIconView.json",
                    home_icon("ChallengeLevelIconView", "ChallengeLevelIconViewLogic", "ui_challenge_home_icon_v1", "TextTime",
                              "OnClickUI"))


if __name__ == "__main__":
    main()
