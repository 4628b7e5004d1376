/*
 * Lets the debug console move the main line to a level and start the level robot, by turning typed
 * text into changes on the game's progress data. Options() and Find() hand out closures that call
 * the getters and setters of the object they were asked on. That object holds just the robot's
 * level line; the other values live in the robot's statics, the progress model or the advert
 * record. Switching the robot on uses the line, start level and file set in force at that moment,
 * so those have to be set first.
 */
#include "debug/DebugOptions.h"

#include <memory>

#include "boot/UILOGO2Logic.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "debug/DebugConsole.h"
#include "debug/RobotPassLevelController.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "minigames/WheelModel.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "shop/UserADDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {

using Robot = RobotPassLevelController;
std::string Num(int64_t v) { return engine::NumberFormat::ToString(v); }

// Dereferences the object manager's model unchecked, so the game data model must exist before an
// option is read or set.
GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }

constexpr StageNameEnum kStageNames[] = {
    StageNameEnum::stage,           StageNameEnum::stage_easy,           StageNameEnum::stage_hard,
    StageNameEnum::stage_challenge_1, StageNameEnum::stage_challenge_hard_1, StageNameEnum::stage_challenge_easy_1,
    StageNameEnum::stage_challenge_2, StageNameEnum::stage_challenge_hard_2, StageNameEnum::stage_challenge_easy_2};

// The stage rows of main-line file page `page`, cached first.
std::shared_ptr<GameCsvData> MainRow(int32_t page, int32_t stage) {
  // With the file name "stage", page 3 is read from "stage_3".
  const std::string file = Progress().stageFileName() + "_" + Num(page);
  return CsvDataCached::GetCsvLineData<GameCsvData>(file, stage);
}

// The first row of main-line level `levelId` (never a row of stage 0), after the level jump's rule:
// the file of stage `levelId`, or, when its last level lies before `levelId`, the file of the stage that
// far past its last row.
std::shared_ptr<GameCsvData> FindLevelRow(int32_t levelId) {
  const auto search = [](int32_t page, int32_t levelId) -> std::shared_ptr<GameCsvData> {
    CsvDataCached::LoadGamePlayData(page);
    const int32_t first = (page - 1) * GameDataModel::Stage_Step;
    // Both ends are included, so a stage on a page boundary is tried on either page. On page 1 the
    // lower end is 0, and the max lifts it to 1 to leave stage 0 out.
    for (int32_t s = std::max(first, 1); s <= page * GameDataModel::Stage_Step; ++s)
      if (auto row = MainRow(page, s); row && row->stage != 0 && row->level_id == levelId) return row;
    return nullptr;
  };
  if (levelId < 1) return nullptr;
  // The level id stands in for a stage number here; it gives the first page to try.
  const int32_t page = GameDataModel::PageOf(levelId);
  CsvDataCached::LoadGamePlayData(page);
  std::shared_ptr<GameCsvData> last;
  // Walks down from the page's top stage, so the first row found is the page's last one, even when
  // the file stops short of the full page.
  for (int32_t s = page * GameDataModel::Stage_Step; s >= (page - 1) * GameDataModel::Stage_Step && !last; --s)
    last = MainRow(page, s);
  if (!last) return nullptr;
  if (last->level_id < levelId) {
    // Counts one stage for each level beyond the last row. If the last row is stage 200 with level
    // 150, level 180 gives 180 - 150 + 200 = 230, and the page of stage 230 is searched. That page
    // is tried once, with no further step onward.
    const int32_t target = levelId - last->level_id + last->stage;
    return search(GameDataModel::PageOf(target), levelId);
  }
  return search(page, levelId);
}

// The challenge stage of challenge level `levelId`; 0 when the challenge file has none.
int32_t ChallengeStageOf(int32_t levelId) {
  const std::string file = Progress().ChallengeFileName();
  CsvDataCached::CachedCsvFile<GameCsvData>(file);
  // Challenge stages are numbered from 100001 without gaps: the first stage with no row ends the
  // search, and at most 1000 stages are tried.
  for (int32_t s = 100001; s < 100001 + 1000; ++s) {
    const auto row = CsvDataCached::GetCsvLineData<GameCsvData>(file, s);
    if (!row) break;
    if (row->level_id == levelId) return s;
  }
  return 0;
}

}  // namespace

