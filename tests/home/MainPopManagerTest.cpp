// The home pop-up queue: order, merging of requests, the three-per-visit limit, replacement, the 0.8 s
// delay behind the touch blocker, the refusals and the end of a visit.
#include "home/MainPopManager.h"

#include "activities/MailModel.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePreviewViewLogic.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "home/HomeTest.h"
#include "support/EventCounter.h"
#include "seasonevents/SignInViewLogic.h"
#include "home/MainPopModel.h"
#include "platform/UserTagModel.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/UserDataModel.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "shop/UserADDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryManager.h"
#include "ui/TipViewLogic.h"

namespace yelvo::test {
namespace {

using Id = MainPopId;

// Drives the home pop-up queue by hand: a test queues requests with AddMainPop, asks for a turn
// with PopShowUpdate, and reads the outcome from Opened(), popNum and an entry's showNum. An entry
// is due while showNum is above 0; opening it brings the number down and raises popNum. A counted
// view on the screen makes the queue refuse the turn, so tests close that view before asking
// again. Later tests call CheckPopIdValue and OpenPopView directly, to see when an id is due and
// what its opening records.
class MainPopManagerTest : public HomeTest {
 protected:
  // The order list must be built before a turn is asked for, since ids outside it are never
  // picked. The scene must be MAIN, or PopShowUpdate refuses, as the "not at home" case shows.
  void SetUp() override {
    HomeTest::SetUp();
    Queue().InitAutoBoardOrderConfig();
    Queue().currentSceneType = CurrentSceneType::MAIN;
  }
  // Fields not named here keep MainPopCheckData's own defaults. The merge test relies on that:
  // `other` stays -1, which marks a request made here without further changes.
  static MainPopCheckData Req(Id id, bool forced = false, int replaceIdx = 0, MainPopType type = MainPopType::DEFALUT) {
    MainPopCheckData d(id);
    d.isForcePop = forced;
    d.replaceIdx = replaceIdx;
    d.popType = type;
    return d;
  }
};

// The order list decides, not the order of queueing: WHEEL is queued first, yet DINING_CAR is
// picked.
TEST_F(MainPopManagerTest, TheBuiltInOrderIsUsedWithoutRowsAndPicksTheFirstDueId) {
  ASSERT_EQ(Queue().m_PopOrderList.size(), 37u);
  EXPECT_EQ(Queue().m_PopOrderList.front().popId, Id::REMOVE_ADS_LimitedGift);
  EXPECT_EQ(Queue().m_PopOrderList.back().popId, Id::RICHMAN);
  Queue().AddMainPop(Req(Id::WHEEL), 0);
  Queue().AddMainPop(Req(Id::DINING_CAR), 0);
  Queue().AddMainPop(Req(Id::HALLOWEEN), 0);  // not in the order: queued, never shown
  // Asking for the id spends nothing: the turn that follows still opens the same entry.
  EXPECT_EQ(Queue().PopShowUpdatePopId(), Id::DINING_CAR);
  Queue().PopShowUpdate(false);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"DiningCarViewLogic,state=0"}));
  // The dining car's own screen is a counted view: nothing opens over it until it closes.
  ASSERT_NE(Find<DiningCarViewLogic>(), nullptr);
  Queue().PopShowUpdate(false);
  EXPECT_EQ(Queue().popNum, 1);
  Find<DiningCarViewLogic>()->CloseView();
  // Between them these two turns spend the wheel: its showNum falls to 0 and popNum goes from 1 to
  // 2, though Opened() gains no line for it. HALLOWEEN stays due at 1, as no row of the order
  // leads to it.
  Queue().PopShowUpdate(false);
  Queue().PopShowUpdate(false);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"DiningCarViewLogic,state=0"}));
  EXPECT_EQ(Queue().popDic.get(Id::WHEEL)->showNum, 0);
  EXPECT_EQ(Queue().popDic.get(Id::HALLOWEEN)->showNum, 1);
  EXPECT_EQ(Queue().popNum, 2);
}

