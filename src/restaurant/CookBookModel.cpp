#include "restaurant/CookBookModel.h"

#include "core/CallTrace.h"

void CookBookModel::InitModel() { Orv::CallTrace::Record("CookBookModel.InitModel"); }

void CookBookModel::AddCookBook(int cookBookId, bool notice) {
  Orv::CallTrace::Record("CookBookModel.AddCookBook(" + std::to_string(cookBookId) + "," + (notice ? "True" : "False") + ")");
}
