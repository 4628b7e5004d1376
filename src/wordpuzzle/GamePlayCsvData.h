#pragma once
// One gameplay row of a level spreadsheet (the play type of a sub-level). For now the columns alone;
// Analysis (its level list and combo-star cell) comes with the play types and notes its call in
// Orv::CallTrace.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"
#include "wordpuzzle/ICSV.h"

class GamePlayCsvData : public ICSV {
 public:
  int32_t gameplay_Id = 0;
  int32_t gameplay_type = 0;
  std::string word_element;
  std::string condition;
  std::string combo_star;

  void Analysis() override;

  YELVO_RECORD(GamePlayCsvData, gameplay_Id, gameplay_type, word_element, condition, combo_star)
};
