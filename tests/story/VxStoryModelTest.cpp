// The story model: the per-story registry and its queries, the interrupted-story record in the store,
// and the skip-point queries over a story's root.
#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "engine/store/PlayerPrefs.h"
#include "story/StoryTest.h"
#include "story/VxStoryModel.h"
#include "story/events/VxLegecyMoveAction.h"
#include "story/events/VxPlaySlotAnimationEvent.h"
#include "story/events/VxSetChaAIEvent.h"
#include "story/events/VxSetTransformEvent.h"
#include "story/events/VxUnloadCharacterEvent.h"

namespace yelvo::test {
namespace {

// Fixture for the model that the story engine fills while it builds a story. The tests of the
// saved record also make separate VxStoryModel objects, which can know only what was written to
// the store.
class VxStoryModelTest : public StoryTest {
 protected:
  VxStoryModel& Model() { return *ObjectManager::Instance().vxStoryModel; }
};

TEST_F(VxStoryModelTest, BuildingAStoryRegistersItsItemsByClassOnce) {
  // Character 3 has a full set of items, including repeated ones, and character 1 has a move that
  // starts before time 0. The slot items stand in the file with the later one first, so that
  // sorting shows.
  ASSERT_TRUE(engine_->InitData(Parse(R"({"duration": 9, "list": [
      {"Type": "VxCharacterTrackGroup", "ChaId": 3, "ChaName": "Tilly", "list": [{"Type": "VxTransformTrack", "list": [
        {"Type": "VxLegecyMoveAction", "ChaId": 77, "fireTime": 1, "duration": 2, "path": [{"x": 1, "y": 2, "z": 0}, {"x": 4, "y": 6, "z": 1}]},
        {"Type": "VxSetTransformEvent", "fireTime": 0, "TargetTransform": {"x": 5, "y": 5, "z": 0}},
        {"Type": "VxSetTransformEvent", "fireTime": 3, "TargetTransform": {"x": 8, "y": 8, "z": 0}},
        {"Type": "VxSetChaAIEvent", "fireTime": 4, "AIId": "Tilly_Walk"},
        {"Type": "VxUnloadCharacterEvent", "fireTime": 5},
        {"Type": "VxUnloadCharacterEvent", "fireTime": 6}]}]},
      {"Type": "VxCharacterTrackGroup", "ChaId": 1, "list": [{"Type": "VxOtherTrack", "list": [
        {"Type": "VxUnloadCharacterEvent", "fireTime": 5},
        {"Type": "VxLegecyMoveAction", "fireTime": -1, "path": [{"x": 9, "y": 9, "z": 0}]},
        {"Type": "VxSetTransformEvent", "fireTime": 0, "TargetTransform": {"x": 2, "y": 3, "z": 0}}]}]},
      {"Type": "VxDirectorGroup", "list": [{"Type": "VxGlobalItemTrack", "list": [
        {"Type": "VxPlaySlotAnimationEvent", "fireTime": 7, "slotID": 2},
        {"Type": "VxPlaySlotAnimationEvent", "fireTime": 2, "slotID": 1}]}]}]})"),
                                false));
  VxStoryModel& model = Model();
  // Two of these belong to character 3 and one to character 1; the registry collects by class
  // across all groups.
  EXPECT_EQ(model.GetAllStoryCmdDataByTpye<VxSetTransformEvent>().size(), 3u);
  // The actor items took the group's character over their own keys.
  EXPECT_EQ(model.GetAllStoryCmdDataByTpye<VxLegecyMoveAction>()[0]->ChaId, 3);
  EXPECT_EQ(model.GetAllStoryCmdDataByTpye<VxLegecyMoveAction>()[0]->ChaName, "Tilly");
  // Three unload items name only two characters. Each id is listed once, in the order of first
  // appearance.
  EXPECT_EQ(model.GetUnloadCharacterList(), (std::vector<int32_t>{3, 1}));
  // The answer is the place set at time 0, not the later one at time 3.
  EXPECT_EQ(model.GetCharacterInitLocation(3), (engine::Vector3{5, 5, 0}));
  // The end of a move is the last point of its path.
  EXPECT_EQ(model.GetCharacterEndMovePint(3), (engine::Vector3{4, 6, 1}));
  // The move's own end, 9 and 9, is passed over, and the answer falls back to the character's
  // start place.
  EXPECT_EQ(model.GetCharacterEndMovePint(1), (engine::Vector3{2, 3, 0}));  // its move starts before 0
  // A character the story does not have answers with the origin, so a caller cannot tell it from
  // one that really starts there.
  EXPECT_EQ(model.GetCharacterInitLocation(42), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(model.GetChaAiPath(3), "Tilly_Walk");
  EXPECT_EQ(model.GetChaAiPath(1), "");
  // True sorts by fire time, earliest first: slot 1 at 2 seconds comes before slot 2 at 7. With
  // false, slot 2 is first.
  auto slots = model.GetVxPlaySlotAnimationEventData(true);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0]->slotID, 1);
  EXPECT_EQ(model.GetVxPlaySlotAnimationEventData(false)[0]->slotID, 2);

  auto again = model.GetAllStoryCmdDataByTpye<VxSetChaAIEvent>()[0];
  // Adding an item that is already registered, or null, changes nothing, so the list still holds
  // one.
  model.AddStoryData(again);
  model.AddStoryData(nullptr);
  EXPECT_EQ(model.GetAllStoryCmdDataByTpye<VxSetChaAIEvent>().size(), 1u);
  model.ClearStoryDataBase();
  EXPECT_TRUE(model.GetStoryDataList().empty());
}

