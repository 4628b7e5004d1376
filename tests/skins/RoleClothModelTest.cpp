// The clothes model: the saved record and the two server items, the suit rule of putting clothes on,
// unlocks and their milestone, the level clothes unlocked or announced as the main line passes their
// stages, the new marks behind the dress-up red point, and the cloth rows' prices.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "server/ServerManager.h"
#include "skins/ClothConfigVO.h"
#include "skins/IClothViewConfig.h"
#include "skins/IDressupCharacterConfig.h"
#include "skins/RoleClothModel.h"
#include "story/tutorial/GuideManager.h"
#include "support/EventCounter.h"

namespace yelvo::test {
namespace {

using T = EClothType;

// The model is one shared object that outlives a test, so SetUp puts an empty record into it.
// Config rows are not reset here: a test that depends on them calls Table first, and one that
// depends on passed stages calls MainLineAt.
class RoleClothModelTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.clear();
    // Default clothes are "type|id" pairs joined by ";". The types read as 1 hair, 2 top, 3
    // bottom, 4 suit and 5 shoes, so 89 starts in hair 1, top 2, bottom 3 and shoes 4. 86 starts
    // in hair 11 and suit 14 and has no default top or bottom, which the refused switches below
    // rely on.
    for (auto [id, clothes] : {std::pair{89, "1|1;2|2;3|3;5|4"}, std::pair{86, "1|11;4|14"}, std::pair{7, "1|21;4|24;2|22"}}) {
      ICharacterItem row;
      row.id = id;
      row.clothData = clothes;
      rows.list.push_back(row);
    }
    rows.InitMap();
    ServerManager::Instance().CacheUploadedData = true;
    Model().m_roleClothVO = RoleClothVO();
    // Cleared last, so calls traced during the setup itself cannot show up in a test's Traced
    // result.
    Orv::CallTrace::Clear();
  }
  static RoleClothModel& Model() { return *ObjectManager::Instance().roleClothModel; }
  static const ICharacterItem* Cha(int id) { return StoryDataManager::Instance().GetCharacterById(id); }
  // The source type decides which rules apply to a row: 0 is free, 1 has a price, 2 unlocks by
  // passing a stage, 3 by video, 4 is bought once its stage is passed. For 2 and 4 the condition
  // is that stage number. The icon name is built from both ids, so Row(89, 50, ...) gives
  // "icon_89_50", and tests can tell from an icon which row was chosen.
  static ClothConfigVO Row(int cha, int id, int type, int source, int condition = 1, const char* price = "") {
    ClothConfigVO row;
    row.characterID = cha;
    row.id = id;
    row.clothType = type;
    row.sourceType = source;
    row.sourceCondition = condition;
    row.price = price;
    row.iconName = "icon_" + std::to_string(cha) + "_" + std::to_string(id);
    return row;
  }
  // Replaces the whole list rather than adding to it. UpdateAllCloth has to follow the assignment
  // so that the model works from the new rows.
  static void Table(std::vector<ClothConfigVO> rows) {
    StaticDataManager::Instance().ClothConfigMap.list = std::move(rows);
    Model().UpdateAllCloth();
  }
  // The stage is the one now being played, so a cloth's stage counts as passed when it is below
  // this number: at 12, condition 11 is reached and condition 12 is not.
  static void MainLineAt(int stage) {
    GameDataModel& games = *ObjectManager::Instance().gameDataModel;
    if (!games.gameDataVO) games.gameDataVO = std::make_shared<Orv::GameDataVO>();
    games.GetGameDataVO(GameCSVType::MainLine)->stage = stage;
  }
  static std::vector<std::string> Traced(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind with position 0 can only match at the very start, so this is a prefix test. A prefix
    // may stop in the middle of the arguments, as "OnFirebaseEvent(7" does, and matches stay in
    // call order.
    for (const std::string& c : Orv::CallTrace::Calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

TEST_F(RoleClothModelTest, TheRecordAndTheServerItemsAreWrittenInTheirFixedFormAndReadBack) {
  Table({Row(89, 6, 1, 1, 1, "1004|30")});
  RoleClothVO& vo = Model().m_roleClothVO;
  vo.RoleClothDataDic[89] = {{T::Hair, 6}, {T::Suit, 14}, {T::Necklace, 40}};
  // The list is deliberately unsorted: 6 before 2 must survive saving. Characters, in contrast,
  // come out in ascending key order, so 86 is written before 89 although it is added later.
  vo.RoleUnlockClothDic[89] = {6, 2};
  vo.RoleUnlockClothDic[86] = {14};
  vo.ClickClothList = {"89_6"};
  vo.guideID = {89, 6};
  vo.SaveClothCount = 3;
  Model().SaveClothData();
  const std::string saved = engine::PlayerPrefs::GetString("USER_ROLE_CLOTH_DATA_KEY");
  EXPECT_EQ(saved,
            R"({"RoleClothDataDic":{"89":{"Hair":6,"Suit":14,"Necklace":40}},"RoleUnlockClothDic":{"86":[14],"89":[6,2]},)"
            R"("ClickClothList":["89_6"],"guideID":[89,6],"SaveClothCount":3})");
  Model().UploadCurrentRoleClothToServer();
  Model().UploadUnlockClothToServer();
  ServerManager& server = ServerManager::Instance();
  EXPECT_EQ(server.GetServerItem("m_CurrentRoleClothDicKey").value_or(""), R"({"89":{"Hair":6,"Suit":14,"Necklace":40}})");
  EXPECT_EQ(server.GetServerItem("m_UnlockClothDicKey").value_or(""), R"({"86":[14],"89":[6,2]})");

  // Emptying the record in memory first means that whatever InitModel leaves there must have come
  // from the saved text.
  Model().m_roleClothVO = RoleClothVO();
  Model().InitModel();
  EXPECT_EQ(Model().m_roleClothVO.ToJson(), saved) << "a new run reads the record back";

  // The two texts fail differently: the first is no JSON at all, the second is valid JSON but an
  // array where an object is expected. The first pass also starts with a filled record in memory,
  // so InitModel must drop it and not just skip the load.
  for (const char* broken : {"not json", "[1,2]"}) {
    SCOPED_TRACE(broken);
    engine::PlayerPrefs::SetString("USER_ROLE_CLOTH_DATA_KEY", broken);
    Model().InitModel();
    EXPECT_EQ(Model().m_roleClothVO.ToJson(), RoleClothVO().ToJson()) << "a broken save leaves the empty record";
  }
}

// Both the memory and the save hold data before the reset. Checking the saved text and then
// loading it again shows that the reset is written out and does not come back with the next
// InitModel.
TEST_F(RoleClothModelTest, TheDebugResetSavesAnEmptyRecord) {
  Model().m_roleClothVO.RoleUnlockClothDic[89] = {5};
  Model().m_roleClothVO.SaveClothCount = 4;
  Model().SaveClothData();
  Model().Debug_ClearRoleCloth();
  EXPECT_EQ(engine::PlayerPrefs::GetString("USER_ROLE_CLOTH_DATA_KEY"), RoleClothVO().ToJson());
  Model().InitModel();
  EXPECT_TRUE(Model().m_roleClothVO.RoleUnlockClothDic.empty());
}

// The expected result is no item at all, which is different from an item holding "{}".
TEST_F(RoleClothModelTest, EmptyMapsNeverReachTheServer) {
  Model().UploadCurrentRoleClothToServer();
  Model().UploadUnlockClothToServer();
  EXPECT_FALSE(ServerManager::Instance().GetServerItem("m_CurrentRoleClothDicKey").has_value());
  EXPECT_FALSE(ServerManager::Instance().GetServerItem("m_UnlockClothDicKey").has_value());
}

// A suit and a top or bottom exclude each other. Putting on one half over a suit removes the suit
// and fills the other half from the character's defaults; if there is no such default, the switch
// is refused and the suit stays on.
TEST_F(RoleClothModelTest, SwitchingFollowsTheSuitRuleAndRefusesAHalfWithoutItsDefaultPartner) {
  // With no rows, no id can count as free, so an unlocked result below comes from the switch
  // itself.
  Table({});
  const struct Case {
    const char* name;
    int cha;
    std::map<T, int> worn;  // stored before; empty = none stored
    T type;
    int id;
    std::map<T, int> after;
    bool refused;
  } cases[] = {
      {"first switch stores the defaults", 89, {}, T::Hair, 9, {{T::Hair, 9}, {T::Top, 2}, {T::Bottom, 3}, {T::Shoes, 4}}, false},
      {"a suit takes off top and bottom", 89, {{T::Hair, 1}, {T::Top, 2}, {T::Bottom, 3}}, T::Suit, 8, {{T::Hair, 1}, {T::Suit, 8}}, false},
      {"a top over a suit brings the default bottom", 89, {{T::Suit, 8}}, T::Top, 12, {{T::Top, 12}, {T::Bottom, 3}}, false},
      {"a bottom over a suit brings the default top", 89, {{T::Suit, 8}}, T::Bottom, 13, {{T::Top, 2}, {T::Bottom, 13}}, false},
      {"no default bottom: a top over the suit is refused", 86, {}, T::Top, 15, {{T::Hair, 11}, {T::Suit, 14}}, true},
      {"no default top: a bottom over the suit is refused", 86, {{T::Suit, 14}}, T::Bottom, 16, {{T::Suit, 14}}, true},
      {"an adornment joins", 86, {{T::Suit, 14}}, T::EarRing, 30, {{T::Suit, 14}, {T::EarRing, 30}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model().m_roleClothVO = RoleClothVO();
    // For an empty case the entry is left out, not stored as an empty map, so that the switch
    // meets a character who has no clothes recorded yet.
    if (!c.worn.empty()) Model().m_roleClothVO.RoleClothDataDic[c.cha] = c.worn;
    // Removed for each case, so that HasKey below tells whether this switch saved, not an earlier
    // one.
    engine::PlayerPrefs::DeleteKey("USER_ROLE_CLOTH_DATA_KEY");
    Model().SwitchCloth(Cha(c.cha), c.type, c.id);
    // A refused first switch still leaves the defaults in the record in memory, though nothing is
    // saved. For 86 that is hair 11 and suit 14.
    const std::map<T, int> expected = c.refused && c.worn.empty() ? Cha(c.cha)->GetClothData() : c.after;
    EXPECT_EQ(Model().GetRoleClothData(c.cha), expected);
    EXPECT_EQ(Model().IsUnlockOfCloth(c.cha, c.id), !c.refused) << "a worn cloth is unlocked";
    EXPECT_EQ(engine::PlayerPrefs::HasKey("USER_ROLE_CLOTH_DATA_KEY"), !c.refused);
    // Refused cases are left out because the server item can still hold the upload of an earlier
    // case.
    if (!c.refused) {
      EXPECT_EQ(ServerManager::Instance().GetServerItem("m_CurrentRoleClothDicKey").value_or(""),
                RoleClothVO::WornToJson(Model().m_roleClothVO.RoleClothDataDic));
    }
  }
}


TEST_F(RoleClothModelTest, TheWornMapHandedOutIsTheStoredOneAndAMissingOneIsNotStored) {
  Table({});
  Model().m_roleClothVO.RoleClothDataDic[89] = {{T::Hair, 1}};
  // GetRoleClothData returns a reference into the record, so this assignment edits the stored map
  // directly, and SaveClothData then writes it out.
  Model().GetRoleClothData(89)[T::Top] = 7;
  Model().SaveClothData();
  RoleClothVO saved;
  ASSERT_TRUE(saved.FromJson(engine::PlayerPrefs::GetString("USER_ROLE_CLOTH_DATA_KEY")));
  EXPECT_EQ(saved.RoleClothDataDic[89], (std::map<T, int>{{T::Hair, 1}, {T::Top, 7}})) << "the change reached the record";

  // For a character with no entry the reference leads to a map outside the record, so the write is
  // lost. Code that wants to dress such a character has to add the entry to RoleClothDataDic
  // itself.
  Model().GetRoleClothData(86)[T::Suit] = 14;
  // count is used because operator[] would insert the very entry that must be missing.
  EXPECT_FALSE(Model().m_roleClothVO.RoleClothDataDic.count(86)) << "a character without clothes stays without";
  EXPECT_TRUE(Model().GetRoleClothData(86).empty()) << "the next look starts empty again";
  // Unlike GetRoleClothData, which gives an empty map here, this getter falls back to the
  // character's default clothes.
  EXPECT_EQ(Model().GetRoleCurWearCloth(Cha(86)), Cha(86)->GetClothData());
}
// Event 6 carries the number of unlocked clothes that are not free, added up over all characters.
// The calls below report 0 for the free cloth, 1, then 2 with the one of character 86, 2 again for
// the id without a row, and nothing for the repeat.
TEST_F(RoleClothModelTest, UnlocksAreListedOnceAndTheMilestoneCountsOnlyClothesThatAreNotFree) {
  Table({Row(89, 1, 1, 0), Row(89, 5, 1, 1, 1, "1004|5"), Row(86, 6, 1, 3), Row(89, 7, 1, 2)});
  Model().UnlockRothCloth(89, 1);  // free: listed, not counted
  Model().UnlockRothCloth(89, 5);
  Model().UnlockRothCloth(86, 6);
  Model().UnlockRothCloth(89, 99);  // no row: not counted
  Model().UnlockRothCloth(89, 5);   // again: nothing
  EXPECT_EQ(Traced("AnalyticsModel.OnFirebaseEvent"),
            (std::vector<std::string>{"AnalyticsModel.OnFirebaseEvent(6,0)", "AnalyticsModel.OnFirebaseEvent(6,1)",
                                      "AnalyticsModel.OnFirebaseEvent(6,2)", "AnalyticsModel.OnFirebaseEvent(6,2)"}));
  EXPECT_EQ(Model().m_roleClothVO.RoleUnlockClothDic[89], (std::vector<int>{1, 5, 99}));
  EXPECT_TRUE(Model().IsUnlockOfCloth(89, 1));
  EXPECT_FALSE(Model().IsUnlockOfCloth(89, 7));
  EXPECT_FALSE(Model().IsUnlockOfCloth(89, 1234)) << "no row, not listed";
  // Each call raises SaveClothCount by one and sends the new count with event 7, so the last
  // traced call carries 2.
  Model().SaveClothFirebaseEvent();
  Model().SaveClothFirebaseEvent();
  EXPECT_EQ(Model().m_roleClothVO.SaveClothCount, 2);
  EXPECT_EQ(Traced("AnalyticsModel.OnFirebaseEvent(7").back(), "AnalyticsModel.OnFirebaseEvent(7,2)");
}

TEST_F(RoleClothModelTest, PassedStagesUnlockLevelClothesAndTheWonStageAnnouncesABoughtOne) {
  // Main line at stage 12: stage 11 is passed.
  const struct Case {
    const char* name;
    // At stage 12 a source 2 cloth unlocks for any condition up to 11, which catches up on stages
    // passed earlier. A source 4 cloth is only announced, and only when its condition is exactly
    // 11, the stage just won.
    int source, condition;
    // successView is true when the results are shown and false at start-up. It matters for
    // announcements only: level clothes unlock either way.
    bool successView, alreadyUnlocked;
    bool unlocked;
    std::string icon;
    const char* event;  // the g_changeCloth payload, "" for none
  } cases[] = {
      {"level cloth below", 2, 10, false, false, true, "icon_89_50", R"({"action":"g_unlock","g_unlock_npc":89,"g_unlock_cloth":50,"g_unlock_type":1})"},
      {"level cloth at", 2, 11, false, false, true, "icon_89_50", R"({"action":"g_unlock","g_unlock_npc":89,"g_unlock_cloth":50,"g_unlock_type":1})"},
      {"level cloth above", 2, 12, true, false, false, "", ""},
      {"level cloth already unlocked", 2, 5, true, true, true, "", ""},
      {"bought cloth at, results", 4, 11, true, false, false, "icon_89_50", R"({"action":"g_preUnlock","g_preUnlock_npc":89,"g_preUnlock_cloth":50})"},
      {"bought cloth at, start-up", 4, 11, false, false, false, "", ""},
      {"bought cloth below, results", 4, 10, true, false, false, "", ""},
      {"bought cloth above", 4, 12, true, false, false, "", ""},
      {"bought cloth already bought", 4, 11, true, true, true, "", ""},
      {"price cloth", 1, 1, true, false, false, "", ""},
      {"video cloth", 3, 1, true, false, false, "", ""},
  };
  MainLineAt(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model().m_roleClothVO = RoleClothVO();
    Table({Row(89, 50, 2, c.source, c.condition, "1004|10")});
    if (c.alreadyUnlocked) Model().m_roleClothVO.RoleUnlockClothDic[89] = {50};
    // Cleared right before the call, so that the events checked below belong to this case alone.
    Orv::CallTrace::Clear();
    EXPECT_EQ(Model().PassLevelUnlockCloth(c.successView), c.icon);
    EXPECT_EQ(Model().IsUnlockOfCloth(89, 50), c.unlocked);
    const auto events = Traced("AnalyticInit.OnEvent(g_changeCloth");
    if (*c.event) {
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0], std::string("AnalyticInit.OnEvent(g_changeCloth,") + c.event + ")");
    } else {
      EXPECT_TRUE(events.empty());
    }
    // The guide target is set together with the icon, as character id then cloth id, for
    // announcements as well as unlocks.
    const std::vector<int> guide = c.icon.empty() ? std::vector<int>{} : std::vector<int>{89, 50};
    EXPECT_EQ(Model().m_roleClothVO.guideID, guide);
  }
}

TEST_F(RoleClothModelTest, TheLaterUnlockWinsOverAnAnnouncementAndAFinishedGuideKeepsItsRecord) {
  MainLineAt(12);
  // Rows 89/1 and 86/3 unlock, while 89/2 and 89/4 are only announced. The result is 86/3, the
  // later unlock, even though the announced 89/4 follows it in the table.
  Table({Row(89, 1, 1, 2, 3), Row(89, 2, 1, 4, 11, "1004|9"), Row(86, 3, 1, 2, 11), Row(89, 4, 1, 4, 11, "1004|9")});
  EXPECT_EQ(Model().PassLevelUnlockCloth(true), "icon_86_3");
  EXPECT_EQ(Model().m_roleClothVO.guideID, (std::vector<int>{86, 3}));
  EXPECT_EQ(Model().m_roleClothVO.RoleUnlockClothDic[89], (std::vector<int>{1}));

  EventCounter opened(static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION));
  Model().ChangeClothGuide();
  EXPECT_EQ(opened.count, 1);
  EXPECT_EQ(opened.payloads.back(), "30");

  GuideManager::Instance().mGuideModel.AddFinish("Guide_5_022");
  // The emptied record makes the level clothes locked again; otherwise the second call would find
  // nothing new to unlock and return no icon.
  Model().m_roleClothVO = RoleClothVO();
  EXPECT_EQ(Model().PassLevelUnlockCloth(true), "icon_86_3");
  EXPECT_TRUE(Model().m_roleClothVO.guideID.empty()) << "a finished guide is not pointed at a cloth again";
  // The target is set by hand, so the finished guide, and not an empty guideID, is what keeps
  // ChangeClothGuide from sending the event.
  Model().m_roleClothVO.guideID = {89, 1};
  Model().ChangeClothGuide();
  EXPECT_EQ(opened.count, 1);
}

TEST_F(RoleClothModelTest, NewMarksLightTheRedPointUntilEachClothIsTapped) {
  MainLineAt(12);
  const ClothConfigVO level = Row(89, 1, 1, 2, 3), levelLocked = Row(89, 2, 1, 2, 20),
                      bought = Row(89, 3, 2, 4, 5, "1004|9"), boughtFar = Row(89, 4, 2, 4, 12, "1004|9"),
                      priced = Row(89, 5, 1, 1, 1, "1004|3");
  Table({level, levelLocked, bought, boughtFar, priced});
  Model().UnlockRothCloth(89, 1);
  // A level cloth is new once it is unlocked. A bought cloth is new once its stage is passed, even
  // while still locked: at stage 12 condition 5 qualifies and condition 12 does not. A plainly
  // priced cloth never is.
  const struct Mark { const ClothConfigVO* row; bool isNew; } marks[] = {
      {&level, true}, {&levelLocked, false}, {&bought, true}, {&boughtFar, false}, {&priced, false}};
  for (const Mark& m : marks) EXPECT_EQ(Model().IsNewLevelCloth(*m.row), m.isNew) << m.row->id;
  EXPECT_TRUE(Model().JudgeHasNewLevelCloth());

  Model().ClickNewLevelCloth(levelLocked);  // locked level cloth: no record
  Model().ClickNewLevelCloth(priced);       // not a level cloth: no record
  Model().ClickNewLevelCloth(level);
  EXPECT_FALSE(Model().IsNewLevelCloth(level));
  EXPECT_TRUE(Model().JudgeHasNewLevelCloth()) << "the reached bought cloth still waits";
  Model().ClickNewLevelCloth(bought);
  EXPECT_FALSE(Model().IsNewLevelCloth(bought));
  EXPECT_FALSE(Model().JudgeHasNewLevelCloth());
  // Entries are "character_cloth". The two taps that had no effect left nothing behind, so those
  // clothes could still show their mark later.
  EXPECT_EQ(Model().m_roleClothVO.ClickClothList, (std::vector<std::string>{"89_1", "89_3"}));
  Model().ClickNewLevelCloth(level);
  EXPECT_EQ(Model().m_roleClothVO.ClickClothList.size(), 2u) << "tapped once, listed once";

  Model().UnlockRothCloth(89, 4);
  // Moving to stage 13 passes condition 12, without which this cloth would have no mark to keep.
  MainLineAt(13);
  Model().ClickNewLevelCloth(boughtFar);
  EXPECT_TRUE(Model().IsNewLevelCloth(boughtFar)) << "an unlocked bought cloth keeps its mark: a tap does not record it";
}

// The worn and the unlocked map are decided separately, and a filled local map is kept whole,
// never merged. Local data uses character 7 and server data 89, so the expected text shows which
// side each map came from.
TEST_F(RoleClothModelTest, ServerItemsAreAdoptedOnlyIntoEmptyLocalMaps) {
  ServerManager& server = ServerManager::Instance();
  const struct Case {
    const char* name;
    bool localWorn, localUnlocked;
    const char* serverWorn;
    const char* serverUnlocked;
    std::string worn, unlocked;
  } cases[] = {
      {"both empty", false, false, R"({"89":{"Top":5}})", R"({"89":[5,6]})", R"({"89":{"Top":5}})", R"({"89":[5,6]})"},
      {"local unlocked kept", false, true, R"({"89":{"Top":5}})", R"({"89":[5,6]})", R"({"89":{"Top":5}})", R"({"7":[1]})"},
      {"local worn kept", true, false, R"({"89":{"Top":5}})", R"({"89":[5,6]})", R"({"7":{"Hair":1}})", R"({"89":[5,6]})"},
      {"server empty maps ignored", false, false, "{}", "{}", "{}", "{}"},
      {"server text broken", false, false, "{oops", "", "{}", "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model().m_roleClothVO = RoleClothVO();
    if (c.localWorn) Model().m_roleClothVO.RoleClothDataDic[7] = {{T::Hair, 1}};
    if (c.localUnlocked) Model().m_roleClothVO.RoleUnlockClothDic[7] = {1};
    server.SaveServerItem("m_CurrentRoleClothDicKey", c.serverWorn);
    server.SaveServerItem("m_UnlockClothDicKey", c.serverUnlocked);
    // Deleted before the sync, so that a key found afterwards could only have been written by
    // SyncServerRoleCloth.
    engine::PlayerPrefs::DeleteKey("USER_ROLE_CLOTH_DATA_KEY");
    Model().SyncServerRoleCloth();
    EXPECT_EQ(RoleClothVO::WornToJson(Model().m_roleClothVO.RoleClothDataDic), c.worn);
    EXPECT_EQ(RoleClothVO::UnlockedToJson(Model().m_roleClothVO.RoleUnlockClothDic), c.unlocked);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("USER_ROLE_CLOTH_DATA_KEY")) << "adoption writes nothing";
  }
}

TEST_F(RoleClothModelTest, PricesParseOnceAndAnUnreadablePriceCannotBeBought) {
  // Only sources 1 and 4 read the price, which must be exactly two numbers, "item|count". Anything
  // else gives item 1004 with count 0 and is not valid. The other sources ignore the text and
  // count as valid: source 2 with "1001|50" still gives 1004 and 0.
  const struct Case {
    int source;
    const char* price;
    int item, num;
    bool valid;
  } cases[] = {
      {1, "1004|30", 1004, 30, true}, {4, "1001|200", 1001, 200, true}, {1, "", 1004, 0, false},
      {1, "1004", 1004, 0, false},    {4, "1004|x", 1004, 0, false},    {1, "1|2|3", 1004, 0, false},
      {2, "1001|50", 1004, 0, true},  {3, "", 1004, 0, true},           {0, "junk", 1004, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " " + c.price);
    // A new row for each case is needed because the first GetPrice call fixes the result. A price
    // changed afterwards, as below, has no effect, so it must be set before the first read.
    ClothConfigVO row = Row(89, 1, 1, c.source, 1, c.price);
    EXPECT_EQ(row.GetPrice().id, c.item);
    EXPECT_EQ(row.GetPrice().num, c.num);
    EXPECT_EQ(row.HasValidPrice(), c.valid);
    row.price = "1004|999";
    EXPECT_EQ(row.GetPrice().num, c.num) << "cached on the row";
  }
}

TEST_F(RoleClothModelTest, RowsWithoutColumnsTakeTheirDefaults) {
  ClothConfigVO cloth;
  // The overwrite changes only the fields named in the text, so an empty object leaves the values
  // that the row was constructed with.
  ASSERT_TRUE(engine::json::FromJsonOverwrite("{}", cloth));
  EXPECT_EQ(cloth.id, 10);
  EXPECT_EQ(cloth.characterID, 1);
  EXPECT_EQ(cloth.clothType, 1);
  EXPECT_EQ(cloth.partType, 1);
  EXPECT_EQ(cloth.order, 1);
  EXPECT_EQ(cloth.sourceType, 0);
  EXPECT_EQ(cloth.sourceCondition, 1);
  EXPECT_EQ(cloth.needDownload, 0);
  IClothViewConfig view;
  ASSERT_TRUE(engine::json::FromJsonOverwrite(R"({"idleAni":"idle"})", view));
  EXPECT_EQ(view.characterID, 1);
  EXPECT_EQ(view.order, 1);
  EXPECT_EQ(view.gender, 0);
  // idleAni is set here, and still the result is empty: the idle clip is not used as a fallback.
  EXPECT_EQ(view.GetRandomAni(), "") << "no random clips";
  view.randomAni = "wave";
  EXPECT_EQ(view.GetRandomAni(), "wave");
  view.randomAni = "wave|spin";
  std::map<std::string, int> seen;
  for (int i = 0; i < 200; ++i) ++seen[view.GetRandomAni()];
  EXPECT_EQ(seen.size(), 2u);
  // With even odds each clip is expected about 100 times in 200 draws, with a standard deviation
  // of about 7, so a limit of 50 practically never fails by chance.
  EXPECT_GT(seen["wave"], 50);
  EXPECT_GT(seen["spin"], 50);
  IDressupCharacterConfig dress;
  EXPECT_EQ(dress.id, -1);
  EXPECT_EQ(dress.ChaId, -1);
}

}  // namespace
}  // namespace yelvo::test
