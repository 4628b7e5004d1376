#pragma once
// The home icon of the limited remove-ads gift (type 113): counts the gift's window down every second
// while the home scene is current (at once when it comes back from being put away), hides itself when the window ends, and opens the gift on a tap.
#include <optional>

#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"
#include "shop/ShopVO.h"
#include "ui/ViewData.h"

class NoAdsLimitedGiftIconData : public Orv::ViewData {};

class NoAdsLimitedGiftIconLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> lbTime;
  std::optional<ShopVO> giftShopVO;
  NoAdsLimitedGiftIconData Data;

  void init() override;
  void OnUpdateTime(int tag, const engine::EventData& data);
  void OnClickGiftIcon();
  void OnEnable() override;
  void OnDisable() override;

  // "48:00:00" up to two days, then whole days followed by the days word.
  static std::string CountDownText(int64_t remaining);

  YELVO_FIELDS(NoAdsLimitedGiftIconLogic, MainUIButtonLogic, lbTime)
};
