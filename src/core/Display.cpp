/*
 * Works out how the design size maps onto the real screen and keeps the results in static values
 * that the fitting methods read. Init derives the sizes and ratios from the screen's pixel size,
 * and Update repeats that when the pixel size differs from the stored one. The camera and canvas
 * methods use the stored sizes, so Init has to run before them. Update does not refit cameras or
 * canvases itself; it only raises the event.
 */
#include "core/Display.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UserWidget.h"

namespace Orv {

bool Display::isDebug = false;
int Display::DesignWidth = 0;
int Display::DesignHeight = 0;
int Display::DesignScreenWidth = 0;
int Display::DesignScreenHeight = 0;
float Display::MaxScale = 0;
engine::Vector2 Display::ScreenToDesign;
float Display::TouchToDesign = 0;
int Display::Width = 0;
int Display::Height = 0;
float Display::PixelsPerUnit = 1;

void Display::Init(int designWidth, int designHeight) {
  const int w = engine::Screen::width();  // never below 1 x 1
  const int h = engine::Screen::height();
  // Both sizes are divisors below. An Update before the first Init also lands here, since the
  // stored design size is still 0.
  if (designWidth <= 0 || designHeight <= 0) {
    engine::Debug::LogError("Display.Init: the design size must be positive; using 640 x 1136");
    designWidth = 640;
    designHeight = 1136;
  }
  Width = w;
  Height = h;
  DesignWidth = designWidth;
  DesignHeight = designHeight;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float dw = static_cast<float>(designWidth), dh = static_cast<float>(designHeight);
  // The side with the smaller scale keeps its design size. For 1536 x 2048 against 640 x 1136 the
  // scales are 2.4 and about 1.8, so the height stays 1136, the width becomes 0.75 * 1136 = 852
  // and ScreenToDesign.x is about 1.33.
  if (fw / dw <= fh / dh) {
    DesignScreenWidth = designWidth;
    DesignScreenHeight = static_cast<int>(fh / fw * dw);  // cut, not rounded: 1080 x 1920 gives 1137
    ScreenToDesign = {1.0f, static_cast<float>(DesignScreenHeight) / dh};
  } else {
    DesignScreenWidth = static_cast<int>(fw / fh * dh);
    DesignScreenHeight = designHeight;
    ScreenToDesign = {static_cast<float>(DesignScreenWidth) / dw, 1.0f};
  }
  MaxScale = std::max(ScreenToDesign.x, ScreenToDesign.y);
  TouchToDesign = static_cast<float>(DesignScreenHeight) / fh;

  // The widget base holds its sizes in units of 100 design pixels, so 640 becomes 6.4.
  UserWidget::DesginWidth = static_cast<float>(DesignWidth) / 100.0f;
  UserWidget::DesginHeight = static_cast<float>(DesignHeight) / 100.0f;
  UserWidget::AdjustDesginWidth = static_cast<float>(DesignScreenWidth) / 100.0f;
  UserWidget::AdjustDesginHeight = static_cast<float>(DesignScreenHeight) / 100.0f;
}

void Display::Update() {
  if (engine::Screen::width() == Width && engine::Screen::height() == Height) return;
  Init(DesignWidth, DesignHeight);
  // Raised after Init so that listeners already read the new values.
  EventManager::Instance().DispatchEvent(EventManager::EVENT_DISPLAY_ALTER);
}

void Display::FixCamera(engine::Camera& camera) {
  if (camera.orthographic) {
    camera.orthographicSize = OrthographicSize();
    return;
  }
  engine::Vector3 p = camera.transform().position();
  camera.transform().set_position({p.x, p.y, PerspectiveCameraZ(camera.fieldOfView)});
}

void Display::FixCanvas(engine::CanvasScaler& scaler) {
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {static_cast<float>(DesignWidth), static_cast<float>(DesignHeight)};
  PixelsPerUnit = scaler.referencePixelsPerUnit;
}

// Half the design-space height at 100 pixels per unit: 1136 gives 5.68.
float Display::OrthographicSize() { return static_cast<float>(DesignScreenHeight) / 200.0f; }

float Display::PerspectiveCameraZ(float fieldOfViewDegrees) {
  float halfAngle = fieldOfViewDegrees * 0.017453292f / 2.0f;
  // Half the height over the tangent of half the angle is the viewing distance, negated to stand
  // on the negative z side. A height of 1136 at 60 degrees gives about -9.84.
  return -(static_cast<float>(DesignScreenHeight) / (2.0f * std::tan(halfAngle))) / 100.0f;
}

// The widget base's sizes keep their last values.
void Display::Reset() {
  isDebug = false;
  DesignWidth = DesignHeight = DesignScreenWidth = DesignScreenHeight = 0;
  MaxScale = 0;
  ScreenToDesign = {};
  TouchToDesign = 0;
  Width = Height = 0;
  PixelsPerUnit = 1;
}

}  // namespace Orv
