#include "restaurantevents/pizza/TakeawayAwardItemLogic.h"

#include "engine/base/Log.h"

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

void TakeawayAwardItemLogic::ShowItem(Orv::BaseViewLogic& cell, engine::Image* icon, engine::Text* count,
                                      const ItemVO& item, bool isDouble, float iconScale) {
  if (count) {
    count->color = isDouble ? engine::Color{252 / 255.0f, 244 / 255.0f, 23 / 255.0f, 1} : engine::Color{1, 1, 1, 1};
    count->text = "x" + std::to_string(item.num);
  }
  // Without an image component or its picture the icon stays as it is.
  const std::string name = IconName(item.id);
  const engine::Sprite* sprite = icon && !name.empty() ? cell.Load<engine::Sprite>(name) : nullptr;
  if (!sprite) {
    engine::Debug::LogError("SetSprite..." + name);
    return;
  }
  icon->sprite = *sprite;
  icon->SetNativeSize();
  icon->transform().set_localScale({iconScale, iconScale, 1});
}

void TakeawayAwardItemLogic::InitAwardItemData(const ItemVO* item, bool isDouble) {
  if (!item) return;
  ShowItem(*this, ImgIcon.Get(), LabNum.Get(), *item, isDouble, 0.8f);
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(item->id);
  const bool timed = row && row->lifetime >= 1;
  if (engine::GameObject* badge = TimerGo.Get()) badge->SetActive(timed);
  if (timed)
    if (engine::Text* t = TimerGoText.Get()) t->text = std::to_string(row->lifetime) + "h";
}
