// Slot focus, glints, the build animations and the slot touch: the camera moved onto slots, the glint
// pulse, the parts of a reveal popping in, effects removing themselves, taps and long presses on slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "support/CharacterRows.h"
#include "characters/CharacterViewLogic.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/Screen.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Files.h"
#include "restaurant/TownWayPointManager.h"
#include "sceneevents/SceneEventModel.h"
#include "skins/CosplayPressViewLogic.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "engine/input/Input.h"
#include "town/BuildAnim.h"
#include "town/PolygonTouchMrg.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/SlotTouchMono.h"
#include "town/TownCamera.h"
#include "town/TownMapTest.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// Shared fixture: a town 2 with two slot anchors in one area and a camera on top. SlotTouchTest
// and PickingTest derive from it, so a change to its tables or layouts reaches the touch, picking
// and culling tests as well as the focus tests.
class SlotFocusTest : public TownMapTest {
 protected:
  void SetUp() override {
    TownMapTest::SetUp();
    // Slot 2001 punches and carries the chair of the table 2003 (same area) when its "Look" is tapped.
    StoryTable("TownSlotList2", R"({"id":2001,"themePre":"r2_cafe_","aiAreaID":201,"clickEffect":1,"linkAction":"Look#2003:Chair"},)"
                                R"({"id":2002,"themePre":"r2_kiosk_","aiAreaID":202,"slotType":12},)"
                                R"({"id":2003,"themePre":"r2_table_","aiAreaID":201})");
    // Slot 2001 gets three skin rows, slots 2002 and 2003 one each. The long press test sets
    // cosplayCount on the touch component itself to tell three skins from two.
    StoryTable("Cosplay2", R"({"id":1,"slotID":2001},{"id":2,"slotID":2001},{"id":3,"slotID":2001},{"id":1,"slotID":2002},{"id":1,"slotID":2003})");
    // Only 2001 and 2003 are listed with an anchor; 2002 has table rows but no place on the map.
    // The table's anchor stands 3 units to the right of the cafe's, and PickingTest moves it to 0
    // to make the two overlap.
    Layout("TownMap_2", R"(,"children":[{"name":"Area_1","transform":{},"components":[{"type":"SlotMonoList","fields":{"SlotMonoDataList":[)"
                        R"({"slotID":2001,"slotPosTran":{"ref":"Area_1/pos_r2_cafe_"}},{"slotID":2003,"slotPosTran":{"ref":"Area_1/pos_r2_table_"}}]}}],)"
                        R"("children":[{"name":"pos_r2_cafe_","transform":{}},{"name":"pos_r2_table_","transform":{"pos":[3,0,0]}}]}])");
    // The chair is the first child of the table's object, at local x 0.5. SlotTouchTest finds it
    // by that child position, and the test that destroys a tapped slot expects the 0.5 back.
    Layout("r2_table_1", R"(,"children":[{"name":"Chair","transform":{"pos":[0.5,0,0]}}])");
    camera_ = &MakeTownCamera();
  }
  // Moves the engine and the time manager by the same dt. Tests whose outcome hangs on timers use
  // this and not Step alone, which would leave out the time manager's own Update.
  void Frame(float dt = 0.05f) {
    Step(1, dt);
    Orv::TimeManager::Instance().Update(dt);
  }
  engine::Vector3 CameraAt() const { return camera_->transform().position(); }
  TownCamera* camera_ = nullptr;
};

