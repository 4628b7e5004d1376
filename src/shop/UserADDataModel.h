#pragma once
// The advert state: the level screen's daily coin-video allowance, the interstitial cool-down by level
// band and the count per local day, the ad-free time, the booster offered for a video after wrong
// words, and the rules that decide when the two remove-ads offers may appear. Everything lives in the
// saved record "USER_AD_DATA" and is saved at every change; days are the device's local calendar days,
// times the game clock in Unix seconds. Notes its start-up ("UserADDataModel.InitModel") in
// Orv::CallTrace for the start-order tests.
#include <cstdint>
#include <string>

#include "core/BaseModel.h"
#include "player/EItemID.h"
#include "shop/ADItemStatus.h"
#include "shop/UserADDataVO.h"

class UserADDataModel : public Orv::BaseModel {
 public:
  static constexpr const char* userKey = "USER_AD_DATA";
  // Home pop-up ids of the two offers, as RecordTodayPopAdsView takes them.
  static constexpr int REMOVE_ADS = 12;
  static constexpr int REMOVE_ADS_LimitedGift = 42;

  void InitModel() override;
  void SaveUserData();

  // ---- coin-video allowance
  // A new local date refills the allowance with "ADVideoCountMax".
  void JudgeVideoCount();
  int GetVideoCount() const { return userADDataVO.dateVideoCount; }
  void ChangeVideoCount(int add);

  // ---- booster offer
  ADItemStatus GetADItemStatus() const { return userADDataVO.currADItemStatus; }
  // An offer (1 to 3) is taken only over None; None and Done always replace. A taken status is saved
  // and the word game hears UPDATE_ADITEM.
  void ChangeADItemStatus(ADItemStatus status);
  void SetUseItem(EItemID itemId) { useItemID = itemId; }
  // After a wrong word, with the wrong words in a row.
  void JudgeADItem(int errorNum);
  bool JudgeADItemCoin();
  bool JudgeADItemCont();

  // ---- ad-free time
  bool IsADRemoved() const;
  bool IsPerpetualADRemoved() const { return userADDataVO.adRemovedTimestamp == -1; }
  void SetRemovedTimestamp(int64_t times);
  int64_t GetRemovedTimestamp() const { return userADDataVO.adRemovedTimestamp; }
  // The debug switch; honoured outside release builds only.
  void SetADRemoved(bool isADRemoved);

  // ---- interstitials
  bool IsInterstitialCD();
  void SetInterstitialTimestamp(int64_t timestamp);
  int64_t GetInterstitialTimestamp() const { return userADDataVO.interstitialTimestamp; }
  void SetCurDayInterstitialCount();
  int GetCurDayInterstitialCount() const;

  // ---- remove-ads offers
  bool JudgeIsPopRemoveAdsBoard();
  bool CanShowLimitedNoAdsIcon();
  // true: may the limited gift open now; false: may it pop (opened and still running).
  bool CanPopLimitedNoAdsView(bool onlyJudgeOpenGift);
  void OpenNoAdsLimitedGiftView();
  void RecordTodayPopAdsView(int viewID);

  UserADDataVO userADDataVO;
  // The booster used on the level screen since the last accepted word; not saved.
  EItemID useItemID = EItemID::None;

 private:
  static int TodayDayNumber();
  // The interstitials needed today: 1 on the registration day, else `later`.
  int InterstitialThreshold(int later);
};
