/*
 * Swipes words on a board through FillWord and checks the result, the events, the counters and the
 * combo that follow. FillWord marks cells filled and asks for a letter flight; the glyphs appear
 * when LandFlight lands it. Counters live in several places, namely the main line record, static
 * members of Plane, the wheel model and the board's logic data, so the cases of one test build on
 * each other and their order matters. Listen decides which events are seen, and Ids empties the
 * list on each call, so a comparison covers what happened since the last one.
 */
#include <gtest/gtest.h>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "minigames/wheel/WheelModel.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "shop/UserADDataModel.h"
#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/LetterFly2PlaneData.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

int E(Ev e) { return static_cast<int>(e); }

class FillWordTest : public BoardTest {
 protected:
  // Events outside this list are not recorded, so the exact sequences compared below speak for
  // these ids alone.
  void ListenAll() {
    Listen({E(Ev::UPDATE_COMBOBTN), E(Ev::BiggestCombo), E(Ev::COMBO_FINISH), E(Ev::OnAddWordToPlane), E(Ev::LockUI),
            E(Ev::LevelWin), E(Ev::UILetterFly2PlaneLetter), E(Ev::PlayExistWordAni), E(Ev::PlayErrorWordAni),
            E(Ev::ClearComboBar), E(Ev::SHOWWordDictionary)});
  }
  // Only the event ids, in order.
  std::vector<int> Ids() {
    // An entry reads "<id>:<payload>", and the id is the part before the first colon. The list is
    // emptied afterwards, so the next call sees newer events alone.
    std::vector<int> out;
    for (const auto& e : events) out.push_back(std::stoi(e.substr(0, e.find(':'))));
    events.clear();
    return out;
  }
  // The main line's record, whichever line the level is on. It is handed out by reference, so
  // tests can also preset its fields.
  static Orv::GameDataVO& Record() { return *ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine); }
};

// Stage 4 of the data pack: star across the top, rat down the right, art along the bottom; extra words
// tar, arts, rats.
TEST_F(FillWordTest, EachSwipeHasItsOutcomeCountersAndEvents) {
  Plane* p = EnterOne(PackRow(4));
  ASSERT_NE(p, nullptr);
  ListenAll();
  auto& wheel = *ObjectManager::GetInstance().wheelModel;
  // A player without coins or boosters who used the hint: the first wrong word offers the hint for a
  // video, which the board's wrong-word count reaches through the advert record.
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  // Taking away the amount held brings each item to zero, whatever the player started with.
  for (int id : {1001, 2001, 2002, 2003}) items.ChangeItemNum(id, -items.GetItemNum(id));
  UserADDataModel& ads = *ObjectManager::GetInstance().userADDataModel;
  ads.useItemID = EItemID::Hint;
  // One swipe and the state expected after it. The numbers are running totals, not changes, so a
  // row inserted or moved shifts the rows after it.
  struct Case {
    const char* word;
    bool result;
    std::vector<int> ids;
    int wrong, flips, continueErrors, propErrors, wheelErrors, combo;
  };
  const int SD = E(Ev::SHOWWordDictionary), ADD = E(Ev::OnAddWordToPlane), FLY = E(Ev::UILetterFly2PlaneLetter);
  // flips rises on each of the seven swipes, right or wrong, while wrong rises for xyz and qq
  // alone and ends at 2. The new extra word clears continueErrors but leaves propErrors and
  // wheelErrors at 1; a board word, new or already filled, clears the three of them.
  const Case cases[] = {
      {"xyz", false, {E(Ev::PlayErrorWordAni)}, 1, 1, 1, 1, 1, 0},
      {"tar", true, {SD, FLY}, 1, 2, 0, 1, 1, 0},                 // a new extra word resets one counter
      {"tar", false, {E(Ev::PlayExistWordAni)}, 1, 3, 0, 1, 1, 0},  // an extra word found before
      {"star", true, {SD, ADD, FLY}, 1, 4, 0, 0, 0, 1},           // a new board word
      {"rat", true, {SD, ADD, E(Ev::UPDATE_COMBOBTN), E(Ev::BiggestCombo), FLY}, 1, 5, 0, 0, 0, 2},
      {"qq", false, {E(Ev::PlayErrorWordAni)}, 2, 6, 1, 1, 1, 0},  // no combo row: no bar to clear
      {"star", false, {}, 2, 7, 0, 0, 0, 0},  // a board word filled before: shaken, combo kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(p->FillWord(c.word), c.result);
    EXPECT_EQ(Ids(), c.ids);
    EXPECT_EQ(Record().wrongWordTimes, c.wrong);
    EXPECT_EQ(Record().flipWordTimes, c.flips);
    EXPECT_EQ(Plane::ContinueErrorTimes, c.continueErrors);
    EXPECT_EQ(Plane::PropContinueErrorTimes, c.propErrors);
    EXPECT_EQ(wheel.ErrorTime, c.wheelErrors);
    EXPECT_EQ(p->GetPlaneLogicData()->m_comboCount, c.combo);
    // Landing comes after the comparisons. A listened event raised by it would turn up in the next
    // row's Ids.
    LandFlight();
  }
  // tar was swiped twice but is stored and counted once.
  EXPECT_EQ(Record().getExtraWordList(), (std::vector<std::string>{"tar"}));
  EXPECT_EQ(Record().extraWordCount, 1);
  EXPECT_EQ(ads.GetADItemStatus(), ADItemStatus::Hint);
}

