/*
 * Raises the input block and sets the timer whose callback closes the view and lifts the block
 * again.
 */
#include "story/tutorial/BanOperationLogic.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"

void BanOperationLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<BanOperationData>(viewData);
  // Opened without its data, the view uses count 0 and a delay of 0 s; count 5 gives 1 s.
  if (!Data) Data = std::make_shared<BanOperationData>();
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, true);
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &BanOperationLogic::OnBanOver),
                                        static_cast<float>(Data->count) * kStep, 1, -1);
}

void BanOperationLogic::OnBanOver(float) {
  CloseView(false);
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, false);
}
