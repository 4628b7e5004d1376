#pragma once
// The server sync's handlers of "photos" and "characters": they forward to the album model.
#include <string>
#include <vector>

#include "engine/scene/EventData.h"

class PhotoRespond {
 public:
  void Process(const engine::EventData& data);
  void SpecialProcess(const engine::EventData& data);
  std::vector<int32_t> Toobtain() const;
};

class CharacterRespond {
 public:
  void Process(const engine::EventData& data);
  void SpecialProcess(const engine::EventData& data);
  std::vector<int32_t> Toobtain() const;
};
