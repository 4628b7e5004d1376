"""The shop's configuration rows (written by make_shop_art.py): the products of both devices (iOS
rows carry the id + 1000), the review table, the display order per segmentation tag for the banner and
each page, and the
piggy bank rows that sell product 15: for players who never bought a bank (type 1) and after the first
purchase (type 2), one of each per segmentation tag."""
import json
import os

TAGS = ["natural", "valueless", "potential", "encourage", "interstitial", "fish", "dolphin", "whale",
        "lowCompetence", "midCompetence", "highCompetence", "cosplayMiserly", "cosplayOrdinary", "cosplayGenerous"]

# id, type, name, nameCN, obtain, price, extra columns
PRODUCTS = [
    (1, 2, "Pile of coins", "small coins", "1001|500", "0.99", {}),
    (2, 2, "Bag of coins", "coin bag", "1001|1200", "1.99", {"discount": 20}),
    (3, 2, "Chest of coins", "coin chest", "1001|3000", "4.99", {"recommend": 1, "discount": 25}),
    (4, 2, "Handful of gems", "small gems", "1004|50", "0.99", {}),
    (5, 2, "Pouch of gems", "gem pouch", "1004|300", "4.99", {"discount": 30}),
    (6, 3, "Baker's bundle", "gift pack 4", "1001|2000;1004|100;2001|3;2002|3", "6.99", {"file": "giftPack4", "discount": 40}),
    (7, 3, "Chef's hamper", "gift pack 5", "1001|5000;1004|250;2001|5;2002|5;2003|5", "9.99", {"file": "giftPack5", "recommend": 1}),
    (8, 3, "Picnic basket", "gift pack 1", "1001|800;2001|1;2002|1", "2.99", {"file": "giftPack1"}),
    (9, 7, "Daily treat", "daily pack", "1001|300;2003|2", "0.99", {"discount": 60}),
    (10, 4, "No more adverts", "remove ads forever", "null", "3.99", {"ad": -1}),
    (11, 4, "A month without adverts", "remove ads 30 days", "null", "1.99", {"ad": 2592000}),
    (12, 2, "Vault of coins", "whale coins", "1001|10000", "19.99", {"userTag": "whale"}),
    (13, -1, "Old coin sack", "withdrawn", "1001|100", "0.99", {}),
    (14, 1, "Welcome basket", "ice gift", "1001|1000;2001|2", "1.99", {"timer": 86400, "discount": 70}),
    (15, 5, "Piggy bank", "piggy bank", "1001|0", "2.99", {}),
    (16, 18, "A week without adverts", "limited remove ads", "1001|600", "0.99", {"ad": 604800, "timer": 172800, "discount": 50}),
    # gift packs, named by the server's pack records ("id"); their poptype's thousands name the pop-up group
    (21, 3, "Coin pack", "gold pack", "1001|2500", "2.99", {"timer": 86400, "discount": 40, "poptype": 1005}),
    (22, 3, "Gem pack", "diamond pack", "1004|200", "2.99", {"timer": 259200, "poptype": 2005}),
    (23, 3, "Booster pack", "prop pack", "2001|3;2002|3;2003|3", "1.99", {"timer": 172800, "discount": 30, "poptype": 1015}),
    (24, 3, "Mega pack", "mixed pack", "1001|3000;1004|150;2001|2;2002|2", "4.99", {"timer": 345600, "discount": 55, "poptype": 2010}),
    # the season pass: its golden permit, one level, every level
    (47, 14, "Golden pass", "puzzle pass permit", "null", "4.99", {}),
    (48, 14, "One pass level", "puzzle pass one level", "null", "0.99", {}),
    (49, 14, "Every pass level", "puzzle pass all levels", "null", "9.99", {}),
    # ice-breaker offers in chain order for the default tag, one tag written in capitals, one without lightning
    (61, 1, "Warm welcome", "ice gift 1", "1001|1000;2001|2", "0.99", {"timer": 86400, "discount": 70, "order": 1, "userTag": "natural", "poptype": 1001}),
    (62, 1, "Second helping", "ice gift 2", "1001|2000;1004|50;2002|2", "1.99", {"timer": 86400, "discount": 60, "order": 2, "userTag": "natural", "poptype": 1001}),
    (63, 1, "Chef's welcome", "ice gift 3", "1001|4000;1004|120", "2.99", {"timer": 172800, "discount": 50, "order": 3, "userTag": "natural", "poptype": 1001}),
    (64, 1, "Fisher's welcome", "ice gift fish", "1001|900;2003|1", "0.99", {"timer": 86400, "discount": 65, "order": 1, "userTag": "FISH", "poptype": 1001}),
    # month cards, graded by price: a purchase reward now, then a daily reward for the card's days
    (31, 17, "Little month card", "month card low", "1001|1000", "4.99", {"daily": "1001|150", "recommend": 1}),
    (32, 17, "Garden month card", "month card middle", "1004|120", "9.99",
     {"daily": "1001|250;2002|1", "special": "2|2003|3", "discount": 30, "recommend": 1}),
    (33, 17, "Grand month card", "month card high", "1001|4000", "19.99",
     {"daily": "1001|400;1004|20;2001|1", "ad": 2592000, "discount": 50, "recommend": 1}),
    # furniture packs (type 6): skins of the first town's slots; the prepared furniture home owns pack 71
    (71, 6, "Garden furniture", "furniture 1", "1001|500", "3.99", {"special": "2|1003|2;2|1004|3;2|1004|2"}),
    (72, 6, "Café furniture", "furniture 2", "1001|500", "3.99", {"special": "2|1010|2;2|1030|2;2|1060|2"}),
    # the exchange event's offers (type 16): town 2 skins, the double collect, and a gift of exchange pieces
    (81, 16, "Town square furniture", "exchange furniture", "1001|300", "2.99", {"special": "2|2040|2;2|2060|2;2|2050|2"}),
    (82, 16, "Double leaves", "exchange double", "null", "1.99", {}),
    (83, 16, "Bundle of leaves", "exchange leaf gift", "1009|40;1001|500", "1.99", {}),
    # the skin chooser's timed diamond gift (type 23), offered to players short of diamonds
    (84, 23, "Decorator's gems", "cosplay diamond gift", "1004|300;1001|1500;2002|2", "1.99", {"timer": 7200, "discount": 50}),
    # the dice board's offers: the gold road (its state is the event's, the product gives nothing itself)
    # and a pack of gold dice
    (85, 19, "Gold road", "richman gold road", "null", "2.99", {}),
    (86, 20, "Gold dice", "richman gold dice", "1019|5", "1.99", {}),
    # the pizza event's gift pack: it doubles the event's rewards (its state is the event's, the product
    # gives nothing itself); the stand-in server's pizza event names it as its "pack2"
    (87, 3, "Double pizza rewards", "takeaway double reward pack", "null", "1.99", {}),
]

