/*
 * Offers up to two dishes, charges energy for the chosen one and passes the order on to the
 * restaurant. The Init methods fill both slots from npcCookbookVOList, whose index is also the
 * cookieIndex of a click. OnClickCookie settles energy and coins at once, while the star flight,
 * coin flight and order follow on timers or callbacks. closeViewCall gets false when the energy is
 * short and true when the order goes through; OnClickBack leaves through closeCall instead.
 */
#include "sceneevents/NPCStoryEatViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "home/RewardType.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/NpcManager.h"
#include "sceneevents/NPCStoryViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/StarFlyData.h"
#include "ui/ViewManager.h"

// A sub-view keeps the pop-up's bar: its list is the pop-up's and is never pushed.
const std::vector<TopUIInfoType>& NPCStoryEatViewLogic::TopSub = NPCStoryViewLogic::TopSub;

namespace {
constexpr int kNpcEatEnergy = 1012;

void NpcEatShow(const std::vector<engine::Handle<engine::GameObject>>& list, size_t i, bool on) {
  // The lists are filled by the layout and may be shorter than the dish list, so the index is
  // checked as well as the handle.
  if (i < list.size())
    if (engine::GameObject* o = list[i].Get()) o->SetActive(on);
}

void NpcEatText(const std::vector<engine::Handle<engine::Text>>& list, size_t i, const std::string& value) {
  if (i < list.size())
    if (engine::Text* t = list[i].Get()) t->set_text(value);
}

void NpcEatUIText(const std::vector<engine::Handle<engine::Text>>& list, size_t i, const std::string& key) {
  if (i < list.size()) LocalizedLang::SetUITextLocalization(list[i].Get(), key);
}
}  // namespace

