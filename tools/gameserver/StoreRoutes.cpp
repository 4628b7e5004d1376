// The store stand-in: the party that sells, as a phone's app store does. It has its own listener (its
// own port, the one "store_url" names), its own folder (the Ed25519 key made at its first start, kept
// there with owner-only access, its public half beside it, and its own database of sales), and it is the
// only holder of the key that signs receipts (StoreReceipt). The game's test store bridge buys here when
// the player confirms a purchase; the game server verifies the receipts with the public key only.
// A stand-in charges nobody, so every receipt it signs says so ("test": true), as a phone store marks a
// tester's purchases; a game server pays them only when started with --accept-test-receipts.
//
//   POST /store/purchase {"productId","account","buyer","developerPayload"}: a sale of a product the shop
//     table lists; the answer is the order {"orderId","productId","purchaseToken","packageName",
//     "purchaseTime","purchaseState","developerPayload"}, its order id unique over every buyer, install and
//     account, its package name the store's own for the app (a "packageName" in the body is not read).
//     400 for a body without product or buyer, 404 for a product the store does not list, 410 for a
//     withdrawn one, 507 while the buyer holds kMaxOpenSalesPerBuyer sales not yet consumed, while the
//     client address the request came from holds kMaxOpenSalesPerClient or while the store holds
//     kMaxOpenSales open sales, 503 when the store has no key or the sale was not kept. A sale that
//     nobody paid at the game server ("/api/pay") within kUnpaidSaleSeconds is refunded (dropped, logged),
//     and a paid one left open kOpenSaleSeconds too, as a phone store refunds a purchase the app never
//     acknowledged (its receipt still verifies); no sale is ever refunded to make room for another
//     buyer's, so a flood of sales under made-up buyers cannot fill the disk and takes nobody's sale; the
//     bound per client address stops one client's flood long before the store is full (it takes
//     kMaxOpenSales / kMaxOpenSalesPerClient addresses), so a few clients hold up nobody else's purchases,
//     and what they hold is refunded soon. Of the consumed sales the newest
//     kKeptConsumedSales are kept (a consumed sale was delivered: the game server's order table holds its
//     verification).
//   POST /store/orders {"buyer"}: the buyer's orders not yet consumed, oldest first (a JSON array).
//   POST /store/consume {"buyer","orderId"}: finishes the order; {"consumed": true} when it was open.
// Bodies are plain JSON. The request log has method, path and status only: neither receipts nor buyers.
// With --test-hooks, POST /test/store?hold=N (on the game server's listener) makes the next sale keep
// its answer back N seconds after it is recorded (a purchase whose answer never reaches the game).
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "Database.h"
#include "GameServer.h"
#include "Limits.h"
#include "PayOrders.h"
#include "SecretFile.h"
#include "SqlStatement.h"
#include "StoreReceipt.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/json/Json.h"
#include "engine/json/JsonBounds.h"

namespace gameserver {
namespace {

using Json = nlohmann::ordered_json;

std::string StoreField(const Json& body, const char* key) { return engine::json::GetString(body, key); }

Json StoreBody(const httplib::Request& req) {
  Json body;
  if (!engine::json::TryParseShallow(req.body, body, kMaxBodyDepth)) return Json();
  return body;
}

class StoreSeller {
 public:
  explicit StoreSeller(GameServer& server) : server_(server) {}

