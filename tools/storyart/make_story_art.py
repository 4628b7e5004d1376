#!/usr/bin/env python3
"""Writes the art of the town cut-scene screen (the output is committed; run again only to change it):

  data/Atlas/ui_story/ui_story_dialog_box.png   the cream text box with a brown rim
  data/Atlas/ui_story/ui_story_name_plate.png   the speaker's orange name plate
  data/Atlas/ui_story/ui_story_arrow.png        the next-line arrow (a rounded down triangle)
  data/Atlas/ui_story/ui_story_skip.png         the skip button (a dark translucent pill)
  data/Atlas/ui_story/<portrait>.png            a bust per "PotraitList" picture: the heroine smiling
                                                and surprised, Grandpa Oren smiling
  data/Atlas/ui_story/ui_story_cloud_*.png      the three clouds of a portrait's thought bubble
  data/Atlas/ui_imagine_iconatlas/imagine_restaurant.png   a thought picture ("ImagineList" row 1)
  data/Atlas/ui_story/ui_msgstory_bubble.png    a chat story's bubble: white over a clear strip along its
                                                foot, so bubbles stacked edge to edge stand apart (the
                                                strip is an eighth of the picture and stretches with it)

The busts are flat shapes (hair, face, eyes, mouth, shoulders) so the dialog reads at a glance; every
shape is drawn at 4 x supersampling and scaled down. Deterministic: no randomness.
"""
import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Atlas", "ui_story")
IMAGINE_OUT = os.path.join(ROOT, "data", "Atlas", "ui_imagine_iconatlas")
SS = 4


