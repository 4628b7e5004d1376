#pragma once
// Pulls a UI panel's top and bottom edges in by the device's safe-area margins and by the height of
// the advert banner (or pushes them out, with OUT), once: when it wakes with its sides already set (as a
// layout makes it), else when it starts. A window opened in the middle of a frame is drawn once before its
// components start, so a backdrop fitted only then would leave a band of the screen uncovered on that
// frame. The margins come from the native side in design units, once per process.
#include <vector>

#include "engine/scene/Component.h"

namespace Orv {

enum class EFitType { IN = 0, OUT = 1 };

class FitScreen : public engine::Component {
 public:
  EFitType FitType = EFitType::IN;
  bool DoUp = false;
  bool DoBottom = false;
  float BannerHeight = 40;

  // The four margins (top, left, bottom, right), fetched on first use and kept.
  static const std::vector<float>& GetSafeAreaList();
  static float GetTopSafeArea();
  // The bottom margin plus the fixed banner height 40 (not a component's BannerHeight).
  static float GetBottomSafeArea();
  // Forgets the cached margins (engine reset).
  static void ResetSafeArea();

  // The fitting the component does once; callable directly (each call moves the edges again).
  void Fit();

  YELVO_FIELDS(FitScreen, engine::Component, FitType, DoUp, DoBottom, BannerHeight)

 protected:
  void Awake() override { FitOnce(); }
  void Start() override { FitOnce(); }

 private:
  void FitOnce();

  bool fitted_ = false;
  static std::vector<float> safeList;
};

}  // namespace Orv
