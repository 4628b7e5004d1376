#!/usr/bin/python3
"""Writes the dice board's tables of the default data pack (the output is committed; run again to change it):

  data/Config/RichmanMap.json     the layout of one board page on its grid of 4 columns and 18 rows (row 1
                                  at the bottom): the 30 path cells first, in path order, climbing the page
                                  in groups of a run of three cells and two cells up the side; then the
                                  decorations (pictures and stored templates, some mirrored) and a few rows
                                  that draw nothing.
  data/Config/Lang/Lang_UI_en.json  the board's texts, after "gift_day" (replacing earlier values); the
                                  gold road's and the gold dice's worth in gems is their price at the
                                  gem rate of the shop's smallest gem pack and the gold dice are the
                                  product's (tools/shopart/shop_data.py)
  data/Config/RichmanReward.json  the 300 cells of the path (10 pages), in path order: display kinds 0 to 8,
                                  the gold road's rewards, plain cells that gain a gold icon on the gold
                                  road, empty cells, and the destination as the last row.

Pure Python with a fixed seed (SEED), so a run gives the same bytes.
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shopart"))
import shop_data  # noqa: E402

SEED = 6523
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONFIG = os.path.join(ROOT, "data", "Config")
PAGES = 10
PATH_PER_PAGE = 30


def path_cells():
    """(row, column) of the 30 path cells of a page, in path order."""
    cells = []
    for group in range(6):
        row = 3 * group + 1
        run = [1, 2, 3] if group % 2 == 0 else [3, 2, 1]
        cells += [(row, c) for c in run]
        cells += [(row + 1, run[-1]), (row + 2, run[-1])]
    return cells


# Decorations: (row, column, kind 2 picture / 3 template, image, offset x and y within the cell, flip).
DECORATIONS = [
    (2, 4, 2, "ui_richman_deco_tree", 0, 12, 1),
    (6, 4, 2, "ui_richman_deco_flower", 10, 0, -1),
    (9, 4, 3, "RichmanDecorateFountain", 0, 0, 1),
    (12, 4, 2, "ui_richman_deco_tree", -6, 12, -1),
    (15, 4, 2, "ui_richman_deco_flower", 0, 0, 1),
    (17, 4, 3, "RichmanDecorateFountain", 4, 0, -1),
]
EMPTY = [(5, 4), (18, 4)]


def map_rows():
    rows = []
    for i, (r, c) in enumerate(path_cells()):
        rows.append({"idx": i + 1, "mapId": "%d,%d" % (r, c), "mapType": 1, "posX": 0, "posY": 0, "img": "", "flip": 0})
    for r, c, kind, img, x, y, flip in DECORATIONS:
        rows.append({"idx": 0, "mapId": "%d,%d" % (r, c), "mapType": kind, "posX": x, "posY": y, "img": img, "flip": flip})
    for r, c in EMPTY:
        rows.append({"idx": 0, "mapId": "%d,%d" % (r, c), "mapType": 0, "posX": 0, "posY": 0, "img": "", "flip": 0})
    return rows


# Display kinds: (kind, reward, gold kind, gold reward). Kind 1 plain cells gain coins on the gold road;
# kind 0 cells stay empty on both.
KINDS = {
    0: (0, "", 0, ""),
    1: (1, "", 2, "1001|30"),
    2: (2, "1001|20", 2, "1001|60"),
    3: (3, "1001|60", 3, "1001|150"),
    4: (4, "1004|1", 4, "1004|3"),
    5: (5, "2002|1", 6, "2002|1,2001|1"),
    6: (6, "2001|1,1001|50", 7, "2001|2,1001|120"),
    7: (7, "2003|1,1004|2", 7, "2003|2,1004|5"),
}


def reward_rows(rng):
    rows = []
    total = PAGES * PATH_PER_PAGE
    for i in range(total):
        if i == total - 1:
            rows.append({"Id": i + 1, "RewardType": 8, "Reward": "1004|20,1001|500", "Weight": 10,
                         "GoldType": 8, "GoldReward": "1004|40,1001|1000"})
            continue
        if i == 0:
            kind = 1  # the start
        elif i % 30 == 29:
            kind = 7  # a gold box closes every page
        elif i % 10 == 9:
            kind = rng.choice([5, 6])
        else:
            kind = rng.choice([0, 1, 1, 1, 2, 2, 2, 3, 4])
        k, reward, gold_kind, gold = KINDS[kind]
        weight = 0 if kind >= 5 and i % 30 != 29 else rng.choice([8, 10, 10, 12])
        rows.append({"Id": i + 1, "RewardType": k, "Reward": reward, "Weight": weight,
                     "GoldType": gold_kind, "GoldReward": gold})
    return rows


def product(pid):
    return next(p for p in shop_data.PRODUCTS if p[0] == pid)


def gem_worth(pid):
    """What product pid would buy in gems at the rate of the shop's smallest gem-only pack, to the ten."""
    packs = [p for p in shop_data.PRODUCTS if p[1] == 2 and p[4].startswith("1004|") and ";" not in p[4]]
    pack = min(packs, key=lambda p: float(p[5]))
    rate = int(pack[4].split("|")[1]) / float(pack[5])
    return int(round(float(product(pid)[5]) * rate / 10.0)) * 10


