// What the board carries besides letters: the gold word and its box, the hidden cells, the challenge
// score fly-outs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "player/GameDataModel.h"
#include "ui/FxEffectManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

// Listen takes plain ints and recorded events start with the number, so the tag is converted here.
int E(Ev e) { return static_cast<int>(e); }

// abc across the top, cd down from its c, efg across the bottom, he down the left into efg's e.
constexpr const char* kFourWords = "0;0;H;abc|2;0;V;cd|0;2;H;efg|0;1;V;he";

// The tests share one board layout of eight cells. Words cross at c (abc and cd) and at e (efg and
// he), while d and h each lie on a single word.
class BoardElementsTest : public BoardTest {
 protected:
  // A row whose combo gameplay row rewards `reward` ("item;count") in the gold word.
  static std::shared_ptr<GameCsvData> ComboRow(const std::string& reward, const char* pool = kFourWords) {
    auto row = MakeRow(1, 3, 3, pool);
    // The same object goes into GamePlayList and comboPlayData below, so both routes to the combo
    // row see the same values.
    auto combo = std::make_shared<GamePlayCsvData>();
    combo->gameplay_Id = 77;
    combo->gameplay_type = static_cast<int>(GamePlayType::GPT_COMBO_WORD);
    combo->word_element = reward;
    combo->condition = "3";
    row->GamePlayList.push_back(combo);
    row->comboPlayData = combo;
    return row;
  }
  static Orv::GameDataVO& Record() {
    return *ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  }
  // Counts gold elements over the cells of the word and skips handles whose element is gone. A
  // cell shared with a crossing word counts for both words.
  static int Gold(Plane& p, const std::string& word) {
    int n = 0;
    for (GeneralLetter* c : p.FindWordLetters(word))
      for (const auto& h : *c->Elements)
        if (h.Get() && h.Get()->Data.GPT == GamePlayType::GPT_COMBO_WORD) ++n;
    return n;
  }
  int Collections() {
    int n = 0;
    // Tests for a prefix; the colon keeps a tag such as 4 from also matching 40.
    for (const auto& e : events)
      if (e.rfind(std::to_string(E(Ev::ELEMENTCOLLECTION)) + ":", 0) == 0) ++n;
    return n;
  }
  // Lands the letters as well, so checks after a swipe see the cells settled rather than in
  // flight.
  void Swipe(Plane& p, const char* word) {
    p.FillWord(word);
    LandFlight();
  }
};

TEST_F(BoardElementsTest, TheGoldWordIsASeededChoiceAmongFreeUnfilledWords) {
  // Each call builds a fresh board and returns the word drawn, or an empty string when none was
  // drawn.
  auto pickWith = [this](uint32_t seed) {
    Plane* p = EnterOne(ComboRow("1001;30"));
    // An open box would keep its old word and no draw would happen.
    Record().openWordBox = false;
    Swipe(*p, "abc");
    // Index 1 is f, which lies on efg alone. Index 0 would put the element on the e shared with he
    // and touch that word too.
    ElementInfoVo item("efg", 1, 1001, 1);
    item.GPT = GamePlayType::GPT_ELEMENT_WORD;
    EXPECT_NE(p->createElementByInfoVo(item), nullptr);
    // Seeded right before the draw, so random numbers used while entering and swiping cannot shift
    // the result.
    engine::Random::Reset(seed);
    p->CreatComboRewardWord();
    return p->GetPlaneLogicData()->m_comboRewardWord.value_or(ComboRewardWordVo{}).Word;
  };
  std::set<std::string> picks;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    const std::string w = pickWith(seed);
    SCOPED_TRACE(w);
    EXPECT_EQ(pickWith(seed), w) << "the same seed picks the same word";
    // cd stays a candidate although its c was filled along with abc: only a complete word is ruled
    // out as filled.
    EXPECT_TRUE(w == "cd" || w == "he") << "abc is filled, efg carries an element";
    EXPECT_EQ(Record().comboRewardWord, w) << "saved";
    picks.insert(w);
  }
  // The loop admits only cd and he, so two distinct picks mean both occurred. This depends on the
  // eight seeds not all drawing the same word.
  EXPECT_EQ(picks.size(), 2u) << "both free words can be chosen";
}

