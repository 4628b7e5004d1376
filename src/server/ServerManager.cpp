#include "server/ServerManager.h"

#include "core/CallTrace.h"
#include "core/TimeManager.h"
#include "engine/base/Singleton.h"

ServerManager& ServerManager::Instance() { return engine::Singleton<ServerManager>::Instance(); }

void ServerManager::UpdateDataToServer(const std::string& key, const std::string& dataJson, bool immediately) {
  Orv::CallTrace::Record("ServerManager.UpdateDataToServer(" + key + "," + dataJson + ")");
  if (!canUpload || isAdoptingServerSave) return;
  ++archiveId;
  localMirror.insert_or_assign(key, dataJson);
  UploadEntry e;
  e.archiveId = archiveId;
  e.key = key;
  e.kind = key == "items" ? DataKind::Merge : DataKind::Replace;
  e.time = Orv::TimeManager::GetTimeStamp(true);
  e.data = dataJson;
  e.dataJson = "{\"" + key + "\":" + dataJson + "}";
  uploadQueue.push_back(std::move(e));
  if (immediately || static_cast<int>(uploadQueue.size()) >= kMaxQueue) ++sendRequests;
}

void ServerManager::SaveServerItem(const std::string& key, const std::string& value) {
  Orv::CallTrace::Record("ServerManager.SaveServerItem(" + key + "," + value + ")");
  if (!canUpload || isAdoptingServerSave) return;
  if (!prefs) prefs.emplace();
  prefs->insert_or_assign(key, value);
  prefsChanged = true;
}

std::optional<std::string> ServerManager::GetServerItem(const std::string& key) const {
  if (!prefs) return std::nullopt;
  const std::string* v = prefs->get(key);
  if (!v) return std::nullopt;
  return *v;
}

std::vector<ServerManager::UploadEntry> ServerManager::EntriesOf(const std::string& key) const {
  std::vector<UploadEntry> out;
  for (const auto& e : uploadQueue)
    if (e.key == key) out.push_back(e);
  return out;
}

void ServerManager::Init() { Orv::CallTrace::Record("ServerManager.Init"); }
void ServerManager::InitServerData() { Orv::CallTrace::Record("ServerManager.InitServerData"); }
void ServerManager::InitModelOver() {
  Orv::CallTrace::Record("ServerManager.InitModelOver");
  isModelReady = true;
}
void ServerManager::LoginGameGetUserID() { Orv::CallTrace::Record("ServerManager.LoginGameGetUserID"); }
void ServerManager::GetGameNotice() { Orv::CallTrace::Record("ServerManager.GetGameNotice"); }

void ServerManager::LoginGameGetServerData() { Orv::CallTrace::Record("ServerManager.LoginGameGetServerData"); }

void ServerManager::SyncServerDataByLoadingView() {
  Orv::CallTrace::Record("ServerManager.SyncServerDataByLoadingView");
}

void ServerManager::Update(float) {
  if (!isModelReady) return;
  // Only the first working frame is traced: the trace must not grow with every frame of a long run.
  if (workingUpdates++ == 0) Orv::CallTrace::Record("ServerManager.Update");
}