TEST_F(FillWordTest, AFillThatCompletesACrossingWordCountsBoth) {
  // ab across the top, bc down from b, dc across the second row: dc's c completes bc too.
  Plane* p = EnterOne(MakeRow(1, 2, 2, "0;0;H;ab|1;0;V;bc|0;1;H;dc"));
  ListenAll();
  ASSERT_TRUE(p->FillWord("ab"));
  events.clear();
  ASSERT_TRUE(p->FillWord("dc"));
  // ab makes the combo 1. dc then completes itself and, since b is already filled, bc as well: 1 +
  // 2 = 3.
  EXPECT_EQ(p->GetPlaneLogicData()->m_comboCount, 3);
  // One entry per swipe, holding the combo reached, so the 2 passed on the way is left out.
  EXPECT_EQ(p->GetPlaneLogicData()->m_comboTipsAnim, (std::vector<int>{1, 3}));
  int adds = 0;
  for (const auto& e : events)
    if (e.rfind(std::to_string(E(Ev::OnAddWordToPlane)) + ":", 0) == 0) ++adds;
  // The event is raised once for the swipe, although two words were completed by it.
  EXPECT_EQ(adds, 1);
  EXPECT_EQ(p->GetPlaneLogicData()->m_fillWordList, (std::vector<std::string>{"ab", "bc", "dc"}))
      << "completed words in the board's word order";
}

TEST_F(FillWordTest, TheLastWordWinsBeforeItsLettersLandAndTheGlyphsComeWithTheLanding) {
  Plane* p = EnterOne(PackRow(1));
  ListenAll();
  ASSERT_TRUE(p->FillWord("cat"));
  // Lands the letters of cat, so that the later LandFlight concerns the flight of act.
  LandFlight();
  events.clear();
  ASSERT_TRUE(p->FillWord("act"));
  const auto ids = Ids();
  const auto lock = std::find(ids.begin(), ids.end(), E(Ev::LockUI));
  const auto win = std::find(ids.begin(), ids.end(), E(Ev::LevelWin));
  const auto fly = std::find(ids.begin(), ids.end(), E(Ev::UILetterFly2PlaneLetter));
  ASSERT_NE(lock, ids.end());
  // The iterators point into one vector, so comparing them compares the order in which the events
  // came.
  EXPECT_LT(lock, win);
  EXPECT_LT(win, fly) << "the win comes before the flight is asked for";
  GeneralLetter* last = p->FindLetter("t", 2, "act");
  // The cell counts as filled from the swipe on; what the landing adds is the visible glyph. Code
  // that asks whether a letter is on screen can't rely on IsFill.
  EXPECT_TRUE(last->IsFill);
  EXPECT_FALSE(last->letterImg.Get()->gameObject().activeSelf()) << "the glyph waits for its letter";
  LandFlight();
  EXPECT_TRUE(last->letterImg.Get()->gameObject().activeSelf());
  EXPECT_EQ(last->letterImg.Get()->sprite.name(), "blue_en_20");
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  // Cells are numbered row by row on a grid three wide: cat takes 0, 1, 2 and act runs down the
  // middle column through 1, 4, 7.
  for (int i : {0, 1, 2, 4, 7}) EXPECT_TRUE(progress.IsLetterSuccess(i)) << i;
}

