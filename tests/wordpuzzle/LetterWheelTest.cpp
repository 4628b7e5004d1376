// Swiping words on the letter wheel through the engine's input queue.
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "platform/ABTestManager.h"
#include "wordpuzzle/LineImage.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/TouchWordVo.h"
#include "wordpuzzle/WheelTest.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;
constexpr int kAdd = static_cast<int>(Ev::ADDWORDTOGAME);
constexpr int kCheck = static_cast<int>(Ev::CheckWordAlpha);
constexpr int kBegin = static_cast<int>(UserEventType::BEGIN_CROSS_WORD);
constexpr int kEnd = static_cast<int>(UserEventType::END_CROSS_WORD);

void Raise(Ev tag, const engine::EventData& d = {}) { Orv::EventManager::Instance().DispatchEvent(tag, d); }

std::vector<std::string> Slides(std::initializer_list<int> numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back("sound_slide_word_" + std::to_string(n));
  return out;
}

TEST_F(WheelTest, ASwipeThroughTheInputQueueSendsTheWordThenChecksIt) {
  StartBoard("drows");
  std::vector<TouchWordVo> sent;
  Orv::EventManager::Instance().AddEventListener(
      kAdd, Orv::EventListener::Forever([&](int, const engine::EventData& d) { sent.push_back(TouchWordVo::FromEventData(d)); },
                                        "test.sent"));
  Listen({kBegin, kAdd, kCheck, kEnd});
  Swipe({4, 2, 3, 0}, false);  // S, O, W, D
  EXPECT_TRUE(view->isDrawingLetter);
  EXPECT_TRUE(view->Preview->activeSelf());
  EXPECT_EQ(view->PreviewText->text, "SOWD");
  Touch(LetterScreen(0), engine::TouchPhase::Ended);
  Step();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Word, "sowd");  // as the row spells it
  EXPECT_EQ(sent[0].TouchList, (std::vector<int>{4, 2, 3, 0}));
  EXPECT_EQ(sent[0].Preview.Get(), view->Preview.Get());
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], std::to_string(kBegin) + ":");
  EXPECT_EQ(events[1].rfind(std::to_string(kAdd) + ":", 0), 0u);
  EXPECT_EQ(events[2].rfind(std::to_string(kCheck) + ":", 0), 0u);
  EXPECT_EQ(events[3], std::to_string(kEnd) + ":");
  // Back to idle.
  EXPECT_TRUE(view->LetterList.empty());
  EXPECT_FALSE(view->TouchStart);
  EXPECT_FALSE(view->isDrawingLetter);
  EXPECT_FALSE(view->Preview->activeSelf());
}

