// The restaurant at work in the whole game, on a prepared home (tests/e2e/restaurant_home.json: town 2 with
// area 203 open, Tilly unlocked as a guest and the restaurant's waiter, Rosa, at work in area 203):
// once the simulation opens the staff stand at their walk points, a guest spawned by the 20 s tick walks in,
// sits, orders in the alternating dialogue, eats the dish set before it and walks back to its pool; a story
// hides every NPC and its end shows them again; after a restart the staff are placed at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/CharacterActionVo.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/EventManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "player/UserDataModel.h"
#include "restaurant/INpcItem.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "story/VxStoryManager.h"
#include "story/engine/EndStoryParams.h"
#include "town/ITownMapPathPoint.h"
#include "town/TownMapCtrl.h"
#include "restaurant/TownWayPointManager.h"

namespace yelvo::test {
namespace {

constexpr int kTilly = 21, kWaiter = 3;

class RestaurantRunTest : public TownRunTestFixture {
 protected:
  static NpcManager& Npcs() { return NpcManager::Instance(); }
  // Whether the two pictures differ anywhere in a small box just above a point of the town (a figure
  // stands on its point, its body drawn above it).
  static bool DrawnAbove(const engine::Texture2D& now, const engine::Texture2D& then, engine::Vector3 world) {
    const engine::Vector2 s = ScreenOf(world);
    for (int dx = -10; dx <= 10; dx += 2)
      for (int dy = 0; dy <= 60; dy += 3) {
        const int x = static_cast<int>(s.x) + dx, y = static_cast<int>(s.y) + dy;
        if (x < 0 || y < 0 || x >= now.width || y >= now.height) continue;
        const engine::Color32 a = now.GetPixel32(x, y), b = then.GetPixel32(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) return true;
      }
    return false;
  }
  static NpcAiBase* AiOf(int npcId) {
    const auto it = Npcs().m_CurShowNcpDic.find(npcId);
    return it == Npcs().m_CurShowNcpDic.end() || !it->second ? nullptr : it->second->GetNpcAi();
  }
  static NpcStateType StateOf(int npcId) {
    const NpcAiBase* ai = AiOf(npcId);
    return ai && ai->FSM() ? ai->FSM()->StateType : NpcStateType::None;
  }
  // Whether the NPC's home (born) point is of the type in the area.
  static bool HomeIs(const NpcAiBase* ai, int type, int area) {
    const ITownMapPathPoint* p = ai ? TownWayPointManager::Instance().GetTownMapPointById(ai->BornPointID()) : nullptr;
    return p && std::count(p->ActionType.begin(), p->ActionType.end(), type) && std::count(p->ActionType.begin(), p->ActionType.end(), area);
  }
};

TEST_F(RestaurantRunTest, AGuestComesEatsAndLeavesWhileTheStaffStandAtTheirPoints) {
  engine::PlayerPrefs::UseMemory(false);  // the store file, kept over the restart at the end
  WriteHome(ReadHome("restaurant_home.json"));
  StartToTitle();
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
  // The restaurant's default waiter is made by the staff pass at the title (whatever condition 11 says);
  // no guest comes while the simulation is closed.
  EXPECT_TRUE(Npcs().m_CurGuestNcpDic.empty()) << "the simulation stays closed before condition 11";
  for (int id : Npcs().m_CurShowList) EXPECT_EQ(id, kWaiter) << "only the default waiter before condition 11";
  // Stage 6 meets condition 11; the next population rebuild (a map load does one) places the staff.
  ReachStageSix();
  ASSERT_TRUE(Npcs().IsOpenNpcAI());
  Npcs().InitNpc();
  EXPECT_EQ(Npcs().m_UnlockAreaList, (std::vector<int>{203, 205}));
  ASSERT_NE(AiOf(kWaiter), nullptr);
  EXPECT_TRUE(HomeIs(AiOf(kWaiter), 7, 203)) << "the waiter starts on a waiter walk point of its area";
  EXPECT_EQ(StateOf(kWaiter), NpcStateType::IdleAbout) << "and wanders at once";
  EXPECT_EQ(Npcs().m_IdleNpcList.front(), kTilly);
  // The camera on the restaurant of area 203, as the staff's focus puts it; the picture before any guest.
  Npcs().FocusToNpc(kWaiter, 0.1f, 0, 0, {});
  Frames(20);
  const auto before = Snapshot();

  // Every draw answers its lowest value: the spawn tick sends Tilly to area 203.
  engine::Random::Inject([]() -> uint32_t { return 0; });
  ASSERT_LT(FramesUntil([] { return !Npcs().m_CurShowList.empty() && AiOf(kTilly); }, 60 * 25), 60 * 25);
  NpcAiBase* guest = AiOf(kTilly);
  EXPECT_EQ(guest->CurRestaurantId(), 203);
  EXPECT_TRUE(HomeIs(guest, 1, 1) || HomeIs(guest, 1, 9)) << "from a born point";
  EXPECT_EQ(Npcs().m_NormalNpcNum, 1);

  ASSERT_LT(FramesUntil([] { return StateOf(kTilly) == NpcStateType::WaitOrder; }, 60 * 90), 60 * 90) << "hungry, it sits";
  ASSERT_LT(FramesUntil([] { return StateOf(kWaiter) == NpcStateType::Order; }, 60 * 20), 60 * 20) << "the waiter takes it";
  ASSERT_LT(FramesUntil([] { return StateOf(kTilly) == NpcStateType::Ordering; }, 60 * 30), 60 * 30) << "at the order point";
  EXPECT_EQ(AiOf(kWaiter)->CurPointInfo()->ActionType.front(), 11) << "the waiter stands at the order point";
  ASSERT_LT(FramesUntil([] { return StateOf(kTilly) == NpcStateType::Eat; }, 60 * 20), 60 * 20) << "the dialogue ends";
  EXPECT_EQ(StateOf(kWaiter), NpcStateType::Idle);
  EXPECT_TRUE(InformationManager::Instance().KitchenOrders().count(203) == 1 &&
              !InformationManager::Instance().KitchenOrders().at(203).empty())
      << "the taken order waits in the kitchen queue";
  Frames(30);
  const auto eating = Snapshot("restaurant_guest_eating.png");
  CharacterBase* body = AiOf(kTilly)->Character();
  ASSERT_NE(body, nullptr);
  if (before && eating) {
    EXPECT_TRUE(DrawnAbove(*eating, *before, body->GetPosition())) << "the seated guest is drawn";
    const ITownMapPathPoint* food = TownWayPointManager::Instance().GetTownMapPointById(
        TownWayPointManager::Instance().GetRecentlyPointByPointIdAndType(203, 10, AiOf(kTilly)->CurPointID()));
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(DrawnAbove(*eating, *before, food->Point - engine::Vector3{0, 0.2f, 0})) << "its dish on the table";
    EXPECT_TRUE(DrawnAbove(*eating, *before, AiOf(kWaiter)->Character()->GetPosition()) ||
                DrawnAbove(*eating, *before, TownWayPointManager::Instance().GetTownMapPointById(AiOf(kWaiter)->BornPointID())->Point))
        << "the waiter is drawn";
  }

  // A story hides every NPC and its end shows them again.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY, EndStoryParams{0, false}.ToEventData());
  EXPECT_FALSE(VxStoryManager::Instance().Character()->NpcIsShow());
  EXPECT_FALSE(Npcs().IsShowNpc());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY, EndStoryParams{0, false}.ToEventData());
  EXPECT_TRUE(VxStoryManager::Instance().Character()->NpcIsShow());
  EXPECT_TRUE(Npcs().IsShowNpc());

