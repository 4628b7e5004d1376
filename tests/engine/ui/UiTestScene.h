#pragma once
// A small UI world for tests: a 640 x 1136 screen, the camera "UICamera" and a camera-space canvas at
// 100 design pixels per world unit (canvas point (x, y) is screen pixel (x + 320, y + 568)), an event
// system, and helpers to make rectangles and to tap and drag with a finger at a fixed frame time.
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/UiCanvas.h"

namespace yelvo::test {

class UiTestScene : public EngineTest {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(640, 1136);
  }

  engine::Camera& MakeUiCamera(engine::Vector3 pos = {0, 0, -100}, float depth = 1, const char* name = "UICamera") {
    engine::Camera& cam = CreateUiCamera(1136, pos, name);
    cam.depth = depth;
    cam.clearFlags = engine::CameraClearFlags::Depth;
    return cam;
  }

  // A root canvas: camera space when `cam` is given, else overlay; scaled against 640 x 1136.
  engine::Canvas& MakeCanvas(engine::Camera* cam, const char* name = "Canvas", bool raycaster = true) {
    engine::Canvas& c = CreateUiCanvas(cam, {640, 1136}, 0, name);
    if (raycaster) c.gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::Canvas::ForceUpdateCanvases();
    return c;
  }

  engine::EventSystem& MakeEventSystem() {
    return engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  }

  // A centred rectangle at canvas position `pos` (relative to the parent's centre) of `size`.
  static engine::GameObject& MakeRect(const std::string& name, engine::GameObject& parent, engine::Vector2 pos,
                                      engine::Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform(), true);
    engine::RectTransform* rt = go.rectTransform();
    rt->set_anchoredPosition(pos);
    rt->set_sizeDelta(size);
    return go;
  }
  static engine::Image& MakeImage(const std::string& name, engine::GameObject& parent, engine::Vector2 pos,
                                  engine::Vector2 size) {
    return MakeRect(name, parent, pos, size).AddComponent<engine::Image>();
  }

  // Canvas point to screen pixel for the 1:1 canvas of this scene.
  static engine::Vector2 ToScreen(engine::Vector2 canvasPoint) { return {canvasPoint.x + 320, canvasPoint.y + 568}; }

  void Press(engine::Vector2 canvasPoint, int finger = 0) {
    engine::Input::QueueTouch(finger, ToScreen(canvasPoint), engine::TouchPhase::Began);
    Step(1, kDt);
  }
  void MoveTo(engine::Vector2 canvasPoint, int finger = 0) {
    engine::Input::QueueTouch(finger, ToScreen(canvasPoint), engine::TouchPhase::Moved);
    Step(1, kDt);
  }
  void Release(engine::Vector2 canvasPoint, int finger = 0) {
    engine::Input::QueueTouch(finger, ToScreen(canvasPoint), engine::TouchPhase::Ended);
    Step(1, kDt);
  }
  void Tap(engine::Vector2 canvasPoint, int finger = 0) {
    Press(canvasPoint, finger);
    Release(canvasPoint, finger);
  }

  // Names of the objects hit at a canvas point, nearest first.
  std::vector<std::string> HitsAt(engine::Vector2 canvasPoint) {
    engine::Canvas::ForceUpdateCanvases();
    std::vector<std::string> out;
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es) return out;
    engine::PointerEventData data(es);
    data.position = ToScreen(canvasPoint);
    std::vector<engine::RaycastResult> hits;
    es->RaycastAll(data, hits);
    for (auto& h : hits)
      if (engine::GameObject* g = h.gameObject.Get()) out.push_back(g->name());
    return out;
  }
};

}  // namespace yelvo::test
