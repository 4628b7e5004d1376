// Server sync: queuing one change while a full queue waits (the queue, the mirror and the record are
// saved with it, in the in-memory and the file store), building the upload body of a full queue, the
// merge of an item count object of N members into another, and a batch of one-photo entries merged into
// a full photo list (the server runs both under its database lock).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Singleton.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "server/MergedValue.h"
#include "server/ServerKey.h"
#include "server/ServerManager.h"

namespace {

// A logged-in, offline service with `waiting` changes queued (below the send and compaction triggers).
ServerManager& Filled(int waiting) {
  engine::Singletons::ResetAll();
  SDKManager& sdk = SDKManager::Instance();
  sdk.nativeManager = std::make_unique<NativeManager>();
  sdk.nativeManager->netWorkStatus = 0;
  ServerManager& s = ServerManager::Instance();
  s.CacheUploadedData = true;
  s.isLoginSuccess = true;
  for (int i = 0; i < waiting; ++i)
    s.UpdateDataToServer(i % 3 ? "items" : "stage", i % 3 ? R"({"1001":-5,"2001":1})" : std::to_string(i));
  return s;
}

void QueueOneChange(benchmark::State& state, bool fileStore) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("yelvo-server-bench-" + std::to_string(::getpid()) + ".sqlite")).string();
  engine::PlayerPrefs::UseMemory(!fileStore);
  if (fileStore) engine::PlayerPrefs::Open(file);
  ServerManager& s = Filled(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.UpdateDataToServer("items", R"({"1001":1})");
    state.PauseTiming();
    s.UploadQueue().pop_back();  // keep the queue at its size, below the triggers
    --s.updateDataMsg->cacheNum;
    state.ResumeTiming();
  }
  engine::PlayerPrefs::Close();
  std::filesystem::remove(file);
  std::filesystem::remove(file + "-wal");
  std::filesystem::remove(file + "-shm");
}

void BM_QueueOneChange_Memory(benchmark::State& state) { QueueOneChange(state, false); }
void BM_QueueOneChange_File(benchmark::State& state) { QueueOneChange(state, true); }
BENCHMARK(BM_QueueOneChange_Memory)->Arg(1)->Arg(450)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueueOneChange_File)->Arg(1)->Arg(450)->Unit(benchmark::kMicrosecond);

void BM_UploadBody(benchmark::State& state) {
  engine::PlayerPrefs::UseMemory(true);
  ServerManager& s = Filled(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    auto body = s.updateDataMsg->GetData();
    bytes = body ? body->size() : 0;
    benchmark::DoNotOptimize(body);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_UploadBody)->Arg(450)->Unit(benchmark::kMicrosecond);

void BM_MergeWideItems(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string older = "{", newer = "{";
  for (int i = 0; i < n; ++i) {
    older += (i ? ",\"" : "\"") + std::to_string(100000 + i) + "\":1";
    newer += (i ? ",\"" : "\"") + std::to_string(100000 + n / 2 + i) + "\":2";
  }
  older += "}";
  newer += "}";
  for (auto _ : state) benchmark::DoNotOptimize(ServerKey::MergeValue(ServerKey::GoodsData, older, newer));
}
BENCHMARK(BM_MergeWideItems)->Arg(64)->Arg(4096)->Unit(benchmark::kMicrosecond);

// An upload batch of N one-photo entries against a full photo list (4,096 ids), merged the way the server
// applies a batch: the value read once and each entry folded into it (MergedValue), against each entry
// merged into the text the one before left (ServerKey::MergeValue, what the server did per entry).
std::string FullPhotoList() {
  std::string list = "[";
  for (size_t i = 0; i < ServerKey::kMaxListLength; ++i) list += (i ? "," : "") + std::to_string(i);
  return list + "]";
}

void BM_MergeBatchRunning(benchmark::State& state) {
  const std::string full = FullPhotoList();
  for (auto _ : state) {
    MergedValue value(ServerKey::PhotoData, full);
    for (int64_t i = 0; i < state.range(0); ++i) value.Merge("[" + std::to_string(i % 100) + "]");
    benchmark::DoNotOptimize(value.Text());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeBatchRunning)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_MergeBatchEntryByEntry(benchmark::State& state) {
  const std::string full = FullPhotoList();
  for (auto _ : state) {
    std::string value = full;
    for (int64_t i = 0; i < state.range(0); ++i)
      value = ServerKey::MergeValue(ServerKey::PhotoData, value, "[" + std::to_string(i % 100) + "]");
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeBatchEntryByEntry)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::PlayerPrefs::UseMemory(true);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  engine::PlayerPrefs::Close();
  return 0;
}
