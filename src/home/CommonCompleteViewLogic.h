#pragma once
// The completion notice: every level is done, or it is time to play the next one. A title, a text and a
// confirm button (its icon by btnType); confirming runs the callback and closes.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

enum class CommonCompleteBtnType : int { OK = 0, PLAY = 1 };

class CommonCompleteViewData : public Orv::ViewData {
 public:
  std::optional<std::string> title, content, btnStr;
  engine::Action callback;
  CommonCompleteBtnType btnType = CommonCompleteBtnType::OK;
};

class CommonCompleteViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Home/CommonCompleteView")

 public:
  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleLb, ContentLb, ConfirmButtonText;
  engine::Handle<engine::Button> CloseBtn, ConfirmButton;
  engine::Handle<engine::Image> ConfirmButtonIcon1, ConfirmButtonIcon2;
  std::shared_ptr<CommonCompleteViewData> Data;

  // The notices with their texts, opened on NORMAL with animation.
  static void showLevelOver();
  static void showLevelNotOver(engine::Action callback);

  void OnEnter() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void updateView();
  void onClickClose();
  void onClickPlay();

  YELVO_FIELDS(CommonCompleteViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleLb, ContentLb, ConfirmButtonText,
               CloseBtn, ConfirmButton, ConfirmButtonIcon1, ConfirmButtonIcon2)
};