void NPCStoryEatViewLogic::After(float seconds, const char* key, std::function<void()> next) {
  // Ties the delayed step to this view as its owner, under its own key; the time value handed to
  // the callback is dropped.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

void NPCStoryEatViewLogic::OnEnter() {
  Orv::BaseViewLogic::OnEnter();
  InitData();
  InitView();
  NPCStoryViewLogic::SendNpcStoryEvent("g_order_open");
}

void NPCStoryEatViewLogic::InitData() {
  Data = GetViewData<NPCStoryEatViewLogicData>();
  if (!Data) Data = std::make_shared<NPCStoryEatViewLogicData>();
  // Id and dishes are copied out of Data, which is never null from here on.
  npcCharacterID = Data->characterID;
  npcCookbookVOList = Data->cookbookVOList;
}

void NPCStoryEatViewLogic::InitView() {
  InitCookBtn();
  InitReward();
  InitWiget();
}

void NPCStoryEatViewLogic::InitCookBtn() {
  // One dish shows the first slot and hides the second; more than two are cut to two. A null dish
  // keeps its slot visible but leaves its texts alone.
  const size_t n = std::min<size_t>(2, npcCookbookVOList.size());
  for (size_t i = 0; i < 2; ++i) NpcEatShow(cookBtnList, i, i < n);
  for (size_t i = 0; i < n; ++i) {
    const ICookBookVO* dish = npcCookbookVOList[i];
    if (!dish) continue;
    NpcEatText(lbPowerNumList, i, "x" + std::to_string(dish->OrderCost));
    NpcEatUIText(lbCookBtnList, i, dish->EnName);
  }
  LocalizedLang::SetUITextLocalization(lbBtnBack.Get(), "NPCStory_Cookie_Back");
}

void NPCStoryEatViewLogic::InitReward() {
  LocalizedLang::SetUITextLocalization(lbRewardTips.Get(), "NPCStory_Cookie_Tips");
  const size_t n = std::min<size_t>(2, npcCookbookVOList.size());
  for (size_t i = 0; i < 2; ++i) NpcEatShow(oneCookieNodeList, i, i < n);
  for (size_t i = 0; i < n; ++i) {
    const ICookBookVO* dish = npcCookbookVOList[i];
    if (!dish) continue;
    NpcEatUIText(lbCookieNameList, i, dish->EnName);
    const std::vector<int> r = _GetRewardList(*dish);
    // A part worth 0 hides its node and leaves the number text as it was, so "x0" is never
    // written.
    NpcEatShow(coinRewardNodeList, i, r[0] > 0);
    if (r[0] > 0) NpcEatText(lbCoinRewardNumList, i, "x" + std::to_string(r[0]));
    NpcEatShow(prosperRewardNodeList, i, r[1] > 0);
    if (r[1] > 0) NpcEatText(lbProsperRewardNumList, i, "x" + std::to_string(r[1]));
  }
}

void NPCStoryEatViewLogic::InitWiget() {
  // The list content is switched off and on again 0.05 seconds later, after the texts and nodes of
  // both slots have been set.
  After(0.05f, "NPCStoryEatViewLogic.Relayout", [this] {
    if (engine::GameObject* c = scrollContent.Get()) {
      c->SetActive(false);
      c->SetActive(true);
    }
  });
}

std::vector<int> NPCStoryEatViewLogic::_GetRewardList(const ICookBookVO& cookVO) {
  std::vector<int> out(2, 0);
  // Slot 0 sums item 1001 and slot 1 item 1011: 30 and 20 of 1001 with 5 of 1011 give 50 and 5.
  // Other ids are left out.
  for (const ItemVO& i : cookVO.OrderRewardList()) {
    if (i.id == 1001) out[0] += i.num;
    else if (i.id == 1011) out[1] += i.num;
  }
  return out;
}

void NPCStoryEatViewLogic::OnClickCookie(int cookieIndex) {
  // Further taps are dropped for 0.2 seconds. The lock is taken before the checks, so a tap that
  // is turned down holds it too.
  if (clicking) return;
  clicking = true;
  After(0.2f, "NPCStoryEatViewLogic.Unlock", [this] { clicking = false; });
  if (cookieIndex < 0 || cookieIndex >= static_cast<int>(npcCookbookVOList.size())) return;
  const ICookBookVO* dish = npcCookbookVOList[static_cast<size_t>(cookieIndex)];
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!dish || !items) return;
  const int cost = dish->OrderCost;
  const int energy = items->GetItemNum(kNpcEatEnergy);
  // Energy equal to the cost is enough: 5 against 5 goes on and leaves 0. With 4 against 5 nothing
  // is charged; the shortage is reported and the pop-up gets false.
  if (energy < cost) {
    engine::json::Value p = engine::json::Value::object();
    p["g_energy_num"] = energy;
    AnalyticInit::OnEvent("g_order_energyNotEnough", engine::json::Dump(p));
    if (Data && Data->closeViewCall) Data->closeViewCall(false);
    return;
  }
  // The change takes a signed amount and the usage record a positive one: a cost of 5 is passed as
  // -5 and then as 5.
  items->ChangeItemNum(kNpcEatEnergy, -cost, EItemChgReason::None, true);
  items->UseItem(kNpcEatEnergy, cost, EItemChgReason::None, InfoReportSource::UINpcStoryEat, 0);
  Orv::AudioManager::Instance().PlayEffect("sound_feiwu");

  const size_t i = static_cast<size_t>(cookieIndex);
  engine::Text* costText = i < lbPowerNumList.size() ? lbPowerNumList[i].Get() : nullptr;
  engine::Transform* costParent = costText ? costText->transform().parent() : nullptr;
  Orv::StarFlyData fly;
  fly.flyType = Orv::FlyType::Type_Power;
  fly.StarNum = 1;
  fly.Scale = 0.3f;
  // The star flies to the parent of the cost text, or to the origin when that text is missing.
  fly.EndPos = costParent ? costParent->position() : engine::Vector3{};
  // The "-cost" label waits for the star to land, so dish and cost are captured by value.
  fly.OnCompleteCallback = engine::Callback<void(bool)>::Owned(
      this, "NPCStoryEatViewLogic.PowerLanded", [this, cookieIndex, cost](bool) { ShowCostLabel(cookieIndex, cost); });
  fly.effect_task_star_tuowei_1 = powerTrailTemplate;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOPUI_STAR_FLY, fly.ToEventData());

  const int coins = _GetRewardList(*dish)[0];
  if (coins > 0) {
    // The coins are credited at the tap; only their flight waits, so the balance does not depend
    // on the animation.
    items->ChangeItemNum(1001, coins, EItemChgReason::None, false);
    items->GetItem(1001, coins, EItemChgReason::None, InfoReportSource::UINpcStoryEat);
    After(1.3f, "NPCStoryEatViewLogic.CoinFlight", [this, i, coins] {
      // The flight starts at the guest when the pop-up knows its transform, else at the dish's
      // coin node, and with a null start when both are missing. The lookup is made after the wait,
      // so it uses what exists then.
      engine::Transform* from = nullptr;
      if (NPCStoryViewLogic* popUp = Data ? Data->storyViewLogic.Get() : nullptr)
        if (popUp->Data) from = popUp->Data->npcTransform.Get();
      if (!from && i < coinRewardNodeList.size())
        if (engine::GameObject* node = coinRewardNodeList[i].Get()) from = &node->transform();
      if (ItemDataModel* m = ObjectManager::GetInstance().itemDataModel.get())
        m->OpenRewardViewDirect(ItemVO(1001, coins), nullptr, from, nullptr, RewardType::SingleCoin, false, {1});
    });
  }
  engine::json::Value p = engine::json::Value::object();
  p["g_food_id"] = dish->ID;
  p["g_energy_cost"] = cost;
  AnalyticInit::OnEvent("g_order_finish", engine::json::Dump(p));

  if (!Data || !Data->closeViewCall) return;
  // Blocks input between the payment and the order; the 0.2 second tap lock would run out before
  // the 0.8 second wait does.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  // Character, dish id and callback are copied so that the delayed step reads neither this view
  // nor Data.
  const int cha = npcCharacterID, food = dish->ID;
  std::function<void(bool)> closeViewCall = Data->closeViewCall;
  After(0.8f, "NPCStoryEatViewLogic.Order", [cha, food, closeViewCall] {
    // The pop-up's exit hands the screen back; the mask only kept taps off during the wait.
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    // The guest's order is placed before the pop-up is told of the success.
    NpcManager::Instance().SpecialGuestOrder(cha, food);
    closeViewCall(true);
  });
}

