#include "core/RegisterGame.h"

namespace Orv {

void RegisterGame() {
  static bool done = false;  // idempotent, like engine::RegisterEngine
  if (done) return;
  done = true;
}

}  // namespace Orv
