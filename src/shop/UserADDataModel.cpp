/*
 * Gates changes of the advert offer's status, sends an event for each accepted one, and tells from
 * a single timestamp whether adverts are off.
 */
#include "shop/UserADDataModel.h"

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "engine/text/NumberFormat.h"

void UserADDataModel::InitModel() { Orv::CallTrace::Record("UserADDataModel.InitModel"); }

void UserADDataModel::ChangeADItemStatus(ADItemStatus status) {
  Orv::CallTrace::Record("UserADDataModel.ChangeADItemStatus(" +
                         engine::NumberFormat::ToString(static_cast<int>(status)) + ")");
  const int s = static_cast<int>(status);
  // While a status other than None is set, a request for 3 ends here without an event.
  if (s >= 1 && s <= 3 && adItemStatus != ADItemStatus::None) return;
  adItemStatus = status;
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::UPDATE_ADITEM);
}

void UserADDataModel::JudgeADItem(int continueErrorTimes) {
  Orv::CallTrace::Record("UserADDataModel.JudgeADItem(" + engine::NumberFormat::ToString(continueErrorTimes) + ")");
}

bool UserADDataModel::IsADRemoved() const {
  // An end time equal to the current time already counts as over.
  return removedTimestamp == -1 || removedTimestamp > Orv::TimeManager::GetTimeStamp(true);
}
