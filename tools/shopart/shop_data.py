"""The shop's configuration rows (written by make_shop_art.py): the products of both devices (iOS
rows carry the id + 1000), the review table, the display order per segmentation tag and page, and the
piggy bank row that sells product 15."""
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
    (9, 7, "Daily treat", "daily pack", "1001|300;2003|2", "0.99", {"recommend": 1, "discount": 60}),
    (10, 4, "No more adverts", "remove ads forever", "null", "3.99", {"ad": -1}),
    (11, 4, "A month without adverts", "remove ads 30 days", "null", "1.99", {"ad": 2592000}),
    (12, 2, "Vault of coins", "whale coins", "1001|10000", "19.99", {"userTag": "whale"}),
    (13, -1, "Old coin sack", "withdrawn", "1001|100", "0.99", {}),
    (14, 1, "Welcome basket", "ice gift", "1001|1000;2001|2", "1.99", {"timer": 86400, "discount": 70, "recommend": 1}),
    (15, 5, "Piggy bank", "piggy bank", "1001|0", "2.99", {}),
]

MAIN_RANK = "14;9;3;1;2;5;4;7;10"
MORE_RANK = "14;9;1;2;3;12;4;5;6;7;8;10;11"


def product_row(pid, ptype, name, name_cn, obtain, price, extra, device):
    offset = 1000 if device == "ios" else 0
    store = "yelvo.shop.%d" % pid
    row = {"id": pid + offset, "packageName": "com.tessel.yelvo", "device": device, "name": name, "nameCN": name_cn,
           "type": ptype, "file": extra.get("file", "null"), "order": 1, "sign": 0, "obtain": obtain,
           "specialObtain": "null", "dailyObtain": "null", "recommend": extra.get("recommend", 0), "consumable": 1,
           "display": 1, "cVersion": "1.0.0", "desc": "", "discount": extra.get("discount", 0), "price": price,
           "count": 0, "obtainType": 1, "ad": extra.get("ad", 0), "payId": store, "timer": extra.get("timer", -1),
           "groupIndex": "", "localPrice": "", "currencyCode": "USD", "price_amount_micros": 1.0, "primeId": 0,
           "userTag": extra.get("userTag", "all"), "UnivalenceUserTag": "", "shopItemId": store + "." + device,
           "poptype": 0, "ABtest1": 0, "ABtest2": 0}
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
        for rtype, rank in ((1000, MAIN_RANK), (2000, more)):
            ranks.append({"id": rid, "userTag": tag, "Type": rtype, "Rank": rank})
            rid += 1
    write_table(root, "ShopRank", ranks)
    write_table(root, "PiggyBank", [
        {"id": 1, "Id": 1, "type": 1, "userTag": "", "StoreId": 15, "RemainTime": 259200, "Coefficient": 10,
         "MinCollectCoin": 300, "MaxCollectCoin": 3000},
        {"id": 2, "Id": 2, "type": 2, "userTag": "", "StoreId": 15, "RemainTime": 259200, "Coefficient": 15,
         "MinCollectCoin": 500, "MaxCollectCoin": 4500}])
