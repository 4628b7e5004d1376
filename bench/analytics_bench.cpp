// One analytics event through the front: the common parameters over the loaded models, the Android
// manager's bridge call and the desktop bridge's append of the line (and of the public properties).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/ObjectManager.h"
#include "core/RegisterGame.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"

namespace {

// Sets up the process for the events and removes its directory at the end. The process id in the
// name keeps parallel runs apart. The platform is set before InitSDK, so that the SDK starts as on
// Android.
struct Home {
  Home() {
    dir = (std::filesystem::temp_directory_path() / ("yelvo-analytics-bench-" + std::to_string(::getpid()))).string();
    engine::Paths::SetHome(dir);
    engine::PlayerPrefs::UseMemory(true);
    engine::RegisterEngine();
    Orv::RegisterGame();
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    SDKManager::Instance().InitSDK();
    ObjectManager::GetInstance();
  }
  ~Home() {
    std::error_code ec;
    // The error code form reports a failure without throwing, which would end the program from a
    // destructor.
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

void BM_OnEvent(benchmark::State& state) {
  // Static, so repeated calls by the library reuse one set-up, made before the timed loop.
  static Home home;
  const std::string params = R"({"g_item_type":"2001","g_use_type":"3","g_level_id":120})";
  for (auto _ : state) AnalyticInit::OnEvent("g_item_use", params);
}
BENCHMARK(BM_OnEvent)->Unit(benchmark::kMicrosecond);

void BM_CommonParametersOnly(benchmark::State& state) {
  static Home home;
  const std::string params = R"({"g_item_type":"2001","g_use_type":"3","g_level_id":120})";
  // Kept outside the loop so that its storage can be reused between rounds. The parameters match
  // BM_OnEvent's, so the two times can be compared.
  std::string publicProperties;
  for (auto _ : state) benchmark::DoNotOptimize(AnalyticInit::WithCommonParameters(params, &publicProperties));
}
BENCHMARK(BM_CommonParametersOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
