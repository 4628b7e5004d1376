// The town animals on fixture areas with the pack's templates and a controlled random source: creation
// per town and kind, no second set, the 0.5 s placement, the frame gate, quarters and legs with the
// 50-degree rule, birds (poses, take-off, landing conditions), dolphins (counts, leg times, jumps and
// splash), crabs (ray searches, reversal and rest, contacts, leaving the area), the turtle pair, the
// town-switch reset, taps through the scene click, and the airship's route and steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/UserDataModel.h"
#include "boot/res/ResMgr.h"
#include "characters/AnimalMrg.h"
#include "characters/IAnimal.h"
#include "characters/animals/AirShip.h"
#include "characters/animals/Animal.h"
#include "characters/animals/Bird.h"
#include "characters/animals/Crab.h"
#include "characters/animals/Dolphin.h"
#include "characters/animals/SeaTurtle.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "results/SuccessViewLogic.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotVO.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

// Fixture for the animal tests. They work on shared singletons: the animal rows, the current town
// id and AnimalMrg's list. A test lays out its areas with Area, then calls AnimalMrg's Init, then
// runs Frames(7) to get past the delayed placement before it looks at any position.
class TownAnimalsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;
    // Forgets the old root, so the next Area call makes a new one. The first test calls SetUp
    // again for each case and would otherwise hang its areas on the root of the case before.
    areas_ = nullptr;
    auto& rows = StoryDataManager::Instance().animalList.list;
    // Cleared so that the counts the tests expect come from these rows alone: 3 birds, 2 + 3
    // dolphins, 2 crabs and 1 turtle. The turtle has a row with id 1 and none with id 2, so it
    // gets no partner unless a test adds that row.
    rows.clear();
    Row(1, AnimalType::Bird_, 3);
    Row(1, AnimalType::Dolphin_, 2);
    Row(2, AnimalType::Dolphin_, 3);
    Row(1, AnimalType::Crab_, 2);
    Row(1, AnimalType::SeaTurtle_, 1);
  }
  void TearDown() override {
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
    CoreTest::TearDown();
  }
  // Appends one animal row. A count of 0 still leaves the row in the list, which the turtle pair
  // test relies on.
  static void Row(int id, AnimalType type, int count, float scal = 1) {
    IAnimal row;
    row.id = id;
    row.animalType = type;
    row.createCount = count;
    row.scal = scal;
    StoryDataManager::Instance().animalList.list.push_back(row);
  }
  // A rectangle polygon named `name` under the tagged area root.
  engine::PolygonCollider2D& Area(const std::string& name, engine::Rect r) {
    // The root is made on the first call, so all areas of a test hang under one tagged object.
    if (!areas_) {
      areas_ = &engine::GameObject::Create("ToGroundArea");
      areas_->set_tag("ToGroundArea");
    }
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetParent(areas_, false);
    auto& poly = go.AddComponent<engine::PolygonCollider2D>();
    // The corners run anticlockwise from the lower left: {16, 4, 3, 4} gives (16, 4), (19, 4),
    // (19, 8), (16, 8). Keep this order, since the tests expect birds on vertices 0 and 1 and
    // crabs on vertices 0 and 2.
    poly.points = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    return poly;
  }
  // Keeps the order of AnimalMrg's list, on which the tests index, and skips handles whose animal
  // is gone.
  std::vector<Animal*> Of(AnimalType type) const {
    std::vector<Animal*> out;
    for (const auto& h : AnimalMrg::Instance().animals)
      if (h.Get() && h.Get()->curIAnimalData.animalType == type) out.push_back(h.Get());
    return out;
  }
  // Frames that advance the timers, the components and the animals, as the scene entry does.
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      // Timers go first, so a delayed call that falls due takes effect before the components and
      // animals move in the same frame.
      Orv::TimeManager::Instance().Update(dt);
      Step(1, dt);
      AnimalMrg::Instance().Update(dt);
    }
  }
  // One area for each of the four kinds, with no overlap beyond shared edges. With ground present
  // for all of them, a kind that is missing is missing because of the town.
  void AllAreas() {
    Area("Bird_ground", {16, 4, 3, 4});
    Area("Dolphin_sea", {0, -2, 30, 4});
    Area("Crab_beach", {15, 2, 4, 1.5f});
    Area("SeaTurtle_sand", {12, 2.5f, 3, 1});
  }
  // Root of the areas, null until the first Area call. It is a plain pointer and does not own the
  // object.
  engine::GameObject* areas_ = nullptr;
};

