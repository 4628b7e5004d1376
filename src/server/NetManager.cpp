/*
 * Works off the queue of server messages by passing control in a ring. Send appends a message and
 * tries to start it; SendStep takes the front message, builds its web request and hands it to the
 * engine; Finish runs the completion and calls SendStep again. mIsSending is the gate they share,
 * raised when a message is taken and lowered only after its completion has run.
 */
#include "server/NetManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "platform/AnalyticInit.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "server/NetLoadingViewLogic.h"
#include "server/ServerManager.h"
#include "server/ServerWire.h"

NetManager& NetManager::Instance() { return engine::Singleton<NetManager>::Instance(); }

NetManager::~NetManager() {
  // The request in flight is dropped with its queue; its completion must not run into a new service.
  if (webRequest) webRequest->Dispose();
}

bool NetManager::IsNet() {
  SDKManager& sdk = SDKManager::Instance();
  // With no native manager to ask, the device counts as online.
  mIsNet = sdk.nativeManager ? sdk.nativeManager->GetNetWorkStatus() != 0 : true;
  return mIsNet;
}

void NetManager::Send(std::shared_ptr<MsgBase> msg, MsgBase::Completion completion) {
  if (!msg) return;
  // The completion is stored in the message itself, so a message object queued again while it
  // still waits has one completion for both entries, the later one.
  if (completion) msg->callback = std::move(completion);
  mRequestCache.push_back(std::move(msg));
  SendStep();
}

void NetManager::SendStep() {
  if (mRequestCache.empty() || mIsSending) return;
  mIsSending = true;
  std::shared_ptr<MsgBase> msg = mRequestCache.front();
  mRequestCache.pop_front();
  if (msg->IsLoading) NetLoadingViewLogic::Open(NetLoadingViewData{});

  std::shared_ptr<engine::net::WebRequest> request;
  const std::string url = msg->GetUrl();
  const std::string method = msg->getMethod();
  if (method == "POST") {
    request = engine::net::WebRequest::Create(url, "POST");
    std::optional<std::string> body;
    // A cache upload takes its body from the server manager's updateDataMsg and not from the
    // message being sent. The prefs update and the sync ID come first because GetData is read
    // last.
    if (msg->IsUploadCache()) {
      ServerManager& server = ServerManager::Instance();
      if (server.serverModel.serverDataVO.ServerPrefsChange) server.UpdateServerItemToServer();
      server.serverModel.SetLastSyncID(server.serverModel.ArchiveID());
      body = server.updateDataMsg->GetData();
    } else {
      body = msg->GetData();
    }
    if (body && !body->empty()) {
      const std::string bytes = ServerWire::Encipher(*body);
      if (!bytes.empty()) request->SetUploadData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
  } else {
    request = engine::net::WebRequest::Create(url, method == "GET" ? "GET" : method);
  }
  request->SetRequestHeader("Content-Type", "application/octet-stream");
  request->SetRequestHeader("Cookie", ServerManager::Instance().serverModel.Token());
  request->SetTimeout(Timeout);
  nlohmann::ordered_json params{{"g_request_server_time", Orv::TimeManager::GetTimeStamp(false)},
                                {"g_request_server_name", msg->getRequestURI()}};
  AnalyticInit::OnEvent("g_requestServer_star", engine::json::Dump(params));
  webRequest = request;
  // The message has already left the queue, so the lambda's shared pointer is what keeps it alive
  // until its completion.
  request->Send([msg](engine::net::WebRequest& done) { NetManager::Instance().Finish(msg, done); });
}

void NetManager::Finish(const std::shared_ptr<MsgBase>& msg, engine::net::WebRequest& request) {
  try {
    // An exception must not get past this block: it would skip the steps below, leave mIsSending
    // raised and hold up the messages behind this one.
    msg->_OnResponse(request);
  } catch (const std::exception& e) {
    engine::Debug::LogError("NetManager: the completion of " + msg->getRequestURI() + " failed: " + e.what());
  } catch (...) {
    engine::Debug::LogError("NetManager: the completion of " + msg->getRequestURI() + " failed");
  }
  // The gate is still up here, so a Send made by the completion only queues its message; the
  // SendStep at the end then picks it up.
  webRequest.reset();
  if (msg->IsLoading) Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW);
  mIsSending = false;
  SendStep();
}
