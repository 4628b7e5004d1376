#include "server/ServerModel.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "server/ServerKey.h"
#include "server/ServerManager.h"

namespace {
using Json = nlohmann::ordered_json;

template <class T>
void Take(const Json& obj, const char* key, T& field) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) field = it->get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) field = it->get<std::string>();
  } else {
    if (it->is_number_integer()) field = it->get<T>();
  }
}

int64_t MirrorMaxId(const std::vector<ServerVO>& mirror) {
  int64_t id = 0;
  for (const auto& e : mirror) id = std::max(id, e.id);
  return id;
}
}  // namespace

std::string ServerModel::RecordText(const ServerDataVO& vo) {
  Json j{{"ArchiveID", vo.ArchiveID},       {"Commit", vo.Commit},         {"Token", vo.Token},
         {"TimeDifference", vo.TimeDifference}, {"OnLineDay", vo.OnLineDay},  {"SignDay", vo.SignDay},
         {"SignTime", vo.SignTime},         {"LastTaskId", vo.LastTaskId}, {"IsShowSign", vo.IsShowSign},
         {"ServerPrefsChange", vo.ServerPrefsChange}, {"firstBind", vo.firstBind}};
  return engine::json::Dump(j);
}

void ServerModel::InitModel() {
  serverDataVO = ServerDataVO{};
  if (auto text = GetItem(SERVER_VO_KEY); text && !text->empty()) {
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_object()) {
      Take(j, "ArchiveID", serverDataVO.ArchiveID);
      Take(j, "Commit", serverDataVO.Commit);
      Take(j, "Token", serverDataVO.Token);
      Take(j, "TimeDifference", serverDataVO.TimeDifference);
      Take(j, "OnLineDay", serverDataVO.OnLineDay);
      Take(j, "SignDay", serverDataVO.SignDay);
      Take(j, "SignTime", serverDataVO.SignTime);
      Take(j, "LastTaskId", serverDataVO.LastTaskId);
      Take(j, "IsShowSign", serverDataVO.IsShowSign);
      Take(j, "ServerPrefsChange", serverDataVO.ServerPrefsChange);
      Take(j, "firstBind", serverDataVO.firstBind);
    } else {
      engine::Debug::LogError("ServerModel: the stored server record is not readable; a new one is used");
    }
  }
  m_LastSyncID = 0;
  if (auto text = GetItem(SERVER_LASTSYNCID_KEY); text && !text->empty()) {
    try {
      m_LastSyncID = std::stoll(*text);
    } catch (...) {
      engine::Debug::LogError("ServerModel: the stored last sent id is not a number: " + *text);
    }
  }
  syncVo = SyncServerVo{};
  if (auto text = GetItem(SYNC_SERVER_DATA_VO); text && !text->empty()) {
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_object()) {
      Take(j, "SyncArchiveID", syncVo.SyncArchiveID);
      Take(j, "Finish", syncVo.Finish);
    }
  }
}

void ServerModel::InitUploadData(std::vector<ServerVO>& queue) {
  auto marker = GetItem(SERVER_UPLOAD_DATA_SAVEMODEL_KEY);
  isNewUploadSave = marker && *marker == "True";
  auto text = GetItem(SERVER_UPLOAD_DATA_KEY);
  if (!text || text->empty()) return;
  auto list = isNewUploadSave ? ServerVOText::Read(*text) : ServerVOText::ReadOlderQueue(*text);
  if (!list) {
    engine::Debug::LogError("ServerModel: the stored upload queue is not readable; it is left empty");
    return;
  }
  if (list->empty()) return;
  UploadDataList = *list;
  queue = std::move(*list);
}

void ServerModel::InitGameData() {
  auto marker = GetItem(SERVER_GAME_DATA_SAVEMODEL_KEY);
  isNewGameDataSave = marker && *marker == "True";
  auto text = GetItem(SERVER_GAME_DATA_KEY);
  if (!text || text->empty()) return;
  if (isNewGameDataSave) {
    auto list = ServerVOText::Read(*text);
    if (!list) {
      engine::Debug::LogError("ServerModel: the stored mirror is not readable; the record keeps its mirror");
      return;
    }
    serverDataVO.ServerVos = std::move(*list);
  } else {
    serverDataVO.ServerVos = ServerManager::Instance().ParseServerData(*text).ServerVos;
  }
}

