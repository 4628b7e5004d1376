#pragma once
// The server sync service: one instance for the run (the engine reset discards it). Every model change
// the server must learn arrives as one data key with its value (compact JSON text); the service numbers
// it with the next archive id, folds it into its mirror of the server save, appends it to the upload
// queue and uploads the queue in batches (every "DataSyncInterval" seconds, 900 by default, after 500
// queued changes, or when a feature flushes it). It also keeps the server prefs store, the server's
// clock and the online time, and reads every reply through one error table.
//
// Nothing is queued before the full login has started (CacheUploadedData) or while a server save is
// adopted (IsSyncServerData). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/text/OrderedDict.h"
#include "server/IRespond.h"
#include "server/ServerDataSync.h"
#include "server/ServerMessages.h"
#include "server/ServerModel.h"
#include "server/ServerVO.h"
#include "server/ServerWire.h"

class ServerLoadingViewLogic;
class ActivityListMsg;
class ActivityAlterMsg;

class ServerManager {
 public:
  static ServerManager& Instance();
  static ServerManager& GetInstance() { return Instance(); }
  ServerManager();
  ~ServerManager();

  // ---- data keys and the upload queue
  // Queues one change; `immediately` changes nothing (sending follows the triggers).
  void UpdateDataToServer(const std::string& dataKey, const std::string& data, bool immediately = false);
  static int GetServerType(const std::string& typeKey);
  static int GetChangeType(const std::string& typeKey);
  static std::string GetIncrementalData(const std::string& key, const std::string& serverData, const std::string& updata);
  // One entry per server type for the entries above LastSyncID, renumbered from LastSyncID + 1.
  std::vector<ServerVO> MergeUpdateList(const std::vector<ServerVO>& loadList);
  void UpdateLoadData(std::vector<ServerVO>& loadList, const std::string& dataKey, const std::string& data);
  void SendServerVoToServer();
  // Flushes the queue and answers whether it reached the server; every caller is answered exactly
  // once (false when sending is not possible, the upload fails or answers an error).
  void SendDataBack(std::function<void(bool)> callback);
  bool CanSendData();
  // The queue (the upload message's payload).
  std::vector<ServerVO>& UploadQueue() { return updateDataMsg->mPayload; }
  const std::map<std::string, std::unique_ptr<IRespond>>& RespondDic() const { return mRespondDic; }
  IRespond* GetRespond(const std::string& key) const;
  // The handler keys in registry order.
  const std::vector<std::string>& RespondOrder() const { return mRespondOrder; }

  // ---- prefs store, server time, online time
  void SaveServerItem(const std::string& key, const std::string& value);
  std::optional<std::string> GetServerItem(const std::string& key);
  // Queues the whole prefs store as a "prefs" change; the change flag is cleared only when queued.
  void UpdateServerItemToServer();
  int64_t ServerTime() const { return mServerTime + serverModel.TimeDifference(); }
  void SetServerTime(int64_t time) {
    if (time > 0) mServerTime = time;
  }
  void SetTimeDifference(int32_t difference);

  // ---- replies
  std::optional<ServerBackData> OnCommonResponse(MsgBase& msg, engine::net::WebRequest& request);
  void ErrorHandling(const ServerBackData& backData);
  void ModifyTheErrorData(const ServerBackData& backData);
  void FacebookUnBindingLocal(int32_t code);
  // Logs the external account out on the device (both unbindings).
  static void LogOutThirdAccount();
  void GetUserServerData();
  void ServerCallbackAnalytic(const std::string& name, int64_t starTime, int64_t code, const std::string& error);
  void ShowVersionUpgradeView() { IsMandatoryUpgrade = true; }
  // The reply body, deciphered; none when it does not decipher.
  static std::optional<std::string> ParsingServerData(engine::net::WebRequest& request);
  // A server save document read into a record (mirror included).
  ServerDataVO ParseServerData(const std::string& jsonData);
  static std::optional<std::vector<ServerVO>> ParseUploadData(const std::string& jsonData) {
    return ServerVOText::ReadOlderQueue(jsonData);
  }
  // {"increment": ArchiveID, key: value, …} of a record.
  static std::string ParseClientData(const ServerDataVO& dataVo);
  // Acknowledges the queue entries up to `archiveId` and saves the queue.
  void AcknowledgeUpTo(int64_t archiveId);
  void UploadCallBack(const std::string& data);
  void GetDataCallBack(const std::string& data);
  void SignCallBack(const std::string& data);

