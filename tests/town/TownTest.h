#pragma once
// Fixture for the town: the player fixture with small town tables of its own (two towns, a handful of
// slots and skins, the slot action rows), the story tables indexed and the models reachable.
#include <map>
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "player/PlayerTest.h"
#include "server/ServerManager.h"
#include "skins/CosplayDataModel.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownModel.h"

namespace yelvo::test {

class TownTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Orv::CallTrace::SetEnabled(true);
    Orv::CallTrace::Clear();
  }
  void TearDown() override {
    PlayerTest::TearDown();
  }

  // The received tasks of the task line, each with its build timer in seconds; any others are dropped.
  static void ReceiveTasksWithTimers(const std::map<int, int>& timers) {
    TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
    tasks.ReceiveTaskDic.emplace();
    for (const auto& [id, seconds] : timers) {
      TownTaskVO vo;
      vo.TaskID = id;
      vo.Timer = seconds;
      tasks.ReceiveTaskDic->insert_or_assign(id, vo);
    }
  }

  void StoryTable(const std::string& asset, const std::string& rows) {
    Write("Config/Story/" + asset + ".json", "{\"list\":[" + rows + "]}");
  }
  // Two towns: town 2 with its map row and areas 1 (open from the start) and 2; town 1 with its map row
  // and area 1. Slots 2001 (skins 1, 2), 2002 and 1001.
  void WriteTownTables() {
    StoryTable("TownMap",
               R"({"id":1,"areaID":0,"defalutUnLock":true,"cameraMoveRect":"0;0;32.7;22","maxCameraScale":0.8},)"
               R"({"id":1,"areaID":1,"aiAreaID":101},)"
               R"({"id":2,"areaID":0,"defalutUnLock":true,"cameraMoveRect":"0;0;32.7;22","maxCameraScale":0.8},)"
               R"({"id":2,"areaID":1,"aiAreaID":201,"defalutUnLock":true},)"
               R"({"id":2,"areaID":2,"aiAreaID":202,"prosperityPlus":5})");
    StoryTable("TownSlotList1", R"({"id":1001,"themePre":"r1_door_","aiAreaID":101})");
    StoryTable("TownSlotList2", R"({"id":2001,"themePre":"r2_cafe_","aiAreaID":201,"buildEffect":"fx_build"},)"
                                R"({"id":2002,"themePre":"r2_kiosk_","aiAreaID":202,"slotType":12})");
    StoryTable("Cosplay2", R"({"id":1,"slotID":2001},{"id":2,"slotID":2001},{"id":1,"slotID":2002})");
    StoryTable("Cosplay1", R"({"id":1,"slotID":1001})");
    StoryTable("TownSlotActionList", R"({"id":1,"actionCmd":9998},{"id":3,"action":"scaffold","actionCmd":9999},)"
                                     R"({"id":4,"action":"slot_build_ani","actionCmd":20000})");
    StoryTable("TownMapPoint1", R"({"id":1,"SlotId":1001})");
    StoryTable("TownMapPoint2", R"({"id":1,"SlotId":2001})");
  }
  // Conditions 16 and 17 hold from the given stages on (0: never).
  void WriteConditions(int unlockStage, int openStage) {
    auto cond = [](int id, int stage) {
      return "{\"Id\":" + std::to_string(id) + ",\"LogicType\":1,\"contentList\":[{\"ConditionType\":1,\"Operation\":4," +
             "\"Param\":" + std::to_string(stage > 0 ? stage : 100000) + "}]}";
    };
    Write("Config/Condition.json", "{\"conditionList\":[" + cond(16, unlockStage) + "," + cond(17, openStage) + "]}");
  }
  void LoadTown() {
    LoadTables();
    StoryDataManager::GetInstance();
    Profile().InitModel();
    Progress().InitModel();
    ConditionCtrl::Init();
  }
  void AtStage(int stage) {
    if (!Progress().gameDataVO) Progress().gameDataVO = std::make_shared<Orv::GameDataVO>();
    Progress().gameDataVO->stage = stage;
    Progress().gameDataVO->level_id = stage;
  }

  static TownModel& Town() { return *ObjectManager::GetInstance().townModel; }
  static CosplayDataModel& Skins() { return *ObjectManager::GetInstance().cosplayDataModel; }
  // The data the server was sent under a key, in order.
  static std::vector<std::string> Uploads(const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : ServerManager::Instance().EntriesOf(key)) out.push_back(e.data);
    return out;
  }
  // Collects the payloads of events raised on the bus while it lives.
  // Records the events of the tags while it lives; its listeners go with it.
  struct Events {
    explicit Events(std::vector<int> tags) {
      for (int t : tags) {
        listeners.emplace_back(t, Orv::EventListener::Forever([this](int tag, const engine::EventData& d) {
          seen.push_back(std::to_string(tag) + ":" + d.ToString());
        }, "TownTest.Events." + std::to_string(t)));
        Orv::EventManager::Instance().AddEventListener(t, listeners.back().second);
      }
    }
    ~Events() {
      for (const auto& [tag, listener] : listeners) Orv::EventManager::Instance().RemoveEventListener(tag, listener);
    }
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;
    std::vector<std::string> seen;
    std::vector<std::pair<int, Orv::EventListener>> listeners;
  };
};

}  // namespace yelvo::test
