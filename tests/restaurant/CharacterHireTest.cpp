// Staff hiring over the NPC world of area 203: the silhouette's window, the hire manager's passes (default
// staff, staff creation, the proximity nudge, the dress-up tutorial's due rule), the hire bubbles' states,
// the hire view with its staff book, and the hire cards' put-in, purchase and shortage, on their layouts.
//
// Slots (all of area 203): 1 waiter, default NPC 3 (body 5), way point 7; 2 receptionist, default NPC 5
// (body 6), way point 8; 3 chef, no default, no way point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/CallTrace.h"
#include "core/Display.h"
#include "core/ILangVO.h"
#include "core/StaticDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/NpcWorldTest.h"
#include "restaurant/employ/CharacterHireViewLogic.h"
#include "restaurant/employ/NpcEmployBooksViewLogic.h"
#include "restaurant/employ/NpcEmployNewShopItemLogic.h"
#include "restaurant/employ/NpcEmployNewShopViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotShopViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotShowItemLogic.h"
#include "restaurant/employ/SilhouetteItem.h"
#include "characters/BubbleViewLogic.h"
#include "sceneevents/SceneEventManager.h"
#include "story/events/StoryCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "town/TownSlotManager.h"
#include "UiCanvas.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideModel.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/TownModel.h"
#include "town/TownVO.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using Layer = Orv::ViewManager::ViewLayer;

// ---- the silhouette's window

