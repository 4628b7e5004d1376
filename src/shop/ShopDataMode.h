#pragma once
#include "core/CallTrace.h"
#include <set>
#include <string>
#include <vector>

#include "core/BaseModel.h"

// The model of the shop's products and purchase history. For now it holds nothing yet and notes its
// start-up in Orv::CallTrace ("ShopDataMode.InitModel"); it grows with its feature.
class ShopDataMode : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The shop catalogue, by product id; empty until the shop's tables come with its feature.
  const std::vector<int>& GetAllShopList() const { return shopList; }
  std::vector<int> shopList;

  // Switches to the check-shop catalogue and stops using the server shop list
  // (Orv::CallTrace "ShopDataMode.ReloadCheckShopList").
  void ReloadCheckShopList();
  bool useCheckShop = false;
  bool useServerShop = true;
  // Sends every unconsumed order of ProductModel through server verification again
  // (EVENT_NATIVE_PURCHASE_COMPLETE with the order, consumeCache set); an order (same order id and
  // purchase token) goes through once per run.
  void dealNoConsumeOrder();
  std::set<std::string> replayedOrders;

 public:
  // The rebuild from a server save asks for it; noted in Orv::CallTrace until the feature comes.
  void ResetReload() { Orv::CallTrace::Record("ShopDataMode.ResetReload"); }
};
