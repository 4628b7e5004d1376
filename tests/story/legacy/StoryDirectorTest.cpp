// The legacy command-script player: the start and end events with their story id, the end call, the
// lasting character effects written at the end, the saved characters placed by Init, and one script at
// a time.
#include <gtest/gtest.h>

#include "characters/CharacterBase.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/CmdSystem.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "story/engine/EndStoryParams.h"
#include "story/legacy/StoryDirector.h"

namespace yelvo::test {
namespace {

class StoryDirectorTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto& bus = Orv::EventManager::Instance();
    for (auto tag : {UserEventType::START_STORY, UserEventType::END_STORY})
      bus.AddEventListener(tag, Orv::EventListener::Forever(
                                    [this, tag](int, const engine::EventData& d) {
                                      events_.push_back({tag == UserEventType::START_STORY ? "start" : "end",
                                                         EndStoryParams::FromEventData(d).storyId});
                                    },
                                    "StoryDirectorTest"));
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.resize(3);
    for (int i = 0; i < 3; ++i) rows.list[static_cast<size_t>(i)].id = 6 + i;
    rows.InitMap();
  }
  static CharacterModel& Model() { return *ObjectManager::Instance().characterModel; }
  static StoryDirector& Director() { return StoryDirector::Instance(); }

  struct Event {
    std::string kind;
    int storyId;
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events_;
};

TEST_F(StoryDirectorTest, AScriptRaisesStartAndEndWithItsIdAndCallsItsEndOnce) {
  Director().Init();
  int ends = 0;
  Director().StartStoryByJson("[\nEndStoryCmd\n]\n", engine::Action::Forever([&] { ++ends; }));
  Step(2);
  EXPECT_EQ(events_, (std::vector<Event>{{"start", -1}, {"end", -1}})) << "started by text the id is -1";
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Director().IsStorying());

  events_.clear();
  Director().EndStory();
  EXPECT_EQ(events_, (std::vector<Event>{{"end", -1}})) << "without an end call END_STORY still comes";
  EXPECT_EQ(ends, 1) << "the end call is called once";
}

TEST_F(StoryDirectorTest, TheStoryHoldsTheTownUntilItsEndCommand) {
  Director().Init();
  Director().StartStoryByJson("Orv.CmdDelay:0.5\nEndStoryCmd", engine::Action::Forever([] {}));
  EXPECT_TRUE(Director().IsStorying());
  ASSERT_NE(Director().GetTownCamera(), nullptr);
  Step(2);
  EXPECT_TRUE(Director().IsStorying()) << "the delay holds the script";
  EXPECT_EQ(events_.size(), 1u);
  Step(6);
  EXPECT_FALSE(Director().IsStorying());
  EXPECT_EQ(events_.back(), (Event{"end", -1}));
}

TEST_F(StoryDirectorTest, TheEndWritesRemovedCharactersAndGivenAIsFromNestedGroups) {
  Director().Init();
  Director().CreateCharacter(7, {0, 0, 0}, 180);
  ASSERT_NE(Director().GetCharacter(7), nullptr);
  Orv::CallTrace::Clear();
  Director().StartStoryByJson(
      "[\n{\nRemoveCharacterCmd:{\"chaId\":7}\n}\nAddCharacterAICmd:{\"chaId\":8,\"aiId\":\"ai_walk_square\"}\n]\n"
      "EndStoryCmd",
      engine::Action::Forever([] {}));
  Step(3);
  ASSERT_FALSE(Director().IsStorying());
  EXPECT_EQ(Director().GetCharacter(7), nullptr) << "the command removed it";
  ASSERT_TRUE(Model().chaShowing.count(7));
  EXPECT_FALSE(Model().chaShowing[7]) << "saved as not shown";
  EXPECT_EQ(Model().chaAiIds[8], "ai_walk_square");
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CharacterModel.SaveDirty").size(), 1u);
}

TEST_F(StoryDirectorTest, InitPlacesTheSavedShownCharacters) {
  Model().SetChaTransform(6, 3, 4, 90);
  Model().SetChaTransform(7, 1, 1, 0);
  Model().SetChaShowing(7, false);
  Director().Init();
  CharacterBase* placed = Director().GetCharacter(6);
  ASSERT_NE(placed, nullptr);
  const engine::Vector3 p = placed->GetPosition();
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_FLOAT_EQ(p.y, 4);
  EXPECT_FLOAT_EQ(p.z, 90);
  EXPECT_FLOAT_EQ(placed->GetAngle(), 90);
  EXPECT_EQ(Director().GetCharacter(7), nullptr) << "saved as not shown";
  EXPECT_EQ(Director().GetCharacter(8), nullptr) << "no saved record";
}

TEST_F(StoryDirectorTest, ANewScriptReplacesTheRunningOneAndMissingStoriesStartNothing) {
  Director().Init();
  Director().StartStoryByJson("Orv.CmdDelay:5\nEndStoryCmd", engine::Action::Forever([] {}));
  const Orv::CommandPtr first = Director().LastCmd();
  Director().StartStoryByJson("EndStoryCmd", engine::Action::Forever([] {}));
  for (const auto& running : Orv::CmdSystem::Instance().running()) EXPECT_NE(running, first);
  Step(2);
  EXPECT_FALSE(Director().IsStorying());

  events_.clear();
  ExpectErrors missing;
  int ends = 0;
  Director().StartStoryById(424242, engine::Action::Forever([&] { ++ends; }));
  Director().StartStory("Story/no_such_script", engine::Action::Forever([&] { ++ends; }));
  EXPECT_EQ(missing.Count(), 2);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(ends, 0) << "nothing started, so nothing ends";
}

}  // namespace
}  // namespace yelvo::test
