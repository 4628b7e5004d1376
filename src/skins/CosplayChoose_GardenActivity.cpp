#include "skins/CosplayChoose_GardenActivity.h"

#include "engine/scene/GameObject.h"

void CosplayChoose_GardenActivity::OnExit() {
  if (closeCallBack) closeCallBack(0);
}

float CosplayChoose_GardenActivity::DoOkLogic() {
  if (view && view->isClose) return 0;
  // The reward screen behind takes over at once; the chooser closes when the wait is over.
  if (view) view->gameObject().transform().set_localScale({0, 0, 0});
  return kConfirmWait;
}
