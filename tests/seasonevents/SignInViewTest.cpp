// The sign-in pop-up on its layout: the seven cells and today's reveal, the plain claim, the video claim
// and its doubling, the booster flight, second taps and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layout.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "home/CommonRewardViewLogic.h"
#include "home/FlyTargetAnswer.h"
#include "home/HomeTest.h"
#include "home/MainPopModel.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/DayItemLogic.h"
#include "seasonevents/SignInFixture.h"
#include "seasonevents/SignInModel.h"
#include "seasonevents/SignInViewLogic.h"
#include "support/EngineTest.h"
#include "ui/TipViewLogic.h"

namespace yelvo::test {
namespace {

// These cases open the real view from its layout and call its click methods directly. Nothing that
// is animated or delayed happens until Step advances the frames, so checks placed before a Step
// see the state right after the tap.
class SignInViewTest : public SignInFixture {
 protected:
  void SetUp() override {
    SignInFixture::SetUp();
    // The cases compare label texts such as "Claim", so the language has to be loaded before a
    // view opens.
    LocalizedLang::InitLocalizationLang();
  }
  static int Num(int item) { return Models().itemDataModel->GetItemNum(item); }
  // The view on its layout, opened as the queue opens it: the day decided first.
  static SignInViewLogic* Open() {
    // Sets SignInViewLogic::today, from which the view picks today's cell, so it has to run before
    // ShowView. Its answer is ignored: the view is opened even when the pop-up is not due.
    SignInViewLogic::CheckPopSignIn();
    Orv::ViewManager::Instance().ShowView<SignInViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
    Step(10);
    return Find<SignInViewLogic>();
  }
  // An empty handle also gives false, so a negative check does not prove that the object exists.
  static bool Active(const engine::Handle<engine::GameObject>& h) { return h.Get() && h->activeInHierarchy(); }
  static std::string TextOf(const engine::Handle<engine::Text>& h) { return h.Get() ? h->text : "<none>"; }
  // Runs the claim to its end: the check mark's pop, then the fade.
  static void Settle() { Step(25); }
};

TEST_F(SignInViewTest, TheLayoutLoadsWithoutErrors) {
  ASSERT_NE(engine::Layout::Load("Prefab/SignIn/SignInView"), nullptr);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(engine::Layout::ErrorsOf("Prefab/SignIn/SignInView").empty())
      << engine::Layout::ErrorsOf("Prefab/SignIn/SignInView").front();
  ASSERT_NE(engine::Layout::Load("Prefab/Effect/effect_ui_qiandao_fankui"), nullptr);
}

TEST_F(SignInViewTest, SevenCellsShowTheClaimedDaysAndRevealToday) {
  // Days 1 and 2 claimed, the last one yesterday; today is day 3 with a pending roll of 80 coins.
  Model().SaveSignInMap(0, ISignInRewardVO{1001, SignInRewardType::ItemProp, 50});
  Model().SaveSignInMap(1, ISignInRewardVO{2002, SignInRewardType::ItemProp, 1});
  SignedInYesterday();
  // Must come after the SaveSignInMap calls, which stamp the last claim with the present time and
  // would make today count as claimed. Index 1 claimed yesterday makes index 2 today's.
  Model().SaveItem(SignInModel::SignInLastKey, "1|" + std::to_string((kNowSeconds - 86400) * 1000));
  // A pending roll is kept when the view opens, so today's reward is known without setting any
  // draws.
  Model().SaveTodayReward("1,1001,80");
  SignInViewLogic* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->DayItemLogics.size(), 7u);
  EXPECT_EQ(SignInViewLogic::today, 2);
  EXPECT_EQ(TextOf(view->titleTxt), "Daily Rewards");
  EXPECT_EQ(TextOf(view->claimTxt), "Claim");
  EXPECT_EQ(TextOf(view->videoTxt), "Double it!");
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("day " + std::to_string(i + 1));
    DayItemLogic& cell = *view->DayItemLogics[i].Get();
    // Indices 0 and 1 carry the check mark. The reward picture shows on those and on today's cell,
    // and stays hidden on the four days to come.
    const bool claimed = i < 2, isToday = i == 2;
    EXPECT_EQ(Active(cell.gou), claimed);
    EXPECT_EQ(Active(cell.mainGo), claimed || isToday);
    EXPECT_FALSE(Active(cell.timerGo)) << "the timer face is always hidden";
    // The first six cells write word and number as texts; the seventh uses two pictures, so its
    // order is checked on those instead.
    if (i < 6) {
      EXPECT_EQ(TextOf(cell.dayNum), std::to_string(i + 1));
      EXPECT_EQ(TextOf(cell.dayTxt), "Day");
      EXPECT_LT(cell.dayTxt->transform().localPosition().x, cell.dayNum->transform().localPosition().x)
          << "in English the word comes first";
    } else {
      EXPECT_LT(cell.day7img_day->transform().localPosition().x, cell.day7img_7->transform().localPosition().x);
      EXPECT_TRUE(cell.day7img_day->sprite) << "the seventh day's word is a picture of the language";
    }
  }
  EXPECT_EQ(TextOf(view->DayItemLogics[0]->rewardNum), "x 50");
  DayItemLogic& today = *view->todayLogic.Get();
  // todayLogic must be the very cell in the list, not a second one built for today.
  EXPECT_EQ(&today, view->DayItemLogics[2].Get());
  EXPECT_EQ(TextOf(today.rewardNum), "x 80");
  // Twice the pending 80 coins, which is what a paid video would credit.
  EXPECT_EQ(TextOf(view->DoubleRewardNum), "+160");
  EXPECT_TRUE(today.SkeletonGraphic->gameObject().activeSelf()) << "the reveal plays";
  EXPECT_FALSE(Active(today.defalultBg));
  // The glow comes 1.3 s into the reveal and turns.
  Step(5);
  EXPECT_TRUE(Active(today.effect));
  EXPECT_FALSE(Active(today.defaultGo));
  // The angle is taken before two more steps, and any change counts as turning; neither speed nor
  // direction is checked.
  const float before = today.effect->transform().localEulerAngles().z;
  Step(2);
  EXPECT_NE(today.effect->transform().localEulerAngles().z, before);
}

