/*
 * Drives the cosplay model through the shared fixture and compares its results with exact values:
 * owned skins, decoration progress, reward boxes, prosperity, save texts and server sync. A test
 * changes state through Skins() and then reads it back from the model's public fields, from
 * Saved() for the stored text, or from Uploads() for the texts sent under a name. Uploads() grows
 * during a test, so expectations either count entries, look at the last one or compare with an
 * earlier size. Restart() rebuilds the models from the saves, and several values change only then,
 * so the order of the steps inside a test matters.
 */
#include "skins/CosplayDataModel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/CustomEvent.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "skins/SkinsTest.h"
#include "town/TownSlotVO.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::json;

class CosplayDataModelTest : public SkinsTest {
 protected:
  // Slots that own a skin, one each.
  void Decorate(std::initializer_list<int> slots) {
    // Calls add up: Decorate({2001, 2002}) followed by Decorate({2003}) leaves three decorated
    // slots. The flag true stores skin 1 as already revealed.
    for (int s : slots) Skins().SaveCosplaySlot(s, 1, true);
  }
};

TEST_F(CosplayDataModelTest, AFreshPlayerStartsAtArea1AndWritesNoFlagsWhileNothingIsOwned) {
  EXPECT_EQ(Saved("COSPLAY_REWARD_DATA"), R"({"cAreaID":1,"rewardPro":""})");
  EXPECT_EQ(Saved("OWN_COSPLAY_LIST_KEY"), "");
  EXPECT_TRUE(Skins().isSlotLock(2001));
  EXPECT_TRUE(Skins().isCosplayLock(2001, 1));
  EXPECT_FALSE(Skins().GetLastCosplayId(2001));
  // A slot without owned skins has no list at all, so callers must test the pointer before they
  // dereference it.
  EXPECT_EQ(Skins().GetSlotCosplayIds(2001), nullptr);
  EXPECT_EQ(Skins().getCurrPro(1), 0);
}

TEST_F(CosplayDataModelTest, ObtainedSkinsAreOwnedNewUntilRevealedAndRevealedAfterARestart) {
  // The collector has to exist before the first save, or that save's event would be missing from
  // the count.
  Events changes({static_cast<int>(CustomEvent::EventTypeVal::COSPLAY_REWARD_DATA_CHANGE)});
  Skins().SaveCosplaySlot(2001, 2, true);
  Skins().SaveCosplaySlot(2001, 3, false);
  EXPECT_FALSE(Skins().isCosplayLock(2001, 3));
  EXPECT_TRUE(Skins().GetCosplayAnimState(2001, 2));
  EXPECT_FALSE(Skins().GetCosplayAnimState(2001, 3)) << "new to the player";
  EXPECT_EQ(*Skins().GetLastCosplayId(2001), "3");
  EXPECT_EQ(changes.seen.size(), 2u) << "every save of the owned skins";
  // Each upload carries just the newly obtained skin, \"3\" and not \"2;3\", so the second text
  // does not repeat skin 2.
  EXPECT_EQ(Uploads("slots"), (std::vector<std::string>{R"({"2001":"2"})", R"({"2001":"3"})"}));

  Skins().SaveCosplaySlot(2001, 3, false);
  EXPECT_EQ(Uploads("slots").size(), 2u) << "an owned skin only changes its flag";
  EXPECT_EQ(*Skins().cosplayMap.get(2001), "2;3");
  EXPECT_FALSE(Skins().GetCosplayAnimState(2001, 3));

  Restart();
  EXPECT_TRUE(Skins().GetCosplayAnimState(2001, 3)) << "every owned skin is revealed at the next start";
  // Counts skins and not slots: slot 2001 alone gives 2, for its skins 2 and 3.
  EXPECT_EQ(Skins().GetAllCosplayUnLock(), 2);
}

