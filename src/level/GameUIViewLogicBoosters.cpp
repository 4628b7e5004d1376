// The level screen's three paid boosters (lightning, hint, finger): the guards and the debounce, the
// payment (stock, then coins; an advert in advert mode), the in-level events towards the board view,
// and the upkeep of the three badges.
#include <algorithm>
#include <optional>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "debug/robot/RobotPassLevelController.h"
#include "engine/anim/Animation.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "level/BuyPropViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "player/EItemChgReason.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "shop/UserADDataModel.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
void Raise(Ev tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }
ItemDataModel& Items() { return *ObjectManager::GetInstance().itemDataModel; }
UserADDataModel& Adverts() { return *ObjectManager::GetInstance().userADDataModel; }
int ItemNo(EItemID id) { return static_cast<int>(id); }
// The debounce times are in seconds and are compared with timeSinceLevelLoad in AcceptPress.
constexpr float kLightningDebounce = 0.5f;
constexpr float kHintDebounce = 0.3f;
constexpr float kFingerDebounce = 0.3f;
constexpr const char* kBoosterAdvertScene = "6";

// An id read from the payload's text (-1 when unreadable), as the wheel and the badge send it.
int IdOf(const engine::EventData& data) {
  int id = -1;
  // Set again on failure, so the result does not depend on what TryParse left in id.
  if (!engine::Strings::TryParse(data.ToString(), id)) id = -1;
  return id;
}

// Switches the button's effect object on, plays it, and schedules one task that switches it off
// after the given seconds. A missing widget or effect means no effect and no task.
void PlayButtonEffect(GameButtonLogic* w, engine::Component& owner, float seconds, const char* key) {
  engine::GameObject* fx = w ? w->Effect.Get() : nullptr;
  if (!fx) return;
  fx->SetActive(true);
  if (auto* p = fx->GetComponent<Orv::ParticlePlayHelper>()) p->PlayEffect(fx->transform());
  // The task runs later, when the effect may be gone, so it holds a handle and looks the object up
  // then.
  const engine::Handle<engine::GameObject> h(fx);
  Orv::TimeManager::Instance().Schedule(&owner, Orv::ScheduleAction::Owned(&owner, key, [h](float) {
                                          if (engine::GameObject* o = h.Get()) o->SetActive(false);
                                        }),
                                        seconds, 1, 0);
}
}  // namespace

// Connects the screen to the booster events and the buttons. A button that is absent, or has no
// Button component, is skipped silently by the helper, so a layout without it still opens.
void GameUIViewLogic::RegisterBoosterListeners() {
  AddEventListener(Ev::RefreshTimeLimitedProps, engine::Bind(this, &GameUIViewLogic::RefreshTimeLimitedProps));
  AddEventListener(UserEventType::ITEM_UPDATE, engine::Bind(this, &GameUIViewLogic::OnItemChange));
  AddEventListener(Ev::UPDATE_FINGERBTN, engine::Bind(this, &GameUIViewLogic::OnUpdateFingerBtn));
  AddEventListener(Ev::UPDATE_ADITEM, engine::Bind(this, &GameUIViewLogic::UpdateADItemView));
  AddEventListener(Ev::WheelUseItem, engine::Bind(this, &GameUIViewLogic::WheelUseItem));
  AddEventListener(Ev::AutoPressLighting, engine::Bind(this, &GameUIViewLogic::AutoPressLighting));
  AddEventListener(Ev::ShowLaserFx, engine::Bind(this, &GameUIViewLogic::ShowLaserFx));
  AddEventListener(Ev::FlyRocketToLetter, engine::Bind(this, &GameUIViewLogic::FlyRocketToLetter));
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &GameUIViewLogic::UpdateADBtnView));
  AddEventListener(Ev::ShowGameWheel, engine::Bind(this, &GameUIViewLogic::ShowGameWheel));
  // The listener copies fn and this; h is used only during the call, so taking it by reference is
  // enough.
  const auto bind = [this](const engine::Handle<engine::GameObject>& h, const char* key, void (GameUIViewLogic::*fn)()) {
    if (auto* b = h.Get() ? h->GetComponent<engine::Button>() : nullptr)
      b->onClick.AddListener(engine::Action::Owned(this, key, [this, fn] { (this->*fn)(); }));
  };
  bind(Shandian, "GameUIViewLogic.onClickLightning", &GameUIViewLogic::onClickLightning);
  bind(Tishi, "GameUIViewLogic.onClickHint", &GameUIViewLogic::onClickHint);
  bind(Shouzhi, "GameUIViewLogic.onClickFinger", &GameUIViewLogic::onClickFinger);
  bind(comboUi.ComboBtn, "GameUIViewLogic.onClickCombo", &GameUIViewLogic::onClickCombo);
  bind(boosterUi.Shuaxin, "GameUIViewLogic.DoRefreshEffect", &GameUIViewLogic::DoRefreshEffect);
  bind(boosterUi.Xingxing, "GameUIViewLogic.onClickExtraWord", &GameUIViewLogic::onClickExtraWord);
  bind(boosterUi.ADBtn, "GameUIViewLogic.onClickADBtn", &GameUIViewLogic::onClickADBtn);
  // This handle already points at a Button and not at a game object, so it cannot go through the
  // helper above.
  if (engine::Button* b = goalsUi.ExchangeBtn.Get())
    b->onClick.AddListener(engine::Action::Owned(this, "GameUIViewLogic.CallClickExchangeBtn", [this] { CallClickExchangeBtn(); }));
  if (ComboViewLogic* bar = ComboView(); bar && comboUi.ComboTip.Get())
    bar->comboTipLogic = engine::Handle<engine::GameObject>(&comboUi.ComboTip->gameObject());
  if (ComboTipLogic* tip = comboUi.ComboTip.Get()) {
    tip->OnEnter();
    tip->playSound = playSound;
  }
  if (ComboViewLogic* bar = ComboView()) bar->playSound = playSound;
}

