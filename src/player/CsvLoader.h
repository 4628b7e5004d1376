#pragma once
// Reads one level spreadsheet into raw rows and writes raw rows back as a file.
//
// Format: text lines (CR, LF or CR LF; empty lines dropped before anything is counted); three header
// lines, the second naming the columns; then one row per line, cells separated by commas with no
// quoting. A row's key is its first cell as a decimal integer (0 when it is not one); a key of -1
// skips the row; a repeated key replaces the earlier row's cells and keeps its place. Cells beyond
// the columns are ignored, missing cells are simply absent. A text of one or two lines, a row key that
// is not an integer, or a file cut short (its last line lacks both the line break and some cells; that
// row is left out), logs an error naming the file.
//
// The header lines of the last stage file and of the last gameplay file read are kept verbatim for
// the writer. All files are read through one loader that is never released, so every file read stays
// loaded. Static; main thread only; the engine reset discards the state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/OrderedDict.h"

class ResLoader;

class CsvLoader {
 public:
  using Cells = engine::OrderedDict<std::string, std::string>;  // column name -> cell text, file order
  using RawRows = engine::OrderedDict<int32_t, Cells>;           // row key -> cells, file order

  // Raw rows of the text asset of that name; an empty map for a file without data rows; none when
  // there is no such asset. The full-path flag is not used.
  static std::optional<RawRows> LoadCsvFile(const std::string& assetName, bool isFullPath = false);
  // Steps 2 to 7 of the reader on a text already in memory (the name decides which headers it keeps).
  static RawRows ParseCsvText(const std::string& fileName, const std::string& text);
  // Writes the rows as a spreadsheet at the file-system path (UTF-8 with a byte-order mark), with the
  // kept headers of the matching kind; false (logged) when the file cannot be written.
  static bool WriteCsvFile(const std::string& fullPath, const RawRows& rows);

  static const std::vector<std::string>& stageHeaders();
  static const std::vector<std::string>& gamePlayHeaders();
  static ResLoader& loader();
};
