#pragma once
// A mail the game itself puts into the mail box (a local mail, beside the server's), with its reward
// text ("1;<item>;<count>") and where the reward comes from.
#include <cstdint>
#include <string>

#include "platform/InfoReportSource.h"

struct ActivityMailVO {
  int64_t MailID = 0;
  int TriggerType = 0;
  std::string StartTime;  // "yyyyMMddHHmmss"
  int DurationTime = 0;   // days
  int TriggerTaskID = 0;
  int TriggerLevel = 0;
  std::string Content;       // text key
  std::string Content_from;  // text key
  std::string RewardObtain;
  InfoReportSource rewardSource = InfoReportSource::None;
  // A mail of a recovered purchase: its skins may unlock their slots, and it replaces a lost order.
  bool cosplayCanUnlockSlot = false;
  bool isReplacementOrder = false;
};
