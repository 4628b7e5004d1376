#include "wordpuzzle/CrossTools.h"

#include "core/CallTrace.h"

void CrossTools::InitLetterNumberTap() { Orv::CallTrace::Record("CrossTools.InitLetterNumberTap"); }
