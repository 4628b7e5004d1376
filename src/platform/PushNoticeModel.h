#pragma once
// The rules of the two permission pop-ups and the notification configuration the local notices read.
// The notification pop-up is due after won levels (at most MaxNum showings, its unlock condition
// holding, the permission not granted); the privacy pop-up from a start level on, again after a gap in
// levels, while the platform can still ask for tracking. The counters are saved under "NOTICE_PUSH_KEY"
// on every change.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/BaseModel.h"
#include "platform/PushNoticeSaveVO.h"
#include "player/ItemVO.h"

class PushNoticeModel : public Orv::BaseModel {
 public:
  static constexpr const char* SaveDataKey = "NOTICE_PUSH_KEY";
  static constexpr const char* kDefaultConfig = "2|8|5|500|86400|86400|2002:2";

  void InitModel() override;
  void SaveDataVO();
  PushNoticeSaveVO* GetSaveDataVO() { return saveDataVO.get(); }

  void SetPopShowNum(int32_t num);
  int32_t GetPopShowNum() const { return saveDataVO ? saveDataVO->popNum : 0; }
  // After a won level (isReset false) or a showing (isReset true).
  void SetPopPassStageNum(bool isReset, int32_t num);
  int32_t GetPopPassStageNum() const { return saveDataVO ? saveDataVO->popIdx : 0; }

  // The player's notice switch is on and the platform permission granted.
  bool CheckSendPushNoticeState() const;
  bool CheckPushNoticeVisible();
  // The tracking reward of "jurisdictionReward" ("id|count"); none when it is missing or short.
  std::optional<ItemVO> GetADPrivacyReward() const;
  bool HasADPrivacyReward() const {
    const auto r = GetADPrivacyReward();
    return r && r->num > 0;
  }
  // levelSign: the main-line level at which the pop-up was last shown, 0 when never.
  bool CheckADPrivacyVisible(int32_t levelSign);
  PushNoticeVO GetLocalConfigVO() const;
  // [item id, count] of the notification reward (the first two ":" parts).
  std::array<int32_t, 2> GetLocalConfigRewardData() const;

  std::shared_ptr<PushNoticeSaveVO> saveDataVO;
};
