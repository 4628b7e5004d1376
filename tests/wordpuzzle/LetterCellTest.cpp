/*
 * Follows one board cell through filling, hiding, highlighting, moving and its return to the pool,
 * then the elements placed on cells and the lookup in a tile word. Most tests take a cell from the
 * small board of Board and change it directly, without a swipe. Animations and timers need frames,
 * so a test starts one, calls Step for a known time and checks the state before or after the end.
 * Cells and elements are pooled and share lists with their board, which is why several tests check
 * what remains after Recovery or removal.
 */
#include <gtest/gtest.h>

#include "boot/res/ResCacheManager.h"
#include "core/CustomEvent.h"
#include "core/ObjectManager.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/RotatingItem.h"
#include "wordpuzzle/StaticItem.h"
#include "wordpuzzle/TileWord.h"
#include "engine/anim/Animation.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "wordpuzzle/GamePlayCsvData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

class LetterCellTest : public BoardTest {
 protected:
  // The cell of letter `letter` (index i of word w) of a board "cat" across, "act" down.
  GeneralLetter* Cell(Plane& p, const std::string& letter, int i, const std::string& w) {
    // A missing cell is reported but does not stop the test, and the null pointer is still
    // returned.
    GeneralLetter* c = p.FindLetter(letter, i, w);
    EXPECT_NE(c, nullptr) << letter;
    return c;
  }
  // The words cross at a, the middle cell of the top row, so that cell belongs to both.
  Plane* Board() { return EnterOne(MakeRow(1, 3, 3, "0;0;H;cat|1;0;V;act")); }
  // An image without a sprite and a missing image both give an empty name.
  static std::string SpriteName(engine::Image* img) { return img && img->sprite ? img->sprite.name() : ""; }
};

TEST_F(LetterCellTest, AFreshCellIsEmptyHalfTransparentAndNamedAfterItsWords) {
  Plane* p = Board();
  GeneralLetter* a = Cell(*p, "a", 1, "cat");
  // The name carries each word of the cell followed by its letter, in the order cat, act. Tests
  // that look at sorted cells depend on it.
  EXPECT_EQ(a->gameObject().name(), "GridLetter_cat_a_act_a");
  EXPECT_FALSE(a->IsFill);
  EXPECT_FLOAT_EQ(a->BackImage.Get()->color.a, 0.5f);
  EXPECT_EQ(SpriteName(a->BackImage.Get()), "blue_fang_empty_en");
  EXPECT_FALSE(a->letterImg.Get()->gameObject().activeSelf());
  a->SetHalfAlpha(true);  // the value it has: nothing changes
  EXPECT_TRUE(a->m_isHalf);
  a->SetHalfAlpha(false);
  EXPECT_FLOAT_EQ(a->BackImage.Get()->color.a, 1.0f);
}

TEST_F(LetterCellTest, SetLetterFillsShowsOrHidesTheGlyphAndWaitsForATile) {
  Plane* p = Board();
  Listen({static_cast<int>(Ev::OnFillLetter)});
  GeneralLetter* c = Cell(*p, "c", 0, "cat");
  c->WaitForTile = true;
  c->SetLetter(false, true, false);
  EXPECT_FALSE(c->IsFill);
  EXPECT_TRUE(events.empty()) << "a cell waiting for a tile letter changes nothing";

  c->WaitForTile = false;
  // The first argument hides the glyph: the cell is filled and its sprite chosen, but the image
  // stays off until something shows it.
  c->SetLetter(true, true, false);
  EXPECT_TRUE(c->IsFill);
  EXPECT_EQ(SpriteName(c->letterImg.Get()), "blue_en_3") << "c is glyph 3";
  EXPECT_FALSE(c->letterImg.Get()->gameObject().activeSelf());
  EXPECT_EQ(SpriteName(c->BackImage.Get()), "blue_fang_empty_en") << "a hidden fill keeps the empty tile";
  // One event in total, so the call made while waiting raised none.
  EXPECT_EQ(events.size(), 1u);

  GeneralLetter* t = Cell(*p, "t", 2, "cat");
  t->SetLetter(false, true, false);
  EXPECT_TRUE(t->letterImg.Get()->gameObject().activeSelf());
  EXPECT_EQ(SpriteName(t->letterImg.Get()), "blue_en_20");
  EXPECT_EQ(SpriteName(t->BackImage.Get()), "blue_fang_en");
}

