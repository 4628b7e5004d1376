#pragma once
// The definition of one occupied board square: where it starts (Column, Row), where its letter belongs
// when solved, the letter as the level data spells it, every word through it with the letter's place in
// that word (in the order the words were added) and, for a moving letter, its path (it starts on the
// last point).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/OrderedDict.h"
#include "wordpuzzle/LetterPoint.h"

class LetterConfigData : public LetterPoint {
 public:
  int32_t RightColumn = 0;
  int32_t RightRow = 0;
  std::string Letter;
  engine::OrderedDict<std::string, int32_t> WordIndexTab;
  std::vector<LetterPoint> MoveTrace;

  LetterConfigData() = default;
  // Row before column, as the level definition passes them.
  LetterConfigData(int32_t row, int32_t column, std::string letter,
                   const engine::OrderedDict<std::string, int32_t>& wordIndexTab,
                   const std::vector<LetterPoint>* moveTrace = nullptr);
  virtual ~LetterConfigData() = default;

  LetterConfigData DeepCopy() const;
  // The word with the fewest letters (counted by character); the first added among equals. "" for a
  // square without words (the level definition never builds one).
  std::string GetShortestWord() const;
  // The first word other than `word`.
  std::optional<std::string> GetOtherWord(const std::string& word) const;
  // Whether the square starts at least one of its words.
  bool IsFirstLetter() const;
  std::optional<std::string> GetFirstWord() const;
};
