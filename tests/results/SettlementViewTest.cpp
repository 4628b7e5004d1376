// The word-game-only build's results screen and level menu: the dog, the enter sequence and its busy
// buttons, the advert coins, the star flights into the box bar, the box opened at set-up and its
// sequence, and the way on to the next level or the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "home/CommonRewardViewLogic.h"
#include "home/GameSingleSettingViewLogic.h"
#include "platform/SDKManager.h"
#include "player/CsvDataCached.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "level/GameStageSettingViewLogic.h"
#include "results/ResultsTest.h"
#include "results/SettlementViewLogic.h"
#include "results/UILevelMainLogic.h"
#include "support/OpenView.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

constexpr int kStar = static_cast<int>(EItemID::ComboStar);
GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }
ItemDataModel& Items() { return *ObjectManager::GetInstance().itemDataModel; }

class SettlementViewTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    // The stage is the one to play next, so a screen opened from this state reports level 7 as
    // just won. The box id has to match a row given to SetBoxes for the bar to have a size.
    Progress().gameDataVO->stage = 8;
    Progress().gameDataVO->StarBoxId = 1001;
  }
  // A fresh fixture for the next case of a table.
  void Fresh() {
    // Ends the world gtest set up, or the one of the previous case, and starts another. The last
    // one is left standing for gtest's own TearDown, so the two calls stay paired.
    TearDown();
    SetUp();
  }
  // Sets an absolute amount by applying the difference: with 5 owned, OwnStars(2) changes the
  // count by -3. An equal amount makes no change call at all.
  static void OwnStars(int n) {
    const int have = Items().GetItemNum(kStar);
    if (n != have) Items().ChangeItemNum(kStar, n - have, EItemChgReason::None, false);
  }
  // Opens the screen after a level that collected `won` stars (already added to what the player owns).
  SettlementViewLogic* Open(int won, std::vector<ItemVO> rewards = {}) {
    // The count goes into the model before the view opens, because the screen takes it over and
    // resets it to 0 while it is set up. OwnStars and SetBoxes have to run before this too, since
    // a full box is decided and paid during set-up.
    Progress().curStageRewardComostarCount = won;
    auto data = std::make_shared<SettlementViewData>();
    data->rewardList = std::move(rewards);
    SettlementViewLogic::Open(data);
    return OpenView<SettlementViewLogic>();
  }
  // A dead handle gives a visible placeholder, so a comparison fails with a readable message
  // instead of a crash.
  static std::string Text(const engine::Handle<engine::Text>& t) { return t.Get() ? t->text : "<none>"; }
  static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
  template <class T>
  static bool Active(const engine::Handle<T>& h) {
    return h.Get() && h->gameObject().activeSelf();
  }
};

// Brackets the length of the jump: still running after 1.4 s, over by 1.6 s. The further 5 s show
// that idling does not run out into another state.
TEST_F(SettlementViewTest, DogJumpsForItsClipThenIdlesUntilTheScreenCloses) {
  SettlementViewLogic* view = Open(0);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->m_dogStateMachine);
  EXPECT_EQ(view->m_dogStateMachine->GetCurStateType(), StateType::JieSuanBeginState);
  StepSeconds(1.4f);
  EXPECT_EQ(view->m_dogStateMachine->GetCurStateType(), StateType::JieSuanBeginState);
  StepSeconds(0.2f);
  EXPECT_EQ(view->m_dogStateMachine->GetCurStateType(), StateType::JieSuanIdleState);
  StepSeconds(5.0f);
  EXPECT_EQ(view->m_dogStateMachine->GetCurStateType(), StateType::JieSuanIdleState);
}