# the strategy offers (gold 15, gem 116): one row of each per tag, none for "whale"
STRATEGY_GOLD, STRATEGY_GEM = 100, 200
for _i, _tag in enumerate(t for t in TAGS if t != "whale"):
    PRODUCTS.append((STRATEGY_GOLD + _i, 15, "Coin chest offer", "strategy gold", "1001|1500;2002|1", "0.99",
                     {"timer": 7200, "discount": 50, "userTag": _tag, "poptype": 1020}))
    PRODUCTS.append((STRATEGY_GEM + _i, 116, "Gem chest offer", "strategy gem", "1004|80", "0.99",
                     {"timer": 7200, "discount": 50, "userTag": _tag, "poptype": 2020}))

# Each offer shows once on a page: the limited-time and daily packs are not recommended, so the main
# page lists them as cells of their own and leaves them off its banner; the full page's banner takes
# every offer, so its list leaves them out.
MAIN_RANK = "14;9;3;1;2;5;4;7;10"
MORE_RANK = "1;2;3;12;4;5;6;7;8;10;11"
# The shop's banner takes the tag's first rank row (type 0 and up): the main page's order and the month
# cards, which have no cell of their own in the lists below it.
BANNER_RANK = MAIN_RANK + ";31;32;33"


def product_row(pid, ptype, name, name_cn, obtain, price, extra, device):
    offset = 1000 if device == "ios" else 0
    store = "yelvo.shop.%d" % pid
    row = {"id": pid + offset, "packageName": "com.tessel.yelvo", "device": device, "name": name, "nameCN": name_cn,
           "type": ptype, "file": extra.get("file", "null"), "order": extra.get("order", 1), "sign": 0, "obtain": obtain,
           "specialObtain": extra.get("special", "null"), "dailyObtain": extra.get("daily", "null"), "recommend": extra.get("recommend", 0), "consumable": 1,
           "display": 1, "cVersion": "1.0.0", "desc": "", "discount": extra.get("discount", 0), "price": price,
           "count": 0, "obtainType": 1, "ad": extra.get("ad", 0), "payId": store, "timer": extra.get("timer", -1),
           "groupIndex": "", "localPrice": "", "currencyCode": "USD", "price_amount_micros": 1.0, "primeId": 0,
           "userTag": extra.get("userTag", "all"), "UnivalenceUserTag": "", "shopItemId": store + "." + device,
           "poptype": extra.get("poptype", 0), "ABtest1": 0, "ABtest2": 0}
    return row


def write_table(root, name, rows):
    path = os.path.join(root, "data", "Config", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n")


def write_all(root):
    shop = [product_row(*p, device=d) for d in ("android", "ios") for p in PRODUCTS]
    write_table(root, "shop", shop)
    check = [product_row(*p, device=d) for d in ("android", "ios") for p in PRODUCTS if p[0] in (1, 4)]
    write_table(root, "CheckShop", check)
    ranks, rid = [], 1
    for tag in TAGS:
        more = MORE_RANK if tag == "whale" else MORE_RANK.replace("12;", "")
        for rtype, rank in ((0, BANNER_RANK), (1000, MAIN_RANK), (2000, more)):
            ranks.append({"id": rid, "userTag": tag, "Type": rtype, "Rank": rank})
            rid += 1
    write_table(root, "ShopRank", ranks)
    piggy, pid = [], 1
    for ptype, seconds, per_level, low, high in ((1, 259200, 10, 300, 3000), (2, 259200, 15, 500, 4500)):
        for tag in TAGS:
            piggy.append({"id": pid, "Id": pid, "type": ptype, "userTag": tag, "StoreId": 15, "RemainTime": seconds,
                          "Coefficient": per_level, "MinCollectCoin": low, "MaxCollectCoin": high})
            pid += 1
    write_table(root, "PiggyBank", piggy)
