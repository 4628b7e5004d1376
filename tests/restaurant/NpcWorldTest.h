/*
 * Builds a small town from hand-written table rows and gives tests short helpers to step time and
 * read NPC states back. SetUp writes the tables, shows town 2, replaces the character rows in
 * memory, starts the models and finally hooks a camera, a character layer and an error listener
 * into place. A derived fixture widens the point graph through two virtual methods that are called
 * while the point table is written, so they can't rely on anything its own SetUp does after the
 * base call. TearDown removes the listener before the base class cleans up.
 */
#pragma once
// The NPC world of the population manager's tests: a small area 203 of town 2 and bare figures (no models),
// NPC, slot and line rows, the story camera and the character layer. Shared by the manager's and the hiring
// tests.
//
// The graph (positions in brackets; the door hub links to and from every point of the area):
//   1 born [0,0] (walk too)     2 door 203 [1,0] (walk too)   3 door exit 203 [1,-0.4] (walk too)
//   4 walk 203 [1.6,0.6]        5 seat 203 [2,0], group 1     6 order 203 [2,0.3], group 1
//   7 waiter walk 203 [1.4,0.4] 8 waiter walk 203 [1.4,-0.4]  9 food 203 [2.2,0]
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include "characters/CharacterBase.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/store/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "platform/NativeBridge.h"
#include "platform/SDKManager.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/INpcItem.h"
#include "restaurant/IOrderDialog.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcLimitCtrl.h"
#include "restaurant/NpcManager.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "sceneevents/SceneEventManager.h"
#include "restaurant/NpcModel.h"
#include "restaurant/NpcRoleAiTable.h"
#include "restaurant/RecordingBody.h"
#include "restaurant/RestaurantTest.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "restaurant/ai/NpcGuestAi.h"
#include "restaurant/ai/NpcOrderState.h"
#include "restaurant/ai/NpcWaiterAi.h"
#include "server/ServerManager.h"
#include "story/VxStoryManager.h"
#include "story/engine/EndStoryParams.h"

