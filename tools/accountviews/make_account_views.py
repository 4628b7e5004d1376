#!/usr/bin/python3
"""Writes the layouts of the server-save loading view and of the account binding pop-ups, the login
pop-up's clips and the fan-page icon (the output is committed; run again only to change it):

  data/Prefab/Loading/ServerLoadingView.json     the rebuild's full-screen loading view
  data/Prefab/Account/FacebookLoginView.json     the login pop-up (with its three clips)
  data/Prefab/Account/ThirdLoginView.json        the provider choice
  data/Prefab/Account/FacebookLoginFailView.json the failure pop-up (own canvas and ray-caster)
  data/Prefab/Account/FacebookLogoutView.json    the log-out confirmation
  data/Prefab/Account/FacebookFansView.json      the fan-page pop-up
  data/Prefab/Account/FacebookFansBtn.json       the fan-page home icon (its caption "Fans", a UI text
                                                 added to data/Config/Lang/Lang_UI_en.json when missing)
  data/Prefab/Account/DesktopLoginView.json      the desktop login's name and password prompt
  data/Anim/Account/FacebookLoginView_*_ani.json
  data/Atlas/ui_common/ui_facebook_fans.png      the fan-page icon (drawn here, no randomness)
"""
import json
import os
import sys

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from prefabnodes import add_ui_texts, caption_plate, fit_screen  # noqa: E402
PANEL = "#FFF3D6FF"
INK = "#5A3A1EFF"


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5], "pos": list(pos), "size": list(size)}


def text(name, pos, size, font=30, color=INK):
    return {"name": name, "rect": rect(pos, size),
            "components": [{"type": "Text", "fields": {"text": "", "fontSize": font, "alignment": 4, "color": color,
                                                       "raycastTarget": False}}]}


def button(name, pos, size, view, method, label=None, color="#4CAF50FF", sprite="ui_btn_round"):
    node = {"name": name, "rect": rect(pos, size),
            "components": [{"type": "Image", "fields": {"sprite": sprite, "color": color, "raycastTarget": True}},
                           {"type": "Button", "fields": {"onClick": [{"target": "", "comp": view, "method": method}]}}],
            "children": []}
    if label:
        node["children"].append(text(label, (0, 0), (size[0] - 20, size[1] - 10), 28, "#FFFFFFFF"))
    return node


def pop_up(name, view, fields, panel_size, children, extra_root=None, animation=None):
    # Every account pop-up takes the back key as its close or cancel button (the view says which).
    root_components = [{"type": view, "fields": dict({"isFullScene": False, "isBackPressed": True, "ContentBg": {"ref": "ContentBg", "comp": "Image"},
                                                      "GrayBg": {"ref": "GrayBg", "comp": "Image"}}, **fields)}]
    if animation:
        root_components.append(animation)
    root_components += extra_root or []
    return {"name": name, "layer": "UI", "components": root_components, "children": [
        {"name": "GrayBg", "components": [{"type": "Image", "fields": {"color": "#00000099", "raycastTarget": True}},
                                          fit_screen()]},
        {"name": "ContentBg", "rect": rect((0, 0), panel_size),
         "components": [{"type": "Image", "fields": {"color": PANEL, "raycastTarget": True, "sprite": "ui_pop_panel"}}],
         "children": children}]}


def ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["comp"] = comp
    return r


def close_button(view, method):
    return button("btnClose", (230, 200), (64, 64), view, method, None, "#FFFFFFFF", "ui_common_close")