  ASSERT_LT(FramesUntil([] { return AiOf(kTilly) == nullptr; }, 60 * 60), 60 * 60) << "it eats, stands up and walks back";
  EXPECT_NE(std::find(Npcs().m_IdleNpcList.begin(), Npcs().m_IdleNpcList.end(), kTilly), Npcs().m_IdleNpcList.end())
      << "back in its pool";
  // Another guest may have come meanwhile: the counter holds the normal guests that have a body.
  EXPECT_EQ(Npcs().m_NormalNpcNum, static_cast<int>(Npcs().m_AllGuestNpcDic.size()));
  engine::Random::Reset();

  // A second start: the simulation is open now, so the town view's Init places the staff at once.
  RestartEngine();
  StartToTitle();
  EXPECT_NE(AiOf(kWaiter), nullptr);
  EXPECT_TRUE(Npcs().m_IsShowNpc);
  engine::PlayerPrefs::UseMemory(true);
}

// A full restaurant (tests/e2e/full_restaurant_home.json: every staff slot of town 2 hired, its four
// guests unlocked): the town under the title, then the staff placed and every guest shown at
// once. Each NPC stands in its own body, of its own character, shown by the character layer; nobody's
// body replaced another's; the hires and unlocks stay stored.
TEST_F(RestaurantRunTest, AFullRestaurantShowsEveryStaffMemberAndGuestInABodyOfItsOwn) {
  WriteHome(ReadHome("full_restaurant_home.json"));
  StartToTitle();
  ReachStageSix();
  ASSERT_TRUE(Npcs().IsOpenNpcAI());
  Npcs().InitNpc();
  const std::vector<int> staff{3, 4, 5, 6, 9}, guests{20, 21, 23, 24};
  for (int id : staff) EXPECT_NE(AiOf(id), nullptr) << "staff " << id << " placed";
  for (int id : guests) EXPECT_NE(Npcs().ShowNpc(id, 203, CharacterAiType::Guest, nullptr, false), nullptr) << id;
  ShowTown();
  Frames(30);
  CharacterViewLogic& layer = *VxStoryManager::Instance().Character();
  std::set<const CharacterBase*> bodies;
  for (const std::vector<int>* group : {&staff, &guests})
    for (int id : *group) {
      SCOPED_TRACE(id);
      const INpcItem* row = StoryDataManager::GetInstance().NpcMap.GetItem(id);
      ASSERT_NE(row, nullptr);
      NpcAiBase* ai = AiOf(id);
      ASSERT_NE(ai, nullptr) << "still on the map";
      CharacterBase* body = ai->Character();
      ASSERT_NE(body, nullptr);
      EXPECT_TRUE(bodies.insert(body).second) << "a body of its own";
      EXPECT_EQ(layer.GetNpcCharacterById(row->CharacterID), body) << "the layer shows this body for its character";
      ASSERT_NE(body->ChaData(), nullptr);
      EXPECT_EQ(body->ChaData()->id, row->CharacterID);
      EXPECT_TRUE(body->gameObject().activeInHierarchy());
      std::vector<engine::Renderer*> parts;
      body->gameObject().GetComponentsInChildren(parts);
      EXPECT_FALSE(parts.empty()) << "a model to draw";
    }
  EXPECT_EQ(bodies.size(), staff.size() + guests.size());
  const std::string hired = engine::PlayerPrefs::GetString("USER_NPC_EMPLOY_KEY");
  for (int id : staff) EXPECT_NE(hired.find("\"npcID\":" + std::to_string(id)), std::string::npos) << hired;
  const std::string unlocked = engine::PlayerPrefs::GetString("NPC_UNLOCK_LIST");
  for (int id : guests) EXPECT_NE(unlocked.find(std::to_string(id)), std::string::npos) << unlocked;
}

}  // namespace
}  // namespace yelvo::test
