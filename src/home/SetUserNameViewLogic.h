#pragma once
// A plain name entry that hands the typed text to its opener's action (opened by name from command
// scripts). A lone blank is cleared, a second trailing blank dropped; OK shows only for a non-empty
// text. Not counted.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class SetUserNameViewData : public Orv::ViewData {
 public:
  std::string name;
  std::function<void(const std::string&)> action;
};

class SetUserNameViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Home/SetUserNameView")

 public:
  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Button> closeBtn, okBtn;
  std::shared_ptr<SetUserNameViewData> Data;
  std::string fieldText;

  void OnEnter() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void onValueChange(const std::string& text);
  void onEndEdit() {}
  void onOkBtnClick();
  void OnCloseClick() { CloseViewAin(); }

  YELVO_FIELDS(SetUserNameViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, nameText, closeBtn, okBtn)
};
