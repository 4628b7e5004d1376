#!/usr/bin/python3
"""Writes the pictures of the word game's help pages (the output is committed; run again only to change
them):

  data/Atlas/ui_common/ui_settings_help_1.png   make words: a swipe across the letter wheel fills a row
  data/Atlas/ui_common/ui_settings_help_2.png   bonus words: a word off the board goes to the bonus bar
  data/Atlas/ui_common/ui_settings_help_3.png   boosters: the hint, finger and lightning buttons, with the
                                                level's own booster pictures (data/Atlas/ui_game)
  data/Atlas/ui_common/ui_settings_help_4.png   your town: stars from the levels build the café
  data/Atlas/ui_common/ui_settings_help_dot_{on,off}.png   the page dots under them: the shown page, the others
  data/Atlas/ui_moneyforskin/ui_money_for_skin_help.png   the decoration shop's rules: the themes open one by
                                                one as the town grows, and a building's looks are bought one
                                                by one, for coins, gems or stars

Each is a 300 x 260 card in the help panel's colours, drawn at twice the size with PIL and scaled down
(Debian: python3-pil, fonts-dejavu-core; run with /usr/bin/python3). The boosters' pictures are the
level buttons' (data/Atlas/ui_game), the coin and the star the game's own icons (data/Atlas/ui_common).
The same inputs give the same bytes. After adding a picture, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import importlib.util
import math
import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("uiart", os.path.join(HERE, "..", "uiart", "make_ui_art.py"))
uiart = importlib.util.module_from_spec(spec)
spec.loader.exec_module(uiart)
ATLAS = os.path.join(uiart.ROOT, "data", "Atlas", "ui_common")
LEVEL_ATLAS = os.path.join(uiart.ROOT, "data", "Atlas", "ui_game")  # the level screen's buttons
SHOP_ATLAS = os.path.join(uiart.ROOT, "data", "Atlas", "ui_moneyforskin")  # the decoration shop's own art
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

W, H = 300, 260
S = 2  # drawn at twice the size, then scaled down
INK = (90, 58, 30)
CARD, RIM = (255, 236, 200), (214, 160, 100)
TILE, TILE_RIM, EMPTY = (255, 255, 255), (200, 150, 90), (236, 214, 180)
WHEEL, WHEEL_RIM = (255, 250, 238), (214, 160, 100)
PATH = (70, 150, 230)
GOLD, GREEN, ORANGE = (246, 190, 40), (92, 184, 82), (240, 140, 50)


def font(size):
    return ImageFont.truetype(FONT, size * S)


def canvas(w=W, h=H):
    """The card every page draws on: a rim and a soft top light."""
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * S - 1, h * S - 1), 28 * S, fill=RIM + (255,))
    d.rounded_rectangle((4 * S, 4 * S, w * S - 1 - 4 * S, h * S - 1 - 4 * S), 24 * S, fill=CARD + (255,))
    d.rounded_rectangle((10 * S, 10 * S, w * S - 1 - 10 * S, h * S // 2), 20 * S,
                        fill=tuple(min(255, c + 10) for c in CARD) + (255,))
    return img, d


def letter(d, cx, cy, ch, size, colour=INK):
    d.text((cx * S, cy * S), ch, font=font(size), fill=colour + (255,), anchor="mm")


def tile(d, x, y, size, ch=None, colour=TILE):
    """A board square (x, y its top-left corner) with its letter, or empty."""
    d.rounded_rectangle((x * S, y * S, (x + size) * S, (y + size) * S), 6 * S,
                        fill=(colour if ch else EMPTY) + (255,), outline=TILE_RIM + (255,), width=2 * S)
    if ch:
        letter(d, x + size / 2, y + size / 2 + 1, ch, int(size * 0.6))


def paste_icon(img, name, cx, cy, size, atlas=ATLAS):
    icon = Image.open(os.path.join(atlas, name + ".png")).convert("RGBA").resize((size * S, size * S), Image.LANCZOS)
    img.alpha_composite(icon, (int((cx - size / 2) * S), int((cy - size / 2) * S)))


def wheel(img, d, cx, cy, r, letters, path):
    """The letter wheel with its letters round the rim; `path` (indices) is the finger's swipe across them."""
    d.ellipse(((cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S), fill=WHEEL + (255,),
              outline=WHEEL_RIM + (255,), width=3 * S)
    spots = []
    for i, _ in enumerate(letters):
        a = -math.pi / 2 + 2 * math.pi * i / len(letters)
        spots.append((cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)))
    if path:
        d.line([(x * S, y * S) for x, y in (spots[i] for i in path)], fill=PATH + (255,), width=7 * S, joint="curve")
    for i, (ch, (x, y)) in enumerate(zip(letters, spots)):
        on = i in path
        rr = r * 0.24
        # a letter the swipe has not taken still sits on its own disc: a bare glyph on the wheel reads
        # as a stray mark, not as one of the wheel's letters
        d.ellipse(((x - rr) * S, (y - rr) * S, (x + rr) * S, (y + rr) * S),
                  fill=(PATH if on else EMPTY) + (255,), outline=None if on else WHEEL_RIM + (255,), width=2 * S)
        letter(d, x, y + 1, ch, int(r * 0.3), (255, 255, 255) if on else INK)
    if len(path) >= 2:
        # the swipe's way: a head on its last stretch, pointing into the last letter
        (x0, y0), (x1, y1) = spots[path[-2]], spots[path[-1]]
        a = math.atan2(y1 - y0, x1 - x0)
        tx, ty = x1 - (r * 0.24 + 2) * math.cos(a), y1 - (r * 0.24 + 2) * math.sin(a)
        head = [(tx, ty), (tx - 16 * math.cos(a - 0.55), ty - 16 * math.sin(a - 0.55)),
                (tx - 16 * math.cos(a + 0.55), ty - 16 * math.sin(a + 0.55))]
        d.polygon([(px * S, py * S) for px, py in head], fill=PATH + (255,))
    return spots


