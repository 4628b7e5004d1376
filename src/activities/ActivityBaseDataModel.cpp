#include "activities/ActivityBaseDataModel.h"

#include "core/CallTrace.h"
#include "core/TypeName.h"

void ActivityBaseDataModel::InitModel() { Orv::CallTrace::Record(Orv::TypeName(typeid(*this)) + ".InitModel"); }
