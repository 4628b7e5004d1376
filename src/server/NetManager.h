#pragma once
// The one queue of requests to the game server: messages leave one at a time in the order they were
// handed in, and a message's completion runs before the next one leaves. A completion that throws is
// logged and the queue goes on. Main thread only; the engine's request driver finishes requests in the
// frame's "net" slot, so a completion never runs from inside Send. The engine reset drops the queue
// and the request in flight (without completions).
#include <deque>
#include <memory>

#include "engine/net/WebRequest.h"
#include "server/MsgBase.h"

class NetManager {
 public:
  static NetManager& Instance();
  NetManager() = default;
  ~NetManager();
  static NetManager& GetInstance() { return Instance(); }

  // The message joins the end of the queue; a completion given replaces the message's own (none
  // keeps it). A null message is ignored.
  void Send(std::shared_ptr<MsgBase> msg, MsgBase::Completion completion = {});
  // The native network status (anything but 0 is online); kept in mIsNet.
  bool IsNet();
  bool IsSending() const { return mIsSending; }

  bool mIsNet = false;
  bool mIsSending = false;
  std::shared_ptr<engine::net::WebRequest> webRequest;
  std::deque<std::shared_ptr<MsgBase>> mRequestCache;
  int Timeout = 15;

 private:
  void SendStep();
  void Finish(const std::shared_ptr<MsgBase>& msg, engine::net::WebRequest& request);
};
