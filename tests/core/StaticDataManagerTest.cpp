#include <gtest/gtest.h>

#include "core/ObjectManager.h"
#include "player/UserDataModel.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "boot/BootTest.h"
#include "boot/res/AtlasAsset.h"
#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "boot/res/SpriteSearch.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/IStoryItem.h"
#include "core/GameConst.h"
#include "wordpuzzle/DynamicStageData.h"
#include "core/StaticDataManager.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "player/EItemID.h"
#include "core/IItemVO.h"
#include "core/ILangVO.h"
#include "core/INameLanguageVO.h"
#include "core/IShareUrlVO.h"
#include "player/ItemVO.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "results/IStarBoxVO.h"
#include "tasks/album/IAlbumPhotoVO.h"
#include "tasks/taskline/ITownTaskVO.h"

namespace yelvo::test {
namespace {

// The shipped data pack, through the whole resource stack.
class DataPackTest : public CoreTest {};

TEST_F(DataPackTest, EveryTableLoadsWithoutAnError) {
  const int errors = engine::Debug::ErrorCount(), warnings = engine::Debug::WarningCount();
  ResMgr::Instance().Init();
  auto& m = StaticDataManager::GetInstance();
  m.LoadAllStaticData();
  EXPECT_EQ(engine::Debug::ErrorCount() - errors, 0) << engine::Debug::LastError();
  EXPECT_EQ(engine::Debug::WarningCount() - warnings, 0);

  for (int id : {1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1019,
                 1021, 1050, 2000, 2001, 2002, 2003, 3000, 4011, 4101, 4102, 4103, 4104, 4105, 4106})
    EXPECT_NE(m.GetIItemVOByItemId(id), nullptr) << "item " << id;
  EXPECT_EQ(m.ItemMap.list.size(), 30u);
  EXPECT_GT(m.StarBoxMap.list.size(), 0u);
  EXPECT_NE(m.StarBoxMap.GetItem(1001), nullptr) << "the main build's first box";
  EXPECT_GT(m.UILangMap.map.size(), 0u);
  EXPECT_EQ(m.getConfigConstant("InitialItem", ""), "1001;300|1012;20|2001;3|2002;3|2003;3");
  EXPECT_EQ(m.getConfigConstant("GamePropErrorNum", ""), "3") << "a booster is nudged from the third wrong word on";
  EXPECT_EQ(GameConst::DynaticStageData.Close_Level, 300);
  EXPECT_EQ(m.GetExtraWordReward(0).size(), 1u);
  EXPECT_TRUE(m.IsLoadFinish());

  ResLoader loader;
  const engine::TextAsset* condition = loader.LoadSync<engine::TextAsset>("Condition");
  ASSERT_NE(condition, nullptr);
  EXPECT_NE(condition->text().find("\"conditionList\""), std::string::npos);
  EXPECT_NE(GameConst::GetPackageConfigJson().find("\"language\""), std::string::npos);
}

// Each condition the game asks by number is in the pack; a missing one never holds, so its feature never
// comes (the rating pop-up waited on condition 9 for ever).
TEST_F(DataPackTest, EveryConditionTheGameAsksIsInThePack) {
  ResMgr::Instance().Init();
  ConditionCtrl::Init();
  struct Case {
    int id;
    const char* feature;
  } cases[] = {{3, "skin button"}, {8, "notice pop-up"}, {9, "rating pop-up"}, {13, "automatic login pop-up"},
               {12, "daily lucky wheel"}, {16, "town 1 unlock"}, {17, "town 1 open"}, {38, "fan-page icon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature);
    const auto* clauses = ConditionCtrl::GetConditionConentListById(c.id);
    ASSERT_NE(clauses, nullptr);
    EXPECT_FALSE(clauses->empty());
  }
  EXPECT_EQ(ConditionCtrl::GetConditionParmByIndex(9, 0), 10) << "the first offer after ten stages";
}

// The item ids a reward text gives: groups cut at any of `groups`, parts at `part`; with `typeAt` set,
// only groups whose type part is 1 (an item) count. A leading "N," step prefix (the weekend's stage
// rewards) is dropped when `stepPrefix`.
std::vector<int> RewardIds(std::string text, const std::string& groups, char part, int idAt, int typeAt = -1,
                           bool stepPrefix = false) {
  std::vector<int> out;
  if (const size_t comma = text.find(','); stepPrefix && comma != std::string::npos) text = text.substr(comma + 1);
  std::string group;
  auto take = [&] {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : group + part) {
      if (c == part) {
        parts.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    group.clear();
    if (static_cast<int>(parts.size()) <= std::max(idAt, typeAt) || parts[idAt].empty()) return;
    if (typeAt >= 0 && parts[typeAt] != "1") return;
    out.push_back(std::atoi(parts[idAt].c_str()));
  };
  for (char c : text) {
    if (groups.find(c) != std::string::npos) take();
    else group += c;
  }
  take();
  return out;
}

// Every item a reward row can give (the tables, the shop's products, the server's event seeds) has a row
// in the item table whose picture loads; a reward cell without one is drawn as a plain white square.
TEST_F(DataPackTest, EveryItemARewardCanGiveHasAPictureThatLoads) {
  struct Field {
    const char* file;   // under the source tree
    const char* field;  // a row field, or a "parameters" member of each seed record
    std::string groups;
    char part;
    int idAt, typeAt;
  } fields[] = {
      {"data/Config/Mail.json", "RewardObtain", "|", ';', 1, 0},
      {"data/Config/ChallengeRewardList.json", "reward", "|", ';', 1, 0},
      {"data/Config/EveryDaySign.json", "RewardId", "|", ',', 1, 0},
      {"data/Config/shop.json", "obtain", ";,", '|', 0, -1},
      {"data/Config/shop.json", "dailyObtain", ";,", '|', 0, -1},
      {"data/Config/CheckShop.json", "obtain", ";,", '|', 0, -1},
      {"data/Config/CoinBox.json", "reward", ";,", '|', 0, -1},
      {"data/Config/Icecream.json", "FoodReward", ";,", '|', 1, 0},
      {"data/Config/Icecream.json", "OrderReward", ";,", '|', 0, -1},
      {"data/Config/SceneEvent.json", "rewards", "|", ',', 0, -1},
      {"data/Config/QuestionBank.json", "Reward", "|", ',', 0, -1},
      {"data/Config/CookBook.json", "OrderReward", "|", ',', 0, -1},
      {"data/Config/RichmanReward.json", "Reward", ",;", '|', 0, -1},
      {"data/Config/RichmanReward.json", "GoldReward", ",;", '|', 0, -1},
      {"data/Config/SignInReward.json", "ID", "|", ';', 0, -1},
      {"data/Config/TaskGiftList.json", "AwardId1", "|", ';', 0, -1},
      {"data/Config/TaskGiftList.json", "AwardId2", "|", ';', 0, -1},
      {"tools/gameserver/activities.json", "Reward", ";,", '|', 1, 0},
      {"tools/gameserver/activities.json", "BoxReward", ";,", '|', 1, 0},
      {"tools/gameserver/wheel_activities.json", "RewardObtain1", "|", ';', 1, 0},
      {"tools/gameserver/wheel_activities.json", "RewardObtain2", "|", ';', 1, 0},
  };
  std::map<int, std::string> given;  // item id -> where it was first seen
  for (const Field& f : fields) {
    std::string source;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR "/") + f.file, source)) << f.file;
    engine::json::Value doc;
    ASSERT_TRUE(engine::json::TryParse(source, doc, f.file));
    std::vector<engine::json::Value> rows;
    if (doc.contains("list")) {
      for (const auto& row : doc["list"]) rows.push_back(row);
    } else {
      for (const auto& [id, record] : doc.items())
        if (record.contains("parameters")) rows.push_back(record["parameters"]);
    }
    int seen = 0;
    for (const auto& row : rows) {
      if (!row.contains(f.field)) continue;
      ++seen;
      const auto& v = row[f.field];
      const std::string text = v.is_string() ? v.get<std::string>() : v.dump();
      if (text == "null") continue;
      for (int id : RewardIds(text, f.groups, f.part, f.idAt, f.typeAt))
        given.emplace(id, std::string(f.file) + " " + f.field + " \"" + text + "\"");
    }
    EXPECT_GT(seen, 0) << f.file << " has no field " << f.field;
  }
  for (const char* weekend : {"stageParam1", "stageParam2_1", "stageParam2_2", "stageParam2_3", "stageParam3_1",
                              "stageParam3_2", "stageParam3_3"}) {
    std::string source;
    ASSERT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/tools/gameserver/weekend_activities.json", source));
    engine::json::Value doc;
    ASSERT_TRUE(engine::json::TryParse(source, doc));
    for (const auto& [id, record] : doc.items())
      for (int item : RewardIds(record["parameters"].value(weekend, ""), "|", ';', 0, -1, true))
        given.emplace(item, std::string("weekend ") + weekend);
  }
  ASSERT_GT(given.size(), 8u);

