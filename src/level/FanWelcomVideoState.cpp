/*
 * Brings the fan to the board a stage starts on. SetFirstPlane prepares the view and the widget,
 * DoLevelAnim turns one sector per call until m_gameIndex meets m_targetIndex, and SetTargetLevel
 * goes to the board without animation. Both ways of arriving set the UIFanIndex from which the
 * transitions count on.
 */
#include "level/FanWelcomVideoState.h"

#include "core/StateMachine.h"
#include "engine/base/Log.h"
#include "level/FanTransitVideoState.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "level/MultiBoardOrder.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
using level::BoardCount;
}  // namespace

void FanWelcomVideoState::SetFirstPlane() {
  const int n = BoardCount(m_gamePlayConfig);
  // A turn of zero duration places the boards at once.
  if (GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>()) view->PlanesFanToNext(SectorAngle(n), 0, true, {});
  level::Raise(Ev::ShowFanMap, n);
  level::Raise(Ev::ShowFanTile, level::FaceAt(m_gamePlayConfig, 0));
}

void FanWelcomVideoState::DoLevelAnim(float) {
  const int n = BoardCount(m_gamePlayConfig);
  m_gameIndex = level::NextPosition(m_gameIndex, n);
  m_stageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, m_gameIndex));
  if (GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>())
    view->PlanesFanToNext(SectorAngle(n), kTurnTime, true, {});
  level::Raise(Ev::UIFanRotate, 1);
  // Another step is planned until the target is reached; the lines below run just for the last
  // one.
  if (m_gameIndex != m_targetIndex) {
    Loop2TargetLevel();
    return;
  }
  engine::Debug::Log("====fShowFanTilePlanesFanToNext ShowOneFanTile:" + engine::NumberFormat::ToString(m_targetIndex));
  // Set before OnWelcomOver, so the widget's sector is known when the welcome ends.
  FanTransitVideoState::UIFanIndex = m_targetIndex;
  level::Raise(Ev::ShowOneFanTile, m_targetIndex);
  OnWelcomOver();
}

void FanWelcomVideoState::SetTargetLevel(int targetIndex) {
  const int n = BoardCount(m_gamePlayConfig);
  level::Raise(Ev::ShowFanMap, n);
  const int face = level::FaceAt(m_gamePlayConfig, targetIndex);
  // The number of sectors to turn is the distance between count and face: 5 boards and face 3 give
  // 2 turns, and face 5 gives none.
  const int d = n > face ? n - face : face - n;
  GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>();
  const Plane* now = view ? view->GetNowPlane() : nullptr;
  engine::Debug::Log("====now index:" + (now ? now->gameObject().name() : std::string("null")) +
                     "===delta:" + engine::NumberFormat::ToString(d) + "===count:" + engine::NumberFormat::ToString(face) +
                     " nowindex:" + engine::NumberFormat::ToString(targetIndex));
  // Each turn has zero duration, so the fan jumps to its place without visible steps.
  if (view)
    for (int i = 0; i < d; ++i) view->PlanesFanToNext(SectorAngle(n), 0, true, {});
  FanTransitVideoState::UIFanIndex = face;
  level::Raise(Ev::SetTargetFan, face);
  m_stageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, targetIndex));
  level::Raise(Ev::ShowLevelText);
}
