/*
 * Keeps the player's external login and account binding as one JSON record, reports bind attempts
 * to analytics and decides when the login pop-up is due. A native login enters through
 * OnLoginSucceeded, which stores provider, token and id and then raises FB_LOGIN;
 * SaveFBindingSucceedID later settles the binding. The login callback event closes an analytics
 * attempt that FacebookEventBind opened, the two sharing static position and retry marks.
 * InitModel has to run first, as it loads the record and registers that listener.
 */
#include "server/FacebookModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/Json.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/TimeManager.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "engine/crypto/Md5.h"
#include "home/MainPopManager.h"
#include "activities/MailModel.h"
#include "core/ObjectManager.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "server/views/AccountViews.h"
#include "ui/ViewManager.h"

namespace {
using Json = nlohmann::ordered_json;
}

// May run again: the record is rebuilt from defaults each time, while listening_ keeps the
// callback from being registered twice.
void FacebookModel::InitModel() {
  Orv::CallTrace::Record("FacebookModel.InitModel");
  facebookVO = FacebookVO{};
  if (!listening_) {
    listening_ = true;
    Orv::EventManager::Instance().AddEventListener(Orv::EventManager::EVENT_FACEBOOK_LOGIN_CALLBACK,
                                                   engine::Bind(this, &FacebookModel::LoginCallbackEvent));
  }
  auto text = GetItem(std::string(facebookKey));
  if (!text || text->empty()) return;
  // With exceptions turned off, unreadable text parses to a discarded value, which is not an
  // object, so the defaults above stay in force.
  Json j = Json::parse(*text, nullptr, false);
  if (!j.is_object()) return;
  facebookVO.facebookLoginID = j.value("facebookLoginID", std::string());
  facebookVO.facebookBindSuccessID = j.value("facebookBindSuccessID", std::string());
  facebookVO.popLoginViewCount = j.value("popLoginViewCount", 0);
  facebookVO.lastAutoPopLoginDayID = j.value("lastAutoPopLoginDayID", std::string());
  facebookVO.thirdLoginType = static_cast<ThirdLoginType>(j.value("thirdLoginType", 0));
}

void FacebookModel::SaveUserData() {
  const Json j{{"facebookLoginID", facebookVO.facebookLoginID},
               {"facebookBindSuccessID", facebookVO.facebookBindSuccessID},
               {"isBudingReward", facebookVO.isBudingReward},
               {"popLoginViewCount", facebookVO.popLoginViewCount},
               {"lastAutoPopLoginDayID", facebookVO.lastAutoPopLoginDayID},
               {"waitClaimFirstBinding", facebookVO.waitClaimFirstBinding},
               {"thirdLoginType", static_cast<int>(facebookVO.thirdLoginType)}};
  SaveItem(std::string(facebookKey), engine::json::Dump(j));
}

void FacebookModel::SetThirdLoginType(ThirdLoginType type) {
  facebookVO.thirdLoginType = type;
  SaveUserData();
}

// The id is saved before FB_LOGIN goes out, so listeners find it already stored. An empty id
// clears the login, leaves the pop-up queue alone and still raises the event.
void FacebookModel::SetFBLoginID(const std::string& id) {
  facebookVO.facebookLoginID = id;
  SaveUserData();
  // A login pop-up the home queue took in before this login (a visit's list is made on arriving) would
  // offer a connected account to connect: it leaves the queue.
  if (!id.empty() && engine::Singleton<MainPopManager>::Exists())
    MainPopManager::Instance().RemoveMainPop(MainPopId::FBLoginView);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::FB_LOGIN);
}

void FacebookModel::SaveFBindingSucceedID() {
  // Making the two ids equal is what turns IsBindingFacebook false; a later login under another id
  // turns it true again.
  facebookVO.facebookBindSuccessID = facebookVO.facebookLoginID;
  loginToken.clear();  // the binding is settled; the token is not needed any more
  SaveUserData();
}

// The id goes last because SetFBLoginID raises FB_LOGIN: a listener that reads the provider or
// loginToken then sees this login's values, not those of the one before.
void FacebookModel::OnLoginSucceeded(ThirdLoginType type, const std::string& nativeId, const std::string& token) {
  SetThirdLoginType(type);
  loginToken = token;
  SetFBLoginID(type == ThirdLoginType::AppleId ? engine::Md5::Hex(nativeId) : nativeId);
}

// Splits the constant at the bar: "120|3" gives {120, 3}. The result is all or nothing, since a
// missing bar or a half that std::stoi rejects, as in "120|", yields {100, 5} for both values.
std::pair<int, int> FacebookModel::getFacebookBindingConfig() {
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("FacebookLogin", "100|5");
  const auto bar = text.find('|');
  try {
    if (bar != std::string::npos) return {std::stoi(text.substr(0, bar)), std::stoi(text.substr(bar + 1))};
  } catch (...) {
  }
  return {100, 5};
}

