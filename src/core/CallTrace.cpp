#include "core/CallTrace.h"

namespace Orv {
namespace {
std::vector<std::string>& Store() {
  static std::vector<std::string> calls;  // emptied by the engine reset (RegisterCore)
  return calls;
}
bool g_enabled = false;  // off in the program; the test main turns it on
}  // namespace

void CallTrace::Record(std::string call) {
  if (g_enabled) Store().push_back(std::move(call));
}
const std::vector<std::string>& CallTrace::Calls() { return Store(); }
std::vector<std::string> CallTrace::CallsStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& c : Store())
    if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
  return out;
}
void CallTrace::Clear() { Store().clear(); }
void CallTrace::SetEnabled(bool on) {
  g_enabled = on;
  if (!on) Store().clear();
}
bool CallTrace::Enabled() { return g_enabled; }

}  // namespace Orv
