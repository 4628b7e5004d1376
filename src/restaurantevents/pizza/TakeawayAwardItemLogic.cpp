/*
 * Draws a reward cell: a picture scaled to fit the layout, the count, and a badge with hours for
 * timed items. The drawing sits in static helpers that take the cell and its components as
 * arguments, so another cell class can use them. InitAwardItemData calls them for this cell and
 * then handles the badge itself.
 */
#include "restaurantevents/pizza/TakeawayAwardItemLogic.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"

#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "engine/scene/GameObject.h"
#include "player/EItemID.h"

std::string TakeawayAwardItemLogic::IconName(int32_t itemId) {
  if (itemId == static_cast<int>(EItemID::Money)) return "ui_commo_small_diamond";
  if (itemId == static_cast<int>(EItemID::Coin)) return "common_gold_small_new";
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(itemId);
  return row ? row->icon : "";
}

engine::Vector2 TakeawayAwardItemLogic::IconBox(engine::Image* icon, engine::Vector2& kept) {
  // A width of 0 or less in `kept` means not measured yet. Once it is set, later calls return it
  // even though a picture has since resized the icon.
  if (kept.x <= 0 && icon && icon->rectTransform()) kept = icon->rectTransform()->sizeDelta();
  return kept;
}

void TakeawayAwardItemLogic::ShowItem(Orv::BaseViewLogic& cell, engine::Image* icon, engine::Text* count,
                                      const ItemVO& item, bool isDouble, float iconScale,
                                      engine::Vector2 box) {
  if (count) {
    count->color = isDouble ? engine::Color{252 / 255.0f, 244 / 255.0f, 23 / 255.0f, 1} : engine::Color{1, 1, 1, 1};
    count->text = "x" + std::to_string(item.num);
  }
  // Without an image component or its picture the icon stays as it is.
  const std::string name = IconName(item.id);
  const engine::Sprite* sprite = icon && !name.empty() ? cell.Load<engine::Sprite>(name) : nullptr;
  // An item with no icon name also ends here; its count has already been updated above.
  if (!sprite) {
    engine::Debug::LogError("SetSprite..." + name);
    return;
  }
  icon->sprite = *sprite;
  icon->SetNativeSize();
  // A picture larger than the layout's box (an item's own icon, beside the small coin) is scaled to fit it.
  float scale = iconScale;
  const engine::Vector2 natural = icon->rectTransform() ? icon->rectTransform()->sizeDelta() : engine::Vector2{};
  // The smallest factor wins. A 120 x 100 picture in a 60 x 60 box at iconScale 0.8 gives min(0.8,
  // 0.5, 0.6) = 0.5. If either size is unknown, iconScale alone applies.
  if (natural.x > 0 && natural.y > 0 && box.x > 0 && box.y > 0)
    scale = std::min({iconScale, box.x / natural.x, box.y / natural.y});
  icon->transform().set_localScale({scale, scale, 1});
}

void TakeawayAwardItemLogic::InitAwardItemData(const ItemVO* item, bool isDouble) {
  if (!item) return;
  // IconBox runs while the arguments are evaluated, before ShowItem calls SetNativeSize and
  // overwrites the layout's size.
  ShowItem(*this, ImgIcon.Get(), LabNum.Get(), *item, isDouble, 0.8f, IconBox(ImgIcon.Get(), iconBox));
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(item->id);
  // A lifetime of 24 shows the badge with "24h"; an unknown item or a lifetime of 0 hides it,
  // which also resets a reused cell.
  const bool timed = row && row->lifetime >= 1;
  if (engine::GameObject* badge = TimerGo.Get()) badge->SetActive(timed);
  if (timed)
    if (engine::Text* t = TimerGoText.Get()) t->text = std::to_string(row->lifetime) + "h";
}
