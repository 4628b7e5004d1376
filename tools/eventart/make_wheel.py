#!/usr/bin/env python3
"""Writes the lucky wheels' configuration in the default data pack (the output is committed; run again to
change it; every row is added or replaced, so a second run gives the same bytes):

  data/Config/ConfigConstant.json   "SpinType" (paid daily spins), "TurntableTag" (a condition constant for
                                    every player tag), the two condition constants, "LocalTurntable" and
                                    "LocalTurntable_Pay" (the in-level wheel's slots, weights of 100)
  data/Config/Condition.json        condition 12: the daily wheel opens from main-line level 3
  data/Config/Lang/Lang_UI_en.json  the wheels' texts (added when missing)
  tests/e2e/activity_seed.json      the running wheel period 5001 of the stand-in server: two slot sets of
                                    eight (items, and items with skins), three spins a day (free, coins,
                                    diamonds), one weight group per spin
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")

# Every tag a player of the pack can carry; the paying tags get the shorter cool-down.
TAGS = ["natural", "valueless", "potential", "encourage", "interstitial", "fish", "dolphin", "whale",
        "lowCompetence", "midCompetence", "highCompetence", "cosplayMiserly", "cosplayOrdinary", "cosplayGenerous"]
PAYING = {"fish", "dolphin", "whale"}
# level, spins per level, spins per day, seconds between offers, coin limit, wrong words, idle seconds
CONDITION_FREE = "3;1;3;90;200;3;30"
CONDITION_PAY = "3;1;5;60;300;3;25"
# weight (percent), kind (1 item, 2 shop product, 3 skin: building slot and skin), id, count, video rate
SLOTS_FREE = ["20;1;1001;50;1", "15;1;2002;1;2", "10;1;2001;1;0", "15;1;1001;0;5",
              "10;1;2003;1;1", "10;3;2001;2;0", "10;2;6;0;0", "10;1;2000;1;0"]
SLOTS_PAY = ["15;1;1001;80;1", "15;1;2002;1;2", "10;1;2001;2;0", "10;1;1004;0;3",
             "15;1;2003;1;1", "10;3;2001;3;0", "15;2;7;0;0", "10;2;6;0;0"]
CONSTANTS = [
    ("SpinType", "1"),
    ("TurntableTag", "|".join("%s;%s" % (t, "TurntableCondition_Pay" if t in PAYING else "TurntableCondition_Free")
                              for t in TAGS)),
    ("TurntableCondition_Free", CONDITION_FREE),
    ("TurntableCondition_Pay", CONDITION_PAY),
    ("LocalTurntable", "|".join(SLOTS_FREE)),
    ("LocalTurntable_Pay", "|".join(SLOTS_PAY)),
]
WHEEL_CONDITION = {"Id": 12, "DisappearNext": 0, "LogicType": 1,
                   "contentList": [{"ConditionType": 1, "Operation": 4, "Param": 3}]}
TEXTS = [
    ("Spin_Lucky", "Lucky Wheel"),
    ("Spin", "Spin"),
    ("Spin_Stop", "Stop"),
    ("Reward", "Reward"),
    ("UIGameWheel_Title", "Lucky Spin"),
    ("wheelAD_title", "Spin Again?"),
    ("wheelAD_desc", "Watch a short video for one more spin of the wheel."),
    ("skip_tips", "Skip"),
]
# The daily period: set 1 items only, set 2 with two skins of building slot 2001.
PERIOD = {
    "RewardObtain1": "1;1001;100|1;2002;1|1;1004;5|1;2001;1|1;1001;300|1;2003;1|1;1004;20|1;2000;2",
    "RewardObtain2": "1;1001;150|2;2001;2|1;2002;2|1;1004;10|2;2001;3|1;2001;2|1;1001;500|1;2003;2",
    "Price": "1001;0|1001;100|1004;10",
    "Rate": "20;20;10;15;10;10;5;10|25;15;10;10;10;10;10;10|30;10;10;10;10;10;10;10",
}


def save_rows(rows, *parts):
    with open(os.path.join(DATA, *parts), "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n")


def constants():
    with open(os.path.join(DATA, "Config", "ConfigConstant.json"), encoding="utf-8") as f:
        rows = json.load(f)["list"]
    for key, value in CONSTANTS:
        row = next((r for r in rows if r["key"] == key), None)
        if row is None:
            row = {"id": max(r["id"] for r in rows) + 1, "status": True, "versionType": 0, "key": key}
            rows.append(row)
        row["android"] = row["ios"] = value
    save_rows(rows, "Config", "ConfigConstant.json")


def condition():
    path = os.path.join(DATA, "Config", "Condition.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    rows = doc["conditionList"]
    at = next((i for i, r in enumerate(rows) if r["Id"] == WHEEL_CONDITION["Id"]), None)
    if at is None:
        rows.append(WHEEL_CONDITION)
    else:
        rows[at] = WHEEL_CONDITION
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")


def texts():
    path = os.path.join(DATA, "Config", "Lang", "Lang_UI_en.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().rstrip("\n").split("\n")
    have = {json.loads(l.rstrip(","))["key"] for l in lines[1:-1]}
    extra = ['{"key": %s, "value": %s}' % (json.dumps(k), json.dumps(v)) for k, v in TEXTS if k not in have]
    if not extra:
        return
    body = lines[1:-1]
    body[-1] = body[-1].rstrip(",") + ","
    body += [e + "," for e in extra[:-1]] + [extra[-1]]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join([lines[0]] + body + [lines[-1]]) + "\n")


def seed():
    path = os.path.join(ROOT, "tests", "e2e", "activity_seed.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    doc["5001"]["parameters"] = PERIOD
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in doc.items()) + "\n}\n")


def main():
    constants()
    condition()
    texts()
    seed()


if __name__ == "__main__":
    main()
