#pragma once
// What a feature's purchase hook (VerifyOrderCallback) was handed beside its own work: the shop ids of
// the verified products, each also noted in Orv::CallTrace as "<Model>.VerifyOrderCallback(<id>)" so
// tests see the order in which the hooks ran.
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "shop/ShopVO.h"

struct VerifiedOrderLog {
  std::vector<int> ids;
  void Note(const char* model, const ShopVO& product) {
    ids.push_back(product.id);
    Orv::CallTrace::Record(std::string(model) + ".VerifyOrderCallback(" + std::to_string(product.id) + ")");
  }
};
