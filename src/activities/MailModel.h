#pragma once
#include "core/CallTrace.h"
#include <string>
#include <vector>
#include "activities/ActivityMailVO.h"
#include "core/BaseModel.h"
#include "engine/scene/MathTypes.h"

// Kinds of local activity mails; a kind's value is the base of its mail ids.
enum class MailType : int64_t { Activity_Battle = 20000 };

// The model of the mail box. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("MailModel.InitModel"); it grows with its feature.
class MailModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The ids of the mails to show (settable in mailIds until the feature comes).
  std::vector<int> mailIds;
  std::vector<int> getIMailVOList(bool updateList) const { return (void)updateList, mailIds; }
 public:
  // The server mails of a login reply ("mails"); noted in Orv::CallTrace until the server mails come.
  void addMailGMList(const std::string& replyJson) { (void)replyJson; Orv::CallTrace::Record("MailModel.addMailGMList"); }
  // Where claimed mail rewards fly to: the home screen's play button (world position).
  engine::Vector3 Animation_TargetPosition{};

 public:
  // The rebuild from a server save asks for it; noted in Orv::CallTrace until the feature comes.
  void ReInstallRecordMailID() { Orv::CallTrace::Record("MailModel.ReInstallRecordMailID"); }
  // A local mail; kept in activityMails (the oldest dropped while more than kActivityMailLimit are held)
  // and noted in Orv::CallTrace ("MailModel.AddMailVOToSqlite_activity(<id>,<reward>)") until the mail
  // box stores them.
  static constexpr size_t kActivityMailLimit = 9;
  void AddMailVOToSqlite_activity(const ActivityMailVO& mail) {
    while (activityMails.size() > kActivityMailLimit) activityMails.erase(activityMails.begin());
    activityMails.push_back(mail);
    Orv::CallTrace::Record("MailModel.AddMailVOToSqlite_activity(" + std::to_string(mail.MailID) + "," + mail.RewardObtain + ")");
  }
  std::vector<ActivityMailVO> activityMails;
  // A local mail with the Facebook texts, running 30 days from 2020-10-16, due from task 1 and level 1.
  static ActivityMailVO FacebookTextMail(int64_t mailId, const std::string& reward) {
    ActivityMailVO mail;
    mail.MailID = mailId;
    mail.TriggerType = 1;
    mail.StartTime = "20201016000000";
    mail.DurationTime = 30;
    mail.TriggerTaskID = 1;
    mail.TriggerLevel = 1;
    mail.Content = "Facebook_Mail_Content";
    mail.Content_from = "Facebook_Mail_From";
    mail.RewardObtain = reward;
    return mail;
  }
  // The id of a local activity mail: the kind's value plus `add`.
  static int64_t GetActivityMailID(MailType type, int64_t add) { return static_cast<int64_t>(type) + add; }
};
