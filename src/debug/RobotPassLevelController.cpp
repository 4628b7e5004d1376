/*
 * Leaves a call-trace note for a won level and writes no result; a null record is noted as stage
 * 0, and the stage list is ignored.
 */
#include "debug/RobotPassLevelController.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"
#include "player/GameDataVO.h"

void RobotPassLevelController::TryToWritePassLevelResult(const std::vector<std::shared_ptr<GameCsvData>>&,
                                                         const Orv::GameDataVO* record) {
  Orv::CallTrace::Record("RobotPassLevelController.TryToWritePassLevelResult(" +
                         engine::NumberFormat::ToString(record ? record->stage : 0) + ")");
}
