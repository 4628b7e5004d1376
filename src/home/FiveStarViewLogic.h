#pragma once
// The rating pop-up of the home pop-up queue: one to five stars. Five open the store page and mark the
// player as rated; one to four offer to write to support (confirming marks the player as rated too).
// A button press is guarded for 0.4 s. Counted; while open the top bar and the home screen show nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class FiveStarViewLogicData : public Orv::ViewData {};

class FiveStarViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/FiveStarView")

 public:
  engine::Handle<engine::Image> ContentBg, GrayBg;
  engine::Handle<engine::Text> textTitle, textContent, textConfirm;
  engine::Handle<engine::Button> btnConfirm;
  std::vector<engine::Handle<engine::GameObject>> starList;
  int grade = 1;
  int closeType = 0;
  bool isClickBtn = false;

  // The "rate_close" parameters, in their order.
  static std::string CloseParams(int levelId, int closeType, std::optional<int> mailAnswer, int grade);

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void onClickStar(int index);
  void onClickStar0() { onClickStar(0); }
  void onClickStar1() { onClickStar(1); }
  void onClickStar2() { onClickStar(2); }
  void onClickStar3() { onClickStar(3); }
  void onClickStar4() { onClickStar(4); }
  void onClickGoRate();
  void onClickClose();
  // The back key is the close button: the tap guard and "rate_close" with close type 0.
  void BackKeyClose() override { onClickClose(); }

 private:
  bool Guard();
  void SendClose(std::optional<int> mailAnswer);
  void Leave();

 public:
  YELVO_FIELDS(FiveStarViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, textTitle, textContent, textConfirm, btnConfirm,
               starList)
};
