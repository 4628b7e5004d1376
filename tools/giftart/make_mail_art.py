#!/usr/bin/python3
"""Writes the mail box's layouts, clip, pictures, sound, texts and table rows (the output is committed; run
again only to change them):

  data/Prefab/Activities/MailView.json          the mail view with its reward cell (baseRewardNode)
  data/Prefab/Home/Icons/MailBtn_position.json  the home icon with its count
  data/Anim/Activities/MailView_over_ani.json   the view's closing clip
  data/Atlas/ui_mail/*.png                      the panel, envelope, frames, gift box and booster pictures
  data/Audio/sound_main_xinfeng.wav             the letter sound
  data/Config/Mail.json                         the "Mail" table rows
  data/Config/Lang/Lang_UI_en.json              the mail texts (added when missing)

Pictures follow the gift offers' (tools/shopart), rendered with PIL; the sound is a seeded chime. The same
inputs give the same bytes. After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import json
import math
import os
import random
import struct
import sys
import wave

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "shopart"))
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402

ROOT = shop.ROOT
DATA = os.path.join(ROOT, "data")
ATLAS = os.path.join(DATA, "Atlas", "ui_mail")
SEED = 63
INK, WHITE = shop.INK, shop.WHITE
CLAIM_RIM = "#1F5A24FF"  # deep green: the Claim word's rim on the light green button
node, label, img, ref = shop.node, shop.label, offer.img, offer.ref

UI_TEXTS = [
    ("Mail_Title", "Mailbox"),
    ("Tip_MailTimeout", "This mail has expired."),
    ("Mail_From_Team", "The Yelvo team"),
    ("Mail_Welcome_Content", "<p>Welcome to town!</p><p>Here is a little something to get you started.</p>"),
    ("Mail_Stage_Content", "You have cleared your first levels.&nbsp; Keep going!<br>A new look for the kiosk, on us."),
    ("Mail_Task_Content", "<p>The café looks lovely &amp; tidy now.</p>Some boosters, on us."),
    ("Mail_Event_Content", "Our spring fair is on! Read <a href=\"https://yelvo.example/fair\">the fair notes</a>."),
    ("Mail_Server_Welcome", "Thanks for playing! A gift from the team."),
    ("Mail_Server_Natural", "A gift for our regular players."),
    ("Mail_Server_Whale", "A gift for our best supporters."),
    ("Mail_Server_Stage", "You reached stage 6: well done!"),
    ("Mail_Server_Old", "An older gift you already opened."),
]

# kind;id;count rewards; StartTime "yyyyMMddHHmmss" local time; DurationTime in days.
MAIL_ROWS = [
    {"MailID": 1001, "TriggerType": 1, "TriggerLevel": 1, "Content": "Mail_Welcome_Content",
     "Content_from": "Mail_From_Team", "RewardObtain": "1;1001;200|1;1004;10"},
    # A new look in the player's first town: skin 2 of the kiosk (slot 2002); a skin of another town takes
    # the claim there. A look makes its slot built and shows it, so the mail comes once the kiosk stands:
    # past stage 3 and with the task after "Build the kiosk" (1002, a timed build), the garden's 1004, done
    # (at stage 3 alone it came before the kiosk's task, and the town drew the kiosk before the player built
    # it). No time window: a window a century long read as a count-down of hundreds of thousands of hours.
    {"MailID": 1002, "TriggerType": 5, "TriggerTaskID": 1004, "TriggerLevel": 3,
     "Content": "Mail_Stage_Content", "Content_from": "Mail_From_Team", "RewardObtain": "2;2002;2|1;2001;1"},
    {"MailID": 1003, "TriggerType": 3, "TriggerTaskID": 1001, "Content": "Mail_Task_Content",
     "Content_from": "Mail_From_Team", "RewardObtain": "1;2001;1|1;2002;1|1;2003;1"},
    {"MailID": 1004, "TriggerType": 4, "TriggerTaskID": 1002, "StartTime": "20200101000000", "DurationTime": 30,
     "Content": "Mail_Event_Content", "Content_from": "Mail_From_Team", "RewardObtain": "1;1002;5"},
    {"MailID": 1005, "TriggerType": 5, "TriggerTaskID": 1003, "TriggerLevel": 10, "Content": "Mail_Event_Content",
     "Content_from": "Mail_From_Team", "RewardObtain": "1;2003;1|4;0;3"},
    {"MailID": 1006, "TriggerType": 6, "TriggerTaskID": 1004, "TriggerLevel": 20, "StartTime": "2024010100",
     "DurationTime": 7, "Content": "Mail_Event_Content", "Content_from": "Mail_From_Team", "RewardObtain": "1;1001;500"},
    {"MailID": 1007, "TriggerType": 9, "TriggerLevel": 1, "Content": "Mail_Event_Content",
     "Content_from": "Mail_From_Team", "RewardObtain": "1;"},
]


# ---- pictures

def envelope(w, h, paper, flap, seal):
    im = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    W, H = w * 2, h * 2
    d.rounded_rectangle((W * .06, H * .2, W * .94, H * .86), 18, fill=tuple(int(c * .8) for c in paper) + (255,))
    d.rounded_rectangle((W * .08, H * .2, W * .92, H * .82), 16, fill=paper + (255,))
    d.polygon([(W * .08, H * .22), (W * .5, H * .56), (W * .92, H * .22)], fill=flap + (255,))
    r = W * .09
    d.ellipse((W * .5 - r, H * .52 - r, W * .5 + r, H * .52 + r), fill=seal + (255,))
    return im.resize((w, h), Image.LANCZOS)


def frame(size, fill, rim):
    return shop.card(size, size, fill, rim, radius=20)


def round_icon(size, fill, mark):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.ellipse((4, 4, s - 5, s - 5), fill=tuple(int(c * .7) for c in fill) + (255,))
    d.ellipse((10, 8, s - 11, s - 13), fill=fill + (255,))
    mark(d, s)
    return im.resize((size, size), Image.LANCZOS)


def bulb(d, s):
    d.ellipse((s * .3, s * .2, s * .7, s * .6), fill=(255, 246, 170, 255))
    d.rectangle((s * .42, s * .58, s * .58, s * .74), fill=(200, 200, 210, 255))


# The finger booster's hand and the combo recovery's flame, as the level screen's buttons show them
# (tools/levelart/make_booster_buttons.py).
FINGER_PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Atlas", "ui_game",
                              "ui_game_booster_finger.png")
COMBO_PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Atlas", "ui_game",
                             "ui_game_booster_combo.png")


def finger_icon(size, fill, picture=None):
    im = round_icon(size, fill, lambda d, s: None)
    side = round(size * 0.84)
    hand = Image.open(picture or FINGER_PICTURE).convert("RGBA").resize((side, side), Image.LANCZOS)
    im.alpha_composite(hand, ((size - side) // 2, (size - side) // 2))
    return im


def bolt_mark(d, s):
    d.polygon([(s * .56, s * .16), (s * .3, s * .54), (s * .48, s * .54), (s * .4, s * .86), (s * .7, s * .44), (s * .52, s * .44)],
              fill=(255, 225, 70, 255))


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "ui_mail_panel": shop.card(600, 760, (255, 246, 230), (206, 150, 96)),
        "ui_mail_titleBg": shop.pill(360, 70, (232, 120, 70)),
        "ui_mail_icon": envelope(84, 84, (252, 250, 242), (236, 222, 196), (220, 70, 70)),
        "ui_mail_numBg": round_icon(34, (226, 64, 60), lambda d, s: None),
        "ui_mail_btn_claim": shop.pill(230, 80, (92, 180, 80)),
        "ui_mail_btn_close": round_icon(64, (220, 100, 80), lambda d, s: (d.line((s * .32, s * .32, s * .68, s * .68), fill=WHITE, width=10),
                                                                          d.line((s * .68, s * .32, s * .32, s * .68), fill=WHITE, width=10))),
        "ui_mail_line": shop.pill(520, 8, (214, 180, 140)),
        "ui_mail_cellBg": frame(130, (255, 252, 244), (220, 190, 150)),
        "ui_mail_clockBg": shop.pill(220, 44, (120, 150, 210)),
        "ui_mail_limitedBg": shop.pill(90, 28, (120, 120, 200)),
        "ui_mail_limitedClock": round_icon(26, (120, 120, 200), lambda d, s: d.line((s * .5, s * .5, s * .5, s * .25), fill=WHITE, width=5)),
        # A skin's frame holds a town picture (120 x 130, drawn at its own size on it) whole.
        "ui_cosplay_itemBg": shop.card(130, 140, (236, 246, 255), (120, 160, 210), radius=20),
        "ui_extrawords_giftBox": shop.gift_box(200, 200, (226, 80, 80), (255, 214, 90), [(0.38, (255, 214, 90)), (0.62, (255, 214, 90))]),
        "ui_combo": finger_icon(110, (140, 80, 190), COMBO_PICTURE),
        "ui_common_BigLightning": round_icon(110, (90, 120, 220), bolt_mark),
        "ui_common_BigHint": round_icon(110, (80, 170, 120), bulb),
        "ui_common_BigRocket": finger_icon(110, (200, 80, 110)),
    }
    for name, pic in pics.items():
        pic.save(os.path.join(ATLAS, name + ".png"), optimize=False)


def write_sound():
    rng = random.Random(SEED)
    rate, seconds = 22050, 0.45
    notes = [880.0, 1174.7, 1568.0]
    frames = bytearray()
    for i in range(int(rate * seconds)):
        t = i / rate
        value = 0.0
        for k, f in enumerate(notes):
            start = k * 0.08
            if t >= start:
                u = t - start
                value += math.sin(2 * math.pi * f * u) * math.exp(-u * 7) * 0.28
        value += (rng.random() - 0.5) * 0.004
        frames += struct.pack("<h", int(max(-1, min(1, value)) * 32767))
    path = os.path.join(DATA, "Audio", "sound_main_xinfeng.wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


# ---- texts and rows

def add_texts():
    path = os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().rstrip("\n").split("\n")
    have = {json.loads(l.rstrip(","))["key"] for l in lines[1:-1]}
    extra = ['{"key": %s, "value": %s}' % (json.dumps(k), json.dumps(v, ensure_ascii=False)) for k, v in UI_TEXTS if k not in have]
    if not extra:
        return
    body = lines[1:-1]
    body[-1] = body[-1].rstrip(",") + ","
    body += [e + "," for e in extra[:-1]] + [extra[-1]]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join([lines[0]] + body + [lines[-1]]) + "\n")


def write_rows():
    shop.write_json("Config/Mail.json", {"list": MAIL_ROWS})


# ---- layouts

def reward_cell(at):
    logic = "MailRewardBaseLogic"
    fields = {"icon": ref(at + "icon", "Image"), "limitedBg": ref(at + "limitedBg"), "limitedClock": ref(at + "limitedClock"),
              "limitedNum": ref(at + "limitedNum", "Text"), "lbNum": ref(at + "lbNum", "Text")}
    return node("baseRewardNode", (0, 0), (130, 130), [img("ui_mail_cellBg"), {"type": logic, "fields": fields}], [
        node("icon", (0, 1), (100, 100), [img("ui_common_BigGoldMore")]),
        node("limitedBg", (8, -23), (90, 28), [img("ui_mail_limitedBg")], active=False),
        node("limitedClock", (-30, -23), (26, 26), [img("ui_mail_limitedClock")], active=False),
        dict(label("limitedNum", (14, 18), (70, 26), 18, WHITE), active=False),
        # The count stands over the picture's corner: large, in ink on a white rim, it reads on gold or green;
        # the cell is wide enough that a count of four characters stays inside the frame beside the picture.
        count_label(),
    ], active=False)


def count_label():
    # Its box ends at the frame's inner edge (65 - 4), so a longer count shrinks rather than crossing it.
    count = label("lbNum", (28, -23), (66, 36), 24, INK)
    count["components"][0]["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": 14, "resizeTextMaxSize": 24})
    count["components"].append({"type": "Outline", "fields": {"effectColor": "#FFFFFFFF", "effectDistance": [2, -2]}})
    return count


def mail_view():
    logic = "MailViewLogic"
    base = "ContentBg/"
    content = node("ContentBg", (0, 0), (600, 760), [img("ui_mail_panel", raycast=True)], [
        node("titleBg", (0, 350), (360, 70), [img("ui_mail_titleBg")], [label("lbTitle", (0, 3), (320, 56), 34, WHITE)]),
        offer.ani_btn("btnClose", (262, 338), (64, 64), "ui_mail_btn_close", logic, "onClickClose"),
        node("clockNode", (0, 278), (220, 44), [img("ui_mail_clockBg")], [label("lbTime", (0, 2), (200, 38), 24, WHITE)]),
        node("lbContent", (0, 120), (520, 280), [{"type": "HyperlinkText", "fields": {
            "text": "", "fontSize": 26, "alignment": 0, "color": INK, "raycastTarget": True}}]),
        label("lbFrom", (110, -40), (300, 40), 24, INK, 5),
        node("lineNode", (0, -80), (520, 8), [img("ui_mail_line")]),
        node("rewardNodeParent", (0, -170), (560, 130), [{"type": "HorizontalLayoutGroup", "fields": {
            "spacing": 8, "childAlignment": 4, "childControlWidth": False, "childControlHeight": False,
            "childForceExpandWidth": False, "childForceExpandHeight": False}}], [reward_cell("ContentBg/rewardNodeParent/baseRewardNode/")]),
        shop.rimmed(offer.ani_btn("btnCliam", (0, -310), (230, 80), "ui_mail_btn_claim", logic, "onClickClaim", "lbClaim", 32),
                    CLAIM_RIM),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True,
              "lbTitle": ref(base + "titleBg/lbTitle", "Text"), "lbContent": ref(base + "lbContent", "HyperlinkText"),
              "lbFrom": ref(base + "lbFrom", "Text"), "lbClaim": ref(base + "btnCliam/lbClaim", "Text"),
              "clockNode": ref(base + "clockNode"), "lbTime": ref(base + "clockNode/lbTime", "Text"),
              "rewardNodeParent": ref(base + "rewardNodeParent", "RectTransform"),
              "baseRewardNode": ref(base + "rewardNodeParent/baseRewardNode"), "lineNode": ref(base + "lineNode"),
              "btnCliam": ref(base + "btnCliam")}
    return {"name": "MailView", "layer": "UI",
            "components": [{"type": logic, "fields": fields},
                           {"type": "Animation", "fields": {"clips": ["Anim/Activities/MailView_over_ani"], "playAutomatically": False}}],
            "children": [offer.grey(), content]}


def mail_icon():
    fields = {"mailNumTxt": ref("numBg/mailNumTxt", "Text")}
    return offer.home_icon("MailBtn_position", "MailIconLogic", "ui_mail_icon", fields, [
        node("numBg", (32, 32), (34, 34), [img("ui_mail_numBg")], [label("mailNumTxt", (0, 1), (32, 30), 20, WHITE)])],
        "OnClickMail", ["TopUIView_pig_begin_ani"])


def over_clip():
    return offer.scale_clip("MailView_over_ani", "ContentBg", [[0, 1], [0.08, 1.04], [0.25, 0.6]], 0.25)


def main():
    write_pictures()
    write_sound()
    add_texts()
    write_rows()
    shop.write_json("Prefab/Activities/MailView.json", mail_view())
    shop.write_json("Prefab/Home/Icons/MailBtn_position.json", mail_icon())
    shop.write_json("Anim/Activities/MailView_over_ani.json", over_clip())


if __name__ == "__main__":
    main()
