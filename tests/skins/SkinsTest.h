#pragma once
// Fixture for the skin model: the town fixture's tables with more slots (a cleaning spot, a town-clearing
// slot, slots of two areas), decoration reward rows for two areas of the natural tag, and a restart that
// starts the skin model again from its saves.
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "server/ServerManager.h"
#include "town/TownTest.h"

namespace yelvo::test {

class SkinsTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    WriteTownTables();
    StoryTable("TownSlotList2", R"({"id":2001,"themePre":"r2_cafe_","aiAreaID":201},)"
                                R"({"id":2002,"themePre":"r2_kiosk_","aiAreaID":202},)"
                                R"({"id":2003,"themePre":"r2_bench_","aiAreaID":201},)"
                                R"({"id":2004,"themePre":"r2_lamp_","aiAreaID":201},)"
                                R"({"id":2905,"themePre":"r2_dirt_","aiAreaID":201,"specialLogic":300})");
    StoryTable("Cosplay2", R"({"id":1,"slotID":2001,"prosperityReward":5},{"id":2,"slotID":2001,"prosperityReward":7},)"
                           R"({"id":3,"slotID":2001,"prosperityReward":9},{"id":1,"slotID":2002,"prosperityReward":4},)"
                           R"({"id":1,"slotID":2003,"prosperityReward":3},{"id":1,"slotID":2004,"prosperityReward":2})");
    // Area 1 opens box 1 at 2 and box 2 at 3 decorated slots; area 2 at 1 and 2 more; tag 3 has one row.
    Table("CosplayReward",
          R"({"areaID":1,"UserTag":0,"needNumber1":2,"award1_1":"1001;50","award1_2":"bad","needNumber2":3,)"
          R"("award2_1":"1004;5","award2_2":"2001;1"},)"
          R"({"areaID":2,"UserTag":0,"needNumber1":1,"award1_1":"1001;80","needNumber2":2,"award2_1":"1004;9"},)"
          R"({"areaID":1,"UserTag":3,"needNumber1":1,"award1_1":"1001;1","needNumber2":1,"award2_1":"1001;2"})");
    LoadTown();
    Town().InitModel();
    Skins().InitModel();
  }
  // The model starts again from what it saved (a new run).
  void Restart() { Skins().InitModel(); }
  static std::string Saved(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
  // The last server save holds these keys.
  static void ServerSave(const std::string& json) {
    ServerManager& s = ServerManager::Instance();
    s.serverModel.serverDataVO = s.ParseServerData(json);
  }
};

}  // namespace yelvo::test
