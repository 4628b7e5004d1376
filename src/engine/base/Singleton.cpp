#include "engine/base/Singleton.h"

#include <vector>

namespace engine::Singletons {
namespace {
std::vector<void (*)()>& Live() {
  static std::vector<void (*)()> v;
  return v;
}
}  // namespace

void Track(void (*destroy)()) { Live().push_back(destroy); }

void ResetAll() {
  // A destructor may touch another singleton and create it again; loop until none is left.
  auto& v = Live();
  while (!v.empty()) {
    auto fn = v.back();
    v.pop_back();
    fn();
  }
}
}  // namespace engine::Singletons
