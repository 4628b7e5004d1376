#include "seasonevents/NoviceCosplayItem.h"

#include "seasonevents/ExchangeFurnitureViewLogic.h"

void NoviceCosplayItem::set_data(ItemRewardVO value) {
  FurnitureTableCellLogic::data = value;
  ListItem::set_data(std::move(value));
}

void NoviceCosplayItem::set_parentLogic(engine::Handle<ExchangeFurnitureViewLogic> value) {
  FurnitureTableCellLogic::parentLogic = value.Get();
  ListItem::set_parentLogic(std::move(value));
}

void NoviceCosplayItem::Init() { FurnitureTableCellLogic::Init(); }
