/*
 * Picks the board a multi-board stage opens on, then either jumps straight to it or starts the
 * tour that ends in OnWelcomOver. The virtual hooks do the visible work.
 */
#include "level/MultipleLevelWelcomVideoState.h"

#include "core/TimeManager.h"
#include "level/LevelLine.h"
#include "wordpuzzle/GamePlayCsvData.h"

MultipleLevelWelcomVideoState::MultipleLevelWelcomVideoState(StateMachine* machine)
    : State(machine), m_stageData(GameViewLogicData::Instance().m_stageData) {
  m_Type = StateType::WelcomeVideo;
}

void MultipleLevelWelcomVideoState::OnEnter() {
  m_gamePlayConfig = nullptr;
  m_gameIndex = 0;
  m_targetIndex = 0;
  Orv::GameDataVO* record = level::PlayedRecord();
  if (!record) return;
  if (auto row = level::StageRow(record->stage)) m_gamePlayConfig = row->GetMultiLevelGamePlayCsvData();
  const int boards = m_gamePlayConfig ? static_cast<int>(m_gamePlayConfig->LevelList.size()) : 0;
  // Boards run from the last list position down: with 4 boards and gameIndex 1 the target is 4 - 1
  // - 1 = 2. Without a row, gameIndex 0 gives -1.
  m_targetIndex = boards - 1 - record->gameIndex;
  if (record->welcomeFinish) {
    SetTargetLevel(m_targetIndex);
    level::Raise(CustomEvent::EventTypeVal::ShowCurLevelInfo);
    level::Raise(CustomEvent::EventTypeVal::CheckHidePlane, false);
    return;
  }
  level::Raise(CustomEvent::EventTypeVal::LockUI);
  SetFirstPlane();
  Loop2TargetLevel();
}

void MultipleLevelWelcomVideoState::Loop2TargetLevel() {
  initLastPlane();
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &MultipleLevelWelcomVideoState::DoLevelAnim),
                                        kTourStep, 1, -1);
}

void MultipleLevelWelcomVideoState::OnWelcomOver() {
  // Marked and saved before the slider is raised, so entering the stage again takes the short path
  // in OnEnter.
  if (Orv::GameDataVO* record = level::PlayedRecord()) record->welcomeFinish = true;
  level::Progress().SaveGameData(GameCSVType::None);
  level::Raise(CustomEvent::EventTypeVal::ShowUISlider);
}

void MultipleLevelWelcomVideoState::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }
