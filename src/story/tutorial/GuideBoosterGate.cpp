// The stage rule of the level screen's boosters, read from "LevelFunOpenCondition".
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "story/tutorial/GuideManager.h"

namespace {
// The stage the first entry of `key` in `condition` gives: none when the key is not listed, -1 when that
// entry is not "id,stage" with a stage of digits.
std::optional<int> ListedStage(const std::string& condition, const std::string& key) {
  for (const std::string& entry : engine::Strings::Split(condition, '|')) {
    const auto parts = engine::Strings::Split(entry, ',');
    if (engine::Strings::Trim(parts[0]) != key) continue;
    int stage = 0;
    if (parts.size() != 2 || !engine::Strings::TryParse(parts[1], stage) || stage < 0) return -1;
    return stage;
  }
  return std::nullopt;
}
}  // namespace

int GuideManager::RequiredStageOf(const std::string& condition, const std::string& key) {
  const std::optional<int> shipped = ListedStage(kBoosterStages, key);
  const int fallback = shipped && *shipped > 0 ? *shipped : 0;
  if (engine::Strings::Trim(condition).empty()) {
    engine::Debug::LogError("GuideManager: \"LevelFunOpenCondition\" is empty; booster " + key +
                            " opens at its shipped stage " + std::to_string(fallback));
    return fallback;
  }
  const std::optional<int> stage = ListedStage(condition, key);
  if (!stage) return 0;
  if (*stage < 0) {
    engine::Debug::LogError("GuideManager: \"LevelFunOpenCondition\" (\"" + condition + "\") gives booster " + key +
                            " no readable stage; it opens at its shipped stage " + std::to_string(fallback));
    return fallback;
  }
  return *stage;
}
