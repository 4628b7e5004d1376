#include "minigames/RichManGiftModel.h"

#include "core/CallTrace.h"

void RichManGiftModel::InitModel() { Orv::CallTrace::Record("RichManGiftModel.InitModel"); }