TEST_F(SettlementViewTest, LabelShowsTheLevelJustWonAndStarsComeFromTheLevelModel) {
  OwnStars(2);
  // The two sources disagree on purpose, 2 in the model against 9 in the reward list, so the
  // assertion tells which one was used.
  SettlementViewLogic* view = Open(2, {ItemVO(kStar, 9)});
  EXPECT_EQ(Text(view->levelText), "level 7");
  EXPECT_EQ(view->m_AwardStarNum, 2) << "the level's own count wins over the list";
  EXPECT_EQ(Progress().curStageRewardComostarCount, 0);
  EXPECT_TRUE(ObjectManager::GetInstance().userDataModel->IsOpenStarBox());
}

// Each duration is bracketed by about 0.05 s on either side. With stars won, 4.11 s, the buttons
// are still busy at about 4.05 s and free at about 4.15 s.
TEST_F(SettlementViewTest, ButtonsStayBusyForTheEnterSequence) {
  struct Case {
    const char* name;
    bool hasRow;
    int owned, won;
    float seconds;
  } cases[] = {
      {"no box row", false, 3, 3, 1.0f},
      {"no stars at all", true, 0, 0, 1.0f},
      {"stars owned, none won", true, 3, 0, 2.51f},
      {"stars won", true, 3, 2, 4.11f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // The empty string leaves the table without rows, so box 1001 has no row although the player
    // owns stars. The sequence is then as short as with no stars.
    SetBoxes(c.hasRow ? R"({"id":1001,"Count":10,"reward":"1001|50"})" : "");
    OwnStars(c.owned);
    SettlementViewLogic* view = Open(c.won);
    ASSERT_NE(view, nullptr);
    StepSeconds(c.seconds - 0.06f);
    EXPECT_TRUE(view->m_IsPlayAnim);
    // Both presses fall inside the sequence and must be dropped, not queued: no video is requested
    // here, and the view is still the open one at the end of the case.
    view->OnNextClick();
    view->OnAdClick();
    EXPECT_TRUE(Calls("SDKManager.ShowRewardVdeo").empty());
    EXPECT_FALSE(Active(view->AdButton));
    StepSeconds(0.1f);
    EXPECT_FALSE(view->m_IsPlayAnim);
    EXPECT_TRUE(Active(view->AdButton));
    EXPECT_FALSE(Active(view->NextButton));
    StepSeconds(1.2f);
    EXPECT_TRUE(Active(view->NextButton)) << "the small next button follows the advert button";
    EXPECT_EQ(OpenView<SettlementViewLogic>(), view) << "presses during the sequence did not close it";
  }
}

// Only a positive number replaces the default. "40" pays 40, while an empty text, a word and a
// negative number each fall back to 25. Label, payment and reward view are compared with the same
// figure.
TEST_F(SettlementViewTest, AdvertPaysOneParsedAmountShownOnTheLabel) {
  struct Case {
    const char* constant;
    int coins;
  } cases[] = {{"", 25}, {"40", 40}, {"forty", 25}, {"-5", 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constant);
    Fresh();
    // Set before the screen opens, since the label already shows the amount right after opening.
    SetConstant("ADVideoRewardCoinNum", c.constant);
    SDKManager::Instance().rewardVideoReady = true;
    const int before = Coins();
    SettlementViewLogic* view = Open(0);
    EXPECT_EQ(Text(view->AdAwardNum), std::to_string(c.coins));
    // Gets past the 1.0 s enter sequence of a screen without stars. An earlier press would be
    // ignored.
    StepSeconds(1.1f);
    view->OnAdClick();
    ASSERT_EQ(Calls("SDKManager.ShowRewardVdeo"), std::vector<std::string>{"SDKManager.ShowRewardVdeo(4)"});
    // The coins are paid from the video's result, not from the click, so the balance is compared
    // only after this call.
    SDKManager::Instance().FinishRewardVideo(true);
    EXPECT_EQ(Coins(), before + c.coins);
    auto* reward = OpenView<CommonRewardViewLogic>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetViewData<CommonRewardViewData>()->rewardVo.num, c.coins);
  }
}

