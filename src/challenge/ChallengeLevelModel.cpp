/*
 * Holds the player's challenge state (open version, medals, scores, rewards, tickets and rivals)
 * and keeps it on the device and partly on the server. InitModel loads the saved data and the
 * configuration and runs the checks once; after that, main-line progress can open steps and the
 * timer event tops up tickets. Level results enter through SetChallengeStar and SetChallengeScore.
 * Reward states start at 0, become 1 when reached and count as done at 2. OpenChallengeView
 * chooses the map for the version that is open.
 */
#include "challenge/ChallengeLevelModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "boot/UILOGO2Logic.h"
#include "boot/res/ResLoader.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "ui/ViewManager.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/scene/EventData.h"
#include "engine/text/Strings.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "player/EItemID.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"

namespace {
constexpr int kChallengeTicket = static_cast<int>(EItemID::ChallengeTicket);

// A whole number, or 0 with a logged error naming the table.
int32_t ChallengeConfigNumber(const std::string& text, const char* table) {
  int32_t value = 0;
  if (!engine::Strings::TryParse(text, value))
    engine::Debug::LogError(std::string("ChallengeLevelModel: \"") + text + "\" in " + table +
                            " is not a whole number; 0 is used");
  return value;
}

int32_t ChallengeLookup(const engine::OrderedDict<int32_t, int32_t>& dic, int32_t key, int32_t missing) {
  const int32_t* v = dic.get(key);
  return v ? *v : missing;
}

// The local midnight of the day of `unixSeconds`, as Unix seconds.
int64_t ChallengeLocalMidnight(int64_t unixSeconds) {
  const Orv::DateTime local = Orv::TimeManager::GetDateTimeByTimeSpan(unixSeconds, true);
  return Orv::TimeManager::GetTimeStampByHourMinuteSecond(local.Year(), local.Month(), local.Day(), 0, 0, 0);
}

int64_t ChallengeNow() { return Orv::TimeManager::GetTimeStamp(true); }
}  // namespace

ChallengeLevelModel::ChallengeLevelModel() = default;

ChallengeLevelModel::~ChallengeLevelModel() {
  // The bus can be gone already at shutdown, so its existence is checked before Instance is used.
  if (engine::Singleton<Orv::EventManager>::Exists()) {
    Orv::EventManager& bus = Orv::EventManager::Instance();
    bus.RemoveEventListener(UserEventType::STAGE_UPDATE, engine::Bind(this, &ChallengeLevelModel::OnStageUpdate));
    bus.RemoveEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ChallengeLevelModel::OnTimerTick));
  }
}

// The order matters. Saved dictionaries come first, because InitChallengeReward adds only the
// reward ids they lack. The step table must exist before CheckChallengeStageOpen reads it.
// TodayRefresh comes last, because a reset just before it moves the time from which the next one
// is worked out.
void ChallengeLevelModel::InitModel() {
  Orv::CallTrace::Record("ChallengeLevelModel.InitModel");
  challengeLevelVo = ChallengeLevelVO();
  if (auto text = GetItem(std::string(kLevelKey)); text && !text->empty() && !challengeLevelVo.FromJsonOverwrite(*text))
    engine::Debug::LogError(std::string("ChallengeLevelModel: the saved record ") + kLevelKey +
                            " cannot be read; a fresh record is used");
  auto readDic = [this](const char* key) {
    auto text = GetItem(std::string(key));
    if (!text || text->empty()) return engine::OrderedDict<int32_t, int32_t>{};
    return DicFromJson<int32_t, int32_t>(*text).value_or(engine::OrderedDict<int32_t, int32_t>{});
  };
  stageStarDic = readDic(kStarKey);
  rewardStateDic = readDic(kRewardKey);
  newRewardStateDic = readDic(kNewRewardKey);
  stageScoreDic = readDic(kScoreKey);
  AnalysisRankData();
  InitChallengeInfo();
  InitChallengeReward();
  InitStageOpenDic();
  Orv::EventManager& bus = Orv::EventManager::Instance();
  // Each listener is removed before it is added, so running InitModel again does not leave it
  // registered twice.
  bus.RemoveEventListener(UserEventType::STAGE_UPDATE, engine::Bind(this, &ChallengeLevelModel::OnStageUpdate));
  bus.AddEventListener(UserEventType::STAGE_UPDATE, engine::Bind(this, &ChallengeLevelModel::OnStageUpdate));
  bus.RemoveEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ChallengeLevelModel::OnTimerTick));
  bus.AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ChallengeLevelModel::OnTimerTick));
  CheckChallengeStageOpen();
  CheckChallengeReward();
  CheckChallengeDataReset();
  TodayRefresh();
}

// Reads the fields by position, with the coin field split once more by a semicolon.
// "2|7|5|3|4|2;100" gives version 2, time 7, reset hour 5, 3 free tickets, 4 by video, and 2 by
// coins at 100 each. Fields missing at the end stay 0.
void ChallengeLevelModel::InitChallengeInfo() {
  challenge_version = challenge_time = reset_time = free_times = ad_times = coin_times = coin_cost = 0;
  const std::optional<std::string> constant = StaticDataManager::GetInstance().getConfigConstant("Challenge");
  if (!constant || constant->empty()) return;
  const std::vector<std::string> f = engine::Strings::Split(*constant, '|');
  int32_t* targets[] = {&challenge_version, &challenge_time, &reset_time, &free_times, &ad_times};
  for (size_t i = 0; i < f.size() && i < 5; ++i) *targets[i] = ChallengeConfigNumber(f[i], "constant \"Challenge\"");
  if (f.size() > 5) {
    const std::vector<std::string> coins = engine::Strings::Split(f[5], ';');
    coin_times = ChallengeConfigNumber(coins[0], "constant \"Challenge\"");
    if (coins.size() > 1) coin_cost = ChallengeConfigNumber(coins[1], "constant \"Challenge\"");
  }
}

