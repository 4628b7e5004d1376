// Canvas placement and conversions between the world, the screen and canvas rectangles.
#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTestScene.h"

namespace {
using namespace engine;

// Checks where canvases are placed and how points travel between world, screen and canvas
// rectangles. The tests build cameras and canvases with the helpers of UiTestScene, which give a
// 640 by 1136 canvas at scale factor 1 until a test changes the screen size. After a change to a
// camera, a canvas or an image, either a Step or Canvas::ForceUpdateCanvases brings the layout up
// to date before points are converted.
class CanvasSpaceTest : public yelvo::test::UiTestScene {};

TEST_F(CanvasSpaceTest, OneWorldUnitIsOneHundredDesignPixels) {
  // The camera stands away from the origin, so a conversion that forgot to subtract its position
  // would fail.
  Camera& cam = MakeUiCamera({3, 2, -10});
  Canvas& canvas = MakeCanvas(&cam);
  RectTransform& rt = *canvas.rectTransform();
  EXPECT_EQ(rt.rect().size(), (Vector2{640, 1136}));
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  // The depths differ (50, 100, 200) without changing the result, since the view is orthographic.
  // The last row is the top right corner: 3.2 and 5.68 units are half of 640 and 1136 pixels.
  struct Case {
    Vector3 offsetFromCamera;  // world units from the camera's centre line
    Vector2 canvasPoint;
  } cases[] = {
      {{1, 0, 50}, {100, 0}},
      {{0, 1, 200}, {0, 100}},
      {{-2.5f, -3, 100}, {-250, -300}},
      {{3.2f, 5.68f, 100}, {320, 568}},
  };
  for (const Case& c : cases) {
    Vector3 world = cam.transform().position() + c.offsetFromCamera;
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::WorldToLocalPointInRectangle(rt, world, &cam, &cam, local));
    EXPECT_NEAR(local.x, c.canvasPoint.x, 1e-2f);
    EXPECT_NEAR(local.y, c.canvasPoint.y, 1e-2f);
    // And back: the canvas point sits on the same line of sight.
    Vector3 back = rt.TransformPoint({c.canvasPoint.x, c.canvasPoint.y, 0});
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
  }
  // The canvas lies planeDistance in front of the camera.
  EXPECT_NEAR(rt.position().z, cam.transform().position().z + canvas.planeDistance, 1e-3f);
}

TEST_F(CanvasSpaceTest, ScalerMatchesWidthOnTallScreens) {
  Screen::SetSize(1080, 1920);
  Camera& cam = MakeUiCamera();
  Canvas& canvas = MakeCanvas(&cam);
  Vector2 size = canvas.rectTransform()->rect().size();
  // The factor is 1080 / 640 = 1.6875, taken from the width alone, so the canvas keeps its width
  // of 640 and its height becomes 1920 / 1.6875, about 1137.8.
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1080.0f / 640.0f);
  EXPECT_NEAR(size.x, 640.0f, 1e-3f);
  EXPECT_NEAR(size.y, 1920.0f / (1080.0f / 640.0f), 1e-2f);
  // With the orthographic size following the canvas height, one world unit is still 100 pixels.
  cam.orthographicSize = size.y / 200.0f;
  // The canvas was fitted to the old orthographic size and has to be fitted again before the
  // conversion.
  Canvas::ForceUpdateCanvases();
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::WorldToLocalPointInRectangle(*canvas.rectTransform(),
                                                                 cam.transform().position() + Vector3{1, 0, 10}, &cam,
                                                                 &cam, local));
  EXPECT_NEAR(local.x, 100.0f, 1e-2f);
}

