// The story engine: building a story from its file, playing it frame by frame to its end, pausing and
// resuming, and refusing broken files.
#include <nlohmann/json.hpp>

#include "characters/CharacterModel.h"
#include "support/CharacterRows.h"
#include "core/StoryDataManager.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "story/StoryTest.h"
#include "story/engine/VxCharacterTrackGroup.h"

namespace yelvo::test {
namespace {

using Strings = std::vector<std::string>;

// The trace keeps growing until it is cleared, so tests that loop over cases clear it before
// counting these calls. The text after the name is the forced flag, False or True.
Strings EndCalls() { return Orv::CallTrace::CallsStartingWith("VxStoryManager.EndStoryFun"); }

class VxStoryEngineTest : public StoryTest {};

TEST_F(VxStoryEngineTest, AFixtureStoryPlaysFrameByFrameToItsEnd) {
  ASSERT_TRUE(Start(Fixture("timeline.json")));
  EXPECT_EQ(engine_->StoryMap, "TownMap_2");
  EXPECT_FLOAT_EQ(engine_->duration, 10);
  // Twenty steps of 0.5 s cover the 10 s duration; asking for 100 leaves ample room for the end to
  // come by itself.
  Play(100, 0.5f);
  EXPECT_EQ(Calls(), (Strings{"start Trigger@0.5", "music Trigger@0.5", "walk Trigger@1", "music Update 0.5@1",
                              "walk Update 0.5@1.5", "music End@1.5", "walk Update 1@2", "walk Update 1.5@2.5",
                              "line Trigger@2.5", "walk End@3", "last Trigger@10"}));
  EXPECT_EQ(engine_->state, CutsceneState::Inactive);
  // Ending rewinds the time, so the final 10 can be seen in the log but no longer in runningTime.
  EXPECT_EQ(engine_->runningTime, 0);
  EXPECT_EQ(EndCalls(), Strings{"VxStoryManager.EndStoryFun False"});
  CharacterBase* oren = characters_->GetCharacterById(1);
  ASSERT_NE(oren, nullptr);
  EXPECT_EQ(MapPoint(oren->GetPosition()), (engine::Vector2{6, 5}));
  EXPECT_FLOAT_EQ(oren->GetAngle(), 90);
  // The groups stay until the next build.
  EXPECT_EQ(engine_->GetTrackGroups().size(), 2u);
}

TEST_F(VxStoryEngineTest, PausingHoldsTheTimeAndWritingPlayingResumesIt) {
  ASSERT_TRUE(Start(Fixture("timeline.json")));
  Play(5, 0.5f);  // 2.5 s: the line has opened and the walk is inside its window
  engine_->Pause();
  EXPECT_EQ(engine_->state, CutsceneState::Paused);
  // The walk, triggered at 1 and ending at 3, is inside its window at 2.5, so the pause reaches
  // it.
  EXPECT_EQ(Calls().back(), "walk Pause@2.5");
  Step(10, 0.5f);  // frames pass, the story time stands
  EXPECT_FLOAT_EQ(engine_->runningTime, 2.5f);
  // Remembering the length lets the last check compare just the entries added after resuming.
  const size_t before = Calls().size();
  engine_->state = CutsceneState::Playing;  // as a waiting item resumes it: no resume reaches the tracks
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(engine_->runningTime, 3);
  // The step from 2.5 to 3 lands on the walk's end. A Resume entry in front of it would mean that
  // writing the state had notified the tracks.
  EXPECT_EQ(Strings(Calls().begin() + before, Calls().end()), Strings{"walk End@3"});
}

TEST_F(VxStoryEngineTest, PauseWhileInactiveLeavesItPausedAndPlayingNothing) {
  // InitData builds without playing, so the pause below meets an engine that is still Inactive.
  ASSERT_TRUE(engine_->InitData(Fixture("timeline.json"), true));
  engine_->Pause();
  EXPECT_EQ(engine_->state, CutsceneState::Paused);
  Step(5, 0.5f);
  EXPECT_TRUE(Calls().empty());
  // Play leaves the paused state, and the first step then fires what is due at 0.5. The five
  // frames spent paused added nothing to the story time.
  engine_->Play();
  Step(1, 0.5f);
  EXPECT_EQ(Calls(), (Strings{"start Trigger@0.5", "music Trigger@0.5"}));
}

TEST_F(VxStoryEngineTest, TheLastStepIsClampedToTheDurationAndStillFiresItsItems) {
  ASSERT_TRUE(Start(Fixture("timeline.json")));
  int steps = 0;
  float before = 0;
  // The limit on steps keeps a story that fails to end from hanging the test.
  while (engine_->state == CutsceneState::Playing && steps < 100) {
    // The time is noted before each step because the ending step resets runningTime to 0. After
    // the loop this still holds the start of the last step, about 9.9.
    before = engine_->runningTime;
    engine_->UpdateCutscene(0.3f);
    ++steps;
  }
  EXPECT_EQ(steps, 34);  // 33 steps reach about 9.9, the 34th is clamped to 10.0
  EXPECT_NEAR(before, 9.9f, 1e-3);
  // Without the clamp the 34th step would stand at 34 * 0.3 = 10.2, and the entry would carry that
  // time.
  EXPECT_EQ(Calls().back(), "last Trigger@10");
  EXPECT_EQ(EndCalls().size(), 1u);
}

// The end item fires at 6 and cuts short a story written for 30 s. An item due in that same step
// still fires, while the one at 6.5 is never reached.
TEST_F(VxStoryEngineTest, AnEndThatLowersTheDurationStopsTheStoryInThatStep) {
  ASSERT_TRUE(Start(Parse(R"({"duration": 30, "list": [{"Type": "VxDirectorGroup", "list": [
      {"Type": "VxGlobalItemTrack", "list": [
        {"Type": "TestEndEvent", "fireTime": 6},
        {"Type": "TestGlobalEvent", "id": "same", "fireTime": 6},
        {"Type": "TestGlobalEvent", "id": "later", "fireTime": 6.5}]}]}]})")));
  // Steps of 0.25 add up without rounding, so the 24th stands at exactly 6. If the duration were
  // not lowered, the loop would run 120 steps, still under its limit, and the count would show it.
  int steps = 0;
  while (engine_->state == CutsceneState::Playing && steps < 200) {
    engine_->UpdateCutscene(0.25f);
    ++steps;
  }
  EXPECT_EQ(steps, 24);
  EXPECT_EQ(Calls(), Strings{"same Trigger@6"});
  EXPECT_EQ(EndCalls(), Strings{"VxStoryManager.EndStoryFun False"});
}