// Sorts the reward rows into version 1, version 2 by medals, and version 2 by step and level;
// other rows are skipped. The lists hold pointers into the static table, so they are valid only as
// long as its rows stay where they are. try_emplace gives new ids state 0 and keeps the saved
// state of known ones.
void ChallengeLevelModel::InitChallengeReward() {
  rewardVos.clear();
  newRewardVos.clear();
  newStageRewards.clear();
  max_star_num = 0;
  for (const IChallengeRewardVO& row : StaticDataManager::GetInstance().challengeRewardMap.list) {
    int32_t step = 0, level = 0;
    if (row.version == 1) {
      rewardVos.push_back(&row);
      max_star_num = std::max(max_star_num, row.need_num);
    } else if (row.version == 2 && row.type == 1) {
      newRewardVos.push_back(&row);
    } else if (row.version == 2 && row.type == 2 && row.StepAndLevel(step, level)) {
      newStageRewards[step].push_back(&row);
    } else {
      continue;
    }
    rewardStateDic.try_emplace(row.id, 0);
  }
}

// Works out the main-line level at which each step opens, adding one gap per step and repeating
// the last gap when the list is shorter. A start of 20 with gaps "30;40" gives 20, 50, 90, 130 and
// so on. Without a level clause the start is 20, without gaps each step adds 30, and without any
// clause the table stays empty.
void ChallengeLevelModel::InitStageOpenDic() {
  challengeStageOpenDic.clear();
  const std::vector<ConditionContent>* clauses = ConditionCtrl::GetConditionConentListById(kConditionId);
  if (!clauses || clauses->empty()) return;
  int32_t level = 20;
  for (const ConditionContent& c : *clauses)
    if (c.ConditionType == static_cast<int32_t>(ConditionType::Level)) {
      level = c.Param;
      break;
    }
  std::vector<int32_t> gaps;
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("ChallengeUnlockLevel").value_or("");
  if (!text.empty())
    for (const std::string& g : engine::Strings::Split(text, ';')) {
      int32_t value = 0;
      if (!engine::Strings::TryParse(g, value))
        engine::Debug::LogError("ChallengeLevelModel: \"" + g + "\" in constant \"ChallengeUnlockLevel\" is not a number; 0 is used");
      gaps.push_back(value);
    }
  for (int k = 1; k <= kLastStep; ++k) {
    challengeStageOpenDic[k] = level;
    const size_t i = static_cast<size_t>(k - 1);
    level += gaps.empty() ? 30 : gaps[std::min(i, gaps.size() - 1)];
  }
}

bool ChallengeLevelModel::ChallengeLevelIsOpen() {
  // The order is deliberate: HasCsvData can read files on its first call, and it is reached only
  // once the static data has loaded.
  return StaticDataManager::GetInstance().IsLoadFinish(false) && HasCsvData() &&
         ABTestManager::ChallengeABTestTag() != 0 && challengeLevelVo.newChallengeIsOpen;
}

bool ChallengeLevelModel::judgeChallengeLevelOpen() const {
  return StaticDataManager::GetInstance().IsLoadFinish(false) && challengeLevelVo.isOpen;
}

// Once attained, the condition is not evaluated again and stays attained for this model. The test
// tag is still asked on each call, and 0 answers no whatever was attained before.
bool ChallengeLevelModel::GetConditionAttain() {
  if (ABTestManager::ChallengeABTestTag() == 0) return false;
  if (!conditionAttain) conditionAttain = ConditionCtrl::GetConditionById(kConditionId);
  return conditionAttain;
}

// Raises the open step to the highest one the main-line level reaches, and never lowers it. With
// steps at 20, 50 and 90, level 60 opens step 2. A step missing from the table is passed over,
// while the first one still too high ends the search.
void ChallengeLevelModel::CheckChallengeStageOpen() {
  Orv::CallTrace::Record("ChallengeLevelModel.CheckChallengeStageOpen");
  if (!challengeLevelVo.newChallengeIsOpen) return;
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  const int32_t mainLevel = progress ? progress->GetStageId(GameCSVType::MainLine) : 0;
  int32_t reached = challengeLevelVo.challengeStage;
  for (int k = challengeLevelVo.challengeStage; k <= kLastStep; ++k) {
    auto it = challengeStageOpenDic.find(k);
    if (it == challengeStageOpenDic.end()) continue;
    if (mainLevel < it->second) break;
    reached = std::max(reached, k);
  }
  if (reached > challengeLevelVo.challengeStage) {
    challengeLevelVo.challengeStage = reached;
    // Raised only when a step was really gained; nothing in this method lowers the flags again.
    NewStepUnlock = true;
    mUnlockStep = true;
    SaveData();
  }
  // This is the step of the next level to play, which can differ from the highest open step in
  // challengeStage.
  currentChallengeStage = GetStageByLevelId(challengeLevelVo.maxChallengeLevelId + 1);
}