TEST_F(EngineTest, TheSilhouetteFillFollowsItsPlaceInTheWindow) {
  struct Case {
    const char* name;
    float p1, p2;  // hide points' x (NAN: missing); same: one point given twice
    bool same;
    float x;
    float fill;
    int origin;
  } cases[] = {
      {"wholly inside", 3, -3, false, 0, 1, 0},
      {"half past point 1 fills from its low side", 3, -3, false, 3, 0.5f, 0},
      {"half past point 2 fills from its high side", 3, -3, false, -3, 0.5f, 1},
      {"beyond the high limit shows nothing", 3, -3, false, 3.6f, 0, 0},
      {"beyond the low limit shows nothing", 3, -3, false, -3.6f, 0, 0},
      {"one point given twice is a window about 0", 3, 0, true, -3.25f, 0.25f, 1},
      {"without points nothing shows away from 0", NAN, NAN, false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& go = engine::GameObject::Create("Silhouette");
    auto& img = go.AddComponent<engine::Image>();
    img.type = engine::Image::Type::Filled;
    img.fillOrigin = 0;
    auto& s = go.AddComponent<SilhouetteItem>();
    engine::GameObject& a = engine::GameObject::Create("P1");
    engine::GameObject& b = engine::GameObject::Create("P2");
    a.transform().set_position({c.p1, 0, 0});
    b.transform().set_position({c.p2, 0, 0});
    s.mainImg = &img;
    if (!std::isnan(c.p1)) s.InitData("", &a.transform(), c.same ? &a.transform() : &b.transform());
    go.transform().set_position({c.x, 0, 0});
    s.Step();
    EXPECT_FLOAT_EQ(img.fillAmount(), c.fill);
    if (c.fill > 0 && c.fill < 1) {
      EXPECT_EQ(img.fillOrigin, c.origin);
    }
    if (c.same) {
      EXPECT_FLOAT_EQ(s.XY_Min, -3.5f);
      EXPECT_FLOAT_EQ(s.XY_Max, 3.5f);
    }
    engine::DestroyImmediate(&go);
  }
}

// ---- the hire manager over the NPC world

class CharacterHireTest : public NpcManagerTest {
 protected:
  void SetUp() override {
    NpcManagerTest::SetUp();
    auto& slots = StaticDataManager::GetInstance().NPCEmploySlotList;
    slots.GetItem(1)->DefaultNpcId = kWaiter;
    slots.GetItem(2)->DefaultNpcId = kReceptionist;
    for (auto& row : StoryDataManager::GetInstance().townMapPointMap.list) {
      if (row.id == 7) row.SlotId = 1;
      if (row.id == 8) row.SlotId = 2;
    }
    for (int id : {kWaiter, kReceptionist, 1}) StoryDataManager::GetInstance().NpcMap.GetItem(id)->PicPortrait = "portrait_pip";
    Models().npcEmployModel->InitModel();
    Items().InitModel();
    Hold(1001, 300);
    for (auto [key, value] : {std::pair{"NPC_EMPLOY_TITLE", "Staff"}, std::pair{"Not hire get", "Nobody works here yet."}}) {
      ILangVO row;
      row.key = key;
      row.value = value;
      StaticDataManager::GetInstance().UILangMap.list.push_back(row);
    }
    for (const char* dir : {"Prefab/Employ", "Atlas/ui_hire", "Anim/Employ"})
      for (const std::string& file : engine::Files::ListFiles(std::string(YELVO_SOURCE_DIR) + "/data/" + dir))
        Copy(std::string(dir) + "/" + file.substr(file.find_last_of('/') + 1));
    for (const char* rel : {"Prefab/Town/BubbleHireItem.json", "Prefab/Story/BubbleView.json", "Prefab/Shop/ShopView.json",
                            "Prefab/Shop/ShopItem.json", "Prefab/Shop/MonthCardShopItem.json"})
      Copy(rel);
    SetUpViews();
    LocalizedLang::InitLocalizationLang();
    engine::GameObject* bubbles = Orv::ViewManager::Instance().ShowView<BubbleViewLogic>(nullptr, Layer::NORMAL);
    ASSERT_NE(bubbles, nullptr);
    VxStoryManager::Instance().mBubble = bubbles;
    auto& bus = Orv::EventManager::Instance();
    for (auto tag : {UserEventType::NPC_EMPLOY_VIEW_EVENT, UserEventType::NPC_EMPLOY_INFO_Update,
                     UserEventType::RED_POINT, UserEventType::NPC_HIRE_BOOK_EVENT})
      bus.AddEventListener(tag, Orv::EventListener::Forever(
                                    [this](int t, const engine::EventData& d) {
                                      const auto* b = d.As<BubbleHireItemLogic>();
                                      events.push_back(std::to_string(t) + " " +
                                                       (b ? "slot " + std::to_string(b->Data.NpcEmploySlotVO->Id) : d.ToString()));
                                    },
                                    "CharacterHireTest." + std::to_string(static_cast<int>(tag))));
  }
  void Copy(const std::string& rel) {
    std::string bytes;
    ASSERT_TRUE(engine::Files::ReadAllBytes(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, bytes)) << rel;
    Write(rel, bytes);
  }
  static CharacterHireManager& Hiring() { return CharacterHireManager::Instance(); }
  static NPCEmployModel& Staff() { return *Models().npcEmployModel; }
  void Open(int slot, bool seen, int npc = -1) { Staff().userNPCEmployVO.NpcSlotStatusVODic[slot] = {true, seen, npc}; }
  CharacterBase* Body(int chaId) const { return layer->GetNpcCharacterById(chaId); }
  static BubbleHireItemLogic* BubbleOf(int slotId) {
    for (const auto& h : Hiring().bubbleList)
      if (h.Get() && h->Data.NpcEmploySlotVO && h->Data.NpcEmploySlotVO->Id == slotId) return h.Get();
    return nullptr;
  }
  template <class T>
  static T* Showing() {
    for (const auto& v : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* t = dynamic_cast<T*>(v.Get()); t && !t->IsClosed()) return t;
    return nullptr;
  }
  static void Hold(int item, int count) {
    const int now = Items().GetItemNum(item);
    if (count != now) Items().ChangeItemNum(item, count - now, EItemChgReason::None, false);
  }
  std::vector<std::string> events;
};

TEST_F(CharacterHireTest, EveryPassGivesUnlockedSlotsTheirDefaultStaffAndCreatesTheMissingBodies) {
  Open(1, false, 7);  // someone else in the waiter's slot: the default wins on every pass
  Hiring().UpdateNpc(0);
  EXPECT_EQ(Staff().GetOneNpcSlotStateVO(1).npcID, kWaiter);
  EXPECT_TRUE(Staff().GetOneNpcSlotStateVO(1).see);
  EXPECT_FALSE(Staff().isNpcSlotUnlock(2)) << "a locked slot gets no staff";
  EXPECT_NE(Body(5), nullptr);
  EXPECT_EQ(Body(6), nullptr);
  EXPECT_TRUE(Models().npcModel->IsUnlock(kWaiter));
  EXPECT_NE(engine::PlayerPrefs::GetString("USER_NPC_EMPLOY_KEY").find("\"1\":{\"unlock\":true,\"see\":true,\"npcID\":3}"),
            std::string::npos);
  EXPECT_EQ(Hiring().unloackNum, 1);
  EXPECT_EQ(Hiring().firstNpcID, 5);
  // The second pass finds the body and creates nothing.
  Hiring().UpdateNpc(0);
  EXPECT_EQ(Hiring().unloackNum, 0);
  EXPECT_EQ(Hiring().firstNpcID, 0);
}

TEST_F(CharacterHireTest, TheCameraMovesOnlyOntoASingleNewStaffMemberFromTheHomeScreen) {
  struct Case {
    const char* name;
    bool second;
    int source;
    int created;
    bool focus;
  } cases[] = {
      {"one from the home screen", false, 0, 1, true},
      {"one after the downloads", false, 1, 1, false},
      {"two at once", true, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int npc : {kWaiter, kReceptionist}) Npcs().RemoveServiceNpc(0, npc);
    for (auto& [cha, h] : std::vector<std::pair<int, CharacterBase*>>{{5, Body(5)}, {6, Body(6)}})
      if (h) engine::DestroyImmediate(&h->gameObject());
    Staff().userNPCEmployVO.NpcSlotStatusVODic.clear();
    Open(1, true);
    if (c.second) Open(2, true);
    Hiring().UpdateNpc(c.source);
    EXPECT_EQ(Hiring().unloackNum, c.created);
    EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(&Hiring()), c.focus ? 1 : 0) << "the 0.5 s focus";
    Frames(6);
    EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(&Hiring()), 0) << "it clears itself when it fires";
  }
}

