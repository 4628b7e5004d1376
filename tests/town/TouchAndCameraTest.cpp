// The town's touch gestures and camera: fingers followed and dropped, the camera's limits, the rubber
// band past the border, the pinch clamps and spring-backs, the wheel and the zoom operations.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "characters/CharacterBase.h"
#include "core/CallTrace.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "story/VxStoryManager.h"
#include "support/EngineTest.h"
#include "support/UiCanvas.h"
#include "town/ITownMapArea.h"
#include "town/PolygonTouchMrg.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/SlotCosplayBtnTouch.h"
#include "town/TouchManager.h"
#include "town/TownCamera.h"

namespace yelvo::test {
namespace {

class TouchManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TouchManager& t = TouchManager::Instance();
    for (auto* chain : {&t.touchBeganListener, &t.touchMoveListener, &t.touchEndedListener})
      TouchManager::AddListener(*chain, Orv::TouchListener::Owned(&t, "test", [this](const std::vector<int>& ids, const engine::Touch& touch) {
        calls.push_back(std::to_string(touch.fingerId) + ":" + std::to_string(static_cast<int>(touch.phase)) + "/" +
                        std::to_string(ids.size()));
      }));
  }
  static void Touch(int id, engine::Vector2 p, engine::TouchPhase phase) { engine::Input::QueueTouch(id, p, phase); }
  std::vector<std::string> calls;
};

TEST_F(TouchManagerTest, FingersAreFollowedAndDropped) {
  TouchManager& t = TouchManager::Instance();
  Touch(0, {100, 100}, engine::TouchPhase::Began);
  Touch(1, {300, 100}, engine::TouchPhase::Began);
  Step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"0:0/1", "1:0/2"})) << "the first call sees only the first finger";
  EXPECT_EQ(TouchManager::GetCenter(t.touchUIList), (engine::Vector2{200, 100}));
  EXPECT_EQ(TouchManager::GetCenterTotalLen(t.touchUIList, {200, 100}), 200);
  Touch(0, {120, 100}, engine::TouchPhase::Moved);
  Touch(1, {300, 100}, engine::TouchPhase::Stationary);
  Step(1);
  EXPECT_EQ(calls.back(), "0:1/2");
  // Finger 1's end is missed (the component is off); finger 2 comes down: the counts match, so 1 stays,
  // adding nothing to the centre's sum but counting in its divisor.
  t.set_enabled(false);
  Touch(1, {300, 100}, engine::TouchPhase::Ended);
  Step(1);
  t.set_enabled(true);
  Touch(2, {500, 100}, engine::TouchPhase::Began);
  Step(1);
  EXPECT_EQ(t.touchUIList, (std::vector<int>{0, 1, 2})) << "equal counts remove nothing";
  const engine::Vector2 skewed = TouchManager::GetCenter(t.touchUIList);
  EXPECT_FLOAT_EQ(skewed.x, 620.0f / 3);
  EXPECT_FLOAT_EQ(skewed.y, 200.0f / 3);
  // The next frame the counts differ (two touches, three followed): the missed finger goes.
  Touch(0, {120, 100}, engine::TouchPhase::Stationary);
  Touch(2, {500, 100}, engine::TouchPhase::Stationary);
  Step(1);
  EXPECT_EQ(t.touchUIList, (std::vector<int>{0, 2}));
  EXPECT_EQ(TouchManager::GetCenter(t.touchUIList), (engine::Vector2{310, 100}));
  Touch(0, {120, 100}, engine::TouchPhase::Ended);
  Touch(2, {500, 100}, engine::TouchPhase::Ended);
  Step(1);
  EXPECT_TRUE(t.touchUIList.empty());
  EXPECT_EQ(TouchManager::GetCenter({}), (engine::Vector2{0, 0}));
  EXPECT_EQ(TouchManager::GetTouchByFingerId(7).fingerId, -1);
  t.set_enabled(false);
  calls.clear();
  Touch(3, {10, 10}, engine::TouchPhase::Began);
  Step(1);
  EXPECT_TRUE(calls.empty()) << "switched off: no calls";
}

class TownCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(720, 1280);
    Orv::Display::DesignHeight = 1136;
    engine::GameObject& go = engine::GameObject::Create("town_camera");
    go.transform().set_position({17.593f, 5.324f, -20});
    cam_ = &go.AddComponent<engine::Camera>();
    cam_->orthographic = true;
    town_ = &go.AddComponent<TownCamera>();
  }
  engine::Camera* cam_ = nullptr;
  TownCamera* town_ = nullptr;
};

