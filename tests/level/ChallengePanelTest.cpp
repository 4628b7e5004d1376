// The level screen's challenge panel: medal places on the bar, the time texts, the bar's share with and
// without medal scores, medals lit one a frame as the bar passes them, and waiters that never come
// twice in a row.
#include <gtest/gtest.h>

#include "challenge/ChallengeUI.h"
#include "core/CmdSequence.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "level/GameSettlementBase.h"
#include "level/LevelTest.h"
#include "platform/ABTestManager.h"
#include "story/tutorial/GuideManager.h"
#include "wordpuzzle/CrossTools.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace yelvo::test {
namespace {

TEST(ChallengePanelRules, MedalsSitOnAShallowArcAndTimesReadAsMinutesAndSeconds) {
  const struct {
    int score, biggest;
    float x, y;
  } medals[] = {{0, 400, 15, -43.4375f}, {200, 400, 250, -49.708f}, {400, 400, 485, -42.854f}, {100, 0, 15, -43.4375f}};
  for (const auto& m : medals) {
    SCOPED_TRACE(m.score);
    const engine::Vector2 p = GameUIViewLogic::MedalPosition(m.score, m.biggest);
    EXPECT_NEAR(p.x, m.x, 0.01f);
    EXPECT_NEAR(p.y, m.y, 0.01f);
  }
  const struct {
    int s;
    const char* text;
  } times[] = {{90, "1:30"}, {0, "0:00"}, {59, "0:59"}, {600, "10:00"}, {-3, "0:00"}};
  for (const auto& t : times) EXPECT_EQ(GameUIViewLogic::ChallengeTimeText(t.s), t.text) << t.s;
}

TEST(ChallengePanelRules, TheBarShareNeverDividesByAZeroBestScore) {
  EXPECT_FLOAT_EQ(GameUIViewLogic::ChallengeBarTarget(100, 400), 0.25f);
  EXPECT_FLOAT_EQ(GameUIViewLogic::ChallengeBarTarget(900, 400), 1.0f);
  EXPECT_FLOAT_EQ(GameUIViewLogic::ChallengeBarTarget(50, 0), 1.0f) << "no medal scores: the first score fills it";
  EXPECT_FLOAT_EQ(GameUIViewLogic::ChallengeBarTarget(0, 0), 0.0f) << "0 / 0 used to give a share that is not a number";
}

class ChallengePanelTest : public LevelTest {
 protected:
  // A bare panel on the level screen of level 1: a bar and `medals` medals with two stars each.
  ChallengeUI& Panel(GameUIViewLogic& ui, int medals) {
    engine::GameObject& root = engine::GameObject::Create("ChallengeUI", &ui.transform(), true);
    ChallengeUI& panel = root.AddComponent<ChallengeUI>();
    engine::GameObject& bar = engine::GameObject::Create("MedalBar", &root.transform(), true);
    panel.MedalBar = engine::Handle<engine::Image>(&bar.AddComponent<engine::Image>());
    for (int i = 0; i < medals; ++i) {
      engine::GameObject& m = engine::GameObject::Create("Medal", &root.transform(), true);
      engine::GameObject::Create("Star", &m.transform(), true).SetActive(false);
      engine::GameObject::Create("RedStar", &m.transform(), true).SetActive(false);
      ui.medalList.emplace_back(&m);
    }
    ui.m_challengeUI = engine::Handle<ChallengeUI>(&panel);
    return panel;
  }
  static bool Lit(const GameUIViewLogic& ui, size_t medal, size_t star) {
    return ui.medalList[medal]->transform().GetChild(star)->gameObject().activeSelf();
  }
};

TEST_F(ChallengePanelTest, MedalsLightOneAFrameAsTheAnimatedBarPassesTheirScores) {
  Open(1);
  GameUIViewLogic& ui = *Screen();
  Panel(ui, 4);
  ui.medalScoreList = {10, 20, 30, 40};
  ui.biggestScore = 40;
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  ui.m_stageData->m_challengeScore = 40;
  ui.UpdateChallengeScore();
  ASSERT_TRUE(ui.canBarAnim);
  // 0.3 s into the half-second animation the bar is at 0.6 (score 24): two bands passed, but one a frame.
  ui.UpdateChallengeTime(0.3f);
  EXPECT_EQ(ui.medalScoreIndex, 1);
  EXPECT_TRUE(Lit(ui, 0, 0));
  EXPECT_FALSE(Lit(ui, 1, 0));
  ui.UpdateChallengeTime(0.01f);
  EXPECT_EQ(ui.medalScoreIndex, 2);
  ui.UpdateChallengeTime(0.5f);
  ui.UpdateChallengeTime(0.0f);
  EXPECT_FALSE(ui.canBarAnim);
  EXPECT_FLOAT_EQ(ui.curPercent, 1.0f);
  ui.canBarAnim = true;  // the bar stays full: the remaining medals still light, one a frame
  ui.starBarPercent = ui.targetPercent = 1;
  ui.UpdateChallengeTime(0.01f);
  ui.UpdateChallengeTime(0.01f);
  EXPECT_EQ(ui.medalScoreIndex, 4);
  EXPECT_TRUE(Lit(ui, 2, 0));
  EXPECT_FALSE(Lit(ui, 3, 0)) << "the fourth medal shows its red star instead";
  EXPECT_TRUE(Lit(ui, 3, 1));
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
}

TEST_F(ChallengePanelTest, TheNextWaiterIsNeverTheOneLeavingAndALeaveIsNotStartedTwice) {
  Open(1);
  GameUIViewLogic& ui = *Screen();
  Panel(ui, 0);
  ui.InitChallengeSpineData();
  ui.LoadNextWaiterSpine();
  ASSERT_GE(ui.curWaiterIndex, 0);
  EXPECT_EQ(ui.validWaiterList.size(), 4u);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const int leaving = ui.curWaiterIndex;
    ui.PlaySpineAndCookAim(true);
    EXPECT_TRUE(ui.isThumbsUp);
    ui.PlaySpineAndCookAim(false);  // a second dish while the waiter compliments
    Until([&] { return !ui.isThumbsUp; }, 2);
    EXPECT_NE(ui.curWaiterIndex, leaving);
    EXPECT_EQ(ui.validWaiterList.size(), 4u) << "one leave, one return";
  }
}

