#pragma once
// A plain name entry that hands the typed text to its opener's action (opened by name from command
// scripts). The field takes the keys from the opening on; a lone blank is cleared, a second trailing
// blank dropped; OK shows only for a non-empty text. Not counted.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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
  // The field the player types into; it shows its text in nameText.
  engine::Handle<engine::InputField> nameInput;
  engine::Handle<engine::Button> closeBtn, okBtn;
  std::shared_ptr<SetUserNameViewData> Data;
  std::string fieldText;

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  // The field's text changed; a cleared blank or dropped second blank goes back into the field. By value,
  // as the field's change event hands it.
  void onValueChange(std::string text);
  void onEndEdit() {}
  void onOkBtnClick();
  void OnCloseClick() { CloseViewAin(); }

  YELVO_FIELDS(SetUserNameViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, nameText, nameInput, closeBtn, okBtn)
};
