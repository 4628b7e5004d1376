#pragma once
// The order verification of "/api/pay". The proof of payment is the purchase token: a receipt the store
// stand-in signed (StoreReceipt), checked with the store's public key only. An order is verified once:
// its receipt's order id and store product are the body's, its product is found by "giftId" in the data
// folder's "shop" table (its store id must be the order's "productId"), and the receipt names the
// session's account (a receipt without an account, bought before the game knew its account, goes to
// the account that verifies it first). Its rewards are added to the account's "items" totals, and the
// reply is {"items": the totals, "adFree": the ad-free end, "amount": the account's spending}. The orders
// table remembers every verified order: the same order again answers 685 with nothing granted (and the
// account's current totals, so that a game that lost the first answer still gets its counts).
//
// An order whose grant the database did not keep is answered kNotKept (the route answers HTTP 500; the
// game keeps the order open and verifies it again later).
// Refusals (nothing granted, nothing stored): 602 a body without the order's fields, 660 a token the
// store did not sign or whose receipt is not this order's (forged, altered, another store's key), 661 a
// "giftId" the shop table does not hold or a withdrawn product (type -1), 662 a product whose store id is
// not the order's, 663 a receipt of another account or an order verified before for another account.
//
// A piggy-bank product pays only coins: the bank the account uploaded (its server item
// "USER_PIGGYBANK": open, its coins, its row), within the "MaxCollectCoin" of the server's row that
// applies to it. The amount the game names in "reward" is a claim; a claim above the bank is paid at
// the bank and logged.
#include <nlohmann/json.hpp>
#include <string>

#include "GameStore.h"
#include "StoreReceipt.h"

namespace gameserver {

class GameServer;

// A configuration table of the data folder ("Config/<name>.json", {"list":[...]}): its rows, or none
// (a broken table adds its reason to `error`).
nlohmann::ordered_json ReadDataTable(const std::string& dataDir, const char* name, std::string& error);

class PayOrders {
 public:
  static constexpr int kNotKept = 500;

  explicit PayOrders(GameServer& server);
  // Creates the orders table, reads the shop tables and the store's public key; the caller holds
  // Database::Lock().
  bool Prepare(std::string& error);
  // Answers one verification for the session's account; the caller holds Database::Lock().
  void Verify(GameStore& store, Account& account, const nlohmann::ordered_json& body, int& code,
              nlohmann::ordered_json& data);

 private:
  // The reply's data: the account's "items" totals, "adFree" and "amount".
  nlohmann::ordered_json Totals(GameStore& store, const Account& account);
  // The most a piggy-bank order of product `giftId` may pay this account.
  int64_t PiggyBound(GameStore& store, const Account& account, int64_t giftId);

  GameServer& server_;
  nlohmann::ordered_json shop_ = nlohmann::ordered_json::array();
  nlohmann::ordered_json piggy_ = nlohmann::ordered_json::array();
  KeyPtr storeKey_;  // the store's public key; without it every order is refused
};

}  // namespace gameserver