TEST_F(SlotFocusTest, FocusingASlotMovesAndZooms) {
  Build(2);
  struct Case {
    const char* name;
    engine::Vector3 slot;
    bool quick;
    float size;
    float finishAfter;  // seconds; < 0: at once, without moving
    float scale;        // the zoom reached, 0: unchanged
  };
  // In the first two cases the slot lies 3 units to the right of the camera's start at (16, 11),
  // in the last 3 units above it. In the third it is 0.5 away, under the 0.7 limit. A size of -1
  // or 0 leaves the zoom alone; 1.2 sets it.
  const Case cases[] = {
      {"3 units away", {19, 11, 0}, false, -1, 0.5f, 0},
      {"quick", {19, 11, 0}, true, -1, 0.15f, 0},
      {"closer than 0.7: no move, the zoom still runs", {16.5f, 11, 0}, false, 1.2f, -1, 1.2f},
      {"a size of 0 never zooms", {16, 14, 0}, false, 0, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same place and zoom, since the one before has moved both. The z of
    // -20 is there to show that a focus takes only x and y from the slot.
    camera_->transform().set_position({16, 11, -20});
    camera_->SetCameraScale(1.0f);
    Slots().GetSlotTransformBySlotID(2001)->transform().set_position(c.slot);
    int finished = 0;
    Slots().FocusToSlotById(2001, [&] { ++finished; }, c.quick, false, c.size);
    // With no way to go, the callback runs inside the call, so it is counted before any frame. The
    // ten frames after it let the zoom finish while x has to stay at 16.
    if (c.finishAfter < 0) {
      EXPECT_EQ(finished, 1);
      Step(10, 0.05f);
      EXPECT_NEAR(CameraAt().x, 16, 1e-5);
    } else {
      // Stops one frame short of the end and then passes it. For 0.5 s that is 10 - 1 = 9 frames
      // (0.45 s, still moving), then 3 more to 0.6 s; for the quick 0.15 s it is 2 frames, then 3
      // more to 0.25 s. The spare frames keep rounding of dt from deciding the result.
      const int before = static_cast<int>(std::floor(c.finishAfter / 0.05f)) - 1;
      Step(before, 0.05f);
      EXPECT_EQ(finished, 0) << "still moving";
      Step(3, 0.05f);
      EXPECT_EQ(finished, 1);
      EXPECT_NEAR(CameraAt().x, c.slot.x, 1e-4);
      EXPECT_NEAR(CameraAt().y, c.slot.y, 1e-4);
      EXPECT_NEAR(CameraAt().z, -20, 1e-5) << "z is the camera's own";
      EXPECT_TRUE(camera_->_isTouchVisible) << "touch comes back with the finish";
    }
    // A scale of 0 in the table stands for "as set before the focus", which is 1.0.
    EXPECT_NEAR(camera_->GetCameraScale(), c.scale > 0 ? c.scale : 1.0f, 1e-4);
  }
}

// A skipped focus does not call its callback, so a caller must not count on it to go on. Slot 4242
// has no anchor; slot 2001 has one at x 5 but is held back by the story until the fourth argument
// is true.
TEST_F(SlotFocusTest, AFocusIsSkippedWithoutAnchorOrDuringAStory) {
  Build(2);
  Slots().GetSlotTransformBySlotID(2001)->transform().set_position({5, 0, 0});
  int finished = 0;
  Slots().FocusToSlotById(4242, [&] { ++finished; }, true, false, -1);
  VxStoryManager::Instance().isStorying = true;
  Slots().FocusToSlotById(2001, [&] { ++finished; }, true, false, -1);
  Step(10, 0.05f);
  EXPECT_EQ(finished, 0);
  EXPECT_NEAR(CameraAt().x, 0, 1e-5);
  Slots().FocusToSlotById(2001, [&] { ++finished; }, true, true, -1);
  Step(10, 0.05f);
  EXPECT_EQ(finished, 1) << "a curtain focus runs during a story";
  // The flag sits on a singleton and not on the fixture, so it is cleared by hand before the test
  // ends.
  VxStoryManager::Instance().isStorying = false;
}

TEST_F(SlotFocusTest, EnteringTheTownCentresOnWhatMatters) {
  // The lookups the cases below follow: slot 2002 is in AI area 202, whose row names entry slot
  // 2003; slot 2001 is in area 201, whose row names none, so the map's own row (areaID 0) answers
  // with its enterMapPosSlotID 2001.
  StoryTable("TownMap",
             R"({"id":1,"areaID":0,"defalutUnLock":true,"cameraMoveRect":"0;0;32.7;22","maxCameraScale":0.8},)"
             R"({"id":1,"areaID":1,"aiAreaID":101},)"
             R"({"id":2,"areaID":0,"defalutUnLock":true,"cameraMoveRect":"0;0;32.7;22","maxCameraScale":0.8,"enterMapPosSlotID":2001},)"
             R"({"id":2,"areaID":1,"aiAreaID":201,"defalutUnLock":true},)"
             R"({"id":2,"areaID":2,"aiAreaID":202,"enterAreaPosSlotID":2003})");
  // The event points come from the town's way point graph, by their rows' positions.
  StoryTable("TownMapPoint2", R"({"id":1,"Point":{"x":20,"y":12,"z":0},"ActionType":[18,201]},)"
                              R"({"id":2,"Point":{"x":12,"y":9,"z":0},"ActionType":[18,202]})");
  // Both areas of town 2 offer events once condition 22 holds (from stage 1; task 20 has no area, so it
  // counts as done).
  Table("SceneEvent", R"({"id":1,"rangeID":201,"taskID":20,"prosperityLevel":0},{"id":2,"rangeID":202,"taskID":20,"prosperityLevel":0})");
  Table("Task", R"({"TaskID":20})");
  Write("Config/Condition.json",
        R"({"conditionList":[{"Id":22,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":1}]}]})");
  // The anchors are moved after the build to places that differ from each other and from the two
  // event points, so that the camera's final position tells which rule was used.
  Build(2);
  Slots().GetSlotTransformBySlotID(2001)->transform().set_position({18, 12, 0});
  Slots().GetSlotTransformBySlotID(2003)->transform().set_position({14, 10, 0});
  StoryDataManager::GetInstance().LoadSlotJsonDataByTownID(2);
  TownWayPointManager::Instance().Init();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  SceneEventModel& events = *ObjectManager::GetInstance().sceneEventModel;
  // The event list is emptied and filled again because this test writes its SceneEvent, Task and
  // condition tables itself, after the fixture's set-up.
  events.SenceEventVODic.clear();
  events.InitModel();
  // Replaces the received tasks as a whole: emplace() drops what an earlier case left, and a
  // buildId of 0 then leaves an empty list, which is the "no task" state. Otherwise exactly one
  // task is stored, under the key 1.
  auto receive = [&](int buildId) {
    tasks.ReceiveTaskDic.emplace();
    if (buildId == 0) return;
    TownTaskVO vo;
    vo.TaskID = 1;
    vo.BuildID = buildId;
    vo.TaskStatus = TownTaskState::STOP;
    tasks.ReceiveTaskDic->insert_or_assign(1, vo);
  };
  struct Case {
    const char* name;
    std::function<void()> arrange;
    engine::Vector2 at;
  };
  // The first case also holds a task on slot 2001, which by itself would lead to (18, 12); staying
  // at (16, 11) shows that the running level blocks the focus. Event 105 belongs to neither area
  // of this map, so with stage 1 reached the search falls to the areas and ends at 202, point (12,
  // 9).
  const std::vector<Case> cases = {
      {"a level is on: nothing", [&] { GameViewLogicData::Instance().StageData()->StageType = StageType::Single; receive(2001); }, {16, 11}},
      {"a running event in this map", [&] { events.userSceneEventVO.CurSceneEventRestID = 201; }, {20, 12}},
      {"a running event elsewhere: the last area with events", [&] {
         events.userSceneEventVO.CurSceneEventRestID = 105;
         AtStage(1);
       }, {12, 9}},
      {"a task's slot in an area with an entry slot", [&] { receive(2002); }, {14, 10}},
      {"a task's slot in an area without: the map's entry slot", [&] { receive(2001); }, {18, 12}},
      {"a task of a slot below 2001 is passed over", [&] { receive(1001); }, {16, 11}},
      {"no task: nothing", [&] { receive(0); }, {16, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera_->transform().set_position({16, 11, -20});
    // Everything a case may set is put back first, and arrange() runs last so that it has the
    // final word. Stage 0 keeps condition 22 unmet, so no area offers events and the task cases
    // are not overtaken by them.
    GameViewLogicData::Instance().StageData()->StageType = StageType::None;
    events.userSceneEventVO.CurSceneEventRestID = 0;
    AtStage(0);
    receive(0);
    c.arrange();
    TownCamera::FocusToCharacter();
    // Six frames make 0.3 s, by which time the camera has to have arrived.
    Step(6, 0.05f);
    EXPECT_NEAR(CameraAt().x, c.at.x, 1e-3);
    EXPECT_NEAR(CameraAt().y, c.at.y, 1e-3);
  }
  // Town 1 without its story characters: slot 1012.
  PlaceSlotAnchor(1012, {13, 13, 0});
  // Only the current map id changes; the objects of town 2 stay built, which is why slot 1012 had
  // to be given an anchor by hand. The id is set back to 2 at the end.
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  camera_->transform().set_position({16, 11, -20});
  TownCamera::FocusToCharacter();
  Step(6, 0.05f);
  EXPECT_NEAR(CameraAt().x, 13, 1e-3);
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;
}

// Town 1 looks at the heroine, else character 8 (each only while shown), else the NPC 2, else slot 1012.
TEST_F(SlotFocusTest, EnteringTownOneLooksForItsCharacters) {
  Build(2);
  engine::GameObject& viewObj = engine::GameObject::Create("CharacterView");
  CharacterViewLogic& view = viewObj.AddComponent<CharacterViewLogic>();
  VxStoryManager::Instance().mCharacter = &viewObj;
  StartCharacterRows({89, 8});  // the layer makes only characters with a row
  CharacterBase* heroine = view.CreateCharacter(2, {8, 8, 0}, 0, "");
  CharacterBase* eight = view.CreateCharacter(8, {10, 9, 0}, 0, "");
  ASSERT_TRUE(heroine && eight);
  // Rows without a model build bare figures; the camera only needs where they stand.
  heroine->transform().set_position({8, 8, 0});
  eight->transform().set_position({10, 9, 0});
  // The NPC is a bare object entered under the key 2 in the view's NPC list. It is not made by
  // CreateCharacter, so hiding the two characters does not touch it.
  CharacterBase& npc = engine::GameObject::Create("npc_2").AddComponent<CharacterBase>();
  npc.transform().set_position({12, 10, 0});
  view.AddCharacterToNpcDic(2, &npc);
  PlaceSlotAnchor(1012, {13, 13, 0});
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  struct Case {
    const char* name;
    bool heroineShown, eightShown, npcThere;
    engine::Vector2 at;
  };
  // The order of the rows matters. Shown and hidden are set again for each case, but the NPC is
  // taken out of the list and not put back, so the row without it has to be last.
  const Case cases[] = {
      {"the heroine", true, true, true, {8, 8}},
      {"the heroine hidden: character 8", false, true, true, {10, 9}},
      {"both hidden: the NPC", false, false, true, {12, 10}},
      {"no NPC either: the gate slot", false, false, false, {13, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heroine->gameObject().SetActive(c.heroineShown);
    eight->gameObject().SetActive(c.eightShown);
    if (!c.npcThere) view.RemoveNpcCharacter(2);
    camera_->transform().set_position({16, 11, -20});
    TownCamera::FocusToCharacter();
    Step(6, 0.05f);
    EXPECT_NEAR(CameraAt().x, c.at.x, 1e-3);
    EXPECT_NEAR(CameraAt().y, c.at.y, 1e-3);
  }
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;
}

// A slot object with a sprite, a collider and the touch component, as the display commands make it.
SlotTouchMono& MakeSlotObject(engine::GameObject& anchor, int slotId, const std::string& name) {
  // The slot object itself carries the touch component; the sprite and the collider sit on its
  // first child, "Look". Tests reach them with GetChild(0), and the link action of slot 2001 names
  // the child by that word.
  engine::GameObject& go = engine::GameObject::Create(name, &anchor.transform());
  engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
  look.set_layer(8);
  look.AddComponent<engine::SpriteRenderer>();
  auto& poly = look.AddComponent<engine::PolygonCollider2D>();
  // A square of 2 by 2 units around the look, so a press within one unit of the anchor on both
  // axes hits it.
  poly.points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  auto& touch = go.AddComponent<SlotTouchMono>();
  touch.slotID = slotId;
  return touch;
}

// All glinting slots are given one and the same material, so a single slot changing its "_MaxDark"
// makes every one of them pulse. That is why one leader is enough, and why the test reads the
// value from the material and not from a slot.
TEST_F(SlotFocusTest, GlintsPulseAndStop) {
  Build(2);
  SlotTouchMono& a = MakeSlotObject(*Slots().GetSlotTransformBySlotID(2001), 2001, "r2_cafe_1");
  SlotTouchMono& b = MakeSlotObject(*Slots().GetSlotTransformBySlotID(2003), 2003, "r2_table_1");
  // A frame passes before the renderer lists are read. The slot's own material is noted here,
  // ahead of any glint, to compare with once the glint has stopped.
  Step(1);
  const auto original = a.curAllSR().front().Get()->sharedMaterial;
  // Slot 4242 has no anchor; it is passed over without keeping the other two from glinting.
  Slots().PlayAllGlinting({2001, 2003, 4242});
  const auto glint = Slots().GetGlintingMat();
  EXPECT_EQ(a.curAllSR().front().Get()->sharedMaterial, glint);
  EXPECT_EQ(b.curAllSR().front().Get()->sharedMaterial, glint);
  EXPECT_TRUE(a.glinting) << "the first slot leads";
  EXPECT_FALSE(b.glinting);
  b.PlayStopGlinting(false);
  Slots().PlayAllGlinting({4242, 2003});
  EXPECT_FALSE(b.glinting) << "only the list's first slot leads, also when it has no touch component";
  b.PlayStopGlinting(false);
  // The pulse: 1.3, then down by 0.017 a frame, turning at the first value at or below 1.
  a.PlayStopGlinting(false);
  // The first value is read before any frame has passed and is already 1.3 - 0.017 = 1.283, so
  // starting the glint takes the first step itself. The frame after gives 1.266.
  Slots().PlayStopGlinting(2001, true);
  std::vector<float> values{glint->GetFloat("_MaxDark")};
  for (int i = 0; i < 40; ++i) {
    Step(1);
    values.push_back(glint->GetFloat("_MaxDark"));
  }
  EXPECT_NEAR(values[0], 1.283f, 1e-4);
  EXPECT_NEAR(values[1], 1.266f, 1e-4);
  // Walks to the lowest value. After 17 steps the value is 1.3 - 0.289 = 1.011, still above 1;
  // after 18 it is 0.994, where it turns. The 40 frames recorded are enough to see it climb again.
  size_t turn = 0;
  while (turn + 1 < values.size() && values[turn + 1] < values[turn]) ++turn;
  EXPECT_LE(values[turn], 1.0f);
  EXPECT_GT(values[turn - 1], 1.0f) << "it turns at the first value at or below 1";
  EXPECT_GT(values[turn + 1], values[turn]);
  // The glint is ended by the event here, not by a call to the slot. It has to restore the
  // material, clear the leader and leave no stop action behind.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::STOP_SLOT_GLINTING);
  EXPECT_EQ(a.curAllSR().front().Get()->sharedMaterial, original) << "the slot's own material is back";
  EXPECT_FALSE(a.glinting);
  EXPECT_FALSE(Slots().stopGlintingAction);
}

TEST_F(SlotFocusTest, BuildAnimationPopsItsPartsAndFinishesOnce) {
  engine::GameObject& root = engine::GameObject::Create("reveal");
  // The object stays switched off until the parts, the steps and the callback are in place, so
  // that the animation starts with all of them set.
  root.SetActive(false);
  auto& anim = root.AddComponent<buildAnim>();
  anim.moveYDis = 0.5f;
  // The last pair ends at 1.0, which is the scale every part is checked to rest at; the 1.2 before
  // it makes the pop.
  anim.aniPointAndTime = {{1.2f, 0.1f}, {1.0f, 0.1f}};
  for (int i = 0; i < 3; ++i) anim.transPoint.emplace_back(&engine::GameObject::Create("p" + std::to_string(i), &root.transform()));
  int finished = 0;
  anim.animFinish = [&] { ++finished; };
  root.SetActive(true);
  // A frame of no length starts the first part without using up any of the 0.1 s to the next,
  // which keeps the frame numbers below exact.
  Step(1, 0.0f);
  EXPECT_EQ(anim.index, 1) << "the first part starts on the first frame";
  EXPECT_EQ(anim.transPoint[1].Get()->transform().localScale(), (engine::Vector3{0, 0, 0})) << "the others wait hidden";
  std::vector<int> startedAt;
  // A rise of index marks a part starting. With 0.05 s a frame, 0.1 s has passed at the end of
  // frame 1 and 0.2 s at the end of frame 3, hence {1, 3} for the second and third parts.
  for (int frame = 0; frame < 12; ++frame) {
    const int before = anim.index;
    Step(1, 0.05f);
    if (anim.index != before) startedAt.push_back(frame);
  }
  EXPECT_EQ(startedAt, (std::vector<int>{1, 3})) << "then one part every 0.1 s";
  // Ten more frames run well past the end of the last part, so a callback raised a second time
  // would show in the count.
  Step(10, 0.05f);
  EXPECT_EQ(finished, 1);
  for (auto& p : anim.transPoint) EXPECT_NEAR(p.Get()->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(anim.transPoint[2].Get()->transform().position().y, 0, 1e-4) << "back down after the lift";
}

// With aniPointAndTime left empty there is nothing to play, yet the callback still has to come, or
// whoever waits for the reveal would hang. The object is active from the start, so the fields are
// filled in before the first frame runs. Three frames check that it comes once.
TEST_F(SlotFocusTest, BuildAnimationWithoutStepsFinishesAtOnce) {
  engine::GameObject& root = engine::GameObject::Create("reveal");
  auto& anim = root.AddComponent<buildAnim>();
  anim.transPoint.emplace_back(&engine::GameObject::Create("p", &root.transform()));
  int finished = 0;
  anim.animFinish = [&] { ++finished; };
  Step(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(SlotFocusTest, EffectsRemoveThemselvesWhenTheirParticlesEnd) {
  engine::GameObject& bare = engine::GameObject::Create("fx_bare");
  bare.AddComponent<buildAnimEffectDestroy>();
  // Handles are used because the objects destroy themselves: a handle then reads as null, while
  // the references would dangle.
  engine::Handle<engine::GameObject> bareHandle(&bare);
  engine::GameObject& fx = engine::GameObject::Create("fx");
  auto& ps = fx.AddComponent<engine::ParticleSystem>();
  // Emission of 0.2 s and particles living 0.2 s give the effect a short, known end. A system left
  // looping would have none, and the object would stay.
  ps.duration = 0.2f;
  ps.startLifetime = 0.2f;
  fx.AddComponent<buildAnimEffectDestroy>();
  engine::Handle<engine::GameObject> fxHandle(&fx);
  Step(1);
  EXPECT_EQ(bareHandle.Get(), nullptr) << "no particles: gone on its first frame";
  EXPECT_NE(fxHandle.Get(), nullptr);
  Step(10);
  EXPECT_EQ(fxHandle.Get(), nullptr) << "the looping system was made to play once";
}


// Calls the touch component directly, without the picker, and watches what comes out: the events
// raised, the traced calls and the parent of the linked chair.
class SlotTouchTest : public SlotFocusTest {
 protected:
  void SetUp() override {
    SlotFocusTest::SetUp();
    // The recorder is an optional so that it can be made here, after the base set-up. It keeps
    // each event as text, the event number and its argument, such as "1071:2003".
    clicks_.emplace(std::vector<int>{Orv::EventManager::EVENT_CLICK_BUTTON, static_cast<int>(UserEventType::CLICK_SLOT_EVENT)});
    Build(2);
    engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
    // The table is made by the display command from its layout, because that is what brings the
    // chair the link action needs. The cafe is put together by hand.
    Slots().PlaySlotCmdPair(2003, TownSlotPair{"r2_table_1", "", SlotAtionCmd::Slot_CosplayStatic}, {});
    touch_ = &MakeSlotObject(*Slots().GetSlotTransformBySlotID(2001), 2001, "r2_cafe_1");
    Step(1);
    look_ = &touch_->gameObject().transform().GetChild(0)->gameObject();
    // The pressed collider is set by hand, as no picker runs here to do it. The link action
    // depends on it: the chair is carried by the part that was tapped.
    touch_->SetCurCollider2D(look_->GetComponent<engine::PolygonCollider2D>());
    chair_ = Slots().GetSlotTransformBySlotID(2003)->transform().GetChild(0)->GetChild(0);
  }
  void Status(int slot, SlotBuildStatus s) { Town().GetSlotVOById(slot)->BuildStatus = s; }
  // A press held for some frames, then released.
  void Tap(SlotTouchMono& t, int heldFrames = 0, bool moved = false) {
    // Sends what the picker sends, in its order: down, then the held frames, then up followed by
    // cancel. Time passes before each UpdateView, and a move is sent in the first held frame only,
    // so moved has no effect when heldFrames is 0.
    t.OnTouchDown();
    for (int i = 0; i < heldFrames; ++i) {
      Frame();
      if (moved && i == 0) t.OnTouchMove();
      t.UpdateView();
    }
    t.OnTouchUp();
    t.OnTouchCancel();
  }
  // Counts punches by the click event they raise and not by the animation, so clearing the
  // recorder starts the count again.
  int Punches() const { return static_cast<int>(std::count(clicks_->seen.begin(), clicks_->seen.end(), "90000003:SlotBuildType")); }
  // Compares only the start of the traced call, so arguments after the preview do not matter. The
  // trace has to be cleared between cases, or an earlier opening would still be found.
  bool ChooserOpened() const {
    for (const std::string& c : Orv::CallTrace::Calls())
      if (c.rfind("CosplayChoseViewLogic.Open(slot=2001,openType=2,preview=-1", 0) == 0) return true;
    return false;
  }
  // Looks in the view manager's list and not at the slot's handle, so a ring the slot has let go
  // of but not closed would be found.
  static CosplayPressViewLogic* FindPressRing() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* ring = dynamic_cast<CosplayPressViewLogic*>(h.Get())) return ring;
    return nullptr;
  }
  SlotTouchMono* touch_ = nullptr;
  engine::GameObject* look_ = nullptr;
  engine::Transform* chair_ = nullptr;
  std::optional<Events> clicks_;
};

// A press needs a slot that is at least under construction, no story running and a mode other than
// the skin mode. Each case sets all three, since they live on shared objects and outlast the case.
TEST_F(SlotTouchTest, WhichPressesAreTaken) {
  struct Case {
    const char* name;
    SlotBuildStatus status;
    SlotManagerMode mode;
    bool story;
    bool punches;
  };
  const Case cases[] = {
      {"unbuilt", SlotBuildStatus::SBS_UNBUILD, SlotManagerMode::SMM_NORMAL, false, false},
      {"under construction", SlotBuildStatus::SBS_BUILDING, SlotManagerMode::SMM_NORMAL, false, true},
      {"built", SlotBuildStatus::SBS_BUILDED, SlotManagerMode::SMM_TOTASK, false, true},
      {"skin mode", SlotBuildStatus::SBS_BUILDED, SlotManagerMode::SMM_COSPLAY, false, false},
      {"during a story", SlotBuildStatus::SBS_COSPLAYED, SlotManagerMode::SMM_NORMAL, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_->seen.clear();
    Status(2001, c.status);
    Slots().SetCosplayMode(c.mode);
    VxStoryManager::Instance().isStorying = c.story;
    Tap(*touch_);
    EXPECT_EQ(Punches(), c.punches ? 1 : 0);
    Step(10);  // the punch ends
    EXPECT_FALSE(touch_->isAnimation);
  }
  VxStoryManager::Instance().isStorying = false;
  Slots().SetCosplayMode(SlotManagerMode::SMM_NORMAL);
  // A second press while the first punch runs is refused.
  clicks_->seen.clear();
  Status(2001, SlotBuildStatus::SBS_BUILDED);
  // No frame runs between the two taps, so the first punch is still under way when the second
  // press arrives.
  Tap(*touch_);
  Tap(*touch_);
  EXPECT_EQ(Punches(), 1);
}

// The row of slot 2003 has no clickEffect. The whole record is compared and not just searched, so
// a punch event beside the slot click would fail the test.
TEST_F(SlotTouchTest, ASlotWithoutClickEffectRaisesTheSlotClick) {
  Status(2003, SlotBuildStatus::SBS_BUILDED);
  engine::GameObject& table = Slots().GetSlotTransformBySlotID(2003)->transform().GetChild(0)->gameObject();
  SlotTouchMono& t = table.AddComponent<SlotTouchMono>();
  t.slotID = 2003;
  Step(1);
  Tap(t);
  EXPECT_EQ(clicks_->seen, std::vector<std::string>{"1071:2003"}) << "no punch";
}

// Follows "Look#2003:Chair" from the table row: tapping the part "Look" takes the object "Chair"
// of slot 2003 under it for the time of the punch.
TEST_F(SlotTouchTest, LinkedObjectsRideAlongAndGoBack) {
  Status(2001, SlotBuildStatus::SBS_BUILDED);
  engine::Transform* home = chair_->parent();
  // A scale other than 1 shows whether the change of parent and the way back keep it.
  chair_->set_localScale({2, 2, 2});
  const engine::Vector3 world = chair_->position();
  Tap(*touch_);
  EXPECT_EQ(chair_->parent(), &look_->transform()) << "the chair moves with the tapped part";
  EXPECT_NEAR(chair_->position().x, world.x, 1e-4) << "where it was";
  // Ten frames make 0.5 s, past the 0.4 s after which the chair returns. Frame is needed here, so
  // that the time manager moves on as well.
  for (int i = 0; i < 10; ++i) Frame(0.05f);
  EXPECT_EQ(chair_->parent(), home) << "back after 0.4 s";
  // Destroying the tapped slot within the punch puts the chair back with its place and scale.
  Tap(*touch_);
  Frame(0.05f);
  ASSERT_EQ(chair_->parent(), &look_->transform());
  // The chair is a child of the tapped part at this moment and would be destroyed with it, so it
  // has to be handed back during the destruction itself. From here on touch_ and look_ point to
  // dead objects and must not be used.
  engine::DestroyImmediate(&touch_->gameObject());
  EXPECT_EQ(chair_->parent(), home);
  EXPECT_NEAR(chair_->localPosition().x, 0.5f, 1e-4);
  EXPECT_EQ(chair_->localScale(), (engine::Vector3{2, 2, 2}));
  // Runs past the 0.4 s of the tap above: a return timer left behind would go off in these frames,
  // on a slot that no longer exists.
  for (int i = 0; i < 10; ++i) Frame(0.05f);
  EXPECT_EQ(chair_->parent(), home) << "the dead slot's timers never run";
}

TEST_F(SlotTouchTest, ALongPressOnASkinnedSlotOpensTheChooser) {
  struct Case {
    const char* name;
    SlotBuildStatus status;
    bool moved;
    int skins;
    bool chooser;
  };
  // The chooser needs all of it: a skinned slot, a finger that stays still and enough skins. Each
  // of the last three rows breaks one of these, and then no ring shows either and the release
  // counts as a plain tap.
  const Case cases[] = {
      {"skinned, held", SlotBuildStatus::SBS_COSPLAYED, false, 3, true},
      {"moved", SlotBuildStatus::SBS_COSPLAYED, true, 3, false},
      {"built, not skinned", SlotBuildStatus::SBS_BUILDED, false, 3, false},
      {"two skins, the handler says no", SlotBuildStatus::SBS_COSPLAYED, false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the punch of the case before end; while it runs, a new press would be refused.
    Step(10);
    Orv::CallTrace::Clear();
    clicks_->seen.clear();
    Status(2001, c.status);
    touch_->cosplayCount = c.skins;
    touch_->OnTouchDown();
    bool ringSeen = false;
    std::vector<float> fills;
    // At most 12 frames (0.6 s), and the loop ends as soon as the chooser opens. In the moved case
    // the move arrives after 0.05 s, before the ring would be shown.
    for (int i = 0; i < 12 && !ChooserOpened(); ++i) {
      Frame(0.05f);
      if (c.moved && i == 0) touch_->OnTouchMove();
      touch_->UpdateView();
      if (CosplayPressViewLogic* ring = touch_->m_pressViewLogic.Get()) {
        ringSeen = true;
        EXPECT_EQ(FindPressRing(), ring) << "the ring is a view of the view manager";
        if (ring->PressIcon) fills.push_back(ring->PressIcon->fillAmount());
      }
    }
    EXPECT_EQ(ChooserOpened(), c.chooser);
    EXPECT_EQ(ringSeen, c.chooser);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CosplayPressViewLogic.Open(3)").size(), c.chooser ? 1u : 0u)
        << "once, on the pop-up layer";
    if (c.chooser) {
      // Shown once the timer passes 0.2 (0.1 s), then filled by 0.1 a frame of 0.05 s: the chooser opens
      // in the frame the ring is full, and that frame closes it.
      ASSERT_EQ(fills.size(), 5u);
      // The fills go 1/6, 2/6 and on to 5/6. The sixth step fills the ring, but that frame also
      // closes it, so no sixth value is read and the list holds five.
      for (size_t k = 0; k < fills.size(); ++k) EXPECT_NEAR(fills[k], static_cast<float>(k + 1) / 6, 1e-5) << k;
    }
    EXPECT_EQ(touch_->m_pressViewLogic, nullptr) << "no ring stays open";
    // The slot's handle is checked right away, the view manager's list one frame later.
    Frame(0.05f);
    EXPECT_EQ(FindPressRing(), nullptr) << "and no ring is left on the screen";
    touch_->OnTouchUp();
    touch_->OnTouchCancel();
    const bool opened = std::find(clicks_->seen.begin(), clicks_->seen.end(), "90000003:openCosplayChoseView") != clicks_->seen.end();
    EXPECT_EQ(opened, c.chooser);
    EXPECT_EQ(Punches(), c.chooser ? 0 : 1) << "a release after the chooser opened is no tap; a moved press still punches";
  }
}

// A touchable that notes what the picker sends it (stands for the build and skin buttons).
struct NotingTouch : PolygonTouchMono {
  void OnTouchDown() override { calls.push_back("down"); }
  void OnTouchUp() override { calls.push_back("up"); }
  void OnTouchCancel() override { calls.push_back("cancel"); }
  void OnTouchMove() override { calls.push_back("move"); }
  // The picker's call for a held press is noted as "hold", the word the order test further down
  // expects.
  void UpdateView() override { calls.push_back("hold"); }
  std::vector<std::string> calls;
};
// Two empty types, because the picker tells touchables apart by type. They differ from each other
// in nothing else.
struct BuildButton : NotingTouch {};
struct SkinButton : NotingTouch {};

// Drives the real picker with everything piled up at one point, so that what is picked depends on
// type, mode and order and not on where the press lands.
class PickingTest : public SlotFocusTest {
 protected:
  void SetUp() override {
    SlotFocusTest::SetUp();
    Build(2);
    layer_ = &engine::GameObject::Create("GameLayer");
    Picker().Init(layer_, nullptr);
    Picker().touchTypes[0] = PolygonTouchMrg::PickOf<BuildButton>();
    Picker().touchTypes[2] = PolygonTouchMrg::PickOf<SkinButton>();
    // Both slots of Area_1 at the screen's centre; the table's object made (and enabled) first.
    Anchor(2003).transform().set_localPosition({0, 0, 0});
    table_ = &MakeSlotObject(Anchor(2003), 2003, "r2_table_1");
    cafe_ = &MakeSlotObject(Anchor(2001), 2001, "r2_cafe_1");
    Step(1);
    // Comes after both slot objects are made and a frame has run, since the picker takes in the
    // slots that exist at this moment.
    Picker().InitPolygonTouch();
  }
  // The picker is a singleton and outlives the test. Its type entries, its build timer and the
  // slot mode are put back before the base takes the town down, so nothing from this test reaches
  // the next.
  void TearDown() override {
    Picker().touchTypes[0] = nullptr;
    Picker().touchTypes[2] = nullptr;
    Picker().cosplayBuildInfo = nullptr;
    Slots().SetCosplayMode(SlotManagerMode::SMM_NORMAL);
    SlotFocusTest::TearDown();
  }
  static PolygonTouchMrg& Picker() { return PolygonTouchMrg::Instance(); }
  // Dereferences without a check, so it may be used only for 2001 and 2003, the slots that have an
  // anchor.
  engine::GameObject& Anchor(int slot) { return *Slots().GetSlotTransformBySlotID(slot); }
  // Makes a touchable at the origin, on top of both slots, with the same square collider as a slot
  // but on layer 18 where the slot looks use 8. The frame at the end has to pass before it is
  // picked.
  template <class T>
  T& Target(const std::string& name) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.set_layer(18);
    go.AddComponent<engine::PolygonCollider2D>().points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    T& t = go.AddComponent<T>();
    Step(1);
    return t;
  }
  PolygonTouchMono* Pick() { return Picker().GetPolygonTouchMonoByCheckType({320, 568}); }
  engine::GameObject* layer_ = nullptr;
  SlotTouchMono* table_ = nullptr;
  SlotTouchMono* cafe_ = nullptr;
};

TEST_F(PickingTest, WhatAPressPicksPerMode) {
  BuildButton& build = Target<BuildButton>("build");
  SimplePolygonTouchMono& lock = Target<SimplePolygonTouchMono>("lock");
  SkinButton& skin = Target<SkinButton>("skin");
  engine::GameObject& timer = engine::GameObject::Create("CosplayBuildInfo");
  struct Case {
    const char* name;
    SlotManagerMode mode;
    bool timer;
    bool lockThere;
    PolygonTouchMono* expected;
  };
  // The expected pointer falls through the types: the build button if a timer lives, else the
  // lock, else the skin button. Skin mode skips the first two although both are there, and an open
  // chooser stops the search altogether.
  const Case cases[] = {
      {"no build timer: the build button is passed over", SlotManagerMode::SMM_NORMAL, false, true, &lock},
      {"a build timer lives", SlotManagerMode::SMM_NORMAL, true, true, &build},
      {"to-task mode", SlotManagerMode::SMM_TOTASK, true, true, &build},
      {"no lock: the skin button", SlotManagerMode::SMM_NORMAL, false, false, &skin},
      {"skin mode: only skin buttons", SlotManagerMode::SMM_COSPLAY, true, true, &skin},
      {"the chooser is open: nothing", SlotManagerMode::SMM_COSPLAY_CHOSE, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slots().SetCosplayMode(c.mode);
    Picker().SetCosplayBuildInfo(c.timer ? &timer : nullptr);
    lock.gameObject().SetActive(c.lockThere);
    EXPECT_EQ(Pick(), c.expected);
  }
  Slots().SetCosplayMode(SlotManagerMode::SMM_NORMAL);
  Picker().SetCosplayBuildInfo(nullptr);
  skin.gameObject().SetActive(false);
  lock.gameObject().SetActive(false);
  // The build button is still switched on here, but without a timer it does not count, so the
  // search goes on past every button to the slots.
  EXPECT_EQ(Pick(), cafe_) << "then the slots";
  Picker().SetCosplayBuildInfo(&timer);
  // The picker is not told that the timer is gone. It has to notice that by itself and treat it as
  // no timer, or the build button would still be picked.
  engine::DestroyImmediate(&timer);
  build.gameObject().SetActive(true);
  EXPECT_EQ(Pick(), cafe_) << "a destroyed timer gates the build button again";
}

// The cafe's anchor is the first child of Area_1 and the table's the second, so the cafe wins
// although the table was made first. The later steps change the layer and then the object under
// the anchor, one at a time.
TEST_F(PickingTest, TheSlotLayerRule) {
  // Same layer: the anchor with the lower sibling index wins, whatever the hit order.
  EXPECT_EQ(Pick(), cafe_);
  // Picking also stores the collider that was hit on the slot, which the link action reads later
  // to know the tapped part.
  EXPECT_EQ(cafe_->currentClickColl.Get(), cafe_->gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::PolygonCollider2D>());
  // A slot of a layer registered later, hit first, loses to the first registered layer.
  engine::Transform& map = *Anchor(2001).transform().parent()->parent();
  engine::GameObject& other = engine::GameObject::Create("Area_9", &map);
  engine::GameObject& anchor = engine::GameObject::Create("pos_x", &other.transform());
  // Switching the cafe off and on again after the new slot is made places its collider behind the
  // new one in hit order. Without this the cafe would be hit first and the layer rule would not be
  // tested.
  cafe_->gameObject().SetActive(false);
  table_->gameObject().SetActive(false);
  SlotTouchMono& far = MakeSlotObject(anchor, 2002, "r2_kiosk_1");
  cafe_->gameObject().SetActive(true);
  Step(1);
  // Registers Area_9 as a second layer through its anchor; the picker took in Area_1 in the
  // set-up.
  Picker().AddTargetPolygon(&anchor);
  EXPECT_EQ(Pick(), cafe_) << "the layer registered first wins";
  cafe_->gameObject().SetActive(false);
  EXPECT_EQ(Pick(), &far) << "alone under the pointer it is picked";
  // Two slot objects under one anchor (equal index): the one hit first.
  cafe_->gameObject().SetActive(true);
  far.gameObject().SetActive(false);
  // Made after the cafe was switched on again, so it comes second in hit order. Both have the same
  // anchor and so the same index, and the first hit stays.
  SlotTouchMono& second = MakeSlotObject(Anchor(2001), 2001, "r2_cafe_2");
  Step(1);
  EXPECT_EQ(Pick(), cafe_);
  (void)second;
}

TEST_F(PickingTest, HoldMovesAndReleaseOrder) {
  engine::GameObject& timer = engine::GameObject::Create("CosplayBuildInfo");
  Picker().SetCosplayBuildInfo(&timer);
  BuildButton& build = Target<BuildButton>("build");
  // The picker's Update is called by hand after each engine frame, so one queued input makes
  // exactly one entry or one pair in the list below.
  auto frame = [] {
    Step(1);
    PolygonTouchMrg::Instance().Update(0);
  };
  engine::Input::QueueMouseButton(0, true, {320, 568});
  frame();
  // 2 pixels (0.2 axis units) a frame never counts; one frame of 4 pixels does.
  for (float x : {322.0f, 324.0f, 326.0f, 330.0f, 330.0f}) {
    engine::Input::QueueMouseMove({x, 568});
    frame();
  }
  engine::Input::QueueMouseButton(0, false, {330, 568});
  frame();
  EXPECT_EQ(build.calls, (std::vector<std::string>{"down", "hold", "hold", "hold", "move", "hold", "hold", "up", "cancel"}));
}

// Culling does two things for a slot: it switches the anchor on or off and it keeps the list of
// slots in view. Both are checked, because a cleaning spot gets only the first.
TEST_F(PickingTest, CullingSwitchesSlotsOutOfView) {
  auto listed = [&](int id) {
    return std::find(Picker().renderSlotIDList.begin(), Picker().renderSlotIDList.end(), id) != Picker().renderSlotIDList.end();
  };
  EXPECT_TRUE(listed(2001));
  EXPECT_TRUE(listed(2003) || Anchor(2003).activeSelf());
  Anchor(2003).transform().set_localPosition({40, 0, 0});
  // Called directly, because moving an anchor does not start a culling pass; only the camera's way
  // does that in Update.
  Picker().CalculteSlotIsRender();
  EXPECT_FALSE(Anchor(2003).activeSelf());
  EXPECT_FALSE(listed(2003));
  // The camera creeping by less than the threshold culls nothing; the sum past it does.
  Picker().Update(0);  // the first advance takes the camera's place
  // The table is back in view but still switched off, so its state shows whether a pass has run.
  Anchor(2003).transform().set_localPosition({0, 0, 0});
  camera_->transform().set_position({0.1f, 0, -20});
  Picker().Update(0);
  EXPECT_FALSE(Anchor(2003).activeSelf());
  // This step is only 0.03, but the way since the last pass is now 0.13 and over the threshold,
  // while 0.1 was not. A camera creeping along slowly therefore still gets its pass.
  camera_->transform().set_position({0.13f, 0, -20});
  Picker().Update(0);
  EXPECT_TRUE(Anchor(2003).activeSelf());
  EXPECT_TRUE(listed(2003));
  // A renderer destroyed while registered makes its slot count as visible.
  Anchor(2003).transform().set_localPosition({40, 0, 0});
  // The slot is out of view at x 40, so it can only stay on because of the destroyed renderer. In
  // doubt a slot is shown and not hidden.
  engine::DestroyImmediate(table_->curAllSR().front().Get());
  Picker().CalculteSlotIsRender();
  EXPECT_TRUE(Anchor(2003).activeSelf());
  // A cleaning spot is switched but never listed.
  Anchor(2001).transform().set_localPosition({40, 0, 0});
  cafe_->slotID = 2905;
  Picker().CalculteSlotIsRender();
  EXPECT_FALSE(Anchor(2001).activeSelf());
  // Empties the list so that an entry from the passes before cannot stand in for a new one: the
  // pass switches the anchor on again without adding 2905.
  Picker().renderSlotIDList.clear();
  Anchor(2001).transform().set_localPosition({0, 0, 0});
  Picker().CalculteSlotIsRender();
  EXPECT_TRUE(Anchor(2001).activeSelf());
  EXPECT_FALSE(listed(2905));
}

TEST_F(PickingTest, InSkinModeSlotsEnteringAndLeavingViewShowAndHideTheirSkinButtons) {
  std::string button_layout;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Prefab/Town/CosplayPosImage.json", button_layout));
  // The button's real layout is copied from the source tree into the test's data, and the index is
  // built again because the file was added after the set-up.
  Write("Prefab/Town/CosplayPosImage.json", button_layout);
  Index();
  Skins().SaveCosplaySlot(2001, 1, true);
  Skins().SaveCosplaySlot(2001, 2, false);
  Town().GetSlotVOById(2001)->curCosplayId = 1;
  // Reads the slot's handle afresh on every call, since culling clears and sets it.
  auto button = [&] { return Slots().GetSlotMonoDataBySlotID(2001)->cosplayPosImageTran.Get(); };
  Slots().SetCosplayMode(SlotManagerMode::SMM_COSPLAY);
  engine::GameObject* shown = button();
  ASSERT_NE(shown, nullptr) << "a slot in view shows its button in skin mode";
  Anchor(2001).transform().set_localPosition({40, 0, 0});
  Picker().CalculteSlotIsRender();
  EXPECT_FALSE(Anchor(2001).activeSelf());
  EXPECT_EQ(button(), nullptr) << "leaving the view hides it";
  // The old pointer may still be read here: hiding only switches the button off and lets go of it,
  // it does not destroy it at once.
  EXPECT_FALSE(shown->activeSelf());
  Anchor(2001).transform().set_localPosition({0, 0, 0});
  Picker().CalculteSlotIsRender();
  ASSERT_NE(button(), nullptr) << "coming back shows it again";
  EXPECT_TRUE(button()->activeInHierarchy());
  // Outside skin mode the culling leaves the buttons alone.
  Slots().SetCosplayMode(SlotManagerMode::SMM_NORMAL);
  // The slot leaves the view and comes back just as before, but in normal mode no button is made
  // for it on its return.
  Anchor(2001).transform().set_localPosition({40, 0, 0});
  Picker().CalculteSlotIsRender();
  Anchor(2001).transform().set_localPosition({0, 0, 0});
  Picker().CalculteSlotIsRender();
  EXPECT_EQ(button(), nullptr);
}

TEST_F(PickingTest, ASlotWhoseLookCameLateIsJudgedByItOnceItIsThere) {
  auto listed = [&](int id) {
    return std::find(Picker().renderSlotIDList.begin(), Picker().renderSlotIDList.end(), id) != Picker().renderSlotIDList.end();
  };
  // The table's object is replaced while its slot is out of view and switched off.
  Anchor(2003).transform().set_localPosition({40, 0, 0});
  Picker().CalculteSlotIsRender();
  ASSERT_FALSE(Anchor(2003).activeSelf());
  engine::DestroyImmediate(&table_->gameObject());
  // Made under an anchor that is switched off, so the new object is not active and cannot be
  // relied on to have gathered its renderers itself. The culling has to find them, or the slot
  // would stay hidden for good.
  SlotTouchMono& replaced = MakeSlotObject(Anchor(2003), 2003, "r2_table_2");
  // The picker is told of the new object, since the one it knew for this anchor has just been
  // destroyed.
  Picker().SetSlotObj(&Anchor(2003), &replaced.gameObject());
  Anchor(2003).transform().set_localPosition({0, 0, 0});
  Picker().CalculteSlotIsRender();
  EXPECT_TRUE(Anchor(2003).activeSelf()) << "its look under the switched-off anchor is found";
  EXPECT_TRUE(listed(2003));

  // A slot object whose look is not there yet has no renderers: it counts as out of view, and is judged by
  // its look once the look arrives (gathered under the switched-off anchor).
  engine::GameObject& bare = engine::GameObject::Create("r2_table_3", &Anchor(2003).transform());
  SlotTouchMono& empty = bare.AddComponent<SlotTouchMono>();
  empty.slotID = 2003;
  // The earlier object is switched off and then replaced in the picker, so that the bare one alone
  // decides whether the slot is in view.
  replaced.gameObject().SetActive(false);
  Step(1);
  Picker().SetSlotObj(&Anchor(2003), &bare);
  Picker().CalculteSlotIsRender();
  EXPECT_FALSE(Anchor(2003).activeSelf()) << "no renderers: not visible";
  EXPECT_FALSE(listed(2003));
  // Neither a frame nor another SetSlotObj follows, so the next pass must look for renderers again
  // and not keep the empty result of the last one.
  engine::GameObject& look = engine::GameObject::Create("Look", &bare.transform());
  look.AddComponent<engine::SpriteRenderer>();
  Picker().CalculteSlotIsRender();
  EXPECT_TRUE(Anchor(2003).activeSelf()) << "with its look in view it comes back";
  EXPECT_TRUE(listed(2003));
  Anchor(2003).transform().set_localPosition({40, 0, 0});
  Picker().CalculteSlotIsRender();
  EXPECT_FALSE(Anchor(2003).activeSelf()) << "and is culled like any slot";
}

TEST_F(PickingTest, TouchablesKeepTheirSizeOnScreen) {
  // A base of 0 means it has not been set yet. The scales below are worked out from it, so a story
  // scale is set first to fill it in.
  if (camera_->orthographicSizeBase == 0) camera_->SetCameraScale_Story(1.2f);
  const float base = camera_->orthographicSizeBase;
  const float baseScale = base / camera_->_initCameraSize;
  // Puts the camera at the scale that belongs to factor 1 before the lock is made; every later
  // call keeps the same 1.2 and changes only the factor.
  camera_->SetCameraScale_Story(baseScale * 1.2f);
  SimplePolygonTouchMono& lock = Target<SimplePolygonTouchMono>("lock");
  // Goes through 1 twice, after 2 and after 0.5, to show that the local scale is worked out from
  // the base each time and does not build up from one change to the next.
  for (float factor : {2.0f, 1.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(factor);
    camera_->SetCameraScale_Story(baseScale * factor * 1.2f);
    EXPECT_NEAR(lock.transform().localScale().x, factor, 1e-4) << "the local scale follows the orthographic size";
  }
  lock.isChangeScalByScreen = false;
  SimplePolygonTouchMono& fixed = Target<SimplePolygonTouchMono>("fixed");
  fixed.isChangeScalByScreen = false;
  (void)fixed;
}
}  // namespace
}  // namespace yelvo::test
