/*
 * Keeps a local mirror of the player's save in step with the server. Each change raises the
 * archive id, goes into the mirror and into an upload queue, and is stored before anything is
 * sent; replies then remove what the server has applied. Update drives the sending by interval, by
 * delay and through the running sync queues, while login, upload, sign-in and fetch replies pass
 * through OnCommonResponse before their own callbacks. The archive id orders it all: queue entries
 * must stay in ascending order, and the numbering decides what counts as unsent. During a rebuild
 * from a server save, local changes are ignored.
 */
#include "server/ServerManager.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "platform/AnalyticInit.h"
#include "platform/AnalyticManager.h"
#include "platform/SDKManager.h"
#include "platform/ThirdAccountManager.h"
#include "player/UserDataModel.h"
#include "server/DataKeyResponds.h"
#include "server/FacebookModel.h"
#include "server/NetManager.h"
#include "server/ServerKey.h"
#include "shop/UserADDataModel.h"
#include "story/tutorial/GuideRespond.h"
#include "tasks/album/PhotoRespond.h"
#include "tasks/taskline/TaskRespond.h"
#include "town/TownServerResponds.h"

namespace {
using Json = nlohmann::ordered_json;

int64_t Now() { return Orv::TimeManager::GetTimeStamp(true); }

// Does not throw on broken text. The fallback replaces text that cannot be parsed, not a valid
// null, which is returned as null; callers therefore still test the type.
Json ParseOr(const std::string& text, Json fallback) {
  Json v = Json::parse(text, nullptr, false);
  return v.is_discarded() ? fallback : v;
}

// Queue and mirror hold JSON text, and an empty text is not valid JSON, so it is stored as null.
std::string Normalized(const std::string& data) { return data.empty() ? std::string("null") : data; }

// Three outcomes, because SendDataBack must tell "nothing was waiting", which counts as success,
// from "could not send", which does not.
enum class SendResult { Sent, NothingToSend, NotPossible };
}  // namespace

ServerManager& ServerManager::Instance() { return engine::Singleton<ServerManager>::Instance(); }

ServerManager::ServerManager() { OnSingletonInit(); }
ServerManager::~ServerManager() {
  // The listener passed here does nothing itself. It shares the event and the tag with the one
  // added in OnSingletonInit, so a change to the tag has to be made in both places.
  Orv::EventManager::Instance().RemoveEventListener(
      UserEventType::BACK_HOT_DOWNLOAD_SUCCEED,
      Orv::EventListener::Forever([](int, const engine::EventData&) {}, "ServerManager.Logbackin"));
}

// The message objects are made once and reused for each request. updateDataMsg also carries the
// count of changes since the last send attempt, so replacing it would lose that count.
void ServerManager::OnSingletonInit() {
  getIDMsg = std::make_shared<LoginGetIDMsg>();
  loginMsg = std::make_shared<LoginMsg>();
  updateDataMsg = std::make_shared<UpdateDataMsg>();
  getDataMsg = std::make_shared<GetDataMsg>();
  signMsg = std::make_shared<SignMsg>();
  gameNoticeMsg = std::make_shared<GameNoticeMsg>();
  facebookBindMsg = std::make_shared<FacebookBindingMsg>();
  facebookUnBindMsg = std::make_shared<FacebookUnBindingMsg>();
  serverModel.InitModel();
  // The order of these registrations is the order in which LoginCallBack numbers a full upload to
  // a server without a save.
  RegisterRespond(ServerKey::GoodsData, std::make_unique<GoodsRespond>());
  RegisterRespond(ServerKey::UnlockSlotData, std::make_unique<UnlockSlotRespond>());
  RegisterRespond(ServerKey::Skins, std::make_unique<SkinsRespond>());
  RegisterRespond(ServerKey::PhotoData, std::make_unique<PhotoRespond>());
  RegisterRespond(ServerKey::UnlockCharacterData, std::make_unique<CharacterRespond>());
  RegisterRespond(ServerKey::RecipeData, std::make_unique<RecipeRespond>());
  RegisterRespond(ServerKey::HeadIconID, std::make_unique<HeadIconRespond>());
  RegisterRespond(ServerKey::NickName, std::make_unique<NickNameRespond>());
  RegisterRespond(ServerKey::GuideData, std::make_unique<GuideRespond>());
  RegisterRespond(ServerKey::GameStageData, std::make_unique<GameStageRespond>());
  RegisterRespond(ServerKey::CurrentTownID, std::make_unique<TownIDRespond>());
  RegisterRespond(ServerKey::CurrentTownReward, std::make_unique<TownRewardRespond>());
  RegisterRespond(ServerKey::BuildingTask, std::make_unique<TaskRespond>());
  RegisterRespond(ServerKey::ChapterId, std::make_unique<ChapterRespond>());
  RegisterRespond(ServerKey::openarea, std::make_unique<OpenAreaRespond>());
  // Connects the end of a resource download to the login that had to wait for it; Logbackin
  // ignores the event if none is waiting.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::BACK_HOT_DOWNLOAD_SUCCEED,
      Orv::EventListener::Forever([](int, const engine::EventData&) { ServerManager::Instance().Logbackin(); },
                                  "ServerManager.Logbackin"));
}