  ResMgr::Instance().Init();
  auto& m = StaticDataManager::GetInstance();
  m.LoadAllStaticData();
  for (const auto& row : m.ItemMap.list) given.emplace(row.id, "the item table");
  ResLoader loader;
  for (const auto& [id, where] : given) {
    SCOPED_TRACE("item " + std::to_string(id) + " from " + where);
    const IItemVO* row = m.GetIItemVOByItemId(id);
    const auto holder = row ? SpriteSearch::GetSpriteDepend(row->icon) : std::nullopt;
    const AtlasAsset* atlas = holder ? loader.LoadSync<AtlasAsset>(*holder) : nullptr;
    const engine::Sprite sprite = atlas ? atlas->GetSprite(row->icon) : engine::Sprite{};
    EXPECT_TRUE(sprite && sprite.size().x > 0) << (!row ? std::string("no item row") : !holder ? "no asset named " + row->icon
                                                 : !atlas ? row->icon + " is in no atlas" : row->icon + " does not load");
  }
}

// The counters' items side by side (the top bar, the task panel, a results cell): the star's picture is
// not the coin's disc in another shade. Compared by shape: the share of the pictures' common grid where
// one is drawn and the other is not.
TEST_F(DataPackTest, TheStarAndTheCoinAreToldApartByTheirShapes) {
  ResMgr::Instance().Init();
  auto& m = StaticDataManager::GetInstance();
  m.LoadAllStaticData();
  auto picture = [&](EItemID id) -> std::shared_ptr<engine::Texture2D> {
    const IItemVO* row = m.GetIItemVOByItemId(static_cast<int>(id));
    if (!row) return nullptr;
    return engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR "/data/Atlas/ui_common/") + row->icon + ".png");
  };
  const auto star = picture(EItemID::Star), coin = picture(EItemID::Coin);
  ASSERT_TRUE(star && coin) << "both pictures are in the common atlas";
  constexpr int kGrid = 32;
  int differ = 0;
  for (int y = 0; y < kGrid; ++y)
    for (int x = 0; x < kGrid; ++x) {
      const bool s = star->GetPixel32(x * star->width / kGrid, y * star->height / kGrid).a > 128;
      const bool c = coin->GetPixel32(x * coin->width / kGrid, y * coin->height / kGrid).a > 128;
      differ += s != c;
    }
  EXPECT_GT(differ, kGrid * kGrid / 5) << "the star's outline differs from the coin's over a fifth of the picture";
}

// The effects a collection plays over the level screen and the town are drawn as tinted discs: a
// plain square (an image without a picture) read as a block of colour over the board's cells.
TEST_F(DataPackTest, TheCollectionEffectsAreDrawnWithAPicture) {
  ResMgr::Instance().Init();
  for (const char* fx : {"effect_ui_shoujifankui", "effect_shucaishouji_fankui", "effect_cancheshouji_tuowei",
                         "effect_shucaishouji_tuowei", "Effect_ui_huancifangkuan_lizi", "effect_ui_daoju_tishi_1"}) {
    SCOPED_TRACE(fx);
    std::string source;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR "/data/Prefab/Effect/") + fx + ".json", source));
    const auto doc = nlohmann::json::parse(source);
    std::string sprite;
    for (const auto& c : doc["components"])
      if (c["type"] == "Image") sprite = c["fields"].value("sprite", "");
    ASSERT_FALSE(sprite.empty()) << "the effect's image names a picture";
    EXPECT_TRUE(SpriteSearch::GetSpriteDepend(sprite).has_value()) << sprite << " is in an atlas";
  }
}

class StaticDataManagerTest : public BootTest {
 protected:
  void Table(const std::string& asset, const std::string& rows) { Write("Config/" + asset + ".json", "{\"list\":[" + rows + "]}"); }
  StaticDataManager& Load() {
    Index();
    auto& m = StaticDataManager::GetInstance();
    ExpectErrors quiet;  // the constants this test does not ship are misses
    m.LoadAllStaticData();
    ResMgr::Instance().RemoveUnusedRes();
    return m;
  }
};

