#include "activities/ActivityBaseDataModel.h"

#include "core/CallTrace.h"
#include "engine/base/TypeName.h"

void ActivityBaseDataModel::InitModel() { Orv::CallTrace::Record(engine::TypeName(typeid(*this)) + ".InitModel"); }