namespace yelvo::test {

// These are ids of NpcList rows, not character ids, and the two ranges overlap: the waiter is NPC
// 3 with character 5, while NPC 5 is the receptionist with character 6.
constexpr int kGuest = 20, kSpecial = 30, kWaiter = 3, kReceptionist = 5, kChef = 6, kStoryGuest = 40;

class NpcManagerTest : public RestaurantTest {
 protected:
  void SetUp() override {
    RestaurantTest::SetUp();
    Orv::Display::isDebug = true;
    StoryTable("TownMap", R"({"id":2,"areaID":0,"defalutUnLock":true},{"id":2,"areaID":3,"aiAreaID":203,"defalutUnLock":true})");
    // In ActionType the last number is the area for the points of 203, and the ones before it are
    // the point's uses; the born point 1 has no area. AggregateId ties the seat 5 to its order
    // point 6.
    StoryTable("TownMapPoint2",
               R"({"id":1,"Point":{"x":0,"y":0,"z":0},"ToPoint":[2],"ActionType":[1,9]},)"
               R"({"id":2,"Point":{"x":1,"y":0,"z":0},"ToPoint":[1,3,4,5,6,7,8,9)" + ExtraHubLinks() +
                   R"(],"ActionType":[2,9,203]},)"
               R"({"id":3,"Point":{"x":1,"y":-0.4,"z":0},"ToPoint":[2],"ActionType":[3,9,203]},)"
               R"({"id":4,"Point":{"x":1.6,"y":0.6,"z":0},"ToPoint":[2],"ActionType":[9,203]},)"
               R"({"id":5,"Point":{"x":2,"y":0,"z":0},"ToPoint":[2,3],"ActionType":[5,203],"AggregateId":1},)"
               R"({"id":6,"Point":{"x":2,"y":0.3,"z":0},"ToPoint":[2,7],"ActionType":[11,203],"AggregateId":1},)"
               R"({"id":7,"Point":{"x":1.4,"y":0.4,"z":0},"ToPoint":[2,6,8],"ActionType":[7,203]},)"
               R"({"id":8,"Point":{"x":1.4,"y":-0.4,"z":0},"ToPoint":[2,6,7],"ActionType":[7,203]},)"
               R"({"id":9,"Point":{"x":2.2,"y":0,"z":0},"ToPoint":[2],"ActionType":[10,203]})" + ExtraPoints());
    // Builds one NpcList row as JSON. The occupation is the number the slots below use: 1 for the
    // waiter, 5 for the receptionist and 3 for the chef; guests have 2. The dialogue ids are the
    // same for all rows and each has a line in the language file written further down.
    auto npc = [](int id, int cha, int occ, const char* food, int utype, int uid, const char* server = "") {
      return std::string("{\"id\":") + std::to_string(id) + ",\"CharacterID\":" + std::to_string(cha) +
             ",\"occupationType\":" + std::to_string(occ) + ",\"unlockType\":" + std::to_string(utype) +
             ",\"unlockID\":" + std::to_string(uid) + ",\"rangeID\":0,\"serverID\":\"" + server + "\",\"hunger\":\"10,10\"," +
             "\"hunger1\":10,\"eatTime\":4,\"food\":\"" + food + "\",\"dialogue1\":51,\"dialogue3\":53,\"dialogue4\":54," +
             "\"dialogue5\":55,\"dialogue6\":56}";
    };
    StoryTable("NpcList", npc(kGuest, 3, 2, "", 4, 12) + "," + npc(kSpecial, 4, 2, "1", 4, 11) + "," + npc(kWaiter, 5, 1, "", 3, 0) +
                              "," + npc(kReceptionist, 6, 5, "", 3, 0) + "," + npc(kChef, 7, 3, "", 3, 0, "203") + "," +
                              npc(kStoryGuest, 89, 2, "", 1, 7) + "," + npc(1, 5, 1, "", 3, 0));
    StoryTable("NpcActionList", R"({"id":1,"NpcID":20,"ActionID":4,"ActionRes":"guest_eat"},)"
                                R"({"id":2,"NpcID":20,"ActionID":5,"ActionRes":"guest_sit"},)"
                                R"({"id":3,"NpcID":3,"ActionID":10,"ActionRes":"waiter_order"},)"
                                R"({"id":4,"NpcID":5,"ActionID":10,"ActionRes":"desk_order"},)"
                                R"({"id":5,"NpcID":6,"ActionID":17,"ActionRes":"chef_birth","ItemID1":43,"ItemID2":34})");
    // The ids split by a bar lead to lines of the language file: 61 gives "line61" and 71 gives
    // "line71".
    StoryTable("OrderDialog", R"({"id":1,"waiterDialog":"61|62","customerDialong":"71"})");
    Table("NpcSlot", R"({"Id":1,"MapID":2,"RangeID":203,"Occupation":1},{"Id":2,"MapID":2,"RangeID":203,"Occupation":5},)"
                     R"({"Id":3,"MapID":2,"RangeID":203,"Occupation":3})");
    std::string lines;
    // The comma is put before each entry but the first, which keeps the list valid JSON; the first
    // entry reads {"id":15,"type":2,"value":"line15"}.
    for (int id : {15, 51, 53, 54, 55, 56, 61, 62, 71})
      lines += (lines.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(id) + ",\"type\":2,\"value\":\"line" +
               std::to_string(id) + "\"}";
    Write("Config/Lang/AI_Language_en.json", "{\"list\":[" + lines + "]}");
    Constants({{"SceneNpcNumLimit", "5.0|1001,2,1;1101,4,1#10.0|1001,3,1;1101,5,2"}});
    // One figure model of the pack for every body, so that the bodies walk.
    std::string model;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Prefab/Character/cm_tilly.json", model));
    Write("Prefab/Character/cm_tilly.json", model);
    ShowTown(2);

    auto& rows = StoryDataManager::Instance().characterMap;
    // From here the character rows are replaced in memory, after the town is shown. The map built
    // from the old rows is out of date until InitMap runs below.
    rows.list.clear();
    auto add = [&rows](int id, const char* name, CharacterType type) {
      ICharacterItem row;
      row.id = id;
      row.chaName = name;
      // Figures share the one model file copied above, while props name a model that does not
      // exist, so the dish and the plate are characters without a figure.
      row.resName = type == CharacterType::Figure ? "cm_tilly" : "no_such_model";
      row.waitAniName = std::string(name) + "_wait";
      row.walkAniName = std::string(name) + "_walk";
      row.chaType = type;
      rows.list.push_back(row);
    };
    for (int id : {3, 4, 5, 6, 7}) add(id, ("npc" + std::to_string(id)).c_str(), CharacterType::Figure);
    add(89, "海岛爱丽丝", CharacterType::Figure);
    add(34, "dish", CharacterType::Prop);
    add(43, "plate", CharacterType::Prop);
    rows.InitMap();
    StoryDataManager::Instance().chaName_CharacterMap.clear();
    // The map keeps addresses of the list's own elements, so it is filled after the last row is
    // added; adding a row later could leave those pointers dangling. With a repeated name the
    // first row wins.
    for (auto& row : rows.list) StoryDataManager::Instance().chaName_CharacterMap.try_emplace(row.chaName, &row);
    Models().characterModel->InitModel();
    Models().npcModel->InitModel();

    engine::GameObject& cam = engine::GameObject::Create("town_camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    cam.transform().set_position({0, 0, -20});
    VxStoryManager::Instance().mCamera = &camera;
    engine::GameObject& view = engine::GameObject::Create("CharacterView");
    layer = &view.AddComponent<CharacterViewLogic>();
    // Called by hand, as the layer is added here directly as a component, and before the story
    // manager is given the view.
    layer->OnEnter();
    VxStoryManager::Instance().mCharacter = &view;
    Profile().userDataVo.isOpenAI = true;
    // Hooked up last, so errors logged during this set-up are not counted. The callback holds a
    // pointer to the fixture and therefore must be removed before the fixture dies.
    logs = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(logs);
    Orv::Display::isDebug = false;
    RestaurantTest::TearDown();
  }

  // A fixture's further points of the graph (each linked to and from the door hub): the links (",10,11")
  // and the rows (",{...}").
  virtual std::string ExtraHubLinks() const { return ""; }
  virtual std::string ExtraPoints() const { return ""; }

  static NpcManager& Npcs() { return NpcManager::Instance(); }
  // Writes the slot's record directly, without checking that the occupations match: slot 1 is for
  // a waiter, 2 for a receptionist and 3 for a chef.
  void Hire(int slot, int npcId) { Models().npcEmployModel->userNPCEmployVO.NpcSlotStatusVODic[slot] = {true, true, npcId}; }
  void Unlock(std::vector<int32_t> ids) {
    // Replaces the whole list instead of adding to it, so an empty argument leaves no NPC
    // unlocked.
    Models().npcModel->UnlockNpcList = std::move(ids);
  }
  NpcAiBase* AiOf(int npcId) {
    // Looks up with find, so asking for an NPC that is not shown adds no entry; that case and an
    // empty entry both give null.
    const auto it = Npcs().m_CurShowNcpDic.find(npcId);
    return it == Npcs().m_CurShowNcpDic.end() || !it->second ? nullptr : it->second->GetNpcAi();
  }
  // Accepts null, so it can be fed straight from AiOf: an absent NPC reads as None.
  static NpcStateType StateOf(const NpcAiBase* ai) { return ai && ai->FSM() ? ai->FSM()->StateType : NpcStateType::None; }
  // Frames of 1/60 s until the condition holds; false when it does not within the seconds.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame and once more after the last: 2 s means up to 120
    // frames and 121 tests. With 0 s it is tested once and no time passes.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frame(1 / 60.0f);
    }
    return done();
  }
  // One frame of the game: the objects' work, then the scheduler (which the scene entry ticks in the game).
  static void Frame(float dt) {
    engine::Application::Get().Tick(dt);
    Orv::TimeManager::Instance().Update(dt);
  }
  static void Frames(int n, float dt = 0.1f) {
    // With the default step, ten calls make one second, so long waits take few frames.
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  int Errors(const std::string& prefix) const {
    int n = 0;
    // Counts messages that begin with the prefix, so a varying tail does not matter; an empty
    // prefix counts every collected error.
    for (const std::string& e : errors) n += e.rfind(prefix, 0) == 0;
    return n;
  }

  CharacterViewLogic* layer = nullptr;
  std::vector<std::string> errors;
  uint64_t logs = 0;
};

}  // namespace yelvo::test
