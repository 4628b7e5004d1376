#include "activities/MailModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "platform/AnalyticInit.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "player/GameDataModel.h"
#include "server/ServerManager.h"

namespace {
using MailJson = nlohmann::ordered_json;

int32_t MailStage() {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* vo = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return vo ? vo->stage : 0;
}

std::vector<IMailVO>& MailTableRows() { return StaticDataManager::GetInstance().MailVOList.list; }

// A member that may be sent as a number or as decimal text.
int64_t MailJsonInt(const MailJson& object, const char* name, int64_t fallback) {
  const auto it = object.find(name);
  if (it == object.end()) return fallback;
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_number()) return static_cast<int64_t>(it->get<double>());
  if (it->is_string()) {
    int64_t value = 0;
    const std::string& text = it->get_ref<const std::string&>();
    try {
      size_t used = 0;
      value = std::stoll(text, &used);
      if (used != text.size()) value = 0;
    } catch (...) {
      value = 0;
    }
    return value;
  }
  return fallback;
}

std::string MailJsonText(const MailJson& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

void MailModel::InitModel() {
  Orv::CallTrace::Record("MailModel.InitModel");
  userMailVO = UserMailVO();
  const std::string stored = GetItem(userMailKey).value_or("");
  if (!stored.empty() && !userMailVO.FromJsonOverwrite(stored)) {
    engine::Debug::LogError("MailModel: the save under USER_MAIL is not a mail record; starting with an empty mail box");
    userMailVO = UserMailVO();
  }
  for (IMailVO& mail : userMailVO.iMailVOList_Activity) mail.resetRewardData();
  if (const size_t count = userMailVO.iMailVOList_Activity.size(); count > kMaxActivityMails) {
    engine::Debug::LogError("MailModel: the save under USER_MAIL holds " + std::to_string(count) +
                            " activity mails, more than " + std::to_string(kMaxActivityMails) + "; the newest are kept");
    TrimActivityMails(kMaxActivityMails);
    SaveUserData();
  }
}

bool MailModel::isCompletedMail(int64_t id) const {
  const auto& done = userMailVO.completeMail_mailIdArray;
  return std::find(done.begin(), done.end(), id) != done.end();
}

bool MailModel::isMailOK(const IMailVO& mail) const {
  if (isCompletedMail(mail.MailID)) return false;
  const int32_t stage = MailStage();
  switch (mail.TriggerType) {
    case 1: return stage >= mail.TriggerLevel;
    case 2: return stage >= mail.TriggerLevel && mail.isTimeOK();
    case 3: return mail.isTaskCompleted();
    case 4: return mail.isTaskCompleted() && mail.isTimeOK();
    case 5: return mail.isTaskCompleted() && stage >= mail.TriggerLevel;
    case 6: return mail.isTaskCompleted() && mail.isTimeOK() && stage >= mail.TriggerLevel;
    default: return false;
  }
}

// The table list of the mail box is the "Mail" rows followed by the saved activity mails; the saved
// list is walked where it lives rather than copied into the table, so a reload of the tables cannot
// lose it.
std::vector<IMailVO>& MailModel::getIMailVOList(bool updateList) {
  if (updateList) iMailVOList.clear();
  for (const auto* source : {&MailTableRows(), &userMailVO.iMailVOList_Activity, &gmMailVOList})
    for (const IMailVO& mail : *source)
      if (isMailOK(mail)) iMailVOList.push_back(mail);
  return iMailVOList;
}

void MailModel::recordClaimMailID(int64_t id) {
  if (isCompletedMail(id)) return;
  userMailVO.completeMail_mailIdArray.push_back(id);
  SaveUserData();
}

bool MailModel::IsMailIdUsed(int64_t id) const {
  if (isCompletedMail(id)) return true;
  const std::vector<IMailVO>* const sources[] = {&MailTableRows(), &userMailVO.iMailVOList_Activity, &gmMailVOList};
  for (const std::vector<IMailVO>* source : sources)
    for (const IMailVO& mail : *source)
      if (mail.MailID == id) return true;
  return false;
}

void MailModel::AddMailVOToSqlite_activity(IMailVO mail) {
  // Ids made from the clock collide, and a claimed id would hide the new mail for good.
  while (IsMailIdUsed(mail.MailID)) ++mail.MailID;
  TrimActivityMails(kMaxActivityMails - 1);
  auto& saved = userMailVO.iMailVOList_Activity;
  mail.resetRewardData();
  Orv::CallTrace::Record("MailModel.AddMailVOToSqlite_activity(" + std::to_string(mail.MailID) + "," + mail.RewardObtain + ")");
  saved.push_back(std::move(mail));
  SaveUserData();
}

void MailModel::TrimActivityMails(size_t keep) {
  auto& saved = userMailVO.iMailVOList_Activity;
  while (saved.size() > keep) {
    // A claimed mail has paid already; dropping an unclaimed one loses its rewards.
    auto drop = std::find_if(saved.begin(), saved.end(), [this](const IMailVO& m) { return isCompletedMail(m.MailID); });
    if (drop == saved.end()) {
      drop = saved.begin();
      engine::Debug::Log("MailModel: the mail box is full of unclaimed mails; mail " + std::to_string(drop->MailID) +
                         " (" + drop->RewardObtain + ") is dropped");
    }
    saved.erase(drop);
  }
}

void MailModel::removeMailVOFromSqlite_activity(const IMailVO& mail) {
  auto& saved = userMailVO.iMailVOList_Activity;
  const auto it = std::find_if(saved.begin(), saved.end(), [&](const IMailVO& m) { return m.MailID == mail.MailID; });
  if (it == saved.end()) return;
  saved.erase(it);
  SaveUserData();
}

void MailModel::addMailGMList(const std::string& dataJson) {
  const MailJson data = MailJson::parse(dataJson, nullptr, false);
  if (!data.is_object()) return;
  const auto mails = data.find("mails");
  if (mails == data.end() || mails->is_null() || (mails->is_object() && mails->empty())) return;
  if (!mails->is_object() && !mails->is_array()) {
    engine::Debug::LogError("MailModel: the login reply's \"mails\" is neither an object nor a list; server mails unchanged");
    return;
  }
  gmMailVOList.clear();
  UserTagModel* tagModel = ObjectManager::GetInstance().userTagModel.get();
  const UserTagVO tags = tagModel && tagModel->userTagVO ? *tagModel->userTagVO : UserTagVO();
  for (const auto& [key, raw] : mails->items()) {
    const MailJson value = raw.is_string() ? MailJson::parse(raw.get<std::string>(), nullptr, false) : raw;
    if (!value.is_object()) {
      engine::Debug::LogError("MailModel: server mail \"" + key + "\" of the login reply is not an object; skipped");
      continue;
    }
    if (const auto labels = value.find("labels"); labels != value.end() && labels->is_array() && !labels->empty()) {
      bool held = false;
      for (const auto& label : *labels) {
        if (!label.is_string()) continue;
        const std::string& tag = label.get_ref<const std::string&>();
        held = held || tag == tags.sourceTag || tag == tags.switchTag || (!tags.passStageTag.empty() && tag == tags.passStageTag) ||
               (!tags.cosplayTag.empty() && tag == tags.cosplayTag);
      }
      if (!held) continue;
    }
    if (value.contains("mailClaim")) continue;
    IMailVO mail;
    mail.MailID = MailJsonInt(value, "id", 0);
    mail.Content = MailJsonText(value, "content");
    mail.Content_from = MailJsonText(value, "footer");
    mail.TriggerLevel = 1;
    mail.TriggerTaskID = 1;
    if (const auto cond = value.find("condition"); cond != value.end() && cond->is_object()) {
      mail.TriggerLevel = static_cast<int32_t>(MailJsonInt(*cond, "stage", 1));
      mail.TriggerTaskID = static_cast<int32_t>(MailJsonInt(*cond, "task", 1));
    }
    mail.RewardObtain = MailJsonText(value, "rewards");
    mail.TriggerType = 5;
    mail.isServer = true;
    gmMailVOList.push_back(std::move(mail));
  }
}

void MailModel::ReInstallRecordMailID() {
  Orv::CallTrace::Record("MailModel.ReInstallRecordMailID");
  bool recorded = false;
  for (const auto* source : {&MailTableRows(), &userMailVO.iMailVOList_Activity})
    for (const IMailVO& mail : *source)
      if (isMailOK(mail)) {
        userMailVO.completeMail_mailIdArray.push_back(mail.MailID);
        recorded = true;
      }
  if (recorded) SaveUserData();
}

void MailModel::addMailVoReward_Test() {
  IMailVO mail;
  mail.MailID = 65;
  mail.TriggerType = 1;
  mail.StartTime = "20200804000000";
  mail.DurationTime = 30;
  mail.TriggerTaskID = 7;
  mail.TriggerLevel = 3;
  mail.Content = "activityContent65";
  mail.Content_from = "acitivtyFrom65";
  mail.RewardObtain = "2;1005;3|1;1004;100|1;2001;100|1;2002;2";
  AddMailVOToSqlite_activity(std::move(mail));
}

std::string MailModel::MailDotParams(const IMailVO& mail) {
  return MailJson{{"g_mail_id", mail.MailID}, {"g_mail_reward", mail.RewardObtain}}.dump();
}

void MailModel::FinishClaim(const IMailVO& mail) {
  AnalyticInit::OnEvent("g_mail_close", MailDotParams(mail));
  recordClaimMailID(mail.MailID);
  removeMailVOFromSqlite_activity(mail);
  if (mail.isServer) ClaimServerMail(mail.MailID);
}

void MailModel::ClaimServerMail(int64_t id) {
  auto& pending = userMailVO.pendingServerClaims;
  if (std::find(pending.begin(), pending.end(), id) == pending.end()) {
    pending.push_back(id);
    SaveUserData();
  }
  ServerManager::Instance().SendMailClaim(id);
}

void MailModel::OnServerClaimAnswered(int64_t id) {
  auto& pending = userMailVO.pendingServerClaims;
  const auto it = std::find(pending.begin(), pending.end(), id);
  if (it == pending.end()) return;
  pending.erase(it);
  SaveUserData();
}

void MailModel::ResendPendingClaims() {
  const std::vector<int64_t> pending = userMailVO.pendingServerClaims;
  for (int64_t id : pending) ServerManager::Instance().SendMailClaim(id);
}

void MailModel::SaveUserData() { SaveItem(userMailKey, userMailVO.ToJson()); }
