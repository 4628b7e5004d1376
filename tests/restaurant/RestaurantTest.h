#pragma once
// Fixture for the restaurant's groundwork: the player fixture's store and models with the second town
// shown (areas 201 and 202 on its map), a small way point graph for it, NPC, slot and shop rows, and a
// queue of raw random draws the restaurant's draws take in order.
//
// The graph of town 2 (positions in brackets, links after the arrow):
//   1 born [0,0] -> 2          2 door 201 [2,0] -> 3, 4       3 walk 201 [4,1] -> 5
//   4 walk 201 [4,-1] -> 5     5 seat 201, slot 2001, group 1 [6,0] -> 2
//   6 order 201, group 1 [6,1]  7 seat of 201 and 202 [8,0]   8 walk 202 [10,0] -> 7
//   9 event 202 [12,9]         10 seat 201 [7,0]              11 walk 201 [5,3] -> 3, 4
#include <deque>
#include <string>
#include <vector>

#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "player/PlayerTest.h"
#include "restaurant/TownWayPointManager.h"
#include "town/TownMapCtrl.h"

namespace yelvo::test {

class RestaurantTest : public PlayerTest {
 protected:
  static constexpr const char* kGraph2 =
      R"({"id":1,"Point":{"x":0,"y":0,"z":0},"ToPoint":[2],"ActionType":[1]},)"
      R"({"id":2,"Point":{"x":2,"y":0,"z":0},"ToPoint":[3,4],"ActionType":[2,201]},)"
      R"({"id":3,"Point":{"x":4,"y":1,"z":0},"ToPoint":[5],"ActionType":[9,201]},)"
      R"({"id":4,"Point":{"x":4,"y":-1,"z":0},"ToPoint":[5],"ActionType":[9,201]},)"
      R"({"id":5,"Point":{"x":6,"y":0,"z":0},"ToPoint":[2],"ActionType":[5,201],"SlotId":2001,"AggregateId":1},)"
      R"({"id":6,"Point":{"x":6,"y":1,"z":0},"ActionType":[11,201],"AggregateId":1},)"
      R"({"id":7,"Point":{"x":8,"y":0,"z":0},"ActionType":[5,201,202]},)"
      R"({"id":8,"Point":{"x":10,"y":0,"z":0},"ToPoint":[7],"ActionType":[9,202]},)"
      R"({"id":9,"Point":{"x":12,"y":9,"z":0},"ActionType":[18,202]},)"
      R"({"id":10,"Point":{"x":7,"y":0,"z":0},"ActionType":[5,201]},)"
      R"({"id":11,"Point":{"x":5,"y":3,"z":0},"ToPoint":[3,4],"ActionType":[9,201]})";

  void SetUp() override {
    PlayerTest::SetUp();
    StoryTable("TownMap",
               R"({"id":1,"areaID":0,"defalutUnLock":true},{"id":1,"areaID":1,"aiAreaID":101},)"
               R"({"id":1,"areaID":2,"aiAreaID":102},)"
               R"({"id":2,"areaID":0,"defalutUnLock":true},{"id":2,"areaID":1,"aiAreaID":201},)"
               R"({"id":2,"areaID":2,"aiAreaID":202})");
    StoryTable("TownMapPoint2", kGraph2);
    logListener = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Warning) warned.push_back(m);
    });
    engine::Random::Inject([this]() -> uint32_t {
      if (draws.empty()) return 0;
      const uint32_t r = draws.front();
      draws.pop_front();
      return r;
    });
  }
  void TearDown() override {
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 0;
    engine::Debug::RemoveListener(logListener);
    PlayerTest::TearDown();
  }

  void StoryTable(const std::string& asset, const std::string& rows) {
    Write("Config/Story/" + asset + ".json", "{\"list\":[" + rows + "]}");
  }
  // Loads the tables and builds the graph of the town (its table must be written).
  void ShowTown(int town) {
    LoadTables();
    StoryDataManager::GetInstance().LoadSlotJsonDataByTownID(town);
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = town;
    Graph().Init();
  }
  static TownWayPointManager& Graph() { return TownWayPointManager::Instance(); }
  // The raw draw that makes NpcManager::RandomIndex answer `index`.
  static uint32_t Index(int index) { return static_cast<uint32_t>(100 * index); }
  // The raw draw that makes a draw in [1, sum) answer r.
  static uint32_t Draw(int r) { return static_cast<uint32_t>(r - 1); }

  // Warnings since the last clear of `warned` that start with the prefix.
  int Warned(const std::string& prefix) const {
    int n = 0;
    for (const std::string& w : warned) n += w.rfind(prefix, 0) == 0;
    return n;
  }

  std::deque<uint32_t> draws;
  std::vector<std::string> warned;
  uint64_t logListener = 0;
};

}  // namespace yelvo::test
