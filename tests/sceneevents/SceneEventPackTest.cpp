// The shipped scene events: every row's batch is whole (no weights summing to 0, no spot places without
// spot types, no type without a sub-event row), every event area has spot points of its row's types,
// and the texts and the advert constant are there.
#include <gtest/gtest.h>

#include <set>

#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "player/LocalizedLang.h"
#include "restaurant/TownWayPointManager.h"
#include "sceneevents/ISceneEventVO.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventManager.h"
#include "town/TownMapCtrl.h"

namespace yelvo::test {
namespace {

class SceneEventPackTest : public CoreTest {
 protected:
  void TearDown() override {
    TownMapCtrl::curTownMapID = 0;
    CoreTest::TearDown();
  }
};

TEST_F(SceneEventPackTest, EveryRowMakesAWholeBatchWithPointsForItsSpots) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  ASSERT_GE(tables.SenceEventMap.list.size(), 8u);
  EXPECT_EQ(tables.getConfigConstant("EventAdConfig", ""), "3;3");
  std::set<int> areasWithoutEventPoint;
  for (int town : {1, 2}) {
    StoryDataManager::GetInstance().LoadSlotJsonDataByTownID(town);
    TownMapCtrl::curTownMapID = town;
    TownWayPointManager::Instance().Init();
    for (const ISceneEventVO& row : tables.SenceEventMap.list) {
      if (TownMapCtrl::GetMapIDByAiAreaID(row.rangeID) != town) continue;
      SCOPED_TRACE(row.id);
      const int errors = engine::Debug::ErrorCount();
      EXPECT_EQ(SceneEventManager::Instance().GetSubEventArray(row).size(), static_cast<size_t>(row.subEventNums));
      EXPECT_EQ(engine::Debug::ErrorCount(), errors);
      ASSERT_TRUE(row.GetSuEventTypes());
      for (int t : *row.GetSuEventTypes()) {
        ASSERT_NE(tables.SenceSubEventMap.GetItem(t), nullptr) << "type " << t;
        if (ISceneSubEventVO::IsGuestType(t)) continue;
        const auto* points = TownWayPointManager::Instance().GetAllPointByType(row.rangeID, SceneEventManager::GetPointTypeByEventType(t));
        EXPECT_TRUE(points && points->size() >= 1) << "spot type " << t << " in " << row.rangeID;
      }
      if (!TownWayPointManager::Instance().GetAllPointByType(row.rangeID, TownWayPointManager::EventPoint))
        areasWithoutEventPoint.insert(row.rangeID);
      for (const char* key : {row.eventsName.c_str()}) EXPECT_NE(LocalizedLang::GetUIValueByKey(key), "") << key;
    }
  }
  EXPECT_EQ(areasWithoutEventPoint, std::set<int>{103});
}

}  // namespace
}  // namespace yelvo::test
