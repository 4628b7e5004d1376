/*
 * Turns comma-separated text into ordered rows of named cells and back again. LoadCsvFile fetches
 * a text asset and hands it to ParseCsvText, which can also be called with text from elsewhere.
 * Parsing leaves the three header lines in shared state, and WriteCsvFile takes them from there,
 * so a file has to be parsed just before it is rewritten or another file's headers may be used.
 */
#include "player/CsvLoader.h"

#include <filesystem>

#include "boot/res/ResLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/assets/Assets.h"
#include "engine/store/Files.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

namespace {

struct CsvLoaderState {
  ResLoader loader;
  std::vector<std::string> stageHeaders;
  std::vector<std::string> gamePlayHeaders;
};

CsvLoaderState& State() { return engine::Singleton<CsvLoaderState>::Instance(); }

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The loop runs one step past the end so that a last line without a line break is still taken.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      // An empty stretch is dropped, which also handles CR LF: in "a\r\nb" the CR ends "a" and the
      // LF then closes an empty stretch.
      if (i > start) lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

}  // namespace

ResLoader& CsvLoader::loader() { return State().loader; }
const std::vector<std::string>& CsvLoader::stageHeaders() { return State().stageHeaders; }
const std::vector<std::string>& CsvLoader::gamePlayHeaders() { return State().gamePlayHeaders; }

std::optional<CsvLoader::RawRows> CsvLoader::LoadCsvFile(const std::string& assetName, bool isFullPath) {
  (void)isFullPath;
  const engine::TextAsset* asset = loader().LoadSync<engine::TextAsset>(assetName);
  if (!asset) return std::nullopt;
  return ParseCsvText(assetName, asset->text());
}

CsvLoader::RawRows CsvLoader::ParseCsvText(const std::string& fileName, const std::string& text) {
  RawRows rows;
  const std::vector<std::string> lines = SplitLines(text);
  if (!lines.empty() && lines.size() < 3) {
    engine::Debug::LogError("CsvLoader: " + fileName + " is not a spreadsheet: " + std::to_string(lines.size()) +
                            " line(s), fewer than the three header lines");
    return rows;
  }
  // Here the text has no lines or just the three headers; the result is empty, without a log line,
  // and the kept headers stay as they were.
  if (lines.size() < 4) return rows;
  // Only the file name decides the kind, so a folder called "stage" has no effect.
  const std::string name = BaseName(fileName);
  const bool isStage = name.find("stage") != std::string::npos;
  const bool isGameplay = name.find("gameplay") != std::string::npos;
  CsvLoaderState& s = State();
  // Cleared first, so the list holds the three lines of one file and does not grow with each read.
  if (isStage) s.stageHeaders.clear();
  if (isGameplay) s.gamePlayHeaders.clear();
  const std::vector<std::string> columns = engine::Strings::Split(lines[1], ',');
  for (size_t i = 0; i < 3; ++i) {
    if (isStage) s.stageHeaders.push_back(lines[i]);
    if (isGameplay) s.gamePlayHeaders.push_back(lines[i]);
  }
  for (size_t i = 3; i < lines.size(); ++i) {
    // A row with fewer cells than columns simply lacks the remaining columns, wherever it stands.
    const std::vector<std::string> cells = engine::Strings::Split(lines[i], ',');
    int32_t key = 0;
    (void)engine::Strings::TryParse(cells[0], key);  // not an integer: key 0, nothing logged
    if (key == -1) continue;
    Cells row;
    // Cells pair with columns by position up to the shorter list: columns "id,star" and cells
    // "7,3,x" give id 7 and star 3, and "x" is dropped.
    for (size_t j = 0; j < cells.size() && j < columns.size(); ++j) row.insert_or_assign(columns[j], cells[j]);
    rows.insert_or_assign(key, std::move(row));
  }
  return rows;
}

bool CsvLoader::WriteCsvFile(const std::string& fullPath, const RawRows& rows) {
  // The old file goes first, so a caller must already have read whatever it needs from it.
  engine::Files::Delete(fullPath);
  const std::string folder = std::filesystem::path(fullPath).parent_path().string();
  if (!folder.empty()) engine::Files::CreateDirectory(folder);
  const std::string name = BaseName(fullPath);
  std::string text;
  auto addLine = [&text](const std::string& line) {
    text += line;
    text += '\n';
  };
  if (name.find("stage") != std::string::npos)
    for (const auto& line : stageHeaders()) addLine(line);
  if (name.find("gameplay") != std::string::npos)
    for (const auto& line : gamePlayHeaders()) addLine(line);
  for (const auto& [key, cells] : rows) {
    std::string line;
    bool first = true;
    // The key is not written separately because it is already the row's first cell. A short row
    // stays short: "7,x" under three columns is written as "7,x" again.
    for (const auto& [column, cell] : cells) {
      if (!first) line += ',';
      line += cell;
      first = false;
    }
    addLine(line);
  }
  if (!engine::Files::WriteAllText(fullPath, text, engine::Files::Bom::Yes)) {
    engine::Debug::LogError("CsvLoader: could not write " + fullPath);
    return false;
  }
  engine::Debug::Log("Write csv file success: " + fullPath + " (" + engine::NumberFormat::ToString(rows.size()) + " rows)");
  return true;
}
