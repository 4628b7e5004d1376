#pragma once
// The key effect of a released moving or rotating word: its lock effects, lock frames and cells.
#include <vector>

#include "engine/scene/GameObject.h"

class PlayKeyFxData {
 public:
  std::vector<engine::Handle<engine::GameObject>> lockFxList;
  std::vector<engine::Handle<engine::GameObject>> lockFrameList;
  std::vector<engine::Handle<engine::GameObject>> letters;  // the word's letter cells
};
