/*
 * Ends a loading step and hands it to its view, if that still exists, and holds one shared list of
 * loaders that outlive their steps until all are released together.
 */
#include "boot/LoadingStateBase.h"

#include <vector>

#include "boot/LoadingViewLogic.h"
#include "boot/res/ResLoader.h"

namespace {
std::vector<std::unique_ptr<ResLoader>>& KeptLoaders() {
  static std::vector<std::unique_ptr<ResLoader>> loaders;  // emptied by the engine reset (RegisterBoot)
  return loaders;
}
}  // namespace

void LoadingStateBase::KeepLoaderForRun(std::unique_ptr<::ResLoader> loader) {
  if (loader) KeptLoaders().push_back(std::move(loader));
}

size_t LoadingStateBase::KeptLoaderCount() { return KeptLoaders().size(); }

void LoadingStateBase::ReleaseKeptLoaders() { KeptLoaders().clear(); }

void LoadingStateBase::ExitState() {
  if (exited_) return;
  // Set before OnExit runs, so an ExitState call from inside OnExit returns at once.
  exited_ = true;
  OnExit();
  if (LoadingViewLogic* view = LoadingLogic.Get()) view->ExitState(*this);
}
