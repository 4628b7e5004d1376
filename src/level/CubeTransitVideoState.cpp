/*
 * Turns the cube to the next board of the stage and returns to word drawing when the turn ends.
 * SwitchToNextPlane loads the board's stage, starts the turn and sets two timers owned by this
 * state: one raises the interface animation early in the turn, the other calls OnAnimOver after
 * the full turn time.
 */
#include "level/CubeTransitVideoState.h"

#include "core/GameConst.h"
#include "core/StateMachine.h"
#include "core/TimeManager.h"
#include "engine/tween/Tweens.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "level/MultiBoardOrder.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
// The play-time key the cube stages store their mark under (the tile stages use their type, 8).
constexpr int32_t kCubePlayMark = 2;
}  // namespace

void CubeTransitVideoState::SwitchToNextPlane() {
  Orv::GameDataVO* record = level::PlayedRecord();
  if (!record) return;
  // The list is played from its end: with 6 boards and gameIndex 1, p is 6 - 1 - 1 = 4.
  const int p = level::BoardCount(m_gamePlayConfig) - 1 - record->gameIndex;
  m_StageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, p));
  auto& timers = Orv::TimeManager::Instance();
  timers.Schedule(this, engine::Bind(this, &CubeTransitVideoState::SetUIAnimation), kHudDelay, 1, -1);
  m_targetIndex = p;
  if (GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>())
    if (engine::RectTransform* cube = view->Cube.Get()) {
      // A face without an entry turns to zero rotation.
      const engine::Vector3* r = GameConst::cubeRot.get(level::FaceAt(m_gamePlayConfig, p));
      engine::tween::DOLocalRotate(*cube, r ? *r : engine::Vector3{}, kTurnTime).SetLink(&cube->gameObject());
    }
  timers.Schedule(this, engine::Bind(this, &CubeTransitVideoState::OnAnimOver), kTurnTime, 1, -1);
}

void CubeTransitVideoState::SetUIAnimation(float) { level::Raise(Ev::SwitchPanel_UIAnimatin); }

void CubeTransitVideoState::OnAnimOver(float) {
  m_Machine->ChangeState(StateType::DrawingWords);
  Orv::GameDataVO* main = level::Progress().GetGameDataVO(GameCSVType::MainLine);
  if (main && main->gameIndex + 1 >= level::BoardCount(m_gamePlayConfig))
    main->AddGamePlayFinishTime(main->stage, kCubePlayMark);
}
