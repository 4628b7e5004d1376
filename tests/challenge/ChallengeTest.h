#pragma once
// The challenge tests' home: the data pack's tables and conditions, the inventory, a main-line progress
// record, a challenge A/B group and the challenge model started, in a UTC zone on the home tests' clock.
#include "challenge/ChallengeLevelModel.h"
#include "core/ConditionCtrl.h"
#include "home/HomeTest.h"
#include "platform/ABTestManager.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"

namespace yelvo::test {

class ChallengeTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    {
      ExpectErrors quiet;
      StaticDataManager::GetInstance().LoadAllStaticData();
    }
    ConditionCtrl::Init();
    Models().itemDataModel->InitModel();
    GameDataModel& progress = *Models().gameDataModel;
    if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
    ABTestManager::SetChallengeABTestTag(1);
  }
  static ChallengeLevelModel& Model() { return *Models().challengeLevelModel; }
  static ItemDataModel& Items() { return *Models().itemDataModel; }
  static void AtMainLevel(int stage) {
    Models().gameDataModel->gameDataVO->stage = stage;
    Models().gameDataModel->gameDataVO->level_id = stage;
  }
  static void SetCount(int item, int n) {
    const int diff = n - Items().GetItemNum(item);
    if (diff != 0) Items().ChangeItemNum(item, diff, EItemChgReason::None, false);
  }
};

}  // namespace yelvo::test