  // The key (made on the first start), the public half, the sales table and the product list.
  bool Prepare(std::string& error) {
    namespace fs = std::filesystem;
    const fs::path dir = server_.Options().storeDir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    ::chmod(dir.c_str(), 0700);
    const fs::path keyPath = dir / ServerOptions::kStoreKeyFile;
    if (fs::exists(keyPath)) {
      // A key that others may read signs nothing: whoever read it could sell for the store.
      error = SecretFile::Exposure(keyPath.string(), "the store key");
      if (!error.empty()) return false;
      key_ = StoreReceipt::ReadPrivatePem(SecretFile::Read(keyPath.string()));
      if (!key_) {
        error = "the store key " + keyPath.string() + " is unreadable; the store sells nothing";
        return false;
      }
    } else {
      key_ = StoreReceipt::NewKey();
      if (!key_ || !SecretFile::Write(keyPath.string(), StoreReceipt::PrivatePem(key_.get()), 0600)) {
        key_.reset();
        error = "cannot make the store key in " + dir.string();
        return false;
      }
    }
    if (!SecretFile::Write((dir / ServerOptions::kStorePublicKeyFile).string(), StoreReceipt::PublicPem(key_.get()), 0644)) {
      error = "cannot write the store's public key in " + dir.string();
      return false;
    }
    if (!db_.Open((dir / "store.sqlite").string(), error)) return false;
    auto lock = db_.Lock();
    if (!db_.Exec("CREATE TABLE IF NOT EXISTS sales (order_id TEXT PRIMARY KEY, buyer TEXT NOT NULL, account TEXT NOT NULL,"
                  " product_id TEXT NOT NULL, sold INTEGER NOT NULL, consumed INTEGER NOT NULL DEFAULT 0,"
                  " order_json TEXT NOT NULL)",
                  error))
      return false;
    // A database from before sales recorded their client address: the column is added, its old sales
    // count for no client (they are refunded or consumed in their time).
    if (Count("SELECT COUNT(*) FROM pragma_table_info('sales') WHERE name = 'client'") == 0 &&
        !db_.Exec("ALTER TABLE sales ADD COLUMN client TEXT NOT NULL DEFAULT ''", error))
      return false;
    // Likewise from before the store looked for payments: an old open sale is looked up again.
    if (Count("SELECT COUNT(*) FROM pragma_table_info('sales') WHERE name = 'paid'") == 0 &&
        !db_.Exec("ALTER TABLE sales ADD COLUMN paid INTEGER NOT NULL DEFAULT 0", error))
      return false;
    std::string tableError;
    // A product is on sale while one of its rows is not withdrawn (type -1).
    for (const auto& row : ReadDataTable(server_.Options().dataDir, "shop", tableError)) {
      const std::string payId = StoreField(row, "payId");
      if (payId.empty()) continue;
      if (engine::json::GetInt64(row, "type") == -1)
        withdrawn_.insert(payId);
      else
        products_.insert(payId);
    }
    if (!tableError.empty()) server_.LogLine("store: " + tableError);
    return true;
  }

  void Register() {
    httplib::Server& http = server_.StoreHttp();
    http.Post("/store/purchase", [this](const httplib::Request& req, httplib::Response& res) { Purchase(req, res); });
    http.Post("/store/orders", [this](const httplib::Request& req, httplib::Response& res) { Orders(req, res); });
    http.Post("/store/consume", [this](const httplib::Request& req, httplib::Response& res) { Consume(req, res); });
    // The hook is the test's, so it is on the game server's listener with the other hooks.
    if (server_.Options().testHooks)
      server_.Http().Post("/test/store", [this](const httplib::Request& req, httplib::Response& res) {
        hold_ = std::atoi(req.get_param_value("hold").c_str());
        res.set_content("ok\n", "text/plain");
      });
  }

 private:
  static constexpr int64_t kMaxOpenSales = 20000;
  static constexpr int64_t kMaxOpenSalesPerBuyer = 100;
  // A buyer is a name the client makes up, so the bound that holds against a flood is the client's
  // address (as the bound on new accounts): far below kMaxOpenSales, so no one client fills the store.
  static constexpr int64_t kMaxOpenSalesPerClient = 100;
  static constexpr int64_t kKeptConsumedSales = 1000;
  static constexpr int64_t kOpenSaleSeconds = 3 * 86400;
  // The game pays a sale at the game server as soon as the store answers it, or at its next start.
  static constexpr int64_t kUnpaidSaleSeconds = 30 * 60;
  // Unpaid sales looked up at the game server at one sale at most.
  static constexpr int kPaymentLookups = 1000;

  int64_t Count(const char* sql, const std::string& bound = "") {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_.Handle(), sql, -1, &s, nullptr);
    if (s && !bound.empty()) sqlite3_bind_text(s, 1, bound.c_str(), static_cast<int>(bound.size()), SQLITE_TRANSIENT);
    const int64_t n = s && sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_finalize(s);
    return n;
  }

