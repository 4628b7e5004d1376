#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/CoreTest.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LanguageModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "server/ServerManager.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

// The shipped data pack, through the whole resource stack.
class DataPackTextsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Clock::SetNowMillis(1700000000000, false);
    ServerManager::Instance().CacheUploadedData = true;  // changes are queued once the full login has started
    ResMgr::Instance().Init();
  }
  // The start-up steps that stand on the player models, in the loading order.
  void FirstStart() {
    GameConst::InitPackConfigData();
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
    ConditionCtrl::Init();
    ObjectManager& models = ObjectManager::GetInstance();
    models.userDataModel->InitModel();
    models.gameDataModel->InitModel();
    models.itemDataModel->InitModel();
    models.gameDataModel->InitGameVO();
    models.userDataModel->InitUserData();
  }
};

TEST_F(DataPackTextsTest, ANewPlayersFirstStartWritesItsRecords) {
  const int errors = engine::Debug::ErrorCount();
  FirstStart();
  EXPECT_EQ(engine::Debug::ErrorCount() - errors, 0) << engine::Debug::LastError();
  EXPECT_EQ(GameConst::GAME_LANGUAGE, LANGUAGE_ENUM::en);
  EXPECT_EQ(engine::PlayerPrefs::GetString("pack_bundle_config_language"), "en");

  engine::json::Value profile, stage, items;
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("USER_DATA"), profile));
  EXPECT_EQ(profile["isFirstEnterGame"], false) << "the initial items were granted";
  EXPECT_EQ(profile["isPlayFirstStory"], true);
  EXPECT_EQ(profile["curTownMapID"], 2);
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("GAME_STAGE_DATA"), stage));
  EXPECT_EQ(stage["stage"], 1);
  EXPECT_EQ(stage["level_id"], 1);
  EXPECT_GT(stage["extraWordTargetNum"].template get<int>(), 0);
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("ITEM_MAP_DATA"), items));
  EXPECT_EQ(items["keys"].size(), 4u);

  ItemDataModel& inventory = *ObjectManager::GetInstance().itemDataModel;
  EXPECT_EQ(inventory.GetItemNum(1001), 300);
  for (int booster : {2001, 2002, 2003}) EXPECT_EQ(inventory.GetItemNum(booster), 3);
  std::vector<std::string> deltas;
  for (const auto& e : ServerManager::Instance().EntriesOf("items")) deltas.push_back(e.data);
  EXPECT_EQ(deltas, (std::vector<std::string>{R"({"1001":300})", R"({"2001":3})", R"({"2002":3})", R"({"2003":3})"}));

  EXPECT_EQ(GameDataModel::GetMaxStage(), 350);
  auto first = CsvDataCached::GetCsvLineData<GameCsvData>("stage_1", 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->word, "cat");
  EXPECT_EQ(first->wordPoolList.size(), 2u);
  EXPECT_NE(CsvDataCached::GetCsvLineData<GamePlayCsvData>("gameplay_1", 101), nullptr);
  EXPECT_TRUE(ConditionCtrl::IsLoaded());
}

TEST_F(DataPackTextsTest, EveryTextTheGameAsksForResolvesInEnglish) {
  FirstStart();
  LanguageModel* model = LocalizedLang::GetLangModel();
  ASSERT_NE(model, nullptr);
  std::vector<std::string> keys;
  for (int i = 0; i < 382; ++i) keys.emplace_back(LangTypeKeyName(static_cast<LangTypeKey>(i)));
  for (const char* k : {"Loadingtips1", "Loadingtips2", "Loadingtips3", "Loadingtips4", "Loadingtips5", "CG_1_1", "CG_1_2",
                        "CG_1_3", "CG_2_1", "CG_2_2", "CG_2_3", "CG_2_4", "CG_2_5", "CG_2_6", "exit_Context"})
    keys.emplace_back(k);
  for (const std::string& key : keys) {
    const std::string* text = model->uiLangDic.get(key);
    ASSERT_NE(text, nullptr) << "no English text for " << key;
    EXPECT_FALSE(text->empty()) << key;
  }
  // The sign-in cell sets the day's number beside this word, in the order of the language.
  EXPECT_EQ(LocalizedLang::GetUIValueByKey(LangTypeKey::Day_sign), "Day");
  EXPECT_NE(model->GetNpcAiLangVoById(1), nullptr);
  EXPECT_EQ(LocalizedLang::GetStoryValueByKey("Name_Grandpa"), "Grandpa Oren");
}

}  // namespace
}  // namespace yelvo::test
