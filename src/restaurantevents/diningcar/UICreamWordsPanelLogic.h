#pragma once
// The letter panel a level shows from its dining-car button: the letters of the five slots with how many
// of each the player owns. Label i and image i both stand for slot i (A, E, I, O, U), so every count sits
// beside its own letter. While it is open the level ignores input; it changes nothing in the model.
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"

class UICreamWordsPanelLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/DiningCar/UICreamWordsPanel")

 public:
  engine::Handle<engine::Text> TitleText;
  engine::Handle<engine::Text> ContentText;
  engine::Handle<engine::Transform> ContentBg;
  engine::Handle<engine::Transform> GrayBg;
  engine::Handle<engine::Button> CloseBtn;
  std::vector<engine::Handle<engine::Text>> TextList;    // owned letters of slots A, E, I, O, U
  std::vector<engine::Handle<engine::Image>> ImageList;  // the letters of slots A, E, I, O, U

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  // The back key closes it as its cross does, giving the wheel back.
  void BackKeyClose() override { OnClickCloseBtn(); }
  void OnClickCloseBtn();
  void EnterAnimation(engine::Action done) override;
  void ExitAnimation(engine::Action done) override;

  YELVO_FIELDS(UICreamWordsPanelLogic, Orv::BaseViewLogic, TitleText, ContentText, ContentBg, GrayBg, CloseBtn, TextList,
               ImageList)

 protected:
  void Awake() override;

 private:
  void ShowCounts();
  void ShowLetters();
};