// The stored request has replaceIdx 1, and the second arrives with 1 or 0. Only the smaller index
// takes the stored request's place; with equal indexes the stored one stays, and a forced request
// of another popType raises showNum from 1 to 2.
TEST_F(MainPopManagerTest, RequestsOfAQueuedIdMergeAsDesigned) {
  struct Case {
    const char* name;
    MainPopCheckData second;
    int showNum;
    // Tells which request survived: 1 was set on the first, -1 is the default the second still
    // carries.
    int other;
    int replaceIdx;
  } cases[] = {
      {"ordinary, equal replaceIdx: the stored request stays", Req(Id::EXCHANGE, false, 1), 1, 1, 1},
      {"forced, same kind: not due twice", Req(Id::EXCHANGE, true, 1), 1, 1, 1},
      {"forced, other kind: due once more", Req(Id::EXCHANGE, true, 1, MainPopType::TIME), 2, 1, 1},
      {"smaller replaceIdx replaces the request", Req(Id::EXCHANGE, false, 0), 1, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the queue, so that the entry of the case before does not merge with this one.
    Queue().ExitUpdatePopList();
    // Forced and of the default popType, so the second case matches it in kind and the third, with
    // TIME, does not.
    MainPopCheckData first = Req(Id::EXCHANGE, true, 1);
    first.state = 1;
    first.other = 1;
    Queue().AddMainPop(first, 0);
    Queue().AddMainPop(c.second, 0);
    const MainPopData* e = Queue().popDic.get(Id::EXCHANGE);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->showNum, c.showNum);
    EXPECT_EQ(e->popData.other, c.other);
    EXPECT_EQ(e->popData.replaceIdx, c.replaceIdx);
  }
}

// With equal replaceIdx the stored request stays, but a forced newcomer turns it into a forced one
// and fills the fields still unset: `other` becomes 7 and strategyGroupIdx 1. strategyOpenIdx was
// already 3, so the newcomer's 9 is dropped.
TEST_F(MainPopManagerTest, AForcedRequestFillsTheStoredBlanks) {
  MainPopCheckData first = Req(Id::PREFERENTIAL_GIFT_GOLD);
  first.strategyOpenIdx = 3;
  Queue().AddMainPop(first, 0);
  MainPopCheckData forced = Req(Id::PREFERENTIAL_GIFT_GOLD, true);
  forced.other = 7;
  forced.strategyGroupIdx = 1;
  forced.strategyOpenIdx = 9;
  Queue().AddMainPop(forced, 0);
  const MainPopCheckData& stored = Queue().popDic.get(Id::PREFERENTIAL_GIFT_GOLD)->popData;
  EXPECT_TRUE(stored.isForcePop);
  EXPECT_EQ(stored.other, 7);
  EXPECT_EQ(stored.strategyGroupIdx, 1);
  EXPECT_EQ(stored.strategyOpenIdx, 3);
}

// SIGN, DINING_CAR and FURNITURE use up the three ordinary openings of the visit. On the next turn
// ICE_GIFT and PIG_BANK lose their showNum without opening, and the same call goes on to the
// forced SLOTMACHINE, so no turn is wasted on the dropped ones.
TEST_F(MainPopManagerTest, AfterThreePerVisitOnlyForcedEntriesOpenInTheSameCall) {
  for (Id id : {Id::SIGN, Id::DINING_CAR, Id::FURNITURE, Id::ICE_GIFT, Id::PIG_BANK}) Queue().AddMainPop(Req(id), 0);
  Queue().AddMainPop(Req(Id::SLOTMACHINE, true), 0);
  Queue().PopShowUpdate(false);
  // The sign-in is a real counted pop-up: nothing opens over it until it closes.
  ASSERT_EQ(Opened(), (std::vector<std::string>{"SignInViewLogic"}));
  Queue().PopShowUpdate(false);
  EXPECT_EQ(Opened().size(), 1u) << "nothing opens over the sign-in";
  ASSERT_NE(Find<SignInViewLogic>(), nullptr);
  Find<SignInViewLogic>()->CloseView();
  Queue().PopShowUpdate(false);
  ASSERT_EQ(Opened().size(), 2u);
  ASSERT_NE(Find<DiningCarViewLogic>(), nullptr) << "the dining car's screen, counted too";
  Find<DiningCarViewLogic>()->CloseView();
  Queue().PopShowUpdate(false);
  ASSERT_EQ(Opened().size(), 3u);
  // The furniture pop-up is a real counted view: with no furniture product in the catalogue it closes by
  // itself, and only then may the queue go on.
  EXPECT_EQ(Opened().back(), "FurnitureGiftViewLogic,state=0");
  Step(10);
  Queue().PopShowUpdate(false);  // ICE_GIFT and PIG_BANK dropped, the forced slot machine opens
  EXPECT_EQ(Opened().back(), "SlotMachineViewLogic");
  EXPECT_EQ(Queue().popDic.get(Id::ICE_GIFT)->showNum, 0);
  EXPECT_EQ(Queue().popDic.get(Id::PIG_BANK)->showNum, 0);
  // Three ordinary openings and the forced one make 4; the two dropped entries are not counted.
  EXPECT_EQ(Queue().popNum, 4);
  // The six entries have by now opened or been dropped, so the queue reports its end. With the
  // sign-in still due, as in RefusalsChangeNothing, the same question gives false.
  EXPECT_TRUE(Queue().IsShowPopOver());
}

