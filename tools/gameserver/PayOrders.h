#pragma once
// The order verification of "/api/pay": an order the test store sold (its purchase token signed with
// the setting "test_store_secret", see src/server/TestStoreReceipt.h) is verified once per account:
// its product is found by "giftId" in the data folder's "shop" table (its store id must be the
// order's "productId"), its rewards are added to the account's "items" totals, and the reply is
// {"items": the totals, "adFree": the ad-free end, "amount": the account's spending}. The orders table
// remembers verified orders: the same order again answers 685 with nothing granted.
//
// Refusals (nothing granted, nothing stored): 602 a body without the order's fields, 660 a token the
// test store did not sign (a forged or altered order), 661 a "giftId" the shop table does not hold,
// 662 a product whose store id is not the order's, 663 an order verified before for another account.
//
// A piggy-bank product pays only coins, and never more than the largest "MaxCollectCoin" of the
// "PiggyBank" rows selling it: the amount the game names in "reward" is a claim, not the truth.
#include <nlohmann/json.hpp>
#include <string>

#include "GameStore.h"

namespace gameserver {

class GameServer;

class PayOrders {
 public:
  explicit PayOrders(GameServer& server);
  // Creates the orders table and reads the shop tables; the caller holds Database::Lock().
  bool Prepare(std::string& error);
  // Answers one verification for the session's account; the caller holds Database::Lock().
  void Verify(GameStore& store, Account& account, const nlohmann::ordered_json& body, int& code,
              nlohmann::ordered_json& data);

 private:
  GameServer& server_;
  nlohmann::ordered_json shop_ = nlohmann::ordered_json::array();
  nlohmann::ordered_json piggy_ = nlohmann::ordered_json::array();
};

}  // namespace gameserver
