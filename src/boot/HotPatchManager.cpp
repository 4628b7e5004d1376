/*
 * Brings the local game content up to the server's version. CheckVersion reads the local version
 * manifest, fetches the server's and compares them; DownLoad then fetches the project manifest,
 * lists the files that differ and queues those not yet in the download folder. Each finished
 * transfer comes back through DownloadCallback, which starts the next file, a further round for
 * the failed ones, or MoveFile once nothing is left. DownLoad needs the mServerVM that
 * CheckVersion stored, and its outcomes reach the caller through LoadOver by way of EndDownLoad.
 * The steps share their state in the manager's fields, and ResetData drops it.
 */
#include "boot/HotPatchManager.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "boot/DownLoadAsset.h"
#include "boot/HotPatchPath.h"
#include "boot/res/ResMgr.h"
#include "core/EventManager.h"
#include "core/MD5.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/app/Settings.h"
#include "engine/base/Time.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/Strings.h"
#include "platform/AnalyticInit.h"

namespace {

engine::Handle<HotPatchManager>& InstanceHandle() {
  static engine::Handle<HotPatchManager> h;  // weak: reads as null once the engine reset destroyed it
  return h;
}

template <class T>
std::optional<T> ParseRecord(const std::string& text, const std::string& what) {
  return engine::json::ParseRecord<T>(text, "[HotPatchManager] " + what);
}

std::optional<std::string> ReadBuiltinText(const std::string& name) { return engine::Assets::ReadTextOnce(name); }

// A missing file and one that cannot be read both give nothing; an empty file gives an empty text,
// which is left to the parser to judge.
std::optional<std::string> ReadFile(const std::string& path) {
  std::string text;
  if (!engine::Files::Exists(path) || !engine::Files::ReadAllText(path, text)) return std::nullopt;
  return text;
}

// Tests for a prefix: rfind with position 0 can match only at the start. The comparison is
// case-sensitive, so an address with an upper-case scheme is refused.
bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// File names are joined on with their own leading slash, so the base must not end in one: "a/b//"
// becomes "a/b". A text of slashes alone becomes empty.
std::string Trimmed(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// This is wall-clock time, so a clock set back during a step gives a negative duration, which
// LogEvent leaves out.
int64_t NowMillis() { return engine::Clock::UnixMillis(); }

}  // namespace

// The object outlives scene changes, so an update can go on across them. The download folder is
// created here because ComputeDownload asks for the free space of that path, and the query fails
// on a path that does not exist.
HotPatchManager& HotPatchManager::Instance() {
  if (HotPatchManager* m = Existing()) return *m;
  auto& go = engine::GameObject::Create("HotPatchManager");
  engine::DontDestroyOnLoad(go);
  HotPatchManager& m = go.AddComponent<HotPatchManager>();
  InstanceHandle() = engine::Handle<HotPatchManager>(&m);
  m.mDownLoadPath = engine::Paths::DownloadPath();
  engine::Files::CreateDirectory(m.mDownLoadPath);
  return m;
}

HotPatchManager* HotPatchManager::Existing() { return InstanceHandle().Get(); }

// Stops what is waiting, failed or running. LoadOver is not called, so whoever waits for an update
// gets no answer from a destroyed manager.
void HotPatchManager::OnDestroy() {
  ClearDownloadList(mAwaitDownLoadList);
  ClearDownloadList(mLoserDownLoadList);
  for (auto& [name, item] : mAlreadyDownDic) item->Destory();
  mAlreadyDownDic.clear();
}

// ---- manifests

std::optional<int32_t> HotPatchManager::VersionNumber(const VersionManifest& vm) {
  int32_t v = 0;
  if (!engine::Strings::TryParse(vm.Versions, v)) return std::nullopt;
  return v;
}

// Refusing a non-integer version here is what lets ReadVM and CheckVersion dereference
// VersionNumber without testing it. Every version manifest they store must come through this
// method.
std::optional<VersionManifest> HotPatchManager::ParseVersionManifest(const std::string& text, const std::string& what) {
  auto vm = ParseRecord<VersionManifest>(text, what);
  if (vm && !VersionNumber(*vm)) {
    engine::Debug::LogError("[HotPatchManager] " + what + ": \"Versions\" is not an integer: " + vm->Versions);
    return std::nullopt;
  }
  return vm;
}

uint64_t HotPatchManager::MaxUpdateBytes() {
  const int64_t set = engine::Settings::GetInt64("hot_update_max_bytes", static_cast<int64_t>(kDefaultMaxUpdateBytes));
  return set > 0 ? static_cast<uint64_t>(set) : kDefaultMaxUpdateBytes;
}

// Adds the float's possible rounding error, rounds up and adds one more byte. For 1 KiB that is
// 1024 + 0.0001, rounded up to 1025, then 1026; for 0 it is 1. The size must be finite and not
// negative, as ParseProjectManifest ensures, because the cast to an unsigned integer is undefined
// otherwise.
uint64_t HotPatchManager::DeclaredBytesLimit(float sizeKiB) {
  const double bytes = static_cast<double>(sizeKiB) * 1024.0;
  // A float keeps 24 bits: the declared size is within one part in 2^23 of the real one.
  return static_cast<uint64_t>(std::ceil(bytes + bytes / 8388608.0)) + 1;
}

std::optional<ProjectManifest> HotPatchManager::ParseProjectManifest(const std::string& text, const std::string& what) {
  // The sizes are read from the text itself, before any of them becomes a float or an integer.
  engine::json::Value raw;
  // This pass judges sizes only. Text that is not a JSON object, has no DataList array, or has
  // entries without a Size goes on to ProjectManifest::Parse below.
  if (engine::json::TryParseQuiet(text, raw) && raw.is_object()) {
    // The limit is turned into KiB, the unit of the manifest: the default bound gives 524288. It
    // applies to each file by itself here; ComputeDownload checks the sum.
    const double maxKiB = static_cast<double>(MaxUpdateBytes()) / 1024.0;
    const auto list = raw.find("DataList");
    if (list != raw.end() && list->is_array()) {
      for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        const auto size = entry.find("Size");
        if (size == entry.end()) continue;
        // A size that is not a number becomes NaN, so the single range test below refuses it
        // together with infinite, negative and too large ones.
        const double kib = size->is_number() ? size->get<double>() : std::numeric_limits<double>::quiet_NaN();
        if (!std::isfinite(kib) || kib < 0 || kib > maxKiB) {
          const auto name = entry.find("Name");
          engine::Debug::LogError("[HotPatchManager] " + what + ": bad entry \"" +
                                  (name != entry.end() && name->is_string() ? name->get<std::string>() : std::string()) +
                                  "\" (size " + engine::json::Dump(*size) + " KiB; at most " +
                                  std::to_string(MaxUpdateBytes()) + " bytes)");
          // One bad entry refuses the whole manifest, so no update runs with part of its files
          // left out.
          return std::nullopt;
        }
      }
    }
  }
  return ProjectManifest::Parse(text, "[HotPatchManager] " + what);
}

