#!/usr/bin/python3
"""Writes the season pass's layouts, clips and pictures, and the shop rows of its three products (the output
is committed; run again only to change them):

  data/Config/shop.json, CheckShop.json, ShopRank.json, PiggyBank.json   the rows (shop_data.py, products 47-49)
  data/Prefab/PuzzlePass/PuzzlePassView.json, PuzzlePassView2.json, PuzzlePassView3.json   the pass screen per season
  data/Prefab/PuzzlePass/PuzzlePassItem.json        a level cell (533 x 130): level, line, free and golden track
  data/Prefab/PuzzlePass/ProsperityAwardItem.json   a reward inside a track: item icon and count, or picture and name
  data/Prefab/PuzzlePass/PuzzlePassBuyLevelView.json        buying one level or all levels
  data/Prefab/PuzzlePass/PuzzlePassBuyPermitView.json, ...2.json, ...3.json   the golden pass per season
  data/Prefab/PuzzlePass/PuzzlePassHelpView.json    the four steps
  data/Prefab/Home/Icons/PuzzlePassIcon.json        the home icon (type 1)
  data/Anim/PuzzlePass/*.json                       the clips the views play
  data/Atlas/ui_puzzlepass/*.png                    the pictures: "ui_puzzlepass{p}_*" per season p, the piece,
                                                    the two boosters' reward icons, each skin reward's
                                                    "<look>_big" (its town picture, data/Atlas/town/<look>.png,
                                                    fitted to the reward slot: run again whenever
                                                    tools/townart redraws one of those looks) and a character
                                                    reward's round backdrop

Pictures follow the shop's (make_shop_art.py: flat cards with a rim and a soft top light), each season in its
own colours, rendered with PIL (Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3); the
sparkles come from a fixed seed. The same inputs give the same bytes. After running, regenerate the asset
tables: build/default/tools/reswrap/reswrap data.
"""
import json
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_offer_art as offer  # noqa: E402
import make_shop_art as shop  # noqa: E402
import make_signin_art as signin  # noqa: E402
import shop_data  # noqa: E402

ROOT = shop.ROOT
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_puzzlepass")
SEED = 60
INK, WHITE = shop.INK, shop.WHITE
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
GOLD, GREEN, CREAM = shop.GOLD, shop.GREEN, (255, 246, 228)
# per season: panel, rim, accent (title and bar), golden track
SEASONS = {
    1: {"panel": (255, 244, 222), "rim": (206, 146, 96), "accent": (232, 110, 80), "golden": (255, 226, 140)},
    2: {"panel": (232, 244, 255), "rim": (96, 136, 206), "accent": (70, 130, 220), "golden": (255, 230, 160)},
    3: {"panel": (240, 252, 232), "rim": (96, 170, 100), "accent": (70, 160, 90), "golden": (255, 222, 150)},
}
CELL_W, CELL_H = 533, 130
PANEL_W, PANEL_H = 600, 1020
FOOT_Y = -464  # the pass screen's foot buttons
ANIM = "Anim/PuzzlePass/"

node, txt, label = shop.node, shop.txt, shop.label
img, ref, grey = offer.img, offer.ref, offer.grey


# ---- pictures

def star(size, fill, rim):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    c = size
    d.polygon(shop.star_points(c, c, c * 0.98, c * 0.46, 5), fill=rim + (255,))
    d.polygon(shop.star_points(c, c * 1.02, c * 0.82, c * 0.38, 5), fill=fill + (255,))
    return im.resize((size, size), Image.LANCZOS)


def piece(size, fill):
    """A jigsaw piece: a square body with a round knob on the top and on the right, and a round notch cut
    into the left and the bottom side, across from the knobs, so it reads as a piece of a puzzle."""
    s = size * 2
    dark = tuple(int(c * 0.7) for c in fill)

    def shape(inset):
        m = Image.new("L", (s, s), 0)
        d = ImageDraw.Draw(m)
        r = s * .12
        d.rounded_rectangle((s * .12 + inset, s * .28 + inset, s * .72 - inset, s * .88 - inset), 10, fill=255)
        for cx, cy in ((s * .42, s * .2), (s * .8, s * .58)):  # the knobs
            d.ellipse((cx - r + inset, cy - r + inset, cx + r - inset, cy + r - inset), fill=255)
        for cx, cy in ((s * .12, s * .58), (s * .42, s * .88)):  # the notches
            d.ellipse((cx - r - inset, cy - r - inset, cx + r + inset, cy + r + inset), fill=0)
        return m

    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    im.paste(Image.new("RGBA", (s, s), dark + (255,)), (0, 0), shape(0))
    im.paste(Image.new("RGBA", (s, s), fill + (255,)), (0, 0), shape(8))
    ImageDraw.Draw(im).ellipse((s * .24, s * .36, s * .36, s * .46), fill=(255, 255, 255, 110))
    return im.resize((size, size), Image.LANCZOS)


def lock(size, fill):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.arc((s * .26, s * .08, s * .74, s * .6), 180, 360, fill=(120, 120, 130, 255), width=int(s * .1))
    d.line([(s * .26, s * .34), (s * .26, s * .46)], fill=(120, 120, 130, 255), width=int(s * .1))
    d.line([(s * .74, s * .34), (s * .74, s * .46)], fill=(120, 120, 130, 255), width=int(s * .1))
    d.rounded_rectangle((s * .14, s * .42, s * .86, s * .94), 14, fill=tuple(int(c * .75) for c in fill) + (255,))
    d.rounded_rectangle((s * .18, s * .46, s * .82, s * .9), 10, fill=fill + (255,))
    d.ellipse((s * .44, s * .58, s * .56, s * .7), fill=(70, 50, 30, 255))
    d.rectangle((s * .48, s * .66, s * .52, s * .8), fill=(70, 50, 30, 255))
    return im.resize((size, size), Image.LANCZOS)


def eye(size):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.ellipse((0, 0, s - 1, s - 1), fill=(70, 140, 230, 255))
    d.ellipse((s * .14, s * .3, s * .86, s * .7), fill=(255, 255, 255, 255))
    d.ellipse((s * .36, s * .32, s * .64, s * .68), fill=(40, 70, 130, 255))
    d.ellipse((s * .44, s * .38, s * .52, s * .46), fill=(255, 255, 255, 255))
    return im.resize((size, size), Image.LANCZOS)