def server_loading_view():
    return {"name": "ServerLoadingView", "layer": "UI", "components": [
        {"type": "ServerLoadingViewLogic", "fields": {"isFullScene": True, "logo_beijing": ref("logo_beijing", "RectTransform"),
                                                      "DownLoadScrollbar": ref("ProBar", "DownLoadScrollbar"),
                                                      "Explain": ref("ProBar/Explain", "Text"),
                                                      "Animation": ref("", "Animation")}},
        {"type": "Animation", "fields": {"clips": ["Anim/Loading/UILOGO3_begin_ani", "Anim/Loading/UILOGO3_over_ani"],
                                         "playAutomatically": False}}],
        "children": [
            {"name": "Blocker", "components": [{"type": "Image", "fields": {"color": "#00000000", "raycastTarget": True}},
                                               fit_screen()]},
            {"name": "logo_beijing", "rect": rect((0, 0), (640, 1136)),
             "components": [{"type": "Image", "fields": {"color": "#FFE1B8FF", "raycastTarget": False}}]},
            # the curtain halves: one picture of folds (tools/startupart), the right half mirrored
            {"name": "Left", "rect": rect((0, 0), (700, 2400), (0, 0.5)),
             "components": [{"type": "Image", "fields": {"sprite": "ui_loading_curtain", "color": "#FFFFFFFF",
                                                         "raycastTarget": False}}]},
            {"name": "Right", "rect": dict(rect((0, 0), (700, 2400), (1, 0.5)), scale=[-1, 1, 1]),
             "components": [{"type": "Image", "fields": {"sprite": "ui_loading_curtain", "color": "#FFFFFFFF",
                                                         "raycastTarget": False}}]},
            {"name": "Logo", "rect": rect((0, 120), (300, 300)),
             "components": [{"type": "Image", "fields": {"sprite": "ui_loading_circle", "color": "#FFFFFFFF", "raycastTarget": False}}]},
            {"name": "ProBar", "rect": rect((0, 170), (460, 36), (0.5, 0)), "components": [
                {"type": "Image", "fields": {"sprite": "ui_loading_pill", "color": "#1D4E7399", "raycastTarget": False}},
                {"type": "DownLoadScrollbar", "fields": {"handleRect": ref("ProBar/Sliding/Handle"), "direction": 0, "size": 0,
                                                         "interactable": False, "transition": 0,
                                                         "PlanText": ref("ProBar/Label", "Text"), "section": 1}}],
             "children": [
                 {"name": "Sliding", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [-8, -8]},
                  "children": [{"name": "Handle", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0.5, 0.5], "size": [0, 0]},
                                "components": [{"type": "Image", "fields": {"sprite": "ui_loading_pill", "color": "#8BE05AFF",
                                                                            "raycastTarget": False}}]}]},
                 text("Label", (0, 0), (440, 36), 22, "#FFFFFFFF"),
                 text("Explain", (0, -40), (600, 40), 26, "#FFFFFFFF")]}]}


def login_view():
    v = "FacebookLoginViewLogic"
    anim = {"type": "Animation", "fields": {"clips": ["Anim/Account/FacebookLoginView_begin_ani",
                                                      "Anim/Account/FacebookLoginView_idle_ani",
                                                      "Anim/Account/FacebookLoginView_over_ani"], "playAutomatically": False}}
    fields = {"isBackPressed": True, "textTitle": ref("ContentBg/textTitle", "Text"), "textReward": ref("ContentBg/textReward", "Text"),
              "textContent": ref("ContentBg/textContent", "Text"), "textLogin": ref("ContentBg/btnLogin/textLogin", "Text"),
              "Animation": ref("", "Animation")}
    return pop_up("FacebookLoginView", v, fields, (520, 480), [
        text("textTitle", (0, 180), (460, 60), 38), text("textReward", (0, 90), (460, 60), 32, "#E07A1FFF"),
        text("textContent", (0, 0), (460, 110), 26), button("btnLogin", (0, -150), (300, 86), v, "OnClickLogin", "textLogin", "#2F8F83FF"),
        close_button(v, "OnClickClose")], animation=anim)


def third_login_view():
    v = "ThirdLoginViewLogic"
    return {"name": "ThirdLoginView", "layer": "UI", "components": [
        {"type": v, "fields": {"isFullScene": False, "isBackPressed": True,
                               "textTitle": ref("ContentBg/textTitle", "Text"),
                               "textContent": ref("ContentBg/textContent", "Text"), "textReward": ref("ContentBg/textReward", "Text"),
                               "textApple": ref("ContentBg/btnApple/textApple", "Text"),
                               "textFacebook": ref("ContentBg/btnFacebook/textFacebook", "Text")}}],
        "children": [
            {"name": "GrayBg", "components": [{"type": "Image", "fields": {"color": "#00000099", "raycastTarget": True}},
                                              fit_screen()]},
            {"name": "ContentBg", "rect": rect((0, 0), (520, 520)),
             "components": [{"type": "Image", "fields": {"color": PANEL, "raycastTarget": True, "sprite": "ui_pop_panel"}}],
             "children": [text("textTitle", (0, 200), (460, 60), 38), text("textContent", (0, 110), (460, 90), 26),
                          text("textReward", (0, 40), (200, 50), 32, "#E07A1FFF"),
                          button("btnApple", (0, -60), (320, 80), v, "OnClickApple", "textApple", "#222222FF"),
                          button("btnFacebook", (0, -160), (320, 80), v, "OnClickFacebook", "textFacebook", "#2F8F83FF"),
                          close_button(v, "OnClickClose")]}]}


