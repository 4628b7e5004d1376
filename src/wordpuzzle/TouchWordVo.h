#pragma once
// A released swipe of the letter wheel: the wheel letters touched in order, the word and the preview.
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"

class TouchWordVo {
 public:
  std::vector<int> TouchList;
  std::string Word;
  engine::Handle<engine::GameObject> Preview;
  TouchWordVo() = default;
  TouchWordVo(std::vector<int> touch, std::string word, engine::Handle<engine::GameObject> preview)
      : TouchList(std::move(touch)), Word(std::move(word)), Preview(preview) {}

  // The bus payload form: [[indexes...], word, preview]; a payload of another shape reads as empty.
  engine::EventData ToEventData() const;
  static TouchWordVo FromEventData(const engine::EventData& data);
};
