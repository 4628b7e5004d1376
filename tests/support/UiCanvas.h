#pragma once
// The main UI space tests build: the camera "UICamera" showing the design screen at 100 design pixels per
// world unit, and a root canvas on the UI layer drawn through it (or an overlay canvas), scaled against
// the design resolution. One builder, so that every test sees the canvas the game has.
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace yelvo::test {

inline constexpr int kUiLayer = 5;

// Orthographic, with orthographic size = designHeight / 200.
inline engine::Camera& CreateUiCamera(float designHeight = 1136, engine::Vector3 pos = {0, 0, -100},
                                      const char* name = "UICamera") {
  engine::GameObject& go = engine::GameObject::Create(name);
  go.transform().set_position(pos);
  auto& cam = go.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = designHeight / 200.0f;
  return cam;
}

// Camera space when `cam` is given, else overlay. A zero reference resolution leaves the canvas
// unscaled (one canvas unit per screen pixel).
inline engine::Canvas& CreateUiCanvas(engine::Camera* cam, engine::Vector2 reference = {640, 1136}, float match = 0,
                                      const char* name = "Canvas") {
  engine::GameObject& go = engine::GameObject::Create(name, nullptr, true);
  go.set_layer(kUiLayer);
  if (reference.x > 0 && reference.y > 0) {
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = reference;
    scaler.matchWidthOrHeight = match;
  }
  auto& canvas = go.AddComponent<engine::Canvas>();
  canvas.renderMode = cam ? engine::RenderMode::ScreenSpaceCamera : engine::RenderMode::ScreenSpaceOverlay;
  canvas.worldCamera = cam;
  return canvas;
}

struct UiSpace {
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
};

// The game's main canvas on a 640 x 1136 design screen, expanded as the game's scaler is: the whole
// design on any screen, the longer side stretched.
inline UiSpace CreateMainUiSpace() {
  engine::Camera& cam = CreateUiCamera();
  engine::Canvas& canvas = CreateUiCanvas(&cam, {640, 1136}, 1);
  canvas.GetComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  return {&cam, &canvas};
}

}  // namespace yelvo::test