// Chooses the manifest that stands for the installed content and records in mPersistentNewest
// where it came from; ReadPM relies on that flag. Without a readable package manifest the
// persistent one is not taken either.
void HotPatchManager::ReadVM() {
  engine::Debug::Log("[HotPatchManager] ReadVM");
  const std::string P = engine::Paths::PersistentDataPath();
  std::optional<VersionManifest> persistent;
  if (auto text = ReadFile(P + "/" + kVersionManifest)) persistent = ParseVersionManifest(*text, kVersionManifest);
  std::optional<VersionManifest> package;
  if (auto text = ReadBuiltinText("version")) package = ParseVersionManifest(*text, "version");
  if (!package) {
    engine::Debug::LogWarning("[HotPatchManager] no update file found (the package has no version manifest)");
    return;
  }
  // The persistent copy must be at least as new in both values. With equal NameVersion, Versions
  // 12 beats a packaged 10, and 10 against 10 also picks the persistent copy; with a lower
  // NameVersion the package wins even against a higher Versions.
  if (persistent && persistent->NameVersion >= package->NameVersion && *VersionNumber(*persistent) >= *VersionNumber(*package)) {
    mPackedVM = persistent;
    mPersistentNewest = true;
  } else {
    mPackedVM = package;
    mPersistentNewest = false;
  }
  mResVersions = mPackedVM->Versions;
}