DebugOptions& DebugOptions::Current() {
  static DebugOptions options;
  return options;
}

// Assigns over the existing object instead of replacing it, so references from Current() and the
// closures of its options stay valid. The robot's static values are not touched.
void DebugOptions::Reset() { Current() = DebugOptions(); }

const char* DebugOptions::StageName(StageNameEnum name) {
  switch (name) {
    case StageNameEnum::stage: return "stage";
    case StageNameEnum::stage_easy: return "stage_easy";
    case StageNameEnum::stage_hard: return "stage_hard";
    case StageNameEnum::stage_challenge_1: return "stage_challenge_1";
    case StageNameEnum::stage_challenge_hard_1: return "stage_challenge_hard_1";
    case StageNameEnum::stage_challenge_easy_1: return "stage_challenge_easy_1";
    case StageNameEnum::stage_challenge_2: return "stage_challenge_2";
    case StageNameEnum::stage_challenge_hard_2: return "stage_challenge_hard_2";
    case StageNameEnum::stage_challenge_easy_2: return "stage_challenge_easy_2";
  }
  // Reached only by a value outside the enumeration, for example one cast from an integer.
  return "stage";
}

// ---- the level jump

int32_t DebugOptions::SetStage() const {
  const Orv::GameDataVO* line = Progress().GetGameDataVO(GameCSVType::MainLine);
  // Without a main-line record this gives 0, which is below the lowest level id the jump accepts.
  return line ? line->level_id : 0;
}

void DebugOptions::set_SetStage(int32_t levelId) {
  GameCSVType& shared = GameViewLogicData::m_Instance().m_gameCsvType;
  // The level type is shared with the rest of the game, so it is switched to the main line just
  // for the lookup and the jump. Both ways out below put the remembered type back; a new early
  // return has to do the same.
  const GameCSVType remembered = shared;
  shared = GameCSVType::MainLine;
  const std::shared_ptr<GameCsvData> row = FindLevelRow(levelId);
  if (!row) {
    // A failed jump is only logged and leaves the progress as it was. Callers that need to know
    // must read SetStage() back, as the robot's switch does.
    engine::Debug::LogWarning("命令设置关卡失败:" + Num(levelId));
    shared = remembered;
    return;
  }
  GameDataModel& progress = Progress();
  progress.SaveItem(GameDataModel::ExchangeItemConfigKey, "");
  progress.GotoStageLogic(row->stage, row->level_id, true, GameCSVType::MainLine);
  engine::Debug::LogWarning("命令设置关卡成功:" + Num(levelId));
  ObjectManager::GetInstance().wheelModel->GameWheelPassLevel();
  shared = remembered;
}

// ---- the robot

int32_t DebugOptions::AutoPassStartLevel() const { return Robot::StartLevelID; }

void DebugOptions::set_AutoPassStartLevel(int32_t v) {
  // Only 1 is turned away at this point. A start level that has no row is not noticed until the
  // robot is switched on.
  if (v == 1) {
    engine::Debug::LogError("第一关需要手动过关");
    return;
  }
  Robot::StartLevelID = v;
}

int32_t DebugOptions::AutoPassEndLevel() const { return Robot::EndLevelID; }

void DebugOptions::set_AutoPassEndLevel(int32_t v) {
  // Compared with the start level in force now, so set the start first. With a start of 20, an end
  // of 20 is accepted and 19 is refused, keeping the old end.
  if (v < Robot::StartLevelID) {
    engine::Debug::LogError("结束关卡不能小于开始关卡");
    return;
  }
  Robot::EndLevelID = v;
}

