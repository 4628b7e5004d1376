// The story page: its values, the posters' states and a replay.
#include <gtest/gtest.h>

#include "tasks/TaskLineTest.h"
#include "tasks/panel/AreaStoryViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/IAreaStoryVo.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

class AreaStoryViewLogicTest : public TaskLineTest {};

TEST_F(AreaStoryViewLogicTest, PageValuesForSeveralPageCounts) {
  struct Case {
    int index, pages;
    float value;
  } cases[] = {{0, 1, 0}, {0, 2, 0}, {1, 2, 1}, {2, 5, 0.5f}, {4, 5, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.pages));
    const float v = AreaStoryViewLogic::PageValue(c.index, c.pages);
    EXPECT_FALSE(std::isnan(v));
    EXPECT_EQ(v, c.value);
  }
}

TEST_F(AreaStoryViewLogicTest, ProgressAndPages) {
  auto& areas = StoryDataManager::GetInstance().areaStoryMap;
  areas.list.resize(3);
  for (int i = 0; i < 3; ++i) areas.list[static_cast<size_t>(i)].AreaID = i + 1;
  areas.InitMap();
  Hold({{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::STOP}});
  auto& page = engine::GameObject::Create("AreaStoryNode").AddComponent<AreaStoryViewLogic>();
  page.InitData();
  EXPECT_TRUE(page.progressShown);
  EXPECT_EQ(page.ProgressaText, "1/2");
  EXPECT_FLOAT_EQ(page.progressValue, 0.5f);
  EXPECT_EQ(page.pageAreas, (std::vector<int>{1, 2, 3}));
  Stories().LastCollectStoryTaskID = 202;
  page.InitData();
  EXPECT_FALSE(page.progressShown) << "no story after the last collecting task";
}

TEST_F(AreaStoryViewLogicTest, PostersPerStateAndAReplayMarksTheStoryWatched) {
  auto& obj = engine::GameObject::Create("AreaStoryItem");
  auto& poster = obj.AddComponent<AreaStoryItem>();
  for (auto* h : {&poster.Mask, &poster.Lock, &poster.RedPointl, &poster.PlayBtn}) *h = &engine::GameObject::Create("part", &obj.transform());
  const IAreaStoryItemVo row = AreaStory(1, 1, 3005);
  {
    ExpectErrors missingPoster;
    poster.Init(row);
    EXPECT_EQ(missingPoster.Count(), 1);
  }
  EXPECT_TRUE(poster.Lock->activeSelf());
  EXPECT_FALSE(poster.PlayBtn->activeSelf());
  EXPECT_FALSE(poster.RedPointl->activeSelf());

  Hold({{101, S::STOP}});
  Stories().AddStory(3005, 103, StoryState::New);
  ExpectErrors quiet;
  poster.Init(row);
  EXPECT_FALSE(poster.Lock->activeSelf());
  EXPECT_TRUE(poster.PlayBtn->activeSelf());
  EXPECT_TRUE(poster.RedPointl->activeSelf());
  EXPECT_FALSE(Stories().IsAreaStoryOpen());

  auto& panel = engine::GameObject::Create("TaskView").AddComponent<TaskViewLogic>();
  Orv::CallTrace::Clear();
  const int errorsBefore = quiet.Count();
  poster.PlayStory(&panel);
  EXPECT_EQ(Stories().GetStory(3005)->state, StoryState::Checked);
  EXPECT_TRUE(Stories().IsAreaStoryOpen());
  EXPECT_FALSE(poster.RedPointl->activeSelf());
  // The replay goes to the story manager: story 3005 has no "StoryList" row here, so it logs and ends at
  // once; the poster shown again has no picture in this test's data (the second error).
  EXPECT_EQ(quiet.Count() - errorsBefore, 2);
  EXPECT_FALSE(VxStoryManager::Instance().IsBusy());
}

}  // namespace
}  // namespace yelvo::test
