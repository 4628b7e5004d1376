#pragma once
// The weekend event's warm-up view (layout "WeekendGoLevelPreView"). During the warm-up it counts down to
// the first counting section and shows the warm-up reward; opened after the warm-up (or still open when it
// ends) it hands that reward out through the reward chest and then opens the main view. A counted view.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/weekend/WeekendGoLevelPreViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class WeekendGoLevelPreViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Weekend/WeekendGoLevelPreView")

  engine::Handle<engine::Image> GrayBg, ContentBg, gift;
  engine::Handle<engine::Text> lbTitle, lbPreHotTips, lbContent, lbTime;
  std::shared_ptr<WeekendGoLevelPreViewData> Data;
  int32_t CurSection = 1;
  bool isPreHotSection = false;
  int64_t endTime = 0;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  // The back key leaves as the close button does: after the warm-up the reward is handed out (a plain
  // close would hand nothing out and leave the view due at every home visit).
  void BackKeyClose() override { CloseAndHandOut(); }
  void OnClickClose();
  void OnClickHelp();

  YELVO_FIELDS(WeekendGoLevelPreViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, gift, lbTitle, lbPreHotTips, lbContent,
               lbTime)

 private:
  void UpdateTime(int tag, const engine::EventData& data);
  // Closes with the exit animation, then hands the reward out when the warm-up is over.
  void CloseAndHandOut();
  // The chest with the warm-up reward, then the main view; `from` is where the chest's box starts.
  static void HandOutReward(engine::Vector3 from);
  void After(float seconds, const char* key, std::function<void()> next);
  bool closing_ = false;
  bool handingOut_ = false;  // this close hands the warm-up gift out: its chest and the main view follow
};