void ChallengeLevelModel::OnStageUpdate(int, const engine::EventData&) { CheckChallengeStageOpen(); }

int32_t ChallengeLevelModel::GetStepOpenLv(int32_t step) const {
  auto it = challengeStageOpenDic.find(step);
  return it == challengeStageOpenDic.end() ? 0 : it->second;
}

// ---- level rows

void ChallengeLevelModel::ReadLevelRows(bool firstWins) {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  if (!progress) return;
  const std::string file = progress->ChallengeFileName();
  CsvDataCached::CachedCsvFile<GameCsvData>(file);
  // The gameplay file is found by name: the stage file's name with "stage" replaced by "gameplay".
  // The two files have to keep matching names.
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(engine::Strings::Replace(file, "stage", "gameplay"));
  for (const std::shared_ptr<GameCsvData>& row : CsvDataCached::GetChallengeCSVDataList(file, 2)) {
    // Decides which of two rows with the same level_id stays: the first on the default load, the
    // last on a reload.
    if (firstWins)
      mChallengeDic.try_emplace(row->level_id, row);
    else
      mChallengeDic[row->level_id] = row;
    MaxChallengeStage = std::max(MaxChallengeStage, row->unlockStep);
  }
  // The last level number comes from the level_id of this one row, not from the rows read above.
  // Lookups are capped by it.
  if (auto head = CsvDataCached::GetCsvLineData<GameCsvData>(file, 1)) MaxChallengeLevel = head->level_id;
}

void ChallengeLevelModel::LoadDefaultStage() {
  // One attempt only: isLoad stays set even if no rows came back, and after that only
  // ReloadChallenge reads the files again.
  if (!mChallengeDic.empty() || isLoad) return;
  isLoad = true;
  ReadLevelRows(true);
}

void ChallengeLevelModel::ReloadChallenge() {
  Orv::CallTrace::Record("ChallengeLevelModel.ReloadChallenge");
  mChallengeDic.clear();
  MaxChallengeStage = -1;
  isLoad = true;
  ReadLevelRows(false);
}

// The version-1 file numbers its rows with set 1, the version-2 file with set 2; either answers for
// the version in force, so a version-1 record still finds its map's rows.
bool ChallengeLevelModel::HasCsvData() {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  if (!progress) return false;
  const std::string file = progress->ChallengeFileName();
  const std::string key = file + "_" + GameConst::LanguageName(GameConst::GAME_LANGUAGE);
  // The answer is kept for each file and language, a negative one too, so the files are not read
  // again and the error is logged once per key.
  if (auto it = loadStateDic.find(key); it != loadStateDic.end()) return it->second;
  CsvDataCached::CachedCsvFile<GameCsvData>(file);
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(engine::Strings::Replace(file, "stage", "gameplay"));
  const bool has = !CsvDataCached::GetChallengeCSVDataList(file, challengeLevelVo.challengeVersion == 1 ? 1 : 2).empty();
  if (!has) engine::Debug::LogError("ChallengeLevelModel: the challenge file " + file + " holds no challenge levels");
  loadStateDic[key] = has;
  return has;
}

// Ids beyond the last level give the last level's row: with 200 levels, asking for 201 returns
// level 200. Callers can therefore ask for the highest passed level plus one without a check. The
// result is null when no row was loaded for the id.
GameCsvData* ChallengeLevelModel::GetChallengeRow(int32_t levelId) {
  LoadDefaultStage();
  auto it = mChallengeDic.find(std::min(MaxChallengeLevel, levelId));
  return it == mChallengeDic.end() ? nullptr : it->second.get();
}

// Falls back to step 1 when the level has no row.
int32_t ChallengeLevelModel::GetStageByLevelId(int32_t levelId) {
  const GameCsvData* row = GetChallengeRow(levelId);
  return row ? row->unlockStep : 1;
}

int32_t ChallengeLevelModel::GetStageIdByLevelId(int32_t levelId) {
  const GameCsvData* row = GetChallengeRow(levelId);
  return row ? row->stage : 1;
}

// Records a finished level and only ever raises values. With a best of 2, a result of 3 stores 3
// and leaves the marks for the map icon (this level, old value 2); a result of 1 changes nothing.
// A level above the highest passed so far also sets UnlockStageId, from which the next level's
// icon plays its unlock.
void ChallengeLevelModel::SetChallengeStar(int32_t levelId, int32_t stars) {
  Orv::CallTrace::Record("ChallengeLevelModel.SetChallengeStar(" + std::to_string(levelId) + "," +
                         std::to_string(stars) + ")");
  bool changed = false;
  if (challengeLevelVo.maxChallengeLevelId < levelId) {
    challengeLevelVo.maxChallengeLevelId = levelId;
    UnlockStageId = levelId;
    changed = true;
  }
  if (int32_t* best = stageStarDic.get(levelId)) {
    if (*best < stars) {
      StarChangeStageId = levelId;
      OldStarValue = *best;
      *best = stars;
      changed = true;
    }
  } else {
    // A first pass without medals is stored too, as 0, but sets no star mark because there is
    // nothing to animate.
    stageStarDic.try_emplace(levelId, stars);
    if (stars > 0) {
      StarChangeStageId = levelId;
      OldStarValue = 0;
    }
    changed = true;
  }
  // A result that improves nothing ends here, without local writes or server traffic.
  if (!changed) return;
  SaveData();
  SaveBaseDataToServer();
  SaveStarData();
  SaveMedalToServer();
  // Must follow the update of stageStarDic, since the reward check sums the medals from it.
  CheckChallengeReward();
  UpdateMedalProperty();
}

