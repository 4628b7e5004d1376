/*
 * Drives the town map controller over small JSON layouts and checks what it leaves in the scene,
 * the town model and the slot manager. The table tests load the rows alone; the others go through
 * Build, which loads the tables, starts the town model, creates the map and then collects the slot
 * anchors. The controller, the model and the event bus are shared instances, so a test sets the
 * loading fields and flags it relies on before it acts. The loading tests call Update by hand, one
 * call standing for one frame.
 */
#include <gtest/gtest.h>

#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/TownMapAreaTag.h"
#include "town/TownMarkPlacement.h"
#include "engine/render/Renderer.h"
#include "town/TownMap_Active.h"
#include "town/TownMapTest.h"

namespace yelvo::test {
namespace {

class TownMapCtrlTest : public TownMapTest {};

TEST_F(TownMapCtrlTest, MapPartNamesBothWays) {
  struct Case {
    int map, area;
    int part;
  };
  // In town 2 the value is map * 10 + area up to area 7 (2, 7 gives 27) and map * 100 + area from
  // area 8 (2, 8 gives 208). Pairs without a part, such as 1/9 or 3/0, give 0.
  const Case cases[] = {{1, 0, 10}, {1, 6, 16}, {2, 0, 20}, {2, 7, 27}, {2, 8, 208}, {2, 11, 211}, {1, 9, 0}, {3, 0, 0}, {2, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + "/" + std::to_string(c.area));
    EXPECT_EQ(static_cast<int>(TownMapCtrl::GetMapNameByMapIDAreaID(c.map, c.area)), c.part);
    // Part 0 has no map and area to split back into. For the others the base must match the scale
    // used above: 208 needs 100 (208 / 100 = 2, 208 % 100 = 8), while 27 needs 10.
    if (c.part == 0) continue;
    const int b = TownMapCtrl::GetMapPartNameBasicNum(c.part);
    EXPECT_EQ(c.part / b, c.map);
    EXPECT_EQ(c.part % b, c.area);
  }
  LoadTown();
  // Starts at -1 so that the 0 expected for the base part can only come from the call.
  int area = -1;
  EXPECT_EQ(TownMapCtrl::GetMapPartNameByEnum(MapPartName::R1_Part, area), "TownMap_1");
  EXPECT_EQ(area, 0);
  EXPECT_EQ(TownMapCtrl::GetMapPartNameByEnum(MapPartName::R2_Hall, area), "TownMap_2_area_2");
  EXPECT_EQ(area, 2);
  EXPECT_EQ(TownMapCtrl::GetMapPartNameByEnum(MapPartName::R2_KTV, area), std::nullopt) << "no row";
  EXPECT_EQ(TownMapCtrl::GetMapPartNameByEnum(MapPartName::None, area), std::nullopt);
  // The out parameter held 2 after R2_Hall, so a 0 here shows that a failed look-up resets it and
  // does not leave the previous area behind.
  EXPECT_EQ(area, 0);
  EXPECT_EQ(TownMapCtrl::GetAiAreaIDByMapPartName("TownMap_2_area_11"), 2011);
  EXPECT_EQ(TownMapCtrl::GetMapIDByMapPartName("TownMap_2_area_11"), 2);
  EXPECT_EQ(TownMapCtrl::GetAiAreaIDByMapPartName(""), -1);
}

TEST_F(TownMapCtrlTest, LookUpsOverTheTable) {
  LoadTown();
  // GetTownMapAreaByAreaID(0, 2) below falls back to this town, so it has to be set before the
  // look-ups.
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;
  ASSERT_NE(TownMapCtrl::GetTownMapAreaListByMapID(2), nullptr);
  EXPECT_EQ(TownMapCtrl::GetTownMapAreaListByMapID(2)->size(), 3u);
  EXPECT_EQ(TownMapCtrl::GetTownMapAreaListByMapID(9), nullptr);
  EXPECT_EQ(TownMapCtrl::GetTownMapAreaListByMapName("TownMap_1")->size(), 2u);
  EXPECT_EQ(TownMapCtrl::GetValidAreadListByMapID(1)->size(), 1u) << "the last row without prosperity is left out";
  EXPECT_EQ(TownMapCtrl::GetValidAreadListByMapID(2)->size(), 3u);
  EXPECT_EQ(TownMapCtrl::GetAiAreaIDArrayByMapID(2), (std::vector<int>{201, 202}));
  EXPECT_EQ(TownMapCtrl::GetMapIDByAiAreaID(202), 2);
  EXPECT_EQ(TownMapCtrl::GetMapIDByAiAreaID(999), -1);
  EXPECT_EQ(TownMapCtrl::GetTownMapAreaByAiAreaID(101)->areaID, 1);
  EXPECT_EQ(TownMapCtrl::GetTownMapAreaByAreaID(0, 2)->aiAreaID, 202) << "map below 1: the current map";
  EXPECT_EQ(TownMapCtrl::GetTownMapAreaByMapPartName(2, MapPartName::R2_Hall)->areaID, 2);
  EXPECT_EQ(TownMapCtrl::GetTownMapAreaByAreaName(1, "TownMap_1_area_1")->aiAreaID, 101);
  EXPECT_EQ(TownMapCtrl::GetNewTownIDByMapID(), 1);
  EXPECT_EQ(TownMapCtrl::GetTownMapDic().get(2)->front()->GetCameraMoveRect(), (engine::Rect{0, 0, 32.7f, 22}));

  // The list is static and would carry ids from one test to the next, so it is emptied before and
  // after its use here.
  TownMapCtrl::loading_activityList.clear();
  EXPECT_EQ(TownMapCtrl::GetOpenActivity(), std::nullopt);
  // Four additions leave two ids: 105 does not appear in the text and the second 1 is not
  // repeated. Each id is followed by its own semicolon, the last one too.
  TownMapCtrl::AddOpenActivity(105, true);
  TownMapCtrl::AddOpenActivity(1, true);
  TownMapCtrl::AddOpenActivity(1, true);
  TownMapCtrl::AddOpenActivity(3, true);
  EXPECT_EQ(TownMapCtrl::GetOpenActivity(), "1;3;");
  TownMapCtrl::AddOpenActivity(1, false);
  EXPECT_EQ(TownMapCtrl::GetOpenActivity(), "3;");
  TownMapCtrl::loading_activityList.clear();
}

TEST_F(TownMapCtrlTest, CameraRectangleText) {
  struct Case {
    const char* text;
    engine::Rect rect;
    int errors;
  };
  // Empty pieces between semicolons are skipped, so ";1;2;;3;4;" still yields four numbers. Three
  // numbers, or a piece that is no number, give an empty rectangle and one logged error; an empty
  // text gives the same rectangle without an error.
  const Case cases[] = {{"0;0;32.7;22", {0, 0, 32.7f, 22}, 0}, {";1;2;;3;4;", {1, 2, 3, 4}, 0},
                        {"1;2;3", {}, 1}, {"1;2;x;4", {}, 1}, {"", {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ITownMapArea row;
    row.cameraMoveRect = c.text;
    ExpectErrors errors;
    EXPECT_EQ(row.GetCameraMoveRect(), c.rect);
    EXPECT_EQ(errors.Count(), c.errors);
  }
  ITownMapArea row;
  row.id = 2;
  row.areaID = 3;
  EXPECT_EQ(row.GetAreaName(), "TownMap_2_area_3");
  EXPECT_EQ(row.GetMapName(), "TownMap_2");
}

TEST_F(TownMapCtrlTest, BuildingAMapRecordsItsPartAndIndexesLocks) {
  Build(2);
  ASSERT_NE(Map().GetCurTownMapGameObjectByTownID(), nullptr);
  EXPECT_EQ(Map().GetCurTownMapGameObjectByTownID()->name(), "TownMap_2");
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
  // The layout is called plain "TownMap_2", but building it records the base part under area 0.
  EXPECT_EQ(*Town().GetMapPartsByTownID(2), (std::vector<TKV>{{"TownMap_2_area_0", 0}}));
  // The sign's layout field holds part number 22, while the index key is the area alone: 22 % 10 =
  // 2.
  ASSERT_EQ(Map().simpleTouchMonoDic.size(), 1u);
  EXPECT_EQ(Map().simpleTouchMonoDic.begin()->first, 2) << "keyed by area number";
  EXPECT_NE(Slots().GetSlotTransformBySlotID(2001), nullptr) << "the big map's own area has its anchors";
  // The anchor of slot 2002 sits in the separate template "TownMap_2_area_2", which is loaded when
  // that area is opened.
  EXPECT_EQ(Slots().GetSlotTransformBySlotID(2002), nullptr) << "area 2 is not open";
}

// A locked area's sign stands shown with its label: what is drawn over the town (a toast) keeps off the
// whole of it, the label's screen area too, and off nothing once the sign is put away.
TEST_F(TownMapCtrlTest, ALockSignShowsItsScreenAreaWithItsLabel) {
  engine::Camera& cam = *MakeTownCamera().m_camera();
  Build(2);
  Step(2);
  SimplePolygonTouchMono* sign = Map().simpleTouchMonoDic.begin()->second.Get();
  ASSERT_NE(sign, nullptr);
  engine::Renderer* label = sign->transform().Find("Label")->GetComponent<engine::Renderer>();
  ASSERT_NE(label, nullptr);
  const engine::Bounds drawn = label->bounds();
  // Both corners are projected, and the comparisons below take the smaller and larger value of
  // each axis, so they do not depend on which corner lands lower on the screen.
  const engine::Vector3 lo = cam.WorldToScreenPoint(drawn.min()), hi = cam.WorldToScreenPoint(drawn.max());
  const std::vector<engine::Rect> areas = TownMarkPlacement::ShownScreenAreas(TownMarkPlacement::Order::LockSign);
  ASSERT_EQ(areas.size(), 1u);
  // The reported area may be larger than the label but not smaller; half a pixel of slack absorbs
  // rounding in the projection.
  EXPECT_LE(areas[0].xMin(), std::min(lo.x, hi.x) + 0.5f);
  EXPECT_GE(areas[0].xMax(), std::max(lo.x, hi.x) - 0.5f);
  EXPECT_LE(areas[0].yMin(), std::min(lo.y, hi.y) + 0.5f);
  EXPECT_GE(areas[0].yMax(), std::max(lo.y, hi.y) - 0.5f);
  EXPECT_GT(areas[0].width, 1);
  // Areas are kept apart by order, so a shown lock sign must not turn up under the slot buttons.
  EXPECT_TRUE(TownMarkPlacement::ShownScreenAreas(TownMarkPlacement::Order::SlotButton).empty());
  sign->gameObject().SetActive(false);
  Step(2);
  EXPECT_TRUE(TownMarkPlacement::ShownScreenAreas(TownMarkPlacement::Order::LockSign).empty());
}

TEST_F(TownMapCtrlTest, CreatingAreas) {
  Build(2);
  engine::GameObject* big = Map().GetCurTownMapGameObjectByTownID();
  auto tagActive = [&](const char* name) { return big->Find(name)->activeSelf(); };
  {
    SCOPED_TRACE("default-unlocked: no object, its placeholders go");
    // Area 1 is part of the big map's own layout, so there is no object to create and the result
    // is null even though the call did its work.
    EXPECT_EQ(Map().CheckAreaIsCreaetAndCreate(2, "TownMap_2_area_1", 1, true), nullptr);
    EXPECT_FALSE(tagActive("Tag_1"));
  }
  {
    SCOPED_TRACE("missing row");
    ExpectErrors errors;
    EXPECT_EQ(Map().CheckAreaIsCreaetAndCreate(2, "TownMap_2_area_9", 9, true), nullptr);
    EXPECT_EQ(errors.Count(), 1);
  }
  {
    SCOPED_TRACE("waiting for the downloadable assets");
    // This changes the loaded row itself, so the later call for area 2 still sees an area that
    // depends on downloaded assets.
    TownMapCtrl::GetTownMapAreaByAreaID(2, 2)->hotUpdateArea = 1;
    auto& statics = StaticDataManager::GetInstance();
    statics.IsLoadFinish(false);
    statics.isLoadFinish = false;
    int called = 0;
    EXPECT_EQ(Map().CheckAreaIsCreaetAndCreate(2, "TownMap_2_area_2", 2, true, [&] { ++called; }), nullptr);
    // The callback runs although nothing was created, so a caller waiting for it is not left
    // hanging. The lock stays shown and the row stays locked.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(TownMapCtrl::GetTownMapAreaByAreaID(2, 2)->isUnLock);
    EXPECT_TRUE(big->Find("Lock_2")->activeSelf());
    // With the flag set again, the same request further down goes through.
    statics.isLoadFinish = true;
  }
  engine::GameObject* area = Map().CheckAreaIsCreaetAndCreate(2, "TownMap_2_area_2", 2, true);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->parent(), big);
  EXPECT_EQ(area->GetSiblingIndex(), 1) << "placed at its area number - 1";
  EXPECT_FALSE(big->Find("Lock_2")->activeSelf());
  EXPECT_FALSE(tagActive("Tag_2"));
  EXPECT_TRUE(Town().AreaIsOpen("TownMap_2_area_2"));
  // Null therefore covers an open area as well as a failed one; the result alone does not tell a
  // caller which it was.
  EXPECT_EQ(Map().CheckAreaIsCreaetAndCreate(2, "TownMap_2_area_2", 2, true), nullptr) << "already open";
}

TEST_F(TownMapCtrlTest, OpeningAPartForASlot) {
  Build(2);
  int finished = 0;
  // Slot 2001 lies in area 1 and slot 2002 in area 2. The part is returned whether or not anything
  // had to be opened, and a slot without a known part gives None.
  EXPECT_EQ(Map().GOOpenTownMapAreaBySlotID(2001, false, [&] { ++finished; }), MapPartName::R2_Lobby);
  EXPECT_EQ(finished, 0) << "an open area calls nothing";
  EXPECT_EQ(Map().GOOpenTownMapAreaBySlotID(2002, true, [&] { ++finished; }), MapPartName::R2_Hall);
  EXPECT_EQ(finished, 1);
  EXPECT_NE(Slots().GetSlotTransformBySlotID(2002), nullptr) << "the new area's anchors are collected";
  EXPECT_EQ(Map().GOOpenTownMapAreaBySlotID(4242, false), MapPartName::None);
}

// A lock sign's unlock: the camera goes to it, its effect shows while its clip plays, then the effect
// goes and the sign's area opens.
TEST_F(TownMapCtrlTest, TheUnlockAnimationOfALockSignOpensItsArea) {
  Build(2);
  MakeTownCamera();
  engine::GameObject* big = Map().GetCurTownMapGameObjectByTownID();
  auto* lock = big->Find("Lock_2")->GetComponent<SimplePolygonTouchMono>();
  ASSERT_NE(lock, nullptr);
  // The effect is added as a child of the sign, so the count is taken before the animation starts.
  const size_t children = lock->gameObject().children().size();
  // Timers and scene advance separately, so each tick moves the time manager by 0.1 s and then
  // steps the engine once.
  auto tick = [](int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(0.1f);
      Step(1);
    }
  };
  Map().PlayAreaUnLockAnim(lock);
  EXPECT_EQ(big->Find("TownMap_2_area_2"), nullptr);
  // Six ticks make 0.6 s, when the effect is still up; five more reach 1.1 s, by which time it is
  // gone and the area is built.
  tick(6);
  EXPECT_EQ(lock->gameObject().children().size(), children + 1) << "the effect while the clip plays";
  EXPECT_EQ(lock->GetComponent<engine::Animation>()->clip, "areaLock_begin_ani");
  tick(5);
  EXPECT_EQ(lock->gameObject().children().size(), children);
  EXPECT_NE(big->Find("TownMap_2_area_2"), nullptr) << "the area opened";
  // A null sign has to be ignored without a crash.
  Map().PlayAreaUnLockAnim(nullptr);
}

TEST_F(TownMapCtrlTest, LockSignsHideDuringAStory) {
  Build(2);
  engine::GameObject* lock = Map().GetCurTownMapGameObjectByTownID()->Find("Lock_2");
  auto& bus = Orv::EventManager::Instance();
  // No step is taken between the dispatch and the check: the signs have to react within the event
  // call itself.
  bus.DispatchEvent(UserEventType::START_STORY);
  EXPECT_FALSE(lock->activeSelf());
  bus.DispatchEvent(UserEventType::END_STORY);
  EXPECT_TRUE(lock->activeSelf());
}

// The switch takes 1 + A + 1 + P + ceil(S / 8) + 1 steps, one a frame, raising its progress each step.
TEST_F(TownMapCtrlTest, TheSwitchStepsOneAFrame) {
  Build(2);
  // Recording the part does not build it. OpenMapPart then creates the area, which gives the
  // switch one old area to take down.
  Town().SaveMapPartsByTownID(2, "TownMap_2_area_2", 2, true);
  Map().OpenMapPart({MapPartName::R2_Hall});
  ASSERT_EQ(Map().loading_openAllArea.size(), 1u) << "one old area";
  Town().SaveMapPartsByTownID(1, "TownMap_1_area_0", 0, true);
  Town().SaveMapPartsByTownID(1, "TownMap_1_area_1", 1, true);
  Events progress({static_cast<int>(UserEventType::SWITCH_MAP_LOADING_EVENT)});
  auto& map = Map();
  map.loading_curPer = -1000;
  map.loading_startLoading = true;
  map.loading_BigMap = true;
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  std::vector<size_t> perFrame;
  // Ten frames are three more than the switch needs, to show that nothing is raised after it ends.
  for (int frame = 0; frame < 10; ++frame) {
    map.Update(0.02f);
    perFrame.push_back(progress.seen.size());
  }
  const std::string e = std::to_string(static_cast<int>(UserEventType::SWITCH_MAP_LOADING_EVENT)) + ":";
  EXPECT_EQ(progress.seen, (std::vector<std::string>{e + "0.01", e + "0.02", e + "0.03", e + "0.04", e + "1.25", e + "1"}))
      << "old area, big map, two parts, one slot frame (5 / 4: above 1 before the end), the end";
  // One old area, two new parts and one slot frame give 1 + 1 + 1 + 2 + 1 + 1 = 7 frames. The
  // first raises nothing, the next six raise one event each and the last three add none.
  EXPECT_EQ(perFrame, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 6, 6, 6}));
  EXPECT_FALSE(map.loading_startLoading);
  EXPECT_EQ(map.GetCurTownMapGameObjectByTownID()->name(), "TownMap_1");
  EXPECT_NE(Slots().GetSlotTransformBySlotID(1001), nullptr);
  EXPECT_EQ(Slots().GetSlotTransformBySlotID(2001), nullptr) << "anchors follow the map";
}