TEST_F(BoardElementsTest, NoGoldWordWithoutARewardOrOnceTheBoxIsOpen) {
  Plane* p = EnterOne(ComboRow("0;5"));
  p->CreatComboRewardWord();
  EXPECT_FALSE(p->GetPlaneLogicData()->m_comboRewardWord) << "reward item 0";
  Plane* q = EnterOne(ComboRow("1001;5"));
  Record().openWordBox = true;
  Record().comboRewardWord = "cd";
  q->CreatComboRewardWord();
  EXPECT_EQ(Record().comboRewardWord, "cd") << "an open box keeps its word";
}

TEST_F(BoardElementsTest, GoldElementsStayThroughACrossingWordAndComeOffCellByCellWithTheirWord) {
  Plane* p = EnterOne(ComboRow("1001;30"));
  // Sets the word by hand instead of drawing it, so the crossing word is known. The board's data
  // and the saved record must name the same word.
  p->GetPlaneLogicData()->m_comboRewardWord = ComboRewardWordVo(ComboRewardVo(1001, 30), "abc");
  Record().comboRewardWord = "abc";
  p->OpenComboRewardBox(0, 0, 0, false, {});
  EXPECT_EQ(Gold(*p, "abc"), 3);
  EXPECT_EQ(p->seqRewardSeqList.size(), 3u);
  Listen({E(Ev::ELEMENTCOLLECTION)});
  // Fills c, a cell of abc, while abc itself is incomplete: gold is collected by word, not by
  // cell.
  Swipe(*p, "cd");
  Step(10);
  EXPECT_EQ(Gold(*p, "abc"), 3) << "c keeps its gold element";
  EXPECT_EQ(Collections(), 0);
  Swipe(*p, "abc");
  EXPECT_TRUE(p->seqRewardSeqList.empty()) << "the shimmer stops";
  EXPECT_FALSE(p->GetPlaneLogicData()->m_comboRewardWord);
  EXPECT_EQ(Record().comboRewardWord, "");
  std::vector<int> seen;
  // seen[i] is the count after i + 1 frames of 0.02 s; 20 frames leave room for three collections
  // 0.1 s apart.
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    seen.push_back(Collections());
  }
  EXPECT_EQ(seen[1], 1) << "the first letter at once";
  EXPECT_EQ(seen.back(), 3);
  // If the count jumped from 1 to 3, the search for 2 would give the end position, 20, and this
  // would fail.
  EXPECT_LT(std::find(seen.begin(), seen.end(), 2) - seen.begin(), std::find(seen.begin(), seen.end(), 3) - seen.begin());
  // 0.1 s is five frames; four allows for one frame of rounding.
  EXPECT_GE(std::find(seen.begin(), seen.end(), 3) - std::find(seen.begin(), seen.end(), 2), 4) << "0.1 s apart";
  EXPECT_EQ(Gold(*p, "abc"), 0);
  // The three coins are one reward of 30 spread over the word: the level screen pays it once, and the
  // board's items (what the results list as the level's coins) hold it once, not once per letter.
  const int* got = p->GetPlaneLogicData()->m_collectItems.get(1001);
  EXPECT_EQ(got ? *got : 0, 30) << "the gold word's reward among the board's items";
}

