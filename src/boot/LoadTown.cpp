/*
 * Starts an asynchronous load of the town's asset list on entry, copies the loader's progress to
 * the loading bar each frame, and leaves the state from the loader's completion callback.
 */
#include "boot/LoadTown.h"

#include "boot/LoadingViewLogic.h"
#include "core/ObjectManager.h"
#include "engine/base/Time.h"
#include "platform/AnalyticInit.h"
#include "town/TownModel.h"

void LoadTown::OnEnter() {
  LoadingViewLogic* view = LoadingLogic.Get();
  if (view) {
    view->SetProbarVisble(true);
    view->SetTotalPro(0);
  }
  TownModel* town = ObjectManager::GetInstance().townModel.get();
  TownResName = town ? town->GetPreloadResList() : std::vector<std::string>{};
  // Leaves before a loader is made, so OnUpdate has nothing to report and OnExit hands over a null
  // pointer.
  if (TownResName.empty()) {
    ExitState();
    return;
  }
  TownResLoader = std::make_unique<::ResLoader>();
  TownResLoader->Add2Load(TownResName);
  // Owned by the view: the state lives inside it, so a view that is gone takes the state with it.
  TownResLoader->LoadAsync(engine::Action::Owned(view, "LoadTown.Loaded", [this] { ExitState(); }));
}

void LoadTown::OnUpdate() {
  if (!TownResLoader) return;
  if (LoadingViewLogic* view = LoadingLogic.Get()) view->SetTotalPro(TownResLoader->Progress());
}

void LoadTown::OnExit() {
  // The loader is moved out of the state, so TownResLoader is null afterwards and a late OnUpdate
  // returns at once.
  LoadingStateBase::KeepLoaderForRun(std::move(TownResLoader));
  AnalyticInit::GameLoading("g_loading", "3", static_cast<int64_t>(engine::Time::timeSinceLevelLoad() * 1000.0f));
}
