#pragma once
// A word of the edited level with the play types the editor's toggles ask for.
#include <string>

#include "engine/scene/EventData.h"

class EditWordParam {
 public:
  std::string Word;
  bool IsRotate = false;
  bool IsMove = false;

  // [Word, IsRotate, IsMove]
  engine::EventData ToEventData() const;
  static EditWordParam FromEventData(const engine::EventData& data);
};
