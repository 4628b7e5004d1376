#include "core/RegisterGame.h"

#include "boot/RegisterBoot.h"
#include "core/RegisterCore.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiWidgets.h"

namespace Orv {

void RegisterGame() {
  static bool done = false;  // idempotent, like engine::RegisterEngine
  if (done) return;
  done = true;
  RegisterCore();
  RegisterBoot();
  RegisterUi();
  RegisterUiWidgets();
}

}  // namespace Orv
