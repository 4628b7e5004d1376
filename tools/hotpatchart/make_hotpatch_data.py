#!/usr/bin/env python3
"""Writes the data of the asset-update views and the word-game-only loading screen.

  data/Prefab/HotUpdate/HotView.json                 the asset-update pop-up
  data/Prefab/HotUpdate/HotUpdateUIView.json         the home screen's update button
  data/Prefab/HotUpdate/VersionUpdateView.json       the app-update pop-up (invitation and reward)
  data/Prefab/HotUpdate/LowVersionUpgradeView.json   the mandatory-upgrade pop-up
  data/Prefab/Loading/LoadingSubView.json            the loading screen of the word-game-only build
  data/Atlas/ui_common/ui_update_gift.png            the update's gift, a wrapped box (drawn as the garden's)
  data/Anim/HotUpdate/*.json                         the button, bubble and panel motions
  data/Spine/LoadingSub*.json                        the skeletons of the loading screen ("over")
  data/Audio/sound_loading_over.wav                  the loading screen's closing sound

The shared reward preview (data/Prefab/Common/CosplayRewardView.json) and the level menu
(data/Prefab/WordGame/UILevelMain.json) began here as least forms; their full layouts are kept by hand
now, so this tool leaves them alone.

Pure Python; the output is committed. Run it again (then tools/reswrap) only to change these files.
"""
import json
import math
import os
import struct
import sys
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "weekendart"))
import pngfile  # noqa: E402
from make_weekend import gift  # noqa: E402
from prefabnodes import fit_screen  # noqa: E402

GIFT = "ui_update_gift"


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "pos": list(pos),
            "size": list(size)}


def node(name, r=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = r
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color, sprite=None, raycast=False):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(value, size=26, color="#FFFFFFFF", bold=False, align=4):
    f = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        f["fontStyle"] = 1
    return {"type": "Text", "fields": f}


def label(name, value, r, size=26, color="#5A3A1EFF", bold=False, active=True):
    return node(name, r, [text(value, size, color, bold)], active=active)


def ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["comp"] = comp
    return r


def animation(*clips):
    return {"type": "Animation", "fields": {"clips": list(clips), "playAutomatically": False}}


def button(name, r, caption_name, caption, color, on_click=None, kind="AniButton", active=True):
    b = {"type": kind}
    if on_click:
        b["fields"] = {"onClick": on_click}
    return node(name, r, [image(color, "ui_btn_round", raycast=True), b],
                [label(caption_name, caption, None, 30, "#FFFFFFFF", True)], active)


def close_button(on_click=None):
    """The round red close of every pop-up, at the panel's top right corner."""
    b = {"type": "Button"}
    if on_click:
        b["fields"] = {"onClick": on_click}
    return node("Close", rect((250, 320), (76, 76)), [image("#FFFFFFFF", "ui_common_close", raycast=True), b])


def gift_picture():
    size = 128
    path = os.path.join(DATA, "Atlas", "ui_common", GIFT + ".png")
    shade = gift(((120, 196, 250), (64, 150, 226), (40, 104, 176)), ((255, 226, 110), (245, 190, 50), (200, 140, 30)), size)
    pngfile.save_rgba(path, size, size, pngfile.supersampled(size, size, shade, 2))
    print(path)


def gray_bg():
    return node("GrayBg", None, [image("#00000099", raycast=True), fit_screen()])


def reward_pos(y):
    return node("RewardPos", rect((0, y), (10, 10)))


def write_json(rel, obj):
    path = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print(path)