void DebugOptions::set_ChallengeStageFileName(GameCSVType line) {
  // The line is kept twice: here for the console and for choosing how to start, and in the robot's
  // static for the robot itself. Change both together.
  robotLine_ = line;
  Robot::LevelType = line;
}

StageNameEnum DebugOptions::StageFileName() const {
  GameDataModel& progress = Progress();
  // The file set shown follows the selected line, while the setter goes by the name it is given. A
  // challenge set therefore shows here only while the challenge line is selected.
  const std::string current = robotLine_ == GameCSVType::Challenge ? progress.ChallengeFileName() : progress.stageFileName();
  for (StageNameEnum n : kStageNames)
    if (current == StageName(n)) return n;
  return StageNameEnum::stage;  // a file set of another name shows as the plain main line
}

void DebugOptions::set_StageFileName(StageNameEnum name) {
  GameDataModel& progress = Progress();
  const std::string text = StageName(name);
  const auto has = [&](const char* part) { return text.find(part) != std::string::npos; };
  if (has("challenge")) {
    // The difficulty is read out of the name: "stage_challenge_hard_1" gives "hard", and a name
    // with neither word gives the empty string.
    progress.set_ChallengeDifficulty(has("easy") ? "easy" : has("hard") ? "hard" : "");
    // Asked for after the difficulty is set, so that the name belongs to the new choice.
    const std::string file = progress.ChallengeFileName();
    CsvDataCached::CachedCsvFile<GameCsvData>(file);
    // The play data's file name is derived from the stage file's: "stage_challenge_hard_1" would
    // become "gameplay_challenge_hard_1".
    CsvDataCached::CachedCsvFile<GamePlayCsvData>(engine::Strings::Replace(file, "stage", "gameplay"));
    return;
  }
  const std::string difficulty = has("easy") ? "easy" : has("hard") ? "hard" : "";
  progress.set_StageDifficulty(difficulty);
  progress.SaveItem(progress.stageDifficultyKey, difficulty);
  // The base names are put back and saved; the difficulty is stored separately under its own key.
  progress.set_stageFileName("stage");
  progress.set_gameplayFileName("gameplay");
  progress.SaveFileName();
}

bool DebugOptions::IsAutoPassLevel() const { return Robot::IsAutoPassLevel; }

void DebugOptions::set_IsAutoPassLevel(bool on) {
  // Switching off only clears the flag; the level and the level type stay where they are.
  if (!on) {
    Robot::IsAutoPassLevel = false;
    return;
  }
  // A guide would wait for taps nobody makes.
  GuideManager::Instance().FinishAllGuide();
  GameDataModel& progress = Progress();
  if (robotLine_ == GameCSVType::Challenge) {
    DebugConsole::HidePanel();
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
    const int32_t stage = ChallengeStageOf(Robot::StartLevelID);
    // The lookup gives 0 for a level it can't find and at least 100001 otherwise, so this test
    // separates the two.
    if (stage < 100000) {
      engine::Debug::LogError("获取挑战关stageID出错");
      return;
    }
    // The stage has to be loaded before the callback below starts play on it.
    progress.LoadChallengeGameVO(stage);
    UILOGO2Logic::Show(std::make_unique<ResLoader>(),
                       engine::Action::Forever([] { Progress().DoPlayStageLogic(); }, "DebugOptions.PlayChallenge"), {});
    Robot::IsAutoPassLevel = true;
    return;
  }
  // The None and Halloween lines have no start of their own: the guides are finished, but the
  // robot stays off.
  if (robotLine_ != GameCSVType::MainLine) return;
  set_SetStage(Robot::StartLevelID);
  // The jump reports nothing to its caller, so the level is read back; on a mismatch the flag is
  // not set.
  if (SetStage() != Robot::StartLevelID) {
    engine::Debug::LogError("初始关卡设置失败");
    return;
  }
  // Set before the event goes out, so whatever reacts to the event already finds the robot
  // running.
  Robot::IsAutoPassLevel = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::FROM_MAINUI_TO_STAGE);
  DebugConsole::HidePanel();
}

