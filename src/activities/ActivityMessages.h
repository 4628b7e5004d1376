#pragma once
// The server messages of the activities and the mail box. The activity list carries the upload queue
// (its reply is an upload reply first); closing an activity and claiming a mail carry their own body.
#include <cstdint>
#include <string>

#include "server/MsgBase.h"

class ActivityListMsg : public MsgBase {
 public:
  bool IsUploadCache() const override { return true; }
  std::string getRequestURI() const override { return "/api/activity"; }
  // "id" = activityId when one is set ("" asks for every activity).
  void SetCustomParams() override {
    if (activityId.empty())
      mForms.erase("id");
    else
      SetForms("id", activityId);
  }
  std::string activityId;
};

class ActivityAlterMsg : public MsgBase {
 public:
  explicit ActivityAlterMsg(std::string id) : activityId(std::move(id)) {}
  std::string getRequestURI() const override { return "/api/activity/" + activityId; }
  std::optional<std::string> GetData() override { return std::string(R"({"closed":1})"); }
  std::string activityId;
};

// One claim of one mail: every claim is its own message, so claims waiting in the queue keep their ids.
class MailMsg : public MsgBase {
 public:
  static constexpr const char* MAIL_CLAIM_KEY = "mailClaim";
  explicit MailMsg(int64_t id) : mailId(id) {}
  std::string getMethod() override { return "POST"; }
  std::string getRequestURI() const override { return "/api/mail/" + std::to_string(mailId); }
  std::optional<std::string> GetData() override {
    return std::string(R"({")") + MAIL_CLAIM_KEY + R"(":)" + std::to_string(mailId) + "}";
  }
  int64_t mailId;
};