// Register each key once: a second call would replace the handler but list the key twice, and the
// full upload in LoginCallBack walks that list.
void ServerManager::RegisterRespond(const std::string& key, std::unique_ptr<IRespond> respond) {
  mRespondOrder.push_back(key);
  mRespondDic[key] = std::move(respond);
}

// Returns null for a key without a handler, which callers must test. The dictionary keeps
// ownership.
IRespond* ServerManager::GetRespond(const std::string& key) const {
  auto it = mRespondDic.find(key);
  return it == mRespondDic.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- data keys

int ServerManager::GetServerType(const std::string& typeKey) { return ServerKey::GetServerType(typeKey); }
int ServerManager::GetChangeType(const std::string& typeKey) { return ServerKey::GetChangeType(typeKey); }
std::string ServerManager::GetIncrementalData(const std::string& key, const std::string& serverData,
                                              const std::string& updata) {
  return ServerKey::GetIncrementalData(key, serverData, updata);
}

// Stamps the entry with the current archive id, so the caller has to raise the id first; otherwise
// two entries share a number and are acknowledged together.
void ServerManager::UpdateLoadData(std::vector<ServerVO>& loadList, const std::string& dataKey, const std::string& data) {
  loadList.push_back(ServerVO{serverModel.ArchiveID(), GetServerType(dataKey), Now(), {{dataKey, Normalized(data)}}});
}

// Records one change in the mirror and the queue, stores both, and sends only when enough changes
// have gathered. Otherwise the entry waits for the interval or a scheduled send in Update.
void ServerManager::UpdateDataToServer(const std::string& dataKey, const std::string& data, bool immediately) {
  (void)immediately;  // sending follows the triggers, not the caller
  // Changes are not recorded before LoginGameGetServerData has switched the cache on, nor during a
  // rebuild, when they would describe the game that is being replaced.
  if (!CacheUploadedData || IsSyncServerData) return;
  const std::string value = Normalized(data);
  ServerDataVO& vo = serverModel.serverDataVO;
  ++vo.ArchiveID;
  // Stored later together with the queue, because the order of the saves at the end of this method
  // matters.
  serverModel.AddOrUpdateCacheNoSave(dataKey, value);
  std::vector<ServerVO>& queue = UploadQueue();
  UpdateLoadData(queue, dataKey, value);
  ++updateDataMsg->cacheNum;
  // TrySend sets the counter back to 0 when it sends and when it cannot, so this counts the
  // changes since the last such attempt.
  const bool send = updateDataMsg->cacheNum >= maxCacheNum;
  // Keeps a long stretch without uploads from growing the queue without limit. With the last
  // synced id at 100 and the archive id at 160 the distance is 60, and that is what is measured
  // against the limit. A change that triggers a send skips the merge.
  if (!send && vo.ArchiveID - serverModel.LastSyncID() > kCompactionLimit) {
    queue = MergeUpdateList(queue);
    // The merge has just lowered the archive id, and vo refers to the live record. Mirror entries
    // stamped with a higher number are brought down to it, so none lies above the numbering.
    for (auto& entry : vo.ServerVos) entry.id = std::min(entry.id, vo.ArchiveID);
  }
  // Queue first, then mirror, then record: a kill in between is repaired when they are next loaded.
  serverModel.SaveUploadDateModel(queue);
  serverModel.SaveDataModel();
  serverModel.SaveModel();
  if (send) SendServerVoToServer();
}

// Shrinks the unsent part of the queue to one entry per type and numbers it again from the last
// synced id. With 100 synced, the entries 101 of type 1, 102 of type 2 and 103 of type 1 become
// 101 for type 1, holding both changes, and 102 for type 2; the archive id drops from 103 to 102.
std::vector<ServerVO> ServerManager::MergeUpdateList(const std::vector<ServerVO>& loadList) {
  const int64_t last = serverModel.LastSyncID();
  std::vector<ServerVO> kept, merged;
  for (const auto& entry : loadList) {
    // Entries up to the last synced id keep their numbers and contents, since those ids may
    // already be known to the server.
    if (entry.id <= last) {
      kept.push_back(entry);
      continue;
    }
    auto same = std::find_if(merged.begin(), merged.end(), [&](const ServerVO& m) { return m.type == entry.type; });
    if (same == merged.end()) {
      merged.push_back(entry);
      continue;
    }
    same->id = entry.id;
    same->ts = entry.ts;
    // Values of the same key are combined through MergeValue, older first, and a key new to the
    // entry is appended. A plain overwrite would lose earlier changes for keys whose values have
    // to be combined.
    for (const auto& pair : entry.payload) {
      if (ServerCacheData* have = same->Find(pair.ServerKey))
        have->ServerData = ServerKey::MergeValue(pair.ServerKey, have->ServerData, pair.ServerData);
      else
        same->payload.push_back(pair);
    }
  }
  // Numbers are given without gaps, in the order in which the types first appeared. If nothing was
  // unsent, the archive id becomes the last synced id itself.
  int64_t id = last;
  for (auto& entry : merged) {
    entry.id = ++id;
    entry.ts = Now();
  }
  serverModel.SetArchiveID(id);
  // Older entries first, so the ids keep rising through the list, as AcknowledgeUpTo requires.
  kept.insert(kept.end(), merged.begin(), merged.end());
  return kept;
}

// Being online and logged in is not enough: LoginCallBack must also have allowed uploads, and no
// login may be waiting for resources. Either would otherwise let a game go out that the server's
// save is about to replace.
bool ServerManager::CanSendData() {
  return NetManager::Instance().IsNet() && isLoginSuccess && CanUploadData && !IsLogbackin;
}

namespace {
// Shared by both ways of sending. It reports why nothing went out and leaves the queue untouched,
// since entries leave it only through a reply.
SendResult TrySend(ServerManager& server, bool countRetry) {
  NetManager& net = NetManager::Instance();
  if (!server.CanSendData() || net.IsSending()) {
    // Resetting the counters here too means the next attempt comes after a full interval or
    // another full batch of changes, and not with each new change while offline.
    server.intervalTime = 0;
    server.updateDataMsg->cacheNum = 0;
    // A send without a login turns into a login. The waiting entries are not lost, as
    // LoginCallBack schedules a new send for them.
    if (!server.isLoginSuccess && net.IsNet()) server.LoginGameGetServerData();
    return SendResult::NotPossible;
  }
  if (server.UploadQueue().empty() && !server.serverModel.serverDataVO.ServerPrefsChange) return SendResult::NothingToSend;
  server.intervalTime = 0;
  server.updateDataMsg->cacheNum = 0;
  // Counted per send and set back to 0 by a successful upload, so it limits the immediate repeats
  // in UploadCompletion. Sends through SendDataBack do not count.
  if (countRetry) ++server.CurRetryNum;
  net.Send(server.updateDataMsg, [&server](MsgBase& msg, engine::net::WebRequest& request) {
    server.UploadCompletion(msg, request);
  });
  return SendResult::Sent;
}
}  // namespace

void ServerManager::SendServerVoToServer() { TrySend(*this, true); }

// The callback hears true when the upload arrived or nothing was waiting, and false when sending
// was impossible or failed. It is either called before this returns or kept until
// UploadCompletion.
void ServerManager::SendDataBack(std::function<void(bool)> callback) {
  const SendResult result = TrySend(*this, false);
  if (!callback) return;
  if (result == SendResult::Sent) {
    UploadBack.push_back(std::move(callback));
  } else {
    // Also when a login was started instead: a purchase must not wait on a login that may never come.
    callback(result == SendResult::NothingToSend);
  }
}

void ServerManager::AnswerUploadBack(bool reached) {
  std::vector<std::function<void(bool)>> waiting;
  // The list is taken out before anyone is called. A listener that calls SendDataBack again then
  // joins a fresh list and waits for the next upload, and the loop is not disturbed.
  waiting.swap(UploadBack);
  for (auto& cb : waiting) {
    // A listener that throws must not keep those after it from getting their answer.
    try {
      cb(reached);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("ServerManager: an upload listener failed: ") + e.what());
    }
  }
}