  // ---- logins and feature requests
  void Init();
  void InitServerData();
  void InitModelOver();
  void LoginGameGetUserID();
  // The device login reply: its "id" becomes the analytics account.
  void GetIDCallback(const std::string& data);
  void LoginGameGetServerData();
  void GetGameNotice();
  // The game notice reply: title, text and the version-update flag of the player.
  void GetGameNoticeCallback(const std::string& data);
  void UserSignIn();
  void SyncServerDataByLoadingView();
  void SyncServerItemDataToLocal(const ServerDataVO& serverData);
  void DataSelectionProcessing(const ServerDataVO& serverDataVO);
  std::string GetServerDataByKey(const std::string& serverKey) const;
  static std::string GetServerDataByKeyAndVo(const std::string& serverKey, const ServerDataVO& dataVo);
  // The login reply and its conflict rule (also the binding reply).
  void LoginCallBack(const std::string& data);
  // Whether the server's progress is ahead of the local game (level id, then chapter).
  bool CheckServerDataIsNew(const ServerDataVO* serverDataVO);
  int GetServerLevelId(const ServerDataVO& dataVo);
  // The server save's values into the models step by step (without "skins"; "tasks" last when asked).
  void SyncServerDataToLocal(const ServerDataVO& serverData, bool isSyncTask);
  // The re-login after a resource update (BACK_HOT_DOWNLOAD_SUCCEED), when one waits.
  void Logbackin();
  std::unique_ptr<ServerDataSync> localDataSync;
  // The rebuild from the stored server save (its step queue runs from the tick).
  std::unique_ptr<ServerDataSync> rebuild;
  // A finished queue is kept until the next one replaces it: it ends from inside its own step.
  std::unique_ptr<ServerDataSync> staleDataSync;
  // True while the login's save still goes into the models step by step (localDataSync); the login
  // event is then raised again once it is in. The shop's replay of open orders waits for it: an order
  // verified meanwhile would have its counts overwritten by the older save's.
  bool HoldLoginEventUntilSaveIsIn();
  bool loginEventAfterSync = false;
  float scheduledSend = -1.0f;  // seconds until a send the login reply asked for

  // The per-frame work: clock, periodic upload, retry, online time; nothing before InitModelOver.
  void Update(float dt);

  ServerModel serverModel;
  std::shared_ptr<LoginGetIDMsg> getIDMsg;
  std::shared_ptr<LoginMsg> loginMsg;
  std::shared_ptr<UpdateDataMsg> updateDataMsg;
  std::shared_ptr<GetDataMsg> getDataMsg;
  std::shared_ptr<SignMsg> signMsg;
  std::shared_ptr<GameNoticeMsg> gameNoticeMsg;
  std::shared_ptr<FacebookBindingMsg> facebookBindMsg;
  std::shared_ptr<FacebookUnBindingMsg> facebookUnBindMsg;

  // ---- account binding
  bool IsBindingFacebook();
  // Binds the logged-in external account: after the full login, after the pending uploads, else now.
  void FacebookBinding();
  void SendFacebookBinding();
  void FacebookUnBinding();

  static constexpr int maxCacheNum = 500;
  static constexpr int maxRetryNum = 3;
  static constexpr int64_t kCompactionLimit = 600;
  float maxUploadInterval = 900.0f;
  float intervalTime = 0.0f;
  int CurRetryNum = 0;
  bool CacheUploadedData = false;
  bool IsSyncServerData = false;
  bool isLoginSuccess = false;
  bool CanUploadData = true;
  bool IsLogbackin = false;
  bool isProcessingFinish = false;
  bool IsMandatoryUpgrade = false;
  bool isEnterGame = false;
  std::vector<std::function<void(bool)>> UploadBack;

  int64_t mServerTime = 0;
  float mDeltaTime = 0.0f;
  float onlineTime = 0.0f;
  bool modelDataInit = false;
  // The first working tick is noted in Orv::CallTrace ("ServerManager.Update"); counted for tests.
  int workingUpdates = 0;

  // The entries of one key, oldest first, with their values (tests and tools).
  struct KeyEntry {
    int64_t id = 0;
    std::string data;
  };
  std::vector<KeyEntry> EntriesOf(const std::string& key) const;

  // The completion of an upload (SendCallback).
  void UploadCompletion(MsgBase& msg, engine::net::WebRequest& request);
  // A log-in-again code: at most kMaxReloginsInRow in a row until a login reply arrives.
  void ReLogin();
  static constexpr int kMaxReloginsInRow = 3;
  // The rebuild's step queue from the stored server save, shown by `view` (the tick drives a queue
  // without one). Its first work, the town tasks, runs at once.
  ServerDataSync* BuildRebuildSteps(ServerLoadingViewLogic* view = nullptr);
  // The player confirmed the rebuild dialog: the touch mask goes up and the loading view takes over
  // (without a loading view the steps run from the tick).
  void OnRebuildConfirmed();
  // The completed town tasks go to the task model this many at a time, one step each.
  static constexpr size_t kTaskChunk = 5;
  int reloginsInRow = 0;
  bool loginInFlight = false;

  // ---- requests for other features (each only when CanSendData(); dropped otherwise)
  // The activity list (one id, or "" for all); its reply is an upload reply first.
  void GetActivityList(const std::string& activityId);
  // Closes one activity; nothing for an empty id.
  void CloseActivity(const std::string& activityId);
  // A claim of one server mail, its own message; a 200 answer ends the claim's pending state.
  void SendMailClaim(int64_t mailID);
  std::shared_ptr<ActivityListMsg> getActivityMsg;
  std::shared_ptr<ActivityAlterMsg> closeActivityMsg;

 private:
  void AnswerUploadBack(bool reached);
  void AdoptAcknowledged(ServerDataVO doc);
  // The local game wins: the queue is refilled by the handlers from `serverVo`'s keys, and every key
  // that waited and that no handler queued again goes back in, numbered after them.
  void LocalWins(const ServerDataVO& serverVo);
  void FinishRebuild();
  void LoginAnalytics(int step, int64_t local = 0, int64_t server = 0);
  // The players' main-line level id and the mirror chapter of a record.
  int LocalLevelId();
  static int ChapterOf(const ServerDataVO& vo);
  void RegisterRespond(const std::string& key, std::unique_ptr<IRespond> respond);
  void OnSingletonInit();

  std::map<std::string, std::unique_ptr<IRespond>> mRespondDic;
  std::vector<std::string> mRespondOrder;
};
