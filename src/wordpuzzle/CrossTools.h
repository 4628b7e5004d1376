#pragma once
// The glyph tables (letter -> glyph number per language; letters are pictures, never font glyphs) and
// the colour style of the level being played. Static; main thread only. The style state goes with the
// engine reset; the tables are rebuilt by every InitLetterNumberTap.
#include <optional>
#include <string>

#include "core/GameConst.h"
#include "engine/text/OrderedDict.h"

class GameCsvData;

class CrossTools {
 public:
  // Builds the fifteen glyph tables; called once by the build configuration (noted in Orv::CallTrace
  // as "CrossTools.InitLetterNumberTap").
  static void InitLetterNumberTap();
  // Reads the colour bands of the main line from the constant "Uilevel" ("style,firstLevel;…"); a band
  // without a comma or a number is skipped with a warning. Noted as "CrossTools.InitMainColor".
  static void InitMainColor();
  static void InitCurStageStyle(const GameCsvData& config);
  // The style for styled art names now: "purple" in the word-game-only build and on the holiday line.
  static std::string GetColor();
  // The glyph number of the letter in the current language; 1 (with a log line) when it has none.
  static int GetLetterSprite(const std::string& letter);
  static std::string GetLetterTextById(int id);

  static const engine::OrderedDict<std::string, int>* LetterTable(LANGUAGE_ENUM lang);
  static const engine::OrderedDict<int, std::string>& levelColorTab();
  static const std::optional<std::string>& CurStageStyle();
};