// A refused turn must cost nothing: the sign-in keeps showNum 1 and popNum stays 0, so it can
// still open once the obstacle has gone.
TEST_F(MainPopManagerTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    void (*set)();
  } cases[] = {
      {"CanPop off", [] { Queue().CanPop = false; }},
      {"not at home", [] { Queue().currentSceneType = CurrentSceneType::STAGE; }},
      {"a story plays", [] { VxStoryManager::Instance().isStorying = true; }},
      {"a guide is due", [] { GuideManager::Instance().HasOpenGuide = true; }},
      {"a guide plays", [] { GuideManager::Instance().playCmd = std::make_shared<Orv::CmdSequence>(); }},
      {"a toast answers the player",
       [] {
         auto tip = std::make_shared<Orv::TipViewData>("Sent to your browser:\nyelvo.example/app", 3.0f);
         // Merely showing a toast does not hold the queue: under the advert's toast in PopUpsTest
         // the next pop-up opens as soon as the rating closes.
         tip->holdsThePopUps = true;
         Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(tip, Orv::ViewManager::ViewLayer::MESSAGE, false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases change state in shared singletons, so the fixture is rebuilt for each. Tearing
    // down first keeps the calls paired with the SetUp and TearDown that the test framework makes
    // around the whole test.
    TearDown();
    SetUp();
    // Queued before the obstacle is set, so that the refusal tested is that of PopShowUpdate and
    // not of AddMainPop.
    Queue().AddMainPop(Req(Id::SIGN), 0);
    c.set();
    Queue().PopShowUpdate(false);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Queue().popNum, 0);
    EXPECT_EQ(Queue().popDic.get(Id::SIGN)->showNum, 1);
    EXPECT_FALSE(Queue().IsShowPopOver());
  }
}

TEST_F(MainPopManagerTest, TheDelayedFormOpensAfterPointEightSecondsBehindTheBlocker) {
  Queue().AddMainPop(Req(Id::SIGN), 0);
  Queue().AddMainPop(Req(Id::DINING_CAR), 0);
  Queue().PopShowUpdate(true);
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  // isCanPop is not the CanPop switch of the refusal test: it drops while a delayed opening waits
  // and comes back when the wait ends.
  EXPECT_FALSE(Queue().isCanPop);
  EXPECT_TRUE(vm.GetTouchMaskVisible());
  vm.SetTouchMaskVisible(false);  // ignored while the queue holds the blocker
  EXPECT_TRUE(vm.GetTouchMaskVisible());
  Queue().PopShowUpdate(false);  // refused while waiting
  int frames = 0;
  // The bound of 40 frames, 2 s of game time, ends the loop if the timer never fires.
  while (Opened().empty() && frames < 40) {
    Step(1, 0.05f);
    ++frames;
  }
  EXPECT_EQ(Opened(), (std::vector<std::string>{"SignInViewLogic"}));
  // The first frame after scheduling only clears the timer's first-frame mark; 16 frames of 0.05 s follow.
  EXPECT_EQ(frames, 17);
  EXPECT_TRUE(Queue().isCanPop);
  Step(10);  // the sign-in's own entry animation holds the mask a moment
  EXPECT_FALSE(vm.GetTouchMaskVisible());
  // Only the sign-in counts: the turn asked for during the wait neither opened nor used up the
  // dining car.
  EXPECT_EQ(Queue().popNum, 1);
}

// A pop-up opened by another road while the delayed one waits keeps the stage: the waiting one stays due,
// uncounted, and opens when asked again after that view has closed, never over it.
TEST_F(MainPopManagerTest, TheDelayedFormWaitsForAPopUpThatOpenedMeanwhile) {
  Queue().AddMainPop(Req(Id::SIGN), 0);
  Queue().PopShowUpdate(true);
  // Shown straight through the ViewManager, not by the queue, so it appears neither in Opened()
  // nor in popNum.
  Orv::ViewManager::Instance().ShowView<DiningCarViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  ASSERT_NE(Find<DiningCarViewLogic>(), nullptr);
  // 20 frames of 0.05 s make 1 s, enough for the 0.8 s delay to run out while the other view is
  // still open.
  Step(20, 0.05f);
  EXPECT_TRUE(Opened().empty()) << "nothing opens over the other pop-up";
  // The wait is over although nothing opened; were the flag left down, the later turn would be
  // refused.
  EXPECT_TRUE(Queue().isCanPop);
  EXPECT_EQ(Queue().popNum, 0);
  EXPECT_EQ(Queue().popDic.get(Id::SIGN)->showNum, 1);
  Find<DiningCarViewLogic>()->CloseView();
  Step(2);
  Queue().PopShowUpdate(false);  // as the home screen does on MAIN_POP_CLOSE_SHOW
  EXPECT_EQ(Opened(), (std::vector<std::string>{"SignInViewLogic"}));
  EXPECT_EQ(Queue().popNum, 1);
}

// The preview goes ahead of the queued sign-in and stays outside the visit's count: popNum is
// still 0 after it opens, and the sign-in remains due.
TEST_F(MainPopManagerTest, ANewlyOpenedChallengeShowsItsPreviewFirst) {
  Queue().AddMainPop(Req(Id::SIGN), 0);
  Models().challengeLevelModel->ChallengeIsNewOpen = true;
  Queue().PopShowUpdate(false);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"ChallengePreviewViewLogic"}));
  // 0 means marked today, so opening the preview has already saved its sign under 46.
  EXPECT_EQ(Models().mainPopModel->CheckPopSign(46), 0);
  EXPECT_EQ(Queue().popNum, 0);
  // The preview is a real pop-up now: the queue waits for it, and its close lets the queue go on.
  Step(10);
  auto* preview = Find<ChallengePreviewViewLogic>();
  ASSERT_NE(preview, nullptr);
  Queue().PopShowUpdate(false);
  EXPECT_EQ(Opened().back(), "ChallengePreviewViewLogic") << "nothing else while the preview is open";
  // Listening starts just before the close, so the count of 1 belongs to that close alone.
  EventCounter goOn(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
  preview->OnClickClose();
  Step(30);
  EXPECT_EQ(Find<ChallengePreviewViewLogic>(), nullptr);
  EXPECT_EQ(goOn.count, 1) << "the close asks the home screen to go on with the queue";
  Queue().PopShowUpdate(false);  // what the home screen does on that event
  EXPECT_EQ(Opened().back(), "SignInViewLogic");
}

