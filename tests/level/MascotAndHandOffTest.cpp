// The mascot's and the hint button's machines on a fake clock (fixed frames), and the results
// hand-off's ordering of the rewards.
#include <gtest/gtest.h>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "engine/anim/Animation.h"
#include "player/GameDataModel.h"
#include "level/GameSettlementBase.h"
#include "level/LevelTest.h"
#include "level/MascotTimedState.h"
#include "player/EItemID.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

class MascotTest : public LevelTest {
 protected:
  StateType Dog() const { return Screen()->m_dogStateMachine->GetCurStateType(); }
  StateType Hint() const { return Screen()->m_tishiStateMachine->GetCurStateType(); }
  std::string DogAnimation() const {
    auto* s = dynamic_cast<MascotTimedState*>(Screen()->m_dogStateMachine->GetCurState());
    return s ? s->lastAnimation : "";
  }
  static void Raise(Ev e, const engine::EventData& d = {}) { Orv::EventManager::Instance().DispatchEvent(e, d); }
  // Seconds (at 0.02 s frames) until the mascot is in `type`.
  float DogUntil(StateType type, float limit) { return Until([&] { return Dog() == type; }, limit); }
};

TEST_F(MascotTest, HappyAtTheStartThenIdleAndAsleepAfterThirtySecondsUntilAwoken) {
  Open(1);
  EXPECT_EQ(Dog(), StateType::HappyState) << "set by the delayed opening";
  EXPECT_EQ(Hint(), StateType::TiShiIdleState);
  EXPECT_LT(DogUntil(StateType::IdleState, 3), 1.0f) << "happy for 1 s from the delayed opening";
  Screen()->m_dogStateMachine->ChangeState(StateType::ShowOffState);
  EXPECT_EQ(DogAnimation(), "02dese");
  EXPECT_NEAR(DogUntil(StateType::IdleState, 3), 2.0f, 0.05f);
  EXPECT_EQ(DogAnimation(), "01idle");
  // Swipes wake only a sleeping mascot: the idle wait is not reset by them.
  Step(500);  // 10 s
  Raise(Ev::AwakeDog);
  EXPECT_EQ(Dog(), StateType::IdleState);
  EXPECT_NEAR(DogUntil(StateType::SleepyState, 30), 20.0f, 0.05f);
  EXPECT_EQ(DogAnimation(), "03sleep_begin");
  Step(451);
  EXPECT_EQ(DogAnimation(), "03sleep_idle") << "the sleeping loop from 9 s on";
  Raise(Ev::AwakeDog);
  EXPECT_EQ(Dog(), StateType::SleepOverState);
  EXPECT_EQ(DogAnimation(), "03sleep_over");
  EXPECT_NEAR(DogUntil(StateType::IdleState, 5), 3.5f, 0.1f);
}

// A combo tip makes the mascot happy; a full combo bar (DogComboFinish, raised by the bar) makes it cheer.
TEST_F(MascotTest, ATipMakesTheMascotHappyAndAFullComboBarMakesItCheer) {
  Open(2);
  ASSERT_LT(DogUntil(StateType::IdleState, 3), 3.0f);
  Screen()->ShowComboTip(3);
  EXPECT_EQ(Dog(), StateType::HappyState);
  ASSERT_LT(DogUntil(StateType::IdleState, 3), 3.0f);
  Raise(Ev::DogComboFinish);
  EXPECT_EQ(Dog(), StateType::CheerState);
}

TEST_F(MascotTest, TheHintButtonShakesAfterThirtyQuietSecondsAndAgainEveryThirtyOne) {
  Open(1);
  Raise(Ev::AwakeDog);  // the opening's own swipe-free time is not counted here
  const float first = Until([&] { return Hint() == StateType::TiShiShakeState; }, 40);
  EXPECT_NEAR(first, 30.0f, 0.05f);
  const float back = Until([&] { return Hint() == StateType::TiShiIdleState; }, 5);
  EXPECT_NEAR(back, 1.0f, 0.05f);
  Step(500);  // 10 s: an action starts the 30 s again
  Raise(Ev::AwakeDog);
  EXPECT_NEAR(Until([&] { return Hint() == StateType::TiShiShakeState; }, 40), 30.0f, 0.1f);
  // ShakeTishiBtn shakes only a waiting button.
  Raise(Ev::ShakeTishiBtn);
  EXPECT_EQ(Hint(), StateType::TiShiShakeState);
}