// ---- the console's view

std::vector<DebugOptions::Option> DebugOptions::Options() {
  // The list is built afresh on each call. Most closures capture this object, so the options must
  // not outlive it.
  std::vector<Option> out;
  // Text that doesn't parse as a number never reaches a setter, so a typing mistake leaves the old
  // value in place.
  const auto number = [](const std::string& text, int32_t& v) { return engine::Strings::TryParse(text, v); };
  const std::string basic = "基础数据修改", robot = "自动关卡测试";
  out.push_back({"SetStage", basic, "设置主线关卡数", Kind::Number, {}, [this] { return Num(SetStage()); },
                 [this, number](const std::string& t) {
                   int32_t v = 0;
                   if (number(t, v)) set_SetStage(v);
                 },
                 {}});
  out.push_back({"AutoPassStartLevel", robot, "开始关卡", Kind::Number, {}, [this] { return Num(AutoPassStartLevel()); },
                 [this, number](const std::string& t) {
                   int32_t v = 0;
                   if (number(t, v)) set_AutoPassStartLevel(v);
                 },
                 {}});
  out.push_back({"AutoPassEndLevel", robot, "结束关卡", Kind::Number, {}, [this] { return Num(AutoPassEndLevel()); },
                 [this, number](const std::string& t) {
                   int32_t v = 0;
                   if (number(t, v)) set_AutoPassEndLevel(v);
                 },
                 {}});
  // Static, so the closures below can use the table without capturing it and still find it after
  // this function has returned.
  static const std::vector<std::pair<GameCSVType, const char*>> lines{{GameCSVType::None, "None"},
                                                                       {GameCSVType::MainLine, "MainLine"},
                                                                       {GameCSVType::Halloween, "Halloween"},
                                                                       {GameCSVType::Challenge, "Challenge"}};
  std::vector<std::string> lineNames;
  for (const auto& [l, n] : lines) lineNames.emplace_back(n);
  out.push_back({"ChallengeStageFileName", robot, "关卡类型", Kind::Choice, lineNames,
                 [this] {
                   for (const auto& [l, n] : lines)
                     if (l == robotLine_) return std::string(n);
                   return std::string("MainLine");
                 },
                 [this](const std::string& t) {
                   // A name that matches no entry changes nothing.
                   for (const auto& [l, n] : lines)
                     if (t == n) set_ChallengeStageFileName(l);
                 },
                 {}});
  std::vector<std::string> stageNames;
  for (StageNameEnum n : kStageNames) stageNames.emplace_back(StageName(n));
  out.push_back({"StageFileName", robot, "主线关卡文件", Kind::Choice, stageNames,
                 [this] { return std::string(StageName(StageFileName())); },
                 [this](const std::string& t) {
                   for (StageNameEnum n : kStageNames)
                     if (t == StageName(n)) set_StageFileName(n);
                 },
                 {}});
  out.push_back({"IsAutoPassLevel", robot, "是否自动跑关", Kind::Switch, {},
                 [this] { return std::string(IsAutoPassLevel() ? "True" : "False"); },
                 [this](const std::string& t) { set_IsAutoPassLevel(t == "True"); }, {}});
  // The advert record's debug switch: counts as ads removed outside release builds.
  out.push_back({"BanInterstitial", "广告", "屏蔽插屏广告", Kind::Switch, {},
                 [] { return std::string(ObjectManager::GetInstance().userADDataModel->userADDataVO.isDebugADRemoved ? "True" : "False"); },
                 [](const std::string& t) { ObjectManager::GetInstance().userADDataModel->SetADRemoved(t == "True"); }, {}});
  return out;
}

const DebugOptions::Option* DebugOptions::Find(const std::string& member) {
  static std::vector<Option> options;
  // The rebuilt list replaces the one from the previous call, so a returned pointer is good only
  // until the next Find, on whichever object that is called.
  options = Options();
  for (const Option& o : options)
    if (o.member == member) return &o;
  return nullptr;
}
