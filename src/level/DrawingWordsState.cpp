/*
 * Reacts to a won board: it stores the progress, chooses how long the board stays visible and then
 * changes state. OnLevelWin separates a stage without a board list, a board with more to follow
 * and the last board of a list. Each path ends in DelayAnimationToEndState, whose timer calls
 * LeaveWhenSettled until the board is at rest. CommonEndBlock and the dynamic difficulty run just
 * for wins that end a level, before the record moves on.
 */
#include "level/DrawingWordsState.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/StateMachine.h"
#include "core/TimeManager.h"
#include "debug/robot/RobotPassLevelController.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include <nlohmann/json.hpp>
#include "wordpuzzle/GamePlayCsvData.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/AnalyticInit.h"
#include "platform/AnalyticsModel.h"
#include "platform/PushNoticeModel.h"
#include "platform/UserTagModel.h"
#include "results/ExtraWordAwardViewLogic.h"
#include "player/EItemID.h"
#include "player/UserDataModel.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/DynamicStageData.h"
#include "wordpuzzle/GamePlayType.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
constexpr int kTouchTypeStage = 1;  // UserTagModel's touch type STAGE
}  // namespace

DrawingWordsState::DrawingWordsState(StateMachine* machine) : State(machine) {
  m_Type = StateType::DrawingWords;
  // The wait is shared by the class, so a new state resets what an earlier one left.
  WaitFinishAnimTime = 2;
  Orv::EventManager::Instance().AddEventListener(Ev::LevelWin, engine::Bind(this, &DrawingWordsState::OnLevelWin));
  listening_ = true;
}

// The destructor repeats the clean-up for a state that is deleted without OnDestroy. listening_
// keeps a second run from removing the listener again.
DrawingWordsState::~DrawingWordsState() { OnDestroy(); }

void DrawingWordsState::OnDestroy() {
  if (listening_)
    Orv::EventManager::Instance().RemoveEventListener(Ev::LevelWin, engine::Bind(this, &DrawingWordsState::OnLevelWin));
  listening_ = false;
  // The timer callbacks capture this, so they must be gone before the object is.
  Orv::TimeManager::Instance().ClearSchedule(this);
}

void DrawingWordsState::OnEnter() {
  level::Raise(UserEventType::ENTER_STAGE);
  level::Raise(Ev::CheckHidePlane, false);
  level::Raise(Ev::UnLockUI);
  // A box filled before this board (a restored level, the board before in a multi-board stage) is paid
  // out as the board starts; the pop-up refuses a tier it cannot read and the level robot.
  if (const Orv::GameDataVO* record = level::PlayedRecord()) ExtraWordAwardViewLogic::TryOpen(*record);
}

// Must run before the record moves to its next stage: the robot result, the difficulty check and
// the upload all concern the board just won. A win with boards still to play skips this block.
void DrawingWordsState::CommonEndBlock() {
  StageLogicData& stage = level::RunningLevel();
  RobotPassLevelController::TryToWritePassLevelResult(stage.GetAllGamCsvData(), level::PlayedRecord());
  ObjectManager::GetInstance().wheelModel->GameWheelPassLevel();
  CheckDynamicStageData();
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  if (stage.m_NowPlaneData) stage.m_NowPlaneData->UploadGameOverData(true);
}

