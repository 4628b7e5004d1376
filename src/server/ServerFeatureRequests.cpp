// The requests the sync service sends for other features: the activity list and closings, and mail
// claims. Each goes through the one request queue and the common reply handling.
#include "activities/ActivityManager.h"
#include "activities/ActivityMessages.h"
#include "activities/MailModel.h"
#include "core/ObjectManager.h"
#include "server/NetManager.h"
#include "server/ServerManager.h"

void ServerManager::GetActivityList(const std::string& activityId) {
  if (!CanSendData()) return;
  if (!getActivityMsg) getActivityMsg = std::make_shared<ActivityListMsg>();
  getActivityMsg->activityId = activityId;
  NetManager::Instance().Send(getActivityMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    auto back = OnCommonResponse(msg, request);
    if (!back || back->code != 200) return;
    UploadCallBack(back->data);
    ActivityManager::Instance().GetActivityCallback(back->data);
  });
}

void ServerManager::CloseActivity(const std::string& activityId) {
  if (activityId.empty() || !CanSendData()) return;
  closeActivityMsg = std::make_shared<ActivityAlterMsg>(activityId);
  NetManager::Instance().Send(closeActivityMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    auto back = OnCommonResponse(msg, request);
    if (back && back->code == 200) ActivityManager::Instance().CloseActivityCallback(back->data);
  });
}

void ServerManager::SendMailClaim(int64_t mailID) {
  if (!CanSendData()) return;
  NetManager::Instance().Send(std::make_shared<MailMsg>(mailID), [this, mailID](MsgBase& msg, engine::net::WebRequest& request) {
    auto back = OnCommonResponse(msg, request);
    // Until the server has the claim it stays pending in the mail box's save and goes again after a login.
    if (back && back->code == 200)
      if (MailModel* mails = ObjectManager::GetInstance().mailModel.get()) mails->OnServerClaimAnswered(mailID);
  });
}