// An end point with x and y both 0 is taken as no end point, whatever its z. The path below ends
// at 0, 0, 5, and the query returns the start place 7, 1, 0 instead.
TEST_F(VxStoryModelTest, AMoveEndingAtTheOriginOfTheMapPlaneAnswersTheStartPlace) {
  ASSERT_TRUE(engine_->InitData(Parse(R"({"duration": 9, "list": [
      {"Type": "VxCharacterTrackGroup", "ChaId": 4, "list": [{"Type": "VxTransformTrack", "list": [
        {"Type": "VxLegecyMoveAction", "fireTime": 1, "path": [{"x": 3, "y": 3, "z": 0}, {"x": 0, "y": 0, "z": 5}]},
        {"Type": "VxSetTransformEvent", "fireTime": 0, "TargetTransform": {"x": 7, "y": 1, "z": 0}}]}]},
      {"Type": "VxCharacterTrackGroup", "ChaId": 6, "list": [{"Type": "VxTransformTrack", "list": [
        {"Type": "VxLegecyMoveAction", "fireTime": 1}]}]}]})"),
                                false));
  EXPECT_EQ(Model().GetCharacterEndMovePint(4), (engine::Vector3{7, 1, 0}));
  EXPECT_EQ(Model().GetCharacterEndMovePint(6), (engine::Vector3{0, 0, 0}));  // no points, no start place
}

TEST_F(VxStoryModelTest, TheInterruptedStoryRecordIsSavedAndReadBack) {
  VxStoryModel& model = Model();
  model.InitModel();
  // A story id of -1 is not recorded, whatever the task id.
  model.AddInterruptStoryId(-1, 5);
  EXPECT_TRUE(model.GetInterruptStoryVo().empty());
  model.AddInterruptStoryId(3, 7);
  // The first record wins: the task id stays 7 and is not replaced by 9.
  model.AddInterruptStoryId(3, 9);  // already recorded
  // The text is compared exactly because it is the saved format, with keys and values in parallel
  // arrays. A change to it would affect records that players already have in the store.
  EXPECT_EQ(engine::PlayerPrefs::GetString("InterruptStoryVoKey", ""),
            R"({"keys":[3],"values":[{"InterruptStoryID":3,"InterruptTaskID":7}]})");
  // A new model has nothing in memory, so finding the record proves that adding it also saved it.
  VxStoryModel reread;
  reread.InitModel();
  ASSERT_EQ(reread.GetInterruptStoryVo().size(), 1u);
  EXPECT_EQ(reread.GetInterruptStoryVo().get(3)->InterruptTaskID, 7);
  // Removal must reach the store too, or the next model would load the record again.
  reread.RemoveInterruptStory();
  VxStoryModel emptied;
  emptied.InitModel();
  EXPECT_TRUE(emptied.GetInterruptStoryVo().empty());
}