TEST_F(CosplayDataModelTest, TheSaveKeysHaveTheirFormats) {
  // Slot 2002 goes before 2001, and skin 2 before skin 1, to show that the saves keep the order of
  // obtaining. Sorted output would give keys [2001,2002] and \"1;2\" instead.
  Skins().SaveCosplaySlot(2002, 1, false);
  Skins().SaveCosplaySlot(2001, 2, true);
  Skins().SaveCosplaySlot(2001, 1, true);
  EXPECT_EQ(Saved("COSPLAY_MAP_DATA"), R"({"keys":[2002,2001],"values":["1","2;1"]})");
  // The text is compared character by character, so a renamed field or a changed field order fails
  // here. Skin 1 of slot 2002 was saved with false and keeps \"v\":false.
  EXPECT_EQ(Saved("OWN_COSPLAY_LIST_KEY"),
            R"([{"slotId":2002,"cosplayIds":[1],"ownCosplayAnimList":[{"k":1,"v":false}]},)"
            R"({"slotId":2001,"cosplayIds":[2,1],"ownCosplayAnimList":[{"k":2,"v":true},{"k":1,"v":true}]}])");
  // With 2001 and 2002 owned from above, this makes four decorated slots, past area 1's full
  // progress of three, so box 1 can be claimed.
  Decorate({2003, 2004});
  Skins().judgeCosplayRewardComplete(1, 1, nullptr, {});
  EXPECT_EQ(Saved("COSPLAY_REWARD_DATA"), R"({"cAreaID":1,"rewardPro":"1"})");
}

TEST_F(CosplayDataModelTest, ReplacingASlotsListKeepsItsOldFlagsAndQueuesNothing) {
  Skins().SaveCosplaySlot(2001, 1, false);
  const size_t uploads = Uploads("slots").size();
  Skins().SaveCosplaySlotOwn(2001, {3, 2});
  // An empty list is ignored: the slot still reads \"3;2\" below and is not cleared.
  Skins().SaveCosplaySlotOwn(2001, {});
  EXPECT_EQ(*Skins().cosplayMap.get(2001), "3;2");
  EXPECT_TRUE(Skins().isCosplayLock(2001, 1)) << "no longer owned";
  // Two records drift apart here. The map is replaced and decides the lock, while this id list
  // only gains entries: {1} becomes {1, 3, 2}, although skin 1 is locked again.
  EXPECT_EQ(*Skins().GetSlotCosplayIds(2001), (std::vector<int32_t>{1, 3, 2})) << "the old flag stays";
  EXPECT_TRUE(Skins().GetCosplayAnimState(2001, 3));
  EXPECT_EQ(Uploads("slots").size(), uploads);
}

TEST_F(CosplayDataModelTest, ProgressCountsDecoratedSlotsOnceLeavesCleaningSpotsOutAndIsCapped) {
  // Progress is the number of decorated slots minus what earlier areas used up, kept between 0 and
  // the area's need. Area 1 needs three, so four slots in area 2 give 4 - 3 = 1, and two slots
  // give 0 and not -1.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> owned;  // (slot, skin)
    int area;   // the line's area
    int asked;  // the area asked
    int progress;
  } cases[] = {
      {"nothing", {}, 1, 1, 0},
      {"a slot with three skins counts once", {{2001, 1}, {2001, 2}, {2001, 3}}, 1, 1, 1},
      {"cleaning spots do not count", {{2001, 1}, {2905, 5}, {2916, 1}}, 1, 1, 1},
      {"capped at the area's full progress", {{2001, 1}, {2002, 1}, {2003, 1}, {2004, 1}, {1001, 1}}, 1, 1, 3},
      {"area 2 starts after area 1's three", {{2001, 1}, {2002, 1}, {2003, 1}, {2004, 1}}, 2, 2, 1},
      {"area 2 before its slots", {{2001, 1}, {2002, 1}}, 2, 2, 0},
      {"past the last row: uncapped", {{2001, 1}, {2002, 1}, {2003, 1}, {2004, 1}, {1001, 1}}, 3, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the map is enough to start a case from zero, because progress is counted from it.
    // Without this the slots of earlier cases would add up.
    Skins().cosplayMap = {};
    for (auto [slot, skin] : c.owned) Skins().SaveCosplaySlot(slot, skin, true);
    Skins().cosplayRewardDataVO.cAreaID = c.area;
    EXPECT_EQ(Skins().getCurrPro(c.asked), c.progress);
  }
}

