// The scene event manager: rebuilds per state and town, the first batch and its mix, replacements,
// finishing guest and spot sub-events, the bus listeners, sub-event ids, and the canvas projection.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "characters/CharacterBase.h"
#include "engine/text/Strings.h"
#include "restaurant/NpcManager.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventTest.h"
#include "story/engine/EndStoryParams.h"
#include "town/TownMapCtrl.h"

namespace yelvo::test {
namespace {

class SceneEventManagerTest : public SceneEventTest {
 protected:
  static std::vector<int> LiveTypes() {
    std::vector<int> out;
    for (const auto& s : Model().CurSubEventVOList) out.push_back(s->Type());
    return out;
  }
  static std::multiset<int> Sorted(const std::vector<int>& v) { return {v.begin(), v.end()}; }
  static ISceneEventVO RowWith(const char* types, const char* weights, int n) {
    ISceneEventVO row;
    row.subEventType = types;
    row.proportion = weights;
    row.subEventNums = n;
    return row;
  }
};

TEST_F(SceneEventManagerTest, RebuildsFollowTheRecordAndTheShownTown) {
  Start();
  Manager().InitEvent();
  // No event held: one bubble over 201 (202's task is not done).
  ASSERT_EQ(Manager().sceneEventList.size(), 1u);
  EXPECT_EQ(Manager().sceneEventList[0]->Data.AreaId, kArea);
  EXPECT_EQ(Manager().sceneEventList[0]->Data.TownPoint->id, 20);
  EXPECT_TRUE(Manager().EventIsOpen);

  // Running here: the event bubble gives way to the batch's spot bubbles (guests are not had).
  ASSERT_TRUE(StartEvent(1));
  Manager().InitEvent();
  EXPECT_TRUE(Manager().sceneEventList.empty());
  EXPECT_EQ(Sorted(LiveTypes()), (std::multiset<int>{4, 5, 6}));
  EXPECT_EQ(Manager().subEventList.size(), 3u);

  // Time up: one finish bubble over the held area.
  engine::Clock::SetNowMillis((kNowSeconds + 3600) * 1000, false);
  Manager().InitEvent();
  EXPECT_TRUE(Manager().subEventList.empty());
  ASSERT_EQ(Manager().sceneEventList.size(), 1u);
  EXPECT_TRUE(Manager().IsShowFinishIcon);

  // Held in another town: nothing here.
  Model().userSceneEventVO.CurSceneEventRestID = 101;
  Manager().InitEvent();
  EXPECT_TRUE(Bubbles().empty());
}

TEST_F(SceneEventManagerTest, TheBatchMixFollowsTheWeights) {
  Start();
  struct Case {
    const char* types;
    const char* weights;
    int n;
    std::multiset<int> guests;  // types 1 and 2 in the result
    size_t spots;
  };
  for (const Case& c : {Case{"1;2;4;5;6", "1;1;1", 5, {1, 2}, 3}, Case{"4;5;6", "0;0;1", 4, {}, 4},
                        Case{"1;4", "1;0", 3, {1, 1, 1}, 0}, Case{"4;5", "1;1;2", 4, {1, 2}, 2}}) {
    SCOPED_TRACE(std::string(c.types) + " / " + c.weights);
    const auto rows = Manager().GetSubEventArray(RowWith(c.types, c.weights, c.n));
    ASSERT_EQ(rows.size(), static_cast<size_t>(c.n));
    std::multiset<int> guests;
    std::vector<int> spots;
    for (const ISceneSubEventVO* r : rows) {
      if (ISceneSubEventVO::IsGuestType(r->type)) guests.insert(r->type);
      else spots.push_back(r->type);
    }
    EXPECT_EQ(guests, c.guests);
    ASSERT_EQ(spots.size(), c.spots);
    // The first spot places take distinct types while they last.
    std::set<int> listed;
    for (const std::string& t : engine::Strings::Split(c.types, ';'))
      if (t != "1" && t != "2") listed.insert(std::stoi(t));
    EXPECT_EQ(std::set<int>(spots.begin(), spots.end()).size(), std::min(spots.size(), listed.size()));
  }
}

TEST_F(SceneEventManagerTest, BrokenRowsDropTheirPlacesWithAnError) {
  Start();
  struct Case {
    const char* name;
    ISceneEventVO row;
  };
  for (const Case& c : {Case{"weights summing to 0", RowWith("4;5", "0;0;0", 3)},
                        Case{"spot places without spot types", RowWith("1;2", "0;0;1", 2)},
                        Case{"a type without a sub-event row", RowWith("9", "0;0;1", 1)}}) {
    SCOPED_TRACE(c.name);
    ExpectErrors errors;
    EXPECT_TRUE(Manager().GetSubEventArray(c.row).empty());
    EXPECT_GE(errors.Count(), 1);
  }
}

TEST_F(SceneEventManagerTest, SubEventIdsNeverRepeatWithinARun) {
  Start();
  ASSERT_TRUE(StartEvent(1));
  Manager().InitSubEvent();
  std::set<int> ids;
  for (const auto& s : Model().CurSubEventVOList) ids.insert(s->SubEventId);
  // Three finishes in the same second: each replacement gets a fresh id, and removal hits the right one.
  for (int i = 0; i < 3; ++i) {
    const auto s = Model().CurSubEventVOList.front();
    const int gone = s->SubEventId;
    Manager().FinishSubEvent(s);
    for (const auto& live : Model().CurSubEventVOList) {
      EXPECT_NE(live->SubEventId, gone);
      EXPECT_NE(live->SubEventId, 0);
      ids.insert(live->SubEventId);
    }
  }
  EXPECT_EQ(ids.size(), 6u) << "three first ones and three replacements";
  EXPECT_EQ(Model().CurSubEventVOList.size(), 3u);
  EXPECT_EQ(Manager().subEventList.size(), 3u);
}

TEST_F(SceneEventManagerTest, AReplacementTakesASpotTypeNotOnScreen) {
  Start();
  ASSERT_TRUE(StartEvent(2));  // types 4, 5, 6, 7; three spot places
  Manager().InitSubEvent();
  ASSERT_EQ(Model().CurSubEventVOList.size(), 3u);
  const std::multiset<int> before = Sorted(LiveTypes());
  int missing = 0;
  for (int t : {4, 5, 6, 7})
    if (!before.count(t)) missing = t;
  const auto first = Model().CurSubEventVOList.front();
  Manager().FinishSubEvent(first);
  EXPECT_EQ(Model().CurSubEventVOList.back()->Type(), missing) << "the one type not live and not the finished one";
  // After the time is up a finish adds none.
  engine::Clock::SetNowMillis((kNowSeconds + 7200) * 1000, false);
  Manager().FinishSubEvent(Model().CurSubEventVOList.front());
  EXPECT_EQ(Model().CurSubEventVOList.size(), 2u);
}

// Guest places need an idle guest of the area; the restaurant has none here, so they are dropped. A
// guest sub-event that a guest's state added leaves the live list when finished, and its guest's order
// is handed back delivered.
TEST_F(SceneEventManagerTest, GuestPlacesWithoutAGuestAreDroppedAndAFinishedGuestLeaves) {
  Start();
  ASSERT_TRUE(StartEvent(3));  // two places, both guests of type 1
  Manager().InitSubEvent();
  EXPECT_TRUE(Model().CurSubEventVOList.empty());
  EXPECT_TRUE(Manager().subEventList.empty());
  engine::GameObject& body = engine::GameObject::Create("guest");
  CharacterBase& guest = body.AddComponent<CharacterBase>();
  auto sub = SceneEventManager::NewSubEvent(*SceneEventModel::GetRandomSubEvent(1), kArea);
  sub->character = &guest;
  Model().AddSubEvent(sub);
  Manager().FinishSubEvent(sub);
  EXPECT_TRUE(Model().CurSubEventVOList.empty()) << "no replacement guest to be had";
  EXPECT_EQ(Manager().curOpenSubEvent, nullptr);
}

TEST_F(SceneEventManagerTest, TheListenersIgnoreWhatTheyShould) {
  Start();
  ASSERT_TRUE(StartEvent(1));
  Manager().InitEvent();
  ASSERT_EQ(Manager().subEventList.size(), 3u);
  auto raise = [](int tag, const engine::EventData& d) { Orv::EventManager::Instance().DispatchEvent(tag, d); };
  const int update = static_cast<int>(UserEventType::SCENE_EVENT_UPDATE);
  raise(update, 1);
  EXPECT_EQ(Manager().subEventList.size(), 3u) << "status 1 is ignored";
  VxStoryManager::Instance().isStorying = true;
  raise(update, 2);
  EXPECT_FALSE(Manager().IsShowFinishIcon) << "ignored during a story";
  VxStoryManager::Instance().isStorying = false;
  raise(update, 2);
  EXPECT_TRUE(Manager().IsShowFinishIcon);
  EXPECT_TRUE(Manager().subEventList.empty());
  EXPECT_EQ(Manager().sceneEventList.size(), 1u);
  raise(update, 2);
  EXPECT_EQ(Manager().sceneEventList.size(), 1u) << "the finish bubble is already shown";

  // A story end or a level's return rebuilds only while no event is held.
  raise(static_cast<int>(UserEventType::END_STORY), EndStoryParams{5, false}.ToEventData());
  EXPECT_EQ(Manager().sceneEventList.size(), 1u);
  Model().FinishSceneEvent();  // rebuilds: the event bubble again
  ASSERT_EQ(Manager().sceneEventList.size(), 1u);
  EXPECT_FALSE(Manager().IsShowFinishIcon);
  Manager().HideSceneEventBubble();
  raise(static_cast<int>(UserEventType::END_STORY), EndStoryParams{5, true}.ToEventData());
  EXPECT_TRUE(Manager().sceneEventList.empty()) << "a forced end does not rebuild";
  raise(static_cast<int>(UserEventType::END_STORY), {});
  EXPECT_TRUE(Manager().sceneEventList.empty());
  raise(static_cast<int>(UserEventType::STAGE_TO_HOMESCENE_END), {});
  EXPECT_EQ(Manager().sceneEventList.size(), 1u);
}

TEST_F(SceneEventManagerTest, CanvasProjectionAndFrustumGoThroughTheStoryCamera) {
  EXPECT_FALSE(SceneEventManager::Instance().IsInFrustum({0, 0, 0})) << "no story camera taken yet";
  Start();
  EXPECT_FALSE(Manager().IsInFrustum({0, 0, 0})) << "taken only by a projection";
  Step(1);
  const engine::Vector2 centre = Manager().ConvertUIPosition({0, 0, 0});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  const engine::Vector2 up = Manager().ConvertUIPosition({0, 1, 0});
  EXPECT_GT(up.y, 0);
  struct Case {
    engine::Vector3 p;
    bool in;
  };
  // Orthographic size 5 on a 640 x 1136 screen: y spans -5..5, x about -2.8..2.8.
  for (const Case& c : {Case{{0, 0, 0}, true}, Case{{0, 5, 0}, true}, Case{{0, 5.1f, 0}, false}, Case{{2.9f, 0, 0}, false},
                        Case{{0, 0, -30}, false}}) {
    SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y) + "," + std::to_string(c.p.z));
    EXPECT_EQ(Manager().IsInFrustum(c.p), c.in);
  }
}

}  // namespace
}  // namespace yelvo::test