// A wrong word ends the combo; the bar is cleared (and the challenge's button told) only from combo 2.
TEST_F(FillWordTest, AWrongSwipeAfterACombo) {
  struct Case {
    GameCSVType line;
    int combo;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {GameCSVType::MainLine, 1, {E(Ev::PlayErrorWordAni)}},
      {GameCSVType::MainLine, 2, {E(Ev::PlayErrorWordAni), E(Ev::ClearComboBar)}},
      {GameCSVType::MainLine, 3, {E(Ev::PlayErrorWordAni), E(Ev::ClearComboBar)}},
      {GameCSVType::Challenge, 1, {E(Ev::PlayErrorWordAni)}},
      {GameCSVType::Challenge, 2, {E(Ev::PlayErrorWordAni), E(Ev::ClearComboBar), E(Ev::UPDATE_COMBOBTN)}},
      {GameCSVType::Challenge, 3, {E(Ev::PlayErrorWordAni), E(Ev::ClearComboBar), E(Ev::UPDATE_COMBOBTN)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.line)) + " combo " + std::to_string(c.combo));
    GameViewLogicData::m_Instance().m_gameCsvType = c.line;
    Plane* p = EnterOne(MakeRow(1, 3, 3, "0;0;H;abc|0;1;H;def|0;2;H;ghi"));
    // These fills complete the board, so the win flag is taken back below and the combo is set by
    // hand. Each case then starts from its own combo and not from the one the fills produced.
    for (const char* w : {"abc", "def", "ghi"}) p->FillWord(w);
    p->GetPlaneLogicData()->m_isWin = false;
    p->GetPlaneLogicData()->m_comboCount = c.combo;
    p->GetPlaneLogicData()->BiggestCombo = 0;
    // Listening starts after the fills, which keeps their events out of the comparison.
    ListenAll();
    EXPECT_FALSE(p->FillWord("zzz"));
    EXPECT_EQ(Ids(), c.ids);
    EXPECT_EQ(p->GetPlaneLogicData()->m_comboCount, 0);
    // The listeners stay until removed. Left in place, they would record the next round's fills,
    // and its ListenAll would add a second set.
    Orv::EventManager::Instance().RemoveAllListener();
  }
}

// The biggest combo is told as the bar's value: combo − 1, or 0 once the target is passed while the
// finish is not recorded yet; a biggest combo of 1 and a combo below the biggest tell nothing.
TEST_F(FillWordTest, TheBiggestComboIsToldWithTheBarsValue) {
  Plane* p = EnterOne(MakeRow(1, 3, 3, "0;0;H;abc|0;1;H;def|0;2;H;ghi"));
  // The target is 2, so combo 2 still counts as within it and 3 is the first one past it.
  p->GetPlaneLogicData()->m_maxCombo = 2;
  Record().biggestCombo = 0;
  Record().comboFinsh = false;
  Listen({E(Ev::BiggestCombo)});
  // The steps share one record. With the target at 2, combo 2 tells 2 - 1 = 1, combo 3 is past the
  // target and tells 0, and combo 4 with the finish recorded tells 4 - 1 = 3. The closing 2 is
  // below the biggest, 4, and stays silent.
  struct Step {
    int combo;
    bool finished;
    std::vector<std::string> told;
  } steps[] = {
      {1, false, {}},
      {2, false, {std::to_string(E(Ev::BiggestCombo)) + ":1"}},
      {3, false, {std::to_string(E(Ev::BiggestCombo)) + ":0"}},
      {4, true, {std::to_string(E(Ev::BiggestCombo)) + ":3"}},
      {2, true, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.combo);
    // Set before the combo, because the value told depends on it.
    Record().comboFinsh = s.finished;
    p->setComboCount(s.combo);
    EXPECT_EQ(events, s.told);
    events.clear();
    // The current combo is recorded at each step, also when it falls; the biggest keeps its 4.
    EXPECT_EQ(Record().commboCount, s.combo);
  }
  EXPECT_EQ(Record().biggestCombo, 4);
  EXPECT_EQ(p->GetPlaneLogicData()->BiggestCombo, 4);
}

