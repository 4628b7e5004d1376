// The reward preview bubble: where it stands, how its items are laid out, and the three ways it
// closes (pointer release, its timer, its owner).
#include "home/CosplayRewardViewLogic.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/ItemRewardVO.h"
#include "home/RewardViewsTest.h"

namespace yelvo::test {
namespace {

using Data = CosplayRewardViewData;

class CosplayRewardViewTest : public RewardViewsTest {
 protected:
  CosplayRewardViewLogic* Bubble(std::shared_ptr<Data> d, bool animate = false) {
    ExpectErrors quiet;
    engine::GameObject* go =
        Orv::ViewManager::Instance().ShowView<CosplayRewardViewLogic>(std::move(d), Orv::ViewManager::ViewLayer::POP, animate);
    return go ? go->GetComponent<CosplayRewardViewLogic>() : nullptr;
  }
  // The world point at the middle of the POP layer's screen.
  engine::Vector3 MiddleOfTheScreen() {
    CosplayRewardViewLogic* probe = Bubble(std::make_shared<Data>());
    const engine::Canvas* root = engine::Canvas::Of(probe->gameObject())->rootCanvas();
    const auto* screen = root->gameObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 c = screen->rect().center();
    const engine::Vector3 out = screen->transform().TransformPoint({c.x, c.y, 0});
    probe->CloseView();
    return out;
  }
  static std::vector<engine::Transform*> Items(CosplayRewardViewLogic& v) {
    std::vector<engine::Transform*> out;
    engine::Transform& c = v.Content->transform();
    for (size_t i = 0; i < c.childCount(); ++i) out.push_back(c.GetChild(i));
    return out;
  }
};

TEST_F(CosplayRewardViewTest, ItemsAreSpreadAcrossTheBubble) {
  struct Case {
    int i, n;
    float width, pivot, x;
  } cases[] = {{0, 3, 240, 0.5f, -62}, {1, 3, 240, 0.5f, 3}, {2, 3, 240, 0.5f, 68}, {0, 2, 170, 0, 55.6667f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_NEAR(CosplayRewardViewLogic::ItemX(c.i, c.n, c.width, c.pivot), c.x, 1e-3f);
  }
}

TEST_F(CosplayRewardViewTest, TheBubbleStandsBesideItsPointOrAtItsLocalPlace) {
  // A point in the middle of the screen, where the bubble shows whole.
  const engine::Vector3 at = MiddleOfTheScreen() + engine::Vector3(1, 2, 0);
  auto world = std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5)}, at, false);
  CosplayRewardViewLogic* v = Bubble(world);
  ASSERT_NE(v, nullptr);
  const engine::Vector3 p = v->ViewNode->position();
  EXPECT_NEAR(p.x, at.x + 0.5f, 1e-4f);
  EXPECT_NEAR(p.y, at.y + 0.37f, 1e-4f);
  v->CloseView();
  auto local = std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5)}, engine::Vector3(30, -40, 0), false);
  local->isSetRelativePos = true;
  v = Bubble(local);
  EXPECT_EQ(v->ViewNode->localPosition().x, 30);
  EXPECT_EQ(v->ViewNode->localPosition().y, -40);
}

// A bubble whose point stands by a side of the screen (the dining car's last chest at the end of its
// bar) is moved in sideways until the whole of it shows, as far from the edge as the windows' own boxes
// keep (the dining car's letter cards stand 14 units in); one in the middle stays beside its point.
TEST_F(CosplayRewardViewTest, ABubbleByTheScreensSideIsMovedInUntilItShowsWhole) {
  constexpr float kMargin = 14;
  auto probe = std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5), ItemVO(1004, 2)}, engine::Vector3(), false);
  CosplayRewardViewLogic* v = Bubble(probe);
  ASSERT_NE(v, nullptr);
  const engine::Canvas* root = engine::Canvas::Of(v->gameObject())->rootCanvas();
  const auto* screen = root->gameObject().GetComponent<engine::RectTransform>();
  ASSERT_NE(screen, nullptr);
  const engine::Rect area = screen->rect();
  // The bubble's sides in the screen's own units.
  const auto sides = [&](CosplayRewardViewLogic& b) {
    engine::Vector3 c[4];
    b.Content->rectTransform()->GetWorldCorners(c);
    float lo = 1e9f, hi = -1e9f;
    for (const engine::Vector3& p : c) {
      lo = std::min(lo, screen->transform().InverseTransformPoint(p).x);
      hi = std::max(hi, screen->transform().InverseTransformPoint(p).x);
    }
    return std::pair{lo, hi};
  };
  v->CloseView();
  struct Case {
    const char* where;
    float x;  // the point, in the screen's units
  } cases[] = {{"right edge", area.xMax() - 10}, {"left edge", area.xMin() + 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const engine::Vector3 point = screen->transform().TransformPoint({c.x, 0, 0});
    v = Bubble(std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5), ItemVO(1004, 2)}, point, false));
    ASSERT_NE(v, nullptr);
    const auto [lo, hi] = sides(*v);
    EXPECT_GE(lo, area.xMin() + kMargin);
    EXPECT_LE(hi, area.xMax() - kMargin);
    EXPECT_NEAR(v->ViewNode->position().y, point.y + 0.37f, 1e-4f) << "only moved sideways";
    v->CloseView();
  }
  const engine::Vector3 middle = MiddleOfTheScreen();
  v = Bubble(std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5), ItemVO(1004, 2)}, middle, false));
  EXPECT_NEAR(v->ViewNode->position().x, middle.x + 0.5f, 1e-4f) << "in the middle it stays beside its point";
}

