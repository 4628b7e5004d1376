/*
 * Fills one reward icon: the count is written first, so it shows even without an image, then the
 * sprite comes from the panel's loader and the scale from the item type.
 */
#include "tasks/panel/TaskSmallAwardItem.h"

#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "home/RewardVO.h"
#include "tasks/panel/TaskViewLogic.h"

void TaskSmallAwardItem::InitView(const TaskSmallAwardItemData& data, TaskViewLogic* panel) {
  Data = data;
  parentLogic = panel;
  if (num.Get()) num->text = "+" + std::to_string(data.PropNum);
  engine::Image* image = icon.Get();
  if (!image) return;
  if (const auto name = RewardVO::getFileName(data.PropId); name && panel && panel->resLoader)
    if (engine::Sprite* sprite = panel->resLoader->LoadSync<engine::Sprite>(*name)) {
      image->sprite = *sprite;
      image->SetNativeSize();
    }
  const IItemVO* row = StaticDataManager::GetInstance().ItemMap.GetItem(data.PropId);
  // An item without a static row gets 0.7, like any non-currency.
  const float scale = row && row->type == 1 ? 0.8f : 0.7f;  // currencies (type 1) a little larger
  image->transform().set_localScale({scale, scale, 1});
}
