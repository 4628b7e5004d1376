/*
 * Passes a click on the touch blocker to the click handler beneath it, and only while Let is on
 * and that handler is the bar's back button.
 */
#include "home/TopBarBackThroughTouchMask.h"

#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "home/TopUIViewLogic.h"
#include "ui/ClickBeneath.h"
#include "ui/ViewManager.h"

void TopBarBackThroughTouchMask::Let(bool on) {
  let_ = on;
  // The component is added once and stays on the mask; Let(false) only clears the flag, which
  // OnPointerClick reads at each click.
  engine::GameObject* mask = Orv::ViewManager::Instance().GetTouchMaskObject();
  if (on && mask && !mask->GetComponent<TopBarBackThroughTouchMask>()) mask->AddComponent<TopBarBackThroughTouchMask>();
}

void TopBarBackThroughTouchMask::OnPointerClick(engine::PointerEventData& eventData) {
  if (!let_) return;
  engine::GameObject* target = Orv::ClickHandlerBeneath(gameObject(), eventData);
  if (!target) return;
  const TopUIViewLogic* top = target->GetComponentInParent<TopUIViewLogic>();
  const engine::Button* back = top ? top->nodes.BackNode.Get() : nullptr;
  if (!back || &back->gameObject() != target) return;
  engine::ExecuteEvents::Execute(target, eventData, engine::ExecuteEvents::pointerClickHandler);
}
