/*
 * Turns the fan to the next board, then marks the widget's new sector and returns to word drawing.
 * SwitchToNextPlane starts the turn and the timers; OnAnimOver advances UIFanIndex, which the fan
 * welcome also sets.
 */
#include "level/FanTransitVideoState.h"

#include "core/StateMachine.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "level/FanWelcomVideoState.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "level/MultiBoardOrder.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
}  // namespace

int FanTransitVideoState::UIFanIndex = -1;

void FanTransitVideoState::SwitchToNextPlane() {
  Orv::GameDataVO* record = level::PlayedRecord();
  if (!record) return;
  const int n = level::BoardCount(m_gamePlayConfig);
  // The list is played from its end: with 5 boards and gameIndex 2, p is 5 - 1 - 2 = 2.
  const int p = n - 1 - record->gameIndex;
  // Raised before the turn, while UIFanIndex still names the finished sector.
  level::Raise(Ev::FinishOneFanTile);
  m_StageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, p));
  auto& timers = Orv::TimeManager::Instance();
  timers.Schedule(this, engine::Bind(this, &FanTransitVideoState::SetUIAnimation), kHudDelay, 1, -1);
  m_targetIndex = p;
  if (GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>())
    view->PlanesFanToNext(FanWelcomVideoState::SectorAngle(n), kTurnTime, false, {});
  level::Raise(Ev::UIFanRotate, 1);
  timers.Schedule(this, engine::Bind(this, &FanTransitVideoState::OnAnimOver), kTurnTime, 1, -1);
}

void FanTransitVideoState::SetUIAnimation(float) { level::Raise(Ev::SwitchPanel_UIAnimatin); }

void FanTransitVideoState::OnAnimOver(float) {
  const int n = m_StageData->GetStateCount();
  // Wraps round the fan: with 3 sectors, 2 becomes 0, and the initial -1 also becomes 0. A count
  // of 0 must not reach the modulo.
  UIFanIndex = n > 0 ? (UIFanIndex + 1) % n : 0;
  engine::Debug::Log("====fShowFanTilePlanesFanToNext ShowOneFanTile:" + engine::NumberFormat::ToString(UIFanIndex));
  level::Raise(Ev::ShowOneFanTile, UIFanIndex);
  m_Machine->ChangeState(StateType::DrawingWords);
}