// The seventh day's word and number are pictures; after the English swap they read as one label: a
// space apart, no wider than a word space or two, and centred on the cell.
TEST_F(SignInViewTest, TheSeventhDaysWordAndNumberReadAsOneCentredLabel) {
  SignInViewLogic* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->DayItemLogics.size(), 7u);
  DayItemLogic& cell = *view->DayItemLogics[6].Get();
  // The drawn columns of a label picture, in the cell's units: its first and last opaque column.
  auto drawn = [](const engine::Image* image) {
    // The lambda returns a value, so the fatal assertions cannot be used in it. It records a
    // failure and returns this zero span instead.
    std::pair<float, float> span{0, 0};
    if (!image || !image->sprite) {
      ADD_FAILURE() << "a label without its picture";
      return span;
    }
    auto t = engine::Texture2D::Load("Atlas/ui_signin/" + image->sprite.name());
    if (!t) {
      ADD_FAILURE() << "no picture " << image->sprite.name();
      return span;
    }
    // Start values beyond both ends, so that the first opaque pixel sets both. A picture without
    // any would give a reversed span.
    int first = t->width, last = -1;
    for (int x = 0; x < t->width; ++x)
      for (int y = 0; y < t->height; ++y)
        if (t->GetPixel32(x, y).a > 128) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    const engine::RectTransform* rect = image->gameObject().rectTransform();
    // Cell units per picture column: a picture 50 columns wide shown 100 units wide gives 2.
    const float scale = rect->rect().width / static_cast<float>(t->width);
    // Takes the local position as the middle of the rectangle, so half the width leads to its left
    // edge.
    const float left = image->transform().localPosition().x - rect->rect().width / 2;
    // The + 1 reaches the right edge of the last opaque column. With a scale of 0.5 and last 39,
    // the span ends 20 units from the left edge, not 19.5.
    return std::pair<float, float>{left + first * scale, left + (last + 1) * scale};
  };
  const auto [wordLeft, wordRight] = drawn(cell.day7img_day.Get());
  const auto [numLeft, numRight] = drawn(cell.day7img_7.Get());
  EXPECT_LT(wordRight, numLeft) << "the word first";
  EXPECT_LE(numLeft - wordRight, 16.0f) << "a space between them, not a gap";
  // The middle of the whole label, from the word's first column to the number's last, may lie up
  // to 6 units from the cell's centre.
  EXPECT_NEAR((wordLeft + numRight) / 2, 0.0f, 6.0f) << "centred on the cell";
}

