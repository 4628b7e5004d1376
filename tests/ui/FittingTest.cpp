#include <gtest/gtest.h>

#include "core/Display.h"
#include "engine/app/Screen.h"
#include "engine/base/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "platform/SDKManager.h"
#include "ui/FitScreen.h"
#include "ui/FitScreen3D.h"
#include "ui/FixBackground.h"
#include "ui/UiTest.h"
#include "ui/UserWidget.h"

namespace yelvo::test {
namespace {
using Orv::EFitType;
using Orv::FitScreen;

class FittingTest : public UiTest {
 protected:
  // A full-stretch panel under the canvas; its edges are its offsets.
  engine::RectTransform& Panel(EFitType type, bool up, bool bottom) {
    engine::GameObject& go = engine::GameObject::Create("Panel", &canvas->transform(), true);
    go.rectTransform()->Stretch();
    auto& fit = go.AddComponent<FitScreen>();
    fit.FitType = type;
    fit.DoUp = up;
    fit.DoBottom = bottom;
    fit.Fit();
    return *go.rectTransform();
  }
  // Margins in screen pixels of the 640 x 1136 screen, where one pixel is one design unit.
  static void Margins(float top, float bottom) {
    engine::Screen::SetSafeArea({0, bottom, 640, 1136 - top - bottom});
    Orv::Display::Init(640, 1136);
    // The native side answers once per process; a fresh facade stands for a fresh process here.
    engine::Singleton<::SDKManager>::Destroy();
    FitScreen::ResetSafeArea();
  }
};

TEST_F(FittingTest, PanelEdgesMoveByTheSafeAreaAndTheBanner) {
  struct Case {
    float top, bottom;
    EFitType type;
    float offsetMaxY, offsetMinY;
  } cases[] = {
      {0, 0, EFitType::IN, 0, 40},
      {60, 30, EFitType::IN, -60, 70},
      {60, 30, EFitType::OUT, 60, -70},
  };
  for (const Case& c : cases) {
    Margins(c.top, c.bottom);
    engine::RectTransform& rt = Panel(c.type, true, true);
    EXPECT_FLOAT_EQ(rt.offsetMax().y, c.offsetMaxY) << c.top;
    EXPECT_FLOAT_EQ(rt.offsetMin().y, c.offsetMinY) << c.top;
    EXPECT_FLOAT_EQ(rt.offsetMin().x, 0.0f);
  }
  Margins(60, 30);
  EXPECT_FLOAT_EQ(Panel(EFitType::IN, true, false).offsetMin().y, 0.0f);
  EXPECT_FLOAT_EQ(FitScreen::GetTopSafeArea(), 60.0f);
  EXPECT_FLOAT_EQ(FitScreen::GetBottomSafeArea(), 70.0f) << "the fixed 40, not a component's banner";
}

TEST_F(FittingTest, MarginsAreFetchedOnceAndKept) {
  Margins(60, 30);
  auto& native = *::SDKManager::Instance().nativeManager;
  const int before = native.safeAreaQueries;
  FitScreen::GetSafeAreaList();
  FitScreen::GetSafeAreaList();
  engine::Screen::SetSafeArea({0, 0, 640, 1136});  // a later change (rotation) is not seen
  EXPECT_FLOAT_EQ(FitScreen::GetTopSafeArea(), 60.0f);
  EXPECT_EQ(native.safeAreaQueries, before + 1);
}

TEST_F(FittingTest, TheViewLayersAreFittedWhenTheyStart) {
  engine::Screen::SetSafeArea({0, 30, 640, 1046});
  Orv::Display::Init(640, 1136);
  Step(1);
  EXPECT_FLOAT_EQ(vm().normal->rectTransform()->offsetMax().y, -60.0f);
  EXPECT_FLOAT_EQ(vm().dialog->rectTransform()->offsetMax().y, 0.0f) << "the dialog layer is not fitted";
}

// A window opened in the middle of a frame (the next pop-up of the queue, opened without its fade as
// the one before closes) is drawn once before its components start: its backdrop, pushed out to the
// screen's edges, already reaches them then, or that frame shows a band of undimmed town at the foot.
TEST_F(FittingTest, ABackdropReachesTheScreensEdgesFromTheFrameItsWindowOpens) {
  Margins(0, 0);
  struct Case {
    EFitType type;
    float offsetMinY;
  } cases[] = {{EFitType::OUT, -40}, {EFitType::IN, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // As a window's layout is made: its fields set while it is not yet in the scene, then woken.
    engine::GameObject& go = engine::GameObject::Create("GrayBg", &canvas->transform(), true);
    go.SetActive(false);
    go.rectTransform()->Stretch();
    auto& fit = go.AddComponent<FitScreen>();
    fit.FitType = c.type;
    fit.DoUp = true;
    fit.DoBottom = true;
    go.SetActive(true);
    EXPECT_FLOAT_EQ(go.rectTransform()->offsetMin().y, c.offsetMinY) << "fitted before the first drawing";
    Step(2);
    EXPECT_FLOAT_EQ(go.rectTransform()->offsetMin().y, c.offsetMinY) << "and only once";
  }
  // A fitting added to a live object and given its sides afterwards (the view layers) fits when it starts.
  engine::GameObject& layer = engine::GameObject::Create("Layer", &canvas->transform(), true);
  layer.rectTransform()->Stretch();
  auto& fit = layer.AddComponent<FitScreen>();
  fit.DoUp = true;
  fit.DoBottom = true;
  Step(2);
  EXPECT_FLOAT_EQ(layer.rectTransform()->offsetMin().y, 40.0f);
}

TEST_F(FittingTest, SpriteBackgroundCoversTheCamerasView) {
  engine::Screen::SetSize(1080, 1920);
  engine::SpriteInfo info;
  info.width = 1000;
  info.height = 2000;
  engine::SpriteCatalog::Register("bg_town", info);
  engine::GameObject& camObj = engine::GameObject::Create("Cam3D");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 5;
  engine::GameObject& bg = engine::GameObject::Create("Bg");
  bg.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite("bg_town");
  auto& fit = bg.AddComponent<Orv::FitScreen3D>();
  fit.Camera3D = &cam;
  Step(1);
  EXPECT_NEAR(bg.transform().localScale().x, 0.5625f, 1e-5f);
  EXPECT_NEAR(bg.transform().localScale().z, 0.5625f, 1e-5f);
  // Without a camera it leaves the scale alone.
  engine::GameObject& other = engine::GameObject::Create("Other");
  other.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite("bg_town");
  other.AddComponent<Orv::FitScreen3D>();
  Step(1);
  EXPECT_FLOAT_EQ(other.transform().localScale().x, 1.0f);
}

TEST_F(FittingTest, BackgroundTakesTheScreenFittingsLargerScale) {
  engine::Screen::SetSize(1080, 1920);
  Orv::Display::Init(640, 1136);
  engine::GameObject& bg = engine::GameObject::Create("Bg");
  bg.AddComponent<Orv::FixBackground>();
  Step(1);
  EXPECT_FLOAT_EQ(bg.transform().localScale().x, Orv::Display::MaxScale);
  EXPECT_GT(Orv::Display::MaxScale, 1.0f);
  EXPECT_FLOAT_EQ(bg.transform().localScale().z, 1.0f);
}

TEST_F(FittingTest, WidgetsKeepTheirPlaceRelativeToAnEdgeOnce) {
  using P = Orv::UserWidget::UserPivot;
  Orv::UserWidget::DesginWidth = 6.4f;
  Orv::UserWidget::AdjustDesginWidth = 7.0f;
  Orv::UserWidget::DesginHeight = 11.36f;
  Orv::UserWidget::AdjustDesginHeight = 11.36f;
  struct Case {
    P x;
    float expectedX;
  } cases[] = {{P::MAX, 1.3f}, {P::MIN, 0.7f}, {P::NONE, 1.0f}, {P::MID, 1.0f}, {P::PERCENT, 1.0f * 7.0f / 6.4f}};
  for (const Case& c : cases) {
    engine::GameObject& go = engine::GameObject::Create("W");
    go.transform().set_localPosition({1, 2, 3});
    auto& w = go.AddComponent<Orv::UserWidget>();
    w.x = c.x;
    w.y = P::MAX;
    w.AdjustWidget();
    w.AdjustWidget();
    EXPECT_NEAR(go.transform().localPosition().x, c.expectedX, 1e-5f) << static_cast<int>(c.x);
    EXPECT_FLOAT_EQ(go.transform().localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(go.transform().localPosition().z, 3.0f);
    Step(1);  // Start does nothing more either
    EXPECT_NEAR(go.transform().localPosition().x, c.expectedX, 1e-5f);
  }
}

}  // namespace
}  // namespace yelvo::test