TEST_F(LetterCellTest, ACellBackInThePoolIsEmptyWhenTakenAgain) {
  Plane* p = Board();
  GeneralLetter* c = Cell(*p, "c", 0, "cat");
  c->SetLetter(false, true, false);
  c->SetWenhao(true);
  c->Recovery();
  EXPECT_FALSE(c->gameObject().activeSelf());
  // Since the flag survives the return to the pool, IsFill alone doesn't tell whether a cell is in
  // use on a board.
  EXPECT_TRUE(c->IsFill) << "neither Recovery nor ResetLetter touches IsFill";
  EXPECT_FALSE(c->WenhaoImg.Get()->gameObject().activeSelf());
  EXPECT_EQ(SpriteName(c->BackImage.Get()), "blue_fang_empty_en");
  GeneralLetter* again = ResCacheManager::GetInstance().GetRes<GeneralLetter>();
  // The pool hands out the cell just returned, so the check of the cleared glyph below really
  // looks at a used cell.
  EXPECT_EQ(again, c);
  EXPECT_FALSE(again->letterImg.Get()->sprite);
}

TEST_F(LetterCellTest, TheOrbitAndTheMoveAreTheCellsOwnMotionComponents) {
  Plane* p = Board();
  GeneralLetter* c = Cell(*p, "c", 0, "cat");
  GeneralLetter* centre = Cell(*p, "a", 1, "cat");
  RotatingItem* got = nullptr;
  c->RotateAroundTarget(centre->transform(), 90, false, [&](RotatingItem* item) { got = item; });
  auto* orbit = c->gameObject().GetComponent<RotatingItem>();
  ASSERT_NE(orbit, nullptr) << "added when missing";
  EXPECT_TRUE(orbit->mEnable);
  EXPECT_FLOAT_EQ(orbit->mAngle, 90);
  EXPECT_EQ(orbit->mTarget.Get(), &centre->transform());
  // The component sits on the Content child, not on the cell. The cell turns with the orbit while
  // the child holds its own rotation.
  auto* still = c->Content.Get()->gameObject().GetComponent<StaticItem>();
  ASSERT_NE(still, nullptr);
  EXPECT_FALSE(still->EnableRotate) << "the letter stays upright while the cell orbits";
  // 60 frames of 0.02 s are 1.2 s, enough for the orbit to end.
  Step(60);
  EXPECT_EQ(got, orbit) << "the caller is told with the orbit component";
  // The end of the orbit takes the holding component away and sets the child's rotation back to
  // identity, so nothing keeps working against later turns.
  EXPECT_EQ(c->Content.Get()->gameObject().GetComponent<StaticItem>(), nullptr);
  EXPECT_EQ(c->Content.Get()->localRotation(), engine::Quaternion::identity());
  c->RotateAroundTarget(centre->transform(), 45, true, {});
  // A second orbit starts with the component of the first, so a cell carries one at most through
  // repeated calls.
  EXPECT_EQ(c->gameObject().GetComponent<RotatingItem>(), orbit) << "reused";

  bool moved = false;
  c->MoveToTarget({10, 20, 0}, true, [&] { moved = true; });
  auto* mover = c->gameObject().GetComponent<MovingItem>();
  ASSERT_NE(mover, nullptr);
  EXPECT_TRUE(mover->IsLocal);
  EXPECT_FLOAT_EQ(mover->mTotalTime, 0.5f);
  EXPECT_FLOAT_EQ(mover->mDelay, 0);
  // 27 * 0.02 = 0.54 s, just past the 0.5 s the move takes without delay.
  Step(27);
  EXPECT_TRUE(moved);
  EXPECT_EQ(c->transform().localPosition(), (engine::Vector3{10, 20, 0}));
}

TEST_F(LetterCellTest, AStaticItemPutsBackOnlyTheValuesItLocks) {
  Board();
  engine::Transform& t = engine::GameObject::Create("Glyph").transform();
  t.set_position({3, 4, 0});
  StaticItem& still = t.gameObject().AddComponent<StaticItem>();
  // Called by hand, so the pose of this moment is the one the item puts back later.
  still.OnStart();
  const engine::Vector3 home = t.position();
  const engine::Quaternion upright = t.rotation();
  const engine::Vector3 away{home.x + 5, home.y, home.z};
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 0, 30);
  t.set_position(away);
  t.set_rotation(turned);
  Step(1);
  EXPECT_EQ(t.position(), away) << "nothing locked, nothing changed";
  EXPECT_EQ(t.rotation(), turned);
  // The flags say whether a change is let through: false locks the value, true leaves it free.
  // Locking the position brings back the place but keeps the 30 degree turn until the rotation is
  // locked too.
  still.EnablePosition = false;
  Step(1);
  EXPECT_EQ(t.position(), home);
  EXPECT_EQ(t.rotation(), turned);
  still.EnableRotate = false;
  Step(1);
  EXPECT_EQ(t.rotation(), upright);
}

