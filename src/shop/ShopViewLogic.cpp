#include "shop/ShopViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewCloseData.h"
#include "home/TopUIViewLogic.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/NPCEmployModel.h"
#include "sceneevents/SceneEventModel.h"
#include "shop/PayEventData.h"
#include "shop/PayManager.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopItemLogic.h"
#include "activities/IceBreakerGiftModel.h"
#include "ui/AlertViewData.h"
#include "ui/AlertViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

const std::vector<TopUIInfoType> ShopViewLogic::TopSub = {TopUIInfoType::BACK, TopUIInfoType::TITLE, TopUIInfoType::COIN,
                                                          TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> ShopViewLogic::topUIInfoTypeData = {{TopUIInfoType::COIN, 0},
                                                                                     {TopUIInfoType::MONEY, 0}};

namespace {
constexpr float kShopStagger = 0.05f;

void ShopAnalytic(const engine::json::Value& params) { AnalyticInit::OnEvent("shop", engine::json::Dump(params)); }

engine::Canvas* ShopMainCanvas() {
  engine::GameObject* obj = engine::GameObject::FindGlobal("Canvas");
  return obj ? obj->GetComponent<engine::Canvas>() : nullptr;
}
}  // namespace

engine::GameObject* ShopViewLogic::Open(const std::shared_ptr<ShopViewData>& data) {
  std::shared_ptr<ShopViewData> d = data ? data : std::make_shared<ShopViewData>();
  // The openers' own tests (level screen, town, top bar) read who asked, and why.
  Orv::CallTrace::Record("ShopViewLogic.Open(" + std::to_string(static_cast<int>(d->enterWay)) + ")");
  if (!Orv::ViewManager::Exists()) return nullptr;
  if (Orv::BaseViewLogic* from = d->fromViewLogic.Get()) from->SetViewVisible(false);
  return Orv::ViewManager::Instance().ShowView<ShopViewLogic>(d, Orv::ViewManager::ViewLayer::NORMAL, false);
}

void ShopViewLogic::OnEnter() {
  Data = GetViewData<ShopViewData>();
  if (!Data) Data = std::make_shared<ShopViewData>();
  Orv::AudioManager::Instance().PlayEffect("sound_shop_ruchang");

  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), true);
  DispatchEvent(UserEventType::TOP_BACK_SUB_UPDATE,
                TopUIViewCloseData(this, engine::Action::Owned(this, "ShopViewLogic.Back", [this] { shopCloseView(); })).ToEventData());
  engine::EventData::List added;
  for (const auto& [type, count] : topUIInfoTypeData) added.push_back(engine::EventData::List{static_cast<int>(type), count});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  DispatchEvent(UserEventType::TOP_NAME_SUB_UPDATE, LocalizedLang::GetUIValueByKey(std::string("Shop_Title")));
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));

  DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::ChangeDogAnim), std::string("DogHide"));
  DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION), true);
  AddEventListener(UserEventType::UPDATE_SHOP_SHOW_LIST_EVENT, engine::Bind(this, &ShopViewLogic::OnPurchaseComplete));
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ShopViewLogic::OnTimer));

  if (ABTestManager::Instance().ShopUIABTestTag() == 2) curShowStatus = true;
  UpdateScrollViewList(ShopViewItemAniStatus::ENTER);
  if (PayManager* pay = SDKManager::Instance().payManager.get()) pay->ReplenishOrderLogic();
  ShopAnalytic({{"action", "enterShop"}, {"way", static_cast<int>(Data->enterWay)}});
  if (engine::Canvas* canvas = ShopMainCanvas()) {
    canvasOrder = canvas->sortingOrder;
    canvas->sortingOrder = 21;
  }
  if (NPCEmployModel* staff = ObjectManager::GetInstance().npcEmployModel.get()) staff->ShopOpenWayEvent();
}

