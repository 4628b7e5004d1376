/*
 * Checks the town model: which towns and parts are open, what each slot shows or builds, and how
 * both are saved, uploaded and merged with the server's copy. Tests write their tables and
 * conditions, call LoadTown to read them and then InitModel, which restores the state from
 * PlayerPrefs, so anything placed in the store or the owned skins has to be there before
 * InitModel. Results are read back from the model, from the saved JSON, from the queued uploads
 * and from an event recorder. The model is a shared instance, and a second InitModel within a test
 * stands for a restart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/CustomEvent.h"
#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/TownMapCtrl.h"
#include "town/TownServerResponds.h"
#include "town/TownTest.h"

namespace yelvo::test {
namespace {

class TownModelTest : public TownTest {
 protected:
  // The tables are written here but not loaded. Each test calls LoadTown itself, which leaves it
  // room to replace the conditions first.
  void SetUp() override {
    TownTest::SetUp();
    WriteTownTables();
    WriteConditions(0, 0);
  }
  static std::string Saved(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
  // Parsing both sides keeps comparisons independent of spacing and key order; text that is not
  // JSON makes parse throw and fails the test.
  static nlohmann::json SavedJson(const std::string& key) { return nlohmann::json::parse(Saved(key)); }
};

TEST_F(TownModelTest, StartUpNormalisesTheTownList) {
  struct Case {
    const char* name;
    const char* townMap;    // "town_map_key" before the start ("" none)
    const char* townScene;  // "town_scene_key" before the start
    const char* expected;   // the saved list after it
  };
  // A town 2 entry is created when the list is empty. The last row holds town 1 alone and gets no
  // town 2 added. A list entry without "mapParts" is saved back with null.
  const Case cases[] = {
      {"empty store: town 2 open, no parts", "", "",
       R"([{"townID":2,"isCanOpen":true,"isUnLock":true,"unLockAnimFinish":true,"mapParts":null}])"},
      {"an empty list takes the older scene record (town 2 without townID)", "[]", R"({"isCanOpen":false})",
       R"([{"townID":2,"isCanOpen":true,"isUnLock":true,"unLockAnimFinish":true,"mapParts":null}])"},
      {"the older record is ignored once a list exists",
       R"([{"townID":2,"isCanOpen":true,"isUnLock":true,"unLockAnimFinish":true,"mapParts":[{"k":"TownMap_2_area_0","v":0}]}])",
       R"({"townID":1,"isCanOpen":true,"isUnLock":true})",
       R"([{"townID":2,"isCanOpen":true,"isUnLock":true,"unLockAnimFinish":true,"mapParts":[{"k":"TownMap_2_area_0","v":0}]}])"},
      {"town 2 is forced open",
       R"([{"townID":2,"isCanOpen":false,"isUnLock":false,"unLockAnimFinish":false,"mapParts":null}])", "",
       R"([{"townID":2,"isCanOpen":true,"isUnLock":true,"unLockAnimFinish":true,"mapParts":null}])"},
      {"town 1 without parts is locked whatever its flags",
       R"([{"townID":2,"isCanOpen":true,"isUnLock":true,"unLockAnimFinish":true,"mapParts":null},)"
       R"({"townID":1,"isCanOpen":true,"isUnLock":true,"unLockAnimFinish":false}])", "",
       R"([{"townID":2,"isCanOpen":true,"isUnLock":true,"unLockAnimFinish":true,"mapParts":null},)"
       R"({"townID":1,"isCanOpen":false,"isUnLock":false,"unLockAnimFinish":false,"mapParts":null}])"},
      {"an unlocked town 1 with parts counts its animation as shown",
       R"([{"townID":1,"isCanOpen":false,"isUnLock":true,"unLockAnimFinish":false,"mapParts":[{"k":"TownMap_1_area_0","v":0}]}])", "",
       R"([{"townID":1,"isCanOpen":false,"isUnLock":true,"unLockAnimFinish":true,"mapParts":[{"k":"TownMap_1_area_0","v":0}]}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs an empty store, and the tables are loaded again after the engine reset.
    engine::ResetEngine();
    engine::PlayerPrefs::Reset();
    LoadTown();
    // An empty column leaves the key unset, which is not the same as saving an empty text.
    if (*c.townMap) engine::PlayerPrefs::SetString("town_map_key", c.townMap);
    if (*c.townScene) engine::PlayerPrefs::SetString("town_scene_key", c.townScene);
    Town().InitModel();
    EXPECT_EQ(SavedJson("town_map_key"), nlohmann::json::parse(c.expected));
  }
}

TEST_F(TownModelTest, FirstStartGivesEverySlotARecordAndUploadsNoParts) {
  LoadTown();
  Town().InitModel();
  EXPECT_TRUE(Uploads("openarea").empty()) << "no town has a part yet";
  // Slot 1001 belongs to town 1, which is not open yet, and still gets its record.
  for (int id : {1001, 2001, 2002}) {
    SCOPED_TRACE(id);
    const auto saved = SavedJson(TownModel::_getSlotKey(id));
    EXPECT_EQ(saved["id"], id);
    EXPECT_EQ(saved["curCosplayId"], 0);
    EXPECT_TRUE(saved["cmdData"].empty());
  }
  EXPECT_EQ(TownModel::_getSlotKey(2001), "town_slot_key_1_2001") << "the 1 is a fixed digit";
}

TEST_F(TownModelTest, TheSecondTownIsRecordedByItsConditions) {
  struct Case {
    const char* name;
    bool unlockedBefore, openableBefore, unlock;
    int event;  // Open_TownMapBtn payload, 0: none
    bool unlockedAfter, openableAfter;
  };
  // The payload tells the button what changed: 1 for an unlock alone, 2 for an unlock of a town
  // already openable, 3 for an unlocked town becoming openable. Opening a town that is still
  // locked is recorded without an event, and the later unlock then reports 2.
  const Case cases[] = {
      {"unlock a closed town", false, false, true, 1, true, false},
      {"unlock an openable town", false, true, true, 2, true, true},
      {"unlock an unlocked town", true, false, true, 0, true, false},
      {"open an openable town", false, true, false, 0, false, true},
      {"open a closed town", false, false, false, 0, false, true},
      {"open an unlocked town", true, false, false, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ResetEngine();
    engine::PlayerPrefs::Reset();
    LoadTown();
    Town().InitModel();
    // With an empty name the call records no part and only sets a flag: false marks the town
    // unlocked, true marks it openable.
    if (c.unlockedBefore) Town().SaveMapPartsByTownID(1, "", 0, false);
    if (c.openableBefore) Town().SaveMapPartsByTownID(1, "", 0, true);
    // The recorder is created after the preparation, so only events of the call under test are
    // counted.
    Events events({static_cast<int>(CustomEvent::EventTypeVal::Open_TownMapBtn)});
    Town().OpenTownMapFunByTownID(1, c.unlock);
    // Recorded events read as number, colon, payload; 89 is the number of Open_TownMapBtn.
    EXPECT_EQ(events.seen, c.event ? std::vector<std::string>{"89:" + std::to_string(c.event)} : std::vector<std::string>{});
    EXPECT_EQ(Town().IsUnLockMapByTownID(1), c.unlockedAfter);
    EXPECT_EQ(Town().IsCanOpenMapByTownID(1), c.openableAfter);
  }
  // The recorded base part is the bare map name (the map loader records "TownMap_1_area_0" when it builds).
  ASSERT_NE(Town().GetMapPartsByTownID(1), nullptr);
  // This reads the state left by the last row, an unlocked town that was then opened.
  EXPECT_EQ(Town().GetMapPartsByTownID(1)->front().k, "TownMap_1");
}

TEST_F(TownModelTest, ConditionsSixteenAndSeventeenOpenTownOneInEitherOrder) {
  // Condition 16 is met from stage 3 and condition 17 from stage 4, so the first unlocks the town
  // a stage before the second makes it openable. The conditions must be written before LoadTown
  // reads them.
  WriteConditions(3, 4);
  LoadTown();
  Town().InitModel();
  Events events({static_cast<int>(CustomEvent::EventTypeVal::Open_TownMapBtn)});
  AtStage(3);
  Town().IsCanOpenTownMapFunByCondition();
  EXPECT_TRUE(Town().IsUnLockMapByTownID(1));
  EXPECT_FALSE(Town().IsCanOpenMapByTownID(1));
  AtStage(4);
  Town().IsCanOpenTownMapFunByCondition();
  EXPECT_TRUE(Town().IsCanOpenMapByTownID(1));
  // The unlock reports 1 because the town was not openable yet; becoming openable while unlocked
  // then reports 3.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"89:1", "89:3"}));
  Town().IsCanOpenTownMapFunByCondition();
  EXPECT_EQ(events.seen.size(), 2u) << "once recorded, nothing more";
}

TEST_F(TownModelTest, TheMapGuideIsDueOnlyOnceTheSecondTownIsOpen) {
  WriteConditions(3, 4);
  LoadTown();
  Town().InitModel();
  GuideData row;
  row.id = 1;
  row.VersionType = 0;
  row.FileName = "Guide_Map";
  row.EventType = static_cast<int>(GuideStartType::NewFunction);
  row.SubType = static_cast<int>(GuideNewFunctionType::Map);
  row.MaxLevel = 1000;
  GuideManager& guide = GuideManager::Instance();
  // The guide list is replaced by this one row, so the outcome depends on nothing but the map
  // guide.
  guide.mGuideList.list = {row};
  guide.mIsOpenGuide = true;
  for (int stage : {3, 4}) {
    SCOPED_TRACE(stage);
    AtStage(stage);
    Town().CheckMapGuide();
    EXPECT_EQ(guide.HasOpenGuide, stage == 4) << "conditions 16 and 17 must both hold";
  }
  // The pass at stage 4 left the flag set, and it has to be cleared for the next check to mean
  // anything. The guide is marked finished under its FileName.
  guide.HasOpenGuide = false;
  guide.mGuideModel.AddFinish("Guide_Map");
  Town().CheckMapGuide();
  EXPECT_FALSE(guide.HasOpenGuide) << "a finished map guide is not due again";
}

TEST_F(TownModelTest, MapPartsAndTheirQueries) {
  LoadTown();
  Town().InitModel();
  EXPECT_TRUE(Town().IsUnlock_Map(1)) << "town 1 counts as open whatever its record";
  Town().SaveMapPartsByTownID(2, "TownMap_2_area_0", 0, true);
  // A town counts as open from its first part beyond the base one; town 1 is the exception above.
  EXPECT_FALSE(Town().IsUnlock_Map(2)) << "only the base part";
  Town().SaveMapPartsByTownID(2, "TownMap_2_area_2", 2, true);
  Town().SaveMapPartsByTownID(2, "TownMap_2_area_2", 2, true);
  Town().SaveMapPartsByTownID(2, "", 5, true);
  EXPECT_TRUE(Town().IsUnlock_Map(2));
  EXPECT_EQ(Town().GetMapPartsByTownID(2)->size(), 2u) << "a name once; an empty name records no part";
  EXPECT_TRUE(Town().AreaIsOpen("TownMap_2_area_2"));
  // Names are compared whole, so the beginning of a recorded name is no match.
  EXPECT_FALSE(Town().AreaIsOpen("TownMap_2_area_"));
  // The upload maps each part name to its area number.
  EXPECT_EQ(Uploads("openarea").back(), R"({"TownMap_2_area_0":0,"TownMap_2_area_2":2})");
}

TEST_F(TownModelTest, OlderCommandsAreConvertedOnLoad) {
  LoadTown();
  struct Case {
    const char* name;
    const char* cmdData;
    int lastCode;
    int firstCode;
    int errors;
  };
  // Only the last command is converted. Its value "3" is taken as a row id and yields 9999, while
  // the same value in the first command stays as it was. Text that is no number logs an error and
  // falls back to 10000, and a command that already has a code keeps it, whatever its value says.
  const Case cases[] = {
      {"a row id names the code", R"([{"key":"a","value":"3","actionCmd":0},{"key":"b","value":"3","actionCmd":0}])", 9999, 0, 0},
      {"no row: stays none", R"([{"key":"b","value":"77","actionCmd":0}])", 0, 0, 0},
      {"no number: a skin", R"([{"key":"b","value":"shop","actionCmd":0}])", 10000, 0, 1},
      {"a code is kept", R"([{"key":"b","value":"3","actionCmd":9998}])", 9998, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record goes into the store before InitModel, because the conversion happens while
    // records are loaded. Each row overwrites the same key.
    engine::PlayerPrefs::SetString(TownModel::_getSlotKey(2001),
                                   std::string(R"({"id":2001,"curCosplayId":1,"BuildStatus":3,"cmdData":)") + c.cmdData + "}");
    ExpectErrors errors;
    Town().InitModel();
    EXPECT_EQ(errors.Count(), c.errors);
    const auto& cmds = Town().GetSlotVOById(2001)->cmdData;
    EXPECT_EQ(static_cast<int>(cmds.back().actionCmd), c.lastCode);
    EXPECT_TRUE(cmds.back().value.empty()) << "the last command's value is cleared";
    if (cmds.size() > 1) {
      EXPECT_EQ(static_cast<int>(cmds.front().actionCmd), c.firstCode) << "earlier commands stay";
      EXPECT_EQ(cmds.front().value, "3");
    }
  }
}

TEST_F(TownModelTest, TheCurrentSkinFallsBackToTheLastOwnedOne) {
  LoadTown();
  // The owned list is set before InitModel, which resolves a missing current skin from it: the
  // last entry of "1;2" is 2. Slot 2002 owns nothing and stays at 0.
  Skins().cosplayMap.insert_or_assign(2001, "1;2");
  Town().InitModel();
  EXPECT_EQ(Town().GetSlotVOById(2001)->curCosplayId, 2);
  EXPECT_EQ(Town().GetSlotVOById(2002)->curCosplayId, 0);
  // The single "skins" upload reads the record's skin command; a record resolved from the owned list alone
  // has none, and the full value (GetSlotCosplayDataToServer) carries it.
  EXPECT_TRUE(Uploads("skins").empty());
}

TEST_F(TownModelTest, TimedBuildsRunOnTheGameClock) {
  LoadTown();
  Town().InitModel();
  // Task 7 runs for 600 seconds and task 8 has no duration, which decides whether a build waits or
  // completes at once.
  ReceiveTasksWithTimers({{7, 600}, {8, 0}});
  TownSlotVO* vo = Town().StartBuildingByTask(2001, 7, false);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->BuildStatus, SlotBuildStatus::SBS_BUILDING);
  EXPECT_EQ(vo->buildTaskId, 7);
  EXPECT_EQ(vo->CompleteTimestamp, kNowSeconds + 600);
  // The clock takes milliseconds while the model counts in seconds. After 100 of the 600 seconds
  // 500 remain, and the reduction by 200 leaves 300.
  engine::Clock::SetNowMillis((kNowSeconds + 100) * 1000, false);
  EXPECT_EQ(Town().GetCompleteTime(2001), 500);
  Town().ReduceCompleteTime(2001, 200);
  EXPECT_EQ(Town().GetCompleteTime(2001), 300);
  Town().ReduceCompleteTime(2001, 10000000000);
  EXPECT_EQ(Town().GetCompleteTime(2001), 0) << "never negative";
  // A reduction larger than the time left stores 0 as the completion time, not a moment in the
  // past.
  EXPECT_EQ(SavedJson(TownModel::_getSlotKey(2001))["CompleteTimestamp"], 0);

  EXPECT_EQ(Town().StartBuildingByTask(2002, 8, false)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED) << "no timer";
  // The slot is put back to unbuilt so that the next call's change of status can be seen.
  Town().SetSlotVoStatus(2002, SlotBuildStatus::SBS_UNBUILD);
  // The third argument marks a prop timer. Task 99 was not among the received ones, so it has no
  // duration and the slot is finished at once, still under task 8.
  Town().StartBuildingByTask(2002, 99, true);
  EXPECT_EQ(Town().GetSlotVOById(2002)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED) << "a task not received";
  EXPECT_EQ(Town().GetSlotVOById(2002)->buildTaskId, 8) << "the prop timer keeps the build task";
  // Slot 2002 has no running timer, so the reduction must leave the remaining time at 0.
  Town().ReduceCompleteTime(2002, 5);
  EXPECT_EQ(Town().GetCompleteTime(2002), 0);
  EXPECT_EQ(Town().GetCompleteTime(4242), 0) << "no record";

  Events events({static_cast<int>(CustomEvent::EventTypeVal::SLOT_BUILD_STATUS_UPDATE),
                 static_cast<int>(UserEventType::AWAIT_SLOT_BUILDOVER)});
  Town().CompleteBuilding(2001);
  EXPECT_EQ(Town().GetSlotVOById(2001)->BuildStatus, SlotBuildStatus::SBS_BUILDED);
  // The status update carries the build task, 7, and the event after it carries the slot, 2001.
  // Listeners of the two must not mix up the numbers.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"26:7", "1044:2001"}));
}

TEST_F(TownModelTest, CommandEditsAndTaskLookUps) {
  LoadTown();
  Town().InitModel();
  TownSlotPair a{"r2_cafe_1", "", SlotAtionCmd::Slot_CosplayStatic};
  TownSlotPair b{"r2_cafe_2", "", SlotAtionCmd::Slot_Build};
  Town().SetSlotActionCmdListAndSave(2001, 2, {a, b});
  // The key matches the first command, so that one changes its code in place and the list stays at
  // two.
  Town().SetSlotActionCmdAndSave(2001, 2, TownSlotPair{"r2_cafe_1", "", SlotAtionCmd::Slot_Delete}, false);
  const auto& cmds = Town().GetSlotVOById(2001)->cmdData;
  ASSERT_EQ(cmds.size(), 2u) << "an equal key only takes the new code";
  EXPECT_EQ(cmds[0].actionCmd, SlotAtionCmd::Slot_Delete);
  // One command now deletes and the other builds, so no command names a current skin. Callers have
  // to expect null here.
  EXPECT_EQ(Town().GetSlotVOById(2001)->GetCurCosplayValue(), nullptr);
  Town().SetSlotActionCmdAndSave(2001, 1, a, true);
  EXPECT_EQ(*Town().GetSlotVOById(2001)->GetCurCosplayValue(), "r2_cafe_1");
  // Skin 9 is not taken over either: without commands the whole call is dropped, and the skin
  // stays at 1 from the call before.
  Town().SetSlotActionCmdListAndSave(2001, 9, {});
  EXPECT_EQ(Town().GetSlotVOById(2001)->curCosplayId, 1) << "an empty list changes nothing";

  Town().SetSlotVoStatusAndTaskId(2001, SlotBuildStatus::SBS_COSPLAYED, 12);
  ITownTaskVO task;
  task.TaskID = 12;
  task.BuildID = -1;
  EXPECT_EQ(Town().GetUnLockSLotVoByTaskId(task)->id, 2001);
  task.BuildID = 2002;
  // Slot 2001 matches by its recorded task 12 and slot 2002 by the BuildID. Slots are walked in
  // order, so 2001 is found first.
  EXPECT_EQ(Town().GetUnLockSLotVoByTaskId(task)->id, 2001) << "the first match in slot order";
  task.TaskID = 13;
  EXPECT_EQ(Town().GetUnLockSLotVoByTaskId(task)->id, 2002) << "the row's BuildID";
  task.BuildID = -1;
  // A BuildID of -1 names no slot, and no record carries task 13 yet.
  EXPECT_EQ(Town().GetUnLockSLotVoByTaskId(task), nullptr);
  Town().GetSlotVOById(2002)->buildTaskId = 13;
  Town().GetSlotVOById(2002)->slotAtionCmd = SlotAtionCmd::Slot_Delete;
  // Slot 2002 now has both task 13 and a command, while 2001 still has task 12, so one slot is
  // returned.
  EXPECT_EQ(Town().GetCmdOpeSlotVoByTaskId(13).size(), 1u);

  // Saving toggles the window: the first call stores "Open" and the second clears it.
  Town().SaveKitchenWindow();
  EXPECT_EQ(Town().GetKitchenWindowStatus(), "Open");
  Town().SaveKitchenWindow();
  EXPECT_EQ(Town().GetKitchenWindowStatus(), "");
}

TEST_F(TownModelTest, OpenAreaIsProducedAdoptedAndWinsConflicts) {
  // Condition 17 is set to stage 100 and is not met here, which is why the adopted town below
  // comes out unlocked but not openable.
  WriteConditions(1, 100);
  LoadTown();
  Town().InitModel();
  EXPECT_FALSE(Town().GetOpenAreaData().has_value()) << "no part: the full upload leaves the key out";
  Town().SaveMapPartsByTownID(2, "TownMap_2_area_0", 0, true);
  const auto local = Town().GetOpenAreaData();
  ASSERT_TRUE(local.has_value());

  // A conflict: the local list stays and is queued again.
  const size_t queued = Uploads("openarea").size();
  // The server's part must not appear in the new upload; the text sent is the local list,
  // unchanged.
  Town().DataConflictChange(R"({"TownMap_2_area_2":2})");
  EXPECT_EQ(Uploads("openarea").size(), queued + 1);
  EXPECT_EQ(Uploads("openarea").back(), R"({"TownMap_2_area_0":0})");

  // Adoption: the area names of a town's rows and the town's own map name (its base part) survive;
  // names of no town are dropped.
  Town().SyncOpenAreaServerData(R"({"TownMap_2_area_1":1,"TownMap_2":0,"Elsewhere":3,"TownMap_3":0})");
  // The local "TownMap_2_area_0" is gone: adopting the server's value replaces the parts and does
  // not add to them.
  EXPECT_EQ(SavedJson("town_map_key"), nlohmann::json::parse(
      R"([{"townID":2,"isCanOpen":false,"isUnLock":true,"unLockAnimFinish":true,)"
      R"("mapParts":[{"k":"TownMap_2_area_1","v":1},{"k":"TownMap_2","v":0}]}])"))
      << "openable only while condition 17 holds";
  Town().SyncOpenAreaServerData("");
  EXPECT_EQ(Town().townVoList->size(), 1u) << "an empty value changes nothing";
  {
    ExpectErrors errors;
    // This is valid JSON but an array where an object is expected, so it is logged and rejected
    // before the list is touched.
    Town().SyncOpenAreaServerData("[1,2]");
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(Town().townVoList->size(), 1u) << "a broken value keeps the towns";
  }
  // A well-formed value without a known town is adopted all the same and empties the list, unlike
  // an empty or broken one.
  Town().SyncOpenAreaServerData(R"({"Nowhere":1})");
  EXPECT_TRUE(Town().townVoList->empty());
  Town().InitModel();
  EXPECT_EQ(Town().townVoList->front().townID, 2) << "the next start recreates town 2";
}

TEST_F(TownModelTest, AnUnlockedOldTownSurvivesARestartThatTakesTheServersCopy) {
  WriteConditions(3, 4);
  LoadTown();
  Town().InitModel();
  // Stage 4 meets both conditions at once, so a single check unlocks the town and makes it
  // openable.
  AtStage(4);
  Town().IsCanOpenTownMapFunByCondition();
  ASSERT_TRUE(Town().IsUnLockMapByTownID(1));
  // This text stands for the server's copy. It holds the bare name "TownMap_1", so the old town
  // survives only if adoption accepts a town's own map name as a part.
  const std::string uploaded = Uploads("openarea").back();

  // The next start: the local list loads, then the login finds both saves the same and copies the
  // server's values into the models.
  Town().InitModel();
  Town().SyncOpenAreaServerData(uploaded);
  EXPECT_TRUE(Town().IsUnLockMapByTownID(1)) << Saved("town_map_key");
  EXPECT_TRUE(Town().IsCanOpenMapByTownID(1));
  EXPECT_TRUE(Town().IsUnLockAnimFinishByTownID(1));
  const auto kept = Town().GetOpenAreaData();
  EXPECT_TRUE(kept && kept->get("TownMap_1")) << "the next upload keeps the old town's part";
  // The flags survived the adoption, so the repeated check finds nothing new to record and must
  // stay silent.
  Events events({static_cast<int>(CustomEvent::EventTypeVal::Open_TownMapBtn)});
  Town().IsCanOpenTownMapFunByCondition();
  EXPECT_TRUE(events.seen.empty()) << "the map button does not play its unlock again";
}

TEST_F(TownModelTest, SkinsReportAndConflict) {
  LoadTown();
  Town().InitModel();
  Town().SetSlotActionCmdAndSave(2001, 2, TownSlotPair{"r2_cafe_2", "", SlotAtionCmd::Slot_CosplayStatic}, true);
  // Two delete commands are stored so that the removal marker below can be traced: 999 + 2 = 1001.
  Town().SetSlotActionCmdListAndSave(2002, 0, {TownSlotPair{"a", "", SlotAtionCmd::Slot_Delete},
                                              TownSlotPair{"b", "", SlotAtionCmd::Slot_Delete}});
  Town().GetSlotVOById(2002)->curCosplayId = -1;
  Skins().cosplayMap.insert_or_assign(2002, "-1");
  const auto report = Town().GetSlotCosplayDataToServer();
  // Slot 1001 has skin 0 and is skipped, which leaves slots 2001 and 2002.
  EXPECT_EQ(report.size(), 2u) << "skin 0 is left out";
  EXPECT_EQ(*report.get(2001), 2);
  EXPECT_EQ(*report.get(2002), 1001) << "the removal marker: 999 + commands";
  Town().DataConflictChangeSkin("ignored");
  // In this text the key "1001" is a slot, while the value 1001 is the removal marker of slot
  // 2002. The argument passed in plays no part in the upload.
  EXPECT_EQ(nlohmann::json::parse(Uploads("skins").back()),
            nlohmann::json::parse(R"({"1001":0,"2001":2,"2002":1001})")) << "the conflict upload includes skin 0";
}

TEST_F(TownModelTest, PreloadListNamesPartsOnlyWithCompleteAssets) {
  LoadTown();
  Town().InitModel();
  Town().SaveMapPartsByTownID(2, "TownMap_2_area_0", 0, true);
  Town().SetSlotActionCmdAndSave(2001, 1, TownSlotPair{"r2_cafe_1", "", SlotAtionCmd::Slot_CosplayStatic}, true);
  // A delete command shows no look, so "r2_kiosk_x" must not be preloaded.
  Town().SetSlotActionCmdAndSave(2002, 0, TownSlotPair{"r2_kiosk_x", "", SlotAtionCmd::Slot_Delete}, true);
  auto& statics = StaticDataManager::GetInstance();
  statics.IsLoadFinish(false);  // settles the check, so the flag below is what it answers
  statics.isLoadFinish = false;
  EXPECT_EQ(Town().GetPreloadResList(), std::vector<std::string>{"r2_cafe_1"});
  statics.isLoadFinish = true;
  // Map parts come before the looks of the slots. With the assets incomplete the part names are
  // left out, while the looks are still listed.
  EXPECT_EQ(Town().GetPreloadResList(), (std::vector<std::string>{"TownMap_2_area_0", "r2_cafe_1"}));
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(TownModelTest, TheTownsServerHandlersForward) {
  LoadTown();
  Town().InitModel();
  OpenAreaRespond openArea;
  EXPECT_EQ(openArea.Toobtain(), std::nullopt) << "no part: the key is left out of the full upload";
  // Process adopts the server's value, while SpecialProcess further down handles a conflict and
  // keeps the local one, queuing it for upload again.
  openArea.Process(R"({"TownMap_2_area_1":1})");
  EXPECT_TRUE(Town().AreaIsOpen("TownMap_2_area_1"));
  EXPECT_EQ(openArea.Toobtain(), R"({"TownMap_2_area_1":1})");
  const size_t queued = Uploads("openarea").size();
  openArea.SpecialProcess(R"({"TownMap_2_area_2":2})");
  EXPECT_EQ(Uploads("openarea").size(), queued + 1);
  EXPECT_FALSE(Town().AreaIsOpen("TownMap_2_area_2")) << "the local list wins";

  UnlockSlotRespond slots;
  EXPECT_EQ(slots.Toobtain(), "{}") << "always present";
  Skins().cosplayMap.insert_or_assign(2001, "1;2");
  // Owned skins are separated by semicolons in the model and by commas in the server's text.
  EXPECT_EQ(slots.Toobtain(), R"({"2001":"1,2"})");
  slots.Process(R"({"2001":"3"})");
  EXPECT_EQ(*Skins().cosplayMap.get(2001), "1;2;3") << "the server's skins are merged into the owned ones";
  TownIDRespond area;
  // The value is handed back as the same text that came in.
  area.Process("7");
  EXPECT_EQ(area.Toobtain(), "7");
  TownRewardRespond rewards;
  const size_t rewardUploads = Uploads("rewards").size();
  // SpecialProcess has no local reward to defend, so it must not queue an upload.
  rewards.SpecialProcess("[1]");
  EXPECT_EQ(Uploads("rewards").size(), rewardUploads) << "no claimed box: nothing to keep";
}

}  // namespace
}  // namespace yelvo::test