TEST_F(TownMapCtrlTest, TwentySlotsTakeThreeFrames) {
  LoadTown();
  Town().InitModel();
  auto& map = Map();
  map.loading_startLoading = true;
  map.loading_BigMap = false;
  map.loading_curPer = 1;
  // Only the number of ids matters here. They are taken eight a frame, so 20 need 8 + 8 + 4, three
  // frames.
  map.loading_slotIDList = std::vector<int>(20, 4242);
  // Integer division makes this 1 + 2 = 3. The counter starts at 1 and is raised before each
  // report, giving 2 / 3, 3 / 3 and 4 / 3, and the closing frame reports a plain 1.
  map.loading_totalLoadCount = 1 + 20 / 8;
  Events progress({static_cast<int>(UserEventType::SWITCH_MAP_LOADING_EVENT)});
  for (int i = 0; i < 4; ++i) map.Update(0.02f);
  const std::string e = std::to_string(static_cast<int>(UserEventType::SWITCH_MAP_LOADING_EVENT)) + ":";
  EXPECT_EQ(progress.seen, (std::vector<std::string>{e + "0.6666667", e + "1", e + "1.3333334", e + "1"}));
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(TownMapCtrlTest, EventTypesSwapTheMarkedLooks) {
  Build(2);
  engine::GameObject* anchor = Slots().GetSlotTransformBySlotID(2001);
  engine::GameObject& show = engine::GameObject::Create("Snow");
  auto& active = engine::GameObject::Create("Switcher").AddComponent<TownMap_Active>();
  active.activeNumber = 7;
  active.normalNumber = 0;
  active.activeList = {anchor};
  active.activeGOShowList = {ActiveEntity{CosplayChooseType::Christmas, &show}};
  // The component collects the names of its anchors during this step, so the list has to be filled
  // before it.
  Step(1);
  EXPECT_EQ(active.nameArray, std::vector<std::string>{"r2_cafe__"});
  auto& bus = Orv::EventManager::Instance();
  // The anchor is named "pos_r2_cafe_": its looks are "r2_cafe_" + "_" + number.
  Layout("r2_cafe__7", Look("x", false));
  Layout("r2_cafe__0", Look("y", false));
  Index();
  bus.DispatchEvent(UserEventType::TOWNMAP_ACTIVE_HANDLE, static_cast<int>(CosplayChooseType::Christmas));
  EXPECT_TRUE(show.activeSelf());
  // The layout gives this anchor a child named Plot, so a single child shows that the new look
  // takes the place of what stood there.
  ASSERT_EQ(anchor->childCount(), 1u);
  EXPECT_EQ(anchor->GetChild(0)->name(), "r2_cafe__7");
  // Renaming marks the object: had the repeated event built the look again, the name would be back
  // to "r2_cafe__7".
  anchor->GetChild(0)->set_name("kept");
  bus.DispatchEvent(UserEventType::TOWNMAP_ACTIVE_HANDLE, static_cast<int>(CosplayChooseType::Christmas));
  EXPECT_EQ(anchor->GetChild(0)->name(), "kept") << "the same type does nothing";
  bus.DispatchEvent(UserEventType::TOWNMAP_ACTIVE_HANDLE, 0);
  EXPECT_FALSE(show.activeSelf());
  EXPECT_EQ(anchor->GetChild(0)->name(), "r2_cafe__0");
}

}  // namespace
}  // namespace yelvo::test
