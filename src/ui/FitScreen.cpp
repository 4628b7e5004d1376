#include "ui/FitScreen.h"

#include "engine/scene/RectTransform.h"
#include "platform/SDKManager.h"

namespace Orv {

std::vector<float> FitScreen::safeList;

const std::vector<float>& FitScreen::GetSafeAreaList() {
  if (safeList.empty()) {
    safeList = ::SDKManager::Instance().nativeManager->getSafeArea();
    // A short answer from the native side would leave the top or bottom entry missing.
    if (safeList.size() < 4) safeList.resize(4, 0.0f);
  }
  return safeList;
}

float FitScreen::GetTopSafeArea() { return GetSafeAreaList()[0]; }

float FitScreen::GetBottomSafeArea() { return GetSafeAreaList()[2] + 40.0f; }

void FitScreen::ResetSafeArea() { safeList.clear(); }

void FitScreen::FitOnce() {
  // Added in code, the component wakes before its sides are given: it waits for Start then.
  if (fitted_ || !(DoUp || DoBottom)) return;
  fitted_ = true;
  Fit();
}

void FitScreen::Fit() {
  const std::vector<float>& margins = GetSafeAreaList();
  engine::RectTransform* rt = rectTransform();
  if (!rt) return;
  const float s = FitType == EFitType::OUT ? 1.0f : -1.0f;
  if (DoUp) {
    engine::Vector2 max = rt->offsetMax();
    rt->set_offsetMax({max.x, max.y + s * margins[0]});
  }
  if (DoBottom) {
    engine::Vector2 min = rt->offsetMin();
    rt->set_offsetMin({min.x, min.y + s * -(margins[2] + BannerHeight)});
  }
}

}  // namespace Orv
