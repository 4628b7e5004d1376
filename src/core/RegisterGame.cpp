#include "core/RegisterGame.h"

#include "boot/RegisterBoot.h"
#include "core/RegisterCore.h"

namespace Orv {

void RegisterGame() {
  static bool done = false;  // idempotent, like engine::RegisterEngine
  if (done) return;
  done = true;
  RegisterCore();
  RegisterBoot();
}

}  // namespace Orv
