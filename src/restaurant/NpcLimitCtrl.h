#pragma once
// The guest caps of the constant "SceneNpcNumLimit": version entries joined by "#", each an OS version and
// its limits joined by "|"; the limits are task entries joined by ";", each "task id,normal cap,special
// cap". Entries of the wrong shape are skipped; a number that is no decimal integer spoils its entry.
// Versions and tasks are written in ascending order; a value below the first entry falls through to the
// last one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SystemVersionData {
  std::string Version;
  std::string LimitStr;
};

struct NpcLimitData {
  int32_t TaskId = 0;
  int32_t NormalLimit = 0;
  int32_t SpecialLimit = 0;
};

class NpcLimitCtrl {
 public:
  explicit NpcLimitCtrl(const std::string& text);

  // The task entry of the chosen version for the task progress; none without one.
  std::optional<NpcLimitData> GetLimitData(const std::string& osVersion, int32_t taskProgress);
  // Component-wise over the positions both versions have: false as soon as a's part is smaller. So it is
  // no ordering ("10.0.0" against "9.5" is false); equal versions give true. A part that is no integer
  // makes the test false.
  static bool ComparisonString(const std::string& a, const std::string& b);

  std::vector<SystemVersionData> VersionList;
  std::vector<NpcLimitData> LimitList;
};
