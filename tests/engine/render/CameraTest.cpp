/*
 * Checks the camera's mapping between world, viewport and screen points, its pixel rectangle,
 * frustum culling and the ordered camera list. Each test sets the screen size first where pixels
 * matter, then builds a camera through Make and compares results with numbers worked out by hand.
 * Screen size is shared state, so a test that reads pixels cannot rely on a size left by another.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/render/Geometry.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;

class CameraTest : public yelvo::test::EngineTest {
 protected:
  // Builds a camera on its own object. The last argument is read as half the view height when
  // ortho is true and as the field of view in degrees otherwise. The reference points to a
  // component held by the new object.
  Camera& Make(Vector3 pos, bool ortho, float sizeOrFov) {
    GameObject& go = GameObject::Create("Cam");
    go.transform().set_position(pos);
    Camera& c = go.AddComponent<Camera>();
    c.orthographic = ortho;
    if (ortho) {
      c.orthographicSize = sizeOrFov;
    } else {
      c.fieldOfView = sizeOrFov;
    }
    return c;
  }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, OrthographicWorldToScreenAndBack) {
  Screen::SetSize(1000, 500);  // aspect 2: the view is 20 x 10 world units
  Camera& cam = Make({0, 0, -10}, true, 5);
  struct Case {
    Vector3 world, screen;
  } cases[] = {
      {{0, 0, 0}, {500, 250, 10}},
      {{10, 5, 0}, {1000, 500, 10}},
      {{-10, -5, 5}, {0, 0, 15}},
      {{1, 0, 0}, {550, 250, 10}},
  };
  // Screen z is the distance from the camera, so world z 0 seen from -10 gives 10. World x 1 is a
  // tenth of the half width of 10, thus 50 of 500 pixels: 500 + 50 = 550.
  for (const Case& c : cases) {
    ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
  }
  ExpectNear(cam.WorldToViewportPoint({10, 5, 0}), {1, 1, 10});
}

TEST_F(CameraTest, PerspectiveProjectsByDistance) {
  Screen::SetSize(500, 500);
  Camera& cam = Make({0, 0, 0}, false, 90);  // at distance d the view is 2d high
  ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {250, 250, 10});
  // At distance 10 the half width is 10, so x 10 lands on the right edge; at distance 20 it is
  // only halfway there, 250 + 125 = 375.
  ExpectNear(cam.WorldToScreenPoint({10, 0, 10}), {500, 250, 10});
  ExpectNear(cam.WorldToScreenPoint({10, 0, 20}), {375, 250, 20});
  ExpectNear(cam.ScreenToWorldPoint({375, 250, 20}), {10, 0, 20});
  Ray r = cam.ScreenPointToRay({500, 250, 0});
  ExpectNear(r.direction, Vector3{1, 0, 1}.Normalized());
}

TEST_F(CameraTest, RotatedCameraLooksAlongItsForward) {
  Screen::SetSize(500, 500);
  Camera& cam = Make({0, 0, 0}, true, 5);
  cam.transform().set_eulerAngles({0, 90, 0});  // looks along +x
  Vector3 s = cam.WorldToScreenPoint({10, 0, 0});
  ExpectNear(s, {250, 250, 10});
  Ray r = cam.ScreenPointToRay({250, 250, 0});
  ExpectNear(r.direction, {1, 0, 0});
}

TEST_F(CameraTest, ViewportRectLimitsThePixelRectangle) {
  Screen::SetSize(800, 600);
  Camera& cam = Make({0, 0, -10}, true, 5);
  cam.rect = {0.5f, 0, 0.5f, 1};
  EXPECT_EQ(cam.pixelRect(), (Rect{400, 0, 400, 600}));
  EXPECT_EQ(cam.pixelWidth(), 400);
  // The rectangle starts at 400 and is 400 wide, so its middle is 600 and not the screen's 400.
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {600, 300, 10});
  // With a target texture the fractions apply to its size instead of the screen's: half of 256 is
  // 128.
  cam.targetTexture = std::make_shared<RenderTexture>(256, 128);
  EXPECT_EQ(cam.pixelRect(), (Rect{128, 0, 128, 128}));
}

TEST_F(CameraTest, FrustumBoxTest) {
  Screen::SetSize(500, 500);
  struct Case {
    const char* what;
    Bounds box;
    bool visible;
  } cases[] = {
      {"centre", Bounds({0, 0, 10}, {1, 1, 1}), true},
      {"straddles the left edge", Bounds({-5, 0, 10}, {2, 2, 2}), true},
      {"left of the view", Bounds({-8, 0, 10}, {2, 2, 2}), false},
      {"above the view", Bounds({0, 8, 10}, {2, 2, 2}), false},
      {"behind the camera", Bounds({0, 0, -20}, {2, 2, 2}), false},
      {"beyond the far plane", Bounds({0, 0, 2000}, {2, 2, 2}), false},
  };
  Camera& cam = Make({0, 0, -10}, true, 5);
  // Bounds takes a centre and a full size, so the straddling box spans x -6 to -4 across the edge
  // at -5.
  Plane planes[6];
  GeometryUtility::CalculateFrustumPlanes(cam, planes);
  for (const Case& c : cases) EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.visible) << c.what;
  // The same boxes through a perspective camera of 90 degrees at the same place: the view widens with
  // distance, so a box 8 units left at distance 20 is in view there.
  Camera& persp = Make({0, 0, -10}, false, 90);
  GeometryUtility::CalculateFrustumPlanes(persp, planes);
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({-8, 0, 10}, {2, 2, 2})));
  // At distance 20 the half width is 20, which takes in x -9 to -7 but not -31 to -29.
  EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({-30, 0, 10}, {2, 2, 2})));
}

TEST_F(CameraTest, CamerasByDepthAndTheMainCamera) {
  Camera& a = Make({}, true, 5);
  Camera& b = Make({}, true, 5);
  Camera& c = Make({}, true, 5);
  // Depths differ from creation order, so the list below can only match if it is sorted by depth.
  a.depth = 2;
  b.depth = -2;
  c.depth = 0;
  auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], &b);
  EXPECT_EQ(all[1], &c);
  EXPECT_EQ(all[2], &a);
  EXPECT_EQ(Camera::main(), nullptr);
  // The main camera is found by its tag and must be enabled; disabling it also takes it out of the
  // count.
  c.gameObject().set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), &c);
  c.set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
}

}  // namespace
