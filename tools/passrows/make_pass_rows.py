#!/usr/bin/python3
"""Writes the season pass's level rows, data/Config/PuzzlePass.json (the output is committed; run again
only to change it). Deterministic: no randomness, the same bytes every run.

Three seasons (pass ids 1, 2 and 3, as the constant "PuzzlePass" in ConfigConstant.json names them), 20
levels each, in level order. Each level costs a few more pieces than the one below; the free track pays
coins, gems and boosters (some levels pay nothing free), the golden track pays more of them; every fifth
level is a big-reward row; town-2 building skins stand on both tracks, and season 1 gives a character.

  reward kinds: 0 none, 1 item ("<item id>", count), 2 skin ("<slot>;<skin>"), 3 character ("<npc id>")
"""
import json
import os

LEVELS = 20
COINS, GEMS, LIGHTNING, HINT, FINGER = 1001, 1004, 2001, 2002, 2003
# Town-2 building skins that are bought otherwise: (slot, skin), by season.
SKINS = {1: [(2003, 2), (2013, 2)], 2: [(2014, 2), (2016, 2)], 3: [(2040, 2), (2050, 2)]}
CHARACTER = {1: 1}  # season -> NPC id of its character reward


def item(item_id, count):
    return 1, str(item_id), count


def none():
    return 0, "", 0


def rows_of(season, first_id):
    rows = []
    skins = list(SKINS[season])
    for level in range(1, LEVELS + 1):
        big = level % 5 == 0
        exp = 30 + 3 * (level - 1) + 10 * (season - 1)
        # Free track: coins most levels, a booster every third, nothing on every fourth.
        if level % 4 == 0 and not big:
            free = none()
        elif level % 3 == 0:
            free = item((LIGHTNING, HINT, FINGER)[(level // 3) % 3], 1)
        else:
            free = item(COINS, 50 + 10 * level)
        gold = item(GEMS, 5 + level // 2) if level % 2 else item(COINS, 150 + 20 * level)
        if big:
            if level == 10 and season in CHARACTER:
                free = (3, str(CHARACTER[season]), 1)
            elif level in (5, 15) and skins:
                slot, skin = skins.pop(0)
                (free, gold) = (free, (2, "%d;%d" % (slot, skin), 1)) if level == 5 else ((2, "%d;%d" % (slot, skin), 1), gold)
            elif level == LEVELS:
                free = item(GEMS, 30)
                gold = item(GEMS, 80)
        rows.append({"id": first_id + level - 1, "type": season, "level": level, "exp": exp,
                     "reward_type_n": free[0], "reward_id_n": free[1], "reward_number_n": free[2],
                     "reward_type_p": gold[0], "reward_id_p": gold[1], "reward_number_p": gold[2],
                     "is_special": 1 if big else 0})
    return rows


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    rows = []
    for season in (1, 2, 3):
        rows += rows_of(season, season * 100 + 1)
    with open(os.path.join(root, "data", "Config", "PuzzlePass.json"), "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n")


if __name__ == "__main__":
    main()