TEST_F(ChallengePanelTest, ThePanelBuildsFromItsLayoutWithTheStepLimitAndAWaiter) {
  Open(2);
  GameUIViewLogic& ui = *Screen();
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  ui.gameConfig->step = 12;
  ui.SwitchChallengeState();
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
  ChallengeUI* panel = ui.m_challengeUI.Get();
  ASSERT_NE(panel, nullptr) << "layout ChallengeUI";
  ASSERT_NE(panel->StepLimitText.Get(), nullptr);
  EXPECT_EQ(panel->StepLimitText->text, "12");
  EXPECT_TRUE(panel->StepLimitObj->activeSelf());
  EXPECT_FALSE(panel->TimeLimitObj->activeSelf());
  EXPECT_EQ(ui.biggestScore, 0) << "a row without medal scores";
  EXPECT_TRUE(ui.medalList.empty());
  EXPECT_NE(ui.curWaiterSpine.Get(), nullptr);
}

// The board window: a challenge level shows the blue frame lower down with the challenge backdrop and
// crossed-over side pieces; a main-line level the frame of its colour style where the layout puts it.
TEST_F(ChallengePanelTest, AChallengeLevelsWindowIsBlueLowerDownWithCrossedSidePieces) {
  const auto sprite = [](const engine::Handle<engine::Image>& h) { return h.Get() ? h->sprite.name() : std::string(); };
  OpenChallenge();
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(sprite(ui->WindowImage), "blue_window");
  const engine::Vector2 at = ui->WindowImage->rectTransform()->anchoredPosition();
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, -138);
  EXPECT_EQ(sprite(ui->WindowImg), "challenge_bg");
  EXPECT_EQ(sprite(ui->WindowLeft), "challenge_right");
  EXPECT_EQ(sprite(ui->WindowRight), "challenge_left");
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::CLOSE_GAME);
  Step(2);
  ASSERT_EQ(Screen(), nullptr);

  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
  Open(2);
  ui = Screen();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(sprite(ui->WindowImage), CrossTools::GetColor() + "_window");
  EXPECT_NE(ui->WindowImage->rectTransform()->anchoredPosition().y, -138);
  EXPECT_EQ(sprite(ui->WindowImg), "window_bg");
  EXPECT_EQ(sprite(ui->WindowLeft), "window_left");
  EXPECT_EQ(sprite(ui->WindowRight), "window_right");
  // The ten flying-letter copies wait, hidden, in the upper container.
  ASSERT_EQ(ui->m_flyLetterCache.size(), static_cast<size_t>(GameUIViewLogic::kFlyLabelPool));
  for (const auto& h : ui->m_flyLetterCache) {
    EXPECT_EQ(h->transform().parent(), ui->challengeUi.TopUI.Get());
    EXPECT_FALSE(h->gameObject().activeSelf());
  }
}

