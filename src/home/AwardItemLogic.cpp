/*
 * Fills one reward cell by choosing a sprite name for the record, loading the sprite through the
 * parent and writing the count. InitView has to come first, since IsTyped and UpdateNum read the
 * record it stores.
 */
#include "home/AwardItemLogic.h"

#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "home/TaskView_openbox_nodeLogic.h"

namespace {
// Null for an empty pointer as well as for a record that is not an ItemRewardVO.
const ItemRewardVO* AsReward(const std::shared_ptr<ItemVO>& item) { return dynamic_cast<const ItemRewardVO*>(item.get()); }
}  // namespace

bool AwardItemLogic::IsTyped() const {
  const ItemRewardVO* r = AsReward(ItemVo);
  return isItemRewardVO && r && r->itemType != ItemRewardType::None;
}

void AwardItemLogic::InitView(std::shared_ptr<ItemVO> data, TaskView_openbox_nodeLogic* parent, bool isNewData) {
  isItemRewardVO = isNewData;
  ItemVo = std::move(data);
  // The default record lets the code below read the id without a null test.
  if (!ItemVo) ItemVo = std::make_shared<ItemVO>();
  const ItemRewardVO* r = AsReward(ItemVo);
  // A typed reward is named by its slot id and itemValue; other records use their item row's icon,
  // except id 1001, which has a fixed sprite.
  if (isNewData && r && static_cast<int>(r->itemType) >= 1)
    spriteName = GetItemFileName(*r);
  else
    spriteName = ItemVo->id == 1001 ? "common_gold_big_new" : GetFileName(*ItemVo);
  UpdateNum();
  engine::Sprite sprite;
  // If nothing loads, the empty sprite still goes to SetSprite, which logs spriteName and leaves
  // the icon unchanged.
  if (parent && !spriteName.empty())
    if (const engine::Sprite* s = parent->Load<engine::Sprite>(spriteName)) sprite = *s;
  SetSprite(sprite);
}

void AwardItemLogic::UpdateNum() {
  if (engine::Text* t = Text.Get()) t->text = "x" + engine::NumberFormat::ToString(ItemVo ? ItemVo->num : 0);
}

std::string AwardItemLogic::GetItemFileName(const ItemRewardVO& item) {
  return StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(item.id, item.itemValue).value_or("");
}

std::string AwardItemLogic::GetFileName(const ItemVO& item) {
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(item.id);
  return row ? row->icon : std::string();
}

void AwardItemLogic::SetSprite(const engine::Sprite& sprite) {
  engine::Image* icon = Icon.Get();
  if (!sprite || !icon) {
    engine::Debug::LogError("SetSprite..." + (sprite ? sprite.name() : spriteName));
    return;
  }
  icon->sprite = sprite;
  icon->SetNativeSize();
}
