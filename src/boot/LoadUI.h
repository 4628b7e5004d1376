#pragma once
// The loading state (both builds) that loads the layouts of the first screens asynchronously and then
// opens the top bar, the town view and the home screen hidden, one per frame, so that leaving the title
// screen only has to show them. The bar is half the asset load and half the views opened.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/LoadingStateBase.h"
#include "boot/res/ResLoader.h"

class LoadUI : public LoadingStateBase {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float PartTotalPro() override { return 4; }

  // The layouts loaded for the build type, the top bar last.
  static std::vector<std::string> ResNames();

  std::vector<std::string> UIResName;
  std::deque<std::function<void()>> preDolist;
  bool isFinsh = false;
  bool preloadStart = false;
  float prePro = 0;
  float preProMax = 0;
  std::unique_ptr<::ResLoader> UIResLoader;
};
