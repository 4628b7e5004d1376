// The board view's routes: each in-level event the level screen (or the board itself) raises reaches the
// current board with the payload form its sender uses, and the board does what the event asks. One row
// per event; every row plays a stage of the data pack through the level flow.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "level/FingerHintViewLogic.h"
#include "level/LevelLine.h"
#include "level/LevelTest.h"
#include "player/GameDataModel.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/TouchWordVo.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;
// Dispatch runs the listeners before it returns: several rows check the board straight after Raise
// without stepping a frame. An int, a bool or a list converts to the payload, and events without
// arguments get an empty one.
void Raise(Ev e, const engine::EventData& d = {}) { Orv::EventManager::Instance().DispatchEvent(e, d); }

// Looks the picker up by its dynamic type among the views the manager lists. Null means it is not
// open, so the rows use this both to show that it opened and that it closed after the pick.
FingerHintViewLogic* FingerView() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<FingerHintViewLogic*>(h.Get())) return v;
  return nullptr;
}

// Walks the grid in order, skipping empty handles. A cell counts as filled as soon as IsFill is
// set, even while its letter is still hidden, so pair this with GlyphShown when the timing of the
// reveal matters.
std::vector<GeneralLetter*> FilledCells(const Plane& p) {
  std::vector<GeneralLetter*> out;
  for (const auto& h : p.GridObject)
    if (GeneralLetter* c = h.Get(); c && c->IsFill) out.push_back(c);
  return out;
}
// Reads the glyph object's own active flag, not that of its parents. A cell without a letter image
// counts as not shown.
bool GlyphShown(const GeneralLetter& c) { return c.letterImg.Get() && c.letterImg->gameObject().activeSelf(); }

class BoardRoutesTest : public LevelTest {
 public:
  // The rows of the table below drive the fixture.
  using LevelTest::Step;
  using LevelTest::Swipe;
  using LevelTest::uiCamera;
  // The payloads of these events as raised, for the checks.
  void Capture(std::initializer_list<Ev> tags) {
    // The listener stores its own copy of each payload, so a check can read it after the dispatch
    // has ended. Only events raised after this call are recorded.
    for (Ev tag : tags)
      Orv::EventManager::Instance().AddEventListener(
          tag, Orv::EventListener::Forever([this](int t, const engine::EventData& d) { captured.emplace_back(t, d); },
                                           "BoardRoutesTest.Capture"));
  }
  // Returns the first captured payload of the event, or null if it was never raised. The pointer
  // leads into the captured vector, so read it before stepping on: another captured event may make
  // the vector grow and move its entries.
  const engine::EventData* Payload(Ev tag) const {
    for (const auto& [t, d] : captured)
      if (t == static_cast<int>(tag)) return &d;
    return nullptr;
  }
  std::vector<std::pair<int, engine::EventData>> captured;
};

// One row of the table. The event text is only a label, used in failure messages and, stripped, as
// the test's name; the event itself is raised inside act. Both functions get the fixture and the
// current board, and check runs right after act on the same board.
struct Route {
  const char* event;
  int stage;
  std::function<void(BoardRoutesTest&, Plane&)> act;
  std::function<void(BoardRoutesTest&, Plane&)> check;
};

// GoogleTest finds this by argument lookup and prints it for a failing row; without it the row
// would show up as raw bytes.
void PrintTo(const Route& r, std::ostream* os) { *os << r.event << " on stage " << r.stage; }

class BoardRoutes : public BoardRoutesTest, public ::testing::WithParamInterface<Route> {};

// A fatal assertion inside act leaves only that lambda, so check still runs afterwards and may
// report follow-on failures.
TEST_P(BoardRoutes, TheEventReachesTheCurrentBoard) {
  const Route& r = GetParam();
  Open(r.stage);
  Plane* board = Board() ? Board()->GetNowPlane() : nullptr;
  ASSERT_NE(board, nullptr);
  // Capturing starts once the stage is open, so events raised while it loads cannot be mistaken
  // for the row's own.
  Capture({Ev::RIGHTWORD, Ev::ShowLaserFx, Ev::FlyRocketToLetter, Ev::LevelWin});
  r.act(*this, *board);
  r.check(*this, *board);
}

