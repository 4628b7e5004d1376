#pragma once
// One mail: a row of the "Mail" table, an activity mail another feature made on this device, or a mail
// the server listed at login (isServer; claimed there as well). A mail is visible while its trigger
// rule holds (MailModel::isMailOK); its rewards are the text RewardObtain ("kind;id;count" joined by
// "|"; kind 1 an item, 2 a skin of slot id, 4 ad-free days), parsed into rewardList on first use.
// StartTime is "yyyyMMddHHmmss" in local time; with any other length the window is closed.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/AMoreRewardData.h"
#include "engine/scene/Fields.h"

class IMailVO {
 public:
  int64_t MailID = 0;
  int32_t TriggerType = 0;
  std::string StartTime;
  int32_t DurationTime = -1;  // days
  int32_t TriggerTaskID = 0;
  int32_t TriggerLevel = 0;
  std::string Content;       // a text key or text with simple HTML and links
  std::string Content_from;  // a text key
  std::string RewardObtain;
  int32_t rewardSource = -1;  // InfoReportSource; 0 or less: the mail box's own (UIMail)
  bool cosplayCanUnlockSlot = false;
  bool isReplacementOrder = false;  // shows the goods of a replenished purchase without granting them
  bool isServer = false;
  std::vector<AMoreRewardData> rewardList;

  YELVO_RECORD(IMailVO, MailID, TriggerType, StartTime, DurationTime, TriggerTaskID, TriggerLevel, Content, Content_from,
               RewardObtain, rewardSource, cosplayCanUnlockSlot, isReplacementOrder, isServer, rewardList)

  // start <= now <= start + DurationTime days on the game clock; false without a 14-character start.
  bool isTimeOK() const;
  // The window's end in Unix seconds, -1 without a 14-character start.
  int64_t getEndTimeStamp() const;
  bool isTaskCompleted() const;
  const std::vector<AMoreRewardData>& getRewardList();
  void resetRewardData() { rewardList.clear(); }
  bool isTaskType() const { return TriggerType >= 3 && TriggerType <= 6; }
  bool isTimeType() const { return TriggerType == 2 || TriggerType == 4 || TriggerType == 6; }

  // StartTime as Unix seconds (local time); none without 14 characters.
  bool StartStamp(int64_t& out) const;
};
