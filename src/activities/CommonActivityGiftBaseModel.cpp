#include "activities/CommonActivityGiftBaseModel.h"

#include "core/CallTrace.h"
#include "engine/base/TypeName.h"

void CommonActivityGiftBaseModel::InitModel() {
  Orv::CallTrace::Record(engine::TypeName(typeid(*this)) + ".InitModel");
}
