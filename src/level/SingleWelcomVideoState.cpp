/*
 * Locks the interface, then flags the welcome in memory; nothing is saved here.
 */
#include "level/SingleWelcomVideoState.h"

#include "level/LevelLine.h"

void SingleWelcomVideoState::OnEnter() {
  level::Raise(CustomEvent::EventTypeVal::LockUI);
  if (Orv::GameDataVO* record = level::PlayedRecord()) record->welcomeFinish = true;
}
