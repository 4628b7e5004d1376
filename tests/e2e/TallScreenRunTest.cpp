// The game on phones taller than the design (1080 x 2400, 1080 x 2340): the home, the task panel, the
// shop and the pizza delivery show whole, every button and panel between the screen's sides. The
// pictures are kept in $YELVO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Display.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/app/Screen.h"
#include "engine/ui/Selectable.h"
#include "home/TopUIViewLogic.h"
#include "restaurantevents/pizza/TakeawayIconUIViewLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"

namespace yelvo::test {
namespace {

// Opens the home, task panel, shop and pizza screen in one run per phone shape and checks that
// their buttons and frames stay within the screen's width. The Shape parameter sets the screen
// size in SetUp; PastTheSides measures objects through OnScreen and returns a description of each
// one that sticks out, so an empty list is a pass. The task panel and the shop are closed again
// before the walk goes on, because all the screens are reached from the same home.
struct Shape {
  const char* name;
  int width, height;
};
// gtest finds this by argument-dependent lookup, so it must stay in Shape's namespace; failures
// then show the phone's name instead of raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// WithParamInterface is added on its own because the town fixture already brings the gtest Test
// base, which TestWithParam would bring a second time.
class TallScreenRunTest : public TownRunTestFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    TownRunTestFixture::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
  }
  void TearDown() override {
    // The screen size is static state, so it is put back for whatever test runs next in this
    // process.
    engine::Screen::SetSize(640, 1136);
    TownRunTestFixture::TearDown();
  }

  // Where a rectangle lies on the screen, in pixels from the bottom-left.
  static engine::Rect OnScreen(const engine::RectTransform& rt) {
    const engine::Canvas* canvas = engine::Canvas::Of(rt.gameObject());
    const engine::Camera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    engine::Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, enough to span an upright rectangle.
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
    // The minimum and absolute difference keep the result valid when the rectangle is mirrored: x
    // values 300 and 100 give x 100 and width 200.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  static std::string Describe(const engine::GameObject& go, const engine::Rect& r) {
    // The casts drop the fraction, so an edge at 1080.7 is listed as past a 1080 screen but
    // printed as 1080.
    return go.Path() + " from x " + std::to_string(static_cast<int>(r.xMin())) + " to " +
           std::to_string(static_cast<int>(r.xMax()));
  }
  // What of `root` passes a side of the screen: the panel `panel` (when given) and every button shown.
  static std::vector<std::string> PastTheSides(const engine::GameObject& root, const engine::GameObject* panel = nullptr) {
    const float width = static_cast<float>(GetParam().width);
    std::vector<std::string> out;
    auto check = [&](const engine::GameObject& go) {
      const engine::RectTransform* rt = go.rectTransform();
      if (!rt) return;
      const engine::Rect r = OnScreen(*rt);
      // Anything narrower than a pixel is treated as not visible and skipped.
      if (r.width < 1) return;
      // Half a pixel of rounding is allowed: on a 1080 screen a right edge at 1080.4 passes and
      // one at 1080.6 is listed. Only the left and right sides are tested, not top and bottom.
      if (r.xMin() < -0.5f || r.xMax() > width + 0.5f) out.push_back(Describe(go, r));
    };
    // The panel is measured even when inactive, unlike the selectables below, so a caller checks
    // beforehand if that matters.
    if (panel) check(*panel);
    for (engine::Selectable* s : root.GetComponentsInChildren<engine::Selectable>())
      if (s->gameObject().activeInHierarchy()) check(s->gameObject());
    return out;
  }
  // The whole screen drawn offscreen at its own size; kept as `name` in $YELVO_SCREENSHOT_DIR.
  static void Keep(const std::string& name) {
    const char* dir = std::getenv("YELVO_SCREENSHOT_DIR");
    // Pictures are optional: with no directory set or no offscreen renderer, this returns without
    // affecting the test's result.
    if (!dir) return;
    auto renderer = engine::SdlRenderer::Offscreen(GetParam().width, GetParam().height);
    if (!renderer) return;
    // Layout is brought up to date first, so the picture shows the current state.
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    // The phone's name leads the file name, as in Phone1080x2400-home.png, so the two shapes do
    // not overwrite each other.
    if (std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame())
      engine::Files::WriteAllBytes((std::filesystem::path(dir) / (std::string(GetParam().name) + "-" + name)).string(),
                                   frame->EncodeToPNG());
  }
};

