/*
 * Judges the levels the robot plays and reports what is wrong with them. SwitchOn sets the range
 * and the flag; TryToWritePassLevelResult then takes a played level's boards and record, lets
 * Check collect findings, appends them to a text report and shows a toast with the verdict. A
 * level that arrives without boards cannot be judged, so it is reported and left through
 * LeaveBrokenLevel, whose timer moves the main line on with ChangeToNextLevel. The range, counters
 * and LevelType are static and shared by all these steps.
 */
#include "debug/robot/RobotPassLevelController.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

#include "boot/UILOGO2Logic.h"
#include "boot/res/ResLoader.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/store/Paths.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace {

constexpr int kGoldWordGameplay = 4;  // a combo gameplay finished by reaching its condition
constexpr float kToastSeconds = 3.0f;
constexpr float kNextLevelDelay = 3.0f;

std::string Num(int64_t n) { return engine::NumberFormat::ToString(n); }

GameDataModel* Progress() { return ObjectManager::GetInstance().gameDataModel.get(); }

void Dispatch(UserEventType tag, const engine::EventData& data = {}) {
  Orv::EventManager::Instance().DispatchEvent(tag, data);
}

void Add(RobotPassLevelController::Table& t, int32_t stage, const std::string& entry) { t[stage].push_back(entry); }

// Used for the foreign-letter tables, where a word listed twice on a board is reported once; the
// order of first appearance is kept.
void AddOnce(RobotPassLevelController::Table& t, int32_t stage, const std::string& entry) {
  std::vector<std::string>& list = t[stage];
  if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

// True when a character of `text` is not among the wheel's characters (compared exactly).
bool HasForeignLetter(const std::string& text, const std::vector<std::string>& wheel) {
  // Only membership counts, not how often a letter is used: with the wheel c, a, t the word "tact"
  // passes, while "cart" is foreign because of its r.
  for (const std::string& ch : engine::Utf8::Chars(text))
    if (std::find(wheel.begin(), wheel.end(), ch) == wheel.end()) return true;
  return false;
}

// A whole number, or nothing when the text is not one (a malformed condition never counts as reached).
std::optional<int64_t> WholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // A lone "-" is refused, and so is a leading "+". The loop accepts at most 13 digits (offsets 0
  // to 12), which keeps std::stoll below within range, so it cannot throw.
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9' || k - i > 12) return std::nullopt;
  return std::stoll(text);
}

std::string LocalDateTime() {
  const std::time_t now = static_cast<std::time_t>(engine::Clock::UnixSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &local);
  return buf;
}

std::string ToastText(int32_t id, bool problem) {
  return "第 " + Num(id) + (problem ? " 关---有问题" : " 关---没有问题");
}

void Toast(const std::string& text) {
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(text, kToastSeconds),
                                                           Orv::ViewManager::ViewLayer::POP, false);
}

// The name follows LevelType, so challenge levels and the main line report under their own model's
// file names; "stage" stands in when there is no model or its name is empty.
std::string FileName() {
  GameDataModel* progress = Progress();
  const std::string name = !progress ? std::string()
                           : RobotPassLevelController::LevelType == GameCSVType::Challenge ? progress->ChallengeFileName()
                                                                                           : progress->stageFileName();
  return name.empty() ? "stage" : name;
}

}  // namespace

// The object's address is the owner key under which LeaveBrokenLevel schedules its timer and
// ResetStatics clears it.
RobotPassLevelController& RobotPassLevelController::Instance() {
  static RobotPassLevelController instance;
  return instance;
}

// Both counters restart with the range, because the command line compares CheckedLevels with the
// size of the range: 5 to 8 expects 4 checked levels. LevelType is left as it was.
void RobotPassLevelController::SwitchOn(int32_t from, int32_t to) {
  StartLevelID = from;
  EndLevelID = to;
  CheckedLevels = 0;
  ProblemLevels = 0;
  IsAutoPassLevel = true;
}

