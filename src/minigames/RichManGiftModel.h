#pragma once
#include "shop/VerifiedOrderLog.h"
#include "core/CallTrace.h"
#include "core/BaseModel.h"

// The model of the dice board's gift offers. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("RichManGiftModel.InitModel"); it grows with its feature.
class RichManGiftModel : public Orv::BaseModel {
 public:
  void InitModel() override;
 public:
  // The gold road progress from the server prefs; noted in Orv::CallTrace until the feature comes.
  void SyncServerGoldRoad() { Orv::CallTrace::Record("RichManGiftModel.SyncServerGoldRoad"); }
 public:
  // The shop's hook for a verified order of a product; acts only on its own product once the feature
  // comes, until then recorded (see VerifiedOrderLog).
  void VerifyOrderCallback(const ShopVO& product) { verifiedOrders.Note("RichManGiftModel", product); }
  VerifiedOrderLog verifiedOrders;
};
