/*
 * Turns a screen size and dpi into one scale factor without changing the scaler; unusable inputs
 * mostly fall back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor > 0 ? scaleFactor : 1.0f;
    case ScaleMode::ConstantPhysicalSize: {
      float d = dpi > 0 ? dpi : fallbackScreenDPI;
      return defaultSpriteDPI > 0 ? d / defaultSpriteDPI : 1.0f;
    }
    case ScaleMode::ScaleWithScreenSize: break;
  }
  // Keeps zero out of the divisions and non-positive ratios out of the logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float rx = screen.x / referenceResolution.x, ry = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    // A 1600x600 screen against 800x600 has ratios 2 and 1: Expand gives 1, Shrink gives 2.
    case ScreenMatchMode::Expand: return std::min(rx, ry);
    case ScreenMatchMode::Shrink: return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // The ends and equal ratios skip the logarithms, so a design-sized screen gives exactly 1.
  if (m == 0 || rx == ry) return rx;
  if (m == 1) return ry;
  // Ratios 2 and 0.5 at m = 0.5 average to log 0, so the factor is 1, where a plain mean would
  // give 1.25.
  float logAvg = std::log2(rx) + (std::log2(ry) - std::log2(rx)) * m;
  return std::pow(2.0f, logAvg);
}

}  // namespace engine