TEST_F(LetterCellTest, TheQuestionMarkShowsOnAFilledTileAndResetGivesTheOwnSpriteBack) {
  Plane* p = Board();
  GeneralLetter* c = Cell(*p, "c", 0, "cat");
  // The cell has an image of its own besides BackImage. The question mark gives both the filled
  // tile, and they are restored at different moments: BackImage when the mark goes, this one by
  // ResetLetter.
  auto* own = c->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(own, nullptr);
  // Read before the first change, as SetWenhao replaces the sprite.
  const std::string layoutSprite = SpriteName(own);
  c->SetWenhao(true);
  engine::Image* mark = c->WenhaoImg.Get();
  EXPECT_TRUE(mark->gameObject().activeSelf());
  EXPECT_EQ(SpriteName(mark), "blue_wenhao_en");
  EXPECT_EQ(mark->transform().GetSiblingIndex(), static_cast<int>(mark->transform().parent()->childCount()) - 1)
      << "drawn on top";
  EXPECT_EQ(SpriteName(c->BackImage.Get()), "blue_fang_en");
  EXPECT_EQ(SpriteName(own), "blue_fang_en");
  c->SetWenhao(false);
  EXPECT_FALSE(mark->gameObject().activeSelf());
  EXPECT_EQ(SpriteName(c->BackImage.Get()), "blue_fang_empty_en");
  c->ResetLetter();
  EXPECT_EQ(SpriteName(own), layoutSprite) << "the sprite remembered before the first change";
}

TEST_F(LetterCellTest, TheLightningRevealShowsTheGlyphHalfASecondLater) {
  Plane* p = Board();
  Listen({static_cast<int>(Ev::RefreshLetterAlpha)});
  GeneralLetter* c = Cell(*p, "c", 0, "cat");
  // Filled with the glyph hidden, the state from which the reveal starts.
  c->SetLetter(true, false, false);
  c->PlayLaserBtnFx(3);
  Step(22);  // 0.44 s
  EXPECT_FALSE(c->letterImg.Get()->gameObject().activeSelf());
  EXPECT_TRUE(events.empty());
  Step(8);  // 0.6 s: each timer fires on the frame after its time is up
  EXPECT_TRUE(c->letterImg.Get()->gameObject().activeSelf());
  EXPECT_EQ(SpriteName(c->BackImage.Get()), "blue_fang_en");
  EXPECT_EQ(events.size(), 1u) << "RefreshLetterAlpha with the cell";
}

TEST_F(LetterCellTest, TheLastWordHighlightPulsesAndKeepsEmptyCellsSmaller) {
  Plane* p = Board();
  GeneralLetter* empty = Cell(*p, "c", 0, "cat");
  GeneralLetter* filled = Cell(*p, "t", 2, "cat");
  // One cell is filled before the highlight and one is not, because the held effect and the
  // smaller size depend on it.
  filled->SetLetter(false, true, false);
  empty->PlayLastWordAnim(0.1f);
  filled->PlayLastWordAnim(0.1f);
  // 50 frames are 1 s, long enough for the 0.1 s delay and the pulse to be over. The empty cell
  // then rests at 0.96, the filled one at full size.
  Step(50);
  EXPECT_NEAR(empty->transform().localScale().x, 0.96f, 1e-4f);
  EXPECT_NEAR(filled->transform().localScale().x, 1.0f, 1e-4f);
  ASSERT_NE(empty->lastFx.Get(), nullptr) << "the held highlight";
  EXPECT_EQ(filled->lastFx.Get(), nullptr);
  // Keeps the effect's object, since the cell's handle is emptied by the fill. The object itself
  // lives on, switched off.
  engine::GameObject* fx = empty->lastFx.Get();
  empty->SetLetter(false, true, false);
  EXPECT_EQ(empty->lastFx.Get(), nullptr) << "filling recycles the highlight";
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_FLOAT_EQ(empty->transform().localScale().x, 1.0f);
}

