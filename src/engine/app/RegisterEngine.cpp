#include "engine/app/RegisterEngine.h"

#include "engine/audio/RegisterAudio.h"
#include "engine/net/Net.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterEngine() {
  static bool done = false;  // registration is idempotent: tests and the program may both call it
  if (done) return;
  done = true;
  RegisterSceneComponents();
  RegisterAudio();
  net::Net::Register();
}

}  // namespace engine
