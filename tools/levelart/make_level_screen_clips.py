#!/usr/bin/python3
"""Writes the level screen's enter and exit clips and names them in its layout (the output is committed;
run again only to change it):

  data/Anim/Game/GameUIView_enter_ani.json   0.5 s: the top bar slides down into place and the booster
                                             row up into place
  data/Anim/Game/GameUIView_exit_ani.json    0.5 s: both slide back out
  data/Prefab/Game/GameUIView.json           the clips on the root's Animation (UIAnimation, EnterAnim,
                                             ExitAnim)

The level screen plays the enter clip as it opens and times its delayed opening steps by its length; the
exit clip plays with the exit animation. Pure Python and deterministic. After running, regenerate the
asset tables: build/default/tools/reswrap/reswrap data.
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


def clip(name, entering):
    curves = []
    for path, rest, away in MOVES:
        keys = [[0, away], [LENGTH, rest]] if entering else [[0, rest], [LENGTH, away]]
        curves.append({"path": path, "property": "anchoredPosition.y", "keys": keys})
    return {"name": name, "frameRate": 30, "wrapMode": "Once", "length": LENGTH, "curves": curves}


def main():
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