void ChallengeLevelModel::SetChallengeScore(int32_t levelId, int32_t score) {
  Orv::CallTrace::Record("ChallengeLevelModel.SetChallengeScore(" + std::to_string(levelId) + "," +
                         std::to_string(score) + ")");
  if (int32_t* best = stageScoreDic.get(levelId)) {
    // An equal score is not written again. Scores are kept on the device only; this method sends
    // nothing to the server.
    if (*best >= score) return;
    *best = score;
  } else {
    stageScoreDic.try_emplace(levelId, score);
  }
  SaveScoreData();
}

int32_t ChallengeLevelModel::GetChallengeStar(int32_t levelId) const { return ChallengeLookup(stageStarDic, levelId, 0); }
int32_t ChallengeLevelModel::GetChallengeScore(int32_t levelId) const { return ChallengeLookup(stageScoreDic, levelId, 0); }

int32_t ChallengeLevelModel::CollectStarNum() const {
  int32_t total = 0;
  for (const auto& [id, stars] : stageStarDic) total += stars;
  return total;
}

// Moves rewards that have been reached from 0 to 1, for the version that is open; version 1 is
// looked at first, and with neither open nothing happens. Medal rewards compare the medal total,
// step rewards the highest passed level. The dictionary is saved only if a state changed or an id
// was added.
void ChallengeLevelModel::CheckChallengeReward() {
  bool changed = false;
  auto promote = [&](const IChallengeRewardVO* row, bool reached) {
    auto [it, added] = rewardStateDic.try_emplace(row->id, 0);
    changed |= added;
    // Only state 0 moves on, so a reward already at 1 or 2 is left alone however often the check
    // runs.
    if (it->second == 0 && reached) {
      it->second = 1;
      changed = true;
    }
  };
  const int32_t stars = CollectStarNum();
  if (challengeLevelVo.isOpen) {
    for (const IChallengeRewardVO* row : rewardVos) promote(row, stars >= row->need_num);
  } else if (challengeLevelVo.newChallengeIsOpen) {
    for (const IChallengeRewardVO* row : newRewardVos) promote(row, stars >= row->need_num);
    for (const auto& [step, rows] : newStageRewards)
      for (const IChallengeRewardVO* row : rows) {
        int32_t s = 0, level = 0;
        promote(row, row->StepAndLevel(s, level) && challengeLevelVo.maxChallengeLevelId >= level);
      }
  } else {
    return;
  }
  if (changed) SaveRewardData();
}

// An unknown id gives -1, which keeps it apart from the state 0 of a reward not yet reached.
int32_t ChallengeLevelModel::GetRewardState(int32_t rewardId) const { return ChallengeLookup(rewardStateDic, rewardId, -1); }

void ChallengeLevelModel::SetRewardState(int32_t rewardId, int32_t state) {
  // Ids without an entry are ignored, not added.
  if (int32_t* s = rewardStateDic.get(rewardId)) *s = state;
  SaveRewardData();
}

// Passes every level up to the given one through the normal setters, so rewards, marks and saves
// follow as in play. Better medals or scores already stored are kept, and a negative star count is
// taken as 0.
void ChallengeLevelModel::SetChallengeGM(int32_t level, int32_t star) {
  LoadDefaultStage();
  const int32_t last = std::min(MaxChallengeLevel, level);
  for (int32_t id = 1; id <= last; ++id) {
    SetChallengeStar(id, std::max(star, 0));
    SetChallengeScore(id, 1000);
  }
}

const IChallengeRewardVO* ChallengeLevelModel::GetChallengeReward(int32_t version, int32_t type) const {
  const auto& rows = StaticDataManager::GetInstance().challengeRewardMap.list;
  // The order of rewardStateDic decides which waiting reward is returned first, not the order of
  // the table.
  for (const auto& [id, state] : rewardStateDic) {
    if (state != 1) continue;
    for (const IChallengeRewardVO& row : rows)
      if (row.id == id && row.version == version && row.type == type) return &row;
  }
  return nullptr;
}

const IChallengeRewardVO* ChallengeLevelModel::GetNextRewardVo() const {
  for (const IChallengeRewardVO* row : newRewardVos)
    if (GetRewardState(row->id) != 2) return row;
  // With every reward done the last row is returned, so the caller still has one to show; null
  // means there are no medal rewards at all.
  return newRewardVos.empty() ? nullptr : newRewardVos.back();
}

// Returns the highest need among the rewards listed before this one, which is where its own
// stretch begins. For needs of 10, 25 and 45, the row for 45 gives 25 and the first row gives 0.
int32_t ChallengeLevelModel::GetCostStar(const IChallengeRewardVO& row) const {
  int32_t cost = 0;
  for (const IChallengeRewardVO* r : newRewardVos) {
    if (r == &row || r->id == row.id) break;
    cost = std::max(cost, r->need_num);
  }
  return cost;
}

std::vector<const IChallengeRewardVO*> ChallengeLevelModel::GetStageRewards(int32_t step) const {
  auto it = newStageRewards.find(step);
  return it == newStageRewards.end() ? std::vector<const IChallengeRewardVO*>{} : it->second;
}