TEST_F(LetterCellTest, TheDiningCarSignalIsRaisedOnceOnMainLineLevelsOnly) {
  Plane* p = Board();
  ObjectManager::GetInstance().gameDataModel->creamLetters = {"a"};
  Listen({static_cast<int>(Ev::ShowCreamCollectLetterFx)});
  GeneralLetter* a = Cell(*p, "a", 1, "cat");
  // Hiding the letter raises nothing; the signal belongs to the first showing, and a second
  // showing is silent.
  a->ShowLetter(false);
  EXPECT_TRUE(events.empty());
  a->ShowLetter(true);
  a->ShowLetter(true);
  EXPECT_EQ(events.size(), 1u);
  GeneralLetter* c = Cell(*p, "c", 0, "cat");
  c->ShowLetter(true);
  EXPECT_EQ(events.size(), 1u) << "c is no dining-car letter";
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  // A cell that has not signalled yet, with its own letter in the list, so the level line is the
  // one thing left to hold the signal back.
  GeneralLetter* a2 = Cell(*p, "t", 2, "cat");
  ObjectManager::GetInstance().gameDataModel->creamLetters = {"t"};
  a2->ShowLetter(true);
  EXPECT_EQ(events.size(), 1u) << "only on the main line";
}

TEST_F(LetterCellTest, ElementsComeOffOnlyTheirOwnCell) {
  Plane* p = Board();
  // The word and the index pick the cell: letter 0 of cat is the c in the top left corner.
  ElementInfoVo info("cat", 0, 1001, 5);
  info.GPT = GamePlayType::GPT_ELEMENT_WORD;
  GameLetterElement* e = p->createElementByInfoVo(info);
  ASSERT_NE(e, nullptr);
  GeneralLetter* c = Cell(*p, "c", 0, "cat");
  GeneralLetter* t = Cell(*p, "t", 2, "cat");
  ASSERT_EQ(c->Elements->size(), 1u);
  t->RemoveElement(e, info.GPT);
  EXPECT_EQ(c->Elements->size(), 1u) << "an element of another cell changes nothing";
  c->RemoveElement(e, info.GPT);
  EXPECT_TRUE(c->Elements->empty());
  // Index 0 is the cell of that c. Its list is the one the board holds, so removing an element
  // through the cell changes the board's view at once.
  EXPECT_TRUE(p->m_Elements.get(0)->get()->empty()) << "cell and board share one list";
}

TEST_F(LetterCellTest, ElementEntranceKeepsOneBreathingLoopAndDishesShowSmall) {
  Plane* p = Board();
  ElementInfoVo dish("act", 2, 4011, 3000);
  dish.GPT = GamePlayType::GPT_CHALLENGE_COOKBOOK;
  GameLetterElement* e = p->createElementByInfoVo(dish);
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->transform().localScale().x, GameLetterElement::kDishScale);
  // Starting from zero gives the entrance something to scale up.
  e->transform().set_localScale(engine::Vector3::zero());
  e->PlayScaleAnimation(0);
  Step(20);
  // Holds on to the first loop, because the second call puts a new one into animSeq and the old
  // one could no longer be asked.
  auto first = e->animSeq;
  ASSERT_TRUE(first.IsActive());
  e->PlayScaleAnimation(0);
  Step(20);
  EXPECT_FALSE(first.IsActive()) << "the earlier loop was replaced";
  EXPECT_TRUE(e->animSeq.IsActive());
  ElementInfoVo coin("act", 1, 1001, 2);
  coin.GPT = GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK;
  GameLetterElement* jumper = p->createElementByInfoVo(coin);
  ASSERT_NE(jumper, nullptr);
  jumper->PlayMoveAnimation({0, 0, 0});
  // 40 frames are 0.8 s, by which the jump is over.
  Step(40);
  EXPECT_NEAR(jumper->transform().localScale().x, GameLetterElement::kDishScale, 1e-4f)
      << "every jump ends at the dish scale";
  // The jump adds a canvas to the element for the flight. It has to be gone afterwards, or the
  // element would keep its own drawing order on the board.
  EXPECT_EQ(jumper->gameObject().GetComponent<engine::Canvas>(), nullptr) << "the flight canvas goes at the end";
  e->Recovery();
  EXPECT_FALSE(e->animSeq.IsActive());
  // The return to the pool stops the loop and sets the full scale, not the dish scale, so the next
  // use starts from a neutral size.
  EXPECT_FLOAT_EQ(e->transform().localScale().x, 1.0f);
}

