#pragma once
// The home screen's event icon while an event is held (home icon 104, layout "BigEventIconUIView"): a
// progress ring, the time left or the finished look, and a tap that opens the sub-event view, or the
// reward once the time is past.
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

#include "ui/AniButton.h"

class BigEventIconUIViewLogic : public MainUIButtonLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/SceneEvent/BigEventIconUIView")

  engine::Handle<engine::GameObject> EventBtnPosition;
  engine::Handle<engine::Animation> EventBtnAni;
  engine::Handle<Orv::AniButton> EventBtn;
  engine::Handle<engine::Image> EventBtnProgressBar, EventBtnIcon1, EventBtnIcon2;
  engine::Handle<engine::GameObject> FinishEffect;
  engine::Handle<engine::Text> TimeLab;

  void init() override;
  void _UpdateBigEventUI();
  void OnUpdateTime(int tag, const engine::EventData& data);
  void OnClickEventIconBtn();
  // The time-left text: "hh:mm:ss" up to two days, then the day count and its word.
  static std::string LeftText(int64_t left);

  YELVO_FIELDS(BigEventIconUIViewLogic, MainUIButtonLogic, EventBtnPosition, EventBtnAni, EventBtn, EventBtnProgressBar,
               EventBtnIcon1, EventBtnIcon2, FinishEffect, TimeLab)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool listening_ = false;
};