void ShopViewLogic::OnExit() {
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  if (engine::Canvas* canvas = ShopMainCanvas()) canvas->sortingOrder = canvasOrder;
  ShopAnalytic({{"action", "closeShop"}, {"time", remainTime}});
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION), false);
  DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::ChangeDogAnim), std::string("DogShow"));
  RemoveEventListener(UserEventType::UPDATE_SHOP_SHOW_LIST_EVENT);
  const std::shared_ptr<ShopViewData> data = Data;
  if (hadPurchased)
    _showFromViewLogic();
  else
    exitShowPopLogic();
  Orv::BaseViewLogic::OnExit();
  if (data && data->closeUnifyCallback) data->closeUnifyCallback();
}

bool ShopViewLogic::OnBackPressed() {
  if (!isPlayAnimation) shopCloseView();
  return true;
}

void ShopViewLogic::EnterAnimation(engine::Action onComplete) {
  engine::Image* bg = imgBg.Get();
  if (!bg) {
    if (onComplete) onComplete();
    return;
  }
  const float alpha = bg->color.a;
  bg->color.a = 0;
  tw::DOFade(*bg, alpha, 0.2f).OnComplete(std::move(onComplete));
}

void ShopViewLogic::ExitAnimation(engine::Action onComplete) {
  engine::Image* bg = imgBg.Get();
  engine::Action done = engine::Action::Owned(this, "ShopViewLogic.ExitFade", [onComplete = std::move(onComplete)] {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    if (onComplete) onComplete();
  });
  if (!bg) {
    done();
    return;
  }
  tw::DOFade(*bg, 0.0f, 0.1f).OnComplete(done);
}

std::vector<ShopItemLogic*> ShopViewLogic::Cells() const {
  std::vector<ShopItemLogic*> out;
  if (Orv::ListView* list = scrollView.Get())
    for (int i = 0; i < list->ItemCount(); ++i)
      if (engine::GameObject* item = list->GetItem(i))
        if (auto* cell = item->GetComponent<ShopItemLogic>()) out.push_back(cell);
  return out;
}

void ShopViewLogic::UpdateScrollViewList(ShopViewItemAniStatus aniStatus) {
  Orv::ListView* list = scrollView.Get();
  if (list) list->RemoveAllItems();
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  shopList = shop ? shop->GetShopShowList(curShowStatus) : std::vector<ShopVO>{};
  if (shopList.empty()) {
    Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
        std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(std::string("Shop_NoData")), 2.0f),
        Orv::ViewManager::ViewLayer::POP);
    return;
  }
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "ShopViewLogic.BindList", [this, aniStatus](float) {
    BindList(aniStatus);
  }), 0, 0, 0);
}

void ShopViewLogic::BindList(ShopViewItemAniStatus aniStatus) {
  Orv::ListView* list = scrollView.Get();
  if (!list) return;
  list->UpdateList(shopList, engine::Handle<ShopViewLogic>(this));
  isPlayAnimation = true;
  float delay = 0;
  for (ShopItemLogic* cell : Cells()) {
    delay += kShopStagger;
    if (aniStatus == ShopViewItemAniStatus::NORMAL) {
      cell->SetCurBgNodeActive();
    } else if (aniStatus == ShopViewItemAniStatus::ENTER) {
      if (engine::GameObject* bg = cell->curBgNode.Get()) bg->SetActive(false);
      Orv::TimeManager::Instance().Schedule(
          cell, Orv::ScheduleAction::Owned(cell, "ShopItemLogic.Enter", [h = engine::Handle<ShopItemLogic>(cell)](float) {
            if (ShopItemLogic* c = h.Get()) c->PlayItemAnimation(true, {});
          }), delay, 0, delay);
    }
  }
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "ShopViewLogic.AnimationDone", [this](float) {
    isPlayAnimation = false;
  }), delay + kShopStagger, 0, delay + kShopStagger);
}

void ShopViewLogic::PlayItemAnimation(ShopItemLogic* cell, bool enter, engine::Action finish) {
  if (cell) cell->PlayItemAnimation(enter, std::move(finish));
}

