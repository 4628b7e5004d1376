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
  // Answers for the level results and the home pop-up queue (settable until the piggy bank comes; closed
  // by default, so a won level shows the plain results); AutoOpenView asks the queue to open the piggy
  // bank once more today.
  bool piggyBankOpen = false;
  bool AutoOpenView = false;
  bool judgePiggyBankOpen() const { return piggyBankOpen; }
  bool judgeCurPiggyBankStateIsFull() const { return false; }
  void CheckPiggyBankOpen();

 private:
  void OnPurchaseComplete(int tag, const engine::EventData& data);
};
