// Parsing the level sheets of the data pack into stage and gameplay rows (cells typed, Analysis run),
// against only reading the same bytes; and entering a level of a 7-letter stage (gameplay rows, word
// pool layout, running level with its board).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ObjectManager.h"
#include "core/RegisterGame.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/app/RegisterEngine.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "player/CsvLoader.h"
#include "player/GameDataModel.h"
#include "player/ReflectUtil.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {

// The library calls benchmark functions repeatedly, so the flag limits registration and reset to
// the first call in the process. Later calls keep the engine's state as it is.
void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterEngine();
  Orv::RegisterGame();
  engine::ResetEngine();
  engine::Debug::SetConsoleEcho(false);
}

// The flag picks the row type in BM_ParseLevelSheets: GamePlayCsvData when true, GameCsvData when
// false.
struct Sheet {
  std::string path;
  bool gameplay;
};

std::vector<Sheet> Sheets() {
  std::vector<Sheet> out;
  // The folder is read without its subfolders and in no guaranteed order, and a missing folder
  // throws. Searching from position 0 tests for a prefix: "gameplay1.csv" counts as a gameplay
  // sheet, "my_gameplay.csv" does not.
  for (const auto& e : std::filesystem::directory_iterator(engine::Paths::DataDir() + "/Config/ConfigStageFolder"))
    if (e.path().extension() == ".csv")
      out.push_back({e.path().string(), e.path().filename().string().rfind("gameplay", 0) == 0});
  return out;
}

template <class T>
size_t ParseRows(const std::string& name, const std::string& text) {
  size_t n = 0;
  for (const auto& [key, cells] : CsvLoader::ParseCsvText(name, text)) {
    // A fresh row for each key keeps cells from carrying over when a line lacks a column. Analysis
    // comes after the last cell because it works on the filled fields.
    T row;
    for (const auto& [column, cell] : cells) ReflectUtil::PiSetValue(cell, column, row);
    row.Analysis();
    benchmark::DoNotOptimize(row);
    ++n;
  }
  return n;
}

void BM_ReadLevelSheets(benchmark::State& state) {
  Setup();
  // Listed before the loop, so walking the folder is not timed.
  const auto sheets = Sheets();
  size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& s : sheets) {
      std::string text;
      engine::Files::ReadAllText(s.path, text);
      bytes += text.size();
      benchmark::DoNotOptimize(text);
    }
  }
  // The library expects the total over the whole run, which is why bytes keeps adding up across
  // iterations.
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ReadLevelSheets);

void BM_ParseLevelSheets(benchmark::State& state) {
  Setup();
  const auto sheets = Sheets();
  size_t bytes = 0, rows = 0;
  for (auto _ : state) {
    for (const auto& s : sheets) {
      std::string text;
      // The same read as in BM_ReadLevelSheets, so the difference between the two results is the
      // cost of parsing.
      engine::Files::ReadAllText(s.path, text);
      bytes += text.size();
      rows += s.gameplay ? ParseRows<GamePlayCsvData>(s.path, text) : ParseRows<GameCsvData>(s.path, text);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  // rows is a total as well, and this flag divides it by the iterations: 3 iterations over 500
  // rows show 500, not 1500.
  state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ParseLevelSheets);

// A 7-letter stage on a 7x7 board: eight crossing words, a combo row and a moving word.
void BM_EnterSevenLetterLevel(benchmark::State& state) {
  Setup();
  auto row = std::make_shared<GameCsvData>();
  row->stage = 1;
  row->level_id = 1;
  row->star = 2;
  row->word = "PLANETS";
  row->width = 7;
  row->height = 7;
  // Entries are split by a bar and hold column, row, direction and word. PLANETS along row 0 and
  // SLATE down from column 6 share the S at 6;0; PLAN down column 0 and NEST along row 3 share the
  // N at 0;3. Each word can be spelled from the letters of PLANETS. The text must be set before
  // Analysis runs.
  row->wordPool = "0;0;H;PLANETS|0;0;V;PLAN|6;0;V;SLATE|2;0;V;ANTS|0;3;H;NEST|4;0;V;ELAN|0;6;H;SLEPT|3;3;V;TAPE";
  row->Analysis();
  auto move = std::make_shared<GamePlayCsvData>();
  move->gameplay_Id = 6;
  move->gameplay_type = 6;
  move->word_element = "SLEPT;[0.5]/[1.5]:x:S:0;[2.5]/[1.5]:x:L:1";
  move->condition = "SLEPT;PLANETS";
  move->Analysis();
  auto combo = std::make_shared<GamePlayCsvData>();
  combo->gameplay_Id = 3;
  combo->gameplay_type = 3;
  combo->word_element = "1001;10";
  combo->condition = "3";
  combo->Analysis();
  auto& level = *GameViewLogicData::m_Instance().m_stageData;
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
  ObjectManager::GetInstance().gameDataModel->InitGameVO();
  for (auto _ : state) {
    // Both fields are assigned again on each pass, so every entry starts from the same two
    // gameplay rows whatever the previous one left in the stage row.
    row->GamePlayList = {move, combo};
    row->comboPlayData = combo;
    row->RejustCSVData(false);
    level.StageType = StageType::Single;
    level.Init({row}, row, row);
    // The board is asked for after Init, once per iteration, instead of keeping the pointer from
    // an earlier entry.
    auto board = level.NowPlaneData();
    // Each right word gets an empty entry before the stage is refreshed; a repeated word would
    // only overwrite its own entry.
    for (const auto& w : row->RightWordsList) board->WordList[w] = {};
    level.RefreshCurStage(row->stage);
    benchmark::DoNotOptimize(board->WordList.size());
  }
}
BENCHMARK(BM_EnterSevenLetterLevel);

}  // namespace

BENCHMARK_MAIN();
