// The challenge pop-ups and home icons on their layouts, over the challenge model on the data pack's
// tables (version 2 opened at main-line level 30, three free tickets, three videos and three coin
// buys a day at 100 coins): the preview's and the unlock pop-up's resume of the home queue, the ticket
// pop-up's ways at and past the day's limits, its coins, its flight and the taps it ignores, the
// version-2 icon's step text and red point, the version-1 icon's count-down and the pointer arrow.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "boot/UILOGO2Logic.h"
#include "challenge/ChallengeGiftPreviewLogic.h"
#include "challenge/ChallengeGoHomeAlert.h"
#include "challenge/ChallengeHelpViewLogic.h"
#include "challenge/ChallengeIconUIViewLogic.h"
#include "challenge/ChallengeLevelIconViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeRankItemLogic.h"
#include "challenge/ChallengePreviewViewLogic.h"
#include "challenge/ChallengeSlotLockViewLogic.h"
#include "challenge/ChallengeTicketBuyViewLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "challenge/ChallengeUnlockStageViewLogic.h"
#include "challenge/EnterChallengeAlertViewLogic.h"
#include "core/ConditionCtrl.h"
#include "core/CustomEvent.h"
#include "core/GameConst.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/scene/Layout.h"
#include "engine/store/PlayerPrefs.h"
#include "challenge/ChallengeTest.h"
#include "home/CommonReceiveRewardsItemLogic.h"
#include "home/FlyTargetAnswer.h"
#include "home/MainPopManager.h"
#include "engine/app/Screen.h"
#include "platform/ABTestManager.h"
#include "platform/NativeBridge.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "support/EventCounter.h"
#include "ui/TipViewLogic.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

// Drives the challenge pop-ups and home icons through their own handlers and checks texts,
// pictures, events and model counts. Tests set the model's state first, open a view or create an
// icon, call its click method, then step frames so that clips, flights and closing can finish.
// Views share the models, the event manager and the saved preferences, so loops that try several
// cases put back the values they depend on at the start of each pass. The two constants are the
// item ids of the ticket and of coins.
constexpr int kTicket = 1017, kCoin = 1001;

class ChallengeViewsTest : public ChallengeTest {
 protected:
  // The main-line level is set before the model starts and checks for opening, because version 2
  // opens only from level 30. Without that order the tests would run against a closed challenge.
  void SetUp() override {
    ChallengeTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    AtMainLevel(30);
    Model().InitModel();
    Model().CheckNewChallengeOpen();
  }
  // Shows a view and steps ten frames so that its entry is over before the test touches it. The
  // result is null when the view did not open, so callers assert on it first.
  template <class T>
  static T* Open(std::shared_ptr<Orv::ViewData> data = nullptr,
                 Orv::ViewManager::ViewLayer layer = Orv::ViewManager::ViewLayer::POP) {
    Orv::ViewManager::Instance().ShowView<T>(std::move(data), layer, true);
    Step(10);
    return Find<T>();
  }
  static std::string TextOf(const engine::Handle<engine::Text>& h) { return h.Get() ? h->text : "<none>"; }
  static std::string SpriteOf(const engine::Handle<engine::Image>& h) { return h.Get() ? h->sprite.name() : "<none>"; }
  static bool Active(const engine::Handle<engine::GameObject>& h) { return h.Get() && h->activeSelf(); }
  // An icon made from its layout under the canvas, as the home screen places it.
  template <class T>
  T* Icon(const char* layout) {
    // The icon is only instantiated here; tests call init themselves once the model holds the
    // state they want to see.
    engine::GameObject* icon = engine::Layout::Instantiate(layout, &canvas->transform());
    return icon ? icon->GetComponent<T>() : nullptr;
  }
};

TEST_F(ChallengeViewsTest, TheLayoutsLoadWithoutErrors) {
  for (const char* path : {"Prefab/Challenge/ChallengePreviewView", "Prefab/Challenge/ChallengeUnlockStageView",
                           "Prefab/Challenge/ChallengeTicketBuyView", "Prefab/Home/Icons/ChallengeIconUIView",
                           "Prefab/Home/Icons/ChallengeLevelIconView", "Prefab/Challenge/EnterChallengeAlertView",
                           "Prefab/Challenge/ChallengeRankItem", "Prefab/Challenge/ChallengeGoHomeAlert",
                           "Prefab/Challenge/ChallengeHelpView", "Prefab/Game/Challenge/ChallengeUI_Success",
                           "Prefab/Challenge/ChallengeSlotLockView", "Prefab/Challenge/ChallengeGiftPreview"}) {
    SCOPED_TRACE(path);
    ASSERT_NE(engine::Layout::Load(path), nullptr);
    // The front() call is evaluated only when the expectation fails, so it does not run on an
    // empty error list.
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty()) << engine::Layout::ErrorsOf(path).front();
  }
}

