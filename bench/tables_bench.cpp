// Loading every table of the data pack through the resource stack (asset tables, loader, resource
// objects, text assets, typed rows, indexes, constants, the story and town tables), against a bare JSON
// parse of the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/res/ResMgr.h"
#include "boot/res/ResType.h"
#include "core/RegisterGame.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/app/RegisterEngine.h"
#include "engine/base/Singleton.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

namespace {

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterEngine();
  Orv::RegisterGame();
  engine::ResetEngine();
  engine::Debug::SetConsoleEcho(false);  // the loading writes a log line per round
  ResMgr::Instance().Init();
}

// Every JSON table file of the data pack (under Config/; the level pages there are CSV sheets, read by
// the level loader, not tables).
std::vector<std::string> TableFiles() {
  std::vector<std::string> out;
  for (const auto& e : AssetDatas::GetInstance().GetGroup("resourcesWrap")->mAssetDataArray)
    if (e.mType == ResType::Internal && e.mAssetPath.rfind("Config/", 0) == 0 && e.mAssetPath.ends_with(".json"))
      out.push_back(engine::Paths::DataDir() + "/" + e.mAssetPath);
  return out;
}

std::vector<std::string> TableBytes(size_t& total) {
  std::vector<std::string> out;
  total = 0;
  for (const auto& f : TableFiles()) {
    std::string bytes;
    if (engine::Files::ReadAllBytes(f, bytes)) {
      total += bytes.size();
      out.push_back(std::move(bytes));
    }
  }
  return out;
}

double Micros(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One bare parse of every text.
void BareParse(const std::vector<std::string>& texts) {
  for (const auto& t : texts) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(t));
}

// Each iteration is one full load, then one bare parse of the same bytes, each timed on its own; the
// benchmark's time is the load's (manual time), and the ratio compares the two medians over the same
// rounds, so both figures are taken the same way and under the same machine load.
void BM_LoadAllTables(benchmark::State& state) {
  Setup();
  size_t bytes = 0;
  const std::vector<std::string> texts = TableBytes(bytes);
  const size_t files = texts.size();
  std::vector<double> loadMicros, bareMicros;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    engine::Singleton<StaticDataManager>::Destroy();
    engine::Singleton<StoryDataManager>::Destroy();
    ResMgr::Instance().RemoveUnusedRes();  // nothing cached from the last round
    StaticDataManager::GetInstance().LoadAllStaticData();
    benchmark::DoNotOptimize(StoryDataManager::GetInstance().GetCharacterById(89));
    ResMgr::Instance().RemoveUnusedRes();
    const auto t1 = std::chrono::steady_clock::now();
    BareParse(texts);
    const auto t2 = std::chrono::steady_clock::now();
    loadMicros.push_back(Micros(t0, t1));
    bareMicros.push_back(Micros(t1, t2));
    state.SetIterationTime(loadMicros.back() / 1e6);
  }
  const double load = Median(loadMicros), bare = Median(bareMicros);
  state.counters["files"] = static_cast<double>(files);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["load_us"] = load;
  state.counters["bare_parse_us"] = bare;
  state.counters["vs_bare_parse"] = bare > 0 ? load / bare : 0;
}
BENCHMARK(BM_LoadAllTables)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BareJsonParse(benchmark::State& state) {
  Setup();
  size_t bytes = 0;
  const std::vector<std::string> texts = TableBytes(bytes);
  for (auto _ : state) BareParse(texts);
  state.counters["files"] = static_cast<double>(texts.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMicrosecond);

// The same files read from disk and parsed, without the resource stack.
void BM_ReadAndParse(benchmark::State& state) {
  Setup();
  const std::vector<std::string> files = TableFiles();
  std::string bytes;
  for (auto _ : state) {
    for (const auto& f : files) {
      engine::Files::ReadAllBytes(f, bytes);
      benchmark::DoNotOptimize(nlohmann::ordered_json::parse(bytes));
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