TEST_F(LetterCellTest, ChallengeItemsBubbleAfterTenIdleSeconds) {
  Plane* p = Board();
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  auto config = std::make_shared<GameCsvData>();
  config->challengeGamePlayConfig = std::make_shared<GamePlayCsvData>();
  struct Case {
    GamePlayType gpt;
    bool bubbles;
  };
  for (const Case& k : {Case{GamePlayType::GPT_CHALLENGE_COLLECTION, true}, Case{GamePlayType::GPT_ELEMENT_WORD, false}}) {
    SCOPED_TRACE(static_cast<int>(k.gpt));
    ElementInfoVo info("cat", 1, 1001, 1);
    info.GPT = k.gpt;
    GameLetterElement* e = p->createElementByInfoVo(info);
    ASSERT_NE(e, nullptr);
    e->gameObject().SetActive(true);
    e->Config = config;
    // The idle time counts from here, so what went before in the test doesn't shorten the wait.
    e->lastTouchUITime = engine::Time::timeSinceLevelLoad();
    // 250 * 0.04 = 10 s brings the wait to its limit without passing it; the five frames after it
    // make 10.2 s. The animation component is added when the bubbling starts, so its absence shows
    // that nothing has begun.
    Step(250, 0.04f);  // 10 s: not yet past
    EXPECT_EQ(e->gameObject().GetComponent<engine::Animation>(), nullptr);
    Step(5, 0.04f);
    auto* anim = e->gameObject().GetComponent<engine::Animation>();
    EXPECT_EQ(anim != nullptr, k.bubbles);
    if (anim) {
      EXPECT_NE(anim->GetClip("ExchangeIconView_scale_2_ani"), nullptr) << "the clip comes through the element's loader";
      EXPECT_FALSE(anim->playAutomatically);
    }
  }
  // A touch starts the wait again; outside challenge levels nothing bubbles.
  for (GameCSVType line : {GameCSVType::Challenge, GameCSVType::MainLine}) {
    SCOPED_TRACE(static_cast<int>(line));
    GameViewLogicData::m_Instance().m_gameCsvType = line;
    ElementInfoVo info("cat", 1, 1001, 1);
    info.GPT = GamePlayType::GPT_CHALLENGE_COLLECTION;
    GameLetterElement* e = p->createElementByInfoVo(info);
    ASSERT_NE(e, nullptr);
    e->gameObject().SetActive(true);
    e->Config = config;
    e->lastTouchUITime = engine::Time::timeSinceLevelLoad();
    Step(150, 0.04f);  // 6 s
    // The press and the release are queued one frame apart, so the input sees a complete touch.
    engine::Input::QueueTouch(7, {1, 1}, engine::TouchPhase::Began);
    Step(1, 0.04f);
    engine::Input::QueueTouch(7, {1, 1}, engine::TouchPhase::Ended);
    Step(150, 0.04f);  // 6 s after the touch, 12 s after the start
    // Twelve seconds have passed since the start but about six since the touch, so a bubble here
    // would mean that the touch was ignored.
    EXPECT_EQ(e->gameObject().GetComponent<engine::Animation>(), nullptr);
    // 110 * 0.04 = 4.4 s more, about 10.4 s after the touch. The wait is over on both lines, and
    // the challenge level alone reacts.
    Step(110, 0.04f);
    EXPECT_EQ(e->gameObject().GetComponent<engine::Animation>() != nullptr, line == GameCSVType::Challenge);
  }
}

TEST(TileWordTest, KeysAndMarkedLetters) {
  TileWord w;
  w.Word = "sun";
  w.Stage = 2;
  EXPECT_EQ(w.GetWordKey(), "sun|2");
  // The letters differ from Word on purpose of the lookup: a at index 1 is found although sun has
  // a u there, so FindLetter goes by Letters.
  w.Letters = {TileLetter{"s", 0}, TileLetter{"a", 1}};
  ASSERT_NE(w.FindLetter("a", 1), nullptr);
  EXPECT_EQ(w.FindLetter("a", 1)->LetterIndex, 1);
  // Letter and index have to match together: index 0 holds s, and index 5 is past the list. Both
  // give null.
  EXPECT_EQ(w.FindLetter("a", 0), nullptr);
  EXPECT_EQ(w.FindLetter("a", 5), nullptr);
}

}  // namespace
}  // namespace yelvo::test
