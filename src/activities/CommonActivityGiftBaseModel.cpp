#include "activities/CommonActivityGiftBaseModel.h"

#include "core/CallTrace.h"
#include "core/TypeName.h"

void CommonActivityGiftBaseModel::InitModel() {
  Orv::CallTrace::Record(Orv::TypeName(typeid(*this)) + ".InitModel");
}
