#pragma once
// The confirm dialog for buying a lightning with coins: a tip, a text, the price on the confirm button.
// Confirm calls the caller's action and leaves the dialog open; close calls the close action and
// closes with the exit animation. While open, wheel input is banned and the top bar shows the diamonds.
#include <memory>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class BuyPropViewData : public Orv::ViewData {
 public:
  std::string tips;
  std::string content;
  std::string btnStr;
  engine::Action confirmCallback;
  engine::Action closeCallback;
};

class BuyPropViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Game/Booster/BuyPropView")

 public:
  engine::Handle<engine::Transform> GrayBg;
  engine::Handle<engine::Transform> ContentBg;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::Button> ConfirmBtn;
  engine::Handle<engine::Text> TipsText;
  engine::Handle<engine::Text> ContentText;
  engine::Handle<engine::Text> ChargeText;
  std::shared_ptr<BuyPropViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  // The back key closes it as its cross does, telling the caller.
  void BackKeyClose() override { onClickClose(); }
  void onClickClose();
  void onClickConfirm();
  void EnterAnimation(engine::Action done) override;
  void ExitAnimation(engine::Action done) override;

  YELVO_FIELDS(BuyPropViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, CloseBtn, ConfirmBtn, TipsText, ContentText,
               ChargeText)
};