def crown(w, h, fill):
    im = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    W, H = w * 2, h * 2
    dark = tuple(int(c * .72) for c in fill)
    pts = [(W * .08, H * .86), (W * .08, H * .3), (W * .3, H * .56), (W * .5, H * .12), (W * .7, H * .56),
           (W * .92, H * .3), (W * .92, H * .86)]
    d.polygon(pts, fill=dark + (255,))
    inner = [(x + (W * .5 - x) * .08, y + (H * .5 - y) * .08) for x, y in pts]
    d.polygon(inner, fill=fill + (255,))
    d.rounded_rectangle((W * .08, H * .76, W * .92, H * .94), 10, fill=dark + (255,))
    for cx in (.3, .5, .7):
        d.ellipse((W * cx - W * .05, H * .78, W * cx + W * .05, H * .92), fill=(230, 70, 90, 255))
    return im.resize((w, h), Image.LANCZOS)


def clock(size):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.ellipse((0, 0, s - 1, s - 1), fill=(255, 255, 255, 255))
    d.ellipse((8, 8, s - 9, s - 9), fill=(90, 70, 50, 255))
    d.ellipse((14, 14, s - 15, s - 15), fill=(255, 250, 236, 255))
    d.line([(s / 2, s / 2), (s / 2, s * .22)], fill=(90, 70, 50, 255), width=6)
    d.line([(s / 2, s / 2), (s * .7, s * .58)], fill=(90, 70, 50, 255), width=6)
    return im.resize((size, size), Image.LANCZOS)


def word(w, h, text, fill, rim):
    im = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    font = ImageFont.truetype(FONT, int(h * 1.4))
    box = d.textbbox((0, 0), text, font=font, stroke_width=8)
    scale = min(1.0, (w * 2 - 16) / (box[2] - box[0]))
    font = ImageFont.truetype(FONT, int(h * 1.4 * scale))
    box = d.textbbox((0, 0), text, font=font, stroke_width=8)
    d.text(((w * 2 - (box[2] - box[0])) / 2 - box[0], (h * 2 - (box[3] - box[1])) / 2 - box[1]), text, font=font,
           fill=fill + (255,), stroke_width=8, stroke_fill=rim + (255,))
    return im.resize((w, h), Image.LANCZOS)


def bulb(size):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.ellipse((s * .18, s * .06, s * .82, s * .7), fill=(250, 210, 60, 255))
    d.ellipse((s * .28, s * .14, s * .46, s * .32), fill=(255, 246, 190, 255))
    d.rounded_rectangle((s * .34, s * .64, s * .66, s * .9), 8, fill=(150, 150, 160, 255))
    d.line([(s * .34, s * .74), (s * .66, s * .74)], fill=(100, 100, 110, 255), width=6)
    return im.resize((size, size), Image.LANCZOS)


def firecracker(size):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.rounded_rectangle((s * .3, s * .3, s * .7, s * .94), 12, fill=(200, 50, 50, 255))
    d.rectangle((s * .3, s * .46, s * .7, s * .56), fill=(255, 214, 90, 255))
    d.line([(s * .5, s * .3), (s * .6, s * .12)], fill=(90, 70, 50, 255), width=6)
    d.polygon(shop.star_points(s * .64, s * .1, s * .1, s * .04, 5), fill=(255, 200, 60, 255))
    return im.resize((size, size), Image.LANCZOS)


def red_point(size):
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.ellipse((0, 0, s - 1, s - 1), fill=(255, 255, 255, 255))
    d.ellipse((5, 5, s - 6, s - 6), fill=(232, 69, 60, 255))
    return im.resize((size, size), Image.LANCZOS)


def round_badge(size, rim, fill):
    """A round button's face at twice its size: a rim and a lighter face lifted off its foot. Returns the picture,
    its drawing context and its doubled size; the caller draws the mark and scales the picture down."""
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.ellipse((0, 0, s - 1, s - 1), fill=rim + (255,))
    d.ellipse((6, 4, s - 7, s - 9), fill=fill + (255,))
    return im, d, s


def close_badge(size):
    im, d, s = round_badge(size, (170, 56, 44), (225, 80, 60))
    for a, b in (((.32, .3), (.68, .66)), ((.68, .3), (.32, .66))):
        d.line([(s * a[0], s * a[1]), (s * b[0], s * b[1])], fill=(255, 255, 255, 255), width=int(s * .12))
    return im.resize((size, size), Image.LANCZOS)


def help_badge(size):
    """The round help button, the close badge's shape in blue with a white "?"."""
    im, d, s = round_badge(size, (40, 100, 180), (70, 140, 230))
    font = ImageFont.truetype(FONT, int(s * .62))
    box = d.textbbox((0, 0), "?", font=font)
    d.text(((s - (box[2] - box[0])) / 2 - box[0], (s - 5 - (box[3] - box[1])) / 2 - box[1]), "?", font=font,
           fill=(255, 255, 255, 255))
    return im.resize((size, size), Image.LANCZOS)


