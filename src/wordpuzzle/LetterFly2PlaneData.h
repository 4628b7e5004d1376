#pragma once
// The board's request to fly an accepted word's letters to their cells; the level screen calls
// EveryLetterFlyOver with a letter's index as each flying copy lands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/MathTypes.h"

class LetterFly2PlaneData {
 public:
  std::string Word;
  std::vector<engine::Vector3> LetterPosList;
  std::function<void(int)> EveryLetterFlyOver;

  // The bus payload form: [word, [[x, y, z]...], [one action per letter]] (the actions call
  // EveryLetterFlyOver with their letter's index; none when it is unset).
  engine::EventData ToEventData() const;
  static LetterFly2PlaneData FromEventData(const engine::EventData& data);
  // The board's last flight request, kept beside the payload it raises with UILetterFly2PlaneLetter
  // (ToEventData) so that what it asked for can be read back. Goes with the engine reset.
  static std::shared_ptr<LetterFly2PlaneData>& Last();
};