TEST_F(CosplayRewardViewTest, OneRewardGetsTheRoundBubbleAndSeveralAWiderOne) {
  auto one = std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5)}, engine::Vector3(), false);
  CosplayRewardViewLogic* v = Bubble(one);
  auto* rect = dynamic_cast<engine::RectTransform*>(&v->Content->transform());
  const engine::Vector2 size = rect->sizeDelta();
  ASSERT_EQ(Items(*v).size(), 1u);
  EXPECT_FLOAT_EQ(Items(*v)[0]->localPosition().y, 8 + size.y / 2 + 4);
  EXPECT_FLOAT_EQ(rect->localPosition().y, 5);
  EXPECT_EQ(Items(*v)[0]->Find("NumLb")->gameObject().GetComponent<engine::Text>()->text, "x5");
  v->CloseView();
  auto three = std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5), ItemVO(1004, 2), ItemVO(2002, 1)},
                                      engine::Vector3(), false);
  v = Bubble(three);
  rect = dynamic_cast<engine::RectTransform*>(&v->Content->transform());
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 240);
  const auto items = Items(*v);
  ASSERT_EQ(items.size(), 3u);
  // Each new item goes first among the bubble's children: the last reward is the first child.
  EXPECT_NEAR(items[2]->localPosition().x, CosplayRewardViewLogic::ItemX(0, 3, 240, rect->pivot().x), 1e-4f);
  EXPECT_NEAR(items[0]->localPosition().x, CosplayRewardViewLogic::ItemX(2, 3, 240, rect->pivot().x), 1e-4f);
}

// Every item shows its picture: the small icon where the item has one, else the item table's icon (the
// combo booster 2000 has no small icon and stood as the cell's blank template), drawn at a small icon's size.
TEST_F(CosplayRewardViewTest, EveryItemShowsItsPicture) {
  const struct {
    int id;
    const char* sprite;
  } cases[] = {{1001, "common_gold_small_new"}, {2002, "dengpao"}, {2000, "icon_combo"}, {1006, "icon_combo_star"},
               {1012, "icon_energy"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto d = std::make_shared<Data>(std::vector<ItemVO>{ItemVO(c.id, 1)}, engine::Vector3(), false);
    CosplayRewardViewLogic* v = Bubble(d);
    ASSERT_NE(v, nullptr);
    const auto items = Items(*v);
    ASSERT_EQ(items.size(), 1u);
    const auto* icon = items[0]->Find("Icon")->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite.name(), c.sprite);
    // No bigger than the small icons drawn beside it (a table icon at its own size crowded its neighbours).
    const engine::Vector2 size = icon->rectTransform()->sizeDelta();
    EXPECT_LE(std::max(size.x, size.y) * icon->transform().localScale().x, 48 * 0.9f + 0.5f) << "drawn size";
    v->CloseView();
    Step(1);
  }
}

TEST_F(CosplayRewardViewTest, ASkinShowsNoCountAndNoBadge) {
  auto d = std::make_shared<Data>();
  d->rewardList = {std::make_shared<ItemRewardVO>(40, 1, ItemRewardType::Cosplay, 3)};
  d->isClickClose = false;
  CosplayRewardViewLogic* v = Bubble(d);
  const auto items = Items(*v);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_FALSE(items[0]->Find("NumLb")->gameObject().activeSelf());
  EXPECT_FALSE(items[0]->Find("LimitedNode")->gameObject().activeSelf());
}

TEST_F(CosplayRewardViewTest, ItClosesOnReleaseOnItsTimerOrNotAtAll) {
  struct Case {
    const char* name;
    bool clickClose;
    float autoClose;
    bool release;
    float wait;
    bool closed;
  } cases[] = {{"release closes", true, -1, true, 0.5f, true},
               {"release ignored", false, -1, true, 0.5f, false},
               {"timer before its time", false, 3, true, 2.5f, false},
               {"timer", false, 3, false, 3.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5)}, engine::Vector3(), c.clickClose);
    d->autoClose = c.autoClose;
    CosplayRewardViewLogic* v = Bubble(d, true);
    const engine::Handle<CosplayRewardViewLogic> h(v);
    Step(3, 0.1f);
    if (c.release) {
      engine::Input::QueueMouseButton(0, true, {10, 10});
      Step(1, 0.02f);
      engine::Input::QueueMouseButton(0, false, {10, 10});
    }
    StepSeconds(c.wait);
    EXPECT_EQ(h.Get() == nullptr, c.closed);
    if (h.Get()) h->CloseView();
    Step(1);
  }
}

TEST_F(CosplayRewardViewTest, ClosingFirstCancelsTheTimer) {
  auto d = std::make_shared<Data>(std::vector<ItemVO>{ItemVO(1001, 5)}, engine::Vector3(), false);
  d->autoClose = 1;
  CosplayRewardViewLogic* v = Bubble(d);
  const engine::Handle<CosplayRewardViewLogic> h(v);
  v->CloseView();
  Step(1);
  EXPECT_EQ(h.Get(), nullptr);
  StepSeconds(1.5f);  // a timer left behind would act on a dead view
}

}  // namespace
}  // namespace yelvo::test