// Start 2 with end 0 is an empty range, so no level id falls inside it. Clearing the schedule also
// drops a pending move to the next level, which would otherwise still fire after the reset.
void RobotPassLevelController::ResetStatics() {
  LevelType = GameCSVType::MainLine;
  IsAutoPassLevel = false;
  StartLevelID = 2;
  EndLevelID = 0;
  CheckedLevels = 0;
  ProblemLevels = 0;
  Orv::TimeManager::Instance().ClearSchedule(&Instance());
}

// Without a model the id is 0, which lies below any range starting at 1 or more and so makes
// TryToWritePassLevelResult switch the robot off.
int32_t RobotPassLevelController::PlayedLevelId() {
  GameDataModel* progress = Progress();
  return progress ? progress->GetStageId(LevelType) : 0;
}

std::string RobotPassLevelController::ReportFolder() { return engine::Paths::PersistentDataPath() + "/AutoPassLevel"; }

std::string RobotPassLevelController::ReportPath() { return ReportFolder() + "/" + FileName() + ".txt"; }

RobotPassLevelController::Findings RobotPassLevelController::Check(
    const std::vector<std::shared_ptr<GameCsvData>>& stages, const Orv::GameDataVO* record, GameCSVType line,
    const Sources& sources) {
  Findings f;
  // The row that ties the boards of a cube, tile or fan level together is played by walking them: it
  // has no finish time of its own type, and it is done once every board of the level is filled.
  const auto allBoardsFilled = [&] {
    for (const auto& board : stages) {
      if (!board) continue;
      const std::vector<std::string> filled = sources.filledWords ? sources.filledWords(board->stage)
                                                                  : std::vector<std::string>{};
      for (const std::string& w : board->RightWordsList)
        if (std::find(filled.begin(), filled.end(), w) == filled.end()) return false;
    }
    return true;
  };
  for (const auto& board : stages) {
    if (!board) continue;
    const int32_t S = board->stage;
    for (const auto& g : board->GamePlayList) {
      if (!g || g->gameplay_Id <= 0) continue;
      // Applies only when the level really has several boards; with a single one the gameplay is
      // judged by its finish time like the others.
      if (IsMultiBoardGameplay(g->gameplay_type) && stages.size() > 1) {
        if (!allBoardsFilled()) Add(f.unfinishedGameplays, S, Num(g->gameplay_Id));
        continue;
      }
      // Finish times are looked up by stage and then by gameplay type, not id, so two gameplays of
      // one type on a board share the same time.
      const auto* times = record ? record->everyGamePlayFinishTime.get(S) : nullptr;
      if (!times || !times->get(g->gameplay_type)) Add(f.unfinishedGameplays, S, Num(g->gameplay_Id));
      if (g->gameplay_type == kGoldWordGameplay) {
        const auto target = WholeNumber(g->condition);
        // A combo target that was reached takes back the entry just added: condition "5" with a
        // biggest combo of 7 counts as finished even without a finish time. The stage is erased
        // with its last entry, so no empty list stays in the table.
        if (target && record && *target <= record->biggestCombo) {
          if (auto* list = f.unfinishedGameplays.get(S)) {
            list->erase(std::remove(list->begin(), list->end(), Num(g->gameplay_Id)), list->end());
            if (list->empty()) f.unfinishedGameplays.erase(S);
          }
        }
      }
    }
    // Runs after the combo correction, so an id whose row is missing is reported even if its combo
    // was reached.
    if (sources.gameplayRowExists)
      for (int32_t id : board->getGameplayIdList())
        if (id > 0 && !sources.gameplayRowExists(id)) Add(f.unfinishedGameplays, S, Num(id));
  }
  for (const auto& board : stages) {
    if (!board) continue;
    const auto wheel = engine::Utf8::Chars(board->word);
    for (const std::string& e : board->extraPools)
      if (HasForeignLetter(e, wheel)) AddOnce(f.foreignExtraWords, board->stage, e);
  }
  // Compares the words the player filled in with the board's required words; one finding is added
  // for each required word that is absent.
  for (const auto& board : stages) {
    if (!board) continue;
    const std::vector<std::string> filled = sources.filledWords ? sources.filledWords(board->stage)
                                                                : std::vector<std::string>{};
    for (const std::string& w : board->RightWordsList)
      if (std::find(filled.begin(), filled.end(), w) == filled.end()) Add(f.unfilledWords, board->stage, w);
  }
  for (const auto& board : stages) {
    if (!board) continue;
    const auto wheel = engine::Utf8::Chars(board->word);
    for (const std::string& w : board->RightWordsList)
      if (HasForeignLetter(w, wheel)) AddOnce(f.foreignWords, board->stage, w);
  }
  // On the challenge line gameplay findings do not count, including those for missing rows; only
  // the three word tables can make such a level a problem.
  if (line == GameCSVType::Challenge) f.unfinishedGameplays.clear();
  return f;
}

