#pragma once
// The pop-up after the story of a task that completes a town area: the area's picture, a character
// picture and a continue button. It accepts a close only 2 seconds after it opened; closing runs the
// opener's action (the rest of the story's end), reports the closing, and then creates the staff of
// newly unlocked staff slots and starts the next guide: the town map's new-function guide when the
// second town is ready and no counted view is open, otherwise the dress-up entry guide.
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "town/IAreaComplete.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class AreaCompleteData : public Orv::ViewData {
 public:
  IAreaComplete curIAreaComplete;
  std::function<void()> action;
};

class AreaCompleteLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Town/AreaCompleteView")

 public:
  static constexpr float kCloseLock = 2.0f;

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Image> main;
  engine::Handle<engine::Image> moveLightImg;
  engine::Handle<engine::Text> title_txt;
  engine::Handle<engine::Text> down_txt;
  engine::Handle<engine::Text> btn_txt;
  engine::Handle<engine::Image> character;
  engine::Handle<engine::Button> goon_btn;
  engine::Handle<engine::Button> close_btn;
  std::shared_ptr<AreaCompleteData> Data;
  bool isCanClick = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override { if (onComplete) onComplete(); }
  void ExitAnimation(engine::Action onComplete) override;
  void InitImage();
  void OnClickClose();
  // Staff of newly unlocked staff slots, then the next guide.
  static void AfterClose();

  YELVO_FIELDS(AreaCompleteLogic, Orv::BaseViewLogic, GrayBg, ContentBg, main, moveLightImg, title_txt, down_txt,
               btn_txt, character, goon_btn, close_btn)

 private:
  bool closing_ = false;
};
