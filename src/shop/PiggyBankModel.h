#pragma once
#include "shop/VerifiedOrderLog.h"
#include "core/BaseModel.h"
#include "engine/scene/EventData.h"

// The model of the piggy bank. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("PiggyBankModel.InitModel"); it grows with the shop. It listens for completed purchases from its
// construction on (counted in purchaseCompleteCount until the piggy bank's own handling exists).
class PiggyBankModel : public Orv::BaseModel {
 public:
  PiggyBankModel();
  ~PiggyBankModel() override;
  void InitModel() override;

  int purchaseCompleteCount = 0;
  // Answers for the level results and the home pop-up queue (settable until the piggy bank comes; closed
  // by default, so a won level shows the plain results); AutoOpenView asks the queue to open the piggy
  // bank once more today.
  bool piggyBankOpen = false;
  bool AutoOpenView = false;
  bool judgePiggyBankOpen() const { return piggyBankOpen; }
  bool judgeCurPiggyBankStateIsFull() const { return false; }
  void CheckPiggyBankOpen();
 public:
  // The shop's hook for a verified order of a product; acts only on its own product once the feature
  // comes, until then recorded (see VerifiedOrderLog).
  void VerifyOrderCallback(const ShopVO& product) { verifiedOrders.Note("PiggyBankModel", product); }
  VerifiedOrderLog verifiedOrders;

 private:
  void OnPurchaseComplete(int tag, const engine::EventData& data);
};