def gold_dice_in(pid):
    """The gold dice (item 1019) that product pid gives."""
    return sum(int(part.split("|")[1]) for part in product(pid)[4].split(";") if part.startswith("1019|"))


# The card texts carry their figures themselves: the view fills the first placeholder with a fixed
# worth, which is no product's.
GOLD_ROAD, GOLD_DICE = 85, 86

TEXTS = [
    ("Richman_title", "Dice Road"),
    ("Richman_text1", "You reached the end of the road!"),
    ("Richman_text2", "Dice"),
    ("Richman_End_text", "The event is over. Your leftover dice turn into a reward:"),
    ("Richman_End_claim", "Claim"),
    ("Richman_remind_title", "Out of dice"),
    ("Richman_remind_test", "Win levels to get more dice!"),
    ("Richman_Gift_Title", "Dice Boosts"),
    ("Richman_Gift_Title_doubleDice", "Double dice"),
    ("Richman_Gift_Content_doubleDice", "Every won level gives 2 dice for {#0} minutes."),
    ("Richman_Gift_Title_goldRoad", "Gold road"),
    ("Richman_Gift_Content_goldRoad", "Every cell pays gold until the event ends. Worth %d gems!" % gem_worth(GOLD_ROAD)),
    ("Richman_Gift_Title_goldDice", "Gold dice"),
    ("Richman_Gift_Content_goldDice", "%d gold dice: walk the steps you choose. Worth %d gems!"
     % (gold_dice_in(GOLD_DICE), gem_worth(GOLD_DICE))),
    ("Richman_goldDice_title", "Gold die"),
    ("Richman_goldDice_text", "Pick how many steps to walk."),
    ("Richman_goldDice_go", "Go!"),
    ("Richman_help_title1", "Win levels to earn dice."),
    ("Richman_help_title2", "Roll to walk and collect the rewards you land on."),
    ("guide_richman_cell_A", "This is the road. Land on a cell with a reward and it's yours!"),
    ("guide_richman_roll_A", "Tap Dice to roll and walk the road!"),
]


def texts():
    path = os.path.join(CONFIG, "Lang", "Lang_UI_en.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    ours = {k for k, _ in TEXTS}
    lines = [l for l in lines if not (l.startswith("{\"key\"") and json.loads(l.rstrip(","))["key"] in ours)]
    at = next(i for i, l in enumerate(lines) if l.startswith("{\"key\": \"gift_day\""))
    new = ["{\"key\": %s, \"value\": %s}," % (json.dumps(k), json.dumps(v)) for k, v in TEXTS]
    lines[at + 1:at + 1] = new
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def save(name, rows):
    text = "{\"list\":[\n" + ",\n".join(json.dumps(r, separators=(",", ":")) for r in rows) + "\n]}\n"
    with open(os.path.join(CONFIG, name), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    rng = random.Random(SEED)
    save("RichmanMap.json", map_rows())
    save("RichmanReward.json", reward_rows(rng))
    texts()


if __name__ == "__main__":
    main()