def hot_view():
    panel = node("CommonBgUI1", rect((0, 20), (560, 700)), [image("#FFFFFFFF", "ui_pop_panel", raycast=True)], [
        node("Decor", rect((0, 300), (180, 46)), [image("#FFFFFFFF", RIBBON),
                                                  animation("Anim/HotUpdate/ui_HotUpdate_Panel_ani")]),
        label("Title", "Update", rect((0, 250), (480, 60)), 40, "#5A3A1EFF", True),
        label("ContentTitle", "", rect((0, 175), (480, 50)), 30, "#8A5A2EFF", True, active=False),
        label("Content", "", rect((0, 100), (480, 90)), 24),
        node("Gift", rect((0, 10), (100, 100)), [image("#FFFFFFFF", GIFT)], active=False),
        node("Slider", rect((0, -60), (440, 30)), [image("#D9C7A8FF", "ui_btn_round"), {
            "type": "Slider", "fields": {"fillRect": ref("CommonBgUI1/Slider/Fill"), "interactable": False,
                                         "transition": 0, "value": 0}}], [
            node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]},
                 [image("#8BE05AFF", "ui_btn_round")]),
            label("Progress", "0%", None, 22, "#FFFFFFFF", True)]),
        label("AwardLabel", "Reward", rect((0, -105), (480, 40)), 24, "#8A5A2EFF"),
        # The reward display stands 64 above its anchor: its middle at -165, clear of the label above and
        # of the claim button below.
        reward_pos(-229),
        label("Restart", "", rect((0, -250), (480, 50)), 24, "#8A5A2EFF", active=False),
        button("Confirm", rect((0, -280), (260, 90)), "Label", "Claim", "#5BC236FF", kind="Button", active=False),
        close_button(),
    ])
    return {
        "name": "HotView", "layer": "UI",
        "components": [{"type": "HotViewLogic", "fields": {
            "isFullScene": False, "isPop": True, "isBackPressed": True,
            "GrayBg": ref("GrayBg", "Image"), "CommonBgUI1": ref("CommonBgUI1", "Image"),
            "Slider": ref("CommonBgUI1/Slider", "Slider"), "giftNode": ref("CommonBgUI1/Gift"),
            "confirmBtn": ref("CommonBgUI1/Confirm", "Button"), "confirmText": ref("CommonBgUI1/Confirm/Label", "Text"),
            "titleText": ref("CommonBgUI1/Title", "Text"), "contentTitleText": ref("CommonBgUI1/ContentTitle", "Text"),
            "contentText": ref("CommonBgUI1/Content", "Text"), "updateAwardText": ref("CommonBgUI1/AwardLabel", "Text"),
            "progressText": ref("CommonBgUI1/Slider/Progress", "Text"), "rewardPos": ref("CommonBgUI1/RewardPos"),
            "commonBgUIAni": ref("CommonBgUI1/Decor", "Animation"), "closeBtn": ref("CommonBgUI1/Close", "Button"),
            "restartText": ref("CommonBgUI1/Restart", "Text")}}],
        "children": [gray_bg(), panel],
    }


RIBBON, ICON = "ui_update_ribbon", "ui_update_icon"


def update_pictures():
    """The update panel's ribbon (a gold band with folded ends and a star) and the home button's icon (a
    blue disc with a white arrow down into a tray), drawn at twice the size they are shown at."""
    import math
    import pngfile

    def star(x, y, cx, cy, r):
        t = ((math.atan2(y - cy, x - cx) + math.pi / 2) / (2 * math.pi / 5)) % 1  # 0 at a point, 0.5 between
        rr = r * (1 - 1.1 * min(t, 1 - t))  # straight-ish edges from the points (r) to the dents (0.45 r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr

    def ribbon(x, y):
        w, h = 360, 92
        if 40 <= x <= w - 40 and 8 <= y <= h - 14:
            if star(x, y, w / 2, h / 2 - 3, 26):
                return (255, 255, 255, 255)
            return (255, 214, 90, 255) if y < h / 2 - 3 else (240, 178, 40, 255)
        for x0, sign in ((0, 1), (w, -1)):  # the folded ends, each with a notch
            u = (x - x0) * sign
            if 0 <= u < 52 and 22 <= y <= h - 2 and u > 20 - abs(y - (22 + h - 2) / 2) * 0.6:
                return (200, 130, 30, 255)
        return (0, 0, 0, 0)

    def icon(x, y):
        c = 90
        if not pngfile.in_circle(x, y, c, c, 88):
            return (0, 0, 0, 0)
        white = (255, 255, 255, 255)
        if 78 <= x <= 102 and 36 <= y <= 100 or 92 <= y <= 128 and abs(x - c) <= (128 - y) * 1.1:
            return white
        if pngfile.in_rounded(x, y, 46, 134, 88, 14, 7):
            return white
        return (63, 169, 245, 255) if pngfile.in_circle(x, y, c, c, 80) else (34, 110, 190, 255)

    for name, w, h, shade in ((RIBBON, 360, 92, ribbon), (ICON, 180, 180, icon)):
        path = os.path.join(DATA, "Atlas", "ui_common", name + ".png")
        pngfile.save_rgba(path, w, h, pngfile.supersampled(w, h, shade, 3))
        print(path)


