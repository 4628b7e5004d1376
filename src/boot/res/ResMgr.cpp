/*
 * Keeps the registry of live resource objects and the shared queue of asynchronous loads, and
 * merges asset files at start-up. CreateLowered enters a new object in both mResList and
 * mResDictionary, and RemoveUnusedRes takes it out of both. Loads wait in a queue until a slot is
 * free, and a finishing load pulls in the next. CheckResource runs IsLocalVersionHigher, which
 * reads the package's version into mResVM, before CombineStreamingWithPersistent, which writes
 * that value to disk; the order matters.
 */
#include "boot/res/ResMgr.h"

#include <nlohmann/json.hpp>

#include "boot/res/AssetDatas.h"
#include "boot/res/ProjectManifest.h"
#include "boot/res/ResFactory.h"
#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace {

engine::Handle<ResMgr>& InstanceHandle() {
  static engine::Handle<ResMgr> h;  // a weak reference: reads as null once the engine reset destroyed it
  return h;
}

using engine::json::ParseRecord;
std::optional<std::string> ReadBuiltinText(const std::string& name) { return engine::Assets::ReadTextOnce(name); }

// Versions are compared as numbers, not as text: "9" is below "10", whereas a string comparison
// would put it above.
int32_t VersionNumber(const VersionManifest& vm) { return engine::Strings::ToInt(vm.Versions); }

}  // namespace

ResMgr& ResMgr::Instance() {
  if (ResMgr* m = Existing()) return *m;
  auto& go = engine::GameObject::Create("ResMgr");
  engine::DontDestroyOnLoad(go);
  ResMgr& m = go.AddComponent<ResMgr>();
  InstanceHandle() = engine::Handle<ResMgr>(&m);
  return m;
}

ResMgr* ResMgr::Existing() { return InstanceHandle().Get(); }

void ResMgr::Update() {
  if (mIsResMapDirty) RemoveUnusedRes();
}

void ResMgr::Init() {
  AssetDatas::GetInstance().Reset();
  LoadGroupData("resourcesWrap", false);
  LoadGroupData("defaultWrap", false);
}

void ResMgr::ClearGroupData() { AssetDatas::GetInstance().Reset(); }

// A downloaded file that can be read wins, even an empty one; a missing or unreadable one falls
// through to the built-in copy, where empty text is ignored.
void ResMgr::LoadGroupData(const std::string& groupName, bool /*localRes*/) {
  // The package has no archive in this desktop build; the flag keeps the once-only opening visible.
  mZipFileOpened = true;
  std::optional<std::string> bytes;
  if (groupName.rfind("resources", 0) != 0) {
    const std::string downloaded = engine::Paths::PersistentDataPath() + "/" + groupName;
    std::string text;
    if (engine::Files::Exists(downloaded)) {
      if (engine::Files::ReadAllText(downloaded, text)) bytes = std::move(text);
      if (bytes) {
        AssetDatas::GetInstance().LoadAssetDataGroup(*bytes);
        return;
      }
    }
  }
  bytes = ReadBuiltinText(groupName);
  if (!bytes || bytes->empty()) return;
  AssetDatas::GetInstance().LoadAssetDataGroup(*bytes);
}

std::shared_ptr<IRes> ResMgr::GetRes(const std::string& assetName) const {
  return FindLowered(engine::Utf8::ToLower(assetName));
}

std::shared_ptr<IRes> ResMgr::FindLowered(const std::string& lowerName) const {
  auto it = mResDictionary.find(lowerName);
  return it == mResDictionary.end() ? nullptr : it->second;
}

std::shared_ptr<IRes> ResMgr::CreateRes(const std::string& assetName) {
  return CreateLowered(engine::Utf8::ToLower(assetName));
}

std::shared_ptr<IRes> ResMgr::CreateLowered(const std::string& name) {
  auto it = mResDictionary.find(name);
  if (it != mResDictionary.end()) return it->second;
  auto res = ResFactory::Create(name);
  if (!res) return nullptr;
  mResList.push_back(res);
  mResDictionary.emplace(name, res);
  return res;
}

// Clears the mark first, so a mark set while objects are being released survives for the next
// frame's sweep. An object whose ReleaseRes refuses stays registered until a later sweep tries it
// again.
void ResMgr::RemoveUnusedRes() {
  mIsResMapDirty = false;
  // Walks backwards so that erasing entry i moves only entries already visited.
  for (size_t i = mResList.size(); i-- > 0;) {
    // This copy keeps the object alive after its list entry goes, as its name is still needed for
    // the dictionary.
    auto res = mResList[i];
    if (res->RefCount() >= 1 || res->State() == ResState::Loading) continue;
    if (!res->ReleaseRes()) continue;
    mResList.erase(mResList.begin() + static_cast<std::ptrdiff_t>(i));
    mResDictionary.erase(res->AssetName());
  }
}

void ResMgr::PushIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) {
  if (!task) return;
  mIEnumeratorTaskStack.push_back(std::move(task));
  TryStartNextTask();
}

// Starts at most one task. That is enough, since it runs after each accepted push and each finish:
// with 8 running, a ninth task waits until a callback brings the count to 7. A task that did not
// call its callback would keep its slot.
void ResMgr::TryStartNextTask() {
  if (mIEnumeratorTaskStack.empty() || mCurrentCoroutineCount >= kMaxCoroutineCount) return;
  auto task = std::move(mIEnumeratorTaskStack.front());
  mIEnumeratorTaskStack.pop_front();
  // Counted before the start, because a routine that ends at once lowers the count again inside
  // StartRoutine.
  ++mCurrentCoroutineCount;
  engine::Handle<ResMgr> self(this);
  // The routine may finish at once (inside StartRoutine) and start the next task from its callback.
  StartRoutine(task->DoLoadAsync([self] {
    if (ResMgr* m = self.Get()) {
      --m->mCurrentCoroutineCount;
      m->TryStartNextTask();
    }
  }));
}

