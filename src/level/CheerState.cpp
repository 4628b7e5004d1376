/*
 * Leaves the cheer on a tick whose stages match; a missing plane, stage or record prolongs it.
 */
#include "level/CheerState.h"

#include "level/LevelLine.h"

void CheerState::OnTimer() {
  const auto& plane = level::RunningLevel().m_NowPlaneData;
  const Orv::GameDataVO* record = level::PlayedRecord();
  if (plane && plane->m_stage && record && plane->m_stage->stage == record->stage) ChangeTo(StateType::IdleState);
}
