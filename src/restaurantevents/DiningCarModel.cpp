#include "restaurantevents/DiningCarModel.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"

void DiningCarModel::SaveCurrentLocalMark() { Orv::CallTrace::Record("DiningCarModel.SaveCurrentLocalMark"); }

void DiningCarModel::UpdateLocalMarkData(bool forced) {
  Orv::CallTrace::Record("DiningCarModel.UpdateLocalMarkData(" + engine::NumberFormat::ToString(forced) + ")");
}