TEST_F(CharacterHireTest, TheDressUpEntryTutorialIsDueByAreaProgressAndTheFinishedGuide) {
  struct Case {
    const char* name;
    int area, done, total;
    bool isGuide, finished, due;
  } cases[] = {
      {"area 2 never", 2, 1, 3, true, false, false},
      {"area 3 from the area pop-up", 3, 0, 3, true, false, true},
      {"area 3 from the pop-up once finished", 3, 0, 3, true, true, false},
      {"area 5 begun and not done", 5, 1, 3, false, false, true},
      {"area 5 not begun", 5, 0, 3, false, false, false},
      {"area 5 all done", 5, 3, 3, false, false, false},
      {"area 5 after the guide", 5, 1, 3, false, true, false},
      {"area 10 begun, whatever the guide", 10, 1, 3, false, true, true},
  };
  auto& tasks = StaticDataManager::GetInstance().TaskMap;
  TownTaskModel& model = *Models().townTaskModel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tasks.list.clear();
    model.ReceiveTaskDic.emplace();
    for (int i = 0; i < c.total; ++i) {
      ITownTaskVO row;
      row.TaskID = 900 + i;
      row.Area = c.area;
      tasks.list.push_back(row);
      TownTaskVO vo;
      vo.TaskID = row.TaskID;
      vo.TaskStatus = i < c.done ? TownTaskState::COMPLETE : TownTaskState::STOP;
      model.ReceiveTaskDic->insert_or_assign(vo.TaskID, vo);
    }
    tasks.InitMap();
    GuideModel& guides = GuideManager::Instance().mGuideModel;
    if (c.finished) guides.AddFinish("Guide_5_023");
    else guides.RemoveFinishGuide("Guide_5_023");
    EXPECT_EQ(Hiring().IsTriggerGuide(c.isGuide), c.due);
  }
  // Due: the heroine is turned, stopped and focused a second later, and the dress-up entry function raised.
  int raised = 0;
  Orv::EventManager::Instance().AddEventListener(UserEventType::GUIDE_OPEN_NEW_FUNCTION, Orv::EventListener::Forever(
      [&raised](int, const engine::EventData& d) { raised = d.AsInt(); }, "CharacterHireTest.guide"));
  Hiring().PlayDressUpEntryGuide(false);
  CharacterBase* heroine = layer->GetCharacterById(89);
  if (heroine) {
    Frames(12);
    EXPECT_EQ(raised, 31);
    EXPECT_EQ(Hiring().GuideChaId, 89);
  } else {
    EXPECT_EQ(Errors("创建海岛爱丽丝错误！"), 1) << "no heroine could be made: no tutorial";
    EXPECT_EQ(raised, 0);
  }
}

TEST_F(CharacterHireTest, CloseBubblesPushTheirCharactersApartInBothOrders) {
  Open(1, true, kWaiter);
  Open(2, true, kReceptionist);
  Npcs().AddServiceNpc(203, kWaiter, false);
  Npcs().AddServiceNpc(203, kReceptionist, false);
  ASSERT_NE(Body(5), nullptr);
  ASSERT_NE(Body(6), nullptr);
  Body(6)->transform().set_position({2, 0, 0});  // slot 2's bubble comes first (last slot first)
  Body(5)->transform().set_position({3, 0, 0});
  Hiring().CreateHireBubble();
  ASSERT_EQ(Hiring().bubbleList.size(), 3u);
  EXPECT_EQ(Hiring().bubbleList[0]->Data.NpcEmploySlotVO->Id, 3) << "slots from the last to the first";
  EXPECT_NE(Hiring().bubbleList[1]->gameObject().name().find("1"), std::string::npos) << "named by position";
  EXPECT_FLOAT_EQ(Body(6)->transform().position().x, 1.7f);
  EXPECT_FLOAT_EQ(Body(5)->transform().position().x, 3.3f) << "the reverse pair, 1.6 apart, moves nothing";
}