TEST_F(VxStoryEngineTest, ADurationOfZeroOrBelowEndsInTheFirstStep) {
  // The duration is accepted as a number or as numeric text, so both forms are tried for zero and
  // for a negative value.
  for (const char* duration : {"0", "-1", "\"0\"", "\"-2.5\""}) {
    SCOPED_TRACE(duration);
    // The same engine serves the four cases, so both logs are emptied or the counts below would
    // add up.
    Orv::CallTrace::Clear();
    Calls().clear();
    ASSERT_TRUE(Start(Parse(std::string(R"({"duration": )") + duration + R"(, "list": [{"Type": "VxDirectorGroup",
        "list": [{"Type": "VxGlobalItemTrack", "list": [{"Type": "TestGlobalEvent", "id": "zero", "fireTime": 0}]}]}]})")));
    engine_->UpdateCutscene(0.1f);
    EXPECT_EQ(engine_->state, CutsceneState::Inactive);
    // The item fires at 0 even though the step was 0.1 long and some durations are negative: the
    // time is held at 0, neither run forward nor pulled below it.
    EXPECT_EQ(Calls(), Strings{"zero Trigger@0"});
    EXPECT_EQ(EndCalls().size(), 1u);
  }
}

TEST_F(VxStoryEngineTest, TheFrameHookPlaysOnTheScaledFrameTime) {
  ASSERT_TRUE(Start(Fixture("timeline.json")));
  engine::Time::set_timeScale(2);
  // Two frames of 0.25 s at double speed advance the story by 0.5 each, to 1. The music began at
  // 0.5, so its update reads 0.5.
  Step(2, 0.25f);
  EXPECT_FLOAT_EQ(engine_->runningTime, 1);
  EXPECT_EQ(Calls().back(), "music Update 0.5@1");
}

TEST_F(VxStoryEngineTest, StopEndsAtOnceAndTellsTheManagerWhetherItWasForced) {
  ASSERT_TRUE(Start(Fixture("timeline.json")));
  Play(3, 0.5f);
  // The story is 1.5 s in, far from its end. The argument reaches the manager as True, where a
  // story that plays out reports False.
  engine_->Stop(true);
  EXPECT_EQ(engine_->state, CutsceneState::Inactive);
  EXPECT_EQ(engine_->runningTime, 0);
  EXPECT_EQ(EndCalls(), Strings{"VxStoryManager.EndStoryFun True"});
  // Further frames must not report the end a second time.
  Step(5, 0.5f);
  EXPECT_EQ(EndCalls().size(), 1u);
}

