#pragma once
// Conversions for the level editor between a gameplay row's texts and editing tables: the entries of a
// word_element or condition text by their word, the trigger pairs of a condition, and a move trace as
// unit steps (row + 1 Down, row − 1 Up, column + 1 Right, column − 1 Left). The game reads its rows
// through GamePlayCsvData and calls none of these.
#include <string>
#include <vector>

#include "debug/editor/EditMoveDir.h"
#include "engine/text/OrderedDict.h"
#include "wordpuzzle/LetterPoint.h"

class GamePlayConfigHelper {
 public:
  GamePlayConfigHelper() = delete;

  // Entries ('|') by their first field (the word, ';'); a later entry of a word replaces the earlier
  // one in place. Empty entries are dropped.
  static engine::OrderedDict<std::string, std::string> GetWordEntries(const std::string& text);
  static std::string JoinWordEntries(const engine::OrderedDict<std::string, std::string>& entries);

  // "word;trigger|…" as word -> trigger; entries without exactly two fields are dropped.
  static engine::OrderedDict<std::string, std::string> GetTriggerPairs(const std::string& condition);
  static std::string JoinTriggerPairs(const engine::OrderedDict<std::string, std::string>& pairs);

  // The unit steps from each trace point to the next; a jump of several squares gives one step per
  // square, columns first.
  static std::vector<EditMoveDir> GetMoveDirs(const std::vector<LetterPoint>& trace);
  // The trace that starts at `start` and takes the steps in order.
  static std::vector<LetterPoint> GetMoveTrace(LetterPoint start, const std::vector<EditMoveDir>& dirs);
  // A trace in the move part's text form: "[column.row]/[column.row]/…".
  static std::string TraceText(const std::vector<LetterPoint>& trace);
};