TEST_F(ChallengeViewsTest, ThePreviewResumesTheQueueOnlyWhenClosedWithoutGo) {
  for (bool go : {false, true}) {
    SCOPED_TRACE(go ? "go" : "close");
    // Both passes use one model, so the map requested by an earlier pass must be cleared or the
    // close case could read a stale name.
    Model().requestedMap.clear();
    EventCounter next(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
    ChallengePreviewViewLogic* view = Open<ChallengePreviewViewLogic>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->TitleText), LocalizedLang::GetUIValueByKey("challenge_preview_title"));
    EXPECT_EQ(TextOf(view->GoText), "Go");
    if (go)
      view->OnClickGo();
    else
      view->OnClickClose();
    Step(30);
    EXPECT_EQ(Find<ChallengePreviewViewLogic>(), nullptr);
    // Closing sends the event that lets the home queue show its next pop-up. Go leaves for the
    // map, so the queue must stay quiet.
    EXPECT_EQ(next.count, go ? 0 : 1);
    EXPECT_EQ(Model().requestedMap, go ? "ChallengeLevelNewViewLogic" : "") << "go enters the map behind the logo";
  }
}

TEST_F(ChallengeViewsTest, TheUnlockPopUpClearsItsFlagAndAlwaysResumesTheQueue) {
  for (bool go : {false, true}) {
    SCOPED_TRACE(go ? "go" : "close");
    Model().requestedMap.clear();
    // The flag is raised by hand so that the check after opening proves that the view itself
    // clears it, before either button is tapped.
    Model().IsUnlockStep(true);
    EventCounter next(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
    ChallengeUnlockStageViewLogic* view = Open<ChallengeUnlockStageViewLogic>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Model().IsUnlockStep());
    EXPECT_EQ(TextOf(view->TipsText), LocalizedLang::GetUIValueByKey("challenge_unlock"));
    if (go)
      view->OnClickGo();
    else
      view->OnClickClose();
    Step(30);
    EXPECT_EQ(Find<ChallengeUnlockStageViewLogic>(), nullptr);
    // Unlike the preview, this pop-up resumes the queue on both ways out, and Go requests the map
    // as well.
    EXPECT_EQ(next.count, 1);
    EXPECT_EQ(Model().requestedMap, go ? "ChallengeLevelNewViewLogic" : "");
  }
}

TEST_F(ChallengeViewsTest, TheTicketWaysFollowTheDaysCounts) {
  struct Case {
    int videosUsed, coinsUsed;
    // Videos and coin buys have separate limits of three a day. With 2 videos and 3 coin buys
    // used, one video is left and only the coin button goes dead; at 3 and 3 both do.
    bool videoLive, coinLive;
  } cases[] = {{0, 0, true, true}, {2, 3, true, false}, {3, 1, false, true}, {3, 3, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.videosUsed << " videos, " << c.coinsUsed << " coin buys");
    Model().challengeLevelVo.adGettimes = c.videosUsed;
    Model().challengeLevelVo.coinGettimes = c.coinsUsed;
    ChallengeTicketBuyViewLogic::Open();
    Step(10);
    ChallengeTicketBuyViewLogic* view = Find<ChallengeTicketBuyViewLogic>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Data->BuyCost, 100);
    EXPECT_EQ(TextOf(view->PriceText), "100");
    EXPECT_EQ(TextOf(view->VideoText), "Free");
    EXPECT_EQ(view->VideoBtn->interactable(), c.videoLive);
    EXPECT_EQ(view->CoinBtn->interactable(), c.coinLive);
    EXPECT_EQ(Active(view->VideoCountNode), c.videoLive);
    EXPECT_EQ(Active(view->CoinCountNode), c.coinLive);
    // A dead button changes in three ways together: it stops taking taps, hides its count and
    // turns grey.
    EXPECT_EQ(SpriteOf(view->VideoBtnImage), c.videoLive ? "common_btnGreen159X72" : "ui_common_btn_gray_small");
    EXPECT_EQ(SpriteOf(view->CoinBtnImage), c.coinLive ? "common_btnGreen159X72" : "ui_common_btn_gray_small");
    // The count is read only for a live button, since its node is hidden otherwise. Two videos
    // used leave "1".
    if (c.videoLive) {
      EXPECT_EQ(TextOf(view->VideoCountText), std::to_string(3 - c.videosUsed));
    }
    EXPECT_EQ(SpriteOf(view->TicketIcon), "ui_challenge_new_ticket_big");
    view->CloseView();
    Step(5);
  }
}