// Finds the widget that carries a booster's badge, price and status. Lightning prefers its own
// stored handle and falls back to the button's component. An id outside the four listed gives an
// empty handle and so null, which callers must test.
GameButtonLogic* GameUIViewLogic::BoosterWidget(EItemID id) const {
  if (id == EItemID::Lightning && m_shandianBtnLogic.Get()) return m_shandianBtnLogic.Get();
  // The last arm is a temporary, so the whole chain yields a handle by value; binding it to a
  // const reference keeps it alive to the end of the function.
  const engine::Handle<engine::GameObject>& btn = id == EItemID::Lightning ? Shandian
                                                  : id == EItemID::Hint    ? Tishi
                                                  : id == EItemID::Finger  ? Shouzhi
                                                  : id == EItemID::Combo   ? comboUi.ComboBtn
                                                                           : engine::Handle<engine::GameObject>{};
  engine::GameObject* o = btn.Get();
  return o ? o->GetComponent<GameButtonLogic>() : nullptr;
}

bool GameUIViewLogic::PayCoins(int price) {
  // A free booster is paid: the inventory refuses a zero change, which must not read as lacking coins.
  if (price <= 0) return true;
  // A negative result means the change was refused, so a price of 100 with 99 coins returns false.
  return Items().ChangeItemNum(ItemNo(EItemID::Coin), -price, EItemChgReason::None, true) >= 0;
}

// Takes the payment at once and reports which source paid. Stock is tried first, and coins are
// touched only when the stock change is refused. On Lacking both were refused, and the caller must
// not start the booster.
GameUIViewLogic::Payment GameUIViewLogic::PayBooster(EItemID id) {
  if (Items().ChangeItemNum(ItemNo(id), -1, EItemChgReason::None, true) >= 0) return Payment::Stock;
  return PayCoins(StaticDataManager::GetInstance().GetPriceByGameItem(ItemNo(id))) ? Payment::Coins : Payment::Lacking;
}

