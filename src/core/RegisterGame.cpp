#include "core/RegisterGame.h"

#include "core/RegisterCore.h"

namespace Orv {

void RegisterGame() {
  static bool done = false;  // idempotent, like engine::RegisterEngine
  if (done) return;
  done = true;
  RegisterCore();
}

}  // namespace Orv