TEST_F(CosplayDataModelTest, BoxesAreClaimedInEitherOrderAndTheSecondMovesTheLine) {
  struct Case {
    int first, second;
  } cases[] = {{1, 2}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // The previous case ends in area 2 with its boxes emptied and three slots owned, so area,
    // boxes and map are all put back before the other order is tried.
    Skins().cosplayRewardDataVO.cAreaID = 1;
    Skins().cosplayRewardDataVO.rewardPro.clear();
    Skins().cosplayMap = {};
    Decorate({2001, 2002});
    EXPECT_FALSE(Skins().CheckCosplayRewardComplete(1, 2)) << "box 2 needs three";
    Decorate({2003});
    EXPECT_TRUE(Skins().judgeCosplayRewardComplete(1, c.first, nullptr, {}));
    EXPECT_FALSE(Skins().judgeCosplayRewardComplete(1, c.first, nullptr, {})) << "claimed already";
    // One claimed box does not move the line, whichever of the two it was; the area changes when
    // both are claimed.
    EXPECT_EQ(Skins().cosplayRewardDataVO.cAreaID, 1);
    EXPECT_EQ(Uploads("rewards").back(), "[" + std::to_string(c.first) + "]");
    EXPECT_TRUE(Skins().judgeCosplayRewardComplete(1, c.second, nullptr, {}));
    EXPECT_EQ(Skins().cosplayRewardDataVO.cAreaID, 2);
    EXPECT_EQ(Skins().cosplayRewardDataVO.rewardPro, "");
    EXPECT_EQ(Uploads("area").back(), "2");
    EXPECT_EQ(Uploads("rewards").back(), "[]") << "an area change empties the boxes";
    // The three decorated slots were used up by area 1: 3 - 3 = 0, so box 1 of area 2 needs
    // further slots.
    EXPECT_FALSE(Skins().CheckCosplayRewardComplete(2, 1)) << "area 2 starts at 0";
  }
}

TEST_F(CosplayDataModelTest, BoxRewardsReadOnlyWellFormedAwardTexts) {
  const CosplayRewardVO* row = Skins().cosplayRewardDataVO.GetCosplayRewardVOByAreaId(1);
  ASSERT_TRUE(row);
  auto ids = [](const std::vector<ItemVO>& items) {
    std::vector<std::pair<int, int>> out;
    for (const ItemVO& i : items) out.emplace_back(i.id, i.num);
    return out;
  };
  EXPECT_EQ(ids(row->GetItemList(1)), (std::vector<std::pair<int, int>>{{1001, 50}})) << "\"bad\" and \"\" skipped";
  EXPECT_EQ(ids(row->GetItemList(2)), (std::vector<std::pair<int, int>>{{1004, 5}, {2001, 1}}));
  // A box number other than 1 and 2 gives an empty list, not an error.
  EXPECT_TRUE(row->GetItemList(3).empty());
}

TEST_F(CosplayDataModelTest, TheServersSlotsAreMergedIntoTheOwnedSkins) {
  Skins().SaveCosplaySlot(2001, 2, true);
  Skins().SaveCosplaySlot(2001, 5, true);
  // The server separates skins with commas and the local map with semicolons. Local \"2;5\" merged
  // with \"4,2\" gives \"2;5;4\": 2 is already known and 4 is appended.
  Skins().SyncCosplayServerData(R"({"2001":"4,2","2002":"1,3","x":"1","2003":7})");
  EXPECT_EQ(*Skins().cosplayMap.get(2001), "2;5;4") << "local order first, then the server's new skins";
  EXPECT_EQ(*Skins().cosplayMap.get(2002), "1;3");
  EXPECT_FALSE(Skins().cosplayMap.contains(2003)) << "a value that is no text is skipped";
  EXPECT_TRUE(Skins().GetCosplayAnimState(2002, 3)) << "the rebuild reveals them";
  // Unreadable and empty server texts must leave the stored map exactly as it was, so it is
  // captured first and compared afterwards.
  const std::string before = Saved("COSPLAY_MAP_DATA");
  Skins().SyncCosplayServerData("not json");
  Skins().SyncCosplayServerData("");
  EXPECT_EQ(Saved("COSPLAY_MAP_DATA"), before);
  // Both sides are parsed so that the order of the keys does not matter; the order of the skins
  // inside each text still does.
  EXPECT_EQ(Json::parse(*Skins().GetCosplayDataToServer()), Json::parse(R"({"2001":"2,5,4","2002":"1,3"})"));
}

