#pragma once
// The letterbox of the town cut-scenes: a black bar at the top and one at the bottom that slide in when
// a story starts and out when it ends, the dialog's skip button shown a moment after the start, the
// home screen's controls hidden while the bars are in outside a story, and the hand-over after a slot
// build. Opened once by the story manager on the dialog layer and kept; it acts only on events. Main
// thread only.
#include <memory>

#include "engine/scene/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class StoryViewData : public Orv::ViewData {};

class StoryViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/StoryView")

  static constexpr float kBarMove = 0.25f;
  static constexpr float kHideWait = 0.2f;
  static constexpr float kSkipAfterStart = 1.0f;
  static constexpr float kSkipAfterBuild = 2.0f;
  static constexpr float kHideAfterBuild = 1.5f;

  engine::Handle<engine::Image> top_block;
  engine::Handle<engine::Image> bottom_block;
  engine::Handle<engine::Text> RunTimer;
  bool BackBlockIsResident = true;
  float BlockOffY = 84;

  float _topBlackHideY = 0, _topBlackShowY = 0, _bottomBlackHideY = 0, _bottomBlackShowY = 0;
  bool isDispatchMainEvent = false;

  void OnEnter() override;
  void ShowBackBlock(bool animate, engine::Action endcall);
  void HideBackBlock(bool animate, engine::Action endcall);
  void ShowRunTimer();
  // Keeps the home's pop-ups back while a slot's build is shown outside a story (a task without one): they
  // wait until the bars have left after the build, then the queue is asked again.
  void HoldHomePopUpsOverTheBuild();

  YELVO_FIELDS(StoryViewLogic, Orv::BaseViewLogic, top_block, bottom_block, RunTimer, BackBlockIsResident, BlockOffY)

 protected:
  void Update() override;

 private:
  void _initBlackPosition();
  void _initBlackBlock();
  void OnStartStory(int tag, const engine::EventData& data);
  void OnEndStory(int tag, const engine::EventData& data);
  void OnShowBlock(int tag, const engine::EventData& data);
  void OnHideBlock(int tag, const engine::EventData& data);
  void OnSlotUnlockComplete(int tag, const engine::EventData& data);
  void OnCoplayBack(int tag, const engine::EventData& data);
  void ShowSkipLater(float seconds);
  void ReleaseHomePopUps();
  void OnExit() override;

  std::shared_ptr<StoryViewData> data_;
  bool holdsHomePopUps_ = false;
};
