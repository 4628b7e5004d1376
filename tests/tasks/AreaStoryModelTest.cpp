// The area stories: unlocking, saving, the server copy, the repair and the progress.
#include <gtest/gtest.h>

#include "tasks/TaskLineTest.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

class AreaStoryModelTest : public TaskLineTest {};

TEST_F(AreaStoryModelTest, UnlockingSavesLocallyAndToTheServerPrefs) {
  Hold({{101, S::STOP}});
  EXPECT_TRUE(Stories().IsAreaStoryOpen());
  Stories().AddStory(3005, 103, StoryState::New);
  EXPECT_FALSE(Stories().IsAreaStoryOpen());
  EXPECT_EQ(Stored("AREA_STROY_KEY"), R"({"keys":[3005],"values":[{"state":1}]})");
  EXPECT_EQ(Stored("LastCollectStoryTaskID"), "103");
  EXPECT_EQ(Server().GetServerItem("areaStory"), std::optional<std::string>(R"({"target":[{"id":103,"list":[3005]}]})"));

  ExpectErrors errors;
  Stories().AddStory(3005, 202, StoryState::Checked);
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(Stories().GetStory(3005)->state, StoryState::New) << "the first state stays";
  EXPECT_EQ(Stories().LastCollectStoryTaskID, 103);

  Stories().SetStoryState(3005, StoryState::Checked);
  EXPECT_TRUE(Stories().IsAreaStoryOpen());

  AreaStoryModel reread;
  reread.InitModel();
  EXPECT_EQ(reread.GetStory(3005)->state, StoryState::Checked);
  EXPECT_EQ(reread.LastCollectStoryTaskID, 103);
}

TEST_F(AreaStoryModelTest, CompletedTasksRepairMissingStoriesAsWatched) {
  // Area 1 lies behind: its story (task 103) is restored as watched.
  Hold({{201, S::COMPLETE}, {202, S::STOP}});
  Stories().CheckData();
  ASSERT_NE(Stories().GetStory(3005), nullptr);
  EXPECT_EQ(Stories().GetStory(3005)->state, StoryState::Checked);
  EXPECT_EQ(Stories().GetStory(3006), nullptr) << "202 is still open";
  EXPECT_EQ(Stored("AREA_STROY_KEY"), R"({"keys":[3005],"values":[{"state":2}]})");
}

TEST_F(AreaStoryModelTest, TheServerCopyAddsWithoutRedPointsAndNeverOverwrites) {
  Hold({{101, S::STOP}});
  Stories().AddStory(3006, 202, StoryState::New);
  Server().SaveServerItem("areaStory", R"({"target":[{"id":204,"list":[3005,3006]}]})");
  Stories().SetServerDataToLocal();
  EXPECT_EQ(Stories().GetStory(3005)->state, StoryState::NotOpen);
  EXPECT_EQ(Stories().GetStory(3006)->state, StoryState::New) << "a local state is kept";
  EXPECT_EQ(Stories().LastCollectStoryTaskID, 204);
  EXPECT_FALSE(Stories().IsAreaStoryOpen());

  for (const char* text : {"", R"({"target":[]})"}) {
    SCOPED_TRACE(text);
    Server().SaveServerItem("areaStory", text);
    Stories().SetServerDataToLocal();
    EXPECT_EQ(Stories().AreaStoryDic->size(), 2u);
  }
}

TEST_F(AreaStoryModelTest, ProgressTowardsTheNextStoryFollowsRowPositions) {
  // The ids do not follow row positions: the scan must start at the row after the collecting task's row.
  Hold({{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::STOP}});
  Stories().LastCollectStoryTaskID = -1;
  // From the first row: 101 (no prerequisites, counted itself), 102 and 103 add 101 again (once), 103
  // carries the first story: counted {101, 103}; 101 is done.
  EXPECT_EQ(Stories().GetUnlockStoryProgress(), (std::optional<std::vector<int32_t>>{{1, 2}}));
  // After the story of 103: rows 201 (needs 102, 103) and 202 (needs 201, carries the next story).
  Stories().LastCollectStoryTaskID = 103;
  EXPECT_EQ(Stories().GetUnlockStoryProgress(), (std::optional<std::vector<int32_t>>{{1, 4}}));
  Stories().LastCollectStoryTaskID = 202;
  EXPECT_EQ(Stories().GetUnlockStoryProgress(), std::nullopt) << "no story after 202";
  EXPECT_EQ(Stories().GetNextNeedCollectStoryTaskID(0), 103);
  EXPECT_EQ(Stories().GetNextNeedCollectStoryTaskID(3), 202);
}

TEST_F(AreaStoryModelTest, AddAreaBeforeStoryUnlocksEveryStoryUpToTheArea) {
  Stories().AddAreaBeforeStory(0);
  EXPECT_TRUE(Stories().AreaStoryDic->empty());
  Stories().AddAreaBeforeStory(2);
  EXPECT_EQ(Stories().AreaStoryDic->Keys(), (std::vector<int>{3005, 3006}));
  EXPECT_EQ(Stories().LastCollectStoryTaskID, 202);
  Stories().ClearAllData();
  EXPECT_TRUE(Stories().AreaStoryDic->empty());
  EXPECT_EQ(Stories().LastCollectStoryTaskID, -1);
}

}  // namespace
}  // namespace yelvo::test
