/*
 * Runs a purchase dialog whose texts and actions all come from its view data. OnEnter fills in the
 * texts, wires the buttons, bans the operation and pushes a top-bar request; OnExit withdraws that
 * request and lifts the ban, so the two must stay paired. The buttons hand over to the caller's
 * callbacks.
 */
#include "level/BuyPropViewLogic.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "ui/GlimmerixUITools.h"

void BuyPropViewLogic::OnEnter() {
  Data = GetViewData<BuyPropViewData>();
  // Missing data is replaced by an empty object, so the reads below need no null check.
  if (!Data) Data = std::make_shared<BuyPropViewData>();
  if (engine::Button* b = CloseBtn.Get())
    b->onClick.AddListener(engine::Action::Owned(this, "BuyPropViewLogic.onClickClose", [this] { onClickClose(); }));
  if (engine::Button* b = ConfirmBtn.Get())
    b->onClick.AddListener(engine::Action::Owned(this, "BuyPropViewLogic.onClickConfirm", [this] { onClickConfirm(); }));
  // An empty tip or content keeps the text already in the label, while the price label is
  // overwritten even with an empty string.
  if (engine::Text* t = TipsText.Get(); t && !Data->tips.empty()) t->text = Data->tips;
  if (engine::Text* t = ContentText.Get(); t && !Data->content.empty()) t->text = Data->content;
  if (engine::Text* t = ChargeText.Get()) t->text = Data->btnStr;
  auto& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, true);
  // The push comes before the add-state update, because each push lays a default add-state on top
  // and would cover one sent earlier.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::MONEY}), false);
  // The bus carries no pairs: (COIN, 0) and (MONEY, 0) travel as a flat list.
  bus.DispatchEvent(static_cast<int>(UserEventType::TOP_ADD_SUB_UPDATE),
                    engine::EventData::List{static_cast<int>(TopUIInfoType::COIN), 0, static_cast<int>(TopUIInfoType::MONEY), 0});
}

void BuyPropViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  // The key must be the object pushed in OnEnter, as the bar finds the request by it.
  TopUIViewLogic::PopSub(&gameObject());
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, false);
}

void BuyPropViewLogic::onClickConfirm() {
  if (Data && Data->confirmCallback) Data->confirmCallback();
}

void BuyPropViewLogic::onClickClose() {
  // The caller is told before the exit animation starts, not after it.
  if (Data && Data->closeCallback) Data->closeCallback();
  CloseViewAin();
}

void BuyPropViewLogic::EnterAnimation(engine::Action done) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(done));
}

void BuyPropViewLogic::ExitAnimation(engine::Action done) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(done), true);
}
