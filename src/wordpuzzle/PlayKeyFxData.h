#pragma once
// The key effect of a released moving or rotating word: the lock effects and lock frames of its
// trigger (parallel lists) and the trigger word's cells, whose keys fly into the locks.
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"

class GeneralLetter;

class PlayKeyFxData {
 public:
  std::vector<engine::Handle<engine::GameObject>> lockFxList;
  std::vector<engine::Handle<engine::GameObject>> lockFrameList;
  std::vector<engine::Handle<GeneralLetter>> letters;  // the trigger word's letter cells

  // The bus payload form: [[lock effects], [lock frames], [cells]]; objects gone by then read as
  // empty entries, a payload of another shape as no data.
  engine::EventData ToEventData() const;
  static PlayKeyFxData FromEventData(const engine::EventData& data);
};