void ServerModel::LoadRepair(std::vector<ServerVO>& queue) {
  if (queue.empty()) return;
  const int64_t newest = queue.back().id;
  const int64_t mirrored = MirrorMaxId(serverDataVO.ServerVos);
  bool mirrorChanged = false;
  const int64_t archive = serverDataVO.ArchiveID;
  for (const auto& e : queue) {
    if (e.id <= mirrored || e.id <= archive) continue;
    // Written to the queue, cut off before the mirror: fold it in under its own number.
    serverDataVO.ArchiveID = e.id;
    for (const auto& p : e.payload) {
      if (p.ServerKey.empty()) continue;
      AddOrUpdateCacheNoSave(p.ServerKey, p.ServerData);
      mirrorChanged = true;
    }
  }
  serverDataVO.ArchiveID = std::max(archive, newest);
  if (mirrorChanged) SaveDataModel();
  if (serverDataVO.ArchiveID != archive) {
    engine::Debug::LogWarning("ServerModel: the archive id was behind the queue (" + std::to_string(archive) +
                              "); it is now " + std::to_string(serverDataVO.ArchiveID));
    SaveModel();
  }
}

void ServerModel::SaveModel() { SaveItem(std::string(SERVER_VO_KEY), RecordText(serverDataVO)); }

void ServerModel::SaveDataModel() {
  SaveItem(std::string(SERVER_GAME_DATA_KEY), ServerVOText::Write(serverDataVO.ServerVos));
  SaveItem(std::string(SERVER_GAME_DATA_SAVEMODEL_KEY), std::string("True"));
}

void ServerModel::SaveUploadDateModel(const std::vector<ServerVO>& queue) {
  SaveItem(std::string(SERVER_UPLOAD_DATA_KEY), ServerVOText::Write(queue));
  SaveItem(std::string(SERVER_UPLOAD_DATA_SAVEMODEL_KEY), std::string("True"));
}

void ServerModel::SaveLastIDModel() { SaveItem(std::string(SERVER_LASTSYNCID_KEY), std::to_string(m_LastSyncID)); }

void ServerModel::SaveSyncServerVo() {
  SaveItem(std::string(SYNC_SERVER_DATA_VO), Json{{"SyncArchiveID", syncVo.SyncArchiveID}, {"Finish", syncVo.Finish}}.dump());
}

void ServerModel::SetServerDataVo(const ServerDataVO& vo) {
  serverDataVO = vo;
  SaveModel();
  SaveDataModel();
}

void ServerModel::AddOrUpdateCacheNoSave(const std::string& dataKey, const std::string& data) {
  const int type = ServerKey::GetServerType(dataKey);
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  for (auto& entry : serverDataVO.ServerVos) {
    if (entry.type != type) continue;
    entry.id = serverDataVO.ArchiveID;
    entry.ts = now;
    if (ServerCacheData* pair = entry.Find(dataKey))
      pair->ServerData = ServerKey::MergeValue(dataKey, pair->ServerData, data);
    else
      entry.payload.push_back({dataKey, data});
    return;
  }
  serverDataVO.ServerVos.push_back(ServerVO{serverDataVO.ArchiveID, type, now, {{dataKey, data}}});
}

void ServerModel::AddOrUpdateCache(const std::string& dataKey, const std::string& data) {
  AddOrUpdateCacheNoSave(dataKey, data);
  SaveDataModel();
}

std::string ServerModel::GetMirrorValue(const std::string& key) const {
  for (const auto& entry : serverDataVO.ServerVos)
    if (const ServerCacheData* pair = entry.Find(key)) return pair->ServerData;
  return "null";
}

void ServerModel::SetArchiveID(int64_t id) {
  if (serverDataVO.ArchiveID == id) return;
  serverDataVO.ArchiveID = id;
  SaveModel();
}

void ServerModel::SetCommit(int32_t commit) {
  if (serverDataVO.Commit == commit) return;
  serverDataVO.Commit = commit;
  SaveModel();
}

void ServerModel::SetToken(const std::string& token) {
  if (token.empty() || serverDataVO.Token == token) return;
  serverDataVO.Token = token;
  SaveModel();
}

void ServerModel::SetTimeDifference(int32_t seconds) {
  serverDataVO.TimeDifference = seconds;
  SaveModel();
}

void ServerModel::SetLastSyncID(int64_t id) {
  if (m_LastSyncID == id) return;
  m_LastSyncID = id;
  SaveLastIDModel();
}

void ServerModel::SetSyncArchive(int64_t id) {
  if (syncVo.SyncArchiveID == id) return;
  syncVo.SyncArchiveID = id;
  SaveSyncServerVo();
}

void ServerModel::SetSyncServerFinish(bool finish) {
  if (syncVo.Finish == finish) return;
  syncVo.Finish = finish;
  SaveSyncServerVo();
}