// The reset hour on the day after the last reset. With reset_time 5, a reset at 14:00 on one day
// makes the next one due at 05:00 on the following day.
int64_t ChallengeLevelModel::NextResetTime() const {
  return ChallengeLocalMidnight(challengeLevelVo.lastResetTime) + 86400 + static_cast<int64_t>(reset_time) * 3600;
}

// Catches up on a reset missed while the game was not running. The last reset must lie on an
// earlier local day and the reset hour must have come: with reset_time 5, a start at 03:00 does
// nothing yet, and the timer armed by TodayRefresh takes over.
void ChallengeLevelModel::CheckChallengeDataReset() {
  if (!GetChallengeOpenState()) return;
  const int64_t now = ChallengeNow();
  const Orv::DateTime local = Orv::TimeManager::GetDateTimeByTimeSpan(now, true);
  if (ChallengeLocalMidnight(challengeLevelVo.lastResetTime) < ChallengeLocalMidnight(now) && local.Hour() >= reset_time)
    ResetChallengeData();
}

// The due instant is compared with the wall clock on every one-second tick rather than waited out in
// running time, so a suspended app tops up as soon as it runs again.
void ChallengeLevelModel::TodayRefresh() {
  if (!GetChallengeOpenState()) return;
  timerArmed_ = true;
  dueTime_ = NextResetTime();
}

void ChallengeLevelModel::CheckResetDue() {
  if (!timerArmed_ || ChallengeNow() < dueTime_) return;
  ResetChallengeData();
  // Arms the timer again from the new lastResetTime; with the old due time every further tick
  // would reset again.
  TodayRefresh();
}

void ChallengeLevelModel::OnTimerTick(int, const engine::EventData&) { CheckResetDue(); }

// Starts a new day: the video and coin counts return to 0 and the tickets are filled up to
// free_times, not added on top. With 3 free tickets, a player holding 1 gets 2, and one holding 5
// keeps 5.
void ChallengeLevelModel::ResetChallengeData() {
  challengeLevelVo.adGettimes = 0;
  challengeLevelVo.coinGettimes = 0;
  challengeLevelVo.lastResetTime = ChallengeNow();
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (items) {
    const int held = items->GetItemNum(kChallengeTicket);
    if (held < free_times) {
      items->ChangeItemNum(kChallengeTicket, free_times - held, EItemChgReason::None, true);
      items->GetItem(kChallengeTicket, free_times - held, EItemChgReason::None, InfoReportSource::ChallengeNatural);
    }
  }
  SaveData();
  SaveBaseDataToServer();
}

// A lowering of the stock is recorded as a use, a raise as a gain.
void ChallengeLevelModel::SetTicketsTo(int32_t count) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  const int diff = count - items->GetItemNum(kChallengeTicket);
  if (diff == 0) return;
  // The stock changes by the signed difference, while the use report below takes a positive count:
  // going from 4 tickets to 3 changes the stock by -1 and reports 1 used.
  items->ChangeItemNum(kChallengeTicket, diff, EItemChgReason::None, true);
  if (diff > 0)
    items->GetItem(kChallengeTicket, diff, EItemChgReason::None, InfoReportSource::ChallengeNatural);
  else
    items->UseItem(kChallengeTicket, -diff, EItemChgReason::None, InfoReportSource::ChallengeNatural, 0);
}

bool ChallengeLevelModel::CostADGetTimes() {
  if (GetADtimes() <= 0) return false;
  ++challengeLevelVo.adGettimes;
  SaveData();
  return true;
}

bool ChallengeLevelModel::CostCoinGetTimes() {
  if (GetCointimes() <= 0) return false;
  ++challengeLevelVo.coinGettimes;
  SaveData();
  return true;
}

// The ticket is added first and the day's video count goes up afterwards, so a refused change does
// not cost the player one of the day's videos. A negative result from ChangeItemNum is taken as
// refused.
bool ChallengeLevelModel::GainTicketByVideo() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items || GetADtimes() <= 0) return false;
  if (items->ChangeItemNum(kChallengeTicket, 1, EItemChgReason::None, true) < 0) return false;
  items->GetItem(kChallengeTicket, 1, EItemChgReason::None, InfoReportSource::ChallengeAd);
  return CostADGetTimes();
}

// Checks the day's limit before the coins, so a player short of both is told NoneLeft. The coins
// are taken before the ticket is given, and if taking them fails no ticket follows. A cost of 0
// skips the coin part but still uses up one of the day's purchases.
ChallengeLevelModel::CoinBuy ChallengeLevelModel::BuyTicketWithCoins(int32_t cost) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items || GetCointimes() <= 0) return CoinBuy::NoneLeft;
  const int coin = static_cast<int>(EItemID::Coin);
  if (items->GetItemNum(coin) < cost) return CoinBuy::TooFewCoins;
  if (cost > 0) {
    if (items->ChangeItemNum(coin, -cost, EItemChgReason::None, true) < 0) return CoinBuy::TooFewCoins;
    items->UseItem(coin, cost, EItemChgReason::None, InfoReportSource::BuyChallengeTicket, 0);
  }
  items->ChangeItemNum(kChallengeTicket, 1, EItemChgReason::None, true);
  items->GetItem(kChallengeTicket, 1, EItemChgReason::None, InfoReportSource::ChallengeCoin);
  CostCoinGetTimes();
  return CoinBuy::Bought;
}

