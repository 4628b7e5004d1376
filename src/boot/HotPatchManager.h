#pragma once
// The asset update: reads the local manifests (the persistent data folder's copy when it is at least
// as new as the package's), asks the asset server whether a newer content version exists, and
// downloads it: fetches the server's project manifest, works out which files differ (by name and
// digest), fetches them one at a time into the download folder, checks each digest, retries failed
// files in up to five attempts, and finally moves the files and both manifests into the persistent
// data folder and removes the download lock.
//
// Nothing from the server becomes a path unchecked: a project manifest with a file name that is not a
// plain relative name, that leads out of the download or persistent folder or reaches the store, or
// with a malformed digest or size, is refused as a whole; a manifest that does not parse counts as a
// failed fetch. The update reports success only when every file it fetched is in place with its
// digest; on any failure the lock, the old manifests and the verified files in the download folder
// stay, so the next start resumes.
//
// A singleton component on a persistent object, made on first use. Main thread only: transfers end in
// the frame loop's services phase, and every callback runs there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/DownLoadItem.h"
#include "boot/res/FileData.h"
#include "boot/res/ProjectManifest.h"
#include "boot/res/VersionManifest.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "engine/text/OrderedDict.h"

class HotPatchManager : public engine::Component {
 public:
  using HotCallBack = engine::Callback<void(bool)>;
  // (error, saved path)
  using ManifestCallBack = std::function<void(bool, const std::string&)>;

  static constexpr int DOWNLOADCOUNT = 5;
  static constexpr int kLoadingCheckTimeout = 5;
  static constexpr int kManualCheckTimeout = 15;
  static constexpr int kProjectManifestTimeout = 15;
  static constexpr const char* kVersionManifest = "version.manifest";
  static constexpr const char* kProjectManifest = "project.manifest";
  // The bound of one update (every file it fetches together) and of any one file, unless the setting
  // "hot_update_max_bytes" gives another positive one.
  static constexpr uint64_t kDefaultMaxUpdateBytes = 512ull * 1024 * 1024;

  static HotPatchManager& Instance();
  // The manager if it has been made (and not destroyed); never makes one.
  static HotPatchManager* Existing();

  // ---- version check
  // The callback gets true when the server has a newer content version. Nothing without a callback.
  void CheckVersion(HotCallBack hotCallBack, int from, int timeout);
  // Checks and, when due, updates while the player goes on. The callback (optional) always runs once:
  // with false when an update already runs, none is due or it failed.
  void ManualDownload(HotCallBack callBack = {});
  // Unless a manual update runs, deletes the persistent copy of the version manifest.
  void ResetVersionFile();
  bool IsManualDownloading() const { return mManualDownloading; }
  bool IsDownloading() const { return mManualDownloading; }
  const std::string& ResVersions() const { return mResVersions; }
  void ResetData();
  void ReadVM();
  void ReadPM();
  // Fetches url + fileName ("/version.manifest") into the download folder.
  void ServerManifest(const std::string& url, const std::string& fileName, ManifestCallBack callBack, int timeout);
  // dur and from are left out when negative, the local version when absent.
  void LogEvent(const std::string& eventName, int step, int from, int64_t dur, std::optional<int32_t> loacalVersion);

  // ---- downloads
  // Runs the update found by the last CheckVersion; the callback gets true when everything is in place.
  void DownLoad(HotCallBack hotCallBack, int from);
  // KiB present or fetched and checked, plus what the running transfers received.
  float GetEndSumSize() const;
  // -1 when no manual update runs; otherwise the fraction done (NaN while the total is 0).
  float GetHotUpdateDownLoadData() const;
  // Starts a new round of attempts with the files that failed; false (and nothing starts) when no
  // file failed, as when the update ended before any file was queued.
  bool ReTryDownload();
  static void ClearDownloadList(std::vector<std::shared_ptr<DownLoadItem>>& list);

  static uint64_t MaxUpdateBytes();
  // The most bytes a file declared with that many KiB may send: the declared size, with room for the
  // rounding of the float it is written as.
  static uint64_t DeclaredBytesLimit(float sizeKiB);
  // The version manifest's "Versions" as a 32-bit integer; none when it is not one.
  static std::optional<int32_t> VersionNumber(const VersionManifest& vm);
  // Manifest texts; none (logged) when the text does not parse or breaks the format. A file size must
  // be a finite number of KiB from 0 up to MaxUpdateBytes().
  static std::optional<VersionManifest> ParseVersionManifest(const std::string& text, const std::string& what);
  static std::optional<ProjectManifest> ParseProjectManifest(const std::string& text, const std::string& what);

  engine::Vector3 MainUIHotButtonPosition;
  std::string mDownLoadPath;
  bool mPersistentNewest = false;
  bool mManualDownloading = false;
  std::optional<ProjectManifest> mPackedPM;
  std::optional<VersionManifest> mPackedVM;
  std::optional<ProjectManifest> mServerPM;
  std::optional<VersionManifest> mServerVM;
  std::vector<FileData> mDownLoadList;
  engine::OrderedDict<std::string, FileData> mDownLoadDic;
  std::vector<std::shared_ptr<DownLoadItem>> mAwaitDownLoadList;
  std::vector<std::shared_ptr<DownLoadItem>> mLoserDownLoadList;
  engine::OrderedDict<std::string, std::shared_ptr<DownLoadItem>> mAlreadyDownDic;
  HotCallBack LoadOver;
  int mMaxCoroutineCount = 1;
  int mTryDownCount = 0;
  bool IsStartDownload = false;
  int LoadFileCount = 0;
  float LoadSumSize = 0;
  float EndSumSize = 0;
  std::string mResVersions = "0";
  int fromType = -1;
  int64_t startTimeStamp = 0;

 protected:
  void OnDestroy() override;

 private:
  // Fills the download list from the server manifest; false when a name is refused, or when what is to
  // be fetched is more than MaxUpdateBytes() or than the download folder's disk has free.
  bool ComputeDownload();
  // Queues the listed files the download folder does not hold with the right digest.
  void CheckDownload();
  void StartDownload();
  void StartItem(std::shared_ptr<DownLoadItem> item);
  void DownloadCallback(DownLoadItem& item);
  void ReTryDownloadLogic();
  void MoveFile();
  void EndDownLoad(bool ok);
  // Drops the fetched manifests of an update that will not run, so nothing reads it as one in progress.
  void DropFetchedManifests();
  std::string VersionManifestUrl(const VersionManifest& vm) const;
};
