// The shipped scene events: every row's batch is whole (no weights summing to 0, no spot places without
// spot types, no type without a sub-event row), every event area has spot points of its row's types,
// and the texts and the advert constant are there; every task's icon is a picture of the task.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "player/LocalizedLang.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ICookBookVO.h"
#include "sceneevents/INPCStoryAnswerVO.h"
#include "sceneevents/INPCStoryDialogueVO.h"
#include "sceneevents/ISceneEventVO.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/ITownMapArea.h"
#include "town/TownMapCtrl.h"

namespace yelvo::test {
namespace {

class SceneEventPackTest : public CoreTest {
 protected:
  void TearDown() override {
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 0;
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
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = town;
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

// An area's events open with a task of the day its area opens on or later: events open in a still locked
// area would draw the town's camera to the lock at every return home (it goes to the last area with open
// events), with the open areas off screen.
TEST_F(SceneEventPackTest, NoAreasEventsOpenBeforeTheAreaDoes) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  int checked = 0;
  for (int town : {1, 2}) {
    StoryDataManager::GetInstance().LoadSlotJsonDataByTownID(town);
    for (const ISceneEventVO& row : tables.SenceEventMap.list) {
      const ITownMapArea* area = TownMapCtrl::GetTownMapAreaByAiAreaID(town, row.rangeID);
      if (!area || area->unlockType != AreaUnLockType::TaskDay) continue;
      SCOPED_TRACE("event " + std::to_string(row.id) + " of area " + std::to_string(row.rangeID));
      const ITownTaskVO* task = tables.TaskMap.GetItem(row.taskID);
      ASSERT_NE(task, nullptr) << "task " << row.taskID;
      EXPECT_GE(task->Day, area->unlockNumber) << "task " << row.taskID << " comes on day " << task->Day
                                               << ", the area opens on day " << area->unlockNumber;
      ++checked;
    }
  }
  EXPECT_GE(checked, 3) << "the events of locked areas are checked";
}

// Energy pays for finishing sub-events and for feeding guests, and the first play is where a player gets it:
// with the pack's first grant, each event the first task opens can have its three dearest sub-events done.
TEST_F(SceneEventPackTest, ANewPlayerHasEnergyForAFewSubEventsOfTheFirstEvents) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  const int before = items.GetItemNum(static_cast<int>(EItemID::Energy));
  ASSERT_TRUE(items.GrantInitialItems());
  const int energy = items.GetItemNum(static_cast<int>(EItemID::Energy)) - before;
  const int firstTask = tables.TaskMap.list.front().TaskID;
  int checked = 0;
  for (const ISceneEventVO& row : tables.SenceEventMap.list) {
    if (row.taskID != firstTask || !row.GetSuEventTypes()) continue;
    SCOPED_TRACE("event " + std::to_string(row.id));
    std::vector<int> costs;
    for (int t : *row.GetSuEventTypes())
      if (const ISceneSubEventVO* sub = tables.SenceSubEventMap.GetItem(t)) costs.push_back(sub->energy);
    std::sort(costs.rbegin(), costs.rend());
    costs.resize(std::min<size_t>(costs.size(), 3));
    EXPECT_GE(energy, std::accumulate(costs.begin(), costs.end(), 0)) << "energy for three sub-events";
    ++checked;
  }
  EXPECT_GE(checked, 2) << "the first task opens events";
  int dearestDish = 0;
  for (const ICookBookVO& dish : tables.CookBookMap.list) dearestDish = std::max(dearestDish, dish.OrderCost);
  EXPECT_GE(energy, dearestDish) << "energy to feed a guest any dish";
}

// The first play's grant is the only energy a player starts with; what keeps the events playable after it
// is spent is each event's end reward: every event pays energy back (the box and the gift preview show it),
// at least enough for its dearest sub-event, and a longer event pays no less than a shorter one of its area.
TEST_F(SceneEventPackTest, EveryEventsEndRewardPaysEnergyForTheNextEvent) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  std::map<int, std::map<int, int>> paidByAreaAndLength;
  for (const ISceneEventVO& row : tables.SenceEventMap.list) {
    SCOPED_TRACE("event " + std::to_string(row.id));
    int energy = 0;
    for (const ItemVO& item : row.GetReward())
      if (item.id == static_cast<int>(EItemID::Energy)) energy += item.num;
    int dearest = 0;
    if (row.GetSuEventTypes())
      for (int t : *row.GetSuEventTypes())
        if (const ISceneSubEventVO* sub = tables.SenceSubEventMap.GetItem(t)) dearest = std::max(dearest, sub->energy);
    EXPECT_GT(energy, 0) << "the end reward pays no energy";
    EXPECT_GE(energy, dearest) << "not even its dearest sub-event";
    paidByAreaAndLength[row.rangeID][row.duration] = energy;
  }
  for (const auto& [area, paid] : paidByAreaAndLength) {
    int shorter = 0;
    for (const auto& [length, energy] : paid) {
      EXPECT_GE(energy, shorter) << "area " << area << ", " << length << " s";
      shorter = energy;
    }
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(SceneEventPackTest, TheNpcStoriesAreWholeAndEveryStageCanBeRecorded) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  const auto& lines = tables.NPCStoryDislogueList.list;
  ASSERT_GE(lines.size(), 5u);
  std::set<std::string> stages;
  for (const INPCStoryDialogueVO& l : lines) {
    SCOPED_TRACE(l.ID);
    EXPECT_GE(l.StoryID, 1) << "a stage numbered 0 would pay at every opening";
    EXPECT_GE(l.StoryStage, 1);
    for (const std::string* key : {&l.Story, &l.Button1, &l.Button2, &l.Button3, &l.Options}) {
      if (!key->empty()) {
        EXPECT_NE(LocalizedLang::GetStoryValueByKey(*key), *key) << *key;
      }
    }
    if (stages.insert(l.StageKey()).second) {
      EXPECT_FALSE(l.Options.empty()) << "the first line names the button";
    }
  }
  std::set<int> ids;
  for (const INPCStoryAnswerVO& q : tables.NPCStoryAnswerList.list) {
    SCOPED_TRACE(q.ID);
    ids.insert(q.ID);
    EXPECT_GE(q.RightAnswer, 1);
    EXPECT_LE(q.RightAnswer, 3);
    EXPECT_FALSE((q.RightAnswer == 3 ? q.Answer3 : q.RightAnswer == 2 ? q.Answer2 : q.Answer1).empty());
    EXPECT_FALSE(q.getReward().empty());
  }
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size())) << "question ids run from 1 without gaps";
  EXPECT_FALSE(tables.NPCStoryGreetList.list.empty());
  EXPECT_EQ(tables.getConfigConstant("NpcStoryBtnConfig", ""), "1;1;1");
  EXPECT_FALSE(tables.getConfigConstant("QuizCount", "").empty());
  for (int cookBook : {2, 3}) {
    const ICookBookVO* dish = tables.GetICookBookVOByCookBookId(cookBook);
    ASSERT_NE(dish, nullptr);
    EXPECT_GT(dish->OrderCost, 0);
    EXPECT_FALSE(dish->OrderRewardList().empty());
  }
}

