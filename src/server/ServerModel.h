#pragma once
// What server sync remembers across restarts: the server record (archive id, cookie token, time
// correction, the server's day counters and the mirror of the server save), the upload queue, the
// archive id of the last upload sent and the rebuild record. Made and loaded by ServerManager, its
// only writer; every change is saved at once under the keys below.
//
// A change is queued in this order of writes: the queue, then the mirror, then the record. A kill
// between them is repaired on the next load (LoadRepair): the record's archive id is raised to the
// newest queued id, and queued entries newer than the mirror are folded into it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "server/ServerVO.h"

struct ServerDataVO {
  int64_t ArchiveID = 0;
  int32_t Commit = 0;
  std::string Token;
  int32_t TimeDifference = 0;
  int32_t OnLineDay = 0;
  int32_t SignDay = 0;
  int64_t SignTime = 0;
  int32_t LastTaskId = 0;
  bool IsShowSign = true;
  bool ServerPrefsChange = false;
  std::vector<ServerVO> ServerVos;  // the mirror: one entry per server type
  bool firstBind = false;
};

struct SyncServerVo {
  int64_t SyncArchiveID = 0;
  bool Finish = true;
};

class ServerModel : public Orv::BaseModel {
 public:
  static constexpr const char* SERVER_VO_KEY = "SERVER_VO_KEY";
  static constexpr const char* SERVER_GAME_DATA_KEY = "SERVER_GAME_DATA_KEY";
  static constexpr const char* SERVER_UPLOAD_DATA_KEY = "SERVER_UPLOAD_DATA_KEY";
  static constexpr const char* SERVER_GAME_DATA_SAVEMODEL_KEY = "SERVER_GAME_DATA_SAVEMODEL_KEY";
  static constexpr const char* SERVER_UPLOAD_DATA_SAVEMODEL_KEY = "SERVER_UPLOAD_DATA_SAVEMODEL_KEY";
  static constexpr const char* SERVER_LASTSYNCID_KEY = "SERVER_LASTSYNCID_KEY";
  static constexpr const char* SYNC_SERVER_DATA_VO = "SYNC_SERVER_DATA_VO";

  // The record, the last sent id and the rebuild record.
  void InitModel() override;
  // The stored queue into `queue` (current or older form); an unreadable text leaves it as it is.
  void InitUploadData(std::vector<ServerVO>& queue);
  // The stored mirror (current form, or a server save document of an older version).
  void InitGameData();
  // After both loads: repairs what a kill between the writes of one change left (see above).
  void LoadRepair(std::vector<ServerVO>& queue);

  void SaveModel();
  void SaveDataModel();
  void SaveUploadDateModel(const std::vector<ServerVO>& queue);
  void SaveLastIDModel();
  void SaveSyncServerVo();

  void SetServerDataVo(const ServerDataVO& vo);
  // The mirror update of one change (numbered with the current archive id); saves the mirror.
  void AddOrUpdateCache(const std::string& dataKey, const std::string& data);
  void AddOrUpdateCacheNoSave(const std::string& dataKey, const std::string& data);
  // The mirror's value of a key ("null" when absent).
  std::string GetMirrorValue(const std::string& key) const;
  // The record as stored under SERVER_VO_KEY (the mirror's values left out).
  static std::string RecordText(const ServerDataVO& vo);

  int64_t ArchiveID() const { return serverDataVO.ArchiveID; }
  void SetArchiveID(int64_t id);
  int32_t Commit() const { return serverDataVO.Commit; }
  void SetCommit(int32_t commit);
  const std::string& Token() const { return serverDataVO.Token; }
  void SetToken(const std::string& token);
  int32_t TimeDifference() const { return serverDataVO.TimeDifference; }
  void SetTimeDifference(int32_t seconds);
  int64_t LastSyncID() const { return m_LastSyncID; }
  void SetLastSyncID(int64_t id);
  int64_t SyncArchive() const { return syncVo.SyncArchiveID; }
  void SetSyncArchive(int64_t id);
  bool SyncServerFinish() const { return syncVo.Finish; }
  void SetSyncServerFinish(bool finish);

  ServerDataVO serverDataVO;
  int64_t m_LastSyncID = 0;
  SyncServerVo syncVo;
  std::vector<ServerVO> UploadDataList;
  bool isNewGameDataSave = false;
  bool isNewUploadSave = false;
};