// Tapping only starts the check mark. Credit, record, report and the call to the pop-up queue
// follow once it has popped, and the view closes after its fade.
TEST_F(SignInViewTest, ThePlainClaimCreditsOnceRecordsTheDayAndCloses) {
  Model().SaveTodayReward("1,1001,80");
  SignInViewLogic* view = Open();
  ASSERT_NE(view, nullptr);
  const int coins = Num(1001);
  int autoPops = 0;
  bool fadingWhenAsked = false, signedWhenAsked = false;
  // The listener notes the state at the moment the event arrives. Checking after the Step could
  // not show whether the fade had begun before the queue was asked.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_AUTO_POP_SHOW, Orv::EventListener::Forever([&](int, const engine::EventData&) {
        ++autoPops;
        // The queue is asked on only once the view is on its way out, and finds the pop-up shown today.
        fadingWhenAsked = view->CanvasGroup.Get() && engine::tween::IsTweening(*view->CanvasGroup.Get());
        signedWhenAsked = Models().mainPopModel->CheckPopSign(1) == 0;
      }));
  Orv::CallTrace::Clear();
  // Three taps with no frame between them. The first alone may count: the checks below expect one
  // credit of 80 and one report of the plain kind.
  view->ClickPlainReceive();
  view->ClickPlainReceive();
  view->ClickVideoReceive();
  EXPECT_TRUE(view->todayLogic->gou->activeSelf()) << "the check mark shows first";
  EXPECT_EQ(Num(1001), coins) << "the claim waits for the check mark";
  Step(6);
  EXPECT_EQ(Num(1001), coins + 80);
  // With no earlier claim the day is index 0 in the store, while the report further down calls it
  // day "1".
  EXPECT_EQ(Stored(SignInModel::SignInLastKey), "0|" + std::to_string(kNowSeconds * 1000));
  EXPECT_EQ(Stored(SignInModel::TodaySignReward), "");
  EXPECT_EQ(Models().mainPopModel->CheckPopSign(1), 0);
  EXPECT_EQ(autoPops, 1);
  EXPECT_TRUE(fadingWhenAsked) << "the fade starts before the queue is asked on";
  EXPECT_TRUE(signedWhenAsked);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith(R"(AnalyticInit.OnEvent(g_sign,{"g_sign_day":"1","g_sign_type":"0")").size(), 1u);
  EXPECT_FALSE(Orv::CallTrace::CallsStartingWith("CommonRewardViewLogic").empty() && Find<CommonRewardViewLogic>() == nullptr)
      << "coins open the reward pop-up";
  Settle();
  EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "faded and closed";
  // Checked again after the view has closed, in case a later tap was merely delayed.
  EXPECT_EQ(Num(1001), coins + 80) << "credited once";
}

// A paid video credits 2 x 80 = 160. A video that ran but did not pay falls back to the plain 80
// and is reported as a plain claim. With none ready, the tap claims nothing and leaves the view
// usable.
TEST_F(SignInViewTest, TheVideoClaimDoublesOnlyWhenAVideoPaid) {
  struct Case {
    const char* name;
    bool ready, paid;
    int coins;
    const char* type;
    bool stillOpen;
  } cases[] = {
      {"a video paid", true, true, 160, "1", false},
      {"the video failed", true, false, 80, "0", false},
      {"no video ready", false, false, 0, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Model().SaveTodayReward("1,1001,80");
    SignInViewLogic* view = Open();
    ASSERT_NE(view, nullptr);
    // Read after opening and before the tap, so the difference holds this claim alone.
    const int coins = Num(1001);
    SDKManager::Instance().rewardVideoReady = c.ready;
    Orv::CallTrace::Clear();
    view->ClickVideoReceive();
    if (c.ready) {
      // While the video runs the plain button must not take a tap, or the day could be claimed by
      // both routes.
      EXPECT_FALSE(view->receive->interactable()) << "both buttons wait for the video";
      SDKManager::Instance().FinishRewardVideo(c.paid);
    }
    Step(6);
    EXPECT_EQ(Num(1001) - coins, c.coins);
    // A null type marks the case in which the tap made no claim, so there is no report to look
    // for.
    if (c.type) {
      EXPECT_EQ(Orv::CallTrace::CallsStartingWith(std::string(R"(AnalyticInit.OnEvent(g_sign,{"g_sign_day":"1","g_sign_type":")") +
                                                  c.type + "\"")
                    .size(),
                1u);
      // The doubled 160 has to be stored as well as credited, since a claimed cell shows the
      // amount from the stored claim.
      EXPECT_NE(Stored(SignInModel::SignInDayKey).find("\"Num\":" + std::to_string(c.coins)), std::string::npos)
          << "the stored claim carries the credited amount";
    } else {
      EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr) << "the no-video toast";
      EXPECT_EQ(Stored(SignInModel::SignInLastKey), "");
      EXPECT_TRUE(view->receive->interactable());
      // The plain claim still pays the plain amount and is no video claim.
      view->ClickPlainReceive();
      Step(6);
      EXPECT_EQ(Num(1001) - coins, 80);
      EXPECT_EQ(Orv::CallTrace::CallsStartingWith(R"(AnalyticInit.OnEvent(g_sign,{"g_sign_day":"1","g_sign_type":"0")").size(),
                1u);
    }
    Settle();
    // All three cases end with the view closed; in the last one it is the plain claim made above
    // that closes it.
    EXPECT_EQ(Find<SignInViewLogic>() != nullptr, false);
    (void)c.stillOpen;
    SDKManager::Instance().rewardVideoReady = false;
  }
}