TEST_F(SettlementViewTest, FailedOrMissingAdvertPaysNothing) {
  SetConstant("ADVideoRewardCoinNum", "40");
  const int before = Coins();
  SettlementViewLogic* view = Open(0);
  // The handle turns null once the view is destroyed, which makes the closing testable without
  // touching the raw pointer afterwards.
  const engine::Handle<SettlementViewLogic> h(view);
  StepSeconds(1.1f);
  view->OnAdClick();  // no video ready: a toast only
  EXPECT_NE(OpenView<Orv::TipViewLogic>(), nullptr);
  EXPECT_TRUE(Calls("SDKManager.ShowRewardVdeo").empty());
  EXPECT_EQ(h.Get(), view);
  SDKManager::Instance().rewardVideoReady = true;
  // The second press works because the first, without a video, left the screen open and its
  // buttons usable.
  view->OnAdClick();
  SDKManager::Instance().FinishRewardVideo(false);
  StepSeconds(0.3f);
  EXPECT_EQ(h.Get(), nullptr) << "a failed advert goes on like Next";
  EXPECT_EQ(Coins(), before);
}

// The bar starts at the stars owned minus the stars won, but not below 0: 8 - 3 gives 5/10, and 2
// - 4 gives 0/10. At the end the text may exceed the box, 11/10, while the slider stops at 1.
TEST_F(SettlementViewTest, StarsFlyIntoTheBarAndOnlyTheFirstArrivalMovesIt) {
  struct Case {
    const char* name;
    int count, ownedAfter, won;
    std::string start, end;
    float startValue, endValue;
    bool opens;
  } cases[] = {
      {"plain box", 10, 8, 3, "5/10", "8/10", 0.5f, 0.8f, false},
      {"start never below 0", 10, 2, 4, "0/10", "2/10", 0.0f, 0.2f, false},
      {"full box overshoots its size", 10, 11, 4, "7/10", "11/10", 0.7f, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SetBoxes(R"({"id":1001,"Count":10,"reward":"2001|1;1001|50"},{"id":1002,"Count":20,"reward":"1001|60"})");
    OwnStars(c.ownedAfter);
    const int coins = Coins();
    SettlementViewLogic* view = Open(c.won);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_StarBoxIsFull, c.opens);
    // The number shown is that of the 1001 entry, the coins, even though another item stands
    // before it in the reward text.
    EXPECT_EQ(view->m_BoxRewardNum, 50);
    EXPECT_EQ(Text(view->boxRewardText), "x50");
    EXPECT_EQ(Coins(), coins + (c.opens ? 50 : 0)) << "a full box is paid at set-up";
    // Opening a box moves the player on to the next row during set-up. The bar on this screen
    // still counts against the old box of 10, as the texts below show.
    EXPECT_EQ(Progress().gameDataVO->StarBoxId, c.opens ? 1002 : 1001);
    StepSeconds(0.2f);
    EXPECT_EQ(Text(view->StarProgress), c.start);
    EXPECT_FLOAT_EQ(view->StarSlider->GetSliderValue(), c.startValue);
    // About 1.97 s after opening, exactly one star has landed. The rest follow within the next 2
    // s.
    StepSeconds(0.5f + 1.067f + 0.2f);
    EXPECT_EQ(view->starsFlown, 1);
    StepSeconds(2.0f);
    EXPECT_EQ(view->starsFlown, c.won);
    // The first arrival takes the bar straight to its end value, so later stars add to starsFlown
    // but not to sliderMoves.
    EXPECT_EQ(view->sliderMoves, 1);
    EXPECT_EQ(Text(view->StarProgress), c.end);
    EXPECT_NEAR(view->StarSlider->GetSliderValue(), c.endValue, 1e-4);
    StepSeconds(1.0f);
    EXPECT_EQ(view->NodeType, c.opens ? 1 : 0) << "a full bar shakes and opens the box";
  }
}

