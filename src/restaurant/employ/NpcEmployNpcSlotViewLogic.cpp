/*
 * Builds the hiring screen's rows from the employ model and decides which restaurant opens and
 * which slot gets the focus. OnEnter stores those choices and the row data in members, then a
 * scheduled callback hands the rows to the list, whose items read the choices back through the
 * getters. Event states sent to JudgeViewState switch the panel on and off or close the view.
 * OnExit clears the schedule and takes back the two sub-cells that OnEnter pushed, using the same
 * game object as the key.
 */
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/NpcEmployBubbleTipsLogic.h"
#include "restaurant/employ/NpcEmployNewShopItemLogic.h"
#include "restaurant/employ/NpcEmployRestaurantItemLogic.h"
#include "restaurant/employ/SilhouetteItem.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {
// A missing item model counts as 0 owned, so the analytics texts can still be built without it.
int SlotScreenCount(int id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}
// Gives null for an unset image, so a caller that uses the object directly has to check it first.
engine::GameObject* SlotScreenGo(const engine::Handle<engine::Image>& i) { return i.Get() ? &i->gameObject() : nullptr; }
}  // namespace

// The open restaurant and focus slot must be settled before FillList runs, because each row
// compares its map with them in its own Init and does not look again later.
void NpcEmployNpcSlotViewLogic::OnEnter() {
  Data = GetViewData<NpcEmployNpcSlotViewLogicData>();
  // The default data has isClickOpen true, so a screen opened without data is reported as opened
  // by a click.
  if (!Data) Data = std::make_shared<NpcEmployNpcSlotViewLogicData>();
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  AddEventListener(UserEventType::NPC_EMPLOY_VIEW_EVENT, engine::Bind(this, &NpcEmployNpcSlotViewLogic::JudgeViewState));
  // Rows are appended below, so entering again without this clear would list every town twice.
  OneRestaurantSlotList.clear();
  if (NPCEmployModel* model = ObjectManager::GetInstance().npcEmployModel.get()) {
    const auto [newMap, newSlot] = model->getLastNewNpcSlotID(true);
    openRestaurant = newMap;
    focusSlotID = newNpcSlotID = newSlot;
    // A negative slot means there is nothing new. The row of the last unlocked slot then opens,
    // but focusSlotID stays at -1, so the list is not scrolled to a cell.
    if (newSlot < 0) {
      openRestaurant = model->getLastUnlockNpcSlotID().first;
      focusSlotID = -1;
    }
    // Town order becomes row order. A town whose slots are all null still gets a row, with an
    // empty vector, and that row's MapId() is 0.
    for (const auto& town : model->_npcEmployNpcSlotList) {
      std::vector<INPCEmploySlotVO> rows;
      // The slots are copied by value, so the rows do not hold the model's pointers.
      for (const INPCEmploySlotVO* r : town)
        if (r) rows.push_back(*r);
      OneRestaurantSlotList.push_back(std::move(rows));
    }
  }
  INPCEmploySlotVO soon;
  // The last row needs one entry, since MapId() reads the first slot's MapID, and -1 is the value
  // the row's Init tests to show the coming-soon text.
  soon.MapID = -1;
  OneRestaurantSlotList.push_back({soon});
  if (Orv::ListView* list = scrollView.Get()) list->RemoveAllItems();
  // Scheduled under this object as the key, which lets OnExit drop a fill that has not run yet.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployNpcSlotViewLogic.Fill", [this](float) {
    FillList();
  }), 0, 1, -1);
  AnalyticInit::OnEvent("g_NPCEmployee", OpenEventJson());
}

// The handle to this view travels with the rows. They cast it back in Screen() to reach the open
// restaurant, the hide nodes and the scroll view.
void NpcEmployNpcSlotViewLogic::FillList() {
  if (Orv::ListView* list = scrollView.Get())
    list->UpdateList(OneRestaurantSlotList, engine::Handle<Orv::BaseViewLogic>(this));
}

// The opening way is 1 for a click and 2 otherwise. Without the employ model the slot id falls
// back to 1 and the list of empty slots to an empty text.
std::string NpcEmployNpcSlotViewLogic::OpenEventJson() const {
  const NPCEmployModel* model = ObjectManager::GetInstance().npcEmployModel.get();
  engine::json::Value p = engine::json::Value::object();
  p["interface_open_id"] = 1;
  p["interface_open_way"] = IsClickOpen() ? 1 : 2;
  p["interface_open_slot_id"] = model ? model->getLastUnlockNpcSlotID().second : 1;
  p["interface_open_slot_empty"] = model ? model->getUnlockNoNpcIDString() : "";
  p["interface_open_coin_number"] = SlotScreenCount(NpcEmployNewShopItemLogic::kCoin);
  p["interface_open_diamonds_num"] = SlotScreenCount(NpcEmployNewShopItemLogic::kDiamond);
  return engine::json::Dump(p);
}

