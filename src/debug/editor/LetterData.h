#pragma once
// A letter of a moving-letter level as the editor would author it: the cell it starts on, the cell
// being edited, the words through it (word -> the letter's place in that word) and the trace of cells
// it passes, starting with its own cell.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/OrderedDict.h"
#include "wordpuzzle/LetterPoint.h"

class LetterConfigData;

class LetterData {
 public:
  using WordMap = engine::OrderedDict<std::string, int32_t>;

  int32_t Column = 0;
  int32_t Row = 0;
  std::string Letter;
  int32_t EditColumn = 0;
  int32_t EditRow = 0;
  int32_t EditIndex = 0;
  WordMap WordIndexTab;
  std::vector<LetterPoint> LetterTrace;

  LetterData(int32_t row, int32_t column, std::string letter, const WordMap& wordIndexTab);

  void AddTrace(int32_t row, int32_t column);
  // Back to the single point where the letter belongs when solved.
  void ClearTrace(const LetterConfigData& config);
  // The index j of the first loop found walking back: for i from the last point down to 1 and j from
  // i - 1 down to 0, the first j whose point equals point i; -1 without a loop.
  int CheckRemoveCircleTrace() const;
  void SetEditPosition(int32_t index, int32_t row, int32_t column);
  void SaveEditPosition();
  // The first key of `words`, in its order, that is also a word of this letter.
  std::optional<std::string> GetWord(const WordMap& words) const;
  std::optional<std::string> GetFirstWord() const;
};