def arrow(d, x0, y0, x1, y1, colour=ORANGE):
    d.line((x0 * S, y0 * S, x1 * S, y1 * S), fill=colour + (255,), width=6 * S)
    a = math.atan2(y1 - y0, x1 - x0)
    head = [(x1, y1), (x1 - 14 * math.cos(a - 0.5), y1 - 14 * math.sin(a - 0.5)),
            (x1 - 14 * math.cos(a + 0.5), y1 - 14 * math.sin(a + 0.5))]
    d.polygon([(px * S, py * S) for px, py in head], fill=colour + (255,))


def make_words():
    img, d = canvas()
    # the board: CAT across, its C starting a word down
    for i, ch in enumerate("CAT"):
        tile(d, 99 + i * 34, 18, 32, ch)
    for i in range(1, 3):
        tile(d, 99, 18 + i * 34, 32)
    # the swipe C, A, T across the wheel, starting at the top and read round it as the word
    wheel(img, d, 150, 184, 60, "CATO", [0, 1, 2])
    return img


def bonus_words():
    img, d = canvas()
    # a word that is no word of the board flies into the bonus bar
    for i, ch in enumerate("TAB"):
        tile(d, 30 + i * 40, 40, 38, ch, (255, 246, 210))
    arrow(d, 160, 59, 214, 59)
    d.ellipse((222 * S, 26 * S, 288 * S, 92 * S), fill=(150, 100, 210, 255), outline=(110, 70, 170, 255), width=3 * S)
    letter(d, 255, 60, "+1", 24, (255, 255, 255))
    # the bar fills towards its reward
    d.rounded_rectangle((30 * S, 142 * S, 220 * S, 172 * S), 15 * S, fill=EMPTY + (255,), outline=TILE_RIM + (255,), width=2 * S)
    d.rounded_rectangle((33 * S, 145 * S, 140 * S, 169 * S), 12 * S, fill=(150, 100, 210, 255))
    letter(d, 125, 157, "3/5", 18, INK)
    paste_icon(img, "icon_coin", 252, 157, 60)
    letter(d, 150, 218, "TAB  BAT  STAB", 20, (150, 100, 210))
    return img


