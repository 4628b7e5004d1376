/*
 * Runs each engine module's registration once per process, in a fixed order.
 */
#include "engine/app/RegisterEngine.h"

#include "engine/anim/RegisterAnimation.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/base/Random.h"
#include "engine/net/Net.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/rx/RegisterRx.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/RegisterTweens.h"
#include "engine/ui/RegisterUi.h"
#include "engine/video/RegisterVideo.h"

namespace engine {

void RegisterEngine() {
  static bool done = false;  // registration is idempotent: tests and the program may both call it
  if (done) return;
  // Set before the calls, so a nested call returns at once. Nothing clears it: Application::Reset
  // keeps the hooks, and registering again is not needed after ResetEngine.
  done = true;
  Random::Register();
  RegisterSceneComponents();
  RegisterAnimation();
  RegisterRx();
  RegisterTweens();
  RegisterUiComponents();
  RegisterAudio();
  RegisterVideo();
  RegisterPhysics();
  net::Net::Register();
}

}  // namespace engine
