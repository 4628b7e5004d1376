#!/usr/bin/env python3
"""Writes the view framework's built-in art and sounds (the output is committed; run again only to
change them):

  data/Atlas/font_num_atlas/ui_combo_num_0..9.png   the combo digits (bold, orange, white outline)
  data/Atlas/font_num_atlas/ui_build_time_0..10.png the building-timer digits and the colon (10)
  data/Atlas/ui_common/ui_pop_panel.png              a pop-up's content panel, drawn at its size
  data/Atlas/ui_common/ui_reward_bubble.png          a reward bubble's panel, in a bubble's proportions
  data/Atlas/ui_common/ui_btn_round.png              a white rounded button, tinted by its image
  data/Atlas/ui_common/ui_tile_round.png             a white rounded square (a list tile's frame), tinted by its image
  data/Atlas/ui_common/ui_input_box.png              a text field's box: white with a tan rim, drawn at its size
  data/Atlas/ui_common/uimain_redpoint.png           the red dot of a button with news
  data/Atlas/ui_common/uimain_gameplay{normal,hard}.png  the play button of a normal and a hard stage
  data/Atlas/ui_common/ui_switch_{on,off}.png        a slide switch: green with the knob right, grey left
  data/Atlas/ui_common/ui_btn_arrow_{left,right}.png  a round step button: an orange button with a brown rim,
                                                       its lower part a shade darker, a white chevron outlined
  data/Atlas/ui_common/ui_fade_down.png              a white strip fading in from the top, laid over a list's
                                                       foot (tinted like the panel) so a cut line reads as more below
  data/Atlas/font_num_atlas/ui_combo_tip_word_0..6.png  the combo tip's word, warmer with each step
  data/Atlas/font_num_atlas/ui_combo_tip_num_0..9.png   the combo tip's digits (gold fill)
  data/Atlas/font_num_atlas/ui_combo_tip_num_bg_0..9.png  each digit's rim, laid over its fill
  data/Atlas/font_num_atlas/ui_combo_tip_mul.png        the multiplication sign of long combo numbers
  data/Audio/sound_button_click.wav                  the default click
  data/Audio/sound_UI_on.wav                         a pop-up opening

Digits are seven-segment glyphs, so their widths differ only for "1" and the colon, which the
number widgets' layouts rely on. Pure Python: no imaging library is needed, except for the combo
tip's pictures, which are rendered from DejaVu Sans Bold with PIL (Debian: python3-pil and
fonts-dejavu-core; run with /usr/bin/python3). The output is reproducible: the same inputs give the
same bytes.
"""
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import pngfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

