#!/usr/bin/env python3
"""Writes the task panel's story page (the output is committed; run again only to change it):

  data/Atlas/ui_story_page/*.png            one poster per "AreaStory" row (story_poster_N), the lock,
                                            the play button and the page dots
  data/Prefab/Task/AreaStoryPage.json       the page list with its slider and dots, and the progress bar
  data/Prefab/Task/AreaStoryPanelItem.json  one area page: a row of posters under "Panel" and its mask
  data/Prefab/Task/AreaStoryItem.json       one poster with its lock, mask, red point and play button

Drawn with PIL from a fixed seed, so a run reproduces the committed files.
"""
import json
import os
import random
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from prefabnodes import image, node, rect, ref, row_layout, text  # noqa: E402
import prefabnodes  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ATLAS = os.path.join(ROOT, "data", "Atlas", "ui_story_page")
PREFAB = os.path.join(ROOT, "data", "Prefab", "Task")
AREA_STORY = os.path.join(ROOT, "data", "Config", "Story", "AreaStory.json")
POSTER = (240, 340)


def save(img, name):
    os.makedirs(ATLAS, exist_ok=True)
    img.save(os.path.join(ATLAS, name + ".png"), optimize=True)


def poster(rng):
    w, h = POSTER
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    sky = tuple(rng.randint(120, 220) for _ in range(3))
    d.rounded_rectangle([0, 0, w - 1, h - 1], 18, fill=sky + (255,), outline=(90, 60, 30, 255), width=6)
    # A sun, a skyline of houses and the sea: a small scene that differs per poster.
    sx, sy = rng.randint(40, w - 40), rng.randint(40, 110)
    d.ellipse([sx - 26, sy - 26, sx + 26, sy + 26], fill=(255, 220, 90, 255))
    x = 10
    while x < w - 20:
        hw, hh = rng.randint(26, 48), rng.randint(50, 120)
        col = tuple(rng.randint(80, 240) for _ in range(3)) + (255,)
        d.rectangle([x, h - 90 - hh, x + hw, h - 90], fill=col, outline=(60, 40, 20, 255), width=2)
        d.polygon([(x - 4, h - 90 - hh), (x + hw // 2, h - 110 - hh), (x + hw + 4, h - 90 - hh)], fill=(170, 60, 40, 255))
        x += hw + rng.randint(4, 12)
    d.rectangle([6, h - 90, w - 7, h - 7], fill=(60, 130, 200, 255))
    for _ in range(8):
        wx = rng.randint(20, w - 40)
        wy = rng.randint(h - 80, h - 20)
        d.arc([wx, wy, wx + 24, wy + 10], 180, 360, fill=(230, 240, 255, 255), width=2)
    return img


def make_art():
    rng = random.Random(4242)
    with open(AREA_STORY, encoding="utf-8") as f:
        rows = json.load(f)["list"]
    for name in sorted({r["Picture"] for r in rows if r.get("Picture")}):
        save(poster(rng), name)
    lock = Image.new("RGBA", (80, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(lock)
    d.arc([14, 2, 66, 56], 180, 360, fill=(200, 200, 210, 255), width=10)
    d.rectangle([14, 28, 66, 30], fill=(200, 200, 210, 255))
    d.rounded_rectangle([4, 34, 76, 94], 10, fill=(240, 190, 60, 255), outline=(120, 80, 20, 255), width=4)
    d.ellipse([32, 52, 48, 68], fill=(120, 80, 20, 255))
    save(lock, "story_page_lock")
    play = Image.new("RGBA", (96, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(play)
    d.ellipse([2, 2, 93, 93], fill=(90, 180, 80, 255), outline=(40, 90, 30, 255), width=5)
    d.polygon([(36, 26), (36, 70), (72, 48)], fill=(255, 255, 255, 255))
    save(play, "story_page_play")
    for name, col in (("story_page_dot_on", (255, 170, 40, 255)), ("story_page_dot_off", (200, 190, 170, 255))):
        dot = Image.new("RGBA", (28, 28), (0, 0, 0, 0))
        ImageDraw.Draw(dot).ellipse([2, 2, 25, 25], fill=col, outline=(110, 80, 40, 255), width=2)
        save(dot, name)


def write(name, obj):
    prefabnodes.write(PREFAB, name, obj)


def area_story_item():
    w, h = POSTER
    write("AreaStoryItem", {"name": "AreaStoryItem", "rect": rect((0, 0), (w, h)), "components": [
        {"type": "AreaStoryItem", "fields": {
            "Poster": ref("Poster", "Image"), "Mask": ref("Mask"), "Lock": ref("Lock"),
            "RedPointl": ref("RedPointl"), "PlayBtn": ref("PlayBtn")}},
        {"type": "LayoutElement", "fields": {"preferredWidth": w, "preferredHeight": h}}], "children": [
        node("Poster", rect((0, 0), (w, h)), [image()]),
        # the dimming over a locked poster takes its taps: the toast says what opens the story
        node("Mask", rect((0, 0), (w, h)), [
            image(None, "#000000A0", raycast=True),
            {"type": "Button", "fields": {"onClick": [{"target": "", "comp": "AreaStoryItem", "method": "OnClickLocked"}]}}],
            active=False),
        node("Lock", rect((0, 0), (80, 96)), [image("story_page_lock")], active=False),
        node("PlayBtn", rect((0, -110), (96, 96)), [
            image("story_page_play", raycast=True),
            {"type": "Button", "fields": {"onClick": [{"target": "", "comp": "AreaStoryItem", "method": "OnClickPlay"}]}}],
            active=False),
        node("RedPointl", rect((w / 2 - 16, h / 2 - 16), (34, 34)), [image("uimain_redpoint")], active=False)]})


def centred_row(spacing):
    row = row_layout(spacing)
    row["fields"]["childAlignment"] = 4  # middle centre
    return row


def area_story_panel_item():
    posters = node("scrollView", rect((0, 0), (820, 380)), [
        {"type": "ScrollRect", "fields": {"content": ref("Panel/scrollView/Viewport/Content", "RectTransform"),
                                          "horizontal": True, "vertical": False}},
        {"type": "ListView", "fields": {"itemTemplate": ref("Panel/scrollView/AreaStoryItem")}}], [
        node("Viewport", None, [{"type": "RectMask2D"}, prefabnodes.press_catcher()], [
            # a page's few posters stand as one row in the middle of the window
            node("Content", rect((0, 0), (820, 380), (0, 0.5), (0, 0.5)), [centred_row(20)])]),
        {"layout": "Prefab/Task/AreaStoryItem", "name": "AreaStoryItem", "active": False}])
    write("AreaStoryPanelItem", {"name": "AreaStoryPanelItem", "rect": rect((0, 0), (860, 700)), "components": [
        {"type": "AreaStoryPanelItemLogic", "fields": {"scrollView": ref("Panel/scrollView", "ListView"),
                                                       "mask": ref("mask"), "title": ref("Panel/title")}},
        {"type": "LayoutElement", "fields": {"preferredWidth": 860, "preferredHeight": 700}}], "children": [
        node("Panel", rect((0, 0), (860, 700)), [image(None, "#FFE9C0FF")], [
            # the page title: nothing fills it, so it starts hidden rather than drawn as an empty strip
            node("title", rect((0, 300), (700, 60)), [text("", 34)], active=False), posters]),
        node("mask", rect((0, 0), (860, 700)), [image(None, "#00000066")])]})


def area_story_page():
    pages = node("scrollView", rect((0, -40), (860, 720)), [
        {"type": "ScrollRect", "fields": {"content": ref("scrollView/Viewport/Content", "RectTransform"),
                                          "horizontal": True, "vertical": False,
                                          "horizontalScrollbar": ref("scrollView/Scrollbar", "Scrollbar")}},
        {"type": "ListView", "fields": {"itemTemplate": ref("scrollView/AreaStoryPanelItem")}},
        {"type": "SliderControl", "fields": {"scrollbar": ref("scrollView/Scrollbar", "Scrollbar"),
                                             "scrollRect": ref("scrollView", "ScrollRect"),
                                             "toggleGroup": ref("Dots", "ToggleGroup"),
                                             "toggleTemplate": ref("Dots/Dot", "Toggle")}}], [
        node("Viewport", None, [{"type": "RectMask2D"}, prefabnodes.press_catcher()], [
            # the strip is as wide as its pages (a preferred-size fit), so the slider can reach each page
            node("Content", rect((0, 0), (860, 720), (0, 0.5), (0, 0.5)),
                 [row_layout(0), {"type": "ContentSizeFitter", "fields": {"horizontalFit": 2}}])]),
        node("Scrollbar", rect((0, -370), (860, 8)), [image(None, "#00000000"),
                                                    {"type": "Scrollbar", "fields": {"direction": 0}}]),
        {"layout": "Prefab/Task/AreaStoryPanelItem", "name": "AreaStoryPanelItem", "active": False}])
    # one dot per area page, in a centred row (TextAnchor MiddleCenter)
    dots_row = dict(row_layout(16))
    dots_row["fields"] = dict(dots_row["fields"], childAlignment=4)
    dot = node("Dot", rect((0, 0), (28, 28)), [image("story_page_dot_off"),
                                              {"type": "Toggle", "fields": {"graphic": ref("Dots/Dot/On", "Image"),
                                                                             "group": ref("Dots", "ToggleGroup")}}], [
        node("On", rect((0, 0), (28, 28)), [image("story_page_dot_on")])])
    progress = node("progressNode", rect((0, 430), (700, 80)), [], [
        node("ProgressBarNode", rect((0, 0), (520, 40)), [
            image("task_bar_bg"),
            {"type": "Slider", "fields": {"fillRect": ref("progressNode/ProgressBarNode/FillArea", "RectTransform"),
                                          "interactable": False, "transition": 0, "value": 0}}], [
            # the bar's slider stretches the fill across the done part of the bar
            node("FillArea", rect((0, 0), (0, 0), (0, 0), (0, 0.5)), [image("task_bar_fill")])]),
        node("ProgressaText", rect((0, 0), (300, 40)), [text("0/0", 28, "#FFFFFFFF")])])
    write("AreaStoryPage", {"name": "AreaStoryPage", "rect": rect((0, 0), (900, 1100)), "components": [],
                            "children": [progress, pages, node("Dots", rect((0, -440), (400, 40)), [
                                {"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}, dots_row], [dot])]})


if __name__ == "__main__":
    make_art()
    area_story_item()
    area_story_panel_item()
    area_story_page()
