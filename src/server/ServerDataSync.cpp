#include "server/ServerDataSync.h"

#include <algorithm>

void ServerDataSync::OnUpdate() {
  if (!start || proMax <= 0) return;
  if (interval >= 1) {
    --interval;
    return;
  }
  if (dolist.empty()) {
    start = false;
    if (auto end = std::move(mEndCallback)) {
      mEndCallback = nullptr;
      end();
    }
    return;
  }
  Step step = std::move(dolist.front());
  dolist.pop_front();
  interval = 2;
  pro += 1;
  step();
}
