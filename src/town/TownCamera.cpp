#include "town/TownCamera.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

TownCamera& TownCamera::Instance() { return engine::Singleton<TownCamera>::Instance(); }

void TownCamera::FocusToCharacter() {
  ++focusRequests;
  Orv::CallTrace::Record("TownCamera.FocusToCharacter");
}

void TownCamera::SetCameraScale(float scale) {
  cameraScale = scale;
  if (engine::Camera* c = camera.Get()) c->orthographicSize = initOrthographicSize * scale;
}
