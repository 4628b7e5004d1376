#!/usr/bin/env python3
"""Writes the glyphs of the round buttons that show a picture rather than a word (the output is
committed; run again only to change them):

  data/Atlas/ui_common/ui_common_setting.png     a cog (the top bar's settings button)
  data/Atlas/ui_common/ui_common_menu.png        three stacked bars (the top bar's menu button)
  data/Atlas/ui_common/ui_common_random.png      a die showing five (the name boxes' random-name button)
  data/Atlas/ui_common/ui_common_dictionary.png  an open book (the results screen's word-meaning button)
  data/Atlas/ui_common/ui_common_bell.png        a bell (the older settings' notifications button)
  data/Atlas/ui_common/ui_common_pencil.png      a pencil (the older settings' profile edit button)
  data/Atlas/ui_common/ui_common_map.png         a folded map with a pin (the home screen's town-switch button)

Every glyph is white with soft edges and its details cut out (the cog's hole, the die's pips, the
book's spine and lines), so the button's own colour shows through them and a layout may tint the glyph
with its image colour. Shapes are sampled 4 x 4 per pixel. Pure Python: no imaging library is needed;
the output is reproducible.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import pngfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Atlas", "ui_common")
SAMPLES = 4
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def write_glyph(name, size, inside):
    """inside: (u, v) -> bool, u and v from 0 to 1 across the picture (v down)."""
    def shade(x, y):
        return WHITE if inside(x / size, y / size) else CLEAR
    raw = pngfile.supersampled(size, size, shade, SAMPLES)
    pngfile.save_rgba(os.path.join(OUT, name + ".png"), size, size, raw)


def cog(u, v, teeth=8):
    """A cog: a ring with square-ended teeth, each a little narrower at its tip, and a round hole."""
    du, dv = u - 0.5, v - 0.5
    r = math.hypot(du, dv)
    if r < 0.14:
        return False  # the hole
    if r <= 0.32:
        return True  # the body
    if r > 0.46:
        return False
    # The distance across the nearest tooth's centre line, against its half width at this radius.
    step = 2 * math.pi / teeth
    a = math.atan2(dv, du) + step / 2
    off = (a + step / 2) % step - step / 2
    half = 0.085 - 0.02 * (r - 0.32) / 0.14
    return abs(r * math.sin(off)) <= half


def menu(u, v):
    """Three bars with round ends, equally spaced."""
    for cy in (0.25, 0.5, 0.75):
        if pngfile.in_rounded(u, v, 0.12, cy - 0.075, 0.76, 0.15, 0.075):
            return True
    return False


def die(u, v):
    """A rounded die face showing five, its pips cut out."""
    if not pngfile.in_rounded(u, v, 0.1, 0.1, 0.8, 0.8, 0.16):
        return False
    pips = [(0.31, 0.31), (0.69, 0.31), (0.5, 0.5), (0.31, 0.69), (0.69, 0.69)]
    return not any(pngfile.in_circle(u, v, x, y, 0.085) for x, y in pips)


def book(u, v):
    """An open book seen from the front: two pages rising to the outer corners, a gap for the spine
    and three lines of text cut into each page."""
    d = abs(u - 0.5)  # from the spine outwards
    if d < 0.035 or d > 0.44:
        return False
    t = (d - 0.035) / (0.44 - 0.035)
    top = 0.24 - 0.07 * t  # the pages' top edge rises towards the outer corners
    bottom = 0.78 - 0.05 * t
    if not top <= v <= bottom:
        return False
    # the text lines: thin cuts across the page, clear of its edges
    if 0.1 <= t <= 0.85:
        for line in (0.37, 0.49, 0.61):
            if abs(v - (line - 0.07 * t)) <= 0.022:
                return False
    return True


def bell(u, v):
    """A bell: a dome widening into a flared rim, a knob on top and the clapper below, apart from it."""
    if pngfile.in_circle(u, v, 0.5, 0.16, 0.06):
        return True  # the knob
    if pngfile.in_circle(u, v, 0.5, 0.8, 0.08):
        return True  # the clapper
    if pngfile.in_rounded(u, v, 0.14, 0.63, 0.72, 0.08, 0.04):
        return True  # the rim
    if 0.2 <= v <= 0.66:
        # the sides: an arc round the dome's top, then straight and flaring out towards the rim
        if v < 0.36:
            return pngfile.in_circle(u, v, 0.5, 0.38, 0.18)
        half = 0.18 + 0.12 * ((v - 0.36) / 0.3) ** 2
        return abs(u - 0.5) <= half
    return False


def pencil(u, v):
    """A pencil lying from the bottom left (its point) to the top right, a gap between the point and the
    body and another before the cap."""
    # along: 0 at the point, 1 at the cap's end; across: the distance from the centre line
    ax, ay, bx, by = 0.16, 0.84, 0.86, 0.14
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy)
    along = ((u - ax) * dx + (v - ay) * dy) / (length * length)
    across = abs((u - ax) * dy - (v - ay) * dx) / length
    half = 0.1
    if along < 0 or along > 1:
        return False
    if along < 0.26:
        return across <= half * along / 0.26  # the point
    if along < 0.3 or 0.8 < along < 0.84:
        return False  # the gaps
    if along > 0.95:
        return across <= half and pngfile.in_circle(u, v, ax + dx * 0.95, ay + dy * 0.95, half)  # round cap end
    return across <= half


def town_map(u, v):
    """A map folded in three panels that lean in turn (a zigzag), the folds cut out, and a round pin with
    its hole standing over the middle panel, a thin gap around it where it meets the map."""
    def pin(grow):
        if pngfile.in_circle(u, v, 0.5, 0.28, 0.14 + grow):
            return True
        return 0.28 <= v <= 0.6 + grow and abs(u - 0.5) <= (0.12 + grow) * (0.6 + grow - v) / 0.32
    if pin(0):
        return not pngfile.in_circle(u, v, 0.5, 0.28, 0.055)  # the pin's head and its hole
    if pin(0.04) or not 0.1 <= u <= 0.9:
        return False
    width = 0.8 / 3
    panel = min(int((u - 0.1) / width), 2)
    left = 0.1 + panel * width
    if panel > 0 and u - left < 0.025:
        return False  # the folds
    t = (u - left) / width
    lean = 0.06 * (t if panel % 2 == 0 else 1 - t)  # the panels lean in turn
    return 0.46 + lean <= v <= 0.84 + lean


def main():
    write_glyph("ui_common_setting", 48, cog)
    write_glyph("ui_common_menu", 48, menu)
    write_glyph("ui_common_random", 64, die)
    write_glyph("ui_common_dictionary", 64, book)
    write_glyph("ui_common_bell", 64, bell)
    write_glyph("ui_common_pencil", 48, pencil)
    write_glyph("ui_common_map", 64, town_map)


if __name__ == "__main__":
    main()