def boosters():
    img, d = canvas()
    # the level's booster buttons' own pictures, each on a disc of its item's colour
    for i, (name, colour) in enumerate((("ui_game_booster_hint", (80, 170, 120)), ("ui_game_booster_finger", (200, 80, 110)),
                                        ("ui_game_booster_lightning", (70, 140, 230)))):
        cx = 60 + i * 90
        d.ellipse(((cx - 38) * S, 52 * S, (cx + 38) * S, 128 * S), fill=colour + (255,),
                  outline=tuple(int(c * 0.7) for c in colour) + (255,), width=3 * S)
        paste_icon(img, name, cx, 90, 66, LEVEL_ATLAS)
    # below, a board row opened by them: one letter each
    for i, ch in enumerate("HELP"):
        tile(d, 78 + i * 38, 170, 36, ch if i in (0, 2) else None, (255, 246, 210))
    arrow(d, 60, 140, 92, 166)
    return img


def town():
    img, d = canvas()
    # stars from the levels ...
    for i in range(3):
        paste_icon(img, "icon_star", 48 + i * 30, 70 - (i % 2) * 16, 46)
    arrow(d, 140, 72, 172, 110)
    # ... build the café: a house with a striped awning and a door
    x0, y0, w, h = 160, 120, 110, 90
    d.rectangle((x0 * S, y0 * S, (x0 + w) * S, (y0 + h) * S), fill=(255, 250, 238, 255), outline=INK + (255,), width=2 * S)
    d.polygon([((x0 - 10) * S, y0 * S), ((x0 + w / 2) * S, (y0 - 44) * S), ((x0 + w + 10) * S, y0 * S)],
              fill=(225, 80, 60, 255), outline=INK + (255,))
    for k in range(5):
        colour = (225, 80, 60) if k % 2 == 0 else (255, 255, 255)
        d.rectangle(((x0 + k * w / 5) * S, y0 * S, (x0 + (k + 1) * w / 5) * S, (y0 + 16) * S), fill=colour + (255,))
    d.rectangle(((x0 + 42) * S, (y0 + 46) * S, (x0 + 68) * S, (y0 + h) * S), fill=(160, 100, 50, 255))
    d.rectangle(((x0 + 10) * S, (y0 + 32) * S, (x0 + 34) * S, (y0 + 56) * S), fill=(150, 200, 240, 255), outline=INK + (255,))
    d.rectangle(((x0 + 76) * S, (y0 + 32) * S, (x0 + 100) * S, (y0 + 56) * S), fill=(150, 200, 240, 255), outline=INK + (255,))
    # the sea below it
    d.rounded_rectangle((24 * S, 222 * S, 276 * S, 240 * S), 9 * S, fill=(110, 180, 230, 255))
    d.rectangle((20 * S, (y0 + h) * S, 280 * S, (y0 + h + 4) * S), fill=GREEN + (255,))
    return img


DECO_W, DECO_H = 300, 200
# the shop's themes in its list's colours (tools/skinart/make_skin_shop_art.py)
THEME_COLOURS = ((90, 150, 70), (80, 130, 190), (180, 110, 60))
# one building's looks: (wall, roof, awning stripe)
LOOKS = (((255, 250, 238), (225, 80, 60), (225, 80, 60)), ((220, 236, 250), (70, 120, 200), (90, 160, 220)),
         ((255, 236, 170), (150, 90, 190), (240, 150, 60)))


def shade(colour, by):
    return tuple(max(0, min(255, c + by)) for c in colour)


def house(d, x0, y0, w, h, look):
    """A small café: roof, striped awning, two windows and a door, (x0, y0) the top-left of its walls."""
    wall, roof, stripe = look
    d.rectangle((x0 * S, y0 * S, (x0 + w) * S, (y0 + h) * S), fill=wall + (255,), outline=INK + (255,), width=2 * S)
    d.polygon([((x0 - 7) * S, y0 * S), ((x0 + w / 2) * S, (y0 - 30) * S), ((x0 + w + 7) * S, y0 * S)],
              fill=roof + (255,), outline=INK + (255,))
    for k in range(4):
        colour = stripe if k % 2 == 0 else (255, 255, 255)
        d.rectangle(((x0 + k * w / 4) * S, y0 * S, (x0 + (k + 1) * w / 4) * S, (y0 + 11) * S), fill=colour + (255,))
    d.rectangle(((x0 + w / 2 - 8) * S, (y0 + h - 26) * S, (x0 + w / 2 + 8) * S, (y0 + h) * S), fill=(160, 100, 50, 255))
    for wx in (x0 + 4, x0 + w - 16):
        d.rectangle((wx * S, (y0 + 20) * S, (wx + 12) * S, (y0 + 32) * S), fill=(150, 200, 240, 255),
                    outline=INK + (255,), width=S)