  // Why the buyer may not buy one more now (empty when it may): it holds kMaxOpenSalesPerBuyer open
  // sales, the client address `client` holds kMaxOpenSalesPerClient, or the store holds kMaxOpenSales.
  // Refunds the sales left open kOpenSaleSeconds and those nobody paid within kUnpaidSaleSeconds, and
  // drops the consumed sales beyond the newest kKeptConsumedSales first; never another buyer's open sale
  // to make room. `nowMs` is the sale's time. Under the database lock.
  std::string NoRoomForSale(const std::string& buyer, const std::string& client, int64_t nowMs) {
    std::string error;
    db_.Exec("DELETE FROM sales WHERE consumed = 1 AND rowid <= (SELECT rowid FROM sales WHERE consumed = 1"
             " ORDER BY rowid DESC LIMIT 1 OFFSET " + std::to_string(kKeptConsumedSales) + ")",
             error);
    const std::string stale = std::to_string(nowMs - kOpenSaleSeconds * 1000);
    if (const int64_t n = Count(("SELECT COUNT(*) FROM sales WHERE consumed = 0 AND sold < " + stale).c_str()); n > 0) {
      db_.Exec("DELETE FROM sales WHERE consumed = 0 AND sold < " + stale, error);
      server_.LogLine("store: " + std::to_string(n) + " sale(s) left open three days were refunded unconsumed");
    }
    RefundUnpaid(nowMs);
    // After the refunds, so a buyer's or a client's own stale sales make room for it again.
    if (Count("SELECT COUNT(*) FROM sales WHERE consumed = 0 AND buyer = ?", buyer) >= kMaxOpenSalesPerBuyer)
      return "the buyer holds too many open sales";
    if (Count("SELECT COUNT(*) FROM sales WHERE consumed = 0 AND client = ?", client) >= kMaxOpenSalesPerClient)
      return "this client address holds too many open sales (" + std::to_string(kMaxOpenSalesPerClient) +
             "); buy again once some are consumed";
    if (Count("SELECT COUNT(*) FROM sales WHERE consumed = 0") >= kMaxOpenSales) {
      server_.LogLine("store: a sale is refused: the store holds " + std::to_string(kMaxOpenSales) + " open sales");
      return "the store holds too many open sales";
    }
    return {};
  }

  // Refunds the open sales older than kUnpaidSaleSeconds that the game server has not paid ("/api/pay"
  // keeps every order it verified); a paid one is marked and waits for its consume. Under the lock.
  void RefundUnpaid(int64_t nowMs) {
    std::vector<std::string> unpaid, paid;
    {
      SqlStatement s(db_, "SELECT order_id FROM sales WHERE consumed = 0 AND paid = 0 AND sold < ? LIMIT ?");
      s.Bind(1, nowMs - kUnpaidSaleSeconds * 1000).Bind(2, int64_t{kPaymentLookups});
      std::vector<std::string> stale;
      while (s.Row()) stale.push_back(s.Text(0));
      if (stale.empty()) return;
      auto serverLock = server_.Db().Lock();
      for (const std::string& id : stale) {
        SqlStatement q(server_.Db(), "SELECT 1 FROM orders WHERE order_id = ?");
        (q.Bind(1, id).Row() ? paid : unpaid).push_back(id);
      }
    }
    Database::Transaction transaction(db_);
    for (const std::string& id : unpaid) SqlStatement(db_, "DELETE FROM sales WHERE order_id = ?").Bind(1, id).Run();
    for (const std::string& id : paid) SqlStatement(db_, "UPDATE sales SET paid = 1 WHERE order_id = ?").Bind(1, id).Run();
    if (!transaction.Commit()) return server_.LogLine("store: the database did not keep a refund of unpaid sales");
    if (!unpaid.empty())
      server_.LogLine("store: " + std::to_string(unpaid.size()) + " sale(s) nobody paid within " +
                      std::to_string(kUnpaidSaleSeconds / 60) + " minutes were refunded");
  }

  static void Reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
  }

