#pragma once
// The home screen's mail icon: the number of visible mails (a time-limited one only while its window is
// open), hidden at none; a tap opens the mail view on the first one, or a toast when none is left.
#include <vector>

#include "activities/IMailVO.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class MailIconLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> mailNumTxt;
  std::vector<IMailVO>* _mailList = nullptr;

  void init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClickMail();
  void UpdateMailNum();
  void OnUpdateTimer(int tag, const engine::EventData& data);
  void OnMailNumUpdate(int tag, const engine::EventData& data);

  YELVO_FIELDS(MailIconLogic, MainUIButtonLogic, mailNumTxt)
};
