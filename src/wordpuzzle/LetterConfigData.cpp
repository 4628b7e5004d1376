/*
 * Answers questions about the words crossing one square by walking WordIndexTab in the order the
 * words were added. Lookups that may find nothing return nullopt.
 */
#include "wordpuzzle/LetterConfigData.h"

#include "engine/text/Utf8.h"

LetterConfigData::LetterConfigData(int32_t row, int32_t column, std::string letter,
                                   const engine::OrderedDict<std::string, int32_t>& wordIndexTab,
                                   const std::vector<LetterPoint>* moveTrace)
    : LetterPoint(column, row), Letter(std::move(letter)) {
  // Copying in sequence keeps the order that GetFirstWord and ties in GetShortestWord depend on.
  for (const auto& [word, index] : wordIndexTab) WordIndexTab[word] = index;
  if (moveTrace) MoveTrace = *moveTrace;
}

LetterConfigData LetterConfigData::DeepCopy() const {
  LetterConfigData copy(Row, Column, Letter, WordIndexTab, &MoveTrace);
  return copy;
}

std::string LetterConfigData::GetShortestWord() const {
  std::string best;
  size_t bestLength = 0;
  bool first = true;
  for (const auto& [word, index] : WordIndexTab) {
    const size_t length = engine::Utf8::Length(word);
    // `first` admits the opening word whatever its length; against the initial bestLength of 0 no
    // word would count as shorter.
    if (first || length < bestLength) {
      best = word;
      bestLength = length;
      first = false;
    }
  }
  return best;
}

std::optional<std::string> LetterConfigData::GetOtherWord(const std::string& word) const {
  for (const auto& [w, index] : WordIndexTab)
    if (w != word) return w;
  return std::nullopt;
}

// A square that is letter 2 of CAT and letter 0 of TEN gives true, because one starting word is
// enough.
bool LetterConfigData::IsFirstLetter() const {
  for (const auto& [w, index] : WordIndexTab)
    if (index == 0) return true;
  return false;
}

std::optional<std::string> LetterConfigData::GetFirstWord() const {
  for (const auto& [w, index] : WordIndexTab) return w;
  return std::nullopt;
}
