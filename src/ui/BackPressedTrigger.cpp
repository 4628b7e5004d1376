/*
 * Polls the back key once a frame and passes a press to ViewManager's OnBackPressed.
 */
#include "ui/BackPressedTrigger.h"

#include "engine/input/Input.h"
#include "ui/ViewManager.h"

namespace Orv {

void BackPressedTrigger::Update() {
  if (engine::Input::GetBackKeyDown()) BackPressed();
}

void BackPressedTrigger::BackPressed() { ViewManager::Instance().OnBackPressed(); }

}  // namespace Orv
