#pragma once
// The attribution events: milestone events within configured hour windows after registration (only
// while the player runs the version installed first; play time and clothes unlocked once each per
// install), the social network's standard events within 24 hours of registration, and purchase events.
// The record is saved under "USER_ANALYTICS_KEY". Every milestone it is handed is also noted in
// Orv::CallTrace ("AnalyticsModel.OnFirebaseEvent(<type>,<value>)").
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "core/CallTrace.h"
#include "engine/scene/EventData.h"
#include "platform/Decimal.h"
#include "platform/FirebaseEventType.h"

class AnalyticsVO {
 public:
  std::string InstallVersion;
  std::vector<std::string> sendEventList;
  int IAP_count = 0;
  Orv::Decimal IAP_amount;
  bool IAP_999 = false;
  int WheelClaimNum = 0;
  int RewardVideoNum = 0;
  int playtime = 0;

  // The saved form, members in order; "IAP_amount" as an exact JSON number.
  std::string ToJson() const;
  // False (the record unchanged) for a text that is not a JSON object.
  bool FromJson(const std::string& text);
};

class AnalyticsModel : public Orv::BaseModel {
 public:
  enum class EventPlatform { Firebase = 0, Facebook = 1 };

  void InitModel() override;
  void SaveUserPBData();
  void OnFirebaseEvent(FirebaseEventType type, int judgeValue);
  void StandardEvent_PassStage();
  void StandardEvent_wheelClaim();
  void PurchaseSuccess(int tag, const engine::EventData& val);
  void VideoSuccess(int tag, const engine::EventData& val);
  void TimeUpdate(int tag, const engine::EventData& data);
  // The purchase of a product with its catalogue price text, local price, currency and store id.
  void StandardEvent_IAP(const std::string& price, float localPrice, const std::string& currencyCode,
                         const std::string& payId);
  bool in24h();
  std::vector<std::string> GetHourEventList(EventPlatform platform, FirebaseEventType type, int judgeValue);
  std::vector<std::string> RemoveEvent(const std::vector<std::string>& eventList);

  const std::string analyticsKey = "USER_ANALYTICS_KEY";
  AnalyticsVO analyticsVO;
  int TimeCount = 0;

 private:
  int64_t Elapsed() const;
  bool listening_ = false;
};