void ShopViewLogic::PlayExitAnimation(engine::Action finish) {
  Orv::ListView* list = scrollView.Get();
  const std::vector<int> range = list ? list->getScreenFirstAndLastIndex() : std::vector<int>{};
  if (range.size() < 2) {
    if (finish) finish();
    return;
  }
  float delay = 0;
  for (int i = range[1]; i >= range[0]; --i) {
    if (i >= list->ItemCount()) continue;
    engine::GameObject* item = list->GetItem(i);
    ShopItemLogic* cell = item ? item->GetComponent<ShopItemLogic>() : nullptr;
    if (!cell) continue;
    engine::Action carried = i == range[0] ? finish : engine::Action{};
    Orv::TimeManager::Instance().Schedule(
        cell, Orv::ScheduleAction::Owned(cell, "ShopItemLogic.Exit", [h = engine::Handle<ShopItemLogic>(cell), carried](float) {
          if (ShopItemLogic* c = h.Get())
            c->PlayItemAnimation(false, carried);
          else if (carried)
            carried();
        }), delay, 0, delay);
    delay += kShopStagger;
  }
}

void ShopViewLogic::ShowMoreProduct() {
  curShowStatus = true;
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  PlayExitAnimation(engine::Action::Owned(this, "ShopViewLogic.MorePage", [this] {
    UpdateScrollViewList(ShopViewItemAniStatus::ENTER);
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  }));
}

void ShopViewLogic::shopCloseView() {
  if (closing_) return;
  closing_ = true;
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW);
  PlayExitAnimation(engine::Action::Owned(this, "ShopViewLogic.Close", [this] { CloseViewAin(); }));
}

void ShopViewLogic::CloseCountCallBack() {
  // The coin video offer left behind is not a counted window of its own: the shop goes on standing over the
  // home until the offer has gone, or the home's next pop-up would open under it (two windows at once).
  if (leaveOffer_.Get()) {
    Orv::ViewManager::Instance().SetOpenViewIdx(1);
    AwaitLeaveOffer(leaveOffer_);
    return;
  }
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void ShopViewLogic::AwaitLeaveOffer(engine::Handle<Orv::AlertViewLogic> offer) {
  Orv::TimeManager::Instance().PollUntil(nullptr, "ShopViewLogic.LeaveOfferGone", kLeaveOfferPoll, kLeaveOfferPoll, [offer] {
    if (offer.Get()) return false;
    if (!Orv::ViewManager::Exists()) return true;
    Orv::ViewManager::Instance().SetOpenViewIdx(-1);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
    return true;
  });
}

void ShopViewLogic::OnTimer(int, const engine::EventData&) { ++remainTime; }

void ShopViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  PayEventData result;
  if (data.kind() != engine::EventData::Kind::String || !result.FromJsonOverwrite(data.AsString()) || !result.isSuccess) return;
  hadPurchased = true;
  const ShopVO& p = result.shopVO;
  const bool leaves = p.type == static_cast<int>(ProductType::LIMITEDTIME) || p.type == static_cast<int>(ProductType::EVERYDAY) ||
                      (p.type == static_cast<int>(ProductType::REMOVEAD) && p.ad == -1);
  if (leaves) UpdateScrollViewList(ShopViewItemAniStatus::NORMAL);
  if (p.type == static_cast<int>(ProductType::LIMITEDTIME))
    if (SpecialGiftModel* ice = ObjectManager::GetInstance().specialGiftModel.get()) ice->OnIceAnalytic(p, 0);
}

void ShopViewLogic::_showFromViewLogic() {
  if (!Data) return;
  if (Orv::BaseViewLogic* from = Data->fromViewLogic.Get()) {
    from->SetViewVisible(true);
    if (auto* anim = dynamic_cast<Orv::IBaseViewAnimation*>(from)) anim->EnterAnimation({});
  }
}