std::string ResMgr::GetDownloadPath() { return engine::Paths::PersistentDataPath() + "/DownLoad"; }

bool ResMgr::CheckNeedDownloading() {
  return engine::Files::Exists(GetDownloadPath() + "/" + std::string(DownloadLockFileName));
}

void ResMgr::CreatDownloadingTag() {
  engine::Files::CreateDirectory(GetDownloadPath());
  engine::Files::WriteAllText(GetDownloadPath() + "/" + std::string(DownloadLockFileName), "");
}

bool ResMgr::CheckNeedAddResource() {
  return engine::Files::Exists(engine::Paths::PersistentDataPath() + "/" + std::string(NeedAddResFileName));
}

void ResMgr::CreatNeedAddResTag() {
  if (CheckNeedAddResource()) return;
  engine::Files::WriteAllText(engine::Paths::PersistentDataPath() + "/" + std::string(NeedAddResFileName), "");
}

std::optional<VersionManifest> ResMgr::ReadVersionManifest(const std::string& file) {
  std::string text;
  if (!engine::Files::Exists(file) || !engine::Files::ReadAllText(file, text)) return std::nullopt;
  return ParseRecord<VersionManifest>(text, file);
}

std::optional<HotData> ResMgr::GetHotDataBy(VersionInfoType status) const {
  const std::string dir = status == VersionInfoType::DOING ? GetDownloadPath() : engine::Paths::PersistentDataPath();
  auto vm = ReadVersionManifest(dir + "/version.manifest");
  if (!vm || vm->hot.empty()) return std::nullopt;
  return ParseRecord<HotData>(vm->hot, "hot");
}

// With no manifest in the persistent folder, the NeedAddResFileName marker alone decides.
// Otherwise the package must be at least as new and name another versionManifestUrl: 12 against 12
// with different URLs gives true, 11 against 12 gives false.
bool ResMgr::CheckLockLoad(const std::optional<VersionManifest>& persistentVM) const {
  if (!mResVM) return false;
  if (!persistentVM) return CheckNeedAddResource();
  return VersionNumber(*mResVM) >= VersionNumber(*persistentVM) &&
         mResVM->versionManifestUrl != persistentVM->versionManifestUrl;
}

// More than a query: it refreshes mResVM and may write the downloading marker. A missing
// persistent manifest counts as a higher package, and so do equal versions with different URLs.
bool ResMgr::IsLocalVersionHigher() {
  auto persistentVM = ReadVersionManifest(engine::Paths::PersistentDataPath() + "/version.manifest");
  mResVM.reset();
  if (auto text = ReadBuiltinText("version")) mResVM = ParseRecord<VersionManifest>(*text, "version");
  if (!mResVM) return false;
  if (CheckLockLoad(persistentVM)) CreatDownloadingTag();
  if (!persistentVM) return true;
  const int32_t persistent = VersionNumber(*persistentVM), package = VersionNumber(*mResVM);
  if (persistent > package) return false;
  if (persistent < package) return true;
  return persistentVM->versionManifestUrl != mResVM->versionManifestUrl;
}

void ResMgr::CombineStreamingWithPersistent() {
  const std::string P = engine::Paths::PersistentDataPath();
  std::optional<ProjectManifest> packagePM;
  if (auto text = ReadBuiltinText("project")) packagePM = ProjectManifest::Parse(*text, "project");
  if (packagePM) {
    // Persistent copies of files the package carries are deleted, since LoadGroupData would
    // otherwise go on preferring the downloaded copy.
    for (const FileData& f : packagePM->DataList)
      if (engine::Files::Exists(P + "/" + f.Name)) engine::Files::Delete(P + "/" + f.Name);
  }
  std::string text;
  if (packagePM && engine::Files::Exists(P + "/project.manifest") && engine::Files::ReadAllText(P + "/project.manifest", text)) {
    if (auto persistentPM = ProjectManifest::Parse(text, "project.manifest")) {
      std::vector<FileData> kept;
      // An entry is kept only if the package lacks it and its file is on disk. With A and B in the
      // package and A, C and D recorded, where D has no file, the merged list is A, B, C.
      for (const FileData& f : persistentPM->DataList) {
        bool inPackage = false;
        for (const FileData& p : packagePM->DataList)
          if (p.Name == f.Name) inPackage = true;
        if (!inPackage && engine::Files::Exists(P + "/" + f.Name)) kept.push_back(f);
      }
      packagePM->DataList.insert(packagePM->DataList.end(), kept.begin(), kept.end());
    }
  }
  if (packagePM) engine::Files::WriteAllText(P + "/project.manifest", engine::json::ToJson(*packagePM));
  // Written last: until it is replaced, the next start still sees the old version and repeats the
  // merge.
  if (mResVM) engine::Files::WriteAllText(P + "/version.manifest", engine::json::ToJson(*mResVM));
}

void ResMgr::CheckResource() {
  if (GameConst::RES_TYPE != ResConstType::BASE) return;
  if (IsLocalVersionHigher()) {
    engine::Debug::Log("Merging the package's asset files with the downloaded ones");
    CombineStreamingWithPersistent();
  }
}

bool ResMgr::OpenReadStream(const std::string& absFilePath, std::string& out) const {
  if (absFilePath.find(".apk") != std::string::npos || !engine::Files::ReadAllBytes(absFilePath, out)) {
    engine::Debug::LogError("Can't Find File " + absFilePath);
    return false;
  }
  return true;
}