TEST_F(CharacterHireTest, BubblesShowTheSlotStateAndStaffStandStillUntilTheBubblesGo) {
  Open(1, true, kWaiter);
  Open(2, false);
  Npcs().AddServiceNpc(203, kWaiter, false);
  CharacterBase* waiter = Body(5);
  ASSERT_NE(waiter, nullptr);
  const int point = waiter->GetNpcAi()->CurPointID();
  const float scale = Orv::Display::MaxScale;
  Orv::Display::MaxScale = 1.5f;
  Hiring().CreateHireBubble();
  Orv::Display::MaxScale = scale;
  BubbleHireItemLogic* staffed = BubbleOf(1);
  BubbleHireItemLogic* fresh = BubbleOf(2);
  ASSERT_NE(staffed, nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(staffed->hireState, HireBubbleState::NORMAL);
  EXPECT_EQ(staffed->ui_hire_lock_bg->sprite.name(), "ui_hire_normal_3");
  EXPECT_EQ(staffed->ui_hire_lock_down->sprite.name(), "ui_hire_normal_1");
  EXPECT_EQ(staffed->head->sprite.name(), "portrait_pip");
  EXPECT_EQ(staffed->Character.Get(), waiter);
  EXPECT_EQ(waiter->GetNpcAi(), nullptr) << "its work stops while the bubbles show";
  ASSERT_GT(staffed->scaleY, 0);
  staffed->gameObject().rectTransform()->set_anchoredPosition({5, 5});  // away from its point: placed anew
  Orv::Display::MaxScale = 1.5f;
  staffed->UpdateView();
  Orv::Display::MaxScale = scale;
  const engine::Vector2 placed = staffed->gameObject().rectTransform()->anchoredPosition();
  EXPECT_FLOAT_EQ(placed.y, staffed->_curBubblePos.y + 470 * staffed->scaleY * 1.5f / 5)
      << "raised over its NPC by the mesh height, the screen scale and the camera size";
  EXPECT_FALSE(BubbleOf(3)->gameObject().activeSelf()) << "a slot without a way point gets no bubble";

  // The unseen slot: marked seen at once, the unlock after 0.3 s, the add sign 1 s later; taps wait for it.
  EXPECT_TRUE(Staff().GetOneNpcSlotStateVO(2).see);
  EXPECT_NE(engine::PlayerPrefs::GetString("USER_NPC_EMPLOY_KEY").find("\"2\":{\"unlock\":true,\"see\":true"), std::string::npos);
  EXPECT_EQ(fresh->hireState, HireBubbleState::LOCK);
  fresh->OnClick();
  Frames(10);  // 1 s
  EXPECT_TRUE(fresh->isUnLockAni);
  EXPECT_EQ(fresh->hireState, HireBubbleState::LOCK);
  Frames(6);  // 1.6 s
  EXPECT_FALSE(fresh->isUnLockAni);
  EXPECT_EQ(fresh->hireState, HireBubbleState::UNLOCK);
  EXPECT_EQ(fresh->ui_hire_lock_up->sprite.name(), "ui_hire_unlock_2");
  EXPECT_TRUE(events.empty()) << "the tap during the unlock did nothing";
  fresh->OnClick();
  EXPECT_EQ(events, (std::vector<std::string>{"1091 slot 2"}));

  Hiring().HideAllHireBubble(false);
  EXPECT_TRUE(Hiring().bubbleList.empty());
  ASSERT_NE(waiter->GetNpcAi(), nullptr) << "its role AI is back";
  EXPECT_EQ(waiter->GetNpcAi()->CurPointID(), point) << "at the same way point";
  // A late refresh after the bubbles went touches nobody.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_EMPLOY_VIEW_EVENT, 1);
  EXPECT_NE(waiter->GetNpcAi(), nullptr);
}

TEST_F(CharacterHireTest, TheDressUpStatesPopTheirIconsReturnByTimeAndStopForATask) {
  Open(1, true, kWaiter);
  Npcs().AddServiceNpc(203, kWaiter, false);
  Hiring().CreateHireBubble();
  BubbleHireItemLogic* b = BubbleOf(1);
  ASSERT_NE(b, nullptr);
  CharacterBase* waiter = Body(5);
  ASSERT_EQ(b->Character.Get(), waiter);
  b->Data.ChaId = 89;
  b->PlayCharacterAI(nullptr);
  ASSERT_NE(waiter->GetNpcAi(), nullptr);
  b->SetState(BubbleState::CAN_DRESS_UP);
  EXPECT_TRUE(b->yifuIcon->activeSelf());
  EXPECT_FALSE(b->yiJiaIcon->activeSelf());
  EXPECT_EQ(waiter->GetNpcAi(), nullptr) << "it stands still to be dressed";
  EXPECT_EQ(Hiring().ShowClothingChaId, 5);
  Frames(60);  // 6 s
  EXPECT_EQ(b->GetState(), BubbleState::CAN_DRESS_UP);
  Frames(15);  // 7.5 s
  EXPECT_EQ(b->GetState(), BubbleState::DEFAULT) << "back after DressUpDuration";
  EXPECT_TRUE(b->yiJiaIcon->activeSelf());
  EXPECT_EQ(b->yiJiaIcon->name(), "yijia_icon0") << "the heroine's hanger is named for the tutorial scripts";
  EXPECT_NE(waiter->GetNpcAi(), nullptr) << "its work is back";
  // A task being played takes the bubble out of its dress-up states on the next frame.
  TownTaskManager::Instance().taskState = TaskState::TASK;
  Frames(1);
  EXPECT_EQ(b->GetState(), BubbleState::NONE);
  EXPECT_FALSE(b->yiJiaIcon->activeSelf());
  TownTaskManager::Instance().taskState = TaskState::STOP;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY, 0);
  EXPECT_EQ(b->GetState(), BubbleState::DEFAULT) << "a story's end brings it back";
  Hiring().HideAllHireBubble(false);
}

TEST_F(CharacterHireTest, TheHireViewOpensOneBookAtATimeAndClosesInItsOrder) {
  Open(1, true, kWaiter);
  Open(2, true);
  Hiring().OpenCharacterHireView();
  CharacterHireViewLogic* view = Showing<CharacterHireViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Hiring().bubbleList.size(), 3u);
  const auto opened = Reported("g_NPCEmployee");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0],
            R"({"interface_open_id":1,"interface_open_way":2,"interface_open_slot_id":2,"interface_open_slot_empty":"2",)"
            R"("interface_open_coin_number":300,"interface_open_diamonds_num":0})");
  BubbleOf(2)->OnClick();
  NpcEmployBooksViewLogic* book = view->NpcEmployBook.Get();
  ASSERT_NE(book, nullptr);
  BubbleOf(1)->OnClick();
  EXPECT_EQ(view->NpcEmployBook.Get(), book) << "one book at a time";
  EXPECT_EQ(view->Data->NpcEmploySlotVO->Id, 2);
  EXPECT_TRUE(book->employNull->activeSelf());
  EXPECT_FALSE(book->DreassUpBtn->gameObject().activeSelf());
  EXPECT_EQ(book->NullHireText->text, "Nobody works here yet.");
  view->onClose();
  EXPECT_EQ(view->NpcEmployBook.Get(), nullptr);
  EXPECT_EQ(Showing<CharacterHireViewLogic>(), view) << "only the book closes";
  view->onClose();
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  Frames(2);
  EXPECT_NE(Showing<CharacterHireViewLogic>(), nullptr);
  Frames(3);
  EXPECT_EQ(Showing<CharacterHireViewLogic>(), nullptr) << "closed 0.35 s later";
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  EXPECT_TRUE(Hiring().bubbleList.empty());
}

// The back key is the view's close control: an open book first, then the view with its bubbles' motion.
TEST_F(CharacterHireTest, TheBackKeyClosesTheHireViewAsItsCloseControlDoes) {
  Open(1, true, kWaiter);
  Open(2, true);
  Hiring().OpenCharacterHireView();
  CharacterHireViewLogic* view = Showing<CharacterHireViewLogic>();
  ASSERT_NE(view, nullptr);
  Frames(2);
  BubbleOf(2)->OnClick();
  ASSERT_NE(view->NpcEmployBook.Get(), nullptr);
  Frames(30);  // the book's entry
  Orv::ViewManager::Instance().OnBackPressed();
  Frames(30);
  EXPECT_EQ(view->NpcEmployBook.Get(), nullptr) << "the book closes";
  ASSERT_EQ(Showing<CharacterHireViewLogic>(), view) << "the view stays";
  Orv::ViewManager::Instance().OnBackPressed();
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the bubbles leave behind the mask";
  Frames(5);
  EXPECT_EQ(Showing<CharacterHireViewLogic>(), nullptr);
  EXPECT_TRUE(Hiring().bubbleList.empty());
}

