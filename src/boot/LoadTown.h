#pragma once
// The loading state (main build only) that loads the town's preload assets asynchronously while the
// bar follows the loader's progress. An empty list ends the state at once.
#include <memory>
#include <string>
#include <vector>

#include "boot/LoadingStateBase.h"
#include "boot/res/ResLoader.h"

class LoadTown : public LoadingStateBase {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float PartTotalPro() override { return 4; }

  std::vector<std::string> TownResName;
  std::unique_ptr<::ResLoader> TownResLoader;
};
