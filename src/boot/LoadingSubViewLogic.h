#pragma once
// The loading screen of the word-game-only build. It runs the loading queue of every loading view
// (here the asset update when due, GameInit and LoadUI) over a background scaled to cover the screen;
// when loading has finished it opens the next screen underneath — the first level for a player on
// stage 1, else the level menu — and the top bar, then leaves: 0.5 s later the logo plays "over", then
// the background plays "over" with the closing sound while the bar, the version and the status line
// hide, and 1.4 s after the background's end the view closes itself.
#include <memory>

#include "boot/LoadingViewLogic.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/anim/skeletal/TrackEntry.h"
#include "engine/ui/Text.h"

class LoadingSubViewLogic : public LoadingViewLogic {
  YELVO_PREFAB_PATH("Prefab/Loading/LoadingSubView")

 public:
  static constexpr float kLeaveDelay = 0.5f;
  static constexpr float kCloseDelay = 1.4f;

  engine::Handle<engine::skeletal::SkeletonGraphic> BgSpine;
  engine::Handle<engine::skeletal::SkeletonGraphic> LogoSpine;
  engine::Handle<engine::Text> Version;

  void OnEnter() override;
  void OnExit() override { LoadingViewLogic::OnExit(); }
  void SetLocalization(int tag, const engine::EventData& data) override {
    (void)tag;
    (void)data;
  }
  void LoadFinish() override;

  // The background's scale that covers a screen of that size from the 640 x 1136 design, for a canvas
  // scale factor c: the larger of k / c and c / k, k being the larger of the two screen ratios.
  static float CoverScale(float screenWidth, float screenHeight, float canvasScale);

  YELVO_FIELDS(LoadingSubViewLogic, LoadingViewLogic, BgSpine, LogoSpine, Version)

 private:
  void StartLeave(float elapsed);
  void PlayBackgroundOver();
  void OnBackgroundOver(engine::skeletal::TrackEntry& entry);
  void CloseSelf(float elapsed);

  std::shared_ptr<engine::skeletal::TrackEntry> bgOver_;
};
