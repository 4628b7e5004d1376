/*
 * Runs what the panel's notice rows do when pressed. The row's handlers hold no logic of their own
 * and forward to the panel through parentLogic, doing nothing once the panel is gone. From there
 * the panel either closes itself and starts the asset update, or shows a dialog that depends on
 * how far the player has come.
 */
#include <memory>

#include "boot/HotPatchManager.h"
#include "boot/HotViewData.h"
#include "boot/HotViewLogic.h"
#include "boot/UILOGO2Logic.h"
#include "boot/res/ResLoader.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "home/CommonCompleteViewLogic.h"
#include "player/GameDataModel.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/ViewManager.h"

void TaskViewLogic::OnConfirm() {
  // The update steps run as the close callback, so the panel has already left the view stack when
  // the new view is pushed.
  hide([] {
    HotPatchManager& patches = HotPatchManager::Instance();
    patches.ResetVersionFile();
    patches.ManualDownload();
    Orv::ViewManager::Instance().ShowView<HotViewLogic>(std::make_shared<HotViewData>(engine::Action(), false, false, nullptr),
                                                        Orv::ViewManager::ViewLayer::NORMAL, true);
  });
}

void TaskViewLogic::onClickCompleteNothing(engine::Button* button) {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  if (tasks && tasks->GetTaskCompleteState() > 1) {
    CommonCompleteViewLogic::showLevelOver();
    return;
  }
  // The dialog can outlive the row, so the button is held by handle and checked at the press.
  const engine::Handle<engine::Button> own(button);
  CommonCompleteViewLogic::showLevelNotOver(engine::Action::Forever(
      [own] {
        if (engine::Button* b = own.Get()) b->set_interactable(false);
        // The open panel listens for this event and answers with hide().
        Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView), {});
        UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
                             if (GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get())
                               progress->DoPlayStageLogic();
                           }, "TaskViewLogic.PlayCurrentLevel"),
                           {});
      },
      "TaskViewLogic.CompleteNothing"));
}

void EventTaskItemLogic::OnConfirm() {
  if (TaskViewLogic* panel = parentLogic.Get()) panel->OnConfirm();
}

void EventTaskItemLogic::onClickCompleteNothing() {
  if (TaskViewLogic* panel = parentLogic.Get()) panel->onClickCompleteNothing(completeBtn.Get());
}