TEST_F(VxStoryEngineTest, ABrokenStoryIsRefusedNamingItAndLeavesNothingToPlay) {
  struct Case {
    const char* name;
    const char* json;
    const char* error;
  };
  // Each case breaks one thing, and its error is a fragment the message must contain. The case
  // with the item class places a good item at time 0 before the bad one, so the build fails with
  // part of the story already read; that item must not play afterwards.
  const Case cases[] = {
      {"no duration", R"({"list": []})", "\"duration\""},
      {"no list", R"({"duration": 3})", "\"list\""},
      {"duration not a number", R"({"duration": "soon", "list": []})", "\"duration\""},
      {"a group without list", R"({"duration": 3, "list": [{"Type": "VxDirectorGroup"}]})", "track group has no"},
      {"a track without list",
       R"({"duration": 3, "list": [{"Type": "VxDirectorGroup", "list": [{"Type": "VxGlobalItemTrack"}]}]})",
       "track has no"},
      {"a character group without ChaId", R"({"duration": 3, "list": [{"Type": "VxCharacterTrackGroup", "list": []}]})",
       "ChaId"},
      {"a ChaId that is no integer",
       R"({"duration": 3, "list": [{"Type": "VxCharacterTrackGroup", "ChaId": "Oren", "list": []}]})", "ChaId"},
      {"a group type naming a track", R"({"duration": 3, "list": [{"Type": "VxDialogItemTrack", "list": []}]})",
       "no track group class"},
      {"an unknown group type", R"({"duration": 3, "list": [{"Type": "VxDirectorGroupp", "list": []}]})",
       "no track group class"},
      {"a track type naming a group",
       R"({"duration": 3, "list": [{"Type": "VxDirectorGroup", "list": [{"Type": "VxDirectorGroup", "list": []}]}]})",
       "no track class"},
      {"an item class that is no item",
       R"({"duration": 3, "list": [{"Type": "VxDirectorGroup", "list": [{"Type": "VxGlobalItemTrack", "list": [
           {"Type": "TestGlobalEvent", "id": "before", "fireTime": 0}, {"Type": "CurveTrack", "fireTime": 1}]}]}]})",
       "is not an item class"},
      {"not an object", R"([1, 2])", "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::CallTrace::Clear();
    Calls().clear();
    ASSERT_TRUE(engine_->InitData(Fixture("timeline.json"), false));  // something to discard
    // Setting Paused first makes the later check for Inactive mean something: the refused build
    // has to reset the state itself.
    engine_->state = CutsceneState::Paused;
    // Created after the good build, so the errors it counts come from the broken one.
    ExpectErrors errors;
    EXPECT_FALSE(engine_->InitData(Parse(c.json), true, "story_broken"));
    EXPECT_GE(errors.Count(), 1);
    // The message has to carry both the story name passed to InitData and the reason, so that a
    // broken file can be found from the log.
    EXPECT_NE(engine_->lastBuildError.find("story_broken"), std::string::npos) << engine_->lastBuildError;
    EXPECT_NE(engine_->lastBuildError.find(c.error), std::string::npos) << engine_->lastBuildError;
    EXPECT_TRUE(engine_->GetTrackGroups().empty());
    EXPECT_EQ(engine_->state, CutsceneState::Inactive);
    Step(5, 0.5f);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(EndCalls().empty());
  }
}

TEST_F(VxStoryEngineTest, AnUnknownItemTypeIsLeftOutAndTheOthersPlayInOrder) {
  ASSERT_TRUE(Start(Parse(R"({"duration": 1, "list": [{"Type": "VxDirectorGroup", "list": [
      {"Type": "VxGlobalItemTrack", "list": [
        {"Type": "TestGlobalEvent", "id": "a", "fireTime": 0.2},
        {"Type": "VxNotAClass", "fireTime": 0.1},
        {"Type": "TestGlobalEvent", "id": "b", "fireTime": 0.1}]},
      {"Type": "VxGlobalItemTrack", "list": []}]}]})")));
  // Three items are listed and two remain. An unknown type name costs just its own item, unlike a
  // type naming a class of the wrong kind, which refuses the whole story.
  EXPECT_EQ(engine_->GetTrackGroups()[0]->trackCache[0]->itemCache.size(), 2u);
  Play(1, 0.5f);
  // Both items fall due within the one 0.5 s step, and they fire in list order: a at 0.2 comes
  // before b at 0.1. The log shows the time the step reached, not the fire time.
  EXPECT_EQ(Calls(), (Strings{"a Trigger@0.5", "b Trigger@0.5"}));
}

