#include "characters/AnimalMrg.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

AnimalMrg& AnimalMrg::Instance() { return engine::Singleton<AnimalMrg>::Instance(); }

void AnimalMrg::Update(float dt) {
  // Only the first advance is traced: the trace must not grow with every frame of a long run.
  if (updates++ == 0) Orv::CallTrace::Record("AnimalMrg.Update");
  lastDeltaTime = dt;
}
