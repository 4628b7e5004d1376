#include "home/MainPopWaitClickThrough.h"

#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "home/MainPopManager.h"
#include "ui/ClickBeneath.h"

void MainPopWaitClickThrough::OnPointerClick(engine::PointerEventData& eventData) {
  engine::GameObject* target = Orv::ClickHandlerBeneath(gameObject(), eventData);
  // A click on nothing that answers it leaves the wait as it was.
  if (!target || !MainPopManager::Instance().GiveUpTheWait()) return;
  engine::ExecuteEvents::Execute(target, eventData, engine::ExecuteEvents::pointerClickHandler);
  MainPopManager::Instance().ServeWhatThePlayerOpened();
}
