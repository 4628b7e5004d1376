/*
 * Checks how Display turns a screen size and a nominal design size into scales, camera settings
 * and canvas settings. Init computes the static values from engine::Screen, so the screen size is
 * set before it. FixCamera and FixCanvas then apply those values, and Update computes them again
 * when the screen size has changed.
 */
#include <vector>

#include "core/CoreTest.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UserWidget.h"

namespace {
using Orv::Display;

class DisplayTest : public yelvo::test::CoreTest {};

// One design side is held and the other follows the screen's shape. 1080x2340 is taller than the
// design, so the width stays 640 and the height becomes 640 * 2340 / 1080 = 1386.67, cut to 1386.
// 1536x2048 is wider, so the height stays 1136 and the width becomes 852.
TEST_F(DisplayTest, FitsTheDesignToTheScreen) {
  struct Case {
    int w, h;
    int dsw, dsh;
    float sx, sy, maxScale, touch, ortho;
  };
  const std::vector<Case> cases = {
      {640, 1136, 640, 1136, 1, 1, 1, 1, 5.68f},
      {1280, 2272, 640, 1136, 1, 1, 1, 0.5f, 5.68f},
      {1080, 1920, 640, 1137, 1, 1.00088f, 1.00088f, 0.59219f, 5.685f},  // cut, not rounded (1137.78)
      {1080, 2340, 640, 1386, 1, 1.22007f, 1.22007f, 0.59231f, 6.93f},
      {1536, 2048, 852, 1136, 1.33125f, 1, 1.33125f, 0.55469f, 5.68f},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.w << "x" << tc.h);
    engine::Screen::SetSize(tc.w, tc.h);
    Display::Init(640, 1136);
    EXPECT_EQ(Display::Width, tc.w);
    EXPECT_EQ(Display::Height, tc.h);
    EXPECT_EQ(Display::DesignWidth, 640);
    EXPECT_EQ(Display::DesignHeight, 1136);
    EXPECT_EQ(Display::DesignScreenWidth, tc.dsw);
    EXPECT_EQ(Display::DesignScreenHeight, tc.dsh);
    // The scales compare the fitted size with the nominal one: 852 / 640 = 1.33125, and 1386 /
    // 1136 = 1.22007.
    EXPECT_NEAR(Display::ScreenToDesign.x, tc.sx, 1e-5);
    EXPECT_NEAR(Display::ScreenToDesign.y, tc.sy, 1e-5);
    EXPECT_NEAR(Display::MaxScale, tc.maxScale, 1e-5);
    // The touch factor is fitted height over screen height, after the cut: 1137 / 1920 = 0.59219,
    // whereas 640 / 1080 would give 0.59259.
    EXPECT_NEAR(Display::TouchToDesign, tc.touch, 1e-5);
    // Half the fitted height at 100 pixels per unit: 1386 / 2 / 100 = 6.93.
    EXPECT_NEAR(Display::OrthographicSize(), tc.ortho, 1e-5);
    EXPECT_FLOAT_EQ(Orv::UserWidget::DesginWidth, 6.4f);
    EXPECT_FLOAT_EQ(Orv::UserWidget::DesginHeight, 11.36f);
    EXPECT_FLOAT_EQ(Orv::UserWidget::AdjustDesginWidth, tc.dsw / 100.0f);
    EXPECT_FLOAT_EQ(Orv::UserWidget::AdjustDesginHeight, tc.dsh / 100.0f);
  }
  EXPECT_FALSE(Display::isDebug);
  EXPECT_FLOAT_EQ(Display::PixelsPerUnit, 1);
}

TEST_F(DisplayTest, FitsCamerasAndTheCanvas) {
  engine::Screen::SetSize(1080, 1920);
  Display::Init(640, 1136);
  auto& ortho = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
  ortho.orthographic = true;
  Display::FixCamera(ortho);
  EXPECT_NEAR(ortho.orthographicSize, 5.685f, 1e-5);

  auto& persp = engine::GameObject::Create("GameCamera").AddComponent<engine::Camera>();
  persp.orthographic = false;
  persp.fieldOfView = 60;
  persp.transform().set_position({1, 2, 3});
  // Only z may move; x and y keep what the scene gave them. The distance makes the fitted height
  // fill the field of view.
  Display::FixCamera(persp);
  engine::Vector3 p = persp.transform().position();
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.y, 2);
  // tan(30°) = 0.57735: 1137 / 1.1547 / 100.
  EXPECT_NEAR(p.z, -9.8467f, 1e-3);
  EXPECT_NEAR(Display::PerspectiveCameraZ(60), p.z, 1e-6);

  auto& scaler = engine::GameObject::Create("Canvas", nullptr, true).AddComponent<engine::CanvasScaler>();
  scaler.matchWidthOrHeight = 0.5f;
  scaler.referencePixelsPerUnit = 100;
  Display::FixCanvas(scaler);
  EXPECT_EQ(scaler.uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The canvas gets the nominal design size, not the fitted 640x1137.
  EXPECT_EQ(scaler.referenceResolution, engine::Vector2(640, 1136));
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 0.5f);  // as the scene set it
  EXPECT_FLOAT_EQ(Display::PixelsPerUnit, 100);
}

TEST_F(DisplayTest, UpdateRefitsOnlyWhenTheScreenChanged) {
  int raised = 0;
  Orv::EventManager::Instance().AddEventListener(
      Orv::EventManager::EVENT_DISPLAY_ALTER,
      Orv::EventListener::Forever([&](int, const engine::EventData&) { ++raised; }, "count"));
  engine::Screen::SetSize(1080, 1920);
  Display::Init(640, 1136);
  // The size is the one Init saw, so no event is raised.
  Display::Update();
  EXPECT_EQ(raised, 0);
  engine::Screen::SetSize(1536, 2048);
  Display::Update();
  EXPECT_EQ(raised, 1);
  // Update has refitted by itself, without another Init.
  EXPECT_EQ(Display::DesignScreenWidth, 852);
  Display::Update();
  EXPECT_EQ(raised, 1);
}

// A zero width gives no usable ratio, so one error is logged and 640x1136 is used instead, which
// on this screen fits to a height of 1137.
TEST_F(DisplayTest, ADesignWithoutSizeFallsBackToTheGamesDesign) {
  yelvo::test::ExpectErrors errors;
  engine::Screen::SetSize(1080, 1920);
  Display::Init(0, 1136);
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(Display::DesignWidth, 640);
  EXPECT_EQ(Display::DesignScreenHeight, 1137);
}

}  // namespace
