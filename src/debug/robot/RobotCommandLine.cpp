#include "debug/robot/RobotCommandLine.h"

#include <algorithm>
#include <chrono>

#include "boot/LoadingMainViewLogic.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "debug/robot/RobotPassLevelController.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/UserDataModel.h"
#include "results/SuccessViewLogic.h"
#include "server/NetManager.h"
#include "ui/ViewManager.h"

namespace {

constexpr const char* kHookName = "RobotCommandLine";
enum class Phase { Off, WaitTitle, Running, Leaving, Done };

struct Run {
  Phase phase = Phase::Off;
  int32_t from = 0;
  int32_t to = 0;
  float sinceCheck = 0;
  int32_t lastChecked = 0;
  bool stalled = false;
  std::chrono::steady_clock::time_point leftAt;
};
Run& TheRun() {
  static Run r;
  return r;
}

template <class T>
T* OpenView() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<T*>(h.Get())) return v;
  return nullptr;
}

// The levels are done: the run quits once the requests the game has queued for its server (uploads,
// activity closings) have left and been answered, or after kLeaveSeconds of real time (a headless run
// steps its game time as fast as it can, so a server's answer is waited for by the clock).
void Finish() {
  Run& r = TheRun();
  r.phase = Phase::Leaving;
  r.leftAt = std::chrono::steady_clock::now();
}

void LeaveOnceTheRequestsAreAnswered() {
  Run& r = TheRun();
  const NetManager& net = NetManager::Instance();
  const bool answered = !net.IsSending() && net.mRequestCache.empty();
  if (!answered && std::chrono::steady_clock::now() - r.leftAt < std::chrono::duration<float>(RobotCommandLine::kLeaveSeconds))
    return;
  r.phase = Phase::Done;
  engine::Debug::Log("RobotCommandLine: " + RobotCommandLine::Summary());
  engine::Application::Get().Quit();
}

// The title screen is ready once the models exist and its play button shows.

// The first stage row of main-line level `levelId` (level ids never run ahead of stage numbers); the
// level id itself when no row says so.
int32_t FirstStageOfLevel(GameDataModel& progress, int32_t levelId) {
  for (int32_t s = std::max(levelId, 1); s < levelId + 1000; ++s) {
    const std::string file = progress.stageFileName() + "_" + engine::NumberFormat::ToString(GameDataModel::PageOf(s));
    CsvDataCached::CachedCsvFile<GameCsvData>(file);
    const auto row = CsvDataCached::GetCsvLineData<GameCsvData>(file, s);
    if (!row) break;
    if (row->level_id == levelId) return s;
    if (row->level_id > levelId) break;
  }
  return levelId;
}

void EnterWhenTitleIsReady() {
  LoadingMainViewLogic* title = OpenView<LoadingMainViewLogic>();
  if (!GameConst::isFinishInit || !title || !title->loginBtn.Get() || !title->loginBtn->activeSelf()) return;
  Run& r = TheRun();
  ObjectManager& models = ObjectManager::GetInstance();
  if (UserDataModel* profile = models.userDataModel.get()) {
    profile->InitUserData();
    profile->userDataVo.isFinishEnterGame = true;  // no intro video
    profile->userDataVo.isPlayFirstStory = false;  // no first story: the robot chooses the level
  }
  RobotPassLevelController::SwitchOn(r.from, r.to);
  GameDataModel& progress = *models.gameDataModel;
  // FROM and TO are level ids; a multi-board level spans several stage rows, so the first stage of level
  // FROM is looked up. The record is moved the same way the level flow moves it.
  const int32_t stage = FirstStageOfLevel(progress, r.from);
  CsvDataCached::LoadGamePlayData(GameDataModel::PageOf(stage));
  progress.GotoStageLogic(stage, r.from, false, GameCSVType::MainLine);
  r.phase = Phase::Running;
  title->EnterGame();
  progress.DoPlayStageLogic();
}

void Watch(float dt) {
  Run& r = TheRun();
  if (r.phase == Phase::WaitTitle) {
    EnterWhenTitleIsReady();
    return;
  }
  if (r.phase == Phase::Leaving) {
    LeaveOnceTheRequestsAreAnswered();
    return;
  }
  if (r.phase != Phase::Running) return;
  if (RobotPassLevelController::CheckedLevels != r.lastChecked) {
    r.lastChecked = RobotPassLevelController::CheckedLevels;
    r.sinceCheck = 0;
  }
  r.sinceCheck += dt;
  if (!RobotPassLevelController::IsAutoPassLevel && OpenView<SuccessViewLogic>()) {
    Finish();
    return;
  }
  if (r.sinceCheck > RobotCommandLine::kStallSeconds) {
    engine::Debug::LogError("RobotCommandLine: no level was checked for " +
                            engine::NumberFormat::ToString(static_cast<int64_t>(RobotCommandLine::kStallSeconds)) +
                            " s; stopping");
    r.stalled = true;
    Finish();
  }
}

}  // namespace

void RobotCommandLine::Start(int32_t from, int32_t to) {
  Run& r = TheRun();
  r = Run{};
  r.phase = Phase::WaitTitle;
  r.from = from;
  r.to = to;
  engine::Application::Get().AddHook(engine::FrameSlot::EndOfFrame, kHookName, Watch);
}

int RobotCommandLine::ExitStatus() {
  const Run& r = TheRun();
  const int32_t expected = r.to - r.from + 1;
  if (r.stalled || r.phase != Phase::Done || RobotPassLevelController::ProblemLevels > 0 ||
      RobotPassLevelController::CheckedLevels < expected)
    return 1;
  return 0;
}

std::string RobotCommandLine::Summary() {
  const Run& r = TheRun();
  const auto N = [](int32_t n) { return engine::NumberFormat::ToString(static_cast<int64_t>(n)); };
  return "levels " + N(r.from) + ".." + N(r.to) + ": " + N(RobotPassLevelController::CheckedLevels) + " checked, " +
         N(RobotPassLevelController::ProblemLevels) + " with findings" +
         (r.stalled ? ", stalled" : "") + (r.phase != Phase::Done ? ", not finished" : "") +
         "; report: " + RobotPassLevelController::ReportPath();
}
