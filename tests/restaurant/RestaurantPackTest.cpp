// The shipped restaurant tables: the towns' walking graphs, the NPC rows, the staff slots and the order
// dialogues fit together.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "boot/res/ResMgr.h"
#include "characters/ICharacterAiActionItem.h"
#include "core/CoreTest.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "player/INpcAiLangVO.h"
#include "player/LocalizedLang.h"
#include "restaurant/INPCEmployShopVO.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/IOrderDialog.h"
#include "restaurant/TownWayPointManager.h"
#include "town/ITownMapPathPoint.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/TownModel.h"
#include "town/TownVO.h"
#include "town/TownMapCtrl.h"

namespace yelvo::test {
namespace {

class RestaurantPackTest : public CoreTest {
 protected:
  void TearDown() override {
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 0;
    CoreTest::TearDown();
  }
};

TEST_F(RestaurantPackTest, EachTownsGraphIsWalkableAndComplete) {
  ResMgr::Instance().Init();
  StaticDataManager::GetInstance().LoadAllStaticData();
  StoryDataManager& story = StoryDataManager::GetInstance();
  TownWayPointManager& graph = TownWayPointManager::Instance();
  struct Case {
    int town;
    std::vector<int> areas;    // the town's areas, every one of its map
    std::vector<int> stocked;  // those the pack gives points
  } cases[] = {{1, {101, 102, 103, 104, 105, 106, 107, 108}, {101, 102, 103}},
               {2, {201, 202, 203, 204, 205, 206, 207, 208, 209}, {201, 202, 203, 206}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.town);
    story.LoadSlotJsonDataByTownID(c.town);
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = c.town;
    const int warnings = engine::Debug::WarningCount();
    graph.Init();
    EXPECT_EQ(engine::Debug::WarningCount(), warnings) << "every link names a point";
    EXPECT_EQ(graph.AreaIdList(), c.areas);
    ASSERT_NE(graph.GetPointsByType(1), nullptr);
    EXPECT_EQ(graph.GetPointsByType(1)->size(), 2u) << "born points";
    for (int area : c.stocked) {
      SCOPED_TRACE(area);
      for (int type : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18}) {
        if (type == 18 && area == 103) continue;  // the pack's one event area without an event bubble
        const auto* list = graph.GetAllPointByType(area, type);
        EXPECT_TRUE(list && !list->empty()) << "type " << type;
      }
      // A guest's road: born point, door, seat, and back; exact (far below the search's bound).
      const int born = graph.GetPointsByType(1)->front()->id;
      for (int seat : *graph.GetAllPointByType(area, 5)) {
        EXPECT_FALSE(graph.GetPathByWayPointID(born, seat).empty());
        EXPECT_FALSE(graph.GetPathByWayPointID(seat, born).empty());
      }
      // Seats of a group have their order point.
      const auto* seats = graph.GetAllPointByType(area, 5);
      EXPECT_NE(graph.GetRecentlyPointByPointIdAndType(area, 11, seats->front()), -1);
    }
    EXPECT_EQ(engine::Debug::WarningCount(), warnings);
  }
}

// A scene event's marker stands on its event point; a slot's build sign stands just over the slot's anchor,
// where the slot's own way point lies, and a hire bubble on its staff slot's point. A marker within a sign's
// reach takes the tap meant for the sign or the bubble.
TEST_F(RestaurantPackTest, NoSceneEventMarkerStandsOnASlotsBuildSign) {
  constexpr int kEventPoint = 18;
  constexpr int kStaffSlotPoint = 14;
  constexpr float kSignReach = 0.9f;
  ResMgr::Instance().Init();
  StaticDataManager::GetInstance().LoadAllStaticData();
  TownWayPointManager& graph = TownWayPointManager::Instance();
  for (int town : {1, 2}) {
    SCOPED_TRACE(town);
    StoryDataManager::GetInstance().LoadSlotJsonDataByTownID(town);
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = town;
    graph.Init();
    std::vector<const ITownMapPathPoint*> anchors, events;
    for (const ITownMapPathPoint& p : graph.Points()) {
      // A staff slot's point carries its hire bubble, tapped as well.
      if (p.SlotId != 0 && (p.ActionType.empty() || p.ActionType.front() == kStaffSlotPoint)) anchors.push_back(&p);
      if (!p.ActionType.empty() && p.ActionType.front() == kEventPoint) events.push_back(&p);
    }
    ASSERT_GT(anchors.size(), 10u);
    ASSERT_FALSE(events.empty());
    for (const ITownMapPathPoint* e : events)
      for (const ITownMapPathPoint* a : anchors)
        EXPECT_GE(std::hypot(e->Point.x - a->Point.x, e->Point.y - a->Point.y), kSignReach)
            << "event point " << e->id << " lies on slot " << a->SlotId << "'s sign or bubble";
  }
}

// A scene event's bubble floats over its event point (its background stands on the point's canvas spot,
// 59 px up in the bubble's layout); at the town's opening zoom (orthographic size 5.68 over the 1136 px
// high canvas) a canvas pixel is 0.01 units. The bubble hangs over no slot's drawing in any of its looks,
// or it reads as a flower on the bakery's wall; nor over a slot's skin or to-task button (the star disc
// over a slot with a task), where the two read as one mark.
TEST_F(RestaurantPackTest, NoSceneEventBubbleHangsOverABuildingsDrawing) {
  constexpr int kEventPoint = 18;
  constexpr float kUnitsPerCanvasPx = 0.01f;
  constexpr float kButtonRoom = 0.03f;  // 3 canvas pixels
  const std::string data = YELVO_SOURCE_DIR "/data/";
  struct Box {
    float left, bottom, right, top;
    bool Meets(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    Box Joined(const Box& o) const {
      return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
    }
  };
  const auto json = [](const std::string& path) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(path, text)) << path;
    return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
  };
  // A picture's drawn part as shares of its width and height, (0, 0) its lower left corner (pixel row 0).
  std::map<std::string, std::optional<Box>> drawnParts;
  const auto drawnPart = [&](const std::string& path) -> std::optional<Box> {
    if (auto it = drawnParts.find(path); it != drawnParts.end()) return it->second;
    std::optional<Box> out;
    if (auto p = engine::Texture2D::FromFile(path)) {
      for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x)
          if (p->GetPixel32(x, y).a > 0) {
            const Box px{float(x) / p->width, float(y) / p->height, float(x + 1) / p->width, float(y + 1) / p->height};
            out = out ? out->Joined(px) : px;
          }
    }
    return drawnParts[path] = out;
  };
  // The bubble round its point.
  const nlohmann::json layout = json(data + "Prefab/Town/SceneEventBubble.json");
  std::optional<Box> bubble;
  for (const auto& child : layout.value("children", nlohmann::json::array())) {
    if (child.value("name", "") != "Bubble_bg") continue;
    const auto& r = child.at("rect");
    const float w = r.at("size")[0], h = r.at("size")[1];
    const float left = r.at("pos")[0].get<float>() - w * r.value("pivot", std::vector<float>{0.5f, 0.5f})[0];
    const float bottom = r.at("pos")[1].get<float>() - h * r.value("pivot", std::vector<float>{0.5f, 0.5f})[1];
    for (const auto& c : child.at("components"))
      if (c.value("type", "") == "Image")
        if (auto part = drawnPart(data + "Atlas/ui_sevent/" + c.at("fields").value("sprite", "") + ".png"))
          bubble = Box{kUnitsPerCanvasPx * (left + w * part->left), kUnitsPerCanvasPx * (bottom + h * part->bottom),
                       kUnitsPerCanvasPx * (left + w * part->right), kUnitsPerCanvasPx * (bottom + h * part->top)};
  }
  ASSERT_TRUE(bubble) << "the bubble's background picture";
  EXPECT_GT(bubble->bottom, 0.3f) << "the bubble stands over its point";
  // A look's sprites round its anchor.
  const auto sprites = [&](const nlohmann::json& node, float x, float y, float scale, std::optional<Box>& out,
                           auto&& self) -> void {
    const auto t = node.value("transform", nlohmann::json::object());
    const auto pos = t.value("pos", std::vector<float>{0, 0, 0});
    const auto sc = t.value("scale", std::vector<float>{1, 1, 1});
    x += scale * pos[0], y += scale * pos[1], scale *= sc[0];
    for (const auto& c : node.value("components", nlohmann::json::array())) {
      if (c.value("type", "") != "SpriteRenderer") continue;
      const auto& f = c.at("fields");
      const std::string path = data + "Atlas/town/" + f.value("sprite", "") + ".png";
      const auto part = drawnPart(path);
      if (!part) continue;
      auto p = engine::Texture2D::FromFile(path);
      const auto size = f.value("size", std::vector<float>{p->width / 100.0f, p->height / 100.0f});
      const Box b{x + scale * size[0] * (part->left - 0.5f), y + scale * size[1] * (part->bottom - 0.5f),
                  x + scale * size[0] * (part->right - 0.5f), y + scale * size[1] * (part->top - 0.5f)};
      out = out ? out->Joined(b) : b;
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) self(child, x, y, scale, out, self);
  };
  std::vector<std::string> looks;
  for (const std::string& file : engine::Files::ListFiles(data + "Prefab/Town/Slots", false))
    if (file.ends_with(".json")) looks.push_back(file);
  ResMgr::Instance().Init();
  StaticDataManager::GetInstance().LoadAllStaticData();
  TownWayPointManager& graph = TownWayPointManager::Instance();
  for (int town : {1, 2}) {
    SCOPED_TRACE(town);
    std::map<int, std::string> themes;
    for (const auto& row : json(data + "Config/Story/TownSlotList" + std::to_string(town) + ".json").value("list", nlohmann::json::array()))
      themes[row.value("id", 0)] = row.value("themePre", "");
    StoryDataManager::GetInstance().LoadSlotJsonDataByTownID(town);
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = town;
    graph.Init();
    // Each slot's skin and to-task button (the star disc of a slot with a task to go to) stands at its own
    // place over the slot's anchor.
    std::map<int, std::vector<float>> buttonAt;
    const auto buttons = [&](const nlohmann::json& node, auto&& self) -> void {
      for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "SlotMonoList")
          for (const auto& e : c.at("fields").at("SlotMonoDataList"))
            buttonAt[e.value("slotID", 0)] = e.value("cosplayImgLocalPosition", std::vector<float>{0, 0, 0});
      for (const auto& child : node.value("children", nlohmann::json::array())) self(child, self);
    };
    buttons(json(data + "Prefab/Town/TownMap_" + std::to_string(town) + ".json"), buttons);
    const nlohmann::json button = json(data + "Prefab/Town/CosplayPosImage.json");
    std::vector<std::pair<int, Box>> drawn;
    std::vector<const ITownMapPathPoint*> events;
    for (const ITownMapPathPoint& p : graph.Points()) {
      if (!p.ActionType.empty() && p.ActionType.front() == kEventPoint) events.push_back(&p);
      if (p.SlotId == 0 || !p.ActionType.empty() || themes[p.SlotId].empty()) continue;
      if (auto it = buttonAt.find(p.SlotId); it != buttonAt.end()) {
        std::optional<Box> disc;
        sprites(button, p.Point.x + it->second[0], p.Point.y + it->second[1], 1.0f, disc, sprites);
        // A little room round it (told apart from the drawing by its sign).
        if (disc) drawn.emplace_back(-p.SlotId, Box{disc->left - kButtonRoom, disc->bottom - kButtonRoom,
                                                    disc->right + kButtonRoom, disc->top + kButtonRoom});
      }
      // Every look the slot can show: <themePre><skin>..., its scaffold.
      std::optional<Box> box;
      for (const std::string& file : looks) {
        const std::string name = file.substr(file.find_last_of('/') + 1);
        if (!name.starts_with(themes[p.SlotId])) continue;
        const std::string rest = name.substr(themes[p.SlotId].size());
        if (!std::isdigit(static_cast<unsigned char>(rest[0])) && rest != "scaffold.json") continue;
        sprites(json(file), p.Point.x, p.Point.y, 1.0f, box, sprites);
      }
      if (box) drawn.emplace_back(p.SlotId, *box);
    }
    ASSERT_GT(drawn.size(), 10u) << "the slots' drawings";
    ASSERT_FALSE(events.empty());
    for (const ITownMapPathPoint* e : events) {
      const Box at{e->Point.x + bubble->left, e->Point.y + bubble->bottom, e->Point.x + bubble->right, e->Point.y + bubble->top};
      for (const auto& [slot, box] : drawn)
        EXPECT_FALSE(at.Meets(box)) << "event point " << e->id << "'s bubble (" << at.left << "," << at.bottom << ")-("
                                    << at.right << "," << at.top << ") hangs over slot " << std::abs(slot)
                                    << (slot < 0 ? "'s skin or to-task button (" : "'s drawing (")
                                    << box.left << "," << box.bottom << ")-(" << box.right << "," << box.top << ")";
    }
  }
}