// The three header lines are written even with no findings, which is how a level without boards
// shows up. An entry reads like "ErrorStageID:12   ErrorGamePlayID:3", and the tables come out in
// the order of the group calls.
std::vector<std::string> RobotPassLevelController::ReportLines(int32_t levelId, const std::string& when,
                                                               const Findings& f) {
  std::vector<std::string> lines{std::string(57, '-'), when, "ErrorLevelID:" + Num(levelId)};
  const auto group = [&lines](const Table& t, const char* label) {
    for (const auto& [stage, entries] : t)
      for (const std::string& e : entries) lines.push_back("ErrorStageID:" + Num(stage) + "   " + label + e);
  };
  group(f.unfinishedGameplays, "ErrorGamePlayID:");
  group(f.foreignExtraWords, "ErrorExtraWord:");
  group(f.foreignWords, "ErrorWord:");
  group(f.unfilledWords, "UnFinishWords:");
  return lines;
}

bool RobotPassLevelController::WriteFile(const Table& unfinishedGameplays, const Table& foreignExtraWords,
                                         const Table& unfilledWords, const Table& foreignWords) {
  // Filled by position, and all four tables have the same type: a changed order here or in
  // Findings would still compile but put words under the wrong label.
  Findings f{unfinishedGameplays, foreignExtraWords, unfilledWords, foreignWords};
  const std::string folder = ReportFolder();
  std::error_code ec;
  // The error code only keeps this from throwing; if the folder is missing, opening the file fails
  // and the check after close reports it.
  std::filesystem::create_directories(folder, ec);
  const std::string path = ReportPath();
  engine::Debug::Log("===filePath:" + path);
  // Appending keeps the blocks of earlier levels and runs, so the file grows until it is removed.
  std::ofstream out(path, std::ios::app | std::ios::binary);
  for (const std::string& line : ReportLines(PlayedLevelId(), LocalDateTime(), f)) out << line << '\n';
  // Closing before the test flushes the buffer, so a write that fails only at that point is
  // noticed too.
  out.close();
  if (!out) {
    engine::Debug::LogError("RobotPassLevelController: cannot write the report " + path);
    return false;
  }
  return true;
}

void RobotPassLevelController::TryToWritePassLevelResult(const std::vector<std::shared_ptr<GameCsvData>>& stages,
                                                         const Orv::GameDataVO* record) {
  Orv::CallTrace::Record("RobotPassLevelController.TryToWritePassLevelResult(" +
                         Num(record ? record->stage : 0) + ")");
  if (!IsAutoPassLevel) return;
  const int32_t id = PlayedLevelId();
  // The flag drops on reaching the end of the range, but that level is still checked. For 5 to 8,
  // id 8 switches the robot off and goes on to the check, while 9 or 4 switches it off and returns
  // uncounted.
  if (id >= EndLevelID || id < StartLevelID) IsAutoPassLevel = false;
  if (id > EndLevelID || id < StartLevelID) return;
  ++CheckedLevels;
  if (stages.empty()) {
    ++ProblemLevels;
    // Empty tables give a block with just the header, naming the level id.
    WriteFile({}, {}, {}, {});
    Toast(ToastText(id, true));
    LeaveBrokenLevel();
    return;
  }
  GameDataModel* progress = Progress();
  const std::string gameplayFile =
      progress ? progress->gameplayFileName() + "_" + Num(GameDataModel::GetStageFileID()) : std::string();
  Sources sources;
  sources.filledWords = [](int32_t stage) {
    const auto logic = GameViewLogicData::m_Instance().m_stageData->GetPlaneLogicData(stage);
    // A board without logic data yields no filled words, so all its right words become findings.
    return logic ? logic->m_fillWordList : std::vector<std::string>{};
  };
  sources.gameplayRowExists = [gameplayFile](int32_t id) {
    return CsvDataCached::GetCsvLineData<GamePlayCsvData>(gameplayFile, id) != nullptr;
  };
  const Findings f = Check(stages, record, LevelType, sources);
  const bool problem = !f.Empty();
  if (problem) {
    ++ProblemLevels;
    // When the report cannot be written the method ends without a toast; the level is already in
    // both counters.
    if (!WriteFile(f.unfinishedGameplays, f.foreignExtraWords, f.unfilledWords, f.foreignWords)) return;
  }
  Toast(ToastText(id, problem));
}