// The first town counts as open for its restaurant once it has its second area, which comes after the day's
// last task (and its check): when the player opens the staff view, a slot whose task is done opens then
// (its bubble plays the unlock and takes taps), not only at the next return home.
TEST_F(CharacterHireTest, OpeningTheViewOpensTheSlotsDueSinceTheLastCheck) {
  auto& tables = StaticDataManager::GetInstance();
  for (auto [id, area] : {std::pair{1001, 1}, std::pair{1101, 2}}) {
    ITownTaskVO row;
    row.TaskID = id;
    row.Area = area;
    row.Map = "TownMap_2";
    tables.TaskMap.list.push_back(row);
  }
  tables.TaskMap.InitMap();
  tables.NPCEmploySlotList.GetItem(2)->Param = 1001;
  tables.NPCEmploySlotList.GetItem(2)->DefaultNpcId = -1;
  TownTaskModel& tasks = *Models().townTaskModel;
  tasks.ReceiveTaskDic.emplace();
  TownTaskVO next;
  next.TaskID = 1101;
  tasks.ReceiveTaskDic->insert_or_assign(1101, next);
  ASSERT_TRUE(tasks.IsTaskCompleteById(1001));
  Staff().userNPCEmployVO.NpcSlotStatusVODic.clear();
  Staff().JudgeUnlockNpcSlot_Task(false);
  ASSERT_FALSE(Staff().isNpcSlotUnlock(2)) << "town 2 has no second area yet";
  TownVO town2;
  town2.townID = 2;
  town2.mapParts = std::vector<TKV>{{"TownMap_2_area_0", 0}, {"TownMap_2_area_2", 2}};
  Models().townModel->townVoList = std::vector<TownVO>{town2};
  Hiring().OpenCharacterHireView();
  ASSERT_NE(Showing<CharacterHireViewLogic>(), nullptr);
  EXPECT_TRUE(Staff().isNpcSlotUnlock(2));
  ASSERT_NE(BubbleOf(2), nullptr);
  Frames(20);
  EXPECT_EQ(BubbleOf(2)->hireState, HireBubbleState::UNLOCK) << "its unlock played";
  BubbleOf(2)->OnClick();
  EXPECT_NE(Showing<CharacterHireViewLogic>()->NpcEmployBook.Get(), nullptr) << "a tap opens its book";
}

// The open book leaves the view's close button in sight (it closes the book first) and names itself.
TEST_F(CharacterHireTest, AnOpenBookKeepsTheCloseButtonInSightAndShowsItsTitle) {
  Open(1, true, kWaiter);
  Hiring().OpenCharacterHireView();
  CharacterHireViewLogic* view = Showing<CharacterHireViewLogic>();
  ASSERT_NE(view, nullptr);
  Frames(2);
  BubbleOf(1)->OnClick();
  NpcEmployBooksViewLogic* book = view->NpcEmployBook.Get();
  ASSERT_NE(book, nullptr);
  Frames(30);  // the book's entry
  engine::Transform* close = view->transform().Find("CloseBtn");
  ASSERT_NE(close, nullptr);
  engine::Vector3 btn[4], panel[4];
  close->gameObject().rectTransform()->GetWorldCorners(btn);
  book->bookContainer->rectTransform()->GetWorldCorners(panel);
  EXPECT_GT(panel[0].y, btn[1].y) << "the panel ends above the close button";
  engine::Transform* title = book->bookContainer->transform().Find("lbTitle");
  ASSERT_NE(title, nullptr) << "the panel has a header";
  const engine::Text* label = title->gameObject().GetComponent<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Staff");
}

// A card of a helper the player owns shows the free mark beside its put-in button, clear of the button's
// corner, not touching it.
TEST_F(CharacterHireTest, AnOwnedHelpersFreeMarkStandsClearOfItsButton) {
  Open(1, true);
  Models().npcModel->UnlockNpc(kWaiter);
  Hiring().OpenCharacterHireView();
  CharacterHireViewLogic* view = Showing<CharacterHireViewLogic>();
  ASSERT_NE(view, nullptr);
  Frames(2);
  BubbleOf(1)->OnClick();
  NpcEmployBooksViewLogic* book = view->NpcEmployBook.Get();
  ASSERT_NE(book, nullptr);
  Frames(30);  // the entry and the cards half a second on
  NpcEmployNewShopItemLogic* owned = nullptr;
  for (auto* c : book->gameObject().GetComponentsInChildren<NpcEmployNewShopItemLogic>())
    if (c->gameObject().activeInHierarchy() && c->data().npcShopVO.NpcID == kWaiter) owned = c;
  ASSERT_NE(owned, nullptr);
  ASSERT_TRUE(owned->Free->activeSelf());
  ASSERT_TRUE(owned->btn_replace->gameObject().activeSelf());
  engine::Vector3 mark[4], button[4];
  owned->Free->rectTransform()->GetWorldCorners(mark);
  owned->btn_replace->gameObject().rectTransform()->GetWorldCorners(button);
  const float unit = (button[2].x - button[0].x) / 180;  // the button is 180 units wide
  const float apartX = std::max(button[0].x - mark[2].x, mark[0].x - button[2].x);
  const float apartY = std::max(button[0].y - mark[1].y, mark[0].y - button[1].y);
  EXPECT_GE(std::max(apartX, apartY), 8 * unit) << "the mark keeps a gap from the button";
}

