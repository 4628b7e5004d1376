#pragma once
// One cell of the reward-receive screen: a big item icon with its count, a skin picture, the ad-free
// days, the exchange offer's mark or the pizza pack's picture and name, and the time-limit badge of a
// time-limited item.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/ItemRewardVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class CommonReceiveRewardsItemData : public Orv::ViewData {};

class CommonReceiveRewardsItemLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::Text> textNum;
  engine::Handle<engine::GameObject> skinNode;
  engine::Handle<engine::Image> skinItemBg, skinItemIcon;
  engine::Handle<engine::GameObject> LimitedNode;
  engine::Handle<engine::Text> LimitedNum;

  // A plain item, or a typed entry when `reward` is given.
  void UpdateView(const ItemVO& item, const ItemRewardVO* reward = nullptr);

 private:
  engine::Sprite SetIcon(engine::Image* image, const std::string& name);
  void Fill(const ItemVO& item, const ItemRewardVO* reward);
  void KeepCountUnderIcon();

 public:
  YELVO_FIELDS(CommonReceiveRewardsItemLogic, Orv::BaseViewLogic, imgIcon, textNum, skinNode, skinItemBg, skinItemIcon,
               LimitedNode, LimitedNum)
};