TEST_F(CanvasSpaceTest, ScalerModes) {
  CanvasScaler s;
  s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  s.referenceResolution = {640, 1136};
  // On a 1280 by 1136 screen the width ratio is 2 and the height ratio 1. Match 0 takes the width
  // and 1 the height; 0.5 gives the geometric mean, the square root of 2, and not the average 1.5.
  // Expand takes the smaller ratio and Shrink the larger.
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float factor;
  } cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {1280, 1136}, 2},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {1280, 1136}, 1},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1280, 1136}, 1.41421356f},
      {CanvasScaler::ScreenMatchMode::Expand, 0, {1280, 1136}, 1},
      {CanvasScaler::ScreenMatchMode::Shrink, 0, {1280, 1136}, 2},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {640, 1136}, 1},
  };
  for (const Case& c : cases) {
    s.screenMatchMode = c.mode;
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ComputeScaleFactor(c.screen, 96), c.factor, 1e-5f);
  }
  // In this mode the factor is the field itself, so the odd screen size of 1 by 1 has no effect.
  s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s.scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({1, 1}, 96), 1.5f);
}

TEST_F(CanvasSpaceTest, CanvasFollowsItsCameraEveryFrame) {
  Camera& cam = MakeUiCamera();
  Canvas& canvas = MakeCanvas(&cam);
  cam.transform().set_position({14.8f, 8.5f, -20});
  // One frame is enough for the canvas to follow. Its z becomes -20 + 100 = 80, the camera's z
  // plus the plane distance.
  Step(1, kDt);
  Vector3 p = canvas.transform().position();
  EXPECT_NEAR(p.x, 14.8f, 1e-4f);
  EXPECT_NEAR(p.y, 8.5f, 1e-4f);
  EXPECT_NEAR(p.z, 80.0f, 1e-3f);
}

TEST_F(CanvasSpaceTest, CanvasUnderItsCameraAndOverlayCanvases) {
  Camera& cam = MakeUiCamera({5, 5, -20});
  GameObject& go = GameObject::Create("GuideCanvas", &cam.transform(), true);
  auto& c = go.AddComponent<Canvas>();
  c.renderMode = RenderMode::ScreenSpaceCamera;
  c.worldCamera = &cam;
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(go.transform().position().x, 5.0f, 1e-4f);
  // A scale of 0.01 is the same 100 pixels to a world unit, and it holds in world terms although
  // the canvas is a child of the camera.
  EXPECT_NEAR(go.transform().lossyScale().x, 0.01f, 1e-6f);

  // Overlay: canvas space is screen pixels divided by the scale factor, centred on the screen.
  Screen::SetSize(1280, 2272);
  Canvas& overlay = MakeCanvas(nullptr, "Overlay");
  EXPECT_FLOAT_EQ(overlay.scaleFactor(), 2.0f);
  Vector2 local;
  // The screen's centre is (640, 1136), so x is (840 - 640) / 2 = 100. The null camera goes with
  // the overlay canvas, and the check below runs the same numbers backwards.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*overlay.rectTransform(), {840, 1136}, nullptr, local));
  EXPECT_NEAR(local.x, 100.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, overlay.rectTransform()->TransformPoint({100, 0, 0})),
            (Vector2{840, 1136}));
  // A camera canvas whose camera is gone acts as an overlay.
  c.worldCamera = nullptr;
  EXPECT_EQ(c.effectiveRenderMode(), RenderMode::ScreenSpaceOverlay);
}

TEST_F(CanvasSpaceTest, RectangleContainsScreenPointThroughTheCamera) {
  Camera& cam = MakeUiCamera({1, 1, -10});
  Canvas& canvas = MakeCanvas(&cam);
  // The box is centred on (100, 50) and measures 40 by 20, so it covers x from 80 to 120 and y
  // from 60 down to 40. The points below lie just inside or just outside those edges, not on them.
  Image& img = MakeImage("Box", canvas.gameObject(), {100, 50}, {40, 20});
  Canvas::ForceUpdateCanvases();
  struct Case {
    Vector2 canvasPoint;
    bool inside;
  } cases[] = {{{100, 50}, true}, {{81, 41}, true}, {{79, 50}, false}, {{100, 61}, false}, {{119.9f, 59.9f}, true}};
  for (const Case& c : cases)
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*img.rectTransform(), ToScreen(c.canvasPoint), &cam), c.inside)
        << c.canvasPoint.x << "," << c.canvasPoint.y;
}

}  // namespace