TEST_F(TownCameraTest, LimitsFollowTheMapAndTheView) {
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 5.68f);
  town_->SetMoveRect({0, 0, 32.7f, 22}, 0.8f);
  EXPECT_FLOAT_EQ(town_->_maxCameraScale, 1.25f);
  const engine::Rect r = town_->GetMoveRect();
  EXPECT_NEAR(r.x, 4.37425f, 1e-4);
  EXPECT_NEAR(r.y, 6.532f, 1e-4);
  EXPECT_NEAR(r.width, 23.9515f, 1e-4);
  EXPECT_NEAR(r.height, 8.936f, 1e-4);
}

// The pack's towns in the game's window: wherever the camera may stand over a town (dragged as far as it
// goes past its range's corners, most zoomed in and most zoomed out), all it shows lies on the town's
// ground, so no flat band of the camera's clear colour shows beyond the map behind the home screen.
TEST_F(TownCameraTest, ThePacksTownGroundFillsEveryViewTheCameraCanReach) {
  engine::Screen::SetSize(507, 900);
  const auto read = [](const std::string& rel) {
    std::ifstream in(std::string(YELVO_SOURCE_DIR) + "/data/" + rel);
    return nlohmann::json::parse(in, nullptr, false);
  };
  const nlohmann::json rows = read("Config/Story/TownMap.json");
  ASSERT_TRUE(rows.is_object() && rows.contains("list"));
  for (int town : {1, 2}) {
    SCOPED_TRACE("town " + std::to_string(town));
    const nlohmann::json map = read("Prefab/Town/TownMap_" + std::to_string(town) + ".json");
    ASSERT_TRUE(map.is_object());
    float gx0 = 0, gy0 = 0, gx1 = 0, gy1 = 0;
    bool ground = false;
    for (const auto& child : map["children"])
      if (child.value("name", "") == "Land") {
        const auto& pos = child["transform"]["pos"];
        const auto& size = child["components"][0]["fields"]["size"];
        gx0 = pos[0].get<float>() - size[0].get<float>() / 2, gx1 = pos[0].get<float>() + size[0].get<float>() / 2;
        gy0 = pos[1].get<float>() - size[1].get<float>() / 2, gy1 = pos[1].get<float>() + size[1].get<float>() / 2;
        ground = true;
      }
    ASSERT_TRUE(ground) << "the town's ground";
    const nlohmann::json* row = nullptr;
    for (const auto& r : rows["list"])
      if (r.value("id", 0) == town && r.contains("cameraMoveRect")) row = &r;
    ASSERT_NE(row, nullptr);
    ITownMapArea area;
    area.cameraMoveRect = (*row)["cameraMoveRect"].get<std::string>();
    town_->SetMoveRect(area.GetCameraMoveRect(), (*row)["maxCameraScale"].get<float>());
    for (float scale : {town_->_minCameraScale, town_->_maxCameraScale}) {
      town_->_setCameraScale(scale, false, false);
      const float halfH = cam_->orthographicSize, halfW = halfH * 507.0f / 900.0f;
      for (float dx : {-100.0f, 100.0f})
        for (float dy : {-100.0f, 100.0f}) {
          town_->_setCameraPosition(17.6f + dx, 6.0f + dy, false);
          const engine::Vector3 c = town_->transform().position();
          SCOPED_TRACE("scale " + std::to_string(scale) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
          EXPECT_GE(c.x - halfW, gx0) << "left of the ground";
          EXPECT_LE(c.x + halfW, gx1) << "right of the ground";
          EXPECT_GE(c.y - halfH, gy0) << "below the ground";
          EXPECT_LE(c.y + halfH, gy1) << "above the ground";
        }
    }
  }
}

TEST_F(TownCameraTest, DraggingPastTheBorderIsDampedAndSpringsBack) {
  town_->SetMoveRect({0, 0, 32.7f, 22}, 0.8f);
  const engine::Rect r = town_->GetMoveRect();
  struct Case {
    float pastLeft, pastBottom;
    float x, y;
  };
  const Case cases[] = {
      {1, 0, r.xMin() - (std::sqrt(2.0f) - 1), 10},
      {2, 0, r.xMin() - 0.7f, 10},  // sqrt(3) - 1 is cut by the 0.7 allowance
      {1, 3, r.xMin() - (std::sqrt(2.0f) - 1), r.yMin() - 0.7f},  // only x is damped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pastLeft) + "," + std::to_string(c.pastBottom));
    town_->_lastCameraPos = {};
    town_->_setCameraPosition(r.xMin() - c.pastLeft, c.pastBottom ? r.yMin() - c.pastBottom : 10, true);
    EXPECT_NEAR(town_->transform().position().x, c.x, 1e-4);
    EXPECT_NEAR(town_->transform().position().y, c.y, 1e-4);
    EXPECT_EQ(town_->_scrollState, TOVEL_NEW_SCROLL_STATE::SCROLL_TO_BORDER);
  }
  town_->OnTouchEnded({}, engine::Touch{});
  EXPECT_EQ(town_->_scrollState, TOVEL_NEW_SCROLL_STATE::EDGE_REBOUND);
  {
    // A touch during the spring-back stops it where it is.
    town_->OnTouchStart({}, engine::Touch{});
    const float x = town_->transform().position().x;
    Step(5, 0.1f);
    EXPECT_EQ(town_->transform().position().x, x);
    EXPECT_EQ(town_->_scrollState, TOVEL_NEW_SCROLL_STATE::WAIT);
    town_->_setCameraPosition(r.xMin() - 1, r.yMin() - 3, true);
    town_->OnTouchEnded({}, engine::Touch{});
  }
  Step(5, 0.1f);
  EXPECT_NEAR(town_->transform().position().x, r.xMin(), 1e-4) << "back inside in 0.4 s";
  EXPECT_NEAR(town_->transform().position().y, r.yMin(), 1e-4);
}

// A story's shots are not held to the player's range: a pan is placed like a drag step (damped past the
// border) and a zoom is not clamped. When the story lets the camera go it springs back into the range and
// the zoom limits; a shot inside them is left where it is, and whatever places the camera next takes over.
TEST_F(TownCameraTest, AStorysShotPastTheRangeSpringsBackWhenTheStoryLetsGo) {
  engine::Screen::SetSize(507, 900);
  town_->SetMoveRect({12.72f, -2.46f, 13.66f, 16.53f}, 0.8f);
  struct Case {
    const char* what;
    float storyScale;  // for SetCameraScale_Story
    float x, y;
    bool moves;
  };
  const Case cases[] = {
      {"a pan below the street", 1.0f, 17.6f, 1.2f, true},
      {"a zoom out past the limit, at the edge", 2.0f, 17.6f, 4.0f, true},
      {"a zoom in past the limit", 0.6f, 19.0f, 6.0f, true},
      {"a shot inside", 1.0f, 19.0f, 6.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    town_->SetCameraScale(1.2f);
    town_->SetCameraPos({19.0f, 6.0f});
    town_->SetCameraScale_Story(c.storyScale);
    town_->MoveCamera_always({c.x, c.y, 0});
    const engine::Vector3 shot = town_->transform().position();
    town_->SettleIntoRange();
    Step(8, 0.1f);
    const engine::Vector3 p = town_->transform().position();
    const engine::Rect r = town_->GetMoveRect();
    EXPECT_GE(town_->GetCameraScale(), town_->_minCameraScale - 1e-4f);
    EXPECT_LE(town_->GetCameraScale(), town_->_maxCameraScale + 1e-4f);
    EXPECT_TRUE(p.x >= r.xMin() - 1e-4f && p.x <= r.xMax() + 1e-4f && p.y >= r.yMin() - 1e-4f && p.y <= r.yMax() + 1e-4f)
        << "(" << p.x << ", " << p.y << ") in x " << r.xMin() << ".." << r.xMax() << " y " << r.yMin() << ".." << r.yMax();
    if (!c.moves) {
      EXPECT_EQ(p.x, shot.x);
      EXPECT_EQ(p.y, shot.y);
    }
  }
  // A focus right after the story's end is not pulled back by the spring-back.
  town_->SetCameraScale(1.2f);
  town_->MoveCamera_always({17.6f, 1.2f, 0});
  town_->SettleIntoRange();
  Step(1, 0.1f);
  town_->MoveCamera({20.0f, 7.0f}, 0.01f, engine::tween::Ease::OutCirc, nullptr, {});
  Step(6, 0.1f);
  EXPECT_NEAR(town_->transform().position().x, 20.0f, 1e-4);
  EXPECT_NEAR(town_->transform().position().y, 7.0f, 1e-4);
}

TEST_F(TownCameraTest, ZoomClampsAndSpringBack) {
  town_->SetMoveRect({0, 0, 32.7f, 22}, 0.8f);
  int scaled = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::SCREEN_SCAL_EVENT, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++scaled; }, "t"));
  town_->SetCameraScale(0.5f);
  EXPECT_FLOAT_EQ(town_->GetCameraScale(), 1.25f) << "asks for 2, gets the largest";
  town_->SetCameraScale_Story(1.2f);
  EXPECT_FLOAT_EQ(town_->GetCameraScale(), 1.0f) << "story scales are not clamped";
  town_->SetCameraScale();
  EXPECT_FLOAT_EQ(town_->GetCameraScale(), 1.25f);
  EXPECT_EQ(scaled, 3);
  // A pinch to four times the spread: damped below the smallest scale, never by more than 0.05.
  town_->_setCameraScale(1.0f / 4, true, false);
  EXPECT_NEAR(town_->GetCameraScale(), 0.625f - 0.05f, 1e-5);
  EXPECT_EQ(town_->_scaleState, TOVEL_NEW_SCALE_STATE::SCALE_TO_MIN);
  std::vector<std::string> logged;
  const uint64_t listener = engine::Debug::AddListener([&logged](const std::string& m, const std::string&, engine::LogType) {
    if (m.rfind("=====camera size:", 0) == 0) logged.push_back(m);
  });
  town_->OnTouchEnded({}, engine::Touch{});
  engine::Debug::RemoveListener(listener);
  EXPECT_EQ(logged, (std::vector<std::string>{"=====camera size:0.625 _initCameraSize:5.68"})) << "the game's number texts";
  Step(1, 0.1f);
  town_->OnTouchStart({}, engine::Touch{});  // a new touch stops only the tweens that move the camera
  Step(2, 0.1f);
  EXPECT_NEAR(cam_->orthographicSize, 0.625f * 5.68f, 1e-4) << "springs back in 0.2 s";
  EXPECT_EQ(town_->_scaleState, TOVEL_NEW_SCALE_STATE::WAIT);
  // An immediate move places, zooms and calls back within the call.
  int done = 0;
  town_->MoveCamera({12, 12}, 0.9f, 0.0f, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(town_->GetCameraScale(), 0.9f, 1e-5);
  EXPECT_NEAR(town_->transform().position().x, 12, 1e-4);
  // So does a jump of the focus (the staff hire's 0.01 s onto the new staff member): the hire bubbles are
  // placed against the view right after it.
  done = 0;
  town_->MoveCamera({8, 6}, 0.01f, engine::tween::Ease::OutCirc, nullptr, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(town_->transform().position().x, 8, 1e-4);
  EXPECT_NEAR(town_->transform().position().y, 6, 1e-4);
}

// The wheel is the desktop's pinch: each notch zooms a step a player sees, down to zoom in, up to zoom out,
// and never past the limits; it leaves the camera alone while its touch is off (a story's shot).
TEST_F(TownCameraTest, TheWheelZoomsByVisibleStepsWithinTheLimits) {
  town_->SetMoveRect({0, 0, 32.7f, 22}, 0.8f);
  struct Case {
    const char* what;
    float from, notches, to;
  };
  const Case cases[] = {
      {"one notch down zooms in", 1.0f, -1, 0.95f},
      {"one notch up zooms out", 1.0f, 1, 1.05f},
      {"at the widest view, up stays", 1.25f, 1, 1.25f},
      {"many notches in stop at the closest", 0.7f, -10, 0.625f},
      {"a pad's fraction turns by its share", 1.0f, 0.5f, 1.025f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    town_->SetCameraScale(1 / c.from);
    engine::Input::QueueWheel(c.notches);
    Step(1);
    EXPECT_NEAR(town_->GetCameraScale(), c.to, 1e-5);
  }
  town_->SetCameraScale();
  for (int i = 0; i < 3; ++i) {
    engine::Input::QueueWheel(-1);
    Step(1);
  }
  EXPECT_LT(town_->GetCameraScale(), 1.25f * 0.9f) << "a few notches from the widest view make a plain change";
  town_->SetCameraScale(1.0f);
  town_->SetTouchVisible(false);
  engine::Input::QueueWheel(-1);
  Step(1);
  EXPECT_FLOAT_EQ(town_->GetCameraScale(), 1.0f) << "touch off: the wheel does not zoom";
}

// What the window sends goes through the engine's input queue: the mouse over the town, then wheel notches.
// Each notch zooms a plain step about the mouse (the ground under it stays under it), stops at the limits
// without moving the view, and is neither a touch nor a drag.
TEST_F(TownCameraTest, EachWheelNotchZoomsAboutTheGroundUnderTheMouse) {
  town_->SetMoveRect({0, 0, 200, 200}, 0.8f);
  town_->SetCameraScale(1.2f);
  town_->transform().set_position({100, 100, -20});
  const engine::Vector2 mouse{600, 1000};  // up and right of the middle of the 720 x 1280 screen
  auto groundUnderMouse = [&] {
    const engine::Vector3 p = town_->transform().position();
    const float perPixel = 2 * cam_->orthographicSize / 1280;
    return engine::Vector2{p.x + (mouse.x - 360) * perPixel, p.y + (mouse.y - 640) * perPixel};
  };
  engine::Input::QueueMouseMove(mouse);
  Step(1);
  const engine::Vector2 ground = groundUnderMouse();
  struct Case {
    float notches, scale;
  };
  const Case cases[] = {{-1, 0.7833333f}, {-1, 0.7333333f}, {-1, 0.6833333f}, {-3, 0.625f}, {10, 0.775f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notches);
    engine::Input::QueueWheel(c.notches);
    Step(1);
    EXPECT_NEAR(town_->GetCameraScale(), c.scale, 1e-4);
    EXPECT_NEAR(groundUnderMouse().x, ground.x, 1e-3) << "the ground under the mouse stays under it";
    EXPECT_NEAR(groundUnderMouse().y, ground.y, 1e-3);
    EXPECT_TRUE(TouchManager::Instance().touchUIList.empty()) << "a notch is no touch";
    EXPECT_EQ(town_->_scrollState, TOVEL_NEW_SCROLL_STATE::WAIT) << "nor a drag";
  }
  town_->SetCameraScale();
  const engine::Vector3 widest = town_->transform().position();
  engine::Input::QueueWheel(1);
  Step(1);
  EXPECT_FLOAT_EQ(town_->GetCameraScale(), 1.25f);
  EXPECT_EQ(town_->transform().position(), widest) << "at the limit a notch moves nothing";
}

// A mouse drag as the window sends it (press, moves, release) keeps the ground under the pointer while the
// button is held, then glides on as a finger's release does: as far at 10 frames a second as at 60, and
// no further than the drag was for a drag of 0.3 s, or for a mouse that jumps its whole way in
// one event between two rests.
TEST_F(TownCameraTest, ADragKeepsTheGroundUnderThePointerAndGlidesAlikeAtAnyFrameRate) {
  town_->SetMoveRect({0, 0, 200, 200}, 0.8f);
  town_->SetCameraScale(1.2f);
  const engine::Vector2 from{400, 600}, by{-100, 100};  // 100 px left and up (screen y counts from the bottom)
  struct Case {
    const char* what;
    float dt;
    bool jump;
  };
  const Case cases[] = {{"60 fps", 1 / 60.0f, false}, {"10 fps", 0.1f, false}, {"60 fps, one jump", 1 / 60.0f, true},
                        {"10 fps, one jump", 0.1f, true}};
  float steadyGlide[2] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Step(30, c.dt);  // the smoothed frame time settles on the rate
    const engine::Vector3 start{100, 100, -20};
    town_->transform().set_position(start);
    engine::Input::QueueTouch(0, from, engine::TouchPhase::Began);
    Step(1, c.dt);
    const int frames = static_cast<int>(std::lround(0.3f / c.dt));
    for (int i = 1; i <= frames; ++i) {
      if (c.jump && i < frames) {
        Step(1, c.dt);  // resting, then the whole way in one event
        continue;
      }
      const float k = c.jump ? 1.0f : static_cast<float>(i) / static_cast<float>(frames);
      engine::Input::QueueTouch(0, from + by * k, engine::TouchPhase::Moved);
      Step(1, c.dt);
    }
    const float perPixel = 2 * cam_->orthographicSize / 1280;
    const engine::Vector3 held = town_->transform().position();
    EXPECT_NEAR(held.x, start.x - by.x * perPixel, 1e-3) << "the ground follows the pointer one to one";
    EXPECT_NEAR(held.y, start.y - by.y * perPixel, 1e-3);
    if (c.jump) Step(frames, c.dt);  // resting again before the release
    engine::Input::QueueTouch(0, from + by, engine::TouchPhase::Ended);
    Step(static_cast<int>(std::lround(4 / c.dt)), c.dt);
    EXPECT_EQ(town_->_scrollState, TOVEL_NEW_SCROLL_STATE::WAIT);
    const engine::Vector3 rest = town_->transform().position();
    const float drag = std::hypot(held.x - start.x, held.y - start.y);
    const float glide = std::hypot(rest.x - held.x, rest.y - held.y);
    EXPECT_GT(glide, 0.05f * drag) << "a moving release glides on";
    EXPECT_LT(glide, 1.5f * drag) << "the glide does not run far past the drag";
    if (!c.jump) steadyGlide[c.dt < 0.05f ? 0 : 1] = glide;
  }
  EXPECT_NEAR(steadyGlide[1], steadyGlide[0], 0.1f * steadyGlide[0]) << "the same glide at 10 and 60 fps";
}

// The camera's centre stays in its range for the view it has: a zoom out at the map's bottom edge (the
// slot focus's zoom, a story's shot, a pinch's spring-back) takes the centre along, so the view never shows
// the ground past the map.
TEST_F(TownCameraTest, AZoomTakesTheCentreIntoTheRangeOfItsNewView) {
  town_->SetMoveRect({0, 0, 32.7f, 22}, 0.8f);
  auto inRange = [&] {
    const engine::Rect r = town_->_inertiaRect;
    const engine::Vector3 p = town_->transform().position();
    return p.y >= r.yMin() - town_->beyond_Y - 1e-4f && p.x >= r.xMin() - town_->beyond_X - 1e-4f;
  };
  struct Case {
    const char* name;
    std::function<void()> zoom;
  } cases[] = {
      {"a zoom tween", [&] { town_->ScalCamera(1.25f, 0.5f, engine::tween::Ease::OutCirc); }},
      {"a move with a zoom", [&] { town_->MoveCamera({16, 0}, 1.25f, 0.5f, {}); }},
      {"a pinch's spring-back", [&] {
         town_->_setCameraScale(1.4f, true, false);
         town_->OnTouchEnded({}, engine::Touch{});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    town_->SetCameraScale(1.6f);  // the most zoomed in
    town_->SetCameraPos({1, -100});
    ASSERT_TRUE(inRange());
    c.zoom();
    for (int i = 0; i < 10; ++i) {
      Step(1, 0.1f);
      EXPECT_TRUE(inRange()) << "frame " << i << " at " << town_->transform().position().y;
    }
    EXPECT_GE(town_->transform().position().y - cam_->orthographicSize, 0) << "the view's bottom on the map";
    EXPECT_GE(town_->transform().position().x - cam_->orthographicSize * 720 / 1280, 0) << "its left edge too";
  }
}

// The button over a slot (a to-task mark, a skin button) near the view's edge is moved in just far enough
// to be whole on the screen, and goes back over its slot once it fits there; a slot out of view keeps it.
TEST_F(TownCameraTest, ASlotsButtonNearTheViewsEdgeStaysWholeOnTheScreen) {
  VxStoryManager::Instance().m_townCamera = &town_->gameObject();
  const float halfW = cam_->orthographicSize * 720 / 1280;
  const engine::Vector3 eye = town_->transform().position();
  engine::GameObject& slot = engine::GameObject::Create("slot");
  engine::GameObject& button = engine::GameObject::Create("CosplayPosImage", &slot.transform());
  auto& touch = button.AddComponent<SlotCosplayBtnTouch>();
  auto& disc = engine::GameObject::Create("disc", &button.transform()).AddComponent<engine::SpriteRenderer>();
  disc.drawMode = engine::SpriteDrawMode::Sliced;
  disc.set_size({1.2f, 1.2f});
  const float margin = SlotCosplayBtnTouch::kEdgeMargin * 2 * cam_->orthographicSize / 1136;
  struct Case {
    const char* name;
    float slotX;  // from the view's centre
    float expectX;
  } cases[] = {
      {"half past the right edge", halfW - 0.1f, halfW - margin - 0.6f},
      {"past the left edge", -halfW + 0.3f, -halfW + margin + 0.6f},
      {"well inside", 1, 1},
      {"a slot out of view", halfW + 2, halfW + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slot.transform().set_position({eye.x + c.slotX, eye.y, 0});
    Step(1);
    EXPECT_NEAR(button.transform().position().x - eye.x, c.expectX, 1e-3);
  }
  (void)touch;
  VxStoryManager::Instance().m_townCamera = {};
}

TEST_F(TownCameraTest, AReleasedDragGlidesAndStops) {
  town_->SetMoveRect({0, 0, 32.7f, 22}, 0.8f);
  town_->transform().set_position({15, 10, -20});
  town_->_lastCameraPos = {15, 10, -20};
  town_->_setCameraPosition(15.1f, 10, true);
  EXPECT_EQ(town_->_scrollState, TOVEL_NEW_SCROLL_STATE::SCROLLING_DRAG);
  town_->OnTouchEnded({}, engine::Touch{});
  EXPECT_EQ(town_->_scrollState, TOVEL_NEW_SCROLL_STATE::SCROLLING_INERTIA);
  Step(2, 0.1f);
  EXPECT_GT(town_->transform().position().x, 15.1f) << "it glides on";
  Step(40, 0.1f);
  EXPECT_EQ(town_->_scrollState, TOVEL_NEW_SCROLL_STATE::WAIT) << "stopped after 3.5 s";
  const float x = town_->transform().position().x;
  Step(5, 0.1f);
  EXPECT_EQ(town_->transform().position().x, x);
}

TEST_F(TownCameraTest, SubscribingTwiceSubscribesOnce) {
  TouchManager& t = TouchManager::Instance();
  const size_t n = t.touchBeganListener.size();
  town_->SetTouchVisible(true);
  EXPECT_EQ(t.touchBeganListener.size(), n);
  town_->SetTouchVisible(false);
  EXPECT_EQ(t.touchBeganListener.size(), n - 1);
}

}  // namespace
}  // namespace yelvo::test


namespace yelvo::test {
namespace {

class PolygonTouchMrgTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    engine::GameObject& camObj = engine::GameObject::Create("town_camera");
    camObj.transform().set_position({0, 0, -20});
    engine::Camera& cam = camObj.AddComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5.68f;
    VxStoryManager::Instance().mCamera = &cam;
    layer_ = &engine::GameObject::Create("GameLayer");
    PolygonTouchMrg::Instance().Init(layer_, nullptr);
    // A lock sign at the screen's centre, on "TownView".
    engine::GameObject& lock = engine::GameObject::Create("Lock_2");
    lock.set_layer(8);
    auto& poly = lock.AddComponent<engine::PolygonCollider2D>();
    poly.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    lock_ = &lock.AddComponent<SimplePolygonTouchMono>();
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::SCENE_CLICK_EVENT,
        Orv::EventListener::Forever([this](int, const engine::EventData& d) { clicks.push_back(d.AsObject()); }, "t"));
  }
  static void Release(engine::Vector2 p) { engine::Input::QueueMouseButton(0, false, p); }
  // A UI button over the whole screen, with its event system.
  static void CoverWithButton() {
    UiSpace ui = CreateMainUiSpace();
    ui.canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& button = engine::GameObject::Create("Button", &ui.canvas->transform(), true);
    button.set_layer(kUiLayer);
    button.AddComponent<engine::Image>().raycastTarget = true;
    Step(1);
  }
  void Frame() {
    Step(1);
    PolygonTouchMrg::Instance().Update(0);
  }
  engine::GameObject* layer_ = nullptr;
  SimplePolygonTouchMono* lock_ = nullptr;
  std::vector<engine::Object*> clicks;
};

TEST_F(PolygonTouchMrgTest, ATapOnALockSignRaisesTheSceneClick) {
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Frame();
  EXPECT_EQ(PolygonTouchMrg::Instance().slotTouchMono.Get(), lock_);
  EXPECT_EQ(lock_->currentClickColl.Get(), lock_->gameObject().GetComponent<engine::PolygonCollider2D>());
  Release({320, 568});
  Frame();
  EXPECT_EQ(clicks, std::vector<engine::Object*>{lock_});
  // Beside it: nothing picked.
  engine::Input::QueueMouseButton(0, true, {20, 20});
  Frame();
  EXPECT_EQ(PolygonTouchMrg::Instance().slotTouchMono.Get(), nullptr);
  Release({20, 20});
  Frame();
  EXPECT_EQ(clicks.size(), 1u);
}

// A press on a plain tap target that goes on to drag the town is the drag's, not a tap: its release raises
// nothing (the same press without moving still taps, above).
TEST_F(PolygonTouchMrgTest, ADragStartedOnALockSignIsNoTap) {
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Frame();
  ASSERT_TRUE(lock_->isSelected);
  for (int i = 1; i <= 5; ++i) {
    engine::Input::QueueMouseMove({320.0f + 50.0f * static_cast<float>(i), 568});
    Frame();
  }
  Release({570, 568});
  Frame();
  EXPECT_TRUE(clicks.empty()) << "a 250-pixel drag raised a tap";
}

// A press over a button is refused: it picks nothing new, and its release reaches the pick of the last
// accepted press, which ignores it (its own release cleared its selected flag).
TEST_F(PolygonTouchMrgTest, APressOverTheUiKeepsTheLastPicks) {
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Frame();
  Release({320, 568});
  Frame();
  ASSERT_EQ(clicks.size(), 1u);
  CoverWithButton();
  engine::Input::QueueTouch(0, {320, 568}, engine::TouchPhase::Began);
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Frame();
  EXPECT_EQ(PolygonTouchMrg::Instance().slotTouchMono.Get(), lock_) << "the last accepted pick stays";
  EXPECT_FALSE(lock_->isSelected) << "no touch-down";
  engine::Input::QueueTouch(0, {320, 568}, engine::TouchPhase::Ended);
  Release({320, 568});
  Frame();
  EXPECT_EQ(clicks.size(), 1u) << "the lock sign, not selected, raises no tap";
}

// The desktop window's mouse press over a button (no touch with it) is refused the same way.
TEST_F(PolygonTouchMrgTest, AMousePressOverTheUiReachesNothing) {
  CoverWithButton();
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Frame();
  EXPECT_EQ(PolygonTouchMrg::Instance().slotTouchMono.Get(), nullptr);
  Release({320, 568});
  Frame();
  EXPECT_TRUE(clicks.empty()) << "the press belongs to the button over the sign";
}

// A character kind that notes the touches the picking hands it.
class TouchProbe : public CharacterBase {
 public:
  static std::vector<std::string>& Touches() {
    static std::vector<std::string> touches;
    return touches;
  }
  void OnTouchDown() override { Touches().push_back("down " + std::to_string(ChaId)); }
  void OnTouchUp() override { Touches().push_back("up " + std::to_string(ChaId)); }
  YELVO_NO_FIELDS(TouchProbe, CharacterBase)
};

// A character under the pointer is picked by the ray with the press, whatever the town component picks;
// a press refused over the UI keeps it, so its release gives the character its touch-up once more.
TEST_F(PolygonTouchMrgTest, CharactersArePickedByTheRayAndARefusedPressKeepsThem) {
  std::vector<std::string>& touches = TouchProbe::Touches();
  touches.clear();
  engine::GameObject& far = engine::GameObject::Create("Cha_8");
  far.set_layer(8);
  far.transform().set_position({0, 0, 5});
  far.AddComponent<engine::BoxCollider>();
  far.AddComponent<TouchProbe>().ChaId = 8;
  engine::GameObject& near = engine::GameObject::Create("Cha_89");
  near.set_layer(8);
  near.AddComponent<engine::BoxCollider>();
  near.AddComponent<TouchProbe>().ChaId = 89;
  engine::GameObject& other = engine::GameObject::Create("Cha_3");
  other.set_layer(5);  // not "TownView": never hit
  other.transform().set_position({0, 0, -5});
  other.AddComponent<engine::BoxCollider>();
  other.AddComponent<TouchProbe>().ChaId = 3;
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Frame();
  Release({320, 568});
  Frame();
  EXPECT_EQ(touches, (std::vector<std::string>{"down 89", "up 89"})) << "the nearest character on the layer";
  EXPECT_EQ(clicks.size(), 1u) << "the lock sign under it was tapped too";
  CoverWithButton();
  touches.clear();
  engine::Input::QueueTouch(0, {320, 568}, engine::TouchPhase::Began);
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Frame();
  engine::Input::QueueTouch(0, {320, 568}, engine::TouchPhase::Ended);
  Release({320, 568});
  Frame();
  EXPECT_EQ(touches, std::vector<std::string>{"up 89"}) << "no touch-down, the touch-up once more";
  EXPECT_NE(PolygonTouchMrg::Instance().TouchCharacter.Get(), nullptr);
}

TEST_F(PolygonTouchMrgTest, TheIgnoreSwitchHoldsDuringAStory) {
  auto& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
  VxStoryManager::Instance().isStorying = true;
  bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  EXPECT_TRUE(PolygonTouchMrg::Instance().ignoreClick) << "a story keeps town touch off";
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Frame();
  Release({320, 568});
  Frame();
  EXPECT_TRUE(clicks.empty());
  VxStoryManager::Instance().isStorying = false;
  bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  EXPECT_FALSE(PolygonTouchMrg::Instance().ignoreClick);
}

TEST(Physics2D, TheBufferLimitsWhatAQuerySees) {
  engine::ResetEngine();
  std::vector<engine::PolygonCollider2D*> made;
  for (int i = 0; i < 7; ++i) {
    engine::GameObject& go = engine::GameObject::Create("c" + std::to_string(i));
    go.set_layer(i == 6 ? 5 : 8);
    auto& c = go.AddComponent<engine::PolygonCollider2D>();
    c.points = {{-1, -1}, {1, -1}, {0, 1}};
    made.push_back(&c);
  }
  std::vector<engine::PolygonCollider2D*> buffer(5, nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPointNonAlloc({0, 0}, buffer, 1 << 8), 5);
  EXPECT_EQ(buffer[0], made[0]) << "in the order they were enabled";
  EXPECT_EQ(buffer[4], made[4]);
  std::vector<engine::PolygonCollider2D*> big(10, nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPointNonAlloc({0, 0}, big, 1 << 8), 6) << "layer 5 is not asked";
  EXPECT_EQ(engine::Physics2D::OverlapPointNonAlloc({0.9f, 0.9f}, big, -1), 0) << "outside the triangle";
  made[1]->gameObject().SetActive(false);
  EXPECT_EQ(engine::Physics2D::OverlapPointNonAlloc({0, 0}, big, 1 << 8), 5);
  engine::ResetEngine();
}

}  // namespace
}  // namespace yelvo::test
