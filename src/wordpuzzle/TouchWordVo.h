#pragma once
// A released swipe of the letter wheel: the wheel letters touched in order, the word and the preview.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

class TouchWordVo {
 public:
  std::vector<int> TouchList;
  std::string Word;
  engine::Handle<engine::GameObject> Preview;
  TouchWordVo() = default;
  TouchWordVo(std::vector<int> touch, std::string word, engine::Handle<engine::GameObject> preview)
      : TouchList(std::move(touch)), Word(std::move(word)), Preview(preview) {}
};