// A task's icon (its town bubble and its cell in the event window) is a small picture of the task, drawn
// in several colours over a good part of its picture: one flat stroke (three dashes for the napper, an
// angle for the broom) read as a placeholder.
TEST_F(SceneEventPackTest, EverySubEventIconIsAPictureInSeveralColours) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  ASSERT_FALSE(tables.SenceSubEventMap.list.empty());
  for (const ISceneSubEventVO& row : tables.SenceSubEventMap.list) {
    for (const std::string& name : {row.icon, row.bubbleIcon}) {
      SCOPED_TRACE(row.name + " " + name);
      const engine::SpriteInfo* info = engine::SpriteCatalog::Find(name);
      ASSERT_NE(info, nullptr);
      const auto picture = engine::Texture2D::FromFile(info->texture);
      ASSERT_NE(picture, nullptr);
      const int area = picture->width * picture->height;
      int drawn = 0;
      std::map<int, int> colours;  // by colour, its channels cut to 3 bits
      for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
          if (const engine::Color32 px = picture->GetPixel32(x, y); px.a > 200) {
            ++drawn;
            ++colours[(px.r >> 5) << 6 | (px.g >> 5) << 3 | px.b >> 5];
          }
      EXPECT_GE(drawn * 5, area) << "drawn over a fifth of the picture";
      int shown = 0;
      for (const auto& [colour, count] : colours) shown += count * 50 >= area;
      EXPECT_GE(shown, 3) << "colours that each cover a fiftieth of the picture";
    }
  }
}

}  // namespace
}  // namespace yelvo::test
