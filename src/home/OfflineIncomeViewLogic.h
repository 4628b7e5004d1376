#pragma once
// The offline income notice of the home pop-up queue: the prosperity earned while the game was closed.
// It grants nothing; opening it clears the offline prosperity so the queue does not show it again.
// Counted.
#include <cstdint>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class OfflineIncomeViewData : public Orv::ViewData {
 public:
  OfflineIncomeViewData() = default;
  explicit OfflineIncomeViewData(int value) : ProsperityValue(value) {}
  int32_t ProsperityValue = 0;
};

class OfflineIncomeViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/OfflineIncomeView")

 public:
  engine::Handle<engine::Image> GrayBg, ContentBg, AwardIcon;
  engine::Handle<engine::Text> TitleTxt, AwardTxt, ContentLb, CollectTxt;
  engine::Handle<engine::Button> CollectBtn;
  std::shared_ptr<OfflineIncomeViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnCollectClick();

  YELVO_FIELDS(OfflineIncomeViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, AwardIcon, TitleTxt, AwardTxt, ContentLb,
               CollectTxt, CollectBtn)
};
