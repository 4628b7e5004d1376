// The finger booster on a board with a locked word (level 6 of the pack: "tar" waits on its start
// squares until "art" is found, then walks down to the squares under its locks). The cells the finger
// offers in the dark lock frames are the locked word's own letters: a letter put there is the word's,
// travels with it and shows on its square; the level is not won without the word. A pick made just
// before the letters start still shows its letter once the rocket lands, wherever the cell has gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/FingerHintViewLogic.h"
#include "level/LevelTest.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

FingerHintViewLogic* FingerView() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<FingerHintViewLogic*>(h.Get())) return v;
  return nullptr;
}
bool GlyphShown(const GeneralLetter& c) { return c.letterImg.Get() && c.letterImg->gameObject().activeSelf(); }

class LockedWordFingerTest : public LevelTest {
 protected:
  static constexpr int kLockedR = 3;   // "tar"'s r waits at column 3 of row 0
  static constexpr int kLandedR = 11;  // and belongs at column 3 of row 2
  void SetUp() override {
    LevelTest::SetUp();
    Open(6);
    plane = Board() ? Board()->GetNowPlane() : nullptr;
  }
  // An advert finger (nothing to pay), picked on the copy of `cell` by a tap.
  void Pick(const GeneralLetter& cell) {
    Orv::EventManager::Instance().DispatchEvent(Ev::ON_CLICK_FINGER, true);
    FingerHintViewLogic* v = FingerView();
    ASSERT_NE(v, nullptr) << "the picker opens";
    const auto copy = std::find_if(v->letterBoxes.begin(), v->letterBoxes.end(),
                                   [&](const auto& h) { return h.Get() && h->Index == cell.Index; });
    ASSERT_NE(copy, v->letterBoxes.end()) << cell.gameObject().name() << " is offered";
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, (*copy)->transform().position());
    engine::Input::QueueTouch(0, at, engine::TouchPhase::Began);
    Step();
    engine::Input::QueueTouch(0, at, engine::TouchPhase::Ended);
    Step();
  }
  Plane* plane = nullptr;
};

TEST_F(LockedWordFingerTest, ALetterInALockFrameIsTheLockedWordsAndTravelsWithIt) {
  ASSERT_NE(plane, nullptr);
  GeneralLetter* r = plane->CellAt(kLockedR);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->ConfigData.WordIndexTab.contains("tar")) << "the framed cell is a letter of the locked word";
  Pick(*r);
  Step(60);
  EXPECT_TRUE(r->IsFill);
  EXPECT_TRUE(GlyphShown(*r));
  Swipe("rat");
  Step(100);
  Swipe("art");
  Step(250);  // the key effect, the start and the walk
  EXPECT_EQ(plane->CellAt(kLandedR), r) << "the finger's letter walked with its word";
  EXPECT_TRUE(r->IsFill && GlyphShown(*r)) << "and still shows on its square";
  EXPECT_FALSE(plane->GetPlaneLogicData()->m_isWin) << "the level needs the locked word";
  Swipe("tar");
  Step(100);
  EXPECT_TRUE(plane->GetPlaneLogicData()->m_isWin);
}

TEST_F(LockedWordFingerTest, APickJustBeforeTheLettersStartShowsItsLetterWhereTheCellWent) {
  ASSERT_NE(plane, nullptr);
  GeneralLetter* r = plane->CellAt(kLockedR);
  ASSERT_NE(r, nullptr);
  Swipe("rat");
  Step(100);
  Swipe("art");
  // The letters start 1.9 s after "art"; the rocket lands 1 s after the pick.
  Step(static_cast<int>((RotateAndMoveGamePlay::kStartDelay - 0.5f) / 0.02f));
  ASSERT_EQ(r->Index, kLockedR) << "not started yet";
  Pick(*r);
  Step(100);
  EXPECT_NE(r->Index, kLockedR) << "the letter walked meanwhile";
  EXPECT_TRUE(r->IsFill);
  EXPECT_TRUE(GlyphShown(*r)) << "the rocket's landing shows the letter";
  EXPECT_EQ(FingerView(), nullptr);
}

}  // namespace
}  // namespace yelvo::test