namespace {
// The common start of a press: ignored during a swipe or on a won board, then the debounce.
bool AcceptPress(GameUIViewLogic& v, float& last, float threshold) {
  // Refusals here leave `last` alone, so a tap during a swipe does not delay the next valid press.
  if (v.isDrawingLetter || (v.m_stageData && v.m_stageData->m_NowPlaneData && v.m_stageData->m_NowPlaneData->m_isWin))
    return false;
  const float now = engine::Time::timeSinceLevelLoad();
  // The window counts from the last accepted press, not the last tap. With a threshold of 0.5,
  // taps at 10.0, 10.3 and 10.6 s are accepted, ignored and accepted, because the ignored one does
  // not move `last`.
  if (now - last < threshold) return false;
  last = now;
  // Both events go out before the payment is tried, so they are raised even when the press then
  // ends in the shop.
  Raise(Ev::AwakeDog);
  Raise(Ev::UnScheduleLastWord);
  return true;
}

// An advert's answer may come after the level screen has gone: the reward is granted whatever happens,
// and the level screen's own work runs only while it still exists.
void ShowBoosterAdvert(GameUIViewLogic& v, std::function<void()> grant, std::function<void(GameUIViewLogic&)> onView) {
  if (!SDKManager::Instance().IsRewardVideoReady()) {
    v.showNoADFill();
    return;
  }
  // The view is held by handle because the action below is not owned by it and can outlive it. For
  // the same reason grant takes no view, and onView gets one as a parameter.
  const engine::Handle<GameUIViewLogic> h(&v);
  SDKManager::Instance().ShowRewardVdeo(kBoosterAdvertScene, engine::Action::Forever([grant, onView, h] {
                                          grant();
                                          // The status is set to Done before the view is
                                          // refreshed; UpdateADItemView reads it to take the
                                          // buttons out of advert mode.
                                          Adverts().ChangeADItemStatus(ADItemStatus::Done);
                                          if (GameUIViewLogic* view = h.Get()) {
                                            view->UpdateADItemView();
                                            onView(*view);
                                          }
                                        }, "GameUIViewLogic.BoosterAdvert"),
                                        {});
}
}  // namespace