TEST_F(CharacterHireTest, HireCardsPutInBuyOrSendToTheShop) {
  // Offers of the waiter's occupation: NPC 3 (owned once hired), NPC 1 for 50 coins.
  Open(2, true);
  Hold(1001, 50);
  struct Case {
    const char* name;
    int price, priceItem, coins;
    bool hired;
    std::string shopWay;  // the shortage's entry way, "" when no shop
  } cases[] = {
      {"exactly the price", 50, 1001, 50, true, ""},
      {"one coin short", 50, 1001, 49, false, "3"},
      {"too few diamonds", 5, 1004, 49, false, "2"},
      {"a price of 0 is free", 0, 1001, 49, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Staff().userNPCEmployVO.NpcSlotStatusVODic[1] = {true, true, -1};
    Models().npcModel->UnlockNpcList.clear();
    Hold(1001, c.coins);
    events.clear();
    Orv::ViewManager::Instance().CloseAllView();
    auto data = std::make_shared<NpcEmployBookViewData>();
    data->NpcEmploySlotVO = StaticDataManager::GetInstance().NPCEmploySlotList.GetItem(1);
    Orv::ViewManager::Instance().ShowView<NpcEmployBooksViewLogic>(data, Layer::NORMAL, false);
    auto* book = Showing<NpcEmployBooksViewLogic>();
    ASSERT_NE(book, nullptr);
    engine::GameObject& holder = engine::GameObject::Create("Card", nullptr, true);
    auto& card = holder.AddComponent<NpcEmployNewShopItemLogic>();
    NpcEmployNewShopItemData d;
    d.npcShopVO.NpcID = kReceptionist;
    d.npcShopVO.ConsumeType = c.priceItem;
    d.npcShopVO.ConsumeNum = c.price;
    d.hasOffer = true;
    d.npcSlotID = 1;
    card.set_data(d);
    card.set_parentLogic(engine::Handle<Orv::BaseViewLogic>(book));
    card.Init();
    card.OnClickBuy();
    EXPECT_EQ(Staff().GetOneNpcSlotStateVO(1).npcID, c.hired ? kReceptionist : -1);
    EXPECT_EQ(Items().GetItemNum(1001), c.hired && c.price > 0 ? 0 : c.coins);
    EXPECT_EQ(Showing<NpcEmployBooksViewLogic>(), nullptr) << "the card closes its owner either way";
    ShopViewLogic* shop = Showing<ShopViewLogic>();
    if (c.shopWay.empty()) {
      EXPECT_EQ(shop, nullptr);
      EXPECT_NE(Body(6), nullptr) << "the new staff member walks in";
      EXPECT_EQ(events, (std::vector<std::string>{"1089 2", "1088 1"})) << "an empty slot closes the hiring screen";
    } else {
      ASSERT_NE(shop, nullptr);
      EXPECT_EQ(std::to_string(static_cast<int>(shop->GetViewData<ShopViewData>()->enterWay)), c.shopWay);
      EXPECT_EQ(events, (std::vector<std::string>{"1089 2"}));
    }
    engine::DestroyImmediate(&holder);
    Npcs().RemoveServiceNpc(0, kReceptionist);
  }
}

TEST_F(CharacterHireTest, ReplacingStaffSwapsThemAndKeepsTheHiringScreen) {
  Open(1, true, kWaiter);
  Npcs().AddServiceNpc(203, kWaiter, false);
  Models().npcModel->UnlockNpc(kReceptionist);
  engine::GameObject& holder = engine::GameObject::Create("Card", nullptr, true);
  auto& card = holder.AddComponent<NpcEmployNewShopItemLogic>();
  NpcEmployNewShopItemData d;
  d.npcShopVO.NpcID = kReceptionist;
  d.hasOffer = true;
  d.npcSlotID = 1;
  card.set_data(d);
  card.Init();
  card.OnClickReplace();
  EXPECT_EQ(Staff().GetOneNpcSlotStateVO(1).npcID, kReceptionist);
  EXPECT_EQ(events, (std::vector<std::string>{"1089 1", "1090 1"}));
  EXPECT_EQ(Npcs().m_CurServerShowList, (std::vector<int>{kReceptionist}));
  const auto used = Reported("g_NPCEmployee");
  ASSERT_FALSE(used.empty());
  EXPECT_EQ(used.back(), R"({"slot_use_id":1,"slot_use_map":2,"slot_use_area":203,"slot_use_occupation":1,)"
                         R"("slot_use_npc_id":5,"slot_use_type":2})");
}

TEST_F(CharacterHireTest, TheStaffShopListsOwnedFirstByBonusAndReportsItsOpening) {
  StoryDataManager::GetInstance().NpcMap.GetItem(1)->buffTime = 10;
  StoryDataManager::GetInstance().NpcMap.GetItem(kWaiter)->buffTime = 30;
  std::vector<INPCEmployShopVO> offers(3);
  offers[0].NpcID = 1;
  offers[1].NpcID = kWaiter;
  offers[2].NpcID = kReceptionist;
  Models().npcModel->UnlockNpc(kReceptionist);
  std::vector<int> order;
  for (const auto& o : NpcEmployNewShopViewLogic::SortOffers(offers)) order.push_back(o.NpcID);
  EXPECT_EQ(order, (std::vector<int>{kReceptionist, kWaiter, 1}));
  order.clear();
  for (const auto& o : NpcEmployBooksViewLogic::OwnedFirst(offers)) order.push_back(o.NpcID);
  EXPECT_EQ(order, (std::vector<int>{kReceptionist, 1, kWaiter})) << "the book sorts only by ownership";

  Staff().ShowNpcEmployShopView(1, 1);
  NpcEmployNewShopViewLogic* shop = Showing<NpcEmployNewShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Data->npcSlotID, 1);
  EXPECT_EQ(shop->lbTitle->text, "Staff");
  EXPECT_EQ(Reported("g_NPCEmployee").back(),
            R"({"interface_open_id":2,"interface_open_coin_number":300,"interface_open_diamonds_num":0})");
  Frames(10);
  shop->OnClickClose();
  Frames(10);
  EXPECT_EQ(Showing<NpcEmployNewShopViewLogic>(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"1088 1", "1089 1"})) << "the red point on closing, then the screen back";
}

