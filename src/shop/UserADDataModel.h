#pragma once
#include <cstdint>
#include <string>
#include "core/BaseModel.h"
#include "core/CallTrace.h"
#include "player/EItemID.h"
#include "shop/ADItemStatus.h"

// The model of the advert counters and the booster offered for an advert. For now it holds the offer's
// status and booster; it notes its start-up ("UserADDataModel.InitModel") and every status change
// ("UserADDataModel.ChangeADItemStatus(<status>)") in Orv::CallTrace. Saving the advert record comes
// with its feature.
class UserADDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;

  // A status from 1 to 3 is ignored while one is already set; otherwise it is taken and the word game
  // hears UPDATE_ADITEM.
  void ChangeADItemStatus(ADItemStatus status);
  // Asked after every wrong swipe with the wrong swipes in a row; the advert booster offer that decides
  // on it comes with its feature, so for now the question is noted ("UserADDataModel.JudgeADItem(<n>)").
  void JudgeADItem(int continueErrorTimes);
  // The daily advert count reset on entering a level; noted ("UserADDataModel.JudgeVideoCount").
  void JudgeVideoCount() { Orv::CallTrace::Record("UserADDataModel.JudgeVideoCount"); }

  ADItemStatus GetADItemStatus() const { return adItemStatus; }
  // Adverts left today; the daily reset from "ADVideoCountMax" comes with the advert record.
  int GetVideoCount() const { return dateVideoCount; }
  void ChangeVideoCount(int change) { dateVideoCount += change; }

  ADItemStatus adItemStatus = ADItemStatus::None;
  int dateVideoCount = 10;
  EItemID useItemID = EItemID::None;
 public:
  // Answers for the home pop-up queue and icons (settable until the offers come).
  bool popRemoveAdsBoard = false;
  bool popLimitedNoAdsView = false;
  bool showLimitedNoAdsIcon = false;
  bool JudgeIsPopRemoveAdsBoard() const { return popRemoveAdsBoard; }
  bool CanPopLimitedNoAdsView(bool) const { return popLimitedNoAdsView; }
  bool CanShowLimitedNoAdsIcon() const { return showLimitedNoAdsIcon; }
 public:
  // The end of the advert-free period from the server save ("adFree", Unix seconds); kept and noted in
  // Orv::CallTrace ("UserADDataModel.SetRemovedTimestamp(<t>)") until the advert record comes.
  void SetRemovedTimestamp(int64_t timestamp) {
    removedTimestamp = timestamp;
    Orv::CallTrace::Record("UserADDataModel.SetRemovedTimestamp(" + std::to_string(timestamp) + ")");
  }
  int64_t removedTimestamp = 0;
  // Ads are off for ever (-1), or until a time still ahead on the game clock.
  bool IsPerpetualADRemoved() const { return removedTimestamp == -1; }
  bool IsADRemoved() const;
};
