#pragma once
// The naming pop-up of the story: the player's name (ChangeNameType 0) or the dog's (1). The field
// starts with the stored name or a random one; random draws another; confirm stores a name that passes
// PlayerNameRule (a refused one empties the field and shows "NameLimit"), then the callback runs and the
// pop-up closes. The close button shows only with IsChangeName. Not counted.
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

class CharacterNameViewData : public Orv::ViewData {
 public:
  std::function<void()> CallBack;
  bool IsChangeName = false;
  int ChangeNameType = 0;
};

class CharacterNameViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Home/CharacterNameView")

 public:
  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleLb, NameText;
  // The name field the player types into; it shows its text in NameText.
  engine::Handle<engine::InputField> NameInput;
  engine::Handle<engine::Button> CloseBtn, RandomBtn, ConfirmBtn;
  std::shared_ptr<CharacterNameViewData> data;
  int finishType = 0;
  int randomNum = 0;
  std::string fieldText;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  // The field's text changed (typing, or a fill by the view, which the field then shows). By value, as
  // the field's change event hands it.
  void OnInputChange(std::string text);
  void OnCloseClick();
  void OnRandomClick();
  void OnConfirmClick();

 private:
  bool IsDog() const { return data && data->ChangeNameType == 1; }
  void CloseWithCallback();
  bool closing_ = false;

 public:
  YELVO_FIELDS(CharacterNameViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleLb, NameText, NameInput, CloseBtn, RandomBtn,
               ConfirmBtn)
};
