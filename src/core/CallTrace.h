#pragma once
// A run-wide record of calls made into services whose subsystem is still in its first, smallest form
// (models that only note that they were started, text look-ups that answer the key). Tests read it to
// see who asked what, in order; the engine reset empties it. It records only while turned on (the
// test main turns it on): a real run would otherwise grow it for as long as it runs.
#include <string>
#include <vector>

namespace Orv {

class CallTrace {
 public:
  static void Record(std::string call);
  static const std::vector<std::string>& Calls();
  // The recorded calls that begin with `prefix`, in order.
  static std::vector<std::string> CallsStartingWith(const std::string& prefix);
  static void Clear();
  static void SetEnabled(bool on);
  static bool Enabled();
};

}  // namespace Orv