TEST_F(StaticDataManagerTest, LanguageTablesFollowTheGameLanguage) {
  Table("Lang_UI_en", R"({"key":"Play","value":"Play"})");
  Table("Lang_UI_de", R"({"key":"Play","value":"Spielen"})");
  Table("Language_Story_en", "");
  Table("Language_Story_de", "");
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::us;
  auto& m = Load();
  ASSERT_NE(m.UILangMap.GetItem("Play"), nullptr);
  EXPECT_EQ(m.UILangMap.GetItem("Play")->value, "Play") << "\"us\" reads the English tables";

  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::de;
  m.ReloadLanguage();
  EXPECT_EQ(m.UILangMap.GetItem("Play")->value, "Spielen");

  // French has no tables: the German rows stay and the missing UI table is an error; the missing
  // NPC-text table is silent.
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::fr;
  ExpectErrors errors;
  m.ReloadLanguage();
  EXPECT_EQ(m.UILangMap.GetItem("Play")->value, "Spielen");
  EXPECT_EQ(errors.Count(), 2);  // Lang_UI_fr, Language_Story_fr
  EXPECT_EQ(engine::Debug::LastError(), "qvo--这是日志:未配多语言表:<color=#ff0000>[Language_Story_fr]</color>");
}

TEST_F(StaticDataManagerTest, UnreadableTablesKeepTheirRows) {
  Table("Item", R"({"id":1001,"price":5},{"id":1001,"price":6})");
  auto& m = Load();
  EXPECT_EQ(m.GetIItemVOByItemId(1001)->price, 5) << "the first row of an id wins";
  Write("Config/Item.json", "{\"list\":[{\"id\":");
  ExpectErrors errors;
  m.LoadStaticList("Item", m.ItemMap);
  EXPECT_GE(errors.Count(), 1);
  EXPECT_EQ(m.ItemMap.list.size(), 2u);
  EXPECT_EQ(m.ShareUrlMap.list.size(), 0u);
  EXPECT_EQ(m.CharacterNameMap, nullptr);
  EXPECT_EQ(m.Tables().size(), 46u);
}