def hot_button():
    return {
        "name": "HotUpdateUIView", "layer": "UI", "rect": rect((0, 0), (120, 120)),
        "components": [
            {"type": "HotUpdateUIViewLogic", "fields": {
                "isFullScene": False, "HotUpdateAnim": ref("", "Animation"),
                "HotUpdateIconAni": ref("Icon", "Animation"), "HotUpdateText": ref("Label", "Text")}},
            image("#00000001", raycast=True), {"type": "AniButton"}, animation()],
        "children": [
            node("Icon", rect((0, 10), (90, 90)), [image("#FFFFFFFF", ICON),
                                                   animation("Anim/HotUpdate/ui_HotUpdate_Receive_ani")]),
            label("Label", "0%", rect((0, -48), (120, 30)), 22, "#FFFFFFFF", True),
        ],
    }


def version_view(logic, title, content, info, confirm, with_close):
    children = [
        label("Title", title, rect((0, 250), (520, 60)), 36, "#5A3A1EFF", True),
        label("Content", content, rect((0, 150), (480, 80)), 28, "#8A5A2EFF", True),
        label("ContentInfo", info, rect((0, 70), (480, 80)), 22),
        label("AwardLabel", "Reward", rect((0, 10), (480, 40)), 24, "#8A5A2EFF"),
        reward_pos(-160),
        button("Confirm", rect((0, -250), (280, 90)), "Label", confirm, "#5BC236FF", kind="Button"),
    ]
    if with_close:
        children.append(close_button([{"target": "", "comp": logic, "method": "OnClickClose"}]))
    fields = {
        "isFullScene": False, "isPop": True, "isBackPressed": with_close,
        "GrayBg": ref("GrayBg", "Image"), "ContentBg": ref("ContentBg", "Image"),
        "CommonTitleLab": ref("ContentBg/Title", "Text"), "UpdateAwardText": ref("ContentBg/AwardLabel", "Text"),
        "ContentLab": ref("ContentBg/Content", "Text"), "ContentInfoLab": ref("ContentBg/ContentInfo", "Text"),
        "ConfirmButton": ref("ContentBg/Confirm", "Button"), "ConfirmButtonLab": ref("ContentBg/Confirm/Label", "Text"),
        "RewardPos": ref("ContentBg/RewardPos"),
    }
    components = [{"type": logic, "fields": fields}]
    if with_close:  # the invitation and reward form; the reward form drops this canvas
        fields["CommonBgUI1"] = ref("ContentBg/Frame", "Image")
        fields["ContentAni"] = ref("ContentBg/Frame", "Animation")
        # On the UI sorting layer, which the invitation moves its parent canvas to: above all of that canvas.
        components += [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingLayerName": "UI", "sortingOrder": 10}},
                       {"type": "GraphicRaycaster"}]
        children.insert(0, node("Frame", rect((0, 0), (580, 720)), [image("#F4A23C66", "ui_pop_panel"), animation()]))
    return {
        "name": logic.replace("Logic", ""), "layer": "UI", "components": components,
        "children": [gray_bg(), node("ContentBg", rect((0, 20), (560, 700)),
                                     [image("#FFFFFFFF", "ui_pop_panel", raycast=True)], children)],
    }


