/*
 * Hands map parts to OpenMapPart one frame later, through a coroutine run by TouchManager.
 */
#include "engine/scene/Routine.h"
#include "town/TouchManager.h"
#include "town/TownMapCtrl.h"

namespace {
// By-value parameters live in the coroutine frame; references could dangle across the wait.
engine::Routine OpenPartsNextFrame(std::vector<MapPartName> parts, std::function<void()> finish) {
  co_await engine::NextFrame{};
  TownMapCtrl::Instance().OpenMapPart(parts);
  if (finish) finish();
}
}  // namespace

void TownMapCtrl::StartIEnumerator(std::function<void()> finish, std::vector<MapPartName> parts) {
  TouchManager::Instance().StartRoutine(OpenPartsNextFrame(std::move(parts), std::move(finish)));
}
