/*
 * Loads the first layouts and then opens three views from a queue of steps. The loader's callback
 * only sets preloadStart; OnUpdate sees the flag and takes one step per frame until the queue is
 * empty, then ends the state. prePro and preProMax count the steps for the second half of the bar.
 */
#include "boot/LoadUI.h"

#include <algorithm>

#include "boot/LoadingViewLogic.h"
#include "core/GameConst.h"
#include "engine/base/Time.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "town/TownViewLogic.h"
#include "ui/ViewManager.h"

std::vector<std::string> LoadUI::ResNames() {
  std::vector<std::string> names;
  if (GameConst::GAME_TYPE == GameConstType::MAIN)
    names = {"MainUIView", "UILOGO2", "CutLoadingView"};
  else
    names = {"UIMain", "SettlementView"};
  names.push_back("TopUIView");
  return names;
}

namespace {
template <class T>
T* OpenHidden(Orv::ViewManager::ViewLayer layer) {
  // Gives null both when the view did not open and when its object lacks the component, so each
  // step needs a single test.
  engine::GameObject* obj = Orv::ViewManager::Instance().ShowView<T>(nullptr, layer, false);
  return obj ? obj->GetComponent<T>() : nullptr;
}
}  // namespace

void LoadUI::OnEnter() {
  LoadingViewLogic* view = LoadingLogic.Get();
  if (view) {
    view->SetProbarVisble(true);
    view->SetTotalPro(0);
  }
  UIResName = ResNames();
  UIResLoader = std::make_unique<::ResLoader>();
  UIResLoader->Add2Load(UIResName);
  // Opening the views right here would put them all into one frame; the flag leaves the work to
  // OnUpdate.
  UIResLoader->LoadAsync(engine::Action::Owned(view, "LoadUI.Loaded", [this] { preloadStart = true; }));

  preDolist.push_back([this] {
    // Counted before the view is opened, here and in the next two steps, so a view that fails to
    // open does not hold back the bar or the state.
    prePro += 1;
    auto* top = OpenHidden<TopUIViewLogic>(Orv::ViewManager::ViewLayer::POP);
    if (!top) return;
    top->SetViewVisible(false);
    if (LoadingViewLogic* v = LoadingLogic.Get()) v->AddPreView("TopUIViewLogic", top);
  });
  preDolist.push_back([this] {
    prePro += 1;
    auto* town = OpenHidden<TownViewLogic>(Orv::ViewManager::ViewLayer::GAME);
    if (!town) return;
    town->SetTownViewVisible(false);
    if (LoadingViewLogic* v = LoadingLogic.Get()) v->AddPreView("TownViewLogic", town);
  });
  preDolist.push_back([this] {
    prePro += 1;
    auto* home = OpenHidden<MainUIViewLogic>(Orv::ViewManager::ViewLayer::NORMAL);
    if (!home) return;
    home->SetViewVisible(false);
    if (LoadingViewLogic* v = LoadingLogic.Get()) v->AddPreView("MainUIViewLogic", home);
  });
  // Taken once the queue is complete, because the queue shrinks as the steps run.
  preProMax = static_cast<float>(preDolist.size());
}

void LoadUI::OnUpdate() {
  if (preloadStart) {
    // Checked before a step is taken, so the state ends one frame after the last view: three steps
    // use three frames and the fourth leaves.
    if (preDolist.empty()) {
      isFinsh = true;
      preloadStart = false;
      ExitState();
      return;
    }
    // The step is moved out and removed from the queue before it runs, so it stays alive during
    // the call and cannot be taken twice.
    std::function<void()> step = std::move(preDolist.front());
    preDolist.pop_front();
    step();
  }
  if (isFinsh) return;
  // With all assets loaded and one of three views opened, the bar stands at 0.5 + 0.5 * 1/3, about
  // 0.67.
  const float assets = UIResLoader ? 0.5f * UIResLoader->Progress() : 0.5f;
  const float views = preProMax > 0 ? 0.5f * std::clamp(prePro / preProMax, 0.0f, 1.0f) : 0.5f;
  if (LoadingViewLogic* view = LoadingLogic.Get()) view->SetTotalPro(assets + views);
}

void LoadUI::OnExit() {
  LoadingStateBase::KeepLoaderForRun(std::move(UIResLoader));
  AnalyticInit::GameLoading("g_loading", "4", static_cast<int64_t>(engine::Time::timeSinceLevelLoad() * 1000.0f));
}