TEST_F(VxStoryModelTest, ABrokenInterruptedRecordIsLoggedAndLeftEmpty) {
  // Has to be in the store before InitModel, which is what reads it.
  engine::PlayerPrefs::SetString("InterruptStoryVoKey", "{not json");
  ExpectErrors errors;
  VxStoryModel model;
  model.InitModel();
  EXPECT_TRUE(model.GetInterruptStoryVo().empty());
  EXPECT_GE(errors.Count(), 1);
}

TEST_F(VxStoryModelTest, ARecordedStoryWithoutATableRowStaysRecorded) {
  VxStoryModel& model = Model();
  model.InitModel();
  // A task id of -1 is accepted here, unlike a story id of -1.
  model.AddInterruptStoryId(9999, -1);
  ExpectErrors errors;
  model.CheckInterruptStoryData();
  // The failed lookup is logged once, and the record is kept rather than dropped.
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(model.GetInterruptStoryVo().size(), 1u);
}

TEST_F(VxStoryModelTest, SkipPointsComeFromTheDirectorsGlobalTracksOnly) {
  // The items in the dialog track at 2 and in the camera group at 1 are decoys, and one fire time
  // is written as a string to check that it is read as a number.
  auto root = std::make_shared<engine::json::Value>(Parse(R"({"duration": 30, "list": [
      {"Type": "VxDirectorGroup", "list": [
        {"Type": "VxGlobalItemTrack", "list": [
          {"Type": "VxEndStoryEvent", "fireTime": 20},
          {"Type": "VxSetCharacterNameEvent", "fireTime": "4.5"},
          {"Type": "VxBuildActionEvent", "fireTime": 12}]},
        {"Type": "VxDialogItemTrack", "list": [{"Type": "VxEndStoryEvent", "fireTime": 2}]}]},
      {"Type": "CameraMoveGroup", "list": [{"Type": "VxGlobalItemTrack", "list": [
        {"Type": "VxStoryCurtainEvent", "fireTime": 1}]}]}]})"));
  // GetSkipTimeList takes no argument and works on the root held by the manager, so this must be
  // set first.
  VxStoryManager::Instance().StoryJsonObj = root;
  VxStoryModel& model = Model();
  // The file order is 20, 4.5, 12; the result is sorted, and the decoys at 1 and 2 are absent.
  EXPECT_EQ(model.GetSkipTimeList(), (std::vector<float>{4.5f, 12, 20}));
  EXPECT_EQ(model.GetStoryCmdFiretime(*root, "VxEndStoryEvent"), (std::vector<float>{20}));
  EXPECT_EQ(model.BaseTrackGroup, "VxDirectorGroup");
  EXPECT_EQ(model.TrackGroup, "VxGlobalItemTrack");
  ExpectErrors errors;
  // Asking for a type that the searched tracks do not hold logs an error as well as returning an
  // empty list.
  EXPECT_TRUE(model.GetStoryCmdFiretime(*root, "VxSayDialogEvent").empty());
  EXPECT_EQ(errors.Count(), 1);

  // A record declared on the spot is enough for the typed query, which matches JSON members to
  // fields by name.
  struct Build {
    int32_t slotId = 0;
    float fireTime = 0;
    YELVO_RECORD(Build, slotId, fireTime)
  };
  // This query takes the story as text rather than as a parsed value, hence the dump.
  auto builds = model.GetStoryCmdByTtpe<Build>(engine::json::Dump(*root).c_str(), "VxBuildActionEvent");
  ASSERT_EQ(builds.size(), 1u);
  EXPECT_EQ(builds[0].fireTime, 12);
}

}  // namespace
}  // namespace yelvo::test