TEST_P(TallScreenRunTest, TheHomeTheTaskPanelTheShopAndThePizzaDeliveryLieBetweenTheSides) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr) << "the home screen after the title";
  EXPECT_EQ(Orv::Display::DesignScreenWidth, 640) << "the design width kept";
  Keep("home.png");
  // Comparing with an empty vector, instead of testing empty(), makes a failure print the
  // offending paths and their x ranges.
  EXPECT_EQ(PastTheSides(home->gameObject()), std::vector<std::string>{}) << "the home's buttons";
  TopUIViewLogic* bar = OpenView<TopUIViewLogic>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(PastTheSides(bar->gameObject()), std::vector<std::string>{}) << "the top bar";

  home->showTaskView();
  // The wait ends after 60 * 5 = 300 frames at the latest; the null check below is what reports a
  // panel that never came.
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
  Frames(90);  // the entry animation
  TaskViewLogic* tasks = OpenView<TaskViewLogic>();
  ASSERT_NE(tasks, nullptr);
  Keep("task_panel.png");
  engine::Transform* panel = tasks->gameObject().transform().Find("Panel");
  ASSERT_NE(panel, nullptr);
  // The frame is passed separately because the sweep over the view only collects selectables.
  EXPECT_EQ(PastTheSides(tasks->gameObject(), &panel->gameObject()), std::vector<std::string>{}) << "the task panel";
  tasks->onClickCloseView();
  FramesUntil([] { return OpenView<TaskViewLogic>() == nullptr; }, 60 * 5);
  Frames(30);

  ASSERT_TRUE(bar->nodes.GoldNode.Get());
  // `bar` was fetched before the task panel opened and is used again here, so the top bar has to
  // stay alive throughout.
  TapUi(bar->nodes.GoldNode->gameObject(), 90);
  ShopViewLogic* shop = OpenView<ShopViewLogic>();
  ASSERT_NE(shop, nullptr) << "the coin counter opens the shop";
  Keep("shop.png");
  // With no cells the loop below would check nothing and still pass.
  ASSERT_FALSE(shop->Cells().empty());
  for (ShopItemLogic* cell : shop->Cells()) {
    if (cell->gameObject().activeInHierarchy()) {
      // The cell serves as both root and panel, so its own frame is measured along with the
      // buttons inside it.
      EXPECT_EQ(PastTheSides(cell->gameObject(), &cell->gameObject()), std::vector<std::string>{}) << "a shop cell";
    }
  }
  shop->CloseView();
  FramesUntil([] { return OpenView<ShopViewLogic>() == nullptr; }, 60 * 5);
  Frames(30);

  // The period is started before the home is asked to refresh its pop-ups, and the icon is looked
  // up only after that.
  StartPizzaPeriod();
  home->CheckRightTopPopShow(true);
  Frames(60);
  auto* icon = home->gameObject().GetComponentInChildren<TakeawayIconUIViewLogic>();
  ASSERT_NE(icon, nullptr) << "the pizza icon";
  TapUi(icon->gameObject(), 1);
  FramesUntil([] { return OpenView<TakeawayViewLogic>() != nullptr; }, 60 * 5);
  Frames(120);
  TakeawayViewLogic* pizza = OpenView<TakeawayViewLogic>();
  ASSERT_NE(pizza, nullptr);
  Keep("pizza.png");
  engine::Transform* content = pizza->gameObject().transform().Find("ContentBg");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(PastTheSides(pizza->gameObject(), &content->gameObject()), std::vector<std::string>{}) << "the pizza screen";
}

// The phone name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Phones, TallScreenRunTest,
                         ::testing::Values(Shape{"Phone1080x2400", 1080, 2400}, Shape{"Phone1080x2340", 1080, 2340}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace yelvo::test