TEST_F(CosplayDataModelTest, ServerSkinsSetSlotsAndDeleteMarkersRemoveTheirChildren) {
  // One number carries two meanings. A small value is a skin to put on, while one above 1000 is a
  // delete marker: 1003 on an ordinary slot removes the children 3, 2, 1 and 0, and on a cleaning
  // spot just the child 3.
  Skins().SyncSlotCosplayServerData(R"({"2001":2,"2002":1003,"2905":1003,"2003":0,"2999":1001,"2004":"x"})");
  const TownSlotVO* cafe = Town().GetSlotVOById(2001);
  ASSERT_TRUE(cafe);
  EXPECT_EQ(cafe->curCosplayId, 2);
  EXPECT_EQ(cafe->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
  ASSERT_FALSE(cafe->cmdData.empty());
  EXPECT_EQ(cafe->cmdData.back(), (TownSlotPair{"r2_cafe_2", "", SlotAtionCmd::Slot_CosplayStatic}));
  EXPECT_FALSE(Skins().isCosplayLock(2001, 2));
  // Dereferences the row unchecked, so it may be called only for slots that have one; 2999 is
  // therefore tested directly. It also checks that each command is a delete.
  auto keys = [this](int slot) {
    std::vector<std::string> out;
    for (const TownSlotPair& p : Town().GetSlotVOById(slot)->cmdData) {
      EXPECT_EQ(p.actionCmd, SlotAtionCmd::Slot_Delete);
      out.push_back(p.key);
    }
    return out;
  };
  EXPECT_EQ(keys(2002), (std::vector<std::string>{"r2_kiosk_3", "r2_kiosk_2", "r2_kiosk_1", "r2_kiosk_0"}));
  EXPECT_EQ(keys(2905), std::vector<std::string>{"r2_dirt_3"}) << "a town-clearing slot: one command";
  EXPECT_TRUE(Town().GetSlotVOById(2003)->cmdData.empty()) << "below 1: ignored";
  EXPECT_EQ(Town().GetSlotVOById(2999), nullptr) << "a marker for a slot without a row is skipped";
  EXPECT_TRUE(Town().GetSlotVOById(2004)->cmdData.empty()) << "a value that is no number is skipped";
  EXPECT_TRUE(Uploads("skins").empty()) << "a server value is not sent back";
}

TEST_F(CosplayDataModelTest, AreaAndRewardsAreAdoptedOnlyWhenTheyMeanSomething) {
  struct Case {
    const char* name;
    const char* area;
    const char* rewards;
    int cAreaID;
    const char* rewardPro;
  } cases[] = {
      {"area 0 and an empty list", "0", "[]", 4, "1"},
      {"the same area", "4", "[2]", 4, "2"},
      {"a smaller area", "2", "[1,2]", 2, "1;2"},
      {"values that do not read", "\"x\"", "[1,\"a\"]", 4, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, since an adopted value would carry over: the smaller area case
    // leaves area 2 behind.
    Skins().cosplayRewardDataVO.cAreaID = 4;
    Skins().cosplayRewardDataVO.rewardPro = "1";
    Skins().SyncTownIDServerData(c.area);
    Skins().SyncTownRewardServerData(c.rewards);
    EXPECT_EQ(Skins().cosplayRewardDataVO.cAreaID, c.cAreaID);
    EXPECT_EQ(Skins().cosplayRewardDataVO.rewardPro, c.rewardPro);
  }
  EXPECT_EQ(*Skins().GetTownIDDataToServer(), "4");
  Skins().cosplayRewardDataVO.rewardPro = "2;0;x";
  EXPECT_EQ(*Skins().GetTownRewardDataToServer(), "[2]") << "only box numbers above 0";
}

TEST_F(CosplayDataModelTest, ConflictsSendTheLocalValueAgainWhenThereIsOne) {
  Skins().DataConflictChangeSlot("{}");
  Skins().DataConflictChangeTownReward("[]");
  EXPECT_TRUE(Uploads("slots").empty());
  EXPECT_TRUE(Uploads("rewards").empty());
  // Unlike the slots and boxes, the area has a value from the start, so the local 1 is sent even
  // for a fresh player and the server's 9 does not replace it.
  Skins().DataConflictChangeTownID("9");
  EXPECT_EQ(Uploads("area"), std::vector<std::string>{"1"});
  Skins().SaveCosplaySlot(2001, 1, true);
  Skins().cosplayRewardDataVO.rewardPro = "2";
  Skins().DataConflictChangeSlot("{}");
  Skins().DataConflictChangeTownReward("[]");
  EXPECT_EQ(Uploads("slots").back(), R"({"2001":"1"})");
  EXPECT_EQ(Uploads("rewards").back(), "[2]");
}

TEST_F(CosplayDataModelTest, SingleUploadsAreLeftOutWhenTheLastServerSaveHasThem) {
  ServerSave(R"({"slots":{"2001":"1,2"},"skins":{"2001":2,"2002":1001}})");
  // Skin 2 is in the server's \"1,2\" for this slot, so nothing is sent; slot 2002 is absent from
  // the server's slots, so its skin goes out.
  Skins().SaveCosplaySlot(2001, 2, true);
  Skins().SaveCosplaySlot(2002, 1, true);
  EXPECT_EQ(Uploads("slots"), std::vector<std::string>{R"({"2002":"1"})"});
  EXPECT_EQ(Skins().GetSlotCosplayIdByServerData(2001), 2);
  // A slot the server save does not mention reads as skin 1.
  EXPECT_EQ(Skins().GetSlotCosplayIdByServerData(2003), 1);

  // For a worn skin the number comes from the command's key, not from cur: \"r2_cafe_3_x\" sends
  // 3, and \"r2_cafe_x\" sends nothing although cur is 3. For removals, two deletes give 999 + 2 =
  // 1001, and a cleaned spot with skin 5 gives 1005, the same markers the server sync reads.
  struct Case {
    const char* name;
    int slot;
    std::vector<TownSlotPair> cmds;
    SlotAtionCmd kind;
    int cur;
    const char* sent;  // "" for nothing
  } cases[] = {
      {"the server has this skin", 2001, {{"r2_cafe_2", "", SlotAtionCmd::Slot_CosplayStatic}}, SlotAtionCmd::None, 2, ""},
      {"a changed skin", 2001, {{"r2_cafe_3_x", "", SlotAtionCmd::Slot_CosplayStatic}}, SlotAtionCmd::None, 3,
       R"({"2001":3})"},
      {"a skin key that is no number", 2001, {{"r2_cafe_x", "", SlotAtionCmd::Slot_CosplayStatic}}, SlotAtionCmd::None, 3, ""},
      {"removed parts: 999 + commands", 2003,
       {{"a", "", SlotAtionCmd::Slot_Delete}, {"b", "", SlotAtionCmd::Slot_Delete}}, SlotAtionCmd::Slot_Delete, -1,
       R"({"2003":1001})"},
      {"the same removal the server has", 2002, {{"a", "", SlotAtionCmd::Slot_Delete}, {"b", "", SlotAtionCmd::Slot_Delete}},
       SlotAtionCmd::Slot_Delete, -1, ""},
      {"a cleaned spot: its skin + 1000", 2905, {{"d", "", SlotAtionCmd::Slot_Delete}}, SlotAtionCmd::Slot_Delete, 5,
       R"({"2905":1005})"},
      {"a cleaned spot without a skin sends nothing", 2905, {{"d", "", SlotAtionCmd::Slot_Delete}},
       SlotAtionCmd::Slot_Delete, -1, ""},
      {"a cleaned spot at skin 0 sends nothing", 2905, {{"d", "", SlotAtionCmd::Slot_Delete}}, SlotAtionCmd::Slot_Delete, 0,
       ""},
      {"no skin and no removal", 2004, {{"a", "", SlotAtionCmd::Slot_Build}}, SlotAtionCmd::Slot_Build, -1, ""},
      {"a slot without a row", 2999, {{"r_1", "", SlotAtionCmd::Slot_CosplayStatic}}, SlotAtionCmd::None, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Uploads("skins").size();
    TownSlotVO vo;
    vo.id = c.slot;
    vo.cmdData = c.cmds;
    vo.slotAtionCmd = c.kind;
    vo.curCosplayId = c.cur;
    Skins().SaveSlotCosplayToServer(c.slot, &vo);
    const std::vector<std::string> all = Uploads("skins");
    // Compares just what this call added, by cutting off the uploads of earlier cases. An empty
    // sent text stands for no upload, not for an upload of \"\".
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              *c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
  }
}

TEST_F(CosplayDataModelTest, ProsperityOfAreasAndOfAllSkins) {
  Skins().SaveCosplaySlot(2001, 1, true);
  Skins().SaveCosplaySlot(2001, 2, true);
  Skins().SaveCosplaySlot(2003, 1, true);
  Skins().SaveCosplaySlot(2001, 9, true);  // no row: nothing
  // All owned skins count, worn or not: 5 and 7 for slot 2001 and 3 for slot 2003. Skin 9 is owned
  // but adds nothing.
  EXPECT_EQ(Skins().AllCosplayProsperityNum(), 5 + 7 + 3);
  EXPECT_EQ(Skins().GetAllCurAreaCosplayProsperityPlusByAreaID(201), 0) << "the area map waits for a rebuild";
  Restart();
  Town().GetSlotVOById(2001)->curCosplayId = 2;
  Town().GetSlotVOById(2003)->curCosplayId = 1;
  // Only the worn skin of a slot counts here, so 2001 gives 7 for skin 2 and not 5 + 7.
  EXPECT_EQ(Skins().GetAllCurAreaCosplayProsperityPlusByAreaID(201), 7 + 3) << "the current skins of the area";
  EXPECT_EQ(Skins().GetAllCurAreaCosplayProsperityPlusByAreaID(202), 0);
  EXPECT_EQ(Skins().GetValidAreaUnLockAllSlotProsperityPlusByMapID(2), 0) << "area 202's kiosk is bare";
  Skins().SaveCosplaySlot(2002, 1, true);
  Restart();
  EXPECT_EQ(Skins().GetValidAreaUnLockAllSlotProsperityPlusByMapID(2), 5) << "every slot of area 202 decorated";
}

TEST_F(CosplayDataModelTest, TheTagSwitchSelectsTheTagsRowsOrNone) {
  UserTagModel& tags = *ObjectManager::GetInstance().userTagModel;
  tags.InitModel();
  tags.switchUserTag("encourage", false);
  EXPECT_TRUE(Skins().cosplayRewardDataVO.GetCosplayRewardVOByAreaId(1)) << "encourage (3) has one row";
  EXPECT_EQ(Skins().cosplayRewardDataVO.GetCosplayRewardVOByAreaId(1)->needNumber1, 1);
  EXPECT_FALSE(Skins().cosplayRewardDataVO.GetCosplayRewardVOByAreaId(2));
  tags.switchUserTag("whale", false);
  EXPECT_FALSE(Skins().cosplayRewardDataVO.curCosplayRewardList) << "a tag without rows: no box is claimable";
  // Three slots would be enough for area 1's boxes, so the refusal below comes from the missing
  // rows and not from low progress.
  Decorate({2001, 2002, 2003});
  EXPECT_FALSE(Skins().CheckCosplayRewardComplete(1, 1));
  tags.switchUserTag("natural", false);
  // Owned skins survive a tag switch, so the box is claimable as soon as the rows are back,
  // without another save.
  EXPECT_TRUE(Skins().CheckCosplayRewardComplete(1, 1));
}

TEST_F(CosplayDataModelTest, BrokenSavesStartWithDefaultsAndALoggedError) {
  // Valid JSON of the wrong shape, an array where an object belongs; the owned list further down
  // is cut off and does not parse at all.
  engine::PlayerPrefs::SetString("COSPLAY_REWARD_DATA", "[1]");
  engine::PlayerPrefs::SetString("COSPLAY_MAP_DATA", R"({"keys":[2001],"values":["1;x;2"]})");
  engine::PlayerPrefs::SetString("OWN_COSPLAY_LIST_KEY", "{");
  // Must be in place before Restart(), which is where the broken saves are read and the errors
  // logged.
  ExpectErrors errors;
  Restart();
  EXPECT_GE(errors.Count(), 2);
  EXPECT_EQ(Skins().cosplayRewardDataVO.cAreaID, 1);
  // The owned list could not be read, so these ids come from the map's text: \"1;x;2\" gives 1 and
  // 2, and one bad piece does not cost the slot its other skins.
  EXPECT_EQ(*Skins().GetSlotCosplayIds(2001), (std::vector<int32_t>{1, 2})) << "a piece that is no number is skipped";
  EXPECT_TRUE(Skins().isCosplayLock(2001, 3));
}

}  // namespace
}  // namespace yelvo::test