def write_png(path, width, height, pixels):
    """pixels: a function (x, y) -> (r, g, b, a), y from the top."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixels(x, y))
    pngfile.save_rgba(path, width, height, raw)

def rounded_coverage(x, y, w, h, r):
    """Anti-aliased coverage of pixel (x, y) inside a w x h rectangle with corner radius r."""
    inside = 0
    for sy in range(4):
        for sx in range(4):
            px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
            cx = min(max(px, r), w - r)
            cy = min(max(py, r), h - r)
            if (px - cx) ** 2 + (py - cy) ** 2 <= r * r:
                inside += 1
    return inside / 16.0

def inner_coverage(x, y, w, h, r, border):
    """Coverage of pixel (x, y) inside the rounded rectangle set in by `border` (0 on the rim)."""
    if border <= x < w - border and border <= y < h - border:
        return rounded_coverage(x - border, y - border, w - 2 * border, h - 2 * border, r - border)
    return 0.0

# Segments a..g of a seven-segment digit, as rectangles in a 10 x 16 cell.
SEGMENTS = {
    "a": (2, 0, 6, 2), "b": (8, 1, 2, 7), "c": (8, 8, 2, 7), "d": (2, 14, 6, 2),
    "e": (0, 8, 2, 7), "f": (0, 1, 2, 7), "g": (2, 7, 6, 2),
}
DIGITS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcfgd",
}

def digit_pixels(glyph, width, height, fill, outline, narrow):
    scale = height / 18.0
    x_off = -7.0 * scale if narrow else 0.0
    def covered(px, py, grow):
        gx = (px - x_off) / scale - 0.0
        gy = py / scale - 1.0
        for s in DIGITS.get(glyph, ""):
            sx, sy, sw, sh = SEGMENTS[s]
            if sx - grow <= gx <= sx + sw + grow and sy - grow <= gy <= sy + sh + grow:
                return True
        if glyph == ":":
            for cy in (5.0, 11.0):
                if (gx - 1.0) ** 2 + (gy - cy) ** 2 <= (1.3 + grow) ** 2:
                    return True
        return False
    def px(x, y):
        inner = outer = 0
        for sy in range(3):
            for sx in range(3):
                fx, fy = x + (sx + 0.5) / 3, y + (sy + 0.5) / 3
                if covered(fx, fy, 0):
                    inner += 1
                elif covered(fx, fy, 0.9):
                    outer += 1
        a = (inner + outer) / 9.0
        if a == 0:
            return (0, 0, 0, 0)
        t = inner / float(inner + outer)
        c = [int(fill[i] * t + outline[i] * (1 - t)) for i in range(3)]
        return (c[0], c[1], c[2], int(255 * a))
    return px

def make_digits():
    atlas = os.path.join(ROOT, "data", "Atlas", "font_num_atlas")
    for d in "0123456789":
        narrow = d == "1"
        write_png(os.path.join(atlas, "ui_combo_num_%s.png" % d), 24 if narrow else 40, 56,
                  digit_pixels(d, 24 if narrow else 40, 56, (255, 168, 40), (255, 255, 255), narrow))
        write_png(os.path.join(atlas, "ui_build_time_%s.png" % d), 16 if narrow else 28, 40,
                  digit_pixels(d, 16 if narrow else 28, 40, (255, 255, 255), (60, 40, 20), narrow))
    write_png(os.path.join(atlas, "ui_build_time_10.png"), 12, 40,
              digit_pixels(":", 12, 40, (255, 255, 255), (60, 40, 20), False))

def rimmed_panel(w, h, r, border, top=(255, 250, 238)):
    """A rounded panel (cream unless `top` says) with a tan rim `border` pixels wide."""
    def panel(x, y):
        a = rounded_coverage(x, y, w, h, r)
        if a == 0:
            return (0, 0, 0, 0)
        edge = inner_coverage(x, y, w, h, r, border)
        rim = (214, 160, 96)
        c = [int(top[i] * edge + rim[i] * (1 - edge)) for i in range(3)]
        return (c[0], c[1], c[2], int(255 * a))
    return panel

def make_panels():
    common = os.path.join(ROOT, "data", "Atlas", "ui_common")
    w, h = 560, 640
    write_png(os.path.join(common, "ui_pop_panel.png"), w, h, rimmed_panel(w, h, 36, 6))
    # A reward bubble is wide and low: drawn in its own proportions, its rim keeps one width all round.
    w, h = 280, 180
    write_png(os.path.join(common, "ui_reward_bubble.png"), w, h, rimmed_panel(w, h, 24, 6))
    bw, bh, br = 240, 88, 40
    def button(x, y):
        a = rounded_coverage(x, y, bw, bh, br)
        shade = 255 if y < bh * 0.55 else 225
        return (shade, shade, shade, int(255 * a))
    write_png(os.path.join(common, "ui_btn_round.png"), bw, bh, button)
    # A square tile's frame: the button's shape stretched square reads as a squashed button.
    tw, tr = 120, 26
    def tile(x, y):
        return (255, 255, 255, int(255 * rounded_coverage(x, y, tw, tw, tr)))
    write_png(os.path.join(common, "ui_tile_round.png"), tw, tw, tile)
    # A one-line name field (306 x 64 in its layouts): a panel squeezed that low keeps only its side rims.
    fw, fh = 306, 64
    write_png(os.path.join(common, "ui_input_box.png"), fw, fh, rimmed_panel(fw, fh, 14, 3, (255, 255, 255)))
    dw = 28
    def dot(x, y):
        a = rounded_coverage(x, y, dw, dw, dw / 2)
        rim = rounded_coverage(x - 3, y - 3, dw - 6, dw - 6, dw / 2 - 3) if 3 <= x < dw - 3 and 3 <= y < dw - 3 else 0.0
        return (int(232 * rim + 255 * (1 - rim)), int(48 * rim + 255 * (1 - rim)), int(40 * rim + 255 * (1 - rim)), int(255 * a))
    write_png(os.path.join(common, "uimain_redpoint.png"), dw, dw, dot)
    def play(tint):
        def px(x, y):
            shade, _, _, a = button(x, y)
            return tuple(int(tint[i] * shade / 255) for i in range(3)) + (a,)
        return px
    write_png(os.path.join(common, "uimain_gameplaynormal.png"), bw, bh, play((82, 184, 72)))
    write_png(os.path.join(common, "uimain_gameplayhard.png"), bw, bh, play((214, 60, 72)))

def make_switches():
    common = os.path.join(ROOT, "data", "Atlas", "ui_common")
    w, h, rim, gap = 96, 52, 3, 5
    knob = h / 2.0 - gap
    def switch(track, dark, on):
        cx = w - h / 2.0 if on else h / 2.0
        def px(x, y):
            a = rounded_coverage(x, y, w, h, h / 2.0)
            if a == 0:
                return (0, 0, 0, 0)
            inner = rounded_coverage(x - rim, y - rim, w - 2 * rim, h - 2 * rim, h / 2.0 - rim) \
                if rim <= x < w - rim and rim <= y < h - rim else 0.0
            c = [track[i] * inner + dark[i] * (1 - inner) for i in range(3)]
            # the knob: white with a soft shadow below it
            d = math.hypot(x + 0.5 - cx, y + 0.5 - h / 2.0)
            shadow = max(0.0, min(1.0, knob + 2 - math.hypot(x + 0.5 - cx, y - 1.5 - h / 2.0))) * 0.35
            c = [c[i] * (1 - shadow) for i in range(3)]
            k = max(0.0, min(1.0, knob - d))
            edge = max(0.0, min(1.0, knob - 2 - d))
            white = [255 * edge + 214 * (1 - edge)] * 3
            c = [white[i] * k + c[i] * (1 - k) for i in range(3)]
            return (int(c[0]), int(c[1]), int(c[2]), int(255 * a))
        return px
    write_png(os.path.join(common, "ui_switch_on.png"), w, h, switch((92, 190, 86), (52, 130, 52), True))
    write_png(os.path.join(common, "ui_switch_off.png"), w, h, switch((184, 184, 184), (128, 128, 128), False))

def make_arrows():
    """A round orange button with a white chevron pointing left or right (step to the previous or next item):
    the palette of the game's other buttons, a brown rim, a darker lower part for depth, and the chevron
    outlined in brown so it reads on the light panel too."""
    common = os.path.join(ROOT, "data", "Atlas", "ui_common")
    size, rim, stroke, outline = 72, 5, 8.0, 2.5
    c = size / 2.0
    def chevron_distance(px, py, sign):
        # two strokes meeting at the tip, each from (c - 6*sign, c -/+ 14) to (c + 8*sign, c)
        tip = (c + 8 * sign, c)
        best = 1e9
        for end in ((c - 6 * sign, c - 14), (c - 6 * sign, c + 14)):
            dx, dy = tip[0] - end[0], tip[1] - end[1]
            t = max(0.0, min(1.0, ((px - end[0]) * dx + (py - end[1]) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(px - end[0] - t * dx, py - end[1] - t * dy))
        return best
    def arrow(sign):
        def px(x, y):
            a = rounded_coverage(x, y, size, size, c)
            if a == 0:
                return (0, 0, 0, 0)
            inner = inner_coverage(x, y, size, size, c, rim)
            top, low, edge = (250, 178, 72), (226, 136, 40), (150, 78, 36)
            fill = top if y < size * 0.55 else low
            col = [fill[i] * inner + edge[i] * (1 - inner) for i in range(3)]
            ink = ring = 0.0
            for sy in range(4):
                for sx in range(4):
                    d = chevron_distance(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4, sign)
                    if d <= stroke / 2:
                        ink += 1 / 16.0
                    elif d <= stroke / 2 + outline:
                        ring += 1 / 16.0
            col = [edge[i] * ring + col[i] * (1 - ring) for i in range(3)]
            col = [255 * ink + col[i] * (1 - ink) for i in range(3)]
            return (int(col[0]), int(col[1]), int(col[2]), int(255 * a))
        return px
    write_png(os.path.join(common, "ui_btn_arrow_left.png"), size, size, arrow(-1))
    write_png(os.path.join(common, "ui_btn_arrow_right.png"), size, size, arrow(1))

def make_fade():
    """White, transparent at the top and opaque at the foot (8 x 64; stretched and tinted by its image)."""
    common = os.path.join(ROOT, "data", "Atlas", "ui_common")
    w, h = 8, 64
    write_png(os.path.join(common, "ui_fade_down.png"), w, h, lambda x, y: (255, 255, 255, int(255 * (y + 0.5) / h)))

COMBO_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# The tip's word for steps 0 to 6: the same word, from sunny yellow to purple as the run grows.
COMBO_TIERS = [(255, 214, 64), (255, 214, 64), (255, 176, 40), (255, 128, 32),
               (240, 72, 60), (222, 64, 170), (150, 84, 240)]
COMBO_RIM = (92, 36, 8)
SUPER = 4  # drawn at four times the size, then reduced, for smooth edges


def save_image(path, img):
    pngfile.save_rgba(path, img.width, img.height,
                      b"".join(b"\x00" + img.tobytes()[y * img.width * 4:(y + 1) * img.width * 4]
                               for y in range(img.height)))


def combo_text(text, width, height, size, fill, rim=None, rim_only=False, halo=0):
    """One line of text centred in a width x height picture. fill: a colour or (top, bottom) for a
    vertical gradient; rim: the outline colour (its width a tenth of the size); rim_only: only the
    outline ring, for a layer drawn over the fill; halo: a white glow of that many pixels round it."""
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont
    W, H = width * SUPER, height * SUPER
    font = ImageFont.truetype(COMBO_FONT, size * SUPER)
    stroke = max(1, size * SUPER // 10)
    probe = ImageDraw.Draw(Image.new("L", (W, H)))
    left, top, right, bottom = probe.textbbox((0, 0), text, font=font, stroke_width=stroke)
    at = ((W - (right - left)) / 2 - left, (H - (bottom - top)) / 2 - top)
    inner = Image.new("L", (W, H), 0)
    ImageDraw.Draw(inner).text(at, text, font=font, fill=255)
    outer = Image.new("L", (W, H), 0)
    ImageDraw.Draw(outer).text(at, text, font=font, fill=255, stroke_width=stroke, stroke_fill=255)
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))

    def layer(colour, mask):
        solid = Image.new("RGBA", (W, H), colour + (255,))
        solid.putalpha(mask)
        img.alpha_composite(solid)

    if halo:
        glow = outer.filter(ImageFilter.GaussianBlur(halo * SUPER)).point(lambda v: min(255, v * 2))
        layer((255, 255, 255), ImageChops.subtract(glow, outer).point(lambda v: v * 3 // 5))
    if rim:
        layer(rim, ImageChops.subtract(outer, inner) if rim_only else outer)
    if not rim_only:
        top_c, bottom_c = fill if isinstance(fill[0], tuple) else (fill, fill)
        grad = Image.new("RGBA", (W, H))
        draw = ImageDraw.Draw(grad)
        for y in range(H):
            t = y / float(H - 1)
            draw.line([(0, y), (W, y)], fill=tuple(int(top_c[i] * (1 - t) + bottom_c[i] * t) for i in range(3)) + (255,))
        grad.putalpha(inner)
        img.alpha_composite(grad)
    return img.resize((width, height), Image.LANCZOS)


def make_combo_tip():
    """The combo tip: the word beside the number, the digits 0 to 9 as a gold fill with a separate rim
    (the tip lays each digit's rim over it) and the multiplication sign of numbers from 6 on."""
    atlas = os.path.join(ROOT, "data", "Atlas", "font_num_atlas")
    for j, colour in enumerate(COMBO_TIERS):
        light = tuple(min(255, c + 70) for c in colour)
        save_image(os.path.join(atlas, "ui_combo_tip_word_%d.png" % j),
                   combo_text("Combo", 150, 64, 40, (light, colour), COMBO_RIM, halo=2))
    for d in "0123456789":
        save_image(os.path.join(atlas, "ui_combo_tip_num_%s.png" % d),
                   combo_text(d, 48, 72, 56, ((255, 246, 150), (255, 150, 24))))
        save_image(os.path.join(atlas, "ui_combo_tip_num_bg_%s.png" % d),
                   combo_text(d, 48, 72, 56, None, COMBO_RIM, rim_only=True, halo=2))
    save_image(os.path.join(atlas, "ui_combo_tip_mul.png"),
               combo_text("\u00d7", 36, 36, 34, ((255, 246, 150), (255, 150, 24)), COMBO_RIM))


def write_wav(path, seconds, sample):
    rate = 22050
    n = int(rate * seconds)
    frames = bytearray()
    for i in range(n):
        fade = min(1.0, i / 60.0, (n - 1 - i) / 60.0)
        frames += struct.pack("<h", int(max(-1.0, min(1.0, sample(i / rate, i / n))) * 12000 * fade))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))

def make_sounds():
    audio = os.path.join(ROOT, "data", "Audio")
    write_wav(os.path.join(audio, "sound_button_click.wav"), 0.08,
              lambda t, p: math.sin(2 * math.pi * 1800 * t) * math.exp(-p * 6))
    write_wav(os.path.join(audio, "sound_UI_on.wav"), 0.3,
              lambda t, p: math.sin(2 * math.pi * (500 + 700 * p) * t) * (1 - p))

if __name__ == "__main__":
    make_digits()
    make_panels()
    make_switches()
    make_arrows()
    make_fade()
    make_combo_tip()
    make_sounds()