TEST_F(ChallengeViewsTest, CoinsBuyATicketThatFliesToTheCounterWhileTapsAreIgnored) {
  struct Case {
    // One ticket costs 100 coins, so 100 is the smallest amount that buys and 99 the largest that
    // does not.
    int coins;
    bool bought;
  } cases[] = {{100, true}, {99, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    SetCount(kCoin, c.coins);
    SetCount(kTicket, 0);
    Model().challengeLevelVo.coinGettimes = 0;
    int sure = 0;
    ChallengeTicketBuyViewLogic::Open(engine::Action::Forever([&] { ++sure; }, "sure"));
    Step(10);
    ChallengeTicketBuyViewLogic* view = Find<ChallengeTicketBuyViewLogic>();
    ASSERT_NE(view, nullptr);
    // The top bar's answer: its ticket counter, here a node on the canvas.
    engine::GameObject& counter = engine::GameObject::Create("ChallengeNode");
    counter.transform().SetParent(&canvas->transform(), false);
    counter.transform().set_position({2.5f, 5, 0});
    // The flight needs a target, which the view asks for by event. This listener takes the top
    // bar's part and answers with the counter node, so it must be registered before the tap on
    // buy.
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::PLAY_BUY_CHALLENGETICKET_ANIM,
        Orv::EventListener::Owned(&counter, "bar", [&counter](int, const engine::EventData& d) {
          FlyTargetAnswer::Answer(d, {&counter});
        }));
    view->OnClickBuy();
    // The refused purchase leaves the coins alone, closes the pop-up and opens the shop. The shop
    // and the counter are removed here because continue skips the clean-up at the end of the loop.
    if (!c.bought) {
      EXPECT_EQ(Items().GetItemNum(kCoin), 99) << "nothing is charged";
      Step(30);
      EXPECT_EQ(Find<ChallengeTicketBuyViewLogic>(), nullptr);
      EXPECT_NE(Find<ShopViewLogic>(), nullptr) << "too few coins close to the shop";
      Find<ShopViewLogic>()->CloseView();
      Step(5);
      engine::DestroyImmediate(&counter);
      continue;
    }
    // No frame is stepped between the tap and these checks: coins, ticket, daily count and
    // callback are all settled at once, and the flight is only for show.
    EXPECT_EQ(Items().GetItemNum(kCoin), 0);
    EXPECT_EQ(Items().GetItemNum(kTicket), 1);
    // GetCointimes returns the buys left, not those used: 3 - 1 = 2.
    EXPECT_EQ(Model().GetCointimes(), 2);
    EXPECT_EQ(sure, 1);
    EXPECT_TRUE(view->isPlayAnimation) << "the ticket flies";
    // While isPlayAnimation is set, all three handlers must do nothing. A second purchase would
    // otherwise change the counts, and an early close would cut off the flight.
    view->OnClickBuy();
    view->OnClickSeeVideo();
    view->OnClickClose();
    EXPECT_EQ(Items().GetItemNum(kTicket), 1) << "taps during the flight do nothing";
    EXPECT_EQ(Model().GetCointimes(), 2);
    // Four frames are too few for the flight to end, and thirty more are enough for it to land and
    // for the view to close.
    Step(4);
    EXPECT_NE(Find<ChallengeTicketBuyViewLogic>(), nullptr) << "still flying";
    Step(30);
    EXPECT_EQ(Find<ChallengeTicketBuyViewLogic>(), nullptr) << "closed once the ticket landed";
    engine::DestroyImmediate(&counter);
  }
}

TEST_F(ChallengeViewsTest, TheFlightBendsAwayFromItsTarget) {
  struct Case {
    // The height is three quarters of the way up: from -2 to 2 that is -2 + 0.75 * 4 = 1. To the
    // right, x is a quarter of the way, 2 / 4 = 0.5. In the nearly straight and leftward rows x
    // lies 0.6 left of the start, as in 1 - 0.6 = 0.4. Depth is dropped, even for ends at 5 and 1.
    engine::Vector3 s, e, control;
  } cases[] = {
      {{0, 0, 0}, {2, 4, 0}, {0.5f, 3, 0}},      // to the right: a quarter of the way across
      {{1, -2, 0}, {1.2f, 2, 0}, {0.4f, 1, 0}},  // nearly straight up: bent left
      {{0, 0, 5}, {-3, 2, 1}, {-0.6f, 1.5f, 0}},  // to the left
  };
  for (const Case& c : cases) {
    const engine::Vector3 p = ChallengeTicketBuyViewLogic::FlightControlPoint(c.s, c.e);
    EXPECT_FLOAT_EQ(p.x, c.control.x);
    EXPECT_FLOAT_EQ(p.y, c.control.y);
    EXPECT_FLOAT_EQ(p.z, 0);
  }
}