TEST_F(RestaurantPackTest, NpcRowsSlotsShopAndDialoguesFitTogether) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  StoryDataManager& story = StoryDataManager::GetInstance();
  ASSERT_NE(story.NpcMap.GetItem(1), nullptr);
  EXPECT_EQ(story.NpcMap.GetItem(1)->occupationType, 1) << "NPC 1 is the event waiter";
  std::set<int> rules;
  for (const INpcItem& row : story.NpcMap.list)
    if (row.occupationType == 2) rules.insert(row.unlockType);
  EXPECT_EQ(rules, (std::set<int>{1, 2, 4, 5}));
  std::set<int> towns;
  for (const INPCEmploySlotVO& slot : tables.NPCEmploySlotList.list) {
    SCOPED_TRACE(slot.Id);
    towns.insert(slot.MapID);
    const INpcItem* npc = story.NpcMap.GetItem(slot.Id);
    ASSERT_NE(npc, nullptr) << "each slot has its staff NPC of the same id";
    EXPECT_EQ(npc->occupationType, slot.Occupation);
    if (slot.ConditionType == 1) {
      EXPECT_NE(tables.TaskMap.GetItem(slot.Param), nullptr) << "a task of the line";
    }
  }
  EXPECT_EQ(towns, (std::set<int>{1, 2}));
  for (const INPCEmployShopVO& row : tables.NPCEmployShopList.list) EXPECT_NE(story.NpcMap.GetItem(row.NpcID), nullptr);
  bool silentWaiter = false;
  for (const IOrderDialog& row : story.NpcOrderDialogMap.list) {
    EXPECT_FALSE(row.CustomerList().empty());
    silentWaiter = silentWaiter || row.WaiterList().empty();
    for (int line : row.WaiterList()) EXPECT_NE(tables.NpcAiLangMap.GetItem(line), nullptr) << line;
    for (int line : row.CustomerList()) EXPECT_NE(tables.NpcAiLangMap.GetItem(line), nullptr) << line;
  }
  EXPECT_TRUE(silentWaiter);
  EXPECT_NE(tables.NpcAiLangMap.GetItem(15), nullptr);
}

