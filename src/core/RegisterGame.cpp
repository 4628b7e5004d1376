#include "core/RegisterGame.h"

#include "boot/RegisterBoot.h"
#include "core/RegisterCore.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiLists.h"
#include "ui/RegisterUiWidgets.h"

namespace Orv {

void RegisterGame() {
  static bool done = false;  // idempotent, like engine::RegisterEngine
  if (done) return;
  done = true;
  RegisterCore();
  RegisterBoot();
  RegisterUi();
  RegisterUiLists();
  RegisterUiWidgets();
}

}  // namespace Orv
