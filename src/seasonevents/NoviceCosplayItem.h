#pragma once
// One skin of the exchange furniture offer's list: the list hands it a skin reward (slot in id, skin in
// itemValue) and the offer view, whose loader brings the picture; it draws like the furniture gift's
// skin cell (no picture for another kind or an unknown skin, scaled down to 127 units).
#include "activities/FurnitureTableCellLogic.h"
#include "home/ItemRewardVO.h"
#include "ui/IListItem.h"

class ExchangeFurnitureViewLogic;
class ExchangeModel;

class NoviceCosplayItem : public FurnitureTableCellLogic,
                          public Orv::IListItem<ItemRewardVO, engine::Handle<ExchangeFurnitureViewLogic>> {
 public:
  using ListItem = Orv::IListItem<ItemRewardVO, engine::Handle<ExchangeFurnitureViewLogic>>;
  void set_data(ItemRewardVO value) override;
  void set_parentLogic(engine::Handle<ExchangeFurnitureViewLogic> value) override;
  void Init() override;

  ExchangeModel* exchangeModel = nullptr;  // the registry's, taken when the cell is set up
  bool isError = false;                    // the record is no skin with a picture row: nothing shown
};
