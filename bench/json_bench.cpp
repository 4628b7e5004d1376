// Loading and parsing 5 MB of configuration tables ({"list":[rows]}) through the engine's asset and
// JSON layer, against a bare nlohmann parse of the same bytes already in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"

namespace {

// The member names repeat the keys that TablePack writes for each row, and
// BM_AssetsLoadIntoRecords parses the tables into this type. A column added, renamed or retyped on
// one side needs the same change on the other.
struct Row {
  int32_t id = 0;
  std::string name;
  float weight = 0;
  int32_t count = 0;
  bool enabled = false;
  std::vector<int32_t> rewards;
  YELVO_RECORD(Row, id, name, weight, count, enabled, rewards)
};

struct Table {
  std::vector<Row> list;
  YELVO_RECORD(Table, list)
};

// names and texts run in parallel: entry i of both belongs to the same table. bytes is the sum of
// the text sizes, and root is the temporary folder that main deletes at the end.
struct Pack {
  std::string root;
  std::vector<std::string> names;  // asset paths of the tables
  std::vector<std::string> texts;  // their bytes
  size_t bytes = 0;
};

// About 5 MB in 10 tables of rows shaped like the game's configuration tables.
const Pack& TablePack() {
  // Built once, on the first call, and then shared, so all the benchmarks work on identical bytes
  // and repeated calls cost no rebuilding.
  static Pack pack = [] {
    Pack p;
    // The process id gives each running bench its own folder, so one run cannot delete the tables
    // of another.
    p.root = (std::filesystem::temp_directory_path() / ("yelvo-json-bench-" + std::to_string(::getpid()))).string();
    engine::Files::CreateDirectory(p.root + "/Config");
    // The id runs on from table to table, so no two rows in the pack share one.
    int id = 1;
    for (int t = 0; t < 10; ++t) {
      nlohmann::ordered_json table;
      table["list"] = nlohmann::ordered_json::array();
      std::string text;
      while (true) {
        nlohmann::ordered_json row;
        row["id"] = id;
        row["name"] = "item_" + std::to_string(id) + "_название";
        row["weight"] = engine::json::FloatNumber(static_cast<float>(id % 1000) / 7.0f);
        row["count"] = id * 3 % 977;
        row["enabled"] = id % 3 == 0;
        row["rewards"] = {id % 10, id % 100, id % 1000};
        table["list"].push_back(row);
        ++id;
        // Dumping serialises the whole table, so the size is tested only at every 500th row. A
        // table therefore ends at the first multiple of 500 rows whose text reaches 512,000 bytes,
        // and ten tables give at least 5.12 MB.
        if (table["list"].size() % 500 == 0) {
          text = table.dump();
          if (text.size() >= 500 * 1024) break;
        }
      }
      std::string name = "Config/table" + std::to_string(t);
      engine::Files::WriteAllText(p.root + "/" + name + ".json", text);
      p.names.push_back(name);
      // The size has to be read before the text is moved from on the next line.
      p.bytes += text.size();
      p.texts.push_back(std::move(text));
    }
    return p;
  }();
  return pack;
}

void Report(benchmark::State& state) {
  // The rate holds only while one iteration handles every table exactly once.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TablePack().bytes));
  state.counters["MB"] = static_cast<double>(TablePack().bytes) / 1e6;
}

void BM_BareParse(benchmark::State& state) {
  const Pack& p = TablePack();
  for (auto _ : state) {
    for (const auto& t : p.texts) {
      // The parsed tree dies at the end of each pass, so the time includes freeing it.
      auto v = nlohmann::ordered_json::parse(t);
      benchmark::DoNotOptimize(v);
    }
  }
  Report(state);
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_EngineTryParse(benchmark::State& state) {
  const Pack& p = TablePack();
  for (auto _ : state) {
    for (const auto& t : p.texts) {
      engine::json::Value v;
      engine::json::TryParse(t, v);
      benchmark::DoNotOptimize(v);
    }
  }
  Report(state);
}
BENCHMARK(BM_EngineTryParse)->Unit(benchmark::kMillisecond);

void BM_AssetsLoadJson(benchmark::State& state) {
  const Pack& p = TablePack();
  engine::Assets::SetRoot(p.root);
  for (auto _ : state) {
    for (const auto& name : p.names) {
      auto v = engine::Assets::LoadJson(name);
      benchmark::DoNotOptimize(v);
      engine::Assets::Unload(name);  // measure the load, not the cache
    }
  }
  Report(state);
  engine::Assets::Reset();
}
BENCHMARK(BM_AssetsLoadJson)->Unit(benchmark::kMillisecond);

void BM_AssetsLoadIntoRecords(benchmark::State& state) {
  const Pack& p = TablePack();
  engine::Assets::SetRoot(p.root);
  size_t rows = 0;
  for (auto _ : state) {
    for (const auto& name : p.names) {
      // A new Table for each file starts with an empty list, so every pass pays for growing its
      // rows and rows counts only what this file gave.
      Table table;
      auto text = engine::Assets::LoadText(name);
      engine::json::FromJsonOverwrite(text->text(), table);
      rows += table.list.size();
      engine::Assets::Unload(name);
    }
  }
  benchmark::DoNotOptimize(rows);
  Report(state);
  engine::Assets::Reset();
}
BENCHMARK(BM_AssetsLoadIntoRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::Debug::SetConsoleEcho(false);
  // Build the pack and touch the allocator once, so the first benchmark does not pay for warming up.
  for (const auto& t : TablePack().texts) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(t));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Deleted only after the run, because the asset benchmarks read these files from disk in every
  // iteration.
  std::filesystem::remove_all(TablePack().root);
  return 0;
}
