/*
 * Small helpers shared by the home views: pop-up animations, opening a view by name, attaching
 * handlers and filling text. They accept empty handles or missing managers where shown, so callers
 * needn't test first.
 */
#include "home/HomeViewParts.h"

#include "boot/res/AssetDatas.h"
#include "core/CallTrace.h"
#include "platform/SDKManager.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

void HomeViewParts::EnterPopUp(const engine::Handle<engine::Image>& panel, const engine::Handle<engine::Image>& backdrop,
                               engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(panel, backdrop, std::move(onComplete));
}

void HomeViewParts::ExitPopUp(const engine::Handle<engine::Image>& panel, const engine::Handle<engine::Image>& backdrop,
                              engine::Action onComplete, bool withSound) {
  Orv::GlimmerixUITools::ExitPopUp(panel, backdrop, std::move(onComplete), withSound);
}

bool HomeViewParts::NoticePermission() {
  SDKManager& sdk = SDKManager::Instance();
  // No notice manager counts as no permission, so switches that depend on this show off.
  return sdk.noticeManager && sdk.noticeManager->GetPushState();
}

bool HomeViewParts::OpenByName(const std::string& viewName, const std::string& note) {
  // The asset entry is checked first, and ShowView isn't tried without one. Failure of either step
  // records the note and returns false.
  if (AssetDatas::GetInstance().GetAssetData(viewName) &&
      Orv::ViewManager::Instance().ShowView(viewName, nullptr, Orv::ViewManager::ViewLayer::POP, true))
    return true;
  Orv::CallTrace::Record(note);
  return false;
}

void HomeViewParts::Wire(const engine::Handle<engine::Button>& button, const engine::Action& action, bool on) {
  engine::Button* b = button.Get();
  // An unset handle is skipped, so a view can list a button its prefab lacks.
  if (!b) return;
  if (on)
    b->onClick.AddListener(action);
  else
    b->onClick.RemoveListener(action);
}

void HomeViewParts::ShowInField(engine::InputField* field, engine::Text* shown, const std::string& text) {
  // The input field comes first and is set without notifying its listeners; the plain text is used
  // only when there is no field.
  if (field)
    field->SetTextWithoutNotify(text);
  else if (shown)
    shown->text = text;
}
