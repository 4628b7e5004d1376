#pragma once
// The letters the editor has selected on the board, shared by its panel and letters. Created on first
// use; the singletons' reset destroys it.
#include <vector>

#include "debug/editor/EditLetter.h"

class EditLevelLogicData {
 public:
  static EditLevelLogicData& Instance();
  std::vector<engine::Handle<EditLetter>> SelectedLetters;
};