// The second value of an order row limits where its id may open: 1 is passed over in the challenge
// scene, and 2 is accepted there. WHEEL, with 0, stands last and is not reached in either scene,
// so its rule is not tested here.
TEST_F(MainPopManagerTest, TheScreenRuleFollowsTheChallengeScene) {
  Queue().m_PopOrderList = {{Id::SIGN, 1}, {Id::DINING_CAR, 2}, {Id::WHEEL, 0}};
  for (Id id : {Id::SIGN, Id::DINING_CAR, Id::WHEEL}) Queue().AddMainPop(Req(id), 0);
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  EXPECT_EQ(Queue().PopShowUpdatePopId(), Id::DINING_CAR);
  GameConst::GAME_SCENE = GameSceneType::MainScene;
  EXPECT_EQ(Queue().PopShowUpdatePopId(), Id::SIGN);
  // The scene is a static value shared by the whole program, so it is put back for the tests that
  // follow.
  GameConst::GAME_SCENE = GameSceneType::None;
}

// ExitUpdatePopList resets the whole visit at once: the queued entries, the count, the CanPop
// switch and the model's visit marks. The lines before it disturb all four, so that each reset can
// be seen.
TEST_F(MainPopManagerTest, LeavingTheTownEndsTheVisit) {
  Queue().AddMainPop(Req(Id::SIGN), 0);
  Queue().PopShowUpdate(false);
  Models().mainPopModel->MarkPopClose(3);
  Queue().CanPop = false;
  Queue().ExitUpdatePopList();
  EXPECT_EQ(Queue().popDic.size(), 0u);
  EXPECT_EQ(Queue().popNum, 0);
  EXPECT_TRUE(Queue().CanPop);
  EXPECT_TRUE(Models().mainPopModel->MarkPopCheck(3));
  Queue().AddMainPop(Req(Id::SIGN), 0);  // due again in the next visit
  EXPECT_EQ(Queue().PopShowUpdatePopId(), Id::SIGN);
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// OpenPopView returns true here even though the panel's layout cannot be loaded: the result tells
// that the request was handed on, not that a view appeared.
TEST_F(MainPopManagerTest, TheTaskPopUpAsksTheTaskPanelItself) {
  {
    ExpectErrors quiet;  // the data pack has no task panel layout yet
    EXPECT_TRUE(Queue().OpenPopView(MainPopCheckData(MainPopId::TASK)));
  }
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskViewLogic.Show"), std::vector<std::string>{"TaskViewLogic.Show"})
      << "the panel's own entry, not a note of the queue";
  EXPECT_TRUE(Opened().empty());
}

// The piggy bank and the two remove-ads offers are due by their own records.
TEST_F(MainPopManagerTest, TheBankAndTheAdvertOffersAreDueByTheirRecords) {
  // A request with popId None means not due; otherwise the answer is ready to be handed to
  // OpenPopView, state included.
  const auto due = [](Id id) { return Queue().CheckPopIdValue(id, MainPopType::DEFALUT); };
  Models().userTagModel->InitModel();  // the catalogue is the player's tag's
  SetPiggyBank(false);
  EXPECT_EQ(due(Id::PIG_BANK).popId, Id::None) << "a closed bank";
  SetPiggyBank(true);
  EXPECT_EQ(due(Id::PIG_BANK).popId, Id::PIG_BANK) << "never shown";
  EXPECT_EQ(due(Id::PIG_BANK).state, 0);
  Models().mainPopModel->SavePopSign(static_cast<int32_t>(Id::PIG_BANK));
  EXPECT_EQ(due(Id::PIG_BANK).popId, Id::None) << "shown today";
  // This request overrides the sign saved today, and state 1 sets such a showing apart from the
  // ordinary one with state 0.
  Models().piggyBankModel->SetAutoOpenView(true);
  EXPECT_EQ(due(Id::PIG_BANK).popId, Id::PIG_BANK) << "the bank asks to be shown again";
  EXPECT_EQ(due(Id::PIG_BANK).state, 1);
  Queue().OpenPopView(due(Id::PIG_BANK));
  EXPECT_FALSE(Models().piggyBankModel->AutoOpenView()) << "opening clears the request";
  EXPECT_EQ(Opened().back(), "PiggyBankShowViewLogic,state=1");

  UserADDataModel& ads = *Models().userADDataModel;
  Models().userDataModel->userDataVo.lastRegisterTime = kNowSeconds;  // one interstitial suffices today
  EXPECT_EQ(due(Id::REMOVE_ADS).popId, Id::None) << "no interstitial yet";
  ads.SetCurDayInterstitialCount();
  EXPECT_EQ(due(Id::REMOVE_ADS).popId, Id::None) << "no remove-ads product in this catalogue";
  for (auto [id, type] : {std::pair{10, 4}, std::pair{16, 18}}) {
    IShopItem r;
    r.id = id;
    r.type = type;
    r.device = "android";
    r.userTag = "all";
    r.timer = 3600;
    StaticDataManager::GetInstance().ShopList.list.push_back(r);
  }
  // The lists built earlier do not hold the new rows; both are emptied before the reload so that
  // it starts from the enlarged catalogue.
  Models().shopDataModel->localJsonShopList.clear();
  ProductModel::Instance().shopList.clear();
  Models().shopDataModel->ResetReload();
  EXPECT_EQ(due(Id::REMOVE_ADS).popId, Id::REMOVE_ADS);
  ads.RecordTodayPopAdsView(UserADDataModel::REMOVE_ADS);
  EXPECT_EQ(due(Id::REMOVE_ADS).popId, Id::None) << "once a day";

  GameDataModel& progress = *Models().gameDataModel;
  if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
  // Set before the first check, so that opening the gift view is the only thing that changes
  // between the two answers.
  progress.gameDataVO->stage = 40;
  EXPECT_EQ(due(Id::REMOVE_ADS_LimitedGift).popId, Id::None) << "the gift was never opened";
  ads.OpenNoAdsLimitedGiftView();
  EXPECT_EQ(due(Id::REMOVE_ADS_LimitedGift).popId, Id::REMOVE_ADS_LimitedGift);
  EXPECT_TRUE(ads.CanShowLimitedNoAdsIcon());
}

TEST_F(MainPopManagerTest, TheExchangeMarksItsDayOnlyWhenQueuedAtHomeAndThePizzaShopGetsItsState) {
  // CheckPopSign answers 1 for an id never signed and 0 for one signed today.
  const auto sign = [] { return Models().mainPopModel->CheckPopSign(static_cast<int32_t>(Id::EXCHANGE)); };
  MainPopCheckData fromResults(Id::EXCHANGE);
  fromResults.other = 1;
  Queue().OpenPopView(fromResults);
  EXPECT_EQ(sign(), 1) << "queued by the results screen: no mark";
  Queue().OpenPopView(MainPopCheckData(Id::EXCHANGE));
  EXPECT_EQ(sign(), 0) << "queued at home: marked today";

  MainPopCheckData takeaway(Id::TAKEAWAY);
  takeaway.state = 1;
  Queue().OpenPopView(takeaway);
  EXPECT_EQ(Models().mainPopModel->CheckPopSign(static_cast<int32_t>(Id::TAKEAWAY)), 0);
  const TakeawayViewLogic* view = nullptr;
  // The list holds handles; an empty one gives a null pointer, which dynamic_cast passes on as
  // null, so it is skipped.
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<const TakeawayViewLogic*>(h.Get())) view = v;
  ASSERT_NE(view, nullptr);
  const auto data = view->GetViewData<TakeawayViewData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->state, 1) << "the request's state reaches the view";
}