// The real first challenge level: its row (score "90;180;270", 12 steps, 90 seconds) is read while
// the level screen opens, before the board view sets the level up.
TEST_F(ChallengePanelTest, TheFirstChallengeLevelShowsItsMedalsAndItsLimit) {
  for (const int group : {0, 2}) {
    SCOPED_TRACE(group);
    ABTestManager::SetChallengeABTestTag(group);
    OpenChallenge();
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ChallengeUI* panel = ui->m_challengeUI.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ui->biggestScore, 270);
    EXPECT_EQ(ui->medalList.size(), 3u) << "no medals";
    if (group == 2) {
      ASSERT_NE(panel->TimeScroller.Get(), nullptr);
      EXPECT_EQ(panel->TimeScroller->StartNumber, 90);
      EXPECT_EQ(panel->TimeLimitText->text.rfind("1:", 0), 0u) << panel->TimeLimitText->text;
    } else {
      EXPECT_EQ(panel->StepLimitText->text, "12");
      EXPECT_EQ(ui->m_stageData->ChallengeRestStep(), 12);
    }
    Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::CLOSE_GAME);
    Step(2);
    ASSERT_EQ(Screen(), nullptr);
  }
  ABTestManager::SetChallengeABTestTag(0);
}

// The end of a challenge level: the end-bonus animation (2 s) when steps or time were left, else 1 s,
// then the exit and, 1.2 s later, the board's end animation.
TEST_F(ChallengePanelTest, TheBoardsEndAnimationStartsOneOrTwoSecondsAndTheExitAfterTheHandOff) {
  using Ev = CustomEvent::EventTypeVal;
  float scoreAnimAt = -1, endAnimAt = -1, now = 0;
  engine::GameObject& listener = engine::GameObject::Create("TestListener");
  Orv::EventManager::Instance().AddEventListener(
      Ev::PlayChallengeScoreAnim,
      Orv::EventListener::Owned(&listener, "test.score", [&](int, const engine::EventData&) { scoreAnimAt = now; }));
  Orv::EventManager::Instance().AddEventListener(
      Ev::PlayLevelEndAnim,
      Orv::EventListener::Owned(&listener, "test.end", [&](int, const engine::EventData&) { endAnimAt = now; }));
  for (const int bonus : {0, 40}) {
    SCOPED_TRACE(bonus);
    OpenChallenge();
    ASSERT_EQ(LevelState(), StateType::DrawingWords);
    GameViewLogic* board = Board();
    ASSERT_NE(board, nullptr);
    Screen()->m_stageData->ScoreAddMap.insert_or_assign(4, bonus);
    scoreAnimAt = endAnimAt = -1;
    now = 0;
    auto handOff = std::make_shared<GameSettlementBase>();
    GameSettlementBase::PlayChallengeScoreAnim(handOff, board);
    handOff.reset();  // the timers keep it alive
    for (int i = 0; i < 200 && endAnimAt < 0; ++i) {
      Step(1);
      now += 0.02f;
    }
    EXPECT_EQ(scoreAnimAt == 0, bonus >= 1) << "the end-bonus animation is raised at once";
    // Each timer fires on the frame after its time is up.
    EXPECT_NEAR(endAnimAt, (bonus >= 1 ? 2.0f : 1.0f) + 1.2f, 0.07f);
    Until([this] { return Screen() == nullptr; }, 3);
  }
  engine::DestroyImmediate(&listener);
}