void ServerManager::UploadCompletion(MsgBase& msg, engine::net::WebRequest& request) {
  auto back = OnCommonResponse(msg, request);
  if (back && back->code == 200) {
    CurRetryNum = 0;
    // Listeners are answered before UploadCallBack, so they run while the queue still holds the
    // entries that this reply acknowledges.
    AnswerUploadBack(true);
    UploadCallBack(back->data);
    return;
  }
  AnswerUploadBack(false);
  // An error code has had its action from the error table. A failed exchange (no record, or an empty
  // body) asks again at once; the finishing request still counts as in flight, so the call restarts
  // the counters (and starts the full login when online but not logged in) and the entries wait for
  // the next send.
  if ((!back || back->code == 0) && CurRetryNum < maxRetryNum) SendServerVoToServer();
}

// ---------------------------------------------------------------- replies

std::optional<std::string> ServerManager::ParsingServerData(engine::net::WebRequest& request) {
  return ServerWire::DecipherBase64(request.Text());
}

// Common entry for the replies: takes over session cookie and server clock, reports the exchange,
// deciphers the body and runs the error table. No value means that the exchange failed or the body
// was not a JSON object. A value can still hold a code other than 200, whose action has then
// already run, so callers test both.
std::optional<ServerBackData> ServerManager::OnCommonResponse(MsgBase& msg, engine::net::WebRequest& request) {
  const std::string name = msg.getRequestURI();
  if (request.ResponseCode() == 200) {
    std::string cookie = request.GetResponseHeader("Set-Cookie");
    if (!cookie.empty()) {
      // A header that joins cookies with commas becomes one list with semicolons: a=1,b=2 turns
      // into a=1;b=2 before it is kept as the token.
      std::replace(cookie.begin(), cookie.end(), ',', ';');
      serverModel.SetToken(cookie);
    }
    const std::string date = request.GetResponseHeader("Date");
    if (!date.empty()) {
      // An unreadable or non-positive time leaves the previous server clock running instead of
      // setting it to 0, which would mean unknown.
      if (auto t = ServerWire::ParseHttpDate(date); t && *t > 0)
        mServerTime = *t;
      else
        engine::Debug::LogWarning("ServerManager: the server's Date header is not readable: " + date);
    }
  }
  int64_t start = 0;
  // The start time travels in the request's own URL, so no record per request is needed. A missing
  // or unreadable value becomes 0, and the analytics then report a cost of 0.
  if (auto ms = HttpHelper::GetUrlValue(request.Url(), NetMsgKey::MSGKEY_UTS_TIME_MS)) {
    try {
      start = std::stoll(*ms);
    } catch (...) {
      start = 0;
    }
  }
  // Leaves before the error table: an HTTP failure holds no answer code of the game server, so
  // neither the queue nor the login state is touched.
  if (request.IsNetworkError() || request.IsHttpError()) {
    // Being offline or the server being down is expected: a warning, and the caller keeps its data.
    engine::Debug::LogWarning("ServerManager: " + name + " failed: " + request.Error());
    ServerCallbackAnalytic(name, start, request.ResponseCode(), request.Error());
    return std::nullopt;
  }
  auto text = ParsingServerData(request);
  if (!text) {
    // Handled as a reply of code 0 without data, like an empty one.
    engine::Debug::LogError("ServerManager: the reply of " + name + " does not decipher (" +
                            std::to_string(request.Data().size()) + " bytes)");
    text = std::string();
  }
  ServerBackData back;
  if (!text->empty()) {
    auto read = ServerWire::ReadBackData(*text);
    if (!read) {
      engine::Debug::LogError("ServerManager: the reply of " + name + " is not a JSON object");
      return std::nullopt;
    }
    back = *read;
  }
  if (back.code != 200) {
    // A null detail becomes an empty JSON text, so the log and the analytics show no detail
    // instead of the word null.
    if (back.data == "null") back.data = "\"\"";
    const Json data = ParseOr(back.data, Json(""));
    const std::string dataText = data.is_string() ? data.get<std::string>() : data.dump();
    engine::Debug::LogError("ServerManager: " + name + " answered code " + std::to_string(back.code) + ": " + dataText);
    ServerCallbackAnalytic(name, start, back.code, dataText);
    // Runs before the caller sees the record. By then the queue may have been emptied or a new
    // login started, which callers must not assume otherwise.
    ErrorHandling(back);
    return back;
  }
  ServerCallbackAnalytic(name, start, 200, "");
  return back;
}