TEST_F(MainPopManagerTest, TheMailGuideIsRaisedOnlyWhileAValidMailWaits) {
  MailModel& mails = *ObjectManager::GetInstance().mailModel;
  GameDataModel& game = *ObjectManager::GetInstance().gameDataModel;
  if (!game.gameDataVO) game.gameDataVO = std::make_shared<Orv::GameDataVO>();
  // Stage 5 lies between the two trigger levels used below: 9 is not reached yet, 3 already is.
  game.GetGameDataVO(GameCSVType::MainLine)->stage = 5;
  EventCounter guide(static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION));
  Queue().PopGuide();
  EXPECT_EQ(guide.count, 0) << "an empty mailbox";

  IMailVO later;  // not yet due: stage 9
  later.MailID = 70;
  later.TriggerType = 1;
  later.TriggerLevel = 9;
  mails.AddMailVOToSqlite_activity(later);
  Queue().PopGuide();
  EXPECT_EQ(guide.count, 0) << "only a mail not yet due";

  // The copy keeps TriggerType 1, so apart from its id only the level differs from the mail that
  // raised nothing.
  IMailVO due = later;
  due.MailID = 71;
  due.TriggerLevel = 3;
  mails.AddMailVOToSqlite_activity(due);
  Queue().PopGuide();
  EXPECT_EQ(guide.payloads, std::vector<std::string>{"8"}) << "the mail function";

  // Mail 70 still waits for stage 9, so with 71 claimed no valid mail is left and the count stays
  // at 1.
  mails.recordClaimMailID(71);
  Queue().PopGuide();
  EXPECT_EQ(guide.count, 1) << "a claimed mail is no longer valid";
}

}  // namespace
}  // namespace yelvo::test