TEST_F(ChallengeViewsTest, VideoTapsPastTheLimitOrWithoutAVideoShowAToast) {
  struct Case {
    int used;
    std::string toast;
    // The day's limit is tested before the video's readiness, so a tap past the limit shows its
    // own toast and does not add to the not-ready count. Only the second case adds 1.
    int notReady;
  } cases[] = {{3, "Ex1change1_Insufficient_Title", 0}, {0, "Tip_NoADFill", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    Model().challengeLevelVo.adGettimes = c.used;
    // The count lives in the item model across both passes, so the test compares the difference
    // and not the total.
    const int before = Items().GetSaveSignNoReadyCount();
    ChallengeTicketBuyViewLogic::Open();
    Step(10);
    ChallengeTicketBuyViewLogic* view = Find<ChallengeTicketBuyViewLogic>();
    ASSERT_NE(view, nullptr);
    view->OnClickSeeVideo();
    Step(2);
    Orv::TipViewLogic* tip = Find<Orv::TipViewLogic>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(TextOf(tip->TipLb), LocalizedLang::GetUIValueByKey(c.toast));
    EXPECT_EQ(Items().GetSaveSignNoReadyCount() - before, c.notReady);
    // The three tickets are the free ones given when the challenge opened; neither refused tap may
    // change them.
    EXPECT_EQ(Items().GetItemNum(kTicket), 3) << "no ticket without a video";
    tip->CloseView();
    view->CloseView();
    Step(5);
  }
}

TEST_F(ChallengeViewsTest, TheVersion2IconShowsTheStepOfTheNextLevelAndItsRedPoint) {
  struct Case {
    // Ten levels make a step, so after level 10 the next one belongs to step 2. While only step 1
    // is open, the text stays "1/3"; with step 2 open it becomes "2/3". A new step replaces the
    // numbers with "New!".
    int maxLevel, unlocked;
    bool newStep;
    // A ticket in hand, a video left or a coin buy left is enough for the red point. The third row
    // has only one coin buy left, the fourth only one video and the last only one ticket, so each
    // way is tried alone.
    int tickets, videosUsed, coinsUsed;
    std::string text;
    bool red;
  } cases[] = {
      {0, 1, false, 3, 0, 0, "1/3", true},
      {10, 1, false, 0, 3, 3, "1/3", false},  // the next level is on step 2, not open yet
      {10, 2, false, 0, 3, 2, "2/3", true},
      {25, 3, true, 0, 2, 3, "New!", true},
      {30, 3, false, 1, 3, 3, "3/3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ChallengeLevelVO& vo = Model().challengeLevelVo;
    vo.maxChallengeLevelId = c.maxLevel;
    vo.challengeStage = c.unlocked;
    vo.adGettimes = c.videosUsed;
    vo.coinGettimes = c.coinsUsed;
    Model().NewStepUnlock = c.newStep;
    SetCount(kTicket, c.tickets);
    auto* icon = Icon<ChallengeIconUIViewLogic>("Prefab/Home/Icons/ChallengeIconUIView");
    ASSERT_NE(icon, nullptr);
    // The state is written before init, because the text and the red point are read right after it
    // without a timer tick.
    icon->init();
    EXPECT_EQ(TextOf(icon->TimeText), c.text);
    EXPECT_EQ(Active(icon->RedPoint), c.red);
    // Each pass makes its own icon, so the old one is destroyed before the next state is written.
    engine::DestroyImmediate(&icon->gameObject());
  }
}

TEST_F(ChallengeViewsTest, TheVersion1IconCountsDownAndClosesThePeriodWhenItEnds) {
  ChallengeLevelVO& vo = Model().challengeLevelVo;
  vo.isOpen = true;
  // Six of the seven days have passed, which leaves 86400 seconds. The reset stamp lies 3600
  // seconds ahead, so the expected display is 82800 seconds, or 23 hours.
  vo.openTime = kNowSeconds - 6 * 86400;  // a day left of seven
  vo.lastResetTime = kNowSeconds + 3600;  // a reset stamp after now: the count-down starts there
  auto* icon = Icon<ChallengeLevelIconViewLogic>("Prefab/Home/Icons/ChallengeLevelIconView");
  ASSERT_NE(icon, nullptr);
  icon->init();
  EXPECT_EQ(TextOf(icon->TextTime), TimeUtils::GetTimeFormat(86400 - 3600));
  EXPECT_TRUE(icon->gameObject().activeSelf());
  // The clock jumps to one second past the end. Nothing changes until UPDATE_TIMER is sent,
  // because the icon notices the end on a tick.
  engine::Clock::SetNowMillis((kNowSeconds + 86400 + 1) * 1000, false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_FALSE(vo.isOpen) << "the first tick past the end closes version 1";
  EXPECT_FALSE(icon->gameObject().activeSelf());
}

TEST_F(ChallengeViewsTest, ThePointerArrowShowsFromTheSecondTickToTheFifthOncePerFiveLevels) {
  auto* icon = Icon<ChallengeIconUIViewLogic>("Prefab/Home/Icons/ChallengeIconUIView");
  ASSERT_NE(icon, nullptr);
  icon->init();
  // The player is at level 30: 30 - 26 = 4 is too few, while 30 - 25 = 5 is just enough. These two
  // values pin the boundary.
  Model().challengeLevelVo.LastOpenStageId = 26;
  icon->PlayAim(true);
  EXPECT_FALSE(icon->arrow.isShowArrow) << "level 30 is less than five past 26";
  Model().challengeLevelVo.LastOpenStageId = 25;
  icon->PlayAim(true);
  ASSERT_TRUE(icon->arrow.isShowArrow);
  EXPECT_EQ(Model().challengeLevelVo.LastOpenStageId, 30);
  // The new stamp must be in the saved text at once, not only in memory, or a restart would show
  // the arrow again too early.
  EXPECT_NE(Model().GetItem(std::string(ChallengeLevelModel::kLevelKey)).value_or("").find("\"LastOpenStageId\":30"),
            std::string::npos);
  engine::GameObject* arrow = icon->arrow.ArrowEffect.Get();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->transform().parent(), &icon->BtnImage->transform());
  ASSERT_NE(arrow->GetComponent<engine::Image>(), nullptr) << "the arrow's effect template draws its picture";
  EXPECT_EQ(arrow->GetComponent<engine::Image>()->sprite.name(), "effect_xinshouyindao_jiantou_wu_pic");
  // Each entry is the state after one tick: hidden after the first, visible after the second to
  // the fourth, hidden again at the fifth, which also clears isShowArrow.
  const bool shownAfter[] = {false, true, true, true, false};
  for (int tick = 0; tick < 5; ++tick) {
    SCOPED_TRACE(tick + 1);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
    EXPECT_EQ(arrow->activeSelf(), shownAfter[tick]);
  }
  EXPECT_FALSE(icon->arrow.isShowArrow);
  // The stamp now equals the current level, so the distance is 0 and the request is refused.
  icon->PlayAim(true);
  EXPECT_FALSE(icon->arrow.isShowArrow) << "not again before five more levels";
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// Adds helpers for the entry pop-up, which lists the rivals of one level together with the player.
// It inherits the opened challenge at level 30 and the view helpers.
class EnterChallengeAlertTest : public ChallengeViewsTest {
 protected:
  // Loads the default stage before the lookup and hands out a copy of the row, so the pop-up's
  // data does not point into the model's table. An unknown level gives null.
  static std::shared_ptr<GameCsvData> Row(int levelId) {
    Model().LoadDefaultStage();
    GameCsvData* row = Model().GetChallengeRow(levelId);
    return row ? std::make_shared<GameCsvData>(*row) : nullptr;
  }
  EnterChallengeAlertViewLogic* OpenFor(int levelId, engine::Action confirm = {}) {
    auto data = EnterChallengeAlertViewLogic::DataForLevel(Row(levelId), std::move(confirm));
    return Open<EnterChallengeAlertViewLogic>(data);
  }
  // Reads the scores in the order shown, so a test can compare that order with a sorted copy.
  static std::vector<int> ShownScores(const EnterChallengeAlertViewLogic& v) {
    std::vector<int> out;
    for (const ChallengeRankVO& e : v.shownList) out.push_back(e.currentScore);
    return out;
  }
};

TEST_F(EnterChallengeAlertTest, TheListSortsRivalsAndThePlayerAndPinsAFarOwnRow) {
  // A best score of 0 means never played, so the player has no entry and only six rivals are
  // listed. 100000 takes first place, and 1 falls behind all six to rank 7, where the own row is
  // out of sight and is pinned.
  struct Case {
    int best;
    int rank;  // 0: not in the list
    bool pinned;
  } cases[] = {{0, 0, false}, {100000, 1, false}, {1, 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    // The player's entry is stored in the rivals' list, so both the scores and the lists must go,
    // or the next pass would start with the previous best.
    Model().stageScoreDic.clear();
    Model().challengeRobots.clear();
    if (c.best) Model().SetChallengeScore(1, c.best);
    EnterChallengeAlertViewLogic* view = OpenFor(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->TitleText), "Level 1");
    EXPECT_EQ(TextOf(view->BtnText), "-1");
    EXPECT_EQ(SpriteOf(view->TicketIcon), "ui_challenge_new_ticket_small");
    EXPECT_EQ(view->shownList.size(), c.best ? 7u : 6u);
    std::vector<int> scores = ShownScores(*view), sorted = scores;
    // Sorting through reverse iterators puts the highest score first, which is the order the list
    // must already have.
    std::sort(sorted.rbegin(), sorted.rend());
    EXPECT_EQ(scores, sorted) << "best first";
    EXPECT_EQ(view->challengeRank, c.rank);
    EXPECT_EQ(view->challengeScore, c.best);
    EXPECT_EQ(view->SelfRankItem->gameObject().activeSelf(), c.pinned);
    EXPECT_EQ(view->RankList->ItemCount(), static_cast<int>(view->shownList.size()));
    EXPECT_EQ(Model().challengeRobots.at(1).size(), c.best ? 7u : 6u) << "the player's entry is kept with the rivals";
    if (c.pinned) {
      // Rank 7 is index 6. A userId of -1 marks the player's entry, which keeps it apart from the
      // rivals numbered from 0.
      ChallengeRankItemLogic* own = view->RankList->GetItem(6)->GetComponent<ChallengeRankItemLogic>();
      EXPECT_EQ(own->data().userId, -1);
      EXPECT_EQ(own->ScoreText->color, ChallengeRankItemLogic::kSelfColour);
      view->ScrollArea->set_verticalNormalizedPosition(0);  // scrolled to the foot: the own row in sight
      Step(1);
      // The listener is called by hand after the scroll. With the real row visible, the pinned
      // copy must go, or the player would appear twice.
      view->ScrollRectListener();
      EXPECT_FALSE(view->SelfRankItem->gameObject().activeSelf());
    }
    ChallengeRankItemLogic* first = view->RankList->GetItem(0)->GetComponent<ChallengeRankItemLogic>();
    EXPECT_TRUE(first->RankImage->gameObject().activeSelf());
    EXPECT_EQ(SpriteOf(first->RankImage), "ui_challenge_rank_gold");
    // The fourth row is the first without a medal picture, so it must show its rank as text.
    ChallengeRankItemLogic* fourth = view->RankList->GetItem(3)->GetComponent<ChallengeRankItemLogic>();
    EXPECT_FALSE(fourth->RankImage->gameObject().activeSelf());
    EXPECT_EQ(TextOf(fourth->RankText), "4");
    view->CloseView();
    Step(5);
  }
}

// The pop-up hides the home screen only: the top bar keeps the request of the map beneath it, so the
// coins and gems stay in sight; leaving withdraws the home request and touches no one's top-bar request.
TEST_F(EnterChallengeAlertTest, ItHidesOnlyTheHomeScreenAndLeavesTheTopBarAlone) {
  // The counters are created before the pop-up opens, so they cover its entry and its exit. Both
  // kinds of top-bar push are counted, since either one would replace the map's request.
  EventCounter topPushes(static_cast<int>(UserEventType::TOP_PUSH_SUB_LIST));
  EventCounter topPushesAtOnce(static_cast<int>(UserEventType::TOP_PUSH_SUB_LIST_IMMEDIATELY));
  EventCounter topPops(static_cast<int>(UserEventType::TOP_POP_SUB_LIST));
  EventCounter topAdds(static_cast<int>(UserEventType::TOP_ADD_SUB_UPDATE));
  EventCounter homePushes(static_cast<int>(UserEventType::MAIN_PUSH_SUB_UPDATE));
  EventCounter homePops(static_cast<int>(UserEventType::MAIN_POP_SUB_UPDATE));
  EnterChallengeAlertViewLogic* view = OpenFor(1);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(homePushes.count, 1);
  view->OnClickClose();
  Step(30);
  ASSERT_EQ(Find<EnterChallengeAlertViewLogic>(), nullptr);
  EXPECT_EQ(homePops.count, 1);
  EXPECT_EQ(topPushes.count + topPushesAtOnce.count, 0);
  EXPECT_EQ(topPops.count, 0);
  EXPECT_EQ(topAdds.count, 0);
}

TEST_F(EnterChallengeAlertTest, ConfirmRunsTheOpenersCallbackAndALevelWithoutARowListsNoOne) {
  int confirmed = 0;
  EnterChallengeAlertViewLogic* view = OpenFor(2, engine::Action::Forever([&] { ++confirmed; }, "confirm"));
  ASSERT_NE(view, nullptr);
  view->OnClickConfirm();
  Step(30);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(Find<EnterChallengeAlertViewLogic>(), nullptr);

  // A null row is valid input: the pop-up still opens, with an empty list and rank 0.
  auto data = EnterChallengeAlertViewLogic::DataForLevel(nullptr, {});
  view = Open<EnterChallengeAlertViewLogic>(data);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->shownList.empty());
  EXPECT_EQ(view->challengeRank, 0);
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(ChallengeViewsTest, TheGoHomeAlertStaysOrLeavesForTheMapBehindTheLogo) {
  // A value other than 0 is stored so that both outcomes can be seen: staying leaves the 4,
  // quitting resets it to 0.
  engine::PlayerPrefs::SetInt(ChallengeGoHomeAlert::kTapNextKey, 4);
  ChallengeGoHomeAlert* alert = Open<ChallengeGoHomeAlert>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(TextOf(alert->QuitText), "Leave");
  EXPECT_TRUE(alert->TicketIcon->gameObject().activeSelf()) << "version 2 shows the ticket";
  alert->OnClickStay();
  Step(30);
  EXPECT_EQ(Find<ChallengeGoHomeAlert>(), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ChallengeGoHomeAlert::kTapNextKey, 0), 4) << "staying changes nothing";

  EventCounter closeGame(static_cast<int>(CustomEvent::EventTypeVal::CLOSE_GAME));
  alert = Open<ChallengeGoHomeAlert>();
  ASSERT_NE(alert, nullptr);
  // Type and scene are set to values that quitting must change, so the checks below cannot pass on
  // leftovers.
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  GameConst::GAME_SCENE = GameSceneType::MainScene;
  alert->OnClickQuit();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ChallengeGoHomeAlert::kTapNextKey, 0), 0);
  // The preference is reset at the tap itself, while the end of the level and the request for the
  // map wait for the alert's exit and the logo, hence the forty frames.
  Step(40);
  EXPECT_EQ(closeGame.count, 1) << "the level screen ends once the alert has gone";
  EXPECT_EQ(GameViewLogicData::m_Instance().m_gameCsvType, GameCSVType::MainLine);
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::ChallengeScene);
  EXPECT_EQ(Model().requestedMap, "ChallengeLevelNewViewLogic") << "back to the map once the logo covers the screen";
}