void ServerManager::ServerCallbackAnalytic(const std::string& name, int64_t starTime, int64_t code,
                                           const std::string& error) {
  const int64_t now = Orv::TimeManager::GetTimeStamp(false);
  Json params{{"g_request_server_name", name},
              {"g_request_server_time", now},
              {"g_request_server_cost", starTime == 0 ? 0 : static_cast<int32_t>(now - starTime)},
              {"g_request_server_code", code},
              {"g_request_server_error", error}};
  AnalyticInit::OnEvent("g_requestServer_end", engine::json::Dump(params));
  engine::Debug::Log("ServerManager: " + engine::json::Dump(params));
}

// Maps answer codes to actions: drop the queue and fetch the save, ask for an upgrade, log in
// again, unbind locally, or blank one entry. Other codes, 0 among them, do nothing here;
// UploadCompletion deals with a failed upload.
void ServerManager::ErrorHandling(const ServerBackData& backData) {
  const int32_t code = backData.code;
  switch (code) {
    case 602: {
      const Json data = ParseOr(backData.data, Json(""));
      const std::string text = data.is_string() ? data.get<std::string>() : data.dump();
      // The text says that the activity does not exist. That concerns one activity and not the
      // save, so the queue is kept; any other 602 falls through to the group below.
      if (text.find("活动不存在") != std::string::npos) return;
      [[fallthrough]];
    }
    case 603: case 604: case 605: case 606: case 607: case 631: case 632: case 633: case 635:
      // The waiting changes are given up, on disk as well, before the server's save is requested.
      // GetDataCallBack still applies the conflict rule to the reply, so a local game that is
      // further ahead survives.
      UploadQueue().clear();
      serverModel.SaveUploadDateModel(UploadQueue());
      GetUserServerData();
      return;
    case 608:
      ShowVersionUpgradeView();
      return;
    case 611: case 612: case 613: case 616:
      ReLogin();
      return;
    case 617: case 618: case 652:
      FacebookUnBindingLocal(code);
      return;
    case 634:
      ModifyTheErrorData(backData);
      return;
    default:
      return;
  }
}

// Marks the session as ended before asking for a new one, so CanSendData holds back uploads until
// the login has succeeded.
void ServerManager::ReLogin() {
  // A login that itself answers a re-login code would otherwise log in again without end.
  if (reloginsInRow >= kMaxReloginsInRow) {
    engine::Debug::LogWarning("ServerManager: the server asked for a new login " + std::to_string(reloginsInRow) +
                              " times in a row; the next send tries again");
    // Left false on purpose of the flow: the next TrySend finds no login and starts one, which
    // spaces the attempts out by the upload interval.
    isLoginSuccess = false;
    return;
  }
  ++reloginsInRow;
  isLoginSuccess = false;
  LoginGameGetServerData();
}

// The server names the entry it cannot take, and only that one is blanked, so the changes queued
// behind it can still go through.
void ServerManager::ModifyTheErrorData(const ServerBackData& backData) {
  const Json data = ParseOr(backData.data, Json::object());
  // Entry ids count upward from the archive id, so -1 matches none and a reply without a usable
  // errorId changes nothing.
  int64_t errorId = -1;
  if (data.is_object() && data.contains("errorId") && data["errorId"].is_number_integer())
    errorId = data["errorId"].get<int64_t>();
  std::vector<ServerVO>& queue = UploadQueue();
  if (queue.empty()) return;
  for (auto& entry : queue) {
    if (entry.id != errorId) continue;
    // The entry keeps its id, type and time while its content becomes an empty key with null.
    // Removing it would leave a gap in the numbering; LocalWins later skips such placeholders.
    entry = ServerVO{entry.id, entry.type, entry.ts, {ServerCacheData{"", "null"}}};
    break;
  }
  serverModel.SaveUploadDateModel(queue);
}