// The order is debounce, advert or payment, then the effect. On the advert path the method returns
// at once, and _lightningLogic runs later from the advert's answer.
void GameUIViewLogic::onClickLightning() {
  if (!AcceptPress(*this, lastClickLightTime, kLightningDebounce)) return;
  // In auto-pass mode the whole payment block is skipped, the advert included, and the booster
  // fires at once.
  if (!RobotPassLevelController::IsAutoPassLevel) {
    GameButtonLogic* w = BoosterWidget(EItemID::Lightning);
    if (w && w->status == GameButtonStatus::GBS_VIDEO) {
      ShowBoosterAdvert(
          *this,
          [] {
            Items().GetItem(ItemNo(EItemID::Lightning), 1, EItemChgReason::WatchAD, InfoReportSource::UIGame);
            Items().UseItem(ItemNo(EItemID::Lightning), 1, EItemChgReason::WatchAD, InfoReportSource::UIGame, 0);
          },
          [](GameUIViewLogic& v) { v._lightningLogic(); });
      return;
    }
    const Payment paid = PayBooster(EItemID::Lightning);
    if (paid == Payment::Lacking) {
      onCoinNotEnoughLogic();
      return;
    }
    // Set before _lightningLogic raises its event, so listeners to that event already see which
    // booster is in use.
    Adverts().useItemID = EItemID::Lightning;
    if (paid == Payment::Stock) {
      // The handler is called directly with a plain id; IdOf reads the id from the payload's text,
      // so a number works as well as a string.
      RefreshTimeLimitedProps(0, ItemNo(EItemID::Lightning));
      Items().UseItem(ItemNo(EItemID::Lightning), 1, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
    } else {
      // Here coins were spent, not a lightning, so the item passed is the coin and the amount is
      // the price that PayBooster charged.
      Items().UseItem(ItemNo(EItemID::Coin), StaticDataManager::GetInstance().GetPriceByGameItem(ItemNo(EItemID::Lightning)),
                      EItemChgReason::CutCoin, InfoReportSource::UIGame, 0);
    }
  }
  _lightningLogic();
}

// The part after payment, shared by the button, the advert's answer, the wheel and the automatic
// presses. It charges nothing and tests nothing, so callers must have done both.
void GameUIViewLogic::_lightningLogic() {
  PlayButtonEffect(BoosterWidget(EItemID::Lightning), *this, 0.55f, "GameUIViewLogic.LightningFxOff");
  Play("sound_button_lightning_2");
  Raise(Ev::ON_CLICK_LIGHTNING, 5);
}

void GameUIViewLogic::onClickHint() {
  if (!AcceptPress(*this, lastClickHintTime, kHintDebounce)) return;
  GameButtonLogic* w = BoosterWidget(EItemID::Hint);
  // Unlike lightning, the effect plays before the payment is known, so it also shows when the
  // press leads to an advert or to the shop.
  PlayButtonEffect(w, *this, 0.5f, "GameUIViewLogic.HintFxOff");
  if (w && w->status == GameButtonStatus::GBS_VIDEO) {
    ShowBoosterAdvert(
        *this,
        [] {
          Items().GetItem(ItemNo(EItemID::Hint), 1, EItemChgReason::WatchAD, InfoReportSource::UIGame);
          Items().UseItem(ItemNo(EItemID::Hint), 1, EItemChgReason::WatchAD, InfoReportSource::UIGame, 0);
        },
        [](GameUIViewLogic& v) {
          v.Play("sound_power_button_click_3");
          Raise(Ev::ON_CLICK_TIP, 1);
        });
    return;
  }
  const Payment paid = PayBooster(EItemID::Hint);
  if (paid == Payment::Lacking) {
    onCoinNotEnoughLogic();
    return;
  }
  // PayBooster has already taken the stock or the coins; this branch only has to pass on which of
  // the two it was. The badge is refreshed for stock, since its count has just dropped.
  if (paid == Payment::Stock) {
    RefreshTimeLimitedProps(0, ItemNo(EItemID::Hint));
    Items().UseItem(ItemNo(EItemID::Hint), 1, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
  } else {
    Items().UseItem(ItemNo(EItemID::Coin), StaticDataManager::GetInstance().GetPriceByGameItem(ItemNo(EItemID::Hint)),
                    EItemChgReason::CutCoin, InfoReportSource::UIGame, 0);
  }
  Play("sound_power_button_click_3");
  // Must stay ahead of the event, as in the lightning press, so that listeners find the booster
  // set.
  Adverts().useItemID = EItemID::Hint;
  Raise(Ev::ON_CLICK_TIP, 1);
}

// Differs from the other two boosters: without an advert nothing is charged here. The press checks
// that stock or coins would cover it and raises the event with false; the advert's answer raises
// it with true.
void GameUIViewLogic::onClickFinger() {
  if (!AcceptPress(*this, lastClickFingerTime, kFingerDebounce)) return;
  TouchStart = false;
  GameButtonLogic* w = BoosterWidget(EItemID::Finger);
  // A missing widget counts as not being in advert mode, so the stock and coin check still
  // applies.
  if (!w || w->status != GameButtonStatus::GBS_VIDEO) {
    const int price = StaticDataManager::GetInstance().GetPriceByGameItem(ItemNo(EItemID::Finger));
    // One finger in stock is enough whatever the coins. With none in stock and a price of 100, 100
    // coins pass and 99 open the shop.
    if (Items().judgeItemEnough(ItemNo(EItemID::Finger), -1) || Items().judgeItemEnough(ItemNo(EItemID::Coin), -price)) {
      Play("sound_button_click");
      Raise(Ev::ON_CLICK_FINGER, false);
    } else {
      onCoinNotEnoughLogic();
    }
    return;
  }
  ShowBoosterAdvert(
      *this,
      [] {
        Items().GetItem(ItemNo(EItemID::Finger), 1, EItemChgReason::WatchAD, InfoReportSource::UIGame);
        Items().UseItem(ItemNo(EItemID::Finger), 1, EItemChgReason::WatchAD, InfoReportSource::None, 0);
      },
      [](GameUIViewLogic& v) {
        v.Play("sound_button_click");
        Raise(Ev::ON_CLICK_FINGER, true);
      });
}

namespace {
// Count and price are both set on each refresh, whichever of them the widget shows.
void RefreshBadge(GameButtonLogic* w, EItemID id) {
  if (!w) return;
  w->SetCount(Items().GetItemNum(ItemNo(id), true));
  w->SetPrice(StaticDataManager::GetInstance().GetPriceByGameItem(ItemNo(id)));
}
}  // namespace

void GameUIViewLogic::UpdateShandianBtnView() { RefreshBadge(BoosterWidget(EItemID::Lightning), EItemID::Lightning); }
void GameUIViewLogic::UpdateTishiBtnView() { RefreshBadge(BoosterWidget(EItemID::Hint), EItemID::Hint); }
void GameUIViewLogic::UpdateShouzhiBtnView() { RefreshBadge(BoosterWidget(EItemID::Finger), EItemID::Finger); }

// Brings one booster's badge in line with the inventory: the timed badge, its animation, then
// count and price. It serves as an event listener and is also called directly with an id.
void GameUIViewLogic::RefreshTimeLimitedProps(int, const engine::EventData& data) {
  const int id = IdOf(data);
  // This also drops the -1 of an unreadable payload. The button choice below takes whatever is
  // neither lightning nor hint for the finger, so the range must hold no other item.
  if (id < ItemNo(EItemID::Lightning) || id > ItemNo(EItemID::Finger)) return;
  const EItemID booster = static_cast<EItemID>(id);
  GameButtonLogic* w = BoosterWidget(booster);
  engine::GameObject* btn = (booster == EItemID::Lightning ? Shandian : booster == EItemID::Hint ? Tishi : Shouzhi).Get();
  engine::Animation* anim = btn ? btn->GetComponent<engine::Animation>() : nullptr;
  TimeLimitPropItem* badge = w ? w->TimePropItem.Get() : nullptr;
  const ItemVO* stack = Items().GetItemByID(id);
  const IItemVO* row = stack ? Items().GetIItemVOById(stack->id) : nullptr;
  // The timed badge needs all four: the badge object, a stack, a start time above zero and the
  // item's row. If one is missing, the badge is hidden and the animation stopped.
  if (badge && stack && stack->startTime > 0 && row) {
    badge->gameObject().SetActive(true);
    badge->UpdateTimeLimitedProp(*stack, *row, anim);
  } else {
    if (badge) badge->gameObject().SetActive(false);
    if (anim) {
      // Stopping is needed as well as hiding the badge, because the animation sits on the button,
      // which stays visible.
      anim->Stop();
      anim->wrapMode = engine::WrapMode::Once;
    }
  }
  // Done in both cases, since the count and price apply with or without a timed stack.
  RefreshBadge(w, booster);
}

void GameUIViewLogic::OnItemChange(int, const engine::EventData& data) {
  const int id = IdOf(data);
  if (id >= ItemNo(EItemID::Lightning) && id <= ItemNo(EItemID::Finger)) {
    RefreshBadge(BoosterWidget(static_cast<EItemID>(id)), static_cast<EItemID>(id));
    return;
  }
  // Another item matters only if it is related to a booster; then that booster gets the full
  // refresh, timed badge included. Related ids outside the booster range are dropped there.
  if (const IItemVO* row = Items().GetIItemVOById(id); row && row->relatedID > 0) RefreshTimeLimitedProps(0, row->relatedID);
}

void GameUIViewLogic::OnUpdateFingerBtn(int, const engine::EventData& data) {
  if (engine::GameObject* b = Shouzhi.Get()) b->SetActive(data.AsBool());
  RefreshTimeLimitedProps(0, ItemNo(EItemID::Finger));
}

// One status drives all three widgets, so at most one booster is in advert mode. The press
// handlers choose their path by the widget's status, so this has to run after the status changes.
void GameUIViewLogic::UpdateADItemView(int, const engine::EventData&) {
  const ADItemStatus s = Adverts().GetADItemStatus();
  if (GameButtonLogic* w = BoosterWidget(EItemID::Lightning)) w->SetVideo(s == ADItemStatus::Lightning);
  if (GameButtonLogic* w = BoosterWidget(EItemID::Finger)) w->SetVideo(s == ADItemStatus::Finger);
  if (GameButtonLogic* w = BoosterWidget(EItemID::Hint)) w->SetVideo(s == ADItemStatus::Hint);
}

// Uses an item that came from the wheel. Coins are not a fallback here: without stock the call
// ends with nothing raised. Ids other than the three boosters are ignored.
void GameUIViewLogic::WheelUseItem(int, const engine::EventData& data) {
  const int id = IdOf(data);
  if (id == ItemNo(EItemID::Finger)) {
    // The finger's stock is only checked and not lowered here, as in onClickFinger, while hint and
    // lightning below are taken from stock at once.
    if (Items().GetItemNum(id, true) < 1) return;
    // Cleared before the event is raised, so listeners to it already see the new value.
    ObjectManager::GetInstance().wheelModel->ShowFingerClose = false;
    Items().UseItem(id, 1, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
    Raise(Ev::ON_CLICK_FINGER, false);
  } else if (id == ItemNo(EItemID::Hint) || id == ItemNo(EItemID::Lightning)) {
    if (Items().ChangeItemNum(id, -1, EItemChgReason::None, true) < 0) return;
    Items().UseItem(id, 1, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
    Adverts().useItemID = static_cast<EItemID>(id);
    if (id == ItemNo(EItemID::Hint)) {
      Raise(Ev::ON_CLICK_TIP, 1);
    } else {
      _lightningLogic();
    }
  }
}

void GameUIViewLogic::AutoPressLighting(int, const engine::EventData&) {
  const auto act = Orv::ScheduleAction::Owned(this, "GameUIViewLogic.DoAutoPressLighting",
                                              [this](float dt) { DoAutoPressLighting(dt); });
  // The order matters: unscheduling after scheduling would drop the run just started.
  Orv::TimeManager::Instance().UnSchedule(act, this);
  Orv::TimeManager::Instance().Schedule(this, act, 1, 100, 0);
}

// Goes straight to the effect, past payment, debounce and swipe check. The win test is needed
// because the schedule keeps ticking after the board is won.
void GameUIViewLogic::DoAutoPressLighting(float) {
  if (m_stageData && m_stageData->m_NowPlaneData && m_stageData->m_NowPlaneData->m_isWin) return;
  _lightningLogic();
}

// Short of coins or diamonds: the shop opens, told why (`enterWay`).
void GameUIViewLogic::onCoinNotEnoughLogic() {
  auto data = std::make_shared<ShopViewData>();
  data->enterWay = EnterShopViewWay::CoinNotEnough;
  ShopViewLogic::Open(data);
}

void GameUIViewLogic::onMoneyNotEnoughLogic() {
  auto data = std::make_shared<ShopViewData>();
  data->enterWay = EnterShopViewWay::MoneyNotEnough;
  ShopViewLogic::Open(data);
}

void GameUIViewLogic::showNoADFill() {
  // At its usual place the toast would lie on the mascot and the buttons beside the wheel, which show
  // through it as it fades and read as lying over it. It floats up over the board instead, into the top of
  // the board window, where no button stands at the window's sides: it passes the
  // goal and event buttons there only while it is still solid. It starts a toast's height (0.9 world
  // units, 90 design pixels) under the window's top edge.
  std::optional<float> startY;
  if (engine::Image* window = WindowImage.Get())
    if (engine::RectTransform* rt = window->rectTransform()) {
      engine::Vector3 c[4];
      rt->GetWorldCorners(c);
      // Corner 1 is the top left one. With the window's top edge at y = 4.0 the toast starts at
      // 3.1.
      startY = c[1].y - 0.9f;
    }
  Orv::TipViewLogic::ShowNoAdFill(startY);
}

// Both actions are moved into the view's data and price becomes the button text. The view is kept
// by handle, so the screen does not own it.
void GameUIViewLogic::ShowBuyPropView(engine::Action confirm, engine::Action close, int price) {
  auto data = std::make_shared<BuyPropViewData>();
  data->tips = LocalizedLang::GetUIValueByKey("Lightning_Buy_description");
  data->content = LocalizedLang::GetUIValueByKey("Lightning_Buy_Confirm");
  data->btnStr = engine::NumberFormat::ToString(price);
  data->confirmCallback = std::move(confirm);
  data->closeCallback = std::move(close);
  buyLightingView = engine::Handle<engine::GameObject>(
      Orv::ViewManager::Instance().ShowView<BuyPropViewLogic>(data, Orv::ViewManager::ViewLayer::DIALOG, true));
}

// A board's data taken (part of UpdateUIView, on the screen's one GAMEUIVIEW_UPDATE listener): the
// advert-coin button, the advert mode, the expired stacks, the three badges, the combo button.
void GameUIViewLogic::RefreshBoostersForBoard() {
  UpdateADBtnView();
  UpdateADItemView();
  // Must run before the loop, which reads stacks and counts; afterwards the badges would show what
  // they held before the check.
  Items().CheckLimitItem();
  for (EItemID id : {EItemID::Lightning, EItemID::Finger, EItemID::Hint}) RefreshTimeLimitedProps(0, ItemNo(id));
  UpdateComboBtnView();
}
