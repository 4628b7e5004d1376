#pragma once
// The sync service's messages (one object each, reused for every send).
#include "server/MsgBase.h"

// Device login: {"device","channel","channelId","platform","timezone"}.
class LoginGetIDMsg : public MsgBase {
 public:
  std::string getRequestURI() const override { return "/api/user/login"; }
  std::optional<std::string> GetData() override;
};

// Full login: {"avatar","name",[login key: bound id],"device",[device fields while first entering]}.
class LoginMsg : public MsgBase {
 public:
  std::string getRequestURI() const override { return "/api/user/login"; }
  std::optional<std::string> GetData() override;
};

// The upload: its mPayload is the upload queue.
class UpdateDataMsg : public MsgBase {
 public:
  bool IsUploadCache() const override { return true; }
  std::string getRequestURI() const override { return "/api/messages"; }
  // The upload body of the queue; none for an empty queue.
  std::optional<std::string> GetData() override;
  // The whole queue record for storage.
  std::string GetPayloadData() const { return ServerVOText::Write(mPayload); }
};

class GetDataMsg : public MsgBase {
 public:
  bool IsUploadCache() const override { return true; }
  std::string getRequestURI() const override { return "/api/user"; }
};

class SignMsg : public MsgBase {
 public:
  bool IsUploadCache() const override { return true; }
  std::string getRequestURI() const override { return "/api/user/signin"; }
  std::optional<std::string> GetData() override { return std::string(); }
};

class GameNoticeMsg : public MsgBase {
 public:
  std::string getMethod() override { return "GET"; }
  std::string getRequestURI() const override { return "/api/notice"; }
};

// The binding: {login key: login id, "token": the login's token}.
class FacebookBindingMsg : public MsgBase {
 public:
  std::string getRequestURI() const override { return "/api/user/binding"; }
  std::optional<std::string> GetData() override;
};

class FacebookUnBindingMsg : public MsgBase {
 public:
  bool IsUploadCache() const override { return true; }
  std::string getRequestURI() const override { return "/api/user/unbinding"; }
};
