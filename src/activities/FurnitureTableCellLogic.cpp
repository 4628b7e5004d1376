/*
 * Shows a skin reward's picture in one list cell. A reward of another kind, or a skin without a
 * file name, leaves the cell's picture as it was.
 */
#include "activities/FurnitureTableCellLogic.h"

#include <algorithm>

#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

void FurnitureTableCellLogic::Init() {
  set_enabled(true);
  UpdateView();
}

void FurnitureTableCellLogic::UpdateView() {
  if (data.itemType != ItemRewardType::Cosplay) return;
  const auto name = StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(data.id, data.itemValue);
  if (!name || name->empty()) return;
  engine::Image* image = icon.Get();
  // The sprite goes in first, because its native size is what the fit below measures.
  SetSprite(image, *name);
  if (!image) return;
  engine::RectTransform* rt = image->rectTransform();
  if (!rt) return;
  const engine::Vector2 size = rt->sizeDelta();
  const float largest = std::max(size.x, size.y);
  if (largest > kMaxIconSize) {
    // One factor for both axes keeps the proportions: a 254 by 100 picture gets k = 0.5 and shows
    // as 127 by 50.
    const float k = kMaxIconSize / largest;
    image->transform().set_localScale({k, k, 1});
  }
}

void FurnitureTableCellLogic::SetSprite(engine::Image* image, const std::string& sprite) {
  Orv::BaseViewLogic* loader = parentLogic ? parentLogic : this;
  const engine::Sprite* loaded = loader->Load<engine::Sprite>(sprite);
  if (!image || !loaded) {
    engine::Debug::Log("SetSprite... " + sprite);
    return;
  }
  image->sprite = *loaded;
  image->SetNativeSize();
}
