#pragma once
// The golden pass pop-up (product 47): the price, what the pass gives, the buy button through the shop's
// purchase road, the success look after the purchase (it stays open until closed) and a preview of every
// skin of the season on the town map, during which it and the pass view hide.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "seasonevents/PuzzlePassBuyPermitViewData.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"

class PuzzlePassBuyPermitViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassBuyPermitView")

 public:
  engine::Handle<Orv::AniButton> buyBtn;
  engine::Handle<engine::Text> buyBtnText, contentText, titleText;
  engine::Handle<engine::Transform> ContentBg, GrayBg;
  engine::Handle<engine::Animation> purchaseSuccessAnim;
  engine::Handle<engine::Text> ClickText, buySuccessTitle, buySuccessDes, buySuccessDes2, buySuccessDes3;
  std::shared_ptr<PuzzlePassBuyPermitViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  virtual void SetTextShow();
  virtual void OnPurchaseComplete();
  void OnClickBuyBtn();
  void OnClickPreviewBtn();
  void OnClickClose() { CloseViewAin(); }
  bool PreviewRunning() const { return previewRunning_; }

  YELVO_FIELDS(PuzzlePassBuyPermitViewLogic, Orv::BaseViewLogic, buyBtn, buyBtnText, contentText, titleText,
               ContentBg, GrayBg, purchaseSuccessAnim, ClickText, buySuccessTitle, buySuccessDes, buySuccessDes2,
               buySuccessDes3)

 protected:
  // Plays the success clip under the touch mask; the mask lifts after the clip's length.
  void PlaySuccess(const char* clip, bool timerOnViewManager);
  void FinishPreview();
  // With a pass view attached: "g_buy_success_type" and the view's permit refresh.
  void UpdatePassView();

 private:
  void OnPurchaseEvent(int tag, const engine::EventData& data);
  bool previewRunning_ = false;
};