TEST_F(FillWordTest, ComboStarsComeOnceEach) {
  auto row = MakeRow(1, 3, 3, "0;0;H;abc|0;1;H;def|0;2;H;ghi");
  auto combo = std::make_shared<GamePlayCsvData>();
  combo->gameplay_type = static_cast<int>(GamePlayType::GPT_COMBO_NORMAL);
  combo->condition = "5";
  // The key is the star's number and the value its reward, here one item each. Star n is reached
  // at combo n + 1.
  combo->ComboStarTab[1] = ItemVO(1006, 1);
  combo->ComboStarTab[2] = ItemVO(1006, 1);
  row->GamePlayList.push_back(combo);
  row->comboPlayData = combo;
  Plane* p = EnterOne(row);
  auto& items = *ObjectManager::GetInstance().itemDataModel;
  const int before = items.GetItemNum(1006);
  p->FillWord("abc");
  EXPECT_EQ(items.GetItemNum(1006), before) << "combo 1 reaches no star";
  p->FillWord("def");
  EXPECT_EQ(items.GetItemNum(1006), before + 1) << "star 1 at combo 2";
  // The wrong word drops the combo to 0 and ghi raises it to 1 again. ghi also completes the
  // board, hence the win flag taken back below.
  p->FillWord("zzz");
  p->FillWord("ghi");
  p->GetPlaneLogicData()->m_isWin = false;
  // From combo 1, each ComboLogic call with one word adds one: "again" reaches 2, where star 1 has
  // already been given, and "more" reaches 3 for star 2.
  p->setComboCount(1);
  p->ComboLogic({"again"});
  EXPECT_EQ(items.GetItemNum(1006), before + 1) << "star 1 never twice";
  p->ComboLogic({"more"});
  EXPECT_EQ(items.GetItemNum(1006), before + 2) << "star 2 at combo 3";
  EXPECT_EQ(ObjectManager::GetInstance().gameDataModel->curStageRewardComostarCount, 2);
}

TEST_F(FillWordTest, EmptyCellsComeInGridOrderOrSortedForTheBoosters) {
  // cat across, act down from a, tea across the bottom from the last t: names order the sort.
  Plane* p = EnterOne(MakeRow(1, 3, 3, "0;0;H;cat|1;0;V;act|1;2;H;te"));
  auto names = [](const std::vector<GeneralLetter*>& cells) {
    std::vector<std::string> out;
    for (auto* c : cells) out.push_back(c->gameObject().name());
    return out;
  };
  // The largest int asks for the whole board, which comes row by row from the left. There are 3 +
  // 3 + 2 letters less two shared cells, so six.
  EXPECT_EQ(names(p->GetEmptyLetters(2147483647, false)),
            (std::vector<std::string>{"GridLetter_cat_c", "GridLetter_cat_a_act_a", "GridLetter_cat_t",
                                      "GridLetter_act_c", "GridLetter_act_t_te_t", "GridLetter_te_e"}));
  // With a smaller limit the cells where a word begins are sorted by name: "act_t_te_t",
  // "cat_a_act_a", "cat_c".
  EXPECT_EQ(names(p->GetEmptyLetters(3, false)),
            (std::vector<std::string>{"GridLetter_act_t_te_t", "GridLetter_cat_a_act_a", "GridLetter_cat_c"}))
      << "first letters first, by name";
  EXPECT_EQ(names(p->GetEmptyLetters(1, true)), (std::vector<std::string>{"GridLetter_act_t_te_t"}))
      << "the shortest word's first empty letter";
  EXPECT_EQ(p->lastRandomLightWord, "te");
  // Writing the flag directly makes the cell count as taken without running the fill logic or its
  // events.
  p->FindLetter("t", 0, "te")->IsFill = true;
  EXPECT_EQ(names(p->GetEmptyLetters(1, true)), (std::vector<std::string>{"GridLetter_te_e"})) << "the same word goes on";
  // Asking for more than there are gives the cells left: six less the one marked above.
  EXPECT_EQ(p->GetEmptyLetters(100, false).size(), 5u);
}

}  // namespace
}  // namespace yelvo::test
