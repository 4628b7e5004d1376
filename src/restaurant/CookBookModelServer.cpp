#include "core/CallTrace.h"
#include "restaurant/CookBookModel.h"

void CookBookModel::SyncRecipeServerData(const std::string& dataJson) {
  Orv::CallTrace::Record("CookBookModel.SyncRecipeServerData(" + dataJson + ")");
}
void CookBookModel::DataConflictChange(const std::string& dataJson) {
  Orv::CallTrace::Record("CookBookModel.DataConflictChange(" + dataJson + ")");
}