void DrawingWordsState::OnLevelWin(int, const engine::EventData&) {
  Orv::GameDataVO* record = level::PlayedRecord();
  StageLogicData& stage = level::RunningLevel();
  if (!record || !stage.m_mainStage) {
    engine::Debug::LogError("DrawingWordsState: a win without a running level");
    return;
  }
  GameDataModel& progress = level::Progress();
  const GameCSVType line = level::PlayedLine();
  // S and g are copies because record points at live data. After the progress calls below,
  // record->stage and record->gameIndex describe the next stage or board, while S and g still
  // describe the won one.
  const int32_t S = record->stage;
  const int32_t g = record->gameIndex;
  const ::StageType T = stage.StageType;
  const auto M = stage.m_mainStage->GetMultiLevelGamePlayCsvData();
  const bool single = T == ::StageType::Single;
  // Without a multi-level row the stage has one board, so the win ends the level.
  if (!M) {
    CommonEndBlock();
    if (line == GameCSVType::MainLine) level::PreloadStagePage(S + 1);
    progress.DoNextStageLogic(*stage.m_mainStage, true);
    if (line == GameCSVType::MainLine) level::PreloadStagePage(record->stage);
    ChangeUserData();
    DelayAnimationToEndState(*record, single, false);
  } else if (g + 1 < static_cast<int32_t>(M->LevelList.size())) {
    // g counts from 0: with 3 boards, g = 0 and g = 1 come here, and g = 2 goes to the level end
    // below. The index must move first, since the following lines read record->gameIndex as the
    // new board.
    progress.NextGameIndex();
    level::PreloadStagePage(S + record->gameIndex);
    if (T == ::StageType::Multiple_Tile) {
      // The list is read from its end, as in the transitions: with 3 boards and the new gameIndex
      // 1, the entry is 3 - 1 - 1 = 1.
      const int32_t L = M->LevelList[M->LevelList.size() - 1 - static_cast<size_t>(record->gameIndex)];
      progress.ClearAllLetterRecord();
      if (auto row = stage.GetStageConfig(L)) {
        for (const LetterConfigData& cell : row->InitWordPools) {
          if (!stage.LetterIsPit(cell, L)) continue;
          LetterGridRecordVO pit;
          pit.index = cell.Row * row->width + cell.Column;
          pit.letterValue = cell.Letter;
          progress.RecordLetter(pit);
        }
      }
    }
    if (T == ::StageType::Multiple_Cube || T == ::StageType::Multiple_Tile || T == ::StageType::Multiple_Fan)
      progress.ClearAllLetterRecord();
    progress.SaveGameData(GameCSVType::None);
    DelayAnimationToEndState(*record, single, false);
  } else {
    CommonEndBlock();
    if (line == GameCSVType::MainLine) progress.SaveItem(GameDataModel::ExchangeItemConfigKey, "");
    level::PreloadStagePage(S + g + 2);
    stage.GrantWinReward();
    // The stage number advances by the boards played: a stage at 10 with 3 boards ends with g = 2
    // and continues at 13. The preload above, S + g + 2, is then 14, one past the new stage.
    progress.GotoStageLogic(S + g + 1, stage.m_mainStage->level_id + 1, true, line);
    level::PreloadStagePage(record->stage + record->gameIndex + 1);
    ChangeUserData();
    // isSingleLevel is false, so even the last board leaves through TransitVideo; lastLevel
    // affects just the length of the wait.
    DelayAnimationToEndState(*record, false, true);
  }
  ObjectManager::GetInstance().pushNoticeModel->SetPopPassStageNum(false, 1);
}

void DrawingWordsState::ChangeUserData() {
  ObjectManager& models = ObjectManager::GetInstance();
  models.userDataModel->AddTodayPassLevelNum();
  // Challenge wins do not count towards the weekend event.
  if (level::PlayedLine() != GameCSVType::Challenge) models.weekendGoLevelModel->AddWeekendGoLevelNum();
  models.userTagModel->AddTag(kTouchTypeStage);
  models.userTagModel->setOneLinkUserTag();
  models.analyticsModel->StandardEvent_PassStage();
  const Orv::GameDataVO* main = level::Progress().GetGameDataVO(GameCSVType::MainLine);
  // Called after the progress has moved on, so for a main line win stage - 1 is the last stage
  // number passed: a record now at 13 reports 12. Without a main line record it reports 0.
  models.analyticsModel->OnFirebaseEvent(FirebaseEventType::completeLevel_h_level, main ? main->stage - 1 : 0);
}

void DrawingWordsState::DelayAnimationToEndState(Orv::GameDataVO& stageData, bool isSingleLevel, bool lastLevel) {
  StageLogicData& stage = level::RunningLevel();
  const auto C = stage.m_mainStage ? stage.m_mainStage->comboPlayData : nullptr;
  if (C && (isSingleLevel || lastLevel)) {
    for (const auto& [k, item] : C->ComboStarTab) {
      // A star tier adds time when it lies strictly between the rewarded count and the biggest
      // combo: with 3 and 7, tier 5 counts and tier 7 does not. The break adds the 2 s once,
      // however many tiers match.
      if (k < stageData.biggestCombo && k > stageData.comboRewardCount && item.id == static_cast<int>(EItemID::ComboStar)) {
        WaitFinishAnimTime += 2;
        break;
      }
    }
    if (!stageData.openWordBox && C->judgePlayType(GamePlayType::GPT_COMBO_WORD)) WaitFinishAnimTime += 2;
    if (stage.m_NowPlaneData && stage.m_NowPlaneData->NormalComboComplete) WaitFinishAnimTime += 2;
    // The additions build on the value already in WaitFinishAnimTime. From 2, all three give 8,
    // which is cut to 4; from the 1.5 left by an earlier board, one addition gives 3.5.
    WaitFinishAnimTime = std::min(4.0f, WaitFinishAnimTime);
  } else {
    // This branch assigns the wait outright, so nothing accumulates over the boards of a stage.
    WaitFinishAnimTime = 1.5f;
    const auto& plane = stage.m_NowPlaneData;
    // The conditional yields a temporary, either a copy of the list or an empty one, and the const
    // reference keeps it alive until the branch ends.
    const auto& filled = plane ? plane->m_fillWordList : std::vector<std::string>{};
    if (plane && plane->m_stage && !filled.empty()) {
      for (const auto& play : plane->m_stage->GamePlayList) {
        if (!play || play->Words2Triggers.empty()) continue;
        // When the last word filled in is one that another word triggers, the wait is raised to
        // the full 4 s.
        for (const auto& [word, triggered] : play->Words2Triggers)
          if (triggered == filled.back()) WaitFinishAnimTime = 4;
      }
    }
  }
  // The callback keeps this pointer, so the record must outlive the whole wait, including the
  // repeats in LeaveWhenSettled.
  Orv::GameDataVO* record = &stageData;
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Forever([this, record, isSingleLevel](float) { LeaveWhenSettled(record, isSingleLevel, 0); },
                                   "DrawingWordsState.End"),
      WaitFinishAnimTime, 1, -1);
}

