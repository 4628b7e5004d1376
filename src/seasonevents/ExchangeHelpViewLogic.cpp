/*
 * Runs the help pop-up from its opening report to its closing one. OnEnter reads the data, wires
 * the backdrop and picks the language's picture; taps and the back key both end in OnClickClose,
 * and OnExit runs the opener's callback.
 */
#include "seasonevents/ExchangeHelpViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/EventTriggerListener.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {

void ExchangeHelpText(const engine::Handle<engine::Text>& h, const std::string& key) {
  // A text that the layout lacks is skipped, so one missing label does not stop the others.
  if (engine::Text* t = h.Get()) t->text = LocalizedLang::GetUIValueByKey(key);
}

}  // namespace

void ExchangeHelpViewLogic::EventDotMethod(int dotType) {
  // Only the opening report carries the main-line stage; any other dotType sends the closing
  // report with an empty object.
  if (dotType == 0)
    AnalyticInit::OnEvent("g_exchange_instructions_open", nlohmann::ordered_json{{"g_level_id", OfferViewSupport::MainStage()}}.dump());
  else
    AnalyticInit::OnEvent("g_exchange_instructions_close", "{}");
}

void ExchangeHelpViewLogic::OnEnter() {
  Data = GetViewData<ExchangeHelpViewData>();
  // Opened without data, the view gets an empty object, whose unset CloseCallBack makes OnExit
  // skip the call.
  if (!Data) Data = std::make_shared<ExchangeHelpViewData>();
  EventDotMethod(0);
  Orv::AudioManager::Instance().PlayEffect("sound_main_xingxingyindao");
  if (engine::Image* bg = GrayBg.Get())
    Orv::EventTriggerListener::Add(bg->gameObject())->onClick = engine::Action::Owned(this, "ExchangeHelpView.Close", [this] { OnClickClose(); });
  if (engine::Image* img = CompleteImg.Get())
    if (const engine::Sprite* s = Load<engine::Sprite>(std::string("complete_") + GameConst::LanguageName(GameConst::GetLanguage())))
      img->sprite = *s;
}

void ExchangeHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  ExchangeHelpText(TextTitle, "Piggy_CourseTitle");
  ExchangeHelpText(BeatLevelsText, "Piggy_Course1");
  ExchangeHelpText(EarnStarsText, "Guide_leafs");
  ExchangeHelpText(CompleteTasksText, "Guide_leafs2");
  ExchangeHelpText(ClickText, "Click_continue");
  ExchangeHelpText(letsgo_text, "Guide_Star4");
}

void ExchangeHelpViewLogic::EnterAnimation(engine::Action onComplete) { OfferViewSupport::PlayClipThen(*this, anim.Get(), kBeginClip, true, std::move(onComplete)); }
void ExchangeHelpViewLogic::ExitAnimation(engine::Action onComplete) { OfferViewSupport::PlayClipThen(*this, anim.Get(), kOverClip, false, std::move(onComplete)); }

void ExchangeHelpViewLogic::OnClickClose() {
  if (m_IsClose) return;
  // Set before the close begins, so a second tap or the back key during the exit clip returns at
  // the check above.
  m_IsClose = true;
  CloseViewAin();
}

void ExchangeHelpViewLogic::OnExit() {
  EventDotMethod(1);
  // Runs before the base class's exit, while Data is still held by this view.
  if (Data && Data->CloseCallBack) Data->CloseCallBack();
  Orv::BaseViewLogic::OnExit();
}

void ExchangeHelpViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
