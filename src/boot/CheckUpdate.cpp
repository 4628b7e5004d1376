/*
 * Runs the update as a chain of callbacks from the hot-patch manager. OnCheck leaves or starts the
 * download, OnDownloadEnd retries, gives up or schedules OnInstalled, and OnInstalled reloads the
 * asset tables before leaving. Meanwhile OnUpdate polls the manager's byte totals to move the bar,
 * which it does only while IsDownload is set.
 */
#include "boot/CheckUpdate.h"

#include <algorithm>

#include "boot/HotPatchManager.h"
#include "boot/LoadingViewLogic.h"
#include "boot/res/ResMgr.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "platform/AnalyticInit.h"

CheckUpdate::CheckUpdate() : alive_(std::make_shared<bool>(true)) {}

// The timer is registered with this object as its owner, so it must be cancelled before the object
// goes.
CheckUpdate::~CheckUpdate() { Orv::TimeManager::Instance().ClearSchedule(this); }

int64_t CheckUpdate::MillisSinceSceneLoad() const {
  return static_cast<int64_t>(engine::Time::timeSinceLevelLoad() * 1000.0f);
}

void CheckUpdate::SetExplain(const std::string& text) {
  if (LoadingViewLogic* view = LoadingLogic.Get())
    if (engine::Text* label = view->Explain.Get()) label->set_text(text);
}

// Converts KiB to MiB with two decimals: 1536 and 4096 give "1.50 M / 4.00 M".
std::string CheckUpdate::ProgressText(float doneKiB, float totalKiB) {
  return engine::NumberFormat::Compose("{0:f2} M / {1:f2} M", {doneKiB / 1024.0f, totalKiB / 1024.0f});
}

void CheckUpdate::OnEnter() {
  engine::Debug::Log("[ResMgr] Init total checkUpdate start= " + std::to_string(MillisSinceSceneLoad()));
  SetExplain("checking version...");
  // The manager may answer after this state was destroyed. The weak flag expires with the state,
  // so the lambda tests it before touching the captured this.
  std::weak_ptr<bool> alive = alive_;
  HotPatchManager::Instance().CheckVersion(HotPatchManager::HotCallBack::Forever([this, alive](bool due) {
                                             if (!alive.expired()) OnCheck(due);
                                           }),
                                           1, HotPatchManager::kLoadingCheckTimeout);
}

void CheckUpdate::OnCheck(bool due) {
  // The state object can outlive its exit; a late answer must not restart the download or exit
  // twice.
  if (HasExited()) return;
  if (!due) {
    ExitState();
    return;
  }
  if (LoadingViewLogic* view = LoadingLogic.Get()) {
    view->SetProbarVisble(true);
    view->SetPro(0);
  }
  SetExplain("downloading...");
  IsDownload = true;
  std::weak_ptr<bool> alive = alive_;
  HotPatchManager::Instance().DownLoad(HotPatchManager::HotCallBack::Forever([this, alive](bool ok) {
                                         if (!alive.expired()) OnDownloadEnd(ok);
                                       }),
                                       1);
}

void CheckUpdate::OnUpdate() {
  if (!IsDownload) return;
  LoadingViewLogic* view = LoadingLogic.Get();
  HotPatchManager* m = HotPatchManager::Existing();
  if (!view || !m) return;
  float done = m->GetEndSumSize();
  if (done == 0) {
    view->SetPro(0);
    return;
  }
  // Stops once the bar is full, and guards the division below against a total of zero.
  if (pro >= 1 || m->LoadSumSize <= 0) return;
  // Capped so that the fraction never passes 1, even if more was received than the total says.
  done = std::min(done, m->LoadSumSize);
  pro = done / m->LoadSumSize;
  view->SetPro(pro);
  if (pro >= 1) done = m->LoadSumSize;
  const std::string text = ProgressText(done, m->LoadSumSize);
  // The label is set only when the rounded text changes, not on every frame.
  if (text != proStr) {
    proStr = text;
    SetExplain("downloading ( " + text + " )");
  }
}

void CheckUpdate::OnDownloadEnd(bool ok) {
  if (HasExited()) return;
  IsDownload = false;
  if (!ok) {
    ++rounds_;
    // The count is tested before the retry: with a limit of 3, the first and second failure may
    // start another round and the third ends the state. A retry that cannot start ends it too.
    if (rounds_ < kMaxDownloadRounds && HotPatchManager::Instance().ReTryDownload()) return;
    engine::Debug::LogWarning("[CheckUpdate] the asset update could not be completed; starting on the installed assets");
    ExitState();
    return;
  }
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &CheckUpdate::OnInstalled), 1.0f, 1, -1);
}

void CheckUpdate::OnInstalled(float elapsed) {
  (void)elapsed;
  Orv::TimeManager::Instance().ClearSchedule(this);
  if (LoadingViewLogic* view = LoadingLogic.Get()) view->SetProbarVisble(false);
  // The old group data is dropped before Init reads the tables again, so entries of the previous
  // content do not linger.
  ResMgr::Instance().ClearGroupData();
  ResMgr::Instance().Init();
  engine::Debug::Log("[CheckUpdate] asset tables read again for content version " + HotPatchManager::Instance().ResVersions());
  ExitState();
}

void CheckUpdate::OnExit() {
  Orv::TimeManager::Instance().ClearSchedule(this);
  AnalyticInit::GameLoading("g_loading", "0", MillisSinceSceneLoad());
  engine::Debug::Log("[ResMgr] Init total checkUpdate end= " + std::to_string(MillisSinceSceneLoad()));
}
