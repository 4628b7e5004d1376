#pragma once
#include <vector>

#include "core/BaseModel.h"

// The model of the shop's products and purchase history. For now it holds nothing yet and notes its start-up
// in Orv::CallTrace ("ShopDataMode.InitModel"); it grows with its feature.
class ShopDataMode : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The shop catalogue, by product id; empty until the shop's tables come with its feature.
  const std::vector<int>& GetAllShopList() const { return shopList; }
  std::vector<int> shopList;
};
