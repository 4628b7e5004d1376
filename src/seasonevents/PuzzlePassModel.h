#pragma once
#include "shop/VerifiedOrderLog.h"
#include "core/BaseModel.h"
#include "player/ItemVO.h"

// The model of the season pass. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("PuzzlePassModel.InitModel"); it grows with its feature.
class PuzzlePassModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The pass item a won level adds (none until the pass exists) and whether the pass is at its top.
  ItemVO GetPuzzlePassCollectItem() const { return ItemVO(0, 0); }
  bool JudgeIsMaxLevel() const { return false; }
  bool playIconCollectAnim = false;
  // Whether the held pass items reach the next level (settable until the pass comes: never).
  bool canUpgrade = false;
  bool JedgeCanUpgrade() const { return canUpgrade; }
  // Answers for the home pop-up queue and icons (settable until the pass comes); the calls are noted in
  // Orv::CallTrace.
  int64_t countDownTime = 0;
  int64_t GetCountDownTime(int status) const { return (void)status, countDownTime; }
  void OpenPuzzlePassActivityLogic();
  void ShowPuzzlePassView();
 public:
  // The shop's hook for a verified order of a product; acts only on its own product once the feature
  // comes, until then recorded (see VerifiedOrderLog).
  void VerifyOrderCallback(const ShopVO& product) { verifiedOrders.Note("PuzzlePassModel", product); }
  VerifiedOrderLog verifiedOrders;
};
