/*
 * Runs the loading view as a chain of phases that Update advances once a frame: first frame,
 * opening clip, steps, closing clip, done. BeginSteps gets the step queue from the server manager
 * and passes it this view; the queue reports back through SetScrollbar and LoadingOver, and the
 * latter starts the closing phase. Finish takes the touch mask away, disposes of the resource
 * loader and closes the view. The clips are timed by phaseLeft with fixed lengths, not by waiting
 * for the animation to end.
 */
#include "server/ServerLoadingViewLogic.h"

#include <algorithm>

#include "core/UserEventType.h"
#include "core/EventManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "server/ServerManager.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

engine::Handle<engine::Canvas> ServerLoadingViewLogic::uiCanvas;

namespace {
constexpr const char* kSound = "sound_loading_zhuanchang";

int64_t MillisSinceSceneLoad() { return static_cast<int64_t>(engine::Time::timeSinceLevelLoad() * 1000.0f); }

void LoadingAnalytics(const char* step) { AnalyticInit::GameLoading("g_loading", step, MillisSinceSceneLoad()); }

// A missing animation or clip counts as length 0.
float ClipLength(engine::Animation* anim, const char* name) {
  engine::AnimationClip* clip = anim ? anim->GetClip(name) : nullptr;
  return clip ? clip->length : 0.0f;
}
}  // namespace

void ServerLoadingViewLogic::Start() {
  engine::Debug::Log("ServerLoadingView: start at " + std::to_string(MillisSinceSceneLoad()) + " ms");
  LoadingAnalytics("111");
  FitLogo();
  ShowProgress(false);
  if (!Animation.Get()) {
    // Without its clips the view still runs the steps, at once: a rebuild that never starts would keep
    // the input lock, the touch mask and the rebuild flag for the rest of the run.
    engine::Debug::LogError("ServerLoadingView: no animation component; the rebuild runs without its clips");
    BeginSteps();
    return;
  }
  phase = Phase::FirstFrame;
}

void ServerLoadingViewLogic::FitLogo() {
  // The canvas handle is static, so the search by name runs only while no live canvas is held.
  if (!uiCanvas.Get())
    if (engine::GameObject* found = engine::GameObject::FindGlobal("Canvas")) uiCanvas = found->GetComponent<engine::Canvas>();
  engine::RectTransform* logo = logo_beijing.Get();
  engine::Canvas* canvas = uiCanvas.Get();
  if (!logo || !canvas) return;
  // On a 1280 by 1704 screen m is max(2, 1.5) = 2; with a canvas scale of 1.6 the logo gets
  // max(1.25, 0.8) = 1.25. Taking the larger of the ratio and its inverse keeps the logo from
  // shrinking below its own size.
  const float m = std::max(engine::Screen::width() / 640.0f, engine::Screen::height() / 1136.0f);
  const float f = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  const float s = std::max(m / f, f / m);
  logo->set_localScale({s, s, 1});
}

void ServerLoadingViewLogic::ShowProgress(bool on) {
  if (auto* bar = DownLoadScrollbar.Get()) bar->gameObject().SetActive(on);
  if (engine::Text* text = Explain.Get()) text->gameObject().SetActive(on);
}

void ServerLoadingViewLogic::Update() {
  const float dt = engine::Time::deltaTime();
  switch (phase) {
    case Phase::FirstFrame:
      if (engine::Animation* anim = Animation.Get()) {
        Orv::AudioManager::Instance().PlayEffect(kSound);
        Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
        anim->Stop();
        anim->Play(kBeginClip);
      }
      phase = Phase::Opening;
      phaseLeft = kOpeningSeconds;
      break;
    case Phase::Opening:
      phaseLeft -= dt;
      if (phaseLeft > 0) break;
      if (engine::Animation* anim = Animation.Get()) {
        if (engine::AnimationState* state = anim->GetState(kBeginClip)) {
          // Holds the opening clip on its last pose: the time jumps to the end, Sample applies
          // that pose, and speed 0 keeps it there during the steps.
          state->time = ClipLength(anim, kBeginClip);
          anim->Sample();
          state->speed = 0;
        }
      }
      BeginSteps();
      break;
    case Phase::Steps:
      // This call can reach LoadingOver, which clears dataSync and changes the phase, so the
      // pointer must not be used after it.
      if (dataSync) dataSync->OnUpdate();
      break;
    case Phase::Closing:
      phaseLeft -= dt;
      if (phaseLeft <= 0) Finish();
      break;
    default:
      break;
  }
}

void ServerLoadingViewLogic::BeginSteps() {
  ShowProgress(true);
  LocalizedLang::SetUITextLocalization(Explain.Get(), "Loading");
  // Set before the queue is built, because Finish sets Done when there is no queue and a later
  // assignment would overwrite it.
  phase = Phase::Steps;
  dataSync = ServerManager::Instance().BuildRebuildSteps(this);
  if (!dataSync) Finish();
}

void ServerLoadingViewLogic::SetScrollbar(float fraction) {
  if (auto* bar = DownLoadScrollbar.Get()) bar->SetSize(std::clamp(fraction, 0.0f, 1.0f));
}

void ServerLoadingViewLogic::LoadingOver() {
  // The view does not own the queue, so it lets go of the pointer as soon as the queue has ended.
  dataSync = nullptr;
  ShowProgress(false);
  if (engine::Animation* anim = Animation.Get()) {
    Orv::AudioManager::Instance().PlayEffect(kSound);
    anim->Stop();
    anim->Play(kOverClip);
    phaseLeft = kClosingSeconds;
  } else {
    // With no clip to wait for, the next Update in the closing phase finishes the view.
    phaseLeft = 0;
  }
  phase = Phase::Closing;
  AnalyticInit::OnEvent("g_dataOverlays_final", "");
  engine::Debug::Log("ServerLoadingView: the steps ended at " + std::to_string(MillisSinceSceneLoad()) + " ms");
  LoadingAnalytics("112");
}

void ServerLoadingViewLogic::Finish() {
  phase = Phase::Done;
  // Only the mask calls depend on the view manager; the loader and the view itself are released
  // either way.
  if (Orv::ViewManager::Exists()) {
    Orv::ViewManager& views = Orv::ViewManager::Instance();
    views.SetCanTouchMaskOff(true);
    views.SetTouchMaskVisible(false);
  }
  if (loadingResLoader) loadingResLoader->Dispose();
  CloseView();
}
