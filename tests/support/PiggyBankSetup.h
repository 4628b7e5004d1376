#pragma once
// A real piggy bank for tests: open or closed for an hour from `now`, sold by product 15 of the local
// catalogue, with condition 6 as a player past it has it.
#include <algorithm>
#include <cstdint>

#include "core/StaticDataManager.h"
#include "core/ObjectManager.h"
#include "shop/IShopItem.h"
#include "shop/PiggyBankModel.h"

namespace testsupport {

inline void SetPiggyBank(bool open, int64_t nowSeconds) {
  ObjectManager& models = ObjectManager::GetInstance();
  auto& rows = StaticDataManager::GetInstance().ShopList.list;
  if (std::none_of(rows.begin(), rows.end(), [](const IShopItem& r) { return r.id == 15; })) {
    IShopItem r;
    r.id = 15;
    r.type = 5;
    r.device = "android";
    r.userTag = "all";
    r.obtain = "1001|0";
    r.price = "2.99";
    rows.push_back(r);
  }
  PiggyBankModel& bank = *models.piggyBankModel;
  IPiggyBankVO row;
  row.Id = 1;
  row.type = 1;
  row.StoreId = 15;
  row.RemainTime = 3600;
  row.Coefficient = 10;
  row.MinCollectCoin = 100;
  row.MaxCollectCoin = 300;
  bank.userPiggyBankVO.CurrentPBVo = row;
  bank.userPiggyBankVO.isOpen = open;
  bank.userPiggyBankVO.openTime = nowSeconds;
  bank.userPiggyBankVO.CurPiggyBankCoin = 100;
  bank.ResetPiggyData();
  bank.conditionAttain = true;  // condition 6 as a player past it has it
}

}  // namespace testsupport
