// Loading every table of the data pack through the resource stack (asset tables, loader, resource
// objects, text assets, typed rows, indexes, constants, the story and town tables), against a bare JSON
// parse of the same bytes.
#include <benchmark/benchmark.h>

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

// Every built-in table text of the data pack (the files under Config/).
std::vector<std::string> TableBytes(size_t& total) {
  std::vector<std::string> out;
  total = 0;
  for (const auto& e : AssetDatas::GetInstance().GetGroup("resourcesWrap")->mAssetDataArray) {
    if (e.mType != ResType::Internal || e.mAssetPath.rfind("Config/", 0) != 0) continue;
    std::string bytes;
    if (engine::Files::ReadAllBytes(engine::Paths::DataDir() + "/" + e.mAssetPath, bytes)) {
      total += bytes.size();
      out.push_back(std::move(bytes));
    }
  }
  return out;
}

void BM_LoadAllTables(benchmark::State& state) {
  Setup();
  size_t bytes = 0;
  const size_t files = TableBytes(bytes).size();
  for (auto _ : state) {
    engine::Singleton<StaticDataManager>::Destroy();
    engine::Singleton<StoryDataManager>::Destroy();
    ResMgr::Instance().RemoveUnusedRes();  // nothing cached from the last round
    StaticDataManager::GetInstance().LoadAllStaticData();
    benchmark::DoNotOptimize(StoryDataManager::GetInstance().GetCharacterById(89));
    ResMgr::Instance().RemoveUnusedRes();
  }
  state.counters["files"] = static_cast<double>(files);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

void BM_BareJsonParse(benchmark::State& state) {
  Setup();
  size_t bytes = 0;
  const std::vector<std::string> texts = TableBytes(bytes);
  for (auto _ : state) {
    for (const auto& t : texts) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(t));
  }
  state.counters["files"] = static_cast<double>(texts.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMicrosecond);

// The same files read from disk and parsed, without the resource stack.
void BM_ReadAndParse(benchmark::State& state) {
  Setup();
  std::vector<std::string> files;
  for (const auto& e : AssetDatas::GetInstance().GetGroup("resourcesWrap")->mAssetDataArray)
    if (e.mType == ResType::Internal && e.mAssetPath.rfind("Config/", 0) == 0)
      files.push_back(engine::Paths::DataDir() + "/" + e.mAssetPath);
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
