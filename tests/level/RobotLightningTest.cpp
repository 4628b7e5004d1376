// The robot's lightning on a board with locked words: it fills the waiting trigger words first, waits
// while the released words travel, and so wins the board with every play finished.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ObjectManager.h"
#include "debug/robot/RobotPassLevelController.h"
#include "level/LevelTest.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"

namespace yelvo::test {
namespace {

using Robot = RobotPassLevelController;

class RobotLightningTest : public LevelTest {
 protected:
  // The robot's switch and counters are statics that outlive the fixture, so they are reset before
  // the level is taken down. The test's loop also calls this between its stages, and that is why
  // CheckedLevels can be expected as 1 after either stage.
  void TearDown() override {
    Robot::ResetStatics();
    LevelTest::TearDown();
  }
  // Returns the first play in the plane's list that is a RotateAndMoveGamePlay, or null when the
  // board has none. The plane's list keeps the ownership.
  static RotateAndMoveGamePlay* LockedPlay(Plane& plane) {
    for (const auto& play : plane.m_GamePlayList)
      if (auto* p = dynamic_cast<RotateAndMoveGamePlay*>(play.get())) return p;
    return nullptr;
  }
};

TEST_F(RobotLightningTest, TriggersFirstThenItWaitsForTheTravelAndTheBoardIsWonWithItsPlaysFinished) {
  struct Case {
    int stage;
    int playType;  // 6 moving, 10 rotating
  };
  for (const Case c : {Case{12, 6}, Case{15, 10}}) {
    SCOPED_TRACE(c.stage);
    TearDown();
    SetUp();
    Robot::SwitchOn(1, 400);
    Open(c.stage);
    Plane* plane = Board() ? Board()->GetNowPlane() : nullptr;
    ASSERT_NE(plane, nullptr);
    RotateAndMoveGamePlay* locked = LockedPlay(*plane);
    ASSERT_NE(locked, nullptr) << "the pack's stage has a locked word";
    const std::vector<std::string> triggers = locked->WaitingTriggers();
    ASSERT_FALSE(triggers.empty());
    // A letter shared by a trigger and another word passes, since one match in the cell's word
    // table is enough.
    for (GeneralLetter* cell : GameViewLogic::RobotLightningCells(*plane, 5)) {
      const bool ofTrigger = std::any_of(triggers.begin(), triggers.end(),
                                         [&](const std::string& t) { return cell->ConfigData.WordIndexTab.contains(t); });
      EXPECT_TRUE(ofTrigger) << "only trigger letters while a trigger waits";
    }
    const auto logic = plane->GetPlaneLogicData();
    bool sawWait = false;
    // The travel is a passing state, so it is checked inside the wait's condition; a look after
    // the win would find it over. The wait can also end at its limit of 60, so the win is asserted
    // again below.
    Until([&] {
      if (locked->Busy()) {
        sawWait = true;
        EXPECT_TRUE(GameViewLogic::RobotLightningCells(*plane, 5).empty()) << "no fill while words travel";
      }
      return logic->m_isWin;
    }, 60.0f);
    ASSERT_TRUE(logic->m_isWin) << "the auto presses win the board";
    EXPECT_TRUE(sawWait);
    const Orv::GameDataVO* record = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Robot::CheckedLevels, 1);
    EXPECT_EQ(Robot::ProblemLevels, 0) << "the check at the win found every play finished";
  }
}

}  // namespace
}  // namespace yelvo::test
