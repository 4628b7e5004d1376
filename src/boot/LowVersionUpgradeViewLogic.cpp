/*
 * Shows the update reward, labels the pop-up in the current language and sends its one button to
 * the store. The reward list and its preview come from the other update pop-ups,
 * VersionUpdateViewLogic and HotViewLogic, so a change there shows here too. OnEnter adds the
 * button listener and OnExit removes it.
 */
#include "boot/LowVersionUpgradeViewLogic.h"

#include "boot/HotViewLogic.h"
#include "boot/VersionUpdateViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

namespace {
void SetKey(const engine::Handle<engine::Text>& label, LangTypeKey key) {
  LocalizedLang::SetUITextLocalization(label.Get(), key, nullptr);
}
}  // namespace

void LowVersionUpgradeViewLogic::OnEnter() {
  Data = GetViewData<LowVersionUpgradeViewData>();
  if (!Data) Data = std::make_shared<LowVersionUpgradeViewData>();
  if (engine::Button* confirm = ConfirmButton.Get())
    confirm->onClick.AddListener(engine::Bind(this, &LowVersionUpgradeViewLogic::OnClickJumpNetShop));
  AnalyticInit::OnEvent("g_versionLow", "{\"g_open\":1}");
  rewardList = VersionUpdateViewLogic::ReadUpdateReward();
  // The list must be read first, as the preview is drawn from it.
  HotViewLogic::ShowRewardPreview(*this, RewardPos.Get(), rewardList);
}

void LowVersionUpgradeViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  if (engine::Button* confirm = ConfirmButton.Get())
    confirm->onClick.RemoveListener(engine::Bind(this, &LowVersionUpgradeViewLogic::OnClickJumpNetShop));
}

void LowVersionUpgradeViewLogic::SetLocalization(int, const engine::EventData&) {
  SetKey(CommonTitleLab, LangTypeKey::VersionUpdate_Title);
  SetKey(UpdateAwardText, LangTypeKey::Update_Reward);
  SetKey(ContentLab, LangTypeKey::VersionUpdate_ContentTitle);
  SetKey(ContentInfoLab, LangTypeKey::VersionUpdate_ContentInfo);
  SetKey(ConfirmButtonLab, LangTypeKey::VersionUpdate_Confirm);
}

// The pop-up stays open after the jump, so the button can be pressed again. The event is sent even
// when there is no native manager and no page was opened.
void LowVersionUpgradeViewLogic::OnClickJumpNetShop() {
  if (NativeManager* native = SDKManager::Instance().nativeManager.get()) native->OpenURL(native->GetPraiseUrl());
  AnalyticInit::OnEvent("g_versionLow", "{\"g_jump\":1}");
}

void LowVersionUpgradeViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void LowVersionUpgradeViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
