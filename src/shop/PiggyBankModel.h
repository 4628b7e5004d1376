#pragma once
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
  // The piggy bank is closed until the shop builds it, so a won level shows the plain results.
  bool judgePiggyBankOpen() const { return false; }
  bool judgeCurPiggyBankStateIsFull() const { return false; }

 private:
  void OnPurchaseComplete(int tag, const engine::EventData& data);
};
