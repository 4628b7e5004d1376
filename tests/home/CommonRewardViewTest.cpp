// The fly-to-counter view: how many objects fly, along which curves, what lands where, and that it
// always closes and calls back, also when nobody tells it where the counters are.
#include "home/CommonRewardViewLogic.h"

#include <algorithm>
#include <cmath>

#include "core/CallTrace.h"
#include "core/Display.h"
#include "engine/ui/Outline.h"
#include "home/RewardViewsTest.h"
#include "home/TopUIViewLogic.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

// Opens reward views through the item layer and steps simulated time to check their launches,
// landings, counter updates and closing. Each flight goes through one helper that opens the view
// with a counting callback and then looks the live view up, while two others inspect its child
// objects. Curve, kind and count rules are tested on static functions with no view open. Item
// totals, when they matter, are raised before the flight, so the view only animates towards a
// total that already holds. Table-driven tests that open views let each one close before the next
// row, since the lookup is by type.
class CommonRewardViewTest : public RewardViewsTest {
 protected:
  // Returns whatever view is still open after the call, so callers that need it assert on null
  // first. The default argument of 1 is the label mode that shows the single label. A null end
  // leaves the view to find its own target.
  CommonRewardViewLogic* Fly(int id, int num, RewardType type, std::vector<engine::EventData> args = {1},
                             engine::Transform* end = nullptr) {
    ExpectErrors quiet;
    Items().OpenRewardView(ItemVO(id, num), [this] { ++callbacks; }, nullptr, end, type, std::move(args));
    return Find<CommonRewardViewLogic>();
  }
  // The objects the view made to fly (its layout's own children aside).
  static std::vector<engine::Transform*> Objects(CommonRewardViewLogic& v) {
    // Filtering is by name, so a further fixed child in the layout would be counted as a flying
    // object unless its name is added here. Inactive objects are included.
    std::vector<engine::Transform*> out;
    for (size_t i = 0; i < v.transform().childCount(); ++i) {
      engine::Transform* c = v.transform().GetChild(i);
      const std::string& n = c->gameObject().name();
      if (n != "Templates" && n != "GoldFollow" && n != "InitialPosition") out.push_back(c);
    }
    return out;
  }
  // Objects that are not active, such as those waiting for launch or already finished, add 0 to
  // the sum.
  static int Flying(CommonRewardViewLogic& v) {
    int n = 0;
    for (engine::Transform* c : Objects(v)) n += c->gameObject().activeSelf();
    return n;
  }
  // Counts over the whole test, so a test that opens several views must reset it before expecting
  // exactly 1.
  int callbacks = 0;
};