void NPCStoryEatViewLogic::ShowCostLabel(int dish, int cost) {
  const size_t i = static_cast<size_t>(dish);
  engine::Text* costText = i < lbPowerNumList.size() ? lbPowerNumList[i].Get() : nullptr;
  engine::Transform* costParent = costText ? costText->transform().parent() : nullptr;
  engine::GameObject* tpl = costLabelTemplate.Get();
  // Nothing is created without both the template and a cost text to stand beside.
  if (!tpl || !costParent) return;
  engine::GameObject& label = engine::Instantiate(*tpl, &transform());
  // The copy is switched on explicitly, as it takes over the active state of its template.
  label.SetActive(true);
  const engine::Vector3 at = costParent->position();
  // The shift of 50 pixels is converted to world units: at 100 pixels per unit it would be 0.5 to
  // the right.
  label.transform().set_position({at.x + 50.0f / Orv::Display::PixelsPerUnit, at.y, at.z});
  // A cost of 5 reads "-5"; a label without an "AddDown" child keeps the template's text.
  if (engine::GameObject* down = label.Find("AddDown"))
    if (auto* t = down->GetComponent<engine::Text>()) t->set_text("-" + std::to_string(cost));
  costLabel_ = engine::Handle<engine::GameObject>(&label);
}

void NPCStoryEatViewLogic::OnClickBack() {
  AnalyticInit::OnEvent("g_order_back", "{}");
  _CloseView();
}

void NPCStoryEatViewLogic::_CloseView() {
  // The callback runs first, while this view is still open.
  if (Data && Data->closeCall) Data->closeCall();
  CloseView();
}
