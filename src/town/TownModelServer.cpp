/*
 * Notes the call with its whole payload and changes no data.
 */
#include "core/CallTrace.h"
#include "town/TownModel.h"

void TownModel::DataConflictChangeSkin(const std::string& dataJson) {
  Orv::CallTrace::Record("TownModel.DataConflictChangeSkin(" + dataJson + ")");
}