TEST_F(ChallengeViewsTest, TheHelpClosesOnTheFirstBackdropTapAndRunsItsCallback) {
  int closed = 0;
  auto data = std::make_shared<ChallengeHelpViewData>();
  data->CloseCallBack = engine::Action::Forever([&] { ++closed; }, "closed");
  ChallengeHelpViewLogic* help = Open<ChallengeHelpViewLogic>(data);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(TextOf(help->BeatLevelsText), "Beat the levels");
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the entry clip has ended";
  help->OnClickBackdrop();
  // The callback must run once per opening, so a second tap during the exit may not start another
  // close.
  help->OnClickBackdrop();  // during the exit: nothing more
  Step(30);
  EXPECT_EQ(Find<ChallengeHelpViewLogic>(), nullptr);
  EXPECT_EQ(closed, 1);

  // Without its clips the entry and the exit complete at once.
  help = Open<ChallengeHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  // Removing the animation component leaves no clip end to wait for. The view must still close,
  // here within two frames, or it would stay open for good.
  engine::DestroyImmediate(help->anim.Get());
  help->OnClickBackdrop();
  Step(2);
  EXPECT_EQ(Find<ChallengeHelpViewLogic>(), nullptr);
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(ChallengeViewsTest, TheSlotLockShowsTheOneRewardAndItsTaskAndRefreshesTheMapWhenClaimed) {
  int refreshed = 0;
  auto data = std::make_shared<ChallengeSlotLockViewData>();
  // One reward of 50 coins should give exactly one cell in the panel, labelled "x50".
  data->itemRewardList = {ItemRewardVO(1001, 50)};
  data->Text = "Finish the tasks of area 2 to use this decoration.";
  data->Callback = engine::Action::Forever([&] { ++refreshed; }, "refresh");
  ChallengeSlotLockViewLogic* view = Open<ChallengeSlotLockViewLogic>(data);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->SucceedImage->gameObject().activeSelf()) << "English shows the picture";
  EXPECT_FALSE(view->SucceedText->gameObject().activeSelf());
  EXPECT_EQ(TextOf(view->UnlockText), data->Text);
  EXPECT_EQ(TextOf(view->ClaimText), LocalizedLang::GetUIValueByKey("Claim_sign"));
  ASSERT_EQ(view->RewardsPanel->childCount(), 1u);
  auto* cell = view->RewardsPanel->GetChild(0)->gameObject().GetComponent<CommonReceiveRewardsItemLogic>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->textNum->text, "x50");
  // Claiming closes the view and runs the callback once, which is how the map behind it learns to
  // refresh.
  view->OnClickClaim();
  Step(10);
  EXPECT_EQ(Find<ChallengeSlotLockViewLogic>(), nullptr);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(ChallengeViewsTest, TheRewardBubbleShowsItsRewardAndPreviewsASkinOnlyOnceItsTaskIsDone) {
  ChallengeHelpViewLogic* parent = Open<ChallengeHelpViewLogic>();  // any open view loads the sprites
  ASSERT_NE(parent, nullptr);
  const IChallengeRewardVO* skinRow = nullptr;
  const IChallengeRewardVO* itemRow = nullptr;
  // Picks one skin row and one row of another kind from the loaded rewards, keeping the last match
  // of each. Rows without rewards are skipped because the first reward is read to tell the kind.
  for (const IChallengeRewardVO* row : Model().newRewardVos) {
    if (row->RewardList().empty()) continue;
    (row->RewardList()[0].itemType == ItemRewardType::Cosplay ? skinRow : itemRow) = row;
  }
  ASSERT_NE(skinRow, nullptr);
  ASSERT_NE(itemRow, nullptr);
  ASSERT_GT(skinRow->task_day, 0) << "the pack's skin reward waits for a town task";
  engine::GameObject* made = engine::Layout::Instantiate("Prefab/Challenge/ChallengeGiftPreview", &canvas->transform());
  ASSERT_NE(made, nullptr);
  auto* bubble = made->GetComponent<ChallengeGiftPreviewLogic>();
  // One bubble is initialised twice, first with an item and then with a skin, so the second Init
  // must also switch the preview icon back on.
  bubble->Init(itemRow, parent);
  EXPECT_FALSE(bubble->PreviewIcon->activeSelf());
  EXPECT_EQ(bubble->RewardIcon->transform().localScale().x, 0.8f) << "version 2 keeps the bubble upright, the icon smaller";
  EXPECT_EQ(made->transform().localPosition().y, 10);
  bubble->OnPreview();
  EXPECT_TRUE(ChallengeGiftPreviewLogic::cosplayIds().empty()) << "an item has nothing to preview";
  bubble->Init(skinRow, parent);
  EXPECT_TRUE(bubble->PreviewIcon->activeSelf());
  bubble->OnPreview();
  Step(2);
  Orv::TipViewLogic* tip = Find<Orv::TipViewLogic>();
  ASSERT_NE(tip, nullptr) << "the task is not done: a toast, no preview";
  EXPECT_NE(TextOf(tip->TipLb).find("area "), std::string::npos);
  // The list of skins to preview is static and outlives the bubble, so an unfinished task must
  // leave it empty.
  EXPECT_TRUE(ChallengeGiftPreviewLogic::cosplayIds().empty());
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(ChallengeViewsTest, AWatchedVideoGivesATicketWithinTheDayAndRunsTheSureCallback) {
  // The platform is chosen before the messenger and the SDK are set up, and the test video is made
  // ready before the tap. Without a ready video the tap ends in the toast tested earlier.
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  SDKManager::CreateSDKMessenger(&engine::GameObject::Create("GameCamera"));  // the native answers' receiver
  SDKManager::Instance().InitSDK();
  Orv::NativeBridge::Instance().ads.rewardReady = true;  // the test network answers "completed"
  SetCount(kTicket, 0);
  int sure = 0;
  ChallengeTicketBuyViewLogic::Open(engine::Action::Forever([&] { ++sure; }, "sure"));
  Step(10);
  ChallengeTicketBuyViewLogic* view = Find<ChallengeTicketBuyViewLogic>();
  ASSERT_NE(view, nullptr);
  view->OnClickSeeVideo();
  // The vector must match in full, so one tap may ask the native side for only one video.
  EXPECT_EQ(Orv::NativeBridge::Instance().CallsOf(Orv::NativeBridge::kAdsBridge, "showRewardVideo"),
            std::vector<std::string>{"showRewardVideo(19)"});
  // The ticket comes with the network's answer, so frames are stepped before the counts are read.
  // With no tickets at the start, the result is exactly 1, and 3 - 1 = 2 videos remain.
  Step(20);
  EXPECT_EQ(Items().GetItemNum(kTicket), 1);
  EXPECT_EQ(Model().GetADtimes(), 2) << "one of the day's three videos used";
  EXPECT_EQ(sure, 1);
}

}  // namespace
}  // namespace yelvo::test