void RobotPassLevelController::LeaveBrokenLevel() {
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
                       // LevelType is read when this action runs, not when it is set up. The
                       // challenge line only reopens its view; the timer below belongs to the main
                       // line.
                       if (LevelType == GameCSVType::Challenge) {
                         ObjectManager::GetInstance().challengeLevelModel->OpenChallengeView(false);
                         return;
                       }
                       Dispatch(UserEventType::MAIN_AUTO_POP_SHOW, engine::EventData::List{false, true});
                       Dispatch(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
                       Dispatch(UserEventType::STAGE_TO_HOMESCENE_END, 1);
                       Orv::TimeManager::Instance().Schedule(
                           &Instance(),
                           Orv::ScheduleAction::Forever([](float) {
                             // The record moves first, so listeners of the event find the new
                             // stage in place.
                             ChangeToNextLevel();
                             Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::AutoEnterLevel);
                           }, "RobotPassLevelController.NextLevel"),
                           kNextLevelDelay, 1, 0);
                     }, "RobotPassLevelController.LeaveLevel"),
                     {});
}

// Moves the progress record past the current stage, either to the next stage of the same level or
// to the next level. With no record or no row for the stage, it returns with the record unmoved.
void RobotPassLevelController::ChangeToNextLevel() {
  GameDataModel* progress = Progress();
  const Orv::GameDataVO* record = progress ? progress->GetGameDataVO(LevelType) : nullptr;
  if (!record) return;
  const int32_t S = record->stage;
  const std::string stageFile = progress->stageFileName() + "_" + Num(GameDataModel::PageOf(S));
  const auto row = CsvDataCached::GetCsvLineData<GameCsvData>(stageFile, S);
  if (!row) {
    engine::Debug::LogError("RobotPassLevelController: no row for stage " + Num(S) + " in " + stageFile);
    return;
  }
  // Raised only after the lookups succeeded, so an early return does not leave the mask up.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  // A field of blanks alone counts as having no extra stage.
  if (row->extraStage.find_first_not_of(" \t\r\n") != std::string::npos) {
    CsvDataCached::LoadGamePlayData(GameDataModel::PageOf(S + 1));
    progress->DoNextStageLogic(*row, true);
  } else {
    if (LevelType == GameCSVType::MainLine) progress->SaveItem(GameDataModel::ExchangeItemConfigKey, "");
    const int32_t extra = static_cast<int32_t>(row->extraStageList.size());
    CsvDataCached::LoadGamePlayData(GameDataModel::PageOf(S + extra + 1));
    // At stage 12 of level 9 with gameIndex 0, this goes to stage 13 of level 10.
    progress->GotoStageLogic(S + record->gameIndex + 1, row->level_id + 1, true, GameCSVType::MainLine);
    CsvDataCached::LoadGamePlayData(GameDataModel::PageOf(S + extra));
    return;
  }
  // Fetches the record again, because DoNextStageLogic has run since, and loads the page of the
  // stage it now holds.
  if (const Orv::GameDataVO* now = progress->GetGameDataVO(LevelType))
    CsvDataCached::LoadGamePlayData(GameDataModel::PageOf(now->stage));
}
