// The preference store's cost per set: 10,000 committed sets into a file store (WAL, synchronous
// NORMAL) and, for comparison, into the in-memory store the tests use.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// The process id keeps two runs at the same time apart. The store gets a directory of its own, so
// removing the file's parent also removes the side files SQLite puts next to it.
std::string TempStore() {
  auto dir = std::filesystem::temp_directory_path() / ("yelvo-store-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return (dir / "prefs.sqlite").string();
}

void SetStrings(benchmark::State& state, const std::string& file) {
  engine::PlayerPrefs::Open(file);
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      // Adding round changes the value on every pass: key5 gets "value 5" and then "value 6", so a
      // repeated set does not write what is already there.
      engine::PlayerPrefs::SetString("key" + std::to_string(i), "value " + std::to_string(i + round));
    }
    ++round;
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  engine::PlayerPrefs::Close();
}

void BM_StoreSets10k_File(benchmark::State& state) {
  std::string file = TempStore();
  SetStrings(state, file);
  // Runs after SetStrings has closed the store, so no open file is deleted.
  std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}
BENCHMARK(BM_StoreSets10k_File)->Unit(benchmark::kMillisecond);

void BM_StoreSets10k_Memory(benchmark::State& state) { SetStrings(state, ":memory:"); }
BENCHMARK(BM_StoreSets10k_Memory)->Unit(benchmark::kMillisecond);

void BM_StoreGets10k_File(benchmark::State& state) {
  std::string file = TempStore();
  engine::PlayerPrefs::Open(file);
  for (int i = 0; i < 10000; ++i) engine::PlayerPrefs::SetInt("key" + std::to_string(i), i);
  // Each pass adds 49,995,000, which would overflow 32 bits in the 43rd pass, hence the 64-bit
  // sum. Handing it to DoNotOptimize below keeps the reads from being dropped as unused.
  int64_t sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) sum += engine::PlayerPrefs::GetInt("key" + std::to_string(i));
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * 10000);
  engine::PlayerPrefs::Close();
  std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}
BENCHMARK(BM_StoreGets10k_File)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