def decorate():
    img, d = canvas(DECO_W, DECO_H)
    # the themes along the top: the first is open, the next ones still locked until the town grows
    for i, colour in enumerate(THEME_COLOURS):
        x0 = 22 + i * 88
        if i:  # a locked theme shows its colour faded
            colour = tuple((c + g) // 2 for c, g in zip(colour, (190, 180, 170)))
        d.rounded_rectangle((x0 * S, 16 * S, (x0 + 80) * S, 46 * S), 10 * S, fill=colour + (255,),
                            outline=shade(colour, -60) + (255,), width=2 * S)
        if i == 0:
            d.rounded_rectangle(((x0 + 4) * S, 19 * S, (x0 + 76) * S, 30 * S), 6 * S, fill=shade(colour, 30) + (255,))
        else:
            paste_icon(img, "ui_money_for_skin_lock", x0 + 40, 31, 26, SHOP_ATLAS)
    # the open theme's building in three looks, each bought by itself for coins, gems or stars; the
    # first one bought already
    prices = (("icon_coin", "300"), ("icon_gem", "20"), ("icon_star", "3"))
    for i, (look, (icon, amount)) in enumerate(zip(LOOKS, prices)):
        cx = 58 + i * 92
        d.rounded_rectangle(((cx - 40) * S, 66 * S, (cx + 40) * S, 184 * S), 12 * S, fill=(255, 246, 228, 255),
                            outline=TILE_RIM + (255,), width=2 * S)
        house(d, cx - 26, 104, 52, 42, look)
        d.rectangle(((cx - 34) * S, 146 * S, (cx + 34) * S, 149 * S), fill=GREEN + (255,))
        tag = (cx - 37, 156, cx + 37, 178)
        d.rounded_rectangle(tuple(v * S for v in tag), 11 * S, fill=(255, 255, 255, 255), outline=TILE_RIM + (255,), width=S)
        # the icon and the amount centred on the tag as one, a clear gap between them
        size, gap = 18, 5
        words = d.textlength(amount, font=font(14)) / S
        left = cx - (size + gap + words) / 2
        paste_icon(img, icon, round(left + size / 2), 167, size)
        letter(d, left + size + gap + words / 2, 167, amount, 14)
        if i == 0:
            d.ellipse(((cx + 18) * S, 60 * S, (cx + 44) * S, 86 * S), fill=GREEN + (255,), outline=(255, 255, 255, 255), width=2 * S)
            paste_icon(img, "ui_common_tick", cx + 31, 73, 18)
    return img


def dot(size, fill, rim):
    img = Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse((0, 0, size * S - 1, size * S - 1), fill=fill + (255,), outline=rim + (255,), width=2 * S)
    return img.resize((size, size), Image.LANCZOS)


def main():
    pages = {"ui_settings_help_1": make_words, "ui_settings_help_2": bonus_words,
             "ui_settings_help_3": boosters, "ui_settings_help_4": town}
    for name, draw in pages.items():
        img = draw().resize((W, H), Image.LANCZOS)
        uiart.save_image(os.path.join(ATLAS, name + ".png"), img)
    uiart.save_image(os.path.join(SHOP_ATLAS, "ui_money_for_skin_help.png"),
                     decorate().resize((DECO_W, DECO_H), Image.LANCZOS))
    uiart.save_image(os.path.join(ATLAS, "ui_settings_help_dot_on.png"), dot(20, ORANGE, (200, 100, 30)))
    uiart.save_image(os.path.join(ATLAS, "ui_settings_help_dot_off.png"), dot(20, EMPTY, TILE_RIM))


if __name__ == "__main__":
    main()