TEST_F(BoardElementsTest, TheCoinShimmerCyclesUntilTheWordIsFilled) {
  Plane* p = EnterOne(ComboRow("1001;30"));
  p->GetPlaneLogicData()->m_comboRewardWord = ComboRewardWordVo(ComboRewardVo(1001, 30), "efg");
  Record().comboRewardWord = "efg";
  p->OpenComboRewardBox(0, 0, 0, false, {});
  ASSERT_TRUE(p->m_isCoinUp);
  // Empty cells pulse: pair k starts at k x 0.2 s and takes 0.6 s; the cycle flips when the second pair of
  // three is done (at 0.8 s), and the next starts 2 s later.
  Step(35);
  EXPECT_TRUE(p->m_isCoinUp);
  Step(10);
  EXPECT_FALSE(p->m_isCoinUp);
  // 155 frames in all are 3.1 s. The next flip comes at 0.8 + 2 + 0.8 = 3.6 s at the earliest,
  // before the 3.9 s reached by the following step.
  Step(110);
  EXPECT_FALSE(p->m_isCoinUp) << "the pause";
  Step(40);
  EXPECT_TRUE(p->m_isCoinUp) << "the next cycle";
  Step(8);  // mid-pulse
  Swipe(*p, "efg");
  Step(60);
  for (GeneralLetter* c : p->FindWordLetters("efg")) {
    // The swipe came in mid-pulse, so stopping the shimmer must also put the scale back to one.
    EXPECT_EQ(c->letterImg.Get()->transform().localScale(), engine::Vector3::one());
    EXPECT_TRUE(c->Elements->empty()) << "collected";
  }
  const bool flipped = p->m_isCoinUp;
  Step(200);
  EXPECT_EQ(p->m_isCoinUp, flipped) << "no more cycles";
}

TEST_F(BoardElementsTest, ABoxThatOpensAfterItsWordWasFilledStillHandsOutTheGold) {
  Plane* p = EnterOne(ComboRow("1001;30"));
  Record().openWordBox = false;
  p->GetPlaneLogicData()->m_comboRewardWord = ComboRewardWordVo(ComboRewardVo(1001, 30), "cd");
  Record().comboRewardWord = "cd";
  Swipe(*p, "cd");  // while the box is still on its way
  EXPECT_EQ(Record().comboRewardWord, "cd") << "the word waits for its box";
  Listen({E(Ev::ELEMENTCOLLECTION)});
  // Handles, unlike raw pointers, read as null once their object is destroyed, which the check on
  // coins[0] relies on.
  std::vector<engine::Handle<engine::GameObject>> coins;
  for (int i = 0; i < 2; ++i)
    coins.emplace_back(&engine::GameObject::Create("Coin" + std::to_string(i), &boardArea->transform(), true));
  p->OpenComboRewardBox(0, 0, 0, true, coins);
  GeneralLetter* d = p->FindLetter("d", 1, "cd");
  // Asserted, since front() on an empty list is undefined.
  ASSERT_EQ(d->Elements->size(), 1u);
  EXPECT_FALSE(d->Elements->front().Get()->gameObject().activeSelf()) << "hidden until its coin lands";
  Step(20);  // 0.4 s: the last coin set off at 0.1 s, collecting starts 0.3 s later
  EXPECT_EQ(Collections(), 0);
  Step(20);
  EXPECT_EQ(Collections(), 2);
  EXPECT_EQ(coins[0].Get(), nullptr) << "the coins are gone";
  EXPECT_EQ(Record().comboRewardWord, "");
}

TEST_F(BoardElementsTest, HiddenCellsAppearAfterTheConditionWithTheirEffectsAndOneGuide) {
  auto row = MakeRow(1, 3, 3, kFourWords);
  auto hide = std::make_shared<GamePlayCsvData>();
  hide->gameplay_Id = 55;
  hide->gameplay_type = static_cast<int>(GamePlayType::GPT_ELEMENT_WORD);
  hide->condition = "2";
  // h and d lie on neither abc nor efg, so the two swipes that meet the condition do not fill a
  // hidden cell.
  hide->collectItems = {ElementInfoVo("he", 0, 1001, 1), ElementInfoVo("cd", 1, 1001, 1)};
  row->collectItemHideInLetterConfig = hide;
  Plane* p = EnterOne(row);
  GeneralLetter* h = p->FindLetter("h", 0, "he");
  GeneralLetter* d = p->FindLetter("d", 1, "cd");
  ASSERT_TRUE(h && d);
  EXPECT_FALSE(h->gameObject().activeSelf());
  EXPECT_FALSE(d->gameObject().activeSelf());
  // The largest int asks for every empty cell: eight cells less the two hidden ones.
  EXPECT_EQ(p->GetEmptyLetters(2147483647, false).size(), 6u) << "hidden cells are not empty cells";
  Orv::FxEffectManager::Instance().PreLoadFx(nullptr, "effect_jinbici_ewaici_bk_1", 2, FxEffectType::InGame);
  Listen({static_cast<int>(UserEventType::GUIDE_STAGE_GAMEPLAY_TYPE)});
  Swipe(*p, "abc");
  // 1.2 s, longer than the 55 frames within which the reveal comes after the second word, so a
  // reveal one word early would show here.
  Step(60);
  EXPECT_FALSE(h->gameObject().activeSelf()) << "one word is not enough";
  Swipe(*p, "efg");
  EXPECT_TRUE(p->triggerHideWord);
  Step(45);
  EXPECT_FALSE(h->gameObject().activeSelf()) << "the stars are still flying";
  Step(10);
  EXPECT_TRUE(h->gameObject().activeSelf());
  EXPECT_TRUE(d->gameObject().activeSelf()) << "together";
  EXPECT_TRUE(events.empty());
  Step(15);
  // The text is the event number, a colon and the argument, here the gameplay_Id 55.
  EXPECT_EQ(events, (std::vector<std::string>{"1040:55"})) << "with the last cell's effect";
  Swipe(*p, "cd");
  Step(100);
  EXPECT_EQ(events.size(), 1u) << "once per board";
}

