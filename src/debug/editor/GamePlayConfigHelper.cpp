/*
 * Splits a level row's delimited texts into ordered tables and joins them again, and converts a
 * move trace between points and unit steps. The split and join halves mirror each other, so a text
 * can be taken apart, changed by word and written back in the same order. All methods are static
 * and keep no state.
 */
#include "debug/editor/GamePlayConfigHelper.h"

#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

namespace Str = engine::Strings;

engine::OrderedDict<std::string, std::string> GamePlayConfigHelper::GetWordEntries(const std::string& text) {
  engine::OrderedDict<std::string, std::string> out;
  // Dropping empty entries here lets the next line take field 0 without a check.
  for (const auto& entry : Str::Split(text, '|', Str::SplitOptions::RemoveEmptyEntries))
    out.insert_or_assign(Str::Split(entry, ';')[0], entry);
  return out;
}

std::string GamePlayConfigHelper::JoinWordEntries(const engine::OrderedDict<std::string, std::string>& entries) {
  std::string out;
  for (const auto& [word, entry] : entries) out += (out.empty() ? "" : "|") + entry;
  return out;
}

engine::OrderedDict<std::string, std::string> GamePlayConfigHelper::GetTriggerPairs(const std::string& condition) {
  engine::OrderedDict<std::string, std::string> out;
  for (const auto& entry : Str::Split(condition, '|')) {
    const auto f = Str::Split(entry, ';');
    // "cat;dog" gives cat -> dog, while "cat" or "cat;dog;x" is skipped.
    if (f.size() == 2) out.insert_or_assign(f[0], f[1]);
  }
  return out;
}

std::string GamePlayConfigHelper::JoinTriggerPairs(const engine::OrderedDict<std::string, std::string>& pairs) {
  std::string out;
  for (const auto& [word, trigger] : pairs) out += (out.empty() ? "" : "|") + word + ";" + trigger;
  return out;
}

std::vector<EditMoveDir> GamePlayConfigHelper::GetMoveDirs(const std::vector<LetterPoint>& trace) {
  std::vector<EditMoveDir> out;
  for (size_t i = 1; i < trace.size(); ++i) {
    // From column 2, row 3 to column 4, row 2, dc is 2 and dr is -1, which gives Right, Right, Up.
    const int dc = trace[i].Column - trace[i - 1].Column, dr = trace[i].Row - trace[i - 1].Row;
    for (int k = 0; k < (dc < 0 ? -dc : dc); ++k) out.push_back(dc > 0 ? EditMoveDir::Right : EditMoveDir::Left);
    for (int k = 0; k < (dr < 0 ? -dr : dr); ++k) out.push_back(dr > 0 ? EditMoveDir::Down : EditMoveDir::Up);
  }
  return out;
}

std::vector<LetterPoint> GamePlayConfigHelper::GetMoveTrace(LetterPoint start, const std::vector<EditMoveDir>& dirs) {
  // The start point is part of the result, so n steps give n + 1 points and out.back() is valid
  // from the first step.
  std::vector<LetterPoint> out{start};
  for (EditMoveDir d : dirs) {
    LetterPoint p = out.back();
    switch (d) {
      case EditMoveDir::Up: --p.Row; break;
      case EditMoveDir::Down: ++p.Row; break;
      case EditMoveDir::Left: --p.Column; break;
      case EditMoveDir::Right: ++p.Column; break;
    }
    out.push_back(p);
  }
  return out;
}

std::string GamePlayConfigHelper::TraceText(const std::vector<LetterPoint>& trace) {
  std::string out;
  for (const LetterPoint& p : trace)
    out += (out.empty() ? "[" : "/[") + engine::NumberFormat::ToString(p.Column) + "." +
           engine::NumberFormat::ToString(p.Row) + "]";
  return out;
}