bool ChallengeLevelModel::SpendEnterTicket() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  // Taking the ticket is itself the test for having one: a negative result means nothing was spent
  // and the level must not be entered.
  if (!items || items->ChangeItemNum(kChallengeTicket, -1, EItemChgReason::None, true) < 0) return false;
  items->UseItem(kChallengeTicket, 1, EItemChgReason::None, InfoReportSource::EnterChallenge, 0);
  return true;
}

// Switches to version 2 once its condition is met. It does nothing while version 1 is still
// running or when version 2 is already open, so the wipe below happens once per opening. Progress,
// medals, scores and reward states of the old version are dropped, because both versions share the
// same dictionaries.
void ChallengeLevelModel::CheckNewChallengeOpen() {
  Orv::CallTrace::Record("ChallengeLevelModel.CheckNewChallengeOpen");
  if (challengeLevelVo.isOpen || challengeLevelVo.newChallengeIsOpen || !GetConditionAttain()) return;
  ObjectManager& om = ObjectManager::GetInstance();
  if (om.gameDataModel) {
    const std::string tag = om.userTagModel && om.userTagModel->userTagVO ? om.userTagModel->userTagVO->passStageTag : "";
    // When the tag contains both words, highCompetence wins; with neither of them the difficulty
    // is set to an empty string.
    om.gameDataModel->set_ChallengeDifficulty(engine::Strings::Contains(tag, "highCompetence")  ? "hard"
                                              : engine::Strings::Contains(tag, "lowCompetence") ? "easy"
                                                                                               : "");
  }
  ChallengeLevelVO& vo = challengeLevelVo;
  vo.newChallengeIsOpen = true;
  vo.lastResetTime = ChallengeNow();
  vo.challengeVersion = 2;
  vo.maxChallengeLevelId = 0;
  vo.challengeStage = 1;
  vo.adGettimes = vo.coinGettimes = 0;
  ChallengeIsNewOpen = true;
  stageStarDic.clear();
  stageScoreDic.clear();
  // The ids are gone until CheckChallengeReward adds them back at 0; until then GetRewardState
  // answers -1.
  rewardStateDic.clear();
  SetTicketsTo(free_times);
  SaveData();
  SaveBaseDataToServer();
  SaveStarData();
  SaveMedalToServer();
  SaveScoreData();
  SaveRewardData();
  SaveNewRewardData();
  // The timer may not have been armed at start, when no challenge was open, so it is armed here
  // from the lastResetTime just set.
  TodayRefresh();
}

void ChallengeLevelModel::CloseChallengeLevel() {
  // A second call changes nothing, so lastResetTime keeps the moment of the first closing.
  if (!challengeLevelVo.isOpen) return;
  challengeLevelVo.isOpen = false;
  challengeLevelVo.lastResetTime = ChallengeNow();
  SaveData();
  SaveBaseDataToServer();
}

// Version 1 is tried before version 2. If its period has run out, it is closed and the call ends
// on the main scene; version 2 is not tried in the same call. Without an open version whose level
// rows exist, the scene is set back to the main one.
void ChallengeLevelModel::OpenChallengeView(bool hasloading) {
  Orv::CallTrace::Record(std::string("ChallengeLevelModel.OpenChallengeView(") + (hasloading ? "true" : "false") + ")");
  std::string chosen;
  if (challengeLevelVo.isOpen && HasCsvData()) {
    if (ChallengeNow() >= challengeLevelVo.openTime + ChallengeDurationTime()) {
      CloseChallengeLevel();
      GameConst::GAME_SCENE = GameSceneType::MainScene;
      return;
    }
    chosen = "ChallengeLevelViewLogic";
  } else if (challengeLevelVo.newChallengeIsOpen && HasCsvData()) {
    chosen = "ChallengeLevelNewViewLogic";
  } else {
    GameConst::GAME_SCENE = GameSceneType::MainScene;
    return;
  }
  // The choice is stored because with the logo EnterChosenMap runs later, from a callback that
  // carries no arguments.
  pendingMap_ = chosen;
  if (!hasloading) {
    EnterChosenMap();
    return;
  }
  UILOGO2Logic::Show(std::make_unique<ResLoader>(),
                     engine::Action::Forever([this] { EnterChosenMap(); }, "ChallengeLevelModel.EnterChosenMap"), {});
}

void ChallengeLevelModel::EnterChosenMap() {
  // While ChallengeIsOpen is set, a second request ends here and leaves both requestedMap and the
  // scene as they are.
  if (ChallengeIsOpen) return;
  requestedMap = pendingMap_;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (requestedMap == "ChallengeLevelNewViewLogic") {
    GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
    views.ShowView<ChallengeLevelNewViewLogic>(nullptr, Orv::ViewManager::ViewLayer::BACKGROUND, true);
  } else if (requestedMap == "ChallengeLevelViewLogic") {
    GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
    views.ShowView<ChallengeLevelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::BACKGROUND, true);
  }
}

void ChallengeLevelModel::AutoOpenChallengeView() {
  Orv::CallTrace::Record("ChallengeLevelModel.AutoOpenChallengeView");
  // The scene is switched ahead of the logo; OpenChallengeView puts it back to the main scene when
  // no map can be opened.
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  OpenChallengeView(true);
}

