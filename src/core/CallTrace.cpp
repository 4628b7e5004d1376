#include "core/CallTrace.h"

namespace Orv {
namespace {
std::vector<std::string>& Store() {
  static std::vector<std::string> calls;  // emptied by the engine reset (RegisterCore)
  return calls;
}
}  // namespace

void CallTrace::Record(std::string call) { Store().push_back(std::move(call)); }
const std::vector<std::string>& CallTrace::Calls() { return Store(); }
std::vector<std::string> CallTrace::CallsStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& c : Store())
    if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
  return out;
}
void CallTrace::Clear() { Store().clear(); }

}  // namespace Orv
