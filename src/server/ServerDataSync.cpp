/*
 * Advances the step queue by one frame per OnUpdate call, reporting to the view if it still
 * exists.
 */
#include "server/ServerDataSync.h"

#include <algorithm>

#include "server/ServerLoadingViewLogic.h"

bool ServerDataSync::HasView() const { return loadingLogic.Get() != nullptr; }

void ServerDataSync::OnUpdate() {
  if (!start || proMax <= 0) return;
  if (interval >= 1) {
    --interval;
    return;
  }
  if (dolist.empty()) {
    start = false;
    if (ServerLoadingViewLogic* view = loadingLogic.Get()) view->LoadingOver();
    // Moved out before the call, so the callback may set a new one.
    if (auto end = std::move(mEndCallback)) {
      mEndCallback = nullptr;
      end();
    }
    return;
  }
  Step step = std::move(dolist.front());
  dolist.pop_front();
  // A step in frame 1 is followed by the next in frame 4.
  interval = 2;
  pro += 1;
  step();
  if (ServerLoadingViewLogic* view = loadingLogic.Get()) view->SetScrollbar(Progress());
}