void ServerManager::LogOutThirdAccount() {
  if (const auto& accounts = SDKManager::Instance().thridAccountManager) accounts->FacebookLogout();
}

// For codes where the server no longer accepts the bound account: the account is forgotten on the
// device without an unbinding request, and the login that follows runs without it.
void ServerManager::FacebookUnBindingLocal(int32_t code) {
  engine::Debug::Log("ServerManager: local unbinding after code " + std::to_string(code));
  LogOutThirdAccount();
  if (FacebookModel* facebook = ObjectManager::GetInstance().facebookModel.get()) {
    facebook->SetFBLoginID("");
    facebook->SaveFBindingSucceedID();
  }
  ReLogin();
}

// Does nothing when sending is not possible. A caller that has already emptied its queue then gets
// its data with a later login.
void ServerManager::GetUserServerData() {
  if (!CanSendData()) return;
  NetManager::Instance().Send(getDataMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    auto back = OnCommonResponse(msg, request);
    if (back && back->code == 200) GetDataCallBack(back->data);
  });
}

// Turns a save document into entries grouped by server type. It also has side effects: the user id
// and the ad-free time go straight into their models, whether or not the caller adopts the save.
// Text that is not an object yields a blank save with archive id 0, so callers for whom 0 has a
// meaning must check first.
ServerDataVO ServerManager::ParseServerData(const std::string& jsonData) {
  Json doc = Json::parse(jsonData, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Debug::LogError("ServerManager: a server save is not a JSON object: " + jsonData.substr(0, 200));
    doc = Json::object();
  }
  ServerDataVO vo;
  // Neither value is read from the document, so they are carried over from the running model;
  // adopting the result would otherwise drop the session.
  vo.Token = serverModel.Token();
  vo.TimeDifference = serverModel.TimeDifference();
  // A missing key and a value of another type both give the fallback, so a number sent as text
  // counts as absent here.
  const auto i64 = [&](const char* key, int64_t fallback) {
    auto it = doc.find(key);
    return it != doc.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
  };
  vo.ArchiveID = i64(ServerKey::Archive, 0);
  vo.Commit = static_cast<int32_t>(i64(ServerKey::Commit, 0));
  vo.OnLineDay = static_cast<int32_t>(i64(ServerKey::OnlineDays, 0));
  vo.SignDay = static_cast<int32_t>(i64(ServerKey::SigninDays, 0));
  vo.SignTime = i64(ServerKey::SigninTime, 0);
  // LastTaskId is filled from the chapter key, which is why LoginCallBack can test it against a
  // task threshold.
  vo.LastTaskId = static_cast<int32_t>(i64(ServerKey::ChapterId, 0));
  ObjectManager& models = ObjectManager::GetInstance();
  if (auto id = doc.find("id"); id != doc.end() && !id->is_null() && models.userDataModel)
    models.userDataModel->set_UserId(id->is_string() ? id->get<std::string>() : id->dump());
  if (auto adFree = doc.find("adFree"); adFree != doc.end() && adFree->is_number_integer() && models.userADDataModel)
    models.userADDataModel->SetRemovedTimestamp(adFree->get<int64_t>());
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const int type = GetServerType(it.key());
    // Keys without a server type, such as those read separately above, do not become entries.
    if (type == -1) continue;
    // dump keeps the quotes of a text value, so a text 5 is stored with its quotes. That is why
    // IntOf and PrefsOf parse a second time when the first result is a string.
    const std::string value = it.value().dump();
    // One entry per type, with the keys of that type as its pairs: two keys of type 3 end up in
    // one entry. All entries carry the archive id of the document.
    auto entry = std::find_if(vo.ServerVos.begin(), vo.ServerVos.end(), [&](const ServerVO& e) { return e.type == type; });
    if (entry == vo.ServerVos.end()) {
      vo.ServerVos.push_back(ServerVO{vo.ArchiveID, type, Now(), {{it.key(), value}}});
      continue;
    }
    entry->id = vo.ArchiveID;
    if (ServerCacheData* pair = entry->Find(it.key()))
      pair->ServerData = value;
    else
      entry->payload.push_back({it.key(), value});
  }
  AnalyticInit::OnEvent("g_serverDateParsingFinish", Json{{"g_serverDateParsingFinish_index", 2},
                                                          {"g_serverDateParsingFinish_localID", 0},
                                                          {"g_serverDateParsingFinish_serverID", 0}}
                                                         .dump());
  return vo;
}

// The reverse of ParseServerData: one flat object with the archive id and the keys. The first
// occurrence of a key wins, and a value that does not parse is written as null rather than failing
// the whole document.
std::string ServerManager::ParseClientData(const ServerDataVO& dataVo) {
  Json out{{ServerKey::Archive, dataVo.ArchiveID}};
  for (const auto& entry : dataVo.ServerVos)
    for (const auto& pair : entry.payload)
      if (!out.contains(pair.ServerKey)) out[pair.ServerKey] = ParseOr(pair.ServerData, Json(nullptr));
  return engine::json::Dump(out);
}

