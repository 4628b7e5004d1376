/*
 * Fills the offline income pop-up, then closes it on a tap. On entry the view takes the amount
 * from its view data, writes it as "x" plus the number, listens to the collect button and zeroes
 * the count held by NpcManager. The tap runs the closing motion and grants nothing; the exit takes
 * the listener off again.
 */
#include "home/OfflineIncomeViewLogic.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "home/HomeViewParts.h"
#include "player/LocalizedLang.h"
#include "restaurant/NpcManager.h"
#include "ui/GlimmerixUITools.h"

void OfflineIncomeViewLogic::OnEnter() {
  Data = GetViewData<OfflineIncomeViewData>();
  // Opened without data, the view falls back to an amount of 0, so the lines below can read Data
  // unchecked.
  if (!Data) Data = std::make_shared<OfflineIncomeViewData>();
  if (engine::Text* t = AwardTxt.Get()) t->text = "x" + engine::NumberFormat::ToString(Data->ProsperityValue);
  if (engine::Button* b = CollectBtn.Get()) b->onClick.AddListener(engine::Bind(this, &OfflineIncomeViewLogic::OnCollectClick));
  // The text already holds the amount from Data, so clearing the manager's count leaves the screen
  // as it is.
  NpcManager::Instance().OffineProsperity = 0;
}

void OfflineIncomeViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(TitleTxt.Get(), "offline_Income_Title");
  LocalizedLang::SetUITextLocalization(ContentLb.Get(), "offline_Income_Content");
  LocalizedLang::SetUITextLocalization(CollectTxt.Get(), "offline_Income_collect");
}

void OfflineIncomeViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void OfflineIncomeViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void OfflineIncomeViewLogic::OnCollectClick() { CloseViewAin(); }

void OfflineIncomeViewLogic::OnExit() {
  if (engine::Button* b = CollectBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &OfflineIncomeViewLogic::OnCollectClick));
  Orv::BaseViewLogic::OnExit();
}

void OfflineIncomeViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
