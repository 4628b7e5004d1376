/*
 * Shows the offers for one staff slot as a sorted list of hire cards and reports the opening to
 * analytics. OnEnter takes the view data, pushes its entries onto the top bar and the home screen,
 * and fills the list; OnExit pops both entries again. The cards receive this view as their owner,
 * so a hire closes it from the card's side, while the close control and the back key go through
 * OnClickClose.
 */
#include "restaurant/employ/NpcEmployNewShopViewLogic.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RedPointConditionType.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/NpcEmployNewShopItemLogic.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {
const std::vector<TopUIInfoType> kStaffShopTopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
// An NPC without a row sorts as if its bonus were 0.
int StaffShopBuff(const INPCEmployShopVO& o) {
  const INpcItem* row = StoryDataManager::GetInstance().NpcMap.GetItem(o.NpcID);
  return row ? row->buffTime : 0;
}
int StaffShopCount(int id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}
engine::GameObject* StaffShopGo(const engine::Handle<engine::Image>& i) { return i.Get() ? &i->gameObject() : nullptr; }
}  // namespace

// Ownership is compared before the bonus, so owned NPCs with 5 and 20 and an unowned one with 40
// come out as 20, 5, 40. Equal offers keep the order they came in.
std::vector<INPCEmployShopVO> NpcEmployNewShopViewLogic::SortOffers(std::vector<INPCEmployShopVO> offers) {
  std::stable_sort(offers.begin(), offers.end(), [](const INPCEmployShopVO& a, const INPCEmployShopVO& b) {
    const bool ua = a.isNpcUnlock(), ub = b.isNpcUnlock();
    if (ua != ub) return ua;
    return StaffShopBuff(a) > StaffShopBuff(b);
  });
  return offers;
}

void NpcEmployNewShopViewLogic::OnEnter() {
  Data = GetViewData<NpcEmployNewShopViewData>();
  // InitView reads Data without a check, so it must exist; the default has no offers and slot -1.
  if (!Data) Data = std::make_shared<NpcEmployNewShopViewData>();
  // Both entries are keyed by this view's object, which OnExit uses to take them off again.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), kStaffShopTopSub), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  InitView();
  AnalyticInit::OnEvent("g_NPCEmployee", OpenEventJson());
}

std::string NpcEmployNewShopViewLogic::OpenEventJson() {
  engine::json::Value p = engine::json::Value::object();
  p["interface_open_id"] = 2;
  p["interface_open_coin_number"] = StaffShopCount(NpcEmployNewShopItemLogic::kCoin);
  p["interface_open_diamonds_num"] = StaffShopCount(NpcEmployNewShopItemLogic::kDiamond);
  return engine::json::Dump(p);
}

void NpcEmployNewShopViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(lbTitle.Get(), "NPC_EMPLOY_TITLE");
}

void NpcEmployNewShopViewLogic::InitView() {
  Orv::ListView* list = ScrollView.Get();
  if (!list) return;
  // The handle to this view is what the cards use to load their pictures and to close the shop.
  list->UpdateList(NpcEmployNewShopItemLogic::Cards(SortOffers(Data->npcShopVOList), Data->npcSlotID),
                   engine::Handle<Orv::BaseViewLogic>(this));
}

void NpcEmployNewShopViewLogic::OnClickClose() {
  // The event waits for the end of the close, so the hiring screen returns only then. A hire does
  // not pass through here: the card closes the shop and sends its own events.
  CloseViewAin(engine::Action::Owned(this, "NpcEmployNewShopViewLogic.Closed", [] {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_EMPLOY_VIEW_EVENT,
                                                static_cast<int>(NpcEmployViewState::State_Show));
  }), false);
}

// With isBackPressed off the key is reported as not handled and the shop stays open.
bool NpcEmployNewShopViewLogic::OnBackPressed() {
  if (!isBackPressed) return false;
  OnClickClose();
  return true;
}

void NpcEmployNewShopViewLogic::OnExit() {
  // A hire or an interrupted motion may leave the mask up, so it is lowered on every exit.
  Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT,
                                              static_cast<int>(RedPointConditionType::Condition_HasNewNpcSlot));
  Orv::BaseViewLogic::OnExit();
}

void NpcEmployNewShopViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(StaffShopGo(ContentBg), StaffShopGo(GrayBg), nullptr, std::move(onComplete));
}

void NpcEmployNewShopViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(StaffShopGo(ContentBg), StaffShopGo(GrayBg), std::move(onComplete), true);
}