// The hint button before its stage is hidden: its quiet-time shake plays nothing there, and once the
// button shows the next shake plays its clip.
TEST_F(MascotTest, AHiddenHintButtonDoesNotShake) {
  Open(1);
  engine::GameObject* hint = Screen()->Tishi.Get();
  ASSERT_NE(hint, nullptr);
  hint->SetActive(false);
  engine::Animation* clip = hint->GetComponent<engine::Animation>();
  ASSERT_NE(clip, nullptr);
  Raise(Ev::AwakeDog);
  Until([&] { return Hint() == StateType::TiShiShakeState; }, 40);
  EXPECT_FALSE(clip->isPlaying()) << "nothing plays on the hidden button";
  Until([&] { return Hint() == StateType::TiShiIdleState; }, 5);
  hint->SetActive(true);
  Until([&] { return Hint() == StateType::TiShiShakeState; }, 40);
  EXPECT_TRUE(clip->isPlaying());
}

TEST_F(MascotTest, SadUntilALetterIsFilledAndShopHideAndShowByName) {
  Open(1);
  Screen()->m_dogStateMachine->ChangeState(StateType::SadState);
  Step(150);
  EXPECT_EQ(DogAnimation(), "02shiwang_idle");
  EXPECT_EQ(Dog(), StateType::SadState) << "stays sad";
  Raise(Ev::OnFillLetter);
  EXPECT_EQ(Dog(), StateType::SadOverState);
  EXPECT_NEAR(DogUntil(StateType::IdleState, 2), 0.5f, 0.05f);
  Raise(Ev::OnFillLetter);
  EXPECT_EQ(Dog(), StateType::IdleState) << "a filled letter changes nothing unless sad";
  Raise(Ev::ChangeDogAnim, std::string("DogHide"));
  EXPECT_EQ(Dog(), StateType::DogHide);
  Step(500);
  EXPECT_EQ(Dog(), StateType::DogHide) << "hidden until told";
  Raise(Ev::ChangeDogAnim, static_cast<int>(StateType::DogShow));
  EXPECT_EQ(DogAnimation(), "01show");
  EXPECT_NEAR(DogUntil(StateType::IdleState, 3), 1.4f, 0.05f);
}

TEST_F(MascotTest, CheeringEndsOnlyWhileTheBoardIsTheSavedStage) {
  Open(1);
  Screen()->m_dogStateMachine->ChangeState(StateType::CheerState);
  Orv::GameDataVO& record = *ObjectManager::GetInstance().gameDataModel->gameDataVO;
  record.stage = 7;  // the line moved on
  Step(300);
  EXPECT_EQ(Dog(), StateType::CheerState);
  record.stage = 1;
  EXPECT_LE(DogUntil(StateType::IdleState, 3), 2.5f + 0.05f);
}

TEST(GameSettlementBaseTest, RewardsComeCurrencyFirstStarCoinDiamondsThenOtherKinds) {
  // The currency kind in the star, coin, diamond order; a repeated id keeps its first item.
  const std::vector<ItemVO> in = {ItemVO(static_cast<int>(EItemID::Coin), 50), ItemVO(static_cast<int>(EItemID::Star), 3),
                                  ItemVO(static_cast<int>(EItemID::Coin), 9), ItemVO(static_cast<int>(EItemID::Money), 5)};
  engine::OrderedDict<int, ItemVO> table;
  for (const ItemVO& i : in)
    if (!table.contains(i.id)) table[i.id] = i;
  std::vector<ItemVO> out;
  GameSettlementBase::FilterItem(out, table, {static_cast<int>(EItemID::Star), static_cast<int>(EItemID::Coin),
                                              static_cast<int>(EItemID::Money)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].id, static_cast<int>(EItemID::Star));
  EXPECT_EQ(out[1].num, 50) << "the first item of an id stays";
  EXPECT_EQ(out[2].id, static_cast<int>(EItemID::Money));
}

}  // namespace
}  // namespace yelvo::test
