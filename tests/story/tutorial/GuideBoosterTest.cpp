// The boosters' unlock: the stage rule read from "LevelFunOpenCondition" (also when the constant is
// empty or broken), and the badge's flight, whose end shows the button and starts the booster's guide.
#include <gtest/gtest.h>

#include "GuideTestSupport.h"
#include "UiCanvas.h"
#include "core/StaticDataManager.h"
#include "core/UserConfigModel.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "platform/SDKManager.h"
#include "story/tutorial/GuideOverlays.h"

namespace yelvo::test {
namespace {

// Entries are split at "|" and their parts at ",". A key that is not listed gives 0 without an
// error, while a broken entry for the asked key, or a blank condition, logs one error and falls
// back to the built-in stage: 8 for 2001, 4 for 2002, 6 for 2003 and 0 for others. So
// "2001,x|2002,5" asked for 2002 gives 5 quietly, but "2001,8|2002,four|2003,6" gives 4 with an
// error.
TEST(BoosterStageRuleTest, TheConditionGivesEachBoosterItsStageAndABrokenOneTheShippedStage) {
  struct Case {
    const char* name;
    const char* condition;
    const char* key;
    int want;
    int errors;
  } cases[] = {
      {"the shipped stages", "2001,8|2002,4|2003,6", "2002", 4, 0},
      {"the last entry", "2001,8|2002,4|2003,6", "2003", 6, 0},
      {"a key not listed needs no stage", "2001,8|2002,4|2003,6", "2005", 0, 0},
      {"the first entry of a key wins", "2002,9|2002,2", "2002", 9, 0},
      {"stage 0 is a stage", "2002,0", "2002", 0, 0},
      {"white space around the parts", " 2002 , 5 ", "2002", 5, 0},
      {"an empty entry is passed over", "2001,8||2002,5", "2002", 5, 0},
      {"a broken entry of another key is passed over", "2001,x|2002,5", "2002", 5, 0},
      {"an empty condition", "", "2002", 4, 1},
      {"a blank condition", "  ", "2001", 8, 1},
      {"a stage that is not a number", "2001,8|2002,four|2003,6", "2002", 4, 1},
      {"no stage", "2003,", "2003", 6, 1},
      {"no comma", "2003", "2003", 6, 1},
      {"three parts", "2001,8,9", "2001", 8, 1},
      {"a negative stage", "2001,-8", "2001", 8, 1},
      {"a broken entry of a key without a shipped stage", "2005,x", "2005", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each round, so the count belongs to one case.
    LogCounter errors(engine::LogType::Error);
    EXPECT_EQ(GuideManager::RequiredStageOf(c.condition, c.key), c.want);
    EXPECT_EQ(errors.count, c.errors);
  }
}

// Reads the built-in text through the same function as a configured condition, so its format is
// exercised along with its numbers.
TEST(BoosterStageRuleTest, ThePackUnlocksTheBoostersAtStagesItsLevelsReach) {
  // The shipped pack: the hint first, then the finger, then the lightning, all within the first levels.
  EXPECT_EQ(GuideManager::RequiredStageOf(GuideManager::kBoosterStages, "2002"), 4);
  EXPECT_EQ(GuideManager::RequiredStageOf(GuideManager::kBoosterStages, "2003"), 6);
  EXPECT_EQ(GuideManager::RequiredStageOf(GuideManager::kBoosterStages, "2001"), 8);
}

// Gives each of the three boosters the parts an unlock needs: a guide row, a guide script and a
// button on the normal layer. The guide manager finds its own way from the booster id to these, so
// the ids, file names and button names here have to match what it looks for.
class GuideBoosterTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    // The screen size is set before the canvas is made, so the layout and the flight positions are
    // the same on each run.
    engine::Screen::SetSize(640, 1136);
    const UiSpace space = CreateMainUiSpace();
    Orv::ViewManager::Instance().InitViewManager(space.canvas, &engine::GameObject::Create("GameRoot"));
    panel = &engine::GameObject::Create("Boosters", &Orv::ViewManager::Instance().normal->transform(), true);
    std::vector<GuideData> rows;
    for (const auto& [id, file] : std::vector<std::pair<int, std::string>>{
             {2001, "Guide_Lightning"}, {2002, "Guide_Hint"}, {2003, "Guide_Finger"}}) {
      GuideData r = Row(id, file, GuideStartType::NewFunction);
      // The row's sub type carries the booster id, as the row is a new-function guide for that
      // booster.
      r.SubType = id;
      rows.push_back(r);
      const char* name = id == 2001 ? "Shandian" : id == 2002 ? "Tishi" : "Shouzhi";
      engine::GameObject& b = engine::GameObject::Create(name, &panel->transform(), true);
      // The size matters to the landing test, which expects offsets of half of 90, that is 45.
      b.rectTransform()->set_sizeDelta({90, 90});
      // Places the buttons at x = -200, 0 and 200 for 2001, 2002 and 2003, so they do not overlap.
      b.rectTransform()->set_anchoredPosition({static_cast<float>(id - 2002) * 200, -500});
    }
    // Each script waits for a touch, and the tests give none, so a guide that has started is still
    // the playing one when a test checks playCmdName.
    Start(rows, {{"Guide_Lightning", "AwaitTouchCmd\n"}, {"Guide_Hint", "AwaitTouchCmd\n"}, {"Guide_Finger", "AwaitTouchCmd\n"}});
    Step(2);
  }
  static engine::GameObject* Button(const char* name) { return engine::GameObject::FindGlobal(name); }
  engine::GameObject* panel = nullptr;
};

TEST_F(GuideBoosterTest, TheGateFollowsTheConstantTextAndTheStage) {
  struct Case {
    const char* name;
    const char* condition;  // null: the constant is absent
    int stage;
    // A booster opens when the stage reaches its number, equality included. With the built-in
    // stages at stage 6, 2001 needs 8 and stays closed, 2002 needs 4 and 2003 needs 6, which gives
    // {false, true, true}.
    std::vector<bool> open;  // 2001, 2002, 2003 asked in that order, every unlock guide played
  } cases[] = {
      {"absent: the shipped stages, stage 3", nullptr, 3, {false, false, false}},
      {"absent: the shipped stages, stage 6", nullptr, 6, {false, true, true}},
      {"the pack's text at stage 8", "2001,8|2002,4|2003,6", 8, {true, true, true}},
      {"all at stage 1", "2001,1|2002,1|2003,1", 1, {true, true, true}},
      {"empty: the shipped stages", "", 4, {false, true, false}},
      {"a broken hint entry: its shipped stage", "2001,1|2002,x|2003,1", 3, {true, false, true}},
      {"an unlisted booster is open", "2001,20", 2, {false, true, true}},
  };
  // With these guides listed as played, the answer depends on the stage alone. Otherwise a booster
  // that has just reached its stage would still answer closed while its unlock is due.
  Guide().mGuideModel.GuideVO.list = {"Guide_Lightning", "Guide_Hint", "Guide_Finger"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is kept between rounds, so each case either sets the constant or erases it. An
    // absent constant and an empty text are separate cases, though both lead to the built-in
    // stages.
    auto& store = StaticDataManager::GetInstance().userConfigModel->userConstantConfig;
    if (c.condition) store.insert_or_assign("LevelFunOpenCondition", std::string(c.condition));
    else store.erase("LevelFunOpenCondition");
    SetStage(c.stage);
    // The empty and broken texts log errors here, and the count is not checked; the rule test
    // above does that.
    LogCounter quiet(engine::LogType::Error);
    std::vector<bool> open;
    for (const char* key : {"2001", "2002", "2003"}) open.push_back(Guide().GetOpenState(key));
    EXPECT_EQ(open, c.open);
    EXPECT_FALSE(Guide().mStageFunOpen.has_value()) << "no unlock is due once its guide has played";
  }
}

TEST_F(GuideBoosterTest, TheBadgeLandsOnTheButtonAndOnlyItsLandingStartsTheGuide) {
  SDKManager::Instance().gameConfig["LevelFunOpenCondition"] = "2001,8|2002,4|2003,6";
  // Stage 4 is exactly what the hint needs, and its guide has not played yet, so the unlock is
  // due.
  SetStage(4);
  // Fetched while the button is still showing; the same pointer then serves to follow it through
  // being hidden and shown again.
  engine::GameObject* hint = Button("Tishi");
  ASSERT_NE(hint, nullptr);
  // More than a question: with the unlock due it answers closed and leaves the button hidden. It
  // has to come before ENTER_STAGE, which then starts the badge.
  EXPECT_FALSE(Guide().GetOpenState("2002"));
  EXPECT_FALSE(hint->activeSelf()) << "the hint waits for its unlock";
  Raise(UserEventType::ENTER_STAGE);
  GuideViewLogic* view = Guide().GuideView();
  ASSERT_NE(view, nullptr);
  engine::GameObject* badge = view->OpenBtnBg.Get();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_TRUE(view->NewFuncBg->activeSelf());
  engine::GameObject* sparkle = view->OpenEffect.Get();
  ASSERT_NE(sparkle, nullptr) << "the pack's sparkle plays behind the badge";
  EXPECT_EQ(sparkle->parent(), view->NewFuncBg.Get());
  EXPECT_TRUE(sparkle->activeSelf());
  // Taken before the badge moves and kept for the checks during and after the flight.
  const engine::Vector3 landing = GuideViewLogic::BadgeLandingPoint(*badge, *hint);
  // The badge grows in and waits (1.5 s), then flies (0.8 s): until it lands the guide waits.
  Step(22, 0.1f);
  // The whole way takes 1.5 + 0.8 = 2.3 s, so at 2.2 s the badge has 0.1 s left. That is why the
  // scale and position below are compared with wide tolerances.
  EXPECT_TRUE(badge->activeSelf()) << "still flying after 2.2 s";
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_TRUE(Guide().playCmdName.empty()) << "the guide waits for the landing";
  EXPECT_NEAR(badge->transform().localScale().x, 0.5f, 0.1f);
  EXPECT_NEAR(badge->transform().localPosition().x, landing.x, 40.0f) << "on its way to the button";
  // Brings the total to 2.5 s, past the landing at 2.3 s.
  Step(3, 0.1f);
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_FALSE(view->NewFuncBg->activeSelf());
  EXPECT_FALSE(sparkle->activeSelf());
  EXPECT_TRUE(hint->activeSelf()) << "the button shows as the badge lands";
  EXPECT_EQ(Guide().playCmdName, "Guide_Hint");
  EXPECT_FALSE(Guide().mStageFunOpen.has_value());
  EXPECT_EQ(badge->transform().localPosition(), (engine::Vector3{0, 0, 0})) << "the badge is back for the next unlock";
  // The landing point is the button's corner in the badge's space: its centre less half its width,
  // plus half its height.
  const engine::Vector3 centre = badge->transform().parent()->InverseTransformPoint(hint->transform().position());
  // The button is 90 wide and 90 high, so half of each is 45.
  EXPECT_NEAR(landing.x, centre.x - 45, 0.5f);
  EXPECT_NEAR(landing.y, centre.y + 45, 0.5f);
}

// The sparkle behind the badge plays in the middle of the level screen, over the board, while the rest is
// shaded: a plain pale disc there reads as the guide's spotlight opening on an empty cell before it jumps to
// the button. It draws twinkles around the badge instead, and stays under the badge.
TEST_F(GuideBoosterTest, TheUnlocksSparkleIsNoPaleDiscThatReadsAsASpotlight) {
  SDKManager::Instance().gameConfig["LevelFunOpenCondition"] = "2001,8|2002,4|2003,6";
  SetStage(4);
  // Asked for its effect: it makes the hint's unlock due, without which ENTER_STAGE would have no
  // badge to show.
  EXPECT_FALSE(Guide().GetOpenState("2002"));
  Raise(UserEventType::ENTER_STAGE);
  GuideViewLogic* view = Guide().GuideView();
  ASSERT_NE(view, nullptr);
  engine::GameObject* sparkle = view->OpenEffect.Get();
  ASSERT_NE(sparkle, nullptr);
  const auto* art = sparkle->GetComponent<engine::Image>();
  ASSERT_NE(art, nullptr);
  EXPECT_FALSE(art->sprite.name().empty()) << "a bare image draws a tinted square";
  EXPECT_NE(art->sprite.name(), "ui_loading_circle") << "a pale disc in mid-board reads as a spotlight";
  // The sparkle is a child of the shade, so comparing the shade's index with the badge's settles
  // the sparkle's order as well.
  const engine::Transform* badge = &view->OpenBtnBg->transform();
  const engine::Transform* shade = &view->NewFuncBg->transform();
  EXPECT_LT(shade->GetSiblingIndex(), badge->GetSiblingIndex()) << "the sparkle, under the shade, stays under the badge";
}

TEST_F(GuideBoosterTest, ABadgeWhoseButtonWentStillEndsAndStartsTheGuide) {
  SDKManager::Instance().gameConfig["LevelFunOpenCondition"] = "2001,8|2002,4|2003,6";
  SetStage(6);
  // The hint would be due too at stage 6. Listing its guide as played leaves the finger as the one
  // unlock to run.
  Guide().mGuideModel.GuideVO.list = {"Guide_Hint"};
  EXPECT_TRUE(Guide().GetOpenState("2002"));
  EXPECT_FALSE(Guide().GetOpenState("2003"));
  Raise(UserEventType::ENTER_STAGE);
  // Destroyed after the badge has been launched, so the flight loses its target on the way and
  // must still reach its end.
  engine::Destroy(Button("Shouzhi"));
  // 3 s, more than the 2.3 s a full flight takes.
  Step(30, 0.1f);
  GuideViewLogic* view = Guide().GuideView();
  EXPECT_FALSE(view->OpenBtnBg->activeSelf());
  EXPECT_FALSE(view->NewFuncBg->activeSelf()) << "the backdrop never stays over the level";
  EXPECT_FALSE(Guide().mStageFunOpen.has_value());
  EXPECT_EQ(Guide().playCmdName, "Guide_Finger");
}

// A view below the guide that the back key would close.
struct BackKeyView : Orv::BaseViewLogic {
  int backs = 0;
  bool OnBackPressed() override {
    ++backs;
    // Reports the key as used, as a view that closes on it would.
    return true;
  }
};

TEST_F(GuideBoosterTest, TheGuideViewUsesUpTheBackKeyExactlyWhileTheTouchMaskIsUp) {
  GuideViewLogic* view = Guide().GuideView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Data, nullptr) << "opened without data, it makes its own";
  // Placed on the normal layer, below the guide view, so the key gets here just when the guide
  // view lets it pass.
  auto& below = engine::GameObject::Create("Below", &Orv::ViewManager::Instance().normal->transform(), true)
                    .AddComponent<BackKeyView>();
  // The mask is switched directly, without running a guide, so its state is the one thing that
  // differs between the two presses.
  view->Intercept->SetActive(true);
  Orv::ViewManager::Instance().OnBackPressed();
  EXPECT_EQ(below.backs, 0) << "under a touch mask the key closes nothing";
  view->Intercept->SetActive(false);
  Orv::ViewManager::Instance().OnBackPressed();
  EXPECT_EQ(below.backs, 1) << "without the mask the key reaches the views below";
}

