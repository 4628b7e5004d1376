// Boosters on the board (which cells they fill and what the fill settles) and the last-word hint.
#include <gtest/gtest.h>

#include "core/CustomEvent.h"
#include "core/TimeManager.h"
#include "core/ObjectManager.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

int E(Ev e) { return static_cast<int>(e); }

std::vector<std::string> Names(const std::vector<GeneralLetter*>& cells) {
  std::vector<std::string> out;
  for (auto* c : cells) out.push_back(c->gameObject().name());
  return out;
}

int Count(const std::vector<std::string>& events, Ev tag) {
  int n = 0;
  for (const auto& e : events)
    if (e.rfind(std::to_string(E(tag)) + ":", 0) == 0) ++n;
  return n;
}

class BoardHintsTest : public BoardTest {
 protected:
  // The one-letter hint as the level screen plays it.
  std::string Tip(Plane& p) {
    auto cells = p.GetEmptyLetters(1, true);
    if (cells.empty()) return "";
    p.FillLetter(cells, false, false, true);
    return cells.front()->gameObject().name();
  }
  static int LastWordTimers(Plane& p) { return Orv::TimeManager::Instance().TimerCount(&p); }
};

// cat across the top, act down from its a, te across the bottom from act's t.
constexpr const char* kCatActTe = "0;0;H;cat|1;0;V;act|1;2;H;te";

TEST_F(BoardHintsTest, TheOneLetterHintWorksThroughTheShortestWordThenChoosesAnew) {
  Plane* p = EnterOne(MakeRow(1, 3, 3, kCatActTe));
  ASSERT_NE(p, nullptr);
  Listen({E(Ev::OnAddWordToPlane), E(Ev::LevelWin), E(Ev::OnChallengeJumpCookbookRefresh)});
  struct Step {
    const char* cell;
    const char* working;  // lastRandomLightWord after the fill ("" when cleared)
    std::vector<std::string> filled;
    int combo;
  };
  const Step steps[] = {
      {"GridLetter_act_t_te_t", "te", {}, 0},
      {"GridLetter_te_e", "", {"te"}, 1},
      // cat and act tie on length; the name and first-letter order picks cat_a_act_a, whose shortest is cat.
      {"GridLetter_cat_c", "cat", {"te"}, 1},
      {"GridLetter_cat_a_act_a", "cat", {"te"}, 1},
      {"GridLetter_cat_t", "", {"te", "cat"}, 2},
      {"GridLetter_act_c", "", {"te", "cat", "act"}, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.cell);
    EXPECT_EQ(Tip(*p), s.cell);
    EXPECT_EQ(p->lastRandomLightWord.value_or(""), s.working);
    EXPECT_EQ(p->GetPlaneLogicData()->m_fillWordList, s.filled);
    EXPECT_EQ(p->GetPlaneLogicData()->m_comboCount, s.combo);
  }
  EXPECT_EQ(Count(events, Ev::OnAddWordToPlane), 3);
  EXPECT_EQ(Count(events, Ev::OnChallengeJumpCookbookRefresh), 3) << "once per fill that completed a word";
  EXPECT_EQ(Count(events, Ev::LevelWin), 1);
  EXPECT_TRUE(Tip(*p).empty()) << "no empty cell, nothing to fill";
}

TEST_F(BoardHintsTest, ABoosterLetterKeepsTheHalfPlateUntilOneOfItsWordsIsComplete) {
  Plane* p = EnterOne(MakeRow(1, 3, 3, kCatActTe));
  GeneralLetter* shared = p->FindLetter("t", 2, "act");
  GeneralLetter* e = p->FindLetter("e", 1, "te");
  p->FillLetter({shared}, false, false, true);
  EXPECT_TRUE(shared->IsFill);
  EXPECT_TRUE(shared->m_isHalf);
  EXPECT_TRUE(shared->letterImg.Get()->gameObject().activeSelf()) << "the hint shows its glyph";
  EXPECT_TRUE(ObjectManager::GetInstance().gameDataModel->IsLetterSuccess(shared->Index)) << "recorded";
  p->FillLetter({e}, false, false, true);
  EXPECT_FALSE(shared->m_isHalf);
  EXPECT_FALSE(e->m_isHalf);
}

