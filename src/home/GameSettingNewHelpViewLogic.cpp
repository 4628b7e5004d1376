/*
 * Fills the texts of the about page, fits the scroll area to them, and opens the privacy and terms
 * pages through NativeManager. SetLocalization does text and layout in one pass, because the
 * height of the scroll content depends on the text just set. The link clicks choose their address
 * by platform and do nothing when there is no NativeManager.
 */
#include "home/GameSettingNewHelpViewLogic.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "home/HomeViewParts.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

using Self = GameSettingNewHelpViewLogic;

namespace {
bool Ios() { return engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer; }
}  // namespace

void Self::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(titleText.Get(), "About_Setting_Title");
  LocalizedLang::SetUITextLocalization(privacyText.Get(), "Privacy");
  LocalizedLang::SetUITextLocalization(termsText.Get(), "Terms");
  engine::Text* body = bodyText.Get();
  if (!body) return;
  NativeManager* native = SDKManager::Instance().nativeManager.get();
  // Without a native manager the version is an empty string, and the body text is still set.
  const std::string version = native ? native->GetVersionCode() : std::string();
  body->set_text(LocalizedLang::GetUIValueByKey("About_Setting", std::vector<std::string>{version}));
  engine::RectTransform* c = content.Get();
  if (!c) return;
  // Measured after set_text, since the height must be that of the new text. The extra 15 makes
  // room for moving the body down by 15 below: a text 400 high gives content 415 high.
  const float height = body->preferredHeight() + 15;
  c->set_sizeDelta({c->sizeDelta().x, height});
  c->set_anchoredPosition({c->anchoredPosition().x, 0});
  if (auto* r = dynamic_cast<engine::RectTransform*>(&body->transform())) r->set_anchoredPosition({r->anchoredPosition().x, -15});
  // Content that fits has nothing to scroll to: 415 in a viewport 600 high becomes Clamped, while
  // 700 leaves the movement type as it was.
  if (engine::ScrollRect* s = scroll.Get(); s && viewport.Get() && height <= viewport->rect().height)
    s->movementType = engine::ScrollRect::MovementType::Clamped;
}

void Self::OnClickClose() { CloseViewAin(); }
void Self::OnClickPrivacy() { if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->OpenURL(Ios() ? kPrivacyIos : kPrivacy); }
void Self::onClickTermsService() { if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->OpenURL(Ios() ? kTermsIos : kTerms); }

void Self::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void Self::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void Self::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
