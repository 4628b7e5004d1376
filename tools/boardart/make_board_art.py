#!/usr/bin/python3
"""Writes the letter-cell art of the word puzzle (the output is committed; run again only to change it):

  data/Atlas/board_<style>/<style>_fang_empty_<lang>.png   an empty cell: a pale tile with a coloured rim
  data/Atlas/board_<style>/<style>_fang_<lang>.png         a filled cell: a solid tile of the style colour
  data/Atlas/board_<style>/<style>_wenhao_<lang>.png       the question mark drawn on a hidden cell
  data/Atlas/board_<style>/<style>_<lang>_<n>.png          letter glyph n of the language's glyph table

Styles are the level colour styles (blue, green, orange from the "Uilevel" bands, red for hard levels,
purple for the word-game-only build and the holiday line). Letters are pictures rendered once here from
DejaVu Sans Bold, so the game never draws a letter from a font. Cells are 100 x 100 pixels (one board
pitch); glyphs 84 x 84, white with a dark rim so they read on every tile colour.

Needs Python 3 with PIL (Debian: python3-pil) and fonts-dejavu-core. The output is reproducible: the
same inputs give the same bytes (no time stamps or metadata are written).
"""
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

STYLES = {
    "blue": (61, 127, 224),
    "green": (63, 174, 85),
    "orange": (240, 138, 36),
    "red": (217, 67, 58),
    "purple": (138, 79, 208),
}
# The languages the data pack offers, with the letters of their glyph tables in glyph-number order.
LANGUAGES = {
    "en": "abcdefghijklmnopqrstuvwxyz",
}
CELL = 100
GLYPH = 84
SCALE = 4  # drawn large, then reduced, for smooth edges


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def tile(fill, rim, rim_width):
    big = CELL * SCALE
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    inset = 3 * SCALE
    box = (inset, inset, big - inset - 1, big - inset - 1)
    d.rounded_rectangle(box, radius=16 * SCALE, fill=rim)
    w = rim_width * SCALE
    inner = (box[0] + w, box[1] + w, box[2] - w, box[3] - w)
    d.rounded_rectangle(inner, radius=(16 - rim_width) * SCALE, fill=fill)
    return img.resize((CELL, CELL), Image.LANCZOS)


def darker(rgb, f):
    return tuple(int(c * f) for c in rgb)


def glyph(text, size, colour, outline):
    big = size * SCALE
    font = ImageFont.truetype(FONT, int(big * 0.78))
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    left, top, right, bottom = d.textbbox((0, 0), text, font=font, stroke_width=3 * SCALE)
    x = (big - (right - left)) / 2 - left
    y = (big - (bottom - top)) / 2 - top
    d.text((x, y), text, font=font, fill=colour, stroke_width=3 * SCALE, stroke_fill=outline)
    return img.resize((size, size), Image.LANCZOS)


def main():
    for style, rgb in STYLES.items():
        folder = os.path.join(ROOT, "data", "Atlas", "board_" + style)
        for lang, letters in LANGUAGES.items():
            save(tile((255, 255, 255, 150), rgb + (255,), 5), os.path.join(folder, f"{style}_fang_empty_{lang}.png"))
            save(tile(rgb + (255,), darker(rgb, 0.7) + (255,), 4), os.path.join(folder, f"{style}_fang_{lang}.png"))
            save(glyph("?", GLYPH, (255, 255, 255, 255), darker(rgb, 0.55) + (255,)),
                 os.path.join(folder, f"{style}_wenhao_{lang}.png"))
            for n, letter in enumerate(letters, start=1):
                save(glyph(letter.upper(), GLYPH, (255, 255, 255, 255), (40, 40, 60, 255)),
                     os.path.join(folder, f"{style}_{lang}_{n}.png"))


if __name__ == "__main__":
    main()
