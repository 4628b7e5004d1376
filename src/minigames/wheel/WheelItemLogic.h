#pragma once
// One slot cell of the lucky wheels (layout "WheelItem"), also the reward display of both wheel screens:
// an item with its count, a skin on its frame, or a shop product with its discount badge. OnEnter binds
// it to a slot and turns it to the slot's angle: the daily wheel puts slot i at (i + 0.5) × 45°, the
// in-level wheel at i × 45°, following the class of the view that last bound a cell.
#include <optional>
#include <string>

#include "activities/AMoreRewardData.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/wheel/WheelVO.h"
#include "shop/ShopVO.h"

namespace Orv {
class BaseViewLogic;
}

// The screens that draw wheel cells.
enum class WheelViewClass { WheelViewLogic, UIGameWheelViewLogic };

class WheelItemLogic : public engine::Component {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Image> iconSkin;  // child 0: the discount text, child 1: the badge
  engine::Handle<engine::Text> lbNum;
  int index = 0;
  static inline WheelViewClass UIType = WheelViewClass::WheelViewLogic;

  // Binds the slot at position i; `view` loads the pictures (may be null in a bare cell).
  void OnEnter(const WheelVO& slot, int i, Orv::BaseViewLogic* view, WheelViewClass viewClass);
  static float getIndexRotation(int i);
  float getIconScale() const;
  // The picture of an item id on the wheel; "" for an id without one.
  static std::string ItemPicture(int itemId);
  void showRewardAni();
  void hideRewardAni();
  const std::optional<AMoreRewardData>& GetRewardData() const { return reward_; }
  const ShopVO* GetShopVO() const { return shopData_ ? &*shopData_ : nullptr; }

  YELVO_FIELDS(WheelItemLogic, engine::Component, icon, iconSkin, lbNum)

 private:
  bool Picture(engine::Image* image, const std::string& name);
  std::optional<AMoreRewardData> reward_;
  std::optional<ShopVO> shopData_;  // a copy: the catalogue list may be rebuilt while the wheel shows
  Orv::BaseViewLogic* view_ = nullptr;  // only during OnEnter
};