// The stage numbers matter, because the checks rely on each board's layout. Stage 1, for example,
// starts with five empty cells, which is where the counts of 5 below come from.
const Route kRoutes[] = {
    {"ADDWORDTOGAME", 1,
     [](BoardRoutesTest&, Plane&) { Raise(Ev::ADDWORDTOGAME, TouchWordVo({0, 1, 2}, "cat", {}).ToEventData()); },
     [](BoardRoutesTest& t, Plane& p) {
       EXPECT_EQ(FilledCells(p).size(), 3u);
       ASSERT_NE(t.Payload(Ev::RIGHTWORD), nullptr);
       EXPECT_EQ(t.Payload(Ev::RIGHTWORD)->AsList().size(), 3u) << "the wheel indices of the word";
     }},
    {"ON_CLICK_TIP", 1, [](BoardRoutesTest&, Plane&) { Raise(Ev::ON_CLICK_TIP, 1); },
     [](BoardRoutesTest&, Plane& p) {
       const auto filled = FilledCells(p);
       ASSERT_EQ(filled.size(), 1u) << "one cell of the shortest word";
       EXPECT_TRUE(GlyphShown(*filled[0])) << "the hint shows its letter at once";
     }},
    {"ON_CLICK_LIGHTNING", 4, [](BoardRoutesTest&, Plane&) { Raise(Ev::ON_CLICK_LIGHTNING, 2); },
     [](BoardRoutesTest& t, Plane& p) {
       const auto filled = FilledCells(p);
       ASSERT_EQ(filled.size(), 2u);
       // Filling and showing are separate steps here: the two cells already count as filled while
       // their glyphs wait for the beam. The plain hint above does both at once.
       for (GeneralLetter* c : filled) EXPECT_FALSE(GlyphShown(*c)) << "hidden until its beam lands";
       const engine::EventData* beams = t.Payload(Ev::ShowLaserFx);
       ASSERT_NE(beams, nullptr);
       ASSERT_EQ(beams->AsList().size(), 2u);
       for (const engine::EventData& beam : beams->AsList()) {
         // The payload carries pointers to the cells' game objects, from which the level screen
         // can aim its beams.
         auto* cell = dynamic_cast<engine::GameObject*>(beam.AsObject());
         ASSERT_NE(cell, nullptr) << "the cells' objects";
         EXPECT_TRUE(cell->GetComponent<GeneralLetter>()->IsFill);
       }
       // A step is 0.02 s, so this is 2 s, enough for the beams to land.
       BoardRoutesTest::Step(100);
       for (GeneralLetter* c : filled) EXPECT_TRUE(GlyphShown(*c)) << "the level screen's beam revealed it";
     }},
    {"ON_CLICK_LIGHTNING beyond the empty cells", 1, [](BoardRoutesTest&, Plane&) { Raise(Ev::ON_CLICK_LIGHTNING, 9); },
     [](BoardRoutesTest& t, Plane& p) {
       // Nine cells are asked for but only five are empty, so the request is capped at five
       // instead of failing.
       EXPECT_EQ(FilledCells(p).size(), 5u) << "every empty cell";
       ASSERT_NE(t.Payload(Ev::ShowLaserFx), nullptr);
       EXPECT_EQ(t.Payload(Ev::ShowLaserFx)->AsList().size(), 5u) << "one beam per filled cell";
       EXPECT_NE(t.Payload(Ev::LevelWin), nullptr) << "the last cells complete the board";
     }},
    {"ON_CLICK_FINGER", 1, [](BoardRoutesTest&, Plane&) { Raise(Ev::ON_CLICK_FINGER, true); },
     [](BoardRoutesTest&, Plane& p) {
       FingerHintViewLogic* v = FingerView();
       ASSERT_NE(v, nullptr) << "the picker opens";
       ASSERT_NE(v->Data, nullptr);
       EXPECT_TRUE(v->Data->isAd);
       EXPECT_EQ(v->Data->letters.size(), 5u) << "every empty cell of the board";
       EXPECT_EQ(v->letterBoxes.size(), 5u);
       EXPECT_TRUE(FilledCells(p).empty()) << "nothing filled before the pick";
     }},
    {"ON_CLICK_FINGER, then a pick", 1,
     [](BoardRoutesTest& t, Plane&) {
       Raise(Ev::ON_CLICK_FINGER, true);
       FingerHintViewLogic* v = FingerView();
       ASSERT_NE(v, nullptr);
       ASSERT_FALSE(v->letterBoxes.empty());
       // The touch queue takes screen coordinates, so the box's world position is projected
       // through the UI camera first.
       const engine::Vector2 at =
           engine::RectTransformUtility::WorldToScreenPoint(t.uiCamera, v->letterBoxes[2]->transform().position());
       engine::Input::QueueTouch(0, at, engine::TouchPhase::Began);
       // The press and the release need a frame each, otherwise the picker would not see them as
       // separate touch phases.
       BoardRoutesTest::Step();
       engine::Input::QueueTouch(0, at, engine::TouchPhase::Ended);
       BoardRoutesTest::Step();
     },
     [](BoardRoutesTest& t, Plane& p) {
       const auto filled = FilledCells(p);
       ASSERT_EQ(filled.size(), 1u) << "FillGroupLetters filled the picked cell";
       EXPECT_EQ(filled[0]->Index, 2);
       EXPECT_FALSE(GlyphShown(*filled[0])) << "hidden until the rocket lands";
       const engine::EventData* rocket = t.Payload(Ev::FlyRocketToLetter);
       ASSERT_NE(rocket, nullptr);
       ASSERT_EQ(rocket->AsList().size(), 3u) << "a world position as three floats";
       // The rocket's target is the cell's own position; x is compared as the sample.
       EXPECT_FLOAT_EQ(rocket->AsList()[0].AsFloat(), filled[0]->transform().position().x);
       // 60 steps are 1.2 s, a little more than the rocket's flight of 1 s.
       BoardRoutesTest::Step(60);
       EXPECT_TRUE(GlyphShown(*filled[0])) << "LetterPlayRocketFx showed the picked cell";
       EXPECT_EQ(FingerView(), nullptr);
     }},
    {"FillGroupLetters", 1,
     [](BoardRoutesTest&, Plane& p) {
       // The payload is a list even for a single cell, and it holds the cell's game object, not
       // its index.
       Raise(Ev::FillGroupLetters, engine::EventData::List{engine::EventData(&p.CellAt(4)->gameObject())});
     },
     [](BoardRoutesTest&, Plane& p) {
       const auto filled = FilledCells(p);
       ASSERT_EQ(filled.size(), 1u);
       EXPECT_EQ(filled[0], p.CellAt(4));
       EXPECT_FALSE(GlyphShown(*filled[0]));
     }},
    {"LetterPlayRocketFx", 1,
     [](BoardRoutesTest&, Plane& p) {
       // Fills the cell directly on the board, so that only the landing event is under test and no
       // picker or rocket is involved.
       p.FillLetter({p.CellAt(7)}, true, false, true);
       Raise(Ev::LetterPlayRocketFx, 7);
       Raise(Ev::LetterPlayRocketFx, 99);  // no such cell: nothing
     },
     [](BoardRoutesTest&, Plane& p) { EXPECT_TRUE(GlyphShown(*p.CellAt(7))); }},
    {"CheckCreateComboWord below the box's combo", 5,
     [](BoardRoutesTest&, Plane& p) {
       // A count of 1 only equals the box's combo and creates nothing; the next row shows that 2
       // is enough.
       p.GetPlaneLogicData()->m_comboCount = 1;
       Raise(Ev::CheckCreateComboWord);
     },
     [](BoardRoutesTest&, Plane& p) { EXPECT_FALSE(p.GetPlaneLogicData()->m_comboRewardWord); }},
    {"CheckCreateComboWord, then BoxFlyItem2Letter", 5,
     [](BoardRoutesTest&, Plane& p) {
       p.GetPlaneLogicData()->m_comboCount = 2;  // the row's box opens after a combo of 1
       Raise(Ev::CheckCreateComboWord);
       // An empty list is enough here: the gold word was chosen by the event before, and the check
       // finds its letters through the board.
       Raise(Ev::BoxFlyItem2Letter, engine::EventData::List{});
     },
     [](BoardRoutesTest&, Plane& p) {
       const auto& gold = p.GetPlaneLogicData()->m_comboRewardWord;
       ASSERT_TRUE(gold);
       ASSERT_FALSE(gold->Word.empty());
       EXPECT_EQ(level::Progress().gameDataVO->comboRewardWord, gold->Word) << "saved";
       for (GeneralLetter* c : p.FindWordLetters(gold->Word)) {
         ASSERT_NE(c, nullptr);
         ASSERT_FALSE(c->Elements->empty()) << "a gold element on each of its letters";
         EXPECT_EQ(c->Elements->front()->Data.GPT, GamePlayType::GPT_COMBO_WORD);
       }
     }},
    {"UnScheduleLastWord", 3,
     [](BoardRoutesTest& t, Plane&) {
       // Solving these two leaves a single word, which is what starts the wait for the last-word
       // hint.
       t.Swipe("tea");
       t.Swipe("eat");
       BoardRoutesTest::Step(200);  // 4 s: the letters landed and the hint is due in about 1 s
       Raise(Ev::UnScheduleLastWord);
       // 3 s more makes about 7 s since the swipes, past the original 5 s wait, so a bounce by now
       // would mean the wait had not restarted.
       BoardRoutesTest::Step(150);
     },
     [](BoardRoutesTest&, Plane& p) {
       // "ate" is left; its empty cells are the bottom corners.
       EXPECT_EQ(p.CellAt(6)->lastFx.Get(), nullptr) << "the wait restarted";
       // Now 6 s have passed since the restart, so the bounce must have begun.
       BoardRoutesTest::Step(150);
       EXPECT_NE(p.CellAt(6)->lastFx.Get(), nullptr) << "5 s after the restart the last word bounces";
       EXPECT_NE(p.CellAt(8)->lastFx.Get(), nullptr);
     }},
    {"OnChallengeScoreFly", 1,
     [](BoardRoutesTest&, Plane& p) {
       // The game type sits in a shared instance, so it is put back to MainLine at the end of act,
       // before any check can fail and leave it changed for later tests.
       GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
       CollectNumberInfo score;
       score.num = 7;
       p.m_CollectScoreQueue.push_back(score);
       Orv::CallTrace::Clear();
       Raise(Ev::OnChallengeScoreFly);
       BoardRoutesTest::Step(10);
       GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
     },
     [](BoardRoutesTest&, Plane& p) {
       // The comma closes the number in the prefix, so a score of 70 would not match.
       EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CollectNumberMoveLogic.OnEnter(7,").size(), 1u);
       EXPECT_TRUE(p.m_CollectScoreQueue.empty());
     }},
};

// Test names may not hold spaces or commas, so only letters and digits are kept: "ON_CLICK_FINGER,
// then a pick" becomes ONCLICKFINGERthenapick. Labels must still differ after this, as GoogleTest
// rejects duplicate names. The cast keeps isalnum defined for negative chars.
INSTANTIATE_TEST_SUITE_P(Events, BoardRoutes, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) {
                           std::string name;
                           for (const char* c = info.param.event; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// Only the view's current-board handle is cleared; the board itself stays in m_planeList, so the
// last check can show that no event reached it by another way. Each event carries the int 3, even
// those that expect a list or a bool.
TEST_F(BoardRoutesTest, EventsWithoutACurrentBoardDoNothing) {
  Open(1);
  GameViewLogic* view = Board();
  ASSERT_NE(view, nullptr);
  view->nowPlane = {};
  for (Ev e : {Ev::ON_CLICK_TIP, Ev::ON_CLICK_LIGHTNING, Ev::ON_CLICK_FINGER, Ev::FillGroupLetters, Ev::BoxFlyItem2Letter,
               Ev::LetterPlayRocketFx, Ev::RefreshLetterAlpha, Ev::CheckCreateComboWord, Ev::UnScheduleLastWord,
               Ev::OnChallengeScoreFly}) {
    SCOPED_TRACE(static_cast<int>(e));
    Raise(e, 3);
  }
  EXPECT_EQ(FingerView(), nullptr);
  EXPECT_TRUE(FilledCells(*view->m_planeList[0]).empty());
}

}  // namespace
}  // namespace yelvo::test