TEST_F(BoardHintsTest, LightningTargetsFirstLettersFirstAndHidesTheGlyphs) {
  // abc across; cde down from its c: of abc's empty b and c only c starts a word.
  Plane* p = EnterOne(MakeRow(1, 3, 3, "0;0;H;abc|2;0;V;cde"));
  p->FillLetter({p->FindLetter("a", 0, "abc")}, true, false, true);
  const auto one = p->GetEmptyLetters(1, false);
  EXPECT_EQ(Names(one), (std::vector<std::string>{"GridLetter_abc_c_cde_c"}));
  p->FillLetter(one, true, false, true);
  EXPECT_TRUE(one[0]->IsFill);
  EXPECT_FALSE(one[0]->letterImg.Get()->gameObject().activeSelf()) << "the laser shows the glyph later";
  EXPECT_EQ(p->GetEmptyLetters(50, false).size(), 3u) << "a count above the empty cells gives them all";
  EXPECT_EQ(Names(p->GetEmptyLetters(2147483647, false)),
            (std::vector<std::string>{"GridLetter_abc_b", "GridLetter_cde_d", "GridLetter_cde_e"}))
      << "the finger hint gets every empty cell in grid order";
  EXPECT_EQ(p->GetUnDoneWordList(), (std::vector<std::string>{"abc", "cde"}));
}

// abc across the top, cd down from its c, xy across the bottom.
constexpr const char* kLastWordBoard = "0;0;H;abc|2;0;V;cd|0;2;H;xy";

TEST_F(BoardHintsTest, TheLastWordHintWaitsFiveSecondsAndRepeats) {
  Plane* p = EnterOne(MakeRow(1, 3, 3, kLastWordBoard));
  p->FillWord("xy");
  LandFlight();
  // cd's only empty cell lies on abc: abc is the word to hint.
  p->FillLetter({p->FindLetter("d", 1, "cd")}, false, false, true);
  std::vector<GeneralLetter*> abc = p->FindWordLetters("abc");
  ASSERT_EQ(abc.size(), 3u);
  Step(200);
  p->CheckLastWord();  // a selection on the wheel restarts the wait
  Step(245);
  for (auto* c : abc) EXPECT_EQ(c->lastFx.Get(), nullptr) << "not before 5 s";
  Step(10);
  EXPECT_NE(abc[0]->lastFx.Get(), nullptr);
  EXPECT_EQ(abc[2]->lastFx.Get(), nullptr) << "the third letter bounces 0.3 s after the first";
  Step(30);
  EXPECT_NE(abc[2]->lastFx.Get(), nullptr);
  Step(500);
  EXPECT_EQ(LastWordTimers(*p), 1) << "the hint keeps repeating";
}

TEST_F(BoardHintsTest, TheLastWordHintStopsOrWaitsByWhatIsLeft) {
  struct Case {
    const char* name;
    const char* pool;
    std::vector<const char*> words;                    // swiped
    std::vector<std::pair<const char*, int>> letters;  // booster-filled letters of cd/abc
    bool running;
    bool hinted;
  };
  const Case cases[] = {
      {"three words left", kLastWordBoard, {}, {}, false, false},
      {"each word has a letter of its own", kLastWordBoard, {"xy"}, {}, true, false},
      {"only the shared cell is empty", kLastWordBoard, {"xy"}, {{"cd", 1}, {"abc", 0}, {"abc", 1}}, false, false},
      {"one word left", kLastWordBoard, {"xy", "cd"}, {}, true, true},
      {"a board of two words", "0;0;H;abc|2;0;V;cd", {}, {{"abc", 0}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plane* p = EnterOne(MakeRow(1, 3, 3, c.pool));
    for (const char* w : c.words) {
      p->FillWord(w);
      LandFlight();
    }
    for (auto [word, i] : c.letters) {
      std::string w(word);
      p->FillLetter({p->FindLetter(std::string(1, w[static_cast<size_t>(i)]), i, w)}, false, false, true);
    }
    p->CheckLastWord();
    Step(300);
    EXPECT_EQ(LastWordTimers(*p) == 1, c.running);
    EXPECT_EQ(p->FindLetter("b", 1, "abc")->lastFx.Get() != nullptr, c.hinted);
  }
}

}  // namespace
}  // namespace yelvo::test
