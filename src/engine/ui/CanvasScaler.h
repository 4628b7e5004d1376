#pragma once
// Sets its canvas's scale factor from the screen (root canvases only):
//   ConstantPixelSize: scaleFactor as set;
//   ScaleWithScreenSize: against referenceResolution, matching width (0) or height (1) or between in
//     log space, or the smaller (Expand) or larger (Shrink) ratio;
//   ConstantPhysicalSize: screen dpi over the default dpi (96).
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;
  float defaultSpriteDPI = 96;
  float fallbackScreenDPI = 96;

  // The factor for a screen of this size in pixels.
  float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

  YELVO_FIELDS(CanvasScaler, Component, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode,
               matchWidthOrHeight, referencePixelsPerUnit, defaultSpriteDPI, fallbackScreenDPI)
};

}  // namespace engine