// Removes the leading entries that the server has applied. It stops at the first higher id, so it
// depends on ascending order: with 5, 6 and 7 waiting and 6 acknowledged, 7 stays.
void ServerManager::AcknowledgeUpTo(int64_t archiveId) {
  std::vector<ServerVO>& queue = UploadQueue();
  size_t n = 0;
  while (n < queue.size() && queue[n].id <= archiveId) ++n;
  queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(n));
  serverModel.SaveUploadDateModel(queue);
}

// Takes over the counters and the commit number, then removes what was applied. The save in the
// reply is adopted only when nothing is left to send.
void ServerManager::UploadCallBack(const std::string& data) {
  ServerDataVO doc = ParseServerData(data);
  ServerDataVO& vo = serverModel.serverDataVO;
  vo.OnLineDay = doc.OnLineDay;
  vo.SignDay = doc.SignDay;
  vo.SignTime = doc.SignTime;
  vo.LastTaskId = doc.LastTaskId;
  serverModel.SetCommit(doc.Commit);
  serverModel.SaveModel();
  AcknowledgeUpTo(doc.ArchiveID);
  // Changes made while the upload was under way are still waiting, and the reply does not know
  // them; adopting it now would set the mirror back behind them.
  if (!UploadQueue().empty() || vo.ServerPrefsChange) return;
  AdoptAcknowledged(doc);
  SyncServerItemDataToLocal(doc);
  if (IsBindingFacebook()) SendFacebookBinding();
}

// Takes the save by value because it is adjusted before it is stored.
void ServerManager::AdoptAcknowledged(ServerDataVO doc) {
  // The numbering never goes back: later changes must stay above what the server has applied.
  doc.ArchiveID = std::max(doc.ArchiveID, serverModel.ArchiveID());
  // ParseServerData does not fill these two, so the local values are carried across; otherwise
  // each adopted reply would reset them.
  doc.IsShowSign = serverModel.serverDataVO.IsShowSign;
  doc.firstBind = serverModel.serverDataVO.firstBind;
  serverModel.SetServerDataVo(doc);
}

// Runs like UploadCallBack, with one addition: a sign day that differs from the stored one is
// taken as a successful sign-in and raises IsShowSign.
void ServerManager::SignCallBack(const std::string& data) {
  ServerDataVO doc = ParseServerData(data);
  ServerDataVO& vo = serverModel.serverDataVO;
  vo.OnLineDay = doc.OnLineDay;
  vo.LastTaskId = doc.LastTaskId;
  // Compared before the field is overwritten. A reply that repeats the known day changes neither
  // the time nor the flag.
  if (doc.SignDay != vo.SignDay) {
    vo.SignDay = doc.SignDay;
    vo.SignTime = doc.SignTime;
    vo.IsShowSign = true;
  }
  serverModel.SetCommit(doc.Commit);
  serverModel.SaveModel();
  AcknowledgeUpTo(doc.ArchiveID);
  if (!UploadQueue().empty() || vo.ServerPrefsChange) return;
  doc.SignDay = vo.SignDay;
  doc.SignTime = vo.SignTime;
  AdoptAcknowledged(doc);
  serverModel.serverDataVO.IsShowSign = vo.IsShowSign;
  SyncServerItemDataToLocal(doc);
}

// Answers the fetch that follows a refused upload, so the queue is dropped and numbering starts
// again at the server's id. DataSelectionProcessing then decides which game continues.
void ServerManager::GetDataCallBack(const std::string& data) {
  ServerDataVO doc = ParseServerData(data);
  UploadQueue().clear();
  // Set before the decision, because LocalWins numbers the entries it queues again upward from
  // this id.
  serverModel.serverDataVO.ArchiveID = doc.ArchiveID;
  serverModel.SetLastSyncID(doc.ArchiveID);
  serverModel.SetSyncArchive(doc.ArchiveID);
  DataSelectionProcessing(doc);
  // Stored after the decision: if the local game won, the queue has been filled again and the
  // archive id has moved on.
  serverModel.SaveUploadDateModel(UploadQueue());
  serverModel.SaveModel();
  serverModel.SaveLastIDModel();
  serverModel.SaveSyncServerVo();
}

// Passes on the goods alone. The other keys reach the mirror through AdoptAcknowledged but do not
// run their handlers after an upload.
void ServerManager::SyncServerItemDataToLocal(const ServerDataVO& serverData) {
  IRespond* goods = GetRespond(ServerKey::GoodsData);
  if (!goods) return;
  for (const auto& entry : serverData.ServerVos)
    for (const auto& pair : entry.payload)
      if (pair.ServerKey == ServerKey::GoodsData) goods->Process(pair.ServerData);
}

// Returns JSON text, with "null" for a missing key, so callers can parse the result without
// testing first. The first entry that holds the key wins.
std::string ServerManager::GetServerDataByKeyAndVo(const std::string& serverKey, const ServerDataVO& dataVo) {
  for (const auto& entry : dataVo.ServerVos)
    if (const ServerCacheData* pair = entry.Find(serverKey)) return pair->ServerData;
  return "null";
}

std::string ServerManager::GetServerDataByKey(const std::string& serverKey) const {
  return GetServerDataByKeyAndVo(serverKey, serverModel.serverDataVO);
}

// ---------------------------------------------------------------- prefs store, clock