// A player with an unfinished guide somewhere in the game (the tutorial stays "open") still plays
// against the clock; only a guide script that is playing holds it.
TEST_F(ChallengePanelTest, TheClockPausesOnlyWhileAGuidePlays) {
  ABTestManager::SetChallengeABTestTag(2);
  GuideManager& guide = GuideManager::Instance();
  guide.mIsOpenGuide = true;
  OpenChallenge();
  ASSERT_EQ(LevelState(), StateType::DrawingWords);
  const float& rest = Screen()->m_stageData->ChallengeRestTime;
  const float start = rest;
  Step(50);
  EXPECT_NEAR(rest, start - 1, 0.05f);
  guide.playCmd = std::make_shared<Orv::CmdSequence>();
  const float paused = rest;
  Step(50);
  EXPECT_FLOAT_EQ(rest, paused);
  guide.playCmd.reset();
  guide.mIsOpenGuide = false;
  ABTestManager::SetChallengeABTestTag(0);
}

// Steps or time running out play the counter's clip, which takes the counter away; steps or time won
// back put the clip back to its first frame, so the counter shows again and stays.
TEST_F(ChallengePanelTest, ACounterThatRanOutShowsAgainWhenStepsOrTimeComeBack) {
  for (const bool timed : {false, true}) {
    SCOPED_TRACE(timed ? "time" : "steps");
    ABTestManager::SetChallengeABTestTag(timed ? 2 : 1);
    OpenChallenge();
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ChallengeUI* panel = ui->m_challengeUI.Get();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* counter = timed ? panel->TimeLimitObj.Get() : panel->StepLimitObj.Get();
    ASSERT_NE(counter, nullptr);
    engine::Animation* clip = counter->GetComponent<engine::Animation>();
    ASSERT_NE(clip, nullptr);
    StageLogicData& stage = *ui->m_stageData;
    if (timed) stage.ChallengeRestTime = 0.5f;
    else stage.SetChallengeRestStep(0);
    Step(10);
    EXPECT_TRUE(clip->IsPlaying("GameUIView_LimitStepCount_over_ani")) << "out: the counter goes";
    Step(60);
    EXPECT_NEAR(counter->transform().localScale().x, 0, 1e-4f);
    if (timed) stage.ChallengeRestTime = 20;
    else stage.SetChallengeRestStep(3);
    Step(60);
    EXPECT_FALSE(clip->isPlaying()) << "back: the clip is put back, not played";
    EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(counter->transform().localScale().y, 1);
    if (!timed) {
      EXPECT_EQ(panel->StepLimitText->text, "3");
    }
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
  ABTestManager::SetChallengeABTestTag(0);
}

// After the win the bar still climbs to the final score and the clock still runs until the end
// animation stops it.
TEST_F(ChallengePanelTest, TheBarAndTheClockKeepGoingAfterTheWin) {
  ABTestManager::SetChallengeABTestTag(2);
  OpenChallenge();
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->m_stageData->m_NowPlaneData, nullptr);
  ui->m_stageData->m_NowPlaneData->m_isWin = true;
  ui->m_stageData->m_challengeScore = 135;
  const float start = ui->m_stageData->ChallengeRestTime;
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::UpdateChallengeScore);
  Step(30);
  EXPECT_NEAR(ui->curPercent, 0.5f, 1e-3f);
  EXPECT_EQ(ui->medalScoreIndex, 1) << "the first medal (90) lit";
  EXPECT_LT(ui->m_stageData->ChallengeRestTime, start - 0.5f);
  ABTestManager::SetChallengeABTestTag(0);
}

}  // namespace
}  // namespace yelvo::test
