/*
 * Turns the row's delimited texts into lists on first request and keeps them in mutable members,
 * so the const getters can return references into the row.
 */
#include "sceneevents/ISceneEventVO.h"

#include "engine/text/Strings.h"

std::vector<ItemVO> ISceneEventVO::ParseRewards(const std::string& text) {
  std::vector<ItemVO> out;
  if (text.empty()) return out;
  for (const std::string& piece : engine::Strings::Split(text, '|')) {
    const std::vector<std::string> parts = engine::Strings::Split(piece, ',');
    // "1004,20|1011" gives one item: the second piece has no count and is dropped.
    if (parts.size() != 2) continue;
    out.emplace_back(engine::Strings::ToInt(parts[0]), engine::Strings::ToInt(parts[1]));
  }
  return out;
}

const std::vector<ItemVO>& ISceneEventVO::GetReward() const {
  // An empty reward text is cached as an empty list, so it is parsed only once.
  if (!_reward) _reward = ParseRewards(rewards);
  return *_reward;
}

std::optional<std::vector<int>> ISceneEventVO::GetSplitArray(const std::string& text, char separator) {
  // Null means no text at all; a text of bare separators gives an empty list instead.
  if (text.empty()) return std::nullopt;
  std::vector<int> out;
  for (const std::string& piece : engine::Strings::Split(text, separator))
    if (!piece.empty()) out.push_back(engine::Strings::ToInt(piece));
  return out;
}

const std::optional<std::vector<int>>& ISceneEventVO::GetSuEventTypes() const {
  if (!subEventTypeArray) subEventTypeArray = GetSplitArray(subEventType, ';');
  return subEventTypeArray;
}

const std::optional<std::vector<int>>& ISceneEventVO::GetProportions() const {
  if (!proportionArray) proportionArray = GetSplitArray(proportion, ';');
  return proportionArray;
}
