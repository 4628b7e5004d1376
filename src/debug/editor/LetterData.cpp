/*
 * Keeps one letter's cell, its edited cell, its words and its trace. An edit goes through
 * SetEditPosition first and reaches Row and Column with SaveEditPosition, so dropping it needs no
 * undo. The trace holds at least one point from construction on.
 */
#include "debug/editor/LetterData.h"

#include "engine/base/Log.h"
#include "wordpuzzle/LetterConfigData.h"

LetterData::LetterData(int32_t row, int32_t column, std::string letter, const WordMap& wordIndexTab)
    : Column(column), Row(row), Letter(std::move(letter)), EditColumn(column), EditRow(row), WordIndexTab(wordIndexTab) {
  // LetterPoint takes the column first, while this class's parameters put the row first.
  LetterTrace.emplace_back(column, row);
}

void LetterData::AddTrace(int32_t row, int32_t column) {
  LetterTrace.emplace_back(column, row);
  if (Letter == "w")
    engine::Debug::Log("======add trace 000letter:" + Letter + "  row:" + std::to_string(row) + "  column:" +
                       std::to_string(column));
}

void LetterData::ClearTrace(const LetterConfigData& config) {
  if (Letter == "w") engine::Debug::Log("======add trace 000letter clear:" + Letter);
  LetterTrace = {LetterPoint(config.RightColumn, config.RightRow)};
}

int LetterData::CheckRemoveCircleTrace() const {
  // For the points A, B, C, B the last point matches index 1, so 1 is returned; the trace itself
  // is left as it is.
  for (int i = static_cast<int>(LetterTrace.size()) - 1; i >= 1; --i)
    for (int j = i - 1; j >= 0; --j)
      if (LetterTrace[j] == LetterTrace[i]) {
        engine::Debug::Log("======add trace 000letter remove:" + Letter + "  j:" + std::to_string(j));
        return j;
      }
  return -1;
}

void LetterData::SetEditPosition(int32_t index, int32_t row, int32_t column) {
  EditIndex = index;
  EditRow = row;
  EditColumn = column;
}

void LetterData::SaveEditPosition() {
  Row = EditRow;
  Column = EditColumn;
}

std::optional<std::string> LetterData::GetWord(const WordMap& words) const {
  // The order of the argument decides the result, not the order of the letter's own words.
  for (const auto& [word, index] : words)
    if (WordIndexTab.contains(word)) return word;
  return std::nullopt;
}

std::optional<std::string> LetterData::GetFirstWord() const {
  if (WordIndexTab.empty()) return std::nullopt;
  return WordIndexTab.begin()->first;
}
