#pragma once
// The resource manager: the single registry of live resource objects (one per lower-cased asset name)
// and the owner of the asset tables. It decides where an asset comes from, runs asynchronous loads at
// most eight at a time (first in, first out), frees what no loader holds any more in the frame after a
// loader released something, and at start-up reconciles the asset files of a newly installed package
// with those the asset update downloaded (base resource mode only). It also owns the asset update's two
// marker files.
//
// A singleton component on a persistent object, made on first use (Instance()); the engine's frame
// loop calls its Update. The engine reset destroys it with everything it registered.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "boot/res/HotData.h"
#include "boot/res/IEnumeratorTask.h"
#include "boot/res/IRes.h"
#include "boot/res/VersionInfoType.h"
#include "boot/res/VersionManifest.h"
#include "engine/scene/Component.h"

class ResMgr : public engine::Component {
 public:
  static constexpr int kMaxCoroutineCount = 8;
  static constexpr std::string_view DownloadLockFileName = "downloading.txt";
  static constexpr std::string_view NeedAddResFileName = "needaddres.txt";

  static ResMgr& Instance();
  // The manager if it has been made (and not destroyed); never makes one.
  static ResMgr* Existing();

  // Start-up merge of the package's asset files with the downloaded ones (base resource mode only).
  void CheckResource();
  // Reloads the asset tables: "resourcesWrap", then "defaultWrap".
  void Init();
  void ClearGroupData();
  // Tables named "resources…" come from the built-in resources; any other from the persistent data
  // folder when it holds the file, else from the built-in resources.
  void LoadGroupData(const std::string& groupName, bool localRes = false);

  std::shared_ptr<IRes> GetRes(const std::string& assetName) const;
  // The registered object of a name already lower-cased; null when absent.
  std::shared_ptr<IRes> FindLowered(const std::string& lowerName) const;
  template <class T>
  std::shared_ptr<T> GetRes(const std::string& assetName) const {
    return std::dynamic_pointer_cast<T>(GetRes(assetName));
  }
  // The registered resource's asset when it is a T; null when absent or of another type.
  template <class T>
  T* GetAsset(const std::string& assetName) const {
    auto r = GetRes(assetName);
    return r ? r->Asset().As<T>() : nullptr;
  }
  // The registered object of that name, or a new one from ResFactory (null for an unknown name).
  std::shared_ptr<IRes> CreateRes(const std::string& assetName);
  std::shared_ptr<IRes> CreateLowered(const std::string& lowerName);
  // Marks the registry for the next sweep.
  void ClearOnUpdate() { mIsResMapDirty = true; }
  void PushIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task);

  static std::string GetDownloadPath();
  static bool CheckNeedDownloading();
  static void CreatDownloadingTag();
  static bool CheckNeedAddResource();
  static void CreatNeedAddResTag();
  std::optional<HotData> GetHotDataBy(VersionInfoType status) const;

  bool IsLocalVersionHigher();
  bool CheckLockLoad(const std::optional<VersionManifest>& persistentVM) const;
  void CombineStreamingWithPersistent();
  const std::optional<VersionManifest>& resVM() const { return mResVM; }

  // Whole file by absolute path (a path through the package ".apk" names an entry of the package
  // archive, which this desktop build does not have); false and "Can't Find File" when missing.
  bool OpenReadStream(const std::string& absFilePath, std::string& out) const;

  const std::vector<std::shared_ptr<IRes>>& AllRes() const { return mResList; }
  int RunningCoroutines() const { return mCurrentCoroutineCount; }
  size_t QueuedTasks() const { return mIEnumeratorTaskStack.size(); }
  bool IsDirty() const { return mIsResMapDirty; }
  // Frees every object nobody holds that is not loading (the per-frame sweep when marked dirty).
  void RemoveUnusedRes();

  // Reads a manifest file; none when missing or unreadable.
  static std::optional<VersionManifest> ReadVersionManifest(const std::string& file);

 protected:
  void Update() override;

 private:
  void TryStartNextTask();

  bool mZipFileOpened = false;
  std::unordered_map<std::string, std::shared_ptr<IRes>> mResDictionary;
  std::vector<std::shared_ptr<IRes>> mResList;
  int mCurrentCoroutineCount = 0;
  std::deque<std::shared_ptr<IEnumeratorTask>> mIEnumeratorTaskStack;
  bool mIsResMapDirty = false;
  std::optional<VersionManifest> mResVM;
};