namespace {
// The prefs store of the mirror as a dictionary of texts; empty when absent or not convertible.
Json PrefsOf(const std::string& mirrorValue) {
  Json v = ParseOr(mirrorValue, Json());
  // The store can arrive as a text that itself holds the JSON object; the second parse opens it.
  if (v.is_string()) v = ParseOr(v.get<std::string>(), Json());
  if (!v.is_object()) return Json::object();
  for (auto it = v.begin(); it != v.end(); ++it)
    if (!it->is_string()) {
      // A store of the server's making may hold anything; it is not a text dictionary and reads as empty.
      engine::Debug::LogError("ServerManager: the server prefs item \"" + it.key() + "\" is not text (" +
                              it->type_name() + "); the prefs store reads as empty");
      return Json::object();
    }
  return v;
}
}  // namespace

// Changes one item in the mirror's prefs store and marks the store as changed, without adding a
// queue entry. Several changes in a row thus end up in one upload of the whole store through
// UpdateServerItemToServer.
void ServerManager::SaveServerItem(const std::string& key, const std::string& value) {
  if (!CacheUploadedData || IsSyncServerData) return;
  Json prefs = PrefsOf(GetServerDataByKey(ServerKey::ServerPrefs));
  prefs[key] = value;
  // The mark alone is enough for TrySend to send and for UploadCallBack to refuse a reply, so a
  // changed store is protected even while the queue is empty.
  serverModel.serverDataVO.ServerPrefsChange = true;
  serverModel.AddOrUpdateCache(ServerKey::ServerPrefs, engine::json::Dump(prefs));
  serverModel.SaveModel();
}

std::optional<std::string> ServerManager::GetServerItem(const std::string& key) {
  Json prefs = PrefsOf(GetServerDataByKey(ServerKey::ServerPrefs));
  auto it = prefs.find(key);
  if (it == prefs.end() || !it->is_string()) return std::nullopt;
  return *it->get_ptr<const std::string*>();
}

void ServerManager::UpdateServerItemToServer() {
  // UpdateDataToServer returns silently under the same condition; without this test the mark would
  // be cleared below although nothing had been queued.
  if (!CacheUploadedData || IsSyncServerData) return;  // the change stays marked for a later upload
  Json prefs = PrefsOf(GetServerDataByKey(ServerKey::ServerPrefs));
  UpdateDataToServer(ServerKey::ServerPrefs, engine::json::Dump(prefs), false);
  // Cleared after the store has been queued and saved. A stop in between leaves the mark set,
  // which leads to a repeated upload and not to a lost one.
  serverModel.serverDataVO.ServerPrefsChange = false;
  serverModel.SaveModel();
}

// Without a server time there is nothing to measure a difference against, so the stored one is
// kept.
void ServerManager::SetTimeDifference(int32_t difference) {
  if (mServerTime > 0) serverModel.SetTimeDifference(difference);
}

// ---------------------------------------------------------------- start-up and requests

void ServerManager::Init() {
  Orv::CallTrace::Record("ServerManager.Init");
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("DataSyncInterval").value_or("");
  try {
    size_t used = 0;
    const int seconds = text.empty() ? 0 : std::stoi(text, &used);
    // The whole text must be a positive number: "120" sets 120 seconds, while "120s", "0", a
    // missing constant and a number too large for int keep the interval as it was.
    if (seconds > 0 && used == text.size()) maxUploadInterval = static_cast<float>(seconds);
  } catch (...) {
  }
}

void ServerManager::InitServerData() {
  Orv::CallTrace::Record("ServerManager.InitServerData");
  // The order mirrors the saves in UpdateDataToServer: the queue is loaded first, then the game
  // data, and LoadRepair last, since it compares what both have read.
  serverModel.InitUploadData(UploadQueue());
  serverModel.InitGameData();
  serverModel.LoadRepair(UploadQueue());
}

void ServerManager::InitModelOver() {
  Orv::CallTrace::Record("ServerManager.InitModelOver");
  // Opens the gate in Update; until then no time is counted and nothing is sent.
  modelDataInit = true;
}

// Needs a network but no login. A successful reply only passes the id on to analytics and does not
// change the login state.
void ServerManager::LoginGameGetUserID() {
  Orv::CallTrace::Record("ServerManager.LoginGameGetUserID");
  if (!NetManager::Instance().IsNet()) return;
  NetManager::Instance().Send(getIDMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    auto back = OnCommonResponse(msg, request);
    if (back && back->code == 200) GetIDCallback(back->data);
  });
}

void ServerManager::GetIDCallback(const std::string& data) {
  const Json doc = ParseOr(data, Json());
  if (!doc.is_object()) {
    engine::Debug::LogError("ServerManager: the device login reply is not an object: " + data);
    return;
  }
  if (auto id = doc.find("id"); id != doc.end())
    if (const auto& analytics = SDKManager::Instance().analyticManager)
      analytics->SetAccount(id->is_string() ? id->get<std::string>() : id->dump());
}