TEST_F(CharacterHireTest, TheOlderSlotShopCopiesItsCardInOrderAndHiresAfterItsExit) {
  std::vector<INPCEmployShopVO> offers(2);
  offers[0].NpcID = kReceptionist;
  offers[0].ConsumeNum = 0;
  offers[1].NpcID = kWaiter;
  offers[1].ConsumeNum = 40;
  StoryDataManager::GetInstance().NpcMap.GetItem(kReceptionist)->unlockType = 3;
  Staff().AddRedPointNpc_Activity(1, kWaiter);
  auto data = std::make_shared<NpcEmployNpcSlotShopViewData>();
  data->npcShopVOList = offers;
  data->npcSlotID = 1;
  Orv::ViewManager::Instance().ShowView<NpcEmployNpcSlotShopViewLogic>(data, Layer::NORMAL, false);
  auto* shop = Showing<NpcEmployNpcSlotShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->cards.size(), 2u);
  EXPECT_FALSE(shop->itemModel->activeSelf()) << "the template hides";
  EXPECT_FALSE(shop->noHasText->gameObject().activeSelf());
  EXPECT_EQ(shop->cards[0]->npcShopVO.NpcID, kReceptionist) << "in the given order";
  EXPECT_NE(shop->cards[1]->gameObject().FindDeep("npcShopItemBase_1"), nullptr);
  EXPECT_NE(shop->cards[1]->gameObject().FindDeep("npcShopItemBtnReplace_1"), nullptr);
  EXPECT_TRUE(shop->cards[0]->btnReplace->gameObject().activeSelf()) << "free to have";
  EXPECT_TRUE(shop->cards[1]->btnBuy->gameObject().activeSelf());
  EXPECT_TRUE(shop->cards[1]->newIcon->activeSelf()) << "the announced NPC";
  EXPECT_FALSE(Staff().HasRedPoint_Activity_newNpcOfNpc(1, kWaiter)) << "the announcement is taken back once shown";

  shop->cards[0]->OnClickReplace();
  EXPECT_EQ(Staff().GetOneNpcSlotStateVO(1).npcID, kReceptionist);
  EXPECT_EQ(events, (std::vector<std::string>{"1089 2", "1088 1"})) << "an empty slot tells the screens before the shop closes";
  EXPECT_EQ(Npcs().m_CurServerShowList, std::vector<int>{}) << "the staff change waits for the exit";
  Frames(10);
  EXPECT_EQ(Showing<NpcEmployNpcSlotShopViewLogic>(), nullptr);
  EXPECT_EQ(Npcs().m_CurServerShowList, (std::vector<int>{kReceptionist}));

  data->npcShopVOList.clear();
  Orv::ViewManager::Instance().ShowView<NpcEmployNpcSlotShopViewLogic>(data, Layer::NORMAL, false);
  shop = Showing<NpcEmployNpcSlotShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->cards.empty());
  EXPECT_TRUE(shop->noHasText->gameObject().activeSelf()) << "no offers: the note";
}