// Star k takes list k % 3, so stars 0 and 3 share the first list and stars 2 and 5 the third. The
// way is the start, the list's points and the target, hence two more points than the list holds.
TEST_F(SettlementViewTest, StarWayPointsRepeatEveryThreeStars) {
  SettlementViewLogic* view = Open(0);
  engine::Transform& from = view->StarParent->transform();
  engine::Transform& to = view->StarIcon->transform();
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const auto& list = k % 3 == 0 ? view->Star1PathList : k % 3 == 1 ? view->Star2PathList : view->Star3PathList;
    const auto path = view->GetStarPath(from, to, k);
    ASSERT_EQ(path.size(), list.size() + 2);
    EXPECT_EQ(path[1], list[0]->transform().position());
    EXPECT_EQ(path.back(), to.position());
  }
}

TEST_F(SettlementViewTest, BoxOpensOnlyAfterAMainLineLevel) {
  SetBoxes(R"({"id":1001,"Count":5,"reward":"1001|50"})");
  // Six stars against a box of five would open it after a main-line level. Under the Challenge
  // type no coins are paid and the stars are not spent.
  OwnStars(6);
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  const int coins = Coins();
  SettlementViewLogic* view = Open(0);
  EXPECT_FALSE(view->m_StarBoxIsFull);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Items().GetItemNum(kStar), 6);
  StepSeconds(0.2f);
  EXPECT_TRUE(Active(view->StarSliderAnim.Get())) << "the panel still shows the progress";
}

TEST_F(SettlementViewTest, FullBoxSequenceEndsOnTheFullScreenButtonAndTheRewardView) {
  SetBoxes(R"({"id":1001,"Count":10,"reward":"1001|50"})");
  // The box is exactly full and no star was won on this level, so no flights delay the opening.
  OwnStars(10);
  SettlementViewLogic* view = Open(0);
  const engine::Handle<SettlementViewLogic> h(view);
  ASSERT_TRUE(view->m_StarBoxIsFull);
  StepSeconds(0.2f);
  EXPECT_EQ(view->NodeType, 0);
  EXPECT_FALSE(Active(view->BoxComplete));
  StepSeconds(0.2f);
  EXPECT_TRUE(Active(view->BoxComplete)) << "the shake starts 0.01 s after the panel without stars";
  ASSERT_NE(view->BoxAnimCopy.Get(), nullptr);
  ASSERT_NE(view->OpenBoxAnim.Get(), nullptr);
  // A handle is needed because the copy is destroyed when it lands. Its own place is read now,
  // before the flight moves it onto the closed box.
  const engine::Handle<engine::GameObject> copy(view->BoxAnimCopy.Get());
  const engine::Vector3 copyHome = copy->transform().position();
  const engine::Vector3 boxAt = view->BoxIcon->transform().position();
  // Goes one frame at a time, for at most 1.2 s, to stop on the very frame the node type changes.
  // A longer step would find the copy well on its way and fail the distance check below.
  for (int i = 0; i < 60 && view->NodeType == 0; ++i) StepSeconds(0.02f);
  ASSERT_EQ(view->NodeType, 1);
  // The copy of the opening box starts on the closed box and flies to its own place, where the real
  // opening box shows.
  const float way = (copyHome - boxAt).Magnitude();
  // The tolerance below is a tenth of this distance, so the two places have to be clearly apart
  // for the check to mean anything.
  EXPECT_GT(way, 1);
  EXPECT_LT((copy->transform().position() - boxAt).Magnitude(), 0.1f * way) << "at most a frame on its way";
  // The real opening box is transparent while the copy flies and turns opaque at the landing, so
  // that the two are not seen together.
  EXPECT_FLOAT_EQ(view->OpenBoxAnim->GetComponent<engine::CanvasGroup>()->alpha, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(copy.Get(), nullptr) << "the copy goes when it lands";
  EXPECT_FLOAT_EQ(view->OpenBoxAnim->GetComponent<engine::CanvasGroup>()->alpha, 1);
  StepSeconds(0.4f);
  EXPECT_TRUE(Active(view->openBoxNode.Get()));
  EXPECT_TRUE(view->m_IsPlayFullAnim);
  view->OnNextClick();
  view->OnFullNextClick();  // ignored while the box opens
  // If either press above had counted, a reward view would be open by now. The check for none
  // below relies on that.
  StepSeconds(2.1f);
  EXPECT_TRUE(Active(view->fullNextButton));
  EXPECT_FALSE(view->m_IsPlayFullAnim);
  EXPECT_EQ(OpenView<CommonRewardViewLogic>(), nullptr);
  EXPECT_TRUE(view->m_IsPlayAnim) << "only the full-screen button leads on";
  // Pressed twice in a row: the screen stays, and the reward view it opened carries the box's 50.
  // Coins were already paid at set-up, so this step only shows them.
  view->OnFullNextClick();
  view->OnFullNextClick();
  auto* reward = OpenView<CommonRewardViewLogic>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->GetViewData<CommonRewardViewData>()->rewardVo.num, 50);
  EXPECT_EQ(h.Get(), view);
  // The reward view's callback is what closes the results screen and starts the next level.
  // Comparing the whole list of calls also proves that the level was entered just once.
  reward->GetViewData<CommonRewardViewData>()->callBack();
  Step(1);
  EXPECT_EQ(h.Get(), nullptr);
  EXPECT_EQ(Calls("GameViewLogic.OnEnter"), std::vector<std::string>{"GameViewLogic.OnEnter(8)"});
}

