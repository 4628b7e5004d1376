#!/usr/bin/python3
"""Writes the clips of the extra-word reward pop-up and names them in its layout (the output is
committed; run again only to change it):

  data/Anim/Results/ExtraWordAwardView_reward_{begin,idle,over}_ani.json   the reward text: it pops in
                                                                          (0.4 s), breathes (a loop of
                                                                          1.2 s) and shrinks away (0.3 s)
  data/Prefab/Results/ExtraWordAwardView.json                              the three clips on TextReward,
                                                                          the box clip on boxNode and the
                                                                          light clip on LightAnim

Pure Python and deterministic. After running, regenerate the asset tables:
build/default/tools/reswrap/reswrap data.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from jsonfile import write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLIPS = {
    "ExtraWordAwardView_reward_begin_ani": (0.4, "Once", [(0, 0), (0.25, 1.2), (0.4, 1)]),
    "ExtraWordAwardView_reward_idle_ani": (1.2, "Loop", [(0, 1), (0.6, 1.06), (1.2, 1)]),
    "ExtraWordAwardView_reward_over_ani": (0.3, "Once", [(0, 1), (0.3, 0)]),
}
# Clips the pop-up plays by name on its other animation players (made with their own screens).
OTHER = {"ContentBg/boxNode": "Anim/Home/TaskView_openbox_node_2_ani", "ContentBg/LightAnim": "Anim/Wheel/CookBookItem_BGL_ani"}


def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


def set_clips(node, clips):
    anim = next(c for c in node["components"] if c["type"] == "Animation")
    fields = anim.setdefault("fields", {})
    fields["clips"] = clips
    fields["playAutomatically"] = False


def main():
    for name, (length, wrap, keys) in CLIPS.items():
        curves = [{"path": "", "property": "localScale." + axis, "keys": [list(k) for k in keys]} for axis in ("x", "y")]
        write_json(os.path.join(ROOT, "data", "Anim", "Results", name + ".json"),
                   {"name": name, "frameRate": 30, "wrapMode": wrap, "length": length, "curves": curves})
    path = os.path.join(ROOT, "data", "Prefab", "Results", "ExtraWordAwardView.json")
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    set_clips(find(tree, "ContentBg/TextReward"), ["Anim/Results/" + n for n in CLIPS])
    for at, clip in OTHER.items():
        set_clips(find(tree, at), [clip])
    fields = tree["components"][0]["fields"]
    fields["RewardBeginClip"], fields["RewardIdleClip"], fields["RewardOverClip"] = list(CLIPS)
    write_json(os.path.join(ROOT, "data", "Prefab", "Results", "ExtraWordAwardView.json"), tree)


if __name__ == "__main__":
    main()