def fail_view():
    v = "FacebookLoginFailViewLogic"
    fields = {"textContent": ref("ContentBg/textContent", "Text"), "textCancel": ref("ContentBg/btnCancel/textCancel", "Text"),
              "textRetry": ref("ContentBg/btnRetry/textRetry", "Text"), "textConfirm": ref("ContentBg/btnConfirm/textConfirm", "Text"),
              "btnCancel": ref("ContentBg/btnCancel", "Button"), "btnRetry": ref("ContentBg/btnRetry", "Button"),
              "btnConfirm": ref("ContentBg/btnConfirm", "Button")}
    own_canvas = [{"type": "Canvas", "fields": {"overrideSorting": True}}, {"type": "GraphicRaycaster"}]
    return pop_up("FacebookLoginFailView", v, fields, (520, 400), [
        text("textContent", (0, 60), (460, 160), 28),
        button("btnCancel", (-120, -120), (200, 80), v, "OnClickCancel", "textCancel", "#9E9E9EFF"),
        button("btnRetry", (120, -120), (200, 80), v, "OnClickRetry", "textRetry"),
        button("btnConfirm", (0, -120), (240, 80), v, "OnClickConfirm", "textConfirm")], extra_root=own_canvas)


def logout_view():
    v = "FacebookLogoutViewLogic"
    fields = {"isBackPressed": True, "textContent": ref("ContentBg/textContent", "Text"),
              "textCancel": ref("ContentBg/btnCancel/textCancel", "Text"), "textConfirm": ref("ContentBg/btnLogout/textConfirm", "Text")}
    return pop_up("FacebookLogoutView", v, fields, (520, 400), [
        text("textContent", (0, 60), (460, 160), 28),
        button("btnCancel", (-120, -120), (200, 80), v, "OnClickCancel", "textCancel", "#9E9E9EFF"),
        button("btnLogout", (120, -120), (200, 80), v, "OnClickLogout", "textConfirm", "#E53935FF")])


def fans_view():
    v = "FacebookFansViewLogic"
    fields = {"isBackPressed": True, "textTitle": ref("ContentBg/textTitle", "Text"), "textContent1": ref("ContentBg/textContent1", "Text"),
              "textContent2": ref("ContentBg/textContent2", "Text"), "textContent3": ref("ContentBg/textContent3", "Text"),
              "textButton": ref("ContentBg/btnPage/textButton", "Text"), "textCoin": ref("ContentBg/Coin/textCoin", "Text")}
    coin = {"name": "Coin", "rect": rect((0, -40), (200, 60)), "components": [], "children": [
        {"name": "icon", "rect": rect((-50, 0), (56, 56)),
         "components": [{"type": "Image", "fields": {"sprite": "icon_coin", "color": "#FFFFFFFF", "raycastTarget": False}}]},
        text("textCoin", (30, 0), (100, 50), 32, "#E07A1FFF")]}
    return pop_up("FacebookFansView", v, fields, (520, 560), [
        text("textTitle", (0, 230), (460, 60), 38), text("textContent1", (0, 150), (460, 50), 26),
        text("textContent2", (0, 95), (460, 50), 26), text("textContent3", (0, 40), (460, 50), 26), coin,
        button("btnPage", (0, -180), (320, 86), v, "OnClickPage", "textButton", "#2F8F83FF"), close_button(v, "OnClickClose")])


def input_field(name, pos, placeholder, password=False):
    path = "ContentBg/" + name
    fields = {"textComponent": ref(path + "/Text", "Text"), "placeholder": ref(path + "/Placeholder", "Text"),
              "characterLimit": 64}
    if password:
        fields["password"] = True
    return {"name": name, "rect": rect(pos, (400, 64)),
            "components": [{"type": "Image", "fields": {"color": "#FFFFFFFF", "raycastTarget": True}},
                           {"type": "InputField", "fields": fields}],
            "children": [text("Text", (0, 0), (380, 56), 28), dict(text("Placeholder", (0, 0), (380, 56), 28, "#9A9A9AFF"),
                                                                   components=[{"type": "Text", "fields": {
                                                                       "text": placeholder, "fontSize": 28, "alignment": 4,
                                                                       "color": "#9A9A9AFF", "raycastTarget": False}}])]}


