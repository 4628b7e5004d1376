// The level screen's settings button in the main build opens the in-level settings pop-up; its answer
// (closed, or left for home) is kept in isClickBackHome.
#include "level/GameStageSettingViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "ui/ViewManager.h"

void GameUIViewLogic::OpenStageSetting() {
  auto data = std::make_shared<GameStageSettingViewData>();
  const engine::Handle<engine::GameObject> self(&gameObject());
  data->action = [this, self](bool home) {
    if (self.Get()) isClickBackHome = home;
  };
  Orv::ViewManager::Instance().ShowView<GameStageSettingViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
}
