#pragma once
// The piggy bank: a store product whose content grows while the player wins main-line levels. An open
// bank starts at its row's minimum, gains the row's Coefficient per won main-line level up to its
// capacity, and closes when bought or when its time is over; a new bank opens once the player is
// "piggy_levelConfig" levels past the level where the last one closed. The state is the saved record
// "USER_PIGGYBANK"; the bank works from the copy of its row inside it. Notes its start-up
// ("PiggyBankModel.InitModel") in Orv::CallTrace for the start-order tests.
//
// A live purchase reaches the bank through OPEN_RECEIVE_REWARD (listened to from construction), a
// replayed order through VerifyOrderCallback; both act only on the bank's own product.
#include <cstdint>
#include <vector>

#include "core/BaseModel.h"
#include "engine/scene/EventData.h"
#include "shop/IPiggyBankVO.h"
#include "shop/UserPiggyBankVO.h"

class ShopVO;

class PiggyBankModel : public Orv::BaseModel {
 public:
  static constexpr const char* userPiggyBankKey = "USER_PIGGYBANK";

  PiggyBankModel();
  ~PiggyBankModel() override;
  void InitModel() override;

  void CheckPiggyBankOpen();
  void ChangeCollectCoin(int coins);
  bool judgePiggyBankOpen();
  bool judgeCurPiggyBankStateIsFull() const { return userPiggyBankVO.CurPiggyBankCoin >= FullCoinNum; }
  // The bank's product with its obtain set to the saved coins; null without a row or product.
  ShopVO* GetCurPiggyBankProduct();
  // Seconds left on the game clock; zero or less: the bank's time is over.
  int64_t GetCountDownTime() const;
  bool AutoOpenView() const { return userPiggyBankVO.isAutoOpenView; }
  void SetAutoOpenView(bool value);
  void ClosePiggyBank();
  void VerifyOrderCallback(const ShopVO& product);
  // The first row of the wanted type for the player's tag (case-insensitive), or null.
  const IPiggyBankVO* GetPiggyBankVo(int wantedType) const;
  void ResetPiggyData();
  bool GetConditionAttain();
  void InitPiggyBankData();
  void SaveData();

  bool HasRow() const { return userPiggyBankVO.CurrentPBVo.Id != 0; }

  std::vector<IPiggyBankVO> piggyBankList;
  UserPiggyBankVO userPiggyBankVO;
  int FullCoinNum = 0;
  int CenterCoinNum = 0;
  int RemainTime = 0;
  int Coefficient = 0;
  // Coins the last won level added, kept until the home icon has shown them.
  int SettlementAddCoinNum = 0;
  bool conditionAttain = false;

 private:
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  // The catalogue's product for the row's StoreId, or null.
  ShopVO* RowProduct();
  void ChooseRow();
};
