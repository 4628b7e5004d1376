#include "seasonevents/PuzzlePassModel.h"

#include "core/CallTrace.h"

void PuzzlePassModel::InitModel() { Orv::CallTrace::Record("PuzzlePassModel.InitModel"); }