def canvas(w, h):
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def save(img, name):
    w, h = img.size
    img = img.resize((w // SS, h // SS), Image.LANCZOS)
    img.save(os.path.join(OUT, name + ".png"), optimize=True)


def s(*v):
    return [x * SS for x in v]


def dialog_box():
    img, d = canvas(600, 190)
    d.rounded_rectangle(s(0, 0, 599, 189), radius=28 * SS, fill=(120, 78, 44, 255))
    d.rounded_rectangle(s(6, 6, 593, 183), radius=23 * SS, fill=(255, 246, 224, 255))
    d.rounded_rectangle(s(14, 14, 585, 175), radius=18 * SS, outline=(232, 208, 170, 255), width=2 * SS)
    save(img, "ui_story_dialog_box")


def name_plate():
    img, d = canvas(220, 52)
    d.rounded_rectangle(s(0, 0, 219, 51), radius=24 * SS, fill=(170, 84, 30, 255))
    d.rounded_rectangle(s(4, 4, 215, 47), radius=20 * SS, fill=(247, 146, 52, 255))
    save(img, "ui_story_name_plate")


def arrow():
    img, d = canvas(36, 28)
    d.polygon(s(2, 3, 34, 3, 18, 26), fill=(170, 84, 30, 255))
    d.polygon(s(8, 6, 28, 6, 18, 19), fill=(247, 146, 52, 255))
    save(img, "ui_story_arrow")


def skip():
    img, d = canvas(140, 56)
    d.rounded_rectangle(s(0, 0, 139, 55), radius=28 * SS, fill=(20, 20, 30, 170))
    d.rounded_rectangle(s(3, 3, 136, 52), radius=25 * SS, outline=(255, 255, 255, 200), width=2 * SS)
    save(img, "ui_story_skip")


def bust(name, hair, skin, shirt, expression, beard=False):
    w, h = 360, 480
    img, d = canvas(w, h)
    # shoulders and shirt
    d.rounded_rectangle(s(40, 330, 320, 520), radius=90 * SS, fill=shirt)
    d.polygon(s(150, 330, 210, 330, 180, 380), fill=skin)
    # neck
    d.rectangle(s(155, 270, 205, 340), fill=skin)
    # hair at the back
    if not beard:
        d.ellipse(s(70, 60, 290, 330), fill=hair)
    # face
    d.ellipse(s(95, 90, 265, 300), fill=skin)
    # hair on top
    if beard:
        d.chord(s(95, 80, 265, 220), 180, 360, fill=hair)
        d.ellipse(s(105, 215, 255, 320), fill=(235, 235, 235, 255))
        d.ellipse(s(140, 200, 220, 240), fill=(235, 235, 235, 255))
    else:
        d.chord(s(85, 70, 275, 230), 180, 360, fill=hair)
        d.pieslice(s(80, 80, 190, 200), 180, 270, fill=hair)
    # eyes
    ey = 190
    if expression == "surprised":
        for ex in (145, 215):
            d.ellipse(s(ex - 14, ey - 16, ex + 14, ey + 16), fill=(255, 255, 255, 255))
            d.ellipse(s(ex - 8, ey - 9, ex + 8, ey + 9), fill=(40, 30, 30, 255))
    else:
        for ex in (145, 215):
            d.arc(s(ex - 16, ey - 10, ex + 16, ey + 14), 200, 340, fill=(40, 30, 30, 255), width=5 * SS)
    # cheeks
    blush = tuple((a * 3 + b * 2) // 5 for a, b in zip((250, 150, 150), skin[:3])) + (255,)
    d.ellipse(s(112, 222, 140, 240), fill=blush)
    d.ellipse(s(220, 222, 248, 240), fill=blush)
    # mouth
    if expression == "surprised":
        d.ellipse(s(166, 240, 194, 272), fill=(150, 40, 50, 255))
    elif not beard:
        d.chord(s(155, 225, 205, 262), 0, 180, fill=(190, 60, 70, 255))
    else:
        d.arc(s(160, 238, 200, 262), 20, 160, fill=(120, 60, 50, 255), width=4 * SS)
    save(img, name)


def cloud(name, w, h):
    img, d = canvas(w, h)
    # a cloud of overlapping puffs with a darker rim
    puffs = [(0.30, 0.55, 0.30), (0.55, 0.40, 0.34), (0.75, 0.58, 0.26), (0.50, 0.65, 0.30)]
    for rim, fill in ((0, (150, 160, 190, 255)), (3, (255, 255, 255, 255))):
        for cx, cy, r in puffs:
            rx, ry = r * w, r * h * 1.25
            d.ellipse(s(cx * w - rx + rim, cy * h - ry + rim, cx * w + rx - rim, min(h - 1, cy * h + ry) - rim), fill=fill)
    save(img, name)


def imagine_restaurant():
    img, d = canvas(96, 96)
    d.rectangle(s(18, 40, 78, 84), fill=(250, 226, 180, 255), outline=(150, 90, 50, 255), width=3 * SS)
    d.polygon(s(10, 42, 48, 12, 86, 42), fill=(214, 74, 60, 255), outline=(150, 50, 40, 255))
    d.rectangle(s(40, 58, 56, 84), fill=(150, 90, 50, 255))
    for x in (24, 62):
        d.rectangle(s(x, 50, x + 10, 60), fill=(120, 190, 230, 255))
    w, h = img.size
    img.resize((w // SS, h // SS), Image.LANCZOS).save(os.path.join(IMAGINE_OUT, "imagine_restaurant.png"), optimize=True)


def chat_bubble():
    # Drawn pixel for pixel: the bubble is stretched to its text, so only the clear foot strip matters.
    w, white, clear = 50, 50, 7
    img = Image.new("RGBA", (w, white + clear), (0, 0, 0, 0))
    ImageDraw.Draw(img).rectangle([0, 0, w - 1, white - 1], fill=(255, 255, 255, 255))
    img.save(os.path.join(OUT, "ui_msgstory_bubble.png"), optimize=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(IMAGINE_OUT, exist_ok=True)
    cloud("ui_story_cloud_small", 28, 22)
    cloud("ui_story_cloud_mid", 48, 36)
    cloud("ui_story_cloud_main", 190, 140)
    imagine_restaurant()
    dialog_box()
    name_plate()
    arrow()
    skip()
    chat_bubble()
    # The colours of the heroine's and Grandpa Oren's figures in town (tools/characterart): one look a person.
    heroine = dict(hair=(168, 72, 42, 255), skin=(255, 222, 196, 255), shirt=(238, 108, 96, 255))
    bust("heroine_smile", expression="smile", **heroine)
    bust("heroine_surprised", expression="surprised", **heroine)
    bust("oren_smile", hair=(226, 226, 232, 255), skin=(240, 204, 172, 255), shirt=(72, 134, 84, 255),
         expression="smile", beard=True)


if __name__ == "__main__":
    main()