// Broken tables were read without a word: string rows became rows of id 0, a SlotActionId that is not
// a list was skipped by a warning that named no file.
TEST_F(StaticDataManagerTest, BrokenRowsAndFieldsAreErrorsNamingTheTable) {
  auto& m = Load();
  struct Case {
    const char* asset;
    const char* rows;
    const char* error;  // the start of the error line
    std::function<void()> check;
  } cases[] = {
      {"Task", R"("first","second",{"TaskID":5},7)", "Table 'Task': row 0 is not an object (\"first\")",
       [&] {
         ASSERT_EQ(m.TaskMap.list.size(), 1u) << "only the real row";
         EXPECT_EQ(m.TaskMap.list[0].TaskID, 5);
       }},
      {"StoryList", R"({"id":201,"filePath":"story_1","SlotActionId":"3;4"},{"id":202,"SlotActionId":[5]})",
       "Table 'StoryList': 1 value(s) of the wrong type",
       [&] {
         ASSERT_EQ(m.storyMap.list.size(), 2u);
         EXPECT_EQ(m.storyMap.list[0].filePath, "story_1");
         EXPECT_TRUE(m.storyMap.list[0].SlotActionId.empty()) << "the default, not a half-read list";
         EXPECT_EQ(m.storyMap.list[1].SlotActionId, std::vector<int32_t>{5});
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.asset);
    Table(c.asset, c.rows);
    Index();
    LogCapture errors(engine::LogType::Error);
    if (std::string(c.asset) == "Task") m.LoadStaticList("Task", m.TaskMap);
    else m.LoadStaticList("StoryList", m.storyMap);
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_EQ(errors.lines[0].rfind(c.error, 0), 0u) << errors.lines[0];
    c.check();
  }
}

TEST_F(StaticDataManagerTest, LookupsOverTheTables) {
  Table("Item", R"({"id":2002,"price":5},{"id":1001,"price":0})");
  Table("CookBook", R"({"ID":7,"PicName":"icon_recipe_soup"})");
  Table("Task", R"({"TaskID":1,"Area":1},{"TaskID":2,"Area":2},{"TaskID":3,"Area":1})");
  Table("NpcSlot", R"({"Id":1,"DefaultNpcId":30})");
  Table("DressupList", R"({"id":1,"ChaId":89})");
  Table("AlbumPhoto", R"({"PhotoID":1,"PicName":"a"},{"PhotoID":2,"PicName":"b"},{"PhotoID":3,"PicName":"b"})");
  auto& m = Load();
  struct Price {
    int item, price;
  } prices[] = {{2002, 5}, {1001, 0}, {2000, 100}, {2001, 120}, {2003, 100}, {2004, 0}};
  for (const auto& p : prices) EXPECT_EQ(m.GetPriceByGameItem(p.item), p.price) << p.item;

  // The recipe lookup answers the table's row or none (it once made up a placeholder row for any id).
  ASSERT_NE(m.GetICookBookVOByCookBookId(7), nullptr);
  EXPECT_EQ(m.GetICookBookVOByCookBookId(7)->PicName, "icon_recipe_soup");
  EXPECT_EQ(m.GetICookBookVOByCookBookId(7)->ID, 7);
  EXPECT_EQ(m.GetICookBookVOByCookBookId(8), nullptr);

  auto area1 = m.GetAreaTask(1);
  ASSERT_EQ(area1.size(), 2u);
  EXPECT_EQ(area1[1]->TaskID, 3);
  EXPECT_TRUE(m.GetAreaTask(9).empty());
  EXPECT_EQ(m.GetNpcItemSlotData(30)->Id, 1);
  EXPECT_EQ(m.GetNpcItemSlotData(31), nullptr);
  EXPECT_TRUE(m.IsDressupChaId(89));
  EXPECT_FALSE(m.IsDressupChaId(1));
  EXPECT_EQ(m.GetPhotoVoByName("b")->PhotoID, 2);
  EXPECT_EQ(m.GetPhotoVoByName("c"), nullptr);
}

TEST_F(StaticDataManagerTest, NicknameBlacklist) {
  Table("NickNameLimit", R"({"id":1,"words":"Admin"},{"id":2,"words":""})");
  auto& m = Load();
  struct Case {
    const char* name;
    bool blocked;
  } cases[] = {{"a.D-m_i,n", true}, {"TheADMINistrator", true}, {"A d m i n", true}, {"Adam", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(m.CheckNameLimit(c.name), c.blocked) << c.name;
}

TEST_F(StaticDataManagerTest, RandomNames) {
  Write("Config/CharacterName_en.json", R"({"list":[{"id":1,"value":"Oliver|Olivia"}]})");
  Write("Config/PetName_en.json", R"({"list":[{"id":1,"value":"Biscuit"}]})");
  auto& m = Load();
  EXPECT_EQ(m.GetUserNameByRandom(false, 1), "Biscuit");
  EXPECT_NE(m.PetNameMap, nullptr);
  EXPECT_EQ(m.GetUserNameByRandom(true, 0), "Olivia");
  // The pair splits at a draw of 0..99: above 60 gives the second name.
  uint32_t draw = 0;
  engine::Random::Inject([&] { return draw; });
  struct Case {
    uint32_t draw;
    const char* name;
  } cases[] = {{60, "Oliver"}, {61, "Olivia"}, {99, "Olivia"}, {0, "Oliver"}};
  for (const auto& c : cases) {
    draw = c.draw;
    EXPECT_EQ(m.GetUserNameByRandom(false, 0), c.name) << c.draw;
  }
  engine::Random::Inject({});

  // The draw avoids the name the player or the pet has now; a table of that name alone gives it back.
  UserDataModel& user = *ObjectManager::GetInstance().userDataModel;
  Write("Config/PetName_en.json", R"({"list":[{"id":1,"value":"Biscuit"},{"id":2,"value":"Pepper"}]})");
  Write("Config/CharacterName_en.json", R"({"list":[{"id":1,"value":"Mara"},{"id":2,"value":"Tove"}]})");
  ResMgr::Instance().RemoveUnusedRes();
  m.PetNameMap = nullptr;
  m.ReloadLanguage();
  user.set_PetName("Biscuit");
  user.set_UserName("Mara");
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(m.GetUserNameByRandom(false, 1), "Pepper");
    EXPECT_EQ(m.GetUserNameByRandom(false, 0), "Tove");
  }
  // A pair is told from the current name by the form it gives: the row of "Juniper" may give her again,
  // and is then drawn past.
  Write("Config/CharacterName_en.json", R"({"list":[{"id":1,"value":"Jonah|Juniper"},{"id":2,"value":"Mara"}]})");
  ResMgr::Instance().RemoveUnusedRes();
  m.ReloadLanguage();
  user.set_UserName("Juniper");
  struct Pair {
    bool female;
    std::vector<uint32_t> draws;  // row, then the form of a pair for a male draw
    const char* name;
  } pairs[] = {{false, {0, 99, 1}, "Mara"}, {true, {0, 1}, "Mara"}, {false, {0, 0}, "Jonah"}};
  for (const auto& c : pairs) {
    size_t next = 0;
    engine::Random::Inject([&] { return next < c.draws.size() ? c.draws[next++] : 1u; });
    EXPECT_EQ(m.GetUserNameByRandom(c.female, 0), c.name) << c.female;
  }
  engine::Random::Inject({});
  Write("Config/CharacterName_en.json", R"({"list":[{"id":1,"value":"Mara"}]})");
  ResMgr::Instance().RemoveUnusedRes();
  m.ReloadLanguage();
  user.set_UserName("Mara");
  EXPECT_EQ(m.GetUserNameByRandom(false, 0), "Mara") << "after 11 draws the current name is accepted";

  Write("Config/CharacterName_en.json", R"({"list":[]})");
  ResMgr::Instance().RemoveUnusedRes();
  m.ReloadLanguage();
  ExpectErrors errors;
  EXPECT_EQ(m.GetUserNameByRandom(false, 0), "");
  EXPECT_EQ(engine::Debug::LastError(), "获取角色随机名字列表失败");
}

TEST_F(StaticDataManagerTest, DownloadCompleteness) {
  Write("pack_bundle_config.json",
        R"({"PackType":"main","PackList":[{"pack_type":"MAIN","build_out":["Town.bundle","Story.bundle"]},)"
        R"({"pack_type":"main","build_out":["other.bundle"]}]})");
  auto& m = Load();
  const std::string P = engine::Paths::PersistentDataPath();
  ASSERT_TRUE(engine::Files::WriteAllText(P + "/town.bundle", "x"));
  Orv::CallTrace::Clear();
  EXPECT_FALSE(m.IsLoadFinish());
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_update_check"),
            std::vector<std::string>{"AnalyticInit.OnEvent(g_update_check,{\"g_update_outFile\":[\"story.bundle\"]})"});

  ASSERT_TRUE(engine::Files::WriteAllText(P + "/story.bundle", "x"));
  EXPECT_FALSE(m.IsLoadFinish()) << "cached until a reset or a forced test";
  EXPECT_TRUE(m.IsLoadFinish(true));
  engine::Files::Delete(P + "/story.bundle");
  EXPECT_TRUE(m.IsLoadFinish());
  m.ResetLoadCheck();
  EXPECT_FALSE(m.IsLoadFinish());

  GameConst::RES_TYPE = ResConstType::FULL;
  EXPECT_TRUE(m.IsLoadFinish(true));
}

TEST_F(StaticDataManagerTest, WordGameOnlyBuildsNeverAskTheList) {
  Write("pack_bundle_config.json", R"({"PackList":[{"pack_type":"main","build_out":["town.bundle"]}]})");
  GameConst::GAME_TYPE = GameConstType::SUB;
  EXPECT_TRUE(Load().IsLoadFinish(true));
  EXPECT_FALSE(StaticDataManager::GetInstance().buildOutList.has_value());
}

}  // namespace
}  // namespace yelvo::test
