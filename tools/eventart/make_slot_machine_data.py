#!/usr/bin/python3
"""Writes the slot machine's two tables (the output is committed; run again only to change them):

  data/Config/SlotReward.json    the rewards, ids 1 to N without gaps: coins and diamonds, building-slot
                                 skins and clothes of a dress-up character
  data/Config/SlotMachine.json   the probability rows: for each kind (1 items, 2 skins, 3 clothes) rows
                                 of grade 1 (three different), 2 (a pair) and 3 (three equal), with a
                                 column per streak so that wins grow likelier the longer none came

A pair pays an item's amount squared and three equal symbols its cube, so the amounts stay small.
The item rewards never leave play, which keeps three rewards with weight for a three-different draw.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONFIG = os.path.join(ROOT, "data", "Config")

# (kind, item / slot / character, amount / skin / cloth, weight)
REWARDS = [
    (1, 1001, 5, 30),   # coins: pair 25, three equal 125
    (1, 1001, 8, 20),   # coins: 64, 512
    (1, 1004, 2, 15),   # diamonds: 4, 8
    (1, 1001, 3, 30),   # coins: 9, 27
    (2, 1001, 2, 8),    # skin 2 of the first street's door
    (2, 1003, 3, 6),    # skin 3 of the flower shop
    (3, 89, 3002, 6),   # a skirt of the dress-up character
    (3, 89, 5002, 5),   # shoes of the same
]


def columns(base, per_step, at50):
    """weight0 .. weight10 growing by per_step a spin of the streak, then weight50."""
    out = {"weight%d" % k: round(base + per_step * k, 2) for k in range(11)}
    out["weight50"] = at50
    return out


def main():
    rewards = []
    for i, (kind, item, num, weight) in enumerate(REWARDS, start=1):
        rewards.append({"id": i, "type": kind, "itemId": item, "num": num, "resource": "", "weight": weight})
    rows = []

    def row(grade, kind, reward_id, cols):
        rows.append(dict({"id": len(rows) + 1, "grade": grade, "type": kind, "rewardId": reward_id}, **cols))

    # Three different symbols: the common result, a little rarer as the streak grows.
    row(1, 1, 0, columns(600, -20, 380))
    row(1, 2, 0, columns(100, -2, 80))
    row(1, 3, 0, columns(100, -2, 80))
    for rid, (kind, _item, _num, _w) in enumerate(REWARDS, start=1):
        if kind == 1:
            row(2, 1, rid, columns(40, 4, 90))
            row(3, 1, rid, columns(8, 1, 20))
        else:
            row(2, kind, rid, columns(10, 2, 35))
            row(3, kind, rid, columns(2, 0.5, 8))
    for name, data in (("SlotReward.json", rewards), ("SlotMachine.json", rows)):
        with open(os.path.join(CONFIG, name), "w", encoding="utf-8") as f:
            f.write('{"list":[\n' + ",\n".join(json.dumps(r) for r in data) + "\n]}\n")


if __name__ == "__main__":
    main()
