// The timing rules of the three track families: when events fire and when actions start, run and end,
// for updates that land on, between or beyond the items' times.
#include <nlohmann/json.hpp>

#include "story/StoryTest.h"
#include "story/engine/StoryClassRegistry.h"
#include "story/engine/TimelineTrack.h"

namespace yelvo::test {
namespace {

using Strings = std::vector<std::string>;

// Drives a single track by hand instead of playing the cutscene, so each update lands on exactly
// the time a case asks for.
class TimelineTrackTest : public StoryTest {
 protected:
  // Builds a one-track story of `trackType` holding `item` and updates it at each time in turn.
  Strings Run(const std::string& trackType, const std::string& item, const std::vector<float>& times) {
    // The log is shared by the cases of a test, so what an earlier case left there must go first.
    Calls().clear();
    const std::string story = R"({"duration": 100, "list": [{"Type": "VxDirectorGroup", "list": [{"Type": ")" +
                              trackType + R"(", "list": [)" + item + "]}]}]}";
    // EXPECT and not ASSERT, because a fatal gtest check returns without a value and this method
    // has a result to return.
    EXPECT_TRUE(engine_->InitData(Parse(story), true));
    TimelineTrack& track = *engine_->GetTrackGroups()[0]->trackCache[0];
    // The first step is measured from 0: times that begin with 0.5 give a first delta of 0.5,
    // times that begin with 0 give a delta of 0. The cases for items at time 0 rest on this.
    float prev = 0;
    for (float t : times) {
      // The engine's clock is moved along with the track's time, so that both agree when an item
      // runs.
      engine_->runningTime = t;
      track.UpdateTrack(t, t - prev);
      prev = t;
    }
    return Calls();
  }
};

// A table of item, update times and expected calls. Event and action families are run through
// several track types, because the rules belong to the family, global or actor, and not to the
// single track name.
TEST_F(TimelineTrackTest, ItemsFireStartRunAndEndByTheirWindows) {
  struct Case {
    const char* name;
    const char* track;
    const char* item;
    std::vector<float> times;
    Strings calls;
  };
  const char* globalEvent = R"({"Type": "TestGlobalEvent", "id": "e", "fireTime": 2})";
  const char* globalAction = R"({"Type": "TestGlobalAction", "id": "a", "fireTime": 1, "duration": 2})";
  const char* actorEvent = R"({"Type": "TestActorEvent", "id": "e", "fireTime": 2})";
  const char* actorAction = R"({"Type": "TestActorAction", "id": "a", "fireTime": 1, "duration": 2})";
  // These steps land exactly on the start at 1 and the end at 3, with one more before and after.
  const std::vector<float> halves{0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f};
  // An update passes the time since the item's start: at 1.5 an action that fires at 1 gets 0.5.
  // The frame that enters the window only triggers and the frame that reaches 1 + 2 = 3 only ends,
  // with no update in either.
  const Strings windowCalls{"a Trigger@1", "a Update 0.5@1.5", "a Update 1@2", "a Update 1.5@2.5", "a End@3"};
  const Case cases[] = {
      {"global event reached exactly", "VxDialogItemTrack", globalEvent, {1.9f, 2, 2.5f}, {"e Trigger@2"}},
      {"global event passed between frames", "VxGlobalItemTrack", globalEvent, {1.9f, 2.3f, 2.6f}, {"e Trigger@2.3"}},
      {"global event at 0 fires in the first update", "TimelineTrack",
       R"({"Type": "TestGlobalEvent", "id": "e", "fireTime": 0})", {0, 0.5f}, {"e Trigger@0"}},
      {"global action entered and left", "VxAudioItemTrack", globalAction, halves, windowCalls},
      {"global action passed in one frame ends without a start", "VxMusicItemTrack", globalAction, {0.5f, 3.5f},
       {"a End@3.5"}},
      {"global action of no length ends when reached", "GlobalItemTrack",
       R"({"Type": "TestGlobalAction", "id": "a", "fireTime": 1, "duration": 0})", {0.5f, 1}, {"a End@1"}},
      {"global action of no length at 0 ends in the first update", "GlobalItemTrack",
       R"({"Type": "TestGlobalAction", "id": "a", "fireTime": 0, "duration": 0})", {0, 0.5f}, {"a End@0"}},
      // An update from 0 still counts as entering the window.
      {"global action at 0 starts again while the time stays at 0", "VxGlobalItemTrack",
       R"({"Type": "TestGlobalAction", "id": "a", "fireTime": 0, "duration": 1})", {0, 0, 0.5f, 0.75f},
       {"a Trigger@0", "a Trigger@0", "a Trigger@0.5", "a Update 0.75@0.75"}},
      {"actor event reached exactly", "VxTransformTrack", actorEvent, {1.9f, 2, 2.5f}, {"e Trigger@2"}},
      {"actor event at 0 waits for a time above 0", "VxOtherTrack",
       R"({"Type": "TestActorEvent", "id": "e", "fireTime": 0})", {0, 0, 0.1f}, {"e Trigger@0.1"}},
      {"actor action entered and left", "VxMecanimTrack", actorAction, halves, windowCalls},
      {"actor action passed in one frame ends without a start", "ActorItemTrack", actorAction, {0.5f, 3.5f},
       {"a End@3.5"}},
      {"actor action of no length ends when passed from below", "VxTransformTrack",
       R"({"Type": "TestActorAction", "id": "a", "fireTime": 1, "duration": 0})", {0.5f, 1.5f}, {"a End@1.5"}},
      {"actor action of no length at 0 never runs", "VxTransformTrack",
       R"({"Type": "TestActorAction", "id": "a", "fireTime": 0, "duration": 0})", {0, 0.5f, 1}, {}},
      {"a frame past several events fires them in list order", "VxGlobalItemTrack",
       R"({"Type": "TestGlobalEvent", "id": "late", "fireTime": 2}, {"Type": "TestGlobalEvent", "id": "early", "fireTime": 1})",
       {3, 4}, {"late Trigger@3", "early Trigger@3"}},
      {"an actor item in a global track never runs", "VxDialogItemTrack", actorAction, halves, {}},
      {"a global item in an actor track never runs", "VxTransformTrack", globalEvent, halves, {}},
      {"items in a curve track never run", "CurveTrack", globalAction, halves, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.track, c.item, c.times), c.calls);
  }
}

// Uses one action from 1 to 3 and one event at 2, which gives the times 1, 2 and 3.
TEST_F(TimelineTrackTest, StopReturnsToZeroAndMilestonesListTheTimesBetween) {
  Run("VxTransformTrack",
      R"({"Type": "TestActorAction", "id": "a", "fireTime": 1, "duration": 2}, {"Type": "TestActorEvent", "id": "e", "fireTime": 2})",
      {0.5f});
  // Taken from the engine again, since Run keeps its track to itself.
  TimelineTrack& track = *engine_->GetTrackGroups()[0]->trackCache[0];
  EXPECT_EQ(track.GetMilestones(0, 3), (std::vector<float>{1, 2, 3}));
  // The time it starts from is left out and the time it goes to is included, in both directions.
  // Going back from 3 to 1 therefore gives 1 and 2, still in rising order; going from 1 to 2 gives
  // just 2.
  EXPECT_EQ(track.GetMilestones(3, 1), (std::vector<float>{1, 2}));
  EXPECT_EQ(track.GetMilestones(1, 2), (std::vector<float>{2}));
  track.Stop();
  // The last update was at 0.5, so the zero is the work of Stop.
  EXPECT_EQ(track.elapsedTime, 0);
}

}  // namespace
}  // namespace yelvo::test