TEST_F(WheelTest, MovingBackOverThePreviousLetterWalksTheSwipeBack) {
  StartBoard("abcde");
  Swipe({0, 1, 2}, false);
  EXPECT_EQ(view->LetterList, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(sounds, Slides({1, 2, 3}));
  // Crossing A, selected earlier, changes nothing.
  Touch(LetterScreen(0) + engine::Vector2{2, 2}, engine::TouchPhase::Moved);
  Step();
  EXPECT_EQ(view->LetterList, (std::vector<int>{0, 1, 2}));
  // Back over B: C drops and its sound plays again.
  Touch(LetterScreen(1) + engine::Vector2{-2, 3}, engine::TouchPhase::Moved);
  Step();
  EXPECT_EQ(view->LetterList, (std::vector<int>{0, 1}));
  EXPECT_EQ(sounds, Slides({1, 2, 3, 3}));
  EXPECT_EQ(view->PreviewText->text, "AB");
  EXPECT_FALSE(view->LetterObjects[2]->bg->gameObject().activeSelf());
  // The same letter in consecutive frames is taken once.
  Touch(LetterScreen(1) + engine::Vector2{3, -2}, engine::TouchPhase::Moved);
  Step();
  EXPECT_EQ(view->LetterList, (std::vector<int>{0, 1}));
  // On to C again: selected anew, with its slide sound.
  Touch(LetterScreen(2) + engine::Vector2{2, 2}, engine::TouchPhase::Moved);
  Step();
  EXPECT_EQ(view->LetterList, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(sounds, Slides({1, 2, 3, 3, 3}));
  EXPECT_TRUE(view->LetterObjects[2]->bg->gameObject().activeSelf());
  // Three selected letters show three segments, the last one running to the finger.
  int shown = 0;
  for (LetterObject* l : view->LetterObjects) shown += l->LineImage->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
}

TEST_F(WheelTest, SlideSoundsCountOneToNineThenStartAgain) {
  StartBoard("abcdefghij");
  Swipe({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false);
  EXPECT_EQ(view->LetterList.size(), 10u);
  EXPECT_EQ(sounds, Slides({1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

TEST_F(WheelTest, TwoLetterAndIdleReleasesSendNothingButEndTheSwipe) {
  StartBoard("abcde");
  Listen({kAdd, kEnd});
  Swipe({0, 1});
  EXPECT_TRUE(words.empty());
  EXPECT_EQ(events, (std::vector<std::string>{std::to_string(kEnd) + ":"}));
  EXPECT_TRUE(view->LetterList.empty());
  // A release anywhere while idle.
  Touch({20, 1100}, engine::TouchPhase::Began);
  Step();
  Touch({20, 1100}, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(events.size(), 2u);
  EXPECT_TRUE(words.empty());
}

// A mouse dragged straight along a row or down a column moves on one axis only; it must still take the
// letter it reaches, in either direction, by a touch or by the mouse as the desktop window reports it
// (button, pointer and touch 0 together).
TEST_F(WheelTest, AStraightDragAlongEitherAxisTakesTheLetterItReaches) {
  struct Case {
    const char* name;
    int from, to;
    bool alongX;  // the drag keeps y (a row) or x (a column) exactly
    bool mouse;
  };
  // Eight letters: 2 (right) and 6 (left) share a row, 0 (top) and 4 (bottom) a column.
  const Case cases[] = {
      {"row, right to left", 2, 6, true, false},    {"row, left to right", 6, 2, true, false},
      {"column, downwards", 0, 4, false, false},    {"column, upwards", 4, 0, false, false},
      {"mouse, row, right to left", 2, 6, true, true}, {"mouse, column, downwards", 0, 4, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartBoard("abcdefgh");
    const engine::Vector2 start = LetterScreen(c.from), target = LetterScreen(c.to);
    const auto at = [&](float t) {
      const engine::Vector2 p = start + (target - start) * t;
      return c.alongX ? engine::Vector2{p.x, start.y} : engine::Vector2{start.x, p.y};
    };
    const auto queue = [&](engine::Vector2 p, engine::TouchPhase phase) {
      if (c.mouse) {
        if (phase != engine::TouchPhase::Moved) engine::Input::QueueMouseButton(0, phase == engine::TouchPhase::Began, p);
        engine::Input::QueueMouseMove(p);
      }
      Touch(p, phase);
    };
    queue(at(0), engine::TouchPhase::Began);
    Step();
    for (float t : {0.5f, 1.0f}) {  // over the wheel's middle, then onto the far letter
      queue(at(t), engine::TouchPhase::Moved);
      Step();
    }
    EXPECT_EQ(view->LetterList, (std::vector<int>{c.from, c.to}));
    // Resting on the letter changes nothing; the swipe ends as usual.
    Step(3);
    EXPECT_EQ(view->LetterList, (std::vector<int>{c.from, c.to}));
    queue(at(1), engine::TouchPhase::Ended);
    Step();
    EXPECT_TRUE(view->LetterList.empty());
  }
}

TEST_F(WheelTest, PressesOutsideTheWheelStartNoSwipe) {
  StartBoard("abcde");
  Listen({kBegin});
  Touch({320, 1000}, engine::TouchPhase::Began);
  Step();
  EXPECT_FALSE(view->TouchStart);
  EXPECT_TRUE(events.empty());
}

TEST_F(WheelTest, ABanDropsTheSwipeInProgress) {
  StartBoard("abcde");
  Swipe({0, 1, 2}, false);
  Raise(Ev::BAN_OPERTION, true);
  EXPECT_TRUE(view->LetterList.empty());
  EXPECT_FALSE(view->isDrawingLetter);
  Touch(LetterScreen(3) + engine::Vector2{2, 2}, engine::TouchPhase::Moved);
  Step();
  EXPECT_TRUE(view->LetterList.empty()) << "no letters while banned";
  Raise(Ev::BAN_OPERTION, false);
  Touch(LetterScreen(3), engine::TouchPhase::Ended);
  Step();
  EXPECT_TRUE(words.empty()) << "the cut-off swipe is not sent after the ban";
  Swipe({0, 1, 2});
  EXPECT_EQ(words, (std::vector<std::string>{"abc"}));
}

// A lift that ends no ban (a pop-up closing after its guide already lifted the ban, as the finger's
// pick view does) leaves the swipe in progress alone; after a real ban the first lift still ends it.
TEST_F(WheelTest, ALiftWithoutABanLeavesTheSwipeInProgress) {
  struct Case {
    const char* name;
    std::vector<bool> before;  // ban events raised before the lift, mid-swipe
    bool sent;
  };
  const Case cases[] = {
      {"a lift alone", {}, true},
      {"a second lift", {false}, true},
      {"a ban, then its lift", {true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartBoard("abcde");
    words.clear();
    Swipe({0, 1}, false);
    for (bool ban : c.before) Raise(Ev::BAN_OPERTION, ban);
    Raise(Ev::BAN_OPERTION, false);
    Touch(LetterScreen(2) + engine::Vector2{2, 2}, engine::TouchPhase::Moved);
    Step();
    Touch(LetterScreen(2), engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(words, c.sent ? std::vector<std::string>{"abc"} : std::vector<std::string>{});
  }
}

TEST_F(WheelTest, TheLockIgnoresPressesDragsAndReleases) {
  StartBoard("abcde");
  Listen({kEnd});
  Raise(Ev::LockUI);
  Swipe({0, 1, 2});
  EXPECT_TRUE(view->LetterList.empty());
  EXPECT_TRUE(events.empty());
  Raise(Ev::UnLockUI);
  Swipe({0, 1, 2});
  EXPECT_EQ(words, (std::vector<std::string>{"abc"}));
}

TEST_F(WheelTest, AGuideStartingMidSwipeClearsIt) {
  StartBoard("abcde");
  Swipe({0, 1, 2}, false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::PLAY_GUIDE);
  EXPECT_TRUE(view->LetterList.empty());
  EXPECT_FALSE(view->Preview->activeSelf());
  for (LetterObject* l : view->LetterObjects) EXPECT_FALSE(l->LineImage->gameObject().activeSelf());
}

TEST_F(WheelTest, TwoLettersOfTheSameCharacterAreSeparate) {
  StartBoard("tool");
  Swipe({3, 1, 2, 0});
  EXPECT_EQ(words, (std::vector<std::string>{"loot"}));
}

TEST_F(WheelTest, ChallengeStepsAreCountedInGroupOneOnly) {
  struct Case {
    const char* name;
    GameCSVType line;
    int abTag;
    bool filled, knownExtra;
    int stepsAfter;
  };
  const Case cases[] = {
      {"step-limited, new word", GameCSVType::Challenge, 1, false, false, 4},
      {"step-limited, filled word", GameCSVType::Challenge, 1, true, false, 5},
      {"step-limited, known extra", GameCSVType::Challenge, 1, false, true, 5},
      {"time-limited", GameCSVType::Challenge, 2, false, false, 5},
      {"no group yet", GameCSVType::Challenge, 0, false, false, 5},
      {"another group", GameCSVType::Challenge, 3, false, false, 5},
      {"main line", GameCSVType::MainLine, 1, false, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartBoard("abcde");
    auto& stage = *GameViewLogicData::Instance().m_stageData;
    GameViewLogicData::Instance().m_gameCsvType = c.line;
    ABTestManager::SetChallengeABTestTag(c.abTag);
    stage.m_challengeRestStep = 5;
    stage.m_extraWordsPool.clear();
    if (c.filled) stage.m_NowPlaneData->m_fillWordList.push_back("abc");
    if (c.knownExtra) stage.m_extraWordsPool.push_back("abc");
    Swipe({0, 1, 2});
    EXPECT_EQ(stage.ChallengeRestStep(), c.stepsAfter);
  }
  // The step-limited variant runs out of steps.
  StartBoard("abcde");
  auto& stage = *GameViewLogicData::Instance().m_stageData;
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::Challenge;
  ABTestManager::SetChallengeABTestTag(1);
  stage.m_challengeRestStep = 1;
  Swipe({0, 1, 2});
  Swipe({2, 3, 4});
  EXPECT_EQ(stage.ChallengeRestStep(), 0);
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::None;
  ABTestManager::SetChallengeABTestTag(1);
}

TEST_F(WheelTest, TheShuffleSwapsHomePlacesAndTheHitTestFollows) {
  StartBoard("abcd");
  const engine::Vector3 before0 = view->LettersPosList.at(view->LetterObjects[0]);
  view->DoRefreshEffect();
  Step(30);
  std::set<std::pair<float, float>> homes;
  for (LetterObject* l : view->LetterObjects) {
    const engine::Vector3 p = l->Obj()->transform().localPosition();
    EXPECT_NEAR(p.x, view->LettersPosList.at(l).x, 1e-3);
    homes.insert({std::round(p.x), std::round(p.y)});
  }
  EXPECT_EQ(homes.size(), 4u);
  EXPECT_NE(view->LetterObjects[0]->Obj()->transform().localPosition().x, before0.x + 1000);
  Swipe({0, 1, 2});
  EXPECT_EQ(words, (std::vector<std::string>{"abc"}));
}

}  // namespace
}  // namespace yelvo::test