// Restores progress from the server in three stages: the base record, the medals, then the reward
// states, which depend on the first two. The base item holds version, highest level, open time and
// last reset, so "2|35|0|500" is version 2 with level 35 passed. An item with another number of
// fields is logged and changes nothing.
void ChallengeLevelModel::SyncChallengeByServer() {
  Orv::CallTrace::Record("ChallengeLevelModel.SyncChallengeByServer");
  ServerManager& server = ServerManager::Instance();
  if (auto item = server.GetServerItem(kLevelServerKey); item && !item->empty()) {
    const std::vector<std::string> f = engine::Strings::Split(*item, '|');
    if (f.size() == 4) {
      auto num64 = [](const std::string& s) {
        int64_t v = 0;
        engine::Strings::TryParse(s, v);
        return v;
      };
      challengeLevelVo.openTime = num64(f[2]);
      challengeLevelVo.lastResetTime = num64(f[3]);
      challengeLevelVo.challengeVersion = static_cast<int32_t>(num64(f[0]));
      challengeLevelVo.maxChallengeLevelId = static_cast<int32_t>(num64(f[1]));
      if (challengeLevelVo.challengeVersion == 2) {
        challengeLevelVo.newChallengeIsOpen = true;
        // The open step is not part of the server item, so it is worked out again from the
        // main-line level.
        CheckChallengeStageOpen();
      } else {
        // A version-1 period counts as open while now is before its end.
        challengeLevelVo.isOpen = challengeLevelVo.openTime >= 0 &&
                                  ChallengeNow() < challengeLevelVo.openTime + ChallengeDurationTime();
      }
    } else {
      engine::Debug::LogError("ChallengeLevelModel: the server item " + std::string(kLevelServerKey) + " \"" + *item +
                              "\" has not four fields; the record is kept");
    }
  }
  SaveData();
  if (auto item = server.GetServerItem(kStarServerKey); item && !item->empty()) {
    engine::json::Value parsed;
    // Checked before anything is replaced, so an unreadable item cannot wipe the medals held on
    // the device.
    const bool readable = engine::json::TryParseQuiet(*item, parsed) && parsed.is_object() && parsed.contains("keys");
    if (readable) {
      stageStarDic = DicFromJson<int32_t, int32_t>(*item).value_or(engine::OrderedDict<int32_t, int32_t>{});
      SaveStarData();
    } else {
      engine::Debug::LogError("ChallengeLevelModel: the server item " + std::string(kStarServerKey) +
                              " is not a star dictionary; the local stars are kept");
    }
  }
  // Counted after the medals were restored, so the rewards are judged by the restored total.
  const int32_t collected = CollectStarNum();
  auto settle = [&](const IChallengeRewardVO* row, bool reached) {
    int32_t& state = rewardStateDic.try_emplace(row->id, 0).first->second;
    // Only state 0 jumps to 2; a reward already waiting at 1 can still be collected.
    if (state == 0 && reached) state = 2;  // reached before the restore: kept from paying twice
  };
  for (const IChallengeRewardVO* row : rewardVos) settle(row, row->need_num <= collected);
  for (const IChallengeRewardVO* row : newRewardVos) settle(row, row->need_num <= collected);
  for (const auto& [step, rows] : newStageRewards)
    for (const IChallengeRewardVO* row : rows) {
      int32_t s = 0, level = 0;
      settle(row, row->StepAndLevel(s, level) && level <= challengeLevelVo.maxChallengeLevelId);
    }
  SaveRewardData();
}

void ChallengeLevelModel::SaveData() { SaveItem(std::string(kLevelKey), challengeLevelVo.ToJson()); }

void ChallengeLevelModel::SaveBaseDataToServer() {
  const ChallengeLevelVO& vo = challengeLevelVo;
  // SyncChallengeByServer reads these four fields back by position, so order and number have to
  // change in both places together.
  ServerManager::Instance().SaveServerItem(kLevelServerKey, std::to_string(vo.challengeVersion) + "|" +
                                                                std::to_string(vo.maxChallengeLevelId) + "|" +
                                                                std::to_string(vo.openTime) + "|" +
                                                                std::to_string(vo.lastResetTime));
}

void ChallengeLevelModel::SaveStarData() { SaveItem(std::string(kStarKey), DicToJson(stageStarDic)); }
void ChallengeLevelModel::SaveMedalToServer() { ServerManager::Instance().SaveServerItem(kStarServerKey, DicToJson(stageStarDic)); }
void ChallengeLevelModel::SaveScoreData() { SaveItem(std::string(kScoreKey), DicToJson(stageScoreDic)); }
void ChallengeLevelModel::SaveRewardData() { SaveItem(std::string(kRewardKey), DicToJson(rewardStateDic)); }
void ChallengeLevelModel::SaveNewRewardData() { SaveItem(std::string(kNewRewardKey), DicToJson(newRewardStateDic)); }
void ChallengeLevelModel::UpdateMedalProperty() { AnalyticInit::OnUserSet("g_challenge_medal", CollectStarNum()); }