TEST_F(SettlementViewTest, BoxBubbleWaitsForTheEnterSequenceAndAnyPressHidesIt) {
  SetBoxes(R"({"id":1001,"Count":10,"reward":"1001|50"})");
  SettlementViewLogic* view = Open(0);
  view->BoxOnDown();
  EXPECT_FALSE(Active(view->BubbleNode.Get())) << "ignored while the screen enters";
  // Clears the 1.0 s sequence of a screen without stars, after which the same press is accepted.
  StepSeconds(1.2f);
  view->BoxOnDown();
  EXPECT_TRUE(Active(view->BoxBubble));
  EXPECT_FALSE(Active(view->ThemeBubble));
  // The release is sent through the theme's handler, which has to hide the box's bubble as well.
  view->BoxThemeOnUp();
  EXPECT_FALSE(Active(view->BoxBubble));
}

TEST_F(SettlementViewTest, FullScreenButtonBeforeAnyBoxClosesAtOnce) {
  SettlementViewLogic* view = Open(0);
  const engine::Handle<SettlementViewLogic> h(view);
  // No box has opened and no time has passed, yet this button closes the screen within a frame. It
  // does not wait for the enter sequence as the small buttons do.
  view->OnFullNextClick();
  Step(1);
  EXPECT_EQ(h.Get(), nullptr);
}