std::string NpcEmployNpcSlotViewLogic::TipsEventJson() {
  engine::json::Value p = engine::json::Value::object();
  p["interface_open_id"] = 3;
  p["interface_open_coin_number"] = SlotScreenCount(NpcEmployNewShopItemLogic::kCoin);
  p["interface_open_diamonds_num"] = SlotScreenCount(NpcEmployNewShopItemLogic::kDiamond);
  return engine::json::Dump(p);
}

// Unset handles are left out, so a track gets only non-null pointers. They are raw pointers and do
// not keep the transforms alive.
std::vector<engine::Transform*> NpcEmployNpcSlotViewLogic::HideNodes() const {
  std::vector<engine::Transform*> out;
  for (const auto& t : hideTransList)
    if (t.Get()) out.push_back(t.Get());
  return out;
}

void NpcEmployNpcSlotViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(lbTitle.Get(), "NPC_EMPLOY_TITLE");
}

void NpcEmployNpcSlotViewLogic::OnClickClose() { Orv::ViewManager::Instance().CloseView(&gameObject(), false); }

void NpcEmployNpcSlotViewLogic::OnClickTips() {
  auto data = std::make_shared<NpcEmployBubbleTipsLogicData>();
  // The bubble sits slightly right of and below the button. With no button, contentPos keeps the
  // default of its data class.
  if (BtnTips.Get()) data->contentPos = BtnTips->transform().position() + engine::Vector3{0.1f, -0.11f, 0};
  data->bubbleDirect = BubbleDirect::DIR_Right;
  data->TipsKey = "NPC_EMPLOY_BubbleTips";
  data->ParentView = &gameObject();
  Orv::ViewManager::Instance().ShowView<NpcEmployBubbleTipsLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
  AnalyticInit::OnEvent("g_NPCEmployee", TipsEventJson());
}

// Hiding only deactivates the two images' objects. The view stays open with its rows and opened
// track, so a later show state brings back the same content. Both show states are handled alike
// here.
void NpcEmployNpcSlotViewLogic::JudgeViewState(int, const engine::EventData& data) {
  switch (static_cast<NpcEmployViewState>(data.AsInt(-1))) {
    case NpcEmployViewState::State_Hide:
    case NpcEmployViewState::State_Show:
    case NpcEmployViewState::State_Show_UpdateNpcHead: {
      const bool show = data.AsInt(-1) != static_cast<int>(NpcEmployViewState::State_Hide);
      if (engine::GameObject* p = SlotScreenGo(ContentBg)) p->SetActive(show);
      if (engine::GameObject* g = SlotScreenGo(GrayBg)) g->SetActive(show);
      break;
    }
    case NpcEmployViewState::State_Close: Orv::ViewManager::Instance().CloseView(&gameObject(), false); break;
    default: break;
  }
}

void NpcEmployNpcSlotViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
}

// The schedule goes first, so no fill is left pending for a screen that is leaving, and the base
// class exit runs last.
void NpcEmployNpcSlotViewLogic::OnExit() {
  Orv::TimeManager::Instance().ClearSchedule(this);
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void NpcEmployNpcSlotViewLogic::EnterAnimation(engine::Action onComplete) {
  // The silhouettes measured their cut edges while the panel was still popping in; they measure again
  // once it stands still.
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(
      SlotScreenGo(ContentBg), SlotScreenGo(GrayBg), nullptr,
      engine::Action::Owned(this, "NpcEmployNpcSlotViewLogic.Entered", [this, onComplete] {
        // The edges are measured again before onComplete, so whatever it starts already finds them
        // matching the panel's final place.
        ResetSilhouettes();
        onComplete();
      }));
}

// A silhouette lacking one of its hide points keeps its old edges, because its Reset returns
// early.
void NpcEmployNpcSlotViewLogic::ResetSilhouettes() {
  std::vector<SilhouetteItem*> all;
  gameObject().GetComponentsInChildren(all, true);
  for (SilhouetteItem* s : all) s->Reset();
}

void NpcEmployNpcSlotViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(SlotScreenGo(ContentBg), SlotScreenGo(GrayBg), std::move(onComplete), true);
}
