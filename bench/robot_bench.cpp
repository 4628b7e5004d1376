// The whole game in this process, headless, as `yelvo --headless --pack-mode debug --robot 1 N` runs it:
// from the main scene's load in a fresh home (file store, the server address a closed port) to the
// title screen, and the level robot over the first main-line levels. One iteration is one such start;
// the times are the program's own frames at the fixed 1/60 s step, so they are the CPU cost of the
// frames and nothing waits.
//   BM_StartToTitle   load of the main scene until the title screen's play button shows (manual time);
//                     `rss_mb` is the resident memory there
//   BM_RobotLevel     the robot over levels 1..12; the manual time is one level's, from the first level's
//                     check to the last one's, divided by the levels between (start-up left out)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "boot/LoadingMainViewLogic.h"
#include "boot/YelvoMariskMain.h"
#include "core/GameConst.h"
#include "core/RegisterGame.h"
#include "debug/robot/RobotCommandLine.h"
#include "debug/robot/RobotPassLevelController.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/Paths.h"
#include "ui/ViewManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60.0f;

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  // Every address setting (the game server, the asset manifests) points at a closed port: no run
  // reaches a server.
  const char* closed = "http://127.0.0.1:9";
  for (const std::string& key : engine::Settings::Keys())
    if (key.size() > 4 && key.compare(key.size() - 4, 4, "_url") == 0)
      ::setenv(engine::Settings::EnvName(key).c_str(), closed, 1);
  ::setenv(engine::Settings::EnvName("manifest_url_override").c_str(), closed, 1);
  engine::Settings::Reset();
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::RegisterEngine();
  Orv::RegisterGame();
  GameConst::PackModeOverride = "debug";
}

// An empty home for one start, removed when it goes.
class FreshHome {
 public:
  FreshHome()
      : path_(std::filesystem::temp_directory_path() / ("yelvo-robot-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::ResetEngine();
    engine::Debug::SetConsoleEcho(false);
    engine::Paths::SetHome(path_.string());
  }
  ~FreshHome() {
    engine::ResetEngine();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;

 private:
  std::filesystem::path path_;
};

bool TitleIsReady() {
  if (!GameConst::isFinishInit) return false;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<LoadingMainViewLogic*>(h.Get())) return v->loginBtn.Get() && v->loginBtn->activeSelf();
  return false;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

void BM_StartToTitle(benchmark::State& state) {
  Setup();
  int frames = 0;
  double rss = 0;
  for (auto _ : state) {
    FreshHome home;
    const auto t0 = Clock::now();
    engine::SceneManager::LoadScene(YelvoMariskMain::kSceneName);
    frames = 0;
    while (!TitleIsReady() && frames < 2000) {
      engine::Application::Get().Tick(kDt);
      ++frames;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    rss = ResidentMegabytes();
    if (!TitleIsReady()) state.SkipWithError("the title screen never showed");
  }
  state.counters["frames"] = frames;
  state.counters["rss_mb"] = rss;
}
BENCHMARK(BM_StartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RobotLevel(benchmark::State& state) {
  Setup();
  constexpr int32_t kLast = 12;
  int64_t frames = 0;
  for (auto _ : state) {
    FreshHome home;
    RobotCommandLine::Start(1, kLast);
    engine::SceneManager::LoadScene(YelvoMariskMain::kSceneName);
    Clock::time_point first{}, last{};
    int64_t framesFromFirst = 0;
    engine::Application::Get().AddHook(engine::FrameSlot::EndOfFrame, "RobotBench", [&](float) {
      const int32_t checked = RobotPassLevelController::CheckedLevels;
      if (checked >= 1 && first == Clock::time_point{}) first = Clock::now();
      if (checked >= 1 && checked < kLast) ++framesFromFirst;
      if (checked >= kLast && last == Clock::time_point{}) last = Clock::now();
    });
    engine::Application::Get().Run(-1);
    engine::Application::Get().RemoveHook("RobotBench");
    if (RobotCommandLine::ExitStatus() != 0 || last == Clock::time_point{}) {
      state.SkipWithError(("the robot did not pass levels 1.." + std::to_string(kLast) + ": " +
                           RobotCommandLine::Summary()).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(last - first).count() / (kLast - 1));
    frames = framesFromFirst;
  }
  state.counters["frames_per_level"] = static_cast<double>(frames) / (kLast - 1);
}
BENCHMARK(BM_RobotLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