TEST_F(TownAnimalsTest, EachTownMakesItsKindsOnceAndPlacesThemHalfASecondLater) {
  struct Case {
    int town;
    size_t birds, dolphins, crabs, turtles;
  };
  // The rows and areas are the same in both cases and the town id alone differs. Town 2 gets both
  // dolphin rows, 2 + 3 = 5, while town 1 gets its birds and nothing else.
  for (const Case& c : {Case{2, 3, 5, 2, 1}, Case{1, 3, 0, 0, 0}}) {
    SCOPED_TRACE(c.town);
    // Starts each case from a fresh state. SetUp puts the town back to 2, so the case's own town
    // has to be set after it.
    TearDown();
    SetUp();
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = c.town;
    AllAreas();
    AnimalMrg& mrg = AnimalMrg::Instance();
    mrg.Init();
    EXPECT_EQ(Of(AnimalType::Bird_).size(), c.birds);
    EXPECT_EQ(Of(AnimalType::Dolphin_).size(), c.dolphins);
    EXPECT_EQ(Of(AnimalType::Crab_).size(), c.crabs);
    EXPECT_EQ(Of(AnimalType::SeaTurtle_).size(), c.turtles);
    ASSERT_FALSE(Of(AnimalType::Bird_).empty());
    Animal* bird = Of(AnimalType::Bird_)[0];
    // The name is built from the kind, the row's id and the animal's place in the row, counted
    // from 0.
    EXPECT_EQ(bird->gameObject().name(), "Bird_1_0");
    EXPECT_EQ(bird->transform().parent()->gameObject().name(), "animalParent");
    // Area sets no layer itself; Init puts each area on the layer named after its kind.
    EXPECT_EQ(areas_->Find("Bird_ground")->layer(), engine::LayerMask::NameToLayer("Bird_"));
    // Four frames make 0.4 s and three more 0.7 s. Both stay well clear of the 0.5 s mark, so
    // rounding in the summed time cannot tip the result.
    Frames(4);
    EXPECT_FALSE(bird->startPlayAnim) << "placed 0.5 s after Init";
    Frames(3);
    EXPECT_TRUE(bird->startPlayAnim);
    EXPECT_EQ(Of(AnimalType::SeaTurtle_).size(), c.turtles) << "with the partner row missing the turtle has none";
    mrg.Init();
    EXPECT_EQ(Of(AnimalType::Bird_).size(), c.birds) << "no second set";
  }
}

TEST_F(TownAnimalsTest, WithoutTaggedAreasNothingIsMadeAndAFrameGateFreezesTheAnimals) {
  AnimalMrg& mrg = AnimalMrg::Instance();
  mrg.Init();
  EXPECT_TRUE(mrg.animals.empty());
  // The Init that found no areas must not block a later one: once an area exists, the second call
  // makes the birds.
  Area("Bird_ground", {16, 4, 3, 4});
  mrg.Init();
  Frames(7);
  Animal* bird = Of(AnimalType::Bird_).at(0);
  // The bird has to be in flight here. An idle bird keeps its place anyway and would pass the
  // frozen check without any gate.
  bird->ChangeAnimState(AnimState::fly_Blend);
  Frames(2);
  for (int gate = 0; gate < 2; ++gate) {
    SCOPED_TRACE(gate);
    if (gate == 0) GameViewLogicData::Instance().StageData()->StageType = StageType::Single;
    else SuccessViewLogic::isSuccessView = true;
    const engine::Vector3 before = bird->transform().position();
    Frames(5);
    EXPECT_EQ(bird->transform().position(), before) << "frozen while a level or its results are up";
    // Both gates are opened again on each pass, so the second pass tests its own gate alone and
    // neither setting is left behind for later tests.
    GameViewLogicData::Instance().StageData()->StageType = StageType::None;
    SuccessViewLogic::isSuccessView = false;
    Frames(2);
    EXPECT_NE(bird->transform().position(), before) << "and flying on afterwards";
  }
}

