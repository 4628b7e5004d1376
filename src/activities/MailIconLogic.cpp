#include "activities/MailIconLogic.h"

#include "activities/MailModel.h"
#include "activities/MailViewLogic.h"
#include "activities/MailViewLogicData.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "ui/ViewManager.h"

void MailIconLogic::init() {
  MailModel* mails = ObjectManager::GetInstance().mailModel.get();
  if (!mails) return;
  _mailList = &mails->getIMailVOList(true);
  UpdateMailNum();
}

void MailIconLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &MailIconLogic::OnUpdateTimer));
  AddEventListener(UserEventType::TASK_MAIL_NUM_UPDATE, engine::Bind(this, &MailIconLogic::OnMailNumUpdate));
}

void MailIconLogic::OnDisable() {
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  RemoveEventListener(UserEventType::TASK_MAIL_NUM_UPDATE);
}

void MailIconLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateMailNum(); }

void MailIconLogic::OnMailNumUpdate(int, const engine::EventData&) {
  if (MailModel* mails = ObjectManager::GetInstance().mailModel.get()) _mailList = &mails->getIMailVOList(true);
  UpdateMailNum();
}

void MailIconLogic::UpdateMailNum() {
  if (!_mailList) return;
  int count = 0;
  for (const IMailVO& mail : *_mailList)
    if (!mail.isTimeType() || mail.isTimeOK()) ++count;
  if (count == 0) {
    gameObject().SetActive(false);
    return;
  }
  if (engine::Text* t = mailNumTxt.Get()) t->text = std::to_string(count);
}

void MailIconLogic::OnClickMail() {
  if (IsMutipleTouch()) return;
  MailModel* mails = ObjectManager::GetInstance().mailModel.get();
  if (!mails) return;
  std::vector<IMailVO>& list = mails->getIMailVOList(true);
  _mailList = &list;
  if (list.empty()) {
    MailViewLogic::ShowTimeoutToast();
    return;
  }
  auto data = std::make_shared<MailViewLogicData>();
  data->mailVOList = list;
  data->playBtnPosition = mails->Animation_TargetPosition;
  Orv::ViewManager::Instance().ShowView<MailViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
}
