#include "wordpuzzle/CrossTools.h"

#include "core/CallTrace.h"

void CrossTools::InitLetterNumberTap() { Orv::CallTrace::Record("CrossTools.InitLetterNumberTap"); }

void CrossTools::InitMainColor() { Orv::CallTrace::Record("CrossTools.InitMainColor"); }
