#pragma once
// Fixture for the player models: the resource-stack fixture (private data folder, home and store) with
// a small item table, star boxes, constants and one level page of its own, loaded through the
// configuration tables; the models come from the registry and are started one by one.
#include <string>
#include <vector>

#include "boot/BootTest.h"
#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "server/ServerManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {

class PlayerTest : public BootTest {
 protected:
  static constexpr int64_t kNowSeconds = 1700000000;  // 2023-11-14 22:13:20 UTC

  void SetUp() override {
    BootTest::SetUp();
    engine::Clock::SetNowMillis(kNowSeconds * 1000, false);
    ServerManager::Instance().CacheUploadedData = true;  // changes are queued once the full login has started
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
    // Items: currencies, boosters, a cook food, a challenge dish and three time-limited boosters (hours).
    Table("Item", R"({"id":1001,"type":1},{"id":1002,"type":1},{"id":1004,"type":1},{"id":1006,"type":1},
      {"id":2001,"type":2},{"id":2002,"type":2},{"id":2003,"type":2},{"id":3000,"type":3},{"id":4001,"type":4},
      {"id":2101,"type":2,"lifetime":1,"relatedID":2002},{"id":2102,"type":2,"lifetime":24,"relatedID":2002},
      {"id":2103,"type":2,"lifetime":2,"relatedID":2001})");
    Table("CoinBox", R"({"id":1,"Count":10,"reward":"1001|60;2002|1"},{"id":2,"Count":15,"reward":"1001|70"})");
    Constants({{"InitialItem", "1001;300|2002;3"}});
    WriteStagePage("stage_1_en", 1, 5, 5);
    Write("Config/ConfigStageFolder/gameplay_1_en.csv",
          "gameplay\ngameplay_Id,gameplay_type,word_element,condition,combo_star\ntypes\n101,3,1001;10,3,\n");
    Line(GameCSVType::MainLine);
  }

  void Table(const std::string& asset, const std::string& rows) { Write("Config/" + asset + ".json", "{\"list\":[" + rows + "]}"); }
  // The constants table: the dynamic stage settings, the extra-word tiers and the level test control,
  // then the given key/value rows.
  void Constants(const std::vector<std::pair<std::string, std::string>>& pairs) {
    auto row = [](const std::string& k, const std::string& v) {
      return "{\"key\":\"" + k + "\",\"versionType\":0,\"android\":\"" + v + "\"}";
    };
    std::string rows = row("DynamicDiffultLevel", "10;300|stage|3;5|stage;stage_easy|gameplay;gameplay_easy") + "," +
                       row("ExtraWordReward", "5,4,1001;10|10,8,1001;20") + "," + row("LevelTestControl", "0;200");
    for (const auto& [k, v] : pairs) rows += "," + row(k, v);
    Table("ConfigConstant", rows);
  }
  // A stage page with stages first..last whose level id is stage + levelOffset; a summary row 0 naming
  // maxStage as the highest stage when maxStage > 0. Stage 3 uses gameplay row 101.
  void WriteStagePage(const std::string& name, int first, int last, int maxStage = 0, int levelOffset = 0) {
    std::string text = "stages\nstage,level_id,reward,star,word,gameplay_id,extraStage\ntypes\n";
    if (maxStage > 0) text += "0,1,," + std::to_string(maxStage) + ",,,\n";
    for (int s = first; s <= last; ++s)
      text += std::to_string(s) + "," + std::to_string(s + levelOffset) + ",,1,CAT," + (s == 3 ? "101" : "") + ",\n";
    Write("Config/ConfigStageFolder/" + name + ".csv", text);
  }

  // Lists every file of the data folder in a new asset table, searched before the earlier ones (a
  // table's key is taken once, so each listing gets its own).
  void Index() {
    auto built = AssetTableBuilder::BuildResourcesWrap(data_);
    built.table.mKey = "resourcesWrap" + std::to_string(++indexCount_);
    auto group = std::make_unique<AssetDataGroup>(built.table);
    group->refreshDictionary();
    AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  }
  // Indexes the data folder and loads every table (missing tables and constants are quiet here).
  void LoadTables() {
    Index();
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
    ResMgr::Instance().RemoveUnusedRes();  // a later load reads the files again
  }
  // Copies layouts of the data pack into the test's data folder and sets the view manager up on a
  // canvas, for the parts that open views.
  void SetUpViews() {
    for (const char* rel : {"Prefab/UserTivra/PanelStretchStretch.json", "Prefab/UserTivra/BackImage.json",
                            "Prefab/UserTivra/TouchMaskPanel.json", "Prefab/Game/GameView.json",
                            "Prefab/Home/GameNoticeView.json", "Prefab/Home/CharacterNameView.json",
                            "Prefab/Home/CommonRewardView.json"}) {
      std::string text;
      ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
      Write(rel, text);
    }
    Index();
    engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    Orv::ViewManager::Instance().InitViewManager(&canvas, nullptr);
  }
  int indexCount_ = 0;
  static void Line(GameCSVType t) { GameViewLogicData::m_Instance().m_gameCsvType = t; }
  static ObjectManager& Models() { return ObjectManager::GetInstance(); }
  // The analytics events of that name, their parameter texts in order.
  static std::vector<std::string> Reported(const std::string& name) {
    std::vector<std::string> out;
    const std::string prefix = "AnalyticInit.OnEvent(" + name + ",";
    for (const std::string& call : Orv::CallTrace::CallsStartingWith(prefix))
      out.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
    return out;
  }
  static ItemDataModel& Items() { return *Models().itemDataModel; }
  static GameDataModel& Progress() { return *Models().gameDataModel; }
  static UserDataModel& Profile() { return *Models().userDataModel; }
  static ServerManager& Server() { return ServerManager::Instance(); }
  // The data texts queued under a key, oldest first.
  static std::vector<std::string> Queued(const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : Server().EntriesOf(key)) out.push_back(e.data);
    return out;
  }
};

}  // namespace yelvo::test
