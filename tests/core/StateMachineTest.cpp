/*
 * Drives a StateMachine with states that do nothing but write down which of their callbacks ran.
 * Each callback adds a line such as "enter IdleState" to one shared journal, so a test can compare
 * both the calls and their order with an expected list. The fixture empties the journal before
 * each test, and reading it through the fixture empties it again, so a comparison covers just the
 * calls made since the previous read.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/StateMachine.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;  // per test: cleared by the fixture
  return j;
}

class Noted : public State {
 public:
  // m_Type is inherited, so it is set in the body; an initializer list can't name a base class
  // member.
  Noted(StateMachine* m, StateType t, StateType chainTo = StateType::None) : State(m), chainTo_(chainTo) { m_Type = t; }
  void OnEnter() override {
    // Written before the chained change, which runs nested inside this call; the other way round,
    // "enter" would land after the lines of the state it leads to.
    Journal().push_back("enter " + StateTypeName(m_Type));
    if (chainTo_ != StateType::None) m_Machine->ChangeState(chainTo_);
  }
  void OnUpdate() override { Journal().push_back("update " + StateTypeName(m_Type)); }
  void OnLeave() override { Journal().push_back("leave " + StateTypeName(m_Type)); }
  void OnDestroy() override { Journal().push_back("destroy " + StateTypeName(m_Type)); }

 private:
  StateType chainTo_;
};

class StateMachineTest : public yelvo::test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Journal().clear();
  }
  std::vector<std::string> Take() {
    // Plain auto makes a copy; with auto& the clear below would empty the result too.
    auto j = Journal();
    Journal().clear();
    return j;
  }
  void Add(StateMachine& m, StateType t, StateType chainTo = StateType::None) {
    // The state gets the address of the machine that owns it, since a chained change goes through
    // that pointer. A failed ASSERT returns from this helper only, and the test carries on.
    ASSERT_TRUE(m.AddState(std::make_unique<Noted>(&m, t, chainTo)));
  }
};

TEST_F(StateMachineTest, ChangeStateRules) {
  StateMachine m;
  Add(m, StateType::WelcomeVideo);
  Add(m, StateType::DrawingWords);
  EXPECT_EQ(m.GetCurStateType(), StateType::None);
  EXPECT_TRUE(Take().empty());  // adding does not enter

  EXPECT_TRUE(m.ChangeState(StateType::WelcomeVideo));
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter WelcomeVideo"}));
  EXPECT_TRUE(m.ChangeState(StateType::WelcomeVideo));  // the current type: nothing is called
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(m.ChangeState(StateType::DrawingWords));
  EXPECT_EQ(Take(), (std::vector<std::string>{"leave WelcomeVideo", "enter DrawingWords"}));
  m.OnUpdate();
  EXPECT_EQ(Take(), (std::vector<std::string>{"update DrawingWords"}));

  int before = engine::Debug::ErrorCount();
  EXPECT_FALSE(m.ChangeState(StateType::EndingVideo));
  EXPECT_EQ(engine::Debug::ErrorCount(), before);  // an info line, not an error
  EXPECT_EQ(m.GetCurStateType(), StateType::DrawingWords);
  EXPECT_TRUE(Take().empty());
}

TEST_F(StateMachineTest, UnknownTypeWritesTheLogLine) {
  std::vector<std::string> lines;
  // The listener writes to a local vector by reference, so it has to be removed before the test
  // returns.
  auto id = engine::Debug::AddListener([&](const std::string& msg, const std::string&, engine::LogType) { lines.push_back(msg); });
  StateMachine m;
  EXPECT_FALSE(m.ChangeState(StateType::TiShiIdleState));
  engine::Debug::RemoveListener(id);
  EXPECT_EQ(lines, (std::vector<std::string>{"m_StateDic don't contains key:TiShiIdleState"}));
}

TEST_F(StateMachineTest, SecondStateOfATypeIsRefused) {
  StateMachine m;
  Add(m, StateType::IdleState);
  // The chain marks the duplicate: had it replaced the first state, the journal would go on with
  // "leave IdleState" and "enter HappyState".
  EXPECT_FALSE(m.AddState(std::make_unique<Noted>(&m, StateType::IdleState, StateType::HappyState)));
  Add(m, StateType::HappyState);
  m.ChangeState(StateType::IdleState);
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter IdleState"}));  // the first one, without its chain
}

TEST_F(StateMachineTest, OnEnterMayChangeStateAgain) {
  StateMachine m;
  Add(m, StateType::TransitVideo, StateType::DrawingWords);
  Add(m, StateType::DrawingWords);
  m.ChangeState(StateType::TransitVideo);
  // "leave TransitVideo" shows that a state is already current while its OnEnter runs.
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter TransitVideo", "leave TransitVideo", "enter DrawingWords"}));
  EXPECT_EQ(m.GetCurStateType(), StateType::DrawingWords);
}

TEST_F(StateMachineTest, ClearAndOnDestroyKeepTheCurrentState) {
  StateMachine m;
  Add(m, StateType::JieSuanBeginState);
  Add(m, StateType::JieSuanIdleState);
  m.ChangeState(StateType::JieSuanIdleState);
  // Drops the "enter" line, so the next read also proves that Clear calls neither OnLeave nor
  // OnDestroy.
  Take();
  m.Clear();
  EXPECT_EQ(m.GetCurStateType(), StateType::JieSuanIdleState);
  EXPECT_FALSE(m.ChangeState(StateType::JieSuanBeginState));
  m.OnUpdate();  // the current state is still ticked
  EXPECT_EQ(Take(), (std::vector<std::string>{"update JieSuanIdleState"}));

  StateMachine n;
  Add(n, StateType::DogShow);
  Add(n, StateType::DogHide);
  n.ChangeState(StateType::DogHide);
  Take();
  n.OnDestroy();
  // The state that was never entered is destroyed as well, and the current one gets no "leave"
  // first.
  EXPECT_EQ(Take(), (std::vector<std::string>{"destroy DogShow", "destroy DogHide"}));
  EXPECT_EQ(n.GetCurStateType(), StateType::DogHide);
  EXPECT_FALSE(n.ChangeState(StateType::DogShow));
}

TEST_F(StateMachineTest, HolderIsReadAsItsType) {
  struct Anim {
    int frame = 3;
  } anim;
  StateMachine plain(&anim);
  ASSERT_NE(plain.GetHolder<Anim>(), nullptr);
  EXPECT_EQ(plain.GetHolder<Anim>()->frame, 3);
  EXPECT_EQ(StateMachine().GetHolder<Anim>(), nullptr);
  {
    // The block limits the expected errors to the one mismatched read.
    yelvo::test::ExpectErrors errors;
    EXPECT_EQ(plain.GetHolder<int>(), nullptr);
    EXPECT_EQ(errors.Count(), 1);
  }
  auto& go = engine::GameObject::Create("view");
  StateMachine scene(&go);
  EXPECT_EQ(scene.GetHolder<engine::GameObject>(), &go);
  engine::DestroyImmediate(&go);
  EXPECT_EQ(scene.GetHolder<engine::GameObject>(), nullptr);  // held weakly
}

}  // namespace