// A staff slot opens with a task of its own town's line: a slot of the Old Town opened by a harbour task
// would take a hire, on the staff screen, for a restaurant the player does not stand in (the hire kept
// there and shown nowhere). And a helper is bought for coins or gems, the counters the staff windows show
// (a price in another item read as coins, was never paid and sent the player to the shop).
TEST_F(RestaurantPackTest, StaffSlotsOpenWithTheirOwnTownsTasksAndHelpersCostGems) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  for (const INPCEmploySlotVO& slot : tables.NPCEmploySlotList.list) {
    if (slot.ConditionType != 1) continue;
    SCOPED_TRACE(slot.Id);
    const ITownTaskVO* task = tables.TaskMap.GetItem(slot.Param);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Map, "TownMap_" + std::to_string(slot.MapID)) << "task " << slot.Param;
  }
  // The staff view over the town, where the hire cards are shown, keeps the gem counter alone in its top
  // bar: a price in anything else would be paid from a count the player cannot see.
  for (const INPCEmployShopVO& row : tables.NPCEmployShopList.list) {
    SCOPED_TRACE(row.NpcID);
    EXPECT_EQ(row.ConsumeType, 1004) << "price item";
  }
}

// The harbour's staff rooms open with its second map part (its second area, the bakery street), which the
// street's first cleaning task opens on day 2; until then the staff screen's harbour row carries the locked
// note, so the note names that street: one that promised the rooms "after day 1" stood there, untrue, all
// through day 2 while no spot could be filled.
TEST_F(RestaurantPackTest, TheHarboursLockedStaffNoteNamesTheStreetThatOpensIt) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  const ITownTaskVO* first = nullptr;
  for (const ITownTaskVO& task : tables.TaskMap.list)
    if (task.Map == "TownMap_2" && task.Area == 2 && (!first || task.Day < first->Day)) first = &task;
  ASSERT_NE(first, nullptr);
  const std::string task = LocalizedLang::GetStoryValueByKey(first->Description);
  const std::string opener = "Clean up the ";
  ASSERT_EQ(task.rfind(opener, 0), 0u) << first->TaskID << ": " << task;
  const std::string street = task.substr(opener.size());
  const std::string note = LocalizedLang::GetUIValueByKey("NPC_EMPLOY_Restaurant2_title3");
  EXPECT_NE(note.find(street), std::string::npos) << note << " / task " << first->TaskID << ": " << task;
}