TEST_F(TownAnimalsTest, QuartersRunClockwiseAndSharpTurnsSkipAQuarterUnlessChosenAutomatically) {
  // The rectangle is cut at its middle into four 4 by 2 quarters, numbered from the lower left by
  // way of the upper left and upper right to the lower right.
  const Animal::QuarterSet q = Animal::Init4Area({0, 0, 8, 4});
  EXPECT_EQ(q[0], (engine::Rect{0, 0, 4, 2}));
  EXPECT_EQ(q[1], (engine::Rect{0, 2, 4, 2}));
  EXPECT_EQ(q[2], (engine::Rect{4, 2, 4, 2}));
  EXPECT_EQ(q[3], (engine::Rect{4, 0, 4, 2}));

  auto& go = engine::GameObject::Create("a");
  Animal& a = go.AddComponent<Animal>();
  // A bare Animal has no area to take its quarters from, so they are given by hand.
  a.oneRect = q[0];
  a.twoRect = q[1];
  a.threeRect = q[2];
  a.fourRect = q[3];
  struct Case {
    const char* name;
    bool clockwise, automatic;
    engine::Vector3 start;
    int rectId;
    engine::Vector3 end;
    int nextId;
  };
  // A leg ends at the centre of the chosen quarter: quarter 2 is {0, 2, 4, 2}, so its centre is
  // (2, 3). Going anticlockwise from 1 wraps round to 4. The last two cases share start and
  // quarter and differ only in the automatic flag, which switches the angle rule off.
  const std::vector<Case> cases = {
      {"clockwise from quarter 1 to 2", true, false, {2, 1, 0}, 1, {2, 3, 0}, 2},
      {"anticlockwise from 1 to 4", false, false, {2, 1, 0}, 1, {6, 1, 0}, 4},
      // From the centre of quarter 3 heading for 2 the curve would double back: quarter 3 is taken.
      {"a sharp turn skips to the next quarter", true, false, {2, 3.5f, 0}, 1, {6, 3, 0}, 3},
      {"an automatic leg keeps it", true, true, {2, 3.5f, 0}, 1, {2, 3, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a.clockwise = c.clockwise;
    a.curRectID = c.rectId;
    // The position and curRectID are both inputs of AgainFindPath, and the call overwrites
    // curRectID, so each case sets them anew. The ticker must come back as 0 for the new leg to
    // begin at its start.
    go.transform().set_position(c.start);
    a.AgainFindPath(c.automatic);
    EXPECT_EQ(a.endPoint, c.end);
    EXPECT_EQ(a.curRectID, c.nextId);
    EXPECT_FLOAT_EQ(a.ticker, 0);
  }
  // A quadratic curve with the middle argument as its control point: halfway it is 0.25 * (0, 0) +
  // 0.5 * (2, 2) + 0.25 * (4, 0) = (2, 1), so the curve bends towards the control point without
  // reaching it.
  a.GetCurvePoint({0, 0, 0}, {2, 2, 0}, {4, 0, 0}, 0.5f);
  EXPECT_EQ(a.curPoint, (engine::Vector3{2, 1, 0}));
  // x and y stay as they are and z becomes 20 * 1.732 = 34.64, the plane on which the 3D objects
  // and the airship's route lie.
  EXPECT_EQ(Animal::PosTo3DPlane({1, 2.7f, 0}), (engine::Vector3{1, 2.7f, 20 * 1.732f}));
}

TEST_F(TownAnimalsTest, ABirdCyclesPosesTakesOffWhenTappedAndLandsOnlyWhenEveryConditionHolds) {
  Area("Bird_ground", {16, 4, 3, 4});
  AnimalMrg::Instance().Init();
  Frames(7);
  auto* bird = dynamic_cast<Bird*>(Of(AnimalType::Bird_).at(0));
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(bird->transform().position(), (engine::Vector3{16, 4, 0})) << "the first vertex";
  EXPECT_EQ(Of(AnimalType::Bird_)[1]->transform().position(), (engine::Vector3{19, 4, 0})) << "the next one";
  Frames(12);
  EXPECT_EQ(bird->curAnimState, AnimState::idle_Blend);
  // idleSort gives the direction of the pose cycle: true steps up and wraps from the last pose to
  // the first, false steps down and wraps from the first to the last.
  bird->idleSort = true;
  bird->curIdleType = Bird::IdelType::idle_xiuxian;
  bird->PlayIdelAnim();
  EXPECT_EQ(bird->curIdleType, Bird::IdelType::idle_stand) << "5 wraps to 1";
  bird->idleSort = false;
  bird->PlayIdelAnim();
  EXPECT_EQ(bird->curIdleType, Bird::IdelType::idle_xiuxian);

  // A tap on its map target takes it off; another tap while departing does nothing.
  auto* target = bird->GetComponent<SimplePolygonTouchMono>();
  ASSERT_NE(target, nullptr);
  // The tap goes the way a real one does, through the scene click event, which carries the touched
  // component as a plain engine::Object pointer.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SCENE_CLICK_EVENT,
                                              engine::EventData(static_cast<const engine::Object*>(target)));
  EXPECT_EQ(bird->curAnimState, AnimState::fly_begin);
  EXPECT_EQ(bird->animator()->currentState(), 2) << "the trigger moved the animator";
  const float y0 = bird->transform().position().y;
  Frames(8);
  EXPECT_GT(bird->transform().position().y, y0) << "rising after half a second";
  Frames(3);
  EXPECT_EQ(bird->curAnimState, AnimState::fly_Blend);
  // The name is more than a label: a crab ignores a collider on layer 18 named "fly" but reacts to
  // one named "bird_1".
  EXPECT_EQ(bird->gameObject().name(), "fly");

  // Landing: each condition in turn keeps it up.
  engine::Random::Inject([] { return 0u; });  // the 4-in-40 draw passes
  bird->curPoint = {17, 5, 0};
  bird->transform().set_position({17, 5, 0});
  bird->curRectID = 3;
  EXPECT_FALSE(bird->CheckIsGround()) << "heading for quarter 3";
  // With quarter 2 all conditions hold. This is the base state from which each later step breaks
  // one condition and then restores it, so every refusal has a single cause.
  bird->curRectID = 2;
  EXPECT_TRUE(bird->CheckIsGround());
  // Only curPoint moves here and the bird's transform stays, so the ground is looked up at
  // curPoint. The area ends at x = 19.
  bird->curPoint = {25, 5, 0};
  EXPECT_FALSE(bird->CheckIsGround()) << "not over its ground layer";
  bird->curPoint = {17, 5, 0};
  auto& other = engine::GameObject::Create("post");
  other.set_layer(18);
  other.transform().set_position({17.1f, 5, 0});
  other.AddComponent<engine::CircleCollider2D>().radius = 0.05f;
  EXPECT_FALSE(bird->CheckIsGround()) << "another collider on layer 18 within 0.2";
  other.SetActive(false);
  auto& house = engine::GameObject::Create("house");
  // Put on the 3D plane through PosTo3DPlane, half a unit above the bird's point; at z = 0 it
  // would be far from where the box looks.
  house.transform().set_position(Animal::PosTo3DPlane({17, 5.5f, 0}));
  house.AddComponent<engine::BoxCollider>();
  EXPECT_FALSE(bird->CheckIsGround()) << "a 3D object within the 1-unit box";
  house.SetActive(false);
  // 4 is the lowest draw that refuses, since 0 to 3 pass.
  engine::Random::Inject([] { return 4u; });
  EXPECT_FALSE(bird->CheckIsGround()) << "the draw above 3";
  engine::Random::Inject({});
  // Called directly, ToGround lands the bird without asking the conditions again; CheckIsGround
  // has just said no. After 1.2 s the bird has its ground name back.
  bird->ToGround();
  EXPECT_EQ(bird->curAnimState, AnimState::fly_over);
  Frames(12);
  EXPECT_EQ(bird->gameObject().name(), "bird_1");
  EXPECT_EQ(bird->curAnimState, AnimState::idle_default);
}

TEST_F(TownAnimalsTest, DolphinsAreLowerTwoAtATimeSwimTheirFirstLegsInAHundredSecondsAndJump) {
  Area("Dolphin_sea", {0, -2, 30, 4});
  AnimalMrg::Instance().Init();
  Frames(7);
  const std::vector<Animal*> dolphins = Of(AnimalType::Dolphin_);
  ASSERT_EQ(dolphins.size(), 5u);
  std::vector<bool> lower;
  for (Animal* a : dolphins) lower.push_back(dynamic_cast<Dolphin*>(a)->isDown);
  // The place within the row decides: the first two of each row are lower ones. The row of two
  // gives true, true and the row of three true, true, false.
  EXPECT_EQ(lower, (std::vector<bool>{true, true, true, true, false})) << "rows of two and three";
  for (Animal* a : dolphins) EXPECT_FLOAT_EQ(a->duration, 100);
  auto* upper = dynamic_cast<Dolphin*>(dolphins[4]);
  EXPECT_TRUE(upper->clockwise);
  EXPECT_GT(upper->transform().localScale().y, 0);
  EXPECT_LT(dolphins[0]->transform().localScale().y, 0) << "a lower dolphin is mirrored";
  // Places the same animals a second time without making new ones, so the pointers in the vector
  // stay good.
  AnimalMrg::Instance().InitAnimalData();
  EXPECT_FLOAT_EQ(dolphins[0]->duration, 130) << "from the second placement on";

  Frames(25);  // active after at most 2 s
  auto* d = dynamic_cast<Dolphin*>(dolphins[0]);
  ASSERT_TRUE(d->startPlayAnim);
  d->OnClick();
  EXPECT_EQ(d->curAnimState, AnimState::fly_begin);
  // One frame lets the jump begin before the position is noted. With the 19 that follow, 2.0 s
  // have passed, just beyond the splash at 1.8 s.
  Frames(1);
  const engine::Vector3 at = d->transform().position();
  Frames(19);
  EXPECT_EQ(d->transform().position(), at) << "a jumping dolphin does not travel";
  ASSERT_NE(d->effectGO.Get(), nullptr) << "the splash after 1.8 s";
  EXPECT_TRUE(d->effectGO.Get()->activeSelf());
  d->OnClick();
  EXPECT_EQ(d->curAnimState, AnimState::fly_begin) << "a tap while jumping does nothing";
  // Now 2.8 s after the first tap but 0.8 s after the second. Being back on its leg shows that the
  // second tap did not start the jump over.
  Frames(8);
  EXPECT_EQ(d->curAnimState, AnimState::fly_Blend) << "back to the leg it was on";
}

TEST_F(TownAnimalsTest, ACrabSearchesByRaysReversesOnceAndRestsAfterTwoFailures) {
  engine::PolygonCollider2D& beach = Area("Crab_beach", {15, 2, 4, 1.5f});
  AnimalMrg::Instance().Init();
  Frames(7);
  auto* crab = dynamic_cast<Crab*>(Of(AnimalType::Crab_).at(0));
  ASSERT_NE(crab, nullptr);
  EXPECT_EQ(crab->transform().position(), (engine::Vector3{15, 2, 0})) << "vertex 0";
  EXPECT_EQ(Of(AnimalType::Crab_)[1]->transform().position(), (engine::Vector3{19, 3.5f, 0})) << "vertex 2";
  // Well inside the beach, which spans x 15 to 19 and y 2 to 3.5, so the search succeeds at once
  // and the failure count stays 0.
  crab->transform().set_position({17, 2.7f, 0});
  crab->moveDir = 1;
  crab->AgainFindPath(true);
  EXPECT_EQ(crab->rotationUseList.size(), 9u) << "inside its area every ray meets it";
  EXPECT_EQ(crab->againFindCount, 0);

  // Outside, pointing away from the area: no ray meets it; the sense is reversed and the search
  // succeeds towards the area.
  crab->transform().set_position({16, 6, 0});
  crab->moveDir = -1;
  crab->AgainFindPath(true);
  EXPECT_EQ(crab->moveDir, 1);
  EXPECT_FALSE(crab->rotationUseList.empty());
  EXPECT_LT(crab->targetDir.y, 0) << "heading back down to the beach";

  // Far away from everything: two failures in a row, then it rests.
  crab->transform().set_position({16, 30, 0});
  // Set walking first, so that the change to rest can be seen. The failure count ends at 0, which
  // gives the next search its full two tries.
  crab->ChangeAnimState(AnimState::fly_Blend);
  ExpectErrors none;
  crab->AgainFindPath(true);
  EXPECT_EQ(crab->curAnimState, AnimState::idle_Blend);
  EXPECT_EQ(crab->againFindCount, 0);
  (void)beach;
}

TEST_F(TownAnimalsTest, ACrabReactsToContactsByLayerIgnoresAFlyingBirdAndMayStopOnLeavingItsArea) {
  Area("Crab_beach", {15, 2, 4, 1.5f});
  AnimalMrg::Instance().Init();
  Frames(7);
  auto* crab = dynamic_cast<Crab*>(Of(AnimalType::Crab_).at(0));
  crab->transform().set_position({17, 2.7f, 0});
  Frames(1);
  // Puts a circle of radius 0.1 at 0.1 beside the crab, close enough to touch it. The name and the
  // layer are what the crab judges it by.
  auto contact = [&](const char* name, int layer) {
    auto& go = engine::GameObject::Create(name);
    go.set_layer(layer);
    go.transform().set_position({17.1f, 2.7f, 0});
    go.AddComponent<engine::CircleCollider2D>().radius = 0.1f;
    return &go;
  };
  crab->ChangeAnimState(AnimState::idle_Blend);
  Frames(1);
  engine::GameObject* flying = contact("fly", 18);
  Frames(1);
  EXPECT_EQ(crab->curAnimState, AnimState::idle_Blend) << "a flying bird is no obstacle";
  // Removed, with a frame in between, before the grounded bird appears, so the walk that follows
  // can be put down to that bird alone.
  engine::Destroy(flying);
  Frames(1);
  contact("bird_1", 18);
  Frames(1);
  EXPECT_EQ(crab->curAnimState, AnimState::fly_Blend) << "a bird on the ground makes it walk";

  // Leaving the area: 6 in 10 stop.
  for (uint32_t draw : {4u, 3u}) {
    SCOPED_TRACE(draw);
    crab->ChangeAnimState(AnimState::fly_Blend);
    // A frame inside the area comes first, so the next move, to 1.5 units above its upper edge,
    // counts as leaving. The fixed draw is set just for that frame.
    crab->transform().set_position({17, 2.7f, 0});
    Frames(1);
    engine::Random::Inject([draw] { return draw; });
    crab->transform().set_position({17, 5, 0});
    Frames(1);
    engine::Random::Inject({});
    EXPECT_EQ(crab->curAnimState == AnimState::idle_Blend, draw > 3);
  }
}

TEST_F(TownAnimalsTest, ATurtlePairShowsOneAndSwapsWhenTheVisibleOneFindsNoWay) {
  Row(2, AnimalType::SeaTurtle_, 0);  // makes none itself, but is the partner row
  Area("SeaTurtle_sand", {12, 2.5f, 3, 1});
  AnimalMrg::Instance().Init();
  // Init makes the first turtle; its partner joins the list with the delayed placement, which is
  // why it comes second in the vector.
  EXPECT_EQ(Of(AnimalType::SeaTurtle_).size(), 1u);
  Frames(7);
  std::vector<Animal*> turtles = Of(AnimalType::SeaTurtle_);
  ASSERT_EQ(turtles.size(), 2u);
  auto* first = dynamic_cast<SeaTurtle*>(turtles[0]);
  auto* partner = dynamic_cast<SeaTurtle*>(turtles[1]);
  ASSERT_EQ(first->SeaTurtleElse.Get(), partner);
  EXPECT_EQ(partner->SeaTurtleElse.Get(), first);
  EXPECT_FALSE(partner->isCanInit);
  EXPECT_EQ(partner->gameObject().name(), "SeaTurtle_1_0_else");
  EXPECT_TRUE(first->isRender);
  EXPECT_FALSE(partner->isRender);
  EXPECT_EQ(partner->transform().position(), Animal::hideVector);
  // Far above the area, so the search fails. The partner then takes over at this very spot,
  // already walking, and the first turtle goes to hideVector.
  first->transform().set_position({13, 40, 0});  // no way on from here
  first->AgainFindPath(true);
  EXPECT_FALSE(first->isRender);
  EXPECT_TRUE(partner->isRender);
  EXPECT_EQ(partner->transform().position(), (engine::Vector3{13, 40, 0}));
  EXPECT_EQ(first->transform().position(), Animal::hideVector);
  EXPECT_EQ(partner->curAnimState, AnimState::fly_Blend);
}

TEST_F(TownAnimalsTest, ATownSwitchHidesEveryAnimalAndRestartsTheCrabPlacement) {
  AllAreas();
  AnimalMrg::Instance().Init();
  Frames(7);
  // The animals stay in the list. They are moved to hideVector and stopped, not destroyed.
  AnimalMrg::Instance().ResetData();
  for (const auto& h : AnimalMrg::Instance().animals) {
    EXPECT_EQ(h.Get()->transform().position(), Animal::hideVector);
    EXPECT_FALSE(h.Get()->startPlayAnim);
  }
  // The index is static and shared by the crabs, so without the reset the next placement would not
  // begin at vertex 0.
  EXPECT_EQ(Crab::curPointIndex, 0);
}

TEST_F(TownAnimalsTest, TheAirshipStartsAtItsLastRoutePointHeadsForTheFirstAndStepsOnePointPerPass) {
  // The ship is not handed the polygon. It finds its route in the tree, where its holder and the
  // route's point are siblings under Route.
  auto& root = engine::GameObject::Create("Route");
  auto& point = engine::GameObject::Create("point");
  point.SetParent(&root, false);
  auto& poly = point.AddComponent<engine::PolygonCollider2D>();
  poly.points = {{4, 0}, {4, 3}, {0, 3}, {0, 0}};
  auto& holder = engine::GameObject::Create("Holder");
  holder.SetParent(&root, false);
  auto& shipGo = engine::GameObject::Create("Ship");
  shipGo.SetParent(&holder, false);
  AirShip& ship = shipGo.AddComponent<AirShip>();
  ship.slotId = 2002;
  ship.rotationSpeed = 90;
  ship.moveSpeed = 1;
  Step(1, 0.1f);
  ASSERT_EQ(ship.pathList.size(), 4u);
  EXPECT_EQ(ship.pathList[3], Animal::PosTo3DPlane({0, 0, 0}));
  EXPECT_FALSE(ship.isPlay) << "its slot has no record";
  EXPECT_EQ(shipGo.transform().position(), ship.pathList[3]);

  // With isPlay false the test drives the ship by hand. The first leg runs from the last point (0,
  // 0) to point 0 at (4, 0), so x must grow.
  ship.Move(0.1f);
  EXPECT_EQ(ship.curPathIndex, 0) << "the first leg heads for point 0";
  EXPECT_GT(shipGo.transform().position().x, 0);
  int legs = 0, last = ship.curPathIndex;
  // 60 steps of 0.1 s at speed 1 allow up to 6 units, enough to finish the 4-unit first leg. The
  // index wraps from 3 to 0.
  for (int i = 0; i < 60; ++i) {
    ship.Move(0.1f);
    if (ship.curPathIndex != last) {
      ++legs;
      EXPECT_EQ(ship.curPathIndex, (last + 1) % 4) << "one point per pass";
      last = ship.curPathIndex;
    }
  }
  EXPECT_GE(legs, 1);

  TownSlotVO slot;
  slot.id = 2002;
  // An empty command is enough, as the check is that the record has one. It is saved before the
  // second ship's first step, where isPlay is set.
  slot.cmdData.push_back({});
  ObjectManager::GetInstance().townModel->SaveSlot(2002, slot);
  auto& again = engine::GameObject::Create("Ship2");
  again.SetParent(&holder, false);
  AirShip& flying = again.AddComponent<AirShip>();
  flying.slotId = 2002;
  Step(1, 0.1f);
  EXPECT_TRUE(flying.isPlay) << "a slot record with a display command";
}

// The map is drawn flat and the ship's picture is a side view (nose towards +x, the gondola below): round
// its whole loop it stays upright, its nose turned left or right to where it heads, on the up and down
// legs too (turned to the heading there it would stand on its nose with the gondola on its side).
TEST_F(TownAnimalsTest, TheAirshipsPictureStaysUprightAndFacesLeftOrRightRoundItsLoop) {
  TownSlotVO slot;
  slot.id = 2002;
  slot.cmdData.push_back({});
  ObjectManager::GetInstance().townModel->SaveSlot(2002, slot);
  auto& root = engine::GameObject::Create("Route");
  auto& point = engine::GameObject::Create("point");
  point.SetParent(&root, false);
  point.AddComponent<engine::PolygonCollider2D>().points = {{4, 0}, {4, 3}, {0, 3}, {0, 0}};
  auto& holder = engine::GameObject::Create("Holder");
  holder.SetParent(&root, false);
  auto& shipGo = engine::GameObject::Create("Ship");
  shipGo.SetParent(&holder, false);
  // The picture sits on a child, so the ship itself can turn to its heading while the child stays
  // upright.
  auto& look = engine::GameObject::Create("Look");
  look.SetParent(&shipGo, false);
  auto& picture = look.AddComponent<engine::SpriteRenderer>();
  AirShip& ship = shipGo.AddComponent<AirShip>();
  ship.slotId = 2002;
  ship.rotationSpeed = 90;
  ship.moveSpeed = 1;
  int right = 0, left = 0, upOrDown = 0;
  // The loop is 4 + 3 + 4 + 3 = 14 units, 14 s at speed 1. 26 s leaves room for four quarter turns
  // of 1 s each at 90 degrees per second.
  for (int i = 0; i < 260; ++i) {
    Step(1, 0.1f);
    ASSERT_TRUE(ship.isPlay);
    const engine::Vector3 heading = shipGo.transform().right();
    // The heading's length within the map plane, so the limits below are shares of it: 0.7 is
    // about 45 degrees from level and 0.05 about 3 degrees from upright. Headings in between
    // belong to a turn and are checked for tilt alone.
    const float across = std::hypot(heading.x, heading.y);
    // Measures the whole world rotation, so facing left by turning the picture half round would
    // fail too; it has to be done with flipX.
    const float tilt = engine::Quaternion::Angle(look.transform().rotation(), engine::Quaternion::identity());
    EXPECT_LT(tilt, 0.5f) << "frame " << i << ": the picture is turned by " << tilt << " degrees";
    if (heading.x > 0.7f * across) {
      ++right;
      EXPECT_FALSE(picture.flipX) << "frame " << i << ": heading right, the nose points right";
    } else if (heading.x < -0.7f * across) {
      ++left;
      EXPECT_TRUE(picture.flipX) << "frame " << i << ": heading left, the nose points left";
    } else if (std::abs(heading.x) < 0.05f * across) {
      ++upOrDown;
    }
  }
  // The checks in the loop run only for headings that occur, so these counts make sure each
  // direction was really met.
  EXPECT_GT(right, 0);
  EXPECT_GT(left, 0);
  EXPECT_GT(upOrDown, 0) << "the loop has up and down legs";
}

}  // namespace
}  // namespace yelvo::test
