#include "activities/IceRewardItem.h"

#include "activities/GiftViewSupport.h"
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "engine/ui/HorizontalLayoutGroup.h"

void IceRewardItem::Init(int rewardTextFormat) {
  if (!itemData || !parentLogic) return;
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(itemData->id);
  if (!row) return;
  if (engine::Image* icon = RewardIcon.Get()) {
    GiftViewSupport::SetSprite(parentLogic, icon, row->icon);
    icon->transform().set_localScale(IconScale);
  }
  const std::string count = "x" + std::to_string(itemData->num);
  const bool currency = itemData->id == 1001 || itemData->id == 1004;
  if (engine::Text* t = RewardText.Get()) {
    t->text = rewardTextFormat == 0 ? std::to_string(itemData->num) : count;
    if (GoldTextFontSize > 0) t->fontSize = GoldTextFontSize;
    t->gameObject().SetActive(currency);
  }
  if (engine::Text* t = RewardItemText.Get()) {
    t->text = count;
    if (ItemTextFontSize > 0) t->fontSize = ItemTextFontSize;
    t->gameObject().SetActive(!currency);
  }
}

void IceRewardItem::SetHorizontalLayoutSpacing(float spacing) {
  if (auto* layout = GetComponent<engine::HorizontalLayoutGroup>()) layout->spacing = spacing;
}