void FacebookModel::SaveFirstBindingRewardState(bool) {
  IMailVO mail;
  // The fixed id is what FirstBindingRewardGiven looks for, so the two must keep using the same
  // constant.
  mail.MailID = kFirstBindingMailId;
  mail.TriggerType = 1;
  mail.StartTime = "20201016000000";
  mail.DurationTime = 30;
  mail.TriggerTaskID = 1;
  mail.TriggerLevel = 1;
  mail.Content = "Facebook_Mail_Content";
  mail.Content_from = "Facebook_Mail_From";
  // The coin count fills the last field: with the default configuration the text is "1;1001;100".
  mail.RewardObtain = "1;1001;" + std::to_string(getFacebookBindingConfig().first);
  mail.rewardSource = static_cast<int32_t>(InfoReportSource::FacebookBind);
  if (MailModel* mails = ObjectManager::GetInstance().mailModel.get()) mails->AddMailVOToSqlite_activity(mail);
}

void FacebookModel::FacebookEventBind(int isClick, FacebookBindViewFrom bindFrom) {
  Orv::CallTrace::Record("FacebookModel.FacebookEventBind(" + std::to_string(isClick) + "," +
                         std::to_string(static_cast<int>(bindFrom)) + ")");
  if (!isClick) return;
  // Kept for LoginCallbackEvent, which reports the same position with the result. A call with
  // isClick 0 returns earlier and leaves the stored position as it was.
  FacebookBindEventData_From = bindFrom;
  AnalyticInit::OnEvent("g_facebook", Json{{"g_binding", 1},
                                           {"g_binding_position", static_cast<int>(bindFrom) + 1},
                                           {"g_binding_retry", ClickRetryFBLogin ? 1 : 0}}
                                          .dump());
}

void FacebookModel::FacebookEventUnBind(bool isClick) {
  if (isClick)
    AnalyticInit::OnEvent("g_facebook", Json{{"g_unbinding", 1}}.dump());
  else
    AnalyticInit::OnEvent("g_facebook", Json{{"g_unbinding_result", isFBBinding() ? 1 : 0}}.dump());
}

// Looks in both places the mail can be: among the completed mails, then in the saved activity
// list. Without a mail model the answer is false.
bool FacebookModel::FirstBindingRewardGiven() const {
  const MailModel* mails = ObjectManager::GetInstance().mailModel.get();
  if (!mails) return false;
  if (mails->isCompletedMail(kFirstBindingMailId)) return true;
  const auto& saved = mails->userMailVO.iMailVOList_Activity;
  return std::any_of(saved.begin(), saved.end(), [](const IMailVO& m) { return m.MailID == kFirstBindingMailId; });
}

// The count test is strict: with a limit of 5, stored counts 0 to 4 pass and 5 stops the pop-up
// for good unless the configured limit rises.
bool FacebookModel::JudgePopFacebookLogin() {
  return ConditionCtrl::GetConditionById(13) && !isFBLogin() && !FirstBindingRewardGiven() &&
         facebookVO.popLoginViewCount < getFacebookBindingConfig().second &&
         facebookVO.lastAutoPopLoginDayID != Orv::TimeManager::GetTodayDayID();
}

void FacebookModel::LoginCallbackEvent(int, const engine::EventData&) {
  if (facebookVO.thirdLoginType == ThirdLoginType::Facebook)
    AnalyticInit::OnEvent("g_facebook", Json{{"g_binding_result", isFBLogin() ? 0 : 1},
                                             {"g_binding_position", static_cast<int>(FacebookBindEventData_From) + 1},
                                             {"g_binding_retry", ClickRetryFBLogin ? 1 : 0}}
                                            .dump());
  // Runs for either provider, and only after the event has read the marks; resetting earlier would
  // report every result as position 1 without a retry.
  ResetFBBindEventData();
}

void FacebookModel::ResetFBBindEventData() {
  FacebookBindEventData_From = FacebookBindViewFrom::LoadingView;
  ClickRetryFBLogin = false;
}

void FacebookModel::AutoPopFacebookLoginView() {
  Orv::CallTrace::Record("FacebookModel.AutoPopFacebookLoginView");
  if (Orv::ViewManager::Exists() && Orv::ViewManager::Instance().canvas.Get())
    Orv::ViewManager::Instance().ShowView<FacebookLoginViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  // Day and count are saved together, so JudgePopFacebookLogin stays false for the rest of the day
  // even after a restart.
  facebookVO.lastAutoPopLoginDayID = Orv::TimeManager::GetTodayDayID();
  ++facebookVO.popLoginViewCount;
  SaveUserData();
}