// The stage decides the way on: 8 has a row and starts the game, 100000 has none and leads to the
// menu. The two call counts are checked together, so opening both would fail.
TEST_F(SettlementViewTest, NextStartsTheFollowingLevelOrOpensTheMenu) {
  struct Case {
    const char* name;
    int stage;
    bool menu;
  } cases[] = {{"a row follows", 8, false}, {"all levels played", 100000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Progress().gameDataVO->stage = c.stage;
    SettlementViewLogic* view = Open(0);
    const engine::Handle<SettlementViewLogic> h(view);
    StepSeconds(1.1f);
    view->OnNextClick();
    // Closing is delayed: the screen is still there 0.1 s after the press and gone by 0.2 s.
    StepSeconds(0.1f);
    EXPECT_EQ(h.Get(), view);
    StepSeconds(0.1f);
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(Calls("UILevelMainLogic.OnEnter").size(), c.menu ? 1u : 0u);
    EXPECT_EQ(Calls("GameViewLogic.OnEnter").size(), c.menu ? 0u : 1u);
  }
}

// ---------------------------------------------------------------- level menu

class LevelMenuTest : public SettlementViewTest {
 protected:
  UILevelMainLogic* OpenMenu() {
    Orv::ViewManager::Instance().ShowView<UILevelMainLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    return OpenView<UILevelMainLogic>();
  }
  // The page that holds the stage has to be loaded before the lookup, whose key is the stage file
  // name, an underscore and the page number. The result is null for a stage without a row, which
  // callers use to find the last level.
  static std::shared_ptr<GameCsvData> Row(int stage) {
    CsvDataCached::LoadGamePlayData(GameDataModel::PageOf(stage));
    return CsvDataCached::GetCsvLineData<GameCsvData>(
        Progress().stageFileName() + "_" + std::to_string(GameDataModel::PageOf(stage)), stage);
  }
};

TEST_F(LevelMenuTest, LabelUsesTheRowsLevelIdAndFollowsStageUpdates) {
  auto row = Row(8);
  ASSERT_NE(row, nullptr);
  const int32_t id = row->level_id;
  // Changes the cached row itself, which the menu reads too. With 42 in place of the real id, the
  // label proves that it shows level_id and not the stage number 8.
  row->level_id = 42;
  UILevelMainLogic* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->LevelText->text, "Level 42");
  // Puts the real id back into the shared row. The event alone must then refresh the label, as the
  // menu is not reopened.
  row->level_id = id;
  Progress().gameDataVO->stage = 9;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::STAGE_UPDATE, {});
  EXPECT_EQ(menu->LevelText->text, "Level " + std::to_string(Row(9)->level_id));
}

// The window in the middle shows the landscape of the board colour in play (the pack had none of the five).
TEST_F(LevelMenuTest, TheWindowShowsThePictureOfTheBoardColour) {
  // Has to run before the colour table is read. The first level of each band then stands for the
  // whole band, and a hard level is added because its colour comes from its flag.
  CrossTools::InitMainColor();
  std::vector<GameCsvData> stages;
  for (const auto& [firstLevel, style] : CrossTools::levelColorTab()) {
    GameCsvData stage;
    stage.level_id = firstLevel;
    stages.push_back(stage);
  }
  ASSERT_GE(stages.size(), 2u) << "the pack's colour bands";
  GameCsvData hard;
  hard.isHardLevel = 1;  // red
  stages.push_back(hard);
  for (const GameCsvData& stage : stages) {
    // The style is chosen before the menu opens, since the picture is checked right after opening.
    CrossTools::InitCurStageStyle(stage);
    const std::string colour = CrossTools::GetColor();
    SCOPED_TRACE(colour);
    UILevelMainLogic* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->WindowScene.Get(), nullptr);
    EXPECT_EQ(menu->WindowScene->sprite.name(), colour + "_main_window");
    EXPECT_TRUE(menu->WindowScene->sprite.IsKnown()) << "its picture is in the pack";
    // Closes the menu and gives it two frames to go, so that the next colour is checked on a newly
    // opened one.
    Orv::ViewManager::Instance().CloseView(&menu->gameObject(), false);
    Step(2);
  }
}

TEST_F(LevelMenuTest, OpeningLetsTheHomePopUpQueueGoOn) {
  // Listens before the menu opens, because the event is sent during opening. The full list is
  // compared, so a second event would fail as well.
  Listen({static_cast<int>(UserEventType::MAIN_AUTO_POP_SHOW)});
  OpenMenu();
  EXPECT_EQ(events, std::vector<std::string>{"1063:" + engine::EventData(engine::EventData::List{false, true, false}).ToString()});
}