// The staff button's red dot counts every town's open, empty staff spots. A new player in the harbour,
// part way through day 1, has no spot to fill anywhere (the harbour's open with its second area, the Old
// Town's with the Old Town's own tasks), so the dot stays off; once day 1 is done and the harbour has its
// second area, the dot comes with a spot of the harbour's own, which the staff view over it shows.
TEST_F(RestaurantPackTest, TheStaffDotComesWithASpotOfTheHarbourOnlyOnceDayOneIsDone) {
  ResMgr::Instance().Init();
  StaticDataManager::GetInstance().LoadAllStaticData();
  ObjectManager& models = ObjectManager::GetInstance();
  TownTaskModel& tasks = *models.townTaskModel;
  NPCEmployModel& staff = *models.npcEmployModel;
  const auto receive = [&tasks](std::initializer_list<std::pair<int, bool>> list) {
    tasks.ReceiveTaskDic.emplace();
    for (auto [id, done] : list) {
      TownTaskVO vo;
      vo.TaskID = id;
      vo.TaskStatus = done ? TownTaskState::COMPLETE : TownTaskState::STOP;
      tasks.ReceiveTaskDic->insert_or_assign(id, vo);
    }
  };
  TownVO harbour;
  harbour.townID = 2;
  harbour.mapParts = std::vector<TKV>{{"TownMap_2_area_0", 0}};
  models.townModel->townVoList = std::vector<TownVO>{harbour};
  models.userDataModel->userDataVo.curTownMapID = 2;
  staff.InitModel();
  staff.userNPCEmployVO.NpcSlotStatusVODic.clear();
  receive({{1001, true}, {1002, true}, {1003, true}, {1004, false}, {78, false}});
  staff.JudgeUnlockNpcSlot_Task(false);
  EXPECT_TRUE(staff.getUnlockNoNpcIDString().empty()) << "day 1, 3 of 5 done";
  EXPECT_FALSE(staff.NpcSlotRedPoint_All());

  harbour.mapParts->push_back({"TownMap_2_area_2", 2});
  models.townModel->townVoList = std::vector<TownVO>{harbour};
  receive({{1001, true}, {1002, true}, {1003, true}, {1004, true}, {78, true}, {1101, false}});
  staff.JudgeUnlockNpcSlot_Task(false);
  EXPECT_TRUE(staff.NpcSlotRedPoint_All()) << "day 1 done";
  for (const auto& town : staff._npcEmployNpcSlotList) {
    for (const INPCEmploySlotVO* slot : town) {
      if (staff.NpcSlotRedPoint_Single(*slot)) {
        EXPECT_EQ(slot->MapID, 2) << "slot " << slot->Id;
      }
    }
  }
  staff.userNPCEmployVO.NpcSlotStatusVODic.clear();
  models.townModel->townVoList.reset();
  tasks.ReceiveTaskDic.reset();
}

