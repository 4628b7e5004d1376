/*
 * Brings the cube to the board a stage starts on, at once or face by face. SetTargetLevel sets the
 * rotation directly; DoLevelAnim moves one list position per call and then either goes round again
 * through Loop2TargetLevel or finishes in OnWelcomOver. m_gameIndex holds the position reached and
 * m_targetIndex the one to stop at.
 */
#include "level/CubeWelcomVideoState.h"

#include "core/GameConst.h"
#include "core/StateMachine.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "level/MultiBoardOrder.h"

namespace {
using Ev = CustomEvent::EventTypeVal;

engine::Vector3 FaceRotation(int face) {
  const engine::Vector3* r = GameConst::cubeRot.get(face);
  return r ? *r : engine::Vector3{};
}
}  // namespace

void CubeWelcomVideoState::SetTargetLevel(int stageIndex) {
  const int face = level::FaceAt(m_gamePlayConfig, stageIndex);
  engine::Debug::Log("=====settargetlevel:" + engine::NumberFormat::ToString(stageIndex) +
                     "===index:" + engine::NumberFormat::ToString(face));
  if (GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>())
    if (engine::RectTransform* cube = view->Cube.Get()) cube->set_localEulerAngles(FaceRotation(face));
  m_stageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, stageIndex));
  level::Raise(Ev::ShowLevelText);
}

void CubeWelcomVideoState::DoLevelAnim(float) {
  // The position advances before it is compared with the target, so a call shows the next board,
  // not the current one.
  m_gameIndex = level::NextPosition(m_gameIndex, level::BoardCount(m_gamePlayConfig));
  m_stageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, m_gameIndex));
  engine::Debug::Log("===m_gameIndex:" + engine::NumberFormat::ToString(m_gameIndex));
  if (GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>())
    if (engine::RectTransform* cube = view->Cube.Get())
      engine::tween::DOLocalRotate(*cube, FaceRotation(level::FaceAt(m_gamePlayConfig, m_gameIndex)), kTurnTime)
          .SetLink(&cube->gameObject());
  // This is decided as the turn starts, so OnWelcomOver runs while the last turn is still moving.
  if (m_gameIndex == m_targetIndex)
    OnWelcomOver();
  else
    Loop2TargetLevel();
  level::Raise(Ev::SwitchPanel_UIAnimatin);
}

void CubeWelcomVideoState::OnWelcomOver() {
  // The flag is set before the save so that the stored record includes it.
  if (Orv::GameDataVO* record = level::PlayedRecord()) record->welcomeFinish = true;
  level::Progress().SaveGameData(GameCSVType::None);
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Forever([](float) { level::Raise(Ev::ShowUISlider); }, "CubeWelcomVideoState.Slider"),
      kSliderDelay, 1, -1);
}
