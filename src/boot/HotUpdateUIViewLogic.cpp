/*
 * Polls the download's progress each frame and hands it as text and number to the button's label
 * and to the registered listeners. Start connects the click and the success event; from then on
 * either that event or a negative progress value with isLoadSuccess set leads to HotSuccess, which
 * switches the button to its finished look. The listener list and isLoadSuccess are static and
 * outlive a single button, while hotUpdateDone belongs to one component. ResetShared clears the
 * static part.
 */
#include "boot/HotUpdateUIViewLogic.h"

#include <cmath>
#include <memory>

#include "boot/HotPatchManager.h"
#include "boot/HotViewData.h"
#include "boot/HotViewLogic.h"
#include "core/UserEventType.h"
#include "home/MainUIViewLogic.h"
#include "town/TownSlotHandles.h"
#include "ui/AniButton.h"
#include "ui/ViewManager.h"

std::vector<HotUpdateUIViewLogic::LoadDoneAction> HotUpdateUIViewLogic::loadDoneAction;
std::string HotUpdateUIViewLogic::percent;
bool HotUpdateUIViewLogic::isLoadSuccess = false;

HotViewData::HotViewData(engine::Action action, bool done, bool reward, HotUpdateUIViewLogic* button)
    : Action(std::move(action)), hotUpdateDone(done), receiveReward(reward), logic(button) {}

// A callback that matches a registered one is dropped, so a listener added twice still hears each
// step once.
void HotUpdateUIViewLogic::AddLoadDoneAction(const LoadDoneAction& action) {
  for (const auto& a : loadDoneAction)
    if (a.Matches(action)) return;
  loadDoneAction.push_back(action);
}

void HotUpdateUIViewLogic::RemoveLoadDoneAction(const LoadDoneAction& action) {
  std::erase_if(loadDoneAction, [&](const LoadDoneAction& a) { return a.Matches(action); });
}

void HotUpdateUIViewLogic::InvokeLoadDone(const std::string& text, float progress) {
  const auto listeners = loadDoneAction;  // a listener may close its pop-up and remove itself
  for (const auto& a : listeners) a(text, progress);
}

void HotUpdateUIViewLogic::ResetShared() {
  loadDoneAction.clear();
  percent.clear();
  isLoadSuccess = false;
}

void HotUpdateUIViewLogic::Start() {
  if (auto* button = gameObject().GetComponent<Orv::AniButton>()) {
    button->SetLightNum(1);
    button->onClick.AddListener(engine::Bind(this, &HotUpdateUIViewLogic::OnClick));
  }
  DispatchEvent(UserEventType::BACK_HOT_DOWNLOAD_SHOW, engine::Action(engine::Bind(this, &HotUpdateUIViewLogic::OnClick)));
  AddEventListener(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED, engine::Bind(this, &HotUpdateUIViewLogic::OnHotSuccess));
  // The success event may have gone out before this button subscribed. The flag covers that case,
  // and HotSuccess then removes the subscription made just above.
  if (MainUIViewLogic::hotUpdateDone) HotSuccess();
}

void HotUpdateUIViewLogic::OnHotSuccess(int, const engine::EventData&) { HotSuccess(); }

void HotUpdateUIViewLogic::HotSuccess() {
  isLoadSuccess = true;
  hotUpdateDone = true;
  if (engine::Text* label = HotUpdateText.Get()) label->set_text("Ready");
  if (engine::Animation* icon = HotUpdateIconAni.Get()) icon->Play(kReceiveAnimation);
  // Sends a last full step, so an open pop-up reaches its finished state even if polling never
  // reported 100.
  InvokeLoadDone("100%", 100);
  TownSlotSpecialHandle::ExcuteHandle(kUpdateSlotId, SpecialHandleType::Update);
  RemoveEventListener(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED);
}

void HotUpdateUIViewLogic::Update() { UpdateProgress(); }

void HotUpdateUIViewLogic::UpdateProgress() {
  if (HotUpdateText.Get() && !hotUpdateDone) {
    const float p = HotPatchManager::Instance().GetHotUpdateDownLoadData();
    // NaN fails every comparison, so without this return it would fall into the negative branch
    // below and could count as finished.
    if (std::isnan(p)) return;
    // p is a fraction: 0.256 is floored to "25%", and values above 1 are held at 100. A negative
    // value shows nothing; it completes this button only if isLoadSuccess was set earlier, for
    // example by a previous instance.
    if (p >= 0) {
      const int n = std::min(100, static_cast<int>(std::floor(p * 100)));
      const std::string text = std::to_string(n) + "%";
      HotUpdateText.Get()->set_text(text);
      InvokeLoadDone(text, static_cast<float>(n));
    } else if (isLoadSuccess) {
      HotSuccess();
    }
  }
  if (hotUpdateDone) {
    // Play is called only when the clip is not running; calling it every frame would interfere
    // with the motion under way.
    if (engine::Animation* icon = HotUpdateIconAni.Get(); icon && !icon->IsPlaying(kReceiveAnimation))
      icon->Play(kReceiveAnimation);
  }
}

void HotUpdateUIViewLogic::OnClick() {
  // The pop-up gets this button so that it can call UpdateProgress, and false for the reward, so
  // this way in never offers a claim.
  Orv::ViewManager::Instance().ShowView<HotViewLogic>(std::make_shared<HotViewData>(engine::Action(), hotUpdateDone, false, this),
                                                      Orv::ViewManager::ViewLayer::NORMAL);
}
