#pragma once
// One skin of the furniture pop-up's list: the skin's picture at native size, scaled down to fit 127
// units.
#include "engine/ui/Image.h"
#include "home/ItemRewardVO.h"
#include "ui/BaseViewLogic.h"

class FurnitureTableCellLogic : public Orv::BaseViewLogic {
 public:
  static constexpr float kMaxIconSize = 127;

  ItemRewardVO data;
  Orv::BaseViewLogic* parentLogic = nullptr;
  engine::Handle<engine::GameObject> node;
  engine::Handle<engine::Image> icon;

  void Init();
  void UpdateView();
  void SetSprite(engine::Image* image, const std::string& sprite);
  void SetLocalization(int tag, const engine::EventData& d) override { (void)tag, (void)d; }

  YELVO_FIELDS(FurnitureTableCellLogic, Orv::BaseViewLogic, node, icon)
};
