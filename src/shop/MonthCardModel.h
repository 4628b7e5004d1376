#pragma once
#include "shop/VerifiedOrderLog.h"
#include "core/CallTrace.h"
#include "core/BaseModel.h"

// The model of the month card. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("MonthCardModel.InitModel"); it grows with its feature.
class MonthCardModel : public Orv::BaseModel {
 public:
  void InitModel() override;

 public:
  // The rebuild from a server save asks for it; noted in Orv::CallTrace until the feature comes.
  void parseDataFromServer() { Orv::CallTrace::Record("MonthCardModel.parseDataFromServer"); }
 public:
  // Every month-card order, fresh or replayed (isReplay), comes here; recorded until the card comes.
  void VerifyOrderCallback(bool isReplay, const ShopVO& product) {
    (void)isReplay;
    verifiedOrders.Note("MonthCardModel", product);
  }
  VerifiedOrderLog verifiedOrders;
  // The catalogue asks the model to pick its cards again; noted until the card comes.
  void ResetMonthCardShopVoList() { Orv::CallTrace::Record("MonthCardModel.ResetMonthCardShopVoList"); }
};
