/*
 * Ties the update classes to the rest of the program by name: views and their click methods go
 * into the registries under fixed strings, which must stay equal to the names used to look them
 * up. It also gives the loading queue its update state and adds a hook that clears shared values.
 */
#include "boot/RegisterHotPatch.h"

#include <memory>

#include "boot/CheckUpdate.h"
#include "boot/HotPatchManager.h"
#include "boot/HotUpdateUIViewLogic.h"
#include "boot/HotViewLogic.h"
#include "boot/LoadingSubViewLogic.h"
#include "boot/LoadingViewLogic.h"
#include "boot/LowVersionUpgradeViewLogic.h"
#include "boot/VersionUpdateViewLogic.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterHotPatch() {
  engine::RegisterComponent<HotPatchManager>("HotPatchManager");
  // Builds a new state on each call, because the queue owns its states and frees them after they
  // end.
  LoadingViewLogic::SetCheckUpdateFactory([] { return std::make_unique<CheckUpdate>(); });
  RegisterView<HotUpdateUIViewLogic>("HotUpdateUIViewLogic").Method("OnClick", &HotUpdateUIViewLogic::OnClick);
  RegisterView<HotViewLogic>("HotViewLogic")
      .Method("CollectReward", &HotViewLogic::CollectReward)
      .Method("Close", &HotViewLogic::Close)
      .Method("GoReload", &HotViewLogic::GoReload);
  RegisterView<VersionUpdateViewLogic>("VersionUpdateViewLogic")
      .Method("OnClickJumpNetShop", &VersionUpdateViewLogic::OnClickJumpNetShop)
      .Method("OnClickClose", &VersionUpdateViewLogic::OnClickClose)
      .Method("OnClickGift", &VersionUpdateViewLogic::OnClickGift);
  RegisterView<LowVersionUpgradeViewLogic>("LowVersionUpgradeViewLogic")
      .Method("OnClickJumpNetShop", &LowVersionUpgradeViewLogic::OnClickJumpNetShop);
  RegisterView<LoadingSubViewLogic>("LoadingSubViewLogic");
  // Static values outlive an engine reset, so without this hook a reward or pop-up state would
  // carry over into the next run.
  engine::AddEngineResetHook("hotpatch", [] {
    HotUpdateUIViewLogic::ResetShared();
    HotViewLogic::ResetShared();
    VersionUpdateViewLogic::VersionUpdateReward = false;
  });
}

}  // namespace Orv
