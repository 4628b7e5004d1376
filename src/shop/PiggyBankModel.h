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

 private:
  void OnPurchaseComplete(int tag, const engine::EventData& data);
 public:
  // Answers for the home pop-up queue (settable until the piggy bank comes); AutoOpenView asks the queue
  // to open the piggy bank once more today.
  bool piggyBankOpen = false;
  bool AutoOpenView = false;
  bool judgePiggyBankOpen() const { return piggyBankOpen; }
  void CheckPiggyBankOpen();
};
