#include "seasonevents/PuzzlePassModel.h"

#include "core/CallTrace.h"

void PuzzlePassModel::InitModel() { Orv::CallTrace::Record("PuzzlePassModel.InitModel"); }

void PuzzlePassModel::OpenPuzzlePassActivityLogic() { Orv::CallTrace::Record("PuzzlePassModel.OpenPuzzlePassActivityLogic"); }
void PuzzlePassModel::ShowPuzzlePassView() { Orv::CallTrace::Record("PuzzlePassModel.ShowPuzzlePassView"); }
