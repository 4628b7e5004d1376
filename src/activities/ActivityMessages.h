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

class MailMsg : public MsgBase {
 public:
  // The mail a claim names; set before the message is sent.
  static inline int64_t CLAIM_MAIL_ID = 0;
  std::string getRequestURI() const override { return "/api/mail/" + std::to_string(CLAIM_MAIL_ID); }
  std::optional<std::string> GetData() override { return R"({"mailClaim":)" + std::to_string(CLAIM_MAIL_ID) + "}"; }
};
