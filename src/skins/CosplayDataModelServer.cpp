#include "core/CallTrace.h"
#include "skins/CosplayDataModel.h"

void CosplayDataModel::SyncSlotCosplayServerData(const std::string& dataJson) {
  Orv::CallTrace::Record("CosplayDataModel.SyncSlotCosplayServerData(" + dataJson + ")");
}
