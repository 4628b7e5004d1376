#!/usr/bin/python3
"""Writes the level screen's enter and exit clips and names them in its layout (the output is committed;
run again only to change it):

  data/Anim/Game/GameUIView_enter_ani.json   0.5 s: the top bar slides down into place and the booster
                                             row up into place
  data/Anim/Game/GameUIView_exit_ani.json    0.5 s: both slide back out, and the combo's bubble, which
                                             stands under the top bar, goes up with it
  data/Prefab/Game/GameUIView.json           the clips on the root's Animation (UIAnimation, EnterAnim,
                                             ExitAnim)
  data/Anim/Game/GameUIView_daoju_xianshi_doudong_ani.json
                                             1 s: a booster button rocks to and fro, then rests (its
                                             badge loops it through the last minute of a time-limited
                                             booster)
  data/Prefab/Game/Booster/GameButton.json   the rocking clip beside the nudge on the button's Animation
  data/Anim/Game/GameUIView_LimitStepCount_over_ani.json
                                             0.5 s: a challenge level's step or time counter swells and
                                             shrinks away when the steps or the time run out
  data/Prefab/Game/Challenge/ChallengeUI.json
                                             that clip as the default clip of StepLimitObj and TimeLimitObj

The level screen plays the enter clip as it opens and times its delayed opening steps by its length; the
exit clip plays with the exit animation. The counter's clip is put back to its first frame when steps or
time come back. Pure Python and deterministic. Run make_booster_buttons.py after this (it copies the
button). After running, regenerate the asset tables: build/default/tools/reswrap/reswrap data.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from jsonfile import write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LENGTH = 0.5
# Node, its resting anchored y and how far off screen it starts (up for the top bar, down for the boosters).
MOVES = [("TopArea", 0, 160), ("Boosters", 10, -110)]
# The combo's bubble stands in the strip under the top bar; it is hidden until a combo shows it, so only the
# exit moves it: up by the top bar's rise, from where its layout puts it.
BUBBLE = "ComboView/ComboInfoLayer"


def clip(name, entering):
    curves = []
    for path, rest, away in MOVES:
        keys = [[0, away], [LENGTH, rest]] if entering else [[0, rest], [LENGTH, away]]
        curves.append({"path": path, "property": "anchoredPosition.y", "keys": keys})
    if not entering:
        rest = bubble_rest()
        curves.append({"path": BUBBLE, "property": "anchoredPosition.y",
                       "keys": [[0, rest], [LENGTH, rest + MOVES[0][2]]]})
    return {"name": name, "frameRate": 30, "wrapMode": "Once", "length": LENGTH, "curves": curves}


SHAKE = "GameUIView_daoju_xianshi_doudong_ani"
OVER = "GameUIView_LimitStepCount_over_ani"


def shake_clip():
    # Its own wrap mode is left to the button's Animation, which the badge sets to loop and back to once.
    keys = [[0, 0], [0.08, -9], [0.16, 9], [0.24, -7], [0.32, 7], [0.4, 0], [1.0, 0]]
    return {"name": SHAKE, "frameRate": 30, "length": 1.0,
            "curves": [{"path": "", "property": "localEulerAngles.z", "keys": keys}]}


def over_clip():
    keys = [[0, 1], [0.15, 1.15], [0.5, 0]]
    return {"name": OVER, "frameRate": 30, "wrapMode": "Once", "length": 0.5,
            "curves": [{"path": "", "property": "localScale." + axis, "keys": keys} for axis in "xy"]}


def load(*parts):
    with open(os.path.join(ROOT, "data", *parts), encoding="utf-8") as f:
        return json.load(f)


def bubble_rest():
    view = load("Prefab", "Game", "Combo", "ComboView.json")
    node = next(c for c in view["children"] if c["name"] == BUBBLE.split("/")[1])
    return node["rect"]["pos"][1]


def animation_of(node):
    return next(c for c in node["components"] if c["type"] == "Animation")


def name_counter_clips():
    path = ("Prefab", "Game", "Challenge", "ChallengeUI.json")
    tree = load(*path)
    for child in tree["children"]:
        if child["name"] in ("StepLimitObj", "TimeLimitObj"):
            animation_of(child)["fields"] = {"clip": OVER, "clips": ["Anim/Game/" + OVER], "playAutomatically": False}
    write_json(os.path.join(ROOT, "data", *path), tree)


def name_button_clips():
    path = ("Prefab", "Game", "Booster", "GameButton.json")
    tree = load(*path)
    fields = animation_of(tree)["fields"]
    fields["clips"] = [c for c in fields["clips"] if not c.endswith("/" + SHAKE)] + ["Anim/Game/" + SHAKE]
    # Once (1) until the badge's last minute loops it: the badge starts the rocking only from once.
    fields["wrapMode"] = 1
    write_json(os.path.join(ROOT, "data", *path), tree)


def main():
    write_json(os.path.join(ROOT, "data", "Anim", "Game", SHAKE + ".json"), shake_clip())
    write_json(os.path.join(ROOT, "data", "Anim", "Game", OVER + ".json"), over_clip())
    name_button_clips()
    name_counter_clips()
    enter, leave = "GameUIView_enter_ani", "GameUIView_exit_ani"
    write_json(os.path.join(ROOT, "data", "Anim", "Game", enter + ".json"), clip(enter, True))
    write_json(os.path.join(ROOT, "data", "Anim", "Game", leave + ".json"), clip(leave, False))
    path = os.path.join(ROOT, "data", "Prefab", "Game", "GameUIView.json")
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    tree["components"] = [c for c in tree["components"] if c["type"] != "Animation"]
    tree["components"].append({"type": "Animation", "fields": {
        "clips": ["Anim/Game/" + enter, "Anim/Game/" + leave], "playAutomatically": False}})
    fields = tree["components"][0]["fields"]
    fields["UIAnimation"] = {"ref": "", "comp": "Animation"}
    fields["EnterAnim"], fields["ExitAnim"] = enter, leave
    write_json(path, tree)


if __name__ == "__main__":
    main()
