/*
 * Checks the story tables' lookups, first over the pack's real data and then over small tables
 * that each test writes for itself. A fixture test writes its rows with Table, then calls Make,
 * which indexes the written assets and hands back the manager whose lookups are compared with the
 * rows. Rows and game settings therefore have to be in place before Make. The pack tests bring up
 * ResMgr themselves and reset the engine at both ends.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "boot/BootTest.h"
#include "boot/res/ResMgr.h"
#include "core/GameConst.h"
#include "core/StoryDataManager.h"
#include "engine/store/Files.h"
#include "town/SlotAtionCmd.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterAiActionItem.h"
#include "characters/ICharacterItem.h"
#include "restaurant/IFoodActionItem.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/INpcItem.h"
#include "story/IPotraitItem.h"
#include "town/ITownCosplayItem.h"
#include "town/ITownMapArea.h"
#include "town/ITownMapPathPoint.h"
#include "town/ITownSlotActionItem.h"
#include "town/ITownSlotItem.h"

namespace yelvo::test {
namespace {

TEST(StoryDataPack, TheHeroineAndHerRedirects) {
  engine::ResetEngine();
  ResMgr::Instance().Init();
  // Taken after ResMgr is up, so the comparison below counts just the errors logged while the
  // manager is fetched.
  const int errors = engine::Debug::ErrorCount();
  auto& s = StoryDataManager::GetInstance();
  EXPECT_EQ(engine::Debug::ErrorCount(), errors);
  ASSERT_NE(s.GetCharacterById(2), nullptr);
  // The row returned for 2 carries id 89, so a caller must not assume that the id it asked for is
  // the id it gets. The short name reaches the same row although chaName there is longer.
  EXPECT_EQ(s.GetCharacterById(2)->id, 89);
  EXPECT_EQ(s.GetCharacterById(89)->chaName, "海岛爱丽丝");
  EXPECT_EQ(s.GetCharacter("爱丽丝"), s.GetCharacterById(89));
  EXPECT_EQ(s.GetCharacterActionById(2)->id, 89);
  EXPECT_NE(s.GetCharacterActionList("爱丽丝"), nullptr);
  EXPECT_FALSE(s.GetAllTownSlot().empty());
  EXPECT_EQ(s.GetSlotActionCmdByActionCmd(SlotAtionCmd::Slot_Build)->id, 1);
  engine::ResetEngine();
}

// Every skin a mail of the pack gives is a skin of the pack: a reward naming a slot the towns do not
// have drew a blank cell and sent the claim to a town slot that is not there.
TEST(StoryDataPack, EverySkinAMailGivesIsASkinOfThePack) {
  engine::ResetEngine();
  ResMgr::Instance().Init();
  auto& s = StoryDataManager::GetInstance();
  std::string source;
  // Reads the mail table straight from the source tree. The assert matters because parsing an
  // empty text would throw.
  ASSERT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/data/Config/Mail.json", source));
  const auto doc = nlohmann::json::parse(source);
  int skins = 0;
  for (const auto& row : doc["list"]) {
    // A mail without the member yields an empty text, and the loop below then runs zero times.
    std::stringstream entries(row.value("RewardObtain", ""));
    for (std::string entry; std::getline(entries, entry, '|');) {
      int kind = 0, slot = 0, skin = 0;
      // For example "2;10;1|1;5;3" splits into two entries: the first has kind 2 and is checked as
      // slot 10 with skin 1, the second is passed over. An entry with fewer than three numbers is
      // passed over too.
      if (std::sscanf(entry.c_str(), "%d;%d;%d", &kind, &slot, &skin) != 3 || kind != 2) continue;
      ++skins;
      SCOPED_TRACE("mail " + std::to_string(row.value("MailID", 0)) + ": " + entry);
      EXPECT_NE(s.GetSlotById(slot), nullptr) << "the slot is in a town";
      EXPECT_NE(s.GetCosplayItemByCoplayId(slot, skin), nullptr) << "the skin is the slot's";
      EXPECT_TRUE(s.GetCosplayFileNameBySlotIdAndCosplayId(slot, skin).has_value()) << "the cell has its picture";
    }
  }
  // Without this the test would pass on a table from which no entry was ever checked.
  EXPECT_GT(skins, 0) << "the pack's mails give a skin";
  engine::ResetEngine();
}

class StoryDataManagerTest : public BootTest {
 protected:
  // Takes the rows as comma-separated JSON objects without brackets: one row {"id":1} is stored as
  // {"list":[{"id":1}]}.
  void Table(const std::string& asset, const std::string& rows) {
    Write("Config/Story/" + asset + ".json", "{\"list\":[" + rows + "]}");
  }
  // Call this after the last Table and after any change to GameConst, since the tests expect the
  // manager to reflect both.
  StoryDataManager& Make() {
    Index();
    return StoryDataManager::GetInstance();
  }
};

TEST_F(StoryDataManagerTest, TwoTowns) {
  // The first and third rows share id 1 but differ in areaID, which tells below which of the two
  // columns is the index key.
  Table("TownMap", R"({"id":1,"areaID":1,"aiAreaID":101,"defalutUnLock":true},)"
                   R"({"id":2,"areaID":1,"aiAreaID":201},{"id":1,"areaID":2,"aiAreaID":102})");
  Table("TownSlotList1", R"({"id":10,"name":"bakery","aiAreaID":101},{"id":11,"name":"well","aiAreaID":0})");
  Table("TownSlotList2", R"({"id":10,"name":"town two bakery","aiAreaID":201},{"id":20,"name":"dock","aiAreaID":201})");
  Table("Cosplay1", R"({"id":1,"slotID":10,"fileName":"bakery_a","prosperityReward":5})");
  Table("Cosplay2", R"({"id":2,"slotID":10,"fileName":"bakery_b","prosperityReward":7})");
  Table("TownMapPoint1", R"({"id":1,"SlotId":10})");
  auto& s = Make();

  EXPECT_EQ(s.GetSlotById(10)->name, "bakery") << "the first town keeps a slot id";
  EXPECT_EQ(s.GetSlotByName("dock")->id, 20);
  // Four rows were written, but slot 10 stands in both towns and counts once: 10, 11 and 20
  // remain.
  EXPECT_EQ(s.GetAllTownSlot().size(), 3u);
  EXPECT_TRUE(s.townSlotMap.list.empty()) << "the scratch table is emptied after each town";
  ASSERT_NE(s.GetCosplayListBySlotId(10), nullptr);
  EXPECT_EQ(s.GetCosplayListBySlotId(10)->size(), 2u) << "skins of both towns";
  // Skin 2 comes from the second town's table although the slot row itself is the first town's. An
  // unknown skin such as 9 gives 0, not an error.
  EXPECT_EQ(s.GetCosplayProsperityBySlotIdAndCosplayId(10, 2), 7);
  EXPECT_EQ(s.GetCosplayProsperityBySlotIdAndCosplayId(10, 9), 0);
  // The big name is the skin's fileName with "_big" added; a slot that has no skins gives no name
  // at all.
  EXPECT_EQ(s.GetBigCosplayNameByCosplayId(10, 1), "bakery_a_big");
  EXPECT_EQ(s.GetBigCosplayNameByCosplayId(11, 1), std::nullopt);
  EXPECT_EQ(s.GetAllCosplayList()->size(), 2u);

  ASSERT_NE(s.GetCurAreaAllValidSlotByAreaID(201), nullptr);
  // Only the dock is here. Town two's row for slot 10 also names area 201, but it lost to the
  // first town's row and so is not indexed. An unknown area gives null, not an empty list.
  EXPECT_EQ(s.GetCurAreaAllValidSlotByAreaID(201)->size(), 1u);
  EXPECT_EQ(s.GetCurAreaAllValidSlotByAreaID(999), nullptr);
  EXPECT_EQ(s.GetCurAreaAllValidSlotByAreaID(0), nullptr) << "slots without an AI area are left out";

  // The key is the row's id, not its areaID: the two entries are the first and third rows, as the
  // write to list[2] below confirms by showing up at position 1.
  ASSERT_EQ(s.townMapDic.get(1)->size(), 2u);
  EXPECT_TRUE(s.townMapDic.get(1)->at(0)->isUnLock);
  EXPECT_FALSE(s.townMapDic.get(1)->at(1)->isUnLock);
  s.storyTownMapList.list[2].isUnLock = true;
  EXPECT_TRUE(s.townMapDic.get(1)->at(1)->isUnLock) << "indexes hold the table's own rows";
  // Maps the AI area to the id of its town, here 201 to 2.
  EXPECT_EQ(*s.townMapAiDic.get(201), 2);

  s.LoadSlotJsonDataByTownID(1);
  // The argument is the slot's id; the point found has id 1 and SlotId 10.
  EXPECT_EQ(s.GetTownMapPathPointByID(10)->id, 1);
  s.LoadSlotJsonDataByTownID(2);  // town 2 has no points: town 1's stay
  EXPECT_EQ(s.GetTownMapPathPointList().size(), 1u);

  // A reload (the hot update's finish) replaces a town's skin rows: no slot keeps a freed row or a
  // row twice (read under the sanitizers, the old rows were used after being freed).
  s.LoadSlotCosplayDataHotFinish();
  ASSERT_NE(s.GetCosplayListBySlotId(10), nullptr);
  EXPECT_EQ(s.GetCosplayListBySlotId(10)->size(), 2u);
  EXPECT_EQ(s.GetCosplayFileNameBySlotIdAndCosplayId(10, 1), "bakery_a");
  EXPECT_EQ(s.GetAllCosplayList()->size(), 2u);
}

TEST_F(StoryDataManagerTest, PortraitsCharactersAndActions) {
  Table("PotraitList", R"({"id":1,"chaName":"Tilly","expressName":"smile","aniName":"t_smile"},)"
                       R"({"id":2,"chaName":"Tilly","expressName":"smile","aniName":"t_smile2"},)"
                       R"({"id":3,"chaName":"Tilly","expressName":"sad","aniName":"t_sad"})");
  Table("CharacterList", R"({"id":3,"chaName":"Tilly"},{"id":4,"chaName":"Tilly"})");
  Table("ChaAIAction", R"({"id":1,"ChaID":3,"Type":1},{"id":2,"ChaID":3,"Type":2},{"id":3,"ChaID":3,"Type":1})");
  Table("NpcActionList", R"({"id":1,"NpcID":5,"ActionID":2})");
  Table("FoodActionList", R"({"FoodID":7,"NpcID":5,"ActionID":2})");
  Table("NpcList", R"({"id":1,"CharacterID":3})");
  auto& s = Make();
  // Rows 1 and 2 share both name and expression. The earlier one answers for the pair, while row 2
  // stays reachable by its id.
  EXPECT_EQ(s.GetPotrait("Tilly", "smile")->id, 1);
  EXPECT_EQ(s.GetPotraitById(2)->aniName, "t_smile2");
  EXPECT_EQ(s.GetPotrait("Tilly", "angry"), nullptr);
  EXPECT_EQ(s.GetPotrait("Nobody", "smile"), nullptr);
  // Three rows but two expressions, smile and sad, so the list holds one row for each expression.
  EXPECT_EQ(s.GetPotraitList("Tilly").size(), 2u);
  EXPECT_TRUE(s.GetPotraitList("Nobody").empty());
  EXPECT_EQ(s.GetPotraitByName("t_sad")->id, 3);
  EXPECT_EQ(s.GetCharacter("Tilly")->id, 3) << "the first row of a name";
  EXPECT_EQ(s.GetChaAiActionByChaId(3)->size(), 3u);
  EXPECT_EQ(s.GetChaAiActionByChaId(3, 1).size(), 2u);
  EXPECT_TRUE(s.GetChaAiActionByChaId(9, 1).empty());
  // An unknown character gives null without a type but an empty list with one, so only the first
  // form needs a null check.
  EXPECT_EQ(s.GetChaAiActionByChaId(9), nullptr);
  // The second argument is matched with the row's ActionID.
  EXPECT_EQ(s.GetINpcActionByNpcIdAndType(5, 2)->id, 1);
  EXPECT_NE(s.GetFoodActionByNpcIdAndType(7, 5, 2), nullptr);
  EXPECT_TRUE(s.FoodActionMap.map.empty()) << "food actions have no id to index";
  EXPECT_EQ(s.GetNpcMapItemByChaID(3)->id, 1);
  EXPECT_EQ(s.Tables().size(), 19u);
}

TEST_F(StoryDataManagerTest, WordGameOnlyBuildReadsNothing) {
  Table("TownSlotList1", R"({"id":10,"name":"bakery"})");
  Table("TownMap", R"({"id":1})");
  Table("PotraitList", R"({"id":1,"chaName":"Tilly","expressName":"smile"})");
  // Set before Make, so that the manager is first fetched with this game type in force.
  GameConst::GAME_TYPE = GameConstType::SUB;
  auto& s = Make();
  EXPECT_EQ(s.GetSlotById(10), nullptr);
  EXPECT_TRUE(s.GetAllTownSlot().empty());
  EXPECT_TRUE(s.GetPotraitList("Tilly").empty());
  EXPECT_TRUE(ResMgr::Instance().AllRes().empty()) << "no asset was read";
}

}  // namespace
}  // namespace yelvo::test