def desktop_login_view():
    # The login stand-in's own prompt (the provider's window on a phone), so its texts are its own.
    v = "DesktopLoginViewLogic"
    fields = {"NameInput": ref("ContentBg/NameInput", "InputField"), "PasswordInput": ref("ContentBg/PasswordInput", "InputField"),
              "textMessage": ref("ContentBg/textMessage", "Text")}
    title = text("textTitle", (0, 190), (460, 60), 38)
    title["components"][0]["fields"]["text"] = "Log in"
    children = [title, input_field("NameInput", (0, 100), "Name"), input_field("PasswordInput", (0, 20), "Password", True),
                # room for two lines: the longest message (a new password's length) takes both
                text("textMessage", (0, -58), (460, 80), 22, "#C62828FF"),
                button("btnCancel", (-120, -150), (200, 80), v, "OnClickCancel", "textCancel", "#9E9E9EFF"),
                button("btnLogin", (120, -150), (200, 80), v, "OnClickLogin", "textLogin", "#2F8F83FF")]
    for b, label in (("btnCancel", "Cancel"), ("btnLogin", "Log in")):
        node = next(c for c in children if c["name"] == b)
        node["children"][0]["components"][0]["fields"]["text"] = label
    return pop_up("DesktopLoginView", v, fields, (520, 480), children)


def fans_btn():
    return {"name": "FacebookFansBtn", "layer": "UI", "rect": rect((0, 0), (96, 96)),
            "components": [{"type": "FacebookFansBtnLogic", "fields": {"isFullScene": False}}],
            "children": [{"name": "Icon", "components": [
                {"type": "Image", "fields": {"sprite": "ui_facebook_fans", "color": "#FFFFFFFF", "raycastTarget": True}},
                {"type": "Button", "fields": {"onClick": [{"target": "", "comp": "FacebookFansBtnLogic", "method": "OnClickFansBtn"}]}}]},
                caption_plate("UIMain_Fans")]}



def clips():
    scale = lambda keys: [{"path": "ContentBg", "property": "localScale.x", "keys": keys},
                          {"path": "ContentBg", "property": "localScale.y", "keys": keys}]
    return {
        "FacebookLoginView_begin_ani": {"length": 0.3, "curves": scale([[0, 0.6], [0.2, 1.05], [0.3, 1]])},
        "FacebookLoginView_idle_ani": {"length": 1.6, "wrapMode": "Loop",
                                       "curves": [{"path": "ContentBg/btnLogin", "property": "localScale.x", "keys": [[0, 1], [0.8, 1.06], [1.6, 1]]},
                                                  {"path": "ContentBg/btnLogin", "property": "localScale.y", "keys": [[0, 1], [0.8, 1.06], [1.6, 1]]}]},
        "FacebookLoginView_over_ani": {"length": 0.25, "curves": scale([[0, 1], [0.1, 1.05], [0.25, 0]])},
    }


def fans_icon(path):
    # The fan page's sign: a speech bubble with a heart on a coral tile.
    size, ss = 96, 4
    img = Image.new("RGBA", (size * ss, size * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([4 * ss, 4 * ss, 92 * ss, 92 * ss], radius=20 * ss, fill=(236, 112, 92, 255))
    white = (255, 255, 255, 255)
    d.ellipse([16 * ss, 18 * ss, 80 * ss, 70 * ss], fill=white)                         # the bubble
    d.polygon([(30 * ss, 60 * ss), (24 * ss, 82 * ss), (46 * ss, 66 * ss)], fill=white)  # its tail
    red = (222, 62, 70, 255)
    d.ellipse([32 * ss, 30 * ss, 50 * ss, 48 * ss], fill=red)                           # the heart's lobes
    d.ellipse([46 * ss, 30 * ss, 64 * ss, 48 * ss], fill=red)
    d.polygon([(33 * ss, 42 * ss), (63 * ss, 42 * ss), (48 * ss, 60 * ss)], fill=red)   # and its point
    img.resize((size, size), Image.LANCZOS).save(path, optimize=True)


def write(rel, doc):
    path = os.path.join(ROOT, "data", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("Prefab/Loading/ServerLoadingView.json", server_loading_view())
    write("Prefab/Account/FacebookLoginView.json", login_view())
    write("Prefab/Account/ThirdLoginView.json", third_login_view())
    write("Prefab/Account/FacebookLoginFailView.json", fail_view())
    write("Prefab/Account/FacebookLogoutView.json", logout_view())
    write("Prefab/Account/FacebookFansView.json", fans_view())
    write("Prefab/Account/FacebookFansBtn.json", fans_btn())
    add_ui_texts(os.path.join(ROOT, "data", "Config", "Lang", "Lang_UI_en.json"), [("UIMain_Fans", "Fans")])
    write("Prefab/Account/DesktopLoginView.json", desktop_login_view())
    for name, clip in clips().items():
        write("Anim/Account/%s.json" % name, dict({"name": name, "frameRate": 30, "wrapMode": clip.pop("wrapMode", "Once")}, **clip))
    fans_icon(os.path.join(ROOT, "data", "Atlas", "ui_common", "ui_facebook_fans.png"))


if __name__ == "__main__":
    main()
