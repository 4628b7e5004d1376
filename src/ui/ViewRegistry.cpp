/*
 * Keeps one record per view name in registration order; Add can move the storage, so pointers from
 * Find hold only until the next Add or Clear.
 */
#include "ui/ViewRegistry.h"

#include <algorithm>

namespace Orv {
namespace {
std::vector<ViewTypeInfo>& Views() {
  static std::vector<ViewTypeInfo> views;  // filled by the Register functions at start
  return views;
}
}  // namespace

void ViewRegistry::Add(ViewTypeInfo info) {
  auto& v = Views();
  auto it = std::find_if(v.begin(), v.end(), [&](const ViewTypeInfo& x) { return x.name == info.name; });
  // A repeated name replaces its record in place, keeping its position.
  if (it != v.end()) {
    *it = std::move(info);
  } else {
    v.push_back(std::move(info));
  }
}

const std::vector<ViewTypeInfo>& ViewRegistry::All() { return Views(); }

const ViewTypeInfo* ViewRegistry::Find(const std::string& name) {
  for (const ViewTypeInfo& v : Views())
    if (v.name == name) return &v;
  return nullptr;
}

void ViewRegistry::Clear() { Views().clear(); }

}  // namespace Orv