TEST_F(LevelMenuTest, PlayButtonAppearsHalfwayAndStartsTheStage) {
  UILevelMainLogic* menu = OpenMenu();
  const engine::Handle<UILevelMainLogic> h(menu);
  EXPECT_FALSE(menu->PlayBtn->gameObject().activeSelf());
  StepSeconds(0.54f);
  EXPECT_TRUE(menu->PlayBtn->gameObject().activeSelf());
  EXPECT_EQ(menu->m_dogStateMachine->GetCurStateType(), StateType::IdleState);
  // Hides the button at once, but the level starts only after kStartDelay. The checks 0.1 s before
  // and 0.1 s after that moment bracket it.
  menu->GoToGame();
  EXPECT_FALSE(menu->PlayBtn->gameObject().activeSelf());
  StepSeconds(UILevelMainLogic::kStartDelay - 0.1f);
  EXPECT_TRUE(Calls("GameViewLogic.OnEnter").empty());
  StepSeconds(0.2f);
  EXPECT_EQ(Calls("GameViewLogic.OnEnter"), std::vector<std::string>{"GameViewLogic.OnEnter(8)"});
  EXPECT_EQ(h.Get(), nullptr);
}

TEST_F(LevelMenuTest, WithoutARowThePlayButtonOnlyAsksToWait) {
  // Walks up from stage 8 until a stage has no row, so the test does not depend on how many levels
  // the pack holds. The label for the stage after it is the last row's level id plus one.
  int last = 8;
  while (Row(last + 1)) ++last;
  Progress().gameDataVO->stage = last + 1;
  UILevelMainLogic* menu = OpenMenu();
  EXPECT_EQ(menu->LevelText->text, "Level " + std::to_string(Row(last)->level_id + 1));
  StepSeconds(0.6f);
  menu->GoToGame();
  EXPECT_NE(OpenView<Orv::TipViewLogic>(), nullptr);
  // Long enough to show that no delayed start was set off: the menu, its button and the empty call
  // list are unchanged.
  StepSeconds(1.0f);
  EXPECT_EQ(OpenView<UILevelMainLogic>(), menu);
  EXPECT_TRUE(menu->PlayBtn->gameObject().activeSelf());
  EXPECT_TRUE(Calls("GameViewLogic.OnEnter").empty());
}

TEST_F(LevelMenuTest, RewardFlightsEndOnThePlayButton) {
  UILevelMainLogic* menu = OpenMenu();
  engine::Transform* seen = nullptr;
  // The target is read inside the callback, while the event is being handled. A later event that
  // carries a number instead of a callback clears the target again.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SIGNIN_PROP_FLY,
                                              engine::Action::Forever([&] { seen = UILevelMainLogic::FlyTarget(); }));
  EXPECT_EQ(seen, &menu->PlayBtn->transform());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SIGNIN_PROP_FLY, engine::EventData(3));
  EXPECT_EQ(UILevelMainLogic::FlyTarget(), nullptr);
}

// The menu's settings button opens the settings pop-up of the build.
TEST_F(LevelMenuTest, TheSettingsButtonOpensTheBuildsSettingsPopUp) {
  for (const GameConstType build : {GameConstType::SUB, GameConstType::MAIN}) {
    SCOPED_TRACE(static_cast<int>(build));
    // Removes the menu and pop-up of the previous build first, so that a pop-up found below can
    // only come from this pass. The build type is set before the menu opens.
    Orv::ViewManager::Instance().CloseAllView();
    Step(2);
    GameConst::GAME_TYPE = build;
    UILevelMainLogic* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->OnClickSet();
    Step(2);
    // Each build must open its own pop-up and not the other one, so both are checked on each pass.
    EXPECT_EQ(OpenView<GameSingleSettingViewLogic>() != nullptr, build == GameConstType::SUB);
    EXPECT_EQ(OpenView<GameStageSettingViewLogic>() != nullptr, build == GameConstType::MAIN);
  }
}

}  // namespace
}  // namespace yelvo::test
