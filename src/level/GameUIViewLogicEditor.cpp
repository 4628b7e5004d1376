// The level screen's hooks of the level editor.
#include "debug/editor/EditLevelEventType.h"
#include "debug/editor/EditLevelViewLogic.h"
#include "core/EventManager.h"
#include "level/GameUIViewLogic.h"
#include "ui/ViewData.h"
#include "ui/ViewManager.h"

// Keeps one level-editor panel in step with the dropdown: type 0 closes it and forgets the handle,
// while another type refills the open panel or shows a new one, then raises an event carrying that
// type. The handle is static, so all instances of the view share it.
engine::Handle<engine::GameObject> GameUIViewLogic::EditView;

void GameUIViewLogic::OnSelectEditLevelType() {
  if (engine::Dropdown* d = EditLevelDropDown.Get()) ClickEditLevel(d->value());
}

void GameUIViewLogic::ClickEditLevel(int type) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (type == 0) {
    if (engine::GameObject* panel = EditView.Get()) views.CloseView(panel, false);
    EditView = {};
    return;
  }
  if (engine::GameObject* panel = EditView.Get()) {
    if (auto* view = panel->GetComponent<EditLevelViewLogic>()) {
      // The open panel is reused, so its data must be replaced before OnEnter is run again by
      // hand.
      view->viewData = Orv::BoxViewData<int>(type);
      view->OnEnter();
    }
  } else {
    EditView = engine::Handle<engine::GameObject>(
        views.ShowView<EditLevelViewLogic>(Orv::BoxViewData<int>(type), Orv::ViewManager::ViewLayer::NORMAL, false));
  }
  Orv::EventManager::Instance().DispatchEvent(EditLevelEventType::EL_FillWords, type);
}