TEST_F(VxStoryEngineTest, RootDefaultsAndNumericText) {
  ASSERT_TRUE(engine_->InitData(Parse(R"({"duration": "12.5", "list": []})"), true));
  EXPECT_FLOAT_EQ(engine_->duration, 12.5f);
  // The root names no map here, so this is the default; the timeline fixture names TownMap_2.
  EXPECT_EQ(engine_->StoryMap, "TownMap_1");
  EXPECT_EQ(engine_->state, CutsceneState::Inactive);  // building does not start playing
}

TEST_F(VxStoryEngineTest, TheHeroinesOldIdAndNameAreReadAsTheIslandHeroine) {
  // The two spellings differ in the id's form too, the number 2 and the text "89". Both must end
  // as the integer 89 with the same name.
  const char* groups[] = {R"({"Type": "VxCharacterTrackGroup", "ChaId": 2, "ChaName": "2_爱丽丝", "list": []})",
                          R"({"Type": "VxCharacterTrackGroup", "ChaId": "89", "ChaName": "89_海岛爱丽丝", "list": []})"};
  for (const char* group : groups) {
    SCOPED_TRACE(group);
    Orv::CallTrace::Clear();
    ASSERT_TRUE(engine_->InitData(Parse(std::string(R"({"duration": 1, "list": [)") + group + "]}"), true));
    // The engine keeps its groups under their base type, so the cast both checks the class that
    // was built and gives access to its character fields. The engine goes on owning the group.
    auto* built = dynamic_cast<VxCharacterTrackGroup*>(engine_->GetTrackGroups()[0].get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->ChaId, 89);
    EXPECT_EQ(built->ChaName, "89_海岛爱丽丝");
    ASSERT_NE(characters_->GetCharacterById(89), nullptr);
  }
  // The second build found the heroine the first one made.
  EXPECT_EQ(characters_->AllCharacters().size(), 1u);
}

TEST_F(VxStoryEngineTest, ACharacterGroupShowsItsCharacterOrMakesIt) {
  // Tilly exists but is hidden and faint, while Oren does not exist yet, so one build covers both
  // showing and making.
  CharacterBase* hidden = characters_->CreateCharacter(3, {4, 4, 0}, 180, "Tilly");
  hidden->SetShow(false);
  hidden->SetOpa(0.2f);
  Orv::CallTrace::Clear();
  ASSERT_TRUE(engine_->InitData(Parse(R"({"duration": 1, "list": [
      {"Type": "VxCharacterTrackGroup", "ChaId": 3, "ChaName": "Tilly", "list": []},
      {"Type": "VxCharacterTrackGroup", "ChaId": 1, "ChaName": "Grandpa Oren", "list": []}]})"),
                                true));
  // Showing restores visibility and raises the opacity from 0.2 to 1 but leaves her standing at
  // (4, 4), so a story does not move a character merely by naming it.
  EXPECT_TRUE(hidden->isShow);
  EXPECT_EQ(hidden->opacity, 1);
  EXPECT_EQ(MapPoint(hidden->GetPosition()), (engine::Vector2{4, 4}));
  EXPECT_TRUE(hidden->gameObject().activeSelf());
  ASSERT_EQ(characters_->AllCharacters().size(), 2u) << "only Grandpa Oren was made";
  CharacterBase* oren = characters_->GetCharacterById(1);
  ASSERT_NE(oren, nullptr);
  EXPECT_TRUE(oren->gameObject().activeSelf());

  // Built without use (the interrupted-story check), the timeline makes and shows nobody.
  hidden->SetShow(false);
  Orv::CallTrace::Clear();
  // Id 3 exists but is hidden and id 7 does not exist, so a build that wrongly showed or made
  // someone would be caught either way.
  ASSERT_TRUE(engine_->InitData(Parse(R"({"duration": 1, "list": [
      {"Type": "VxCharacterTrackGroup", "ChaId": 3, "list": []},
      {"Type": "VxCharacterTrackGroup", "ChaId": 7, "list": []}]})"),
                                false));
  EXPECT_FALSE(hidden->isShow);
  EXPECT_EQ(characters_->AllCharacters().size(), 2u) << "nobody made";
}