// Without a view or a current board nothing can be moving, so the answer is false. Plays of other
// types fail the cast and are ignored.
bool DrawingWordsState::BoardSettling() const {
  const GameViewLogic* view = m_Machine ? m_Machine->GetHolder<GameViewLogic>() : nullptr;
  const Plane* plane = view ? view->GetNowPlane() : nullptr;
  if (!plane) return false;
  return std::any_of(plane->m_GamePlayList.begin(), plane->m_GamePlayList.end(), [](const auto& play) {
    const auto* locked = dynamic_cast<const RotateAndMoveGamePlay*>(play.get());
    return locked && locked->Settling();
  });
}

void DrawingWordsState::LeaveWhenSettled(Orv::GameDataVO* record, bool isSingleLevel, float waited) {
  constexpr float kLook = 0.1f;
  // Looks again every 0.1 s, passing the sum on in waited. The sum counts the planned steps and
  // not the clock, so slow frames can stretch the real wait. Once the limit is reached the board
  // is no longer asked.
  if (waited < kMaxSettleWait && BoardSettling()) {
    Orv::TimeManager::Instance().Schedule(
        this,
        Orv::ScheduleAction::Forever(
            [this, record, isSingleLevel, waited](float) { LeaveWhenSettled(record, isSingleLevel, waited + kLook); },
            "DrawingWordsState.Settle"),
        kLook, 1, -1);
    return;
  }
  if (waited >= kMaxSettleWait) engine::Debug::LogWarning("DrawingWordsState: the released words did not settle; the level ends");
  if (isSingleLevel) {
    // Cleared after the wait, because DelayAnimationToEndState reads comboRewardCount to set its
    // length. The save follows so that the stored record has the cleared values.
    record->comboRewardCount = 0;
    record->restCacheData();
    level::Progress().SaveGameData(GameCSVType::None);
    m_Machine->ChangeState(StateType::EndingVideo);
  } else {
    m_Machine->ChangeState(StateType::TransitVideo);
  }
}

// A passTime of 1 or more decides alone: with 100, about 130 s and over is slow, about 70 s and
// under is fast, and the rest is neither. Otherwise easyTime is the slow bound and hardTime the
// fast one, and a bound below 1 is switched off. Slow is tested first, so it wins if both bounds
// match.
int DrawingWordsState::PassVerdict(float t, int passTime, int easyTime, int hardTime) {
  if (passTime >= 1) {
    if (t >= 1.3f * static_cast<float>(passTime)) return -1;
    if (t <= 0.7f * static_cast<float>(passTime)) return 1;
    return 0;
  }
  if (easyTime >= 1 && t >= static_cast<float>(easyTime)) return -1;
  if (hardTime >= 1 && t <= static_cast<float>(hardTime)) return 1;
  return 0;
}

