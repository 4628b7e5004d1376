/*
 * Hands the reward and the view to both bases of the cell, then looks up the skin's picture before
 * the shared drawing in FurnitureTableCellLogic::Init runs.
 */
#include "seasonevents/NoviceCosplayItem.h"

#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "seasonevents/ExchangeFurnitureViewLogic.h"
#include "seasonevents/ExchangeModel.h"

// The value is copied into the drawing base first, because the move below gives it away.
void NoviceCosplayItem::set_data(ItemRewardVO value) {
  FurnitureTableCellLogic::data = value;
  ListItem::set_data(std::move(value));
}

void NoviceCosplayItem::set_parentLogic(engine::Handle<ExchangeFurnitureViewLogic> value) {
  FurnitureTableCellLogic::parentLogic = value.Get();
  ListItem::set_parentLogic(std::move(value));
}

void NoviceCosplayItem::Init() {
  exchangeModel = ObjectManager::GetInstance().exchangeModel.get();
  const ItemRewardVO& record = FurnitureTableCellLogic::data;
  const auto picture = record.itemType == ItemRewardType::Cosplay
                           ? StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(record.id, record.itemValue)
                           : std::nullopt;
  // A missing row and an empty file name count the same.
  isError = !picture || picture->empty();
  FurnitureTableCellLogic::Init();
}