TEST_F(CommonRewardViewTest, ControlPointsFollowTheLaunchIndexAndDirection) {
  using V = engine::Vector3;
  // The expected points fix the curve per launch index. For launch 2 the height is 0.8 of the way,
  // 3.2 out of 4; launch 5 gives the same share, 1 + 0.8 * 4 = 4.2. Its target lies straight above
  // the object, yet x moves from 1 to 1.6, so the path still bends.
  struct Case {
    int launch;
    V object, target;
    bool clockwise;
    V expected;
  } cases[] = {
      {0, {0, 0, 0}, {2, 4, 0}, true, {0.5f, 3, 0}},
      {1, {0, 0, 0}, {2, 4, 0}, true, {1.5f, 1, 0}},
      {2, {0, 0, 0}, {2, 4, 0}, true, {1.2f, 3.2f, 0}},
      {0, {0, 0, 0}, {-1, 4, 0}, true, {-0.6f, 3, 0}},
      {1, {0, 0, 0}, {-1, 4, 0}, true, {0, 1, 0}},
      {5, {1, 1, 0}, {1, 5, 0}, true, {1.6f, 4.2f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.launch);
    const V p = CommonRewardViewLogic::ControlPoint(c.object, c.target, c.launch, c.clockwise);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_EQ(p.z, 0);
  }
  // Set before the call so the result does not depend on a value left by earlier code. With the
  // direction flag off, the point lies 0.5 from the object on both axes, although the target is 2
  // away in x and 7 in y.
  Orv::Display::PixelsPerUnit = 100;
  const V p = CommonRewardViewLogic::ControlPoint({1, 2, 0}, {3, 9, 0}, 0, false);
  EXPECT_NEAR(p.x, 1.5f, 1e-5f);
  EXPECT_NEAR(p.y, 2.5f, 1e-5f);
}

TEST_F(CommonRewardViewTest, KindsTargetsAndObjectCounts) {
  // The energy row expects the coin group and item 1001, although an energy flight later reports
  // item 1012: the item here is not the one being awarded. The cast value 9 must give the same
  // results as single coins.
  struct Case {
    RewardType type;
    CommonRewardViewLogic::Kind kind;
    int group, item, showFor25;
  } cases[] = {
      {RewardType::SingleCoin, CommonRewardViewLogic::Kind::Coin, 0, 1001, 10},
      {RewardType::HeapCoin, CommonRewardViewLogic::Kind::Coin, 0, 1001, 1},
      {RewardType::SingMoney, CommonRewardViewLogic::Kind::Gem, 3, 1004, 1},
      {RewardType::Prosperity, CommonRewardViewLogic::Kind::Prosperity, 6, 1011, 1},
      {RewardType::Energy, CommonRewardViewLogic::Kind::Energy, 0, 1001, 1},
      {RewardType::SingleStar, CommonRewardViewLogic::Kind::Star, 9, 1002, 1},
      {static_cast<RewardType>(9), CommonRewardViewLogic::Kind::Coin, 0, 1001, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const auto info = CommonRewardViewLogic::KindOf(c.type);
    EXPECT_EQ(info.kind, c.kind);
    EXPECT_EQ(info.group, c.group);
    EXPECT_EQ(info.item, c.item);
    EXPECT_EQ(CommonRewardViewLogic::ShowNum(c.type, 25), c.showFor25);
  }
  // Ten is a ceiling, not a fixed count: smaller amounts launch one object per coin, and zero
  // launches none.
  EXPECT_EQ(CommonRewardViewLogic::ShowNum(RewardType::SingleCoin, 3), 3);
  EXPECT_EQ(CommonRewardViewLogic::ShowNum(RewardType::SingleCoin, 0), 0);
}

TEST_F(CommonRewardViewTest, TwentyFiveCoinsFlyAsTenAndTheViewClosesHalfASecondAfterTheLast) {
  Items().ChangeItemNum(1001, 25, EItemChgReason::None, false);
  // Read after the 25 coins are added, so this is the final total the counter must show once the
  // coins have landed.
  const int total = Count(1001);
  CommonRewardViewLogic* view = Fly(1001, 25, RewardType::SingleCoin);
  ASSERT_NE(view, nullptr);
  // The raw pointer must not be used once the view closes; the handle turns null then, which makes
  // the closing itself testable.
  const engine::Handle<CommonRewardViewLogic> h(view);
  EXPECT_EQ(view->showNum, 10);
  EXPECT_EQ(Flying(*view), 1) << "the first launches at once";
  // Launches follow 0.13 s timers, which the scheduler starts on their second frame (0.16 s at 50 fps).
  StepSeconds(0.2f);
  // The second launch comes at 0.16 s and the third only at 0.32 s, so two objects are out at 0.2
  // s.
  EXPECT_EQ(Flying(*view), 2);
  StepSeconds(2.2f);  // the tenth lands at 1.44 + 0.9 s
  EXPECT_EQ(goldText->GetComponent<engine::Text>()->text, ItemVO::GetItemFormat(total));
  EXPECT_NE(h.Get(), nullptr);
  EXPECT_EQ(callbacks, 0);
  // The last landing is at 2.34 s and closing follows at about 2.84 s. The clock stood at 2.4 s,
  // when the view had to be still open, and now reaches 2.95 s.
  StepSeconds(0.55f);
  EXPECT_EQ(h.Get(), nullptr);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(CommonRewardViewTest, TheFirstLandingRollsTheTopBarsCounterUpToTheNewTotal) {
  TopUIViewLogic* top = Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)
                            ->GetComponent<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);
  topBar = &top->gameObject();
  struct Case {
    const char* name;
    int id, num;
    RewardType type;
    bool coin;
  } cases[] = {{"coins", 1001, 25, RewardType::SingleCoin, true}, {"gems", 1004, 7, RewardType::SingMoney, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Items().ChangeItemNum(c.id, c.num, EItemChgReason::None, false);
    const int total = Count(c.id);
    // These are references into the live top bar, so each read after a step sees the current
    // value; copies would never change and the wait below would run out.
    const bool& rolling = c.coin ? top->mIsPlayCoinAnim : top->mIsPlayMoneyAnim;
    const float& shown = c.coin ? top->mCoinInitial : top->mMoneyInitial;
    ASSERT_NE(Fly(c.id, c.num, c.type), nullptr);
    EXPECT_FALSE(rolling) << "nothing rolls before the first landing";
    // Waits at most 100 frames of 0.02 s, about 2 s, so a roll that never starts fails the
    // assertion instead of hanging the test.
    int frames = 0;
    while (!rolling && frames++ < 100) StepSeconds(0.02f);
    ASSERT_TRUE(rolling) << "the first landing starts the count-up";
    // The count starts from the total before the reward, not from zero. The lower bound is
    // inclusive because the roll may not have advanced yet on the frame where it is first seen.
    EXPECT_GE(shown, static_cast<float>(total - c.num));
    EXPECT_LT(shown, static_cast<float>(total));
    StepSeconds(0.5f);
    EXPECT_GT(shown, static_cast<float>(total - c.num)) << "counting on";
    StepSeconds(2.5f);
    EXPECT_FALSE(rolling);
    EXPECT_EQ(shown, static_cast<float>(total));
  }
}

TEST_F(CommonRewardViewTest, AGemRewardWithAnEndObjectFliesThereWithoutTheTopBar) {
  engine::GameObject& end = engine::GameObject::Create("End", &canvas->transform(), true);
  end.transform().set_position({3, -3, 0});
  const std::string before = moneyText->GetComponent<engine::Text>()->text;
  CommonRewardViewLogic* view = Fly(1004, 7, RewardType::SingMoney, {1}, &end.transform());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->moveTarget.Get(), &end.transform());
  EXPECT_EQ(view->showNum, 1);
  // One object lands after 0.9 s and the view closes half a second later, at about 1.4 s, so the
  // callback has run by now.
  StepSeconds(1.6f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(moneyText->GetComponent<engine::Text>()->text, before);
}

TEST_F(CommonRewardViewTest, LabelsFollowTheLabelMode) {
  struct Case {
    int mode;
    bool single, twice;
  } cases[] = {{2, false, true}, {1, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    CommonRewardViewLogic* view = Fly(1001, 30, RewardType::HeapCoin, {c.mode});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Objects(*view).size(), 1u);
    engine::Transform* obj = Objects(*view)[0];
    EXPECT_EQ(obj->Find("awardContent/singleText")->gameObject().activeSelf(), c.single);
    EXPECT_EQ(obj->Find("awardContent/doubleText")->gameObject().activeSelf(), c.twice);
    engine::Transform* shown = obj->Find(c.twice ? "awardContent/doubleText" : "awardContent/singleText");
    // A single object stands for the whole heap, so its label carries the full 30 rather than a
    // share.
    EXPECT_EQ(shown->gameObject().GetComponent<engine::Text>()->text, "x30");
    // Lets this view finish, so that the lookup in the next row cannot return it.
    StepSeconds(1.6f);
  }
}

// A doubled wheel prize flies off the wheel with its amount on it: on every sector of the disc it crosses,
// the single and the double label, or their drawn edge, stand out (a large-text contrast of at least 3).
TEST_F(CommonRewardViewTest, ALabelledFlightsAmountReadsOnEverySectorOfTheWheel) {
  const engine::SpriteInfo* disc = engine::SpriteCatalog::Find("ui_luckywheel_disc");
  ASSERT_NE(disc, nullptr);
  const auto picture = engine::Texture2D::FromFile(disc->texture);
  ASSERT_NE(picture, nullptr);
  CommonRewardViewLogic* view = Fly(1004, 10, RewardType::SingMoney);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(Objects(*view).size(), 1u);
  for (const char* path : {"awardContent/singleText", "awardContent/doubleText"}) {
    SCOPED_TRACE(path);
    // Only the single label is shown in this mode, but the hidden double one can still be found
    // and its colours read, so one flight covers both.
    engine::Transform* node = Objects(*view)[0]->Find(path);
    ASSERT_NE(node, nullptr);
    const engine::Text& label = *node->gameObject().GetComponent<engine::Text>();
    for (int sector = 0; sector < 8; ++sector) {
      SCOPED_TRACE(sector);
      // The half step aims at the middle of a sector, away from its borders: sector 0 is sampled
      // at 22.5 degrees and sector 1 at 67.5. Sine goes to x and cosine to y, so angle zero points
      // along the y axis.
      const float a = (static_cast<float>(sector) + 0.5f) * 45 * 3.14159265f / 180;
      const float r = 0.3f * static_cast<float>(picture->width);
      const engine::Color32 px = picture->GetPixel32(static_cast<int>(picture->width / 2 + r * std::sin(a)),
                                                     static_cast<int>(picture->height / 2 + r * std::cos(a)));
      const engine::Color ground{px.r / 255.0f, px.g / 255.0f, px.b / 255.0f, 1};
      float best = ContrastRatio(label.color, ground);
      // An edge counts only when enabled and practically opaque, since a translucent one would
      // blend with the disc and its own colour would overstate the contrast. The best of text and
      // edges decides, so either alone may carry the label.
      for (const engine::Shadow* edge : label.gameObject().GetComponents<engine::Shadow>())
        if (edge->enabled() && edge->effectColor.a >= 0.99f) best = std::max(best, ContrastRatio(edge->effectColor, ground));
      EXPECT_GE(best, 3.0f);
    }
  }
  StepSeconds(1.6f);
}

TEST_F(CommonRewardViewTest, EnergyAndStarsRaiseTheirItemUpdateAtTheLastLanding) {
  struct Case {
    RewardType type;
    int item;
  } cases[] = {{RewardType::Energy, 1012}, {RewardType::SingleStar, 1002}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    itemUpdates.clear();
    Fly(c.item, 3, c.type);
    // The flight takes 0.9 s, so nothing may be reported at 0.8 s and exactly one update must be
    // there at 1.0 s. The last 0.6 s lets the view close before the next row.
    StepSeconds(0.8f);
    EXPECT_TRUE(itemUpdates.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(itemUpdates, std::vector<int>{c.item});
    StepSeconds(0.6f);
  }
}

TEST_F(CommonRewardViewTest, NothingToFlyOrNoAnswerClosesAndStillCallsBack) {
  struct Case {
    const char* name;
    int id, num;
    bool answer;
  } cases[] = {{"no reward", 0, 0, true}, {"zero coins", 1001, 0, true}, {"top bar silent", 1001, 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    callbacks = 0;
    answer = c.answer;
    Fly(c.id, c.num, RewardType::SingleCoin);
    // Two frames are far shorter than a 0.9 s flight, so the view must have closed without flying
    // anything. The silent row has coins to fly but gets no answer about the target.
    Step(2, 0.02f);
    EXPECT_EQ(Find<CommonRewardViewLogic>(), nullptr);
    EXPECT_EQ(callbacks, 1);
  }
}

}  // namespace
}  // namespace yelvo::test
