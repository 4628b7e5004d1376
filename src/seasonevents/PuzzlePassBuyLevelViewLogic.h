#pragma once
// The pop-up that buys one pass level (product 48) or all levels (49): the level now and after, the
// price, and the buy button through the shop's purchase road. On the completed purchase (1053) it
// updates the pass view and closes; a failed purchase leaves it open.
#include <memory>

#include "engine/ui/Text.h"
#include "seasonevents/PuzzlePassBuyLevelViewData.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"

class PuzzlePassModel;

class PuzzlePassBuyLevelViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassBuyLevelView")

 public:
  engine::Handle<engine::Text> titleTxt, lbContent, curLevelText, nextLevelText, buyBtnText;
  engine::Handle<Orv::AniButton> buyBtn;
  engine::Handle<engine::Transform> ContentBg, GrayBg;
  std::shared_ptr<PuzzlePassBuyLevelViewData> Data;
  PuzzlePassModel* puzzlePassModel = nullptr;

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void SetTextShow();
  void OnClickBuyBtn();
  void OnClickClose() { CloseViewAin(); }
  bool IsOneLevel() const { return Data && Data->oneOrAllLevel == 1; }

  YELVO_FIELDS(PuzzlePassBuyLevelViewLogic, Orv::BaseViewLogic, titleTxt, lbContent, curLevelText, nextLevelText,
               buyBtnText, buyBtn, ContentBg, GrayBg)

 private:
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  bool closing_ = false;
};