TEST_F(VxStoryEngineTest, AReplayMakesStoryUseCharacters) {
  // The source must be set before the build, because that is when the group chooses between
  // finding and making its character.
  VxStoryManager::Instance().source = StorySource::STORY;
  characters_->CreateCharacter(3, {}, 0, "Tilly");  // a town character is not the replay's
  ASSERT_TRUE(engine_->InitData(Parse(R"({"duration": 1, "list": [
      {"Type": "VxCharacterTrackGroup", "ChaId": 3, "ChaName": "Tilly", "list": []}]})"),
                                true));
  // The id and name match the town's Tilly, yet a second character appears. The lookup with the
  // STORY use type then finds the replay's own one.
  ASSERT_EQ(characters_->AllCharacters().size(), 2u);
  EXPECT_NE(characters_->GetCharacterById(3, "Tilly", CharacterUseType::STORY), nullptr);
}

TEST_F(VxStoryEngineTest, ACharacterGroupStoresItsCharactersPlaceOnlyAtItsOwnStorysEnd) {
  // A stored row for character 1 has to exist, since the group writes the final place into it.
  CharacterModel& model = StartCharacterRows({1});
  GiveRowsTheTestFigure();
  // The count is taken before the story is built, so the last check can tell that the group's
  // listener has gone again.
  const int listeners = Orv::EventManager::Instance().ListenerCount(static_cast<int>(UserEventType::END_STORY));
  ASSERT_TRUE(Start(Fixture("timeline.json")));
  Play(100, 0.5f);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY);
  ASSERT_NE(model.GetChaVOById(1), nullptr);
  EXPECT_EQ(MapPoint(model.GetChaVOById(1)->chaPos), (engine::Vector2{6, 5}));
  // The stored vector holds the map place in x and y and the facing in degrees in z, here (6, 5,
  // 90).
  EXPECT_NEAR(model.GetChaVOById(1)->chaPos.z, 90, 1e-3) << "the facing, read back from the figure";
  // Saving empties the list of changed rows, so an entry found there later can come only from a
  // second store.
  model.SaveDirty();

  // A later story's end no longer reaches the old group, also after the next build discarded it.
  Orv::CallTrace::Clear();
  // The character is moved away from (6, 5) so that a late store would show in the row as well as
  // in the list.
  characters_->GetCharacterById(1)->SetPosition({9, 9, 0});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY);
  // The event is sent both before and after this build, because replacing the old group must not
  // bring its listener back or run it once more.
  ASSERT_TRUE(engine_->InitData(Parse(R"({"duration": 1, "list": []})"), true));
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY);
  EXPECT_TRUE(model.DirtyKeyList().empty()) << "nothing stored again";
  EXPECT_EQ(MapPoint(model.GetChaVOById(1)->chaPos), (engine::Vector2{6, 5}));
  EXPECT_NEAR(model.GetChaVOById(1)->chaPos.z, 90, 1e-3) << "the facing, read back from the figure";
  EXPECT_EQ(Orv::EventManager::Instance().ListenerCount(static_cast<int>(UserEventType::END_STORY)), listeners);
}

// Items in such a group are built without a character group behind them, so neither building nor
// playing may rely on one.
TEST_F(VxStoryEngineTest, ACameraSizeGroupHandsItsItemsNoGroup) {
  ASSERT_TRUE(Start(Parse(R"({"duration": 1, "list": [{"Type": "CameraSizeGroup", "list": [
      {"Type": "VxTransformTrack", "list": [{"Type": "VxSetTransformEvent", "ChaId": 5, "fireTime": 0.1,
        "TargetTransform": {"x": 1, "y": 2, "z": 3}}]}]}]})")));
  const auto& item = engine_->GetTrackGroups()[0]->trackCache[0]->itemCache[0];
  EXPECT_EQ(item->ChaId, 5);  // its own key: there was no group to copy from
  // Ten steps of 0.5 s run well past the 1 s duration, and the item at 0.1 falls due in the first
  // of them.
  Play(10, 0.5f);             // plays without its character (none has id 5)
  EXPECT_EQ(engine_->state, CutsceneState::Inactive);
}

}  // namespace
}  // namespace yelvo::test
