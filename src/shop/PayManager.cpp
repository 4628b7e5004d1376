#include "shop/PayManager.h"

#include "core/CallTrace.h"

void PayManager::SetPayListener() {
  listening = true;
  Orv::CallTrace::Record("PayManager.SetPayListener");
}
