#include "wordpuzzle/GamePlayCsvData.h"

#include "core/CallTrace.h"

void GamePlayCsvData::Analysis() { Orv::CallTrace::Record("GamePlayCsvData.Analysis"); }