def loading_sub_view():
    return {
        "name": "LoadingSubView", "layer": "UI",
        "components": [{"type": "LoadingSubViewLogic", "fields": {
            "isFullScene": True,
            "DownLoadScrollbar": ref("ProBar", "DownLoadScrollbar"), "Explain": ref("ProBar/Explain", "Text"),
            "BgSpine": ref("Bg", "SkeletonGraphic"), "LogoSpine": ref("Logo", "SkeletonGraphic"),
            "Version": ref("Version", "Text")}}],
        "children": [
            node("Bg", rect((0, 0), (640, 1136)), [
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Spine/LoadingSubBg",
                                                       "startingAnimation": "idle", "startingLoop": True,
                                                       "color": "#6FC3E8FF", "raycastTarget": False}}], [
                node("Hills", rect((0, -420), (900, 420)), [image("#7BC46BFF", "ui_loading_hill")]),
                node("Sun", rect((200, 380), (170, 170)), [image("#FFE487FF", "ui_loading_circle")]),
            ]),
            node("Logo", rect((0, 240), (520, 230)), [
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Spine/LoadingSubLogo",
                                                       "startingAnimation": "idle", "startingLoop": True,
                                                       "color": "#FFFFFF00", "raycastTarget": False}}], [
                node("Plate", None, [image("#FFFFFFE6", "ui_loading_panel")]),
                label("Name", "Yelvo", None, 72, "#3A7A1EFF", True),
            ]),
            node("ProBar", rect((0, 170), (460, 36), (0.5, 0)), [
                image("#1D4E7399", "ui_loading_pill"),
                {"type": "DownLoadScrollbar", "fields": {
                    "handleRect": ref("ProBar/Sliding/Handle"), "direction": 0, "size": 0, "interactable": False,
                    "transition": 0, "PlanText": ref("ProBar/Label", "Text"), "section": 1}}], [
                node("Sliding", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [-8, -8]}, None, [
                    node("Handle", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0.5, 0.5], "size": [0, 0]},
                         [image("#8BE05AFF", "ui_loading_pill")])]),
                label("Label", "0%", None, 22, "#FFFFFFFF", True),
                label("Explain", "", rect((0, -10), (600, 40), (0.5, 0), (0.5, 1)), 26, "#FFFFFFFF"),
            ]),
            node("Version", rect((-14, 10), (220, 30), (1, 0), (1, 0)), [text("v1.0.0", 20, "#FFFFFFB3", align=8)]),
        ],
    }


def clips():
    write_json("Anim/HotUpdate/ui_HotUpdate_Receive_ani.json", {
        "name": "ui_HotUpdate_Receive_ani", "length": 1, "frameRate": 30, "wrapMode": "Loop", "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.5, 1.12], [1, 1]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.5, 1.12], [1, 1]]}]})
    write_json("Anim/HotUpdate/ui_HotUpdate_Bubble_idle_ani.json", {
        "name": "ui_HotUpdate_Bubble_idle_ani", "length": 2, "frameRate": 30, "wrapMode": "Loop", "curves": [
            {"path": "", "property": "anchoredPosition.y", "keys": [[0, 0], [1, 8], [2, 0]]}]})
    write_json("Anim/HotUpdate/ui_HotUpdate_Panel_ani.json", {
        "name": "ui_HotUpdate_Panel_ani", "length": 0.6, "frameRate": 30, "wrapMode": "Once", "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 0.6], [0.4, 1.1], [0.6, 1]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 0.6], [0.4, 1.1], [0.6, 1]]}]})


def skeletons():
    write_json("Spine/LoadingSubBg.json", {"name": "LoadingSubBg", "width": 640, "height": 1136, "animations": [
        {"name": "idle", "duration": 4.0}, {"name": "over", "duration": 0.8}]})
    write_json("Spine/LoadingSubLogo.json", {"name": "LoadingSubLogo", "width": 520, "height": 230, "animations": [
        {"name": "idle", "duration": 2.0}, {"name": "over", "duration": 0.6}]})


def closing_sound():
    rate, seconds = 8000, 0.4
    n = int(rate * seconds)
    frames = bytearray()
    for i in range(n):
        t = i / rate
        freq = 660.0 - 260.0 * (i / n)  # a falling whoosh
        fade = min(1.0, i / 80.0, (n - 1 - i) / 400.0)
        frames += struct.pack("<h", int(9000 * fade * math.sin(2 * math.pi * freq * t)))
    path = os.path.join(DATA, "Audio", "sound_loading_over.wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))
    print(path)


def main():
    update_pictures()
    write_json("Prefab/HotUpdate/HotView.json", hot_view())
    write_json("Prefab/HotUpdate/HotUpdateUIView.json", hot_button())
    write_json("Prefab/HotUpdate/VersionUpdateView.json", version_view(
        "VersionUpdateViewLogic", "New version", "A new version is out", "Update now and get a gift", "Update", True))
    write_json("Prefab/HotUpdate/LowVersionUpgradeView.json", version_view(
        "LowVersionUpgradeViewLogic", "Update needed", "This version is too old", "Please update to keep playing",
        "Update", False))
    write_json("Prefab/Loading/LoadingSubView.json", loading_sub_view())
    gift_picture()
    clips()
    skeletons()
    closing_sound()


if __name__ == "__main__":
    main()
