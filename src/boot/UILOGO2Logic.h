#pragma once
// The scene-switch overlay: hides a swap of what fills the screen behind a full-screen logo. The logo
// closes over the screen (2 s, UI input, the back key and town taps off), the caller's swap runs while
// the screen is covered, the logo opens again (1 s), then input comes back and the end callback runs.
//
// Not a view of the view stack: one overlay object is made on first use, kept for the run, parked
// (inactive, under "CacheObjecParent") when hidden and put on top of the UI canvas when shown. A show
// while one is running replaces the stored callbacks and restarts the clips; the earlier show's timers
// are cancelled, so every show's swap runs once and the later show decides when input returns.
//
// A press on the overlay reaches nothing (input is off), but it is noted: the player was there and
// tapping, so what opens by itself once the screen is back (the home's pop-up queue) asks TookAPress
// before taking the stage the press was meant for.
#include <memory>

#include "boot/res/ResLoader.h"
#include "boot/UILOGO2Data.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Canvas.h"
#include "ui/BaseViewLogic.h"

class UILOGO2Logic : public Orv::BaseViewLogic {
 public:
  static constexpr float kCloseSeconds = 2.0f;
  static constexpr float kOpenSeconds = 1.0f;

  engine::Handle<engine::Animation> Animation;
  std::shared_ptr<UILOGO2Data> Data;

  // Shows the overlay; `action` runs when the screen is covered, `endAction` when it has opened again.
  // Either may be empty. The loader loads the overlay's layout on first use and is kept with it.
  static void Show(std::unique_ptr<ResLoader> resLoader, engine::Action action, engine::Action endAction);

  static engine::Action callBack;
  static engine::Action closeCallback;
  static engine::Handle<engine::GameObject> uiLogoModel;
  static engine::Handle<engine::GameObject> cacheObjectParent;
  static engine::Handle<engine::Canvas> uiCanvas;
  // The overlay instance's own logic (null before the first show).
  static UILOGO2Logic* Instance();
  // Engine reset: forgets the overlay and its callbacks.
  static void ResetStatics();
  // Whether a press (mouse button or finger) landed on the overlay during the running or the last show.
  static bool TookAPress();

  void Update() override;

  bool OnBackPressed() override { return true; }

  YELVO_FIELDS(UILOGO2Logic, Orv::BaseViewLogic, Animation)

 private:
  void RunShow();
  void OnCovered(float);
  void OnOpened(float);
  void Park();

  static bool pressed_;
};