// The character layer keeps one NPC body per character id, so the NPCs a town can show at once (its
// guests, the staff of its slots and the event waiter) need a character each, and every one of them a
// character row to build it from. None of them is one of the town's walkers (the heroine and the cast
// with town behaviour lines): a walker already walks the town in its own figure, and an NPC body of it
// would be a second one of the same person. Tilly alone is both: her task walk ends with her going in as the
// guest her NPC story feeds, and the town shows one of the two at a time (NpcStoryQuizRunTest,
// TillyIsInTheTownOnceWhileHerTaskWalkAndHerGuestComeAndGo).
TEST_F(RestaurantPackTest, EveryNpcATownCanShowAtOnceHasACharacterOfItsOwn) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  StoryDataManager& story = StoryDataManager::GetInstance();
  story.LoadStoryStaticData();
  constexpr int kTilly = 3;
  std::set<int> walkers{89};
  for (const ICharacterAiActionItem& line : story.ChaAIActionMap.list)
    if (line.ChaID != kTilly) walkers.insert(line.ChaID);
  ASSERT_TRUE(walkers.count(1)) << "Grandpa Oren walks the town";
  // A walker's own row (his dress-up unlock) is one no town gives a body: no guest, no hired role.
  std::set<int> hired;
  for (const INPCEmploySlotVO& slot : tables.NPCEmploySlotList.list) hired.insert(slot.Occupation);
  for (const INpcItem& row : story.NpcMap.list)
    if (walkers.count(row.CharacterID)) {
      EXPECT_NE(row.occupationType, 2) << "NPC " << row.id << " of walker " << row.CharacterID << " spawns as a guest";
      EXPECT_FALSE(hired.count(row.occupationType)) << "NPC " << row.id << " of walker " << row.CharacterID << " can be hired";
    }
  for (int town : {1, 2}) {
    SCOPED_TRACE(town);
    std::set<int> onMap;
    for (const INpcItem& row : story.NpcMap.list)
      if (row.occupationType == 2 && (row.rangeID == 0 || row.rangeID == town)) onMap.insert(row.id);
    for (const INPCEmploySlotVO& slot : tables.NPCEmploySlotList.list)
      if (slot.MapID == town) onMap.insert(slot.Id);
    if (town == 2) onMap.insert(1);  // the event waiter serves town 2's scene events
    std::map<int, int> npcOfCharacter;
    for (int id : onMap) {
      const INpcItem* row = story.NpcMap.GetItem(id);
      ASSERT_NE(row, nullptr) << id;
      EXPECT_NE(story.GetCharacterById(row->CharacterID), nullptr) << "NPC " << id;
      EXPECT_FALSE(walkers.count(row->CharacterID)) << "NPC " << id << " is walker " << row->CharacterID;
      const auto [it, fresh] = npcOfCharacter.emplace(row->CharacterID, id);
      EXPECT_TRUE(fresh) << "NPCs " << it->second << " and " << id << " share character " << row->CharacterID;
    }
  }
}

}  // namespace
}  // namespace yelvo::test