TEST_F(SignInViewTest, ABoosterFliesToTheHomeScreensTarget) {
  Model().SaveTodayReward("1,2002,2");
  SignInViewLogic* view = Open();
  ASSERT_NE(view, nullptr);
  engine::GameObject& target = engine::GameObject::Create("PlayBtn");
  // The target goes under the view's own parent, so both share one coordinate space and the
  // position set next is relative to it.
  target.transform().SetParent(view->transform().parent(), false);
  target.transform().set_localPosition({0, -400, 0});
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::SIGNIN_PROP_FLY,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { FlyTargetAnswer::Answer(d, {&target}); }));
  const int bulbs = Num(2002);
  view->ClickPlainReceive();
  Step(6);
  // The boosters are credited before the flight ends: the balance is checked here, the burst on
  // the target only 15 steps later.
  EXPECT_EQ(Num(2002), bulbs + 2);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("CommonRewardViewLogic").empty() && Find<CommonRewardViewLogic>() == nullptr)
      << "a booster flies instead of the pop-up";
  Step(15);
  EXPECT_NE(target.transform().Find("effect_ui_qiandao_fankui(Clone)"), nullptr) << "the burst on the target";
  Step(20);
  EXPECT_EQ(Find<SignInViewLogic>(), nullptr);
}

// A skin is shown by its picture alone, in a claimed cell and in today's: a count means nothing for it,
// and the video button offers no doubled amount.
TEST_F(SignInViewTest, ASkinRewardShowsItsPictureWithoutACount) {
  // The kind decides how the numbers are read. As an item, 2002 is the booster of the case above;
  // as a skin it is a slot, and the 2 is the skin's id rather than a count.
  const ISignInRewardVO skin{2002, SignInRewardType::Cosplay, 2};  // a skin of town 2's kiosk
  const std::string picture =
      StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(skin.ID, skin.Num).value_or("");
  // Without a picture name the comparison further down could match an empty name with an empty
  // one.
  ASSERT_FALSE(picture.empty()) << "the pack has the skin's picture";
  Model().SaveSignInMap(0, skin);
  SignedInYesterday();
  // Replaces the present time written by SaveSignInMap, so day index 0 counts as claimed yesterday
  // and index 1 is today's.
  Model().SaveItem(SignInModel::SignInLastKey, "0|" + std::to_string((kNowSeconds - 86400) * 1000));
  Model().SaveTodayReward("2,2002,2");
  SignInViewLogic* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(SignInViewLogic::today, 1);
  for (int day : {0, 1}) {
    SCOPED_TRACE(day == 0 ? "the claimed day" : "today");
    DayItemLogic& cell = *view->DayItemLogics[day].Get();
    EXPECT_TRUE(Active(cell.mainGo));
    ASSERT_TRUE(cell.mainImg.Get());
    EXPECT_TRUE(cell.mainImg->sprite) << "the skin's picture";
    EXPECT_EQ(cell.mainImg->sprite.name(), picture);
    ASSERT_TRUE(cell.rewardNum.Get());
    // Asks for the label's own switch, so a hidden parent cannot make the check pass.
    EXPECT_FALSE(cell.rewardNum->gameObject().activeSelf()) << "no count for a skin";
  }
  EXPECT_EQ(TextOf(view->DoubleRewardNum), "");
}

}  // namespace
}  // namespace yelvo::test