// The type picks the field and eventType becomes its value: the help page sends (0, 2) on opening,
// which writes g_challenge_open = 2, and (1, 2) on closing, which writes g_challenge_close = 2.
// Type 5 ignores eventType, and value1 and value2 count only for type 0 with event 7. Medal total
// and version go with every event, even for an unknown type.
void ChallengeLevelModel::ChallengeAnalytic(int32_t type, int32_t eventType, int32_t value1, int32_t value2) {
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  switch (type) {
    case 0: {
      p["g_challenge_open"] = eventType;
      if (eventType == 1 || eventType == 3) {
        p["g_trick_buy_ADtime"] = GetADtimes();
        p["g_trick_buy_CoinTime"] = GetCointimes();
      }
      if (eventType == 1) {
        ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
        p["g_trick_num"] = items ? items->GetItemNum(kChallengeTicket) : 0;
      }
      if (eventType == 7) {
        p["g_challenge_score"] = value1;
        p["g_challenge_rank"] = value2;
      }
      break;
    }
    case 1: p["g_challenge_close"] = eventType; break;
    case 2: p["g_trick_buy_type"] = eventType; break;
    case 3: p["g_trick_buy_success"] = eventType; break;
    case 4: p["g_reward_level"] = eventType; break;
    case 5: p["g_click_go"] = 1; break;
    default: break;
  }
  p["g_medal_num"] = CollectStarNum();
  p["g_challenge_level"] = challengeLevelVo.challengeVersion;
  AnalyticInit::OnEvent("g_challenge", p.dump());
}

// Rivals are made on the first request for a level and saved, so later requests find the same
// ones. Null means that the level has no stored rivals and none could be made. The pointer leads
// into challengeRobots and is no longer valid once AnalysisRankData clears it.
std::vector<ChallengeRankVO>* ChallengeLevelModel::GetChallengeRobots(int32_t levelId, GameCsvData* row) {
  if (auto it = challengeRobots.find(levelId); it != challengeRobots.end()) return &it->second;
  if (!row) return nullptr;
  std::vector<ChallengeRankVO> made = CreateRobots(*row);
  if (made.empty()) return nullptr;
  std::vector<ChallengeRankVO>& stored = challengeRobots[levelId] = std::move(made);
  SaveRankList();
  return &stored;
}

// Makes six rivals, two for each score band. Bands of 100, 200 and 300 give two rivals from 0 to
// 100, two from 100 to 200 and two from 200 to 300. Each starts with its current score equal to
// the initial one and has the top of its band as scoreMax.
std::vector<ChallengeRankVO> ChallengeLevelModel::CreateRobots(GameCsvData& row) const {
  const std::vector<int32_t>& bands = row.GetRobotScoreSection();
  const int32_t increment = row.GetScoreIncrement();
  const int64_t now = ChallengeNow();
  std::vector<ChallengeRankVO> rivals;
  int32_t lower = 0, upper = 0;
  for (int32_t i = 0; i < 6; ++i) {
    const size_t band = static_cast<size_t>(i / 2);
    // When there are fewer than three bands, the last limits carry over. With 100 as the only
    // band, the last four rivals have lower and upper both at 100 and get exactly 100 instead of a
    // random score.
    if (band < bands.size()) upper = bands[band];
    if (i >= 2 && bands.size() >= band) lower = bands[band - 1];
    ChallengeRankVO rival;
    rival.userId = i;
    rival.userName = StaticDataManager::GetInstance().GetUserNameByRandom(false, 0);
    rival.headId = RandomRobotHeadId();
    rival.initialScore = lower >= upper ? lower : engine::Random::Range(lower, upper);
    rival.currentScore = rival.initialScore;
    rival.createTime = now;
    rival.scoreIncrement = increment;
    rival.scoreMax = upper;
    rivals.push_back(std::move(rival));
  }
  return rivals;
}

// Writes the lists of all levels as one object, level number to array of entry strings, so adding
// one level rewrites them all.
void ChallengeLevelModel::SaveRankList() {
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const auto& [levelId, list] : challengeRobots) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const ChallengeRankVO& entry : list) entries.push_back(entry.GetDataStr());
    all[std::to_string(levelId)] = std::move(entries);
  }
  SaveItem(std::string(kRankListKey), engine::json::Dump(all));
}

// Reads back what SaveRankList wrote. If the whole text is unreadable, every list is dropped, and
// GetChallengeRobots makes new rivals when a level is next asked for. A single bad level is
// skipped and the others are kept.
void ChallengeLevelModel::AnalysisRankData() {
  challengeRobots.clear();
  const std::string text = GetItem(std::string(kRankListKey)).value_or("");
  if (text.empty()) return;
  engine::json::Value all;
  if (!engine::json::TryParse(text, all, kRankListKey) || !all.is_object()) {
    engine::Debug::LogError(std::string("ChallengeLevelModel: the saved rank lists ") + kRankListKey +
                            " cannot be read; their levels get new rivals");
    return;
  }
  for (const auto& [key, entries] : all.items()) {
    // JSON keys are text, so the level number is parsed back from them: "12" becomes level 12.
    int32_t levelId = 0;
    if (!engine::Strings::TryParse(key, levelId) || !entries.is_array()) {
      engine::Debug::LogError(std::string("ChallengeLevelModel: a rank list in ") + kRankListKey + " (\"" + key +
                              "\") cannot be read; it is skipped");
      continue;
    }
    std::vector<ChallengeRankVO>& list = challengeRobots[levelId];
    for (const auto& entry : entries) {
      ChallengeRankVO vo;
      vo.InitData(entry.is_string() ? entry.get<std::string>() : std::string());
      list.push_back(std::move(vo));
    }
  }
}

int32_t ChallengeLevelModel::RandomRobotHeadId() {
  const auto& rows = StaticDataManager::GetInstance().AlbumCharacterMap.list;
  if (rows.empty()) return 0;
  // The upper bound passed is the row count, one past the last index, so this relies on Range
  // leaving that value out. The empty table is handled above because it has no valid index.
  return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(rows.size())))].CharacterID;
}