TEST_F(BoardElementsTest, TheGuideComesEvenWhenTheLastHiddenCellWasShownByACrossingWord) {
  auto row = MakeRow(1, 3, 3, kFourWords);
  auto hide = std::make_shared<GamePlayCsvData>();
  hide->gameplay_Id = 56;
  hide->gameplay_type = static_cast<int>(GamePlayType::GPT_ELEMENT_WORD);
  hide->condition = "3";
  // cd is listed last, so the cell that would close the reveal is the one the third swipe already
  // shows; h is still left to reveal.
  hide->collectItems = {ElementInfoVo("he", 0, 1001, 1), ElementInfoVo("cd", 1, 1001, 1)};
  row->collectItemHideInLetterConfig = hide;
  Plane* p = EnterOne(row);
  Listen({static_cast<int>(UserEventType::GUIDE_STAGE_GAMEPLAY_TYPE)});
  Swipe(*p, "abc");
  Swipe(*p, "efg");
  Swipe(*p, "cd");  // fills (and shows) the hidden d before the reveal
  Step(100);
  EXPECT_TRUE(p->FindLetter("h", 0, "he")->gameObject().activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"1040:56"}));
}

TEST_F(BoardElementsTest, ChallengeScoresFlyOutOnlyInChallengeLevels) {
  Orv::ViewManager::Instance().InitViewManager(canvas, &engine::GameObject::Create("GameRoot"));
  struct Case {
    GameCSVType line;
    std::vector<std::string> shown;
    size_t left;
  };
  // Outside challenge levels the queue must stay untouched, with both entries left; in a challenge
  // level it is emptied.
  const Case cases[] = {
      {GameCSVType::MainLine, {}, 2},
      {GameCSVType::Challenge, {"CollectNumberMoveLogic.OnEnter(30,0)", "CollectNumberMoveLogic.OnEnter(45,0.5)"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.line));
    // The trace is shared by all cases, so calls from an earlier case would otherwise count in
    // this one.
    Orv::CallTrace::Clear();
    GameViewLogicData::m_Instance().m_gameCsvType = c.line;
    Plane* p = EnterOne(MakeRow(1, 3, 3, kFourWords));
    // a sets no delay and relies on the default, which appears as the 0 in OnEnter(30,0).
    CollectNumberInfo a, b;
    a.num = 30;
    b.num = 45;
    b.delay = 0.5f;
    p->m_CollectScoreQueue = {a, b};
    p->PlayChallengeScoreFly();
    Step(3);
    EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("CollectNumberMoveLogic").empty()) << "not before 0.1 s";
    // Eight frames in all are 0.16 s, past the 0.1 s start but well short of b's 0.5 s. Both calls
    // are expected by now, because the delay is passed on as an argument and not waited for here.
    Step(5);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CollectNumberMoveLogic"), c.shown);
    EXPECT_EQ(p->m_CollectScoreQueue.size(), c.left);
  }
}

}  // namespace
}  // namespace yelvo::test