TEST_F(GuideBoosterTest, ClosingTheGuideViewStopsTheBadgeWhereItIs) {
  GuideViewLogic* view = Guide().GuideView();
  ASSERT_NE(view, nullptr);
  int landed = 0;
  // Starts the animation on the view itself, without the manager, so the landing count shows
  // whether the end call came.
  view->PlayNewFunAnim(*Button("Tishi"), 2002, engine::Action::Forever([&landed] { ++landed; }));
  // After 1 s the badge is still in its 1.5 s of growing and waiting. The 3 s that follow the exit
  // would be enough to land it.
  Step(10, 0.1f);
  engine::GameObject* badge = view->OpenBtnBg.Get();
  const engine::Vector3 scale = badge->transform().localScale();
  view->OnExit();
  Step(30, 0.1f);
  EXPECT_EQ(landed, 0) << "a closed view's badge never lands";
  // Compared exactly with the copy taken before the exit: an animation still running would have
  // changed the scale.
  EXPECT_EQ(badge->transform().localScale(), scale);
}

// The pack's guide view is a layout; the view built in code (used when the layout is missing) must match it.
TEST_F(GuideBoosterTest, ThePacksGuideViewLayoutMatchesTheViewBuiltWithoutIt) {
  LogCounter errors(engine::LogType::Error);
  engine::GameObject* host = Orv::ViewManager::Instance().message.Get();
  GuideViewLogic& fromPack = GuideViewLogic::Create(host);
  // Checked before the comparison, because with the layout missing the first view would also be
  // built in code, and the two trees would match without proving anything.
  EXPECT_EQ(errors.count, 0) << "the pack has the layout";
  GuideViewLogic& built = GuideViewLogic::Build(host);
  EXPECT_EQ(DescribeTree(fromPack.gameObject()), DescribeTree(built.gameObject()));
  // These checks go beyond comparing the two trees with each other: both views must also have
  // their data, the spotlight's parts and its materials set.
  for (GuideViewLogic* view : {&fromPack, &built}) {
    SCOPED_TRACE(view == &built ? "built" : "from the pack");
    EXPECT_FALSE(view->isFullScene);
    ASSERT_NE(view->Data, nullptr);
    auto* spot = view->Spotlight->GetComponent<SpotlightViewLogic>();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->black_bg.Get(), nullptr);
    EXPECT_EQ(spot->black_bg->transform().parent(), &view->Spotlight->transform());
    EXPECT_NE(spot->CircleMaterial, nullptr) << "the darkening has its materials";
    // The same material object, not an equal one, so changes to the spotlight's circle reach the
    // image that draws it.
    EXPECT_EQ(spot->black_bg->GetComponent<engine::Image>()->material(), spot->CircleMaterial);
  }
}

}  // namespace
}  // namespace yelvo::test
