#pragma once
#include <cstdint>

#include "core/BaseModel.h"

// The model of the ice-breaker and special gift offers. Least form so far: the level range, coin and
// idle limits the level screen's offer check reads, a settable answer for whether the offer may still
// be shown (off until the offers exist), and OpenIceView noted in Orv::CallTrace
// ("GiftOfferModel.OpenIceView"). It notes its start-up there too ("GiftOfferModel.InitModel").
class GiftOfferModel : public Orv::BaseModel {
 public:
  void InitModel() override;

  int32_t minLevelLimit = 0;
  int32_t maxLevelLimit = 0;
  int32_t coinLimit = 0;  // offered below this many coins
  int32_t timeLimit = 0;  // seconds without a touch
  bool checkIceGift = false;

  bool IsCheckIceGift() const { return checkIceGift; }
  void OpenIceView();
 public:
  // Answers for the home pop-up queue and icons (settable until the offer comes).
  bool iceCanOpen = false;
  bool iceGiftOpenState = false;
  bool GetIceCanOpen() const { return iceCanOpen; }
  bool GetIceGiftOpenState() const { return iceGiftOpenState; }
};
