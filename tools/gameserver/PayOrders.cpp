#include "PayOrders.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameServer.h"
#include "SecretFile.h"
#include "SqlStatement.h"
#include "engine/json/Json.h"
#include "engine/json/JsonBounds.h"
#include "server/ServerKey.h"

namespace gameserver {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

Json ReadDataTable(const std::string& dataDir, const char* name, std::string& error) {
  const std::filesystem::path path = std::filesystem::path(dataDir) / "Config" / (std::string(name) + ".json");
  std::ifstream in(path);
  if (!in) return Json::array();
  std::stringstream text;
  text << in.rdbuf();
  Json v = Json::parse(text.str(), nullptr, false);
  if (!v.is_object() || !v.contains("list") || !v["list"].is_array()) {
    error += "table " + path.string() + " is not {\"list\":[...]}; ";
    return Json::array();
  }
  return v["list"];
}

namespace {

std::string PayText(const Json& obj, const char* key) {
  return obj.is_object() && obj.contains(key) && obj[key].is_string() ? obj[key].get<std::string>() : std::string();
}

int64_t PayInt(const Json& obj, const char* key, int64_t fallback = 0) {
  return obj.is_object() && obj.contains(key) && obj[key].is_number_integer() ? obj[key].get<int64_t>() : fallback;
}

// "item|count;item|count" → {"item": count, ...}, counts above 0 only.
Json PayRewardItems(const std::string& text) {
  Json items = Json::object();
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(start, end - start);
    const size_t bar = entry.find('|');
    if (bar != std::string::npos) {
      const std::string id = entry.substr(0, bar);
      const long long n = std::strtoll(entry.c_str() + bar + 1, nullptr, 10);
      if (n > 0 && !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        items[id] = items.value(id, 0LL) + n;
    }
    start = end + 1;
  }
  return items;
}

}  // namespace

PayOrders::PayOrders(GameServer& server) : server_(server) {}

bool PayOrders::Prepare(std::string& error) {
  if (!server_.Db().Exec(
          "CREATE TABLE IF NOT EXISTS orders (order_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL,"
          " gift_id INTEGER NOT NULL, product_id TEXT NOT NULL, price TEXT NOT NULL, verified INTEGER NOT NULL);"
          "CREATE TABLE IF NOT EXISTS pay_totals (user_id INTEGER PRIMARY KEY, amount REAL NOT NULL);",
          error))
    return false;
  std::string tableError;
  shop_ = ReadDataTable(server_.Options().dataDir, "shop", tableError);
  piggy_ = ReadDataTable(server_.Options().dataDir, "PiggyBank", tableError);
  if (!tableError.empty()) server_.LogLine("pay: " + tableError);
  const std::string& keyPath = server_.Options().storePublicKey;
  if (const std::string untrusted = SecretFile::Untrusted(keyPath, "the store public key"); !untrusted.empty()) {
    server_.LogLine("pay: " + untrusted + "; every order is refused");
    return true;
  }
  storeKey_ = StoreReceipt::ReadPublicPem(SecretFile::Read(keyPath));
  if (!storeKey_) server_.LogLine("pay: no store public key at " + keyPath + "; every order is refused");
  return true;
}

void PayOrders::Verify(GameStore& store, Account& account, const Json& body, int& code, Json& data) {
  const std::string orderId = PayText(body, "orderId");
  const std::string productId = PayText(body, "productId");
  const std::string token = PayText(body, "token");
  const std::string giftText = PayText(body, "giftId");
  if (orderId.empty() || productId.empty() || token.empty() || giftText.empty()) {
    code = 602;
    data = "a verification names its order, product, token and gift";
    return;
  }
  const auto receipt = StoreReceipt::Verify(storeKey_.get(), token);
  if (!receipt || PayText(*receipt, "orderId") != orderId || PayText(*receipt, "productId") != productId ||
      PayText(*receipt, "packageName") != server_.Options().PackageName()) {
    code = 660;
    data = "the order could not be checked";
    return;
  }
  // A test purchase charged nobody: only a server started to accept them pays it.
  const auto test = receipt->find("test");
  if ((test == receipt->end() || !test->is_boolean() || test->get<bool>()) && !server_.Options().acceptTestReceipts) {
    server_.LogLine("pay: a test purchase is refused (the server was not started with --accept-test-receipts)");
    code = 660;
    data = "the order could not be checked";
    return;
  }
  const int64_t giftId = std::strtoll(giftText.c_str(), nullptr, 10);
  const Json* row = nullptr;
  for (const auto& r : shop_)
    if (PayInt(r, "id", -1) == giftId) {
      row = &r;
      break;
    }
  if (!row || PayInt(*row, "type") == -1) {
    code = 661;
    data = row ? "the product is withdrawn" : "no such product";
    return;
  }
  if (PayText(*row, "payId") != productId) {
    code = 662;
    data = "the order is not for this product";
    return;
  }
  const std::string buyer = PayText(*receipt, "account");
  if (!buyer.empty() && buyer != std::to_string(account.userId)) {
    code = 663;
    data = "the order belongs to another account";
    return;
  }
  Database& db = server_.Db();
  {
    SqlStatement seen(db, "SELECT user_id FROM orders WHERE order_id = ?");
    seen.Bind(1, orderId);
    if (seen.Row()) {
      if (seen.Int(0) != account.userId) {
        code = 663;
        data = "the order belongs to another account";
        return;
      }
      code = 685;
      data = Totals(store, account);
      return;
    }
  }

  // The grant, the account and the order record land together or not at all.
  GameStore::Transaction transaction(store);
  Json grant = PayRewardItems(PayText(*row, "obtain"));
  if (PayInt(*row, "type") == 5) {
    // The piggy bank: the game names what the bank held; only coins, at most what the account's bank holds.
    const Json claimed = body.contains("reward") && body["reward"].is_object()
                             ? PayRewardItems(PayText(body["reward"], "items"))
                             : Json::object();
    const int64_t claim = engine::json::GetInt64(claimed, "1001");
    const int64_t bound = PiggyBound(store, account, giftId);
    const int64_t coins = std::min(claim, bound);
    if (claim > bound)
      server_.LogLine("pay: a piggy-bank claim of " + std::to_string(claim) + " coins is paid at the bank's " +
                      std::to_string(bound));
    grant = Json::object();
    if (coins > 0) grant["1001"] = coins;
  }

  const std::string old = store.Value(account.userId, ServerKey::GoodsData).value_or("null");
  bool clipped = false;
  const std::string merged =
      grant.empty() ? old : ServerKey::MergeValue(ServerKey::GoodsData, old, grant.dump(), &clipped);
  if (clipped)
    server_.LogLine("pay: account " + std::to_string(account.userId) + ": an item count is at the end of its range");
  if (!grant.empty()) store.SetValue(account.userId, ServerKey::GoodsData, merged);

  const int64_t ad = PayInt(*row, "ad");
  if (ad == -1) {
    account.adFree = -1;
  } else if (ad > 0 && account.adFree != -1) {
    const int64_t now = server_.Now();
    account.adFree = std::max(now, account.adFree) + ad;
  }
  store.SaveAccount(account);

  const std::string price = PayText(*row, "price");
  {
    SqlStatement add(db, "INSERT INTO pay_totals (user_id, amount) VALUES (?, ?) ON CONFLICT (user_id)"
                    " DO UPDATE SET amount = amount + excluded.amount");
    add.Bind(1, account.userId).Bind(2, std::strtod(price.c_str(), nullptr)).Run();
  }
  SqlStatement record(db, "INSERT INTO orders (order_id, user_id, gift_id, product_id, price, verified) VALUES (?, ?, ?, ?, ?, ?)");
  record.Bind(1, orderId).Bind(2, account.userId).Bind(3, giftId).Bind(4, productId).Bind(5, price)
      .Bind(6, server_.Now());
  if (!record.Run() || !transaction.Commit()) {
    code = kNotKept;
    data = "the order could not be recorded";
    return;
  }

  code = 200;
  data = Totals(store, account);
}

Json PayOrders::Totals(GameStore& store, const Account& account) {
  Json items = Json::parse(store.Value(account.userId, ServerKey::GoodsData).value_or("null"), nullptr, false);
  double amount = 0;
  SqlStatement total(server_.Db(), "SELECT amount FROM pay_totals WHERE user_id = ?");
  total.Bind(1, account.userId);
  if (total.Row()) amount = total.Double(0);
  Json data = Json::object();
  data["items"] = items.is_object() ? items : Json::object();
  data["adFree"] = account.adFree;
  data["amount"] = amount;
  return data;
}

int64_t PayOrders::PiggyBound(GameStore& store, const Account& account, int64_t giftId) {
  // The rows that sell this product; the bank's own row (by its id) when the upload names one of them,
  // else the smallest of them.
  Json prefs;
  engine::json::TryParseShallow(store.Value(account.userId, ServerKey::ServerPrefs).value_or("null"), prefs,
                                ServerKey::kMaxValueDepth);
  const std::string text = PayText(prefs, "USER_PIGGYBANK");
  Json bank;
  engine::json::TryParseShallow(text, bank, ServerKey::kMaxValueDepth);
  if (!bank.is_object() || !engine::json::GetBool(bank, "isOpen")) {
    server_.LogLine("pay: the account's piggy bank is not known open; the bank pays nothing");
    return 0;
  }
  const Json rowCopy = bank.contains("CurrentPBVo") ? bank["CurrentPBVo"] : Json();
  const int64_t rowId = PayInt(rowCopy, "Id", -1);
  int64_t cap = -1, smallest = -1;
  for (const auto& p : piggy_) {
    if (PayInt(p, "StoreId", -1) != giftId) continue;
    const int64_t max = PayInt(p, "MaxCollectCoin");
    if (smallest < 0 || max < smallest) smallest = max;
    if (PayInt(p, "Id", -2) == rowId) cap = max;
  }
  if (cap < 0) cap = std::max<int64_t>(smallest, 0);
  return std::clamp<int64_t>(PayInt(bank, "CurPiggyBankCoin"), 0, cap);
}

}  // namespace gameserver