// Must run after ReadVM, whose flag says whether the persistent folder is current. If the
// persistent project manifest is missing or refused, the package's is used, and files are then
// compared with the package's digests.
void HotPatchManager::ReadPM() {
  mPackedPM.reset();
  const std::string file = engine::Paths::PersistentDataPath() + "/" + kProjectManifest;
  if (mPersistentNewest) {
    if (auto text = ReadFile(file)) mPackedPM = ParseProjectManifest(*text, kProjectManifest);
  }
  if (!mPackedPM) {
    if (auto text = ReadBuiltinText("project")) mPackedPM = ParseProjectManifest(*text, "project");
  }
  if (!mPackedPM) engine::Debug::LogError("[HotPatchManager] no local project manifest");
}

std::string HotPatchManager::VersionManifestUrl(const VersionManifest& vm) const {
  // The override points a build at another asset server (or port) whatever its manifests name.
  const std::string override = engine::Settings::GetString("manifest_url_override");
  if (!override.empty()) return Trimmed(override);
  // A manifest built without an address checks the configured asset server.
  if (vm.versionManifestUrl.empty()) return Trimmed(engine::Settings::GetString("manifest_url"));
  return Trimmed(vm.versionManifestUrl);
}

// The file name carries its leading slash and is joined to both the address and the download
// folder. The result arrives later, through the callback.
void HotPatchManager::ServerManifest(const std::string& url, const std::string& fileName, ManifestCallBack callBack,
                                     int timeout) {
  const std::string target = mDownLoadPath + fileName;
  engine::Debug::Log("[HotPatchManager] fetch " + url + fileName);
  auto request = engine::net::WebRequest::Get(url + fileName);
  request->SetTimeout(timeout);
  // The manager may be destroyed while the request runs. The handle then reads as null and the
  // callback is skipped, which is why callbacks passed in from this class can capture a plain
  // this.
  engine::Handle<HotPatchManager> self(this);
  request->Send([self, target, callBack](engine::net::WebRequest& r) {
    if (!self.Get()) return;
    bool error = false;
    if (r.IsHttpError() || r.IsNetworkError()) {
      error = true;
      engine::Debug::LogWarning("[HotPatchManager] manifest fetch failed: " + r.Error());
    } else {
      engine::Files::CreateDirectory(std::filesystem::path(target).parent_path().string());
      const auto& body = r.Data();
      engine::Files::WriteAllBytes(target, std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
      if (!engine::Files::Exists(target)) {
        error = true;
        engine::Debug::LogError("[HotPatchManager] manifest not written: " + target);
      }
    }
    // The path is passed on failure too, and a file from an earlier fetch may still be there, so a
    // caller must look at the error flag before reading it.
    if (callBack) callBack(error, target);
  });
}

// Step 1 is the version check, 2 the project manifest and 3 the files. The server version is added
// only once a server manifest is held, so the start event of a check that follows ResetData goes
// out without it.
void HotPatchManager::LogEvent(const std::string& eventName, int step, int from, int64_t dur,
                               std::optional<int32_t> loacalVersion) {
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  p["g_update_step"] = step;
  if (from >= 0) p["g_update_from"] = from;
  if (dur >= 0) p["g_update_dur"] = static_cast<int32_t>(dur);
  if (loacalVersion) p["g_update_loacal_version"] = *loacalVersion;
  if (mServerVM) {
    if (auto v = VersionNumber(*mServerVM)) p["g_update_version"] = *v;
  }
  const std::string params = engine::json::Dump(p);
  engine::Debug::Log("[HotPatchManager] OnEvent:[" + eventName + "]:" + params);
  AnalyticInit::OnEvent(eventName, params);
}

// A false answer covers both "no newer version" and every failure, and the caller cannot tell them
// apart; the log can.
void HotPatchManager::CheckVersion(HotCallBack hotCallBack, int from, int timeout) {
  if (!hotCallBack) return;
  ReadVM();
  if (!mPackedVM) {
    hotCallBack(false);
    return;
  }
  fromType = from;
  LogEvent("g_update_start", 1, from, -1, std::nullopt);
  const int64_t start = NowMillis();
  const std::string url = VersionManifestUrl(*mPackedVM);
  ServerManifest(url, std::string("/") + kVersionManifest,
                 [this, hotCallBack, start](bool error, const std::string& path) {
                   if (error) {
                     engine::Debug::LogWarning("[HotPatchManager] the server version manifest could not be fetched");
                     hotCallBack(false);
                     return;
                   }
                   std::optional<VersionManifest> server;
                   if (auto text = ReadFile(path)) server = ParseVersionManifest(*text, "server version.manifest");
                   if (!server) {
                     // The unreadable copy is deleted so that it does not stay in the download
                     // folder, from which MoveFile installs the manifests.
                     engine::Files::Delete(path);
                     engine::Debug::LogWarning("[HotPatchManager] the server version manifest is unreadable");
                     hotCallBack(false);
                     return;
                   }
                   mServerVM = server;
                   if (!mPackedVM) {  // reset while the fetch ran
                     hotCallBack(false);
                     return;
                   }
                   const int32_t local = *VersionNumber(*mPackedVM), remote = *VersionNumber(*mServerVM);
                   engine::Debug::Log("[HotPatchManager] local version " + std::to_string(local) + ", server version " +
                                      std::to_string(remote));
                   LogEvent("g_update_finish", 1, fromType, NowMillis() - start, local);
                   // Only a higher server number counts: 10 against 12 gives true, while 12
                   // against 12 or 12 against 10 gives false, so content is never taken back to an
                   // older version.
                   hotCallBack(local < remote);
                 },
                 timeout);
}

// Chains CheckVersion and DownLoad from a clean state, and announces the start and the success of
// the download as events.
void HotPatchManager::ManualDownload(HotCallBack callBack) {
  if (mManualDownloading) {
    engine::Debug::LogWarning("[HotPatchManager] a manual update is already running");
    callBack(false);
    return;
  }
  ResetData();
  // Has to come after ResetData, which clears this flag. While it is set, a second manual update
  // is refused and ResetVersionFile does nothing.
  mManualDownloading = true;
  CheckVersion(HotCallBack::Owned(this, "manual-check",
                                  [this, callBack](bool due) {
                                    if (!due) {
                                      mManualDownloading = false;
                                      callBack(false);
                                      return;
                                    }
                                    Orv::EventManager::Instance().DispatchEvent(UserEventType::BACK_HOT_DOWNLOAD);
                                    DownLoad(HotCallBack::Owned(this, "manual-download",
                                                                [this, callBack](bool ok) {
                                                                  if (ok)
                                                                    Orv::EventManager::Instance().DispatchEvent(
                                                                        UserEventType::BACK_HOT_DOWNLOAD_SUCCEED);
                                                                  callBack(ok);
                                                                  // Cleared only after the callback, so inside it
                                                                  // IsManualDownloading() is still true and a new
                                                                  // ManualDownload is refused. When no update is due
                                                                  // the flag is cleared before the callback instead.
                                                                  mManualDownloading = false;
                                                                }),
                                             2);
                                  }),
               2, kManualCheckTimeout);
}

// With the persistent copy gone, the next ReadVM falls back to the package's manifest and the
// server is compared with that version. MoveFile writes this same file, hence the guard for a
// running manual update.
void HotPatchManager::ResetVersionFile() {
  if (mManualDownloading) return;
  engine::Files::Delete(engine::Paths::PersistentDataPath() + "/" + kVersionManifest);
}

// Abandons an update without calling LoadOver. A transfer that still reports afterwards is no
// longer in mAlreadyDownDic, and DownloadCallback ignores it. Files in the download folder stay,
// so a later update can reuse them.
void HotPatchManager::ResetData() {
  mPersistentNewest = false;
  mManualDownloading = false;
  mPackedPM.reset();
  mPackedVM.reset();
  mServerPM.reset();
  mServerVM.reset();
  mDownLoadList.clear();
  mDownLoadDic.clear();
  for (auto& [name, item] : mAlreadyDownDic) item->Destory();
  mAlreadyDownDic.clear();
  ClearDownloadList(mAwaitDownLoadList);
  ClearDownloadList(mLoserDownLoadList);
  mTryDownCount = 0;
  LoadFileCount = 0;
  LoadOver = {};
  LoadSumSize = 0;
  EndSumSize = 0;
}

// ---- downloads

void HotPatchManager::ClearDownloadList(std::vector<std::shared_ptr<DownLoadItem>>& list) {
  for (auto& item : list) item->Destory();
  list.clear();
}

// LoadOver is copied before the call because a new DownLoad or a ResetData inside the callback
// would replace the function while it runs. It stays set afterwards, and ReTryDownload depends on
// that to report its result to the same caller.
void HotPatchManager::EndDownLoad(bool ok) {
  IsStartDownload = false;
  HotCallBack done = LoadOver;  // the callback may start another update
  done(ok);
}

void HotPatchManager::DownLoad(HotCallBack hotCallBack, int from) {
  if (!hotCallBack) return;
  if (!mAlreadyDownDic.empty()) {
    engine::Debug::LogWarning("[HotPatchManager] an update is already downloading");
    hotCallBack(false);
    return;
  }
  IsStartDownload = true;
  // Stored before any of the checks below, since each of them reports its failure through
  // EndDownLoad.
  LoadOver = hotCallBack;
  mTryDownCount = 0;
  EndSumSize = 0;
  ReadPM();
  if (!mPackedPM || !mServerVM) {
    if (!mServerVM) engine::Debug::LogError("[HotPatchManager] DownLoad without a version check");
    EndDownLoad(false);
    return;
  }
  if (!IsWebAddress(mServerVM->projectManifestUrl)) {
    engine::Debug::LogError("[HotPatchManager] the server version manifest names no web address for its files");
    EndDownLoad(false);
    return;
  }
  fromType = from;
  LogEvent("g_update_start", 2, from, -1, std::nullopt);
  const int64_t start = NowMillis();
  ServerManifest(Trimmed(mServerVM->projectManifestUrl), std::string("/") + kProjectManifest,
                 [this, start](bool error, const std::string& path) {
                   if (error) {
                     EndDownLoad(false);
                     return;
                   }
                   LogEvent("g_update_finish", 2, fromType, NowMillis() - start, std::nullopt);
                   mServerPM.reset();
                   if (auto text = ReadFile(path)) mServerPM = ParseProjectManifest(*text, "server project.manifest");
                   // The manifest must be parsed before ComputeDownload, which dereferences it.
                   // Either failure ends the update before a single content file is requested.
                   if (!mServerPM || !ComputeDownload()) {
                     engine::Debug::LogError("[HotPatchManager] the server project manifest is refused; the update stops");
                     DropFetchedManifests();
                     mServerPM.reset();
                     EndDownLoad(false);
                     return;
                   }
                   if (mDownLoadList.empty()) {
                     engine::Debug::Log("[HotPatchManager] the files are the same but the version differs");
                     // MoveFile is still needed with no files to move: it installs the new
                     // manifests, without which the next check would find the same update due
                     // again.
                     MoveFile();
                     return;
                   }
                   CheckDownload();
                   // Every differing file is already in the download folder with the right digest,
                   // as after an interrupted run, so only the installation is left.
                   if (mAwaitDownLoadList.empty()) {
                     MoveFile();
                     return;
                   }
                   StartDownload();
                 },
                 kProjectManifestTimeout);
}

void HotPatchManager::DropFetchedManifests() {
  for (const char* manifest : {kProjectManifest, kVersionManifest}) engine::Files::Delete(mDownLoadPath + "/" + manifest);
}

// A file is wanted unless the local manifest has the same name with the same digest. With a:1 and
// b:2 local and a:1, b:3 and c:4 on the server, b and c are listed. Sizes are summed twice: in KiB
// for the progress display and in bytes, as a double, for the limits.
bool HotPatchManager::ComputeDownload() {
  LoadSumSize = 0;
  mDownLoadDic.clear();
  mDownLoadList.clear();
  const std::string P = engine::Paths::PersistentDataPath();
  std::set<std::string> seen;
  double wantedBytes = 0;
  for (const FileData& f : mServerPM->DataList) {
    // Both folders are tested up front because the same name is later used to save the download
    // and to install it.
    if (!HotPatchPath::Resolve(mDownLoadPath, f.Name) || !HotPatchPath::Resolve(P, f.Name)) return false;
    // Names must be unique because mDownLoadDic is keyed by them: a second entry would replace the
    // first, and the digest checked would depend on the order. Entries that match the local files
    // count here too.
    if (!seen.insert(f.Name).second) {
      engine::Debug::LogError("[HotPatchManager] the server project manifest lists \"" + f.Name + "\" twice");
      return false;
    }
    bool same = false;
    for (const FileData& local : mPackedPM->DataList)
      if (local.Name == f.Name && local.Md5 == f.Md5) same = true;
    if (same) continue;
    mDownLoadList.push_back(f);
    mDownLoadDic[f.Name] = f;
    LoadSumSize += f.Size;
    wantedBytes += static_cast<double>(f.Size) * 1024.0;
  }
  LoadFileCount = static_cast<int>(mDownLoadList.size());
  // Files that pass one by one can still be too much together: with the default bound of 512 MiB,
  // two files of 300 MiB parse but are refused here.
  if (wantedBytes > static_cast<double>(MaxUpdateBytes())) {
    engine::Debug::LogError("[HotPatchManager] the update would fetch " + std::to_string(static_cast<uint64_t>(wantedBytes)) +
                            " bytes, more than the bound of " + std::to_string(MaxUpdateBytes()));
    return false;
  }
  std::error_code ec;
  // The error_code form reports a failure instead of throwing. Unknown free space is treated as a
  // reason to stop.
  const auto space = std::filesystem::space(mDownLoadPath, ec);
  if (ec) {
    engine::Debug::LogError("[HotPatchManager] the free space of " + mDownLoadPath + " is unknown: " + ec.message());
    return false;
  }
  // The sum covers every differing file, including those an earlier run already left in the
  // download folder, since CheckDownload sorts them out only later.
  if (wantedBytes > static_cast<double>(space.available)) {
    engine::Debug::LogError("[HotPatchManager] the update would fetch " + std::to_string(static_cast<uint64_t>(wantedBytes)) +
                            " bytes; the disk of " + mDownLoadPath + " has " + std::to_string(space.available) + " free");
    return false;
  }
  return true;
}

// This is how an interrupted update resumes: a file already saved is trusted by its digest, not by
// its presence, and anything else is queued again.
void HotPatchManager::CheckDownload() {
  mAwaitDownLoadList.clear();
  const int32_t version = VersionNumber(*mServerVM).value_or(-1);
  for (const FileData& f : mDownLoadList) {
    const std::string saved = mDownLoadPath + "/" + f.Name;
    if (engine::Files::Exists(saved) && Orv::MD5::BuildFileMd5(saved).value_or("") == f.Md5) {
      // Counting the present files here lets the progress of a resumed update start where the
      // earlier one got to.
      EndSumSize += f.Size;
      continue;
    }
    auto item = std::make_shared<DownLoadAsset>(Trimmed(mServerVM->projectManifestUrl), f.Name, mDownLoadPath);
    item->m_Version = version;
    item->m_FormType = fromType;
    // The two limits have different units: m_FileLength is in whole KiB and m_MaxBytes in bytes. A
    // size of 1.5 gives 1 and 1538.
    item->m_FileLength = static_cast<int64_t>(std::floor(f.Size));  // in range: checked when parsed
    item->m_MaxBytes = DeclaredBytesLimit(f.Size);
    mAwaitDownLoadList.push_back(std::move(item));
  }
}

// Runs one round over the waiting list, and mTryDownCount counts rounds, not files. Only the first
// mMaxCoroutineCount items start here; DownloadCallback starts the others as places become free.
void HotPatchManager::StartDownload() {
  LogEvent("g_update_start", 3, fromType, -1, std::nullopt);
  startTimeStamp = NowMillis();
  ++mTryDownCount;
  engine::Debug::Log("[HotPatchManager] download attempt " + std::to_string(mTryDownCount));
  mAlreadyDownDic.clear();
  for (int i = 0; i < mMaxCoroutineCount && !mAwaitDownLoadList.empty(); ++i) {
    auto item = mAwaitDownLoadList.front();
    mAwaitDownLoadList.erase(mAwaitDownLoadList.begin());
    StartItem(std::move(item));
  }
}

void HotPatchManager::StartItem(std::shared_ptr<DownLoadItem> item) {
  // Registered before the transfer starts, because DownloadCallback ignores an item it does not
  // find here.
  mAlreadyDownDic[item->m_FileName] = item;
  item->Download(DownLoadItem::DoneCallback::Owned(this, "download-file", [this](DownLoadItem& done) { DownloadCallback(done); }));
}

void HotPatchManager::DownloadCallback(DownLoadItem& doneItem) {
  auto* running = mAlreadyDownDic.get(doneItem.m_FileName);
  // The pointer is compared as well as the name, since after a reset a new item for the same file
  // may be running under that name.
  if (!running || running->get() != &doneItem) return;  // dropped by a reset
  // This copy keeps the item alive when its entry is erased below; the pointer into the dictionary
  // must not be used after that.
  std::shared_ptr<DownLoadItem> item = *running;
  const FileData* entry = mDownLoadDic.get(item->m_FileName);
  bool good = false;
  // Success is decided by the digest of the file on disk, whatever the transfer itself reported.
  if (entry && engine::Files::Exists(item->m_SaveFilePath)) good = Orv::MD5::BuildFileMd5(item->m_SaveFilePath).value_or("") == entry->Md5;
  if (good) {
    EndSumSize += entry->Size;
    engine::Debug::Log("[HotPatchManager] file ok: " + item->m_FileName);
  } else {
    // A failed item is kept and not destroyed, because the next round calls Download on the same
    // object.
    mLoserDownLoadList.push_back(item);
    engine::Debug::LogWarning("[HotPatchManager] file failed: " + item->m_FileName);
  }
  mAlreadyDownDic.erase(item->m_FileName);
  if (good) item->Destory();

  // One finished file, good or bad, starts one waiting file, so the number of running transfers
  // stays level until the queue is empty.
  if (!mAwaitDownLoadList.empty()) {
    auto next = mAwaitDownLoadList.front();
    mAwaitDownLoadList.erase(mAwaitDownLoadList.begin());
    StartItem(std::move(next));
    return;
  }
  // With several transfers at once, only the last to finish goes on to decide the outcome of the
  // round.
  if (!mAlreadyDownDic.empty()) return;
  if (mLoserDownLoadList.empty()) {
    IsStartDownload = false;
    engine::Debug::Log("[HotPatchManager] every file downloaded");
    LogEvent("g_update_finish", 3, fromType, NowMillis() - startTimeStamp, std::nullopt);
    startTimeStamp = 0;
    MoveFile();
  } else if (mTryDownCount > DOWNLOADCOUNT - 1) {
    engine::Debug::LogWarning("[HotPatchManager] the update failed after " + std::to_string(mTryDownCount) + " attempts");
    // The callback runs while the failed items are still listed, so ReTryDownload can take them up
    // from inside it. Once they are cleared on the next line it returns false.
    EndDownLoad(false);
    ClearDownloadList(mLoserDownLoadList);
  } else {
    ReTryDownloadLogic();
  }
}

void HotPatchManager::ReTryDownloadLogic() {
  for (auto& item : mLoserDownLoadList) mAwaitDownLoadList.push_back(item);
  mLoserDownLoadList.clear();
  StartDownload();
}

// Setting the count back to 0 gives the failed files five more rounds. Files that already passed
// are not fetched again, and their share stays in EndSumSize.
bool HotPatchManager::ReTryDownload() {
  if (mLoserDownLoadList.empty()) return false;
  IsStartDownload = true;
  mTryDownCount = 0;
  ReTryDownloadLogic();
  return true;
}

// Works in four stages: check all downloads, copy them, copy the manifests, then delete the
// downloaded copies. A failure in the first three leaves the downloads and the lock where they
// are.
void HotPatchManager::MoveFile() {
  engine::Debug::Log("[HotPatchManager] moving the update into place");
  const std::string P = engine::Paths::PersistentDataPath();
  auto fail = [this](const std::string& why) {
    engine::Debug::LogError("[HotPatchManager] the update is not installed: " + why);
    EndDownLoad(false);
  };
  // Every file is checked before the first one is copied, so a bad file leaves the installed set as it was.
  struct Move {
    std::string from, to, md5;
  };
  std::vector<Move> moves;
  for (const FileData& f : mDownLoadList) {
    auto from = HotPatchPath::Resolve(mDownLoadPath, f.Name);
    auto to = HotPatchPath::Resolve(P, f.Name);
    if (!from || !to) return fail("refused file name " + f.Name);
    if (Orv::MD5::BuildFileMd5(*from).value_or("") != f.Md5) return fail("wrong digest of " + f.Name);
    moves.push_back({*from, *to, f.Md5});
  }
  for (const Move& m : moves) {
    engine::Files::CreateDirectory(std::filesystem::path(m.to).parent_path().string());
    // The digest is taken again from the installed copy, so a copy that was cut short or damaged
    // counts as a failure.
    if (!engine::Files::Copy(m.from, m.to, true) || Orv::MD5::BuildFileMd5(m.to).value_or("") != m.md5)
      return fail("could not put " + m.to + " in place");
    engine::Debug::Log("[HotPatchManager] in place: " + m.to);
  }
  // The manifests follow the files, and the version manifest comes last: ReadVM compares its
  // number, so an installation that stops earlier still shows the old version and the update stays
  // due.
  for (const char* manifest : {kProjectManifest, kVersionManifest}) {
    const std::string from = mDownLoadPath + "/" + manifest;
    if (!engine::Files::Exists(from) || !engine::Files::Copy(from, P + "/" + manifest, true))
      return fail(std::string("could not put ") + manifest + " in place");
  }
  // Only now are the downloaded copies and the lock dropped: until here a new start resumes.
  for (const Move& m : moves) engine::Files::Delete(m.from);
  for (const char* manifest : {kProjectManifest, kVersionManifest}) engine::Files::Delete(mDownLoadPath + "/" + manifest);
  engine::Files::Delete(mDownLoadPath + "/" + std::string(ResMgr::DownloadLockFileName));
  engine::Debug::Log("[HotPatchManager] update installed");
  // The result is only logged; it does not change the success reported below.
  const bool complete = StaticDataManager::GetInstance().IsLoadFinish(true);
  engine::Debug::Log(std::string("[HotPatchManager] installation complete: ") + (complete ? "True" : "False"));
  mResVersions = mServerVM ? mServerVM->Versions : mResVersions;
  EndDownLoad(true);
  StaticDataManager::GetInstance().ResetLoadCheck();
}

// A running transfer counts with what it has received so far. When it ends, its full size replaces
// that if the digest is right, and nothing does if it failed, so the sum can fall: 100 done and 30
// running is 130, then 100 after a failure.
float HotPatchManager::GetEndSumSize() const {
  float sum = EndSumSize;
  for (const auto& [name, item] : mAlreadyDownDic) sum += static_cast<float>(item->GetCurLength());
  return sum;
}

// With 130 of 400 KiB the result is 0.325. The total is 0 from ResetData until ComputeDownload has
// run, so NaN is the normal answer during the version check and the manifest fetch, and a caller
// has to handle it.
float HotPatchManager::GetHotUpdateDownLoadData() const {
  if (!mManualDownloading) return -1.0f;
  if (LoadSumSize == 0) return std::numeric_limits<float>::quiet_NaN();
  return GetEndSumSize() / LoadSumSize;
}
