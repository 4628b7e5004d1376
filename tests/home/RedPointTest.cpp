// Red dots on the home buttons: each follows its own rule, re-evaluated only when RED_POINT names it.
#include "home/RedPoint.h"

#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/ui/Image.h"
#include "home/HomeTest.h"
#include "home/MainMenuCatalogViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "player/ItemDataModel.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/NPCEmployModel.h"
#include "skins/CosplayDataModel.h"
#include "skins/CosplayRewardVO.h"
#include "skins/RoleClothModel.h"

namespace yelvo::test {
namespace {

using C = RedPointConditionType;

class RedPointTest : public HomeTest {
 protected:
  RedPoint& Dot(C condition, bool awakeJudge = false) {
    engine::GameObject& btn = engine::GameObject::Create("Btn", &canvas->transform(), true);
    btn.SetActive(false);  // fields are set before its Awake, as a layout does
    RedPoint& p = btn.AddComponent<RedPoint>();
    p.condition = condition;
    p.AwakeJudge = awakeJudge;
    btn.SetActive(true);
    return p;
  }
  static void Raise(C c) { Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT, static_cast<int>(c)); }
  static bool Lit(const RedPoint& p) { return p._RedPoint.Get() && p._RedPoint->activeSelf(); }
  static void NothingNew() {
    Models().npcEmployModel->userNPCEmployVO = {};
    Models().npcEmployModel->_npcEmployNpcSlotList.clear();
    NewLevelCloth(false);
    SlotMachineDue(false);
    StaticDataManager::GetInstance().CosplayReward.list.clear();
    Models().cosplayDataModel->cosplayRewardDataVO = CosplayRewardDataVO();
    Models().cosplayDataModel->cosplayMap = {};
  }
  // The slot machine's dot: an unfinished ten-spin series lights it; without one, and without the coins
  // of a single spin, it stays dark.
  static void SlotMachineDue(bool due) {
    Models().slotMachineModel->modelDataVO.tenTimes = due ? 3 : 0;
    Models().itemDataModel->itemMap[1001] = ItemVO(1001, 0);
  }
  // A level cloth of the heroine in the table, unlocked (and not yet tapped) or not.
  static void NewLevelCloth(bool unlocked) {
    ClothConfigVO row;
    row.characterID = 89;
    row.id = 5;
    row.sourceType = 2;
    StaticDataManager::GetInstance().ClothConfigMap.list = {row};
    RoleClothModel& clothes = *Models().roleClothModel;
    clothes.m_roleClothVO = RoleClothVO();
    clothes.UpdateAllCloth();
    if (unlocked) clothes.m_roleClothVO.RoleUnlockClothDic[89] = {5};
  }
  // A reward row for area 4 (box 1 at one decorated slot, box 2 at two), the line at area 4 and that many
  // decorated slots.
  static void Decorated(int slots, int rowArea = 4, int rowTag = 0, const char* claimed = "") {
    CosplayRewardVO row;
    row.areaID = rowArea;
    row.UserTag = rowTag;
    row.needNumber1 = 1;
    row.needNumber2 = 2;
    StaticDataManager::GetInstance().CosplayReward.list = {row};
    CosplayDataModel& skins = *Models().cosplayDataModel;
    skins.cosplayRewardDataVO = CosplayRewardDataVO();
    skins.cosplayRewardDataVO.cAreaID = 4;
    skins.cosplayRewardDataVO.rewardPro = claimed;
    skins.cosplayMap = {};
    for (int i = 0; i < slots; ++i) skins.cosplayMap.insert_or_assign(40 + i, "1");
  }
  // The staff model's two causes: an NPC announced as new, and an unlocked slot 3 with nobody in it.
  static void NewStaffAnnounced() { Models().npcEmployModel->userNPCEmployVO.ActivityNpcUnlockDic.insert_or_assign("occ1_id7", 7); }
  static void EmptyStaffSlot() {
    static INPCEmploySlotVO slot;
    slot.Id = 3;
    Models().npcEmployModel->_npcEmployNpcSlotList = {{&slot}};
    Models().npcEmployModel->userNPCEmployVO.NpcSlotStatusVODic.insert_or_assign(3, NpcEmploySlotStateVO{true, false, -1});
  }
  // Turns on the state behind every rule: a dot lights exactly when its own rule reads that state.
  static void EverythingNew() {
    NewStaffAnnounced();
    NewLevelCloth(true);
    SlotMachineDue(true);
    Decorated(2, 4, 0, "1");
  }
};

TEST_F(RedPointTest, EachRuleReadsItsOwnFeature) {
  struct Case {
    const char* name;
    C condition;
    void (*set)();
    bool lit;
  } cases[] = {
      {"new staff by activity", C::Condition_HasNewNpcSlot, NewStaffAnnounced, true},
      {"new staff slot", C::Condition_HasNewNpcSlot, EmptyStaffSlot, true},
      {"staff, nothing new", C::Condition_HasNewNpcSlot, [] { SlotMachineDue(true); }, false},
      {"skin box claimable", C::Condition_CosplayBtn, EverythingNew, true},
      {"menu box claimable", C::Condition_TopMenuBtn, EverythingNew, true},
      {"season pass never", C::Condition_PuzzlePassBtn, EverythingNew, false},
      {"new level cloth", C::Condition_ChangeClothBtn, [] { NewLevelCloth(true); }, true},
      {"slot machine, a series unfinished", C::Condition_SlotMachineBtn, [] { SlotMachineDue(true); }, true},
      {"slot machine, coins for one spin", C::Condition_SlotMachineBtn,
       [] { Models().itemDataModel->itemMap[1001] = ItemVO(1001, 50); }, true},
      {"slot machine, a coin short", C::Condition_SlotMachineBtn,
       [] { Models().itemDataModel->itemMap[1001] = ItemVO(1001, 49); }, false},
      {"no rule", C::Condition_None, EverythingNew, false},
      {"unknown rule", static_cast<C>(9), EverythingNew, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NothingNew();
    c.set();
    RedPoint& p = Dot(c.condition);
    Raise(c.condition);
    EXPECT_EQ(Lit(p), c.lit);
  }
}

// The home screen's staff, skin and dress-up buttons, the top bar's menu button and the menu's skins entry
// (where the menu button's dot leads) carry their dots in the layouts: each lights when its feature has
// something new and goes dark when it has not.
TEST_F(RedPointTest, TheHomeButtonsAndTheMenuButtonCarryTheirDots) {
  NothingNew();
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  engine::GameObject* bar = views.ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  engine::GameObject* home = views.ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  engine::GameObject* menu = views.ShowView<MainMenuCatalogViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  ASSERT_TRUE(bar && home && menu);
  const struct {
    engine::GameObject* root;
    const char* path;
    C condition;
    void (*set)();
  } cases[] = {
      {home, "NpcEmployBtnPosition/NpcEmployBtn", C::Condition_HasNewNpcSlot, EmptyStaffSlot},
      {home, "CosplayBtnPosition/CosplayBtn", C::Condition_CosplayBtn, [] { Decorated(1); }},
      {home, "ChangeClothBtn", C::Condition_ChangeClothBtn, [] { NewLevelCloth(true); }},
      {bar, "Bar/SetNodePos/MenuNodePos/MenuNode", C::Condition_TopMenuBtn, [] { Decorated(1); }},
      {menu, "Panel/Cosplay", C::Condition_CosplayBtn, [] { Decorated(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::Transform* button = c.root->transform().Find(c.path);
    ASSERT_NE(button, nullptr);
    for (engine::Transform* t = button; t && t != &c.root->transform(); t = t->parent()) t->gameObject().SetActive(true);
    RedPoint* dot = button->GetComponent<RedPoint>();
    ASSERT_NE(dot, nullptr) << "the layout puts a dot on the button";
    EXPECT_EQ(dot->condition, c.condition);
    NothingNew();
    Raise(c.condition);
    EXPECT_FALSE(Lit(*dot)) << "nothing new";
    c.set();
    Raise(c.condition);
    ASSERT_TRUE(Lit(*dot));
    EXPECT_EQ(dot->_RedPoint->transform().parent(), button) << "on the button itself";
    NothingNew();
    Raise(c.condition);
    EXPECT_FALSE(Lit(*dot));
  }
}

TEST_F(RedPointTest, SkinBoxesNeedADecoratedAreaWithARewardRow) {
  struct Case {
    const char* name;
    int decorated;
    int rowArea;
    int rowTag;
    const char* claimed;
    bool lit;
  } cases[] = {
      {"box 1 reached", 1, 4, 0, "", true},
      {"box 2 reached, box 1 claimed", 2, 4, 0, "1", true},
      {"box 1 claimed, box 2 not reached", 1, 4, 0, "1", false},
      {"nothing decorated", 0, 4, 0, "", false},
      {"no reward row for the area", 2, 5, 0, "", false},
      {"a row of another player tag", 2, 4, 3, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Decorated(c.decorated, c.rowArea, c.rowTag, c.claimed);
    RedPoint& p = Dot(C::Condition_CosplayBtn);
    Raise(C::Condition_CosplayBtn);
    EXPECT_EQ(Lit(p), c.lit);
  }
}

TEST_F(RedPointTest, ADotFollowsOnlyEventsNamingItsCondition) {
  EverythingNew();
  RedPoint& skin = Dot(C::Condition_CosplayBtn);
  RedPoint& menu = Dot(C::Condition_TopMenuBtn);
  Raise(C::Condition_ChangeClothBtn);
  EXPECT_EQ(skin._RedPoint.Get(), nullptr);
  Raise(C::Condition_TopMenuBtn);
  EXPECT_TRUE(Lit(menu));
  EXPECT_EQ(skin._RedPoint.Get(), nullptr);
  Models().cosplayDataModel->cosplayMap = {};
  Raise(C::Condition_CosplayBtn);  // the menu dot keeps its last state until its own event
  EXPECT_TRUE(Lit(menu));
  Raise(C::Condition_TopMenuBtn);
  EXPECT_FALSE(Lit(menu));
}

TEST_F(RedPointTest, TheDotIsMadeOnceOnItsFirstShowAndOnlyHiddenAfterwards) {
  RedPoint& p = Dot(C::Condition_SlotMachineBtn);
  Raise(C::Condition_SlotMachineBtn);  // hidden before any show: nothing is made
  EXPECT_EQ(p.transform().childCount(), 0u);
  SlotMachineDue(true);
  Raise(C::Condition_SlotMachineBtn);
  Raise(C::Condition_SlotMachineBtn);
  ASSERT_EQ(p.transform().childCount(), 1u);
  engine::GameObject& dot = p.transform().GetChild(0)->gameObject();
  EXPECT_EQ(dot.transform().localPosition(), (engine::Vector3{30, 30, 30}));
  const auto* image = dot.GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(static_cast<bool>(image->sprite));
  SlotMachineDue(false);
  Raise(C::Condition_SlotMachineBtn);
  EXPECT_EQ(p.transform().childCount(), 1u);
  EXPECT_FALSE(dot.activeSelf());
}

TEST_F(RedPointTest, AwakeJudgeEvaluatesAtCreationAndADestroyedDotStopsListening) {
  NewLevelCloth(true);
  RedPoint& eager = Dot(C::Condition_ChangeClothBtn, true);
  RedPoint& lazy = Dot(C::Condition_ChangeClothBtn, false);
  EXPECT_TRUE(Lit(eager));
  EXPECT_EQ(lazy._RedPoint.Get(), nullptr);
  auto& bus = Orv::EventManager::Instance();
  const int before = bus.ListenerCount(static_cast<int>(UserEventType::RED_POINT));
  engine::DestroyImmediate(&eager.gameObject());
  EXPECT_EQ(bus.ListenerCount(static_cast<int>(UserEventType::RED_POINT)), before - 1);
  Raise(C::Condition_ChangeClothBtn);
  EXPECT_TRUE(Lit(lazy));
}

}  // namespace
}  // namespace yelvo::test