def vertical_bar(w, h, fill):
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle((0, 0, w - 1, h - 1), w // 2, fill=fill + (255,))
    return im


def sparkles(size, colour):
    rng = random.Random(SEED)
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    for _ in range(9):
        cx, cy, r = rng.uniform(20, size * 2 - 20), rng.uniform(20, size * 2 - 20), rng.uniform(8, 22)
        d.polygon(shop.star_points(cx, cy, r, r * 0.3, 4), fill=colour + (220,))
    return im.resize((size, size), Image.LANCZOS)


def helpstep(w, h, p, kind):
    """A step picture of the help: the piece, the climbing line, a claimed reward, the golden pass."""
    c = SEASONS[p]
    im = shop.card(w, h, c["panel"], c["rim"], 20)
    if kind == 1:
        im.alpha_composite(piece(h - 40, c["accent"]), ((w - (h - 40)) // 2, 20))
    elif kind == 2:
        d = ImageDraw.Draw(im)
        d.rounded_rectangle((w // 2 - 8, 16, w // 2 + 8, h - 16), 8, fill=c["accent"] + (255,))
        for i, y in enumerate((24, h // 2 - 14, h - 52)):
            im.alpha_composite(star(28, GOLD if i < 2 else (200, 200, 200), c["rim"]), (w // 2 - 14, y))
    elif kind == 3:
        im.alpha_composite(signin.check(h - 50), ((w - (h - 50)) // 2, 25))
    else:
        im.alpha_composite(crown(h, h - 30, c["golden"]), ((w - h) // 2, 15))
    return im


def write_pictures():
    os.makedirs(ATLAS, exist_ok=True)
    pics = {
        "icon_puzzle_1": piece(84, (232, 110, 80)),
        "ui_signin_bulb": bulb(84),
        "ui_signin_firecracker": firecracker(84),
        "ui_puzzlepass_lock": lock(44, (246, 190, 40)),
        "ui_puzzlepass_check": signin.check(44),
        "ui_puzzlepass_eye": eye(36),
        "ui_puzzlepass_clock": clock(34),
        "ui_puzzlepass_red_point": red_point(26),
        "ui_puzzlepass_btn_claim": shop.pill(120, 44, GREEN),
        "ui_puzzlepass_btn_buy": shop.pill(180, 72, GREEN),
        "ui_puzzlepass_btn_enter": shop.pill(180, 72, (70, 140, 230)),
        "ui_puzzlepass_btn_close": close_badge(60),
        "ui_puzzlepass_btn_help": help_badge(56),
        "ui_puzzlepass_lock_cover": shop.card(190, 116, (120, 110, 100), (90, 80, 70), 18, light=False),
        "ui_puzzlepass_bar_bg": shop.card(340, 34, (120, 96, 80), (90, 70, 56), 16, light=False),
        "ui_puzzlepass_arrow": word(60, 50, ">", (255, 255, 255), (206, 146, 96)),
        "ui_puzzlepass_popup_panel": shop.card(520, 560, CREAM, (206, 146, 96)),
        "ui_puzzlepass_permit_panel": shop.card(560, 760, (255, 244, 214), (222, 170, 60)),
        "ui_puzzlepass_success_glow": sparkles(300, (255, 236, 140)),
    }
    for p, c in SEASONS.items():
        pre = "ui_puzzlepass%d_" % p
        pics.update({
            # the panel in two halves: the software renderer drops a triangle of a textured quad this tall
            pre + "panel_top": shop.card(PANEL_W, PANEL_H, c["panel"], c["rim"], light=False).crop((0, 0, PANEL_W, PANEL_H // 2)),
            pre + "panel_bottom": shop.card(PANEL_W, PANEL_H, c["panel"], c["rim"], light=False).crop((0, PANEL_H // 2, PANEL_W, PANEL_H)),
            pre + "title": shop.pill(440, 84, c["accent"]),
            pre + "free_bg": shop.card(190, 116, (255, 255, 255), (210, 196, 176), 18),
            pre + "golden_bg": shop.card(190, 116, c["golden"], (222, 160, 40), 18),
            pre + "golden_effect": sparkles(180, (255, 250, 200) if p != 2 else (200, 230, 255)),
            pre + "level_bg": star(72, GOLD, c["rim"]),
            pre + "vertical_progress_bg": vertical_bar(14, CELL_H, (206, 196, 180)),
            pre + "vertical_progress_fill": vertical_bar(14, CELL_H, c["accent"]),
            pre + "bar_fill": shop.card(340, 34, c["accent"], tuple(int(v * .75) for v in c["accent"]), 16, light=False),
            pre + "big_icon": crown(84, 70, c["golden"]) if p != 1 else piece(84, c["accent"]),
            pre + "golden_btn": shop.pill(230, 62, (246, 190, 40)),
            pre + "free_tag": shop.pill(200, 50, GREEN),
            pre + "crown": crown(220, 180, c["golden"]),
            pre + "icon_bg": shop.card(96, 96, c["panel"], c["rim"], 24),
        })
        for kind in (1, 2, 3, 4):
            pics[pre + "helpview_image%d" % kind] = helpstep(200, 150, p, kind)
    pics.update(reward_pictures())
    for name, pic in sorted(pics.items()):
        shop.uiart.save_image(os.path.join(ATLAS, name + ".png"), pic)


def load_rows(rel):
    with open(os.path.join(ROOT, "data", rel), encoding="utf-8") as f:
        return json.load(f)["list"]


def portrait_backdrop(size):
    """The round backdrop a character reward's face (its portrait picture) is laid over."""
    im = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    s = size * 2
    d.ellipse((0, 0, s - 1, s - 1), fill=(206, 146, 96, 255))
    d.ellipse((8, 8, s - 9, s - 9), fill=(255, 236, 204, 255))
    return im.resize((size, size), Image.LANCZOS)


def drawn_elsewhere(name):
    """Whether another atlas already has a picture of this name (a hired person's round backdrop comes with
    the hire screen's pictures): asset names are unique, so the pass shows that one and draws none."""
    atlases = os.path.dirname(ATLAS)
    return any(os.path.exists(os.path.join(atlases, folder, name + ".png"))
               for folder in os.listdir(atlases) if folder != os.path.basename(ATLAS))


def reward_pictures():
    """The pictures the pass's special rewards show: each skin's big picture (its town picture fitted to the
    reward slot) and each character reward's round backdrop (unless another atlas has it; the face over it is
    the character's portrait picture)."""
    out = {}
    skins = {}
    for table in ("Story/Cosplay1.json", "Story/Cosplay2.json"):
        for r in load_rows("Config/" + table):
            skins[(r["slotID"], r["id"])] = r["fileName"]
    npcs = {r["id"]: r for r in load_rows("Config/Story/NpcList.json")}
    for r in load_rows("Config/PuzzlePass.json"):
        for kind, text in ((r["reward_type_n"], r["reward_id_n"]), (r["reward_type_p"], r["reward_id_p"])):
            a, _, b = text.partition(";")
            if kind == 2 and (int(a), int(b or 0)) in skins:
                name = skins[(int(a), int(b or 0))]
                town = Image.open(os.path.join(ROOT, "data", "Atlas", "town", name + ".png")).convert("RGBA")
                scale = min(96 / town.width, 100 / town.height)
                out[name + "_big"] = town.resize((round(town.width * scale), round(town.height * scale)), Image.LANCZOS)
            elif kind == 3 and int(a) in npcs:
                name = npcs[int(a)]["PicPortrait"] + "_bg"
                if not drawn_elsewhere(name):
                    out[name] = portrait_backdrop(96)
    return out


# ---- layouts

def anim(clips, default=None):
    fields = {"clips": [ANIM + c for c in clips], "playAutomatically": False}
    if default:
        fields["clip"] = default
    return {"type": "Animation", "fields": fields}


def ani_btn(name, pos, size, sprite, comp, method, children=None, arg=None, target=""):
    call = {"target": target, "comp": comp, "method": method}
    if arg is not None:
        call["arg"] = arg
    return node(name, pos, size, [img(sprite, raycast=True), {"type": "AniButton", "fields": {"onClick": [call]}}], children)


def hit(name, pos, size, comp, method, arg=None, target=""):
    """An invisible tap area."""
    call = {"target": target, "comp": comp, "method": method}
    if arg is not None:
        call["arg"] = arg
    return node(name, pos, size, [img(None, "#FFFFFF00", True), {"type": "Button", "fields": {"onClick": [call]}}])


def track(prefix, x, golden, p, target):
    """One reward track of a level cell: content (faded when claimed), open and locked looks, claim, check,
    preview and the lock's tap area."""
    c = "PuzzlePassItemLogic"
    bg = "ui_puzzlepass%d_%s_bg" % (p, "golden" if golden else "free")
    effects = []
    if golden:
        effects = [node("goldenEffect%d" % i, (0, 0), (180, 116), [img("ui_puzzlepass%d_golden_effect" % (2 if i == 1 else 1))],
                        active=False) for i in (0, 1)]
    content = node(prefix + "ContentNode", (0, 0), (190, 116), [img(bg), {"type": "CanvasGroup"}], effects + [
        node(prefix + "RewardNode", (0, 16), (150, 64)),
        node(prefix + "UnlockNode", (0, 0), (190, 116), active=False),
        ani_btn(prefix + "ClaimBtnNode", (0, -36), (120, 44), "ui_puzzlepass_btn_claim", c, "OnClickCliamBtn",
                [label("golenClaimBtnText" if golden else "freeClaimBtnText", (0, 2), (110, 36), 22, WHITE)], golden, target),
        node(prefix + "CheckIcon", (62, -34), (44, 44), [img("ui_puzzlepass_check")], active=False),
    ])
    content["children"][-2]["active"] = False  # the claim button shows when claimable
    lock_node = node(prefix + "LockNode", (0, 0), (190, 116), [img("ui_puzzlepass_lock_cover", "#FFFFFF8C")], active=False)
    lock_icon = node(prefix + "LockIconAnim", (74, 42), (34, 34), [anim(["PuzzlePassLockShake_ani"], "PuzzlePassLockShake_ani")],
                     [node(prefix + "LockIcon", (0, 0), (34, 34), [img("ui_puzzlepass_lock")])], active=False)
    return node(prefix + "Node", (x, 0), (190, 116), [anim(["PuzzlePassItemShow_ani", "PuzzlePassItemHide_ani"])], [
        content, lock_node,
        # the lock's tap area keeps clear of the preview button on the track's left corner
        hit(prefix + "LockBtn", (38, 0), (114, 116), c, "OnClickLockTipBtn", golden, target),
        lock_icon,
        ani_btn(prefix + "PreviewBtn", (-74, 38), (36, 36), "ui_puzzlepass_eye", c, "OnCLickPreviewBtn", None, golden, target),
    ])


def item_children(p, target=""):
    line = node("progressAnimation", (0, -CELL_H / 2), (14, CELL_H), [
        img("ui_puzzlepass%d_vertical_progress_bg" % 1),
        {"type": "Slider", "fields": {"fillRect": {"ref": "@fill"}, "direction": 3, "interactable": False}},
        {"type": "SliderAnimation"}], [
        node("fillArea", (0, 0), (14, CELL_H), None, [node("fill", (0, 0), (0, 0), [img("ui_puzzlepass%d_vertical_progress_fill" % p)],
                                                          anchor=(0, 0), pivot=(0.5, 0.5))])])
    # white on the pale gold star only reads with a dark rim
    level = node("levelBg", (0, 0), (72, 72), [img("ui_puzzlepass%d_level_bg" % p)],
                 [shop.rimmed_label("levelText", (0, -2), (60, 40), 26)])
    return [line, track("free", -150, False, p, target), track("golden", 150, True, p, target), level]


def item_fields(base):
    def r(path, comp=None):
        return ref(base + path, comp)
    f = {}
    for pre, golden in (("free", False), ("golden", True)):
        n = pre + "Node/"
        cn = n + pre + "ContentNode/"
        f.update({pre + "Node": r(pre + "Node"), pre + "ContentNode": r(n + pre + "ContentNode", "CanvasGroup"),
                  pre + "UnlockNode": r(cn + pre + "UnlockNode"), pre + "LockNode": r(n + pre + "LockNode"),
                  pre + "LockBtn": r(n + pre + "LockBtn"), pre + "RewardNode": r(cn + pre + "RewardNode"),
                  pre + "ClaimBtnNode": r(cn + pre + "ClaimBtnNode"), pre + "CheckIcon": r(cn + pre + "CheckIcon"),
                  pre + "PreviewBtn": r(n + pre + "PreviewBtn"),
                  pre + "LockIconAnim": r(n + pre + "LockIconAnim", "Animation"),
                  pre + "LockIcon": r(n + pre + "LockIconAnim/" + pre + "LockIcon"),
                  pre + "NodeAnim": r(pre + "Node", "Animation")})
    f["freeClaimBtnText"] = r("freeNode/freeContentNode/freeClaimBtnNode/freeClaimBtnText", "Text")
    f["golenClaimBtnText"] = r("goldenNode/goldenContentNode/goldenClaimBtnNode/golenClaimBtnText", "Text")
    f["progressAnimation"] = r("progressAnimation", "SliderAnimation")
    f["levelText"] = r("levelBg/levelText", "Text")
    f["progressBg"] = r("progressAnimation", "Image")
    f["goldenAwardBgEffectList"] = [r("goldenNode/goldenContentNode/goldenEffect%d" % i) for i in (0, 1)]
    return f


def fix_slider_refs(n, base):
    for comp in n.get("components", []):
        if comp["type"] == "Slider":
            comp["fields"]["fillRect"] = ref(base + "progressAnimation/fillArea/fill", "RectTransform")
    for ch in n.get("children", []):
        fix_slider_refs(ch, base)


def pass_item():
    root = {"name": "PuzzlePassItem", "layer": "UI",
            "rect": shop.rect((0, 0), (CELL_W, CELL_H), (0, 1), (0, 1)),
            "components": [{"type": "PuzzlePassItemLogic", "fields": dict({"isFullScene": False}, **item_fields(""))}],
            "children": item_children(1)}
    fix_slider_refs(root, "")
    return root


def award_item():
    fields = {"ItemRewardNode": ref("ItemRewardNode"), "SpecialRewardNode": ref("SpecialRewardNode"),
              "ProsNumsNode": ref("ProsNumsNode"), "ProsNumsText": ref("ProsNumsNode/ProsNumsText", "Text"),
              "ItemIcon": ref("ItemRewardNode/ItemIcon", "Image"), "ItemText": ref("ItemRewardNode/ItemText", "Text"),
              "CellNode": ref("SpecialRewardNode"), "SpecialIconBg": ref("SpecialRewardNode/SpecialIconBg", "Image"),
              "SpecialIcon": ref("SpecialRewardNode/SpecialIcon", "Image"),
              "SpecialPortrait": ref("SpecialRewardNode/SpecialIcon/SpecialPortrait", "Image"),
              "SpecialText": ref("SpecialRewardNode/SpecialText", "Text")}
    return {"name": "ProsperityAwardItem", "layer": "UI", "rect": shop.rect((0, 0), (150, 64)),
            "components": [{"type": "ProsperityAwardItemLogic", "fields": fields}],
            "children": [
                node("ItemRewardNode", (0, 0), (150, 64), None, [
                    node("ItemIcon", (-30, 0), (60, 60), [dict(img("common_gold_small_new"), fields={"sprite": "common_gold_small_new", "color": WHITE, "raycastTarget": False, "preserveAspect": True})]),
                    node("ItemText", (36, -6), (76, 34), [txt(24, INK, 3)])]),
                node("SpecialRewardNode", (0, 0), (120, 90), None, [
                    node("SpecialIconBg", (0, 0), (110, 86), [img(None, "#FFFFFF66")]),
                    # a character's face, laid over its round backdrop and sized with it
                    node("SpecialIcon", (0, 4), (80, 80), [img(None)], [
                        dict(node("SpecialPortrait", (0, 0), (0, 0), [img(None)], active=False),
                             rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0],
                                   "size": [0, 0]})]),
                    node("SpecialText", (0, -36), (120, 26), [txt(18, INK)])], active=False),
                node("ProsNumsNode", (36, 30), (40, 26), None, [node("ProsNumsText", (0, 0), (40, 26), [txt(16, INK)])],
                     active=False)]}


def pass_view(p):
    logic = {1: "PuzzlePassViewLogic", 2: "PuzzlePassView2Logic", 3: "PuzzlePassView3Logic"}[p]
    pre = "ui_puzzlepass%d_" % p
    slot_base = "ContentBg/BigRewardItem/"
    big = node("BigRewardItem", (0, -368), (CELL_W, CELL_H),
               [{"type": "PuzzlePassItemLogic", "fields": dict({"isFullScene": False}, **item_fields(slot_base))}],
               item_children(p, "ContentBg/BigRewardItem"))
    fix_slider_refs(big, slot_base)
    bar = node("progressBar", (10, 0), (340, 34), [
        img("ui_puzzlepass_bar_bg"),
        {"type": "Slider", "fields": {"fillRect": ref("ContentBg/progressNode/progressBar/fillArea/fill", "RectTransform"),
                                      "interactable": False}},
        {"type": "SliderAnimation"}], [
        node("fillArea", (0, 0), (332, 26), None, [node("fill", (0, 0), (0, 0), [img(pre + "bar_fill")], anchor=(0, 0))]),
        label("progressText", (0, 1), (320, 30), 22, WHITE)])
    progress = node("progressNode", (0, 330), (540, 90), [anim(["puzzlePassProgressNode1_ani", "puzzlePassProgressNode2_ani"])], [
        ani_btn("curLevelBtn", (-226, 0), (80, 80), "icon_puzzle_1", logic, "OnClickCurLevelBtn"),
        bar,
        node("levelBadge", (226, 0), (80, 80), [img(pre + "level_bg")], [
            shop.rimmed_label("nextLevelText", (0, -2), (60, 40), 28),
            dict(shop.rimmed_label("nextLevelTextCopy", (0, -2), (60, 40), 28), active=False)]),
    ])
    golden_btn = ani_btn("GetPassBtn", (150, 262), (230, 62), pre + "golden_btn", logic, "OnClickBuyPermitBtn", [
        # The icon stays off the pill's round left end (also at the top of its bob), clear of the caption.
        node("goldenPassIcon", (-80, 4), (40, 34), [img(pre + "big_icon" if p != 1 else "ui_puzzlepass1_crown"),
                                                    anim(["GoldenPassIcon_idle1_ani", "GoldenPassIcon_idle2_ani"])]),
        # a dark caption: white would fade into the gold
        label("GoldenPassText", (28, 2), (150, 50), 22, INK)])
    golden_btn["children"][0]["components"][0]["fields"]["preserveAspect"] = True
    content = node("ContentBg", (0, -50), (PANEL_W, PANEL_H), None, [
        node("panelTop", (0, PANEL_H / 4), (PANEL_W, PANEL_H / 2), [img(pre + "panel_top", raycast=True)]),
        node("panelBottom", (0, -PANEL_H / 4), (PANEL_W, PANEL_H / 2), [img(pre + "panel_bottom", raycast=True)]),
        node("title", (0, 470), (440, 84), [img(pre + "title")], [label("TitleText", (0, 4), (400, 64), 36, WHITE)]),
        ani_btn("CloseBtn", (268, 470), (60, 60), "ui_puzzlepass_btn_close", logic, "OnClickClose"),
        ani_btn("HelpBtn", (-262, 470), (56, 56), "ui_puzzlepass_btn_help", logic, "OnClickHelpBtn"),
        node("countDown", (0, 400), (300, 40), None, [
            node("clock", (-120, 0), (34, 34), [img("ui_puzzlepass_clock")]),
            label("countDownTimeText", (16, 0), (220, 36), 26)]),
        progress,
        node("freeTag", (-150, 262), (200, 50), [img(pre + "free_tag")], [label("FreeText", (0, 2), (180, 44), 26, WHITE)]),
        golden_btn,
        # pivoted at its top, so the content's local y is the scroll offset the big-reward slot reads; four
        # rows tall, so a list scrolled to a level rests on whole rows
        node("TableView", (0, 225), (CELL_W, 4 * CELL_H), [
            {"type": "RectMask2D"}, shop.press_catcher(),
            {"type": "ScrollRect", "fields": {"content": ref("ContentBg/TableView/Content"), "horizontal": False,
                                              "movementType": 1,
                                              "onValueChanged": [
                                                  {"target": "ContentBg/TableView", "comp": "BaseTableView", "method": "onEventScroll"},
                                                  {"target": "", "comp": logic, "method": "OnScrollListener"}]}},
            {"type": "BaseTableView", "fields": {"m_parentItem": ref("ContentBg/TableView/Content"),
                                                 "m_itemTemplate": ref("ContentBg/TableView/Template")}}], [
            node("Content", (0, 0), (CELL_W, 0), None, anchor=(0, 1), pivot=(0, 1)),
            node("Template", (0, 0), (10, 10), active=False)], pivot=(0.5, 1)),
        big,
        # the foot row stands on the panel's face, clear of its rim below and the big-reward cards above
        ani_btn("BuyOneLevelBtn", (-195, FOOT_Y), (180, 64), "ui_puzzlepass_btn_buy", logic, "OnClickBuyLevelBtn",
                [label("BuyOneLevelText", (0, 3), (164, 52), 22, WHITE)], 1),
        ani_btn("BuyAllLevelBtn", (0, FOOT_Y), (180, 64), "ui_puzzlepass_btn_buy", logic, "OnClickBuyLevelBtn",
                [label("BuyAllLevelText", (0, 3), (164, 52), 22, WHITE)], 2),
        ani_btn("EnterLevelBtn", (195, FOOT_Y), (180, 64), "ui_puzzlepass_btn_enter", logic, "OnClickEnterLevelBtn",
                [label("EnterLevelText", (0, 3), (164, 52), 24, WHITE)]),
        node("coinEndPosNode", (-150, 560), (40, 40)),
        node("propEndPosNode", (195, FOOT_Y), (40, 40)),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"),
              "TitleText": ref("ContentBg/title/TitleText", "Text"),
              "BuyOneLevelText": ref("ContentBg/BuyOneLevelBtn/BuyOneLevelText", "Text"),
              "BuyAllLevelText": ref("ContentBg/BuyAllLevelBtn/BuyAllLevelText", "Text"),
              "EnterLevelText": ref("ContentBg/EnterLevelBtn/EnterLevelText", "Text"),
              "FreeText": ref("ContentBg/freeTag/FreeText", "Text"),
              "GoldenPassText": ref("ContentBg/GetPassBtn/GoldenPassText", "Text"),
              "GetPassBtn": ref("ContentBg/GetPassBtn", "AniButton"), "CloseBtn": ref("ContentBg/CloseBtn", "AniButton"),
              "TableView": ref("ContentBg/TableView", "BaseTableView"),
              "TableViewContent": ref("ContentBg/TableView/Content", "RectTransform"),
              "progressNode": ref("ContentBg/progressNode/progressBar", "SliderAnimation"),
              "progressText": ref("ContentBg/progressNode/progressBar/progressText", "Text"),
              "nextLevelText": ref("ContentBg/progressNode/levelBadge/nextLevelText", "Text"),
              "nextLevelTextCopy": ref("ContentBg/progressNode/levelBadge/nextLevelTextCopy", "Text"),
              "countDownTimeText": ref("ContentBg/countDown/countDownTimeText", "Text"),
              "BigRewardItemLogic": ref("ContentBg/BigRewardItem", "PuzzlePassItemLogic"),
              "goldenPassIconAnim": ref("ContentBg/GetPassBtn/goldenPassIcon", "Animation"),
              "progressNodeAnim": ref("ContentBg/progressNode", "Animation"),
              "coinEndPosNode": ref("ContentBg/coinEndPosNode"), "propEndPosNode": ref("ContentBg/propEndPosNode")}
    name = {1: "PuzzlePassView", 2: "PuzzlePassView2", 3: "PuzzlePassView3"}[p]
    return {"name": name, "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def buy_level_view():
    logic = "PuzzlePassBuyLevelViewLogic"
    content = node("ContentBg", (0, 0), (520, 560), [img("ui_puzzlepass_popup_panel")], [
        node("title", (0, 250), (440, 84), [img("ui_puzzlepass1_title")], [label("titleTxt", (0, 4), (400, 64), 34, WHITE)]),
        ani_btn("CloseBtn", (232, 250), (60, 60), "ui_puzzlepass_btn_close", logic, "OnClickClose"),
        label("lbContent", (0, 120), (440, 110), 28),
        node("curLevel", (-120, -20), (110, 110), [img("ui_puzzlepass1_level_bg")], [shop.rimmed_label("curLevelText", (0, -3), (80, 50), 36)]),
        node("arrow", (0, -20), (60, 50), [img("ui_puzzlepass_arrow")]),
        node("nextLevel", (120, -20), (110, 110), [img("ui_puzzlepass1_level_bg")], [shop.rimmed_label("nextLevelText", (0, -3), (80, 50), 36)]),
        ani_btn("buyBtn", (0, -185), (240, 84), "ui_puzzlepass_btn_buy", logic, "OnClickBuyBtn",
                [label("buyBtnText", (0, 3), (220, 64), 34, WHITE)]),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"), "titleTxt": ref("ContentBg/title/titleTxt", "Text"),
              "lbContent": ref("ContentBg/lbContent", "Text"), "curLevelText": ref("ContentBg/curLevel/curLevelText", "Text"),
              "nextLevelText": ref("ContentBg/nextLevel/nextLevelText", "Text"), "buyBtn": ref("ContentBg/buyBtn", "AniButton"),
              "buyBtnText": ref("ContentBg/buyBtn/buyBtnText", "Text")}
    return {"name": "PuzzlePassBuyLevelView", "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def buy_permit_view(p):
    logic = {1: "PuzzlePassBuyPermitViewLogic", 2: "PuzzlePassBuyPermitView2Logic", 3: "PuzzlePassBuyPermitView3Logic"}[p]
    clip = "PuzzlePassBuyPermitView_buy_ani" if p == 1 else "PuzzlePassBuyPermitView2_buy_ani"
    pre = "ui_puzzlepass%d_" % p
    success = node("successNode", (0, 0), (560, 760), [img(None, "#FFF4D6FF", True),
                                                       {"type": "Button", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickClose"}]}}], [
        node("glow", (0, 150), (300, 300), [img("ui_puzzlepass_success_glow")]),
        node("crown", (0, 150), (220, 180), [img(pre + "crown")]),
        label("buySuccessTitle", (0, 0), (480, 60), 36),
        label("buySuccessDes", (0, -70), (480, 40), 26),
        label("buySuccessDes2", (0, -115), (480, 40), 26),
        label("buySuccessDes3", (0, -160), (480, 40), 26),
        label("ClickText", (0, -320), (480, 40), 24, "#8C6A4AFF"),
    ], active=False)
    for n, text in zip(success["children"][2:6], ["Golden pass unlocked!", "Every golden reward of your levels",
                                                   "can be claimed now,", "and the ones still to come."]):
        n["components"][0]["fields"]["text"] = text
    content = node("ContentBg", (0, 0), (560, 760), [img("ui_puzzlepass_permit_panel"), anim([clip])], [
        node("title", (0, 350), (440, 84), [img(pre + "title")], [label("titleText", (0, 4), (400, 64), 34, WHITE)]),
        node("crown", (0, 170), (220, 180), [img(pre + "crown")]),
        label("contentText", (0, -10), (470, 150), 28),
        ani_btn("previewBtn", (0, -150), (64, 64), "ui_puzzlepass_eye", logic, "OnClickPreviewBtn"),
        ani_btn("buyBtn", (0, -270), (260, 88), "ui_puzzlepass_btn_buy", logic, "OnClickBuyBtn",
                [label("buyBtnText", (0, 3), (240, 66), 34, WHITE)]),
        success,
        ani_btn("CloseBtn", (252, 350), (60, 60), "ui_puzzlepass_btn_close", logic, "OnClickClose"),
    ])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "GrayBg": ref("GrayBg", "RectTransform"),
              "ContentBg": ref("ContentBg", "RectTransform"), "titleText": ref("ContentBg/title/titleText", "Text"),
              "contentText": ref("ContentBg/contentText", "Text"), "buyBtn": ref("ContentBg/buyBtn", "AniButton"),
              "buyBtnText": ref("ContentBg/buyBtn/buyBtnText", "Text"),
              "purchaseSuccessAnim": ref("ContentBg", "Animation"),
              "ClickText": ref("ContentBg/successNode/ClickText", "Text"),
              "buySuccessTitle": ref("ContentBg/successNode/buySuccessTitle", "Text"),
              "buySuccessDes": ref("ContentBg/successNode/buySuccessDes", "Text"),
              "buySuccessDes2": ref("ContentBg/successNode/buySuccessDes2", "Text"),
              "buySuccessDes3": ref("ContentBg/successNode/buySuccessDes3", "Text")}
    name = {1: "PuzzlePassBuyPermitView", 2: "PuzzlePassBuyPermitView2", 3: "PuzzlePassBuyPermitView3"}[p]
    return {"name": name, "layer": "UI", "components": [{"type": logic, "fields": fields}],
            "children": [grey(), content]}


def help_view():
    logic = "PuzzlePassHelpViewLogic"
    steps = []
    for i, (text, picture, x, y) in enumerate([("CollectCoinsText", "puzzlePassIcon", -130, 150),
                                              ("IncreaseListanceText", "listanceImage", 130, 150),
                                              ("GetRewardsText", "getRewardImage", -130, -150),
                                              ("buyGolderPassText", "goldenPassImage", 130, -150)]):
        sprite = "ui_puzzlepass1_helpview_image%d" % (i + 1) if i else "ui_puzzlepass1_helpview_image1"
        steps.append(node("step%d" % (i + 1), (x, y), (240, 270), None, [
            node(picture, (0, 40), (200, 150), [img(sprite)]),
            label(text, (0, -90), (236, 80), 22)]))
    # The help stands over the pass screen's head: its title and close sit on the pass's own (ContentBg at
    # (0, -50), title and close at y 470 there), and the panel is as wide as the pass's and reaches above it,
    # so neither the pass's title nor its close shows behind the help.
    content = node("ContentBg", (0, 60), (PANEL_W, 820), [img("ui_puzzlepass_popup_panel")], [
        node("title", (0, 360), (440, 84), [img("ui_puzzlepass1_title")], [
            node("CompleteImg", (0, 2), (200, 56), [img("complete_en")], active=False),
            node("TitleText", (0, 4), (400, 60), [shop.txt(34, WHITE, 4, "How it works")])]),
        ani_btn("CloseBtn", (268, 360), (60, 60), "ui_puzzlepass_btn_close", logic, "OnClickClose"),
    ] + steps + [label("ClickText", (0, -370), (480, 40), 24, "#8C6A4AFF")])
    fields = {"isFullScene": False, "isPop": True, "isBackPressed": True, "CompleteImg": ref("ContentBg/title/CompleteImg", "Image"),
              "anim": ref("", "Animation"),
              "buyGolderPassText": ref("ContentBg/step4/buyGolderPassText", "Text"),
              "CollectCoinsText": ref("ContentBg/step1/CollectCoinsText", "Text"),
              "IncreaseListanceText": ref("ContentBg/step2/IncreaseListanceText", "Text"),
              "GetRewardsText": ref("ContentBg/step3/GetRewardsText", "Text"),
              "ClickText": ref("ContentBg/ClickText", "Text"),
              "puzzlePassIcon": ref("ContentBg/step1/puzzlePassIcon", "Image"),
              "listanceImage": ref("ContentBg/step2/listanceImage", "Image"),
              "getRewardImage": ref("ContentBg/step3/getRewardImage", "Image"),
              "goldenPassImage": ref("ContentBg/step4/goldenPassImage", "Image")}
    # "Tap to continue": a tap anywhere outside the close button closes the help as well (the panel and
    # its pictures take no taps, so they reach the backdrop).
    backdrop = grey()
    backdrop["components"].insert(1, {"type": "Button", "fields": {"onClick": [
        {"target": "", "comp": logic, "method": "OnClickClose"}]}})
    return {"name": "PuzzlePassHelpView", "layer": "UI",
            "components": [{"type": logic, "fields": fields},
                           anim(["PuzzlePassHelpView_begin_ani", "PuzzlePassHelpView_over_ani"])],
            "children": [backdrop, content]}


def icon():
    logic = "PuzzlePassIconLogic"
    pics = [node("passIcon%d" % p, (0, 8), (84, 84), [img("ui_puzzlepass%d_big_icon" % p if p != 1 else "icon_puzzle_1")],
                 active=p == 1) for p in (1, 2, 3)]
    children = [node("iconGroup", (0, 0), (96, 96), [anim(["PuzzlePassIcon_shouji_ani"])], pics + [
                    node("starImage", (28, -12), (30, 30), [img("ui_puzzlepass1_level_bg")])]),
                node("RedImage", (38, 38), (26, 26), [img("ui_puzzlepass_red_point"), anim(["PuzzlePassIcon_red_ani"], "PuzzlePassIcon_red_ani")],
                     active=False),
                node("timeBg", (0, -44), (120, 30), [img("ui_piggy_icon_time_bg")], [label("countDownTimeText", (0, 1), (114, 26), 18, WHITE)])]
    fields = {"BtnIcon": ref("", "AniButton"), "countDownTimeText": ref("timeBg/countDownTimeText", "Text"),
              "RedImage": ref("RedImage"), "notGotRewardAnim": ref("RedImage", "Animation"),
              "puzzlePassCollectAnim": ref("iconGroup", "Animation"),
              "puzzleIconList": [ref("iconGroup/passIcon%d" % p) for p in (1, 2, 3)],
              "starImage": ref("iconGroup/starImage", "Image")}
    comps = [img("ui_puzzlepass1_icon_bg", WHITE, True),
             {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": logic, "method": "OnClickUI"}]}},
             offer.anim(["TopUIView_pig_begin_ani"]), {"type": logic, "fields": dict({"isFullScene": False}, **fields)}]
    return {"name": "PuzzlePassIcon", "layer": "UI", "rect": shop.rect((0, 0), (96, 96)), "components": comps,
            "children": children}


# ---- clips

def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def clip(name, length, curves, wrap="Once"):
    return {"name": name, "frameRate": 30, "wrapMode": wrap, "length": length, "curves": curves}


def scale(path, keys):
    return [curve(path, "localScale.x", keys), curve(path, "localScale.y", keys)]


def clips():
    pop = [[0, 1], [0.15, 1.15], [0.3, 1]]
    return [
        clip("PuzzlePassItemShow_ani", 0.25, scale("", [[0, 0.6], [0.18, 1.06], [0.25, 1]])),
        clip("PuzzlePassItemHide_ani", 0.2, scale("", [[0, 1], [0.2, 0.6]])),
        clip("PuzzlePassLockShake_ani", 0.5, [curve("", "localEulerAngles.z", [[0, 0], [0.1, 14], [0.2, -14], [0.3, 9],
                                                                                 [0.4, -4], [0.5, 0]])]),
        clip("puzzlePassProgressNode1_ani", 0.5, scale("levelBadge", [[0, 1], [0.25, 1.25], [0.5, 1]])),
        clip("puzzlePassProgressNode2_ani", 0.3, scale("curLevelBtn", pop)),
        clip("GoldenPassIcon_idle1_ani", 1.6, [curve("", "localEulerAngles.z", [[0, 0], [0.4, 8], [0.8, 0], [1.2, -8], [1.6, 0]])],
             "Loop"),
        clip("GoldenPassIcon_idle2_ani", 1.6, scale("", [[0, 1], [0.8, 1.08], [1.6, 1]]), "Loop"),
        clip("PuzzlePassIcon_shouji_ani", 0.6, scale("", [[0, 1], [0.15, 1.2], [0.3, 0.92], [0.45, 1.05], [0.6, 1]])),
        clip("PuzzlePassIcon_red_ani", 1.0, scale("", [[0, 1], [0.5, 1.2], [1.0, 1]]), "Loop"),
        clip("PuzzlePassBuyPermitView_buy_ani", 0.6, [curve("successNode", "active", [[0, 1]]), curve("CloseBtn", "active", [[0, 0]]),
                                                       curve("buyBtn", "active", [[0, 0]]), curve("previewBtn", "active", [[0, 0]])] +
             scale("successNode/crown", [[0, 0.3], [0.4, 1.15], [0.6, 1]])),
        clip("PuzzlePassBuyPermitView2_buy_ani", 0.7, [curve("successNode", "active", [[0, 1]]), curve("CloseBtn", "active", [[0, 0]]),
                                                        curve("buyBtn", "active", [[0, 0]]), curve("previewBtn", "active", [[0, 0]])] +
             scale("successNode/crown", [[0, 0.3], [0.3, 1.2], [0.5, 0.95], [0.7, 1]])),
        clip("PuzzlePassHelpView_begin_ani", 0.3, scale("ContentBg", [[0, 0.6], [0.2, 1.05], [0.3, 1]])),
        clip("PuzzlePassHelpView_over_ani", 0.2, scale("ContentBg", [[0, 1], [0.08, 1.04], [0.2, 0.6]])),
    ]


def main():
    shop_data.write_all(ROOT)
    write_pictures()
    shop.write_json("Prefab/PuzzlePass/PuzzlePassItem.json", pass_item())
    shop.write_json("Prefab/PuzzlePass/ProsperityAwardItem.json", award_item())
    for p in (1, 2, 3):
        suffix = "" if p == 1 else str(p)
        shop.write_json("Prefab/PuzzlePass/PuzzlePassView%s.json" % suffix, pass_view(p))
        shop.write_json("Prefab/PuzzlePass/PuzzlePassBuyPermitView%s.json" % suffix, buy_permit_view(p))
    shop.write_json("Prefab/PuzzlePass/PuzzlePassBuyLevelView.json", buy_level_view())
    shop.write_json("Prefab/PuzzlePass/PuzzlePassHelpView.json", help_view())
    shop.write_json("Prefab/Home/Icons/PuzzlePassIcon.json", icon())
    for c in clips():
        shop.write_json(ANIM + c["name"] + ".json", c)


if __name__ == "__main__":
    main()
