/*
 * Starts the results hand-off on entry. Each entry creates its own settlement and passes it as a
 * shared pointer, so it need not end with OnEnter.
 */
#include "level/EndingVideoState.h"

#include <memory>

#include "core/StateMachine.h"
#include "level/GameSettlementBase.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"

void EndingVideoState::OnEnter() {
  auto settlement = std::make_shared<GameSettlementBase>();
  GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>();
  if (level::PlayedLine() == GameCSVType::Challenge)
    GameSettlementBase::PlayChallengeScoreAnim(settlement, view);
  else
    GameSettlementBase::PlayLevelEndAinm(settlement, view);
}
