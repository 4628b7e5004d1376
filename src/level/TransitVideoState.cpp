/*
 * Locks the UI, loads the stage's multi-board row and then chooses between the ending and the next
 * board. Variants plug in through CheckFlyingLetters, which decides whether to wait, and
 * SwitchToNextPlane, which does the switch.
 */
#include "level/TransitVideoState.h"

#include "core/StateMachine.h"
#include "core/TimeManager.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/StaticGameUIViewData.h"

TransitVideoState::TransitVideoState(StateMachine* machine)
    : State(machine), m_StageData(GameViewLogicData::Instance().m_stageData) {
  m_Type = StateType::TransitVideo;
}

void TransitVideoState::OnEnter() {
  level::Raise(CustomEvent::EventTypeVal::CheckHidePlane, true);
  level::Raise(CustomEvent::EventTypeVal::LockUI);
  Orv::GameDataVO* record = level::PlayedRecord();
  // Cleared before the record test, so an early return leaves no values from the previous
  // transition.
  m_gamePlayConfig = nullptr;
  m_targetIndex = -1;
  if (!record) return;
  if (auto row = level::StageRow(record->stage)) m_gamePlayConfig = row->GetMultiLevelGamePlayCsvData();
  auto& timers = Orv::TimeManager::Instance();
  if (record->gameIndex == 0) {
    timers.Schedule(this, Orv::ScheduleAction::Forever([this](float) { m_Machine->ChangeState(StateType::EndingVideo); },
                                                       "TransitVideoState.Ending"),
                    0.5f, 1, -1);
    return;
  }
  // True delays the switch by 0.5 s, the flight time of the letters; false switches within this
  // call.
  if (CheckFlyingLetters()) {
    timers.Schedule(this, Orv::ScheduleAction::Forever([this](float) { SwitchToNextPlane(); }, "TransitVideoState.Next"),
                    0.5f, 1, -1);
  } else {
    SwitchToNextPlane();
  }
}

// Returns true even without a view or board, so the wait still takes place.
bool TransitVideoState::CheckFlyingLetters() {
  if (GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>())
    if (Plane* plane = view->GetNowPlane()) plane->LettersFlyToPosition(0.5f, StaticGameUIViewData::Instance().LetterFlyPosition);
  return true;
}

// The scheduled callbacks capture this and must not fire after the state is destroyed.
void TransitVideoState::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }
