// Scroll areas: normalised positions, drags with inertia and elasticity, frame by frame at 60 fps.
#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiTestScene.h"

namespace {
using namespace engine;

// Fixture for a scroll area whose content is 600 higher than its view (1000 - 400). The content's
// y is 0 at the top end and 600 at the bottom end, and the vertical normalised position is 1 - y /
// 600. The expected numbers in the tests below follow from these two rules; values of y below 0 or
// above 600 lie past an end.
class ScrollRectTest : public yelvo::test::UiTestScene {
 protected:
  // A 400 x 400 vertical scroll area whose content is 1000 high, top-anchored.
  void SetUp() override {
    UiTestScene::SetUp();
    cam = &MakeUiCamera();
    canvas = &MakeCanvas(cam);
    MakeEventSystem();
    Image& bg = MakeImage("Scroll", canvas->gameObject(), {0, 0}, {400, 400});
    scroll = &bg.gameObject().AddComponent<ScrollRect>();
    GameObject& viewport = MakeRect("Viewport", bg.gameObject(), {0, 0}, {0, 0});
    viewport.rectTransform()->Stretch();
    viewport.AddComponent<RectMask2D>();
    // Width 0 is relative to the anchors set below, which span the view from side to side: the
    // content is exactly as wide as the view.
    GameObject& c = MakeRect("Content", viewport, {0, 0}, {0, 1000});
    content = c.rectTransform();
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    // Anchor and pivot are both at the top edge, so y = 0 puts the content's top at the view's
    // top, and a growing y moves it up to show what lies lower.
    content->set_pivot({0.5f, 1});
    content->set_anchoredPosition({0, 0});
    scroll->content = content;
    scroll->viewport = viewport.rectTransform();
    scroll->horizontal = false;
    // One frame passes before the test body, so the first update with the new content is already
    // over when a test starts to measure.
    Step(1, kDt);
  }
  float Y() const { return content->anchoredPosition().y; }
  // Drags a finger from the centre by `dy` screen pixels per frame for `frames` frames, then lifts it.
  void Drag(float dy, int frames) {
    Vector2 p{0, 0};
    Press(p);
    for (int i = 0; i < frames; ++i) {
      p.y += dy;
      MoveTo(p);
    }
    // Lifts at the point of the last move, so the release adds no way of its own.
    Release(p);
  }
  Camera* cam = nullptr;
  Canvas* canvas = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, VerticalOneIsTheTopAndValuesPastTheEndsAreKept) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);  // no wider than the view
  struct Case {
    float normalized, contentY;
  } cases[] = {{0, 600}, {0.5f, 300}, {1, 0}, {1.2f, -120}, {-0.5f, 900}, {0.25f, 450}};
  // For example 1.2 gives (1 - 1.2) * 600 = -120. No frame is stepped between setting and reading,
  // since a step would start to pull content past an end back.
  for (const Case& c : cases) {
    scroll->set_verticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(Y(), c.contentY, 1e-3f) << c.normalized;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
  }
}

TEST_F(ScrollRectTest, ReleasedPastTheEndTheContentSpringsBackOrIsClamped) {
  struct Case {
    ScrollRect::MovementType type;
    int frames;
    float expectY;
  } cases[] = {
      {ScrollRect::MovementType::Elastic, 1, -120},  // moving, not there yet (checked below)
      {ScrollRect::MovementType::Elastic, 120, 0},
      {ScrollRect::MovementType::Clamped, 1, 0},
      {ScrollRect::MovementType::Unrestricted, 60, -120},
  };
  for (const Case& c : cases) {
    scroll->movementType = c.type;
    // Speed left over from the case before would otherwise carry into this one.
    scroll->StopMovement();
    scroll->set_verticalNormalizedPosition(1.2f);
    float last = Y();
    for (int i = 0; i < c.frames; ++i) {
      Step(1, kDt);
      EXPECT_GE(Y(), last) << "never moves away from the end";
      EXPECT_LE(Y(), 1e-3f) << "never overshoots";
      last = Y();
    }
    if (c.type == ScrollRect::MovementType::Elastic && c.frames == 1) {
      EXPECT_GT(Y(), -120.0f);
      EXPECT_LT(Y(), 0.0f);
    } else {
      EXPECT_NEAR(Y(), c.expectY, 0.01f) << static_cast<int>(c.type);
    }
  }
  // Read after the Unrestricted case: placing the content by its normalised position gives it no
  // speed.
  EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
  scroll->set_verticalNormalizedPosition(0.5f);
  Step(1, kDt);
  // The drag starts when the finger has moved 10 pixels (at the first 20-pixel step), so four steps move it.
  Press({0, 0});
  Vector2 p{0, 0};
  for (int i = 0; i < 5; ++i) {
    p.y += 20;
    MoveTo(p);
  }
  // Starts at 300 for position 0.5, and four steps of 20 add 80.
  EXPECT_NEAR(Y(), 380, 1e-3f);
  EXPECT_TRUE(scroll->dragging());
  float v = scroll->velocity().y;
  // The finger itself moves at 20 * 60 = 1200 units a second; the bound leaves room for a velocity
  // that has not caught up with it yet.
  EXPECT_GT(v, 500);
  Release(p);
  EXPECT_FALSE(scroll->dragging());
  EXPECT_GT(Y(), 380);  // keeps going after the finger lifts
  float y1 = Y();
  Step(30, kDt);
  EXPECT_GT(Y(), y1);
  EXPECT_LT(scroll->velocity().y, v);
  // It decelerates, passes the bottom end (600) and springs back to rest there.
  Step(600, kDt);
  EXPECT_NEAR(Y(), 600, 0.5f);
  EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsWithTheFinger) {
  // The drag is the same as in the test before, so only inertia can make the difference after the
  // finger lifts.
  scroll->inertia = false;
  scroll->set_verticalNormalizedPosition(0.5f);
  Step(1, kDt);
  Drag(20, 5);
  EXPECT_NEAR(Y(), 380, 1e-3f);
  Step(30, kDt);
  EXPECT_NEAR(Y(), 380, 1e-3f);
}

TEST_F(ScrollRectTest, DraggingPastTheTopStretchesLessAndSpringsBack) {
  Press({0, 0});
  Vector2 p{0, 0};
  for (int i = 0; i < 5; ++i) {
    p.y -= 20;
    MoveTo(p);
  }
  // 80 pixels of pull past the top show as (1 - 1 / (80 * 0.55 / 400 + 1)) * 400.
  float rubber = (1 - 1 / (80 * 0.55f / 400 + 1)) * 400;
  EXPECT_NEAR(Y(), -rubber, 1e-2f);
  Release(p);
  Step(120, kDt);
  EXPECT_NEAR(Y(), 0, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ValueChangedReportsTheNormalisedPositionWhenItChanges) {
  std::vector<float> seen;
  scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v.y); });
  Step(5, kDt);
  // Content at rest reports nothing, however many frames pass.
  EXPECT_TRUE(seen.empty());
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->set_verticalNormalizedPosition(0.5f);
  Step(1, kDt);
  // Setting the position and the frame after it make one report together, not one each.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0], 0.5f, 1e-5f);
  Step(3, kDt);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndDrivesTheContent) {
  GameObject& track = MakeRect("Bar", canvas->gameObject(), {220, 0}, {20, 400});
  Scrollbar& bar = track.AddComponent<Scrollbar>();
  Image& handle = MakeImage("Handle", track, {0, 0}, {0, 0});
  bar.handleRect = handle.rectTransform();
  // Puts the bar's value 1 at the top, the same sense as the vertical normalised position, so the
  // two numbers can be compared directly.
  bar.direction = Scrollbar::Direction::BottomToTop;
  scroll->verticalScrollbar = &bar;
  scroll->set_verticalNormalizedPosition(0.25f);
  Step(1, kDt);
  // The handle takes the visible share of the content: 400 / 1000.
  EXPECT_NEAR(bar.size(), 0.4f, 1e-5f);
  EXPECT_NEAR(bar.value(), 0.25f, 1e-5f);
  bar.set_value(0.75f);
  // The bar moves the content at once, with no frame in between: (1 - 0.75) * 600 = 150.
  EXPECT_NEAR(Y(), 150, 1e-3f);
}

TEST_F(ScrollRectTest, ForwardedDragsAreIgnoredWhileDisabled) {
  scroll->set_verticalNormalizedPosition(0.5f);
  PointerEventData e(EventSystem::current());
  e.pointerPressRaycast.module = canvas->gameObject().GetComponent<GraphicRaycaster>();  // the press went through the UI camera
  e.position = ToScreen({0, 0});
  scroll->OnBeginDrag(e);
  e.position = ToScreen({0, 50});
  scroll->OnDrag(e);
  // Called directly, the drag has no 10-pixel threshold to pass, so all 50 pixels count: 300 + 50.
  EXPECT_NEAR(Y(), 350, 1e-3f);
  scroll->OnEndDrag(e);
  scroll->set_enabled(false);
  scroll->OnBeginDrag(e);
  e.position = ToScreen({0, 150});
  scroll->OnDrag(e);
  // Had the second drag been taken, its 100 pixels (from 50 to 150) would have brought the content
  // to 450.
  EXPECT_NEAR(Y(), 350, 1e-3f);
}

}  // namespace
