#pragma once
// The server sync service: one instance for the run. For now only what its callers need exists: the
// upload queue of data changes and the server prefs store, kept in memory so that callers (and tests)
// can read what was asked, and the start-up calls, which note themselves in Orv::CallTrace
// ("ServerManager.Init", ...) and do nothing else. Nothing is sent yet; the logins, the timed upload,
// the merge and the replies come with server sync.
//
// A queued value is the compact JSON text of the data (a bare number for "stage", a text for "name",
// an object of deltas for "items"). Main thread only; the engine reset discards the instance.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/OrderedDict.h"
#include "server/ServerModel.h"

class ServerManager {
 public:
  // How a key's entries combine when the queue is merged.
  enum class DataKind : int { Replace = 0, Merge = 1 };

  struct UploadEntry {
    int64_t archiveId = 0;
    std::string key;
    DataKind kind = DataKind::Replace;
    int64_t time = 0;       // Unix seconds of the game clock when queued
    std::string data;       // the data's JSON text
    std::string dataJson;   // {key: data}
  };

  static constexpr int kMaxQueue = 500;

  static ServerManager& Instance();
  static ServerManager& GetInstance() { return Instance(); }

  // Queues a change of a data key. Ignored while uploads are not allowed or a server save is being
  // adopted. `immediately` asks for a send at once (noted in sendRequests).
  void UpdateDataToServer(const std::string& key, const std::string& dataJson, bool immediately = false);
  // Sets a server prefs entry (under the same conditions) and marks the prefs as changed.
  void SaveServerItem(const std::string& key, const std::string& value);
  // The cached prefs entry; none when there is no such entry.
  std::optional<std::string> GetServerItem(const std::string& key) const;

  // Start-up and per-frame calls of the loading sequence and the scene entry.
  void Init();
  void InitServerData();
  void InitModelOver();
  void LoginGameGetUserID();
  void GetGameNotice();
  // The full login with the server data (noted as "ServerManager.LoginGameGetServerData").
  void LoginGameGetServerData();
  // Leaving the title screen before the server save was settled (noted as
  // "ServerManager.SyncServerDataByLoadingView"); the alert and the reload come with server sync.
  void SyncServerDataByLoadingView();
  // The per-frame work (server clock, periodic upload, online time) runs only once the models are ready;
  // for now it counts those frames and notes the first in Orv::CallTrace ("ServerManager.Update").
  void Update(float dt);
  int workingUpdates = 0;
  bool isModelReady = false;      // set by InitModelOver
  bool isLoginSuccess = false;

  // The entries of one key, oldest first (tests and tools).
  std::vector<UploadEntry> EntriesOf(const std::string& key) const;

  ServerModel serverModel;
  bool IsMandatoryUpgrade = false;  // the server asks for an app update before play
  bool isEnterGame = false;         // the player has entered the game from the title screen
  bool canUpload = true;            // uploads are allowed
  bool isAdoptingServerSave = false;
  int64_t archiveId = 0;          // raised by one for every queued change
  bool prefsChanged = false;
  int sendRequests = 0;           // sends asked for (immediate changes and a full queue)
  std::vector<UploadEntry> uploadQueue;
  engine::OrderedDict<std::string, std::string> localMirror;  // key -> last queued data
  std::optional<engine::OrderedDict<std::string, std::string>> prefs;  // "prefs": absent until first set
};