void ShopViewLogic::_closeFromViewLogic(bool videoReady) {
  if (!Data) return;
  if (Data->closeFormViewCallback) {
    Data->closeFormViewCallback();
  } else if (Data->closeViewParamsCallback) {
    Data->closeViewParamsCallback(videoReady ? 1 : 0);
  } else if (Orv::BaseViewLogic* from = Data->fromViewLogic.Get()) {
    from->CloseView(false);
  }
}

void ShopViewLogic::exitShowPopLogic() {
  if (!Data) return;
  switch (Data->enterWay) {
    case EnterShopViewWay::Initiative_Enter:
    case EnterShopViewWay::CoinNotEnough:
      adCoinLogic();
      return;
    case EnterShopViewWay::MoneyNotEnough: {
      if (Data->OpenSource == ::OpenSource::Task) {
        _showFromViewLogic();
        return;
      }
      if (!ConditionCtrl::GetConditionById(22)) {
        adCoinLogic();
        return;
      }
      SceneEventModel* events = ObjectManager::GetInstance().sceneEventModel.get();
      if (!events) return;
      if (events->userSceneEventVO.CurSceneEventRestID >= 1) {
        _showFromViewLogic();
        return;
      }
      const int restaurant = ABTestManager::Instance().GetEventState() ? events->ExitShopEventRestaurantID_NEW()
                                                                       : events->ExitShopEventRestaurantID();
      _closeFromViewLogic(restaurant > 0);
      if (restaurant > 0) {
        Orv::EventManager::Instance().DispatchEvent(UserEventType::EXIT_SHOP_CLOSE_VIEW_EVENT);
        events->sceneEventViewFrom = 2;
        events->ShowEventView(restaurant);
      }
      return;
    }
  }
}

void ShopViewLogic::adCoinLogic() {
  const bool ready = SDKManager::Instance().IsRewardVideoReady();
  _closeFromViewLogic(ready);
  if (!ready) return;
  const int reward = engine::Strings::ToInt(StaticDataManager::GetInstance().getConfigConstant("ShopBackVideoRewardNum", "20"), 20);
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* line = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  AnalyticInit::OnEvent("g_shopad_open", engine::json::Dump(engine::json::Value{{"g_level_id", line ? line->stage : 0}}));
  auto alert = std::make_shared<Orv::AlertViewData>();
  alert->title = LocalizedLang::GetUIValueByKey(std::string("Title_ShopAD"));
  alert->content = LocalizedLang::GetUIValueByKey(std::string("Content_ShopAD"));
  alert->iconItemId = EItemID::Coin;
  alert->btnStr = LocalizedLang::GetUIValueByKey(std::string("AlertCommit"));
  alert->judgeAD = true;
  alert->needParticleCover = true;
  alert->adVideoRewardBtnStr = std::to_string(reward);
  alert->eventFrom = "10";
  alert->ADCallback = engine::Action::Forever([reward] {
    if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get()) {
      items->ChangeItemNum(static_cast<int>(EItemID::Coin), reward, EItemChgReason::WatchAD, true);
      items->GetItem(static_cast<int>(EItemID::Coin), reward, EItemChgReason::WatchAD, InfoReportSource::UIGame);
      items->OpenRewardView(ItemVO(static_cast<int>(EItemID::Coin), reward), nullptr, nullptr, nullptr,
                            RewardType::SingleCoin);
    }
  });
  alert->closeCallback = engine::Action::Forever([] {
    AnalyticInit::OnEvent("g_shopad_close",
                          engine::json::Dump(engine::json::Value{{"g_close_type", Orv::AlertViewLogic::closeType}}));
  });
  engine::GameObject* shown = Orv::ViewManager::Instance().ShowView<Orv::AlertViewLogic>(alert, Orv::ViewManager::ViewLayer::DIALOG, true);
  leaveOffer_ = engine::Handle<Orv::AlertViewLogic>(shown ? shown->GetComponent<Orv::AlertViewLogic>() : nullptr);
}
