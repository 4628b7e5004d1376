/*
 * Both methods do nothing but record their own name in the call trace.
 */
#include "activities/SpecialGiftModel.h"

#include "core/CallTrace.h"

void SpecialGiftModel::InitModel() { Orv::CallTrace::Record("SpecialGiftModel.InitModel"); }

void SpecialGiftModel::OpenIceView() { Orv::CallTrace::Record("SpecialGiftModel.OpenIceView"); }
