#pragma once
// The short coin-collecting scene played over a won main-line level while the piggy bank is open and not
// full: adds the level's coins to the bank, shows the pig and the bank's total (or that it is full), and
// after its fixed 2.66 s gives way to the level results with the data it carried.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "results/SuccessViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class PiggyBankModel;

class PiggyBankSettlementViewData : public Orv::ViewData {
 public:
  std::shared_ptr<SuccessViewData> successViewData = std::make_shared<SuccessViewData>();
};

class PiggyBankSettlementViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Shop/PiggyBankSettlementView")

 public:
  static constexpr float kSceneSeconds = 2.66f;

  engine::Handle<engine::Transform> ContentNode;
  engine::Handle<engine::Image> BackBg;
  engine::Handle<engine::Text> collectGoldNumText, bubbleGoldNumText;
  engine::Handle<engine::GameObject> PigCollect, PigFull;
  engine::Handle<engine::Animation> pigAnim;

  std::shared_ptr<PiggyBankSettlementViewData> Data;
  int rewardCoinNum = 0;
  PiggyBankModel* piggyBankModel = nullptr;

  void OnEnter() override;
  void OnExit() override;
  void InitData();
  void InitView();

  YELVO_FIELDS(PiggyBankSettlementViewLogic, Orv::BaseViewLogic, ContentNode, BackBg, collectGoldNumText,
               bubbleGoldNumText, PigCollect, PigFull, pigAnim)

 private:
  float startY_ = 0;
  engine::CanvasGroup* ContentGroup();
  void ShowResults();
};