  void Purchase(const httplib::Request& req, httplib::Response& res) {
    const Json body = StoreBody(req);
    const std::string productId = StoreField(body, "productId");
    const std::string buyer = StoreField(body, "buyer");
    if (productId.empty() || buyer.empty()) return Reply(res, 400, "a purchase names its product and its buyer");
    if (!products_.count(productId))
      return withdrawn_.count(productId) ? Reply(res, 410, "the product is withdrawn")
                                         : Reply(res, 404, "the store does not sell this product");
    if (!key_) return Reply(res, 503, "the store cannot sign");
    const int64_t now = server_.NowMillis();
    Json order;
    {
      auto lock = db_.Lock();
      if (const std::string full = NoRoomForSale(buyer, req.remote_addr, now); !full.empty()) return Reply(res, 507, full);
      Database::Transaction transaction(db_);
      for (int attempt = 0; attempt < 3 && order.is_null(); ++attempt) {
        const std::string random = engine::SecureRandom::Hex(16);
        if (random.empty()) break;
        const std::string orderId = "YS." + random;
        Json receipt = {{"orderId", orderId},
                        {"productId", productId},
                        {"account", StoreField(body, "account")},
                        {"packageName", server_.Options().PackageName()},
                        {"purchaseTime", now},
                        {"test", true}};
        const std::string token = StoreReceipt::Sign(key_.get(), receipt);
        if (token.empty()) break;
        Json made = {{"orderId", orderId},
                     {"productId", productId},
                     {"purchaseToken", token},
                     {"packageName", receipt["packageName"]},
                     {"purchaseTime", now},
                     {"purchaseState", 0},
                     {"developerPayload", StoreField(body, "developerPayload")}};
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_.Handle(),
                           "INSERT OR IGNORE INTO sales (order_id, buyer, account, product_id, sold, order_json, client)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?)",
                           -1, &s, nullptr);
        const std::string account = receipt["account"].get<std::string>(), text = made.dump();
        sqlite3_bind_text(s, 1, orderId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, buyer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, account.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, productId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 5, now);
        sqlite3_bind_text(s, 6, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 7, req.remote_addr.c_str(), -1, SQLITE_TRANSIENT);
        const bool stored = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db_.Handle()) == 1;
        sqlite3_finalize(s);
        if (stored) order = std::move(made);
      }
      // A sale the store's database did not keep is not sold: its answer would claim an order no listing finds.
      if (!order.is_null() && !transaction.Commit()) {
        server_.LogLine("store: the database did not keep a sale; answered 503");
        order = Json();
      }
    }
    if (order.is_null()) return Reply(res, 503, "the store could not record the sale");
    // The test hook: the sale stands, its answer is held back (and the client gives up or is gone).
    for (int i = hold_.exchange(0) * 10; i > 0 && !server_.Stopping(); --i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Reply(res, 200, order);
  }

  void Orders(const httplib::Request& req, httplib::Response& res) {
    const std::string buyer = StoreField(StoreBody(req), "buyer");
    if (buyer.empty()) return Reply(res, 400, "a listing names its buyer");
    Json list = Json::array();
    auto lock = db_.Lock();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_.Handle(), "SELECT order_json FROM sales WHERE buyer = ? AND consumed = 0 ORDER BY sold, rowid",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, buyer.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW) {
      Json order = Json::parse(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), nullptr, false);
      if (order.is_object()) list.push_back(std::move(order));
    }
    sqlite3_finalize(s);
    Reply(res, 200, list);
  }

  void Consume(const httplib::Request& req, httplib::Response& res) {
    const Json body = StoreBody(req);
    const std::string buyer = StoreField(body, "buyer"), orderId = StoreField(body, "orderId");
    if (buyer.empty() || orderId.empty()) return Reply(res, 400, "a consume names its buyer and order");
    auto lock = db_.Lock();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_.Handle(), "UPDATE sales SET consumed = 1 WHERE order_id = ? AND buyer = ? AND consumed = 0", -1,
                       &s, nullptr);
    sqlite3_bind_text(s, 1, orderId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, buyer.c_str(), -1, SQLITE_TRANSIENT);
    Database::Transaction transaction(db_);
    const bool done = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db_.Handle()) == 1;
    sqlite3_finalize(s);
    if (!transaction.Commit()) return Reply(res, 500, "the store did not keep the consume");
    Reply(res, 200, Json{{"consumed", done}});
  }

  GameServer& server_;
  Database db_;
  KeyPtr key_;
  std::set<std::string> products_, withdrawn_;
  std::atomic<int> hold_{0};
};

}  // namespace

bool RegisterStoreRoutes(GameServer& server, std::string& error) {
  // Lives as long as the process: the routes keep pointers into it.
  static StoreSeller* seller = nullptr;
  delete seller;
  seller = new StoreSeller(server);
  if (!seller->Prepare(error)) {
    error = "store: " + error;
    return false;
  }
  seller->Register();
  return true;
}

}  // namespace gameserver