// A staffed spot whose staff member has no body yet, next to a locked spot whose way point is close by
// (or the same): both bubbles show, side by side, neither drawn over or instead of the other.
TEST_F(CharacterHireTest, TwoCloseSpotsShowBothBubblesSideBySide) {
  auto& points = StoryDataManager::GetInstance().townMapPointMap.list;
  engine::Vector3 first{};
  for (const auto& row : points)
    if (row.id == 7) first = row.Point;
  for (const float apart : {0.0f, 0.3f, 1.34f}) {
    SCOPED_TRACE(apart);
    for (auto& row : points)
      if (row.id == 8) row.Point = {first.x + apart, first.y, first.z};
    Open(1, true, kWaiter);
    Open(2, false);
    Hiring().CreateHireBubble();
    Frames(20);
    BubbleHireItemLogic* hired = BubbleOf(1);
    BubbleHireItemLogic* locked = BubbleOf(2);
    ASSERT_NE(hired, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(hired->hireState, HireBubbleState::NORMAL);
    EXPECT_FALSE(BubbleViewLogic::Waits(hired->transform())) << "the hired spot shows";
    EXPECT_FALSE(BubbleViewLogic::Waits(locked->transform())) << "the locked spot shows";
    const auto faceOf = [](BubbleHireItemLogic* b) {
      const engine::Rect f = BubbleViewLogic::FaceExtent(b->transform());
      const engine::Vector2 at = b->gameObject().rectTransform()->anchoredPosition();
      return engine::Rect{f.x + at.x, f.y + at.y, f.width, f.height};
    };
    const engine::Rect h = faceOf(hired), l = faceOf(locked);
    ASSERT_GT(h.width, 0);
    EXPECT_TRUE(h.xMax() <= l.xMin() || l.xMax() <= h.xMin() || h.yMax() <= l.yMin() || l.yMax() <= h.yMin())
        << "the two spots' bubbles do not overlap";
    Hiring().HideAllHireBubble(false);
    Frames(2);
  }
}

// The player may drag the town while the spots show: every spot's bubble, locked, empty or staffed, goes
// with its place in the town (a bubble left where the view opened stands over nothing, and the spots out of
// sight at the opening could never be reached).
TEST_F(CharacterHireTest, TheSpotsBubblesGoWithTheTownWhenItMoves) {
  engine::Camera* camera = VxStoryManager::Instance().mCamera.Get();
  ASSERT_NE(camera, nullptr);
  VxStoryManager::Instance().m_storyCamera = &camera->gameObject().AddComponent<StoryCamera>();
  CreateUiCamera();
  Open(1, true, kWaiter);
  Open(2, true);
  Npcs().AddServiceNpc(203, kWaiter, false);
  ASSERT_NE(Body(5), nullptr);
  const engine::Vector3 spot = Body(5)->transform().localPosition();
  camera->transform().set_position({spot.x, spot.y, -20});
  Hiring().CreateHireBubble();
  Frames(2);
  ASSERT_NE(BubbleOf(1), nullptr);
  ASSERT_NE(BubbleOf(2), nullptr);
  ASSERT_EQ(BubbleOf(1)->hireState, HireBubbleState::NORMAL);
  ASSERT_EQ(BubbleOf(2)->hireState, HireBubbleState::UNLOCK);
  const auto where = [](int slot) { return BubbleOf(slot)->gameObject().rectTransform()->anchoredPosition(); };
  const std::map<int, engine::Vector2> before{{1, where(1)}, {2, where(2)}};
  camera->transform().set_position({spot.x + 0.4f, spot.y - 0.2f, -20});
  Frames(2);
  const std::map<int, engine::Vector2> moved{{1, where(1)}, {2, where(2)}};
  for (int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    EXPECT_NE(moved.at(slot), before.at(slot)) << "the bubble went with the town";
  }
  Frames(3);
  for (int slot : {1, 2}) EXPECT_EQ(where(slot), moved.at(slot)) << "a still town leaves it where it is";
  Hiring().HideAllHireBubble(false);
}

// In the town's skin mode a button stands over each dressed slot, drawn in the town under the window: a
// locked spot whose way point falls on one stands beside it, not over it (icon over icon, the tap lost).
TEST_F(CharacterHireTest, ALockedSpotsBubbleStandsClearOfTheTownsSkinButton) {
  engine::Camera* camera = VxStoryManager::Instance().mCamera.Get();
  ASSERT_NE(camera, nullptr);
  VxStoryManager::Instance().m_storyCamera = &camera->gameObject().AddComponent<StoryCamera>();
  CreateUiCamera();
  engine::Vector3 point{};
  for (const auto& row : StoryDataManager::GetInstance().townMapPointMap.list)
    if (row.id == 8) point = row.Point;
  camera->transform().set_position({point.x, point.y, -20});
  Open(2, false);
  Hiring().CreateHireBubble();
  Frames(2);
  BubbleHireItemLogic* locked = BubbleOf(2);
  ASSERT_NE(locked, nullptr);
  // The drawn pictures of the bubble, as one box on the screen.
  const auto bubbleOnScreen = [&] {
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas* canvas = locked->gameObject().GetComponentInParent<engine::Canvas>();
    engine::Camera* ui = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (engine::Image* img : locked->gameObject().GetComponentsInChildren<engine::Image>()) {
      if (!img->gameObject().activeInHierarchy() || !img->enabled() || img->color.a < 0.1f) continue;
      engine::Vector3 corners[4];
      img->gameObject().rectTransform()->GetWorldCorners(corners);
      for (const engine::Vector3& c : corners) {
        const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(ui, c);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
    }
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
  };
  const engine::Rect before = bubbleOnScreen();
  ASSERT_GT(before.width, 0) << "the locked spot shows";
  // The skin button, as the town makes it, standing where the bubble is.
  const engine::Vector3 under = camera->ScreenToWorldPoint({before.center().x, before.center().y, 20});
  engine::GameObject& btn = engine::GameObject::Create("CosplayPosImage");
  btn.transform().set_position({under.x, under.y, point.z});
  engine::GameObject& face = engine::GameObject::Create("Cosplay", &btn.transform());
  auto& sprite = face.AddComponent<engine::SpriteRenderer>();
  sprite.drawMode = engine::SpriteDrawMode::Sliced;
  sprite.set_size({0.96f, 0.96f});
  TownSlotManager::Instance().GetCurTownMapParts()[2].cosplayPosImageTran = &btn;
  Frames(2);
  const engine::Bounds b = sprite.bounds();
  const engine::Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
  const engine::Rect button{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
  ASSERT_GT(button.width, 0);
  ASSERT_TRUE(button.Contains(before.center())) << "the button stands where the spot stood";
  EXPECT_FALSE(BubbleViewLogic::Waits(locked->transform())) << "the spot still shows";
  const engine::Rect after = bubbleOnScreen();
  EXPECT_TRUE(after.xMax() <= button.xMin() || button.xMax() <= after.xMin() || after.yMax() <= button.yMin() ||
              button.yMax() <= after.yMin())
      << "the spot (" << after.x << ", " << after.y << ", " << after.width << " x " << after.height << ") over the button ("
      << button.x << ", " << button.y << ", " << button.width << " x " << button.height << ")";
  Hiring().HideAllHireBubble(false);
  TownSlotManager::Instance().GetCurTownMapParts() = {};
}

}  // namespace
}  // namespace yelvo::test
