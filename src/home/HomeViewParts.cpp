#include "home/HomeViewParts.h"

#include "platform/SDKManager.h"
#include "ui/GlimmerixUITools.h"

void HomeViewParts::EnterPopUp(const engine::Handle<engine::Image>& panel, const engine::Handle<engine::Image>& backdrop,
                               engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ObjectOf(panel), ObjectOf(backdrop), nullptr, std::move(onComplete));
}

void HomeViewParts::ExitPopUp(const engine::Handle<engine::Image>& panel, const engine::Handle<engine::Image>& backdrop,
                              engine::Action onComplete, bool withSound) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ObjectOf(panel), ObjectOf(backdrop), std::move(onComplete), withSound);
}

bool HomeViewParts::NoticePermission() {
  SDKManager& sdk = SDKManager::Instance();
  return sdk.noticeManager && sdk.noticeManager->GetPushState();
}
