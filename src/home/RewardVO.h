#pragma once
// The icon sprites of reward items by id: the small ones of counters and bubbles, the big ones of the
// reward-receive screen. An id without an entry has none; each caller picks its own fallback.
#include <optional>
#include <string>

#include "player/ItemVO.h"

class RewardVO : public ItemVO {
 public:
  static std::optional<std::string> getFileName(int rId);
  static std::optional<std::string> getFileBigName(int rId);
};
