#pragma once
// The asset-update state of the loading screen, queued first when an interrupted download must be
// resumed: checks the asset server, downloads a newer content version while the loading screen shows
// the megabytes done, reloads the asset tables and lets the queue go on. It takes no share of the
// queue's bar; it drives the bar itself while it runs.
//
// A failed check ends the state at once. A failed download is retried (each round is up to five
// attempts at the files that failed) for at most kMaxDownloadRounds rounds; after that, or when the
// update failed before any file was queued (no file list could be fetched or it was refused), the
// state ends as a failed check and the game starts on its installed assets. The download lock stays
// then, so the next start tries again.
#include <memory>
#include <string>

#include "boot/LoadingStateBase.h"

class CheckUpdate : public LoadingStateBase {
 public:
  static constexpr int kMaxDownloadRounds = 3;

  CheckUpdate();
  ~CheckUpdate() override;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float PartTotalPro() override { return 0; }

  // The status line's text while downloading: "{0} M / {1} M" of the KiB done and in total.
  static std::string ProgressText(float doneKiB, float totalKiB);

  bool IsDownload = false;
  std::string proStr;
  float pro = 0;

 private:
  void OnCheck(bool due);
  void OnDownloadEnd(bool ok);
  void OnInstalled(float elapsed);
  void SetExplain(const std::string& text);
  int64_t MillisSinceSceneLoad() const;

  int rounds_ = 0;
  std::shared_ptr<bool> alive_;  // callbacks of the manager skip a state that is gone
};