void ServerManager::LoginGameGetServerData() {
  Orv::CallTrace::Record("ServerManager.LoginGameGetServerData");
  // Set before the network test, so that changes made offline are recorded from the first login
  // attempt on.
  CacheUploadedData = true;
  // One login at a time: TrySend, ReLogin and Logbackin can all ask for one while another is still
  // under way.
  if (!NetManager::Instance().IsNet() || loginInFlight) return;
  loginInFlight = true;
  NetManager::Instance().Send(loginMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    // Cleared before OnCommonResponse, whose error table may call ReLogin; with the flag still
    // set, that new login would be refused.
    loginInFlight = false;
    auto back = OnCommonResponse(msg, request);
    if (!back || back->code != 200) return;
    // ParseServerData would turn such a reply into a blank save with archive id 0, and
    // LoginCallBack would take the server for empty and replace the queue with a full upload.
    if (!ParseOr(back->data, Json()).is_object()) {
      // Not a save at all: nothing is adopted and the queue stays; the next send logs in again.
      engine::Debug::LogError("ServerManager: the login reply is not a save document; the login is tried again later");
      return;
    }
    engine::Debug::Log("ServerManager: logged in");
    // Set before LoginCallBack, which takes it back when the save has to wait for resources.
    isLoginSuccess = true;
    LoginCallBack(back->data);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::LOGIN_GAME_SERVER_SUCCEED);
  });
}

// Answers true when a save is still being taken in; the login event is then sent by the end
// callback in SyncServerDataToLocal. With no queue, a finished one or one without steps it answers
// false and sets nothing.
bool ServerManager::HoldLoginEventUntilSaveIsIn() {
  if (!localDataSync || !localDataSync->Running() || localDataSync->proMax <= 0) return false;
  loginEventAfterSync = true;
  return true;
}

void ServerManager::GetGameNotice() {
  Orv::CallTrace::Record("ServerManager.GetGameNotice");
  if (!NetManager::Instance().IsNet()) return;
  NetManager::Instance().Send(gameNoticeMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    auto back = OnCommonResponse(msg, request);
    if (back && back->code == 200) GetGameNoticeCallback(back->data);
  });
}

void ServerManager::GetGameNoticeCallback(const std::string& data) {
  const Json doc = ParseOr(data, Json());
  // An unreadable or empty notice leaves the texts as they are, and below a missing or mistyped
  // field keeps its earlier value.
  if (!doc.is_object() || doc.empty()) return;
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  if (!user) return;
  if (auto t = doc.find("title"); t != doc.end() && t->is_string()) user->gameNoticeTitle = t->get<std::string>();
  if (auto c = doc.find("content"); c != doc.end() && c->is_string()) user->gameNoticeContent = c->get<std::string>();
  // "version" comes with the notice and is not used.
  if (auto u = doc.find("upgrade"); u != doc.end() && u->is_boolean()) {
    user->isPopVersionUpdate = u->get<bool>();
    if (user->isPopVersionUpdate) Orv::EventManager::Instance().DispatchEvent(UserEventType::VERSION_UPDATE_POP);
  }
}

void ServerManager::UserSignIn() {
  // Dropped without a message when sending is not possible; the sign-in is not queued for later.
  if (!CanSendData()) return;
  NetManager::Instance().Send(signMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    auto back = OnCommonResponse(msg, request);
    if (back && back->code == 200) SignCallBack(back->data);
  });
}

// ---------------------------------------------------------------- the tick

void ServerManager::Update(float dt) {
  if (!modelDataInit) return;
  // Only the first working frame is traced: the trace must not grow with every frame of a long run.
  if (workingUpdates++ == 0) Orv::CallTrace::Record("ServerManager.Update");
  mDeltaTime += dt;
  if (mDeltaTime >= 1.0f) {
    if (mServerTime > 0) ++mServerTime;
    // Subtracts the second instead of starting from 0, so the rest is kept: 0.98 plus 0.05 gives
    // 1.03 and leaves 0.03. The server clock would otherwise fall behind a little with each
    // second.
    mDeltaTime -= 1.0f;
  }
  intervalTime += dt;
  // Counts from the last send attempt and not from a fixed beat, since TrySend also sets it back.
  if (intervalTime >= maxUploadInterval) {
    intervalTime = 0;
    SendServerVoToServer();
  }
  // A negative value means that no send is planned. LoginCallBack and DataSelectionProcessing set
  // a delay in seconds, which runs out once.
  if (scheduledSend >= 0.0f) {
    scheduledSend -= dt;
    if (scheduledSend <= 0.0f) {
      // Reset before the send, so a delay that is set during the send is not overwritten.
      scheduledSend = -1.0f;
      SendServerVoToServer();
    }
  }
  // The end callback may move this queue to staleDataSync during the call; the object lives on
  // there until the call has returned.
  if (localDataSync) localDataSync->OnUpdate();
  // A rebuild with a loading view is not ticked here, so its steps are not advanced from two
  // places.
  if (rebuild && !rebuild->HasView()) rebuild->OnUpdate();
  onlineTime += dt;
  if (onlineTime >= 60.0f) {
    onlineTime = 0;
    if (UserDataModel* user = ObjectManager::GetInstance().userDataModel.get()) user->SetLastOnlineTime();
  }
}

// Lists what waits for one key, in queue order and with the entry ids. The values are copies, so
// the result stays valid when the queue changes.
std::vector<ServerManager::KeyEntry> ServerManager::EntriesOf(const std::string& key) const {
  std::vector<KeyEntry> out;
  for (const auto& entry : updateDataMsg->mPayload)
    if (const ServerCacheData* pair = entry.Find(key)) out.push_back({entry.id, pair->ServerData});
  return out;
}