void DrawingWordsState::CheckDynamicStageData() {
  if (level::PlayedLine() != GameCSVType::MainLine || RobotPassLevelController::IsAutoPassLevel ||
      GameConst::GetLanguage(true) != LANGUAGE_ENUM::en)
    return;
  GameDataModel& model = level::Progress();
  Orv::GameDataVO* R = model.GetGameDataVO(GameCSVType::MainLine);
  if (!R) return;
  // With 35 s since the load, a passTime of 40 and a beginTime of 10, t is 35 + 40 - 10 = 65. A
  // negative result becomes 0.
  const float t = std::max(0.0f, engine::Time::timeSinceLevelLoad() + R->passTime - R->beginTime);
  const auto row = CsvDataCached::GetCsvLineData<GameCsvData>(level::MainStageFile(), R->stage);
  // The tag is added before the range check below, so it does not depend on the dynamic levels
  // being open.
  if (row && row->passTime >= 1)
    ObjectManager::GetInstance().userTagModel->AddTag_PassStage(t < static_cast<float>(row->passTime), true);
  const DynamicStageData& table = GameConst::DynaticStageData;
  const int32_t levelId = model.GetStageId(GameCSVType::MainLine);
  if (!model.IsOpenDynamicLevel || levelId < table.Open_Level || levelId > table.Close_Level) return;
  // A missing row gives verdict 0, which ends the current run.
  const int v = row ? PassVerdict(t, row->passTime, row->easyTime, row->hardTime) : 0;
  // A signed run length, changed in place on the model: positive for fast wins in a row, negative
  // for slow ones.
  int& n = model.CurStagePassCount;
  if (v == 1) {
    // A fast win after slow ones starts again at 1 and does not count up from the negative value:
    // -2 becomes 1, while 0 becomes 1 and 2 becomes 3. The event is sent just for the change of
    // sign.
    if (n <= -1) {
      AnalyticInit::OnEvent("g_dynamic_num_change", "{}");
      n = 1;
    } else {
      ++n;
    }
  } else if (v == 0) {
    n = 0;
  } else {
    // The mirror case: 2 becomes -1, 0 becomes -1 and -1 becomes -2.
    if (n >= 1) {
      AnalyticInit::OnEvent("g_dynamic_num_change", "{}");
      n = -1;
    } else {
      --n;
    }
  }
  const auto& names = table.StageNameList;
  const auto at = std::find(names.begin(), names.end(), model.stageFileName());
  // A file set the table does not list has no neighbours to switch to: it stays as it is.
  if (at == names.end()) {
    engine::Debug::LogWarning("dynamic difficulty: the stage file " + model.stageFileName() + " is not listed");
  } else {
    const size_t i = static_cast<size_t>(at - names.begin());
    // The count needed to leave the current file set. With a jump of 3 at position 1, n = 3 moves
    // to position 2 and n = -3 to position 0. The first and last sets have no neighbour on one
    // side, so there the run keeps growing.
    const int jump = i < table.StageJumpRangeList.size() ? table.StageJumpRangeList[i] : 0;
    if (jump < 1) {
      engine::Debug::LogWarning("dynamic difficulty: no jump count for " + names[i]);
    } else if (n >= 1 && n >= jump && i + 1 < names.size()) {
      ResetStageFileConfig(model, *R, static_cast<int>(i + 1), triggerData, true);
    } else if (n <= -1 && -n >= jump && i >= 1) {
      ResetStageFileConfig(model, *R, static_cast<int>(i - 1), triggerData, true);
    }
  }
  model.SaveFileName();
}

void DrawingWordsState::ResetStageFileConfig(GameDataModel& gameModel, Orv::GameDataVO& gamevo, int index,
                                             engine::OrderedDict<std::string, std::string>& trigger, bool report) {
  const auto& names = GameConst::DynaticStageData.StageNameList;
  // An index outside the list leaves everything as it is, including the run count.
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return;
  if (report) {
    // The caller passes the member triggerData, so old entries are dropped before the event is
    // built.
    trigger.clear();
    trigger["g_level_id"] = engine::NumberFormat::ToString(gamevo.stage - 1);
    engine::json::Value params = engine::json::Value::object();
    for (const auto& [k, v] : trigger) params[k] = v;
    AnalyticInit::OnEvent("g_dynamic_trigger", engine::json::Dump(params));
  }
  // The run starts over, so the new file set needs a full count before the next switch.
  gameModel.CurStagePassCount = 0;
  // The old name is taken before the difficulty is changed below.
  gameModel.LastJumpStageName = gameModel.stageFileName();
  gameModel.LastJumpStageId = gamevo.stage - 1;
  const std::string& target = names[static_cast<size_t>(index)];
  // A name with neither word gives an empty difficulty. "hard" is looked for first and wins if
  // both occur.
  const std::string difficulty = target.find("hard") != std::string::npos   ? "hard"
                                 : target.find("easy") != std::string::npos ? "easy"
                                                                            : "";
  gameModel.set_StageDifficulty(difficulty);
  gameModel.SaveItem(gameModel.stageDifficultyKey, difficulty);
  // The data is loaded last, so the file ID is requested with the new difficulty already set.
  CsvDataCached::LoadGamePlayData(GameDataModel::GetStageFileID());
}
