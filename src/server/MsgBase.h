#pragma once
// A request to the game server: the message says its method, path, query additions and body and who
// is told when it has finished; NetManager turns it into the wire request and sends it. Messages are
// made once and reused for every send: the query dictionary keeps its order, so the wire always reads
// "ts", "version", "_ms", then the message's own parameters in the order they were first added.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/text/OrderedDict.h"
#include "server/ServerVO.h"

class MsgBase {
 public:
  using Completion = std::function<void(MsgBase&, engine::net::WebRequest&)>;

  virtual ~MsgBase() = default;

  virtual void OnResponse(engine::net::WebRequest& request) { (void)request; }
  virtual std::string getMethod() { return "POST"; }
  // True when the body on the wire is the upload queue, whatever the message.
  virtual bool IsUploadCache() const { return false; }
  // The base address for the build mode and platform.
  virtual std::string Url() const;
  virtual std::string getRequestURI() const { return ""; }
  // mPayload as its stored JSON form.
  virtual std::string GetPayload();
  // Sets "ts", "version" and "_ms", adds the message's own parameters, joins the query.
  virtual std::string GetUrl();
  // The body text; none or "" sends no body. The base gives {"payload": GetPayload()}.
  virtual std::optional<std::string> GetData();
  virtual void SetCustomParams() {}

  void SetForms(const std::string& key, const std::string& value);
  void _OnResponse(engine::net::WebRequest& request);
  void RegisteListener(Completion completion) {
    if (completion) callback = std::move(completion);
  }
  void UnRegisteListener() { callback = nullptr; }
  void Dispose();

  bool IsLoading = false;
  int cacheNum = 0;
  Completion callback;
  engine::OrderedDict<std::string, std::string> mForms;
  std::vector<ServerVO> mPayload;
};

// Does nothing; kept for the listeners some callers name.
class NetMsgListener {
 public:
  virtual ~NetMsgListener() = default;
  virtual void OnResponse(MsgBase& msg, engine::net::WebRequest& request) {
    (void)msg;
    (void)request;
  }
};
